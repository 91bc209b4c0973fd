// The recording parent window and the pixel helpers.
#include "controls_fixture.h"

#include <algorithm>

namespace controls_test {

namespace {

// Keeps a real parent window on the headless screen and turns what its controls send it into a
// list that tests can query. ParentProc appends one Event per recorded message to g_events, and
// the query methods filter that list by control handle, keeping arrival order. The state is
// file-level because the window procedure has no fixture pointer; the static accessors hand tests
// references to the same variables. SetUp resets this state before it creates the window, so
// nothing recorded by one test reaches the next. The pixel helpers work separately, reading back
// what was painted, so messages must be pumped before they are called.
std::vector<Event> g_events;
ColourAnswer g_answer;
bool g_destroyOnClick = false;
// Created at the first active answer and kept, because the control paints with the returned brush
// after AnswerColours has returned. SetUp deletes it before the next test.
HBRUSH g_answerBrush = nullptr;

constexpr WCHAR kParentClass[] = u"ControlsTestParent";

LRESULT AnswerColours(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Event e;
    e.message = message;
    e.control = reinterpret_cast<HWND>(lParam);
    e.id = GetDlgCtrlID(e.control);
    // Recorded before the active check, so ColourQuestions also lists questions that
    // DefWindowProcW answers.
    g_events.push_back(e);
    if (!g_answer.active) return DefWindowProcW(hwnd, message, wParam, lParam);
    HDC hdc = reinterpret_cast<HDC>(wParam);
    SetTextColor(hdc, g_answer.text);
    SetBkMode(hdc, g_answer.bkMode);
    SetBkColor(hdc, g_answer.brushColour);
    // Made once per test: a brushColour changed after the first active answer reaches SetBkColor
    // but not this brush.
    if (!g_answerBrush) g_answerBrush = CreateSolidBrush(g_answer.brushColour);
    return reinterpret_cast<LRESULT>(g_answerBrush);
}

// Copies the fields out of the DRAWITEMSTRUCT, since the sender's structure is only good while the
// message is being handled. The fill then leaves a state-dependent colour on the screen, so a test
// can check both the reported state and the pixels.
LRESULT RecordDrawItem(const DRAWITEMSTRUCT* item) {
    Event e;
    e.message = WM_DRAWITEM;
    e.id = static_cast<int>(item->CtlID);
    e.control = item->hwndItem;
    e.itemState = item->itemState;
    e.itemAction = item->itemAction;
    e.itemRect = item->rcItem;
    g_events.push_back(e);
    HBRUSH brush = CreateSolidBrush((item->itemState & ODS_SELECTED) ? kOwnerDrawnDown : kOwnerDrawnUp);
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    return TRUE;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        Event e;
        e.message = WM_COMMAND;
        // WM_COMMAND from a control packs the id in the low word and the notification in the high
        // word of wParam, with the control's handle in lParam.
        e.id = LOWORD(wParam);
        e.code = HIWORD(wParam);
        e.control = reinterpret_cast<HWND>(lParam);
        g_events.push_back(e);
        // The event is already stored, so the click can still be counted by the old handle. The
        // button dies while it is still inside its own notification, which is the case this switch
        // exercises.
        if (g_destroyOnClick && e.code == BN_CLICKED) DestroyWindow(e.control);
        return 0;
    }
    case WM_DRAWITEM:
        return RecordDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return AnswerColours(hwnd, message, wParam, lParam);
    case WM_ENABLE: {
        Event e;
        e.message = WM_ENABLE;
        e.code = static_cast<int>(wParam);
        // Counted at the moment of the message, so a test can tell whether another top-level
        // window still existed when the parent was enabled or disabled.
        e.topLevels = headless::TopLevelWindows().size();
        g_events.push_back(e);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region. Without it the window would stay dirty and
        // WM_PAINT would keep coming.
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreateSolidBrush(kParentBackground);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void ControlsTest::SetUp() {
    headless::Install();
    // A window class lasts for the process, while SetUp runs for each test. The flag is set only
    // on success, so a failed registration is tried again by the next test.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kParentClass;
        registered = RegisterClassW(&wc) != 0;
    }
    g_events.clear();
    g_answer = ColourAnswer{};
    g_destroyOnClick = false;
    if (g_answerBrush) DeleteObject(g_answerBrush);
    g_answerBrush = nullptr;
    // WS_CLIPCHILDREN keeps the parent's full-client fill in WM_PAINT from painting over the
    // controls.
    parent_ = CreateWindowExW(0, kParentClass, u"Controls test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 100, 100,
                              660, 480, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
    ShowWindow(parent_, SW_SHOW);
    UpdateWindow(parent_);
    // Drains the messages caused by showing the window, so a test starts from a painted, quiet
    // parent.
    headless::PumpUntilIdle();
}

void ControlsTest::TearDown() {
    // A test may have destroyed the parent itself. Destroying it here also destroys the child
    // controls, which must happen before the font they were given is deleted.
    if (IsWindow(parent_)) DestroyWindow(parent_);
    headless::PumpUntilIdle();
    if (font_) DeleteObject(font_);
    font_ = nullptr;
}

HWND ControlsTest::AddControl(LPCWSTR className, LPCWSTR text, DWORD style, RECT where, int id, DWORD exStyle) {
    // For a child window the menu argument carries the control id, which comes back in WM_COMMAND
    // and WM_DRAWITEM. The RECT holds edges, so width and height are differences: {20, 20, 240,
    // 50} gives 220 by 30.
    HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, where.left, where.top,
                                   where.right - where.left, where.bottom - where.top, parent_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // The null check below covers the failed case.
    EXPECT_NE(control, nullptr);
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(TestFont()), TRUE);
    headless::PumpUntilIdle();
    return control;
}

HFONT ControlsTest::TestFont() {
    if (!font_) {
        // A negative height asks for the em height, not the cell height. The fixture owns the
        // font: WM_SETFONT only lends it to the controls.
        font_ = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, u"Segoe UI");
    }
    return font_;
}

std::vector<Event>& ControlsTest::Events() { return g_events; }
void ControlsTest::ClearEvents() { g_events.clear(); }
ColourAnswer& ControlsTest::Answer() { return g_answer; }
bool& ControlsTest::DestroyOnClick() { return g_destroyOnClick; }

std::vector<int> ControlsTest::Notifications(HWND control) const {
    std::vector<int> codes;
    for (const Event& e : g_events) {
        if (e.message == WM_COMMAND && e.control == control) codes.push_back(e.code);
    }
    return codes;
}

int ControlsTest::CountNotifications(HWND control, int code) const {
    auto codes = Notifications(control);
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

std::vector<UINT> ControlsTest::DrawItemStates(HWND control) const {
    std::vector<UINT> states;
    for (const Event& e : g_events) {
        if (e.message == WM_DRAWITEM && e.control == control) states.push_back(e.itemState);
    }
    return states;
}

std::vector<UINT> ControlsTest::ColourQuestions(HWND control) const {
    std::vector<UINT> messages;
    for (const Event& e : g_events) {
        bool colour = e.message == WM_CTLCOLORBTN || e.message == WM_CTLCOLORSTATIC || e.message == WM_CTLCOLOREDIT;
        if (colour && e.control == control) messages.push_back(e.message);
    }
    return messages;
}

int Brightness(COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3; }

// The area is half-open, so right and bottom are excluded. Every pixel counts towards darkest, but
// only those strictly below the threshold count towards the extent and the count. With no such
// pixel the extent stays at -1, and an empty area leaves darkest at 255.
Ink InkIn(HWND window, RECT area, int threshold) {
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            int b = Brightness(headless::Pixel(window, x, y));
            ink.darkest = std::min(ink.darkest, b);
            if (b >= threshold) continue;
            ++ink.count;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0 || y < ink.top) ink.top = y;
            if (y > ink.bottom) ink.bottom = y;
        }
    }
    return ink;
}

int CountPixels(HWND window, RECT area, COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        // Adds the comparison as 0 or 1. The match is exact, so pixels blended by antialiasing are
        // not counted.
        for (int x = area.left; x < area.right; ++x) count += headless::Pixel(window, x, y) == colour;
    }
    return count;
}

bool AnyPixel(HWND window, RECT area, COLORREF colour) { return CountPixels(window, area, colour) > 0; }

std::u16string TextOf(HWND window) {
    // Holds at most 511 characters and the terminator; longer text comes back cut.
    WCHAR buffer[512] = {};
    int n = GetWindowTextW(window, buffer, 512);
    return std::u16string(buffer, static_cast<size_t>(std::max(n, 0)));
}

RECT ClientOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

}  // namespace controls_test
