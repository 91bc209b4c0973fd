// What a tile click opens, for every open mode and service: the dialog's
// answers with and without the remember box, the no-application messages with
// Yes and No, a shell that refuses the spotify: link and then takes or refuses
// the web link, and what is saved and shown afterwards.
#include <stdlib.h>

#include <optional>

#include "catalogue/catalogue.h"
#include "open/open_folder.h"
#include "tests/scenario/open_helpers.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

enum Link { App, Web };

// A shell that refuses spotify: links, web links, both or neither, answering
// with the values on either side of the line between failure and success.
void RefuseLinks(bool refuseApp, bool refuseWeb) {
    headless::SetShellResult([=](const std::u16string& link) {
        bool isApp = link.rfind(u"spotify:", 0) == 0;
        return (isApp ? refuseApp : refuseWeb) ? 32 : 33;
    });
}

// The dialog's part of a click: which button answers, and whether the
// remember box is ticked first. Close stands for the caption's close box.
constexpr int kNoDialog = 0;
constexpr int kCloseBox = -1;

// The message boxes, as the user must read them.
constexpr const char16_t* kSpotifyMissing =
    u"O aplicativo Spotify não parece estar instalado neste computador.\n\nQuer abrir a playlist no navegador?";
constexpr const char16_t* kDeezerNoApp =
    u"O Deezer não tem um aplicativo oficial comum para Linux, então a playlist abre pelo navegador.\n\n"
    u"Quer abrir no navegador agora?";
constexpr const char16_t* kYouTubeNoApp =
    u"O YouTube Music não tem um aplicativo oficial comum para Linux (só como atalho/PWA do navegador), então a "
    u"playlist abre pelo navegador.\n\nQuer abrir no navegador agora?";
constexpr const char16_t* kBrowserFailed =
    u"Não consegui abrir o navegador. Confira se há um navegador padrão definido no sistema e tente de novo.";

struct Box {
    const char16_t* text;
    const char16_t* answer;  // "Sim", "Não" or "OK"
    UINT Flags() const { return text == kBrowserFailed ? MB_OK | MB_ICONWARNING : MB_YESNO | MB_ICONINFORMATION; }
};

struct ClickCase {
    const char* name;
    const char* settings;  // written without CR, so any rewrite shows
    int tile;
    int dialogButton;
    bool tick;
    bool refuseApp, refuseWeb;
    std::vector<Box> boxes;
    std::vector<Link> opened;
    const char* savedAfter;  // nullptr: the file is left as written
    OpenMode modeAfter;
};

class OpenClickTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Message-box buttons follow the locale; the program speaks Portuguese.
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
    }
    void RunCase(const ClickCase& c);
};

std::string ShotName(const char16_t* text) {
    if (text == kSpotifyMissing) return "box-spotify-missing";
    if (text == kDeezerNoApp) return "box-deezer-no-app";
    if (text == kYouTubeNoApp) return "box-youtube-no-app";
    return "box-browser-failed";
}

// Each message box shown is kept in `shown`, to compare with how the box
// should look.
std::vector<headless::Step> StepsFor(const ClickCase& c, std::vector<Picture>* shown) {
    std::vector<headless::Step> steps;
    steps.push_back([&c] { ClickCentre(g_app.Tiles[c.tile]); });
    if (c.dialogButton != kNoDialog) {
        if (c.tick) {
            steps.push_back([] {
                HWND dialog = FindChoiceDialog(kFolderDialogTitle);
                ASSERT_NE(nullptr, dialog) << "the click should ask first";
                ClickCentre(GetDlgItem(dialog, IdDialogRemember));
            });
        }
        steps.push_back([&c] {
            HWND dialog = FindChoiceDialog(kFolderDialogTitle);
            ASSERT_NE(nullptr, dialog) << "the click should ask first";
            EXPECT_FALSE(IsWindowEnabled(g_app.MainWindow));
            EXPECT_EQ(c.tick ? BST_CHECKED : BST_UNCHECKED,
                      SendMessageW(GetDlgItem(dialog, IdDialogRemember), BM_GETCHECK, 0, 0));
            if (c.dialogButton == kCloseBox) {
                headless::Close(dialog);
            } else {
                ClickCentre(GetDlgItem(dialog, c.dialogButton));
            }
        });
    }
    for (const Box& box : c.boxes) {
        steps.push_back([&box, shown] {
            HWND found = FindMessageBox();
            ASSERT_NE(nullptr, found) << "a message box should be showing";
            EXPECT_EQ(g_app.MainWindow, GetWindow(found, GW_OWNER));
            shown->push_back(ClientPicture(found));
            SaveShot(found, ShotName(box.text));
            AnswerMessageBox(found, box.answer);
        });
    }
    return steps;
}

