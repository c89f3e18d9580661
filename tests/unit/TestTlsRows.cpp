/*
 * Checks how the result view turns a loaded total list into display rows: the software table's
 * seven columns, and the install list of one software. Each test writes a record file under a
 * temporary home with test::RecordText, loads it into CFileTLS, and compares RowTexts output cell
 * by cell.
 */
#include <gtest/gtest.h>

#include "core/docs/file_tls.h"
#include "hub/result/tls_rows.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Numbers rows with LowerRowNumber(i + 1), so the first row shows as "001".
std::vector<std::vector<std::string>> Texts(const std::vector<RstColumn>& columns,
                                            const std::vector<RstRowSource>& rows) {
    std::vector<std::vector<std::string>> texts;
    for (size_t i = 0; i < rows.size(); ++i) texts.push_back(RowTexts(columns, rows[i], LowerRowNumber(int(i) + 1)));
    return texts;
}

}  // namespace

TEST(TlsRows, TheSoftwareRowShowsItsCountsAndTypeName) {
    test::TempHome home;
    test::WriteRecordFile(home.File("t.tls"),
                          test::RecordText({{"#HEADER", {"2"}},
                                            {"#USERINFO", {}},
                                            {"#SWLIST", {"7\t1\t3\tWin\tWindows\t0\t5\t-\t4\t-\t-\t-",
                                                         "8\t2\t0\tRaw\tTool\t0\t1\tOS\t9\t-\t-\t-"}},
                                            {"#PCHISTORY", {}},
                                            {"#KEYLIST", {}}}));
    CFileTLS total;
    ASSERT_EQ(total.Load(home.File("t.tls"), true), 1);
    const std::vector<RstColumn> columns = TlsSoftwareColumns();
    ASSERT_EQ(columns.size(), 7u);
    // The width of the row number follows the second argument: a count of 2 gives three digits
    // ("001") and 1200 gives four ("0002"). The type column shows a name for one record and "-"
    // for the other. The last cell shows "" for an ETC of "-" and keeps "OS".
    EXPECT_EQ(RowTexts(columns, {total.SwList().GetRow(0)}, UpperRowNumber(0, 2)),
              (std::vector<std::string>{"001", "1", "Conditional", "Win", "Windows", "5", ""}));
    EXPECT_EQ(RowTexts(columns, {total.SwList().GetRow(1)}, UpperRowNumber(1, 1200)),
              (std::vector<std::string>{"0002", "2", "-", "Raw", "Tool", "1", "OS"}));
}

// Records of the one software in table order, each with its PC; a record whose PC is missing
// keeps its place with empty PC cells.
TEST(TlsRows, TheInstallListHoldsTheRecordsOfOneSoftwareWithTheirPcs) {
    test::TempHome home;
    test::WriteRecordFile(
        home.File("t.tls"),
        test::RecordText({{"#HEADER", {"2"}},
                          {"#USERINFO", {"0\t총무팀\tPC-01\t김\t-\t-\t0\t10.0.0.1", "1\t영업팀\tPC-02\t이\t-\t-\t1\t-",
                                         "2\t팀\tPC-03\t박\t-\t-\tX\t-"}},
                          {"#SWLIST", {"0\t1\t1\tA\tP\t0\t4\t-\t0\t-\t-\t-", "1\t1\t2\tB\tQ\t0\t1\t-\t0\t-\t-\t-"}},
                          {"#PCHISTORY", {"1\t0\tp.exe\tC:\\P\\\t2026-01-02\tS-1\t2025-01-01",
                                          "0\t1\tq.exe\t-\t-\t-\t-",
                                          "0\t0\tp.exe\tC:\\P\\\t-\t-\t-",
                                          "9\t0\tp.exe\t-\t-\t-\t-",
                                          "2\t0\tp.exe\t-\t-\t-\t-"}},
                          {"#KEYLIST", {}}}));
    CFileTLS total;
    ASSERT_EQ(total.Load(home.File("t.tls"), true), 1);
    using Texts_ = std::vector<std::vector<std::string>>;
    // Software 0 has four PCHISTORY records, in table order with USER_IDs 1, 0, 9 and 2. PC 9 is
    // not in USERINFO, so its PC cells are empty. The eighth cell comes from the record's seventh
    // field and the ninth from its fifth. The last cell is a label chosen by the PC's seventh
    // USERINFO field: 1 and 0 give different labels, while X and a missing PC give "-".
    EXPECT_EQ(Texts(TlsInstallColumns(), TlsInstallRows(total, 0)),
              (Texts_{{"001", "영업팀", "이", "PC-02", "-", "p.exe", "C:\\P\\", "2025-01-01", "2026-01-02", "S-1", "조립"},
                      {"002", "총무팀", "김", "PC-01", "10.0.0.1", "p.exe", "C:\\P\\", "-", "-", "-", "브랜드"},
                      {"003", "", "", "", "", "p.exe", "-", "-", "-", "-", "-"},
                      {"004", "팀", "박", "PC-03", "-", "p.exe", "-", "-", "-", "-", "-"}}));
    // Software 1 has one record and software 2 has none.
    EXPECT_EQ(TlsInstallRows(total, 1).size(), 1u);
    EXPECT_TRUE(TlsInstallRows(total, 2).empty());
}
