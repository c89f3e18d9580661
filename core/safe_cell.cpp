#include "core/safe_cell.h"

#include <cstdint>
#include <cstring>

#include "platform/codepage.h"

namespace scx {
namespace {

constexpr bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Eight bytes at a time: a byte below 0x20 or equal to 0x7F sets its high bit in the mask (the
// classic "has a byte less than n" and "has a zero byte" tests). Values are checked on every row
// an aggregation adds, so this is on a hot path.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
inline bool WordHasControl(std::uint64_t x) {
    const std::uint64_t below = (x - kOnes * 0x20) & ~x & kHighs;
    const std::uint64_t del = x ^ (kOnes * 0x7F);
    return (below | ((del - kOnes) & ~del & kHighs)) != 0;
}

}  // namespace

bool IsSafeCell(std::string_view value) {
    const char* p = value.data();
    size_t n = value.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (WordHasControl(word)) return false;
    }
    for (; n; ++p, --n)
        if (IsControl(static_cast<unsigned char>(*p))) return false;
    return true;
}

bool MakeSafeCell(std::string& value) {
    if (IsSafeCell(value)) return false;
    for (char& c : value)
        if (IsControl(static_cast<unsigned char>(c))) c = ' ';
    return true;
}

std::string SafeCell(std::string_view value) {
    std::string out(value);
    MakeSafeCell(out);
    return out;
}

std::string CodePageRefusal(std::string_view field, std::string_view value) {
    const std::string outside = platform::CharactersOutsideCp949(value);
    if (outside.empty()) return outside;
    return std::string(field) + "에 저장할 수 없는 문자가 있습니다: " + outside +
           "\r\n점검결과 파일의 한글 코드(CP949)에 없는 문자입니다.";
}

std::string JoinCells(std::initializer_list<std::string_view> values) { return JoinCellList(values); }

}  // namespace scx
