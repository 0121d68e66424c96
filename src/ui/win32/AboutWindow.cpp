#include "ui/win32/AboutWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "resource.h"
#include "ui/win32/WideText.h"

namespace tagclean {
namespace {

constexpr const char* kClassName = "TagCleaner.fabout";
// A fixed dialog frame with a close box and no minimise or maximise box. Not
// WS_CLIPCHILDREN: the frame paints only its edge, and the window's own
// background must show inside it.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr int kFirstControlId = 100;
constexpr UINT_PTR kHideTimer = 1;

static_assert(kLinkColour == RGB(0, 0, 255));

// 1/100 point at `dpi`, as a character height: negative.
UniqueFont MakeFont(std::int32_t hundredthsOfPoint, int dpi, bool underline) {
    return UniqueFont(::CreateFontA(-::MulDiv(hundredthsOfPoint, dpi, 7200), 0, 0, 0, FW_NORMAL,
                                    FALSE, underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_SWISS, kAboutFontFace));
}

void SetText(HWND control, const std::string& utf8) {
    ::SetWindowTextW(control, WideFromUtf8(utf8).c_str());
}

void DispatchOne(MSG& message) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
}

}  // namespace

AboutWindow::AboutWindow(HINSTANCE instance, LinkShell& shell, AboutFacts facts)
    : instance_(instance),
      presenter_(*this, shell, std::move(facts)),
      handCursor_(::LoadCursorA(instance, MAKEINTRESOURCEA(IDC_LINK_HAND))) {
    const WindowDc screen(nullptr);
    dpi_ = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
    textFont_ = MakeFont(AboutPlaceOf(AboutControl::lblAbout).FontHundredthsOfPoint, dpi_, false);
    const std::int32_t linkSize = AboutPlaceOf(AboutControl::lblmailto).FontHundredthsOfPoint;
    linkFont_ = MakeFont(linkSize, dpi_, false);
    underlinedLinkFont_ = MakeFont(linkSize, dpi_, true);
}

AboutWindow::~AboutWindow() {
    // Here, not in the base: the window's last messages must still reach this class.
    if (Handle() != nullptr) ::DestroyWindow(Handle());
}

bool AboutWindow::Create() {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = instance_;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return false;
    if (!owner_) {
        owner_.reset(::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       instance_, nullptr));
        if (!owner_) return false;
    }

    RECT frame{0, 0, Pixels(kAboutClientWidth), Pixels(kAboutClientHeight)};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const RECT place{0, 0, frame.right - frame.left, frame.bottom - frame.top};
    if (!CreateOwnWindow(kExStyle, kClassName, "", kStyle, place, owner_.get(), instance_)) {
        return false;
    }
    if (!CreateControls()) {
        ::DestroyWindow(Handle());
        controls_ = {};
        return false;
    }
    aboutText_.clear();
    pointers_[0] = pointers_[1] = LinkPointer::Arrow;
    return true;
}

