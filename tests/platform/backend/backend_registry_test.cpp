// The active backend and the clipboard: installed by whoever starts the layer,
// replaced by the next installation, and never made up when missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace {

// Exercises the process-wide places that hold the active backend and clipboard. CountingBackend
// raises a counter owned by the test when built and lowers it when destroyed, which shows when the
// registry lets go of a backend. Installations outlast a test, so each test first installs or
// clears what it relies on.
class CountingBackend : public platform::Backend {
public:
    explicit CountingBackend(int* alive) : alive_(alive) { ++*alive_; }
    ~CountingBackend() override { --*alive_; }
    void Create(const platform::TopLevelState&) override {}
    void Destroy(HWND) override {}
    void Sync(const platform::TopLevelState&, unsigned) override {}
    void Present(const platform::TopLevelState&, const RECT&) override {}
    void WaitForInput(int) override {}
    DWORD Now() override { return 7; }
    SIZE ScreenSize() override { return SIZE{640, 480}; }

private:
    int* alive_;
};

TEST(BackendRegistryTest, InstallingReplacesTheActiveBackend) {
    int alive = 0;
    platform::InstallBackend(std::make_unique<CountingBackend>(&alive));
    ASSERT_TRUE(platform::BackendInstalled());
    EXPECT_EQ(platform::CurrentBackend().ScreenSize().cx, 640);
    platform::InstallBackend(std::make_unique<CountingBackend>(&alive));
    EXPECT_EQ(alive, 1) << "the first one is gone";
    // The backend holds a pointer to the local counter, so it must be gone before this function
    // returns, or its destructor would later write to a dead variable.
    platform::InstallBackend(nullptr);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(platform::BackendInstalled());
}

TEST(BackendRegistryDeathTest, NothingInstalledStopsTheProcessInsteadOfGuessing) {
    platform::InstallBackend(nullptr);
    platform::InstallClipboard(nullptr);
    // The death check runs the call in a child process and matches its error output, so this
    // process carries on to the next line.
    EXPECT_DEATH(platform::CurrentBackend(), "no backend installed");
    EXPECT_DEATH(platform::CurrentClipboard(), "no clipboard installed");
}

TEST(MemoryClipboardTest, KeepsTheLastTextForThisProcess) {
    platform::InstallClipboard(platform::MakeMemoryClipboard());
    platform::Clipboard& clipboard = platform::CurrentClipboard();
    EXPECT_EQ(clipboard.Text(), u"") << "empty at first";
    clipboard.SetText(u"forró");
    clipboard.SetText(u"Piseiro & Pisadinha 🎧");
    // The text is read through a fresh lookup, which shows that it lives in the installed
    // clipboard.
    EXPECT_EQ(platform::CurrentClipboard().Text(), u"Piseiro & Pisadinha 🎧");
    platform::InstallClipboard(platform::MakeMemoryClipboard());
    EXPECT_EQ(platform::CurrentClipboard().Text(), u"") << "a new clipboard starts empty";
}

}  // namespace
