// ShellExecuteW on the headless screen: what reaches the backend, and which
// result comes back to the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/win32.h"

namespace {

// ShellExecuteW reports its status as an HINSTANCE that is really a small number, so the handle
// goes through INT_PTR, which is as wide as a pointer, before it is narrowed to int. The window,
// parameters and directory are null in each test here.
int Call(LPCWSTR verb, LPCWSTR file) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, verb, file, nullptr, nullptr, SW_SHOWNORMAL)));
}

class ShellExecuteTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Install(); }
};

TEST_F(ShellExecuteTest, OpenHandsTheLinkOverUnchangedAndPassesTheResultThrough) {
    struct Case {
        const char* name;
        LPCWSTR verb;
        LPCWSTR link;
        // Serves both as the fake desktop's answer and as the value the program must get back. The
        // rows lie on both sides of 32, above which Windows counts a launch as successful, so a
        // result folded into plain success or failure would show.
        int backendResult;
    };
    const Case cases[] = {
        {"open, success", u"open", u"https://open.spotify.com/playlist/37i9dQZF1DX0FOF1IUWK1W", 42},
        {"no verb means open", nullptr, u"spotify:playlist:37i9dQZF1DX0FOF1IUWK1W", 33},
        {"verbs ignore case", u"Open", u"https://music.youtube.com/playlist?list=PLx&si=a b", 42},
        {"accents and emoji stay intact", u"open", u"https://www.deezer.com/br/playlist/123?q=forró🎧", 42},
        {"no handler", u"open", u"spotify:playlist:abc", SE_ERR_NOASSOC},
        {"the 32 boundary is a failure", u"open", u"https://x", 32},
        {"failed launch", u"open", u"https://x", SE_ERR_FNF},
        {"out of resources", u"open", u"https://x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so requests of the row before must go or the count of one
        // below would be wrong.
        headless::ClearShellRequests();
        headless::SetShellResult([&](const std::u16string&) { return c.backendResult; });
        EXPECT_EQ(Call(c.verb, c.link), c.backendResult);
        // This has to be an ASSERT, because the next line indexes element 0, which an empty list
        // does not have.
        ASSERT_EQ(headless::ShellRequests().size(), 1u);
        EXPECT_EQ(headless::ShellRequests()[0], std::u16string(c.link));
    }
}

TEST_F(ShellExecuteTest, OtherVerbsAndMissingFilesAreRefusedWithoutAskingTheDesktop) {
    struct Case {
        const char* name;
        LPCWSTR verb;
        LPCWSTR file;
        int expected;
    };
    // The openas row fails if verbs are compared by prefix only. Null and empty files must give
    // the same code.
    const Case cases[] = {
        {"edit", u"edit", u"https://x", SE_ERR_NOASSOC},
        {"print", u"print", u"https://x", SE_ERR_NOASSOC},
        {"runas", u"runas", u"https://x", SE_ERR_NOASSOC},
        {"a verb that starts like open", u"openas", u"https://x", SE_ERR_NOASSOC},
        {"no file", u"open", nullptr, ERROR_FILE_NOT_FOUND},
        {"empty file", u"open", u"", ERROR_FILE_NOT_FOUND},
    };
    // No row expects 42, so a call that wrongly got through would show in the result as well as in
    // the request list.
    headless::SetShellResult([](const std::u16string&) { return 42; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ClearShellRequests();
        EXPECT_EQ(Call(c.verb, c.file), c.expected);
        EXPECT_TRUE(headless::ShellRequests().empty());
    }
}

// Only https and spotify links exist in the program; whatever else reaches
// ShellExecuteW never reaches the desktop.
TEST_F(ShellExecuteTest, OnlyHttpsAndSpotifyLinksReachTheDesktop) {
    struct Case {
        const char* name;
        LPCWSTR link;
        int expected;  // 0: handed over, and the desktop's answer comes back
    };
    // Refusals come in two kinds: text with a scheme that is not accepted gives SE_ERR_NOASSOC,
    // and text that does not start with a scheme gives ERROR_FILE_NOT_FOUND. The leading blank
    // thus moves an https link into the second kind.
    const Case cases[] = {
        {"https", u"https://www.deezer.com/br/playlist/1", 0},
        {"spotify", u"spotify:playlist:37i9dQZF1DX0FOF1IUWK1W", 0},
        {"schemes ignore case", u"HTTPS://music.youtube.com/playlist?list=PLx", 0},
        {"Spotify in capitals", u"Spotify:playlist:37i9dQZF1DX0FOF1IUWK1W", 0},
        {"a local file", u"file:///etc/passwd", SE_ERR_NOASSOC},
        {"script", u"javascript:alert(1)", SE_ERR_NOASSOC},
        {"plain http", u"http://open.spotify.com/playlist/x", SE_ERR_NOASSOC},
        {"a scheme that starts like https", u"httpsx://x", SE_ERR_NOASSOC},
        {"a scheme that ends like spotify", u"xspotify:playlist:x", SE_ERR_NOASSOC},
        {"mail", u"mailto:a@b.c", SE_ERR_NOASSOC},
        {"a program's own scheme", u"steam://run/1", SE_ERR_NOASSOC},
        {"a drive letter reads as a scheme", u"C:\\Windows\\notepad.exe", SE_ERR_NOASSOC},
        {"a bare path", u"/usr/bin/xterm", ERROR_FILE_NOT_FOUND},
        {"a relative path", u"zumbalo", ERROR_FILE_NOT_FOUND},
        {"a blank before the scheme", u" https://x", ERROR_FILE_NOT_FOUND},
        {"a command line", u"xterm -e sh", ERROR_FILE_NOT_FOUND},
    };
    headless::SetShellResult([](const std::u16string&) { return 42; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::ClearShellRequests();
        // Zero can mark acceptance because both refusal codes are nonzero. The https row therefore
        // expects 42 and one request, the file row SE_ERR_NOASSOC and none.
        EXPECT_EQ(Call(u"open", c.link), c.expected ? c.expected : 42);
        EXPECT_EQ(headless::ShellRequests().size(), c.expected ? 0u : 1u);
    }
}

}  // namespace
