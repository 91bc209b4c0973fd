// Column choice, tile placement, content height and scroll-offset arithmetic of
// the folder grid. Integer divisions truncate toward zero, as the grid has
// always done, so narrow and negative widths give the same columns everywhere.
#include "ui/grid_layout.h"

GridColumns ComputeGridColumns(int clientWidth) {
    int count = (clientWidth - kGridWidthReserve) / kGridColumnBasis;
    // Catches zero and negative counts as well as 1, so the division by count below cannot divide
    // by zero.
    if (count < 2) {
        count = 1;
    }
    // At width 987, four columns give (987 - 56 - 18) / 4 = 228, a step of 242.
    int tileWidth = (clientWidth - kGridColumnGap * count - kGridWidthReserve) / count;
    return {count, tileWidth, tileWidth + kGridColumnGap};
}

Placement TilePlacement(const GridColumns& columns, int visibleNumber, int scrollOffset) {
    int column = visibleNumber % columns.count;
    int row = visibleNumber / columns.count;
    // With four columns and step 242, tile 5 lands at x 258, y 148; an offset of 200 makes y -52,
    // partly above the panel.
    return {column * columns.step + kGridMargin, row * kGridRowPitch - scrollOffset + kGridMargin,
            columns.tileWidth, kTileHeight};
}

int GridRows(int visibleCount, int columnCount) {
    // Rounds up: 5 tiles in 4 columns make 2 rows, and 0 tiles make 0.
    return (visibleCount + columnCount - 1) / columnCount;
}

int GridContentHeight(int visibleCount, int columnCount) {
    int rows = GridRows(visibleCount, columnCount);
    return rows > 0 ? kGridRowPitch * rows + kGridContentAllowance : kGridEmptyHeight;
}

int ClampScrollOffset(int offset, int contentHeight, int pageHeight) {
    int max = contentHeight - pageHeight;
    if (max < 0) {
        // Without this, content shorter than the page would yield a negative offset.
        max = 0;
    }
    if (offset > max) {
        return max;
    }
    if (offset < 0) {
        return 0;
    }
    return offset;
}

int ScrollOffsetAfterScrollCode(int offset, int code, WORD thumbPosition) {
    switch (code) {
    case SB_LINEUP:
        return offset - kScrollLineStep;
    case SB_LINEDOWN:
        return offset + kScrollLineStep;
    case SB_PAGEUP:
        return offset - kScrollPageStep;
    case SB_PAGEDOWN:
        return offset + kScrollPageStep;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // Absolute position, replacing the offset instead of adjusting it.
        return thumbPosition;
    default:
        return offset;
    }
}

int ScrollOffsetAfterWheel(int offset, short delta) {
    // A delta of 120 turns offset 40 into -20, which ApplyScrollLimits raises to 0.
    return offset - delta / 2;
}
