// The GIO opener, in a desktop of its own: HOME and the XDG directories point
// at an empty temporary directory that knows exactly two handlers, recorders
// for the made-up schemes "zumbalotest" (writes down the link it was given)
// and "zumbalotestenv" (writes down two variables of its environment). No real
// browser or application can be started from here.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/kernel/own_environment.h"
#include "platform/shell/gio_open.h"
#include "platform/shell/link_opener.h"
#include "platform/win32.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using platform::shell::LinkScheme;
using platform::shell::OpenLinkWithGio;

// Checks how a link's scheme is recognised, how links reach a handler through GIO, and how a
// recorder can take GIO's place. A global environment first builds a small desktop of scripts,
// desktop entries and variables, and leaves its path here for the tests. Handlers run
// asynchronously, so each script leaves a ".got" file that WaitForRecord polls for. The tests
// share those files: the one for refused links expects "record.got" not to exist yet, and the
// recorder test removes it first.
fs::path g_desktop;  // the temporary desktop

// The stream is closed at the end of the statement, which the scripts need: Linux refuses to
// execute a file that is still open for writing.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Set up before any test runs, so that GIO, which reads the directories once,
// never sees the real desktop.
class IsolatedDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        directory_ = std::make_unique<testsupport::TempDirectory>("zumbalo-gio");
        // Stops here because with an empty path everything below would be written relative to the
        // current directory.
        ASSERT_FALSE(directory_->path().empty());
        g_desktop = directory_->path();
        fs::create_directories(g_desktop / "data/applications");
        fs::create_directories(g_desktop / "config");
        // The link is written to a file named after the script's process id and then renamed, so
        // "record.got" appears only when complete. printf '%s' keeps the link as it is, without a
        // newline.
        WriteFile(g_desktop / "record", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.$$\" && mv \"$0.$$\" \"$0.got\"\n");
        // The desktop entry starts the script directly, so it must be executable.
        fs::permissions(g_desktop / "record", fs::perms::owner_all);
        // %u stands for one link, and the x-scheme-handler type ties the entry to its scheme.
        WriteFile(g_desktop / "data/applications/zumbalo-recorder.desktop",
                  "[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\nExec=" +
                      (g_desktop / "record").string() + " %u\nMimeType=x-scheme-handler/zumbalotest;\n");
        // A second recorder writes down two variables of its environment.
        WriteFile(g_desktop / "record-environment",
                  "#!/bin/sh\nprintf '%s %s' \"${ZUMBALO_TEST_OURS-unset}\" \"${ZUMBALO_TEST_USERS-unset}\" > \"$0.$$\" "
                  "&& mv \"$0.$$\" \"$0.got\"\n");
        fs::permissions(g_desktop / "record-environment", fs::perms::owner_all);
        WriteFile(g_desktop / "data/applications/zumbalo-environment.desktop",
                  "[Desktop Entry]\nType=Application\nName=Environment\nNoDisplay=true\nExec=" +
                      (g_desktop / "record-environment").string() +
                      " %u\nMimeType=x-scheme-handler/zumbalotestenv;\n");
        // Names the default handler for each scheme, so the choice does not hang on a search
        // through the entries.
        WriteFile(g_desktop / "config/mimeapps.list",
                  "[Default Applications]\nx-scheme-handler/zumbalotest=zumbalo-recorder.desktop\n"
                  "x-scheme-handler/zumbalotestenv=zumbalo-environment.desktop\n");
        // HOME gets the desktop itself, XDG_CONFIG_DIRS its config folder and XDG_DATA_DIRS its
        // data folder. Replacing the _DIRS pair keeps the machine's installed applications out of
        // sight.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            bool config = std::string(name).find("CONFIG") != std::string::npos;
            fs::path dir = std::string(name) == "HOME" ? g_desktop : g_desktop / (config ? "config" : "data");
            setenv(name, dir.c_str(), 1);
        }
        unsetenv("BROWSER");
    }
    void TearDown() override { directory_.reset(); }

private:
    std::unique_ptr<testsupport::TempDirectory> directory_;
};

// Initialising this variable registers the environment before main runs. googletest takes
// ownership of the object, so nothing here deletes it.
testing::Environment* const kDesktop = testing::AddGlobalTestEnvironment(new IsolatedDesktop);

