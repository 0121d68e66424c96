/*
 * Runs the program's main window: it builds the controls from the layout table, turns Win32
 * messages into calls on the presenter, and carries out the presenter's answers through the small
 * view methods near the end. Creation is nested: WM_CREATE arrives while the window is being made,
 * so brushes, fonts, controls, progress line and the presenter's load are done before Create
 * returns. A request to close goes to the presenter first, and only Close or the destructor
 * destroys the window. Destruction then drops the progress line and ends the message loop.
 */
#include "ui/win32/IconWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

#include "flatbtn/win32/FlatButton.h"
#include "resource.h"
#include "ui/ProgramAbout.h"
#include "ui/win32/WideText.h"

namespace tagclean {
namespace {

constexpr const char* kClassName = "TagCleaner.fIcon";
// WS_CLIPCHILDREN keeps the background erase from painting over the controls. There is no caption
// style, so moving the window depends on DragWindow.
constexpr DWORD kStyle = WS_POPUP | WS_DLGFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// WS_EX_APPWINDOW gives the captionless popup its taskbar button; WS_EX_ACCEPTFILES is what makes
// WM_DROPFILES arrive.
constexpr DWORD kExStyle = WS_EX_APPWINDOW | WS_EX_ACCEPTFILES;
// A control's id is this plus its row in kIconControls, so row 3 has id 103. OnCommand subtracts
// it again to find the row.
constexpr int kFirstControlId = 100;

// The layout's colours are COLORREFs.
static_assert(kIconBackground == RGB(0, 192, 192));
static_assert(kLockedBackground == RGB(192, 192, 192));
static_assert(kUnlockedBackground == RGB(255, 255, 255));
static_assert(kNoteBackground == RGB(0, 0, 192));
static_assert(kNoteText == RGB(255, 255, 255));
static_assert(kProgressColour == RGB(255, 0, 0));

void PutProperty(HWND button, WPARAM property, LPARAM value) {
    ::SendMessageA(button, FBM_PUTPROPERTY, property, value);
}

// Serves both strings and GDI handles. Only the pointer-sized value is passed, so whatever it
// refers to must be valid during the send.
template <class Handle>
LPARAM AsParam(Handle handle) {
    return reinterpret_cast<LPARAM>(handle);
}

// 1/100 point at `dpi`, as a character height: negative.
UniqueFont MakeFont(const FontChoice& font, int dpi) {
    // 7200 is 72 points to the inch times 100. A size of 825 at 96 dpi gives 825 * 96 / 7200 = 11,
    // passed as -11.
    return UniqueFont(::CreateFontA(-::MulDiv(font.HundredthsOfPoint, dpi, 7200), 0, 0, 0,
                                    FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_SWISS, font.Face));
}

// Zero width and height without LR_DEFAULTSIZE keep the bitmap's own size. It is not loaded as
// shared, so the returned handle must be freed, which UniqueBitmap does. A failed load gives an
// empty handle, and CreateControl then sets no picture.
UniqueBitmap LoadPicture(HINSTANCE instance, int id) {
    return UniqueBitmap(static_cast<HBITMAP>(
        ::LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace

// Returns null when the class cannot be registered or the window cannot be made. The object is
// complete before the window exists, because messages reach its virtual handler during creation.
std::unique_ptr<IconWindow> IconWindow::Create(HINSTANCE instance, EngineState& state,
                                               IconCommands& commands) {
    WNDCLASSEXA windowClass{};
    // Its own device context: the progress line keeps its pen and brush selected in it.
    windowClass.style = CS_OWNDC;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP));
    // LR_SHARED leaves the icon to the system, so nothing here destroys it.
    windowClass.hIconSm = static_cast<HICON>(
        ::LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, 16, 16, LR_SHARED));
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return nullptr;

    std::unique_ptr<IconWindow> self(new IconWindow(instance, state, commands));
    // The layout gives the client size. Adjusting moves left and top below zero, so the outer size
    // is a difference: with a 3-pixel border, a client 200 wide runs from -3 to 203 and the window
    // is 206 wide.
    RECT frame{0, 0, self->Pixels(kIconClientWidth), self->Pixels(kIconClientHeight)};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centred on the primary monitor, the one these metrics describe: on a screen 1920 wide, a
    // window of 300 starts at 810.
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    const RECT place{left, top, left + width, top + height};
    if (!self->CreateOwnWindow(kExStyle, kClassName, "", kStyle, place, nullptr, instance)) {
        return nullptr;
    }
    return self;
}

// Makes no window yet, so there are no control handles to use here. The band starts without a
// progress line; OnCreate lends it one and OnDestroy takes it back.
IconWindow::IconWindow(HINSTANCE instance, EngineState& state, IconCommands& commands)
    : instance_(instance),
      presenter_(*this, state, commands),
      band_(*this, nullptr),
      about_(instance, linkShell_, ProgramAboutFacts()) {
    // The resolution must be known before the window is made: Create sizes the frame with it, and
    // OnCreate scales the fonts and controls.
    const WindowDc screen(nullptr);
    dpi_ = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
}

IconWindow::~IconWindow() {
    // Here, not in the base: the close handler must still be this class's.
    if (Handle() != nullptr) ::DestroyWindow(Handle());
}

void IconWindow::Show() {
    ::ShowWindow(Handle(), SW_SHOWNORMAL);
    ::UpdateWindow(Handle());
    ::SetFocus(Control(IconControl::txtFile));
}

// Painting the box at once shows the new name even while the caller is busy and no messages are
// being fetched.
void IconWindow::ShowFileName(const std::string& name) {
    const HWND box = Control(IconControl::txtFile);
    ::SetWindowTextA(box, name.c_str());
    ::UpdateWindow(box);
}

// A case that returns has dealt with the message; one that breaks goes on to the default handling
// at the end.
LRESULT IconWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate();
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            OnMouseDown(MouseButton::Left, wParam, lParam);
            return 0;
        case WM_RBUTTONDOWN:
            OnMouseDown(MouseButton::Right, wParam, lParam);
            return 0;
        case WM_MBUTTONDOWN:
            OnMouseDown(MouseButton::Middle, wParam, lParam);
            return 0;
        // A read-only edit box asks with WM_CTLCOLORSTATIC and a writable one with
        // WM_CTLCOLOREDIT, so a tag box changes message when it is locked. All three therefore
        // share one path, which chooses by control.
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (auto brush = OnControlColour(reinterpret_cast<HDC>(wParam),
                                             reinterpret_cast<HWND>(lParam))) {
                return *brush;
            }
            break;
        // The window class has no background brush, so the default handling would leave the area
        // unpainted. The 1 tells Windows that the erasing is done.
        case WM_ERASEBKGND: {
            RECT client{};
            ::GetClientRect(Handle(), &client);
            ::FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush_.get());
            return 1;
        }
        case WM_PAINT: {
            // The progress band draws itself; a repaint only validates.
            const PaintSession paint(Handle());
            return 0;
        }
        case WM_SIZE:
            // There is no line before OnCreate makes it, nor after OnDestroy drops it.
            if (pline_) pline_->FillCorrectSize();
            return 0;
        case WM_CLOSE:
            // Not the default, which would destroy the window under a batch
            // that still shows its progress on it.
            presenter_.OnCloseRequested();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_DROPFILES:
            OnDropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

// The order matters: CreateControl hands out the fonts and pictures, so they come first, and the
// presenter's load may touch controls and the band, so it comes after both.
void IconWindow::OnCreate() {
    backgroundBrush_.reset(::CreateSolidBrush(kIconBackground));
    lockedBrush_.reset(::CreateSolidBrush(kLockedBackground));
    unlockedBrush_.reset(::CreateSolidBrush(kUnlockedBackground));
    noteBrush_.reset(::CreateSolidBrush(kNoteBackground));
    windowFont_ = MakeFont(kWindowFont, dpi_);
    buttonFont_ = MakeFont(kFlatButtonFont, dpi_);
    openPicture_ = LoadPicture(instance_, IDB_OPEN);
    exitPicture_ = LoadPicture(instance_, IDB_EXIT);
    minimisePicture_ = LoadPicture(instance_, IDB_MINIMISE);
    CreateControls();

    // The load sequence: the progress line draws on the window's own context.
    pline_ = std::make_unique<ProgressLine>(surface_);
    pline_->hWndTarget = reinterpret_cast<SurfaceHandle>(Handle());
    // With CS_OWNDC this is the window's private context, which lasts as long as the window and
    // needs no ReleaseDC.
    pline_->hDCTarget = reinterpret_cast<SurfaceHandle>(::GetDC(Handle()));
    pline_->ColorFrame = kProgressColour;
    pline_->HeightFrame = kProgressHeight;
    pline_->Initialize();
    band_.SetProgressLine(pline_.get());
    presenter_.Load();
    // Set last, so that edit notifications raised by texts put in during the load are dropped by
    // OnCommand and not taken for the user's typing.
    loaded_ = true;
}

void IconWindow::CreateControls() {
    for (std::size_t index = 0; index < kIconControls.size(); ++index) {
        // The table row ties everything together: it gives the slot in controls_ and the id, so
        // both follow the order of kIconControls.
        controls_[index] =
            CreateControl(kIconControls[index], kFirstControlId + static_cast<int>(index));
    }
    // ucMin lies over the right end of the note strip: the strip goes to the
    // bottom and leaves the button's area alone. Being a label, it is in no
    // tab order that this could change.
    const HWND note = Control(IconControl::lblNota);
    ::SetWindowPos(note, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Flat buttons are set up through properties and leave early; the others take the window font, and
// edit boxes are also subclassed so that their keys pass through HandleControlMessage.
HWND IconWindow::CreateControl(const ControlPlace& place, int id) {
    const bool flat =
        place.Kind == ControlKind::FlatTextButton || place.Kind == ControlKind::FlatPictureButton;
    const char* windowClass = "STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (place.Kind) {
        case ControlKind::FlatTextButton:
        case ControlKind::FlatPictureButton:
            windowClass = FLATBUTTON_CLASS;
            style |= WS_TABSTOP;
            break;
        case ControlKind::TagBox:
            windowClass = "EDIT";
            // A tag box starts read-only; ShowTagLocked makes it writable.
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::FileBox:
            windowClass = "EDIT";
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
            break;
        case ControlKind::CheckBox:
            windowClass = "BUTTON";
            // An automatic check box changes its own tick before it reports the click, so
            // IsRemoveTicked already gives the new state in OnRemoveClicked.
            style |= WS_TABSTOP | BS_AUTOCHECKBOX;
            break;
        case ControlKind::Label:
            style |= SS_LEFT;
            break;
        case ControlKind::NoteStrip:
            // No SS_NOTIFY: a press on the strip reaches the window's gestures.
            style |= SS_LEFT | WS_CLIPSIBLINGS;
            break;
    }
    // For a child window the menu argument carries the control id.
    const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    // The tag boxes are Unicode windows: a typed character reaches their
    // filter whole, not as the bytes of its UTF-8 form one by one, so that
    // every letter can be given its upper-case form. Their texts are still
    // read and written in the program's code page.
    const HWND control =
        place.Kind == ControlKind::TagBox
            ? ::CreateWindowExW(exStyle, L"EDIT", WideFromUtf8(place.Text).c_str(), style,
                                Pixels(place.Left), Pixels(place.Top), Pixels(place.Width),
                                Pixels(place.Height), Handle(), menu, instance_, nullptr)
            : ::CreateWindowExA(exStyle, windowClass, place.Text, style, Pixels(place.Left),
                                Pixels(place.Top), Pixels(place.Width), Pixels(place.Height),
                                Handle(), menu, instance_, nullptr);

    if (flat) {
        const bool picture = place.Kind == ControlKind::FlatPictureButton;
        PutProperty(control, FLATBUTTON_DISPID_STYLE, picture ? 1 : 0);
        PutProperty(control, FLATBUTTON_DISPID_FONT, AsParam(buttonFont_.get()));
        PutProperty(control, FLATBUTTON_DISPID_CAPTION, AsParam(place.Text));
        PutProperty(control, FLATBUTTON_DISPID_TOOLTIPTEXT, AsParam(place.Tooltip));
        // The window's members still own the bitmap; the button is only given the handle.
        const HBITMAP bitmap = place.Picture == ButtonPicture::Open       ? openPicture_.get()
                               : place.Picture == ButtonPicture::Exit     ? exitPicture_.get()
                               : place.Picture == ButtonPicture::Minimise ? minimisePicture_.get()
                                                                          : nullptr;
        if (bitmap != nullptr) PutProperty(control, FLATBUTTON_DISPID_PICTURE, AsParam(bitmap));
        return control;
    }
    ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont_.get()), FALSE);
    if (place.Kind == ControlKind::Label) SizeToText(control, place.Text);
    if (place.Kind == ControlKind::TagBox || place.Kind == ControlKind::FileBox) {
        SubclassControl(control, static_cast<UINT_PTR>(id));
    }
    return control;
}

