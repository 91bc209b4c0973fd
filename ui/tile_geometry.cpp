// Tile and service-button geometry and colours. The tab's right edge sits at
// 45 % of the tile's width (integer arithmetic), so every tile width gives a tab
// on the left part of the body.
#include "ui/tile_geometry.h"

namespace {

const COLORREF kTileColours[10] = {
    RGB(232, 77, 111), RGB(242, 140, 40), RGB(245, 194, 17), RGB(61, 182, 107),  RGB(30, 168, 160),
    RGB(45, 156, 219), RGB(91, 110, 232), RGB(155, 81, 224), RGB(214, 51, 132), RGB(141, 110, 99),
};

const COLORREF kServiceColours[SERVICE_COUNT] = {
    RGB(29, 185, 84),   // Spotify
    RGB(162, 56, 255),  // Deezer
    RGB(255, 59, 48),   // YouTube Music
};

RECT Shifted(RECT r, int dy) {
    r.top += dy;
    r.bottom += dy;
    return r;
}

}  // namespace

TileGeometry ComputeTileGeometry(const RECT& item, bool pressed) {
    LONG L = item.left, T = item.top, R = item.right, B = item.bottom;
    int shift = pressed ? kPressedShift : 0;
    TileGeometry g{};
    g.tab = Shifted({L + 4, T + 6, L + (R - L) * 45 / 100, T + 22}, shift);
    g.body = Shifted({L + 4, T + 16, R - 4, B - 4}, shift);
    g.name = {g.body.left + 12, g.body.top + 26, g.body.right - 12, g.body.bottom - 8};
    g.label = {g.body.left + 12, g.body.top + 6, g.body.right - 12, g.body.top + 24};
    return g;
}

RECT TabShape(const TileGeometry& geometry) {
    RECT shape = geometry.tab;
    shape.bottom += kTabExtension;
    return shape;
}

RECT ServicePill(const RECT& item) {
    return {item.left + 2, item.top + 2, item.right - 2, item.bottom - 2};
}

COLORREF TileColour(int index) {
    // Catalogue indices are never negative; the guard keeps a stray one inside the table.
    int slot = index % 10;
    return kTileColours[slot < 0 ? slot + 10 : slot];
}

COLORREF ServiceColour(Service service) {
    if (service < 0 || service >= SERVICE_COUNT) {
        return ColourServiceIdle;
    }
    return kServiceColours[service];
}

COLORREF ServiceButtonColour(Service service, Service selected) {
    return service == selected ? ServiceColour(service) : ColourServiceIdle;
}
