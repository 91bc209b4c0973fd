// Creating and destroying windows: the messages in Windows' order, failures
// from WM_NCCREATE and WM_CREATE, class registration, handles and window data.
#include "wm_fixture.h"

namespace wmtest {
namespace {

class LifecycleTest : public WmTest {};

// Joins the names into one string, so a failed comparison prints readable messages and not
// numbers.
std::string Names(const std::vector<UINT>& messages) {
    std::string out;
    for (UINT m : messages) out += std::string(MessageName(m)) + " ";
    return out;
}

const std::vector<UINT> kCreation = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE};
// The messages the order tests look at. Others in the log are filtered out and do not disturb the
// comparison; a message missing here goes unnoticed even when it comes at the wrong time.
const std::vector<UINT> kTracked = {WM_GETMINMAXINFO, WM_NCCREATE,    WM_NCCALCSIZE,        WM_CREATE,
                                    WM_SIZE,          WM_MOVE,        WM_SHOWWINDOW,        WM_WINDOWPOSCHANGING,
                                    WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE,        WM_SETFOCUS,
                                    WM_DESTROY,       WM_NCDESTROY};

TEST_F(LifecycleTest, CreationMessagesComeInWindowsOrder) {
    // Child windows get no WM_GETMINMAXINFO, and showing one does not activate it, so the last
    // three messages of the visible top-level have no counterpart there.
    const struct {
        const char* name;
        DWORD style;
        bool child;
        std::vector<UINT> expected;
    } cases[] = {
        {"hidden top-level", WS_OVERLAPPEDWINDOW, false, kCreation},
        {"visible top-level", WS_OVERLAPPEDWINDOW | WS_VISIBLE, false,
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
          WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}},
        {"hidden child", 0, true, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible child", WS_VISIBLE, true,
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
          WM_WINDOWPOSCHANGED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent is made before the log is cleared, and hidden, so its own creation stays out
        // of the way.
        HWND parent = c.child ? MakeTopLevel(300, 200, WS_OVERLAPPEDWINDOW) : nullptr;
        Log().clear();
        HWND w = c.child ? MakeChild(parent, 5, 5, 50, 50, c.style) : MakeTopLevel(300, 200, c.style);
        ASSERT_TRUE(w);
        EXPECT_EQ(Names(MessagesIn(w, kTracked)), Names(c.expected));
        // Destroying the parent takes the child along.
        DestroyWindow(parent ? parent : w);
    }
}

TEST_F(LifecycleTest, CreateSeesTheFinalClientSize) {
    RECT seen{};
    // The handle does not exist until CreateWindowExW returns, too late for WM_CREATE, so the
    // handler is set in advance for whichever window comes next.
    SetNextHandler([&](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg == WM_CREATE) GetClientRect(h, &seen);
        return false;
    });
    HWND w = MakeTopLevel(1020, 740, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(seen.right, 1004);
    EXPECT_EQ(seen.bottom, 701);
    // WM_SIZE after WM_CREATE carries the same client size.
    for (const Recorded& r : Log()) {
        if (r.hwnd == w && r.msg == WM_SIZE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(1004, 701));
        }
    }
}

TEST_F(LifecycleTest, RefusedCreationReturnsNullAndLeavesNoWindow) {
    // How far creation got decides the cleanup. Refused at WM_NCCREATE, the window gets only
    // WM_NCDESTROY; refused at WM_CREATE, it gets WM_DESTROY as well.
    const struct {
        const char* name;
        UINT refuse;
        LRESULT answer;
        std::vector<UINT> expected;
    } cases[] = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    HWND parent = MakeTopLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        SetNextHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
            if (msg != c.refuse) return false;
            *result = c.answer;
            return true;
        });
        HWND w = MakeChild(parent, 0, 0, 10, 10);
        // Takes the handler away again so that it cannot stay in force for a later window.
        SetNextHandler(nullptr);
        EXPECT_EQ(w, nullptr);
        ASSERT_FALSE(Log().empty());
        // The caller gets null, so the handle of the failed window is taken from the first logged
        // message. The assertion above keeps front() from running on an empty log.
        HWND tried = Log().front().hwnd;
        EXPECT_FALSE(IsWindow(tried));
        EXPECT_EQ(Names(MessagesIn(tried, kTracked)), Names(c.expected));
        // The failed child must not remain linked into its parent.
        EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    }
}

