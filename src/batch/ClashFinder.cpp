/*
 * Tells which bare names, alike in lower case, lead to two or more different files.
 * ResolvedFolders first turns the folders marked by Want into path prefixes and learns which of
 * them exist; Resolve must have finished before a ClashFinder reads it. Add then gathers the
 * entries of one hash group, and EndGroup sorts them by name and path, merges equal paths, and
 * asks the disk which of the remaining paths are one file. Names with at least two files go into
 * the ClashTable as positions in shared arrays, not as copied paths.
 */
#include "batch/ClashFinder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "batch/BatchRunner.h"
#include "batch/HashKey.h"
#include "batch/LexicalPath.h"
#include "batch/ValueHash.h"
#include "platform/AsciiCase.h"
#include "platform/LetterCase.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

// The order of std::string_view's compare (bytes as unsigned), eight bytes at
// a step: the paths of one name share long beginnings, which the C runtime's
// memcmp takes a byte at a time on some systems (Wine's among them).
int CompareText(std::string_view left, std::string_view right) {
    const std::size_t common = std::min(left.size(), right.size());
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= common; at += sizeof(std::uint64_t)) {
        std::uint64_t one = 0;
        std::uint64_t two = 0;
        // Copied out, as the text may start at an address not aligned for a 64-bit read.
        std::memcpy(&one, left.data() + at, sizeof one);
        std::memcpy(&two, right.data() + at, sizeof two);
        if (one == two) continue;
        // The first byte that differs decides; it is the lowest on a little-endian machine.
        if constexpr (std::endian::native == std::endian::little) {
            // Rounds the lowest differing bit down to the start of its byte: bit 19 gives 19 / 8 *
            // 8 = 16, so the third byte is compared.
            const int bit = std::countr_zero(one ^ two) / 8 * 8;
            return ((one >> bit) & 0xFF) < ((two >> bit) & 0xFF) ? -1 : 1;
        } else {
            // With the first byte the most significant, comparing the whole numbers gives the
            // order of the bytes.
            return one < two ? -1 : 1;
        }
    }
    for (; at < common; ++at) {
        const auto one = static_cast<unsigned char>(left[at]);
        const auto two = static_cast<unsigned char>(right[at]);
        if (one != two) return one < two ? -1 : 1;
    }
    // One text begins with the other here, so the shorter comes first.
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

bool SameText(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CompareText(left, right) == 0;
}

}  // namespace

// Parts are numbered by the order of these calls. The table is kept by pointer and its folders are
// counted now, so it must outlive this object and gain no folders before Resolve.
void ResolvedFolders::AddPart(const FolderTable& folders) {
    Part& part = parts_.emplace_back();
    part.Folders = &folders;
    part.Wanted = std::make_unique<std::atomic<std::uint8_t>[]>(folders.Folders());
}

