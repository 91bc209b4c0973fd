// See font_fingerprint.h.
#include "platform/gdi/font_fingerprint.h"

#include <fontconfig/fontconfig.h>
#include <link.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

namespace platform::gdi {
namespace {

// The libraries that shape, rasterise and composite text, and those they read
// fonts and configuration with.
constexpr const char* kFontLibraries[] = {
    "libpango",  "libcairo", "libpixman", "libfreetype", "libharfbuzz", "libfontconfig", "libfribidi",
    "libgraphite2", "libthai", "libdatrie", "libpng16", "libbrotli", "libexpat", "libz.", "libglib", "libgobject",
};

// What chooses the language (Pango picks fallback fonts by it), the font
// configuration, or where fontconfig looks for the user's files.
constexpr const char* kVariables[] = {
    "LANG",          "LC_ALL",         "LC_CTYPE",      "LANGUAGE",        "PANGO_LANGUAGE", "FONTCONFIG_FILE",
    "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "PANGOCAIRO_BACKEND", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
    "XDG_DATA_DIRS",
};

// A file's or folder's kind, size and last change, to the nanosecond.
std::string StateOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return "missing";
    char kind = S_ISDIR(info.st_mode) ? 'd' : S_ISREG(info.st_mode) ? 'f' : 'o';
    std::ostringstream state;
    state << kind << ' ' << info.st_size << ' ' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec << ' '
          << info.st_ino;
    return state.str();
}

// The build ID among an object's notes, in hex; empty when it has none.
std::string BuildIdOf(const dl_phdr_info& object) {
    std::string id;
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_NOTE) continue;
        const char* at = reinterpret_cast<const char*>(object.dlpi_addr + header.p_vaddr);
        const char* end = at + header.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* name = at + sizeof(ElfW(Nhdr));
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            if (desc + note->n_descsz > end) break;
            bool isBuildId = note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0;
            if (isBuildId) {
                static const char kHex[] = "0123456789abcdef";
                for (unsigned k = 0; k < note->n_descsz; ++k) {
                    auto byte = static_cast<unsigned char>(desc[k]);
                    id += kHex[byte >> 4];
                    id += kHex[byte & 15];
                }
                return id;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    return id;
}

// The program's build ID, which a copy of the same executable shares; its
// file's state where it has none.
std::string ProgramIdentity() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            *static_cast<std::string*>(data) = BuildIdOf(*info);
            return 1;  // the first object is the program itself
        },
        &id);
    return id.empty() ? "file " + StateOf("/proc/self/exe") : "build " + id;
}

std::string Variable(const char* name) {
    const char* value = getenv(name);
    return value ? std::string("=") + value : " unset";
}

// Where the user's own font configuration and fonts would be, whether or not
// they exist: one made since the record was written must show.
std::vector<std::string> UserLocations() {
    std::vector<std::string> paths = {"/etc/fonts", "/etc/fonts/conf.d", "/etc/fonts/fonts.conf",
                                      "/etc/fonts/local.conf"};
    const char* home = getenv("HOME");
    std::string homeDir = home && home[0] == '/' ? home : "";
    auto under = [](const char* variable, const std::string& fallback) {
        const char* value = getenv(variable);
        return value && value[0] == '/' ? std::string(value) : fallback;
    };
    std::string config = under("XDG_CONFIG_HOME", homeDir.empty() ? "" : homeDir + "/.config");
    std::string data = under("XDG_DATA_HOME", homeDir.empty() ? "" : homeDir + "/.local/share");
    if (!config.empty()) {
        for (const char* tail : {"/fontconfig", "/fontconfig/fonts.conf", "/fontconfig/conf.d"})
            paths.push_back(config + tail);
    }
    if (!data.empty()) paths.push_back(data + "/fonts");
    if (!homeDir.empty()) {
        for (const char* tail : {"/.fonts", "/.fonts.conf", "/.fonts.conf.d"}) paths.push_back(homeDir + tail);
    }
    return paths;
}

bool IsFontLibrary(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::any_of(std::begin(kFontLibraries), std::end(kFontLibraries),
                       [&](const char* prefix) { return name.rfind(prefix, 0) == 0; });
}

// The font libraries this process has loaded, by path.
std::set<std::string> LoadedFontLibraries() {
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (!path.empty() && IsFontLibrary(path)) static_cast<std::set<std::string>*>(data)->insert(path);
            return 0;
        },
        &paths);
    return paths;
}

void AddStrings(FcStrList* list, std::set<std::string>& into) {
    if (!list) return;
    while (FcChar8* item = FcStrListNext(list)) into.insert(reinterpret_cast<const char*>(item));
    FcStrListDone(list);
}

}  // namespace

std::string FontFingerprint(const std::vector<std::string>& fontconfigPaths) {
    std::ostringstream text;
    text << "exe " << ProgramIdentity() << '\n';
    for (const std::string& library : LoadedFontLibraries())
        text << "lib " << StateOf(library) << '\t' << library << '\n';
    for (const char* name : kVariables) text << "env " << name << Variable(name) << '\n';
    std::set<std::string> paths(fontconfigPaths.begin(), fontconfigPaths.end());
    for (const std::string& location : UserLocations()) paths.insert(location);
    for (const std::string& path : paths) {
        // One path a line: a name with a line break in it cannot be told apart.
        if (path.empty() || path.find('\n') != std::string::npos) continue;
        text << "path " << StateOf(path) << '\t' << path << '\n';
    }
    return text.str();
}

std::vector<std::string> FontconfigPaths() {
    std::set<std::string> paths;
    FcConfig* config = FcConfigGetCurrent();
    std::set<std::string> files;
    AddStrings(FcConfigGetConfigFiles(config), files);
    for (const std::string& file : files) {
        paths.insert(file);
        // The folder it was read from: a file added there is read too.
        size_t slash = file.find_last_of('/');
        if (slash != std::string::npos && slash > 0) paths.insert(file.substr(0, slash));
    }
    AddStrings(FcConfigGetFontDirs(config), paths);
    return {paths.begin(), paths.end()};
}

bool FingerprintHolds(std::string_view fingerprint) {
    std::vector<std::string> paths;
    std::istringstream lines{std::string(fingerprint)};
    for (std::string line; std::getline(lines, line);) {
        size_t tab = line.find('\t');
        if (line.rfind("path ", 0) == 0 && tab != std::string::npos) paths.push_back(line.substr(tab + 1));
    }
    return FontFingerprint(paths) == fingerprint;
}

}  // namespace platform::gdi
