// The remembered face list: what is written reads back the same, and a file
// that was damaged, cut short or written by something else yields only the
// lines that are faces (or nothing), never a face that was not in it.
#include "platform/gdi/remembered_faces.h"

#include <gtest/gtest.h>

namespace {

using platform::gdi::FontRequest;
using platform::gdi::RememberedFace;

// The defaults give a plain face with an empty `drawn`, the value the damaged-file test compares
// against, so changing a default changes what that test accepts.
RememberedFace Request(const char16_t* face, int height, int weight, bool italic = false, bool underline = false,
                       const char* drawn = "") {
    RememberedFace r;
    r.request.face = face;
    r.request.height = height;
    r.request.weight = weight;
    r.request.italic = italic;
    r.request.underline = underline;
    r.drawn = drawn;
    return r;
}

}  // namespace

TEST(RememberedFaces, WhatIsWrittenReadsBack) {
    // The list mixes values that could upset a line-based format: an emoji and a space in `drawn`,
    // a negative height, both flags set, a non-ASCII face name, and an empty name with zero height
    // and weight.
    std::vector<RememberedFace> faces = {Request(u"Segoe UI", 30, 700, false, false, "\xF0\x9F\x8E\xA7 Zumbalo"),
                                         Request(u"Segoe UI", -11, 400, true, true), Request(u"Forró Sans", 13, 600),
                                         Request(u"", 0, 0)};
    EXPECT_EQ(platform::gdi::ParseRememberedFaces(platform::gdi::FormatRememberedFaces(faces)), faces);
}

TEST(RememberedFaces, AListLongerThanTheLimitIsCut) {
    std::vector<RememberedFace> faces;
    // The heights run from 10 to 49, so no two faces are equal and the check on the first one
    // shows that the cut falls at the end of the list. The limit has to stay at 40 or below for
    // the size check to hold.
    for (int i = 0; i < 40; ++i) faces.push_back(Request(u"Segoe UI", 10 + i, 400));
    auto read = platform::gdi::ParseRememberedFaces(platform::gdi::FormatRememberedFaces(faces));
    ASSERT_EQ(read.size(), platform::gdi::kRememberedFaceLimit);
    EXPECT_EQ(read.front(), faces.front());
}

TEST(RememberedFaces, DamagedFilesGiveOnlyTheirSoundLines) {
    struct Case {
        const char* name;
        // A std::string, not a C string, so that the noise case keeps its NUL bytes; the length of
        // 11 given there counts the three at its end.
        std::string text;
        size_t faces;
    } cases[] = {
        {"empty", "", 0},
        {"another format", "faces 2\n16 400 0 0 0 0 Segoe UI\n", 0},
        {"no format line", "16 400 0 0 0 Segoe UI\n", 0},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), 0},
        {"cut inside a line", "faces 3\n16 400 0 0 0 Segoe UI\n30 70", 1},
        {"flags that are not 0 or 1", "faces 3\n16 400 2 0 0 Segoe UI\n16 400 0 0 0 Segoe UI\n", 1},
        {"a flag missing", "faces 3\n16 400 0 0 Segoe UI\n", 0},
        {"absurd height", "faces 3\n99999999 400 0 0 0 Segoe UI\n", 0},
        {"negative weight", "faces 3\n16 -5 0 0 0 Segoe UI\n", 0},
        {"words for numbers", "faces 3\nbig bold 0 0 0 Segoe UI\n", 0},
        {"face name too long", "faces 3\n16 400 0 0 0 " + std::string(40, 'x') + "\n", 0},
        {"no final line break", "faces 3\n16 400 0 0 0 Segoe UI", 1},
        {"characters that are not UTF-8", "faces 3\n16 400 0 0 0 Segoe UI\n+\xff\xfe\x80\n", 1},
        {"characters with no face before them", "faces 3\n+abc\n16 400 0 0 0 Segoe UI\n", 1},
        {"too many characters", "faces 3\n16 400 0 0 0 Segoe UI\n+" + std::string(600, 'a') + "\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = platform::gdi::ParseRememberedFaces(c.text);
        ASSERT_EQ(read.size(), c.faces);
        // The sound lines in the table describe the same face, so one expected value serves them.
        // A case with another face would need its own.
        for (const RememberedFace& r : read) EXPECT_EQ(r, Request(u"Segoe UI", 16, 400));
    }
}
