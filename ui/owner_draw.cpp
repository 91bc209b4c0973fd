// Owner drawing of the folder tiles (a coloured folder: a small tab on a rounded
// body, the service label on top, the name below) and of the service buttons (a
// rounded pill in the service's colour while selected). Every request repaints
// the whole item; brushes and pens live only for one drawing, and the device
// context gets its previous objects back before the drawing returns.
#include "ui/owner_draw.h"

#include <cstdlib>

#include "app/painting.h"
#include "catalogue/catalogue.h"
#include "catalogue/wide_text.h"
#include "ui/tile_geometry.h"

namespace {

const WCHAR kBonusLabel[] = TEXT("BÔNUS • Spotify");

// Rounded rectangles filled and outlined in one colour, so the shape has no
// visible border.
struct ShapePaint {
    HBRUSH brush;
    HPEN pen;
    HGDIOBJ previousBrush;
    HGDIOBJ previousPen;
};

ShapePaint BeginShapes(HDC dc, COLORREF colour) {
    ShapePaint paint{};
    paint.brush = CreateSolidBrush(colour);
    paint.pen = CreatePen(PS_SOLID, 1, colour);
    paint.previousBrush = SelectObject(dc, paint.brush);
    paint.previousPen = SelectObject(dc, paint.pen);
    return paint;
}

void EndShapes(HDC dc, const ShapePaint& paint) {
    SelectObject(dc, paint.previousBrush);
    SelectObject(dc, paint.previousPen);
    DeleteObject(paint.brush);
    DeleteObject(paint.pen);
}

void RoundRectOver(HDC dc, const RECT& r, int corner) {
    RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
}

}  // namespace

void DrawFolderTile(const DRAWITEMSTRUCT* item) {
    int index = static_cast<int>(item->CtlID) - IdTileFirst;
    if (index < 0 || index >= FOLDER_COUNT) {
        return;
    }
    const FolderEntry& entry = FolderCatalogue[index];
    HDC dc = item->hDC;
    // The corners outside the folder shape show the panel's colour.
    FillSolid(dc, item->rcItem, ColourPanel);

    TileGeometry shape = ComputeTileGeometry(item->rcItem, (item->itemState & ODS_SELECTED) != 0);
    ShapePaint paint = BeginShapes(dc, TileColour(index));
    // The body is drawn last and covers the tab's lower corners.
    RoundRectOver(dc, TabShape(shape), kTabCorner);
    RoundRectOver(dc, shape.body, kBodyCorner);
    EndShapes(dc, paint);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourWhite);
    HGDIOBJ previousFont = SelectObject(dc, g_app.Fonts.FontTileName);
    WCHAR* name = WideFromUtf8(entry.name);
    if (name != nullptr) {
        // No prefix processing: "Piseiro & Pisadinha" keeps its ampersand.
        DrawTextIn(dc, name, shape.name, DT_CENTER | DT_WORDBREAK | DT_TOP | DT_NOPREFIX);
        free(name);
    }

    SelectObject(dc, g_app.Fonts.FontTileLabel);
    LPCWSTR label = entry.bonus ? kBonusLabel : ServiceName(g_app.SelectedService);
    DrawTextIn(dc, label, shape.label, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, previousFont);
}

void DrawServiceButton(const DRAWITEMSTRUCT* item) {
    Service service = static_cast<int>(item->CtlID) - IdServiceFirst;
    HDC dc = item->hDC;
    FillSolid(dc, item->rcItem, ColourWindow);
    if (service < 0 || service >= SERVICE_COUNT) {
        return;
    }

    ShapePaint paint = BeginShapes(dc, ServiceButtonColour(service, g_app.SelectedService));
    RoundRectOver(dc, ServicePill(item->rcItem), kPillCorner);
    EndShapes(dc, paint);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourWhite);
    HGDIOBJ previousFont = SelectObject(dc, g_app.Fonts.FontButton);
    DrawTextIn(dc, ServiceName(service), item->rcItem, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SelectObject(dc, previousFont);
}
