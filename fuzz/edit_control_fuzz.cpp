// The single-line EDIT control on the headless screen, fed random keys (with
// Ctrl and Shift), typed units (lone surrogates too), pastes, clicks, double
// clicks, drags, selections, set and replaced texts and undos.
//
// Invariants after every step: the selection lies within the text and neither
// end sits between the halves of a surrogate pair; the text never holds a
// control character (none is ever offered except as a key) and never grows
// past the length limit; WM_GETTEXTLENGTH agrees with WM_GETTEXT; two undos
// give back the text they started from.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/backend/headless/headless.h"
#include "platform/win32.h"

namespace {

constexpr int kEditWidth = 160;

// The parent leaves every message, the edit's notifications included, to the default handling.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The window is built once and shared by all inputs, so LLVMFuzzerTestOneInput has to reset its
// text and limit each time.
HWND TheEdit() {
    static HWND edit = nullptr;
    if (edit) return edit;
    headless::Install();
    WNDCLASSW wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"EditFuzzParent";
    RegisterClassW(&wc);
    HWND parent = CreateWindowExW(0, u"EditFuzzParent", u"Edit fuzz", WS_OVERLAPPEDWINDOW, 0, 0, 300, 120, nullptr,
                                  nullptr, nullptr, nullptr);
    // Without ES_AUTOHSCROLL a single-line edit takes only the text that fits its width, and the
    // length limit would seldom be reached.
    edit = CreateWindowExW(WS_EX_CLIENTEDGE, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, kEditWidth,
                           28, parent, nullptr, nullptr, nullptr);
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, u"Segoe UI");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(parent, SW_SHOW);
    headless::PumpUntilIdle();
    return edit;
}

// Text the fuzzer offers: any units but control characters.
std::u16string Offered(FuzzedDataProvider& in, size_t most) {
    // The table holds a surrogate pair and a spare half of each kind. Units are picked one by one:
    // 7 gives index 3, the high half, and a following 9 gives index 4, which completes the pair.
    static const char16_t kCommon[] = u"a\xE7 \xD83D\xDE00\xDE01\xD83Dz.";
    std::u16string text;
    for (size_t n = in.ConsumeIntegralInRange<size_t>(0, most); n > 0; --n) {
        char16_t unit = in.ConsumeIntegral<char16_t>();
        unit = (unit & 1) ? kCommon[(unit >> 1) % (sizeof kCommon / sizeof kCommon[0] - 1)] : static_cast<char16_t>(unit >> 1);
        // This also replaces zero, so c_str() hands over the whole text, and it lets CheckState
        // treat any control character it finds as a broken rule.
        if (unit < 0x20 || unit == 0x7F) unit = u'x';
        text += unit;
    }
    return text;
}

// The buffer has one unit more than the length because GetWindowTextW counts the terminator in its
// capacity but not in its answer.
std::u16string TextOf(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(edit, text.data(), length + 1);
    FUZZ_CHECK(got == length, "WM_GETTEXTLENGTH agrees with WM_GETTEXT");
    text.resize(static_cast<size_t>(got));
    return text;
}

// Both ends of the text are never inside a pair, and ruling them out first keeps the two index
// reads in bounds. For one pair alone, only position 1 qualifies.
bool InsidePair(const std::u16string& text, DWORD pos) {
    return pos > 0 && pos < text.size() && text[pos - 1] >= 0xD800 && text[pos - 1] <= 0xDBFF && text[pos] >= 0xDC00 &&
           text[pos] <= 0xDFFF;
}

void CheckState(HWND edit, size_t limit) {
    const std::u16string text = TextOf(edit);
    DWORD start = 0, end = 0;
    // The pointers receive full 32-bit positions, while the message's return value packs them into
    // 16 bits each.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    FUZZ_CHECK(start <= end && end <= text.size(), "the selection lies within the text");
    FUZZ_CHECK(!InsidePair(text, start) && !InsidePair(text, end), "no end of the selection splits a pair");
    FUZZ_CHECK(text.size() <= limit, "the text stays within the limit");
    for (char16_t c : text) FUZZ_CHECK(c >= 0x20 && c != 0x7F, "no control character is ever inserted");
}

