// The two usage reports: rows, skipped types, sums, totals and ratio rows, column choices, PCs
// without software, records of missing software, escaping, and the files written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/docs/file_rst.h"
#include "platform/codepage.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"
#include "hub/report/usage_report.h"

using namespace scx;

namespace {

// A #SWLIST row: ID, company, product, price, installs, remark, type, licences.
std::string Sw(int id, std::string product, std::string price, std::string install, std::string type = "0",
               std::string right = "0", std::string etc = "-", std::string company = "Acme") {
    // The fixed "1" and "0" fill the second and third fields and three dashes fill the fields
    // between the type and the licences, so Sw(3, "C", "5", "1") gives
    // "3\t1\t0\tAcme\tC\t5\t1\t-\t0\t-\t-\t-\t0".
    return std::to_string(id) + "\t1\t0\t" + company + "\t" + product + "\t" + price + "\t" + install + "\t" + etc +
           "\t" + type + "\t-\t-\t-\t" + right;
}

// Writes a record file with the five sections in the order shown into the test home, loads it into
// a fresh CFileRST and hands it back for the report builders to read.
std::unique_ptr<CFileRST> Result(const test::TempHome& home, const std::vector<std::string>& pcs,
                                 const std::vector<std::string>& software, const std::vector<std::string>& records) {
    test::WriteRecordFile(home.File("r.rst"), test::RecordText({{"#HEADER", {"2"}},
                                                                {"#BASEINFO", {}},
                                                                {"#USERINFO", pcs},
                                                                {"#SWLIST", software},
                                                                {"#PCHISTORY", records}}));
    auto result = std::make_unique<CFileRST>();
    // EXPECT rather than ASSERT, so a failed load is reported but the caller still gets the object
    // and its checks run against whatever was loaded.
    EXPECT_EQ(result->Load(home.File("r.rst"), true), 1);
    return result;
}

// Starts from the kind's default layout and overrides only the listed columns; each column
// constant must be an index within that layout's flag vector.
std::vector<bool> Flags(UsageReportKind kind, std::initializer_list<std::pair<int, bool>> changes = {}) {
    std::vector<bool> flags = DefaultReportLayout(kind).flags;
    for (auto [column, on] : changes) flags[column] = on;
    return flags;
}

TEST(TestUsageReport, EmptyResultGivesZeroTotalsAndFullLicenceRatio) {
    test::TempHome home;
    auto result = Result(home, {}, {}, {});
    std::string page = BuildUsageReportPage(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware));
    // With no PCs and no software every sum is 0, yet the ratio row still shows 100.00％ for
    // licences and 0.00％ for copies, written with the full-width percent sign.
    EXPECT_NE(page.find("<tr bgcolor='#E6E6FA' height='50'>    <td align='center'>순번</td>    <td align='center'>SW명</td>"
                        "    <td align='center'>저작사</td>    <td align='center'>설치</td>    <td align='center'>정품</td>"
                        "    <td align='center'>복제</td>    <td align='center'>비고</td>  </tr><tr height='30'>"
                        "    <td align='center'><b>합 계</td><td align='center' colspan = 2><b>총 0대(PC), SW 0종, 0개</td>"
                        "<td align='center'><b>0</td><td align='center'><b>0</td><td align='center'><b>0</td><td>&nbsp</td>  </tr>"
                        "<tr height='30'><td align='center' colspan = 4><b>비 율</td><td align='center'><b>100.00％</td>"
                        "<td align='center'><b>0.00％</td><td>&nbsp;</td>  </tr> </table>"),
              std::string::npos)
        << page;
    // Rows and cells are joined with spaces only, so fragments can be searched across row
    // boundaries.
    EXPECT_EQ(page.find('\n'), std::string::npos);  // one long line
    // The style block of the software report carries the .comment rule; the PC report must not
    // have it.
    EXPECT_NE(page.find("border-color:black;}  .comment { font-family: '굴림'; font-size: 12pt;"), std::string::npos);
    // rfind equal to size minus the tail's length means the page ends exactly with the warning
    // footer and the closing tags.
    EXPECT_EQ(page.rfind("</center><br><center><font color=#ff0000>영리 및 민/형사상 증거자료로 활용할 수 없습니다."
                         "</font></center><br></body></html>"),
              page.size() - std::string_view("</center><br><center><font color=#ff0000>영리 및 민/형사상 증거자료로 "
                                             "활용할 수 없습니다.</font></center><br></body></html>").size());
}

