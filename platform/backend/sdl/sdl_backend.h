// The real-display backend: one SDL window per visible top-level window.
//
// platform/entry installs it before the program starts; tests install the
// headless screen instead.
#pragma once

namespace platform::sdl {

// Starts SDL's video and makes the SDL backend the active one, with the
// desktop's clipboard. False when no
// display can be opened (no X server or Wayland compositor reachable); the
// active backend is then left as it was.
bool InstallSdlBackend();

// Why the last InstallSdlBackend failed, in SDL's words.
const char* SdlStartError();

}  // namespace platform::sdl
