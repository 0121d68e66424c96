#include "ui/ProgramAbout.h"

#include "Product.h"

namespace tagclean {

AboutFacts ProgramAboutFacts() {
    // The same numbers as the program's version record: both come from Version.h.
    const ProgramVersion version{TAGCLEAN_VERSION_MAJOR, TAGCLEAN_VERSION_MINOR,
                                 TAGCLEAN_VERSION_REVISION};
    return {kAppTitle, version, kCopyrightYears, ProgramMaker()};
}

}  // namespace tagclean
