// SDL events, as the SDL backend receives them, reach a window of the window
// manager as the messages Windows would send. The window lives on the headless
// screen; the events are made by hand, so no display is needed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/backend/sdl/sdl_events.h"
#include "platform/win32.h"

namespace {

using platform::sdl::InputState;
using platform::sdl::SdlWindow;
using platform::sdl::TranslateEvent;

// Feeds hand-made SDL events through TranslateEvent into a window on the headless screen and
// checks the messages its procedure receives. RecordingProc appends the watched ones to
// g_received; Deliver empties that list, translates one event, pumps until idle and returns what
// arrived. SetUp has to create, show and focus the window and drain its start-up messages before a
// test begins. The window_ and input_ members live as long as one test, so several deliveries in a
// test build on each other.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Global because the window procedure is a plain function with no access to the fixture. SetUp and
// Deliver both empty it.
std::vector<Received> g_received;

// Limits the record to input, size and close messages. Several tests compare the whole list, and
// painting or activation messages would make those comparisons fail.
bool Watched(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_MOUSEMOVE: case WM_MOUSEWHEEL:
        case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SIZE: case WM_CLOSE:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the default handling, which can send further messages from inside the call;
    // the outer message thus stands ahead of those it causes.
    if (Watched(message)) g_received.push_back({message, wParam, lParam});
    if (message == WM_CLOSE) return 0;  // stays open for the next case
    return DefWindowProcW(window, message, wParam, lParam);
}

class SdlEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless screen must be in place before the window is created on it.
        headless::Install();
        WNDCLASSW wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = u"SdlEventsTest";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, u"SdlEventsTest", u"events", WS_OVERLAPPEDWINDOW, 100, 100, 416, 339, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        ShowWindow(hwnd_, SW_SHOWNORMAL);
        // Keyboard messages go to the window with the focus, so the key and text tests depend on
        // this.
        SetFocus(hwnd_);
        // Lets the messages from creating and showing the window run out now, so they cannot turn
        // up in the first delivery.
        headless::PumpUntilIdle();
        window_.hwnd = hwnd_;
        // GetClientRect answers with a rectangle starting at 0,0. Adding the screen position of
        // the client origin turns it into screen coordinates, the form that the wheel check relies
        // on.
        GetClientRect(hwnd_, &window_.client);
        POINT origin{0, 0};
        ClientToScreen(hwnd_, &origin);
        OffsetRect(&window_.client, origin.x, origin.y);
        g_received.clear();
    }

    void TearDown() override {
        // The window may be missing if SetUp failed. It has to go before its class, since a class
        // with a live window cannot be unregistered, and the next test registers the same name
        // again.
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
        UnregisterClassW(u"SdlEventsTest", nullptr);
    }

    std::vector<Received> Deliver(const SDL_Event& event) {
        g_received.clear();
        TranslateEvent(event, &window_, input_);
        // Messages may be queued rather than sent directly, so the list is complete only once the
        // queue has run empty.
        headless::PumpUntilIdle();
        // Returned as a copy, so a test can keep one result while the next delivery clears the
        // list.
        return g_received;
    }

    // Like the other event builders, this leaves the window id at zero, because Deliver passes the
    // window itself.
    static SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }

    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // Takes both the key's meaning and its physical position, which SDL reports separately.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode position) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = position;
        return event;
    }

    static SDL_Event Text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The last byte is never written and stays zero from the initialisation, so the text is
        // terminated even when it had to be cut to fit.
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        return event;
    }

    static std::vector<UINT> Messages(const std::vector<Received>& received) {
        std::vector<UINT> messages;
        for (const Received& r : received) messages.push_back(r.message);
        return messages;
    }

    HWND hwnd_ = nullptr;
    SdlWindow window_;
    InputState input_;
};

