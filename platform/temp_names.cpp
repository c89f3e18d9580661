/*
 * Builds and recognises temporary names of the form PATH.XXXXXX plus kTempSuffix: RandomTempName
 * makes one from a path, and IsTempName checks that a name has exactly that shape.
 */
#include "platform/temp_names.h"

#include <cctype>
#include <random>

namespace scx::platform {

bool IsTempName(std::string_view name) {
    // Eight covers at least one character of the original name, the dot and six characters, which
    // also keeps the index below in range.
    if (name.size() < 8 + kTempSuffix.size() || name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
        return false;
    std::string_view stem = name.substr(0, name.size() - kTempSuffix.size());
    if (stem[stem.size() - 7] != '.') return false;
    for (char c : stem.substr(stem.size() - 6))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string RandomTempName(const std::string& path) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = path + ".";
    // sizeof counts the terminating zero, so the modulus is 62, the number of letters and digits.
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name + std::string(kTempSuffix);
}

}  // namespace scx::platform
