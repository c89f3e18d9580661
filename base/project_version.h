#pragma once
// The project's version (project(... VERSION ...) of the top-level CMakeLists.txt): what
// `--version` of every program prints.

namespace scx {

const char* ProjectVersion();

}  // namespace scx
