// The record of the first picture's texts: what is written reads back the
// same, and a file that was cut short, damaged or made to look like one reads
// as nothing at all (a start then simply loads its fonts), without a crash or
// a large allocation.
#include "platform/gdi/recorded_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::gdi::FormatRecordedTexts;
using platform::gdi::ParseRecordedTexts;
using platform::gdi::RecordedFace;
using platform::gdi::RecordedRun;
using platform::gdi::RecordedTexts;

RecordedRun Run(const char* utf8, COLORREF colour, int width, int height) {
    RecordedRun run;
    run.utf8 = utf8;
    run.colour = colour;
    run.ink = {1, -9, std::max(0, width - 2), 11};
    run.logical = {0, -12, width, 16};
    run.painted = true;
    run.originX = 3;
    run.originY = 13;
    run.width = width;
    run.height = height;
    for (int i = 0; i < width * height * 4; ++i) run.pixels.push_back(static_cast<unsigned char>(i * 7));
    return run;
}

// Two faces: one with everything a face can have recorded, one with little.
RecordedTexts Sample() {
    RecordedTexts record;
    record.fingerprint = "exe build 0123\npath d 4096 1.5 7\t/usr/share/fonts\n";
    RecordedFace& title = record.faces.emplace_back();
    title.request.face = u"Segoe UI";
    title.request.height = 30;
    title.request.weight = 700;
    title.family = "Open Sans";
    title.size = 22 * PANGO_SCALE + 17;
    title.ascent = 23;
    title.descent = 7;
    title.cellHeight = 30;
    title.emHeight = 22;
    title.charWidths = platform::gdi::CharWidths{11, 24};
    title.lineMetrics = platform::gdi::LineMetrics{3, -7, 2};
    title.widths = {{"Zumbalo", 101}, {"\xF0\x9F\x8E\xA7 Zumbalo", 131}, {"Forr\xC3\xB3", 57}};
    title.runs.push_back(Run("\xF0\x9F\x8E\xA7 Zumbalo", RGB(255, 255, 255), 9, 5));
    RecordedRun hidden = Run("Forr\xC3\xB3", RGB(20, 30, 40), 0, 0);
    hidden.painted = false;  // drawn where it could not show: no image
    title.runs.push_back(hidden);
    title.runs.push_back(Run(" ", RGB(1, 2, 3), 0, 0));  // painted, no ink
    RecordedFace& plain = record.faces.emplace_back();
    plain.request.face = u"MS Shell Dlg";
    plain.request.height = -11;
    plain.request.italic = true;
    plain.request.underline = true;
    plain.family = "Sans";
    plain.size = 11 * PANGO_SCALE;
    return record;
}

TEST(RecordedTexts, WhatIsWrittenReadsBack) {
    RecordedTexts record = Sample();
    std::string bytes = FormatRecordedTexts(record);
    auto read = ParseRecordedTexts(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(FormatRecordedTexts(*read), bytes);
    ASSERT_EQ(read->faces.size(), 2u);
    const RecordedFace& title = read->faces[0];
    EXPECT_EQ(read->fingerprint, record.fingerprint);
    EXPECT_EQ(title.request, record.faces[0].request);
    EXPECT_EQ(title.family, "Open Sans");
    EXPECT_EQ(title.size, 22 * PANGO_SCALE + 17);
    ASSERT_TRUE(title.charWidths && title.lineMetrics);
    EXPECT_EQ(title.charWidths->widest, 24);
    EXPECT_EQ(title.lineMetrics->strikeOutOffset, -7);
    EXPECT_EQ(title.widths, record.faces[0].widths);
    ASSERT_EQ(title.runs.size(), 3u);
    EXPECT_EQ(title.runs[0].pixels, record.faces[0].runs[0].pixels);
    EXPECT_EQ(title.runs[0].ink.y, -9);
    EXPECT_FALSE(title.runs[1].painted);
    EXPECT_TRUE(title.runs[2].painted);
    EXPECT_FALSE(read->faces[1].charWidths || read->faces[1].lineMetrics);
    EXPECT_TRUE(read->faces[1].request.underline);
}

TEST(RecordedTexts, ARecordCutShortAnywhereOrWithMoreAfterItReadsAsNothing) {
    std::string bytes = FormatRecordedTexts(Sample());
    for (size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_FALSE(ParseRecordedTexts(std::string_view(bytes).substr(0, length))) << "cut at " << length;
    }
    EXPECT_FALSE(ParseRecordedTexts(bytes + '\0'));
    EXPECT_FALSE(ParseRecordedTexts("zumbalo texts 2\n" + bytes.substr(16)));
    EXPECT_FALSE(ParseRecordedTexts("faces 3\n16 400 0 0 0 Segoe UI\n"));
}

// Values that no start writes: each makes the whole record unreadable.
TEST(RecordedTexts, ValuesOutOfTheirRangeMakeTheRecordUnreadable) {
    struct Case {
        const char* name;
        std::function<void(RecordedTexts&)> damage;
    } cases[] = {
        {"a height no font has", [](RecordedTexts& r) { r.faces[0].request.height = 5000; }},
        {"a weight past 1000", [](RecordedTexts& r) { r.faces[0].request.weight = 2000; }},
        {"a face name longer than Windows allows",
         [](RecordedTexts& r) { r.faces[0].request.face = std::u16string(40, u'a'); }},
        {"a colour with bits above blue's", [](RecordedTexts& r) { r.faces[0].runs[0].colour = 0x01000000; }},
        {"an em of nothing", [](RecordedTexts& r) { r.faces[1].size = 0; }},
        {"a negative width", [](RecordedTexts& r) { r.faces[0].widths[0].second = -1; }},
        {"a negative ink width", [](RecordedTexts& r) { r.faces[0].runs[0].ink.width = -5; }},
        {"an underline of no thickness", [](RecordedTexts& r) { r.faces[0].lineMetrics->thickness = 0; }},
        {"more faces than a start makes",
         [](RecordedTexts& r) { r.faces.resize(65, r.faces[1]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedTexts record = Sample();
        c.damage(record);
        EXPECT_FALSE(ParseRecordedTexts(FormatRecordedTexts(record)));
    }
}

// Counts and sizes are checked against what is left of the file before
// anything is made for them.
TEST(RecordedTexts, AnImageLargerThanTheFileHoldsIsNotRead) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"8192 x 8192", 8192, 8192}, {"past the largest side", 9000, 1}, {"a negative side", -4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedTexts record = Sample();
        RecordedRun& run = record.faces[0].runs[0];
        run.width = c.width;
        run.height = c.height;  // the pixels stay the 9 x 5 there are
        EXPECT_FALSE(ParseRecordedTexts(FormatRecordedTexts(record)));
    }
}

}  // namespace
