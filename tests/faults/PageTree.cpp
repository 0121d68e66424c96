/*
 * Works out in the constructor what each page must hold before and after cleaning and what its
 * backup must hold, then writes the old state to disk and compares later states with it. Plant
 * comes first, since the checks read the disk afresh and have nothing to read until the tree is
 * laid out. They change no file, so they can follow each run in turn. ExpectWhole accepts a run
 * that stopped part way, while ExpectFinished demands the end state.
 */
#include "faults/PageTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/FileSwap.h"
#include "faults/TestPages.h"
#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace tagclean::testing {

namespace fs = std::filesystem;

namespace {

// The first line of each page, which makes it unlike every other. It holds
// no tag to clean, so the cleaning only gives it a CR LF.
std::string Heading(const std::string& name) { return "<P>Page " + name + "</P>"; }

}  // namespace

PageTree::PageTree(fs::path root, const std::vector<TreePage>& pages) : root_(std::move(root)) {
    // Cleaning each page in process would cost two flushes a page; the bodies repeat.
    std::map<std::size_t, std::string> cleanedBodies;
    for (const TreePage& page : pages) {
        const std::string body = MakePage(page.size);
        auto cleaned = cleanedBodies.find(page.size);
        if (cleaned == cleanedBodies.end()) {
            cleaned = cleanedBodies.emplace(page.size, CleanedByEngine(body)).first;
        }
        // The heading is joined to a body cleaned without it. This holds only while cleaning
        // changes nothing in the heading but its line end, and the heading does not alter how the
        // body after it is cleaned.
        const std::string old = Heading(page.name) + "\n" + body;
        const std::string earlier = "the page " + page.name + " before its first cleaning\n";
        pages_.push_back({(root_ / page.name).string(), old,
                          Heading(page.name) + "\r\n" + cleaned->second,
                          page.earlierBackup ? earlier : old, page.earlierBackup});
    }
}

std::vector<std::string> PageTree::Paths() const {
    std::vector<std::string> paths;
    for (const Page& page : pages_) paths.push_back(page.path);
    return paths;
}

void PageTree::Plant() const {
    // Removes the backups and strays of a former run too, so the root must be a folder that holds
    // nothing else of worth. A root that does not exist yet is no error.
    fs::remove_all(root_);
    for (const Page& page : pages_) {
        fs::create_directories(fs::path(page.path).parent_path());
        WriteBytes(page.path, page.old);
        if (page.earlierBackup) WriteBytes(page.path + ".bak", page.backup);
    }
}

std::size_t PageTree::ExpectWhole() const {
    std::size_t cleaned = 0;
    for (const Page& page : pages_) {
        SCOPED_TRACE(page.path);
        const std::string state = WhichState(ReadBytes(page.path), page.old, page.cleaned);
        EXPECT_TRUE(state == "old" || state == "cleaned") << state;
        if (state == "cleaned") ++cleaned;
        const std::string backup = page.path + ".bak";
        // A backup may be missing only beside an old page that had none planted, as when a run
        // stops before making it.
        if (page.earlierBackup || state != "old" || Exists(backup)) {
            EXPECT_TRUE(ReadBytes(backup) == page.backup) << "the backup is not the right one";
        }
    }
    return cleaned;
}

std::vector<std::string> PageTree::LinkedBackups() const {
    std::vector<std::string> linked;
    for (const Page& page : pages_) {
        if (SystemFileSystem().SameFile(page.path, page.path + ".bak")) linked.push_back(page.path);
    }
    return linked;
}

void PageTree::ExpectLinkedOnlyBeforeTheSwap() const {
    for (const Page& page : pages_) {
        if (!SystemFileSystem().SameFile(page.path, page.path + ".bak")) continue;
        SCOPED_TRACE(page.path + " has a backup that is the page itself");
        EXPECT_TRUE(ReadBytes(TemporaryPathFor(page.path)) == page.cleaned)
            << "the link was made before the cleaned page was whole";
    }
}

bool PageTree::IsCleaned(const std::string& path) const {
    const auto page = std::find_if(pages_.begin(), pages_.end(),
                                   [&](const Page& candidate) { return candidate.path == path; });
    // An unknown path answers false, and the end test must come first because it guards the
    // dereference.
    return page != pages_.end() && ReadBytes(path) == page->cleaned;
}

void PageTree::ExpectFinished(const std::vector<std::string>& leftBefore) const {
    for (const Page& page : pages_) {
        SCOPED_TRACE(page.path);
        EXPECT_TRUE(ReadBytes(page.path) == page.cleaned) << "the page is not cleaned";
        EXPECT_TRUE(ReadBytes(page.path + ".bak") == page.backup) << "the backup is not right";
    }
    // The lists must match exactly: leftBefore has to be sorted, and a file it names that has
    // since gone fails the check too.
    EXPECT_EQ(Strays(), leftBefore);
}

std::vector<std::string> PageTree::Strays() const {
    std::set<std::string> expected;
    for (const Page& page : pages_) {
        expected.insert(page.path);
        expected.insert(page.path + ".bak");
    }
    std::vector<std::string> strays;
    // Throws if the root is missing. Folders are passed over, so an empty one left behind is not
    // told.
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (!entry.is_directory() && !expected.contains(entry.path().string())) {
            strays.push_back(entry.path().string());
        }
    }
    // Directory iteration has no set order, and callers compare this list with others.
    std::sort(strays.begin(), strays.end());
    return strays;
}

}  // namespace tagclean::testing
