#include <gtest/gtest.h>

#include "core/docs/file_ipt.h"
#include "core/safe_cell.h"
#include "core/table.h"
#include "core/text_util.h"
#include "platform/codepage.h"
#include "tests/support/hostile_values.h"
#include "tests/support/temp_home.h"

using namespace scx;

TEST(TableMulti, RowsMustMatchTheColumns) {
    CTableMulti t("#SWLIST");
    t.SetColumns("ID\tNAME\tVER", "\t");
    EXPECT_EQ(t.FindColumn("NAME"), 1);
    EXPECT_EQ(t.FindColumn("name"), -1);  // column names compare exactly
    EXPECT_EQ(t.AddRowText("1\tWord\t", "\t"), -1);  // two fields: no trailing field is made
    EXPECT_EQ(t.AddRowText("1\tWord\t2.0", "\t"), 0);
    EXPECT_EQ(t.AddRow({"2", "Excel", "-"}), 1);
    EXPECT_EQ(t.AddRow({"3", "x"}), -1);
    EXPECT_EQ(t.GetRowCount(), 2);

    EXPECT_EQ(t.SetCell(1, "VER", "3.1"), 1);
    EXPECT_EQ(t.SetCell(2, "VER", "3.1"), 0);
    EXPECT_EQ(t.SetCell(0, "NOPE", "3.1"), 0);
    EXPECT_EQ(t.GetCell(1, "VER"), "3.1");
    EXPECT_EQ(t.GetCell(9, "VER"), "ERROR : NULL");
    EXPECT_EQ(t.GetCell(9, "NOPE"), "ERROR : Out Of Bounds Index");  // column checked first
    EXPECT_EQ(t.GetRowText(0), "1\tWord\t2.0");
    EXPECT_EQ(t.GetRowText(5), "");

    EXPECT_EQ(t.DeleteRow(0), 1);
    EXPECT_EQ(t.GetCell(0, "ID"), "2");  // later rows move up
    EXPECT_EQ(t.DeleteRow(1), 0);
    EXPECT_EQ(t.GetRow(-1), nullptr);

    t.Clear();
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_TRUE(t.Columns().empty());
    EXPECT_EQ(t.AddRow(RowValues{}), 0);  // a cleared table takes only rows of zero fields
}

TEST(TableSingle, FitsItsOneRowToTheColumns) {
    CTableSingle t("#HEADER");
    t.SetColumns("VERSION\tDATE\tNOTE", "\t");
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.GetCell(0, "DATE"), "ERROR : NULL");  // no values yet: no fault
    EXPECT_EQ(t.AddRowText("1\t20260101", "\t"), 0);
    EXPECT_EQ(t.GetRowText(0), "1\t20260101\t-");   // padded with "-"
    EXPECT_EQ(t.AddRow({"2", "a", "b", "c"}), 0);
    EXPECT_EQ(t.GetRowText(7), "2\ta\tb");          // surplus cut; any index is row 0
    EXPECT_EQ(t.SetCell(0, "DATE", "x"), 0);
    EXPECT_EQ(t.DeleteRow(1), 1);
    EXPECT_EQ(t.GetRowText(0), "2\tb");
    EXPECT_EQ(t.GetCell(0, "NOTE"), "ERROR : NULL");  // column index beyond the shortened row
    EXPECT_EQ(t.DeleteRow(5), 0);
}

// The values of a row from text are exactly those SplitFields gives (an empty value, or one that
// starts with a zero byte, reads as "-"; no trailing empty value).
TEST(TableMulti, TextRowsSplitAsSplitFields) {
    using namespace std::string_view_literals;
    const std::string_view texts[] = {"a\tb\tc"sv, "a\t\tc"sv, "\ta\t"sv, "a\t\t"sv, "\xED\x95\x9C\t\t\xEA\xB8\x80"sv,
                                      "a"sv, "\t"sv, "\t\t"sv, "a\t\0x\tc"sv, "a;;b;;"sv, ";;;"sv};
    for (std::string_view separator : {"\t"sv, ";;"sv, ""sv}) {
        for (std::string_view text : texts) {
            RowValues expected = SplitFields(text, separator);
            std::string columns;
            for (size_t i = 0; i < expected.size(); ++i) columns += i ? "\tC" : "C";
            CTableMulti t("#T");
            t.SetColumns(columns, "\t");
            ASSERT_EQ(t.AddRowText(text, separator), 0) << text;
            EXPECT_EQ(t.GetRow(0)->Values(), expected) << text;
        }
    }
    CTableMulti t("#T");
    t.SetColumns("A\tB", "\t");
    EXPECT_EQ(t.AddRowText("", "\t"), -1) << "an empty text has no values";
    EXPECT_EQ(t.AddRowText("a\tb\tc", "\t"), -1);
    EXPECT_EQ(t.GetRowCount(), 0);
}