// Fits a label to its text and leaves its position and stacking alone. If measuring fails, the
// label keeps the size from the layout.
void IconWindow::SizeToText(HWND label, const char* text) {
    const WindowDc dc(label);
    // A fresh context has the system font selected, so without this the text would be measured in
    // the wrong font.
    const SelectedObject font(dc.get(), windowFont_.get());
    const int length = static_cast<int>(std::strlen(text));
    SIZE size{};
    if (!::GetTextExtentPoint32A(dc.get(), text, length, &size)) return;
    ::SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT IconWindow::HandleControlMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Enter belongs to the box (txtFile opens a file with it), not to
            // the dialog manager.
            const auto* pending = reinterpret_cast<const MSG*>(lParam);
            // The pointer is null when the dialog manager asks in general and not about one key.
            // Only Enter is claimed, so Tab still moves the focus.
            const bool enter = pending != nullptr &&
                               ((pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) ||
                                (pending->message == WM_CHAR && pending->wParam == '\r'));
            const LRESULT code = ::DefSubclassProc(edit, message, wParam, lParam);
            return enter ? code | DLGC_WANTMESSAGE : code;
        }
        case WM_CHAR: {
            // A Unicode box's character is UTF-16; an ANSI box's a byte.
            const int code =
                OnChar(edit, ::IsWindowUnicode(edit) ? static_cast<int>(wParam)
                                                     : static_cast<unsigned char>(wParam));
            // Zero from the filter swallows the character: the edit box never sees it.
            if (code == 0) return 0;
            // Any other result replaces what was typed: if the filter turns 97 into 65, the box
            // inserts A for a.
            wParam = static_cast<WPARAM>(code);
            break;
        }
        default:
            break;
    }
    return ::DefSubclassProc(edit, message, wParam, lParam);
}

