// _wfopen's text and binary modes, byte for byte on disk, and the file moves
// and deletions the settings file relies on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/win32.h"
#include "tests/support/temp_directory.h"

namespace {

using testsupport::TempDirectory;

// Checks the wide-character file calls by comparing what goes through them with what lies on disk.
// ReadBytes and WriteBytes use C++ streams in binary mode and so handle raw bytes, while
// ReadAllThrough reads through _wfopen, which leaves the text-mode translation as the difference
// between the two. Each test that makes files has its own TempDirectory: file() gives the narrow
// path for the POSIX and stream calls, wide() the UTF-16 path of the same entry for the calls
// under test. Failures are judged by the return value together with errno or GetLastError.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so a
// read that follows sees every byte. An existing file is truncated first.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadAllThrough(const std::u16string& path, const WCHAR* mode) {
    FILE* f = _wfopen(path.c_str(), mode);
    // A marker rather than an empty string, so that a failed open cannot pass for an empty file,
    // which one of the cases expects to read as "".
    if (!f) return "<not opened>";
    std::string text;
    // c is an int so that a 0xFF byte stays distinct from EOF.
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

TEST(WideFopen, TextModeWritesCarriageReturnLineFeed) {
    TempDirectory dir;
    struct Case {
        const char* name;
        const WCHAR* mode;
        std::string written;
        std::string onDisk;
    } cases[] = {
        {"settings line", u"w", "1 2\n", "1 2\r\n"},
        {"explicit t", u"wt", "a\nb\n", "a\r\nb\r\n"},
        {"blank lines", u"w", "\n\n", "\r\n\r\n"},
        {"a lone carriage return stays", u"w", "a\rb", "a\rb"},
        {"binary is plain", u"wb", "1 2\n", "1 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share out.txt and rely on the w modes truncating it; otherwise bytes of the
        // previous case would remain.
        FILE* f = _wfopen(dir.wide("out.txt").c_str(), c.mode);
        ASSERT_NE(nullptr, f);
        // The count is of the bytes handed in, not those stored: "1 2\n" must report 4 although
        // text mode puts 5 on disk.
        EXPECT_EQ(static_cast<size_t>(c.written.size()), std::fwrite(c.written.data(), 1, c.written.size(), f));
        // The close flushes the buffer, so it has to come before ReadBytes looks at the file.
        EXPECT_EQ(0, std::fclose(f));
        EXPECT_EQ(c.onDisk, ReadBytes(dir.file("out.txt")));
    }
}

TEST(WideFopen, TextModeReadsBackAsWritten) {
    TempDirectory dir;
    struct Case {
        const char* name;
        // Only a carriage return directly before a line feed is dropped, so "a\r\r\nb" reads as
        // "a\r\nb". In the ctrl-z case the space after \x1A also ends the hex escape, which would
        // otherwise take in the digits 34.
        std::string onDisk;
        std::string textRead;
        std::string binaryRead;
    } cases[] = {
        {"crlf pairs", "1 2\r\n", "1 2\n", "1 2\r\n"},
        {"lone cr and lf", "a\rb\nc", "a\rb\nc", "a\rb\nc"},
        {"cr cr lf", "a\r\r\nb", "a\r\nb", "a\r\r\nb"},
        {"cr at the very end", "ab\r", "ab\r", "ab\r"},
        {"ctrl-z ends the text", std::string("12\x1A 34"), "12", std::string("12\x1A 34")},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.file("in.txt"), c.onDisk);
        EXPECT_EQ(c.textRead, ReadAllThrough(dir.wide("in.txt"), u"r"));
        EXPECT_EQ(c.binaryRead, ReadAllThrough(dir.wide("in.txt"), u"rb"));
    }
}

// A carriage return that falls on the end of one read must still pair with
// the line feed at the start of the next.
TEST(WideFopen, LineEndsAcrossReadChunksAndFormattedIo) {
    TempDirectory dir;
    std::string disk;
    std::string expected;
    // The lines are three bytes long, so the carriage returns sit at offsets 3i+1 and drift
    // against any power-of-two buffer. With reads of 4096 bytes, for example, the second would end
    // at offset 8191 = 3*2730+1, a carriage return. The 9000 bytes reach past that point.
    for (int i = 0; i < 3000; ++i) {
        disk += "x\r\n";
        expected += "x\n";
    }
    WriteBytes(dir.file("long.txt"), disk);
    EXPECT_EQ(expected, ReadAllThrough(dir.wide("long.txt"), u"r"));

    // Formatted calls must pass through the same translation as the byte-wise ones, so the numbers
    // are written with fprintf and read back with fscanf.
    FILE* f = _wfopen(dir.wide("numbers.txt").c_str(), u"w");
    ASSERT_NE(nullptr, f);
    std::fprintf(f, "%d %d\n", 1, 2);
    std::fclose(f);
    f = _wfopen(dir.wide("numbers.txt").c_str(), u"r");
    ASSERT_NE(nullptr, f);
    int a = 0, b = 0;
    EXPECT_EQ(2, std::fscanf(f, "%d %d", &a, &b));
    std::fclose(f);
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
}

TEST(WideFopen, AppendAndUnicodePaths) {
    TempDirectory dir;
    const std::u16string path = dir.wide("Forr\xC3\xB3 \xF0\x9F\x8E\xA7.cfg");
    // The order matters: w creates the file with one line, then a must add a second one and
    // translate its line end too. The name holds a two-byte UTF-8 letter and a four-byte character
    // that becomes a surrogate pair in UTF-16, so the wide path must convert back to exactly the
    // same bytes.
    for (const WCHAR* mode : {u"w", u"a"}) {
        FILE* f = _wfopen(path.c_str(), mode);
        ASSERT_NE(nullptr, f);
        std::fputs("x\n", f);
        std::fclose(f);
    }
    EXPECT_EQ("x\r\nx\r\n", ReadBytes(dir.file("Forr\xC3\xB3 \xF0\x9F\x8E\xA7.cfg")));
}

TEST(WideFopen, RefusedModesAndMissingFiles) {
    TempDirectory dir;
    for (const WCHAR* mode : {u"", u"q", u"rz", u"w, ccs=UTF-8"}) {
        // Successful calls need not reset errno, so it is cleared before each attempt to keep an
        // old value from satisfying the check.
        errno = 0;
        EXPECT_EQ(nullptr, _wfopen(dir.wide("x").c_str(), mode));
        EXPECT_EQ(EINVAL, errno);
    }
    errno = 0;
    EXPECT_EQ(nullptr, _wfopen(dir.wide("missing").c_str(), u"r"));
    EXPECT_EQ(ENOENT, errno);
    mkdir(dir.file("folder").c_str(), 0755);
    errno = 0;
    // On Linux a plain fopen can open a directory for reading and fails only at the first read, so
    // this refusal has to be made by _wfopen.
    EXPECT_EQ(nullptr, _wfopen(dir.wide("folder").c_str(), u"r"));  // a directory is no file to read
    EXPECT_EQ(EACCES, errno);
}

// Writing to a full medium must show as a failed close, which is what lets
// a careful writer keep the old file.
TEST(WideFopen, FullMediumFailsTheClose) {
    FILE* f = _wfopen(u"/dev/full", u"w");
    ASSERT_NE(nullptr, f);
    // The three characters and line end fit in the stream's buffer, so the result of fputs says
    // nothing about the device; the failure appears when fclose writes the buffer out.
    std::fputs("1 2\n", f);
    EXPECT_NE(0, std::fclose(f));
}

TEST(FileMoves, ReplaceExistingOnlyWhenAsked) {
    TempDirectory dir;
    WriteBytes(dir.file("new"), "new");
    WriteBytes(dir.file("old"), "old");
    SetLastError(0);
    // With no flags an existing target blocks the move, and its old content must survive the
    // attempt.
    EXPECT_FALSE(MoveFileExW(dir.wide("new").c_str(), dir.wide("old").c_str(), 0));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    EXPECT_EQ("old", ReadBytes(dir.file("old")));

    EXPECT_TRUE(MoveFileExW(dir.wide("new").c_str(), dir.wide("old").c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ("new", ReadBytes(dir.file("old")));
    // The source name must be gone afterwards, which tells a move from a copy.
    EXPECT_NE(0, access(dir.file("new").c_str(), F_OK));

    SetLastError(0);
    // The target exists here and only the source is missing, so the error must speak of the
    // source. By now "old" holds the moved content.
    EXPECT_FALSE(MoveFileExW(dir.wide("gone").c_str(), dir.wide("old").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST(FileMoves, DeleteRemoveAndRename) {
    TempDirectory dir;
    WriteBytes(dir.file("a"), "a");
    WriteBytes(dir.file("b"), "b");
    EXPECT_EQ(-1, _wrename(dir.wide("a").c_str(), dir.wide("b").c_str()));  // never replaces
    EXPECT_EQ(EACCES, errno);
    // This succeeds only if the refused rename above left "a" in place.
    EXPECT_EQ(0, _wrename(dir.wide("a").c_str(), dir.wide("c").c_str()));
    EXPECT_EQ("a", ReadBytes(dir.file("c")));
    EXPECT_EQ(0, _wremove(dir.wide("c").c_str()));
    EXPECT_TRUE(DeleteFileW(dir.wide("b").c_str()));
    SetLastError(0);
    // The second deletion of the same name finds nothing, which must be told apart from the
    // directory refused below.
    EXPECT_FALSE(DeleteFileW(dir.wide("b").c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    mkdir(dir.file("d").c_str(), 0755);
    SetLastError(0);
    EXPECT_FALSE(DeleteFileW(dir.wide("d").c_str()));  // a directory is not a file
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
}

}  // namespace
