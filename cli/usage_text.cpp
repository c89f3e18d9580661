#include "cli/usage_text.h"

#include <algorithm>

namespace scx::cli {
namespace {

// Help texts start in this column, unless an option's name and value are wider.
constexpr size_t kWidestLead = 22;

std::string Lead(const Option& option) {
    std::string lead = "  " + std::string(option.name);
    if (!option.value.empty()) lead += " " + std::string(option.value);
    return lead;
}

// The help's continuation lines ("\n") indented to `column`.
std::string Indented(std::string_view help, size_t column) {
    std::string out;
    for (char c : help) {
        out += c;
        if (c == '\n') out.append(column, ' ');
    }
    return out;
}

// "RST [--pc] [--columns LIST] [-o DIR]": the operands as given, then each option in the form
// its declaration asks for.
std::string Synopsis(std::string_view operands, std::span<const Option> options) {
    std::string out(operands);
    for (size_t i = 0; i < options.size();) {
        const Option& first = options[i];
        std::string group;
        do {
            if (!group.empty()) group += '|';
            group += options[i].name;
            if (!options[i].value.empty()) group += " " + std::string(options[i].value);
            ++i;
        } while (i < options.size() && (options[i].form & kOrPrevious));
        if (!(first.form & kRequired)) group = "[" + group + "]";
        if (first.form & kRepeatable) group += "...";
        if (!out.empty()) out += ' ';
        out += group;
    }
    return out;
}

}  // namespace

std::string UsageText(std::string_view operands, std::span<const Option> options, std::string_view notes) {
    std::string out = Synopsis(operands, options);
    size_t column = 6;  // options all wider than kWidestLead: help lines under them, indented
    for (const Option& option : options)
        if (Lead(option).size() <= kWidestLead) column = std::max(column, Lead(option).size() + 2);
    for (const Option& option : options) {
        std::string lead = Lead(option);
        out += "\n" + lead;
        if (lead.size() + 2 > column)
            out += "\n" + std::string(column, ' ');
        else
            out.append(column - lead.size(), ' ');
        out += Indented(option.help, column);
    }
    if (!notes.empty()) out += "\n" + std::string(notes);
    return out;
}

}  // namespace scx::cli
