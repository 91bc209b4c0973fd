// The test display and its processes; see x_session.h.
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

// Starts and stops child processes and looks into a private X server over one Xlib connection. A
// Child forks its program and may read its output through a pipe; the wait functions turn that
// pipe into lines, and Kill or WaitForExit reaps the process. VirtualDisplay runs the server as
// such a Child, learns the display number from its first line of output and then connects, so its
// Start must succeed before any window is looked at. WindowManager needs a started display, whose
// root window it polls. Most looks at windows are polled against a steady-clock deadline, because
// other processes change them at their own pace.
extern char** environ;

namespace xsession {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll() takes a negative timeout as "wait for ever". Part of a
// millisecond is cut off, so 0.7 ms left counts as 0, which callers read as time up.
int MsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Changes are applied in order, so the last one for a name wins. "HOME=/tmp/x" gives the name
// "HOME=": entries that begin with it go, then the new one is added. "BROWSER=" is no longer than
// its name, so it only removes. Keeping the '=' stops HOME from also matching HOMEPAGE. Each
// change must contain an '=': without one the name is empty and matches every entry.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) merged.emplace_back(*entry);
    for (const std::string& change : changes) {
        std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(merged, [&](const std::string& e) { return e.compare(0, name.size(), name) == 0; });
        if (change.size() > name.size()) merged.push_back(change);
    }
    return merged;
}

// Builds the null-terminated array execve expects. The pointers lead into the strings themselves,
// so the vector passed in must stay alive and unchanged for as long as the result is used.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The window's WM_NORMAL_HINTS, with no flag set when it has none.
XSizeHints NormalHints(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) hints.flags = 0;
    return hints;
}

}  // namespace

// Kill does nothing for a child that was never started or has already been reaped, so this is
// right in every state.
Child::~Child() { Kill(); }

// True means only that the fork worked. A program that cannot be executed shows up later, as exit
// code 127 from WaitForExit.
bool Child::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  bool readOutput, bool readErrors) {
    // Errors go into the same pipe as the output, so reading them needs that pipe too.
    readOutput = readOutput || readErrors;
    // All the copies are made before the fork: a child forked from a process with several threads
    // may not safely allocate memory before it calls execve.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> argp = Pointers(args), envp = Pointers(env);
    int pipeFds[2] = {-1, -1};
    // The close-on-exec flag keeps both ends out of started programs; the dup2 copies below do not
    // inherit it and stay open. A stray copy of the write end in another child would keep the end
    // of the output from ever being seen.
    if (readOutput && pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Dies with the test, even if the test is killed at its time limit.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between the fork and prctl, and then the death signal would
        // never come. A changed parent id shows that.
        if (getppid() != parent) _exit(127);
        // A process group of its own lets Kill reach whatever the program starts, through the
        // negative process id.
        setpgid(0, 0);
        if (readOutput) dup2(pipeFds[1], STDOUT_FILENO);
        if (readErrors) dup2(pipeFds[1], STDERR_FILENO);
        // Reading standard input gives end of file at once instead of waiting on the terminal of
        // the test run.
        int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        execve(argp[0], argp.data(), envp.data());
        // Reached only when execve failed. _exit skips the exit handlers and the buffered output
        // copied from the parent, which would otherwise run or appear twice.
        _exit(127);
    }
    pid_ = pid;
    if (readOutput) {
        // While the parent held this end open, read would never report the end of the output.
        close(pipeFds[1]);
        output_ = pipeFds[0];
    }
    return true;
}

