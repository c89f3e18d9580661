/*
 * Splits a verb's argument list against its declared options in one constructor pass, filling the
 * set of names present, a multimap of option values and the positionals; after that, the accessors
 * only read. The first malformed argument stops parsing with error_ set, and the arguments after
 * it are never looked at, so callers check ok() before anything else. Every accessor first checks
 * that the name was declared, so a misspelt name in a verb throws instead of reading as absent.
 */
#include "cli/args.h"

#include <algorithm>
#include <stdexcept>

namespace scx::cli {

Args::Args(const std::vector<std::string>& args, std::span<const Option> declared) {
    // The names are copied into the set so that CheckDeclared still works once the span given here
    // is gone.
    for (const Option& option : declared) declared_.emplace(option.name);
    // Linear search of the declared options; null for an undeclared name, which the last branch
    // below turns into an unknown-option error.
    auto find = [&declared](const std::string& name) {
        auto it = std::find_if(declared.begin(), declared.end(),
                               [&name](const Option& option) { return option.name == name; });
        return it == declared.end() ? nullptr : &*it;
    };
    bool onlyPositionals = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", anything not starting with "-", and everything after "--" are positionals;
        // "-o" is not.
        if (onlyPositionals || arg.size() < 2 || arg[0] != '-') {
            positionals_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositionals = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only long forms split at "=": "--kind=ipt" gives name "--kind" and value "ipt", while
        // "-o=x" stays whole and, being undeclared, is an error.
        if (size_t eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* option = find(name);
        // A flag given with "=value" falls to the unknown-option branch, so "--yes=1" is rejected.
        if (option && option->value.empty() && !inlineValue) {
            present_.insert(name);
        } else if (option && !option->value.empty()) {
            if (!inlineValue && i + 1 >= args.size()) {
                error_ = "option " + name + " needs a value";
                return;
            }
            present_.insert(name);
            // args[++i] takes the next argument even when it starts with "-", so "-o --yes" sets
            // -o to "--yes"; repeats are all kept in the multimap.
            values_.emplace(name, inlineValue ? *inlineValue : args[++i]);
        } else {
            error_ = "unknown option " + arg;
            return;
        }
    }
}

void Args::CheckDeclared(const std::string& name) const {
    if (!declared_.count(name)) throw std::logic_error("option " + name + " is not declared");
}

bool Args::Has(const std::string& flag) const {
    CheckDeclared(flag);
    return present_.count(flag) > 0;
}

std::optional<std::string> Args::Value(const std::string& option) const {
    CheckDeclared(option);
    // A multimap keeps equal keys in insertion order, so the range lists values in the order
    // given.
    auto range = values_.equal_range(option);
    if (range.first == range.second) return std::nullopt;
    return std::prev(range.second)->second;  // the last one given wins
}

std::vector<std::string> Args::Values(const std::string& option) const {
    CheckDeclared(option);
    std::vector<std::string> out;
    auto range = values_.equal_range(option);
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
    return out;
}

}  // namespace scx::cli
