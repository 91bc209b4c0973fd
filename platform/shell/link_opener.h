// Where ShellExecuteW's links go: the desktop's default handler through GIO,
// unless a test has put a recorder in its place.
#pragma once

#include <functional>
#include <string>

namespace platform::shell {

// Opens a link; the result follows ShellExecuteW's convention (above 32
// success, 32 or less failure).
using LinkOpener = std::function<int(const std::u16string& link)>;

// Replaces the opener; an empty one restores GIO.
void SetLinkOpener(LinkOpener opener);
int OpenLink(const std::u16string& link);

}  // namespace platform::shell
