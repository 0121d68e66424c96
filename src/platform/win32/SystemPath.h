#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagclean {

// Paths inside the programs are bytes in the process's ANSI code page, which
// their manifests make UTF-8; the file layer speaks the wide calls, which take
// every name and every length. These convert at that boundary.

// The UTF-16 path that the wide calls take for `path`. One too long for the
// usual form (a folder's name must leave room for an 8.3 name below MAX_PATH)
// is made full and given in the "\\?\" form, which has no such limit but
// takes a path only whole, with "\" alone and no "." or "..". Nothing, with
// the system's last error set, when `path` holds bytes that are no text in
// the code page: no other file may be opened in its place.
std::optional<std::wstring> SystemPath(std::string_view path);

// A name or path that a wide call gave, in the ANSI code page. A UTF-16 unit
// that stands for no character (NTFS allows such names), like a character
// that the code page lacks, comes out as "?": that name then fails as
// invalid wherever it is used, rather than leading to another file.
std::string ProgramText(std::wstring_view text);

// `path` as it is usually written: "\\?\C:\..." as "C:\...",
// "\\?\UNC\server\..." as "\\server\...". The system names a file that it
// reached in the "\\?\" form, which this layer adds again where it is
// needed; a caller that compares paths sees one form only.
std::wstring WithoutLongPathPrefix(std::wstring_view path);

}  // namespace tagclean
