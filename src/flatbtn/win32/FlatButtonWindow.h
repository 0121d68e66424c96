#pragma once

#include <windows.h>

namespace tagclean::flatbtn {

// Registers the window class FLATBUTTON_CLASS for all of the process
// (CS_GLOBALCLASS). True when registered now or before; false, with the
// system's error in GetLastError, when the class could not be registered.
bool RegisterFlatButtonClass(HINSTANCE module);

// Removes the class again, before the DLL that holds its window procedure
// goes.
void UnregisterFlatButtonClass(HINSTANCE module);

}  // namespace tagclean::flatbtn
