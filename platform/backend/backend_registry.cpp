// The one active backend.
//
// Whoever starts the layer says which screen it runs on: platform/entry and
// the demo install SDL, tests and benchmarks the headless screen. Asking for
// the backend before one is installed is a mistake in that start-up, so it
// stops the process with a message rather than guess a screen.
#include <cstdio>
#include <cstdlib>

#include "platform/backend/backend.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Active() {
    // Never destroyed: windows may still be torn down during exit.
    static auto* backend = new std::unique_ptr<Backend>();
    return *backend;
}

}  // namespace

Backend& CurrentBackend() {
    std::unique_ptr<Backend>& active = Active();
    if (!active) {
        std::fputs("platform: no backend installed (the entry point or the test installs one)\n", stderr);
        std::abort();
    }
    return *active;
}

bool BackendInstalled() { return Active() != nullptr; }

void InstallBackend(std::unique_ptr<Backend> backend) { Active() = std::move(backend); }

}  // namespace platform
