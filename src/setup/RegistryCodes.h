#pragma once

// The registry's numbers with the values the Windows SDK gives them, for code
// that must not include <windows.h>; a Win32 file that passes them on can
// static_assert each against the SDK's own.

#include <cstdint>

namespace tagclean::setup {

// A status as the registry calls answer it (LONG).
using RegStatus = std::int32_t;

inline constexpr RegStatus kErrorSuccess = 0;
inline constexpr RegStatus kErrorFileNotFound = 2;
inline constexpr RegStatus kErrorAccessDenied = 5;
inline constexpr RegStatus kErrorInvalidHandle = 6;
inline constexpr RegStatus kErrorInvalidData = 13;
inline constexpr RegStatus kErrorMoreData = 234;
inline constexpr RegStatus kErrorKeyDeleted = 1018;

// Value kinds (REG_NONE ... REG_MULTI_SZ). Other numbers are passed through.
using RegKind = std::uint32_t;

inline constexpr RegKind kRegNone = 0;
inline constexpr RegKind kRegSz = 1;
inline constexpr RegKind kRegExpandSz = 2;
inline constexpr RegKind kRegBinary = 3;
inline constexpr RegKind kRegDword = 4;
inline constexpr RegKind kRegMultiSz = 7;

// Access rights asked for when a key is opened or created (REGSAM).
using RegAccess = std::uint32_t;

inline constexpr RegAccess kKeyQueryValue = 0x0001;
inline constexpr RegAccess kKeySetValue = 0x0002;
inline constexpr RegAccess kKeyCreateSubKey = 0x0004;
inline constexpr RegAccess kKeyEnumerateSubKeys = 0x0008;
inline constexpr RegAccess kKeyNotify = 0x0010;

// A key as the registry calls pass it: a predefined root or a handle that an
// open or a create handed back; 0 is no key. It is pointer-sized, as HKEY is.
using RegKey = std::uintptr_t;

// The predefined roots carry the SDK's values, sign-extended to the width of
// a pointer as the SDK's (HKEY)(ULONG_PTR)(LONG) casts do, so the Win32 half
// passes them through unchanged.
inline constexpr RegKey PredefinedRoot(std::int32_t value) {
    return static_cast<RegKey>(static_cast<std::intptr_t>(value));
}
inline constexpr RegKey kHkeyCurrentUser = PredefinedRoot(static_cast<std::int32_t>(0x80000001u));
inline constexpr RegKey kHkeyLocalMachine = PredefinedRoot(static_cast<std::int32_t>(0x80000002u));

}  // namespace tagclean::setup
