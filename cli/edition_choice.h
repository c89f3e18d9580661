#pragma once
// How scx scan chooses a package's edition, as the agent's 패키징 window does: the candidates by
// DB ID, name and price, one or more of them chosen by number. --edition N takes the N-th for
// every package; without it the operator is asked on the terminal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/scan/package_folding.h"
#include "core/prompter.h"

namespace scx::cli {

class EditionChoice : public scan::EditionChooser {
public:
    // `edition`: the number of --edition (1 = the first candidate), or none to ask.
    EditionChoice(Prompter& prompter, std::optional<int> edition);
    std::optional<std::vector<int>> Choose(const std::vector<std::string>& candidates) override;

private:
    std::optional<std::vector<int>> Ask(const std::vector<int>& listed);
    Prompter& prompter_;
    std::optional<int> edition_;
};

// Whether an edition can be chosen: --edition was given, or standard input is a terminal.
bool CanChooseEdition(const std::optional<int>& edition);

// The numbers typed ("1,3" or "1 3"), each from 1 to `count`, ascending and once each; none when
// a part is not such a number.
std::optional<std::vector<int>> ParseEditionNumbers(std::string_view line, int count);

}  // namespace scx::cli
