// The clipboard the edit control copies to and pastes from: the desktop's
// (SDL) on a real display, one in memory on the headless screen.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::u16string Text() = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

// The installed clipboard; the one who installs the backend installs it too.
Clipboard& CurrentClipboard();  // stops the process when none is installed
void InstallClipboard(std::unique_ptr<Clipboard> clipboard);

// A clipboard that only this process sees.
std::unique_ptr<Clipboard> MakeMemoryClipboard();

}  // namespace platform
