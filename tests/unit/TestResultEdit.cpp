/*
 * Tests the commands that edit an open result. They cover PCs missing a software, install records,
 * entries from the checklist and package files, typed software, pasted records, new PCs, deleted
 * records, cleared personal data, when each command may run and software dragged between results.
 * Most tests load the same three-PC fixture and check row text and the INSTALL_CNT and RIGHT_CNT
 * cells afterwards, since the edits keep those counts in step with the records.
 */
#include <gtest/gtest.h>

#include "core/db/checklist_database.h"
#include "core/folders.h"
#include "hub/result/result_edit.h"
#include "hub/result/rst_commands.h"
#include "hub/shell/drag_payload.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Three PCs; 가 installed on PC 0 and 1, the OS 나 on PC 2.
struct Fixture {
    test::TempHome home;
    CFileRST result;
    // Software 0 has GUBUN 1, INSTALL_CNT 2 and RIGHT_CNT 1. Software 1 has GUBUN 0 and id 500,
    // matching the package written in one test below.
    Fixture() {
        test::WriteRecordFile(home.File("r.rst"),
                              test::RecordText({{"#HEADER", {"2"}},
                                                {"#BASEINFO", {}},
                                                {"#USERINFO",
                                                 {"0\t팀\tPC0\t김\t-\t-\t0\t10.0.0.1", "1\t팀\tPC1\t이\t-\t-\t1\t10.0.0.2",
                                                  "2\t팀\tPC2\t박\t-\t-\t0\t10.0.0.3"}},
                                                {"#SWLIST",
                                                 {"0\t1\t10\tAcme\tOffice\t100\t2\t-\t0\t-\t-\t-\t1",
                                                  "1\t0\t500\tSuiteCo\tSuite(Pro)\t900\t1\t-\t0\t-\t-\t-\t0"}},
                                                {"#PCHISTORY",
                                                 {"0\t0\ta.exe\tC:\\A\t-\t-\t-", "1\t0\ta.exe\tC:\\A\t-\t-\t-",
                                                  "2\t1\ts.exe\tC:\\S\t2026-01-02\tSN\t2025-01-01"}}}));
        // Load returns 1 on success; a failure is recorded without stopping the fixture.
        EXPECT_EQ(result.Load(home.File("r.rst"), true), 1);
    }
    std::string Cell(const CTable& table, int row, const char* column) { return table.GetCell(row, column); }
};

// Three checklist rows with ids 10, 20 and 30. Row 1 is the one the tests ask for as an OS entry.
void FillCheckList(CFileCheckList& list) {
    list.CheckList().AddRowText("10\tacme\toffice\t1\to.exe\toffice.exe\tAcme\tOffice\t100\t0\t-\t-\t-\t-", "\t");
    list.CheckList().AddRowText("20\tms\twin\t1\tw.exe\twinver.exe\tMS\tWindows 11\t200\t0\t-\t-\t-\t-", "\t");
    list.CheckList().AddRowText("30\tms\tword\t1\tw.exe\tword.exe\tMS\tWord\t200\t0\t-\t-\t-\t-", "\t");
}

}  // namespace

TEST(ResultEdit, PcsWithoutSoftwareAndAddingTheirRecords) {
    Fixture f;
    // Only PC 2 has no software 0 record. A software index that does not exist gives every PC.
    EXPECT_EQ(PcsWithoutSoftware(f.result, 0), std::vector<int>{2});
    EXPECT_EQ(PcsWithoutSoftware(f.result, 9), (std::vector<int>{0, 1, 2})) << "no software: every PC";
    // PC 7 does not exist, so one record is added, INSTALL_CNT goes from 2 to 3, and the new
    // record is appended as row 3 with "-" in its other fields.
    EXPECT_EQ(AddInstallRecords(f.result, 0, {2, 7}, "a.exe"), 1) << "a row that names no PC adds nothing";
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "3");
    EXPECT_EQ(f.result.PcHistory().GetRowText(3), "2\t0\ta.exe\t-\t-\t-\t-");
    EXPECT_TRUE(PcsWithoutSoftware(f.result, 0).empty()) << "every PC has it now";
}

