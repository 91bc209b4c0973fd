// SDL's system cursors standing in for the Windows standard ones. Each shape is
// made once, the first time it is wanted, and kept: SetCursor runs on every
// mouse move over a window.
#include "platform/backend/sdl/sdl_cursors.h"

#include <SDL.h>

#include <map>

namespace platform::sdl {

namespace {

std::map<int, SDL_Cursor*>& Shapes() {
    static std::map<int, SDL_Cursor*> shapes;
    return shapes;
}

SDL_SystemCursor SystemShapeFor(int cursorId) {
    switch (cursorId) {
        case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
        case 32514: return SDL_SYSTEM_CURSOR_WAIT;
        case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
        case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
        case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
        case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
        case 32640:
        case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
        case 32648: return SDL_SYSTEM_CURSOR_NO;
        case 32649: return SDL_SYSTEM_CURSOR_HAND;
        case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;
        default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

}  // namespace

void ShowCursorShape(int cursorId) {
    if (cursorId == 0) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SystemCursor shape = SystemShapeFor(cursorId);
    SDL_Cursor*& cursor = Shapes()[shape];
    if (cursor == nullptr) cursor = SDL_CreateSystemCursor(shape);
    if (cursor != nullptr) SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void FreeCursorShapes() {
    for (auto& [shape, cursor] : Shapes())
        if (cursor != nullptr) SDL_FreeCursor(cursor);
    Shapes().clear();
}

}  // namespace platform::sdl
