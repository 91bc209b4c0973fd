// Helpers of the opening scenarios: finding the choice dialog and the message
// boxes on the headless screen, answering them, and the links a folder opens.
#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"

namespace scenario {

constexpr const char16_t* kFolderDialogTitle = u"Abrir pasta";
constexpr const char16_t* kModeDialogTitle = u"Onde abrir as pastas";

// The visible choice dialog with this title, or nullptr.
HWND FindChoiceDialog(const std::u16string& title);
// The topmost message box captioned "Zumbalo", or nullptr.
HWND FindMessageBox();

std::u16string ClassName(HWND window);
std::vector<HWND> Children(HWND parent);
// The child whose text is exactly `text`, or nullptr.
HWND ChildWithText(HWND parent, const std::u16string& text);
// The client pixels of a window, to compare two windows' looks exactly.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    bool operator==(const Picture&) const = default;
};
Picture ClientPicture(HWND window);
// How a message box with this text and these flags looks, shown by the test
// itself with caption "Zumbalo"; answered with `caption` so it goes away.
Picture ReferenceMessageBox(const std::u16string& text, UINT flags, const std::u16string& caption);
// Clicks the message box's button captioned `caption` ("Sim", "Não", "OK").
void AnswerMessageBox(HWND box, const std::u16string& caption);

// The links a folder opens: its web link for a service and its spotify: link.
std::u16string WebLinkOf(int index, Service service);
std::u16string AppLinkOf(int index);

// Writes a PNG of a window with its frame into $ZUMBALO_SCREENSHOT_DIR, when
// that is set, so the dialogs and boxes can be looked at.
void SaveShot(HWND window, const std::string& name);

}  // namespace scenario
