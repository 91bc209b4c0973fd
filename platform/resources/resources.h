// Resources built into the executable (on Windows, the .rc file's content).
#pragma once

#include <cstddef>
#include <vector>

namespace platform::resources {

struct IconImage {
    int size;  // pixels square
    const unsigned char* png;
    size_t length;
};

// Registers an icon group under a resource identifier (called by the
// executable's generated resource table at start-up).
void RegisterIconGroup(int id, std::vector<IconImage> images);
// The images of an icon group, or nullptr.
const std::vector<IconImage>* FindIconGroup(int id);

}  // namespace platform::resources
