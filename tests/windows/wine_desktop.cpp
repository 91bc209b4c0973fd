// The Wine desktop of the Windows-build tests; see wine_desktop.h.
#include "wine_desktop.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace winetest {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWine = "/usr/bin/wine";
constexpr const char* kWineserver = "/usr/bin/wineserver";

// A file that cannot be opened reads as empty text; Calibration catches that, since its marker is
// then absent.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A wineserver works in a folder of its own and listens on a socket there;
// once the socket is there, Wine processes use this server instead of
// starting one of their own.
bool ServerListening(pid_t server) {
    // /proc/<pid>/cwd leads to the server's working folder, so its name need not be worked out. An
    // error, such as the process being gone, reads as not listening yet, and StartServer keeps
    // polling until its time is up.
    std::error_code ignored;
    return fs::exists(fs::path("/proc") / std::to_string(server) / "cwd" / "socket", ignored);
}

}  // namespace

bool WineDesktop::WineInstalled() { return access(kWine, X_OK) == 0 && access(kWineserver, X_OK) == 0; }

std::string WineDesktop::MissingTool() {
    if (!xsession::VirtualDisplay::XvfbInstalled()) return "Xvfb is not installed";
    if (!xsession::WindowManager::OpenboxInstalled()) return "openbox is not installed";
    if (!WineInstalled()) return "Wine is not installed";
    return "";
}

// The server and the processes of its prefix must end before the folder they work in is removed.
// The window manager and the display are destroyed after this body, in that order.
WineDesktop::~WineDesktop() {
    StopServer();
    directory_.reset();
}

// -f keeps the server in the foreground, so wineserver_ holds the pid of the server itself, which
// ServerListening and StopServer rely on. -p keeps it alive while no Wine process is connected, as
// between two runs of `reg import`.
bool WineDesktop::StartServer(std::string& error) {
    if (!wineserver_.Start({kWineserver, "-f", "-p"}, Environment(), false)) {
        error = "cannot start wineserver";
        return false;
    }
    if (!xsession::WaitUntil([&] { return ServerListening(wineserver_.Pid()); }, kWinePatienceMs)) {
        error = "wineserver did not start listening";
        return false;
    }
    return true;
}

void WineDesktop::StopServer() {
    // This makes the call harmless after a Start that failed early, when the destructor still
    // comes here.
    if (!wineserver_.Running()) return;
    // Asked to end, the server first ends every process of its prefix.
    xsession::Run({kWineserver, "-k"}, Environment(), 10000);
    if (wineserver_.WaitForExit(10000) != 0) wineserver_.Kill();
}

// WINEPREFIX also decides which wineserver is meant, so the server, its clients and `wineserver
// -k` must all get this list. Empty LC_ALL and LC_MESSAGES count as unset, which leaves the locale
// to LANG.
std::vector<std::string> WineDesktop::Environment() const {
    return {
        display_.Environment(),
        "WINEPREFIX=" + prefix_.string(),
        "WINEARCH=win64",
        "WINEDEBUG=-all",
        // No .NET or HTML engine installers, no menu entries on the host.
        "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d",
        "HOME=" + root_.string(),
        // The wineserver's own folder goes here too, and so away with the rest.
        "TMPDIR=" + (root_ / "tmp").string(),
        "XDG_CONFIG_HOME=" + root_.string(),
        "XDG_DATA_HOME=" + root_.string(),
        "XDG_CACHE_HOME=" + root_.string(),
        "LANG=C.UTF-8",
        "LC_ALL=",
        "LC_MESSAGES=",
        "WAYLAND_DISPLAY=",
    };
}

