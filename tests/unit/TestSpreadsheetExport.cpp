// The spreadsheet exports of a result: file name, frame, item blocks, messages, escaping, and two
// exports within one second.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/docs/file_rst.h"
#include "hub/report/install_export.h"
#include "core/export/spreadsheet_export.h"
#include "platform/codepage.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Builds a loaded result whose rows carry the cases the export tests need: markup characters in
// values, a software with no install records, and a history row for user 9, which has no user row
// and so shows up in no block.
std::unique_ptr<CFileRST> Result(const test::TempHome& home) {
    test::WriteRecordFile(
        home.File("r.rst"),
        test::RecordText({{"#HEADER", {"2"}},
                          {"#BASEINFO", {}},
                          {"#USERINFO", {"1\t영업부\tPC-1\t홍길동\t-\t-\t0\t10.0.0.1", "2\t<g>\tPC-2\tA&B\t-\t-\t1\t10.0.0.2"}},
                          {"#SWLIST",
                           {"1\t1\t0\tAcme\tWord\t0\t2\t-\t0\t-\t-\t-\t0", "2\t2\t0\tFoo\t<b>x</b>\t0\t1\tOS\t4\t-\t-\t-\t0",
                            "3\t1\t0\tNone\tUnused\t0\t0\t-\t9\t-\t-\t-\t0"}},
                          {"#PCHISTORY",
                           {"1\t1\tw.exe\tC:\\W\\\t2026-01-02\tS-1\t2025-01-01", "2\t2\tx.exe\tC:\\X\\\t-\t-\t-",
                            "9\t1\tlost.exe\tC:\\\t-\t-\t-", "2\t1\tw.exe\tD:\\W\\\t-\t<s>\t-"}}}));
    auto result = std::make_unique<CFileRST>();
    // Load returns 1 on success; EXPECT is used instead of ASSERT because gtest's ASSERT macros
    // only work in functions that return void.
    EXPECT_EQ(result->Load(home.File("r.rst"), true), 1);
    return result;
}

TEST(TestSpreadsheetExport, FileNameCarriesTitleAndKoreanDateTime) {
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 117 and 3 mean 2017 and April, as the
    // expected name shows.
    when.tm_year = 117;
    when.tm_mon = 3;
    when.tm_mday = 18;
    when.tm_hour = 9;
    when.tm_min = 30;
    when.tm_sec = 5;
    EXPECT_EQ(ExportFileName("/x/", "SW별 설치내역", when), "/x/SW별 설치내역_2017년04월18일09시30분05초.xls");
    // A folder without a trailing slash gets one, so both calls produce the same form of path.
    EXPECT_EQ(ExportFileName("/x", "t", when), "/x/t_2017년04월18일09시30분05초.xls");
}

// A value's cell as the page marks it: text for spreadsheet programs.
std::string T(std::string_view value) { return "<td class=t sdnum=\"1042;0;@\">" + std::string(value) + "</td>"; }
// A block heading: the names in a text-format row, then the opening of the bordered table whose
// caption row callers append.
std::string Heading(std::string_view names) {
    return "<br><table><tr><td colspan=11 align=left class=t sdnum=\"1042;0;@\"><bold>" + std::string(names) +
           "</td></tr></table>\n\r<table border=1><tr>";
}

// Values are text cells, whatever they look like; the row numbers and plain dates are left for the
// program to read as numbers and dates, as the workbook writes them.
TEST(TestSpreadsheetExport, BlocksPerSoftwareAndPerPc) {
    test::TempHome home;
    auto result = Result(home);
    const std::string swCaptions =
        "<td bgcolor=ffbf02>순번</td><td bgcolor=ffbf02>회사(부서)명</td><td bgcolor=ffbf02>사용자명</td>"
        "<td bgcolor=ffbf02>컴퓨터명</td><td bgcolor=ffbf02>IP</td><td bgcolor=ffbf02>실행파일명</td>"
        "<td bgcolor=ffbf02>파일경로</td><td bgcolor=ffbf02>설치일</td><td bgcolor=ffbf02>최종사용일</td>"
        "<td bgcolor=ffbf02>제품시리얼</td><td bgcolor=ffbf02>PC종류</td></tr>";
    // The chosen indexes 0 and 2 select Acme Word and None Unused, so Foo is skipped.
    std::string perSw = BuildInstallExportBody(InstallExportKind::kPerSoftware, *result, {0, 2});
    // Rows number from 001 within each block. A history row's seventh field, 2025-01-01, fills the
    // install date and its fifth fills the last-used date; real dates are plain cells, while '-'
    // dates are text cells. The user's seventh field, 0 or 1, gives 브랜드 or 조립.
    EXPECT_EQ(perSw,
              Heading("Acme Word") + swCaptions +
              "<tr><td>001</td>" + T("영업부") + T("홍길동") + T("PC-1") + T("10.0.0.1") + T("w.exe") + T("C:\\W\\") +
              "<td>2025-01-01</td><td>2026-01-02</td>" + T("S-1") + T("브랜드") + "</tr>\n\r"
              "<tr><td>002</td>" + T("&lt;g&gt;") + T("A&amp;B") + T("PC-2") + T("10.0.0.2") + T("w.exe") +
              T("D:\\W\\") + T("-") + T("-") + T("&lt;s&gt;") + T("조립") + "</tr>\n\r</table>\n\r" +
              // a software without install records: the caption row only
              Heading("None Unused") + swCaptions + "</table>\n\r");

    // 1 selects the second user; 7 matches no user and adds no block.
    std::string perPc = BuildInstallExportBody(InstallExportKind::kPerPc, *result, {1, 7});
    // Rows follow the history order for this PC. Type code 1 shows as Conditional and 2 as 상용; a
    // remark is a text cell, but a '-' remark becomes an empty plain cell.
    EXPECT_EQ(perPc,
              Heading("A&amp;B 10.0.0.2") +
              "<td bgcolor=ffbf02>순번</td><td bgcolor=ffbf02>구분</td><td bgcolor=ffbf02>유형</td>"
              "<td bgcolor=ffbf02>저작권사</td><td bgcolor=ffbf02>프로그램명</td><td bgcolor=ffbf02>실팽파일명</td>"
              "<td bgcolor=ffbf02>파일경로</td><td bgcolor=ffbf02>설치일</td><td bgcolor=ffbf02>최종사용일</td>"
              "<td bgcolor=ffbf02>제품시리얼</td><td bgcolor=ffbf02>비고</td></tr>"
              "<tr><td>001</td>" + T("2") + T("Conditional") + T("Foo") + T("&lt;b&gt;x&lt;/b&gt;") + T("x.exe") +
              T("C:\\X\\") + T("-") + T("-") + T("-") + T("OS") + "</tr>\n\r"
              "<tr><td>002</td>" + T("1") + T("상용") + T("Acme") + T("Word") + T("w.exe") + T("D:\\W\\") + T("-") +
              T("-") + T("&lt;s&gt;") + "<td></td></tr>\n\r</table>\n\r");
}

