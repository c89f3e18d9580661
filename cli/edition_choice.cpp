/*
 * Lets a scan choose package editions from tab-separated candidate rows. Choose prints the rows
 * that have enough fields, then takes the --edition number or falls back to Ask. Ask reads numbers
 * from standard input until it gets a valid selection or a confirmed cancel. The numbers the
 * operator sees count listed rows from 1, but the returned values are indexes into the candidates.
 * Short rows left out of the list therefore shift the two apart.
 */
#include "cli/edition_choice.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "core/text_util.h"

namespace scx::cli {
namespace {

// A candidate with fewer fields than this is neither shown nor choosable. Fields 1, 8 and 9 of the
// others are printed.
constexpr size_t kRowFields = 19;

}  // namespace

EditionChoice::EditionChoice(Prompter& prompter, std::optional<int> edition) : prompter_(prompter), edition_(edition) {}

std::optional<std::vector<int>> EditionChoice::Choose(const std::vector<std::string>& candidates) {
    // Listed as the window lists them: only whole rows, numbered from 1.
    std::vector<int> listed;
    std::cerr << "패키지 제품을 선택하세요. (최소 1개이상)\n";
    for (size_t index = 0; index < candidates.size(); ++index) {
        auto fields = SplitFields(candidates[index], "\t");
        if (fields.size() < kRowFields) continue;
        listed.push_back(static_cast<int>(index));
        std::cerr << "  " << listed.size() << "  " << fields[1] << "  " << fields[8] << "  " << fields[9] << "\n";
    }
    if (!edition_) return Ask(listed);
    // --edition counts listed rows: with candidates 0 and 2 listed (1 too short), --edition 2
    // returns {2}. An out-of-range number declines folding instead of asking.
    if (*edition_ < 1 || *edition_ > static_cast<int>(listed.size())) {
        std::cerr << "→ no candidate " << *edition_ << " (--edition): not folded\n";
        return std::nullopt;
    }
    std::cerr << "→ " << *edition_ << " (--edition)\n";
    return std::vector<int>{listed[static_cast<size_t>(*edition_ - 1)]};
}

std::optional<std::vector<int>> EditionChoice::Ask(const std::vector<int>& listed) {
    const int count = static_cast<int>(listed.size());
    for (;;) {
        std::cerr << "번호 [1-" << count << ", 여럿은 쉼표로; c 취소]? " << std::flush;
        std::string line;
        // End of input, such as a closed pipe, cancels instead of prompting forever.
        if (!std::getline(std::cin, line)) {
            std::cerr << "→ 취소 (end of input)\n";
            return std::nullopt;
        }
        // A cancel must be confirmed; answering no returns to the prompt.
        if (line == "c" || line == "C" || line == "취소") {
            if (prompter_.AskYesNo("해당 제품에 관한 패키징을 중단 하시겠습니까?")) return std::nullopt;
            continue;
        }
        auto numbers = ParseEditionNumbers(line, count);
        // A line with any bad number is asked again without a message. A blank line parses to no
        // numbers and gets the at-least-one message.
        if (!numbers) continue;
        if (numbers->empty()) {
            prompter_.ShowMessage("최소 1개 항목은 선택되어야 합니다.");
            continue;
        }
        std::vector<int> chosen;
        // Typed numbers are mapped back through listed to candidate indexes.
        for (int number : *numbers) chosen.push_back(listed[static_cast<size_t>(number - 1)]);
        return chosen;
    }
}

// Without --edition and without a terminal on standard input, nobody could answer Ask.
bool CanChooseEdition(const std::optional<int>& edition) { return edition || isatty(STDIN_FILENO); }

std::optional<std::vector<int>> ParseEditionNumbers(std::string_view line, int count) {
    std::string spaced(line);
    // Commas become spaces, so "1,3", "1 3" and "1, 3" all split into the same words.
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream words(spaced);
    std::vector<int> numbers;
    for (std::string word; words >> word;) {
        long long number = ParseDigits(word);
        // One word outside 1..count rejects the whole line.
        if (number < 1 || number > count) return std::nullopt;
        numbers.push_back(static_cast<int>(number));
    }
    // The numbers are sorted and duplicates removed, so "3,1,3" gives {1, 3}.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace scx::cli
