// Screenshots of every control in each of its states, and of the program's
// four message boxes over a window, written as PNG files into the build tree
// for a look next to Windows 10's classic controls. Each shot also checks the
// few pixels that make its state recognisable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls_fixture.h"

namespace controls_test {
namespace {

// Creates controls on the fixture's parent window, brings them into their states with messages,
// focus changes and typed keys, and lets the headless loop paint before the picture is saved.
// Where pixels are checked, they are read from the same painted state that goes into the PNG. The
// message box test works the other way round: the box blocks its caller, so a script saves the
// picture while the call is still running. The helper creates the output directory on demand, so a
// single test can run by itself.
std::string ShotPath(const std::string& name) {
    std::filesystem::create_directories(CONTROLS_SHOT_DIR);
    return std::string(CONTROLS_SHOT_DIR) + "/" + name + ".png";
}

using ScreenshotTest = ControlsTest;

TEST_F(ScreenshotTest, Buttons) {
    AddControl(u"BUTTON", u"Normal", BS_PUSHBUTTON, {20, 20, 160, 54}, 1);
    HWND pressed = AddControl(u"BUTTON", u"Pressionado", BS_PUSHBUTTON, {180, 20, 320, 54}, 2);
    HWND focused = AddControl(u"BUTTON", u"Com &foco", BS_PUSHBUTTON, {340, 20, 480, 54}, 3);
    HWND disabled = AddControl(u"BUTTON", u"Desativado", BS_PUSHBUTTON, {20, 70, 160, 104}, 4);
    AddControl(u"BUTTON", u"Padrão", BS_DEFPUSHBUTTON, {180, 70, 320, 104}, 5);
    HWND box = AddControl(u"BUTTON", u"Lembrar minha escolha", BS_AUTOCHECKBOX, {20, 120, 250, 148}, 6);
    AddControl(u"BUTTON", u"Desmarcada", BS_AUTOCHECKBOX, {270, 120, 480, 148}, 7);
    HWND owner = AddControl(u"BUTTON", u"", BS_OWNERDRAW, {20, 170, 210, 288}, 1000);
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(disabled, FALSE);
    SetFocus(focused);
    headless::PumpUntilIdle();
    // BM_SETSTATE gives the pushed look without a click, so the button stays down for the shot
    // with no mouse input to hold it.
    SendMessageW(pressed, BM_SETSTATE, TRUE, 0);
    headless::PumpUntilIdle();  // the screen shows what the loop presented
    // One pixel in from the corner lies on the border, not on the face, so the shadow colour there
    // tells the pressed state.
    EXPECT_EQ(headless::Pixel(pressed, 1, 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(headless::Pixel(owner, 50, 50), kOwnerDrawnUp);
    ASSERT_TRUE(headless::SaveWindowPng(parent_, ShotPath("buttons")));
}

TEST_F(ScreenshotTest, CheckBoxOnDark) {
    const COLORREF dark = RGB(18, 18, 32);
    // Set before the control exists, so that even its first paint finds these colours.
    Answer() = ColourAnswer{true, RGB(255, 255, 255), TRANSPARENT, dark};
    HWND box = AddControl(u"BUTTON", u"Lembrar minha escolha", BS_AUTOCHECKBOX, {24, 206, 456, 234}, 404);
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(box);
    headless::PumpUntilIdle();
    // The box is 432 pixels wide, so column 430 is next to the last one, far right of the label,
    // and shows pure background.
    EXPECT_EQ(headless::Pixel(box, 430, 3), dark);
    ASSERT_TRUE(headless::SaveWindowPng(parent_, ShotPath("checkbox_on_dark")));
}

TEST_F(ScreenshotTest, Edits) {
    auto edit = [&](LPCWSTR text, int y, int id) {
        // ES_AUTOHSCROLL lets text run past the 240 pixel width by scrolling; without it an edit
        // stops accepting characters at its edge and the third field could not show scrolled text.
        return AddControl(u"EDIT", text, ES_AUTOHSCROLL, {20, y, 260, y + 30}, id, WS_EX_CLIENTEDGE);
    };
    edit(u"forró pé de serra", 20, 101);
    HWND cue = edit(u"", 70, 102);
    HWND scrolled = edit(u"", 120, 103);
    HWND selected = edit(u"modão sertanejo", 170, 104);
    SendMessageW(cue, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(u"Buscar pasta (ex.: forro, modao)"));
    SetFocus(scrolled);
    headless::TypeText("samba de roda, axé, frevo, maracatu e baião");
    // Pumped before the focus moves on, so that no key still waiting can reach the next field.
    headless::PumpUntilIdle();
    SetFocus(selected);
    // Selects characters 0 to 4, the word "modão". The focus has to come first, because an edit
    // hides its selection while it is unfocused.
    SendMessageW(selected, EM_SETSEL, 0, 5);
    headless::PumpUntilIdle();
    EXPECT_GT(CountPixels(selected, ClientOf(selected), GetSysColor(COLOR_HIGHLIGHT)), 50);
    // A banner in ordinary black text would be far darker than the grey; the 5 is tolerance.
    EXPECT_GE(InkIn(cue, ClientOf(cue), 200).darkest, Brightness(GetSysColor(COLOR_GRAYTEXT)) - 5);
    ASSERT_TRUE(headless::SaveWindowPng(parent_, ShotPath("edits")));
}

TEST_F(ScreenshotTest, StaticLabels) {
    Answer() = ColourAnswer{true, RGB(255, 255, 255), TRANSPARENT, RGB(18, 18, 32)};
    // Without SS_NOPREFIX the ampersand would be taken as a mnemonic prefix and vanish from the
    // label.
    AddControl(u"STATIC", u"📁 Forró & Baião", SS_NOPREFIX, {24, 18, 456, 52}, -1);
    AddControl(u"STATIC", u"Onde você quer abrir esta pasta?", SS_LEFT, {24, 54, 456, 80}, -1);
    ASSERT_TRUE(headless::SaveWindowPng(parent_, ShotPath("statics")));
}

TEST_F(ScreenshotTest, TheProgramsMessageBoxes) {
    const struct {
        const char* name;
        const WCHAR* text;
        UINT flags;
        int answer;
    } boxes[] = {
        {"box_spotify_missing",
         u"O aplicativo Spotify não parece estar instalado neste computador.\n\nQuer abrir a playlist no navegador?",
         MB_YESNO | MB_ICONINFORMATION, IDYES},
        {"box_deezer_no_app",
         u"O Deezer não tem um aplicativo oficial comum para Windows, então a playlist abre pelo navegador.\n\n"
         u"Quer abrir no navegador agora?",
         MB_YESNO | MB_ICONINFORMATION, IDYES},
        {"box_youtube_no_app",
         u"O YouTube Music não tem um aplicativo oficial comum para Windows (só como atalho/PWA do navegador), "
         u"então a playlist abre pelo navegador.\n\nQuer abrir no navegador agora?",
         MB_YESNO | MB_ICONINFORMATION, IDYES},
        {"box_browser_failed",
         u"Não consegui abrir o navegador. Confira se há um navegador padrão definido no Windows e tente de novo.",
         MB_OK | MB_ICONWARNING, IDOK},
    };
    LocaleOverride portuguese("pt_BR.UTF-8");
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        bool saved = false;
        int width = 0;
        // MessageBoxW returns only once the box is closed, so the script is installed before the
        // call and does its work inside it. Return presses the default button, which gives IDYES
        // or IDOK as the table expects.
        headless::SetScript({[&] {
            HWND box = headless::FindWindowByTitle(u"Zumbalo");
            RECT r{};
            GetWindowRect(box, &r);
            width = r.right - r.left;
            // Saves the screen rather than one window, so the picture holds the box together with
            // what lies behind it.
            saved = headless::SaveScreenPng(ShotPath(b.name));
            headless::PressKey(VK_RETURN);
        }});
        EXPECT_EQ(MessageBoxW(parent_, b.text, u"Zumbalo", b.flags), b.answer);
        EXPECT_TRUE(saved);
        // The width stays 0 if the script never runs, so the lower bound catches that as well.
        EXPECT_GE(width, 300);
        EXPECT_LE(width, 520);
    }
}

}  // namespace
}  // namespace controls_test
