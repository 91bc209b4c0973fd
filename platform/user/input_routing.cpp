// Queued input to a message: mouse and wheel by the pointer, keys by the focus.
#include "platform/user/input_routing.h"

#include "platform/user/input_keys.h"
#include "platform/user/input_mouse.h"

namespace platform::user {

bool ResolveInput(const RawInput& input, DWORD time, MSG* out) {
    switch (input.kind) {
    case RawInput::kMouse: return ResolveMouse(input, time, out);
    case RawInput::kWheel: return ResolveWheel(input, out);
    case RawInput::kKeyboard: return ResolveKeyboard(input, out);
    }
    return false;
}

}  // namespace platform::user
