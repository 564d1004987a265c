// The entry Windows calls when it maps or unmaps the library, or starts or ends a thread. The
// plug-in keeps no per-process or per-thread state (its globals live with the host between
// loads), so it does no work and reports success for every reason.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
