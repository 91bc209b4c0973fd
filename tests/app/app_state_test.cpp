// The program-wide state before start-up.
#include <gtest/gtest.h>

#include "app/app_state.h"

namespace {

TEST(AppState, StartsWithSpotifyAndAskingAndNoDialogAnswer) {
    const AppState fresh;
    EXPECT_EQ(ServiceSpotify, fresh.SelectedService);
    EXPECT_EQ(OpenModeAsk, fresh.CurrentOpenMode);
    EXPECT_EQ(-1, fresh.DialogResult);
    EXPECT_EQ(0, fresh.ScrollOffset);
    EXPECT_FALSE(fresh.RememberChoice);
    EXPECT_FALSE(fresh.DialogRunning);
    EXPECT_EQ(nullptr, fresh.MainWindow);
    EXPECT_EQ(ServiceSpotify, g_app.SelectedService);  // the global too, before any settings are read
    EXPECT_EQ(OpenModeAsk, g_app.CurrentOpenMode);
}

}  // namespace
