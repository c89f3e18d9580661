/*
 * Stores IDs for IdLookup: numeric IDs index a vector grown on demand, with gaps filled with -1,
 * which Find treats as absent; other IDs go to the map.
 */
#include "hub/report/id_lookup.h"

namespace scx::report {

IdLookup::IdLookup(size_t expected) : limit_(static_cast<long long>(expected) * 4 + 1024) {}

void IdLookup::Set(std::string_view id, int value) {
    const long long number = Number(id);
    if (number < 0) {
        others_[id] = value;
        return;
    }
    if (static_cast<size_t>(number) >= byNumber_.size()) byNumber_.resize(static_cast<size_t>(number) + 1, -1);
    byNumber_[static_cast<size_t>(number)] = value;
}

}  // namespace scx::report
