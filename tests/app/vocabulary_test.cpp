// The display texts of services and open modes.
#include <gtest/gtest.h>

#include <string>

#include "app/vocabulary.h"

namespace {

// Compares the display texts of open modes and services character by character, and expects mode
// values just outside the valid range (-1 and 3) and further off (7) to read like the ask mode.
TEST(ModeLabel, NamesTheTwoFixedModesAndAsksForAnythingElse) {
    struct Case {
        OpenMode mode;
        std::u16string label;
    } cases[] = {
        {OpenModeAsk, u"Perguntar sempre"},
        {OpenModeApp, u"Sempre no aplicativo"},
        {OpenModeBrowser, u"Sempre no navegador"},
        {7, u"Perguntar sempre"},
        {-1, u"Perguntar sempre"},
        {3, u"Perguntar sempre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(c.label, std::u16string(ModeLabel(c.mode)));
    }
}

// The std::u16string on the left makes this a comparison of characters, not of pointers.
TEST(ServiceName, NamesTheThreeServices) {
    EXPECT_EQ(std::u16string(u"Spotify"), ServiceName(ServiceSpotify));
    EXPECT_EQ(std::u16string(u"Deezer"), ServiceName(ServiceDeezer));
    EXPECT_EQ(std::u16string(u"YouTube Music"), ServiceName(ServiceYouTubeMusic));
}

}  // namespace
