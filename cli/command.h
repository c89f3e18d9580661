#pragma once
// One scx verb: its name, a one-line description, its operands, options and notes (from which its
// usage text is made) and what it does. Each verb lives in a file of its own and is listed once in
// commands.cpp.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option.h"

namespace scx::cli {

enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

class Command {
public:
    virtual ~Command() = default;
    virtual std::string_view Name() const = 0;
    virtual std::string_view Description() const = 0;
    // The arguments that are not options, as the synopsis shows them ("RST IPT...").
    virtual std::string_view Operands() const { return {}; }
    // Every option of the verb: what its parser accepts and its usage lists.
    virtual std::span<const Option> Options() const { return {}; }
    // What the usage says after the options.
    virtual std::string_view Notes() const { return {}; }
    // Shown by "scx VERB --help" and after a usage error; made of the three above.
    std::string Usage() const;
    // Arguments after the verb; returns an ExitCode.
    virtual int Execute(const std::vector<std::string>& args) = 0;
};

const std::vector<std::unique_ptr<Command>>& AllCommands();

// Reports a usage error on stderr ("scx VERB: message" and the verb's usage) and returns 2.
int UsageError(const Command& command, std::string_view message);
// Reports a failure on stderr ("scx VERB: message") and returns 1.
int Failure(const Command& command, std::string_view message);

}  // namespace scx::cli