TEST_F(LifecycleTest, DestroyOrderAndNothingAfterNcDestroy) {
    HWND top = MakeTopLevel();
    HWND a = MakeChild(top, 0, 0, 50, 50);
    HWND a1 = MakeChild(a, 0, 0, 10, 10);
    HWND popup = CreateWindowExW(0, RecordingClass(u"WmTestTop"), u"popup", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                 a1, nullptr, nullptr, nullptr);  // owned by top, through its child
    ASSERT_TRUE(popup);
    // Only a top-level window can own another, so the child passed at creation is replaced by its
    // top-level ancestor.
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    bool childrenAliveInParentDestroy = false;
    SetHandler(top, [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg == WM_DESTROY) childrenAliveInParentDestroy = IsWindow(a) && IsWindow(a1);
        return false;
    });
    // A posted message for a window that goes away is never delivered.
    PostMessageW(a1, WM_USER, 0, 0);
    Log().clear();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Recorded& r : Log())
        if (r.msg == WM_DESTROY || r.msg == WM_NCDESTROY) order.push_back({r.hwnd, r.msg});
    // The owned popup goes first and completely. Then WM_DESTROY runs from the parent down, while
    // the children still exist, and WM_NCDESTROY from the innermost window up.
    std::vector<std::pair<HWND, UINT>> expected = {
        {popup, WM_DESTROY}, {popup, WM_NCDESTROY}, {top, WM_DESTROY}, {a, WM_DESTROY},
        {a1, WM_DESTROY},    {a1, WM_NCDESTROY},    {a, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(childrenAliveInParentDestroy);
    for (HWND h : {top, a, a1, popup}) EXPECT_FALSE(IsWindow(h));
    size_t before = Log().size();
    // Tries both ways to reach a dead window: a direct send, and the message posted before the
    // destruction, which the pump would now deliver.
    SendMessageW(a, WM_USER, 0, 0);
    headless::PumpUntilIdle();
    EXPECT_EQ(Log().size(), before) << "a destroyed window got a message";
    EXPECT_FALSE(DestroyWindow(a));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(LifecycleTest, DestroyingTheActivePopupActivatesItsOwner) {
    HWND owner = MakeTopLevel();
    // Created after the owner and so placed above it. Choosing simply the next window in order
    // would activate this one.
    HWND other = MakeTopLevel();
    HWND popup = CreateWindowExW(WS_EX_DLGMODALFRAME, RecordingClass(u"WmTestTop"), u"popup",
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 480, 360, owner, nullptr,
                                 nullptr, nullptr);
    HWND edit = MakeChild(popup, 10, 10, 50, 20);
    SetFocus(edit);
    ASSERT_EQ(GetActiveWindow(), popup);
    ASSERT_EQ(GetFocus(), edit);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), owner) << "the owner, not the window above it";
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_NE(GetActiveWindow(), other);
}

TEST_F(LifecycleTest, HandlesAreNeverReused) {
    HWND parent = MakeTopLevel();
    std::vector<HWND> seen;
    for (int i = 0; i < 20; ++i) {
        HWND w = MakeChild(parent, 0, 0, 5, 5);
        // A handle kept by mistake after its window is gone must stay invalid and not come to mean
        // a newer window.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), w), 0);
        seen.push_back(w);
        DestroyWindow(w);
        EXPECT_FALSE(IsWindow(w));
    }
}

// Values no window was ever given, near real handles and far from them, name
// nothing: no lookup reads past the table or lands on a neighbour.
TEST_F(LifecycleTest, HandlesNoWindowHadNameNothing) {
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 0, 0, 5, 5);
    // The values are built around a live handle: a few units off it, far beyond it, and at both
    // ends of the range, where arithmetic on the value could wrap around.
    uintptr_t real = reinterpret_cast<uintptr_t>(child);
    const uintptr_t bogus[] = {0, 1, 4, real - 1, real + 1, real + 2, real + 3, real + 4000, ~uintptr_t(0),
                               ~uintptr_t(0) - 3};
    for (uintptr_t value : bogus) {
        HWND h = reinterpret_cast<HWND>(value);
        EXPECT_FALSE(IsWindow(h)) << std::hex << value;
        EXPECT_EQ(GetParent(h), nullptr) << std::hex << value;
    }
    // The failed lookups must leave the real window as it was.
    EXPECT_TRUE(IsWindow(child));
    EXPECT_EQ(GetParent(child), top);
}