TEST(ResultEdit, ChecklistEntriesOfEveryKind) {
    Fixture f;
    // The package file goes into the program folder, and the cached database is released so
    // GetPackageList rereads it; without the release an earlier copy could be returned.
    test::WriteRecordFile(GetProgramFolder() + "package.dat",
                          test::RecordText({{"#HEADER", {"1"}},
                                            {"#PACKAGE", {"500\tSuiteCo\tSuite\t2\t-\t-\t-\t10;30"}},
                                            {"#SUB", {"500\tPro\t9000\t10;30;", "999\tLost\t1\t10;"}}}));
    ReleaseCheckListDatabase();
    auto packages = GetPackageList();
    ASSERT_TRUE(packages);
    CFileCheckList list;
    FillCheckList(list);

    // Kind 0 gives one entry for each valid checklist row and skips rows -1 and 9. It takes the
    // display company and the exe in the sixth column.
    auto single = ChecklistEntries(0, {-1, 0, 9}, &list, packages.get(), true);
    ASSERT_EQ(single.size(), 1u) << "negative and unknown rows are skipped";
    EXPECT_EQ(single[0].gubun, "1");
    EXPECT_EQ(single[0].company, "Acme") << "the display names";
    EXPECT_EQ(single[0].exeFile, "office.exe");
    EXPECT_FALSE(single[0].os);
    // Kind 2 marks the entry as an OS, and no package list is needed for it.
    EXPECT_TRUE(ChecklistEntries(2, {1}, &list, nullptr, true)[0].os);

    // Kind 1 gives one entry for edition Pro of package 500: its product is "Suite(Pro)" and its
    // price comes from the edition. Its exe files are those of checklist ids 10 and 30, each
    // followed by ';'. The other edition's package 999 has no package line.
    auto members = ChecklistEntries(1, {0, 1}, &list, packages.get(), true);
    ASSERT_EQ(members.size(), 1u) << "an edition of an unknown package gives nothing";
    EXPECT_EQ(members[0].gubun, "0");
    EXPECT_EQ(members[0].dbId, "500");
    EXPECT_EQ(members[0].product, "Suite(Pro)");
    EXPECT_EQ(members[0].price, "9000");
    EXPECT_EQ(members[0].swType, "2");
    EXPECT_EQ(members[0].exeFile, "office.exe;word.exe;");
    EXPECT_EQ(ChecklistEntries(1, {0}, &list, packages.get(), false)[0].exeFile, "-") << "the PC view's drop";
}

TEST(ResultEdit, EntriesJoinTheirSoftwareOrBecomeNewRows) {
    Fixture f;
    CFileCheckList list;
    FillCheckList(list);
    // Office exists (GUBUN 1, other letter case): records only. Windows is new: one row with ETC "OS".
    auto entries = ChecklistEntries(0, {0}, &list, nullptr, true);
    entries[0].company = "ACME";
    auto os = ChecklistEntries(2, {1}, &list, nullptr, true);
    entries.insert(entries.end(), os.begin(), os.end());
    // Two entries on two PCs give four records. Software 0 goes from 2 to 4 installs even though
    // PC 0 already had it.
    EXPECT_EQ(AddEntriesToPcs(f.result, entries, {0, 2}), 4);
    ASSERT_EQ(f.result.SwList().GetRowCount(), 3);
    EXPECT_EQ(f.result.SwList().GetRowText(2), "2\t1\t20\tMS\tWindows 11\t200\t2\tOS\t0\t-\t-\t-\t0");
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "4") << "recounted: no test whether the PC had it";
    EXPECT_EQ(AddEntriesToPcs(f.result, os, {1}), 1) << "the same OS again: a record only";
    EXPECT_EQ(f.result.SwList().GetRowCount(), 3);
    EXPECT_EQ(f.Cell(f.result.SwList(), 2, "INSTALL_CNT"), "3");
    // With no PCs, nothing is added.
    EXPECT_EQ(AddEntriesToPcs(f.result, os, {}), 0);
}

