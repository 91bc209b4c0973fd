// A child window that moves keeps its pixels, as SetWindowPos keeps a window's
// valid bits on Windows: what was drawn and visible at the old place is copied
// to the new one, and only what could not be copied is invalidated. A grid
// scrolled by moving all of its tiles then repaints only the strip that came
// into view, instead of every tile.
//
// The tiles of such a scroll move one after the other, each onto the place of
// another that has not moved yet. So the moves between two drawings form a
// batch: its first move notes the places of the parent's children as they
// were, and the copies are made only when the batch ends, all at once: in
// place when all move alike (a scroll) or can be ordered so that none
// overwrites what another still reads (a search that leaves fewer tiles),
// else from a saved copy of what they read. Anything that draws, reads,
// presents or changes the tree ends the batch first.
//
// The copies must reach the screen too. A screen that keeps the window's
// pixels (an X server, the headless screen) can move a scroll's pixels on its
// side, so only what it could not move is presented, not the whole grid.
// A backend whose framebuffer is a ring scrolls the image without moving it
// at all (scrolled_image.h).
#pragma once

#include <cairo.h>

#include "platform/user/window.h"

namespace platform::user {

// After w (a child) moved to a new place of the same size: copies its valid
// pixels from oldWindow (parent coordinates) to where it now is (marked
// changed, or moved on the screen, when the batch ends), and returns the part
// of its new place (top-level client coordinates) that now shows its own
// pixels; nullptr when nothing could be copied. The caller invalidates the
// rest and destroys the region.
Region* CopyMovedBits(Window* w, const RECT& oldWindow);

// Takes out of `region` (the parent's client coordinates), which the move of
// child `moved` by `shift` uncovered, what other children of the same scroll
// will show their own copied pixels in. In a scroll those children moved onto
// the old place of one that had not moved yet; when it moves on, they need
// not repaint there. Only for a scroll (every copy, and this move, by the
// same shift) of a parent that clips its children, so nothing else shows
// there; a later move by another shift invalidates what was left out after
// all.
void LeaveOutPendingCopies(const Window* moved, POINT shift, Region* region);

// The image is about to change by other means, or the tree is: forgets the
// saved pixels and places.
void EndCopyBatch();

// A DC of w is about to draw (client: its client area, else its frame):
// ends the batch unless that drawing cannot meet the copies. The frame of the
// window whose children move lies outside its client area, where every copy
// reads and writes, so a scroll bar redrawn during a scroll leaves the batch
// open, and the copies are made once the window's own repaint is known.
void EndCopyBatchBeforeDrawing(const Window* w, bool client);

}  // namespace platform::user