int IconWindow::OnChar(HWND edit, int code) {
    if (edit == Control(IconControl::txtTag1)) return presenter_.FilterTagKey(TagBox::Tag1, code);
    if (edit == Control(IconControl::txtTag2)) return presenter_.FilterTagKey(TagBox::Tag2, code);
    // Only tag boxes and file boxes are subclassed, so a box that is neither tag box is treated as
    // the file box.
    return presenter_.FilterFileKey(code);
}

void IconWindow::OnCommand(int id, int notification) {
    const std::size_t index = static_cast<std::size_t>(id - kFirstControlId);
    // Keeps out ids that belong to no row, such as the dialog manager's IDCANCEL, which is 2.
    // Below 100 the subtraction wraps to a huge index, so both ends are refused.
    if (id < kFirstControlId || index >= kIconControls.size()) return;
    const IconControl control = kIconControls[index].Id;
    if (notification == EN_CHANGE || notification == EN_KILLFOCUS) {
        // Until OnCreate has finished, changes come from the program filling the boxes.
        if (!loaded_) return;
        if (control == IconControl::txtTag1 && notification == EN_KILLFOCUS) {
            presenter_.OnTag1Leave();
        } else if (control == IconControl::txtTag1 && notification == EN_CHANGE) {
            presenter_.OnTagTextChanged(TagBox::Tag1);
        } else if (control == IconControl::txtTag2 && notification == EN_CHANGE) {
            presenter_.OnTagTextChanged(TagBox::Tag2);
        }
        return;
    }
    if (notification != BN_CLICKED) return;
    switch (control) {
        case IconControl::flat1:
            presenter_.OnLockToggle(TagBox::Tag1);
            break;
        case IconControl::flat2:
            presenter_.OnLockToggle(TagBox::Tag2);
            break;
        case IconControl::chkRemove:
            presenter_.OnRemoveClicked();
            break;
        case IconControl::ucMin:
            presenter_.OnMinimiseClicked();
            break;
        case IconControl::btnOpen:
            presenter_.OnOpenClicked();
            break;
        case IconControl::btnExit:
            presenter_.OnExitClicked();
            break;
        default:
            break;
    }
}