bool WineDesktop::Start(std::string& error) {
    directory_ = std::make_unique<testsupport::TempDirectory>("zumbalo-wine");
    if (directory_->path().empty()) {
        error = "cannot make a temporary folder";
        return false;
    }
    root_ = directory_->path();
    prefix_ = root_ / "prefix";
    app_ = root_ / "app";
    browserLog_ = root_ / "browser.log";
    std::error_code failed;
    fs::create_directories(prefix_, failed);
    fs::create_directories(app_, failed);
    fs::create_directories(root_ / "tmp", failed);
    if (failed) {
        error = "cannot make the prefix and app folders";
        return false;
    }
    // The display comes before the first wineserver because Environment() passes on the display's
    // own variable.
    if (!display_.Start(1280, 1024)) {
        error = "Xvfb did not start";
        return false;
    }
    if (!windowManager_.Start(display_)) {
        error = "openbox did not take over the screen";
        return false;
    }
    if (!StartServer(error)) return false;
    if (xsession::Run({kWine, "wineboot", "-i"}, Environment(), kWinePatienceMs) != 0) {
        error = "wineboot did not set up the prefix";
        return false;
    }
    std::string registry;
    // The order matters: the script is written, its path put into the registry text, and only then
    // is the text imported, which needs the running server.
    if (!WriteBrowser(error) || !Calibration(registry, error) || !ImportRegistry(registry, error)) return false;
    // The session wineboot started keeps the system colours of the visual
    // style it loaded; a new session reads the calibrated ones.
    StopServer();
    return StartServer(error);
}

bool WineDesktop::WriteBrowser(std::string& error) {
    fs::path script = root_ / "browser";
    // Each call appends its first argument as one line, which BrowserLinks reads back. The stream
    // is a temporary, so the file is closed before its permissions change.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << browserLog_.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all, fs::perm_options::replace);
    if (!fs::exists(script)) {
        error = "cannot write the recording browser";
        return false;
    }
    return true;
}

bool WineDesktop::Calibration(std::string& registry, std::string& error) {
    registry = ReadFile(ZUMBALO_WINE_REGISTRY);
    size_t at = registry.find("@BROWSER@");
    if (at == std::string::npos) {
        error = std::string("no @BROWSER@ in ") + ZUMBALO_WINE_REGISTRY;
        return false;
    }
    // 9 is the length of "@BROWSER@"; only the first occurrence is replaced.
    registry.replace(at, 9, (root_ / "browser").string());
    return true;
}

// The counter is shared by every desktop in the process and gives each import its own file: for
// the first desktop, more-1.reg is the calibration and more-2.reg the first import after Start.
bool WineDesktop::ImportRegistry(const std::string& values, std::string& error) {
    static int imported = 0;
    fs::path file = root_ / ("more-" + std::to_string(++imported) + ".reg");
    std::ofstream(file, std::ios::binary) << values;
    if (xsession::Run({kWine, "reg", "import", file.string()}, Environment(), kWinePatienceMs) != 0) {
        error = "reg import of " + file.string() + " failed";
        return false;
    }
    return true;
}

// True means only that Wine was launched; the caller waits for the window. A second run replaces
// the executable but leaves other files in the app folder, settings included.
bool WineDesktop::StartProgram(const std::string& exe, xsession::Child& program) {
    fs::path copy = app_ / fs::path(exe).filename();
    std::error_code failed;
    fs::copy_file(exe, copy, fs::copy_options::overwrite_existing, failed);
    if (failed) return false;
    return program.Start({kWine, copy.string()}, Environment(), false);
}

// Before the first link there is no log, and the list is simply empty.
std::vector<std::string> WineDesktop::BrowserLinks() const {
    std::vector<std::string> links;
    std::ifstream log(browserLog_);
    for (std::string line; std::getline(log, line);) links.push_back(line);
    return links;
}

// Translates the window's own origin to root coordinates; `child` is an output the call demands
// and is not used.
bool ScreenPosition(const xsession::VirtualDisplay& display, Window window, int& x, int& y) {
    Window child = 0;
    return XTranslateCoordinates(display.X(), window, DefaultRootWindow(display.X()), 0, 0, &x, &y, &child) != 0;
}

}  // namespace winetest
