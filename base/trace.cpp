/*
 * Writes one line to stderr per call, prefixed "scx trace: ", and only when SCX_TRACE is set.
 */
#include "base/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace scx {

void Trace(const char* format, ...) {
    // The environment is read once, on the first call, so setting SCX_TRACE later in the run
    // changes nothing.
    static const bool enabled = std::getenv("SCX_TRACE") != nullptr;
    if (!enabled) return;
    va_list args;
    va_start(args, format);
    std::fputs("scx trace: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

}  // namespace scx