TEST(TestSpreadsheetExport, ExportWritesCodePage949AndNeverReplacesAFile) {
    test::TempHome home;
    auto result = Result(home);
    test::ScriptedPrompter prompter;
    std::string folder = home.File("out");
    std::filesystem::create_directory(folder);

    // Same moment twice: the second file takes the next free name; the first is kept.
    std::time_t now = std::time(nullptr);
    // The first file carries extra text so its content can be told apart from the second; 4
    // becomes the title's colspan.
    std::string text = ExportHead("SW별 설치내역", 4) + "<p>1</p>";
    // Both saves get the same time and so want the same name; the second gets _2 before .xls
    // instead of replacing the first.
    std::string first = SaveSpreadsheetExport(folder, "SW별 설치내역", text, prompter, now);
    std::string second = SaveSpreadsheetExport(folder, "SW별 설치내역", ExportHead("SW별 설치내역", 4), prompter, now);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(first, ExportFileName(folder, "SW별 설치내역", local));
    // Subtracting 4 drops the .xls suffix.
    EXPECT_EQ(second, first.substr(0, first.size() - 4) + "_2.xls");
    EXPECT_EQ(platform::Utf8FromCp949(test::ReadBytes(first)), text);
    // The file begins with the meta tag, so nothing is written before it.
    EXPECT_EQ(test::ReadBytes(first).rfind("<meta", 0), 0u);  // no byte-order mark
    // The UTF-8 form of Hangul such as 설 begins with 0xEC, while these converted syllables do not,
    // so the byte's absence shows the conversion took place.
    EXPECT_EQ(test::ReadBytes(first).find("\xEC"), std::string::npos);  // Hangul in code page 949
    // Each successful save shows the completion message once.
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"엑셀 저장완료", "엑셀 저장완료"}));

    prompter.shown.clear();
    // Saving into a missing folder returns an empty path and shows the failure message.
    EXPECT_EQ(SaveSpreadsheetExport(home.File("missing"), "t", "x", prompter, now), "");
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"엑셀 저장실패"}));

    prompter.shown.clear();
    // An empty selection, or one whose only index matches no user, shows the select-a-target
    // message and writes nothing.
    EXPECT_EQ(ExportInstallRecords(InstallExportKind::kPerPc, *result, {}, folder, prompter), "");
    EXPECT_EQ(ExportInstallRecords(InstallExportKind::kPerPc, *result, {5}, folder, prompter), "");
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"대상을 선택하세요.", "대상을 선택하세요."}));
    // An empty folder is taken as a cancelled folder choice and returns an empty path.
    EXPECT_EQ(ExportInstallRecords(InstallExportKind::kPerPc, *result, {0}, "", prompter), "");  // chooser cancelled

    // A full export writes the page head, the per-PC title and then each block; only the opening
    // up to the first heading is compared.
    std::string path = ExportInstallRecords(InstallExportKind::kPerPc, *result, {0, 1}, folder, prompter);
    ASSERT_FALSE(path.empty());
    std::string written = platform::Utf8FromCp949(test::ReadBytes(path));
    // rfind with position 0 tests whether the text starts with this prefix.
    EXPECT_EQ(written.rfind("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">"
                            "<style>.t{mso-number-format:\"\\@\"}</style>"
                            "<table><tr><td colspan=4 align=left><font size=4><bold>PC별 설치내역</td></tr></table>" +
                                Heading("홍길동 10.0.0.1"),
                            0),
              0u);
    // The row number 001 maps to the zero-based row 0; 0000 and x give -1.
    EXPECT_EQ(TableRowOfRowNumber("001"), 0);
    EXPECT_EQ(TableRowOfRowNumber("0000"), -1);
    EXPECT_EQ(TableRowOfRowNumber("x"), -1);
}

}  // namespace
