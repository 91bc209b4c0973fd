// The choice dialog on the real program: both kinds with every control in its
// place, the tick on the mode in force, the centring on a main window that may
// be partly off screen, a folder name with an ampersand in the heading, the
// white-on-dark colours, modality, and the answers of the open-mode kind.
#include <stdlib.h>

#include "open/choice_dialog.h"
#include "tests/scenario/open_helpers.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using OpenDialogTest = ScenarioTest;

constexpr COLORREF kDialogBackground = RGB(23, 19, 34);
constexpr COLORREF kButtonFace = RGB(240, 240, 240);

// One child of the dialog as it should be.
struct Control {
    // Serves as the lookup key as well as the expected text, so it must be unique within one
    // dialog. The pointer is not owned: a string built at run time has to outlive the check.
    const char16_t* text;
    const char16_t* className;
    DWORD typeBits;  // BS_ type for buttons, SS_NOPREFIX or 0 for statics
    RECT rect;       // client coordinates of the dialog
    int id;
    // A pointer to member instead of a handle, so the table only names the font and the handle is
    // read from g_app.Fonts when the check runs, while the program is up.
    HFONT UiFonts::*font;
};

// Changes only a to z and leaves everything else alone. That is enough for window class names,
// which Windows treats as case-insensitive, so "Button" and "BUTTON" must compare equal.
std::u16string Upper(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    }
    return text;
}

// Finds each expected control by its text and checks kind, place, id and font. A missing control
// ends this function through ASSERT_NE, but the calling step goes on with its next line.
void ExpectControls(HWND dialog, const std::vector<Control>& expected) {
    // The loop below looks only for wanted controls, so this count is what catches an extra child.
    EXPECT_EQ(expected.size(), Children(dialog).size());
    for (const Control& c : expected) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).c_str());
        HWND child = ChildWithText(dialog, c.text);
        ASSERT_NE(nullptr, child) << "no control with this text";
        EXPECT_EQ(Upper(c.className), Upper(ClassName(child)));
        DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // WS_POPUP is in the mask but not in the expected value, so a child that carries it fails.
        EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE), style & (WS_CHILD | WS_VISIBLE | WS_POPUP));
        // One side is a std::u16string so that the characters are compared; two bare pointers
        // would compare addresses.
        if (c.className == std::u16string(u"BUTTON")) {
            // The button type is a number in the low bits, not a set of flags, so the whole field
            // is compared: a default push button would not pass for BS_PUSHBUTTON.
            EXPECT_EQ(c.typeBits, style & BS_TYPEMASK);
        } else {
            // An expected 0 means the flag must be absent. With SS_NOPREFIX a static shows an
            // ampersand as it is; without it the ampersand turns into an underline mark for the
            // next letter.
            EXPECT_EQ(c.typeBits, style & SS_NOPREFIX);
        }
        RECT r = RectIn(child, dialog);
        EXPECT_EQ(c.rect.left, r.left);
        EXPECT_EQ(c.rect.top, r.top);
        EXPECT_EQ(c.rect.right, r.right);
        EXPECT_EQ(c.rect.bottom, r.bottom);
        EXPECT_EQ(c.id, GetDlgCtrlID(child));
        // Compares handles, so a second font that merely looks the same does not pass.
        EXPECT_EQ(reinterpret_cast<LRESULT>(g_app.Fonts.*c.font), SendMessageW(child, WM_GETFONT, 0, 0));
    }
}

// Pixels close to white: the strokes of white text, anti-aliased or not, on
// the dark background.
int BrightPixels(HWND window, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // With a tolerance of 40 each channel must be at least 215, far above the dialog
            // background, whose highest channel is 34. Faint edge pixels of a letter are therefore
            // not counted.
            if (Near(headless::Pixel(window, x, y), RGB(255, 255, 255), 40)) ++count;
        }
    }
    return count;
}

