#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/utf8.h"
#include "platform/codepage_backend.h"

namespace scx::platform {
namespace {

bool IsAscii(std::string_view s) { return AsciiPrefix(s) == s.size(); }

// Most of a record file is ASCII: each run of it is copied whole, and each character past it goes
// to convert(p, o), which writes it at `o`, moves `p` and `o` past it, and may stop the walk by
// returning false (`p` then stays on that character).
template <typename Convert>
void WalkAsciiRuns(const unsigned char*& p, const unsigned char* end, char*& o, Convert&& convert) {
    while (p < end) {
        const size_t ascii = AsciiPrefix(std::string_view(reinterpret_cast<const char*>(p), end - p));
        std::memcpy(o, p, ascii);
        o += ascii;
        p += ascii;
        if (p == end || !convert(p, o)) return;
    }
}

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
        WalkAsciiRuns(p, end, o, [&](const unsigned char*& p, char*& o) {
            const Step& step = p + 1 < end ? pairs_[(*p - 0x80u) << 8 | p[1]] : alone_[*p - 0x80u];
            std::memcpy(o, step.utf8, sizeof step.utf8);  // a whole entry: the room allows it
            o += step.size;
            p += step.taken;
            return true;
        });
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

// UTF-8 encoded to code page 949 through a table of what the backend makes of every character of
// the Basic Multilingual Plane (two bytes, or "?" where the code page lacks it), built once per
// process. The code page keeps no state, so a text encodes as its
// characters do one by one; anything the table does not hold (malformed UTF-8, a character
// beyond the BMP) is left to the backend, whose handling of it the table need not copy.
class Cp949EncodeTable {
public:
    static const Cp949EncodeTable& Get() {
        static const Cp949EncodeTable table;
        return table;
    }

    // Appends the encoding of `utf8` to `out`; false, leaving `out` as it was, when the table
    // cannot serve.
    bool Append(std::string& out, std::string_view utf8) const {
        if (!usable_) return false;
        const size_t used = out.size();
        out.resize(used + utf8.size());  // no character takes more bytes than its UTF-8
        const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
        const auto* end = p + utf8.size();
        char* o = out.data() + used;
        auto continues = [](unsigned char c) { return (c & 0xC0) == 0x80; };
        WalkAsciiRuns(p, end, o, [&](const unsigned char*& p, char*& o) {
            char32_t cp;
            if (p[0] >= 0xC2 && p[0] <= 0xDF && end - p >= 2 && continues(p[1])) {
                cp = (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
                p += 2;
            } else if ((p[0] & 0xF0) == 0xE0 && end - p >= 3 && continues(p[1]) && continues(p[2])) {
                cp = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
                if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;  // overlong, or a surrogate
                p += 3;
            } else {
                return false;
            }
            const Entry& entry = entries_[cp];
            std::memcpy(o, entry.bytes, sizeof entry.bytes);  // the room allows a whole entry
            o += entry.size;
            return true;
        });
        if (p != end) {
            out.resize(used);
            return false;
        }
        out.resize(static_cast<size_t>(o - out.data()));
        return true;
    }

private:
    struct Entry {
        char bytes[2] = {};
        std::uint8_t size = 0;
    };

    static constexpr char32_t kStep = 32;
    static bool Encodable(char32_t cp) { return cp < 0xD800 || cp > 0xDFFF; }

    // The backend is given a few characters at a time, each followed by a line feed, which no
    // two-byte character of the code page holds (after an unknown one, glibc's converter decodes
    // again what follows in its input: one call over them all took most of a second). The
    // first call also holds every ASCII byte but the line feed, which the backend must leave as it
    // is, since the table copies ASCII.
    Cp949EncodeTable() {
        std::string ascii;
        for (char c = 0; c < 0x7F; ++c)
            if (c != '\n') ascii += c;
        ascii += '\x7F';
        usable_ = true;
        for (char32_t first = 0x80; first <= 0xFFFF && usable_; first += kStep) {
            std::string some = first == 0x80 ? ascii + '\n' : std::string();
            for (char32_t cp = first; cp < first + kStep; ++cp) {
                if (!Encodable(cp)) continue;
                AppendUtf8(some, cp);
                some += '\n';
            }
            if (some.empty()) continue;
            usable_ = Fill(first, first == 0x80 ? ascii : std::string_view(), Cp949FromNonAsciiUtf8(some));
        }
    }

    // Takes the characters from `first` on out of `encoded`, after `ascii`; false when the pieces
    // are not what the table can hold.
    bool Fill(char32_t first, std::string_view ascii, std::string_view encoded) {
        auto next = [&encoded](std::string_view& piece) {
            const size_t end = encoded.find('\n');
            if (end == std::string_view::npos) return false;
            piece = encoded.substr(0, end);
            encoded.remove_prefix(end + 1);
            return true;
        };
        std::string_view piece;
        if (!ascii.empty() && !(next(piece) && piece == ascii)) return false;
        for (char32_t cp = first; cp < first + kStep; ++cp) {
            if (!Encodable(cp)) continue;
            if (!next(piece) || piece.empty() || piece.size() > sizeof(Entry::bytes)) return false;
            std::memcpy(entries_[cp].bytes, piece.data(), piece.size());
            entries_[cp].size = static_cast<std::uint8_t>(piece.size());
        }
        return encoded.empty();
    }

    std::array<Entry, 0x10000> entries_{};
    bool usable_ = false;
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
    std::string out;
    AppendCp949FromUtf8(out, utf8);
    return out;
}

void AppendCp949FromUtf8(std::string& out, std::string_view utf8) {
    if (IsAscii(utf8))
        out.append(utf8);
    else if (!Cp949EncodeTable::Get().Append(out, utf8))
        out += Cp949FromNonAsciiUtf8(utf8);
}

std::string CharactersOutsideCp949(std::string_view utf8) {
    std::string outside;
    if (IsAscii(utf8)) return outside;
    ForEachCodePoint(utf8, [&](char32_t cp, std::string_view raw) {
        if (cp < 0x80) return;
        // The code page has no "?" of its own beyond ASCII: a character it lacks encodes as one.
        const bool lacks = cp == kReplacementChar || Cp949FromUtf8(raw) == "?";
        std::string character;
        AppendUtf8(character, cp);
        if (lacks && outside.find(character) == std::string::npos) outside += character;
    });
    return outside;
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