TEST(TestUsageReport, SoftwareRowsCountsPricesAndSkippedTypes) {
    test::TempHome home;
    // Sums with the shareware (type 1) row left out: installs 10+2+1+1 = 14, licences 4+0+0+0 = 4,
    // copies 6+2+1+1 = 10. The shareware's 3 installs only join in when the type column is on,
    // which gives 17.
    auto result = Result(home, {"1\tg\tpc\tu\t-\t-\t0\t1.2.3.4"},
                         {Sw(1, "A", "1000", "10", "0", "4"), Sw(2, "B", "-", "2", "0", "0", "OS"),
                          Sw(3, "C", "5", "1"), Sw(4, "Share", "7", "3", "1"), Sw(5, "E", "0", "1")},
                         {});
    // Each case is one column choice plus fragments that must all appear somewhere in the page
    // built with it.
    struct Case {
        const char* name;
        std::vector<bool> flags;
        std::vector<std::string> expected;
    };
    std::vector<bool> withPrice = Flags(UsageReportKind::kSoftware, {{kSwColPrice, true}});
    // Price total: 1000×6 + (−1)×2 + 5×1 + 0×1 = 6000 − 2 + 5 + 0 = 6,003.
    std::vector<Case> cases = {
        {"counts and remark",
         Flags(UsageReportKind::kSoftware),
         {"  <tr height='30'>    <td align='center'>1</td>    <td align='center'>A</td>    <td align='center'>Acme</td>"
          "    <td align='center'>10</td>    <td align='center'>4</td>    <td align='center'>6</td>"
          "    <td width='10%' align='center'>&nbsp;</td>  </tr>",
          "    <td width='10%' align='center'>OS</td>",
          // row 3 (shareware) is skipped: the next row keeps its number 5, the sums leave it out,
          // "SW %d종" still counts it
          "  <tr height='30'>    <td align='center'>5</td>    <td align='center'>E</td>",
          "<td align='center' colspan = 2><b>총 1대(PC), SW 5종, 14개</td><td align='center'><b>14</td>"
          "<td align='center'><b>4</td><td align='center'><b>10</td>"}},
        {"prices: 1000 × 6 copies; \"-\" counts as -1",
         withPrice,
         {"    <td align='center'>6</td><td align='right' style='font-size:8pt'>1,000&nbsp;</td>"
          "<td align='right' style='font-size:8pt'>6,000&nbsp;</td>",
          "    <td align='center'>2</td><td align='right' style='font-size:8pt'>-1&nbsp;</td>"
          "<td align='right' style='font-size:8pt'>-2&nbsp;</td>",
          "<td colspan=2 align='center'><b>6,003</b></td><td>&nbsp</td>  </tr>",
          "<td colspan=2>&nbsp;</td><td>&nbsp;</td>  </tr>"}},
        {"type column lists shareware",
         Flags(UsageReportKind::kSoftware, {{kSwColType, true}}),
         {"    <td align='center'>4</td>    <td align='center'>쉐어</td>    <td align='center'>Share</td>",
          "<td align='center' colspan = 3><b>총 1대(PC), SW 5종, 17개</td>",
          "<b>비 율</td>"}},
        {"no row number: totals start with the 총 cell, ratio span narrows",
         Flags(UsageReportKind::kSoftware, {{kSwColNumber, false}}),
         {"<tr height='30'><td align='center' colspan = 2><b>총 1대(PC)",
          "<tr height='30'><td align='center' colspan = 3><b>비 율</td>"}},
    };
    // Each fragment is searched from the page start on its own, so the order between fragments of
    // one case is not checked.
    for (const auto& c : cases) {
        std::string page = BuildUsageReportPage(UsageReportKind::kSoftware, *result, c.flags);
        for (const auto& want : c.expected) EXPECT_NE(page.find(want), std::string::npos) << c.name << ": " << want;
    }
    // The default layout both drops the shareware row and leaves out the price header.
    std::string plain = BuildUsageReportPage(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware));
    EXPECT_EQ(plain.find("Share"), std::string::npos);
    EXPECT_EQ(plain.find("소비자가"), std::string::npos);

    // The 총 summary cell spans the name and company columns, so with both off it disappears and
    // the 합 계 cell is followed directly by the install sum 14.
    std::string noNames = BuildUsageReportPage(
        UsageReportKind::kSoftware, *result,
        Flags(UsageReportKind::kSoftware, {{kSwColName, false}, {kSwColCompany, false}}));
    EXPECT_EQ(noNames.find("총 "), std::string::npos);
    EXPECT_NE(noNames.find("<tr height='30'>    <td align='center'><b>합 계</td><td align='center'><b>14</td>"),
              std::string::npos);
}

