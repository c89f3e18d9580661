#pragma once
// A verb's usage, built from its declarations: the synopsis (operands, then every option), a line
// per option with its help, then the verb's notes.

#include <span>
#include <string>
#include <string_view>

#include "cli/option.h"

namespace scx::cli {

std::string UsageText(std::string_view operands, std::span<const Option> options, std::string_view notes);

}  // namespace scx::cli
