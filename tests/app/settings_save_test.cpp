// Saving the settings changes the settings' bytes and nothing else about the
// file, and never writes through anything someone else has put in its way.
//
// Every save runs in a child process as an ordinary user: tests run as root
// here, and root writes through any permission, so read-only files and
// directories would test nothing. The child also bounds the save's time, so a
// save that opens a FIFO and waits fails the test instead of hanging it.
//
// The test arranges the files as root, gives them to the ordinary user, lets
// the child save Deezer and the browser ("1 2" CR LF) over "2 1" CR LF, and
// looks at what is there afterwards.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/random_source.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_directory.h"

namespace {

using testsupport::TempDirectory;

// Runs SaveSettings once for each row of a table of file layouts and checks what the save left
// behind. A row's arrange function builds its layout in a fresh Place, RunCase hands the tree to
// the ordinary user, notes inode, owner, content and kind at the settings path, lets a child do
// the save, and compares the same facts afterwards by the row's After value. The module path and
// the random source are process-wide hooks, so they are set before the child starts and reset
// later. The order arrange, hand over, look, save, look again matters, because handing over
// changes owners and the save changes the rest.
const char kOld[] = "2 1\r\n";
// Both numbers differ from those in kOld, so a save that changed just one of them would not
// compare equal.
const char kNew[] = "1 2\r\n";
// Serves as both user and group in the one case that needs root. HandOverTree passes over a file
// with this owner because it takes entries of uid 0 alone.
constexpr uid_t kSomeoneElse = 65533;

// The executable's directory and another directory of the same user's.
struct Place {
    std::string app;
    std::string elsewhere;
    // -1 means the case has no reader. An arrange function that opens one leaves it here, and
    // RunCase reads from it and closes it after the child is done.
    int fifoReader = -1;
    std::string cfg() const { return app + "/quirembo.cfg"; }
    std::string in(const std::string& name) const { return app + "/" + name; }
    std::string out(const std::string& name) const { return elsewhere + "/" + name; }
};

// The stream is a temporary, so the file is closed and its bytes are written out before chmod
// runs. The mode is set last for two reasons: creation would be subject to the umask, and a mode
// such as 0444 would keep a user who is not root from opening the file for writing.
void Write(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    chmod(path.c_str(), mode);
}

// The bytes of the regular file at path (links followed); nothing for
// anything else, which is never opened (a FIFO would wait for a writer).
std::optional<std::string> Read(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // A regular file that may not be opened also gives nothing, so for such a file the comparison
    // before and after rests on the inode rather than the bytes.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Directory iteration has no fixed order, so the names are sorted, and the expected lists in the
// cases have to be written in sorted order too.
std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Regular also stands for whatever KindAt does not tell apart, such as a device or a socket.
enum class Kind { Missing, Regular, Link, Fifo, Directory };

// Uses lstat, so a link is reported as Link whatever it points to, even when its target does not
// exist. Read and IdentityOf use stat and look at the target instead.
Kind KindAt(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return Kind::Missing;
    if (S_ISLNK(info.st_mode)) return Kind::Link;
    if (S_ISFIFO(info.st_mode)) return Kind::Fifo;
    if (S_ISDIR(info.st_mode)) return Kind::Directory;
    return Kind::Regular;
}

// Makes a failed mode comparison readable: 0640 prints as "0640" rather than as decimal 416, and
// mode 0 prints as "0000".
std::string Octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode));
    return text;
}

// Gives an empty text when path is not a link, since the error is dropped, and the comparison in
// the case then fails.
std::string LinkText(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::read_symlink(path, ignored).string();
}

// What the file reached through the settings path is, as far as a save can
// change it.
struct Identity {
    bool exists = false;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
};

// Follows links, so for a linked settings file the inode, mode and owner are those of the target.
// A dangling link gives exists == false and inode 0, before and after alike. The mask 07777 drops
// the file type bits and keeps the permissions.
Identity IdentityOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {};
    return {true, info.st_ino, static_cast<mode_t>(info.st_mode & 07777), info.st_uid};
}

