// The program's one window onto the platform: the subset of the Win32 API it
// uses, under the Win32 names, types and constant values.
//
// Built for Windows, these are the system's own headers; everywhere else, the
// layer's declarations of the same names.
#pragma once

#ifdef _WIN32

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// EM_SETCUEBANNER is a common-controls constant; the library itself is not used.
#include <commctrl.h>
#include <stdio.h>
#include <wchar.h>

#else

#include "platform/win32/base.h"
#include "platform/win32/crt.h"
#include "platform/win32/gdi.h"
#include "platform/win32/kernel.h"
#include "platform/win32/shell.h"
#include "platform/win32/user.h"

#endif

// How the program's messages name the system it is built for: the desktop
// applications made "para Windows", the default browser "definido no Windows".
// Elsewhere neither phrase would be true, so they name the system plainly.
#ifdef _WIN32
#define SYSTEM_NAME_FOR_APPS TEXT("Windows")
#define SYSTEM_NAME_FOR_SETTINGS TEXT("Windows")
#else
#define SYSTEM_NAME_FOR_APPS TEXT("Linux")
#define SYSTEM_NAME_FOR_SETTINGS TEXT("sistema")
#endif

// The program's own entry point, called by the platform's start-up code in the
// shape of WinMain.
int WINAPI RunApplication(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
