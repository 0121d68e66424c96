#pragma once

// Identifiers of the program's resources, read by tagclean.rc and the code.

// The window icon (32 x 32 and 16 x 16, 16 colours).
#define IDI_APP 1

// The button pictures: 24-bit bitmaps whose magenta pixels, RGB(255, 0, 255),
// the flat button leaves transparent. Load them with LoadImageA(instance,
// MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION).
#define IDB_OPEN 110     /* btnOpen: 32 x 32, an open yellow folder */
#define IDB_EXIT 111     /* btnExit: 32 x 32, a figure leaving through a door */
#define IDB_MINIMISE 112 /* ucMin: 11 x 11, a blue triangle on light grey, no magenta */

// The About window's default picture: 32 x 32, 24-bit, a white letter i on a
// blue disc on light grey. Its number is fixed.
#define IDB_INFORMATION 364

// The pointer over a link: 32 x 32, 16 colours, hot spot at the fingertip
// (x 12, y 1). Its number is fixed.
#define IDC_LINK_HAND 101
