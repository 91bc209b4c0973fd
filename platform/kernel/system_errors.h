// Translation of the system's errno values into Win32 error codes, for the
// kernel functions that report through GetLastError.
#pragma once

#include "platform/win32.h"

namespace platform::kernel {

DWORD Win32ErrorFromErrno(int error);

}  // namespace platform::kernel