TEST(ResultEdit, TypedSoftware) {
    Fixture f;
    EXPECT_EQ(FindSoftwareByName(f.result, "acme", "OFFICE"), 0) << "any letter case";
    EXPECT_EQ(FindSoftwareByName(f.result, "suiteco", "suite(pro)"), 1) << "any GUBUN";
    EXPECT_EQ(FindSoftwareByName(f.result, "Acme", "Word"), -1);

    // The fields are company, product, price, exe and path, matching the row and record that
    // follow. An empty exe becomes "-", and the two PCs give INSTALL_CNT 2 and records 3 and 4.
    int row = AddTypedSoftware(f.result, {"New\tCo", "Tool", "", "", "D:\\T"}, {0, 2});
    ASSERT_EQ(row, 2);
    EXPECT_EQ(f.result.SwList().GetRowText(2), "2\t1\t0\tNew Co\tTool\t0\t2\t-\t0\t-\t-\t-\t0")
        << "a typed TAB stays in its cell; empty price 0";
    EXPECT_EQ(f.result.PcHistory().GetRowText(4), "2\t2\t-\tD:\\T\t-\t-\t-");

    // The PC view: only a GUBUN 1 row is joined; Suite(Pro) exists only as GUBUN 0.
    EXPECT_EQ(AddTypedSoftwareToPc(f.result, {"acme", "office", "", "x.exe", ""}, 2), 0);
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "3");
    // This makes new row 3 with GUBUN 1 and leaves row 1's count at 1.
    EXPECT_EQ(AddTypedSoftwareToPc(f.result, {"SuiteCo", "Suite(Pro)", "5", "", ""}, 0), 3);
    EXPECT_EQ(f.Cell(f.result.SwList(), 3, "GUBUN"), "1");
    EXPECT_EQ(f.Cell(f.result.SwList(), 1, "INSTALL_CNT"), "1");
    EXPECT_EQ(AddTypedSoftwareToPc(f.result, {"A", "B", "", "", ""}, 5), -1) << "no such PC";
}

TEST(ResultEdit, PasteCopiedRecordsOntoAnotherPc) {
    Fixture f;
    CopiedInstall office{"1", "상용", "ACME", "office", "a.exe", "C:\\A", "2024-01-01", "2026-02-02", "SN1", ""};
    CopiedInstall unknown{"1", "상용", "Nobody", "Nothing", "n.exe", "-", "-", "-", "-", ""};
    // A copied record joins only software whose company and product match, ignoring case. With no
    // match, the history stays at three rows.
    EXPECT_EQ(PasteInstallRecords(f.result, 2, {unknown}), 0) << "no software of that name: nothing added";
    EXPECT_EQ(f.result.PcHistory().GetRowCount(), 3);
    EXPECT_EQ(PasteInstallRecords(f.result, 2, {office, unknown}), 1);
    EXPECT_EQ(f.result.PcHistory().GetRowText(3), "2\t0\ta.exe\tC:\\A\t2026-02-02\tSN1\t2024-01-01")
        << "최종사용일 into CREATE_DATE, 설치일 into INSTALL_DATE";
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "3");
}

TEST(ResultEdit, AddPcDeleteRecordsAndClearPersonalData) {
    Fixture f;
    // The new PC takes the next row index, 3, and an empty department is stored as "-".
    EXPECT_EQ(AddPc(f.result, {"", "PC9", "최", 1}), 3);
    EXPECT_EQ(f.result.UserInfo().GetRowText(3), "3\t-\tPC9\t최\t-\t-\t1\t-");

    // Counted without records: not the deletion's business.
    f.result.SwList().AddRowText("2\t1\t0\tTyped\tCounted\t0\t5\t-\t0\t-\t-\t-\t2", "\t");
    // Deleting row 1 once lowers software 0 to one install, and RIGHT_CNT stays 1. Software 2 has
    // no records, so its typed counts 5 and 2 are untouched.
    EXPECT_EQ(DeleteHistoryRows(f.result, {1, 1, 9}), 1) << "each row once; unknown rows skipped";
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "1");
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "RIGHT_CNT"), "1");
    EXPECT_EQ(f.Cell(f.result.SwList(), 2, "INSTALL_CNT"), "5");
    EXPECT_EQ(f.Cell(f.result.SwList(), 2, "RIGHT_CNT"), "2");
    // Row 0 is now software 0's last record, so both counts drop to 0 while the row stays.
    EXPECT_EQ(DeleteHistoryRows(f.result, {0}), 1);
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "INSTALL_CNT"), "0") << "the window removes it at the next fill";
    EXPECT_EQ(f.Cell(f.result.SwList(), 0, "RIGHT_CNT"), "0");

    // The user name and IP become "-" in the PC list, and install records are left as they are.
    ClearPersonalData(f.result, {.userName = true, .pcIp = true});
    EXPECT_EQ(f.result.UserInfo().GetRowText(0), "0\t팀\tPC0\t-\t-\t-\t0\t-");
    EXPECT_EQ(f.result.PcHistory().GetRowText(0), "2\t1\ts.exe\tC:\\S\t2026-01-02\tSN\t2025-01-01");
}

