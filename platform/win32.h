// The program's one window onto the platform: the subset of the Win32 API it
// uses, under the Win32 names, types and constant values.
#pragma once

#include "platform/win32/base.h"
#include "platform/win32/crt.h"
#include "platform/win32/gdi.h"
#include "platform/win32/kernel.h"
#include "platform/win32/shell.h"
#include "platform/win32/user.h"

// The program's own entry point, called by the platform's start-up code in the
// shape of WinMain.
int WINAPI RunApplication(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
