// Every paint makes its brushes and pens and deletes them again; only the five
// fonts and the dialog's brush are made once and kept (and the layer makes some
// permanent objects, system-colour brushes and its message-box font, on first
// use). A painting path that forgets a DeleteObject shows here as objects
// piling up while the program is used, long before a user would notice.
#include <cstdlib>

#include "platform/gdi/gdi_objects.h"
#include "tests/scenario/open_helpers.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using GdiObjectsTest = ScenarioTest;

size_t Live() { return platform::gdi::LiveObjectCount(); }

// Opens the open-mode dialog; the next step cancels it.
void OpenModeDialog() { ClickCentre(g_app.OpenModeButton); }

void ShowFailedBrowserBox() { ClickCentre(g_app.Tiles[1]); }

void AnswerBox() { AnswerMessageBox(FindMessageBox(), u"OK"); }

void CancelModeDialog() {
    HWND dialog = FindChoiceDialog(kModeDialogTitle);
    ASSERT_NE(nullptr, dialog);
    ClickCentre(GetDlgItem(dialog, IdDialogCancel));
}

TEST_F(GdiObjectsTest, UsingTheProgramLeavesNoObjectsBehind) {
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    WriteSettings("0 2\r\n");  // browser mode: a tile click opens at once
    headless::SetShellResult([](const std::u16string&) { return 2; });  // and fails
    size_t atStart = 0, afterDialogs = 0, afterBoxes = 0;
    Run({[&] { atStart = Live(); },
         [] { ClickCentre(g_app.SearchBox); },
         [] { headless::TypeText("forró"); },
         [] {
             for (int i = 0; i < 5; ++i) headless::PressKey(VK_BACK);
         },
         [] { ClickCentre(g_app.ServiceButtons[ServiceDeezer]); },
         [] { ClickCentre(g_app.ServiceButtons[ServiceSpotify]); },
         [] { headless::Wheel(g_app.FolderPanel, 200, 200, -360); },
         [] { headless::Wheel(g_app.FolderPanel, 200, 200, 360); },  // back to the top
         [] { headless::ResizeClient(g_app.MainWindow, 717, 600); },
         [] { headless::MouseDown(g_app.Tiles[0], 40, 40); },
         [] { headless::MouseUp(g_app.Tiles[0], 40, 400); },  // released outside: no click
         [&] { EXPECT_EQ(atStart, Live()) << "typing, services, scrolling, sizing and pressing"; },
         // Two of each first, so whatever is made once is made.
         OpenModeDialog, CancelModeDialog, OpenModeDialog, CancelModeDialog,
         [&] { afterDialogs = Live(); },
         OpenModeDialog, CancelModeDialog, OpenModeDialog, CancelModeDialog,
         [&] { EXPECT_EQ(afterDialogs, Live()) << "two more dialogs"; },
         ShowFailedBrowserBox, AnswerBox, ShowFailedBrowserBox, AnswerBox,
         [&] { afterBoxes = Live(); },
         ShowFailedBrowserBox, AnswerBox, ShowFailedBrowserBox, AnswerBox,
         [&] {
             EXPECT_EQ(afterBoxes, Live()) << "two more message boxes";
             EXPECT_EQ(4u, headless::ShellRequests().size()) << "each click reached the shell and its box";
         }});
}

}  // namespace
}  // namespace scenario
