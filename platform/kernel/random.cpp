// rand_s: the C runtime's random numbers from the system's cryptographic
// source, for names another user must not be able to guess.
//
// Tests can put a sequence of their own in its place, to make a name clash
// happen on purpose.
#include "platform/kernel/random_source.h"

#include <errno.h>
#include <sys/random.h>

#include <mutex>

#include "platform/win32.h"

namespace {

std::mutex g_testLock;
std::function<unsigned int()> g_testSource;

}  // namespace

namespace platform::kernel {

void SetRandomSourceForTesting(std::function<unsigned int()> source) {
    std::lock_guard<std::mutex> hold(g_testLock);
    g_testSource = std::move(source);
}

}  // namespace platform::kernel

errno_t rand_s(unsigned int* randomValue) {
    if (!randomValue) return EINVAL;
    {
        std::lock_guard<std::mutex> hold(g_testLock);
        if (g_testSource) {
            *randomValue = g_testSource();
            return 0;
        }
    }
    unsigned int value = 0;
    for (;;) {
        const ssize_t n = getrandom(&value, sizeof value, 0);
        if (n == static_cast<ssize_t>(sizeof value)) break;
        if (n < 0 && errno != EINTR) {
            *randomValue = 0;
            return errno;
        }
    }
    *randomValue = value;
    return 0;
}
