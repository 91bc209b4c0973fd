// The graphics part of the Win32 subset: device contexts, fonts, brushes, pens,
// shapes and text.
//
// As on Windows: shapes are aliased and exclude their right and bottom edges;
// a fresh DC has black text on an opaque white background, BLACK_PEN,
// WHITE_BRUSH and SYSTEM_FONT (a bold 16-pixel cell); DEFAULT_GUI_FONT is the
// classic dialog font (an 11-pixel em). Every interface face ("Segoe UI",
// "MS Shell Dlg", "Tahoma", "System") has the Segoe UI look, with Open Sans
// standing in where Segoe UI is not installed.
#pragma once

#include "platform/win32/base.h"

// Background modes
#define TRANSPARENT 1
#define OPAQUE 2

// Pen styles
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5

// Font weights, character sets, precision and quality
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0

// Stock objects
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
// The same object under a second name: shapes drawn with it get an outline and leave their inside
// untouched.
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17
// Stock index 18 names a stock object like the others, so it is fetched with GetStockObject and
// not deleted.
#define DC_BRUSH 18
#define DC_PEN 19

// DrawTextW formats
#define DT_TOP 0x00000000
// Zero, like DT_TOP: these are the defaults, so they cannot be found with a bit test; left
// alignment means that neither DT_CENTER nor DT_RIGHT is set.
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Takes effect together with DT_SINGLELINE, as does DT_BOTTOM; wrapped text has to be measured and
// placed by the caller.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
// Measures instead of drawing: the rectangle passed in is changed to fit the text, so pass a copy
// when the original is still needed.
#define DT_CALCRECT 0x00000400
// Without it an ampersand is taken as a mnemonic mark: "A&B" shows as AB with the B underlined.
// Set it for text that comes from users or data.
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000
#define DT_HIDEPREFIX 0x00100000

// DrawEdge
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
// One outer bit plus one inner bit make an edge: etched is 0x0002 | 0x0004 = 0x0006, and bump is
// the opposite pair, 0x0001 | 0x0008 = 0x0009.
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
// The four sides together, 0x000F; the flags from BF_MIDDLE up change how the edge is drawn rather
// than which sides are.
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

// Raster operations for PatBlt
#define PATCOPY 0x00F00021
// Combines the brush with the destination by exclusive or, so the same call made twice restores
// the pixels.
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009

// Cannot be mistaken for a colour made by RGB, which leaves the top byte zero.
#define CLR_INVALID 0xFFFFFFFF

typedef struct tagTEXTMETRICW {
    // The full cell, tmAscent + tmDescent; tmExternalLeading is extra space between lines and is
    // not part of it.
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICW, *LPTEXTMETRICW;

// The sign of height chooses its meaning: -12 asks for a 12-unit em, 12 for a 12-unit cell that
// includes the internal leading. The caller owns the font and frees it with DeleteObject.
HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
HBRUSH WINAPI CreateSolidBrush(COLORREF colour);
HPEN WINAPI CreatePen(int style, int width, COLORREF colour);
HGDIOBJ WINAPI GetStockObject(int index);
// Returns the object that was selected before. Keep it and select it back before deleting your
// own, since an object must not be deleted while a DC uses it.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object);
BOOL WINAPI DeleteObject(HGDIOBJ object);

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
// Draws from the current position up to but not including (x, y), then makes (x, y) the new
// position, so successive calls join without drawing the corners twice.
BOOL WINAPI LineTo(HDC hdc, int x, int y);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF colour);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
BOOL WINAPI DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags);
// Drawn by exclusive or: a second call with the same rectangle removes the first, so calls must be
// paired or follow a full repaint.
BOOL WINAPI DrawFocusRect(HDC hdc, const RECT* rect);
BOOL WINAPI InvertRect(HDC hdc, const RECT* rect);

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF colour);
COLORREF WINAPI GetTextColor(HDC hdc);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF colour);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
// A count of -1 means the text ends at its null terminator. The result is the text's height, which
// helps when centring wrapped text.
int WINAPI DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);
BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count);
BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size);
BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics);

int WINAPI SaveDC(HDC hdc);
// A positive number names a level returned by SaveDC; a negative one counts back, so -1 undoes the
// latest save.
BOOL WINAPI RestoreDC(HDC hdc, int saved);
// Can shrink the clip area but not widen it; bracket it with SaveDC and RestoreDC to get the
// earlier area back. Returns one of the region results below.
int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT origin);

// Region results
#define ERROR_REGION 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
