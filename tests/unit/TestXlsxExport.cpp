// The .xlsx writer: column widths of Korean text, and the files it writes: complete workbooks under
// the export names, never replacing a file, nothing left behind by a failure. What the cells hold
// is checked by reading the workbooks with a spreadsheet program (tests/cli/xlsx_export.sh).

#include <gtest/gtest.h>

#include <filesystem>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/export/xlsx_export.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

TEST(TestXlsxExport, TextWidthCountsWideCharactersTwice) {
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},           {"abc 1.0", 7},  {"총무팀", 6},    {"PC종류", 6},
        {"中文", 4},        {"ｶﾞ", 2},       {"é", 1},         {"\xF0\xA0\x80\x80", 2},  // U+20000
        {"\xEA", 1},        // a cut-off character counts once
    };
    for (const auto& c : cases) EXPECT_EQ(SheetTextWidth(c.text), c.width) << c.text;
}

SheetExport Sheet() {
    return {"SW별 설치내역",
            {{"순번", SheetCellKind::kNumber, "000"}, {"설치일", SheetCellKind::kDate}, {"크기", SheetCellKind::kSize}},
            {{"가회사 가제품", {{"001", "2025-02-29", "1.5 MB"}, {"002", "-", ""}}}},
            {}};
}

TEST(TestXlsxExport, WritesNewFilesOnly) {
    test::TempHome home;
    std::tm moment{};
    moment.tm_year = 126;
    moment.tm_mon = 11;
    moment.tm_mday = 13;
    moment.tm_hour = 9;
    moment.tm_isdst = -1;
    const std::time_t now = std::mktime(&moment);
    test::ScriptedPrompter prompter;
    std::string first = SaveXlsxExport(home.Path(), Sheet(), prompter, now);
    std::string second = SaveXlsxExport(home.Path(), Sheet(), prompter, now);
    EXPECT_EQ(first, home.Path() + "SW별 설치내역_2026년12월13일09시00분00초.xlsx");
    EXPECT_EQ(second, home.Path() + "SW별 설치내역_2026년12월13일09시00분00초_2.xlsx");
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"엑셀 저장완료", "엑셀 저장완료"}));
    // A workbook is a zip archive: it starts with a local file header.
    std::string bytes;
    ASSERT_TRUE(XlsxBytes(Sheet(), bytes));
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(test::ReadBytes(first), test::ReadBytes(second)) << "the same sheet at the same moment";

    std::string error;
    EXPECT_EQ(SaveXlsxExport(home.File("missing"), Sheet(), prompter, now, &error), "");
    EXPECT_EQ(prompter.shown.back(), "엑셀 저장실패");
    EXPECT_NE(error.find(home.File("missing")), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(home.File("missing")));
}

TEST(TestXlsxExport, LeavesNoTemporaryBehind) {
    test::TempHome home;
    const std::string temporary = home.File("tmp");
    std::filesystem::create_directory(temporary);
    setenv("TMPDIR", temporary.c_str(), 1);
    std::string bytes;
    EXPECT_TRUE(XlsxBytes(Sheet(), bytes));
    unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// kill -9 in the middle of making a workbook leaves nothing in the temporary folder either.
TEST(TestXlsxExport, KilledWhileWritingLeavesNothing) {
    test::TempHome home;
    const std::string temporary = home.File("tmp");
    std::filesystem::create_directory(temporary);
    SheetExport big = Sheet();
    big.blocks[0].rows.assign(20000, {"001", "2025-02-28", "1.5 MB"});
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TMPDIR", temporary.c_str(), 1);
        std::string bytes;
        for (bool told = false;; told = true) {
            if (!told && write(ready[1], "x", 1) != 1) _exit(1);
            XlsxBytes(big, bytes);
        }
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    usleep(150000);  // well inside the second or third workbook
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

}  // namespace
