#pragma once
// Debug traces: silent unless the environment variable SCX_TRACE is set. Loaders report what they
// skipped here; users see messages through the Prompter instead.

#include "base/printf_format.h"

namespace scx {

void Trace(const char* format, ...) __attribute__((format(SCX_PRINTF, 1, 2)));

}  // namespace scx
