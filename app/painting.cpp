// Solid fills and text in a rectangle, shared by the main window, the folder
// panel, the owner drawing and the choice dialog.
#include "app/painting.h"

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void DrawTextIn(HDC dc, LPCWSTR text, RECT rect, UINT format) {
    DrawTextW(dc, text, -1, &rect, format);
}
