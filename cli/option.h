#pragma once
// One option of a verb, declared once: the parser accepts it and the usage lists it from the same
// declaration, so the two cannot drift apart.

#include <string_view>

namespace scx::cli {

// How the synopsis shows an option.
enum OptionForm : unsigned {
    kOptional = 0,
    kRequired = 1,     // shown without brackets
    kRepeatable = 2,   // "[--target T]..."
    kOrPrevious = 4,   // an alternative to the option before it: "[--yes|--no]"
};

struct Option {
    std::string_view name;   // "--kind", "-o"
    std::string_view value;  // the value's name ("DIR"); empty for a flag
    std::string_view help;   // its line in the usage; "\n" continues it on the next
    unsigned form = kOptional;
};

}  // namespace scx::cli
