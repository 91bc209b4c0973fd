// A start that finds a record of texts valid for its fonts takes faces,
// widths and drawn texts from it (the values here are made up, so that only
// the record can have given them), loads the fonts for anything else, and
// then writes down what it measured and drew, keeping the record's images.
// A record written for other fonts is not used. Its own process: the record
// is read once, before any font is made, from a private cache folder.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/gdi/font_fingerprint.h"
#include "platform/gdi/recorded_texts.h"
#include "surface_fixture.h"
#include "tests/support/rect_assert.h"
#include "tests/support/temp_directory.h"

namespace {

using platform::gdi::RecordedFace;
using platform::gdi::RecordedRun;
using platform::gdi::RecordedTexts;

// Made before main: the record is read from this folder.
const testsupport::TempDirectory g_cacheFolder("zumbalo-recorded-texts");
const std::string g_cache = g_cacheFolder.path().string();
const bool kCacheReady = !g_cache.empty() && setenv("XDG_CACHE_HOME", g_cache.c_str(), 1) == 0;

constexpr COLORREF kRed = RGB(255, 0, 0);

// One face at 20 pixels with metrics no font has, one text measured in it and
// one drawn: a 4 x 3 block of red where its glyphs would be.
RecordedTexts MadeUpRecord(const std::string& fingerprint) {
    RecordedTexts record;
    record.fingerprint = fingerprint;
    RecordedFace& face = record.faces.emplace_back();
    face.request.face = u"Segoe UI";
    face.request.height = 20;
    face.request.weight = FW_NORMAL;
    face.family = "Sans";
    face.size = 16 * PANGO_SCALE;
    face.ascent = 15;
    face.descent = 5;
    face.cellHeight = 20;
    face.emHeight = 16;
    face.charWidths = platform::gdi::CharWidths{7, 19};
    face.widths = {{"recorded", 123}};
    RecordedRun& run = face.runs.emplace_back();
    run.utf8 = "recorded";
    run.colour = RGB(0, 0, 0);
    run.ink = {0, -10, 4, 3};
    run.logical = {0, -15, 123, 20};
    run.painted = true;
    run.originX = 0;
    run.originY = 10;
    run.width = 4;
    run.height = 3;
    for (int i = 0; i < 12; ++i) run.pixels.insert(run.pixels.end(), {0, 0, 255, 255});  // B G R A
    return record;
}

void WriteRecord(const RecordedTexts& record) {
    std::ofstream(platform::gdi::RecordedTextsPath(), std::ios::binary) << platform::gdi::FormatRecordedTexts(record);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(SurfaceTest, ARecordForTheseFontsStandsInForThemAndOneForOthersDoesNot) {
    ASSERT_TRUE(kCacheReady);
    std::filesystem::create_directories(g_cache + "/zumbalo");
    std::string fingerprint = platform::gdi::FontFingerprint(platform::gdi::FontconfigPaths());

    WriteRecord(MadeUpRecord("exe build 00\n"));
    EXPECT_FALSE(platform::gdi::BeginRecordingTexts()) << "a record for another program or other fonts";
    WriteRecord(MadeUpRecord(fingerprint));
    ASSERT_TRUE(platform::gdi::BeginRecordingTexts());

    HFONT font = CreateFontW(20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    SelectObject(dc_, font);
    SetBkMode(dc_, TRANSPARENT);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(dc_, &tm));
    EXPECT_EQ(tm.tmAscent, 15);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmMaxCharWidth, 19);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc_, u"recorded", 8, &size));
    EXPECT_EQ(size.cx, 123);

    // The baseline at 5 + 15, the image's origin 10 rows down in it.
    ASSERT_TRUE(TextOutW(dc_, 5, 5, u"recorded", 8));
    EXPECT_EQ(Count(kRed, 5, 10, 9, 13), 12);
    testsupport::ExpectRect(InkBox(), RECT{5, 10, 9, 13}, "the ink");

    // Anything else is measured and drawn by the fonts themselves.
    ASSERT_TRUE(GetTextExtentPoint32W(dc_, u"xyz", 3, &size));
    EXPECT_GT(size.cx, 10);
    EXPECT_LT(size.cx, 60);
    Open(64, 48);
    SelectObject(dc_, font);
    SetBkMode(dc_, TRANSPARENT);
    ASSERT_TRUE(TextOutW(dc_, 5, 5, u"xyz", 3));
    RECT ink = InkBox();
    EXPECT_LT(ink.left, ink.right) << "the fonts drew it";
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 0);

    // What the first picture used is written down: the record's image kept,
    // the new text drawn by the fonts.
    std::string before = ReadFile(platform::gdi::RecordedTextsPath());
    platform::gdi::EndRecordingTexts(true);
    auto written = platform::gdi::ParseRecordedTexts(ReadFile(platform::gdi::RecordedTextsPath()));
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(platform::gdi::FormatRecordedTexts(*written), before);
    EXPECT_TRUE(platform::gdi::FingerprintHolds(written->fingerprint));
    ASSERT_EQ(written->faces.size(), 1u);
    const RecordedFace& face = written->faces[0];
    EXPECT_EQ(face.ascent, 15);
    EXPECT_EQ(face.charWidths->average, 7);
    ASSERT_EQ(face.runs.size(), 2u);
    EXPECT_EQ(face.runs[0].utf8, "recorded");
    EXPECT_EQ(face.runs[0].pixels, MadeUpRecord("").faces[0].runs[0].pixels);
    EXPECT_EQ(face.runs[1].utf8, "xyz");
    EXPECT_TRUE(face.runs[1].painted);
    EXPECT_GT(face.runs[1].width * face.runs[1].height, 0);
    bool measured = false;
    for (const auto& [text, width] : face.widths) measured = measured || (text == "xyz" && width == size.cx);
    EXPECT_TRUE(measured) << "the width measured by the fonts is in it";
    DeleteObject(font);
}