std::vector<std::u16string> LinksOf(const ClickCase& c) {
    std::vector<std::u16string> links;
    for (Link link : c.opened) links.push_back(link == App ? AppLinkOf(c.tile) : WebLinkOf(c.tile, c.settings[0] - '0'));
    return links;
}

std::u16string CaptionFor(OpenMode mode) {
    return u"Onde abrir as pastas: " + std::u16string(ModeLabel(mode)) + u" (clique para mudar)";
}

void OpenClickTest::RunCase(const ClickCase& c) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    WriteSettings(c.settings);
    RefuseLinks(c.refuseApp, c.refuseWeb);
    std::vector<Picture> shown;
    std::vector<headless::Step> steps = StepsFor(c, &shown);
    steps.push_back([&c, this] {
        EXPECT_EQ(LinksOf(c), headless::ShellRequests());
        EXPECT_EQ(nullptr, FindChoiceDialog(kFolderDialogTitle));
        EXPECT_EQ(nullptr, FindMessageBox());
        EXPECT_TRUE(IsWindowEnabled(g_app.MainWindow));
        EXPECT_EQ(std::string(c.savedAfter != nullptr ? c.savedAfter : c.settings), ReadSettings().value_or("(none)"));
        EXPECT_EQ(c.modeAfter, g_app.CurrentOpenMode);
        EXPECT_EQ(CaptionFor(c.modeAfter), WindowText(g_app.OpenModeButton));
    });
    Run(std::move(steps));

    // Same pixels as a box the test shows itself: same text, icon and buttons.
    ASSERT_EQ(c.boxes.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(ShotName(c.boxes[i].text));
        EXPECT_TRUE(ReferenceMessageBox(c.boxes[i].text, c.boxes[i].Flags(), c.boxes[i].answer) == shown[i])
            << "the message box differs from the expected text and flags";
    }
}

TEST_F(OpenClickTest, AlwaysInTheBrowser) {
    const ClickCase cases[] = {
        {"Spotify", "0 2\n", 4, kNoDialog, false, false, false, {}, {Web}, nullptr, OpenModeBrowser},
        {"Deezer", "1 2\n", 4, kNoDialog, false, false, false, {}, {Web}, nullptr, OpenModeBrowser},
        {"YouTube Music", "2 2\n", 4, kNoDialog, false, false, false, {}, {Web}, nullptr, OpenModeBrowser},
        {"browser refused", "1 2\n", 2, kNoDialog, false, false, true, {{kBrowserFailed, u"OK"}}, {Web}, nullptr,
         OpenModeBrowser},
    };
    for (const ClickCase& c : cases) RunCase(c);
}

TEST_F(OpenClickTest, AlwaysInTheApplication) {
    const ClickCase cases[] = {
        {"Spotify application", "0 1\n", 4, kNoDialog, false, false, false, {}, {App}, nullptr, OpenModeApp},
        {"Deezer, Yes", "1 1\n", 4, kNoDialog, false, false, false, {{kDeezerNoApp, u"Sim"}}, {Web}, nullptr,
         OpenModeApp},
        {"Deezer, No", "1 1\n", 4, kNoDialog, false, false, false, {{kDeezerNoApp, u"Não"}}, {}, nullptr,
         OpenModeApp},
        {"YouTube Music, Yes", "2 1\n", 0, kNoDialog, false, false, false, {{kYouTubeNoApp, u"Sim"}}, {Web},
         nullptr, OpenModeApp},
        {"YouTube Music, No", "2 1\n", 0, kNoDialog, false, false, false, {{kYouTubeNoApp, u"Não"}}, {}, nullptr,
         OpenModeApp},
        {"Deezer, Yes, browser refused", "1 1\n", 4, kNoDialog, false, false, true,
         {{kDeezerNoApp, u"Sim"}, {kBrowserFailed, u"OK"}}, {Web}, nullptr, OpenModeApp},
    };
    for (const ClickCase& c : cases) RunCase(c);
}