TEST(TestUsageReport, RatioOfEightInstallsAndSixLicences) {
    test::TempHome home;
    // Installs 5+3 = 8, licences 5+1 = 6, copies 0+2 = 2: licences 6/8 = 75.00％, copies 2/8 =
    // 25.00％.
    auto result = Result(home, {}, {Sw(1, "A", "0", "5", "0", "5"), Sw(2, "B", "0", "3", "0", "1")}, {});
    std::string page = BuildUsageReportPage(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware));
    EXPECT_NE(page.find("<b>비 율</td><td align='center'><b>75.00％</td><td align='center'><b>25.00％</td>"),
              std::string::npos);
}

TEST(TestUsageReport, PcTablesWithEntriesEmptyPcsAndMissingSoftware) {
    test::TempHome home;
    // PC 1 has records for software 1, 9 and 2; software 9 is not in the list. Viewer has type 2
    // and its price "-" counts as −1.
    auto result = Result(home, {"1\t영업부\tPC-1\t홍길동\t-\t-\t0\t10.0.0.1", "2\t총무부\tPC-2\t김철수\t-\t-\t1\t10.0.0.2"},
                         {Sw(1, "Word", "1000", "1"), Sw(2, "Viewer", "-", "1", "2")},
                         {"1\t1\tw.exe\tC:\\\t-\tSER-1\t-", "1\t9\tgone.exe\tC:\\\t-\t-\t-",
                          "1\t2\tv.exe\tC:\\\t-\t-\t-"});
    std::vector<bool> flags = Flags(UsageReportKind::kPc, {{kPcColPrice, true}, {kPcColSerial, true}});
    std::string page = BuildUsageReportPage(UsageReportKind::kPc, *result, flags);
    // PC 1: two entries (the record of software 9 is left out), PC 2 none.
    EXPECT_NE(page.find("  <tr height='30'>    <td align='center' rowspan='2'>영업부</td>"
                        "    <td align='center' rowspan='2'>홍길동<br>(PC-1)<br>10.0.0.1</td>"
                        "    <td align='center'>Word</td>    <td align='center'>Acme</td>    <td align='center'>SER-1</td>"
                        "<td align='right' style='font-size:8pt'>1,000&nbsp;</td>  </tr>  <tr>    <td align='center'>Viewer</td>"),
              std::string::npos)
        << page;
    // PC 1's sum row: two entries, and 1000 + (−1) = 999.
    EXPECT_NE(page.find("<b>합 계 : 2개</b></td><td height='30' align='center'><b>999</b>  </tr>  </table>"),
              std::string::npos);
    // A PC without records still gets one row of &nbsp cells with rowspan 1, followed by a sum of
    // 0 entries and price 0.
    EXPECT_NE(page.find("    <td align='center' rowspan='1'>김철수<br>(PC-2)<br>10.0.0.2</td>"
                        "    <td align='center'>&nbsp;</td>    <td align='center'>&nbsp;</td>    <td align='center'>&nbsp;</td>"
                        "    <td align='center'>&nbsp;</td>  </tr>  <tr>    <td height='30' colspan='5' align='center'>"
                        "<b>합 계 : 0개</b></td><td height='30' align='center'><b>0</b>  </tr>"),
              std::string::npos)
        << page;
    // The grand total adds every PC's entries and prices: 2+0 entries and 999+0.
    EXPECT_NE(page.find("class='total'>총 합계 : 2개</td><td height='40' align='center' class='total'><b>999</b></td>"),
              std::string::npos);
    EXPECT_EQ(page.find("gone"), std::string::npos);
    // rfind from position 0 returning 0 checks that the page starts with this title and the euc-kr
    // charset.
    EXPECT_EQ(page.rfind("<html><head><title>PC별 사용현황 - Scrutinex8.0</title><meta http-equiv='Content-Type' "
                         "content='text/html; charset=euc-kr'><style>  td { font-size: 10pt;",
                         0),
              0u);
    EXPECT_EQ(page.find(".comment"), std::string::npos);  // that rule belongs to the SW report only

    std::string plain = BuildUsageReportPage(UsageReportKind::kPc, *result, Flags(UsageReportKind::kPc));
    // Without the price and serial columns the sum cell spans 4 columns instead of 5, and no price
    // cell follows.
    EXPECT_NE(plain.find("    <td height='30' colspan='4' align='center'><b>합 계 : 0개</b></td>  </tr>"), std::string::npos);
    EXPECT_NE(plain.find("    <td height='40' align='center' class='total'>총 합계 : 2개</td>  </tr>"), std::string::npos);
    EXPECT_EQ(plain.find("SER-1"), std::string::npos);
}

