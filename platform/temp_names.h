#pragma once
// The names of FileReplacement's temporaries (NAME.XXXXXX.scxtmp), shared by the backends: a
// later write into the folder recognises a dead run's leftovers by them.

#include <string>
#include <string_view>

namespace scx::platform {

inline constexpr std::string_view kTempSuffix = ".scxtmp";
inline constexpr std::string_view kAppearedMeanwhile = "another program wrote a file of that name meanwhile";

bool IsTempName(std::string_view name);
// PATH.XXXXXX.scxtmp with six random letters or digits.
std::string RandomTempName(const std::string& path);

}  // namespace scx::platform
