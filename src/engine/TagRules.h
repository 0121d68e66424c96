#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// A Tag1 as the user leaves it: a ">" at its second position or later ends it,
// so "<IMG>SRC" becomes "<IMG"; a leading ">" stays.
std::string CutAtTagEnd(std::string_view tag1);

// What follows from a Tag1 and the Remove box: the Tag2 that goes with it and
// the note that says in words what the next run will do.
struct Tag2AndNote {
    std::string Tag2;
    std::string Note;
    // No Tag2 follows from this Tag1: the user has to type one.
    bool AskForTag2 = false;
};

// `tag1` is compared without regard to letter case; the note shows it as given.
Tag2AndNote Tag2AndNoteFor(std::string_view tag1, bool removeTicked);

}  // namespace tagclean
