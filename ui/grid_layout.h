// The folder grid's arithmetic: columns and tile width for a panel width, where
// the n-th visible tile goes, how tall the grid is, and how the scroll bar and
// the wheel move the scroll offset within it.
//
// Pure functions of plain numbers; LayoutFolderGrid and FolderPanelProc apply
// them to the tiles and the scroll bar.
#pragma once

#include "ui/main_layout.h"

constexpr int kGridMargin = 16;           // left and top margin of the first tile
constexpr int kGridColumnGap = 14;
constexpr int kGridRowPitch = 132;        // tile height plus the row gap
constexpr int kTileHeight = 118;
constexpr int kGridColumnBasis = 204;     // minimum width per column
constexpr int kGridWidthReserve = 18;
constexpr int kGridContentAllowance = 18; // top and bottom margins less one gap
constexpr int kGridEmptyHeight = 32;
constexpr int kScrollLineStep = 40;
constexpr int kScrollPageStep = 300;

struct GridColumns {
    int count;       // at least 1
    int tileWidth;
    int step;        // tile width plus the column gap
};

// Columns for a panel whose client area (scroll bar excluded) is this wide.
GridColumns ComputeGridColumns(int clientWidth);

// The place of the visible tile with this running number, scrolled up by offset.
Placement TilePlacement(const GridColumns& columns, int visibleNumber, int scrollOffset);

int GridRows(int visibleCount, int columnCount);
// Total height of the laid-out grid; an empty grid still has its margins.
int GridContentHeight(int visibleCount, int columnCount);

// The offset kept within 0 .. content - page (0 when the page covers it all).
int ClampScrollOffset(int offset, int contentHeight, int pageHeight);

// The unclamped offset after a WM_VSCROLL request; thumbPosition is the high
// word of wParam. Codes without an effect leave the offset as it is.
int ScrollOffsetAfterScrollCode(int offset, int code, WORD thumbPosition);
// The unclamped offset after a wheel turn; forward (positive) scrolls up by half
// the delta, truncated toward zero.
int ScrollOffsetAfterWheel(int offset, short delta);
