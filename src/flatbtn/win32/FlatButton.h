#pragma once

// The interface of FLATBTN.OCX, the flat push button control that the main
// window is built from. The program loads the DLL by its full path, calls
// FlatButtonInitialize once, and then creates buttons as child windows of
// the class FLATBUTTON_CLASS. Properties are set with FBM_PUTPROPERTY and a
// property identifier; a click reaches the parent as WM_COMMAND with
// BN_CLICKED and the button's control identifier.
//
// How a button looks and behaves:
// - Style 0 is a text button: a raised edge, the caption centred in the
//   font property (the system font while it has none). Style 1 is a flat
//   picture button: no edge until the pointer is over it, then a raised
//   one; it shows its picture, or its caption while it has no picture.
//   While held, either style looks sunken and its content moves 1 pixel
//   right and down. A disabled button is drawn greyed and takes no clicks.
// - The picture is an HBITMAP that the caller keeps and deletes; it is drawn
//   centred, with its magenta pixels, RGB(255, 0, 255), left transparent.
//   It must not be selected into a device context of the caller's.
// - The face is filled with the brush that the parent answers to
//   WM_CTLCOLORBTN, and the caption drawn in the text colour that it sets in
//   that device context; DefWindowProc answers the button-face colour.
// - A click is a left press and a left release, both inside the button (the
//   button holds the mouse capture in between), or Space pressed and
//   released while the button has the focus. A press gives the button the
//   focus when it has WS_TABSTOP.
// - The window text is the caption: WM_SETTEXT and WM_GETTEXT work on it,
//   and so do WM_SETFONT and WM_GETFONT on the font property.
// - A non-empty tooltip text is shown by a tooltip control of the button's
//   own; an empty one shows none.
// - The width and height properties are the window's size: setting them
//   resizes the window, and resizing the window changes them.

#include <windows.h>

#define FLATBUTTON_PROGID "FlatButton.ucFlatButton"
#define FLATBUTTON_CLASS "FlatButton.ucFlatButton"

// Property identifiers. The enable property keeps the identifier that callers
// of the control have always used.
#define FLATBUTTON_DISPID_CAPTION 0x68030000     /* lParam: const char*, copied */
#define FLATBUTTON_DISPID_TOOLTIPTEXT 0x68030001 /* lParam: const char*, copied */
#define FLATBUTTON_DISPID_PICTURE 0x68030002     /* lParam: HBITMAP, not owned */
#define FLATBUTTON_DISPID_ENABLED 0x68030003     /* lParam: BOOL */
#define FLATBUTTON_DISPID_STYLE 0x68030004       /* lParam: 0 text button, 1 flat picture */
#define FLATBUTTON_DISPID_FONT 0x68030005        /* lParam: HFONT, not owned */
#define FLATBUTTON_DISPID_WIDTH 0x68030006       /* lParam: pixels, 0 to 32767 */
#define FLATBUTTON_DISPID_HEIGHT 0x68030007      /* lParam: pixels, 0 to 32767 */

// wParam: a property identifier above; lParam: its value (a null text is
// the empty text). Returns TRUE when the identifier is known and the value
// one it takes; otherwise FALSE, and the property keeps its value.
#define FBM_PUTPROPERTY (WM_USER + 0x0100)
// wParam: a property identifier; returns its value (a string property
// returns the length of its text; the enable property TRUE or FALSE; an
// unknown identifier 0).
#define FBM_GETPROPERTY (WM_USER + 0x0101)
// wParam: the identifier of a string property; lParam: FLATBUTTONTEXT*.
// Copies as much of the text as fits, always ending it with a NUL, and
// returns the number of characters copied without the NUL (0 for an
// unknown or non-string identifier, or a buffer of no size).
#define FBM_GETPROPERTYTEXT (WM_USER + 0x0102)

typedef struct FLATBUTTONTEXT {
    char* Buffer;
    int Size; /* in characters, the NUL included */
} FLATBUTTONTEXT;

#ifdef __cplusplus
extern "C" {
#endif

// The exports of the DLL, by these undecorated names:
//   FlatButtonInitialize: registers the window class; TRUE on success or
//     when already registered.
//   DllRegisterServer: records the control under its ProgID and class
//     identifier; S_OK, or SELFREG_E_CLASS (0x80040201) when a key cannot
//     be written (nothing is then left behind).
//   DllUnregisterServer: removes that record; S_OK also when there was
//     none, SELFREG_E_CLASS when a key stays behind.
typedef BOOL(WINAPI* FlatButtonInitializeProc)(void);
typedef HRESULT(WINAPI* FlatButtonRegisterProc)(void);

#ifdef __cplusplus
}
#endif
