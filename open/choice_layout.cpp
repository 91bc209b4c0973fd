// Where the choice dialog goes and what its formatted captions say.
//
// The counted wide print always terminates and cuts what does not fit, so a
// long folder name shortens the heading instead of overrunning it.
#include "open/choice_layout.h"

int ChoiceDialogHeight(ChoiceKind kind) { return kind == ChoiceOpenMode ? 360 : 330; }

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