void Step(FuzzedDataProvider& in, HWND edit, size_t limit) {
    static const int kKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_BACK, VK_DELETE, VK_INSERT,
                                'A',     'C',      'X',     'V',    'Z',     'B',       VK_RETURN};
    // x is consumed for every action, used or not, and reaches 20 pixels past either side of the
    // control.
    const int x = in.ConsumeIntegralInRange(-20, kEditWidth + 20);
    switch (in.ConsumeIntegralInRange(0, 10)) {
        case 0:
        case 1: {
            const int vk = in.PickValueInArray(kKeys);
            const bool ctrl = in.ConsumeBool();
            headless::PressKey(vk, ctrl, in.ConsumeBool());
            break;
        }
        // Unlike Offered, this sends any unit, so a control character such as 0x0A does reach the
        // control, and CheckState then verifies that it was not stored.
        case 2: SendMessageW(edit, WM_CHAR, in.ConsumeIntegral<char16_t>(), 0); break;
        case 3: {
            const std::u16string typed = Offered(in, 4);
            // A pair arrives as two messages, so its high half briefly stands alone; CheckState
            // runs only after the whole step.
            for (char16_t unit : typed) SendMessageW(edit, WM_CHAR, unit, 0);
            break;
        }
        case 4:
            // Up to 12 units are pasted while the limit may be as low as 1, so the control has to
            // cut the paste itself.
            headless::SetClipboardText(Offered(in, 12));
            headless::PressKey('V', true);
            break;
        case 5: headless::Click(edit, x, 10); break;
        case 6: headless::DoubleClick(edit, x, 10); break;
        case 7:
            headless::MouseDown(edit, x, 10);
            headless::MoveMouse(edit, in.ConsumeIntegralInRange(-40, kEditWidth + 40), 12);
            // The button may come up at another x than the last move, also outside the control.
            headless::MouseUp(edit, in.ConsumeIntegralInRange(-40, kEditWidth + 40), 12);
            break;
        case 8:
            // The ends may be reversed or past the text, and -1 has its special meanings;
            // CheckState still expects an ordered selection within the text.
            SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(in.ConsumeIntegralInRange(-2, 40)),
                         static_cast<LPARAM>(in.ConsumeIntegralInRange(-2, 40)));
            break;
        case 9: {
            // WM_SETTEXT ignores the limit, so the fuzzer keeps to it itself.
            const std::u16string text = Offered(in, 16).substr(0, limit);
            if (in.ConsumeBool()) {
                SetWindowTextW(edit, text.c_str());
            } else {
                // The cut above bounds only the inserted piece: with a limit of 10, 8 units put
                // into 8 others would make 16 unless the control cuts them.
                SendMessageW(edit, EM_REPLACESEL, in.ConsumeBool(), reinterpret_cast<LPARAM>(text.c_str()));
            }
            break;
        }
        default: {
            if (!SendMessageW(edit, EM_CANUNDO, 0, 0)) break;
            const std::u16string before = TextOf(edit);
            SendMessageW(edit, EM_UNDO, 0, 0);
            // In a single-line edit an undo can itself be undone, so the second one restores what
            // the first took back.
            SendMessageW(edit, EM_UNDO, 0, 0);
            FUZZ_CHECK(TextOf(edit) == before, "a second undo gives back the text");
            break;
        }
    }
    // Messages still queued are handled here, so CheckState sees the settled state.
    headless::PumpUntilIdle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HWND edit = TheEdit();
    FuzzedDataProvider in(data, size);
    // The limit starts at 1 because EM_LIMITTEXT takes 0 as a request for the default maximum.
    const size_t limit = in.ConsumeIntegralInRange<size_t>(1, 40);
    // The text is cleared before the new limit is set, as the last input may have left 30 units
    // where only 5 are now allowed.
    SetWindowTextW(edit, u"");
    SendMessageW(edit, EM_LIMITTEXT, limit, 0);
    // PressKey names no window, so the edit must hold the focus before the first step.
    SetFocus(edit);
    for (int steps = 0; steps < 48 && in.remaining_bytes() > 0; ++steps) {
        Step(in, edit, limit);
        CheckState(edit, limit);
    }
    return 0;
}
