// Resources built into the executable (on Windows, the .rc file's content), and
// the icon and cursor handles made from them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/win32.h"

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

// The images behind an icon handle from LoadIconW: the group's images for an
// icon resource, nullptr for a standard icon (IDI_...), a cursor or a handle
// that LoadIconW did not make.
const std::vector<IconImage>* IconImagesOf(HICON icon);
// The standard identifier (IDI_... or IDC_... number) behind a standard icon or
// cursor handle, or 0.
int StandardIdOf(HICON iconOrCursor);

// Called with the new cursor's standard identifier (IDC_... number, or 0 for
// none) whenever SetCursor changes the cursor; a backend shows it.
void SetCursorListener(std::function<void(int cursorId)> listener);

}  // namespace platform::resources
