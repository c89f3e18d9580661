/*
 * Tests the row helpers of the result view on small software and PC rows: which columns each view
 * shows and how wide, how counts, copies, ratios and PC kinds read as cell text, how row numbers
 * are written and read back, which install records belong to a PC or a software, how header
 * sorting and saving reorder tables, and which cells can be edited in place. The Load helper
 * writes a result with two PCs, PC0 of kind "0" and PC1 of kind "X", plus the given software and
 * history, and loads it for writing.
 */
#include <gtest/gtest.h>

#include "core/docs/table_order.h"
#include "core/text_util.h"
#include "hub/result/rst_rows.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Software rows: ID GUBUN DB_ID COMPANY PRODUCT PRICE INSTALL_CNT ETC SW_TYPE GRP_ID GRP_NAME GRP_SEQ RIGHT_CNT.
std::string Software(const std::string& id, const std::string& install, const std::string& right,
                     const std::string& type = "0") {
    // ID, DB_ID, company and product all derive from id, so rows told apart by company and
    // product, as SoftwareOrderAsShown needs, are told apart by ID too.
    return id + "\t1\t" + id + "\tCo" + id + "\tProduct" + id + "\t0\t" + install + "\t-\t" + type + "\t-\t-\t-\t" +
           right;
}

void Load(test::TempHome& home, CFileRST& result, const std::vector<std::string>& software,
          const std::vector<std::string>& history = {}) {
    test::WriteRecordFile(home.File("r.rst"),
                          test::RecordText({{"#HEADER", {"2"}},
                                            {"#BASEINFO", {}},
                                            {"#USERINFO", {"0\t팀\tPC0\t김\t-\t-\t0\t10.0.0.1", "1\t팀\tPC1\t이\t-\t-\tX\t-"}},
                                            {"#SWLIST", software},
                                            {"#PCHISTORY", history}}));
    // ASSERT works here because Load returns void.
    ASSERT_EQ(result.Load(home.File("r.rst"), true), 1);
}

}  // namespace

TEST(RstRows, SoftwareRowShowsCountsCopyCountAndRatio) {
    struct Case {
        const char *install, *right, *copies, *ratio;
    };
    const auto columns = SoftwareListColumns(RstViewMode::kSoftware);
    for (const Case& c : {Case{"3", "1", "2", "66.7"}, Case{"4", "1", "3", "75"}, Case{"0", "0", "0", "0"},
                          Case{"2", "2", "0", "0"}, Case{"abc", "0", "-1", "100"}, Case{"abc", "1", "-2", "200"}}) {
        RowValues software = SplitFields(Software("7", c.install, c.right), "\t");
        const Row view(software);
        // The third argument is the row number text, shown as given in column 0.
        auto texts = RowTexts(columns, {.software = &view}, "007");
        ASSERT_EQ(texts.size(), 10u);
        EXPECT_EQ(texts[0], "007");
        EXPECT_EQ(texts[2], "상용");
        EXPECT_EQ(texts[5], c.install) << "shown as stored";
        // Copies are installs minus licences, and the ratio is copies over installs in percent
        // with one decimal: 2 / 3 gives 66.7, 3 / 4 gives 75 without ".0". Zero installs give
        // ratio 0 instead of a division. An unreadable install count reads as -1: "abc" with 1
        // licence gives -1 - 1 = -2 copies and -2 / -1 = 200.
        EXPECT_EQ(texts[7], c.copies) << c.install << "/" << c.right;
        EXPECT_EQ(texts[8], c.ratio) << c.install << "/" << c.right;
        EXPECT_EQ(texts[9], "") << "ETC \"-\" is shown empty";
    }
    RowValues unknownType = SplitFields(Software("7", "1", "0", "9"), "\t");
    const Row unknownView(unknownType);
    // A SW_TYPE the view does not know shows as "-".
    EXPECT_EQ(CellText(RstContent::kSwTypeName, {.software = &unknownView}, ""), "-");
}

TEST(RstRows, PcKindsDifferBetweenUpperAndLowerList) {
    struct Case {
        const char *kind, *upper, *lower;
    };
    for (const Case& c : {Case{"0", "브랜드", "브랜드"}, Case{"1", "조립", "조립"}, Case{"2", "조립", "-"},
                          Case{"-", "조립", "-"}}) {
        RowValues values = {"0", "팀", "PC0", "김", "-", "-", c.kind, "-"};
        const Row pc(values);
        EXPECT_EQ(PcListColumns(RstViewMode::kPc).back().content, RstContent::kPcKindBrandOrBuilt);
        // The upper list shows kind "0" as 브랜드 and "1", "2" and "-" as 조립; the lower list names
        // only "0" and "1" and shows "-" for the others.
        EXPECT_EQ(CellText(RstContent::kPcKindBrandOrBuilt, {.pc = &pc}, ""), c.upper) << c.kind;
        EXPECT_EQ(CellText(RstContent::kPcKindExact, {.pc = &pc}, ""), c.lower) << c.kind;
    }
}

