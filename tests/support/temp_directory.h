// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes. Its path is empty when the directory
// could not be made.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/kernel/utf.h"

namespace testsupport {

class TempDirectory {
public:
    // The directory is named after the prefix: /tmp/zumbalo-scenario-AbC123.
    explicit TempDirectory(const std::string& prefix = "zumbalo-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the directory.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // The same as the layer's wide text.
    std::u16string wide(const std::string& name) const { return platform::kernel::ToUtf16(file(name)); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
