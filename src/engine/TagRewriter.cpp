#include "engine/TagRewriter.h"

#include <algorithm>

#include "engine/TagSearch.h"
#include "platform/PathNames.h"

namespace tagclean {

std::string_view WithoutFolders(std::string_view value) {
    return value.substr(FileNameStart(value));
}

namespace {

// The active tags of one call.
class TagPair {
  public:
    TagPair(std::string_view tag1, std::string_view tag2) : tag1_(tag1), tag2_(tag2) {}

    std::string_view Tag1() const { return tag1_; }
    std::string_view Tag2() const { return tag2_; }

    std::size_t FindTag1(std::string_view text, std::size_t start) const {
        return FindName(text, tag1_, start, NameEdge::End);
    }
    std::size_t FindTag2(std::string_view text, std::size_t start) const {
        return FindName(text, tag2_, start, NameEdge::Start);
    }
    NameSearch Tag1Search(std::string_view text) const {
        return NameSearch(text, tag1_, NameEdge::End);
    }
    NameSearch Tag2Search(std::string_view text) const {
        return NameSearch(text, tag2_, NameEdge::Start);
    }

  private:
    std::string_view tag1_;
    std::string_view tag2_;
};

void ApplyDefaults(EngineState& state) {
    if (state.ActiveTag1.empty() && state.ActiveTag2.empty()) {
        state.ActiveTag1 = "<IMG";
        state.ActiveTag2 = "SRC=";
    } else if (state.ActiveTag2.empty()) {
        state.ActiveTag2.assign(1, ' ');
    }
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the quote that opens a value beginning at `valueStart` stands, or
// kNotFound for a value without quotes. After "=" blanks may come first
// (`ALT = "x"`).
std::size_t OpeningQuote(std::string_view text, std::size_t valueStart) {
    std::size_t at = valueStart;
    if (at > 0 && text[at - 1] == '=') {
        while (at < text.size() && IsBlank(text[at])) ++at;
    }
    return at < text.size() && IsQuote(text[at]) ? at : kNotFound;
}

// The ">" that ends a tag, from `start` on. A ">" inside a quoted attribute
// value does not end it, so `ALT="a>b"` keeps the SRC= after it inside the
// tag. kNotFound when the tag goes on past the line, or past `limit`: the
// rest of the line is not read when only an end before `limit` matters.
std::size_t FindTagEnd(std::string_view text, std::size_t start, std::size_t limit = kNotFound) {
    // Led by memchr: the next ">" is the end unless an "=" before it opens a
    // quoted value, and then the search goes on after that value's closing
    // quote. Most tags are passed in a few calls, not byte by byte.
    const std::string_view scanned = text.substr(0, std::min(text.size(), limit));
    std::size_t gt = scanned.find('>', start);
    for (std::size_t at = start;;) {
        const std::string_view before = scanned.substr(0, gt == kNotFound ? scanned.size() : gt);
        std::size_t quote = kNotFound;
        for (std::size_t eq = before.find('=', at); eq != kNotFound && quote == kNotFound;
             eq = before.find('=', eq + 1)) {
            quote = OpeningQuote(text, eq + 1);
        }
        if (quote == kNotFound) return gt;
        const std::size_t closing = scanned.find(text[quote], quote + 1);
        if (closing == kNotFound) return kNotFound;
        at = closing + 1;
        if (gt != kNotFound && gt < at) gt = scanned.find('>', at);
    }
}

// Where the value that begins at `valueStart` ends: an unquoted one at a
// space, a double quote or ">"; a quoted one at its own closing quote only,
// so a ">" or a space inside it is part of the path. Without that quote on
// the line, at ">" all the same: what follows a stray quote is no path to cut.
std::size_t ValueEnd(std::string_view text, std::size_t valueStart, char quote) {
    std::size_t end = kNotFound;
    if (quote == 0) {
        end = FindAnyOf(text, valueStart, ' ', '"', '>');
    } else if (end = text.find(quote, valueStart); end == kNotFound) {
        end = text.find('>', valueStart);
    }
    return end == kNotFound ? text.size() : end;
}

// Who is told of the values that lose their folder path; nobody when null.
struct StripWitness {
    StrippedValueSink* Sink = nullptr;
    std::uint64_t LineNumber = 0;
};

// Appends the line from `written` through the Tag2 at `tag2At` and the
// stripped value after it to `out`, and answers where the value ends: the
// character that ended it (a closing quote stays) is the first not written.
std::size_t StripValueAt(std::string_view line, std::size_t written, std::size_t tag2At,
                         std::size_t tag2Size, const StripWitness& witness, TextOutput& out) {
    std::size_t valueStart = tag2At + tag2Size;
    char quote = 0;
    const std::size_t quoteAt = OpeningQuote(line, valueStart);
    if (quoteAt != kNotFound) {
        quote = line[quoteAt];
        valueStart = quoteAt + 1;
    }
    const std::size_t valueEnd = ValueEnd(line, valueStart, quote);
    const std::string_view value = line.substr(valueStart, valueEnd - valueStart);
    const std::string_view bareName = WithoutFolders(value);
    if (witness.Sink != nullptr && bareName.size() != value.size()) {
        witness.Sink->OnStripped(value, bareName, witness.LineNumber);
    }
    out.Append(line.substr(written, valueStart - written));
    out.Append(bareName);
    return valueEnd;
}

// Path mode: Tag2 counts only inside a tag that begins with Tag1, before the
// ">" that ends it; a tag stays open over the next lines only while no ">"
// has ended it. This holds for tags that have a closing tag as well: an
// element's content is no part of its opening tag.
//
// Tag2 is looked for first, once over the line however many tags there are;
// then only the bytes up to it are read for an end of the tag before it.
void StripPathsInTags(TagScanState& scan, const TagPair& tags, std::string_view line,
                      const StripWitness& witness, TextOutput& out) {
    NameSearch tag2s = tags.Tag2Search(line);
    std::size_t written = 0;
    if (scan.InsideTag) {
        const std::size_t tag2At = tag2s.From(0);
        const bool tag2InTag = tag2At != kNotFound && FindTagEnd(line, 0, tag2At + 1) == kNotFound;
        if (tag2At == kNotFound && FindTagEnd(line, 0) == kNotFound) {
            out.Append(line);
            return;
        }
        scan.InsideTag = false;
        if (tag2InTag) {
            written = StripValueAt(line, 0, tag2At, tags.Tag2().size(), witness, out);
        }
    }
    std::size_t tag1At = tags.FindTag1(line, written);
    while (tag1At != kNotFound) {
        const std::size_t tagStart = tag1At + tags.Tag1().size();
        const std::size_t tag2At = tag2s.From(tag1At + 1);
        // The end of the tag, when it comes before the Tag2.
        const std::size_t tagEnd =
            FindTagEnd(line, tagStart, tag2At == kNotFound ? kNotFound : tag2At + 1);
        if (tag2At != kNotFound && tagEnd == kNotFound) {
            written = StripValueAt(line, written, tag2At, tags.Tag2().size(), witness, out);
            tag1At = tags.FindTag1(line, written);
        } else if (tagEnd == kNotFound) {
            scan.InsideTag = true;
            break;
        } else {
            tag1At = tags.FindTag1(line, tagEnd + 1);
        }
    }
    out.Append(line.substr(written));
}

// Remove mode with Tag2 ">": each tag from Tag1 through the first Tag2 after
// it goes, over several lines when it must.
void RemoveWholeTags(TagScanState& scan, const TagPair& tags, std::string_view line,
                     TextOutput& out) {
    std::size_t at = 0;
    for (;;) {
        if (scan.InsideTag) {
            const std::size_t tagEnd =
                tags.Tag2() == ">" ? FindTagEnd(line, at) : tags.FindTag2(line, at);
            if (tagEnd == kNotFound) return;
            at = tagEnd + tags.Tag2().size();
            scan.InsideTag = false;
        }
        const std::size_t tag1At = tags.FindTag1(line, at);
        if (tag1At == kNotFound) break;
        out.Append(line.substr(at, tag1At - at));
        at = tag1At + tags.Tag1().size();
        scan.InsideTag = true;
    }
    out.Append(line.substr(at));
}

// Remove mode with a closing Tag2 ("</A>"): each opening tag and the closing
// tag of its element go; the element's content stays. A closing tag that
// closes no removed element stays too.
void UnwrapElements(TagScanState& scan, const TagPair& tags, std::string_view line,
                    TextOutput& out) {
    std::size_t at = 0;
    NameSearch tag1s = tags.Tag1Search(line);
    NameSearch tag2s = tags.Tag2Search(line);
    for (;;) {
        if (scan.InsideTag) {
            const std::size_t tagEnd = FindTagEnd(line, at);
            if (tagEnd == std::string_view::npos) return;
            at = tagEnd + 1;
            scan.InsideTag = false;
            ++scan.OpenElements;
        }
        const std::size_t tag1At = tag1s.From(at);
        const std::size_t closeAt = scan.OpenElements > 0 ? tag2s.From(at) : kNotFound;
        if (closeAt != kNotFound && (tag1At == kNotFound || closeAt < tag1At)) {
            out.Append(line.substr(at, closeAt - at));
            at = closeAt + tags.Tag2().size();
            --scan.OpenElements;
        } else if (tag1At != kNotFound) {
            out.Append(line.substr(at, tag1At - at));
            at = tag1At + tags.Tag1().size();
            scan.InsideTag = true;
        } else {
            break;
        }
    }
    out.Append(line.substr(at));
}

void Rewrite(EngineState& state, std::string_view line, const StripWitness& witness,
             TextOutput& out) {
    ApplyDefaults(state);
    const TagPair tags(state.ActiveTag1, state.ActiveTag2);
    TagScanState& scan = state.Scan;
    if (!state.RemoveTags) return StripPathsInTags(scan, tags, line, witness, out);
    if (tags.Tag2().starts_with(">")) return RemoveWholeTags(scan, tags, line, out);
    if (tags.Tag2().starts_with("</")) return UnwrapElements(scan, tags, line, out);
    out.Append(line);
}

}  // namespace

std::string RewriteLine(EngineState& state, std::string_view line) {
    return RewriteLine(state, line, nullptr, 0);
}

std::string RewriteLine(EngineState& state, std::string_view line, StrippedValueSink* sink,
                        std::uint64_t lineNumber) {
    std::string text;
    StringOutput out(text);
    Rewrite(state, line, {sink, lineNumber}, out);
    return text;
}

void RewriteLine(EngineState& state, std::string_view line, StrippedValueSink* sink,
                 std::uint64_t lineNumber, TextOutput& out) {
    Rewrite(state, line, {sink, lineNumber}, out);
}

}  // namespace tagclean
