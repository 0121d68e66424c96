#include "flatbtn/win32/FlatButtonWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "flatbtn/ButtonProperties.h"
#include "flatbtn/ButtonState.h"
#include "flatbtn/win32/ButtonPainter.h"
#include "flatbtn/win32/ButtonTooltip.h"
#include "flatbtn/win32/FlatButton.h"
#include "platform/win32/Handles.h"
#include "platform/win32/WindowBase.h"

namespace tagclean::flatbtn {
namespace {

// The callers' identifiers are the table's.
static_assert(FLATBUTTON_DISPID_CAPTION == static_cast<std::uint32_t>(PropertyId::Caption));
static_assert(FLATBUTTON_DISPID_TOOLTIPTEXT == static_cast<std::uint32_t>(PropertyId::TooltipText));
static_assert(FLATBUTTON_DISPID_PICTURE == static_cast<std::uint32_t>(PropertyId::Picture));
static_assert(FLATBUTTON_DISPID_ENABLED == static_cast<std::uint32_t>(PropertyId::Enabled));
static_assert(FLATBUTTON_DISPID_STYLE == static_cast<std::uint32_t>(PropertyId::Style));
static_assert(FLATBUTTON_DISPID_FONT == static_cast<std::uint32_t>(PropertyId::Font));
static_assert(FLATBUTTON_DISPID_WIDTH == static_cast<std::uint32_t>(PropertyId::Width));
static_assert(FLATBUTTON_DISPID_HEIGHT == static_cast<std::uint32_t>(PropertyId::Height));
// The table's limit is the system's.
static_assert(kMaxExtent == SHRT_MAX);

// One button, made by its window at WM_NCCREATE: others create the
// windows. It turns the window system's messages into calls on its state and
// its property table, and paints what they answer.
class FlatButtonWindow final : public WindowBase {
  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(const CREATESTRUCTA& create);
    LRESULT OnPutProperty(WPARAM id, LPARAM value);
    LRESULT OnGetProperty(WPARAM id) const;
    LRESULT OnGetPropertyText(WPARAM id, const FLATBUTTONTEXT* text) const;
    LRESULT OnSetText(LPARAM text);
    void OnEnable(bool enabled);
    void OnMouseDown();
    void OnMouseUp(POINT point);
    void OnMouseMove(POINT point);
    void OnKeyDown(WPARAM key, LPARAM flags);
    void OnKeyUp(WPARAM key);
    void OnPaint(HDC dc);

    // Makes the window follow a property just stored in the table.
    void ApplyToWindow(PropertyId id);
    void StoreWindowSize();
    bool Inside(POINT point) const;
    // Runs `event` on the state, repaints when the look changed, and answers
    // what the event answered.
    template <class Event>
    auto Update(Event event) {
        // Looks are compared, not states, so an event that changes nothing visible in the current
        // style costs no repaint.
        const ButtonLook before = state_.Look(properties_.Style());
        auto repaintIfChanged = [this, &before] {
            if (state_.Look(properties_.Style()) != before) {
                ::InvalidateRect(Handle(), nullptr, TRUE);
            }
        };
        if constexpr (std::is_void_v<decltype(event())>) {
            event();
            repaintIfChanged();
        } else {
            const auto answer = event();
            repaintIfChanged();
            return answer;
        }
    }
    // Tells the parent. Comes last in a handler: the parent may destroy the
    // button in answer.
    void Click() const;

