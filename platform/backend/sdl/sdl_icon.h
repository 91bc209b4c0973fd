// The window icon: one image of an icon group, decoded for SDL.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/resources/resources.h"

namespace platform::sdl {

// The size a window icon is taken at: big enough for a task bar or an Alt+Tab
// switcher to scale down cleanly, small enough to keep the X property small.
constexpr int kWindowIconSize = 64;

// The smallest image at least `wanted` pixels square, else the largest one;
// nullptr for an empty group.
const resources::IconImage* PickIconImage(const std::vector<resources::IconImage>& images, int wanted);

// Decodes a PNG icon image into a new surface with straight (not
// premultiplied) alpha, as SDL_SetWindowIcon expects; nullptr when the bytes
// are not a PNG. The caller frees it with SDL_FreeSurface.
SDL_Surface* DecodeIconImage(const resources::IconImage& image);

}  // namespace platform::sdl