// Does one poll and at most one read, so callers loop. Whole lines move to lines_ and an
// unfinished one waits in partial_; a last line without a newline stays there. At the end of the
// output output_ becomes -1, which tells the wait functions that no more lines can come.
void Child::ReadAvailable(int timeoutMs) {
    if (output_ < 0) return;
    pollfd p{output_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    ssize_t got = read(output_, buffer, sizeof buffer);
    // A closed pipe also counts as ready for poll; read then returns 0.
    if (got <= 0) {
        close(output_);
        output_ = -1;
        return;
    }
    partial_.append(buffer, static_cast<size_t>(got));
    // With "ab" kept from before and "c\nde\nf" just read, this adds "abc" and "de" and keeps "f".
    for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
}

// Lines printed before the call count as well. checked remembers how far the search has come, so
// no line is compared twice.
bool Child::WaitForLine(const std::string& line, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t checked = 0;
    for (;;) {
        for (; checked < lines_.size(); ++checked)
            if (lines_[checked] == line) return true;
        // Tested after the lines, so that one arriving in the very last read still counts.
        if (output_ < 0 || MsLeft(deadline) == 0) return false;
        ReadAvailable(MsLeft(deadline));
    }
}

// count is the total since the child's Start, not the number of new lines, as nothing here clears
// lines_.
bool Child::WaitForLines(size_t count, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (lines_.size() < count) {
        if (output_ < 0 || MsLeft(deadline) == 0) return false;
        ReadAvailable(MsLeft(deadline));
    }
    return true;
}

// Returns -1 at once for a child that was not started or has already been reaped, so the exit code
// can be had only once.
int Child::WaitForExit(int timeoutMs) {
    if (pid_ <= 0) return -1;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        // Keeps emptying the pipe: a child that fills it would block in its write and never get to
        // exit.
        ReadAvailable(0);
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (MsLeft(deadline) == 0) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Once reaped, the process id may be given to another process, so it is forgotten before Kill
    // could signal it.
    pid_ = -1;
    while (output_ >= 0) ReadAvailable(100);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks with SIGTERM, allows three seconds, then forces the end with SIGKILL, and reaps the child
// either way. Both fields end as -1, so a second call does nothing. The lines read so far remain.
void Child::Kill() {
    if (pid_ > 0) {
        // The group takes in the program's own children. The process is signalled by itself too,
        // because just after the fork it may not have made its group yet.
        kill(-pid_, SIGTERM);
        kill(pid_, SIGTERM);
        auto deadline = Clock::now() + std::chrono::seconds(3);
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (MsLeft(deadline) == 0) {
                kill(-pid_, SIGKILL);
                kill(pid_, SIGKILL);
                // May block, since SIGKILL cannot be caught or ignored.
                waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
    }
    if (output_ >= 0) close(output_);
    output_ = -1;
}

// The condition is asked at least once, even with a timeout of 0, and once more after the last
// sleep.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The two _DIRS variables normally name the system-wide folders; replacing them hides what is
// installed for the whole machine.
std::vector<std::string> HomeEnvironment(const std::string& home) {
    std::vector<std::string> environment;
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CACHE_HOME"})
        environment.push_back(std::string(name) + "=" + home);
    return environment;
}

// The command's output is not captured and goes where the test's own goes. Besides a timeout, -1
// can mean a failed fork or an end by a signal; 127 can mean that the command could not be
// executed.
int Run(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int timeoutMs) {
    Child child;
    if (!child.Start(argv, environment, false)) return -1;
    return child.WaitForExit(timeoutMs);
}

bool VirtualDisplay::XvfbInstalled() { return access("/usr/bin/Xvfb", X_OK) == 0; }

int VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "/usr/bin/xdotool");
    return Run(arguments, {Environment()}, kPatienceMs);
}

VirtualDisplay::~VirtualDisplay() {
    // The connection is closed while the server still runs: Xlib ends the whole process when it
    // finds its server gone.
    if (display_ != nullptr) XCloseDisplay(display_);
    server_.Kill();
}

// -displayfd lets the server pick a free display number and tell it once it
// is ready for clients, so parallel tests never collide and nobody sleeps.
bool VirtualDisplay::Start(int width, int height) {
    // 320 by 240 becomes "320x240x24"; the depth of 24 bits is what lets Pixel return plain
    // 0xRRGGBB values.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The "1" after -displayfd is standard output, hence the true for reading it. -noreset keeps
    // the server from starting afresh each time its last client leaves.
    if (!server_.Start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                       {}, true))
        return false;
    // Also fails early, without using up the time, when the server exits and its output ends.
    if (!server_.WaitForLines(1, kPatienceMs)) return false;
    name_ = ":" + server_.Lines()[0];
    display_ = XOpenDisplay(name_.c_str());
    // A window that goes away between two looks must not end the test: Xlib's
    // default handler exits the process on any protocol error.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display_ != nullptr;
}

