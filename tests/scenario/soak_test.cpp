// A long random walk through the real program on the headless screen: clicks
// anywhere (dialogs and message boxes included), the wheel, typing with
// accents and editing keys, resizing from below the minimum to huge,
// minimising and restoring, services and open modes, with the shell
// succeeding or failing at random. After every event the program must still
// be in a sound state:
//   - the scroll offset lies within the content;
//   - the tiles shown are exactly those an independent filter of the service
//     and the search text gives;
//   - the settings file holds the service and open mode in force;
//   - no GDI object is left behind;
//   - the main window is enabled exactly when no modal window is up;
//   - every link handed to the shell is a clean https or spotify link of the
//     catalogue.
// At the end the program closes with exit code 0.
//
// The walk is repeatable: CI runs it with a fixed seed, and a failure names
// the seed and the event. To run it by hand with another seed or longer:
//     ZUMBALO_SOAK_SEED=12345 ZUMBALO_SOAK_EVENTS=200000 build/tests/scenario/soak_scenarios
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/gdi/gdi_objects.h"
#include "tests/scenario/open_helpers.h"
#include "tests/scenario/scenario_fixture.h"
#include "tests/scenario/soak_checks.h"

namespace scenario {
namespace {

constexpr unsigned long long kDefaultSeed = 20261220;
constexpr int kDefaultEvents = 20000;
// A screen large enough for a huge window (a window can be as large as the
// screen and its frame).
constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;
// Enough to answer every window a click can leave up, one after the other.
constexpr int kClosingSteps = 12;

unsigned long long FromEnvironment(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtoull(text, nullptr, 0);
}

// Texts typed as an input method delivers them: accents, capitals, signs the
// names hold, and a few that match nothing.
const char* const kTyped[] = {
    "a", "e", "o", "r", "s", "n", "d", "forro", "forró", "FORRÓ", "modão", "MODAO", "pé", "PE", "ç", "Ç",
    "ã", "É", "í", "ú", "&", " ", "  ", "x", "ß", "æ", "🎧", "sertanejo", "Novo", "rock", "1", "-",
};

const int kEditingKeys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END,
                            VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_UP, VK_DOWN};

class SoakTest : public ScenarioTest {
protected:
    unsigned long long seed_ = FromEnvironment("ZUMBALO_SOAK_SEED", kDefaultSeed);
    int events_ = static_cast<int>(FromEnvironment("ZUMBALO_SOAK_EVENTS", kDefaultEvents));
    std::mt19937_64 random_{seed_};
    int event_ = 0;                  // events done so far
    std::string failure_;            // the first broken invariant, if any
    std::deque<std::string> recent_; // the last events, to tell what led there
    size_t gdiBaseline_ = 0;
    std::set<std::u16string> links_ = CatalogueLinks();

