// Window classes: registration and lookup by name or atom.
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// Finds a class by name (case-insensitive) or by atom (MAKEINTATOM). The first
// lookup registers the standard control classes, so they behave as global
// classes that exist before the program registers its own.
WindowClass* FindClass(LPCWSTR nameOrAtom);

}  // namespace platform::user
