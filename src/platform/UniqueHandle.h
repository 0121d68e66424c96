#pragma once

// The one owner of every system handle: POSIX file descriptors and the Win32
// handles alike are instances of UniqueHandle, each with its own traits.

#include <utility>

namespace tagclean {

// Owns one handle of the kind that `Traits` describes: its type
// (`Traits::Handle`), the value that means "none" (`Traits::Empty()`) and how
// to close it (`Traits::Close`). Move-only: a copy would close it twice.
template <class Traits>
class UniqueHandle {
  public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    explicit operator bool() const { return handle_ != Traits::Empty(); }
    Handle get() const { return handle_; }
    Handle release() { return std::exchange(handle_, Traits::Empty()); }
    void reset(Handle handle = Traits::Empty()) {
        if (handle_ != Traits::Empty()) Traits::Close(handle_);
        handle_ = handle;
    }

  private:
    Handle handle_ = Traits::Empty();
};

}  // namespace tagclean
