// One line of text as Pango shapes it: conversion from UTF-16, measuring and
// drawing.
//
// Every measurement and every drawing of text goes through here, with the same
// shaping settings, so that a width measured by GetTextExtentPoint32W is the
// width TextOutW and DrawTextW then draw. Kerning and ligatures are off, as in
// GDI's plain text output: the width of a text is then the sum of the widths of
// its parts, which is what an edit control relies on to place its caret.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/rendered_runs.h"

namespace platform::gdi {

// The shaping features every text is laid out with.
inline constexpr char kPlainTextFeatures[] = "kern 0, liga 0, clig 0, calt 0";

// A new single-paragraph layout on the shared context with those features; the
// caller unrefs it.
PangoLayout* NewPlainLayout();

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// A line ready to shape: UTF-8 text and the byte ranges to underline
// (mnemonic prefixes).
struct TextRun {
    std::string utf8;
    std::vector<std::pair<int, int>> underlines;  // [start, end) byte offsets
};

int MeasureUtf8(const FontFace* face, const std::string& utf8);
int MeasureRun(const FontFace* face, const TextRun& run);
// Draws the run with its cell's top-left corner at logical (x, y), in the DC's
// text colour, clipped by the DC clip and, if given, by clipRect (logical). In
// OPAQUE mode the cell is first filled with the background colour.
void DrawRun(DeviceContext& dc, const TextRun& run, int x, int y, const RECT* clipRect);

// The image DrawRun paints for `utf8` drawn in `face` and `colour` once it
// keeps one; the caller destroys it.
RenderedRun ImageOfRun(const FontFace* face, const std::string& utf8, COLORREF colour);

}  // namespace platform::gdi
