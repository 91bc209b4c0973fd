// The layer's GDI objects behind the brush, pen and font handles.
//
// A handle is the address of one of these objects. Every live object is kept in
// a registry so that a stale or foreign handle is refused instead of followed.
// Stock objects and the system-colour brushes are permanent: DeleteObject
// leaves them alone. An object deleted while a DC still has it selected lives
// on until the last DC lets go of it, so a careless caller cannot make a DC
// draw with freed memory.
#pragma once

#include <memory>

#include "platform/win32.h"

namespace platform::gdi {

struct FontFace;  // fonts.h

enum class ObjectKind { kBrush, kPen, kFont };

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    ObjectKind kind;
    bool permanent = false;
    bool deletePending = false;
    int selections = 0;  // how many DC states hold it
};

struct Brush : GdiObject {
    Brush() : GdiObject(ObjectKind::kBrush) {}
    bool hollow = false;
    COLORREF colour = 0;
};

struct Pen : GdiObject {
    Pen() : GdiObject(ObjectKind::kPen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
};

struct Font : GdiObject {
    Font() : GdiObject(ObjectKind::kFont) {}
    // Shared, cached, never freed. A stock font's face is made when the font
    // is first used, by `make`: most DCs never draw text in the system font.
    mutable const FontFace* face = nullptr;
    const FontFace* (*make)() = nullptr;
};

// The font's face, made now if it was left for its first use.
const FontFace* FaceOf(const Font& font);

// The object behind a handle, or nullptr when the handle names no live object.
GdiObject* ObjectFromHandle(HGDIOBJ handle);
Brush* BrushFromHandle(HGDIOBJ handle);  // also accepts COLOR_x + 1 values, as FillRect does
Pen* PenFromHandle(HGDIOBJ handle);
Font* FontFromHandle(HGDIOBJ handle);

// Registers a newly made object and returns its handle.
HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);
// Makes a permanent brush (system-colour brushes).
Brush* MakePermanentBrush(COLORREF colour);

// Selection bookkeeping for DC states; Release frees a pending deletion.
void Retain(GdiObject* object);
void Release(GdiObject* object);

// How many brushes, pens and fonts exist, permanent ones included: a check
// that painting deletes what it creates.
size_t LiveObjectCount();

// Number of GetSysColor indices.
int SystemColourCount();

Brush* DefaultBrush();
Pen* DefaultPen();
Font* DefaultFont();

}  // namespace platform::gdi
