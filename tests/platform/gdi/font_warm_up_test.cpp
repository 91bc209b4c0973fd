// The start-up warm-up with the face list it finds in the cache folder: a
// damaged or stale list changes no font, and afterwards the list names the
// faces this run made. Its own process: the warm-up runs once, before any
// other font call, with a private cache folder.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gdi/font_warm_up.h"
#include "platform/gdi/remembered_faces.h"
#include "surface_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

// Made before main: the warm-up must find this folder.
const testsupport::TempDirectory g_cacheFolder("zumbalo-warm-up");
const std::string g_cache = g_cacheFolder.path().string();
const bool kCacheReady = !g_cache.empty() && setenv("XDG_CACHE_HOME", g_cache.c_str(), 1) == 0;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(SurfaceTest, ADamagedOrStaleFaceListChangesNoFont) {
    ASSERT_TRUE(kCacheReady);
    std::string path = platform::gdi::RememberedFacesPath();
    ASSERT_EQ(path, g_cache + "/zumbalo/faces");
    std::filesystem::create_directories(g_cache + "/zumbalo");
    {
        // A stale list (a face this run never asks for, at an odd size), then
        // garbage, as a crash in the middle of a write might leave it.
        std::ofstream out(path, std::ios::binary);
        out << "faces 3\n-200 900 1 1 1 No Such Face\n+\xf0\x9f\x8e\xa7xyz\n16 400 0 0 0 Segoe UI\n+\xff\xfe\n\x01\x02 garbage \xff\n30 7";
    }
    platform::gdi::StartFontWarmUp();
    platform::gdi::FinishFontWarmUp();

    struct Case {
        int height, weight;
    } cases[] = {{16, 400}, {30, 700}, {13, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height));
        HFONT font = CreateFontW(c.height, 0, 0, 0, c.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                 u"Segoe UI");
        SelectObject(dc_, font);
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(dc_, &tm));
        EXPECT_EQ(tm.tmHeight, c.height);
        EXPECT_EQ(tm.tmWeight, c.weight);
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32W(dc_, u"Forró", 5, &size));
        EXPECT_GT(size.cx, c.height);
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }

    // The characters a face draws are remembered with it.
    HFONT title = CreateFontW(30, 0, 0, 0, 700, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    SelectObject(dc_, title);
    TextOutW(dc_, 0, 0, u"\U0001F3A7 Zumbalo", 10);
    TextOutW(dc_, 0, 0, u"Zumbalo Forró", 13);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(title);
    platform::gdi::SaveRememberedFaces();

    auto remembered = platform::gdi::ParseRememberedFaces(ReadFile(path));
    auto find = [&](int height, int weight) -> const platform::gdi::RememberedFace* {
        for (const auto& r : remembered)
            if (r.request.height == height && r.request.weight == weight && r.request.face == u"Segoe UI") return &r;
        return nullptr;
    };
    ASSERT_NE(find(16, 400), nullptr);
    ASSERT_NE(find(30, 700), nullptr) << "a face made this run is added";
    ASSERT_NE(find(13, 600), nullptr);
    EXPECT_EQ(find(30, 700)->drawn, "\xF0\x9F\x8E\xA7 ZumbaloFró") << "each character once, in the order drawn";
    EXPECT_EQ(find(16, 400)->drawn, "") << "the damaged characters are gone, and it drew none";
    EXPECT_EQ(ReadFile(path).find("garbage"), std::string::npos) << "the damaged part is gone";
    EXPECT_EQ(ReadFile(path).find("No Such Face"), std::string::npos) << "a face this run did not use is gone";
}
