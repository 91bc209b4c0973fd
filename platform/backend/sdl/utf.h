// UTF-8 (SDL's text) and UTF-16 (the layer's text) conversions for the SDL
// backend, done by GLib.
#pragma once

#include <string>

namespace platform::sdl {

// A lone surrogate becomes U+FFFD instead of failing the whole text.
std::string ToUtf8(const std::u16string& text);
// Invalid bytes become U+FFFD.
std::u16string ToUtf16(const char* text);

}  // namespace platform::sdl