    int Below(int n) { return n > 0 ? static_cast<int>(random_() % static_cast<unsigned long long>(n)) : 0; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    void Log(const std::string& what) {
        recent_.push_back(std::to_string(event_) + ": " + what);
        if (recent_.size() > 24) recent_.pop_front();
    }

    void Fail(const std::string& what) {
        if (!failure_.empty()) return;
        std::ostringstream text;
        text << "after event " << event_ << " of the walk with seed " << seed_ << ": " << what
             << "\nthe events that led there:\n";
        for (const std::string& line : recent_) text << "  " << line << "\n";
        text << "repeat with ZUMBALO_SOAK_SEED=" << seed_ << " ZUMBALO_SOAK_EVENTS=" << events_;
        failure_ = text.str();
    }

    // The modal window on top, if one is up.
    static HWND ModalWindow() {
        for (HWND window : headless::TopLevelWindows()) {
            if (!IsWindowVisible(window) || window == g_app.MainWindow) continue;
            const std::u16string name = ClassName(window);
            if (name == u"DialogoEscolha" || name == u"#32770") return window;
        }
        return nullptr;
    }

    static std::string Name(HWND window) {
        if (window == g_app.MainWindow) return "main window";
        if (window == g_app.FolderPanel) return "folder panel";
        if (window == g_app.SearchBox) return "search box";
        if (window == g_app.OpenModeButton) return "open-mode button";
        for (int s = 0; s < SERVICE_COUNT; ++s) {
            if (window == g_app.ServiceButtons[s]) return "service button " + std::to_string(s);
        }
        for (int i = 0; i < FOLDER_COUNT; ++i) {
            if (window == g_app.Tiles[i]) return "tile " + std::to_string(i);
        }
        std::string text;
        for (char16_t c : WindowText(window)) text += c < 128 ? static_cast<char>(c) : '?';
        return "control " + std::to_string(GetDlgCtrlID(window)) + " \"" + text + "\"";
    }

    // A window the pointer may land on: the modal window or one of its
    // controls while one is up (mostly), otherwise the main window, its
    // controls or a tile.
    HWND SomeTarget() {
        HWND modal = ModalWindow();
        if (modal && !Chance(10)) {
            std::vector<HWND> children = Children(modal);
            if (children.empty() || Chance(20)) return modal;
            return children[Below(static_cast<int>(children.size()))];
        }
        switch (Below(6)) {
            case 0: return g_app.MainWindow;
            case 1: return g_app.FolderPanel;
            case 2: return g_app.SearchBox;
            case 3: return g_app.ServiceButtons[Below(SERVICE_COUNT)];
            case 4: return Chance(30) ? g_app.OpenModeButton : g_app.Tiles[Below(FOLDER_COUNT)];
            default: return g_app.Tiles[Below(FOLDER_COUNT)];
        }
    }

    // A point in or just around a window's client area (the panel's scroll
    // bar lies just right of its client area).
    POINT SomePoint(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        return {Between(-4, client.right + 20), Between(-4, client.bottom + 4)};
    }

    void Click() {
        HWND target = SomeTarget();
        RECT client{};
        GetClientRect(target, &client);
        const POINT p = Chance(60) ? POINT{client.right / 2, client.bottom / 2} : SomePoint(target);
        Log("click " + Name(target) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
        headless::Click(target, p.x, p.y);
    }

    void DoubleClick() {
        HWND target = SomeTarget();
        const POINT p = SomePoint(target);
        Log("double click " + Name(target));
        headless::DoubleClick(target, p.x, p.y);
    }

    // Press in one place, release in another: a drag of the thumb, or a
    // button released outside itself.
    void Drag() {
        HWND from = SomeTarget();
        HWND to = Chance(50) ? from : SomeTarget();
        const POINT a = SomePoint(from);
        const POINT b = SomePoint(to);
        Log("drag from " + Name(from) + " to " + Name(to));
        headless::MoveMouse(from, a.x, a.y);
        headless::MouseDown(from, a.x, a.y);
        headless::MoveMouse(to, b.x, b.y);
        headless::MouseUp(to, b.x, b.y);
    }

    void Wheel() {
        static const int kDeltas[] = {120, -120, 240, -240, 1, -1, 3, -3, 360, -600};
        HWND target = SomeTarget();
        const POINT p = SomePoint(target);
        const int delta = kDeltas[Below(10)];
        Log("wheel " + std::to_string(delta) + " on " + Name(target));
        headless::Wheel(target, p.x, p.y, delta);
    }

    void Type() {
        const char* text = kTyped[Below(static_cast<int>(sizeof kTyped / sizeof kTyped[0]))];
        Log(std::string("type \"") + text + "\"");
        headless::TypeText(text);
    }

    void EditingKey() {
        if (Chance(30)) {
            Log("backspace");
            return headless::PressKey(VK_BACK);
        }
        const int choice = Below(16);
        if (choice < 12) {
            const bool shift = Chance(20);
            Log("key " + std::to_string(kEditingKeys[choice]) + (shift ? " with shift" : ""));
            headless::PressKey(kEditingKeys[choice], false, shift);
            return;
        }
        const char letters[] = {'A', 'C', 'V', 'X'};  // select all, copy, paste, cut
        Log(std::string("ctrl+") + letters[choice - 12]);
        headless::PressKey(letters[choice - 12], true, false);
    }

    void Resize() {
        int width = 0, height = 0;
        switch (Below(10)) {
            case 0: case 1: width = Between(0, 700); height = Between(0, 540); break;  // at or below the minimum
            case 9: width = Between(1920, kScreenWidth); height = Between(1080, kScreenHeight); break;  // huge
            default: width = Between(640, 1920); height = Between(480, 1080); break;
        }
        Log("resize to " + std::to_string(width) + "x" + std::to_string(height));
        headless::ResizeClient(g_app.MainWindow, width, height);
    }

    // Minimised, the window takes no clicks, so it is brought back soon.
    void FrameCommand() {
        const int roll = Below(10);
        if (roll < 3 && !IsIconic(g_app.MainWindow)) {
            Log("minimise");
            headless::Minimize(g_app.MainWindow);
        } else if (roll < 5 && !IsIconic(g_app.MainWindow)) {
            Log("maximise");
            headless::Maximize(g_app.MainWindow);
        } else {
            Log("restore");
            headless::Restore(g_app.MainWindow);
        }
    }

    void CloseModal() {
        HWND modal = ModalWindow();
        if (!modal) return Click();
        Log("close box of " + Name(modal));
        headless::Close(modal);
    }

    // A folder the user can see, clicked where it shows inside the panel, so
    // that clicks open folders often.
    void ClickTile() {
        RECT panel{};
        GetClientRect(g_app.FolderPanel, &panel);
        std::vector<std::pair<int, RECT>> shown;
        for (int i = 0; i < FOLDER_COUNT; ++i) {
            RECT tile = RectIn(g_app.Tiles[i], g_app.FolderPanel);
            RECT part{};
            if (IsWindowVisible(g_app.Tiles[i]) && IntersectRect(&part, &tile, &panel)) shown.push_back({i, part});
        }
        if (shown.empty()) return Click();
        const auto& [index, part] = shown[Below(static_cast<int>(shown.size()))];
        const int x = Between(part.left, part.right - 1);
        const int y = Between(part.top, part.bottom - 1);
        Log("click tile " + std::to_string(index) + " at panel " + std::to_string(x) + "," + std::to_string(y));
        headless::Click(g_app.FolderPanel, x, y);
    }

    void RandomEvent() {
        if (IsIconic(g_app.MainWindow) && Chance(10)) return FrameCommand();
        const int roll = Below(100);
        if (roll < 24) return Click();
        if (roll < 34) return ClickTile();
        if (roll < 37) return DoubleClick();
        if (roll < 41) return Drag();
        if (roll < 50) return Wheel();
        if (roll < 64) return Type();
        if (roll < 74) return EditingKey();
        if (roll < 80) return Resize();
        if (roll < 83) return FrameCommand();
        if (roll < 86) return CloseModal();
        if (roll < 93) {
            // Straight at the controls that change state, so services and
            // open modes change often enough.
            HWND target = Chance(70) ? g_app.ServiceButtons[Below(SERVICE_COUNT)] : g_app.OpenModeButton;
            Log("click " + Name(target));
            return ClickCentre(target);
        }
        if (roll < 97) {
            Log("click into the search box");
            return ClickCentre(g_app.SearchBox);
        }
        // What a user does to start a new search: select everything, delete it.
        Log("clear the search box");
        ClickCentre(g_app.SearchBox);
        headless::PressKey('A', true, false);
        headless::PressKey(VK_BACK);
    }

    // Answers whatever modal window is up, the way a user gets rid of it.
    void Dismiss() {
        HWND modal = ModalWindow();
        if (!modal) return;
        if (ClassName(modal) == u"DialogoEscolha") {
            Log("cancel the dialog");
            ClickCentre(GetDlgItem(modal, IdDialogCancel));
            return;
        }
        // A message box: its last button is "Não" on a question, "OK" otherwise.
        std::vector<HWND> buttons;
        for (HWND child : Children(modal)) {
            const std::u16string name = ClassName(child);
            if (name == u"BUTTON" || name == u"Button") buttons.push_back(child);
        }
        if (buttons.empty()) return Fail("a message box without buttons");
        Log("answer the message box with " + Name(buttons.back()));
        ClickCentre(buttons.back());
    }

    void CheckInvariants() {
        RECT panel{};
        GetClientRect(g_app.FolderPanel, &panel);
        const int maxOffset = std::max(0, g_app.ContentHeight - static_cast<int>(panel.bottom));
        if (g_app.ScrollOffset < 0 || g_app.ScrollOffset > maxOffset) {
            Fail("scroll offset " + std::to_string(g_app.ScrollOffset) + " outside 0.." + std::to_string(maxOffset));
        }

        const std::u16string query = WindowText(g_app.SearchBox);
        const std::vector<int> expected = ExpectedTiles(g_app.SelectedService, query);
        std::vector<int> shown;
        for (int i = 0; i < FOLDER_COUNT; ++i) {
            if (GetWindowLongW(g_app.Tiles[i], GWL_STYLE) & WS_VISIBLE) shown.push_back(i);
        }
        if (shown != expected) {
            Fail("tiles shown differ from the filter of service " + std::to_string(g_app.SelectedService) +
                 " and a query of " + std::to_string(query.size()) + " units: " + std::to_string(shown.size()) +
                 " shown, " + std::to_string(expected.size()) + " expected");
        }

        char line[16];
        std::snprintf(line, sizeof line, "%d %d\r\n", g_app.SelectedService, g_app.CurrentOpenMode);
        if (ReadSettings() != std::optional<std::string>(line)) {
            Fail("the settings file does not hold service " + std::to_string(g_app.SelectedService) +
                 " and open mode " + std::to_string(g_app.CurrentOpenMode));
        }

        const size_t live = platform::gdi::LiveObjectCount();
        if (live != gdiBaseline_) {
            Fail(std::to_string(live) + " live GDI objects instead of " + std::to_string(gdiBaseline_));
        }

        const bool modalUp = ModalWindow() != nullptr;
        if ((IsWindowEnabled(g_app.MainWindow) != FALSE) == modalUp) {
            Fail(modalUp ? "the main window is enabled under a modal window"
                         : "the main window is disabled with no modal window up");
        }

        // Each request is judged once and then forgotten, so a long walk
        // does not pile them up.
        for (const std::u16string& link : headless::ShellRequests()) {
            if (!IsCleanLink(link) || links_.count(link) == 0) {
                std::string ascii;
                for (char16_t c : link) ascii += c < 128 && c >= 32 ? static_cast<char>(c) : '?';
                Fail("the shell was handed \"" + ascii + "\"");
            }
        }
        headless::ClearShellRequests();
    }

    // The same path every time at the start: both dialogs, both kinds of
    // message box, twice each, so the objects the program and the layer make
    // once on first use exist before the count is taken. The system-colour
    // brushes, which the layer also makes on first use and keeps, are all
    // made up front.
    std::vector<headless::Step> WarmUp() {
        std::vector<headless::Step> steps;
        steps.push_back([] {
            for (int index = 0; index < platform::gdi::SystemColourCount(); ++index) GetSysColorBrush(index);
        });
        for (int round = 0; round < 2; ++round) {
            steps.push_back([] { ClickCentre(g_app.OpenModeButton); });
            steps.push_back([this] { Dismiss(); });
            steps.push_back([] { ClickCentre(g_app.Tiles[0]); });  // asks first
            steps.push_back([] { ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogApp)); });
            steps.push_back([this] { Dismiss(); });  // the application is missing: "Não"
            steps.push_back([] { ClickCentre(g_app.Tiles[1]); });
            steps.push_back([] { ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogBrowser)); });
            steps.push_back([this] { Dismiss(); });  // the browser failed: "OK"
        }
        return steps;
    }
};