TEST_F(SdlEventsTest, MouseButtonsAndWheelArriveAtTheirClientPoint) {
    struct Case {
        const char* name;
        SDL_Event event;
        UINT message;
    };
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One step towards the user is -1.0 in SDL and must arrive as -120, one Windows wheel notch in
    // the same direction.
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 40;
    const Case cases[] = {
        {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40), WM_LBUTTONDOWN},
        {"left up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40), WM_LBUTTONUP},
        {"right down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), WM_RBUTTONDOWN},
        {"wheel towards the user", wheel, WM_MOUSEWHEEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Received> got = Deliver(c.event);
        const Received* found = nullptr;
        // Looks for the expected message among all that arrived, since one event may bring others
        // with it, such as a mouse move. The pointer refers into got, which lives until the end of
        // this pass.
        for (const Received& r : got)
            if (r.message == c.message) found = &r;
        ASSERT_NE(found, nullptr);
        if (c.message == WM_MOUSEWHEEL) {
            EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(found->wParam), -120);
            EXPECT_EQ(GET_X_LPARAM(found->lParam), 30 + window_.client.left) << "wheel points are on the screen";
        } else {
            // Button messages carry client coordinates, so the point arrives unchanged, unlike the
            // wheel's.
            EXPECT_EQ(GET_X_LPARAM(found->lParam), 30);
            EXPECT_EQ(GET_Y_LPARAM(found->lParam), 40);
        }
    }
    SDL_Event sideButton = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 30, 40);
    EXPECT_TRUE(Deliver(sideButton).empty()) << "buttons Windows' messages have no names for are dropped";
}

TEST_F(SdlEventsTest, KeysGiveVirtualKeysAndTypedTextGivesCharacters) {
    std::vector<Received> down = Deliver(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    // The key alone must give no WM_CHAR. Characters come from the separate text event, and one
    // from each would type the letter twice.
    ASSERT_EQ(Messages(down), std::vector<UINT>{WM_KEYDOWN});
    // Windows names letter keys by their capital, whatever the shift state, while SDL's SDLK_a is
    // the small letter.
    EXPECT_EQ(down[0].wParam, static_cast<WPARAM>('A'));
    std::vector<Received> up = Deliver(Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A));
    ASSERT_EQ(Messages(up), std::vector<UINT>{WM_KEYUP});

    struct Case {
        const char* name;
        const char* utf8;
        // One entry for each WM_CHAR, in UTF-16 units. The headphone sign is U+1F3A7: less 0x10000
        // that is 0xF3A7, whose upper bits 0x3C give 0xD83C and whose lower ten bits 0x3A7 give
        // 0xDFA7.
        std::vector<WPARAM> characters;
    };
    const Case cases[] = {
        {"a letter", "a", {u'a'}},
        {"composed by a dead key", "ó", {0xF3}},
        {"a word from an input method", "forró", {u'f', u'o', u'r', u'r', 0xF3}},
        {"outside the BMP: a surrogate pair", "🎧", {0xD83C, 0xDFA7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WPARAM> characters;
        for (const Received& r : Deliver(Text(c.utf8)))
            if (r.message == WM_CHAR) characters.push_back(r.wParam);
        EXPECT_EQ(characters, c.characters);
    }
}

TEST_F(SdlEventsTest, TheUsersResizeReachesTheWindowButOurOwnComingBackDoesNot) {
    std::vector<Received> resized = Deliver(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 380));
    RECT client;
    GetClientRect(hwnd_, &client);
    // The client rectangle starts at 0,0, so right and bottom are the width and height. SDL's size
    // is that of the client area, not of the window with its frame.
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 380);
    bool sized = false;
    for (const Received& r : resized)
        if (r.message == WM_SIZE && LOWORD(r.lParam) == 500 && HIWORD(r.lParam) == 380) sized = true;
    EXPECT_TRUE(sized) << "WM_SIZE with the new client size";

    // Here the window already has this size from the delivery above, so not even a WM_SIZE may
    // follow.
    EXPECT_TRUE(Deliver(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 380)).empty())
        << "the same size again is an echo, not a change";
}

TEST_F(SdlEventsTest, MovesShowStatesAndTheCloseBoxReachTheWindowManager) {
    Deliver(WindowEvent(SDL_WINDOWEVENT_MOVED, 300, 250));
    POINT origin{0, 0};
    ClientToScreen(hwnd_, &origin);
    // SDL's position is that of the client area, so it is the client origin, not the corner of the
    // frame, that must land at 300,250.
    EXPECT_EQ(origin.x, 300);
    EXPECT_EQ(origin.y, 250);

    Deliver(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(IsIconic(hwnd_));
    // Restoring comes between the two so that maximizing starts from a normal window rather than a
    // minimized one.
    Deliver(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(IsIconic(hwnd_));
    Deliver(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_TRUE(IsZoomed(hwnd_));

    // Exactly one WM_CLOSE must arrive, with no other watched message. RecordingProc answers it
    // without destroying the window, which TearDown then does.
    EXPECT_EQ(Messages(Deliver(WindowEvent(SDL_WINDOWEVENT_CLOSE))), std::vector<UINT>{WM_CLOSE});
}

}  // namespace
