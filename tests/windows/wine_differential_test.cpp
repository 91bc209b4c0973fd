// The same program drawn by two independent implementations of the classic
// Windows controls: build/zumbalo over our layer, and the Windows build over
// Wine calibrated to Windows 10's metrics and colours, on the same Xvfb
// screen with openbox. Both are taken through the same states (start, a
// search, another service, both dialogs, the warning box) and their client
// areas compared region by region: everything but text pixel for pixel, text
// loosely, since the two font rasterisers differ.
//
// Where the two still differ, docs/wine-differences.md says which side is
// right on Windows 10 and why; kKnownDifferences below names those regions,
// and a listed region that has come to match fails the test too, so that the
// table is kept true. Every state's pictures are written side by side, with
// the differences in red, to build/screenshots/wine-diff-<state>.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "ui/grid_layout.h"
#include "ui/main_layout.h"
#include "ui/tile_geometry.h"
#include "window_image.h"
#include "wine_desktop.h"

namespace {

namespace fs = std::filesystem;
using winetest::Box;
using winetest::Image;
using winetest::kWinePatienceMs;
using xsession::kPatienceMs;

constexpr int kClientWidth = 1004, kClientHeight = 701;
constexpr int kScrollBarWidth = 17;  // SM_CXVSCROLL
constexpr int kDeezerX = 280, kServiceY = 105;
constexpr int kOpenModeX = 500, kOpenModeY = 149;
constexpr int kDialogButtonX = 240, kAskAlwaysY = 89, kOpenInBrowserY = 171;

// The regions that differ between the layer and Wine, state/region, each
// explained in docs/wine-differences.md.
const std::set<std::string> kKnownDifferences = {
    "start/edit-inside",           // the cue banner
    "start/scroll-up-arrow",       // the arrow's row
    "start/scroll-down-arrow",
    "start/scroll-track-pattern",  // the pattern's phase
    "open-mode-dialog/size",       // the padded border of a fixed frame
    "folder-dialog/size",
    "folder-dialog/checkbox",      // the box's row
    "warning-box/size",            // the message box layout
};

Box FromPlacement(const Placement& p) { return Box{p.x, p.y, p.x + p.width, p.y + p.height}; }
Box FromRect(const RECT& r, int dx = 0, int dy = 0) {
    return Box{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
Box Inset(const Box& b, int by) { return Box{b.left + by, b.top + by, b.right - by, b.bottom - by}; }

struct Region {
    Region(std::string name, Box box, std::vector<Box> holes, bool text = false)
        : name(std::move(name)), box(box), holes(std::move(holes)), text(text) {}
    std::string name;
    Box box;
    std::vector<Box> holes;  // text inside an exact region, compared loosely instead
    bool text = false;       // the whole region is text
    std::vector<uint32_t> patternColours;  // colours that may stand for each other
};

// A push button: bevel and face exactly, the caption loosely.
void AddButton(std::vector<Region>& regions, const std::string& name, const Box& box) {
    Box caption = Inset(box, 6);
    regions.push_back({name, box, {caption}});
    regions.push_back({name + "-caption", caption, {}, true});
}

std::vector<Region> MainWindowRegions() {
    MainLayout layout = ComputeMainLayout(kClientWidth, kClientHeight);
    std::vector<Region> regions;
    const char* services[] = {"spotify", "deezer", "youtube-music"};
    for (int s = 0; s < 3; ++s) {
        Box item = FromPlacement(layout.serviceButtons[s]);
        RECT pill = ServicePill(RECT{item.left, item.top, item.right, item.bottom});
        Box caption{pill.left + kPillCorner, pill.top + 4, pill.right - kPillCorner, pill.bottom - 4};
        regions.push_back({std::string("pill-") + services[s], item, {caption}});
        regions.push_back({std::string("pill-") + services[s] + "-caption", caption, {}, true});
    }
    Box search = FromPlacement(layout.searchBox);
    regions.push_back({"edit-frame", search, {Inset(search, 2)}});
    regions.push_back({"edit-inside", Inset(search, 2), {}, true});
    AddButton(regions, "open-mode-button", FromPlacement(layout.openModeButton));

    Box panel = FromPlacement(layout.folderPanel);
    int bar = panel.right - kScrollBarWidth;
    regions.push_back({"scroll-up-arrow", Box{bar, panel.top, panel.right, panel.top + kScrollBarWidth}, {}});
    regions.push_back({"scroll-down-arrow", Box{bar, panel.bottom - kScrollBarWidth, panel.right, panel.bottom}, {}});
    Box track{bar, panel.top + kScrollBarWidth, panel.right, panel.bottom - kScrollBarWidth};
    // The thumb and its place exactly; the track's two-colour pattern once
    // whatever its phase, once exactly.
    Region shaft("scroll-track", track, {});
    shaft.patternColours = {0xffffff, 0xf0f0f0};  // COLOR_BTNHIGHLIGHT, COLOR_BTNFACE
    regions.push_back(shaft);
    regions.push_back({"scroll-track-pattern", track, {}});
    GridColumns columns = ComputeGridColumns(panel.Width() - kScrollBarWidth);
    for (int n = 0;; ++n) {
        Placement tile = TilePlacement(columns, n, 0);
        if (tile.y + tile.height > panel.Height()) break;
        TileGeometry geometry = ComputeTileGeometry(RECT{0, 0, tile.width, tile.height}, false);
        int x = panel.left + tile.x, y = panel.top + tile.y;
        Box name = FromRect(geometry.name, x, y), label = FromRect(geometry.label, x, y);
        std::string id = "tile-" + std::to_string(n);
        regions.push_back({id, Box{x, y, x + tile.width, y + tile.height}, {name, label}});
        regions.push_back({id + "-name", name, {}, true});
        regions.push_back({id + "-label", label, {}, true});
    }
    regions.push_back({"title", FromRect(layout.title), {}, true});
    regions.push_back({"subtitle", FromRect(layout.subtitle), {}, true});
    regions.push_back({"footnote", FromRect(layout.footnote), {}, true});
    return regions;
}

// The choice dialogs' client areas up to the size both give them.
std::vector<Region> DialogRegions(bool openMode) {
    std::vector<Region> regions;
    std::vector<Box> controls;
    auto button = [&](const std::string& name, Box box) {
        AddButton(regions, name, box);
        controls.push_back(box);
    };
    auto text = [&](const std::string& name, Box box) {
        regions.push_back({name, box, {}, true});
        controls.push_back(box);
    };
    text("heading", Box{24, 18, 456, 52});
    if (openMode) {
        for (int option = 0; option < 3; ++option)
            button("option-" + std::to_string(option), Box{24, 66 + 56 * option, 456, 112 + 56 * option});
    } else {
        text("question", Box{24, 54, 456, 80});
        button("app-button", Box{24, 92, 456, 138});
        button("browser-button", Box{24, 148, 456, 194});
        Box check{24, 206, 40, 234}, label{40, 206, 456, 234};
        regions.push_back({"checkbox", check, {}});
        text("checkbox-label", label);
        controls.push_back(check);
    }
    button("cancel-button", Box{316, 246, 456, 286});
    int height = openMode ? 323 : 293;
    regions.insert(regions.begin(), Region("background", Box{0, 0, 466, height}, controls));
    return regions;
}

struct State {
    std::string name;
    std::vector<Region> regions;  // empty: the pictures are only written, not compared
};

// Takes one program through the states and keeps a picture of each.
class Walk {
public:
    Walk(xsession::VirtualDisplay& display, xsession::Child& program) : display_(display), program_(program) {}

    std::map<std::string, Image> Run(int startPatienceMs) {
        std::map<std::string, Image> pictures;
        main_ = display_.FindWindow("Zumbalo", startPatienceMs);
        EXPECT_NE(main_, 0u) << "no main window";
        if (main_ == 0) return pictures;
        MainLayout layout = ComputeMainLayout(kClientWidth, kClientHeight);
        caret_ = Inset(FromPlacement(layout.searchBox), 2);
        EXPECT_TRUE(display_.WaitForPixel(main_, 4, 4, 0x171322, kPatienceMs)) << "not painted";
        pictures["start"] = Settled(main_, caret_);

        Click(main_, layout.searchBox.x + layout.searchBox.width / 2, layout.searchBox.y + layout.searchBox.height / 2);
        EXPECT_TRUE(display_.WaitForInputFocus(main_, kPatienceMs)) << "the window never took the keyboard";
        display_.Xdotool({"type", "--delay", "30", "forro"});
        pictures["forro"] = Settled(main_, caret_);

        Click(main_, kDeezerX, kServiceY);
        pictures["deezer"] = Settled(main_, caret_);

        Click(main_, kOpenModeX, kOpenModeY);
        if (Window dialog = display_.FindWindow("Onde abrir as pastas", kPatienceMs)) {
            pictures["open-mode-dialog"] = Settled(dialog, Box{});
            Click(dialog, kDialogButtonX, kAskAlwaysY);
            Gone("Onde abrir as pastas");
        }

        MainLayout mainLayout = ComputeMainLayout(kClientWidth, kClientHeight);
        GridColumns columns = ComputeGridColumns(mainLayout.folderPanel.width);
        Placement tile = TilePlacement(columns, 0, 0);
        Click(main_, mainLayout.folderPanel.x + tile.x + 20, mainLayout.folderPanel.y + tile.y + tile.height - 20);
        if (Window dialog = display_.FindWindow("Abrir pasta", kPatienceMs)) {
            pictures["folder-dialog"] = Settled(dialog, Box{});
            Click(dialog, kDialogButtonX, kOpenInBrowserY);
        }
        // No browser can open the link: the warning.
        if (Window box = display_.FindWindow("Zumbalo", kPatienceMs, main_)) {
            pictures["warning-box"] = Settled(box, Box{});
            xsession::WaitUntil(
                [&] {
                    display_.RequestActivation(box);
                    return display_.ActiveWindow() == box;
                },
                kPatienceMs);
            display_.Xdotool({"key", "Return"});
            Gone("Zumbalo");
        }
        display_.RequestClose(main_);
        EXPECT_EQ(program_.WaitForExit(kWinePatienceMs), 0);
        return pictures;
    }

private:
    Image Settled(Window window, const Box& ignore) {
        return winetest::CaptureSettled(display_, window, ignore, kPatienceMs);
    }
    void Click(Window window, int x, int y) {
        display_.Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y)});
        display_.Xdotool({"click", "1"});
    }
    void Gone(const std::string& title) {
        xsession::WaitUntil([&] { return display_.FindWindow(title, 0, main_) == 0; }, kPatienceMs);
    }

