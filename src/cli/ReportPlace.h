#pragma once

#include <string>
#include <vector>

#include "batch/SiteWalk.h"
#include "platform/FileSystem.h"

namespace tagclean {

// Why a --clash-report file at `report` may not be written in a run over
// `pages`; empty when it may. Refused: a name that the page patterns match
// (kPagePatterns and `includePatterns`, in any letter case), which a later
// run would take for a page; and the place of a page of the run or of its
// backup, made yet or not. A place is a folder's identity and a name as the
// platform compares names, so that every spelling of one place is the same
// (a linked folder, "..", letter case on Windows). Where the report's file
// exists, a page that it leads to (a link, a hard link) is refused too. The
// file system is asked about a page only when its name is the report's, or
// while the report's file exists.
std::string WhyNoReportAt(FileSystem& files, const std::string& report,
                          const std::vector<WalkedFile>& pages,
                          const std::vector<std::string>& includePatterns);

}  // namespace tagclean
