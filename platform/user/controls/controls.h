// The standard control classes of the layer: "BUTTON", "EDIT", "STATIC", and the
// message box. The window manager calls RegisterStandardClasses once, before it
// first looks up a class, so these behave as the system's global classes.
#pragma once

namespace platform::controls {

void RegisterStandardClasses();

}  // namespace platform::controls
