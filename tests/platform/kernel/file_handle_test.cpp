// File handles (CreateFileW and the calls on its handles), ReplaceFileW and
// rand_s: the Windows behaviour the settings save builds on, and the POSIX
// care that behaviour needs here (no waiting on FIFOs, no writing through
// links at a new name).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/kernel/random_source.h"
#include "platform/win32.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_directory.h"

namespace {

using testsupport::TempDirectory;

// A file that cannot be opened reads as an empty string. Tests that need to know whether a name
// exists therefore ask access() instead.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// are in the file on return. An existing file is emptied first but keeps its mode.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    // When stat fails the answer is 07777, a mode no test here expects, so a missing file cannot
    // pass for one with the right permissions. Since stat follows links, the mode is that of the
    // target.
    return stat(path.c_str(), &info) == 0 ? static_cast<mode_t>(info.st_mode & 07777) : 07777;
}

// Sharing, attributes and security stay fixed, so the tests vary only access and disposition. A
// failure comes back as INVALID_HANDLE_VALUE, with the reason still in GetLastError.
HANDLE Open(const std::u16string& path, DWORD access, DWORD disposition) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opening runs in a child with a time limit: a FIFO opened as if it were a
// file would wait for its other end forever.
TEST(CreateFileW, OpensWhatIsThereAtOnceAndTellsItsType) {
    TempDirectory dir;
    WriteBytes(dir.file("plain"), "x");
    ASSERT_EQ(0, mkfifo(dir.file("fifo").c_str(), 0666));
    ASSERT_EQ(0, mkdir(dir.file("folder").c_str(), 0755));
    ASSERT_EQ(0, symlink(dir.file("plain").c_str(), dir.file("link").c_str()));
    // A FIFO has no other end here. POSIX lets a non-blocking open for reading succeed at once,
    // but refuses one for writing when nobody reads, so the two FIFO rows differ. The missing rows
    // differ as well: a missing last name is a file not found, a missing or unsuitable parent a
    // path not found.
    struct Case {
        const char* name;
        std::string path;
        DWORD access;
        DWORD error;  // ERROR_SUCCESS: opens
        DWORD type;
    } cases[] = {
        {"plain file for reading", dir.file("plain"), GENERIC_READ, ERROR_SUCCESS, FILE_TYPE_DISK},
        {"plain file for writing", dir.file("plain"), GENERIC_WRITE, ERROR_SUCCESS, FILE_TYPE_DISK},
        {"through a link", dir.file("link"), GENERIC_READ | GENERIC_WRITE, ERROR_SUCCESS, FILE_TYPE_DISK},
        {"FIFO for reading, nobody writing", dir.file("fifo"), GENERIC_READ, ERROR_SUCCESS, FILE_TYPE_PIPE},
        {"FIFO for writing, nobody reading", dir.file("fifo"), GENERIC_WRITE, ERROR_PIPE_NOT_CONNECTED, 0},
        {"character device", "/dev/null", GENERIC_WRITE, ERROR_SUCCESS, FILE_TYPE_CHAR},
        {"directory", dir.file("folder"), GENERIC_READ, ERROR_ACCESS_DENIED, 0},
        {"missing file", dir.file("missing"), GENERIC_READ, ERROR_FILE_NOT_FOUND, 0},
        {"missing directory", dir.file("missing/file"), GENERIC_READ, ERROR_PATH_NOT_FOUND, 0},
        {"a file taken for a directory", dir.file("plain/file"), GENERIC_READ, ERROR_PATH_NOT_FOUND, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string outcome = child_process::RunInChild(
            [&c] {
                HANDLE file = Open(platform::kernel::ToUtf16(c.path), c.access, OPEN_EXISTING);
                // The child answers in text because its error value and variables stay in its own
                // process. The error is read right after the failed open, before another call can
                // replace it.
                if (file == INVALID_HANDLE_VALUE) return "error " + std::to_string(GetLastError());
                const DWORD type = GetFileType(file);
                CloseHandle(file);
                return "type " + std::to_string(type);
            },
            10);
        // The expected text is put together the same way as the child's, so a wrong type, a wrong
        // error and an open that should have failed all show up as a plain mismatch.
        EXPECT_EQ(c.error == ERROR_SUCCESS ? "type " + std::to_string(c.type) : "error " + std::to_string(c.error),
                  outcome);
    }
}

// CREATE_NEW makes a new file or fails; whatever lies at the name, a link to
// someone's file or a FIFO included, is neither followed nor opened.
TEST(CreateFileW, CreateNewNeverOpensWhatIsThere) {
    TempDirectory dir;
    WriteBytes(dir.file("victim"), "victim's own");
    WriteBytes(dir.file("plain"), "x");
    ASSERT_EQ(0, symlink(dir.file("victim").c_str(), dir.file("link").c_str()));
    // The target of this link does not exist. A create that followed links would make "not yet",
    // so its absence is checked after the loop.
    ASSERT_EQ(0, symlink(dir.file("not yet").c_str(), dir.file("dangling").c_str()));
    ASSERT_EQ(0, mkfifo(dir.file("fifo").c_str(), 0666));
    for (const char* name : {"plain", "link", "dangling", "fifo"}) {
        SCOPED_TRACE(name);
        const std::string outcome = child_process::RunInChild(
            [&] {
                HANDLE file = Open(dir.wide(name), GENERIC_WRITE, CREATE_NEW);
                if (file != INVALID_HANDLE_VALUE) {
                    CloseHandle(file);
                    return std::string("opened");
                }
                return "error " + std::to_string(GetLastError());
            },
            10);
        // The four names give the same error whatever lies there, so a caller picking a fresh name
        // can treat it as taken and try another.
        EXPECT_EQ("error " + std::to_string(ERROR_FILE_EXISTS), outcome);
    }
    EXPECT_EQ("victim's own", ReadBytes(dir.file("victim")));
    EXPECT_NE(0, access(dir.file("not yet").c_str(), F_OK));

    // The mask belongs to the whole process, so it is set just for this one open. A new file asks
    // for 0666, and 0666 without the bits of 027 is 0640.
    const mode_t before = umask(027);
    HANDLE file = Open(dir.wide("new"), GENERIC_WRITE, CREATE_NEW);
    // Restored before the assertion, which would leave the test on failure and keep the mask for
    // the tests after it.
    umask(before);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(0640u, ModeOf(dir.file("new")));
}

TEST(FileHandles, WriteReadAndCutAFile) {
    TempDirectory dir;
    WriteBytes(dir.file("f"), "0123456789");
    HANDLE file = Open(dir.wide("f"), GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // A value the call cannot leave by accident: the count must really be set to 4.
    DWORD written = 99;
    EXPECT_TRUE(WriteFile(file, "ab\r\n", 4, &written, nullptr));
    EXPECT_EQ(4u, written);
    EXPECT_EQ("ab\r\n456789", ReadBytes(dir.file("f")));  // written over, not yet cut
    // The cut falls at the handle's current position, which the write left at 4, so the remaining
    // "456789" goes. Without this call, saving a shorter text over a longer one would leave the
    // old tail.
    EXPECT_TRUE(SetEndOfFile(file));
    EXPECT_TRUE(FlushFileBuffers(file));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ("ab\r\n", ReadBytes(dir.file("f")));

    file = Open(dir.wide("f"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    char buffer[8] = {};
    DWORD got = 99;
    // The file has 4 bytes. The first read takes 3, the second asks for 5 and gets the 1 that is
    // left, and the third finds the end. A reader must therefore go by the count, since all three
    // succeed.
    EXPECT_TRUE(ReadFile(file, buffer, 3, &got, nullptr));
    EXPECT_EQ(3u, got);
    EXPECT_TRUE(ReadFile(file, buffer + 3, 5, &got, nullptr));
    EXPECT_EQ(1u, got);
    EXPECT_EQ("ab\r\n", std::string(buffer, 4));
    EXPECT_TRUE(ReadFile(file, buffer, 5, &got, nullptr));  // the end: success with no bytes
    EXPECT_EQ(0u, got);
    // The count held 4 from the earlier write, so the 0 below shows that a failed write resets it.
    EXPECT_FALSE(WriteFile(file, "x", 1, &written, nullptr));  // opened for reading only
    EXPECT_EQ(0u, written);
    EXPECT_TRUE(CloseHandle(file));
}

TEST(FileHandles, WriteFailsWhenTheMediumIsFull) {
    // On Linux this device opens normally but fails writes for lack of space, which gives the
    // full-disk error without filling a disk.
    HANDLE file = Open(u"/dev/full", GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 99;
    EXPECT_FALSE(WriteFile(file, "1 2\r\n", 5, &written, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_DISK_FULL), GetLastError());
    EXPECT_EQ(0u, written);
    EXPECT_TRUE(CloseHandle(file));
}

TEST(FileHandles, AHandleThatIsNoneIsRefused) {
    // CreateFileW reports failure with INVALID_HANDLE_VALUE and not with null, so both values have
    // to be recognised as no handle.
    const HANDLE none[] = {nullptr, INVALID_HANDLE_VALUE};
    for (HANDLE handle : none) {
        DWORD count = 0;
        char byte = 0;
        BY_HANDLE_FILE_INFORMATION information;
        WCHAR path[8];
        SetLastError(0);
        EXPECT_FALSE(ReadFile(handle, &byte, 1, &count, nullptr));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_FALSE(WriteFile(handle, &byte, 1, &count, nullptr));
        EXPECT_FALSE(SetEndOfFile(handle));
        EXPECT_FALSE(FlushFileBuffers(handle));
        EXPECT_FALSE(GetFileInformationByHandle(handle, &information));
        // Zero is the failure answer here, because a success returns the path's length.
        EXPECT_EQ(0u, GetFinalPathNameByHandleW(handle, path, 8, 0));
        EXPECT_EQ(static_cast<DWORD>(FILE_TYPE_UNKNOWN), GetFileType(handle));
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
        EXPECT_FALSE(CloseHandle(handle));
    }
}

TEST(FileHandles, InformationCountsLinksAndSeesReadOnly) {
    TempDirectory dir;
    WriteBytes(dir.file("f"), "12345");
    HANDLE file = Open(dir.wide("f"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    BY_HANDLE_FILE_INFORMATION information;
    ASSERT_TRUE(GetFileInformationByHandle(file, &information));
    EXPECT_EQ(1u, information.nNumberOfLinks);
    // The 64-bit size comes in two 32-bit halves, so a small file has its whole size in the low
    // half and 0 in the high one.
    EXPECT_EQ(5u, information.nFileSizeLow);
    EXPECT_EQ(0u, information.nFileSizeHigh);
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL), information.dwFileAttributes);

    // The handle stays open while the file gains a second hard link and loses its write bits. The
    // next query must show both, so the information has to be fetched anew and not remembered from
    // the open.
    ASSERT_EQ(0, link(dir.file("f").c_str(), dir.file("g").c_str()));
    ASSERT_EQ(0, chmod(dir.file("f").c_str(), 0444));
    ASSERT_TRUE(GetFileInformationByHandle(file, &information));
    EXPECT_EQ(2u, information.nNumberOfLinks);
    // The read-only attribute takes the place of FILE_ATTRIBUTE_NORMAL and is not added to it, as
    // the exact comparison requires.
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_READONLY), information.dwFileAttributes);
    EXPECT_TRUE(CloseHandle(file));
}

// The real file behind a chain of links, and the sizes Windows reports.
TEST(FileHandles, FinalPathIsTheRealFile) {
    TempDirectory dir;
    ASSERT_EQ(0, mkdir(dir.file("real dir").c_str(), 0755));
    WriteBytes(dir.file("real dir/forró.cfg"), "x");
    // This target is relative, so it is resolved from the directory holding "hop", while the next
    // link uses a full path. Together they form a chain of two links of different kinds.
    ASSERT_EQ(0, symlink("real dir/forró.cfg", dir.file("hop").c_str()));
    ASSERT_EQ(0, symlink(dir.file("hop").c_str(), dir.file("link").c_str()));
    HANDLE file = Open(dir.wide("link"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // The comparison holds only if the temporary directory's own path contains no links, because
    // the call resolves those too.
    const std::u16string real = dir.wide("real dir/forró.cfg");
    const DWORD length = static_cast<DWORD>(real.size());
    std::u16string buffer(length + 1, u'#');
    // On success the answer leaves out the terminator, although the buffer must have room for it.
    EXPECT_EQ(length, GetFinalPathNameByHandleW(file, buffer.data(), length + 1, FILE_NAME_NORMALIZED));
    EXPECT_EQ(real + u'\0', buffer);
    std::u16string small(length, u'#');
    // One unit short, the answer becomes the size needed with the terminator. An answer greater
    // than the size passed in therefore means the path was not delivered, and it is the size to
    // allocate for a second try.
    EXPECT_EQ(length + 1, GetFinalPathNameByHandleW(file, small.data(), length, FILE_NAME_NORMALIZED));
    EXPECT_EQ(length + 1, GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED));
    EXPECT_TRUE(CloseHandle(file));
}

TEST(ReplaceFileW, SwapsInTheNewFileWithTheOldOnesMode) {
    TempDirectory dir;
    struct Case {
        const char* name;
        mode_t oldMode;
    } cases[] = {{"private", 0600}, {"group-readable", 0640}, {"write-only", 0200}, {"shared", 0666}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.file("old"), "old");
        ASSERT_EQ(0, chmod(dir.file("old").c_str(), c.oldMode));
        WriteBytes(dir.file("new"), "new");
        // No old mode in the table is 0644, so the final check can tell the replaced file's mode
        // from the one the replacement brought along. Each round writes "new" again because the
        // call before used it up.
        ASSERT_EQ(0, chmod(dir.file("new").c_str(), 0644));
        EXPECT_TRUE(ReplaceFileW(dir.wide("old").c_str(), dir.wide("new").c_str(), nullptr, 0, nullptr, nullptr));
        EXPECT_EQ("new", ReadBytes(dir.file("old")));
        EXPECT_EQ(c.oldMode, ModeOf(dir.file("old")));
        // The replacement must be gone from its own name: it is moved into place, not copied.
        EXPECT_NE(0, access(dir.file("new").c_str(), F_OK));
    }
}

TEST(ReplaceFileW, LeavesBothFilesWhenItCannotReplace) {
    TempDirectory dir;
    WriteBytes(dir.file("victim"), "victim's own");
    WriteBytes(dir.file("old"), "old");
    WriteBytes(dir.file("new"), "new");
    ASSERT_EQ(0, symlink(dir.file("victim").c_str(), dir.file("link to victim").c_str()));
    struct Case {
        const char* name;
        const char* replaced;
        const char* replacement;
        // With 0 only the refusal is checked, not its reason.
        DWORD error;  // 0: any
    } cases[] = {
        {"no file to replace", "missing", "new", ERROR_FILE_NOT_FOUND},
        {"the replaced name is a link", "link to victim", "new", ERROR_ACCESS_DENIED},
        {"the replacement is a link", "old", "link to victim", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReplaceFileW(dir.wide(c.replaced).c_str(), dir.wide(c.replacement).c_str(), nullptr, 0,
                                  nullptr, nullptr));
        if (c.error) {
            EXPECT_EQ(c.error, GetLastError());
        }
        // The files must be whole after each refusal. The rows also depend on it, as they share
        // the same three files and do not recreate them.
        EXPECT_EQ("old", ReadBytes(dir.file("old")));
        EXPECT_EQ("new", ReadBytes(dir.file("new")));
        EXPECT_EQ("victim's own", ReadBytes(dir.file("victim")));
    }
}

// Someone else's file does not pass to the user who saves over it.
TEST(ReplaceFileW, KeepsTheOwnerOrDoesNotReplace) {
    if (!child_process::RunningAsRoot()) GTEST_SKIP() << "only root can make someone else's file";
    TempDirectory dir;
    ASSERT_TRUE(child_process::HandOver(dir.path()));
    WriteBytes(dir.file("old"), "old");
    ASSERT_EQ(0, chmod(dir.file("old").c_str(), 0666));
    // Renaming over a file takes write permission on the directory, not ownership of the file. The
    // system alone would therefore let the child replace it, and the refusal has to come from
    // ReplaceFileW.
    ASSERT_EQ(0, chown(dir.file("old").c_str(), 65533, 65533));
    const std::string outcome = child_process::RunInChild(
        [&] {
            WriteBytes(dir.file("new"), "new");
            const bool strict = ReplaceFileW(dir.wide("old").c_str(), dir.wide("new").c_str(), nullptr, 0, nullptr,
                                             nullptr);
            // Read before the second call, which may set an error of its own. The strict attempt
            // must also leave "new" in place, or the lenient one would have nothing to move.
            const DWORD error = GetLastError();
            const bool lenient = ReplaceFileW(dir.wide("old").c_str(), dir.wide("new").c_str(), nullptr,
                                              REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr);
            return std::to_string(strict) + " " + std::to_string(error) + " " + std::to_string(lenient);
        },
        10, dir.path());
    // The three fields are the strict result, its error and the lenient result, with the booleans
    // printed as 0 and 1.
    EXPECT_EQ("0 " + std::to_string(ERROR_ACCESS_DENIED) + " 1", outcome);
    struct stat info {};
    ASSERT_EQ(0, stat(dir.file("old").c_str(), &info));
    EXPECT_EQ("new", ReadBytes(dir.file("old")));
    EXPECT_EQ(child_process::kOrdinaryUser, info.st_uid);  // told to ignore it, the replacement is the user's
}

TEST(RandS, GivesNumbersNobodyCanGuessOrATestsOwn) {
    EXPECT_EQ(EINVAL, rand_s(nullptr));
    std::set<unsigned long long> seen;
    // Two 32-bit numbers make one 64-bit value. Among 16 of them there are 120 pairs, so a repeat
    // by chance is about 120 in 2^64 and the set should hold all 16.
    for (int i = 0; i < 16; ++i) {
        unsigned int high = 0, low = 0;
        ASSERT_EQ(0, rand_s(&high));
        ASSERT_EQ(0, rand_s(&low));
        seen.insert((static_cast<unsigned long long>(high) << 32) | low);
    }
    EXPECT_EQ(16u, seen.size());

    unsigned int next = 7;
    // The source refers to the local variable next, so it must be removed before the test ends.
    // The checks up to that point are EXPECTs, which carry on after a failure and so reach the
    // reset.
    platform::kernel::SetRandomSourceForTesting([&next] { return next++; });
    unsigned int value = 0;
    EXPECT_EQ(0, rand_s(&value));
    EXPECT_EQ(7u, value);
    EXPECT_EQ(0, rand_s(&value));
    EXPECT_EQ(8u, value);
    platform::kernel::SetRandomSourceForTesting(nullptr);
    unsigned int second = 0;
    EXPECT_EQ(0, rand_s(&value));
    EXPECT_EQ(0, rand_s(&second));
    // Had the test's source stayed, it would have gone on with 9 and 10. A real source gives just
    // that pair about once in 2^64 runs.
    EXPECT_FALSE(value == 9 && second == 10) << "the test's sequence is still in force";
}

}  // namespace