// The dialog window itself: class, styles, owner, size, modality.
void ExpectDialogWindow(HWND dialog, int outerHeight) {
    EXPECT_EQ(u"DialogoEscolha", ClassName(dialog));
    DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    DWORD wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The mask also holds the bits that must be missing (child, sizing border, minimise and
    // maximise boxes). Masking with the wanted bits alone would let those slip through.
    EXPECT_EQ(wanted, style & (wanted | WS_CHILD | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(g_app.MainWindow, GetWindow(dialog, GW_OWNER));
    RECT outer{};
    GetWindowRect(dialog, &outer);
    // The width is the same for both kinds; only the height differs, 330 for the folder kind and
    // 360 for the open-mode kind.
    EXPECT_EQ(480, outer.right - outer.left);
    EXPECT_EQ(outerHeight, outer.bottom - outer.top);
    EXPECT_FALSE(IsWindowEnabled(g_app.MainWindow));
    EXPECT_TRUE(g_app.DialogRunning);
}

TEST_F(OpenDialogTest, OpenFolderKindHasItsControls) {
    // Deezer, so the application button names it; tile 3 is
    // "Piseiro & Pisadinha", whose ampersand must stay in the heading.
    WriteSettings("1 0\n");
    // The click opens the dialog, and the next step runs once the program waits for input again,
    // by then inside the dialog's own loop.
    Run({[] { ClickCentre(g_app.Tiles[3]); },
         [] {
             HWND dialog = FindChoiceDialog(kFolderDialogTitle);
             ASSERT_NE(nullptr, dialog);
             ExpectDialogWindow(dialog, 330);
             // Rectangles are left, top, right, bottom. The two opening buttons span 92 to 138 and
             // 148 to 194, so each is 46 high with a gap of 10 between them.
             ExpectControls(dialog, {
                 {u"\U0001F4C1 Piseiro & Pisadinha", u"STATIC", SS_NOPREFIX, {24, 18, 456, 52}, 0,
                  &UiFonts::FontButton},
                 {u"Onde você quer abrir esta pasta?", u"STATIC", 0, {24, 54, 456, 80}, 0, &UiFonts::FontBody},
                 {u"Abrir no aplicativo Deezer", u"BUTTON", BS_PUSHBUTTON, {24, 92, 456, 138}, 401,
                  &UiFonts::FontButton},
                 {u"Abrir no navegador", u"BUTTON", BS_PUSHBUTTON, {24, 148, 456, 194}, 402, &UiFonts::FontButton},
                 {u"Lembrar minha escolha", u"BUTTON", BS_AUTOCHECKBOX, {24, 206, 456, 234}, 404,
                  &UiFonts::FontBody},
                 {u"Cancelar", u"BUTTON", BS_PUSHBUTTON, {316, 246, 456, 286}, 403, &UiFonts::FontButton},
             });
             EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(dialog, IdDialogRemember), BM_GETCHECK, 0, 0));
             SaveShot(dialog, "dialog-open-folder");
             // Cancelling ends the dialog before the next step looks, which is why the checks for
             // its disappearance stand in a step of their own.
             ClickCentre(GetDlgItem(dialog, IdDialogCancel));
         },
         [] {
             EXPECT_EQ(nullptr, FindChoiceDialog(kFolderDialogTitle));
             EXPECT_TRUE(IsWindowEnabled(g_app.MainWindow));
             EXPECT_FALSE(g_app.DialogRunning);
         }});
}

TEST_F(OpenDialogTest, OpenModeKindTicksOnlyTheModeInForce) {
    for (OpenMode mode = OpenModeAsk; mode <= OpenModeBrowser; ++mode) {
        SCOPED_TRACE("open mode " + std::to_string(mode));
        // Must come before WriteSettings, because it replaces the directory that the settings file
        // is written to.
        StartAfresh();
        std::string settings = "0 " + std::to_string(mode) + "\n";
        WriteSettings(settings);
        // Gives the suffix a button should carry. With mode 1, tick(1) is two spaces and the tick
        // while tick(0) and tick(2) are empty, so only the application button is marked.
        auto tick = [mode](OpenMode option) { return option == mode ? u"  \u2713" : u""; };
        // These three strings own the characters that the control table points into through
        // c_str(), so they have to live until Run returns.
        std::u16string ask = u"Perguntar sempre" + std::u16string(tick(0));
        std::u16string app = u"Sempre no aplicativo" + std::u16string(tick(1));
        std::u16string browser = u"Sempre no navegador" + std::u16string(tick(2));
        Run({[] { ClickCentre(g_app.OpenModeButton); },
             [&] {
                 HWND dialog = FindChoiceDialog(kModeDialogTitle);
                 ASSERT_NE(nullptr, dialog);
                 ExpectDialogWindow(dialog, 360);
                 ExpectControls(dialog, {
                     {u"Onde abrir as pastas?", u"STATIC", SS_NOPREFIX, {24, 18, 456, 52}, 0, &UiFonts::FontButton},
                     {ask.c_str(), u"BUTTON", BS_PUSHBUTTON, {24, 66, 456, 112}, 410, &UiFonts::FontButton},
                     {app.c_str(), u"BUTTON", BS_PUSHBUTTON, {24, 122, 456, 168}, 411, &UiFonts::FontButton},
                     {browser.c_str(), u"BUTTON", BS_PUSHBUTTON, {24, 178, 456, 224}, 412, &UiFonts::FontButton},
                     {u"Cancelar", u"BUTTON", BS_PUSHBUTTON, {316, 246, 456, 286}, 403, &UiFonts::FontButton},
                 });
                 // The remember box belongs to the folder kind only.
                 EXPECT_EQ(nullptr, GetDlgItem(dialog, IdDialogRemember));
                 // One picture is enough for this kind, so only the last round takes it.
                 if (mode == OpenModeBrowser) SaveShot(dialog, "dialog-open-mode");
                 headless::Close(dialog);
             },
             [&] {
                 EXPECT_EQ(nullptr, FindChoiceDialog(kModeDialogTitle));
                 EXPECT_EQ(mode, g_app.CurrentOpenMode);
                 // Compares bytes, not values. The program ends its line with "\r\n" when it
                 // saves, as the next test expects, so even a rewrite of the same two numbers
                 // would show up against this "\n".
                 EXPECT_EQ(settings, ReadSettings().value_or("(none)")) << "closing saves nothing";
             }});
    }
}

TEST_F(OpenDialogTest, OpenModeAnswerNeverRemembersAsABox) {
    struct Case {
        const char* name;
        int button;
        int result;
    };
    // All cases start from "2 1\n". Button 411 picks the mode already in force and is still
    // expected to save, giving "2 1\r\n"; cancel gives -1 and must leave the "\n" file as it was.
    const Case cases[] = {{"ask", 410, 0}, {"application", 411, 1}, {"browser", 412, 2}, {"cancel", 403, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        WriteSettings("2 1\n");
        Run({[] { ClickCentre(g_app.OpenModeButton); },
             [&c] { ClickCentre(GetDlgItem(FindChoiceDialog(kModeDialogTitle), c.button)); },
             [&c, this] {
                 EXPECT_EQ(c.result, g_app.DialogResult);
                 EXPECT_FALSE(g_app.RememberChoice) << "the open-mode kind has no box to remember with";
                 std::string expected = c.result < 0 ? "2 1\n" : "2 " + std::to_string(c.result) + "\r\n";
                 EXPECT_EQ(expected, ReadSettings().value_or("(none)"));
                 EXPECT_TRUE(headless::ShellRequests().empty());
             }});
    }
}

TEST_F(OpenDialogTest, CentredOnTheMainWindowEvenOffScreen) {
    struct Case {
        const char* name;
        POINT mainAt;
        bool viaTile;  // else the open-mode button
        RECT expected;
    };
    // The main window is 1020 x 740 outside; the dialog 480 x 360 or 330.
    const Case cases[] = {
        {"off the left and top, open-mode kind", {-400, -100}, false, {-130, 90, 350, 450}},
        {"off the right and bottom, open-folder kind", {1500, 700}, true, {1770, 905, 2250, 1235}},
        {"on screen, open-folder kind", {100, 50}, true, {370, 255, 850, 585}},
    };
    // The dialog's corner is the main window's corner plus half the difference in size, with no
    // clamping to the screen. First case: -400 + (1020 - 480) / 2 = -130 and -100 + (740 - 360) /
    // 2 = 90. Second case: 1500 + 270 = 1770 and 700 + (740 - 330) / 2 = 905.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Run({[&c] { headless::MoveTo(g_app.MainWindow, c.mainAt.x, c.mainAt.y); },
             [&c] {
                 RECT main{};
                 GetWindowRect(g_app.MainWindow, &main);
                 // The expected rectangles hold only if the window really went where it was sent,
                 // so a failed move is reported here and not as bad centring.
                 ASSERT_EQ(c.mainAt.x, main.left);
                 ASSERT_EQ(c.mainAt.y, main.top);
                 ClickCentre(c.viaTile ? g_app.Tiles[0] : g_app.OpenModeButton);
             },
             [&c] {
                 HWND dialog = FindChoiceDialog(c.viaTile ? kFolderDialogTitle : kModeDialogTitle);
                 ASSERT_NE(nullptr, dialog);
                 RECT r{};
                 GetWindowRect(dialog, &r);
                 EXPECT_EQ(c.expected.left, r.left);
                 EXPECT_EQ(c.expected.top, r.top);
                 EXPECT_EQ(c.expected.right, r.right);
                 EXPECT_EQ(c.expected.bottom, r.bottom);
                 headless::Close(dialog);
             }});
    }
}

