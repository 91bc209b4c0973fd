// See sdl_compose_cache.h.
#include "platform/backend/sdl/sdl_compose_cache.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/kernel/cache_folder.h"
#include "platform/kernel/own_environment.h"

namespace platform::sdl {
namespace {

constexpr char kVariable[] = "XCOMPOSECACHE";

bool HomeHasComposeCache() {
    const char* home = getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    struct stat info {};
    return stat((std::string(home) + "/.compose-cache").c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string ComposeCacheToOffer(const char* named, bool homeCacheExists, const std::string& programCache) {
    if (named != nullptr || homeCacheExists || programCache.empty()) return "";
    return programCache + "/compose";
}

void OfferComposeCache() {
    std::string programCache = kernel::ProgramCacheFolder();
    std::string folder = ComposeCacheToOffer(getenv(kVariable), HomeHasComposeCache(), programCache);
    if (folder.empty()) return;
    // Xlib writes its copy only into a folder that exists; the table is the
    // user's own business, so the folder is theirs alone.
    std::error_code ignored;
    std::filesystem::create_directories(programCache, ignored);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    kernel::SetForThisProcessOnly(kVariable, folder);
}

}  // namespace platform::sdl
