// The Windows executable as it ships: a 64-bit GUI program for Windows Vista's
// frame metrics or later, that needs nothing beside it but the system's own
// DLLs, and carries its icon and manifest. Built by scripts/build-windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "pe_image.h"

namespace {

// Reads the built executable through pe::Read and checks its headers, imports, resources and
// message texts, then checks that the reader turns down damaged copies. The small helpers here
// compare DLL names without regard to case, load files, search the image for UTF-16 text and read
// a PNG's size. PeCheckTest parses the executable anew for each of its tests, while the damage
// test works on raw bytes and a temporary file.
std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsSystemDll(const std::string& name) {
    static const std::set<std::string> system = {"user32.dll", "gdi32.dll", "shell32.dll", "kernel32.dll",
                                                 "msvcrt.dll", "ucrtbase.dll"};
    std::string lower = Lower(name);
    // An rfind that may only start at position 0 is a prefix test. The C runtime is split over
    // many api-ms-win-crt- DLLs, so they are matched by prefix instead of being listed.
    return system.count(lower) > 0 || lower.rfind("api-ms-win-crt-", 0) == 0;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector and no error, so callers check the size
    // before they rely on the bytes.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Text as the program's UTF-16 literals lie in the image.
std::vector<uint8_t> Utf16Le(const std::u16string& text) {
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        // Low byte first: u'W' becomes 57 00.
        bytes.push_back(static_cast<uint8_t>(unit & 0xff));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

bool Holds(const std::vector<uint8_t>& image, const std::u16string& text) {
    std::vector<uint8_t> needle = Utf16Le(text);
    // Compares bytes at each position, without regard to sections or alignment, so a text counts
    // wherever it lies in the image.
    return std::search(image.begin(), image.end(), needle.begin(), needle.end()) != image.end();
}

// The width and height in a PNG's header.
bool PngSize(const std::vector<uint8_t>& png, int& width, int& height) {
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes and the first chunk's length and type another 8, which puts the
    // width at 16 and the height at 20. The 24 bytes demanded here are what keeps be32 inside the
    // vector.
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return false;
    auto be32 = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    width = be32(16);
    height = be32(20);
    return true;
}

class PeCheckTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use image_ without
    // checking that it was read.
    void SetUp() override {
        std::string error;
        std::optional<pe::Image> read = pe::Read(ZUMBALO_WINDOWS_EXE, error);
        ASSERT_TRUE(read.has_value()) << ZUMBALO_WINDOWS_EXE << ": " << error << " (scripts/build-windows builds it)";
        image_ = std::move(*read);
    }
    pe::Image image_;
};

TEST_F(PeCheckTest, IsA64BitGuiProgramForTheNewFrameMetrics) {
    EXPECT_EQ(image_.machine, pe::kMachineAmd64);
    EXPECT_EQ(image_.magic, pe::kMagicPe32Plus);
    EXPECT_EQ(image_.subsystem, pe::kSubsystemWindowsGui);
    // Below 6.0 Windows gives the windows the old frame without the padded
    // border, and the client area would no longer be 1004 x 701.
    EXPECT_GE(image_.subsystemMajor * 100 + image_.subsystemMinor, 600)
        << "subsystem version " << image_.subsystemMajor << "." << image_.subsystemMinor;
}

// Checks both directions: each import must be a system DLL, and the four the program cannot do
// without must be there. The C runtime is allowed but not demanded, as its name depends on the
// toolchain.
TEST_F(PeCheckTest, ImportsOnlyTheSystemsDlls) {
    std::set<std::string> imported;
    for (const std::string& dll : image_.importedDlls) {
        EXPECT_TRUE(IsSystemDll(dll)) << dll << " would have to lie beside the executable";
        // Stored in lower case because the lookups below use lower-case names, while import tables
        // spell them in mixed case.
        imported.insert(Lower(dll));
    }
    for (const char* needed : {"user32.dll", "gdi32.dll", "shell32.dll", "kernel32.dll"})
        EXPECT_EQ(imported.count(needed), 1u) << needed << " is not imported";
}

TEST_F(PeCheckTest, IconGroupOneHoldsTheSevenPngImages) {
    std::optional<std::vector<uint8_t>> group = image_.Resource(pe::kResourceGroupIcon, 1);
    ASSERT_TRUE(group.has_value()) << "no icon group 1";
    std::optional<std::vector<pe::GroupEntry>> entries = pe::ReadIconGroup(*group);
    ASSERT_TRUE(entries.has_value()) << "malformed icon group";
    std::vector<int> sizes;
    for (const pe::GroupEntry& entry : *entries) {
        // The group entry has one byte for each side, so 256 does not fit and is written as 0.
        int size = entry.width == 0 ? 256 : entry.width;
        SCOPED_TRACE("icon " + std::to_string(size));
        sizes.push_back(size);
        EXPECT_EQ(entry.height == 0 ? 256 : entry.height, size);
        EXPECT_EQ(entry.bitCount, 32);
        // The group only lists the images; each one is a resource of its own, found by the id in
        // its entry.
        std::optional<std::vector<uint8_t>> icon = image_.Resource(pe::kResourceIcon, entry.iconId);
        ASSERT_TRUE(icon.has_value()) << "the group names icon " << entry.iconId << ", which is missing";
        int width = 0, height = 0;
        ASSERT_TRUE(PngSize(*icon, width, height)) << "not stored as PNG";
        // The size is stored twice, in the group entry and in the PNG header, and the two have to
        // agree.
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
    }
    std::sort(sizes.begin(), sizes.end());
    // Sorted first, so the order inside the group does not matter. A size that occurs twice still
    // fails, because the vectors would differ in length.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(PeCheckTest, TheManifestIsTheOneInRes) {
    std::optional<std::vector<uint8_t>> manifest = image_.Resource(pe::kResourceManifest, 1);
    ASSERT_TRUE(manifest.has_value()) << "no manifest resource 1";
    std::vector<uint8_t> source = FileBytes(ZUMBALO_SOURCE_DIR "/res/zumbalo.manifest");
    // Stops here when the source manifest could not be read, so that this is not reported as a
    // difference.
    ASSERT_FALSE(source.empty());
    // Byte for byte, so a change in line endings alone fails too.
    EXPECT_TRUE(*manifest == source) << "the embedded manifest differs from res/zumbalo.manifest ("
                                     << manifest->size() << " bytes against " << source.size() << ")";
}

// On Windows the messages keep naming Windows; only the other builds name
// their own system.
TEST_F(PeCheckTest, TheMessagesNameWindows) {
    for (const std::u16string& text :
         {std::u16string(u"oficial comum para Windows, então a playlist"),
          std::u16string(u"oficial comum para Windows (só como atalho/PWA"),
          std::u16string(u"navegador padrão definido no Windows e tente de novo.")}) {
        EXPECT_TRUE(Holds(image_.bytes, text)) << "missing: " << std::string(text.begin(), text.end());
    }
    // These fragments belong to the other builds' wording; finding one would mean that the wrong
    // texts were compiled in.
    EXPECT_FALSE(Holds(image_.bytes, u"para Linux"));
    EXPECT_FALSE(Holds(image_.bytes, u"definido no sistema"));
}

// The reader refuses damaged files rather than reading past their end.
TEST(PeReaderTest, RefusesDamagedImages) {
    std::vector<uint8_t> good = FileBytes(ZUMBALO_WINDOWS_EXE);
    // The damage functions write to fixed positions up to 0x3F and cut to 0x100 bytes, so the good
    // file must be longer than that for them to do what their names say.
    ASSERT_GT(good.size(), 1024u);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The PE pointer is little-endian, so setting its last byte, at 0x3F, to 0x7f moves it to
    // 0x7f000000 or beyond.
    const Case cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"no MZ", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"PE pointer past the end", [](std::vector<uint8_t>& b) { b[0x3C + 3] = 0x7f; }},
        {"cut inside the headers", [](std::vector<uint8_t>& b) { b.resize(0x100); }},
    };
    char pattern[] = "/tmp/zumbalo-pe-XXXXXX";
    // mkstemp replaces the X's in the array with a unique name and creates the file. The
    // descriptor is closed at once because the file is written and read by name.
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that damage does not add up.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before pe::Read opens it. Truncating removes what a longer earlier case left
        // behind.
        std::ofstream(pattern, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::string error;
        EXPECT_FALSE(pe::Read(pattern, error).has_value());
        EXPECT_FALSE(error.empty());
    }
    std::remove(pattern);
}

}  // namespace
