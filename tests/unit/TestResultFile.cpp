/*
 * Exercises the result file: each test writes #USERINFO (PCs), #SWLIST (software) and #PCHISTORY
 * (install records) into a temporary home, loads them into a CFileRST and checks whole tables
 * after one operation. Deleting PCs, software or install records, adding inspection files and
 * merging all rewrite install and licence counts from the records, and some of them drop software
 * left without installs. Loading with true holds the file for writing, which keeps a second writer
 * out, so every result alive at the same time needs its own file name.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "core/db/file_package.h"
#include "core/docs/file_rst.h"
#include "core/folders.h"
#include "platform/file.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;
using test::Program;
using Answer = Prompter::Answer;

namespace {

// A result from the decoded lines of its PC, software and install sections.
std::unique_ptr<CFileRST> Result(const test::TempHome& home, const std::vector<std::string>& pcs,
                                 const std::vector<std::string>& software,
                                 const std::vector<std::string>& records, const std::string& name = "r.rst") {
    // #BASEINFO starts empty, so BaseInfo() has no row until Recount adds one; the inspection test
    // checks that adding files alone leaves it at zero rows.
    test::WriteRecordFile(home.File(name), test::RecordText({{"#HEADER", {"2"}},
                                                             {"#BASEINFO", {}},
                                                             {"#USERINFO", pcs},
                                                             {"#SWLIST", software},
                                                             {"#PCHISTORY", records}}));
    auto result = std::make_unique<CFileRST>();
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only return from a void
    // function.
    EXPECT_EQ(result->Load(home.File(name), true), 1);
    return result;
}

// Fields in #SWLIST order: ID, GUBUN 1, DB_ID 0, company Acme, product, price 100, INSTALL_CNT,
// ETC, SW_TYPE 0, three "-" group fields, RIGHT_CNT. The expectations build their wanted rows with
// it too, so only the counts differ between input and output.
std::string Sw(std::string_view id, std::string_view product, std::string_view installs, std::string_view rights,
               std::string_view etc = "-") {
    return std::string(id) + "\t1\t0\tAcme\t" + std::string(product) + "\t100\t" + std::string(installs) + "\t" +
           std::string(etc) + "\t0\t-\t-\t-\t" + std::string(rights);
}

// Field 6 is the PC kind "0", and the last field is the IP that ClearUserColumn(kPcIp) turns into
// "-".
std::string Pc(std::string_view id) { return std::string(id) + "\t팀\tPC" + std::string(id) + "\t김\t-\t-\t0\t1.2.3.4"; }

// A record names its PC by the PC's id and its software by the software's ID, which is what
// DeletePcs, DeleteSoftware and MergeInto match and relink.
std::string Rec(std::string_view user, std::string_view sw, std::string_view exe = "a.exe") {
    return std::string(user) + "\t" + std::string(sw) + "\t" + std::string(exe) + "\t-\t-\t-\t-";
}

// Row texts let a whole table, order included, be compared in one EXPECT_EQ.
std::vector<std::string> Rows(const CTable& table) {
    std::vector<std::string> rows;
    for (int i = 0; i < table.GetRowCount(); ++i) rows.push_back(table.GetRowText(i));
    return rows;
}

}  // namespace

TEST(ResultFile, RecountSetsInstallsCapsLicencesAndCountsPcs) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1")}, {Sw("0", "A", "9", "5"), Sw("1", "B", "0", "x"), Sw("2", "C", "1", "1")},
                    {Rec("0", "0"), Rec("1", "0"), Rec("0", "1")});
    // Recount sets INSTALL_CNT to each software's number of records: A has two, B one, C none.
    // RIGHT_CNT is capped at the new installs (A 5 to 2, C 1 to 0), B's unreadable "x" comes out
    // "-1", and C stays although it now has no installs.
    r->Recount();
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("0", "A", "2", "2"), Sw("1", "B", "1", "-1"),
                                                           Sw("2", "C", "0", "0")}));
    // PC_COUNT is the 2 PCs of UserInfo; base info fields Recount has nothing for, such as AREA,
    // hold "-".
    EXPECT_EQ(r->BaseInfo().GetCell(0, "PC_COUNT"), "2");
    EXPECT_EQ(r->BaseInfo().GetCell(0, "AREA"), "-");
}

TEST(ResultFile, DeleteSoftwareTakesItsRecordsAndEverySoftwareWithoutInstalls) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1")},
                    {Sw("0", "A", "3", "0"), Sw("1", "B", "1", "0"), Sw("2", "C", "1", "0"), Sw("3", "D", "0", "0"),
                     Sw("4", "E", "0", "0")},
                    {Rec("0", "0"), Rec("1", "0"), Rec("0", "1"), Rec("1", "0"), Rec("1", "2")});
    // An empty selection returns 0.
    EXPECT_EQ(r->DeleteSoftware({}), 0);
    // The same row twice is one selection: only B and A go (and D, E without installs).
    EXPECT_EQ(r->DeleteSoftware({1, 0, 1}), 1);
    // C keeps its install count 1 because its one record, on PC 1, is untouched.
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("2", "C", "1", "0")}));
    // Every record of A and B goes with them, the repeated Rec("1", "0") included.
    EXPECT_EQ(Rows(r->PcHistory()), (std::vector<std::string>{Rec("1", "2")}));
}

TEST(ResultFile, DeletePcsRemovesExactlyItsRecordsAndRecounts) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1"), Pc("2")},
                    {Sw("0", "A", "3", "3"), Sw("1", "B", "1", "1"), Sw("2", "C", "2", "0")},
                    {Rec("0", "0"), Rec("1", "0"), Rec("1", "1"), Rec("2", "0"), Rec("1", "2"), Rec("0", "2")});
    // An empty selection and a row past the three PCs both return 0.
    EXPECT_EQ(r->DeletePcs({}), 0);
    EXPECT_EQ(r->DeletePcs({7}), 0);
    // PC 1 takes its three records with it: A falls from 3 to 2 installs and its licences 3 are
    // capped to 2, B loses its only record and is removed, and C falls from 2 to 1.
    EXPECT_EQ(r->DeletePcs({1}), 1);
    EXPECT_EQ(Rows(r->UserInfo()), (std::vector<std::string>{Pc("0"), Pc("2")}));
    EXPECT_EQ(Rows(r->PcHistory()), (std::vector<std::string>{Rec("0", "0"), Rec("2", "0"), Rec("0", "2")}));
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("0", "A", "2", "2"), Sw("2", "C", "1", "0")}));
    // PC_COUNT is recounted from the two PCs left.
    EXPECT_EQ(r->BaseInfo().GetCell(0, "PC_COUNT"), "2");
}

// A software counted without records behind it (typed-in counts, records deleted by hand) is
// none of a PC deletion's business: it keeps its counts and stays.
TEST(ResultFile, DeletePcsRecountsOnlyTheSoftwareOfItsRecords) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1")}, {Sw("0", "A", "2", "2"), Sw("1", "B", "4", "3"), Sw("2", "C", "x", "1")},
                    {Rec("0", "0"), Rec("1", "0"), Rec("1", "2"), Rec("0", "2")});
    // Only A and C had records on PC 1, so only they are recounted: A to 1 install and 1 licence,
    // C from the unreadable "x" to the 1 record left on PC 0. B has no records at all and keeps
    // its typed 4 and 3.
    EXPECT_EQ(r->DeletePcs({1}), 1);
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("0", "A", "1", "1"), Sw("1", "B", "4", "3"),
                                                           Sw("2", "C", "1", "1")}));
    EXPECT_EQ(r->BaseInfo().GetCell(0, "PC_COUNT"), "1");
    // An empty list recounts nothing, so B's typed count survives.
    r->RecountSoftware({});
    EXPECT_EQ(r->SwList().GetCell(1, "INSTALL_CNT"), "4");
}

TEST(ResultFile, DeleteInstallRecordsByPositionAmongTheSoftwaresRecords) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1")}, {Sw("0", "A", "3", "2"), Sw("1", "B", "1", "1")},
                    {Rec("0", "1"), Rec("1", "1", "x"), Rec("1", "1", "y"), Rec("0", "1", "z"), Rec("0", "0", "a1"),
                     Rec("1", "1"), Rec("1", "1"), Rec("1", "0", "a2"), Rec("1", "1"), Rec("0", "0", "a3")});
    // Each returns 0: no positions, position 9 past A's three records, and software 5, which the
    // list does not have.
    EXPECT_EQ(r->DeleteInstallRecords(0, {}), 0);
    EXPECT_EQ(r->DeleteInstallRecords(0, {9}), 0);
    EXPECT_EQ(r->DeleteInstallRecords(5, {1}), 0);
    // A's records sit at table rows 4, 7, 9: positions 2 and 3 are rows 7 and 9.
    EXPECT_EQ(r->DeleteInstallRecords(0, {3, 2, 2}), 1);
    // The repeated 2 counts once, so two of the ten records go.
    EXPECT_EQ(r->PcHistory().GetRowCount(), 8);
    // Row 4, A's first record, keeps its place because both deleted rows lay after it.
    EXPECT_EQ(r->PcHistory().GetRowText(4), Rec("0", "0", "a1"));
    // A's installs fall from 3 to 1 and its licences 2 are capped to 1.
    EXPECT_EQ(r->SwList().GetRowText(0), Sw("0", "A", "1", "1"));
    // The last record of B goes: B goes with it.
    EXPECT_EQ(r->DeleteInstallRecords(1, {1}), 1);
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("0", "A", "1", "1")}));
    // A new name, because the old result still holds r.rst for writing while the new one loads;
    // the assignment releases it only afterwards.
    r = Result(home, {Pc("0")}, {Sw("0", "A", "1", "1"), Sw("1", "B", "1", "0")}, {Rec("0", "0"), Rec("0", "1")},
               "r2.rst");
    // A's only record goes, so A is removed; B, whose record stays, keeps its row and counts.
    EXPECT_EQ(r->DeleteInstallRecords(0, {1}), 1);
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{Sw("1", "B", "1", "0")}));
}

TEST(ResultFile, ClearUserColumnBlanksOnlyThatColumn) {
    test::TempHome home;
    auto r = Result(home, {Pc("0"), Pc("1")}, {}, {});
    // Every PC's IP becomes "-", and the call returns 1.
    EXPECT_EQ(r->ClearUserColumn(CFileRST::kPcIp), 1);
    EXPECT_EQ(Rows(r->UserInfo()), (std::vector<std::string>{"0\t팀\tPC0\t김\t-\t-\t0\t-", "1\t팀\tPC1\t김\t-\t-\t0\t-"}));
    EXPECT_EQ(r->ClearUserColumn(CFileRST::kGroupName), 1);
    EXPECT_EQ(r->UserInfo().GetCell(1, "GROUP_NAME"), "-");
    // Column 9 lies past the eight fields; the call still returns 1 and leaves the fields, PC_NAME
    // among them, as they were.
    EXPECT_EQ(r->ClearUserColumn(9), 1);
    EXPECT_EQ(r->UserInfo().GetCell(1, "PC_NAME"), "PC1");
}

TEST(ResultFile, ResetTableGivesAnEmptySectionAndCanLeaveTheOldOneToTheCaller) {
    test::TempHome home;
    auto r = Result(home, {Pc("0")}, {Sw("0", "A", "1", "0"), Sw("1", "B", "1", "0")}, {});
    // Taken before the reset, so the test can show the old table is not emptied.
    CTable* old = r->GetTable("#SWLIST");
    // With false the old table is not destroyed: it keeps its two rows and stays usable below.
    CTable* fresh = r->ResetTable("#SWLIST", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->GetRowCount(), 0);
    EXPECT_EQ(r->GetTable("#SWLIST"), fresh);
    EXPECT_EQ(old->GetRowCount(), 2);
    fresh->AddRow(*old->GetRow(1));
    // The copied row, B, is found at row 0 with company and product given in lower case, so the
    // fresh table can be searched at once.
    EXPECT_EQ(r->SwList().FindSoftware("1", "acme", "b"), 0);
    // NextId gives one past the highest ID, 1, although the table has a single row.
    EXPECT_EQ(NextId(r->SwList()), 2);
    // A section the file has can be reset; #KEYLIST, which it lacks, gives nullptr, and names are
    // matched case by case, so #swlist gives nullptr too.
    EXPECT_NE(r->ResetTable("#BASEINFO", true), nullptr);
    EXPECT_EQ(r->ResetTable("#KEYLIST", true), nullptr);
    EXPECT_EQ(r->ResetTable("#swlist", true), nullptr);
}

TEST(ResultFile, AddingInspectionsCountsOsLicencesOfBrandPcs) {
    test::TempHome home;
    // The inspection files go into this folder and are then named by file name alone, which
    // AddInspectionFiles finds there.
    EnsureFolder(GetCheckOutFolder("IPT"));
    Program os{.dbId = "5", .company = "Win", .product = "Windows 10", .exe = "-", .etc = "OS"};
    Program word{.dbId = "1"};
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "b1.ipt", test::IptText("b1", "0", {word, os}));
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "b2.ipt", test::IptText("b2", "0", {os}));
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "a1.ipt", test::IptText("a1", "1", {os, word}));
    auto brand = Result(home, {}, {}, {});
    test::ScriptedPrompter prompter;
    EXPECT_EQ(brand->AddInspectionFiles({"b1.ipt", "b2.ipt"}, nullptr, prompter), 1);
    // Word is on one PC and Windows 10 on both; the OS row's RIGHT_CNT is 2 because both PCs are
    // of kind "0", while Word's licences stay 0.
    EXPECT_EQ(Rows(brand->SwList()), (std::vector<std::string>{"0\t1\t1\tAcme\tWord\t1000\t1\t-\t0\t-\t-\t-\t0",
                                                               "1\t1\t5\tWin\tWindows 10\t1000\t2\tOS\t0\t-\t-\t-\t2"}));
    // The third record is b2's Windows 10: PC 1, software 1, with the exe "-".
    EXPECT_EQ(brand->PcHistory().GetRowText(2), "1\t1\t-\tC:\\P\\-\\\t2026-12-01\t-\t2026-01-02");
    auto assembled = Result(home, {}, {}, {}, "s.rst");
    // The same file given by name and by full path is taken twice, so each program gets 2
    // installs.
    EXPECT_EQ(assembled->AddInspectionFiles({"a1.ipt", GetCheckOutFolder("IPT") + "a1.ipt"}, nullptr, prompter), 1);
    // The inspection's programs are taken in company, product order.
    EXPECT_EQ(assembled->SwList().GetRowText(0), "0\t1\t1\tAcme\tWord\t1000\t2\t-\t0\t-\t-\t-\t0");
    // a1 has kind "1", so its Windows 10 gets no licences, unlike the brand PCs above.
    EXPECT_EQ(assembled->SwList().GetRowText(1), "1\t1\t5\tWin\tWindows 10\t1000\t2\tOS\t0\t-\t-\t-\t0");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(assembled->BaseInfo().GetRowCount(), 0);  // no recount here
}

TEST(ResultFile, AddingFoldsPackagesIntoResultRows) {
    test::TempHome home;
    test::WriteRecordFile(home.File("package.dat"),
                          test::RecordText({{"#HEADER", {"1"}},
                                            {"#PACKAGE", {"500\tSuiteCo\tSuite\t0\t-\t-\t-\t10;20"}},
                                            {"#SUB", {"500\tPro\t9000\t10;20;"}}}));
    CFilePackage packages;
    // ASSERT, because the adding below needs the package table loaded.
    ASSERT_EQ(packages.Load(home.File("package.dat"), true), 1);
    EnsureFolder(GetCheckOutFolder("IPT"));
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "p.ipt",
                          test::IptText("p", "0", {{.dbId = "20", .product = "B"}, {.dbId = "10", .product = "A"}}));
    auto r = Result(home, {}, {}, {});
    test::ScriptedPrompter prompter;
    // Two PCs, each with A (DB_ID 10) and B (DB_ID 20), which are exactly the 10;20 of package
    // 500.
    r->AddInspectionFiles({"p.ipt", "p.ipt"}, &packages, prompter);
    // Both programs fold into one row for package 500: GUBUN 0, the product "Suite" with the sub
    // name "Pro" in parentheses, the sub's price 9000, and 2 installs from the two PCs.
    EXPECT_EQ(Rows(r->SwList()), (std::vector<std::string>{"0\t0\t500\tSuiteCo\tSuite(Pro)\t9000\t2\t-\t0\t-\t-\t-\t0"}));
    // Sorted first, so A (row 0) and B (row 1) are joined highest row first.
    EXPECT_EQ(r->PcHistory().GetCell(0, "EXE_FILE"), "word.exe;word.exe;");
    // PATH is joined the same way as EXE_FILE, each part followed by ";".
    EXPECT_EQ(r->PcHistory().GetCell(0, "PATH"), "C:\\P\\word.exe\\;C:\\P\\word.exe\\;");
}

TEST(ResultFile, FilesThatCannotBeAddedOrMergedAskWhetherToStop) {
    test::TempHome home;
    EnsureFolder(GetCheckOutFolder("IPT"));
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "ok.ipt", test::IptText("ok", "0", {{.dbId = "1"}}));
    auto r = Result(home, {}, {}, {});
    test::ScriptedPrompter goOn({Answer::No});
    // gone.ipt does not exist; the No answer goes on, so ok.ipt is still added and the call
    // returns 1.
    EXPECT_EQ(r->AddInspectionFiles({"gone.ipt", "ok.ipt"}, nullptr, goOn), 1);
    EXPECT_EQ(goOn.shown, (std::vector<std::string>{"gone.ipt 파일을 취합할 수 없습니다. 중지하시겠습니까?"}));
    // ok.ipt became the one PC.
    EXPECT_EQ(r->UserInfo().GetRowCount(), 1);
    test::ScriptedPrompter stop({Answer::Yes});
    // Yes stops and returns 0, and ok.ipt is not added a second time.
    EXPECT_EQ(r->AddInspectionFiles({"gone.ipt", "ok.ipt"}, nullptr, stop), 0);
    EXPECT_EQ(r->UserInfo().GetRowCount(), 1);

    test::ScriptedPrompter mergeStop({Answer::Yes});
    std::string missing = home.File("none.rst");
    EXPECT_EQ(r->MergeResults({missing, home.File("r.rst")}, mergeStop), 0);
    EXPECT_EQ(mergeStop.shown, (std::vector<std::string>{missing + " 파일을 병합할 수 없습니다. 중지하시겠습니까?"}));
    // An empty list has nothing to fail and returns 1.
    EXPECT_EQ(r->MergeResults({}, mergeStop), 1);
}

TEST(ResultFile, MergingAddsPcsSumsCountsAndRelinksRecords) {
    test::TempHome home;
    auto target = Result(home, {Pc("0"), Pc("4")}, {Sw("3", "A", "1", "1")}, {Rec("4", "3")}, "t.rst");
    auto other = Result(home, {Pc("0"), Pc("1")}, {Sw("0", "B", "1", "0"), Sw("1", "a", "2", "1")},
                        {Rec("1", "1"), Rec("0", "0"), Rec("9", "1"), Rec("0", "1")}, "o.rst");
    // The other's PCs get ids after the target's highest, 4: 0 becomes 5, 1 becomes 6. Its "a"
    // joins the target's "A" whatever the case, summing installs 1 + 2 = 3 and licences 1 + 1 = 2;
    // B is new and takes ID 4, one past A's 3.
    EXPECT_EQ(CFileRST::MergeInto(*other, *target), 1);
    EXPECT_EQ(Rows(target->UserInfo()), (std::vector<std::string>{Pc("0"), Pc("4"), "5\t팀\tPC0\t김\t-\t-\t0\t1.2.3.4",
                                                                  "6\t팀\tPC1\t김\t-\t-\t0\t1.2.3.4"}));
    EXPECT_EQ(Rows(target->SwList()), (std::vector<std::string>{Sw("3", "A", "3", "2"), Sw("4", "B", "1", "0")}));
    // The record of PC 9, which the other result does not have, is left out.
    EXPECT_EQ(Rows(target->PcHistory()),
              (std::vector<std::string>{Rec("4", "3"), Rec("5", "4"), Rec("6", "3"), Rec("5", "3")}));
    // The source keeps its PCs.
    EXPECT_EQ(other->UserInfo().GetRowCount(), 2);

    // Into itself: every PC and record twice, every count doubled.
    auto self = Result(home, {Pc("0")}, {Sw("0", "A", "2", "1")}, {Rec("0", "0"), Rec("0", "0", "b.exe")}, "s.rst");
    // The copy of PC 0 gets id 1, one past the highest, and A's counts 2 and 1 double to 4 and 2.
    EXPECT_EQ(CFileRST::MergeInto(*self, *self), 1);
    EXPECT_EQ(Rows(self->UserInfo()), (std::vector<std::string>{Pc("0"), "1\t팀\tPC0\t김\t-\t-\t0\t1.2.3.4"}));
    EXPECT_EQ(Rows(self->SwList()), (std::vector<std::string>{Sw("0", "A", "4", "2")}));
    EXPECT_EQ(Rows(self->PcHistory()), (std::vector<std::string>{Rec("0", "0"), Rec("0", "0", "b.exe"), Rec("1", "0"),
                                                                 Rec("1", "0", "b.exe")}));
}

TEST(ResultFile, SavesTheExactFormatAndHoldsItsFile) {
    test::TempHome home;
    auto r = Result(home, {Pc("0")}, {Sw("0", "A", "1", "0")}, {Rec("0", "0")});
    // Recount fills the base info row so the saved text has one.
    r->Recount();
    ASSERT_EQ(r->Save(), 1);
    // Each section is framed by _START and _END lines, every line ends in CRLF, and the base info
    // row has 21 fields with PC_COUNT 1 as the seventeenth.
    std::string expected =
        "#HEADER_START\r\n2\r\n#HEADER_END\r\n#BASEINFO_START\r\n-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t1\t-\t-\t-\t-"
        "\r\n#BASEINFO_END\r\n#USERINFO_START\r\n" + Pc("0") + "\r\n#USERINFO_END\r\n#SWLIST_START\r\n" +
        Sw("0", "A", "1", "0") + "\r\n#SWLIST_END\r\n#PCHISTORY_START\r\n" + Rec("0", "0") + "\r\n#PCHISTORY_END\r\n";
    // The file's bytes are not this text; DecodeScrambledText turns them back into it.
    EXPECT_EQ(DecodeScrambledText(*platform::ReadFileBytes(home.File("r.rst"))), expected);
    // Another holder cannot take the file for writing while the result holds it.
    CFileRST second;
    EXPECT_EQ(second.Load(home.File("r.rst"), true), 0);
    // SaveAs with false writes the copy without moving the result onto it: GetPath still gives
    // r.rst.
    ASSERT_EQ(r->SaveAs("copy.rst", false), 1);
    EXPECT_EQ(r->GetPath(), home.File("r.rst"));
    CFileRST copy;
    ASSERT_EQ(copy.Load("copy.rst", false), 1);
    // The copy loads back and builds the same bytes as the result it came from.
    EXPECT_EQ(copy.BuildFileBytes(), r->BuildFileBytes());
}

// Runs that only read share the file with each other and with the one that holds it to write
// it; a file loaded for reading is not saved.
TEST(ResultFile, ReadersShareTheFileWithEachOtherAndItsWriter) {
    test::TempHome home;
    auto writer = Result(home, {Pc("0")}, {Sw("0", "A", "1", "1")}, {Rec("0", "0")});
    const std::string path = home.File("r.rst");
    CFileRST second;
    EXPECT_EQ(second.Load(path, true), 0);  // two writers still exclude each other
    // The failed load reports kFileInUse through LastError.
    EXPECT_EQ(second.LastError(), platform::kFileInUse);
    CFileRST readers[2];
    for (CFileRST& reader : readers) {
        // LoadForReading succeeds while the writer holds the file, for both readers at once.
        ASSERT_EQ(reader.LoadForReading(path, true), 1) << reader.LastError();
        EXPECT_EQ(reader.SwList().GetRowCount(), 1);
    }
    // Save on a result loaded for reading returns 0.
    EXPECT_EQ(readers[0].Save(), 0);
    EXPECT_NE(writer->Save(), 0);  // the readers held nothing
}
