/*
 * Hands out the build-supplied SCX_PROJECT_VERSION macro as a fixed C string.
 */
#include "base/project_version.h"

namespace scx {

const char* ProjectVersion() { return SCX_PROJECT_VERSION; }

}  // namespace scx
