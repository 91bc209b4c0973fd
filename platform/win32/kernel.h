// The kernel part of the Win32 subset: the module, text conversion, errors, files.
#pragma once

#include "platform/win32/base.h"

#define CP_ACP 0
#define CP_UTF8 65001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080

// Error codes the kernel functions set beyond those of base.h.
#define ERROR_NOT_SAME_DEVICE 17L
#define ERROR_HANDLE_DISK_FULL 39L
#define ERROR_FILE_EXISTS 80L
#define ERROR_DISK_FULL 112L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILENAME_EXCED_RANGE 206L

DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD error);

HMODULE WINAPI GetModuleHandleW(LPCWSTR moduleName);
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount, LPWSTR wide,
                               int wideCount);
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                               int multiByteCount, LPCSTR defaultChar, BOOL* usedDefaultChar);

DWORD WINAPI GetCurrentProcessId(void);
DWORD WINAPI GetTickCount(void);
#define INFINITE 0xFFFFFFFF
void WINAPI Sleep(DWORD milliseconds);

typedef WORD LANGID;
#define PRIMARYLANGID(lgid) ((WORD)(lgid) & 0x3ff)
#define LANG_ENGLISH 0x09
#define LANG_PORTUGUESE 0x16
LANGID WINAPI GetUserDefaultUILanguage(void);

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_WRITE_THROUGH 0x00000008
BOOL WINAPI MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags);
BOOL WINAPI DeleteFileW(LPCWSTR fileName);

typedef void* HGLOBAL;
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes);
HGLOBAL WINAPI GlobalFree(HGLOBAL mem);
// Memory blocks never move here, so locking hands back the block itself.
LPVOID WINAPI GlobalLock(HGLOBAL mem);
BOOL WINAPI GlobalUnlock(HGLOBAL mem);
size_t WINAPI GlobalSize(HGLOBAL mem);