bool AboutWindow::CreateControls() {
    HWND above = nullptr;
    for (std::size_t index = 0; index < kAboutControls.size(); ++index) {
        const AboutPlace& place = kAboutControls[index];
        const int id =
            place.Id == AboutControl::btnOK ? IDOK : kFirstControlId + static_cast<int>(index);
        const HWND control = CreateControl(place, id);
        if (control == nullptr) return false;
        controls_[index] = control;
        // The table runs from the top of the stacking order down.
        if (above != nullptr) {
            ::SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        above = control;
    }
    return true;
}

HWND AboutWindow::CreateControl(const AboutPlace& place, int id) {
    // Siblings overlap (the links lie over the text, everything over the
    // frame): each draws only where none above it lies.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    const wchar_t* windowClass = L"STATIC";
    switch (place.Kind) {
        case AboutControlKind::PushButton:
            windowClass = L"BUTTON";
            style |= WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
            break;
        case AboutControlKind::TextLabel:
            // Drawn line by line at the layout's pitch; the text stays the
            // control's own, so that it can be read back.
            style |= WS_VISIBLE | SS_OWNERDRAW;
            break;
        case AboutControlKind::LinkLabel:
            // SS_NOTIFY: the pointer and the presses reach the label.
            style |= SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
            break;
        case AboutControlKind::Picture:
            // SS_NOTIFY: the pointer over the picture is not over the frame's
            // bare area, so its moves must not reach the window.
            style |= WS_VISIBLE | SS_BITMAP | SS_NOTIFY;
            break;
        case AboutControlKind::Frame:
            windowClass = L"BUTTON";
            style |= WS_VISIBLE | BS_GROUPBOX;
            break;
    }
    const PixelRect rect = AboutPixelRect(place, dpi_);
    // Wide controls: the text label holds a copyright sign whatever the code page.
    const HWND control =
        ::CreateWindowExW(0, windowClass, WideFromUtf8(place.Text).c_str(), style, rect.Left,
                          rect.Top, rect.Width, rect.Height, Handle(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    if (control == nullptr) return nullptr;

    const HFONT font =
        place.Kind == AboutControlKind::LinkLabel ? linkFont_.get() : textFont_.get();
    if (place.FontHundredthsOfPoint > 0) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (place.Kind == AboutControlKind::PushButton || place.Kind == AboutControlKind::LinkLabel) {
        SubclassControl(control, static_cast<UINT_PTR>(id));
    }
    return control;
}

LRESULT AboutWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            presenter_.OnCloseRequest();
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
                presenter_.OnCloseRequest();
            }
            return 0;
        case WM_TIMER:
            if (wParam == kHideTimer) presenter_.OnHideTimerTick();
            return 0;
        case WM_SETFOCUS:
            // As in a dialog: the keys go to the OK button.
            ::SetFocus(Control(AboutControl::btnOK));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(lParam);
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem != Control(AboutControl::lblAbout)) break;
            DrawAboutText(item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            if (LinkOf(reinterpret_cast<HWND>(lParam))) ::SetTextColor(dc, kLinkColour);
            ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
        }
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

LRESULT AboutWindow::HandleControlMessage(HWND control, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
    if (const std::optional<AboutLink> link = LinkOf(control)) {
        switch (message) {
            case WM_MOUSEMOVE:
                presenter_.OnPointerOver(*link == AboutLink::Mail ? PointerPlace::MailLink
                                                                  : PointerPlace::WebLink);
                return 0;
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
                // On the press, not the release, and with any button.
                presenter_.OnLinkPressed(*link);
                return 0;
            case WM_SETCURSOR: {
                const bool hand = pointers_[*link == AboutLink::Mail ? 0 : 1] == LinkPointer::Hand;
                ::SetCursor(hand ? handCursor_ : ::LoadCursorA(nullptr, IDC_ARROW));
                return TRUE;
            }
            default:
                break;
        }
    } else if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        // The OK button is the default button (Enter) and the cancel button
        // (Esc), whichever loop runs: the caller's or the modal show's.
        presenter_.OnCloseRequest();
        return 0;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

void AboutWindow::DrawAboutText(const DRAWITEMSTRUCT& item) const {
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_WINDOW));
    const SelectedObject font(item.hDC, textFont_.get());
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, ::GetSysColor(COLOR_BTNTEXT));
    for (const AboutTextLine& line : AboutTextLines(aboutText_, dpi_)) {
        const std::wstring text = WideFromUtf8(line.Text);
        RECT rect = item.rcItem;
        rect.top += line.Top;
        // One line each, cut at the label's edge; an ampersand is itself.
        ::DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &rect,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void AboutWindow::OnMouseMove(LPARAM position) {
    // The text label and the frame let the pointer through to the window;
    // what lies inside the frame counts as the text.
    const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    RECT frame{};
    ::GetWindowRect(Control(AboutControl::Frame1), &frame);
    ::MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&frame), 2);
    if (::PtInRect(&frame, point)) presenter_.OnPointerOver(PointerPlace::Text);
}

void AboutWindow::SetCaption(const std::string& text) { SetText(Handle(), text); }

void AboutWindow::SetLinkText(AboutLink link, const std::string& text) {
    const HWND label = LinkLabel(link);
    const std::wstring wide = WideFromUtf8(text);
    ::SetWindowTextW(label, wide.c_str());
    // One line, as wide and as high as its text.
    const WindowDc dc(label);
    const SelectedObject font(dc.get(), linkFont_.get());
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &size)) {
        return;
    }
    // The extent ends at the last character's advance; a glyph such as "/"
    // reaches past it and would lose its tip at the label's edge.
    ABC last{};
    if (!wide.empty() && ::GetCharABCWidthsW(dc.get(), wide.back(), wide.back(), &last) &&
        last.abcC < 0) {
        size.cx -= last.abcC;
    }
    ::SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t AboutWindow::LinkWidth(AboutLink link) const {
    RECT rect{};
    ::GetWindowRect(LinkLabel(link), &rect);
    return rect.right - rect.left;
}

std::int32_t AboutWindow::TextBlankWidth() const {
    const HWND label = Control(AboutControl::lblAbout);
    const WindowDc dc(label);
    const SelectedObject font(dc.get(), textFont_.get());
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc.get(), L" ", 1, &size)) return 0;
    return size.cx;
}