// What a caller read from a row stays as it was while the table changes, as a copy would; and the
// row's values read like the strings they were.
TEST(TableMulti, ValuesReadInPlaceOutliveChanges) {
    CTableMulti t("#T");
    t.SetColumns("ID\tNAME", "\t");
    ASSERT_EQ(t.AddRow({"1", "first"}), 0);
    const Row before = *t.GetRow(0);
    CellView name = (*t.GetRow(0))[1];
    // Enough rows to fill several of the table's blocks, one of them larger than any block.
    std::string large(3 << 20, 'x');
    for (int i = 0; i < 5000; ++i) ASSERT_GE(t.AddRow({std::to_string(i), i == 2500 ? large : "n"}), 0);
    ASSERT_EQ(t.SetCell(0, "NAME", "changed"), 1);
    ASSERT_EQ(t.DeleteRow(1), 1);
    EXPECT_EQ(name, "first");
    EXPECT_STREQ(name.c_str(), "first");
    EXPECT_EQ(before[1], "first");
    EXPECT_EQ(t.GetCell(0, "NAME"), "changed");
    EXPECT_EQ((*t.GetRow(2500))[1].size(), large.size());

    const Row& row = *t.GetRow(0);
    std::string copied = row[1];
    const std::string& bound = row[0];
    EXPECT_EQ(copied + "/" + bound, "changed/1");
    EXPECT_EQ("<" + row[1], "<changed");
    EXPECT_TRUE(row[1] == std::string("changed") && std::string("changed") == row[1]);
    EXPECT_EQ(std::string(row.begin()[1]), "changed");
    EXPECT_EQ(row.Values(), (RowValues{"1", "changed"}));
    EXPECT_EQ(row[1].substr(0, 3), "cha");
}

// A count that keeps its number of digits is written where it stands; one that grows takes a new
// copy of the row, so the values of the old one read as before.
TEST(TableMulti, OverwriteCellChangesInPlaceOnlyWhatKeepsItsSize) {
    CTableMulti t("#T");
    t.SetColumns("ID\tCNT", "\t");
    ASSERT_EQ(t.AddRow({"1", "8"}), 0);
    const size_t before = t.GetRow(0)->JoinedBytes();
    CellView count = (*t.GetRow(0))[1];
    ASSERT_EQ(t.OverwriteCell(0, 1, "9"), 1);
    EXPECT_EQ(count, "9");
    ASSERT_EQ(t.OverwriteCell(0, 1, "10"), 1);
    EXPECT_EQ(count, "9");
    EXPECT_EQ(t.GetRowText(0), "1\t10");
    EXPECT_EQ(t.GetRow(0)->JoinedBytes(), before + 1);
    EXPECT_STREQ((*t.GetRow(0))[1].c_str(), "10");
    EXPECT_EQ(t.OverwriteCell(1, 1, "1"), 0);
    EXPECT_EQ(t.OverwriteCell(0, 2, "1"), 0);
    EXPECT_EQ(t.OverwriteCell(0, -1, "1"), 0);
}

// A rebuild puts rows in the given order and keeps their values; reorders and removals use it.
TEST(TableMulti, RebuildKeepsTheRowsInTheGivenOrder) {
    CTableMulti t("#T");
    t.SetColumns("ID\tNAME", "\t");
    for (const char* id : {"0", "1", "2", "3"}) t.AddRow({id, std::string("n") + id});
    t.SetCell(2, "NAME", "two");
    t.Rebuild({3, 2, 0});
    ASSERT_EQ(t.GetRowCount(), 3);
    EXPECT_EQ(t.GetRowText(0), "3\tn3");
    EXPECT_EQ(t.GetRowText(1), "2\ttwo");
    EXPECT_EQ(t.GetRowText(2), "0\tn0");
    EXPECT_EQ(t.AddRowText("4\tn4", "\t"), 3);
}

// Every way a value enters a table passes the gate; saved and loaded again, the file holds every
// row with each value in its cell.
TEST(TableGate, HostileValuesKeepTheirRowWhole) {
    for (const auto& value : test::HostileValues()) {
        SCOPED_TRACE(value.name);
        test::TempHome home;
        CFileIPT file;
        file.Header().AddRowText("0\t20261213_120000\t-", "\t");
        file.UserInfo().AddRow(RowValues{value.typed, "PC", "kim", "-", "-", "0", "1.2.3.4"});
        RowValues program(file.SwList().Columns().size(), "-");
        program[0] = "1";
        program[2] = value.typed;  // AddRow
        ASSERT_EQ(file.SwList().AddRow(program), 0);
        std::string text = JoinCells({"2", "0", value.typed});  // the text form
        for (size_t k = 3; k < program.size(); ++k) text += "\t-";
        ASSERT_EQ(file.SwList().AddRowText(text, "\t"), 1);
        ASSERT_EQ(file.SwList().SetCell(0, "PRODUCT", value.typed), 1);
        ASSERT_EQ(file.SwList().OverwriteCell(0, 12, value.typed), 1);  // SERIAL_NO
        const std::string path = home.File("hostile.ipt");
        ASSERT_NE(file.SaveAs(path, true), 0);

        CFileIPT loaded;
        ASSERT_EQ(loaded.Load(path, true), 1);
        ASSERT_EQ(loaded.SwList().GetRowCount(), 2);
        EXPECT_EQ(loaded.UserInfo().GetCell(0, "GROUP_NAME"), value.stored);
        EXPECT_EQ(loaded.UserInfo().GetCell(0, "PC_IP"), "1.2.3.4");
        for (const char* column : {"COMPANY", "PRODUCT", "SERIAL_NO"})
            EXPECT_EQ(loaded.SwList().GetCell(0, column), value.stored) << column;
        EXPECT_EQ(loaded.SwList().GetCell(1, "COMPANY"), value.stored);
    }
}

TEST(TableGate, RefusesWhatTheCodePageLacksByName) {
    EXPECT_EQ(CodePageRefusal("사용자명", "김철수 Kim"), "");
    const std::string refusal = CodePageRefusal("사용자명", test::kOutsideCodePage);
    EXPECT_EQ(refusal.rfind("사용자명에 저장할 수 없는 문자가 있습니다: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(test::kOutsideCodePageNamed), std::string::npos) << refusal;
    EXPECT_EQ(platform::CharactersOutsideCp949("Grüße Grüßé"), "üé");  // each once; the code page has ß
}
