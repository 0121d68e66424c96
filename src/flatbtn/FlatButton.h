#pragma once

// The interface of FLATBTN.OCX, the flat push button control that the main
// window is built from. The program loads the DLL by its full path, calls
// FlatButtonInitialize once, and then creates buttons as child windows of
// the class FLATBUTTON_CLASS. Properties are set with FBM_PUTPROPERTY and a
// property identifier; a click reaches the parent as WM_COMMAND with
// BN_CLICKED and the button's control identifier.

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
#define FLATBUTTON_DISPID_WIDTH 0x68030006       /* lParam: pixels */
#define FLATBUTTON_DISPID_HEIGHT 0x68030007      /* lParam: pixels */

// wParam: a property identifier above; lParam: its value. Returns TRUE when
// the identifier is known.
#define FBM_PUTPROPERTY (WM_USER + 0x0100)
// wParam: a property identifier; returns its value (a string property
// returns the length of its text).
#define FBM_GETPROPERTY (WM_USER + 0x0101)

#ifdef __cplusplus
extern "C" {
#endif

// Registers the window class; TRUE on success or when already registered.
typedef BOOL(WINAPI* FlatButtonInitializeProc)(void);

#ifdef __cplusplus
}
#endif
