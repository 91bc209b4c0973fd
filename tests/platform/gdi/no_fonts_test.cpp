// A machine without any usable font: the first text says once on standard
// error which fonts were looked for and that text cannot be drawn, and the
// program goes on (drawing nothing legible) instead of failing.
//
// The process gets a font configuration without a single font directory
// before fontconfig first reads one, so this is a test executable of its own.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "surface_fixture.h"

namespace {

// Runs before main, and so before the first fontconfig call. The one font
// directory is empty (without any, fontconfig would use the system's).
const bool kNoFontsConfigured = [] {
    char dir[] = "/tmp/zumbalo-no-fonts-XXXXXX";
    if (!mkdtemp(dir)) return false;
    std::string path = std::string(dir) + "/fonts.conf";
    std::string config = std::string("<?xml version=\"1.0\"?>\n<fontconfig><dir>") + dir + "/none</dir><cachedir>" +
                         dir + "/cache</cachedir></fontconfig>\n";
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    bool written = std::fputs(config.c_str(), file) >= 0;
    std::fclose(file);
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
    static std::string made = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return written;
}();

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(SurfaceTest, WithoutFontsTheFirstTextSaysSoOnce) {
    ASSERT_TRUE(kNoFontsConfigured);
    testing::internal::CaptureStderr();
    HFONT font = CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    HGDIOBJ previous = SelectObject(dc_, font);
    RECT r{0, 0, 60, 40};
    DrawTextW(dc_, u"Forró", -1, &r, DT_SINGLELINE);
    HFONT other = CreateFontW(24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Courier New");
    SelectObject(dc_, other);
    TextOutW(dc_, 0, 0, u"Zumbalo", 7);
    SelectObject(dc_, previous);
    DeleteObject(font);
    DeleteObject(other);
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Occurrences(said, "text cannot be drawn"), 1) << said;
    EXPECT_EQ(Occurrences(said, "\n"), 1) << "one line: " << said;
    for (const char* family : {"Segoe UI", "Open Sans", "Sans"}) EXPECT_NE(said.find(family), std::string::npos) << family;
}
