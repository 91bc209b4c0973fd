// GetModuleHandleW and GetModuleFileNameW for the one module there is: the
// running executable.
//
// The path is read from /proc/self/exe and handed out as UTF-16. When the
// caller's buffer is too small, the result is cut the way Windows cuts it:
// size - 1 characters and a terminator, the return value equal to the size, and
// ERROR_INSUFFICIENT_BUFFER. Callers recognise truncation by that return value.
#include "platform/kernel/module_path.h"

#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>

#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

// The executable's own handle; any fixed non-null value serves, because the
// program only passes it back to the layer.
HINSTANCE const kModuleHandle = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x00400000));

std::mutex g_pathLock;
std::u16string g_testPath;

// The executable's path, or an empty one when it cannot be told. A path that
// is not valid UTF-8 has no exact UTF-16 form, and an approximate one would
// name some other file, so it is not handed out at all.
std::u16string RealExecutablePath() {
    std::string bytes(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", bytes.data(), bytes.size());
        if (n < 0) return std::u16string();
        if (static_cast<size_t>(n) < bytes.size()) {
            bytes.resize(static_cast<size_t>(n));
            std::u16string path;
            return platform::kernel::Utf8ToUtf16(bytes, path) ? path : std::u16string();
        }
        bytes.resize(bytes.size() * 2);
    }
}

std::u16string ModulePath() {
    {
        std::lock_guard<std::mutex> hold(g_pathLock);
        if (!g_testPath.empty()) return g_testPath;
    }
    return RealExecutablePath();
}

}  // namespace

namespace platform::kernel {

void SetModuleFileNameForTesting(const std::u16string& path) {
    std::lock_guard<std::mutex> hold(g_pathLock);
    g_testPath = path;
}

}  // namespace platform::kernel

HMODULE WINAPI GetModuleHandleW(LPCWSTR moduleName) {
    if (moduleName) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return kModuleHandle;
}

DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    if (module && module != kModuleHandle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (size == 0 || !fileName) {
        SetLastError(size == 0 ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::u16string path = ModulePath();
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (path.size() >= size) {
        std::memcpy(fileName, path.data(), (size - 1) * sizeof(WCHAR));
        fileName[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(fileName, path.data(), path.size() * sizeof(WCHAR));
    fileName[path.size()] = 0;
    return static_cast<DWORD>(path.size());
}
