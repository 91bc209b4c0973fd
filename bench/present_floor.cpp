// The floor of a wheel notch on this X server: what moving the grid's pixels
// and handing them to the server costs with no program around it.
//
// A notch scrolls the 1004 x 471 grid panel of the main window by 60 rows.
// Drawn by the client, its pixels move in the client's image (an in-place
// move of 987 x 411 pixels) and the panel goes to the server in one
// XShmPutImage; moved by the server, one XCopyArea moves them and only the
// 60-row strip is put. Each is timed after the server has been idle for as
// long as between two notches of the latency tool (150 ms), and each put is
// followed by an XSync as the tool does, so the figures add up to what the
// tool sees of a notch before the program does any work of its own. A few
// are timed again without the pause, to show how much of them is memory the
// pause let go cold, and a few as they come in a notch, where the server has
// just sent the input event and the client computes before it puts: among
// them puts narrower than the panel, and the panel's put clipped to its
// columns of tiles.
//
// Run by bench/present-floor on a private Xvfb display, whose process id it
// is given so that it can tell on which processor the server ran.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1004, kHeight = 701;             // the main window's client area
constexpr int kPanelTop = 176, kPanelHeight = 471;      // the grid panel
constexpr int kGridWidth = 987, kNotch = 60;            // its client width, one notch
constexpr int kMoved = kPanelHeight - kNotch;           // rows that stay in view
constexpr std::chrono::microseconds kIdle{150'000};     // between two notches
constexpr int kRuns = 40;

double Micros(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Keeps the processor busy for `howLong`, as the program's own work does.
void Compute(std::chrono::microseconds howLong) {
    auto end = std::chrono::steady_clock::now() + howLong;
    while (std::chrono::steady_clock::now() < end) {
    }
}

// The median of kRuns timings of `step`, each after the server idled (and
// the client with it) for `idle`, or after the client computed that long,
// and after `prepare`, which is not timed.
enum class Pause { kAsleep, kSpinning };
double Median(const std::function<void()>& step, std::chrono::microseconds idle = kIdle,
              Pause pause = Pause::kAsleep, const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        if (pause == Pause::kAsleep)
            std::this_thread::sleep_for(idle);
        else
            Compute(idle);
        if (prepare) prepare();
        auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(Micros(std::chrono::steady_clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The processor a process last ran on (field 39 of its stat), or -1.
int LastProcessor(long pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t name = stat.rfind(')');
    if (name == std::string::npos) return -1;
    std::istringstream fields(stat.substr(name + 2));  // from field 3 on
    std::string field;
    for (int i = 3; fields >> field; ++i)
        if (i == 39) return std::atoi(field.c_str());
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    long serverPid = argc > 1 ? std::atol(argv[1]) : 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "present_floor: needs an X display with MIT-SHM\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XMapWindow(display, window);
    XGCValues values{};
    values.graphics_exposures = False;
    GC gc = XCreateGC(display, window, GCGraphicsExposures, &values);

    XShmSegmentInfo info{};
    auto depth = static_cast<unsigned>(DefaultDepth(display, screen));
    XImage* image =
        XShmCreateImage(display, DefaultVisual(display, screen), depth, ZPixmap, nullptr, &info, kWidth, kHeight);
    if (image == nullptr || image->bits_per_pixel != 32) {
        std::fprintf(stderr, "present_floor: needs a 32-bit shared image\n");
        return 1;
    }
    size_t bytes = static_cast<size_t>(image->bytes_per_line) * kHeight;
    info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
    info.readOnly = False;
    XShmAttach(display, &info);
    XSync(display, False);
    shmctl(info.shmid, IPC_RMID, nullptr);
    for (size_t i = 0; i < bytes; ++i) image->data[i] = static_cast<char>(i * 7 / 3);
    XShmPutImage(display, window, gc, image, 0, 0, 0, 0, kWidth, kHeight, False);
    XSync(display, False);

    char* panel = image->data + static_cast<ptrdiff_t>(kPanelTop) * image->bytes_per_line;
    auto moveInImage = [&] {
        for (int y = 0; y < kMoved; ++y)
            std::memmove(panel + static_cast<ptrdiff_t>(y) * image->bytes_per_line,
                         panel + static_cast<ptrdiff_t>(y + kNotch) * image->bytes_per_line, kGridWidth * 4);
    };
    auto putPanel = [&] {
        XShmPutImage(display, window, gc, image, 0, kPanelTop, 0, kPanelTop, kWidth, kPanelHeight, False);
        XSync(display, False);
    };
    auto putStrip = [&] {
        XShmPutImage(display, window, gc, image, 0, kPanelTop + kMoved, 0, kPanelTop + kMoved, kWidth, kNotch, False);
        XSync(display, False);
    };
    auto copyOnServer = [&] {
        XCopyArea(display, window, window, gc, 0, kPanelTop + kNotch, kGridWidth, kMoved, 0, kPanelTop);
        XFlush(display);
    };

    double move = Median(moveInImage);
    // How much of the move is memory gone cold in the pause: right after
    // another move, after a millisecond asleep, and after the pause spent
    // computing instead of asleep.
    double moveWarm = Median(moveInImage, std::chrono::microseconds(0));
    double moveAfterMillisecond = Median(moveInImage, std::chrono::microseconds(1000));
    double moveAfterSpinning = Median(moveInImage, kIdle, Pause::kSpinning);
    double panelPut = Median(putPanel);
    double panelPutWarm = Median(putPanel, std::chrono::microseconds(0));
    double stripPut = Median(putStrip);
    double roundTrip = Median([&] { XSync(display, False); });
    double copyFlush = Median(copyOnServer);
    double copySync = Median([&] {
        copyOnServer();
        XSync(display, False);
    });
    double serverNotch = Median([&] {
        copyOnServer();
        moveInImage();
        putStrip();
    });
    double clientNotch = Median([&] {
        moveInImage();
        putPanel();
    });
    // Whether the server's copy goes on beside the client's own work: the
    // client either computes for 400 us (spinning, as work does) or sleeps as
    // long, then puts the strip. Were the server on another processor, both
    // would take 400 us and the strip.
    constexpr auto kWork = std::chrono::microseconds(400);
    double copyBesideWork = Median([&] {
        copyOnServer();
        Compute(kWork);
        putStrip();
    });
    double copyBesideSleep = Median([&] {
        copyOnServer();
        std::this_thread::sleep_for(kWork);
        putStrip();
    });

    // As in a notch: the server has just sent the input event, and the
    // program works for half a millisecond before it puts.
    auto asInNotch = [&] {
        XSync(display, False);
        Compute(std::chrono::microseconds(500));
    };
    double roundTripInNotch = Median([&] { XSync(display, False); }, kIdle, Pause::kAsleep, asInNotch);
    double panelPutInNotch = Median(putPanel, kIdle, Pause::kAsleep, asInNotch);
    // What the server pays for: the rows it goes through more than the
    // pixels it copies. The panel's rows, narrower; then all of the panel
    // with the GC clipped to the four columns of tiles (220 pixels each, 22
    // apart, from x = 20), which leaves out an eighth of every row.
    auto putColumns = [&](int width) {
        return [&, width] {
            XShmPutImage(display, window, gc, image, 0, kPanelTop, 0, kPanelTop, width, kPanelHeight, False);
            XSync(display, False);
        };
    };
    double narrowPuts[3];
    const int narrowWidths[3] = {16, 250, 502};
    for (int i = 0; i < 3; ++i) narrowPuts[i] = Median(putColumns(narrowWidths[i]), kIdle, Pause::kAsleep, asInNotch);
    XRectangle tileColumns[4];
    for (int k = 0; k < 4; ++k)
        tileColumns[k] = {static_cast<short>(20 + k * 242), static_cast<short>(kPanelTop), 220,
                          static_cast<unsigned short>(kPanelHeight)};
    XSetClipRectangles(display, gc, 0, 0, tileColumns, 4, YXBanded);
    double clippedPutInNotch = Median(putPanel, kIdle, Pause::kAsleep, asInNotch);
    XSetClipMask(display, gc, None);
    // Whether the server, woken by the client's request, runs on the
    // client's processor, where whatever it does adds to the client's work.
    int sameProcessor = 0;
    if (serverPid > 0) {
        for (int i = 0; i < kRuns; ++i) {
            std::this_thread::sleep_for(kIdle);
            asInNotch();
            putPanel();
            if (LastProcessor(serverPid) == sched_getcpu()) ++sameProcessor;
        }
    }

    std::printf("medians of %d, each after the server idled %lld ms unless said\n", kRuns,
                static_cast<long long>(kIdle.count() / 1000));
    const struct {
        const char* what;
        double micros;
    } rows[] = {
        {"round trip (XSync)", roundTrip},
        {"move 987 x 411 pixels in the client's image", move},
        {"  the same right after another move", moveWarm},
        {"  the same after 1 ms asleep", moveAfterMillisecond},
        {"  the same after 150 ms of the client computing", moveAfterSpinning},
        {"put the panel (1004 x 471) and XSync", panelPut},
        {"  the same right after another put", panelPutWarm},
        {"put the strip (1004 x 60) and XSync", stripPut},
        {"XCopyArea of the moved rows, until XFlush returns", copyFlush},
        {"XCopyArea of the moved rows and XSync", copySync},
        {"a notch drawn by the client: move, put the panel", clientNotch},
        {"a notch moved by the server: copy, move, put the strip", serverNotch},
        {"XCopyArea, 400 us of client work, put the strip", copyBesideWork},
        {"XCopyArea, the client asleep 400 us, put the strip", copyBesideSleep},
        {"as in a notch (the server answered, 500 us of client work):", 0},
        {"  round trip (XSync)", roundTripInNotch},
        {"  put the panel and XSync", panelPutInNotch},
        {"  put its first 16 columns (16 x 471) and XSync", narrowPuts[0]},
        {"  put its first 250 columns and XSync", narrowPuts[1]},
        {"  put its first 502 columns and XSync", narrowPuts[2]},
        {"  put the panel clipped to the tiles' columns, and XSync", clippedPutInNotch},
    };
    for (const auto& row : rows) {
        if (row.micros > 0)
            std::printf("  %-56s %6.0f us\n", row.what, row.micros);
        else
            std::printf("  %s\n", row.what);
    }
    if (serverPid > 0)
        std::printf("  puts after which the server had last run on the client's processor: %d of %d\n",
                    sameProcessor, kRuns);

    XShmDetach(display, &info);
    shmdt(info.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    XFreeGC(display, gc);
    XCloseDisplay(display);
    return 0;
}
