// The settings file beside the executable: its path, reading it at start-up
// and rewriting it so that a failed save never loses the previous settings.
//
// Each test gives the program an executable path inside a fresh directory, so
// the tests never touch a real settings file and can run side by side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/kernel/module_path.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_directory.h"

namespace {

using testsupport::TempDirectory;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        UseExecutable(dir_.wide("zumbalo"));
        g_app.SelectedService = ServiceSpotify;
        g_app.CurrentOpenMode = OpenModeAsk;
    }
    void TearDown() override {
        platform::kernel::SetModuleFileNameForTesting(u"");
        g_app.SelectedService = ServiceSpotify;
        g_app.CurrentOpenMode = OpenModeAsk;
    }
    static void UseExecutable(const std::u16string& path) { platform::kernel::SetModuleFileNameForTesting(path); }

    std::string SettingsFileName() const { return dir_.file("quirembo.cfg"); }
    void WriteSettings(const std::string& bytes) const { std::ofstream(SettingsFileName(), std::ios::binary) << bytes; }
    std::string ReadSettings() const {
        std::ifstream in(SettingsFileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every name in the directory, to see that nothing stray was left.
    std::vector<std::string> DirectoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDirectory dir_;
};

TEST_F(SettingsFile, PathIsCutAfterTheLastSeparator) {
    struct Case {
        const char* name;
        std::u16string executable;
        DWORD size;
        std::u16string expected;
    } cases[] = {
        {"slash", u"/opt/zumbalo/zumbalo", 64, u"/opt/zumbalo/quirembo.cfg"},
        {"backslash", u"C:\\Programas\\Zumbalo\\zumbalo.exe", 64, u"C:\\Programas\\Zumbalo\\quirembo.cfg"},
        {"the last of mixed separators", u"/a\\b/c\\zumbalo", 64, u"/a\\b/c\\quirembo.cfg"},
        {"accented directory", u"/home/jos\u00E9/Forr\u00F3/zumbalo", 64, u"/home/jos\u00E9/Forr\u00F3/quirembo.cfg"},
        {"root directory", u"/zumbalo", 64, u"/quirembo.cfg"},
        {"fits exactly", u"/ab/zumbalo", 17, u"/ab/quirembo.cfg"},
        {"one short of fitting", u"/ab/zumbalo", 16, u""},
        {"no separator at all", u"zumbalo", 64, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseExecutable(c.executable);
        WCHAR path[64];
        for (WCHAR& unit : path) unit = u'#';
        SettingsPath(path, c.size);
        EXPECT_EQ(c.expected, std::u16string(path));
    }
}

TEST_F(SettingsFile, DeezerAndBrowserAreFiveBytesOnDisk) {
    g_app.SelectedService = ServiceDeezer;
    g_app.CurrentOpenMode = OpenModeBrowser;
    SaveSettings();
    EXPECT_EQ("1 2\r\n", ReadSettings());
    EXPECT_EQ(std::vector<std::string>{"quirembo.cfg"}, DirectoryEntries());  // no temporary file left

    g_app.SelectedService = ServiceYouTubeMusic;
    g_app.CurrentOpenMode = OpenModeApp;
    SaveSettings();  // replaces, never appends
    EXPECT_EQ("2 1\r\n", ReadSettings());

    g_app.SelectedService = ServiceSpotify;
    g_app.CurrentOpenMode = OpenModeAsk;
    LoadSettings();
    EXPECT_EQ(ServiceYouTubeMusic, g_app.SelectedService);
    EXPECT_EQ(OpenModeApp, g_app.CurrentOpenMode);
}

TEST_F(SettingsFile, LoadsWhatTheFileHolds) {
    const int keep = -100;  // the value in memory stays
    struct Case {
        const char* name;
        std::string bytes;
        int service;
        int mode;
    } cases[] = {
        {"written by Windows", "1 2\r\n", 1, 2},
        {"single number 2", "2\r\n", 2, keep},
        {"5 and 1", "5 1\r\n", keep, 1},
        {"-1 and 2", "-1 2\r\n", keep, 2},
        {"begins with a letter", "a 1 2\r\n", keep, keep},
        {"1, two empty lines, 2", "1\r\n\r\n\r\n2\r\n", 1, 2},
        {"huge number", "98765432109876543210 1\r\n", keep, 1},
        {"garbage", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), keep, keep},
        {"empty", "", keep, keep},
        {"ctrl-z before the second number", "2\x1A 1", 2, keep},
        {"long white space after the numbers", "0 1" + std::string(8000, ' '), 0, 1},
        {"long white space before and between", std::string(9000, '\n') + "2" + std::string(9000, ' ') + "1", 2, 1},
        {"long run of leading zeros", std::string(9000, '0') + "1 2", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_app.SelectedService = ServiceDeezer;
        g_app.CurrentOpenMode = OpenModeBrowser;
        WriteSettings(c.bytes);
        LoadSettings();
        EXPECT_EQ(c.service == keep ? ServiceDeezer : c.service, g_app.SelectedService);
        EXPECT_EQ(c.mode == keep ? OpenModeBrowser : c.mode, g_app.CurrentOpenMode);
    }
}

TEST_F(SettingsFile, MissingFileLeavesTheDefaults) {
    LoadSettings();
    EXPECT_EQ(ServiceSpotify, g_app.SelectedService);
    EXPECT_EQ(OpenModeAsk, g_app.CurrentOpenMode);
    EXPECT_TRUE(DirectoryEntries().empty());  // reading creates nothing
}

// Root may write anywhere chmod forbids, so the unwritable place is a
// directory that cannot exist: one inside a regular file.
TEST_F(SettingsFile, UnwritablePlaceKeepsTheValuesInMemoryOnly) {
    std::ofstream(dir_.file("plain-file")) << "x";
    UseExecutable(dir_.wide("plain-file/zumbalo"));
    g_app.SelectedService = ServiceDeezer;
    g_app.CurrentOpenMode = OpenModeApp;
    SaveSettings();
    LoadSettings();
    EXPECT_EQ(ServiceDeezer, g_app.SelectedService);
    EXPECT_EQ(OpenModeApp, g_app.CurrentOpenMode);
    EXPECT_EQ(std::vector<std::string>{"plain-file"}, DirectoryEntries());
}

// A real full medium for the save's own writes: the file size limit, in a
// child process so the test's own files are not limited.
TEST_F(SettingsFile, SaveThatFailsMidwayKeepsThePreviousFile) {
    WriteSettings("2 1\r\n");
    g_app.SelectedService = ServiceDeezer;
    g_app.CurrentOpenMode = OpenModeBrowser;
    const std::string report = child_process::RunInChild(
        [] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {2, 2};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file size limit");
            SaveSettings();
            return std::string();
        },
        10);
    ASSERT_EQ("", report);
    EXPECT_EQ("2 1\r\n", ReadSettings());
    EXPECT_EQ(std::vector<std::string>{"quirembo.cfg"}, DirectoryEntries());  // the failed temporary is gone

    // Next time round, with room to write, the save goes through.
    SaveSettings();
    EXPECT_EQ("1 2\r\n", ReadSettings());
}

// A FIFO, a device or a directory where the settings file should be: the
// program starts at once with the defaults. Each reading runs in a child
// process with a time limit, so a reading that waits fails instead of hanging.
TEST_F(SettingsFile, NoPlainFileMeansTheDefaultsWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<int(const std::string& cfg)> arrange;  // returns a descriptor to hold open, or -1
        const char* values;                                  // service and open mode after reading
    } cases[] = {
        {"FIFO nobody writes to", [](const std::string& cfg) { return mkfifo(cfg.c_str(), 0666) == 0 ? -1 : -2; },
         "0 0"},
        {"FIFO a writer holds open without writing",
         [](const std::string& cfg) {
             if (mkfifo(cfg.c_str(), 0666) != 0) return -2;
             return open(cfg.c_str(), O_RDWR | O_NONBLOCK);
         },
         "0 0"},
        {"FIFO a writer filled with settings",
         [](const std::string& cfg) {
             if (mkfifo(cfg.c_str(), 0666) != 0) return -2;
             const int fd = open(cfg.c_str(), O_RDWR | O_NONBLOCK);
             return fd >= 0 && write(fd, "1 2\r\n", 5) == 5 ? fd : -2;
         },
         "0 0"},
        {"link to a FIFO",
         [this](const std::string& cfg) {
             const std::string fifo = dir_.file("fifo");
             return mkfifo(fifo.c_str(), 0666) == 0 && symlink(fifo.c_str(), cfg.c_str()) == 0 ? -1 : -2;
         },
         "0 0"},
        {"link to an endless device", [](const std::string& cfg) { return symlink("/dev/zero", cfg.c_str()) == 0 ? -1 : -2; },
         "0 0"},
        {"directory", [](const std::string& cfg) { return mkdir(cfg.c_str(), 0755) == 0 ? -1 : -2; }, "0 0"},
        {"link to a plain file is read",
         [this](const std::string& cfg) {
             std::ofstream(dir_.file("real.cfg"), std::ios::binary) << "2 1\r\n";
             return symlink(dir_.file("real.cfg").c_str(), cfg.c_str()) == 0 ? -1 : -2;
         },
         "2 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_.file("fifo"));
        std::filesystem::remove_all(SettingsFileName());
        const int held = c.arrange(SettingsFileName());
        ASSERT_NE(-2, held) << "could not arrange the case";
        const std::string values = child_process::RunInChild(
            [] {
                LoadSettings();
                return std::to_string(g_app.SelectedService) + " " + std::to_string(g_app.CurrentOpenMode);
            },
            10);
        if (held >= 0) close(held);
        EXPECT_EQ(c.values, values);
    }
}

// A path too long for the buffer must not be cut into a path that happens to
// exist: here the cut would land in the test directory itself.
TEST_F(SettingsFile, OverlongPathReadsAndWritesNothing) {
    WriteSettings("2 2\r\n");
    UseExecutable(dir_.wide(std::string(SETTINGS_PATH_CAPACITY, 'x') + "/zumbalo"));
    WCHAR path[64] = u"#";
    SettingsPath(path, 64);
    EXPECT_EQ(std::u16string(), std::u16string(path));

    LoadSettings();
    EXPECT_EQ(ServiceSpotify, g_app.SelectedService);
    EXPECT_EQ(OpenModeAsk, g_app.CurrentOpenMode);
    g_app.SelectedService = ServiceDeezer;
    SaveSettings();
    EXPECT_EQ("2 2\r\n", ReadSettings());
    EXPECT_EQ(std::vector<std::string>{"quirembo.cfg"}, DirectoryEntries());
}

// Longer than MAX_PATH but a real place: the settings still work there.
TEST_F(SettingsFile, PathLongerThanMaxPathStillWorks) {
    const std::string deep = dir_.file(std::string(200, 'a')) + "/" + std::string(120, 'b');
    std::filesystem::create_directories(deep);
    UseExecutable(platform::kernel::ToUtf16(deep + "/zumbalo"));
    g_app.SelectedService = ServiceYouTubeMusic;
    g_app.CurrentOpenMode = OpenModeBrowser;
    SaveSettings();
    std::ifstream in(deep + "/quirembo.cfg", std::ios::binary);
    EXPECT_EQ("2 2\r\n", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    g_app.SelectedService = ServiceSpotify;
    g_app.CurrentOpenMode = OpenModeAsk;
    LoadSettings();
    EXPECT_EQ(ServiceYouTubeMusic, g_app.SelectedService);
    EXPECT_EQ(OpenModeBrowser, g_app.CurrentOpenMode);
}

}  // namespace
