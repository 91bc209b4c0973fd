// Runs part of a test in a child process with a time limit, optionally as an
// ordinary user.
//
// Two kinds of test need this. Those that check how a file the user may not
// write is treated: tests run as root here, and root writes through any
// permission, so such a test would pass without testing anything. The child
// becomes an unprivileged user first and proves that file permissions now hold
// for it. And those that guard against a hang (a FIFO opened as if it were a
// file): the hang happens in the child, which is killed by its process id when
// the time is up, so the test reports it instead of hanging.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>

namespace child_process {

// The user and group the child becomes when the test runs as root.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

inline bool RunningAsRoot() { return geteuid() == 0; }

// Gives a directory made by the test to the ordinary user, when there is one
// to give it to; a test that does not run as root owns it already.
inline bool HandOver(const std::string& path) {
    return !RunningAsRoot() || lchown(path.c_str(), kOrdinaryUser, kOrdinaryGroup) == 0;
}

namespace detail {

// Empty when the process now lacks any power to ignore file permissions.
inline std::string BecomeOrdinaryUser(const std::string& directory) {
    if (RunningAsRoot()) {
        if (setgroups(0, nullptr) != 0 || setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) != 0 ||
            setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) != 0) {
            return "could not become an ordinary user";
        }
    }
    // A file nobody may read: opening it must fail, or permissions are not
    // in force and the test would prove nothing.
    const std::string probe = directory + "/.permission-probe";
    const int made = open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0);
    if (made < 0) return "the test directory is not the ordinary user's to write in";
    close(made);
    const int opened = open(probe.c_str(), O_RDONLY);
    unlink(probe.c_str());
    if (opened >= 0) {
        close(opened);
        return "file permissions do not hold for the child (it can still override them)";
    }
    return "";
}

}  // namespace detail

// Runs body in a child process and returns what it returned (empty: all
// held), or why it did not return: a time-out, a signal, a failed start.
// When probeDirectory is given, the child first becomes the ordinary user and
// proves in that directory, which the user must be able to write in
// (HandOver), that permissions hold for it.
inline std::string RunInChild(const std::function<std::string()>& body, int seconds,
                              const std::string& probeDirectory = "") {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return "no child process";
    }
    if (child == 0) {
        close(channel[0]);
        std::string report = probeDirectory.empty() ? "" : detail::BecomeOrdinaryUser(probeDirectory);
        if (report.empty()) report = body();
        const char* at = report.data();
        size_t left = report.size();
        while (left > 0) {
            const ssize_t n = write(channel[1], at, left);
            if (n <= 0) break;
            at += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    bool timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd wait = {channel[0], POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char chunk[512];
        const ssize_t n = read(channel[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child closed its end: it is finishing
        report.append(chunk, static_cast<size_t>(n));
    }
    close(channel[0]);
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) return "the child did not finish within " + std::to_string(seconds) + " s (killed)";
    if (WIFSIGNALED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status));
    return report;
}

}  // namespace child_process