// Receives presses on the bare background and also those on the labels, because a static control
// without SS_NOTIFY lets the mouse through to its parent. The place is therefore worked out from
// the coordinates.
void IconWindow::OnMouseDown(MouseButton button, WPARAM keys, LPARAM position) {
    // These macros keep the sign; LOWORD would turn an x of -5 into 65531.
    const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    // The control's rectangle comes in screen coordinates and is mapped as two points into the
    // client area, where the press is given. The right and bottom edges count as outside.
    const auto contains = [&](IconControl id) {
        RECT rect{};
        ::GetWindowRect(Control(id), &rect);
        ::MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return ::PtInRect(&rect, point) != FALSE;
    };
    // Label1 takes the press and does nothing with it.
    if (contains(IconControl::Label1)) return;
    const GesturePlace place =
        contains(IconControl::lblNota) ? GesturePlace::NoteStrip : GesturePlace::Background;
    // The message's key flags cover Shift and Control but not Alt, so Alt is read from the key
    // state, which is negative while the key is down.
    const ModifierKeys modifiers{(keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0,
                                 ::GetKeyState(VK_MENU) < 0};
    presenter_.OnMouseDown(button, modifiers, place);
}

// Gives the brush for a control's background, or nothing to leave the default colours. The text
// background is set to the brush's colour, or made transparent, so that letters do not stand in
// patches of another colour. The members keep the brushes, as Windows does not free them.
std::optional<LRESULT> IconWindow::OnControlColour(HDC dc, HWND control) {
    const auto answer = [](const UniqueBrush& brush) {
        return reinterpret_cast<LRESULT>(brush.get());
    };
    if (control == Control(IconControl::txtTag1) || control == Control(IconControl::txtTag2)) {
        // The colour follows the flag kept by ShowTagLocked, not the style of the box.
        const bool locked = tagLocked_[control == Control(IconControl::txtTag1) ? 0 : 1];
        ::SetBkColor(dc, locked ? kLockedBackground : kUnlockedBackground);
        return answer(locked ? lockedBrush_ : unlockedBrush_);
    }
    if (control == Control(IconControl::txtFile)) {
        ::SetBkColor(dc, kLockedBackground);
        return answer(lockedBrush_);
    }
    if (control == Control(IconControl::lblNota)) {
        ::SetTextColor(dc, kNoteText);
        ::SetBkColor(dc, kNoteBackground);
        return answer(noteBrush_);
    }
    if (control == Control(IconControl::Label1)) {
        ::SetBkMode(dc, TRANSPARENT);
        return answer(backgroundBrush_);
    }
    if (control == Control(IconControl::chkRemove)) {
        ::SetBkColor(dc, kIconBackground);
        return answer(backgroundBrush_);
    }
    return std::nullopt;
}

void IconWindow::OnDestroy() {
    // The band must let go of the line before it is freed, or it would hold a dangling pointer.
    band_.SetProgressLine(nullptr);
    pline_.reset();
    ::PostQuitMessage(0);
}

void IconWindow::OnDropFiles(HDROP drop) {
    // The index 0xFFFFFFFF asks for the number of files, and the vector starts with that many
    // empty strings.
    std::vector<std::string> paths(::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        std::string& path = paths[index];
        // The length excludes the terminator, but the copy writes one. A path of 8 bytes is given
        // 9, and the second resize cuts it back to 8.
        path.resize(::DragQueryFileA(drop, index, nullptr, 0) + 1);
        path.resize(::DragQueryFileA(drop, index, path.data(), static_cast<UINT>(path.size())));
    }
    // Freed before the batch, which may run for long.
    ::DragFinish(drop);
    // The paths are copies, so they outlive the drop handle.
    presenter_.OnFilesDropped(paths);
}

HWND IconWindow::TagBoxWindow(TagBox box) const {
    return Control(box == TagBox::Tag1 ? IconControl::txtTag1 : IconControl::txtTag2);
}

std::string IconWindow::TagText(TagBox box) {
    const HWND edit = TagBoxWindow(box);
    // One more byte for the terminator. The reported length may exceed the real one when a Unicode
    // box is read as ANSI, so the text is then cut to the count actually copied. An empty box
    // gives an empty string.
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Setting the text raises EN_CHANGE, so once the window is loaded the presenter's OnTagTextChanged
// runs before this returns.
void IconWindow::SetTagText(TagBox box, const std::string& text) {
    ::SetWindowTextA(TagBoxWindow(box), text.c_str());
}

void IconWindow::ShowTagLocked(TagBox box, bool locked) {
    // Stored before the repaint, since OnControlColour reads it to choose the colour.
    tagLocked_[box == TagBox::Tag1 ? 0 : 1] = locked;
    const HWND edit = TagBoxWindow(box);
    ::SendMessageA(edit, EM_SETREADONLY, locked ? TRUE : FALSE, 0);
    ::InvalidateRect(edit, nullptr, TRUE);
}

void IconWindow::FocusTagBoxAtEnd(TagBox box) {
    const HWND edit = TagBoxWindow(box);
    ::SetFocus(edit);
    // Start and end are both the text length, which puts the caret after the last character and
    // selects nothing.
    const int length = ::GetWindowTextLengthA(edit);
    ::SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
}

// If the focus was in txtTag1, its EN_KILLFOCUS calls OnTag1Leave before this returns.
void IconWindow::FocusFileBox() { ::SetFocus(Control(IconControl::txtFile)); }

void IconWindow::SetNote(const std::string& text) {
    ::SetWindowTextA(Control(IconControl::lblNota), text.c_str());
}

bool IconWindow::IsRemoveTicked() {
    return ::SendMessageA(Control(IconControl::chkRemove), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// BM_SETCHECK sends no click, so this does not lead back into OnRemoveClicked.
void IconWindow::SetRemoveTicked(bool ticked) {
    ::SendMessageA(Control(IconControl::chkRemove), BM_SETCHECK,
                   ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void IconWindow::Beep() { ::MessageBeep(MB_OK); }

void IconWindow::SetCommandsEnabled(bool enabled) {
    // The minimise button is not in this list, so it stays usable while the other two are off.
    for (const IconControl id : {IconControl::btnOpen, IconControl::btnExit}) {
        PutProperty(Control(id), FLATBUTTON_DISPID_ENABLED, enabled ? TRUE : FALSE);
    }
}

// Changes the pointer at once, without waiting for the mouse to move. The class cursor is the
// arrow, which the default handling of WM_SETCURSOR puts back.
void IconWindow::SetBusyPointer(bool busy) {
    ::SetCursor(::LoadCursorA(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

// Paints the window and its children before returning, so the result is visible even if the caller
// goes straight on with long work.
void IconWindow::RepaintAll() {
    ::RedrawWindow(Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// With no title bar, the text shows on the taskbar button.
void IconWindow::SetWindowTitle(const std::string& text) {
    ::SetWindowTextA(Handle(), text.c_str());
}

// The capture is released first because the system's move loop needs the mouse for itself. The
// send returns only when the drag is over.
void IconWindow::DragWindow() {
    // The system moves the window as if its missing title bar had been grabbed.
    ::ReleaseCapture();
    ::SendMessageA(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void IconWindow::Minimise() { ::ShowWindow(Handle(), SW_MINIMIZE); }

// Goes past the presenter's close check. OnDestroy runs inside this call, so the progress line is
// gone when it returns.
void IconWindow::Close() { ::DestroyWindow(Handle()); }

// This is the class icon, which LoadIcon shares, so the receiver must not destroy it.
PictureHandle IconWindow::WindowIcon() {
    return static_cast<PictureHandle>(::GetClassLongPtrA(Handle(), GCLP_HICON));
}

void IconWindow::ShowAbout(const AboutRequest& request) { about_.Rules().ShowAbout(request); }

}  // namespace tagclean
