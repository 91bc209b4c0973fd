// See cache_folder.h.
#include "platform/kernel/cache_folder.h"

#include <stdlib.h>

namespace platform::kernel {
namespace {

// The program's name, whatever its executable is called.
constexpr char kFolderName[] = "zumbalo";

}  // namespace

std::string ProgramCacheFolder() {
    std::string base;
    if (const char* cache = getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') {
        base = cache;
    } else if (const char* home = getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.cache";
    } else {
        return "";
    }
    return base + "/" + kFolderName;
}

}  // namespace platform::kernel