TEST_F(LifecycleTest, ClassesAreCaseInsensitiveAndStandardOnesExist) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"ClasseDeTeste";
    ASSERT_NE(RegisterClassW(&wc), 0);
    // Only the case differs from the first registration, so this is the same name and has to fail.
    wc.lpszClassName = u"CLASSEdeteste";
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
    wc.lpszClassName = u"button";
    EXPECT_EQ(RegisterClassW(&wc), 0) << "the standard classes are registered before the program's";
    HWND top = MakeTopLevel();
    HWND b = CreateWindowExW(0, u"Button", u"x", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    ASSERT_TRUE(b);
    WCHAR name[16];
    EXPECT_EQ(GetClassNameW(b, name, 16), 6);
    // The name comes back as the class was registered, not in the spelling given at creation. The
    // returned length of 6 leaves out the terminator.
    EXPECT_EQ(std::u16string(name), u"BUTTON");
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(LifecycleTest, WindowDataIdentifiersAndSubclassing) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    // Room for two values. The offsets are in bytes, so the second value is at sizeof(LONG_PTR),
    // and 2 * sizeof(LONG_PTR) is the first offset outside.
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    wc.lpszClassName = u"ComBytesExtra";
    RegisterClassW(&wc);
    HWND top = MakeTopLevel();
    // For a child window the menu parameter carries its identifier, here 42, which GetDlgCtrlID
    // and GetDlgItem use below.
    HWND w = CreateWindowExW(0, u"ComBytesExtra", u"", WS_CHILD, 0, 0, 10, 10, top, reinterpret_cast<HMENU>(42),
                             nullptr, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(w, sizeof(LONG_PTR)), 0) << "extra bytes start zeroed";
    // Setting returns the value that was there before, still 0.
    EXPECT_EQ(SetWindowLongPtrW(w, sizeof(LONG_PTR), 1234), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, sizeof(LONG_PTR)), 1234);
    EXPECT_EQ(GetWindowLongPtrW(w, 2 * sizeof(LONG_PTR)), 0) << "past the end";
    EXPECT_EQ(GetDlgCtrlID(w), 42);
    EXPECT_EQ(GetDlgItem(top, 42), w);
    EXPECT_EQ(GetParent(w), top);
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(top));
    SetWindowLongPtrW(w, GWLP_USERDATA, 77);
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 77);

    // A lambda can become a plain WNDPROC only if it captures nothing, so what it needs has to be
    // static.
    static WNDPROC original;
    static int seenBySubclass;
    // The static outlives the test, and a repeated run in the same process would go on counting
    // from the old value.
    seenBySubclass = 0;
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_USER) ++seenBySubclass;
            return CallWindowProcW(original, h, m, wp, lp);
        })));
    // Replacing the procedure returns the previous one, which the subclass needs to pass messages
    // on.
    EXPECT_EQ(original, &RecordingProc);
    Log().clear();
    SendMessageW(w, WM_USER, 0, 0);
    EXPECT_EQ(seenBySubclass, 1);
    EXPECT_EQ(Count(w, WM_USER), 1) << "the subclass passed it on";
}

TEST_F(LifecycleTest, DefaultPositions) {
    // CW_USEDEFAULT as x also makes y a default, so the 0 is ignored and the window is centred:
    // 900 / 2 = 450 and 340 / 2 = 170.
    HWND top = CreateWindowExW(0, RecordingClass(u"WmTestTop"), u"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 1020, 740,
                               nullptr, nullptr, nullptr, nullptr);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r.left, (1920 - 1020) / 2);
    EXPECT_EQ(r.top, (1080 - 740) / 2);
    // The default is centred only for overlapped windows. A popup lands in the corner of the
    // screen, and the child below in the corner of its parent's client area, at 450 + 8 = 458 and
    // 170 + 31 = 201.
    HWND popup = CreateWindowExW(0, RecordingClass(u"WmTestTop"), u"", WS_POPUP, CW_USEDEFAULT, 0, 100, 100, top,
                                 nullptr, nullptr, nullptr);
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    HWND child = MakeChild(top, CW_USEDEFAULT, 0, 10, 10);
    GetWindowRect(child, &r);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    EXPECT_EQ(r.left, origin.x);
    EXPECT_EQ(r.top, origin.y);
}

TEST_F(LifecycleTest, TextCountsWithoutTheTerminator) {
    HWND top = MakeTopLevel();
    EXPECT_EQ(GetWindowTextLengthW(top), 5);  // "Teste"
    SetWindowTextW(top, u"Forró 🎧");
    // Five letters, a space and two UTF-16 units for the emoji make 8.
    EXPECT_EQ(GetWindowTextLengthW(top), 8);
    WCHAR buffer[5];
    // The size given includes the terminator, so a buffer of 5 holds 4 characters, and the result
    // counts just those.
    EXPECT_EQ(GetWindowTextW(top, buffer, 5), 4) << "cut to fit with its terminator";
    EXPECT_EQ(std::u16string(buffer), u"Forr");
    EXPECT_EQ(headless::FindWindowByTitle(u"Forró 🎧"), top);
}

}  // namespace
}  // namespace wmtest
