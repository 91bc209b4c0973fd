// See cache_folder.h.
#include "platform/kernel/cache_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform::kernel {
namespace {

// The program's name, whatever its executable is called.
constexpr char kFolderName[] = "zumbalo";

}  // namespace

std::string ProgramCacheFolder() {
    std::string base;
    // An unset, empty or relative value falls through to HOME; a relative one would make the
    // folder depend on the current directory.
    if (const char* cache = getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') {
        base = cache;
    } else if (const char* home = getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.cache";
    } else {
        return "";
    }
    return base + "/" + kFolderName;
}

std::string CacheFilePath(const std::string& name) {
    std::string folder = ProgramCacheFolder();
    // Without this check an empty folder would turn "x" into "/x", a file in the root directory.
    return folder.empty() ? "" : folder + "/" + name;
}

std::string ReadCacheFile(const std::string& name, size_t most) {
    std::string path = CacheFilePath(name);
    if (path.empty()) return "";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "";
    // In pieces, so that a limit far above the usual size costs nothing.
    std::string bytes;
    char piece[1 << 16];
    while (bytes.size() < most) {
        // With `most` at 100000 the first pass asks for 65536 bytes and the second for 34464.
        size_t want = std::min(sizeof piece, most - bytes.size());
        file.read(piece, static_cast<std::streamsize>(want));
        auto got = static_cast<size_t>(file.gcount());
        bytes.append(piece, got);
        // A short read means end of file or an error; either way the bytes read so far are
        // returned.
        if (got < want) break;
    }
    return bytes;
}

bool ReplaceCacheFile(const std::string& name, std::string_view bytes) {
    std::string path = CacheFilePath(name);
    if (path.empty()) return false;
    std::error_code ignored;
    // A failure here needs no check of its own: without the folder, mkstemp fails below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Kept beside the target because rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    // Overwrites the X's in place, so `temporary` then holds the real name for rename and unlink.
    int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // close comes first in the test so that the descriptor is released even after a failed write.
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform::kernel
