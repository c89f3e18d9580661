#pragma once
// Row lists given to the result verbs: "3,7,12" (rows from 0).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scx::cli {

// The numbers of a comma-separated list, each below `limit`; none (and `error` set) otherwise.
std::optional<std::vector<int>> ParseRowList(const std::string& list, int limit, std::string& error);

// Each row once, where it was first given: a row given again would count twice. Each repeat is
// told on stderr under `option`.
void TakeEachRowOnce(std::vector<int>& rows, std::string_view option);

}  // namespace scx::cli
