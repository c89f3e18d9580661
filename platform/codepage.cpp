#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/codepage_backend.h"

namespace scx::platform {
namespace {

bool IsAscii(std::string_view s) { return AsciiPrefix(s) == s.size(); }

// Code page 949 decoded through a table of what the backend makes of every byte from 0x80 up,
// alone and followed by each other byte. The code page keeps no state between characters, so a
// decode is a walk in which each step depends only on its first byte and the next; the table
// holds every such step as the backend decodes it on its own, so both read any input alike,
// malformed or not (TestCodec checks every pair). The one difference: glibc's converter takes
// A2 E8 before reporting it bad, and the backend then skipped the character after it too; a step
// on its own ends with the pair, so the table keeps that character. The table is also several
// times faster than the converter.
class Cp949Table {
public:
    static const Cp949Table& Get() {
        static const Cp949Table table;
        return table;
    }

    // False when a step of the backend does not fit a table entry; then the backend decodes.
    bool Usable() const { return usable_; }

    // `bytes` holds no zero byte; `out` has room for MaxUtf8FromCp949(bytes.size()).
    size_t Write(char* out, std::string_view bytes) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto* end = p + bytes.size();
        char* o = out;
        while (p < end) {
            // Most of a record file is ASCII: each run of it is copied whole.
            const size_t ascii = AsciiPrefix(std::string_view(reinterpret_cast<const char*>(p), end - p));
            std::memcpy(o, p, ascii);
            o += ascii;
            p += ascii;
            if (p == end) break;
            const Step& step = p + 1 < end ? pairs_[(*p - 0x80u) << 8 | p[1]] : alone_[*p - 0x80u];
            std::memcpy(o, step.utf8, sizeof step.utf8);  // a whole entry: the room allows it
            o += step.size;
            p += step.taken;
        }
        return static_cast<size_t>(o - out);
    }

private:
    struct Step {
        char utf8[3] = {};
        std::uint8_t size : 4 = 0;
        std::uint8_t taken : 4 = 1;
    };

    Cp949Table() {
        for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
            const char one[] = {static_cast<char>(lead)};
            usable_ = Fill(alone_[lead - 0x80], std::string_view(one, 1), 1) && usable_;
        }
        for (unsigned lead = 0x80; lead <= 0xFF && usable_; ++lead) {
            const Step& first = alone_[lead - 0x80];
            for (unsigned trail = 0; trail <= 0xFF; ++trail) {
                Step& step = pairs_[(lead - 0x80) << 8 | trail];
                if (trail == 0) {  // a zero byte ends the text before it gets here
                    step = first;
                    continue;
                }
                const char two[] = {static_cast<char>(lead), static_cast<char>(trail)};
                std::string both;
                AppendUtf8FromNonAsciiCp949(both, std::string_view(two, 2));
                // The lead alone, then the trail afresh: a step of one byte.
                std::string separately(first.utf8, first.size);
                if (trail < 0x80)
                    separately += static_cast<char>(trail);
                else
                    separately.append(alone_[trail - 0x80].utf8, alone_[trail - 0x80].size);
                if (both == separately)
                    step = first;
                else
                    usable_ = Fill(step, std::string_view(two, 2), 2) && usable_;
            }
        }
    }

    static bool Fill(Step& step, std::string_view bytes, std::uint8_t taken) {
        std::string utf8;
        AppendUtf8FromNonAsciiCp949(utf8, bytes);
        if (utf8.size() > sizeof step.utf8) return false;
        std::memcpy(step.utf8, utf8.data(), utf8.size());
        step.size = static_cast<std::uint8_t>(utf8.size());
        step.taken = taken;
        return true;
    }

    std::array<Step, 128> alone_{};
    std::array<Step, 128 * 256> pairs_{};
    bool usable_ = true;
};

}  // namespace

// Eight bytes at a time: record files and pages are mostly ASCII and pass through here whole.
size_t AsciiPrefix(std::string_view text) {
    size_t i = 0;
    for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

std::string Cp949FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return Cp949FromNonAsciiUtf8(utf8);
}

void AppendCp949FromUtf8(std::string& out, std::string_view utf8) {
    if (IsAscii(utf8))
        out.append(utf8);
    else
        out += Cp949FromNonAsciiUtf8(utf8);
}

std::string Utf8FromCp949(std::string_view bytes) {
    std::string out;
    AppendUtf8FromCp949(out, bytes);
    return out;
}

size_t WriteUtf8FromCp949(char* out, std::string_view bytes) {
    bytes = bytes.substr(0, std::min(bytes.size(), bytes.find('\0')));
    const Cp949Table& table = Cp949Table::Get();
    if (table.Usable()) return table.Write(out, bytes);
    std::string decoded;
    AppendUtf8FromNonAsciiCp949(decoded, bytes);
    decoded.resize(std::min(decoded.size(), MaxUtf8FromCp949(bytes.size())));
    std::memcpy(out, decoded.data(), decoded.size());
    return decoded.size();
}

void AppendUtf8FromCp949(std::string& out, std::string_view bytes) {
    bytes = bytes.substr(0, std::min(bytes.size(), bytes.find('\0')));
    if (IsAscii(bytes)) {
        out.append(bytes);
        return;
    }
    const Cp949Table& table = Cp949Table::Get();
    if (!table.Usable()) {
        AppendUtf8FromNonAsciiCp949(out, bytes);
        return;
    }
    const size_t used = out.size();
    out.resize(used + MaxUtf8FromCp949(bytes.size()));
    out.resize(used + table.Write(out.data() + used, bytes));
}

}  // namespace scx::platform