void AboutWindow::ShowLinks() {
    for (const AboutLink link : {AboutLink::Mail, AboutLink::Web}) {
        ::ShowWindow(LinkLabel(link), SW_SHOWNA);
    }
}

void AboutWindow::CentreOnScreen() {
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    ::SetWindowPos(Handle(), nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                   (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AboutWindow::ProcessPendingEvents() {
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // It belongs to the program's own loop, which ends on it.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchOne(message);
    }
}

void AboutWindow::SetAboutText(const std::string& text) {
    aboutText_ = text;
    const HWND label = Control(AboutControl::lblAbout);
    SetText(label, text);
    ::InvalidateRect(label, nullptr, TRUE);
}

void AboutWindow::ShowPicture(PictureHandle picture) {
    const auto image = reinterpret_cast<HANDLE>(picture);
    // A picture is a bitmap or an icon; only a bitmap is a GDI object.
    SetImage(::GetObjectType(image) == OBJ_BITMAP ? IMAGE_BITMAP : IMAGE_ICON, image);
    picture_.reset();
}

bool AboutWindow::ShowBitmapResource(std::int32_t id) {
    // A resource number is 16 bits: a larger one would name another bitmap.
    if (id < 1 || id > 0xFFFF) return false;
    UniqueBitmap bitmap(static_cast<HBITMAP>(
        ::LoadImageA(instance_, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) return false;
    SetImage(IMAGE_BITMAP, bitmap.get());
    // The bitmap shown before goes only now that the control has let it go.
    picture_ = std::move(bitmap);
    return true;
}

void AboutWindow::ShowDefaultPicture() { ShowBitmapResource(IDB_INFORMATION); }

void AboutWindow::SetImage(UINT type, HANDLE image) {
    // The control shows the picture at its own size and takes that size.
    const HWND box = Control(AboutControl::imgIcon);
    const LONG_PTR kind = type == IMAGE_BITMAP ? SS_BITMAP : SS_ICON;
    const LONG_PTR style =
        ::GetWindowLongPtrW(box, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    ::SetWindowLongPtrW(box, GWL_STYLE, style | kind);
    ::SendMessageW(box, STM_SETIMAGE, type, reinterpret_cast<LPARAM>(image));
}

void AboutWindow::StartHideTimer(std::int32_t milliseconds) {
    ::SetTimer(Handle(), kHideTimer, static_cast<UINT>(milliseconds), nullptr);
}

void AboutWindow::StopHideTimer() { ::KillTimer(Handle(), kHideTimer); }

void AboutWindow::PlayInformationSound() { ::MessageBeep(MB_ICONINFORMATION); }

void AboutWindow::ShowModeless() {
    ::ShowWindow(Handle(), SW_SHOWNORMAL);
    ::UpdateWindow(Handle());
}

void AboutWindow::MakeTopMost() {
    ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void AboutWindow::ShowModal() {
    const HWND window = Handle();
    blocked_.emplace(window);
    ::ShowWindow(window, SW_SHOWNORMAL);
    // The caller's handler waits here until the window is gone.
    MSG message{};
    while (Handle() == window) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: its own loop must see the request too.
            if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        DispatchOne(message);
    }
    blocked_.reset();
}

void AboutWindow::Destroy() {
    // The other windows first, so that the system activates one of them.
    blocked_.reset();
    ::DestroyWindow(Handle());
    controls_ = {};
    picture_.reset();
}

void AboutWindow::SetLinkUnderlined(AboutLink link, bool underlined) {
    const HFONT font = underlined ? underlinedLinkFont_.get() : linkFont_.get();
    ::SendMessageW(LinkLabel(link), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void AboutWindow::SetLinkPointer(AboutLink link, LinkPointer pointer) {
    pointers_[link == AboutLink::Mail ? 0 : 1] = pointer;
}

HWND AboutWindow::Control(AboutControl id) const {
    for (std::size_t index = 0; index < kAboutControls.size(); ++index) {
        if (kAboutControls[index].Id == id) return controls_[index];
    }
    return nullptr;
}

HWND AboutWindow::LinkLabel(AboutLink link) const {
    return Control(link == AboutLink::Mail ? AboutControl::lblmailto : AboutControl::lblweb);
}

std::optional<AboutLink> AboutWindow::LinkOf(HWND control) const {
    if (control == nullptr) return std::nullopt;
    if (control == LinkLabel(AboutLink::Mail)) return AboutLink::Mail;
    if (control == LinkLabel(AboutLink::Web)) return AboutLink::Web;
    return std::nullopt;
}

}  // namespace tagclean
