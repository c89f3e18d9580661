#pragma once
// Values a tester types, pastes or plants on a PC to break a record row, each with what a row
// keeps of it. Control characters become spaces; everything else is kept as it is (a formula is
// only a text to a record; the pages and the CSV mark it so for spreadsheet programs).

#include <string>
#include <vector>

namespace scx::test {

struct HostileValue {
    const char* name;
    std::string typed;
    std::string stored;
};

inline const std::vector<HostileValue>& HostileValues() {
    static const std::vector<HostileValue> values = {
        {"TAB", "A\tB", "A B"},
        {"LF", "A\nB", "A B"},
        {"CR", "A\rB", "A B"},
        {"CR LF", "A\r\nB", "A  B"},
        {"ESC sequence", "A\x1b[31mB", "A [31mB"},
        {"other C0 controls and DEL", "A\x01\x07\x1f\x7f" "B", "A    B"},
        {"command formula", "=cmd|' /C calc'!A0", "=cmd|' /C calc'!A0"},
        {"formula", "=2*3", "=2*3"},
        {"plus", "+1", "+1"},
        {"at", "@SUM(1)", "@SUM(1)"},
        {"minus", "-2+3", "-2+3"},
        {"path separators", "a/b\\c:d", "a/b\\c:d"},
        {"300 bytes", std::string(300, 'x'), std::string(300, 'x')},
        {"Hangul", "김\t철수", "김 철수"},
    };
    return values;
}

// Characters code page 949 lacks, and how a refusal names them.
inline constexpr const char* kOutsideCodePage = "Müller😀";
inline constexpr const char* kOutsideCodePageNamed = "ü😀";

}  // namespace scx::test