// Records join their PC and software by the exact text of the IDs, whatever they look like:
// "01" is not "1", a later software of one ID replaces an earlier one, PCs of one ID share their
// records, and each PC lists its records in table order however the table interleaves them.
TEST(TestUsageReport, PcTablesJoinRecordsByTheExactIdText) {
    test::TempHome home;
    // PCs "1" and "01" differ by text and two PCs share "1"; software 7 appears twice with "07" in
    // between, and "s" is a non-numeric ID.
    auto result = Result(home,
                         {"1\tA\tPC-1\tu1\t-\t-\t0\t-", "01\tB\tPC-01\tu01\t-\t-\t0\t-", "x\tC\tPC-x\tux\t-\t-\t0\t-",
                          "1\tD\tPC-1b\tu1b\t-\t-\t0\t-", "4000000\tE\tPC-big\tubig\t-\t-\t0\t-"},
                         {Sw(7, "Seven", "-", "1"), "07\t1\t0\tAcme\tZeroSeven\t-\t1\t-\t0\t-\t-\t-\t0",
                          Sw(7, "SevenAgain", "-", "1"), "s\t1\t0\tAcme\tLetters\t-\t1\t-\t0\t-\t-\t-\t0"},
                         {"1\t7\ta\t-\t-\tR1\t-", "01\t07\ta\t-\t-\tR2\t-", "x\ts\ta\t-\t-\tR3\t-",
                          "1\ts\ta\t-\t-\tR4\t-", "9\t7\ta\t-\t-\tR5\t-", "4000000\t7\ta\t-\t-\tR6\t-",
                          "1\t007\ta\t-\t-\tR7\t-", "01\t7\ta\t-\t-\tR8\t-"});
    // The serial column is on so each listed record shows its R-number and can be traced.
    std::string page =
        BuildUsageReportPage(UsageReportKind::kPc, *result, Flags(UsageReportKind::kPc, {{kPcColSerial, true}}));
    // The name, company and serial cells of one entry, as the PC table writes them.
    auto cells = [](std::string_view name, std::string_view serial) {
        return "    <td align='center'>" + std::string(name) + "</td>    <td align='center'>Acme</td>"
               "    <td align='center'>" + std::string(serial) + "</td>";
    };
    // Finds the PC's user cell with a rowspan equal to the expected entry count. Each entry must
    // then appear after the previous one and before the next 합 계 sum row, so it belongs to that
    // PC's table and keeps its order; an empty string means success.
    auto tableOf = [&](std::string_view user, std::vector<std::string> entries) {
        // The trailing "<br>" keeps "u1" from matching the cell of "u1b".
        std::string text = "rowspan='" + std::to_string(entries.size()) + "'>" + std::string(user) + "<br>";
        size_t at = page.find(text);
        if (at == std::string::npos) return std::string("no table of ") + std::string(user);
        for (const std::string& entry : entries) {
            size_t next = page.find(entry, at);
            // With no 합 계 after the position, find gives npos, which no entry position is below.
            if (next == std::string::npos || page.find("합 계", at) < next) return "missing " + entry;
            at = next;
        }
        return std::string();
    };
    // The record for software 7 shows SevenAgain, the later of the two rows with that ID.
    EXPECT_EQ(tableOf("u1", {cells("SevenAgain", "R1"), cells("Letters", "R4")}), "");
    EXPECT_EQ(tableOf("u1b", {cells("SevenAgain", "R1"), cells("Letters", "R4")}), "");
    EXPECT_EQ(tableOf("u01", {cells("ZeroSeven", "R2"), cells("SevenAgain", "R8")}), "");
    EXPECT_EQ(tableOf("ux", {cells("Letters", "R3")}), "");
    // A large ID still joins by its text.
    EXPECT_EQ(tableOf("ubig", {cells("SevenAgain", "R6")}), "");
    EXPECT_EQ(page.find("R5"), std::string::npos);  // PC 9 is not listed
    EXPECT_EQ(page.find("R7"), std::string::npos);  // software "007" is not listed
    // Listed records: R1 and R4 under both PCs named "1" (4), R2 and R8 (2), R3 (1), R6 (1), 8 in
    // all.
    EXPECT_NE(page.find("총 합계 : 8개"), std::string::npos) << page;
}

