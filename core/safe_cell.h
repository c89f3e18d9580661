#pragma once
// The gate every value from outside passes on its way into a record row. A row is its values
// joined by TAB and ended by CR LF: a TAB, CR or LF inside a value would add a value to the row or
// cut it in two, and the loader then skips the row (the program, the PC or the record is gone);
// a zero byte ends the text where the file is read. Typed and pasted texts, registry values,
// version strings, file names, options and the rows of another PC's file all pass here: the
// tables' own writers (AddRow, SetCell) call it, and so does JoinCells for the text form of a row.
// Rows a loader reads from a stored file are kept as they are.

#include <initializer_list>
#include <string>
#include <string_view>

namespace scx {

// True when `value` holds no control character (U+0000 to U+001F, and DEL).
bool IsSafeCell(std::string_view value);

// `value` with each control character made a space. Bytes of multi-byte UTF-8 characters are
// never below 0x80, so a character is never cut.
std::string SafeCell(std::string_view value);
// The same, in place; true when anything changed.
bool MakeSafeCell(std::string& value);

// The message refusing `value` for the entry `field` (a caption, "사용자명") when it holds
// characters the record files' code page (949) lacks, which would be stored as "?"; it names them.
// Empty when the code page holds every character. Typed entries are checked with it.
std::string CodePageRefusal(std::string_view field, std::string_view value);

// The values, each made safe, joined by TAB: the text form of a row for AddRowText.
std::string JoinCells(std::initializer_list<std::string_view> values);
template <typename Values>
std::string JoinCellList(const Values& values) {
    std::string out;
    bool first = true;
    for (const auto& value : values) {
        if (!first) out += '\t';
        out += SafeCell(value);
        first = false;
    }
    return out;
}

}  // namespace scx