// Without a window manager the programs' windows are children of the root;
// a window manager puts each into a frame of its own, a level or two down.
Window VirtualDisplay::FindIn(Window parent, const std::string& title, Window except, int depth) const {
    Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    // Children come in stacking order from the bottom up, so of several windows with the same
    // title the lowest is found.
    if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // Skips a hidden window with everything inside it, and also one that has gone since the
        // tree was read.
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display_, children[i], netName, 0, 1024, False, utf8, &type, &format, &items, &after,
                               &value) == Success &&
            value != nullptr) {
            // Xlib puts a zero byte after the property's data, so it can be read as a C string.
            if (title == reinterpret_cast<char*>(value) && children[i] != except) found = children[i];
            XFree(value);
        } else if (depth > 0) {
            // Only a window without a readable title of its own is searched further. A depth of 3
            // for the root's children reaches four levels below the root.
            found = FindIn(children[i], title, except, depth - 1);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Looks at least once, even with a timeout of 0.
Window VirtualDisplay::FindWindow(const std::string& title, int timeoutMs, Window except) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        if (Window found = FindIn(DefaultRootWindow(display_), title, except, 3)) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (MsLeft(deadline) > 0);
    return 0;
}

// On failure width and height keep their old values. The size leaves out the window's border.
bool VirtualDisplay::Size(Window window, int& width, int& height) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

// A failed read gives all bits set, which no real pixel can equal once masked to 24 bits. The
// window must be viewable and the point on the screen, or the server refuses the image.
unsigned long VirtualDisplay::Pixel(Window window, int x, int y) const {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

bool VirtualDisplay::WaitForPixel(Window window, int x, int y, unsigned long rgb, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        // A window that cannot be read yet simply does not match and is tried again.
        if (Pixel(window, x, y) == rgb) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (MsLeft(deadline) > 0);
    return false;
}

bool VirtualDisplay::WaitForInputFocus(Window window, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        Window focus = 0;
        int revert = 0;
        // The answer may also be None or PointerRoot, which are not windows and have no parents to
        // walk through.
        XGetInputFocus(display_, &focus, &revert);
        // Walk up from the focus: the program may focus a child of its window.
        while (focus != 0 && focus != PointerRoot && focus != window) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, focus, &root, &parent, &children, &count)) break;
            if (children != nullptr) XFree(children);
            // The walk stops below the root. With the focus in a child of a framed window it goes
            // child, window, frame, then 0 if none of them was the one asked for.
            focus = parent == root ? 0 : parent;
        }
        if (focus == window) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (MsLeft(deadline) > 0);
    return false;
}