    ButtonState state_;
    ButtonProperties properties_;
    ButtonTooltip tooltip_;
    bool trackingLeave_ = false;
};

// The coordinates are signed: under capture the pointer can be left of or above the client area. A
// low word of 0xFFFB is x = -5 here, where LOWORD would give 65531.
POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT FlatButtonWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
            return 0;
        case FBM_PUTPROPERTY:
            return OnPutProperty(wParam, lParam);
        case FBM_GETPROPERTY:
            return OnGetProperty(wParam);
        case FBM_GETPROPERTYTEXT:
            return OnGetPropertyText(wParam, reinterpret_cast<const FLATBUTTONTEXT*>(lParam));
        case WM_SETTEXT:
            return OnSetText(lParam);
        case WM_SETFONT:
            properties_.Put(PropertyId::Font, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam) != 0) ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return static_cast<LRESULT>(properties_.Font());
        case WM_ENABLE:
            OnEnable(wParam != 0);
            return 0;
        case WM_SIZE:
            StoreWindowSize();
            return 0;
        case WM_LBUTTONDOWN:
            OnMouseDown();
            return 0;
        case WM_LBUTTONUP:
            OnMouseUp(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(PointOf(lParam));
            return 0;
        case WM_MOUSELEAVE:
            // The request for a leave message ends with this message, so the next move must make a
            // new one.
            trackingLeave_ = false;
            Update([this] { state_.LeaveMouse(); });
            return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window that gains the capture. Setting it again on this button is no
            // loss.
            if (reinterpret_cast<HWND>(lParam) != Handle()) {
                Update([this] { state_.LoseCapture(); });
            }
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(wParam, lParam);
            return 0;
        case WM_KEYUP:
            OnKeyUp(wParam);
            return 0;
        case WM_SETFOCUS:
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        case WM_KILLFOCUS:
            // Needs no Update: OnPaint asks for the focus apart from the look, so the button is
            // repainted in any case.
            state_.LoseFocus();
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            // WM_PAINT covers every pixel.
            return 1;
        case WM_PAINT: {
            const PaintSession paint(Handle());
            OnPaint(paint.Dc());
            return 0;
        }
        case WM_PRINTCLIENT:
            OnPaint(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

void FlatButtonWindow::OnCreate(const CREATESTRUCTA& create) {
    properties_.PutText(PropertyId::Caption, create.lpszName != nullptr ? create.lpszName : "");
    // A window can be created disabled, so the style sets the first value in both the table and
    // the state.
    const bool enabled = (create.style & WS_DISABLED) == 0;
    properties_.Put(PropertyId::Enabled, enabled);
    state_.SetEnabled(enabled);
    StoreWindowSize();
}

// An unknown identifier or a value the table refuses answers FALSE and leaves the window alone.
// Otherwise the table is written before ApplyToWindow, which reads the new value from there. A
// null text counts as an empty one.
LRESULT FlatButtonWindow::OnPutProperty(WPARAM id, LPARAM value) {
    const std::optional<PropertyId> property = FindProperty(id);
    if (!property) return FALSE;
    const bool taken =
        IsTextProperty(*property)
            ? properties_.PutText(*property, value != 0 ? reinterpret_cast<const char*>(value) : "")
            : properties_.Put(*property, value);
    if (!taken) return FALSE;
    ApplyToWindow(*property);
    return TRUE;
}

LRESULT FlatButtonWindow::OnGetProperty(WPARAM id) const {
    const std::optional<PropertyId> property = FindProperty(id);
    return property ? properties_.Get(*property) : 0;
}

LRESULT FlatButtonWindow::OnGetPropertyText(WPARAM id, const FLATBUTTONTEXT* text) const {
    const std::optional<PropertyId> property = FindProperty(id);
    if (!property || !IsTextProperty(*property) || text == nullptr || text->Buffer == nullptr ||
        text->Size <= 0) {
        return 0;
    }
    const std::string& value = properties_.Text(*property);
    const std::size_t copied = std::min(value.size(), static_cast<std::size_t>(text->Size - 1));
    std::copy_n(value.begin(), copied, text->Buffer);
    text->Buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

LRESULT FlatButtonWindow::OnSetText(LPARAM text) {
    // The default handling goes first, as it keeps the text that GetWindowText returns. The
    // caption follows only when that succeeded, so that the two agree.
    const LRESULT result = Default(WM_SETTEXT, 0, text);
    if (result != FALSE) {
        properties_.PutText(PropertyId::Caption,
                            text != 0 ? reinterpret_cast<const char*>(text) : "");
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return result;
}

void FlatButtonWindow::OnEnable(bool enabled) {
    properties_.Put(PropertyId::Enabled, enabled);
    Update([this, enabled] { state_.SetEnabled(enabled); });
    // Comes after SetEnabled because ReleaseCapture sends WM_CAPTURECHANGED back into
    // HandleMessage before it returns.
    if (!enabled && ::GetCapture() == Handle()) ::ReleaseCapture();
}

void FlatButtonWindow::OnMouseDown() {
    if (!Update([this] { return state_.PressMouse(); })) return;
    // A button without WS_TABSTOP leaves the focus where it is. The capture that follows brings
    // the release here even when the pointer has left the button.
    if ((::GetWindowLongA(Handle(), GWL_STYLE) & WS_TABSTOP) != 0) ::SetFocus(Handle());
    ::SetCapture(Handle());
}

void FlatButtonWindow::OnMouseUp(POINT point) {
    // ReleaseMouse must answer before the capture goes: ReleaseCapture sends WM_CAPTURECHANGED at
    // once, and that runs LoseCapture on the same state.
    const bool click = Update([this, point] { return state_.ReleaseMouse(Inside(point)); });
    if (::GetCapture() == Handle()) ::ReleaseCapture();
    if (click) Click();
}

void FlatButtonWindow::OnMouseMove(POINT point) {
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
        // A failed request leaves the flag false, so the next move tries again.
        trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
    }
    Update([this, point] { state_.MoveMouse(Inside(point)); });
}

void FlatButtonWindow::OnKeyDown(WPARAM key, LPARAM flags) {
    // Bit 30: the key was already down; an auto-repeat changes nothing.
    const bool repeat = (flags & (1 << 30)) != 0;
    if (key == VK_SPACE && !repeat) Update([this] { return state_.PressKey(); });
}

void FlatButtonWindow::OnKeyUp(WPARAM key) {
    // The order of the test matters: ReleaseKey runs only for the space bar, so letting go of
    // another key does not end a press.
    if (key == VK_SPACE && Update([this] { return state_.ReleaseKey(); })) Click();
}

void FlatButtonWindow::OnPaint(HDC dc) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    auto background = reinterpret_cast<HBRUSH>(::SendMessageA(::GetParent(Handle()), WM_CTLCOLORBTN,
                                                              reinterpret_cast<WPARAM>(dc),
                                                              reinterpret_cast<LPARAM>(Handle())));
    if (background == nullptr) background = ::GetSysColorBrush(COLOR_BTNFACE);
    const bool focusHidden =
        (::SendMessageA(Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
    const auto picture = reinterpret_cast<HBITMAP>(properties_.Picture());

    ButtonFace face;
    face.Style = properties_.Style();
    face.Look = state_.Look(face.Style);
    face.Content = ContentFor(face.Style, picture != nullptr);
    face.Caption = &properties_.Caption();
    face.Font = reinterpret_cast<HFONT>(properties_.Font());
    face.Picture = picture;
    face.Background = background;
    face.ShowFocus = ::GetFocus() == Handle() && !focusHidden;
    PaintButton(dc, client, face);
}

// The window calls here send their messages before they return, so OnSetText, OnEnable and
// StoreWindowSize can run inside this method and write the table once more. A property without a
// case changes nothing in the window.
void FlatButtonWindow::ApplyToWindow(PropertyId id) {
    switch (id) {
        case PropertyId::Caption:
            // WM_SETTEXT stores the caption and repaints.
            ::SetWindowTextA(Handle(), properties_.Caption().c_str());
            return;
        case PropertyId::TooltipText:
            tooltip_.SetText(Handle(), properties_.TooltipText());
            return;
        case PropertyId::Enabled:
            ::EnableWindow(Handle(), properties_.Enabled());
            return;
        // Both extents go in one call, the unchanged one from the table: with 80 by 24 stored,
        // putting a Width of 100 asks for 100 by 24. A WM_SIZE that follows stores the size the
        // window really got.
        case PropertyId::Width:
        case PropertyId::Height:
            ::SetWindowPos(Handle(), nullptr, 0, 0, properties_.Width(), properties_.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        case PropertyId::Picture:
        case PropertyId::Style:
        case PropertyId::Font:
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return;
    }
}

// Takes the outer size, frame included, because SetWindowPos in ApplyToWindow expects that. With
// the client size, a framed button would shrink when one extent is put.
void FlatButtonWindow::StoreWindowSize() {
    RECT bounds{};
    ::GetWindowRect(Handle(), &bounds);
    properties_.Put(PropertyId::Width, bounds.right - bounds.left);
    properties_.Put(PropertyId::Height, bounds.bottom - bounds.top);
}

// The right and bottom edges count as outside: in a client area of 80 by 24, (79, 23) is inside
// and (80, 23) is not.
bool FlatButtonWindow::Inside(POINT point) const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return ::PtInRect(&client, point) != FALSE;
}

// SendMessage returns only when the parent has handled the click, so by then this object may be
// gone and the callers touch no member afterwards.
void FlatButtonWindow::Click() const {
    const int id = ::GetDlgCtrlID(Handle());
    ::SendMessageA(::GetParent(Handle()), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                   reinterpret_cast<LPARAM>(Handle()));
}

}  // namespace

bool RegisterFlatButtonClass(HINSTANCE module) {
    WNDCLASSEXA windowClass{};
    // The two redraw styles repaint the whole button when its size changes, so the WM_SIZE handler
    // only has to store the numbers.
    windowClass.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = module;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = FLATBUTTON_CLASS;
    return WindowBase::RegisterSelfOwnedClass<FlatButtonWindow>(windowClass);
}

// Every button must be destroyed first: the system does not remove a class that still has windows.
void UnregisterFlatButtonClass(HINSTANCE module) { ::UnregisterClassA(FLATBUTTON_CLASS, module); }

}  // namespace tagclean::flatbtn
