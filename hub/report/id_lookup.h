#pragma once
// Rows of a section found by the text of their ID, for joins over a million install records. The
// hub gives out IDs as decimal numbers, so those are found by their value in an array; any other
// text ("07", "x1", a number far beyond the row count) through a hash map. Either way a text finds
// exactly what was stored under that same text. The IDs stored must outlive it (a table's cells).

#include <string_view>
#include <unordered_map>
#include <vector>

namespace scx::report {

class IdLookup {
public:
    // Numbers up to about `expected` times four go to the array.
    explicit IdLookup(size_t expected);

    // Stores `value` under `id`, replacing what was there.
    void Set(std::string_view id, int value);
    // The value stored under `id`, or -1.
    int Find(std::string_view id) const {
        const long long number = Number(id);
        if (number >= 0) return static_cast<size_t>(number) < byNumber_.size() ? byNumber_[static_cast<size_t>(number)] : -1;
        auto found = others_.find(id);
        return found == others_.end() ? -1 : found->second;
    }

private:
    // The value of `id` when it is a decimal number as the hub writes it (no sign, no leading zero)
    // small enough for the array; -1 otherwise.
    long long Number(std::string_view id) const {
        if (id.empty() || id.size() > 9 || (id[0] == '0' && id.size() > 1)) return -1;
        long long value = 0;
        for (char c : id) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
        }
        return value < limit_ ? value : -1;
    }

    long long limit_;
    std::vector<int> byNumber_;
    std::unordered_map<std::string_view, int> others_;
};

}  // namespace scx::report