TEST_F(SoakTest, RandomWalkKeepsEveryInvariant) {
    std::printf("[ SOAK     ] seed %llu, %d events (ZUMBALO_SOAK_SEED, ZUMBALO_SOAK_EVENTS)\n", seed_, events_);
    std::fflush(stdout);
    headless::Install(kScreenWidth, kScreenHeight);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    WriteSettings("0 0\r\n");  // Spotify, asking: the warm-up meets the dialog first
    bool failShell = true;
    headless::SetShellResult([this, &failShell](const std::u16string&) {
        if (failShell) return 2;
        return Chance(60) ? 42 : 2;
    });

    std::vector<headless::Step> steps = WarmUp();
    steps.push_back([this, &failShell] {
        failShell = false;
        if (ModalWindow()) Fail("the warm-up left a window up");
        gdiBaseline_ = platform::gdi::LiveObjectCount();
        CheckInvariants();
    });
    for (int i = 0; i < events_; ++i) {
        steps.push_back([this] {
            if (!failure_.empty()) return;
            ++event_;
            RandomEvent();
            CheckInvariants();
        });
    }
    for (int i = 0; i < kClosingSteps; ++i) {
        steps.push_back([this] {
            Dismiss();
            if (failure_.empty()) CheckInvariants();
        });
    }
    steps.push_back([this] {
        if (ModalWindow()) Fail("a modal window is still up at the end");
    });
    {
        SCOPED_TRACE("soak seed " + std::to_string(seed_));
        Run(std::move(steps));
    }
    EXPECT_EQ("", failure_);
    EXPECT_EQ(events_, event_) << "the walk stopped early";
    unsetenv("LC_ALL");
}

