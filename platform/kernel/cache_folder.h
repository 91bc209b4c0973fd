// The program's folder in the user's cache: $XDG_CACHE_HOME/zumbalo, else
// ~/.cache/zumbalo. Whatever is kept there can be made again, so a missing or
// damaged file in it only means a slower start.
#pragma once

#include <string>

namespace platform::kernel {

// Empty when neither XDG_CACHE_HOME nor HOME is an absolute path.
std::string ProgramCacheFolder();

}  // namespace platform::kernel
