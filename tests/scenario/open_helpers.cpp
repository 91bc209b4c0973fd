// Finding and answering the choice dialog and the message boxes.
//
// The message boxes are found by their class "#32770" and caption, since the
// main window is captioned "Zumbalo" too; their buttons are found by caption,
// which follows the locale the test sets.
#include "tests/scenario/open_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/percent_encode.h"
#include "platform/backend/headless/headless.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {

namespace {

// Widens byte by byte, which is right for ASCII only. Going through unsigned char avoids sign
// extension: where char is signed, byte 0xE9 would otherwise become 0xFFE9.
std::u16string Ascii(const char* text) {
    std::u16string wide;
    for (const char* c = text; *c; ++c) wide += char16_t(static_cast<unsigned char>(*c));
    return wide;
}

}  // namespace

// Class and title are both needed, since the two kinds of dialog share one class. Hidden windows
// are passed over.
HWND FindChoiceDialog(const std::u16string& title) {
    for (HWND window : headless::TopLevelWindows()) {
        if (ClassName(window) == u"DialogoEscolha" && WindowText(window) == title && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

HWND FindMessageBox() {
    for (HWND window : headless::TopLevelWindows()) {
        if (ClassName(window) == u"#32770" && WindowText(window) == u"Zumbalo" && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

std::u16string ClassName(HWND window) {
    // Zero-filled, so a failed call yields an empty string; a name longer than 127 characters is
    // cut.
    WCHAR name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

// Lists direct children only, in z-order, without descending into them.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// When several children share the text, the first in z-order is returned.
HWND ChildWithText(HWND parent, const std::u16string& text) {
    for (HWND child : Children(parent)) {
        if (WindowText(child) == text) return child;
    }
    return nullptr;
}

Picture ClientPicture(HWND window) {
    Picture picture;
    RECT client{};
    GetClientRect(window, &client);
    picture.width = client.right;
    picture.height = client.bottom;
    for (int y = 0; y < picture.height; ++y) {
        // Stored row by row, so the pixel at (x, y) has index y * width + x.
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(headless::Pixel(window, x, y));
    }
    return picture;
}

Picture ReferenceMessageBox(const std::u16string& text, UINT flags, const std::u16string& caption) {
    Picture picture;
    // The script must be set first: MessageBoxW does not return until the box is answered, and
    // this step runs from inside its wait. For the same reason the locals can be captured by
    // reference.
    headless::SetScript({[&] {
        HWND box = FindMessageBox();
        ASSERT_NE(nullptr, box);
        // Taken before the answer, because the click makes the box go away.
        picture = ClientPicture(box);
        AnswerMessageBox(box, caption);
    }});
    MessageBoxW(nullptr, text.c_str(), u"Zumbalo", flags);
    EXPECT_FALSE(headless::ScriptExhausted()) << "the reference box was not answered";
    return picture;
}

void AnswerMessageBox(HWND box, const std::u16string& caption) {
    HWND button = ChildWithText(box, caption);
    ASSERT_NE(nullptr, button) << "no button with that caption";
    ClickCentre(button);
}

// The index is not checked, so it must be a valid catalogue position.
std::u16string WebLinkOf(int index, Service service) { return Ascii(LinkFor(FolderCatalogue[index], service).text); }

std::u16string AppLinkOf(int index) {
    const FolderEntry& entry = FolderCatalogue[index];
    // A playlist id takes precedence; an entry without one is reached by a search for its
    // percent-encoded name, and if the encoding fails the link is empty.
    if (entry.spotifyPlaylist[0] != 0) return u"spotify:playlist:" + Ascii(entry.spotifyPlaylist);
    char name[128];
    if (!PercentEncode(entry.name, name, sizeof name)) return u"";
    return u"spotify:search:" + Ascii(name);
}

void SaveShot(HWND window, const std::string& name) {
    const char* dir = getenv("ZUMBALO_SCREENSHOT_DIR");
    // Without the variable, an ordinary run writes nothing. Once it is set, a picture that can't
    // be saved fails the test.
    if (dir == nullptr || window == nullptr) return;
    EXPECT_TRUE(headless::SaveWindowPng(window, std::string(dir) + "/" + name + ".png"));
}

}  // namespace scenario