// The heading, the question and the checkbox are white on the dialog's dark
// background; the push buttons keep the system's face.
TEST_F(OpenDialogTest, TextsAreWhiteOnTheDarkBackground) {
    Run({[] { ClickCentre(g_app.Tiles[3]); },
         [] {
             HWND dialog = FindChoiceDialog(kFolderDialogTitle);
             ASSERT_NE(nullptr, dialog);
             // The topmost control starts at (24, 18), so this pixel belongs to the dialog itself
             // and not to a child.
             COLORREF corner = headless::Pixel(dialog, 4, 4);
             EXPECT_TRUE(Near(corner, kDialogBackground)) << Describe(corner);
             // The right end of each text control lies past its text.
             for (int y : {30, 66, 220}) {
                 // Column 450 is still inside the controls, which end at 456. Rows 30, 66 and 220
                 // fall in the heading, the question and the checkbox, so this reads the
                 // background each control paints for itself.
                 COLORREF behind = headless::Pixel(dialog, 450, y);
                 EXPECT_TRUE(Near(behind, kDialogBackground)) << "row " << y << ": " << Describe(behind);
             }
             struct Band {
                 const char* name;
                 RECT rect;
             };
             const Band bands[] = {
                 {"heading", {24, 18, 456, 52}},
                 {"question", {24, 54, 456, 80}},
                 {"checkbox label", {44, 206, 456, 234}},  // right of the box itself
             };
             for (const Band& band : bands) {
                 SCOPED_TRACE(band.name);
                 EXPECT_GT(BrightPixels(dialog, band.rect), 20) << "white text expected";
             }
             // Six pixels in from the corner of the first button at (24, 92): past its border and
             // well left of the centred caption. The tolerance of 2 is tighter than the default of
             // 8.
             COLORREF face = headless::Pixel(dialog, 30, 98);
             EXPECT_TRUE(Near(face, kButtonFace, 2)) << Describe(face);
             EXPECT_NE(nullptr, g_app.DialogBrush);
             headless::Close(dialog);
         }});
}

