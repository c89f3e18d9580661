#pragma once
// The registry of the running Windows, read through the Win32 registry functions.

#include <memory>

#include "platform/registry/registry.h"

namespace scx::reg {

// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of this PC, read-only. The 32-bit view is the one the
// system keeps for 32-bit programs (KEY_WOW64_32KEY), not a path guessed from the key names.
std::unique_ptr<Registry> OpenWin32Registry();

}  // namespace scx::reg
