#pragma once

#include <windows.h>

#include <memory>

namespace tagclean {

// The object behind one window: the window's messages, from WM_NCCREATE to
// WM_NCDESTROY, reach its HandleMessage. The object is kept in the window's
// extra bytes, so GWLP_USERDATA stays free for whoever creates the window.
//
// Two ways to tie an object to its window:
// - The object creates its window (CreateOwnWindow) and outlives it, or
//   destroys it in its own destructor, while its handler is still there.
// - A class that others create windows of (a control) is registered with
//   RegisterSelfOwnedClass<Window>: each window makes its own Window at
//   WM_NCCREATE and deletes it after WM_NCDESTROY.
class WindowBase {
  public:
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // Null before WM_NCCREATE and after WM_NCDESTROY.
    HWND Handle() const { return window_; }

    // Registers `windowClass` for windows that CreateOwnWindow makes; its
    // procedure and extra bytes are set here. True when registered now or
    // before; false, with the system's error in GetLastError, when the
    // system refuses the class.
    static bool RegisterWindowClass(WNDCLASSEXA windowClass);

    // The same for a class whose every window makes its own `Window`
    // (default-constructible) at WM_NCCREATE.
    template <class Window>
    static bool RegisterSelfOwnedClass(WNDCLASSEXA windowClass) {
        windowClass.lpfnWndProc = SelfOwnedProc<Window>;
        return Register(windowClass);
    }

  protected:
    WindowBase() = default;
    // A window still there is let go: its later messages get the default
    // answer.
    virtual ~WindowBase();

    // Every message of the window while it has this object.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // The system's own answer to a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const {
        return ::DefWindowProcA(window_, message, wParam, lParam);
    }

    // Creates this object's window of a class of RegisterWindowClass's. False,
    // with the system's error in GetLastError, when there is no window.
    bool CreateOwnWindow(DWORD exStyle, const char* className, const char* text, DWORD style,
                         const RECT& place, HWND parent, HINSTANCE instance);

    // Sends the messages of `control`, a child window of the system's or of
    // another's class, to HandleControlMessage before its own procedure,
    // until the control is destroyed. `id` tells this control's subclass
    // apart from any other on the same control.
    void SubclassControl(HWND control, UINT_PTR id);

    // A message of a control given to SubclassControl. Passes it on to the
    // control's own procedure unless overridden.
    virtual LRESULT HandleControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    // A handler of `message` ended by an exception: what the program throws
    // is a want of memory. No exception may leave a window procedure (the
    // system's code between it and the message loop cannot pass one on), so
    // the message answers as not handled, and the user is told here: a box
    // with the system's words for it, over the window's top window.
    virtual void OnHandlerFailure(UINT message);

  private:
    // The answer of `handler`. When it throws, OnHandlerFailure is told, and
    // the message answers 0 (-1 to WM_CREATE: the window is not made).
    template <typename Handler>
    LRESULT Handled(UINT message, Handler handler) noexcept;
    static bool Register(WNDCLASSEXA& windowClass);
    static LRESULT CALLBACK CreatorOwnedProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR self);
    template <class Window>
    static LRESULT CALLBACK SelfOwnedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            std::unique_ptr<Window> self = MakeOwnObject<Window>();
            if (!self) return FALSE;  // no room for its object: no window
            self->ownedByWindow_ = true;
            Attach(window, self.release());
        }
        return Dispatch(window, message, wParam, lParam);
    }
    template <class Window>
    static std::unique_ptr<Window> MakeOwnObject() noexcept {
        try {
            return std::make_unique<Window>();
        } catch (...) {
            return nullptr;
        }
    }
    static void Attach(HWND window, WindowBase* self);
    static LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    HWND window_ = nullptr;
    bool ownedByWindow_ = false;
};

}  // namespace tagclean