void ResolvedFolders::Resolve(const std::function<bool(const std::string&)>& folderExists,
                              unsigned workers) {
    // Each distinct pair's first folder, to be resolved for all that share it.
    std::vector<std::pair<const Part*, std::uint32_t>> firstOfPair;
    {
        // Keyed: page folders and written folders come from the pages.
        std::unordered_map<std::string, std::uint32_t, KeyedTextHash, std::equal_to<>> pairs{
            0, KeyedTextHash{ProcessHashKey()}};
        for (Part& part : parts_) {
            // Folders not wanted keep 0, which is also the number of the first pair: asking about
            // one later would give another folder's answer, not an error.
            part.ResolvedOf.assign(part.Folders->Folders(), 0);
            for (std::uint32_t folder = 0; folder < part.ResolvedOf.size(); ++folder) {
                if (part.Wanted[folder].load(std::memory_order_relaxed) == 0) continue;
                // No folder's path holds a NUL: it parts the two unmistakably.
                std::string pair = std::string(part.Folders->PageFolderOf(folder))
                                       .append(1, '\0')
                                       .append(part.Folders->WrittenOf(folder));
                // A new pair gets the present size of firstOfPair as its number, which is the
                // place where it is then stored.
                const auto [same, added] = pairs.try_emplace(
                    std::move(pair), static_cast<std::uint32_t>(firstOfPair.size()));
                if (added) firstOfPair.emplace_back(&part, folder);
                part.ResolvedOf[folder] = same->second;
            }
            // The marks are freed here, so Want must not be called after this.
            part.Wanted.reset();
        }
    }
    // Sized before the threads start, so that each writes only to its own element and nothing
    // moves under them.
    prefixes_.resize(firstOfPair.size());
    RunSideBySideOrThrow({0, prefixes_.size()}, workers, [&](unsigned, std::size_t pair) {
        const auto [part, folder] = firstOfPair[pair];
        // Any ordinary name stands for the last step; it is taken off again.
        std::string prefix = ResolveFromPage(part->Folders->PageFolderOf(folder),
                                             std::string(part->Folders->WrittenOf(folder)) + "x");
        // Leaves the path up to where a name begins: were the result "site/img/x", the prefix
        // would be "site/img/", and any ordinary name could be appended without resolving again.
        prefix.pop_back();
        prefixes_[pair] = std::move(prefix);
    });

    // Pairs from pages in different folders may lead to one folder.
    std::vector<std::string> folders;
    {
        std::unordered_map<std::string, std::uint32_t, KeyedTextHash, std::equal_to<>> numbers{
            0, KeyedTextHash{ProcessHashKey()}};
        whereOf_.resize(prefixes_.size());
        for (std::size_t pair = 0; pair < prefixes_.size(); ++pair) {
            std::string folder(FolderOf(prefixes_[pair] + "x"));
            const auto [same, added] =
                numbers.try_emplace(folder, static_cast<std::uint32_t>(folders.size()));
            if (added) folders.push_back(std::move(folder));
            whereOf_[pair] = same->second;
        }
    }
    // One char per folder: threads may write neighbouring elements at once, which the packed bits
    // of a std::vector<bool> would not allow.
    there_.resize(folders.size());
    RunSideBySideOrThrow({0, folders.size()}, workers, [&](unsigned, std::size_t folder) {
        there_[folder] = folderExists(folders[folder]) ? 1 : 0;
    });
}

void ResolvedFolders::AppendPathOf(std::uint32_t part, std::uint32_t folder,
                                   std::string_view bareName, std::string& out) const {
    const Part& own = parts_[part];
    // Appended to the prefix, ".." would stay in the path as plain text instead of leading to the
    // parent folder.
    if (IsStepOfItsOwn(bareName)) {
        out += ResolveFromPage(own.Folders->PageFolderOf(folder),
                               std::string(own.Folders->WrittenOf(folder)).append(bareName));
        return;
    }
    out.append(prefixes_[own.ResolvedOf[folder]]).append(bareName);
}

void ClashFinder::Add(std::uint32_t part, EntryRef ref, std::string_view bareName,
                      std::uint32_t folder, ClashPlace first, std::uint64_t places) {
    Candidate& candidate =
        candidates_.emplace_back(Candidate{part, ref, folder, first, places, 0, 0, 0, 0});
    // Offsets are kept, not views, since text_ may move as it grows. For "Pic.PNG" added first,
    // the lower-case name takes 0 to 7 and its path starts at 7.
    candidate.LowerAt = text_.size();
    if (AsciiPrefixLength(bareName) == bareName.size()) {
        AppendAsciiLower(bareName, text_);
    } else {
        LowerCaseInto(bareName, folded_);
        text_ += folded_;
    }
    candidate.PathAt = text_.size();
    candidate.LowerSize = candidate.PathAt - candidate.LowerAt;
    resolved_.AppendPathOf(part, folder, bareName, text_);
    candidate.PathSize = text_.size() - candidate.PathAt;
}

void ClashFinder::EndGroup() {
    order_.resize(candidates_.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // A site's name may come from hundreds of paths, so places are sorted,
    // not the candidates themselves.
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int byName = CompareText(LowerName(a), LowerName(b));
        return byName != 0 ? byName < 0 : CompareText(Path(a), Path(b)) < 0;
    });
    for (auto name = order_.begin(); name != order_.end();) {
        const auto nameEnd = std::find_if(name, order_.end(), [&](std::uint32_t other) {
            return !SameText(LowerName(other), LowerName(*name));
        });
        MergeSamePaths(name, nameEnd);
        // A name that comes from a single path names one file: nothing to ask.
        if (merged_.size() >= 2) TellFiles(LowerName(*name));
        name = nameEnd;
    }
    // Cleared together, as the candidates hold offsets into the text, and only now, as TellFiles
    // reads a name that is a view of it.
    candidates_.clear();
    text_.clear();
}

