/*
 * Works out what goes with a Tag1: known tags get fixed answers, others a closing tag built from
 * their name when removing, or else a request to type a Tag2.
 */
#include "engine/TagRules.h"

#include "engine/TagSearch.h"

namespace tagclean {
namespace {

bool SameTag(std::string_view text, std::string_view tag) {
    return text.size() == tag.size() && FindIgnoringCase(text, tag, 0) == 0;
}

}  // namespace

std::string CutAtTagEnd(std::string_view tag1) {
    const std::size_t tagEnd = tag1.find('>', 1);
    return std::string(tag1.substr(0, tagEnd));
}

Tag2AndNote Tag2AndNoteFor(std::string_view tag1, bool removeTicked) {
    const std::string t(tag1);
    const std::string stripNote = " Remove the path from each TAG ";
    if (removeTicked) {
        if (SameTag(t, "<IMG")) return {">", " Remove all TAG <IMG"};
        if (SameTag(t, "<A")) return {"</A>", " Remove all TAG <A"};
        // The first character is dropped, so "<B" gives "</B>". An empty Tag1 is kept as it is,
        // since substr(1) would throw on it.
        const std::string name = t.empty() ? t : t.substr(1);
        return {"</" + name + ">", " Remove all TAG " + t + ">"};
    }
    if (SameTag(t, "<IMG") || SameTag(t, "<FRAME")) return {"SRC=", stripNote + t};
    if (SameTag(t, "<A")) return {"HREF=", stripNote + "<A"};
    return {"", "", true};
}

}  // namespace tagclean
