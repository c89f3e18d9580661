#include "platform/keyboard_locks.h"

#include <windows.h>

namespace scx::platform {

// Windows keeps the toggle state of each lock key for the session; the low bit of GetKeyState is
// that state. There is always a keyboard state, so the folder of lights plays no part.
std::optional<KeyLockStates> ReadKeyLockStates(const std::string&) {
    KeyLockStates states;
    states.caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    states.num = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    states.scroll = (GetKeyState(VK_SCROLL) & 1) != 0;
    return states;
}

}  // namespace scx::platform
