// Font set-up done while the program does something else.
//
// Reading the font configuration and measuring the interface family take a
// large part of a cold start, and none of it needs a window. The entry point
// starts it on a thread of its own before connecting to the display, which
// takes about as long; every font and text function waits for it first, so
// Pango is never used from two threads at once.
//
// Unless the texts the previous start recorded (recorded_texts.h) can draw the
// first picture: the display is then connected to with one thread, which is
// quicker, and the warm-up starts once the picture is out, or as soon as a
// text needs the fonts.
#pragma once

namespace platform::gdi {

// The entry point's choice, made once before it connects to the display:
// records what the first picture draws, and starts the warm-up now unless the
// previous start's record stands in for the fonts.
void PrepareFontsForStart();
// Starts the warm-up thread (PrepareInterfaceFaces); a second call does nothing.
void StartFontWarmUp();
// The fonts are needed now: the warm-up is started if it was left for later,
// and waited for. Called by everything that uses Pango.
void RequireFonts();
// The window manager's word that the first picture is out (the program waits
// for input with a window on screen): the record of what it drew is written
// if the fonts drew any of it, and a warm-up left for later starts now.
void FirstPictureShown();
// Waits for the warm-up to end. Called by every font entry and by the entry
// point on each of its exits; does nothing when no warm-up is running, or
// when called from the warm-up itself.
void FinishFontWarmUp();

// Writes the faces this run asked for and the characters they drew to the
// list the next start's warm-up reads, if they changed since it was last
// written. Never while a frame is painted or presented, where the user waits
// for it: the window manager calls it when the program first waits for input
// with a window on screen (so a crash later loses nothing of the start), and
// the entry point once more as the program ends. It does nothing when no
// warm-up ran (tests).
void SaveRememberedFaces();

}  // namespace platform::gdi