TEST(TestUsageReport, HostileValuesAreEscapedInBothReports) {
    test::TempHome home;
    // Carries <, >, & and single quotes; the expected text shows that &, < and > are escaped while
    // the quotes are left as they are.
    const std::string hostile = "1.0<script>alert('x')</script>&co";
    auto result = Result(home, {"1\t<b>g</b>\tpc\tu&i\t-\t-\t0\t1.2.3.4"}, {Sw(1, hostile, "0", "1", "0", "0", "<i>")},
                         {"1\t1\ta.exe\tC:\\\t-\t<img src=x>\t-"});
    std::string sw = BuildUsageReportPage(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware));
    std::string pc = BuildUsageReportPage(UsageReportKind::kPc, *result, Flags(UsageReportKind::kPc, {{kPcColSerial, true}}));
    // The product name appears in both reports and must be escaped in each.
    for (const std::string* page : {&sw, &pc}) {
        EXPECT_EQ(page->find("<script>"), std::string::npos);
        EXPECT_NE(page->find("1.0&lt;script&gt;alert('x')&lt;/script&gt;&amp;co"), std::string::npos);
    }
    // The remark, department, user and serial are escaped the same way in the report that shows
    // them.
    EXPECT_NE(sw.find(">&lt;i&gt;</td>"), std::string::npos);
    EXPECT_NE(pc.find(">&lt;b&gt;g&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(pc.find(">u&amp;i<br>"), std::string::npos);
    EXPECT_NE(pc.find(">&lt;img src=x&gt;</td>"), std::string::npos);
}

TEST(TestUsageReport, WritesCodePage949FilesUnderFixedNames) {
    test::TempHome home;
    auto result = Result(home, {}, {Sw(1, "한글", "0", "1")}, {});
    test::ScriptedPrompter prompter;
    for (auto kind : {UsageReportKind::kSoftware, UsageReportKind::kPc}) {
        // Without a folder argument the report goes to CheckOut/RST under the home, named after
        // UsageReportName of the kind.
        std::string path = WriteUsageReport(kind, *result, Flags(kind), prompter);
        EXPECT_EQ(path, home.Path() + "CheckOut/RST/" + std::string(UsageReportName(kind)) + ".html");
        std::string bytes = test::ReadBytes(path);
        // Converting the file back from code page 949 must give exactly the page the builder
        // returns.
        EXPECT_EQ(platform::Utf8FromCp949(bytes), BuildUsageReportPage(kind, *result, Flags(kind)));
        EXPECT_EQ(bytes.find("\xEC"), std::string::npos);  // no UTF-8 lead bytes of Hangul left
    }
    // A folder that cannot be made gives the empty text; so does a file that cannot be written.
    test::WriteBytes(home.File("plain"), "x");
    // A path below a regular file cannot become a folder, so making it fails and the empty path
    // comes back.
    EXPECT_EQ(WriteUsageReport(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware), prompter,
                               home.File("plain") + "/sub"),
              "");
    // A folder named like the report sits where the file should go, so the write into this folder
    // fails.
    ASSERT_EQ(::mkdir(home.File("ro").c_str(), 0700), 0);
    std::string blocked = home.File("ro/SW별 사용현황.html");
    ASSERT_EQ(::mkdir(blocked.c_str(), 0700), 0);  // a folder where the file should go
    EXPECT_EQ(WriteUsageReport(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware), prompter,
                               home.File("ro")),
              "");
    // Each says where and why (the window then shows its own text).
    ASSERT_EQ(prompter.shown.size(), 2u);
    // rfind from 0 returning 0 checks the prefix: the folder path with a trailing slash, then ":
    // ".
    EXPECT_EQ(prompter.shown[0].rfind(home.File("plain") + "/sub/: ", 0), 0u) << prompter.shown[0];
    // For the write failure the message starts with the file's full path instead.
    EXPECT_EQ(prompter.shown[1].rfind(blocked + ": ", 0), 0u) << prompter.shown[1];
}