bool VirtualDisplay::SavePng(Window window, const std::string& path) const {
    int width = 0, height = 0;
    if (!Size(window, width, height)) return false;
    XImage* image = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    // Rows are stride bytes apart, as cairo may pad them. RGB24 keeps a pixel in 32 bits and
    // ignores the top eight, so the X value fits unmasked.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = static_cast<uint32_t>(XGetPixel(image, x, y));
    // cairo must be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(png);
    bool ok = cairo_surface_write_to_png(png, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(png);
    XDestroyImage(image);
    return ok;
}

bool VirtualDisplay::IconSize(Window window, int& width, int& height) const {
    Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* value = nullptr;
    width = height = 0;
    // The property starts with the width and height, followed by the pixels, so two items are
    // enough: a 48 by 48 icon gives 48 and 48, and its 2304 pixels stay unread.
    if (XGetWindowProperty(display_, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &items, &after,
                           &value) != Success ||
        value == nullptr)
        return false;
    if (items == 2) {
        width = static_cast<int>(reinterpret_cast<unsigned long*>(value)[0]);
        height = static_cast<int>(reinterpret_cast<unsigned long*>(value)[1]);
    }
    XFree(value);
    return items == 2;
}

Window VirtualDisplay::TransientFor(Window window) const {
    Window owner = 0;
    return XGetTransientForHint(display_, window, &owner) ? owner : 0;
}

bool VirtualDisplay::HasFixedSize(Window window) const {
    XSizeHints hints = NormalHints(display_, window);
    // Both flags are needed: with no hints at all the sizes are all 0 and would compare as equal.
    bool both = (hints.flags & PMinSize) && (hints.flags & PMaxSize);
    return both && hints.min_width == hints.max_width && hints.min_height == hints.max_height;
}

bool VirtualDisplay::MinimumSize(Window window, int& width, int& height) const {
    XSizeHints hints = NormalHints(display_, window);
    if (!(hints.flags & PMinSize)) return false;
    width = hints.min_width;
    height = hints.min_height;
    return true;
}

bool VirtualDisplay::MaximumSize(Window window, int& width, int& height) const {
    XSizeHints hints = NormalHints(display_, window);
    if (!(hints.flags & PMaxSize)) return false;
    width = hints.max_width;
    height = hints.max_height;
    return true;
}

// An ATOM list is a format-32 property, so Cardinals reads it and its limit of 64 items holds here
// too.
std::vector<std::string> VirtualDisplay::AtomNames(Window window, const std::string& property) const {
    std::vector<std::string> names;
    for (unsigned long atom : Cardinals(window, property)) {
        char* name = XGetAtomName(display_, static_cast<Atom>(atom));
        // An id the server does not know has no name and is left out.
        if (name == nullptr) continue;
        names.emplace_back(name);
        XFree(name);
    }
    return names;
}

// Takes any property type but only format 32, and at most the first 64 items; everything else
// gives an empty list.
std::vector<unsigned long> VirtualDisplay::Cardinals(Window window, const std::string& property) const {
    Atom name = XInternAtom(display_, property.c_str(), False);
    Atom type;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    std::vector<unsigned long> result;
    if (XGetWindowProperty(display_, window, name, 0, 64, False, AnyPropertyType, &type, &format, &items, &after,
                           &value) != Success ||
        value == nullptr)
        return result;
    // Xlib hands format-32 items over as longs, whatever their size on the wire.
    if (format == 32)
        for (unsigned long i = 0; i < items; ++i) result.push_back(reinterpret_cast<unsigned long*>(value)[i]);
    XFree(value);
    return result;
}

// 0 stands both for a missing property, as without a window manager, and for one that says no
// window is active.
Window VirtualDisplay::ActiveWindow() const {
    std::vector<unsigned long> active = Cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : static_cast<Window>(active[0]);
}

void VirtualDisplay::RequestActivation(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the user's own choice
    event.xclient.data.l[1] = CurrentTime;
    // The event goes to the root, where the window manager listens with these masks; the window
    // field says which window is meant.
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // XSendEvent only queues the request, and no later call is certain to push it out.
    XFlush(display_);
}

void VirtualDisplay::RequestClose(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected. The program decides itself whether to close.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

bool WindowManager::OpenboxInstalled() { return access("/usr/bin/openbox", X_OK) == 0; }

// The window manager announces itself with _NET_SUPPORTING_WM_CHECK on the
// root window once it has taken over the screen.
bool WindowManager::Start(const VirtualDisplay& display, bool clicksFocus) {
    home_ = std::make_unique<testsupport::TempDirectory>("zumbalo-openbox");
    if (home_->path().empty()) return false;
    std::string home = home_->path().string();
    std::vector<std::string> argv = {"/usr/bin/openbox"};
    if (!clicksFocus) {
        // Mouse bindings given in the configuration replace all the default ones.
        std::string config = home_->file("rc.xml");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before openbox reads it.
        std::ofstream(config) << "<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><mouse>"
                                 "<context name=\"Client\"></context></mouse></openbox_config>\n";
        argv.insert(argv.end(), {"--config-file", config});
    }
    if (!openbox_.Start(argv, {display.Environment(), "HOME=" + home, "XDG_CONFIG_HOME=" + home}, false))
        return false;
    auto deadline = Clock::now() + std::chrono::milliseconds(kPatienceMs);
    Window root = DefaultRootWindow(display.X());
    // Returning earlier would let a test map windows that nobody manages yet. On a timeout openbox
    // runs on until the destructor.
    while (display.Cardinals(root, "_NET_SUPPORTING_WM_CHECK").empty()) {
        if (MsLeft(deadline) == 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

WindowManager::~WindowManager() {
    // Openbox goes first, as it uses the directory. Left to the members' own order, home_ would be
    // destroyed before openbox_.
    openbox_.Kill();
    home_.reset();
}

}  // namespace xsession