TEST(RstRows, ColumnLayoutsOfBothViews) {
    auto sw = SoftwareListColumns(RstViewMode::kSoftware);
    EXPECT_EQ(sw[kShadedColumn].caption, "정품수량");
    // Column 8 is 60 wide and centred; with the second argument true it is 100 wide and
    // right-aligned.
    EXPECT_EQ(sw[8].width, 60);
    EXPECT_EQ(sw[8].align, RstAlign::kCenter);
    auto again = SoftwareListColumns(RstViewMode::kSoftware, true);
    EXPECT_EQ(again[8].width, 100);
    EXPECT_EQ(again[8].align, RstAlign::kRight);
    auto lowerSw = SoftwareListColumns(RstViewMode::kPc);
    // The software list under the PC view has 11 columns, ending in 비고.
    ASSERT_EQ(lowerSw.size(), 11u);
    EXPECT_EQ(lowerSw[10].caption, "비고");
    EXPECT_EQ(PcListColumns(RstViewMode::kSoftware).size(), 11u);
    EXPECT_EQ(PcListColumns(RstViewMode::kPc).size(), 6u);
    // In that layout every PC column is 80 wide except 순번 and IP.
    for (const auto& c : PcListColumns(RstViewMode::kSoftware, true)) EXPECT_TRUE(c.width == 80 || c.caption == "순번" || c.caption == "IP");
    // The search looks at the company and product, or at the group, user and PC names.
    std::vector<std::string_view> captions;
    // SearchedColumns gives column numbers into the matching view's own column list.
    for (int k : SearchedColumns(RstViewMode::kSoftware)) captions.push_back(sw[static_cast<size_t>(k)].caption);
    auto pc = PcListColumns(RstViewMode::kPc);
    for (int k : SearchedColumns(RstViewMode::kPc)) captions.push_back(pc[static_cast<size_t>(k)].caption);
    EXPECT_EQ(captions, (std::vector<std::string_view>{"저작권사", "프로그램명", "회사(부서)명", "사용자명", "컴퓨터명"}));
}

TEST(RstRows, RowNumbersWidenFromOneThousandRowsAndReadBack) {
    // Numbers count from 1 and pad to three digits while there are fewer than 1000 rows and to
    // four from 1000 on, so row 999 of 1000 is "1000".
    EXPECT_EQ(UpperRowNumber(0, 999), "001");
    EXPECT_EQ(UpperRowNumber(998, 999), "999");
    EXPECT_EQ(UpperRowNumber(0, 1000), "0001");
    EXPECT_EQ(UpperRowNumber(999, 1000), "1000");
    // LowerRowNumber pads its argument to three digits without adding one.
    EXPECT_EQ(LowerRowNumber(12), "012");
    struct Case {
        const char* number;
        int row;
    };
    for (const Case& c : {Case{"001", 0}, Case{"1000", 999}, Case{"000", -1}, Case{"", -1}, Case{"x1", -1},
                          Case{"99999999999", -1}})
        EXPECT_EQ(RowFromNumber(c.number), c.row) << c.number;
}

TEST(RstRows, ZeroInstallSoftwareGoesAtFillButUnreadableCountsStay) {
    test::TempHome home;
    CFileRST result;
    Load(home, result, {Software("0", "2", "0"), Software("1", "0", "0"), Software("2", "0", "0"),
                        Software("3", "00", "0"), Software("4", "abc", "0"), Software("5", "1", "0")});
    // "0" and "00" both read as zero installs and go (IDs 1, 2, 3); "abc" cannot be read and
    // stays, with the rows counting 2 and 1.
    result.RemoveSoftwareWithoutInstalls();
    std::vector<std::string> ids;
    for (int k = 0; k < result.SwList().GetRowCount(); ++k) ids.push_back(result.SwList().GetCell(k, "ID"));
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "4", "5"}));
}

TEST(RstRows, InstallRecordsLeaveOutMissingPcsAndSoftware) {
    test::TempHome home;
    CFileRST result;
    Load(home, result, {Software("0", "2", "0"), Software("1", "1", "0")},
         {"0\t0\ta.exe\t-\t-\t-\t-", "9\t0\tghost.exe\t-\t-\t-\t-", "1\t1\tb.exe\t-\t-\t-\t-",
          "1\t0\tc.exe\t-\t-\t-\t-", "0\t9\tlost.exe\t-\t-\t-\t-"});
    // Record 1 is on PC 9, which UserInfo does not have, so software 0 gets records 0 and 3 only.
    EXPECT_EQ(InstallRecordsOfSoftware(result, 0), (std::vector<int>{0, 3}));
    // Record 4 names software 9, which the list does not have, so PC 0 gets record 0 only.
    EXPECT_EQ(InstallRecordsOfPc(result, 0), (std::vector<int>{0}));
    EXPECT_EQ(InstallRecordsOfPc(result, 1), (std::vector<int>{2, 3}));
    // Software 5 does not exist and has no records.
    EXPECT_TRUE(InstallRecordsOfSoftware(result, 5).empty());
}

