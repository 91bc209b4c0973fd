// GetModuleFileNameW: the running executable's path, cut the way Windows cuts
// it when the buffer is short, and the test hook that moves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/kernel/module_path.h"
#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

// Checks the path reported for the running program, both the real one and one planted with
// SetModuleFileNameForTesting. The planted path outlives the call that sets it, so the fixture
// clears it after each test. RealExecutable reads /proc/self/exe to give an expected value that
// does not depend on GetModuleFileNameW.
class ModulePath : public ::testing::Test {
protected:
    void TearDown() override { platform::kernel::SetModuleFileNameForTesting(u""); }
};

std::u16string RealExecutable() {
    char bytes[4096];
    const ssize_t n = readlink("/proc/self/exe", bytes, sizeof bytes - 1);
    // readlink writes no terminator, so the string is built from the returned length; a failure
    // (-1) gives an empty string.
    return platform::kernel::ToUtf16(std::string(bytes, n > 0 ? static_cast<size_t>(n) : 0));
}

TEST_F(ModulePath, AnswersTheRunningExecutable) {
    WCHAR path[4096];
    const DWORD n = GetModuleFileNameW(nullptr, path, 4096);
    EXPECT_EQ(RealExecutable(), std::u16string(path));
    EXPECT_EQ(n, wcslen(path));
    EXPECT_EQ(n, GetModuleFileNameW(GetModuleHandleW(nullptr), path, 4096));
    EXPECT_NE(nullptr, GetModuleHandleW(nullptr));
}

TEST_F(ModulePath, TruncatesAsWindowsDoes) {
    platform::kernel::SetModuleFileNameForTesting(u"/opt/z\u00E9/zumbalo");  // 15 characters
    struct Case {
        const char* name;
        DWORD size;
        // When the path does not fit, the result equals the buffer size, not the length of the
        // text. With size 15 the buffer holds 14 characters and the terminator, yet 15 is
        // returned, the same number as for a complete copy; only the last error tells them apart.
        DWORD result;
        std::u16string text;
        DWORD error;
    } cases[] = {
        {"ample room", 64, 15, u"/opt/z\u00E9/zumbalo", 0},
        {"room for the terminator exactly", 16, 15, u"/opt/z\u00E9/zumbalo", 0},
        {"no room for the terminator", 15, 15, u"/opt/z\u00E9/zumbal", ERROR_INSUFFICIENT_BUFFER},
        {"a few characters", 5, 5, u"/opt", ERROR_INSUFFICIENT_BUFFER},
        {"terminator only", 1, 1, u"", ERROR_INSUFFICIENT_BUFFER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR path[80];
        // The filler makes a write past the end visible at path[c.size]. That index must stay
        // within the 80 units, so a new case needs a size below 80; the largest now is 64.
        for (WCHAR& unit : path) unit = u'#';
        SetLastError(0);
        EXPECT_EQ(c.result, GetModuleFileNameW(nullptr, path, c.size));
        EXPECT_EQ(c.text, std::u16string(path));
        EXPECT_EQ(u'#', path[c.size]);  // never past the given size
        EXPECT_EQ(c.error, GetLastError());
    }
}

TEST_F(ModulePath, EmptyHookRestoresTheRealPathAndForeignModulesFail) {
    platform::kernel::SetModuleFileNameForTesting(u"/elsewhere/zumbalo");
    platform::kernel::SetModuleFileNameForTesting(u"");
    WCHAR path[4096];
    GetModuleFileNameW(nullptr, path, 4096);
    EXPECT_EQ(RealExecutable(), std::u16string(path));

    SetLastError(0);
    EXPECT_EQ(nullptr, GetModuleHandleW(u"user32.dll"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
    // A made-up handle that belongs to no module; the failure is reported as length 0.
    HMODULE foreign = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x1234));
    EXPECT_EQ(0u, GetModuleFileNameW(foreign, path, 4096));
}

}  // namespace