// The main window takes no input while the dialog is open, and the dialog
// has no keyboard handling of a dialog manager: Enter, Escape and Tab do nothing.
TEST_F(OpenDialogTest, ModalAndDeafToDialogKeys) {
    // Kept across steps, so the later comparison shows that the very same window stayed open and
    // was not closed and replaced.
    HWND first = nullptr;
    Run({[] { ClickCentre(g_app.Tiles[0]); },
         [&first] {
             first = FindChoiceDialog(kFolderDialogTitle);
             ASSERT_NE(nullptr, first);
             // Both clicks aim at children of the disabled main window. Had either got through,
             // the later step would find another dialog or a shell request.
             ClickCentre(g_app.Tiles[1]);
             ClickCentre(g_app.OpenModeButton);
         },
         [] {
             // The keys get a step of their own so that the program has dealt with them before the
             // next step looks.
             headless::PressKey(VK_RETURN);
             headless::PressKey(VK_ESCAPE);
             headless::PressKey(VK_TAB);
         },
         [&first] {
             EXPECT_EQ(first, FindChoiceDialog(kFolderDialogTitle));
             EXPECT_EQ(nullptr, FindChoiceDialog(kModeDialogTitle));
             EXPECT_TRUE(headless::ShellRequests().empty());
             // -1 is the value for no answer, so none of the clicks or keys chose anything.
             EXPECT_EQ(-1, g_app.DialogResult);
             headless::Close(first);
         },
         [] { EXPECT_TRUE(headless::ShellRequests().empty()); }});
}

