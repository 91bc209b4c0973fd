// The few drawing steps every window of the program repeats: a solid fill
// whose brush lives only for the fill, and text drawn into a rectangle that
// DrawTextW may not change for the caller.
#pragma once

#include "platform/win32.h"

// Fills rect with one colour; the brush is made and deleted here.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// Draws a terminated text with DrawTextW's flags into a copy of rect.
void DrawTextIn(HDC dc, LPCWSTR text, RECT rect, UINT format);