// Gives every entry the test made as root to the ordinary user.
void HandOverTree(const std::string& root) {
    // The recursive iteration below does not yield its own starting directory, so that one is
    // handed over separately.
    child_process::HandOver(root);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        struct stat info {};
        // The tree holds the directories of earlier cases as well. Testing for uid 0 skips those
        // already handed over and keeps the owner that a case gave a file on purpose.
        if (lstat(entry.path().c_str(), &info) == 0 && info.st_uid == 0) child_process::HandOver(entry.path());
    }
}

// Returns pairs of values for rand_s, so the first temporary names are known.
std::function<unsigned int()> RandomSequence(std::vector<unsigned int> values) {
    // A std::function may be copied, so the position sits behind a shared pointer and the copies
    // advance one sequence. It wraps at the end: with two values, the third call returns the first
    // value again.
    auto next = std::make_shared<size_t>(0);
    return [values, next] { return values[(*next)++ % values.size()]; };
}

// The way the settings path must have changed, judged in RunCase by inode and content: Untouched
// keeps both, InPlace has new bytes in the old inode, Replaced has new bytes in another inode,
// Created needs a path that held nothing before, and Nothing means no entry is there afterwards.
enum class After { Untouched, InPlace, Replaced, Created, Nothing };

// The table fills this by position, so the order of the fields matters and a new one belongs at
// the end with a default.
struct SaveCase {
    const char* name;
    // Takes a Place it may change, so that a case can store its FIFO reader. A failing ASSERT
    // inside it leaves just this function, and RunCase still goes on.
    std::function<void(Place&)> arrange;
    After after;
    std::vector<std::string> entries = {};  // of the executable's directory afterwards
    // With 0 here the mode is not compared.
    mode_t mode = 0;                   // of the file the settings path reaches, when it is one
    mode_t umask = 022;
    std::vector<unsigned int> random = {};  // for rand_s, when the names matter
    bool fullMedium = false;           // writes beyond two bytes fail
    bool needsRoot = false;            // someone else's file can only be made by root
    std::function<void(const Place&)> alsoCheck = nullptr;
};