TEST(ResultEdit, WhenEachCommandMayRun) {
    using C = RstCommand;
    // Each case pairs a command with a view mode, two selection values and a flag. On failure, the
    // command number and both selection values are printed.
    const auto sw = RstViewMode::kSoftware, pc = RstViewMode::kPc;
    struct Case {
        C command;
        RstSelection selection;
        bool enabled;
    } cases[] = {
        {C::kAddInspection, {pc, 0, 0, false}, true},
        {C::kSearchChecklist, {sw, 0, 0, false}, true},
        {C::kDirectInput, {pc, 0, 0, false}, false},
        {C::kDirectInput, {pc, 2, 0, false}, false},
        {C::kDirectInput, {pc, 1, 0, false}, true},
        {C::kDeleteFromSoftwareList, {sw, 0, 0, false}, false},
        {C::kDeleteFromSoftwareList, {sw, 3, 0, false}, true},
        {C::kDeleteFromSoftwareList, {pc, 1, 0, false}, false},
        {C::kDeleteFromSoftwareList, {pc, 1, 2, false}, true},
        {C::kDeleteFromPcList, {sw, 2, 1, false}, false},
        {C::kDeleteFromPcList, {sw, 1, 1, false}, true},
        {C::kDeleteFromPcList, {pc, 2, 0, false}, true},
        {C::kAddFromPcList, {sw, 2, 0, false}, false},
        {C::kAddFromPcList, {sw, 1, 0, false}, true},
        {C::kAddFromPcList, {pc, 0, 0, false}, true},
        {C::kCopy, {sw, 0, 0, false}, true},
        {C::kPaste, {sw, 1, 0, true}, false},
        {C::kPaste, {pc, 1, 0, false}, false},
        {C::kPaste, {pc, 0, 0, true}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRstCommandEnabled(c.command, c.selection), c.enabled)
            << static_cast<int>(c.command) << " upper " << c.selection.upper << " lower " << c.selection.lower;
}

TEST(ResultEdit, SoftwareDraggedBetweenResultsKeepsWhatItIs) {
    Fixture f;
    // Software 1's entry text carries GUBUN 0, its id, names and price, plus the exe of its
    // record; row 9 gives an empty string.
    const std::string text = SoftwareEntryText(f.result, 1);
    EXPECT_EQ(text, "0\t500\tSuiteCo\tSuite(Pro)\t900\ts.exe\t0\t-");
    EXPECT_EQ(SoftwareEntryText(f.result, 0, 1), "1\t10\tAcme\tOffice\t100\ta.exe\t0\t-") << "the dragged record's exe";
    EXPECT_EQ(SoftwareEntryText(f.result, 9), "");
    // Carried as "RST": whole, or refused when cut short.
    const std::string bytes = EncodeRstPayload({{text, "x"}});
    ASSERT_TRUE(DecodeRstPayload(bytes));
    EXPECT_EQ(DecodeRstPayload(bytes)->rows, (std::vector<std::string>{text, "x"}));
    EXPECT_FALSE(DecodeRstPayload(std::string_view(bytes).substr(0, bytes.size() - 1)));
    EXPECT_FALSE(DecodeRstPayload(EncodeCheckPayload({0, {1}})));
    auto entry = SoftwareEntryFromText(DecodeRstPayload(bytes)->rows[0]);
    ASSERT_TRUE(entry);
    // The dragged entry joins existing software 1 on PC 0, raising its installs to 2 without
    // adding a row.
    EXPECT_EQ(AddEntriesToPcs(f.result, {*entry}, {0}), 1) << "joins the same package";
    EXPECT_EQ(f.result.SwList().GetRowCount(), 2);
    EXPECT_EQ(f.Cell(f.result.SwList(), 1, "INSTALL_CNT"), "2");
    // Text with too few fields gives no entry, and ETC "OS" sets os.
    EXPECT_FALSE(SoftwareEntryFromText("1\t2\t3"));
    EXPECT_TRUE(SoftwareEntryFromText("1\t-\tMS\tWindows\t0\t-\t0\tOS")->os);
}
