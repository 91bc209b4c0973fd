// What the X server shows of Zumbalo after the window was sized step by step,
// or its grid scrolled notch by notch, is what a window taken there at once
// shows.
//
// The program keeps its framebuffer with room to spare: a size that fits
// keeps the rows where they are, a larger one copies them into new memory, a
// much smaller one gives the memory back. Any fault there (a sheared or stale
// row, an uncovered part left unpainted) shows as a difference between two
// copies of the program on one screen: one taken through the steps, one
// taken straight to where they end.
//
// A scroll does not move the grid's pixels either: the framebuffer's rows are
// a ring, and the picture starts further on in it. What the scroll leaves
// where it was (the search box and the title above the grid) is put back
// after the picture has been shown; a fault there shows once the server is
// made to show the whole picture again.
#include <gtest/gtest.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using xsession::kPatienceMs;

constexpr unsigned long kColourWindow = 0x171322;
// The search box, whose caret blinks in whichever copy has the keyboard.
struct Box {
    int left, top, right, bottom;
};
constexpr Box kSearchBox{540, 70, 1000, 135};

struct Copy {
    std::unique_ptr<testsupport::TempDirectory> directory;
    xsession::Child process;
    Window window = 0;
};

class ZumbaloScreenPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.Start(2600, 1100));
        StartCopy(stepped_, 0);
        StartCopy(direct_, stepped_.window);
        // Side by side, neither covering the other, the pointer over neither.
        XMoveWindow(display_.X(), stepped_.window, 0, 0);
        XMoveWindow(display_.X(), direct_.window, 1300, 0);
        XWarpPointer(display_.X(), None, DefaultRootWindow(display_.X()), 0, 0, 0, 0, 1296, 1090);
        XSync(display_.X(), False);
    }

    void TearDown() override {
        stepped_.process.Kill();
        direct_.process.Kill();
    }

    // A copy in a home of its own, or again in the one it had.
    void StartCopy(Copy& copy, Window other) {
        if (!copy.directory) {
            copy.directory = std::make_unique<testsupport::TempDirectory>("zumbalo-pixels");
            ASSERT_FALSE(copy.directory->path().empty());
            // Not where the cache folder of the home would be.
            fs::create_directories(copy.directory->path() / "bin");
            fs::copy_file(ZUMBALO_EXE, copy.directory->path() / "bin" / "zumbalo");
        }
        fs::path home = copy.directory->path();
        std::vector<std::string> environment = {display_.Environment(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="};
        for (const std::string& variable : xsession::HomeEnvironment(home.string())) environment.push_back(variable);
        ASSERT_TRUE(copy.process.Start({(home / "bin" / "zumbalo").string()}, environment, false));
        copy.window = display_.FindWindow("Zumbalo", kPatienceMs, other);
        ASSERT_NE(copy.window, 0u) << "no window titled \"Zumbalo\" appeared";
        ASSERT_TRUE(display_.WaitForPixel(copy.window, 4, 4, kColourWindow, kPatienceMs));
    }

    void Resize(const Copy& copy, int width, int height) {
        XResizeWindow(display_.X(), copy.window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(display_.X(), False);
        // Each step its own event for the program, as a border drag gives.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }

    // Wheel notches over the copy's grid ("5" down, "4" up), the pointer
    // then back where it hovers over neither copy.
    void Wheel(const Copy& copy, const std::string& button, int notches) {
        int x = &copy == &stepped_ ? 500 : 1800;
        ASSERT_EQ(display_.Xdotool({"mousemove", std::to_string(x), "450", "click", "--repeat",
                                    std::to_string(notches), "--delay", "40", button}),
                  0);
        ASSERT_EQ(display_.Xdotool({"mousemove", "1296", "1090"}), 0);
    }

    // The copy's grid as the server shows it now.
    std::vector<unsigned long> Grid(const Copy& copy) const {
        std::vector<unsigned long> pixels;
        XImage* image = XGetImage(display_.X(), copy.window, 0, 200, 1000, 500, AllPlanes, ZPixmap);
        if (image == nullptr) return pixels;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1000; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
        XDestroyImage(image);
        return pixels;
    }

    // The server shows the whole of both windows again, from what each
    // program holds.
    void ExposeBoth() {
        XClearArea(display_.X(), stepped_.window, 0, 0, 0, 0, True);
        XClearArea(display_.X(), direct_.window, 0, 0, 0, 0, True);
        XSync(display_.X(), False);
    }

    // The first pixel where the two windows differ (outside the search box),
    // as text; empty when they are the same size and show the same.
    std::string Difference() const {
        int width = 0, height = 0, otherWidth = 0, otherHeight = 0;
        if (!display_.Size(stepped_.window, width, height) || !display_.Size(direct_.window, otherWidth, otherHeight))
            return "a window is gone";
        if (width != otherWidth || height != otherHeight)
            return "sizes " + std::to_string(width) + "x" + std::to_string(height) + " and " +
                   std::to_string(otherWidth) + "x" + std::to_string(otherHeight);
        XImage* a = XGetImage(display_.X(), stepped_.window, 0, 0, width, height, AllPlanes, ZPixmap);
        XImage* b = XGetImage(display_.X(), direct_.window, 0, 0, width, height, AllPlanes, ZPixmap);
        std::string found = a != nullptr && b != nullptr ? "" : "no image";
        for (int y = 0; found.empty() && y < height; ++y)
            for (int x = 0; found.empty() && x < width; ++x) {
                bool inSearchBox = x >= kSearchBox.left && x < kSearchBox.right && y >= kSearchBox.top &&
                                   y < kSearchBox.bottom;
                if (!inSearchBox && (XGetPixel(a, x, y) & 0xffffff) != (XGetPixel(b, x, y) & 0xffffff))
                    found = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        if (a != nullptr) XDestroyImage(a);
        if (b != nullptr) XDestroyImage(b);
        return found;
    }

    // Both copies settle on the same picture; on failure both are saved.
    void ExpectTheSamePicture(const std::string& name) {
        std::string last;
        bool same = xsession::WaitUntil(
            [&] {
                last = Difference();
                return last.empty();
            },
            kPatienceMs);
        EXPECT_TRUE(same) << name << ": the windows differ at " << last;
        if (!same) {
            display_.SavePng(stepped_.window, std::string(ZUMBALO_SCREENSHOTS) + "/pixels-" + name + "-stepped.png");
            display_.SavePng(direct_.window, std::string(ZUMBALO_SCREENSHOTS) + "/pixels-" + name + "-direct.png");
        }
    }

    xsession::VirtualDisplay display_;
    Copy stepped_, direct_;
};

// The second start of a copy draws its first picture's texts from what the
// first start recorded; a damaged record means the fonts draw them. Either
// way the picture is the one a first start shows.
TEST_F(ZumbaloScreenPixelsTest, AStartFromTheRecordedTextsShowsWhatAFirstStartShows) {
    fs::path record = stepped_.directory->path() / "zumbalo" / "texts";  // the home is the cache folder
    ASSERT_TRUE(xsession::WaitUntil([&] { return fs::exists(record) && fs::file_size(record) > 0; }, kPatienceMs))
        << "the first start recorded no texts at " << record;
    for (const char* state : {"kept", "damaged"}) {
        SCOPED_TRACE(state);
        stepped_.process.Kill();
        if (std::string(state) == "damaged") fs::resize_file(record, fs::file_size(record) / 2);
        StartCopy(stepped_, direct_.window);
        XMoveWindow(display_.X(), stepped_.window, 0, 0);
        XSync(display_.X(), False);
        ExpectTheSamePicture(std::string("recorded-texts-") + state);
    }
}

TEST_F(ZumbaloScreenPixelsTest, SizingStepByStepShowsWhatSizingAtOnceShows) {
    struct Leg {
        const char* name;
        int width, height;  // where the leg ends (client size)
        int steps;
    };
    // From 1004 x 701: out past the first framebuffer (new memory with room),
    // back within the room (rows kept in place), out past the room again, and
    // down to the smallest size (the memory given back).
    const Leg legs[] = {
        {"grow", 1164, 821, 10},
        {"shrink-within", 1036, 725, 8},
        {"grow-past-room", 1290, 1000, 4},
        {"smallest", 644, 481, 6},
        {"grow-again", 1100, 800, 5},
    };
    int width = 1004, height = 701;
    for (const Leg& leg : legs) {
        for (int step = 1; step <= leg.steps; ++step)
            Resize(stepped_, width + (leg.width - width) * step / leg.steps,
                   height + (leg.height - height) * step / leg.steps);
        width = leg.width;
        height = leg.height;
        Resize(direct_, width, height);
        ExpectTheSamePicture(leg.name);
    }
}

TEST_F(ZumbaloScreenPixelsTest, ScrollingNotchByNotchShowsWhatScrollingThereAtOnceShows) {
    struct Leg {
        const char* name;
        std::vector<std::pair<const char*, int>> stepped;  // button and notches, in turn
        int direct;                                       // notches down for the other copy
    };
    // Down and back up, across the ring's end more than once, and in both
    // directions before the whole picture is shown again.
    const Leg legs[] = {
        {"down", {{"5", 3}}, 3},
        {"down-up-down", {{"5", 4}, {"4", 2}, {"5", 1}}, 6},
        {"back-up", {{"4", 6}}, 0},
    };
    ExpectTheSamePicture("scroll-start");  // both copies have drawn their grid
    const std::vector<unsigned long> unscrolled = Grid(stepped_);
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        for (const auto& [button, notches] : leg.stepped) Wheel(stepped_, button, notches);
        // The other copy is started again for each leg and scrolled straight there.
        direct_.process.Kill();
        StartCopy(direct_, stepped_.window);
        XMoveWindow(display_.X(), direct_.window, 1300, 0);
        XSync(display_.X(), False);
        if (leg.direct > 0) Wheel(direct_, "5", leg.direct);
        ExpectTheSamePicture(std::string("scroll-") + leg.name);
        ExposeBoth();
        ExpectTheSamePicture(std::string("scroll-") + leg.name + "-exposed");
        // The notches did scroll (or scrolled back to the top).
        EXPECT_EQ(Grid(stepped_) == unscrolled, leg.direct == 0);
    }
}

}  // namespace
