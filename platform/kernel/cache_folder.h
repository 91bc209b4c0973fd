// The program's folder in the user's cache: $XDG_CACHE_HOME/zumbalo, else
// ~/.cache/zumbalo. Whatever is kept there can be made again, so a missing or
// damaged file in it only means a slower start.
#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

// Empty when neither XDG_CACHE_HOME nor HOME is an absolute path.
std::string ProgramCacheFolder();

// The path of the file `name` in that folder; empty when there is none.
std::string CacheFilePath(const std::string& name);

// The first `most` bytes of the file `name` in that folder; empty when it
// cannot be read.
std::string ReadCacheFile(const std::string& name, size_t most);

// Replaces the file `name` in that folder (made if missing) with `bytes`,
// through a temporary file, so that a reader never sees half of it. False
// when there is no folder or the file could not be written.
bool ReplaceCacheFile(const std::string& name, std::string_view bytes);

}  // namespace platform::kernel
