// Presenting only the pixels that painting really changed.
//
// A window that is invalidated and repaints the same picture (a panel asked
// to repaint its whole background after a search that left the same tiles in
// view) changes nothing the user could see, yet its whole update region would
// go to the screen. So what BeginPaint hands out is noted with its pixels as
// they were, and when the window is presented only the rows that now differ
// go with the other changes. Areas already due to be presented are not noted
// again: they go anyway. Nor are areas a move uncovered: what they show
// belongs to a window that is no longer there, so their repaint is presented
// without comparing.
#pragma once

#include <cairo.h>

#include "platform/user/window.h"

namespace platform::user {

// `area` (top-level client coordinates) is about to be painted.
void NotePainting(Window* top, const Region* area);
// `area` (top-level client coordinates) was uncovered by a move and waits to
// be repainted: painting there goes to the screen without being noted.
void NoteUncovered(Window* top, const Region* area);
// Pixels were copied into `area`: what a move uncovered there shows them now,
// as the screen does once they are presented or moved there.
void NoteCopiedInto(Window* top, const Region* area);
// Adds what the noted painting changed to the area to present, and forgets
// the notes.
void AddPaintedChanges(Window* top);
// The image is being replaced or freed: the notes are presented as they are.
void ForgetPainting(Window* top);
// The area noted and not yet compared (top-level client coordinates): the
// screen may show other pixels there than the image holds. nullptr when none.
const Region* NotedArea(const Window* top);

}  // namespace platform::user