TEST_F(OpenClickTest, SpotifyApplicationMissing) {
    const ClickCase cases[] = {
        {"No: nothing more", "0 1\n", 4, kNoDialog, false, true, false, {{kSpotifyMissing, u"Não"}}, {App}, nullptr,
         OpenModeApp},
        {"Yes: the browser opens", "0 1\n", 4, kNoDialog, false, true, false, {{kSpotifyMissing, u"Sim"}},
         {App, Web}, nullptr, OpenModeApp},
        {"Yes, browser refused too", "0 1\n", 4, kNoDialog, false, true, true,
         {{kSpotifyMissing, u"Sim"}, {kBrowserFailed, u"OK"}}, {App, Web}, nullptr, OpenModeApp},
        // The remembered answer is saved before the application is tried.
        {"asked, remembered, then missing", "0 0\n", 4, IdDialogApp, true, true, false,
         {{kSpotifyMissing, u"Não"}}, {App}, "0 1\r\n", OpenModeApp},
    };
    for (const ClickCase& c : cases) RunCase(c);
}

TEST_F(OpenClickTest, AskedEachTime) {
    const ClickCase cases[] = {
        {"Spotify, application, remembered", "0 0\n", 4, IdDialogApp, true, false, false, {}, {App}, "0 1\r\n",
         OpenModeApp},
        {"Spotify, application, once", "0 0\n", 4, IdDialogApp, false, false, false, {}, {App}, nullptr, OpenModeAsk},
        {"Spotify, browser, remembered", "0 0\n", 4, IdDialogBrowser, true, false, false, {}, {Web}, "0 2\r\n",
         OpenModeBrowser},
        {"Spotify, browser, once", "0 0\n", 8, IdDialogBrowser, false, false, false, {}, {Web}, nullptr,
         OpenModeAsk},
        {"Deezer, application, remembered", "1 0\n", 4, IdDialogApp, true, false, false, {{kDeezerNoApp, u"Sim"}},
         {Web}, "1 1\r\n", OpenModeApp},
        {"Deezer, browser, remembered", "1 0\n", 4, IdDialogBrowser, true, false, false, {}, {Web}, "1 2\r\n",
         OpenModeBrowser},
        {"YouTube Music, application, once, No", "2 0\n", 4, IdDialogApp, false, false, false,
         {{kYouTubeNoApp, u"Não"}}, {}, nullptr, OpenModeAsk},
        {"YouTube Music, browser, once", "2 0\n", 4, IdDialogBrowser, false, false, false, {}, {Web}, nullptr,
         OpenModeAsk},
        {"browser refused, still remembered", "0 0\n", 4, IdDialogBrowser, true, false, true,
         {{kBrowserFailed, u"OK"}}, {Web}, "0 2\r\n", OpenModeBrowser},
    };
    for (const ClickCase& c : cases) RunCase(c);
}

TEST_F(OpenClickTest, CancelledOrClosedDialogOpensAndSavesNothing) {
    const ClickCase cases[] = {
        {"cancel", "0 0\n", 4, IdDialogCancel, false, false, false, {}, {}, nullptr, OpenModeAsk},
        {"cancel with the box ticked", "1 0\n", 4, IdDialogCancel, true, false, false, {}, {}, nullptr, OpenModeAsk},
        {"close box with the box ticked", "2 0\n", 4, kCloseBox, true, false, false, {}, {}, nullptr, OpenModeAsk},
    };
    for (const ClickCase& c : cases) {
        RunCase(c);
        EXPECT_FALSE(g_app.RememberChoice);
        EXPECT_EQ(-1, g_app.DialogResult);
    }
}

// A remembered answer opens the next click at once; an answer given once asks
// again next time.
TEST_F(OpenClickTest, NextClickFollowsWhatWasRemembered) {
    struct Case {
        const char* name;
        bool tick;
        bool asksAgain;
    };
    const Case cases[] = {{"remembered", true, false}, {"once", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Run({[] { ClickCentre(g_app.Tiles[1]); },
             [&c] {
                 if (c.tick) ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogRemember));
             },
             [] { ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogBrowser)); },
             [] {
                 EXPECT_EQ(1u, headless::ShellRequests().size());
                 ClickCentre(g_app.Tiles[1]);
             },
             [&c] {
                 HWND dialog = FindChoiceDialog(kFolderDialogTitle);
                 EXPECT_EQ(c.asksAgain, dialog != nullptr);
                 if (dialog != nullptr) ClickCentre(GetDlgItem(dialog, IdDialogBrowser));
             },
             [] {
                 std::vector<std::u16string> twice(2, WebLinkOf(1, ServiceSpotify));
                 EXPECT_EQ(twice, headless::ShellRequests());
             }});
    }
}