class SettingsSave : public ::testing::Test {
protected:
    // Both hooks outlive a test, so they are reset here, also when an ASSERT has left RunCase
    // early.
    void TearDown() override {
        platform::kernel::SetModuleFileNameForTesting(u"");
        platform::kernel::SetRandomSourceForTesting(nullptr);
        // Writable again, so the directory can be removed by a user who is not root.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.path())) {
            // is_directory follows links and chmod does too, so links are excluded to keep the
            // mode change inside this tree.
            if (entry.is_directory() && !entry.is_symlink()) chmod(entry.path().c_str(), 0700);
        }
    }

    // The case's name also names its two directories, so names must be unique: create_directory
    // returns false for a directory that exists, and the case would stop there.
    void RunCase(const SaveCase& c) {
        SCOPED_TRACE(c.name);
        Place place{root_.file(c.name), root_.file(std::string(c.name) + " elsewhere")};
        ASSERT_TRUE(std::filesystem::create_directory(place.app));
        ASSERT_TRUE(std::filesystem::create_directory(place.elsewhere));
        c.arrange(place);
        HandOverTree(root_.path());
        // Taken after the hand-over, since the owner noted here must be the one the save finds.
        const Identity before = IdentityOf(place.cfg());
        const std::optional<std::string> contentBefore = Read(place.cfg());
        const Kind kindBefore = KindAt(place.cfg());

        // Places the program in the case's directory, which is how the save comes to look for its
        // settings there. No file of this name is made, so the expected entries do not list it.
        platform::kernel::SetModuleFileNameForTesting(platform::kernel::ToUtf16(place.in("zumbalo")));
        platform::kernel::SetRandomSourceForTesting(c.random.empty() ? nullptr : RandomSequence(c.random));
        const std::string report = child_process::RunInChild(
            [&c] {
                // Umask, file size limit and g_app are changed inside the child, so the next case
                // starts from the parent's values.
                umask(c.umask);
                if (c.fullMedium) {
                    // Going over the file size limit raises SIGXFSZ, which ends a process by
                    // default. With the signal ignored the write fails instead, as it would on a
                    // full disk: of the five new bytes two fit and the rest are refused.
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit = {2, 2};
                    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file size limit");
                }
                g_app.SelectedService = ServiceDeezer;
                g_app.CurrentOpenMode = OpenModeBrowser;
                SaveSettings();
                return std::string();
            },
            10, root_.path());
        platform::kernel::SetRandomSourceForTesting(nullptr);
        if (place.fifoReader >= 0) {
            char byte = 0;
            // The reader does not block, so read returns 0 when no writer has the FIFO open, or -1
            // when one does but sent nothing. A result of 1 means a byte got through. This comes
            // before the ASSERT on the report, which could return and leave the descriptor open.
            EXPECT_LE(read(place.fifoReader, &byte, 1), 0) << "bytes were written into the FIFO";
            close(place.fifoReader);
        }
        ASSERT_EQ("", report);

        const Identity now = IdentityOf(place.cfg());
        switch (c.after) {
            case After::Untouched:
                EXPECT_EQ(contentBefore, Read(place.cfg()));
                // Equal bytes are not enough: a new file with the old content would pass the line
                // above, and for a FIFO or a directory both reads give nothing.
                EXPECT_EQ(before.inode, now.inode);
                break;
            case After::InPlace:
                EXPECT_EQ(kNew, Read(place.cfg()));
                EXPECT_EQ(before.inode, now.inode) << "the file was replaced, not rewritten";
                break;
            case After::Replaced:
                EXPECT_EQ(kNew, Read(place.cfg()));
                // A new file written under a temporary name exists beside the old one until it
                // takes over the name, so their inode numbers cannot be the same.
                EXPECT_NE(before.inode, now.inode) << "the file was rewritten in place, not replaced whole";
                break;
            case After::Created:
                EXPECT_FALSE(before.exists);
                EXPECT_EQ(Kind::Regular, KindAt(place.cfg()));
                EXPECT_EQ(kNew, Read(place.cfg()));
                break;
            case After::Nothing:
                EXPECT_EQ(Kind::Missing, KindAt(place.cfg()));
                break;
        }
        // Just a created file may change the kind, from Missing to Regular. This catches a save
        // that puts a regular file where a link was, which would still read back as the new
        // settings.
        EXPECT_EQ(kindBefore == Kind::Missing && c.after == After::Created ? Kind::Regular : kindBefore,
                  KindAt(place.cfg()))
            << "what lies at the settings path changed kind";
        if (c.mode != 0) {
            EXPECT_EQ(Octal(c.mode), Octal(now.mode)) << "the file's mode";
        }
        if (before.exists) {
            EXPECT_EQ(before.owner, now.owner);
        }
        // Also finds a temporary file that the save left behind.
        EXPECT_EQ(c.entries, Entries(place.app));
        if (c.alsoCheck) c.alsoCheck(place);
    }

    TempDirectory root_;
};

