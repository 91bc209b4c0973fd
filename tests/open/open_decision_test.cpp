// Where a tile click goes for every open mode, service and dialog answer.
#include "open/open_decision.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs tables of inputs through the two decision functions and compares the path each one picks.
// DecideOpen works from the open mode and service of a click, while DecideAnswer works from a
// dialog answer and the remember box and also says whether to save a new mode. PathName turns both
// the expected and the actual path into words, so a failure prints a readable name.
const char* PathName(OpenPath path) {
    switch (path) {
    case OpenPathAsk: return "ask";
    case OpenPathNothing: return "nothing";
    case OpenPathSpotifyApp: return "spotify app";
    case OpenPathNoApp: return "no-app message";
    case OpenPathBrowser: return "browser";
    }
    // An unlisted path ends up here. A new OpenPath value needs its own case above, or two
    // different unlisted paths would compare as equal.
    return "?";
}

TEST(DecideOpen, OpenModeAndServiceChooseThePath) {
    struct Case {
        OpenMode mode;
        Service service;
        OpenPath expected;
    };
    const Case cases[] = {
        {OpenModeAsk, ServiceSpotify, OpenPathAsk},
        {OpenModeAsk, ServiceDeezer, OpenPathAsk},
        {OpenModeAsk, ServiceYouTubeMusic, OpenPathAsk},
        {OpenModeApp, ServiceSpotify, OpenPathSpotifyApp},
        {OpenModeApp, ServiceDeezer, OpenPathNoApp},
        {OpenModeApp, ServiceYouTubeMusic, OpenPathNoApp},
        {OpenModeBrowser, ServiceSpotify, OpenPathBrowser},
        {OpenModeBrowser, ServiceDeezer, OpenPathBrowser},
        {OpenModeBrowser, ServiceYouTubeMusic, OpenPathBrowser},
        // Any other mode reads as the browser.
        {7, ServiceSpotify, OpenPathBrowser},
        {-1, ServiceDeezer, OpenPathBrowser},
    };
    // The service matters only in application mode: Spotify goes to its app, while Deezer and
    // YouTube Music go to the message.
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", service " + std::to_string(c.service));
        OpenDecision decision = DecideOpen(c.mode, c.service);
        EXPECT_STREQ(PathName(c.expected), PathName(decision.path));
        EXPECT_FALSE(decision.rememberAnswer) << "only a dialog answer can change the open mode";
    }
}

// Saving follows the tick and a real answer, not whether something could be opened: the
// application answer for Deezer leads to the no-app message and is still saved.
TEST(DecideAnswer, AnswerAndRememberBoxChoosePathAndSaving) {
    struct Case {
        int answer;
        bool remember;
        Service service;
        OpenPath expected;
        bool saves;
    };
    const Case cases[] = {
        {OpenModeApp, false, ServiceSpotify, OpenPathSpotifyApp, false},
        {OpenModeApp, true, ServiceSpotify, OpenPathSpotifyApp, true},
        {OpenModeApp, true, ServiceDeezer, OpenPathNoApp, true},
        {OpenModeApp, false, ServiceYouTubeMusic, OpenPathNoApp, false},
        {OpenModeBrowser, false, ServiceSpotify, OpenPathBrowser, false},
        {OpenModeBrowser, true, ServiceYouTubeMusic, OpenPathBrowser, true},
        // Cancelled or closed: nothing opens and nothing is saved, even ticked.
        {-1, false, ServiceSpotify, OpenPathNothing, false},
        {-1, true, ServiceDeezer, OpenPathNothing, false},
        // The open-folder dialog has no button for 0; were it answered, the
        // click would go to the browser rather than ask again.
        {OpenModeAsk, false, ServiceSpotify, OpenPathBrowser, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer) + (c.remember ? ", ticked" : ", not ticked") +
                     ", service " + std::to_string(c.service));
        OpenDecision decision = DecideAnswer(c.answer, c.remember, c.service);
        EXPECT_STREQ(PathName(c.expected), PathName(decision.path));
        EXPECT_EQ(c.saves, decision.rememberAnswer);
        // The new mode is compared only when it is to be saved, so these tests promise nothing
        // about its value otherwise.
        if (c.saves) {
            EXPECT_EQ(c.answer, decision.newMode);
        }
    }
}

TEST(NoAppMessage, EachServiceHasItsOwnQuestion) {
    EXPECT_EQ(MsgSpotifyMissing, NoAppMessage(ServiceSpotify));
    EXPECT_EQ(MsgDeezerNoApp, NoAppMessage(ServiceDeezer));
    EXPECT_EQ(MsgYouTubeNoApp, NoAppMessage(ServiceYouTubeMusic));
}

}  // namespace