// The remember box starts unticked every time the dialog opens.
TEST_F(OpenDialogTest, RememberBoxStartsUntickedEachTime) {
    // Both openings happen in one run and share one AppState; a tick kept from the first,
    // cancelled dialog would show in the second.
    Run({[] { ClickCentre(g_app.Tiles[0]); },
         [] { ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogRemember)); },
         [] { ClickCentre(GetDlgItem(FindChoiceDialog(kFolderDialogTitle), IdDialogCancel)); },
         [] { ClickCentre(g_app.Tiles[0]); },
         [] {
             HWND dialog = FindChoiceDialog(kFolderDialogTitle);
             ASSERT_NE(nullptr, dialog);
             EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(dialog, IdDialogRemember), BM_GETCHECK, 0, 0));
             headless::Close(dialog);
         }});
}

// A quit message that the dialog's loop takes is handed back, so the program
// ends instead of running on behind a half-closed dialog.
TEST_F(OpenDialogTest, QuitTakenByTheDialogLoopEndsTheProgram) {
    bool ranOn = false;
    // Run is not used here: it adds a closing step and expects the script to be used up, whereas
    // this program has to end with a step still waiting.
    headless::SetScript({[] { ClickCentre(g_app.Tiles[0]); },
                         [] {
                             ASSERT_NE(nullptr, FindChoiceDialog(kFolderDialogTitle));
                             // The dialog's loop is the innermost one at this point, so it is the
                             // one that takes the quit message.
                             PostQuitMessage(0);
                         },
                         [&ranOn] {
                             // Reached only if the program goes on waiting after the quit message.
                             // Closing the main window then lets the run end, so the test fails
                             // instead of hanging.
                             ranOn = true;
                             headless::Close(g_app.MainWindow);
                         }});
    WCHAR commandLine[] = u"";
    // The expected 0 is the code given to PostQuitMessage, which has to survive being handed from
    // the dialog's loop to the main loop.
    EXPECT_EQ(0, RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL));
    EXPECT_FALSE(ranOn) << "the main loop should have ended on the quit message";
    EXPECT_EQ(-1, g_app.DialogResult);
    EXPECT_TRUE(headless::ShellRequests().empty());
}

}  // namespace
}  // namespace scenario