// The file holds the page as converting the whole text at once gives it, also where values put
// escapes next to Hangul, carry characters the code page lacks, or break off inside a character.
TEST(TestUsageReport, FilesHoldThePageConvertedAsAWhole) {
    test::TempHome home;
    // The values mix escapes next to Hangul, emoji outside the code page and byte sequences that
    // end inside a character.
    auto result = Result(home, {"1\t<영업>&부\tPC-1\t홍길동😀\t-\t-\t0\t10.0.0.1"},
                         {Sw(1, "한글&<워드>", "1000", "1", "0", "0", "비고&😀", "회사\xED\x95"),
                          Sw(2, "뷰어", "-", "1", "2")},
                         {"1\t1\tw.exe\tC:\\\t-\t시리얼&<1>한\t-", "1\t2\tv.exe\tC:\\\t-\t😀-\xEA\t-",
                          "1\t2\tv.exe\tC:\\\t-\tABCDEFGH&IJKLMNOP<QRSTUVWX>\t-"});
    test::ScriptedPrompter prompter;
    for (auto kind : {UsageReportKind::kSoftware, UsageReportKind::kPc}) {
        // Every column on, so each value appears somewhere in the page.
        std::vector<bool> all(DefaultReportLayout(kind).flags.size(), true);
        // "out" is not made beforehand, so the write makes the folder itself.
        std::string path = WriteUsageReport(kind, *result, all, prompter, home.File("out"));
        ASSERT_FALSE(path.empty());
        std::string page = BuildUsageReportPage(kind, *result, all);
        // The bytes must equal one conversion of the whole page, not any conversion of its parts.
        EXPECT_EQ(test::ReadBytes(path), platform::Cp949FromUtf8(page)) << page;
    }
    // None of these inputs counts as a failure, so no message is shown.
    EXPECT_TRUE(prompter.shown.empty());
}

// Each run writes a temporary of its own: a file under the name runs once shared (another run's
// page, or a link planted there) is neither written through nor taken for the page.
TEST(TestUsageReport, ARunNeverWritesThroughAFixedTemporaryName) {
    test::TempHome home;
    auto result = Result(home, {}, {Sw(1, "한글", "0", "1")}, {});
    test::ScriptedPrompter prompter;
    std::string folder = home.File("out");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    test::WriteBytes(home.File("victim"), "another run's page");
    // A link under the ".part" name points at another file, so a run that opened this name would
    // write through it.
    ASSERT_EQ(::symlink(home.File("victim").c_str(), (folder + "/SW별 사용현황.html.part").c_str()), 0);
    std::string path = WriteUsageReport(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware),
                                        prompter, folder);
    ASSERT_EQ(path, folder + "/SW별 사용현황.html");
    // The victim keeps its bytes, so the run did not write through the link.
    EXPECT_EQ(test::ReadBytes(home.File("victim")), "another run's page");
    // The file under the final name holds this run's page and not the victim's text.
    EXPECT_EQ(platform::Utf8FromCp949(test::ReadBytes(path)),
              BuildUsageReportPage(UsageReportKind::kSoftware, *result, Flags(UsageReportKind::kSoftware)));
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
