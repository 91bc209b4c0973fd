// Hands a link to the desktop's default handler through GIO.
//
// This is what ShellExecuteW's "open" becomes on a real desktop. GIO looks up
// the handler registered for the link's scheme (the browser for https, the
// Spotify application for spotify:) and starts it with the link as a single
// argument. No shell and no command line are involved, so no link, however it
// is written, can run a command.
#pragma once

#include <string>

namespace platform::shell {

// The scheme of a link ("https" for "https://x"), or an empty string when the
// link does not start with one: a letter, then letters, digits, '+', '-' or
// '.', then ':'.
std::string LinkScheme(const std::u16string& link);

// Returns ShellExecuteW's convention: 42 when the handler was started,
// SE_ERR_NOASSOC (31) when nothing handles the scheme, SE_ERR_FNF (2) when the
// link has no scheme, is not valid text, or the handler failed to start.
int OpenLinkWithGio(const std::u16string& link);

}  // namespace platform::shell
