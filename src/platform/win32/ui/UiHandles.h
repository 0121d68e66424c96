#pragma once

#include <windows.h>

#include "platform/win32/UniqueHandle.h"

namespace tagclean {

struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle Empty() { return nullptr; }
    static void Close(Handle handle) { ::DeleteObject(handle); }
};
// A pen, brush, font or bitmap that no device context holds selected.
using UniqueGdiObject = UniqueHandle<GdiObjectTraits>;

struct LibraryTraits {
    using Handle = HMODULE;
    static Handle Empty() { return nullptr; }
    static void Close(Handle handle) { ::FreeLibrary(handle); }
};
using UniqueLibrary = UniqueHandle<LibraryTraits>;

}  // namespace tagclean
