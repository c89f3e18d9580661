#pragma once
// A small parser for a verb's arguments: named flags, options with one value, and positionals.

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cli/option.h"

namespace scx::cli {

class Args {
public:
    // A declared flag takes no value ("--yes"); a declared option with a value name takes the next
    // argument or "=value" ("-o DIR", "--kind=ipt"). Anything else starting with "-" (but "-"
    // itself) is an error.
    Args(const std::vector<std::string>& args, std::span<const Option> declared);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Asking for a name that was not declared is the verb's own fault: std::logic_error.
    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& option) const;
    // Every value of a repeatable option, in order.
    std::vector<std::string> Values(const std::string& option) const;
    const std::vector<std::string>& Positionals() const { return positionals_; }

private:
    void CheckDeclared(const std::string& name) const;

    std::set<std::string> declared_;
    std::set<std::string> present_;
    std::multimap<std::string, std::string> values_;
    std::vector<std::string> positionals_;
    std::string error_;
};

}  // namespace scx::cli
