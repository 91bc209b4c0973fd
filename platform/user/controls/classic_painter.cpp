// The strokes of the classic look, one ring or one shape at a time.
#include "platform/user/controls/classic_painter.h"

namespace platform::controls::classic {

namespace {

// The right and bottom edges are not painted, as with FillRect, so neighbouring spans can share a
// coordinate without overlapping. Empty or inverted spans are dropped, which lets callers pass a
// rectangle that their rings have shrunk to nothing.
void FillSpan(HDC hdc, int left, int top, int right, int bottom, int colourIndex) {
    if (right <= left || bottom <= top) return;
    RECT r{left, top, right, bottom};
    // The brush belongs to the system, so it is not deleted here.
    FillRect(hdc, &r, GetSysColorBrush(colourIndex));
}

// The classic check mark: seven columns, each three pixels tall, stepping
// down for three columns and up for four.
constexpr int kMarkColumnTop[kCheckMarkSize] = {2, 3, 4, 3, 2, 1, 0};

// The offsets reach 4 at most and each column is three pixels tall, so the mark covers rows top to
// top + 6: column 2 fills rows 4 to 6, column 6 rows 0 to 2.
void CheckMark(HDC hdc, int left, int top, int colourIndex) {
    for (int column = 0; column < kCheckMarkSize; ++column) {
        int y = top + kMarkColumnTop[column];
        FillSpan(hdc, left + column, y, left + column + 1, y + 3, colourIndex);
    }
}

// Draws with a solid pen and brush of one colour each, made and deleted here.
struct Paint {
    // Members are initialised in the order they are declared, so brush and pen must stay declared
    // above oldBrush and oldPen, whose initialisers select them.
    Paint(HDC hdc, COLORREF fill, COLORREF outline)
        : hdc(hdc),
          brush(CreateSolidBrush(fill)),
          pen(CreatePen(PS_SOLID, 1, outline)),
          oldBrush(SelectObject(hdc, brush)),
          oldPen(SelectObject(hdc, pen)) {}
    ~Paint() {
        // The old objects go back first, because GDI does not properly delete a brush or pen that
        // is still selected into a DC.
        SelectObject(hdc, oldBrush);
        SelectObject(hdc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }
    // A copy would delete the same brush and pen a second time.
    Paint(const Paint&) = delete;
    Paint& operator=(const Paint&) = delete;
    HDC hdc;
    HBRUSH brush;
    HPEN pen;
    HGDIOBJ oldBrush;
    HGDIOBJ oldPen;
};

constexpr COLORREF kInformationBlue = RGB(0, 103, 192);
constexpr COLORREF kInformationEdge = RGB(0, 78, 158);
constexpr COLORREF kWarningYellow = RGB(255, 204, 0);
constexpr COLORREF kWarningEdge = RGB(190, 140, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

void FillSysColour(HDC hdc, const RECT& rect, int colourIndex) {
    FillSpan(hdc, rect.left, rect.top, rect.right, rect.bottom, colourIndex);
}

// The spans meet without overlapping. For a 13 x 13 rectangle at 0,0 the top covers x 0 to 11, the
// right side y 0 to 11 and the bottom x 0 to 12, and rect becomes 1,1,12,12.
void Ring(HDC hdc, RECT& rect, int topLeftColour, int bottomRightColour) {
    const RECT r = rect;
    FillSpan(hdc, r.left, r.top, r.right - 1, r.top + 1, topLeftColour);          // top
    FillSpan(hdc, r.left, r.top + 1, r.left + 1, r.bottom - 1, topLeftColour);    // left
    FillSpan(hdc, r.left, r.bottom - 1, r.right, r.bottom, bottomRightColour);    // bottom
    FillSpan(hdc, r.right - 1, r.top, r.right, r.bottom - 1, bottomRightColour);  // right
    InflateRect(&rect, -1, -1);
}

void RaisedButtonEdge(HDC hdc, RECT& rect) {
    Ring(hdc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);  // outer
    Ring(hdc, rect, COLOR_3DLIGHT, COLOR_BTNSHADOW);        // inner
}

void SunkenEdge(HDC hdc, RECT& rect) {
    Ring(hdc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);  // outer
    Ring(hdc, rect, COLOR_3DDKSHADOW, COLOR_3DLIGHT);      // inner
}

// The face depends on how many rings were drawn. A 75 x 23 button leaves 71 x 19 when plain or
// pushed (two rings) and 69 x 17 when it is the default and not pushed (three).
void PushButtonFace(HDC hdc, RECT& rect, bool isDefault, bool pushed) {
    if (isDefault || pushed) Ring(hdc, rect, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    if (pushed) {
        Ring(hdc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    } else {
        RaisedButtonEdge(hdc, rect);
    }
    FillSysColour(hdc, rect, COLOR_BTNFACE);
}

// DrawFocusRect inverts pixels, so drawing the same rectangle twice removes it again.
void FocusRectangle(HDC hdc, const RECT& rect) {
    if (rect.right > rect.left && rect.bottom > rect.top) DrawFocusRect(hdc, &rect);
}

void CheckBox(HDC hdc, int left, int top, bool checked, bool pushed, bool disabled) {
    RECT box{left, top, left + kCheckBoxSize, top + kCheckBoxSize};
    SunkenEdge(hdc, box);
    FillSysColour(hdc, box, pushed || disabled ? COLOR_BTNFACE : COLOR_WINDOW);
    // Two rings leave 9 x 9 of the 13 pixels, so the offset of 1 centres the 7 x 7 mark.
    if (checked) CheckMark(hdc, box.left + 1, box.top + 1, disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
}

void InformationIcon(HDC hdc, int left, int top) {
    {
        // The inner block restores the DC and deletes this pair before the white one is made.
        Paint disc(hdc, kInformationBlue, kInformationEdge);
        Ellipse(hdc, left, top, left + kIconSize, top + kIconSize);
    }
    Paint letter(hdc, kWhite, kWhite);
    Ellipse(hdc, left + 13, top + 6, left + 19, top + 12);     // the dot of the "i"
    Rectangle(hdc, left + 14, top + 14, left + 18, top + 26);  // its stem
}

void WarningIcon(HDC hdc, int left, int top) {
    {
        Paint sign(hdc, kWarningYellow, kWarningEdge);
        const POINT triangle[3] = {{left + 16, top + 1}, {left + 31, top + 29}, {left + 1, top + 29}};
        Polygon(hdc, triangle, 3);
    }
    Paint mark(hdc, kBlack, kBlack);
    // The bar tapers from top to bottom. Polygon's outline includes its vertices while Ellipse
    // leaves out its right and bottom edges, so bar and dot both centre on column left + 16.
    const POINT stem[4] = {{left + 14, top + 10}, {left + 18, top + 10}, {left + 17, top + 20}, {left + 15, top + 20}};
    Polygon(hdc, stem, 4);                                     // the bar of the "!"
    Ellipse(hdc, left + 14, top + 22, left + 19, top + 27);    // its dot
}

}  // namespace platform::controls::classic
