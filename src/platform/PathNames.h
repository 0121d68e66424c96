#pragma once

// Texts of paths, as the system writes them: nothing here asks the disk.

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// Where the file name of `path` starts: just after its last separator ("/"
// or "\\"), or 0 for a bare name. This is the rule of the values in a page,
// which name files the web's way and the Windows way alike on every
// platform; a path that this platform's file system is to take follows
// SystemFileNameStart.
std::size_t FileNameStart(std::string_view path);

// Where the name of the file at `path` starts as this platform's file system
// reads the path, or 0 for a bare name: just after the last "/" on POSIX,
// where "\\" is a letter of a name like any other; on Windows just after the
// last "\\" or "/", or after the "X:" of a drive that no separator follows.
// Each platform has its own half.
std::size_t SystemFileNameStart(std::string_view path);

// The folder that holds the file at `path`, by SystemFileNameStart: the path
// up to and with its last separator (or drive), or "." for a bare name. A view
// into `path`, or of a literal. Whatever asks the file system about a file's
// folder (flushes it, finds its identity, puts a file beside it) asks this.
inline std::string_view FolderOf(std::string_view path) {
    const std::size_t nameStart = SystemFileNameStart(path);
    return nameStart == 0 ? std::string_view(".") : path.substr(0, nameStart);
}

// `name` in `folder`: a folder that ends in a separator (or a drive's colon),
// or none at all, takes the name as it is; any other takes this platform's
// separator between. On POSIX a final backslash is a letter of the folder's
// name, so "/" still goes between.
inline std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (SystemFileNameStart(folder) != folder.size()) path += kFolderSeparator;
    path += name;
    return path;
}

// `folder` with one "\" at its end: the platform gives folders without one,
// except at a drive root.
std::string WithBackslash(std::string_view folder);

// The file name of the executable at `path` (its last "\" part) without a
// final ".exe" in any case; another extension stays.
std::string ProgramBaseName(std::string_view path);

}  // namespace tagclean