TEST_F(SettingsSave, KeepsTheFileAndWritesOnlyWhereItMay) {
    ASSERT_FALSE(root_.path().empty());
    const std::vector<std::string> justCfg = {"quirembo.cfg"};
    const std::vector<std::string> nothing = {};
    auto file = [](mode_t mode) { return [mode](Place& p) { Write(p.cfg(), kOld, mode); }; };
    // The directory is locked after the file is written, as 0555 would stop a user who is not root
    // from creating it. It also stops the save from making a temporary file there, so rewriting in
    // place is the one way left.
    auto lockedDirectory = [](mode_t fileMode) {
        return [fileMode](Place& p) {
            Write(p.cfg(), kOld, fileMode);
            chmod(p.app.c_str(), 0555);
        };
    };
    // The target is given as a function because a case's directories are known only once RunCase
    // has built its Place.
    auto linkTo = [](std::function<std::string(Place&)> target) {
        return [target](Place& p) { ASSERT_EQ(0, symlink(target(p).c_str(), p.cfg().c_str())); };
    };
    // The linked file elsewhere holds the new settings; the link and that
    // directory are as they were.
    auto linkedFileSaved = [](const Place& p) {
        EXPECT_EQ(kNew, Read(p.out("real.cfg")));
        EXPECT_EQ(std::vector<std::string>{"real.cfg"}, Entries(p.elsewhere));
    };
    // The name that the first two random values produce: 0x11111111 and 0x22222222, eight hex
    // digits each.
    const std::string planted = "quirembo.cfg.1111111122222222.tmp";
    auto victimUntouched = [](const Place& p) { EXPECT_EQ("victim's own", Read(p.out("victim"))); };

    // The mode column is what must be there after the save. With 0640 under umask 077, a new file
    // would come out as 0600 if its mode were left to the umask, so that row shows that the old
    // mode is carried over.
    const SaveCase cases[] = {
        {"plain file replaced whole, its mode kept", file(0600), After::Replaced, justCfg, 0600},
        {"group-readable file keeps its mode under umask 077", file(0640), After::Replaced, justCfg, 0640, 077},
        {"write-only file saved and still write-only", file(0200), After::Replaced, justCfg, 0200},
        {"read-only file stays as it was", file(0444), After::Untouched, justCfg, 0444},
        {"owner-read-only file stays as it was", file(0400), After::Untouched, justCfg, 0400},
        {"unreadable file stays as it was", file(0000), After::Untouched, justCfg, 0000},
        {"writable file in a read-only directory rewritten in place", lockedDirectory(0644), After::InPlace,
         justCfg, 0644},
        {"read-only file in a read-only directory stays", lockedDirectory(0444), After::Untouched, justCfg, 0444},
        {"no file yet: made with 0666 minus umask 022", [](Place&) {}, After::Created, justCfg, 0644},
        {"no file yet: made with 0666 minus umask 077", [](Place&) {}, After::Created, justCfg, 0600, 077},
        {"no file in a read-only directory: nothing", [](Place& p) { chmod(p.app.c_str(), 0555); }, After::Nothing,
         nothing},
        {"symbolic link: the linked file is saved, the link stays",
         [](Place& p) {
             Write(p.out("real.cfg"), kOld, 0640);
             ASSERT_EQ(0, symlink(p.out("real.cfg").c_str(), p.cfg().c_str()));
         },
         After::Replaced, justCfg, 0640, 022, {}, false, false,
         [linkedFileSaved](const Place& p) {
             linkedFileSaved(p);
             EXPECT_EQ(p.out("real.cfg"), LinkText(p.cfg()));
         }},
        {"relative link through a second link",
         [](Place& p) {
             Write(p.out("real.cfg"), kOld, 0600);
             ASSERT_EQ(0, symlink("real.cfg", p.out("hop").c_str()));
             // The two directories are siblings, hence "..". The chain is the settings path, then
             // hop, then real.cfg, and the last step is relative to the directory of hop, so
             // resolving it against the executable's directory would miss the file.
             const std::string relative = "../" + std::filesystem::path(p.elsewhere).filename().string() + "/hop";
             ASSERT_EQ(0, symlink(relative.c_str(), p.cfg().c_str()));
         },
         After::Replaced, justCfg, 0600, 022, {}, false, false,
         [](const Place& p) {
             EXPECT_EQ(kNew, Read(p.out("real.cfg")));
             EXPECT_EQ("real.cfg", LinkText(p.out("hop")));
             EXPECT_EQ((std::vector<std::string>{"hop", "real.cfg"}), Entries(p.elsewhere));
         }},
        {"link to a read-only file: nothing changes",
         [](Place& p) {
             Write(p.out("real.cfg"), kOld, 0444);
             ASSERT_EQ(0, symlink(p.out("real.cfg").c_str(), p.cfg().c_str()));
         },
         After::Untouched, justCfg, 0444},
        {"link into a read-only directory: the linked file rewritten in place",
         [](Place& p) {
             Write(p.out("real.cfg"), kOld, 0600);
             // Here the executable's directory stays writable and the target's does not, so it is
             // the target's directory that decides between replacing and rewriting.
             chmod(p.elsewhere.c_str(), 0555);
             ASSERT_EQ(0, symlink(p.out("real.cfg").c_str(), p.cfg().c_str()));
         },
         After::InPlace, justCfg, 0600, 022, {}, false, false, linkedFileSaved},
        {"dangling link: left alone, nothing made where it points", linkTo([](Place& p) { return p.out("gone"); }),
         After::Untouched, justCfg, 0, 022, {}, false, false,
         [](const Place& p) { EXPECT_TRUE(Entries(p.elsewhere).empty()); }},
        {"hard link: one file with the new settings under both names",
         [](Place& p) {
             Write(p.cfg(), kOld, 0600);
             // Replacing the file would give the settings name a new inode and leave the old
             // settings under the second name, so this case expects a rewrite in place.
             ASSERT_EQ(0, link(p.cfg().c_str(), p.out("second name").c_str()));
         },
         After::InPlace, justCfg, 0600, 022, {}, false, false,
         [](const Place& p) {
             EXPECT_EQ(kNew, Read(p.out("second name")));
             EXPECT_EQ(IdentityOf(p.cfg()).inode, IdentityOf(p.out("second name")).inode);
         }},
        {"someone else's writable file keeps its owner",
         [](Place& p) {
             Write(p.cfg(), kOld, 0666);
             // Mode 0666 lets the ordinary user write the file, but a replacement would belong to
             // that user. The owner comparison in RunCase would show it.
             ASSERT_EQ(0, chown(p.cfg().c_str(), kSomeoneElse, kSomeoneElse));
         },
         After::InPlace, justCfg, 0666, 022, {}, false, true},
        {"FIFO at the name: left alone without waiting",
         [](Place& p) { ASSERT_EQ(0, mkfifo(p.cfg().c_str(), 0666)); }, After::Untouched, justCfg},
        {"FIFO with a reader: nothing is written into it",
         [](Place& p) {
             ASSERT_EQ(0, mkfifo(p.cfg().c_str(), 0666));
             // O_NONBLOCK lets this open return without a writer. With a reader present, opening
             // the FIFO for writing no longer waits, so the time limit would not catch such a save
             // and the read in RunCase has to.
             p.fifoReader = open(p.cfg().c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(p.fifoReader, 0);
         },
         After::Untouched, justCfg},
        {"directory at the name: left alone", [](Place& p) { std::filesystem::create_directory(p.cfg()); },
         After::Untouched, justCfg},
        {"link to a device: left alone", linkTo([](Place&) { return std::string("/dev/null"); }),
         After::Untouched, justCfg, 0, 022, {}, false, false,
         [](const Place& p) { EXPECT_EQ("/dev/null", LinkText(p.cfg())); }},
        {"link planted at the first temporary name is not followed",
         [planted](Place& p) {
             Write(p.cfg(), kOld, 0600);
             // The victim is writable by everyone, so a save that followed the planted link would
             // succeed in changing it and be noticed.
             Write(p.out("victim"), "victim's own", 0666);
             ASSERT_EQ(0, symlink(p.out("victim").c_str(), p.in(planted).c_str()));
         },
         After::Replaced, {"quirembo.cfg", planted}, 0600, 022, {0x11111111, 0x22222222, 0x33333333, 0x44444444},
         false, false, victimUntouched},
        {"FIFO planted at the first temporary name: another name, no waiting",
         [planted](Place& p) {
             Write(p.cfg(), kOld, 0600);
             ASSERT_EQ(0, mkfifo(p.in(planted).c_str(), 0666));
         },
         After::Replaced, {"quirembo.cfg", planted}, 0600, 022, {0x11111111, 0x22222222, 0x33333333, 0x44444444},
         false, false, [planted](const Place& p) { EXPECT_EQ(Kind::Fifo, KindAt(p.in(planted))); }},
        {"every temporary name taken: rewritten in place",
         [planted](Place& p) {
             Write(p.cfg(), kOld, 0600);
             // This case supplies just two random values, and the sequence wraps, so each attempt
             // arrives at this same taken name.
             Write(p.in(planted), "someone's", 0666);
         },
         After::InPlace, {"quirembo.cfg", planted}, 0600, 022, {0x11111111, 0x22222222}, false, false,
         [planted](const Place& p) { EXPECT_EQ("someone's", Read(p.in(planted))); }},
        {"full medium and no file yet: nothing is left", [](Place&) {}, After::Nothing, nothing, 0, 022, {}, true},
    };
    for (const SaveCase& c : cases) {
        if (c.needsRoot && !child_process::RunningAsRoot()) {
            // Printed by hand because GTEST_SKIP would return from the whole test and drop the
            // cases that follow.
            std::printf("[  SKIPPED ] %s: only root can make someone else's file\n", c.name);
            continue;
        }
        RunCase(c);
    }
}

}  // namespace