    xsession::VirtualDisplay& display_;
    xsession::Child& program_;
    Window main_ = 0;
    Box caret_{};
};

class WineDifferentialTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = winetest::WineDesktop::MissingTool(); !missing.empty()) GTEST_SKIP() << missing;
        std::string error;
        ASSERT_TRUE(desktop_.Start(error)) << error;
        // No browser on either side, so that opening a folder ends in the warning.
        ASSERT_TRUE(desktop_.ImportRegistry("REGEDIT4\n\n[-HKEY_CLASSES_ROOT\\http]\n\n[-HKEY_CLASSES_ROOT\\https]\n",
                                            error))
            << error;
    }

    std::map<std::string, Image> LayerPictures() {
        fs::path home = desktop_.AppFolder().parent_path() / "linux";
        fs::create_directories(home);
        fs::copy_file(ZUMBALO_EXE, home / "zumbalo");
        std::vector<std::string> environment = desktop_.Environment();
        environment.push_back("SDL_VIDEODRIVER=x11");
        for (const std::string& variable : xsession::HomeEnvironment(home.string())) environment.push_back(variable);
        xsession::Child program;
        EXPECT_TRUE(program.Start({(home / "zumbalo").string()}, environment, false));
        return Walk(desktop_.Display(), program).Run(kPatienceMs);
    }

    std::map<std::string, Image> WinePictures() {
        xsession::Child program;
        EXPECT_TRUE(desktop_.StartProgram(ZUMBALO_WINDOWS_EXE, program));
        return Walk(desktop_.Display(), program).Run(kWinePatienceMs);
    }

    winetest::WineDesktop desktop_;
};

