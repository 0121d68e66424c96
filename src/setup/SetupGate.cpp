/*
 * Builds the error log, registry store and component gate for one check and answers whether
 * start-up may go on.
 */
#include "setup/SetupGate.h"

#include "setup/ComponentGate.h"
#include "setup/ErrorLogFile.h"

namespace tagclean::setup {

bool PassComponentGate(const SetupPlatform& platform, const ProgramFile& program,
                       const std::string& appTitle) {
    // The store keeps a reference to the log, so the log is built first and destroyed last.
    ErrorLogFile log(platform.files, platform.clock, appTitle, program);
    RegistryStore store(platform.registry, log);
    ComponentGate gate(
        program, appTitle, store,
        {platform.files, platform.system, platform.errors, platform.loader, platform.messages});
    return gate.CheckManifest() || gate.FlatBtnRegServer(true);
}

}  // namespace tagclean::setup
