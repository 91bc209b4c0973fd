// A scroll made by starting a top-level's image further on in its memory
// instead of moving the pixels (a backend whose framebuffer is a ring,
// Backend::ScrolledWindowImage).
//
// Starting the image `rows` further on moves every pixel of it, so what the
// scroll does not move (everything outside the copies) is put back where it
// was. Inside the rows of the scrolled window, which the scroll goes on to
// repaint and present, that happens at once, but for what the repaint
// covers. The rest of the image (a search box above the grid) is put back
// only once the scroll has been presented, so the user does not wait for it;
// until then anything that would read or draw there puts it back first. What
// the scroll's own painting would overwrite before that is saved aside.
#pragma once

#include "platform/gdi/move_pixels.h"
#include "platform/user/window.h"

namespace platform::user {

// What a scroll has still to put back in a top-level's image.
struct PendingRestore {
    Region* area = nullptr;  // top-level client coordinates, owned
    int rows = 0;            // each pixel's old place is `rows` rows above it in memory
    // Old pixels of `area` from where the scroll repaints, saved before it.
    platform::gdi::SavedPixels saved;
    ~PendingRestore() { RegionDestroy(area); }
};

// Gives `to` (top-level client coordinates) of root's image the pixels
// `shift` away from it, and every other pixel the one it had, as an in-place
// move of `to` would; except in `repainted`, which the windows there are
// about to paint over: what lies there first is left as it comes.
// `activeTop` and `activeBottom` bound the rows where the scroll repaints
// (the scrolled window's). False, with nothing done, when the shift is not
// vertical or the backend cannot scroll the image.
bool ScrollImageRows(Window* root, const Region* to, const Region* repainted, POINT shift, int activeTop,
                     int activeBottom);

// Puts back whatever a scroll of top's image has still to put back.
void FinishScrolledImage(Window* top);
// The same, only if `area` (top-level client coordinates) meets it.
void FinishScrolledImageIn(Window* top, const Region* area);
// The image is going away: what was still to be put back is dropped.
void DropScrolledImage(Window* top);

}  // namespace platform::user
