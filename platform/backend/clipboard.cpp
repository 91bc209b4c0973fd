// The installed clipboard, and the in-memory one.
#include "platform/backend/backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The holder is made on first use and never deleted, so code that runs during exit can still reach
// the clipboard.
std::unique_ptr<Clipboard>& Installed() {
    static auto* clipboard = new std::unique_ptr<Clipboard>();
    return *clipboard;
}

class MemoryClipboard final : public Clipboard {
public:
    std::u16string Text() override { return text_; }
    void SetText(const std::u16string& text) override { text_ = text; }

private:
    std::u16string text_;
};

}  // namespace

Clipboard& CurrentClipboard() {
    std::unique_ptr<Clipboard>& installed = Installed();
    if (!installed) {
        std::fputs("platform: no clipboard installed (the entry point or the test installs one)\n", stderr);
        std::abort();
    }
    return *installed;
}

// Replaces and destroys the clipboard installed before, so a reference from CurrentClipboard must
// not be kept across this call. After a null one, CurrentClipboard stops the process.
void InstallClipboard(std::unique_ptr<Clipboard> clipboard) { Installed() = std::move(clipboard); }

std::unique_ptr<Clipboard> MakeMemoryClipboard() { return std::make_unique<MemoryClipboard>(); }

}  // namespace platform