void ClashFinder::MergeSamePaths(std::vector<std::uint32_t>::const_iterator from,
                                 std::vector<std::uint32_t>::const_iterator to) {
    merged_.clear();
    for (auto it = from; it != to; ++it) {
        const Candidate& candidate = candidates_[*it];
        // Equal paths are neighbours after the sort, so comparing with the last one merged is
        // enough.
        if (merged_.empty() || !SameText(Path(merged_.back().Candidate), Path(*it))) {
            merged_.push_back({*it, candidate.First, candidate.Places});
            continue;
        }
        MergedPath& same = merged_.back();
        // The sort leaves equal paths in no set order, so the earliest is looked for. Places 2, 1
        // and 4, the second named first, become one path of 7 places shown by the second.
        if (candidate.First < same.First) {
            same.Candidate = *it;
            same.First = candidate.First;
        }
        same.Places += candidate.Places;
    }
}

void ClashFinder::TellFiles(std::string_view lowerName) {
    leaderOf_.resize(merged_.size());
    identities_.clear();
    for (std::uint32_t i = 0; i < merged_.size(); ++i) {
        // Every path starts as its own leader. One whose folder is missing, or that gets no
        // identity, stays so and counts as a separate file.
        leaderOf_[i] = i;
        const Candidate& candidate = candidates_[merged_[i].Candidate];
        pathText_.assign(Path(merged_[i].Candidate));
        // A picture in a folder that is not there is no file to share.
        const bool folderThere = IsStepOfItsOwn(lowerName)
                                     ? disk_.FolderExists(std::string(FolderOf(pathText_)))
                                     : resolved_.FolderThere(candidate.Part, candidate.Folder);
        if (!folderThere) continue;
        if (const std::optional<FileIdentity> identity = disk_.IdentityOf(pathText_)) {
            identities_.emplace_back(*identity, i);
        }
    }
    // Equal identities become neighbours, lowest path number first.
    std::sort(identities_.begin(), identities_.end());
    for (std::size_t i = 1; i < identities_.size(); ++i) {
        if (identities_[i].first == identities_[i - 1].first) {
            // The neighbour before already has its final leader, so the first path's number passes
            // down the run: paths 0, 2 and 5 of one file all get 0.
            leaderOf_[identities_[i].second] = leaderOf_[identities_[i - 1].second];
        }
    }
    std::size_t files = 0;
    for (std::uint32_t i = 0; i < merged_.size(); ++i) files += leaderOf_[i] == i ? 1u : 0u;
    // Several paths that lead to a single file are no clash.
    if (files < 2) return;

    // Files in the order of their first paths, each file's paths in theirs.
    byFile_.resize(merged_.size());
    for (std::uint32_t i = 0; i < byFile_.size(); ++i) byFile_[i] = i;
    // With leaders 0, 1, 0 the order becomes 0, 2, 1: the first file has paths 0 and 2, the second
    // path 1.
    std::sort(byFile_.begin(), byFile_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return leaderOf_[a] != leaderOf_[b] ? leaderOf_[a] < leaderOf_[b] : a < b;
    });
    FoundClash clash{std::string(lowerName), table_.FileStarts.size(), 0};
    for (std::size_t k = 0; k < byFile_.size(); ++k) {
        const MergedPath& path = merged_[byFile_[k]];
        if (k == 0 || leaderOf_[byFile_[k]] != leaderOf_[byFile_[k - 1]]) {
            // Only the start is stored. A file ends where the next one starts, and FindClashes
            // adds the closing entry after the last group.
            table_.FileStarts.push_back(table_.Paths.size());
        }
        const Candidate& shown = candidates_[path.Candidate];
        // The part and entry are enough for NameClashes to build the path again when it is read,
        // so no text is stored.
        table_.Paths.push_back({shown.Part, shown.Ref, static_cast<std::uint32_t>(path.First.Page),
                                path.First.Line, path.Places});
    }
    clash.FilesEnd = table_.FileStarts.size();
    table_.Clashes.push_back(std::move(clash));
}

}  // namespace tagclean
