#include "support/SiteFixture.h"

namespace tagclean::testing {

namespace fs = std::filesystem;

// One picture for every page, wherever it lies: the site has no name clash.
const char* const SiteFixture::kPage = "<IMG SRC=\"/pics/a.gif\">\n";
const char* const SiteFixture::kCleanedPage = "<IMG SRC=\"a.gif\">\r\n";

namespace {

// Relative to the site, in the order of their paths.
const char* const kPages[] = {
    "Caf\xe9.htm",
    "UPPER.HTM",
    "b page.html",
    "index.htm",
    "index.html",
    "sub/deep/page.htm",
    "sub/page.htm",
    // u-umlaut in UTF-8, in octal: a hex escape would swallow the "be" after it.
    "\303\274ber.html",
};

const char* const kOthers[] = {
    "notes.txt",    "style.css",          "index.htm.bak",        "index.tmp",  "ParsedFile.tmp",
    "export.xhtml", ".hidden/secret.htm", "sub/.git/config.html", "pics/a.gif",
};

}  // namespace

SiteFixture::SiteFixture() {
    const fs::path root = Root();
    for (const char* page : kPages) {
        fs::create_directories((root / page).parent_path());
        WriteBytes((root / page).string(), kPage);
    }
    for (const char* other : kOthers) {
        fs::create_directories((root / other).parent_path());
        WriteBytes((root / other).string(), kPage);
    }
    fs::create_directory_symlink("..", root / "sub" / "loop");
    fs::create_symlink("index.htm", root / "linked.htm");
}

std::vector<std::string> SiteFixture::Pages() const {
    std::vector<std::string> pages;
    for (const char* page : kPages) pages.push_back(Root() + "/" + page);
    return pages;
}

std::map<std::string, std::string> SiteFixture::Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) {
            files[path] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[path] = ReadBytes(path);
        }
    }
    return files;
}

}  // namespace tagclean::testing