TEST_F(WineDifferentialTest, TheLayerDrawsWhatWineDraws) {
    std::map<std::string, Image> layer = LayerPictures();
    std::map<std::string, Image> wine = WinePictures();
    const std::vector<State> states = {
        {"start", MainWindowRegions()},        {"forro", MainWindowRegions()},
        {"deezer", MainWindowRegions()},       {"open-mode-dialog", DialogRegions(true)},
        {"folder-dialog", DialogRegions(false)}, {"warning-box", {}},
    };
    for (const State& state : states) {
        SCOPED_TRACE("state: " + state.name);
        const Image& a = layer[state.name];
        const Image& b = wine[state.name];
        ASSERT_FALSE(a.Empty()) << "the layer's program never reached this state";
        ASSERT_FALSE(b.Empty()) << "the Windows build never reached this state";
        fs::create_directories(ZUMBALO_SCREENSHOTS);
        std::string picture = std::string(ZUMBALO_SCREENSHOTS) + "/wine-diff-" + state.name + ".png";
        EXPECT_TRUE(winetest::WriteComparison(a, b, picture)) << picture;
        auto check = [&](const std::string& what, bool differs, const std::string& measure) {
            std::string id = state.name + "/" + what;
            if (kKnownDifferences.count(id) > 0) {
                EXPECT_TRUE(differs) << id << " now matches: take it out of the known differences and the table";
            } else {
                EXPECT_FALSE(differs) << id << ": " << measure << " (see " << picture << ")";
            }
        };
        check("size", a.width != b.width || a.height != b.height,
              std::to_string(a.width) + " x " + std::to_string(a.height) + " against " + std::to_string(b.width) +
                  " x " + std::to_string(b.height));
        for (const Region& region : state.regions) {
            if (region.text) {
                winetest::TextComparison text = winetest::CompareText(a, b, region.box);
                char line[160];
                std::snprintf(line, sizeof line, "background %06x against %06x, %d against %d pixels of ink",
                              text.backgroundA, text.backgroundB, text.inkA, text.inkB);
                check(region.name, !text.Alike(), line);
            } else {
                int pixels = winetest::DifferentPixels(a, b, region.box, region.holes, region.patternColours);
                check(region.name, pixels > 0, std::to_string(pixels) + " pixels differ");
            }
        }
    }
}

}  // namespace
