// The choice dialog's place on the screen, its controls and its formatted
// captions.
//
// Plain arithmetic and text, no window handles: ShowChoiceDialog applies them.
#pragma once

#include "app/vocabulary.h"
#include "open/choice_dialog.h"

constexpr int kChoiceDialogWidth = 480;  // outer size, frame included

// Capacities of the formatted texts, in wide characters with the terminator.
constexpr size_t kHeadingCapacity = 256;
constexpr size_t kOptionCaptionCapacity = 160;
constexpr size_t kAppButtonCapacity = 128;

// Outer height: 360 for the open-mode kind, 330 for the open-folder kind.
int ChoiceDialogHeight(ChoiceKind kind);

// The dialog's controls in its client area. Each kind uses the heading and
// the cancel button, and its own others.
struct ChoiceLayout {
    Placement heading;
    Placement modeOptions[3];  // open-mode kind: OpenModeAsk, OpenModeApp, OpenModeBrowser
    Placement question;        // open-folder kind, from here on
    Placement appButton;
    Placement browserButton;
    Placement rememberBox;
    Placement cancelButton;
};

ChoiceLayout ComputeChoiceLayout();

// Top-left corner that centres a dialog of the given outer height on the
// owner's outer rectangle. The halves truncate toward zero and nothing is kept
// on screen, so an owner partly off screen gets a dialog partly off screen too.
POINT CentreChoiceDialog(const RECT& owner, int height);

// "📁 " and the folder's name, cut to fit.
void FormatFolderHeading(LPCWSTR name, WCHAR* buffer, size_t capacity);
// An open-mode option's label, followed by the tick "  ✓" when it is the mode in force.
void FormatModeOption(LPCWSTR label, bool current, WCHAR* buffer, size_t capacity);
// "Abrir no aplicativo " and the service's name.
void FormatAppButton(LPCWSTR serviceName, WCHAR* buffer, size_t capacity);
