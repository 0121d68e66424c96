// A stand-in control for the loader's tests: its DllRegisterServer writes
// nothing and answers a result that no real call would pass by chance.
#include <windows.h>

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() { return static_cast<HRESULT>(0x8004CAFEu); }
