/*
 * Closes a Win32 handle when its owner goes, with the traits supplying the "none" value and the
 * closing call, so that one template serves file and search handles as distinct types.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace tagclean {

// Owns one Win32 handle of the kind that `Traits` describes: its type, the
// value that means "none", and how to close it. Move-only.
template <class Traits>
class UniqueHandle {
  public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // `other` is emptied before the old handle here is closed, so two owners never hold the
        // same one.
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    explicit operator bool() const { return handle_ != Traits::Empty(); }
    Handle get() const { return handle_; }
    // Nothing is closed here: the caller must now close the result.
    Handle release() { return std::exchange(handle_, Traits::Empty()); }
    // `handle` must not be the one already held, which would be closed and then kept.
    void reset(Handle handle = Traits::Empty()) {
        if (handle_ != Traits::Empty()) Traits::Close(handle_);
        handle_ = handle;
    }

  private:
    Handle handle_ = Traits::Empty();
};

struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { ::CloseHandle(handle); }
};
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    // A search handle needs FindClose; CloseHandle does not fit it.
    static void Close(Handle handle) { ::FindClose(handle); }
};
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;

}  // namespace tagclean
