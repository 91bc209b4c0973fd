// Brushes, pens and fonts as handles: creation, stock objects, deletion.
//
// Fonts are made in fonts.cpp; this file only owns their handles. Stock
// objects are built once on first use and never freed; the stock fonts'
// faces only when a DC first draws or measures with them.
#include "platform/gdi/gdi_objects.h"

#include <unordered_map>

#include "platform/gdi/fonts.h"

namespace platform::gdi {
namespace {

// The map owns each registered object under its own address, and that address is also the handle
// given out. A handle can therefore be checked by lookup, without dereferencing it. The map is
// never destroyed, so its objects are not torn down by static destruction at exit.
std::unordered_map<const void*, std::unique_ptr<GdiObject>>& Registry() {
    static auto* registry = new std::unordered_map<const void*, std::unique_ptr<GdiObject>>();
    return *registry;
}

// The flag is what makes DeleteObject report success and leave the object registered, so pointers
// kept in the stock table stay valid.
GdiObject* Permanent(std::unique_ptr<GdiObject> object) {
    object->permanent = true;
    return static_cast<GdiObject*>(RegisterObject(std::move(object)));
}

Brush* StockBrush(COLORREF colour, bool hollow) {
    auto brush = std::make_unique<Brush>();
    brush->colour = colour;
    brush->hollow = hollow;
    return static_cast<Brush*>(Permanent(std::move(brush)));
}

Pen* StockPen(int style, COLORREF colour) {
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    pen->colour = colour;
    return static_cast<Pen*>(Permanent(std::move(pen)));
}

// Only the maker is stored. FaceFor waits for the font warm-up, so calling it here would make a
// request for a mere stock brush wait too.
Font* StockFont(const FontFace* (*make)()) {
    auto font = std::make_unique<Font>();
    font->make = make;
    return static_cast<Font*>(Permanent(std::move(font)));
}

const FontFace* SystemFace() { return FaceFor(SystemFontRequest()); }
const FontFace* GuiFace() { return FaceFor(GuiFontRequest()); }

// The stock table, indexed by the GetStockObject constants.
GdiObject* Stock(int index) {
    // Slots not filled below stay null, so GetStockObject answers null for them just as it does
    // for an index out of range.
    static GdiObject* table[DC_PEN + 1] = {};
    static bool built = false;
    if (!built) {
        built = true;
        table[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255), false);
        table[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192), false);
        table[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128), false);
        table[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64), false);
        table[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0), false);
        table[NULL_BRUSH] = StockBrush(0, true);
        table[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
        table[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        table[NULL_PEN] = StockPen(PS_NULL, 0);
        table[SYSTEM_FONT] = StockFont(SystemFace);
        table[DEFAULT_GUI_FONT] = StockFont(GuiFace);
        // The DC brush and pen are plain white and black here: the layer has
        // no SetDCBrushColor, so they never change.
        table[DC_BRUSH] = StockBrush(RGB(255, 255, 255), false);
        table[DC_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    }
    if (index < 0 || index > DC_PEN) return nullptr;
    return table[index];
}

}  // namespace

// A font from CreateFontW arrives with its face set; a stock font gets it here on the first call
// and keeps it for later ones.
const FontFace* FaceOf(const Font& font) {
    if (!font.face && font.make) font.face = font.make();
    return font.face;
}

// Counts stock objects too, and deleted ones that are still selected.
size_t LiveObjectCount() { return Registry().size(); }

HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object) {
    // Taken before the move, which leaves the parameter empty.
    GdiObject* raw = object.get();
    Registry().emplace(raw, std::move(object));
    return raw;
}

// An object awaiting deletion counts as unknown here, though holders of its pointer can go on
// using it until they release it.
GdiObject* ObjectFromHandle(HGDIOBJ handle) {
    if (!handle) return nullptr;
    auto it = Registry().find(handle);
    if (it == Registry().end() || it->second->deletePending) return nullptr;
    return it->second.get();
}

// Win32 lets a system colour index plus one stand in for a brush: 6 means index 5, COLOR_WINDOW.
// Such values are not registered addresses, so they are translated before the lookup; 0 falls
// through and gives null.
Brush* BrushFromHandle(HGDIOBJ handle) {
    auto value = reinterpret_cast<uintptr_t>(handle);
    if (value >= 1 && value <= static_cast<uintptr_t>(SystemColourCount())) {
        return static_cast<Brush*>(ObjectFromHandle(GetSysColorBrush(static_cast<int>(value - 1))));
    }
    GdiObject* object = ObjectFromHandle(handle);
    return object && object->kind == ObjectKind::kBrush ? static_cast<Brush*>(object) : nullptr;
}

Pen* PenFromHandle(HGDIOBJ handle) {
    GdiObject* object = ObjectFromHandle(handle);
    return object && object->kind == ObjectKind::kPen ? static_cast<Pen*>(object) : nullptr;
}

Font* FontFromHandle(HGDIOBJ handle) {
    GdiObject* object = ObjectFromHandle(handle);
    return object && object->kind == ObjectKind::kFont ? static_cast<Font*>(object) : nullptr;
}

Brush* MakePermanentBrush(COLORREF colour) {
    auto brush = std::make_unique<Brush>();
    brush->colour = colour & 0xFFFFFF;
    return static_cast<Brush*>(Permanent(std::move(brush)));
}

// Each call needs a matching Release, since the count decides when a deleted object is freed.
void Retain(GdiObject* object) {
    if (object) ++object->selections;
}

void Release(GdiObject* object) {
    if (!object) return;
    --object->selections;
    // Erasing destroys the object, so the caller's pointer may dangle after this call. Without an
    // earlier DeleteObject it stays registered even at zero selections.
    if (object->deletePending && object->selections <= 0) Registry().erase(object);
}

Brush* DefaultBrush() { return static_cast<Brush*>(Stock(WHITE_BRUSH)); }
Pen* DefaultPen() { return static_cast<Pen*>(Stock(BLACK_PEN)); }
Font* DefaultFont() { return static_cast<Font*>(Stock(SYSTEM_FONT)); }

}  // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ WINAPI GetStockObject(int index) { return Stock(index); }

HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
    auto brush = std::make_unique<Brush>();
    // Keeps the three colour bytes and drops the top one: 0x02C0C0C0 becomes 0xC0C0C0.
    brush->colour = colour & 0xFFFFFF;
    return static_cast<HBRUSH>(RegisterObject(std::move(brush)));
}

HPEN WINAPI CreatePen(int style, int width, COLORREF colour) {
    if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL) return nullptr;
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    // Width 0 means the thinnest line the device draws, one pixel, as width 1.
    pen->width = width < 1 ? 1 : width;
    pen->colour = colour & 0xFFFFFF;
    return static_cast<HPEN>(RegisterObject(std::move(pen)));
}

BOOL WINAPI DeleteObject(HGDIOBJ handle) {
    GdiObject* object = ObjectFromHandle(handle);
    if (!object) return FALSE;
    if (object->permanent) return TRUE;
    if (object->selections > 0) {
        // For a brush selected once, this call returns TRUE and a second DeleteObject returns
        // FALSE; the Release that takes the count from 1 to 0 then frees it.
        object->deletePending = true;
        return TRUE;
    }
    Registry().erase(object);
    return TRUE;
}