// The walk's own judges must tell wrong from right, or the walk proves nothing.
TEST(SoakChecks, TellCleanLinksFromOthers) {
    struct Case {
        const char16_t* link;
        bool clean;
    } cases[] = {
        {u"https://open.spotify.com/playlist/37i9dQZF1DXdSjVZQzv2tl", true},
        {u"https://www.deezer.com/br/search/Forr%C3%B3%20Novo/playlist", true},
        {u"https://music.youtube.com/search?q=Piseiro%20%26%20Pisadinha", true},
        {u"spotify:playlist:37i9dQZF1DXdSjVZQzv2tl", true},
        {u"spotify:search:Forr%C3%B3%20Novo", true},
        {u"https://music.youtube.com/search?q=Forró", false},
        {u"https://open.spotify.com/search/a b", false},
        {u"https://open.spotify.com/search/%2", false},
        {u"https://open.spotify.com/search/%zz", false},
        {u"https://user@open.spotify.com/", false},
        {u"https://open.spotify.com\\@evil/", false},
        {u"https://.spotify.com/x", false},
        {u"http://open.spotify.com/playlist/37i9dQZF1DXdSjVZQzv2tl", false},
        {u"file:///etc/passwd", false},
        {u"javascript:alert(1)", false},
        {u"spotify:playlist:37i9dQZF1DXdSjVZQzv2t", false},
        {u"spotify:playlist:37i9dQZF1DXdSjVZQzv2tl;x", false},
        {u"spotify:search:", false},
        {u"https://open.spotify.com/playlist/x\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.clean, IsCleanLink(c.link)) << std::string(c.link, c.link + std::char_traits<char16_t>::length(c.link));
    }
    for (const std::u16string& link : CatalogueLinks()) {
        EXPECT_TRUE(IsCleanLink(link)) << std::string(link.begin(), link.end());
    }
}

// Tiles by service and query, against hand-counted cases.
TEST(SoakChecks, FilterAsTheUserSeesIt) {
    EXPECT_EQ(37u, ExpectedTiles(ServiceSpotify, u"").size());
    EXPECT_EQ(35u, ExpectedTiles(ServiceDeezer, u"").size());
    EXPECT_EQ((std::vector<int>{4, 5, 22, 26, 27, 34, 36}), ExpectedTiles(ServiceSpotify, u"FORRÓ"));
    EXPECT_EQ((std::vector<int>{2}), ExpectedTiles(ServiceYouTubeMusic, u"modao"));
    EXPECT_EQ((std::vector<int>{14, 21}), ExpectedTiles(ServiceSpotify, u"pé"));
    EXPECT_TRUE(ExpectedTiles(ServiceSpotify, u"ß").empty());
    EXPECT_TRUE(ExpectedTiles(ServiceSpotify, u"  ").empty());
}

}  // namespace
}  // namespace scenario
