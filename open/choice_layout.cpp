// Where the choice dialog goes and what its formatted captions say.
//
// The counted wide print always terminates and cuts what does not fit, so a
// long folder name shortens the heading instead of overrunning it.
#include "open/choice_layout.h"

namespace {

constexpr int kOpenModeHeight = 360;
constexpr int kOpenFolderHeight = 330;

// Every control but the cancel button spans the client width less a margin on
// each side; the cancel button ends at the same right edge.
constexpr int kMargin = 24;
constexpr int kContentWidth = 432;
constexpr int kHeadingTop = 18;
constexpr int kHeadingHeight = 34;
constexpr int kButtonHeight = 46;
constexpr int kButtonStep = 56;  // button height plus a 10-pixel gap
constexpr int kFirstOptionTop = 66;
constexpr int kQuestionTop = 54;
constexpr int kQuestionHeight = 26;
constexpr int kAppButtonTop = 92;
constexpr int kRememberTop = 206;
constexpr int kRememberHeight = 28;
constexpr int kCancelTop = 246;
constexpr int kCancelWidth = 140;
constexpr int kCancelHeight = 40;

Placement FullWidth(int top, int height) { return Placement{kMargin, top, kContentWidth, height}; }

}  // namespace

int ChoiceDialogHeight(ChoiceKind kind) { return kind == ChoiceOpenMode ? kOpenModeHeight : kOpenFolderHeight; }

ChoiceLayout ComputeChoiceLayout() {
    ChoiceLayout layout{};
    layout.heading = FullWidth(kHeadingTop, kHeadingHeight);
    for (int option = 0; option < 3; ++option)
        layout.modeOptions[option] = FullWidth(kFirstOptionTop + kButtonStep * option, kButtonHeight);
    layout.question = FullWidth(kQuestionTop, kQuestionHeight);
    layout.appButton = FullWidth(kAppButtonTop, kButtonHeight);
    layout.browserButton = FullWidth(kAppButtonTop + kButtonStep, kButtonHeight);
    layout.rememberBox = FullWidth(kRememberTop, kRememberHeight);
    layout.cancelButton = {kMargin + kContentWidth - kCancelWidth, kCancelTop, kCancelWidth, kCancelHeight};
    return layout;
}

POINT CentreChoiceDialog(const RECT& owner, int height) {
    // C++ integer division truncates toward zero, as the dialog's centring asks.
    POINT corner;
    corner.x = owner.left + (owner.right - owner.left - kChoiceDialogWidth) / 2;
    corner.y = owner.top + (owner.bottom - owner.top - height) / 2;
    return corner;
}

void FormatFolderHeading(LPCWSTR name, WCHAR* buffer, size_t capacity) {
    _snwprintf_s(buffer, capacity, _TRUNCATE, TEXT("📁 %s"), name);
}

void FormatModeOption(LPCWSTR label, bool current, WCHAR* buffer, size_t capacity) {
    _snwprintf_s(buffer, capacity, _TRUNCATE, TEXT("%s%s"), label, current ? TEXT("  ✓") : TEXT(""));
}

void FormatAppButton(LPCWSTR serviceName, WCHAR* buffer, size_t capacity) {
    _snwprintf_s(buffer, capacity, _TRUNCATE, TEXT("Abrir no aplicativo %s"), serviceName);
}