// The second press of a double click arrives as the tile's double-click
// notification, which opens the folder again.
TEST_F(OpenClickTest, DoubleClickOpensTwice) {
    struct Case {
        const char* name;
        const char* settings;
        Link link;
    };
    const Case cases[] = {{"application", "0 1\n", App}, {"browser", "1 2\n", Web}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        WriteSettings(c.settings);
        Run({[] { headless::DoubleClick(g_app.Tiles[7], 100, 60); },
             [&c] {
                 std::u16string link = c.link == App ? AppLinkOf(7) : WebLinkOf(7, c.settings[0] - '0');
                 EXPECT_EQ(std::vector<std::u16string>(2, link), headless::ShellRequests());
             }});
    }
}

// The exact links opening a folder hands to the shell: a known playlist, or
// the service's search for the folder's name where none is known. Most of
// these tiles lie below the fold, so the folder is opened as a click would.
TEST_F(OpenClickTest, EveryFolderOpensAPlaylistOrASearch) {
    struct Case {
        const char* settings;
        int tile;
        bool refuseApp;  // the application link is refused and Yes is answered
        std::vector<std::u16string> links;
    } const cases[] = {
        {"0 1\n", 0, false, {u"spotify:playlist:37i9dQZEVXbMXbN3EUUhlg"}},
        {"0 1\n", 3, false, {u"spotify:search:Piseiro%20%26%20Pisadinha"}},
        {"0 1\n", 36, true,
         {u"spotify:search:Forr%C3%B3%20Novo%20Extra", u"https://open.spotify.com/search/Forr%C3%B3%20Novo%20Extra/playlists"}},
        {"0 2\n", 23, false, {u"https://open.spotify.com/playlist/37i9dQZF1DXdNL0ldoQCGi"}},
        {"0 2\n", 18, false, {u"https://open.spotify.com/search/Eletrofunk%20%2F%20MTG/playlists"}},
        {"1 2\n", 4, false, {u"https://www.deezer.com/pt/playlist/6880421184"}},
        {"1 2\n", 21, false, {u"https://www.deezer.com/pt/search/P%C3%A9%20de%20Serra%20e%20Xote/playlist"}},
        {"1 2\n", 29, false, {u"https://www.deezer.com/br/playlist/11943608401"}},
        {"1 2\n", 30, false, {u"https://www.deezer.com/br/search/Brega/playlist"}},
        {"2 2\n", 0, false, {u"https://music.youtube.com/playlist?list=PL4fGSI1pDJn7rGBE8kEC0CqTa1nMh9AKB"}},
        {"2 2\n", 11, false, {u"https://music.youtube.com/search?q=Ax%C3%A9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings, 3) + ", tile " + std::to_string(c.tile));
        StartAfresh();
        WriteSettings(c.settings);
        RefuseLinks(c.refuseApp, false);
        std::vector<headless::Step> steps = {[&c] { OpenFolder(c.tile); }};
        if (c.refuseApp) steps.push_back([] { AnswerMessageBox(FindMessageBox(), u"Sim"); });
        steps.push_back([&c] { EXPECT_EQ(c.links, headless::ShellRequests()); });
        Run(std::move(steps));
    }
}

// A bonus folder has no Deezer or YouTube Music link. Its tile is hidden then,
// but were it opened, the browser path finds no link and does nothing at all.
TEST_F(OpenClickTest, FolderWithoutALinkOpensNothing) {
    const char* settings[] = {"1 2\n", "2 2\n", "2 1\n"};
    for (const char* s : settings) {
        SCOPED_TRACE(s);
        StartAfresh();
        WriteSettings(s);
        Run({[] {
                 ASSERT_FALSE(IsWindowVisible(g_app.Tiles[35]));
                 OpenFolderInBrowser(35);
                 if (g_app.CurrentOpenMode == OpenModeBrowser) OpenFolder(36);
             },
             [] {
                 EXPECT_TRUE(headless::ShellRequests().empty());
                 EXPECT_EQ(nullptr, FindMessageBox());
             }});
    }
}

}  // namespace
}  // namespace scenario