TEST(RstRows, HeaderSortIsTextOrderAndRebuildsTheTableInShownOrder) {
    std::vector<std::string> counts = {"2", "10", "1", "10"};
    // Text order puts "10" before "2"; the two "10"s keep their input order, 1 before 3, in both
    // directions.
    EXPECT_EQ(SortedOrder(counts, true), (std::vector<int>{2, 1, 3, 0}));   // 1, 10, 10, 2
    EXPECT_EQ(SortedOrder(counts, false), (std::vector<int>{0, 1, 3, 2}));  // 2, 10, 10, 1
    // Byte order: "B" comes before "a" and "b".
    EXPECT_EQ(SortedOrder({"b", "B", "a"}, true), (std::vector<int>{1, 2, 0}));

    test::TempHome home;
    CFileRST result;
    Load(home, result, {Software("0", "2", "0"), Software("1", "10", "0"), Software("2", "1", "0")});
    std::vector<std::string> shown;
    for (int k = 0; k < 3; ++k) shown.push_back(result.SwList().GetCell(k, "INSTALL_CNT"));
    // Ascending, the shown order is rows 2, 1, 0, so the stored rows become "1", "10", "2".
    ReorderRows(result.SwList(), SortedOrder(shown, true));
    std::vector<std::string> stored;
    for (int k = 0; k < 3; ++k) stored.push_back(result.SwList().GetCell(k, "INSTALL_CNT"));
    EXPECT_EQ(stored, (std::vector<std::string>{"1", "10", "2"}));

    // The lower list's records first in their new order, the rest after them as they were.
    EXPECT_EQ(HistoryOrderShownFirst(6, {4, 1}), (std::vector<int>{4, 1, 0, 2, 3, 5}));
    // Repeats and rows outside 0..2 are ignored.
    EXPECT_EQ(HistoryOrderShownFirst(3, {2, 2, 7, -1}), (std::vector<int>{2, 0, 1}));
}

TEST(RstRows, SaveBringsTheShownSoftwareToTheFront) {
    test::TempHome home;
    CFileRST result;
    Load(home, result, {Software("0", "1", "0"), Software("1", "1", "0"), Software("2", "1", "0"),
                        Software("3", "1", "0")});
    // SoftwareOrderAsShown takes (company, product) pairs in shown order and returns row numbers:
    // matched rows first in that order, each once, then the rest in table order.
    const CTableMulti& sw = result.SwList();
    // The SW view shows the table as it is.
    EXPECT_EQ(SoftwareOrderAsShown(sw, {{"Co0", "Product0"}, {"Co1", "Product1"}, {"Co2", "Product2"},
                                        {"Co3", "Product3"}}),
              (std::vector<int>{0, 1, 2, 3}));
    // A PC's software, one of them twice, an unknown one, and the rest keeping their places.
    EXPECT_EQ(SoftwareOrderAsShown(sw, {{"Co2", "Product2"}, {"Co3", "Product3"}, {"Co3", "Product3"},
                                        {"Gone", "x"}}),
              (std::vector<int>{2, 3, 0, 1}));
    // "co2" matches no company, so nothing moves and the order stays as stored.
    EXPECT_EQ(SoftwareOrderAsShown(sw, {{"co2", "Product2"}}), (std::vector<int>{0, 1, 2, 3})) << "exact comparison";
}

TEST(RstRows, InPlaceEditableCellsAndTheirRefusals) {
    auto sw = SoftwareListColumns(RstViewMode::kSoftware);
    std::vector<std::string_view> messages;
    for (int k = 0; k < static_cast<int>(sw.size()); ++k)
        if (IsEditableColumn(RstViewMode::kSoftware, k))
            messages.push_back(EmptyEditMessage(sw[static_cast<size_t>(k)].content));
    auto pc = PcListColumns(RstViewMode::kPc);
    for (int k = 0; k < static_cast<int>(pc.size()); ++k)
        if (IsEditableColumn(RstViewMode::kPc, k)) messages.push_back(EmptyEditMessage(pc[static_cast<size_t>(k)].content));
    // The software view lets company, product and count be edited, the PC view only the user name,
    // and each refuses an empty value with its own message.
    EXPECT_EQ(messages, (std::vector<std::string_view>{"회사명을 입력해 주세요.", "소프트웨어명을 입력해 주세요.",
                                                        "수량을 입력해 주세요.", "사용자명을 입력해 주세요."}));
}