// What a recorder wrote, once it has run (it is started asynchronously).
bool WaitForRecord(std::string& link, const char* recorder = "record") {
    fs::path got = g_desktop / (std::string(recorder) + ".got");
    // At most 500 looks 20 ms apart, about ten seconds; the check after the loop tells success
    // from giving up.
    for (int i = 0; i < 500 && !fs::exists(got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!fs::exists(got)) return false;
    std::ifstream in(got);
    std::stringstream text;
    text << in.rdbuf();
    link = text.str();
    return true;
}

// An empty expected scheme means the link has none. "https//x:y" does have a colon, but the slash
// before it cannot be part of a scheme, so the whole link is turned down.
TEST(LinkSchemeTest, OnlyALetterThenLettersDigitsPlusMinusDotBeforeTheColonMakeAScheme) {
    struct Case {
        const char* name;
        std::u16string link;
        std::string scheme;
    };
    const Case cases[] = {
        {"web link", u"https://open.spotify.com/playlist/x", "https"},
        {"application link", u"spotify:playlist:37i9dQZF1DX0FOF1IUWK1W", "spotify"},
        {"upper case folds", u"HTTPS://EXAMPLE.COM", "https"},
        {"every allowed sign", u"a1+b-c.d:rest", "a1+b-c.d"},
        {"nothing after the colon", u"zumbalotest:", "zumbalotest"},
        {"empty", u"", ""},
        {"colon first", u":https", ""},
        {"digit first", u"1http://x", ""},
        {"sign first", u"-x:y", ""},
        {"a plain host", u"open.spotify.com/playlist/x", ""},
        {"a file path", u"/usr/bin/xterm", ""},
        {"a space in the scheme", u"ht tp://x", ""},
        {"a slash before the colon", u"https//x:y", ""},
        {"no colon", u"spotify", ""},
        {"a non-ASCII letter", u"ftpé:x", ""},
        {"a command", u"sh -c 'id':x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinkScheme(c.link), c.scheme);
    }
}

// Two kinds of failure are told apart: SE_ERR_FNF for text that is no usable link, SE_ERR_NOASSOC
// for a proper scheme without a handler.
TEST(OpenLinkWithGioTest, LinksThatCannotBeHandedOverFailWithoutStartingAnything) {
    struct Case {
        const char* name;
        std::u16string link;
        int expected;
    };
    // The surrogate is appended as a number because a literal cannot name it. The NUL case gives
    // its length, 15 units, since the string would otherwise end at the NUL after 13.
    const Case cases[] = {
        {"no scheme", u"open.spotify.com/playlist/x", SE_ERR_FNF},
        {"a file path", u"/bin/sh", SE_ERR_FNF},
        {"a scheme nobody handles", u"zumbalo-nobody:x", SE_ERR_NOASSOC},
        {"Spotify not installed", u"spotify:playlist:37i9dQZF1DX0FOF1IUWK1W", SE_ERR_NOASSOC},
        {"no browser in this desktop", u"https://open.spotify.com/playlist/x", SE_ERR_NOASSOC},
        {"a lone surrogate", std::u16string(u"zumbalotest:a") + char16_t(0xD800), SE_ERR_FNF},
        {"an embedded NUL", std::u16string(u"zumbalotest:a\0b", 15), SE_ERR_FNF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenLinkWithGio(c.link), c.expected);
    }
    // The last two links use a scheme that does have a handler, so a started one could show up
    // here.
    EXPECT_FALSE(fs::exists(g_desktop / "record.got"));
}

// The link is full of shell syntax. Had a shell read it, one of the touch commands would have
// created the planted file.
TEST(OpenLinkWithGioTest, TheHandlerGetsTheWholeLinkAsOneArgumentAndNoShellRunsIt) {
    fs::path planted = g_desktop / "pwned";
    std::string link = "zumbalotest:x;touch " + planted.string() + " $(touch " + planted.string() + ") `id` \"q\" 'r'";
    // Widens char by char, which is correct only for ASCII text.
    std::u16string wide(link.begin(), link.end());
    ASSERT_EQ(OpenLinkWithGio(wide), 42);
    std::string received;
    // Waiting comes first: before the handler has run, a missing planted file would prove nothing.
    ASSERT_TRUE(WaitForRecord(received));
    EXPECT_EQ(received, link);
    EXPECT_FALSE(fs::exists(planted));
}

// One variable is absent and the other holds "kept" before the program sets both to "ours". The
// handler must see the state from before, hence "unset kept".
TEST(OpenLinkWithGioTest, TheHandlerGetsTheUsersEnvironmentWithoutWhatTheProgramSetForItself) {
    testsupport::ScopedVariable ours("ZUMBALO_TEST_OURS"), users("ZUMBALO_TEST_USERS");
    ours.Set(nullptr);
    users.Set("kept");
    platform::kernel::SetForThisProcessOnly("ZUMBALO_TEST_OURS", "ours");
    platform::kernel::SetForThisProcessOnly("ZUMBALO_TEST_USERS", "ours");
    // Makes sure the program itself does see its own value; otherwise the handler's answer would
    // say nothing about the difference.
    ASSERT_STREQ(getenv("ZUMBALO_TEST_OURS"), "ours");
    ASSERT_EQ(OpenLinkWithGio(u"zumbalotestenv:x"), 42);
    std::string environment;
    ASSERT_TRUE(WaitForRecord(environment, "record-environment"));
    EXPECT_EQ(environment, "unset kept");
}

// ShellExecuteW's links go to the shell's opener: GIO unless a recorder took
// its place, and GIO again once the recorder is taken away.
TEST(LinkOpenerTest, ARecorderReplacesGioUntilItIsTakenAway) {
    fs::remove(g_desktop / "record.got");  // what an earlier test's handler wrote
    std::vector<std::u16string> seen;
    // The recorder holds a reference to seen, so it has to be taken away before the test returns.
    platform::shell::SetLinkOpener([&](const std::u16string& link) {
        seen.push_back(link);
        // Differs from the 42 that GIO's opener gives, so the result shows who answered.
        // ShellExecute counts values above 32 as success.
        return 33;
    });
    struct Case {
        const char* name;
        std::u16string link;
    };
    // The second link shows that the recorder is asked before any check of the scheme.
    const Case cases[] = {
        {"a link GIO would hand over", u"zumbalotest:recorded"},
        {"a link GIO would refuse", u"no scheme at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::shell::OpenLink(c.link), 33);
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.link);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(fs::exists(g_desktop / "record.got")) << "the recorder, not the desktop, got the links";

    platform::shell::SetLinkOpener(nullptr);
    // A link without a scheme gets its answer from GIO's opener without starting a handler, and
    // the unchanged count shows that the recorder was not asked.
    EXPECT_EQ(platform::shell::OpenLink(u"no scheme at all"), SE_ERR_FNF) << "GIO's answer";
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
