// The thread's last-error code, as GetLastError and SetLastError keep it.
//
// Each thread has its own, as on Windows, so a helper thread of the layer can
// never overwrite the code a failed call left for the program.
#include "platform/win32.h"

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD WINAPI GetLastError(void) { return t_lastError; }

void WINAPI SetLastError(DWORD error) { t_lastError = error; }
