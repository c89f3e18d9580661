/*
 * Tests that build and extend a result file. They copy PCs, marked software and records from a
 * total list, then add inspection files while sorting chosen paths into fresh, skipped, clashing
 * and repeated. They also move added files into the inspection folder, keep one entry for each
 * file however it is named, and merge other results. Every test works inside a TempHome, writes
 * its input files there and checks both the returned reports and the state of the result or the
 * folders afterwards.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/codec.h"
#include "core/docs/file_tls.h"
#include "core/folders.h"
#include "hub/result/result_commands.h"
#include "hub/result/result_creation.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;
using Answer = Prompter::Answer;

namespace {

// Writes and loads a total list of five PCs and six software rows. A failed load only records a
// non-fatal failure, so the caller still gets the object.
std::unique_ptr<CFileTLS> TotalList(const test::TempHome& home) {
    // PCs 0-2 brand, 3-4 assembled. Software: 0 free (4 installs), 1 commercial, 2 OS on all five,
    // 3 user-checklist program, 4 hidden row, 5 shareware of unknown type "-".
    std::vector<std::string> pcs, records;
    // Every PC gets an os.exe record and PCs 0-3 also get a free.exe record. The seventh PC field
    // is "0" for PCs 0-2 and "1" for PCs 3 and 4, which the OS licence count below depends on.
    for (int u = 0; u < 5; ++u) {
        pcs.push_back(std::to_string(u) + "\t팀\tPC" + std::to_string(u) + "\t김\t-\t-\t" + (u < 3 ? "0" : "1") + "\t-");
        records.push_back(std::to_string(u) + "\t2\tos.exe\t-\t-\t-\t-");
        if (u < 4) records.push_back(std::to_string(u) + "\t0\tfree.exe\t-\t-\t-\t-");
    }
    // PC 0 gets pay.exe and PC 1 gets unk.exe, making 5 + 4 + 1 + 1 = 11 records. All of them
    // belong to software that is marked later.
    records.push_back("0\t1\tpay.exe\t-\t-\t-\t-");
    records.push_back("1\t5\tunk.exe\t-\t-\t-\t-");
    // The second field is 1 for software 0-2 and 5, 2 for software 3 and 99 for software 4; the
    // two tests below show how each value is shown and marked.
    std::vector<std::string> software = {
        "0\t1\t1\tFree Co\tViewer\t0\t4\t-\t2\t-\t-\t-",  "1\t1\t2\tPay Co\tSuite\t900\t1\t-\t0\t-\t-\t-",
        "2\t1\t3\tWin\tWindows\t0\t5\tos\t0\t-\t-\t-",     "3\t2\t0\tRaw\tTool\t0\t0\t-\t1\t-\t-\t-",
        "4\t99\t0\tHidden\tRow\t0\t0\t-\t1\t-\t-\t-",       "5\t1\t6\tOdd\tThing\t0\t1\t-\t-\t-\t-\t-"};
    test::WriteRecordFile(home.File("t.tls"), test::RecordText({{"#HEADER", {"2"}},
                                                                {"#USERINFO", pcs},
                                                                {"#SWLIST", software},
                                                                {"#PCHISTORY", records},
                                                                {"#KEYLIST", {}}}));
    auto total = std::make_unique<CFileTLS>();
    // Load(path, true) returns 1 on success, as everywhere in these tests.
    EXPECT_EQ(total->Load(home.File("t.tls"), true), 1);
    return total;
}

}  // namespace

// Row 4, whose second field is 99, is not shown. Row 3, whose second field is 2, is shown but not
// marked by default.
TEST(ResultCreation, MarksWhatAFreshTotalListWindowMarks) {
    test::TempHome home;
    auto total = TotalList(home);
    EXPECT_EQ(ShownSoftwareRows(*total), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(DefaultMarkedRows(*total), (std::vector<int>{0, 1, 2, 5}));
}

// The software rows come out in the order of the list passed in, so row 0 is software 2. Each row
// gains a last licence column: OS 3 for brand PCs 0-2, free 4 installs, commercial 0 and type "-"
// 1.
TEST(ResultCreation, CopiesPcsMarkedSoftwareAndTheirRecordsWithLicenceCounts) {
    test::TempHome home;
    auto total = TotalList(home);
    CFileRST result;
    InitNewResult(result);
    FillResultFromTotalList(*total, {2, 0, 1, 5}, result);
    EXPECT_EQ(result.UserInfo().GetRowCount(), 5);
    ASSERT_EQ(result.SwList().GetRowCount(), 4);
    // Free: licences = installs; commercial: 0; OS: one per brand PC; type "-" counts as free.
    EXPECT_EQ(result.SwList().GetRowText(0), "2\t1\t3\tWin\tWindows\t0\t5\tos\t0\t-\t-\t-\t3");
    EXPECT_EQ(result.SwList().GetRowText(1), "0\t1\t1\tFree Co\tViewer\t0\t4\t-\t2\t-\t-\t-\t4");
    EXPECT_EQ(result.SwList().GetRowText(2), "1\t1\t2\tPay Co\tSuite\t900\t1\t-\t0\t-\t-\t-\t0");
    EXPECT_EQ(result.SwList().GetRowText(3), "5\t1\t6\tOdd\tThing\t0\t1\t-\t-\t-\t-\t-\t1");
    // The 11 records are grouped by software in that order: rows 0-4 are the os.exe records of PCs
    // 0-4, and row 5 is the first free.exe record.
    ASSERT_EQ(result.PcHistory().GetRowCount(), 11);
    EXPECT_EQ(result.PcHistory().GetRowText(0), "0\t2\tos.exe\t-\t-\t-\t-");
    EXPECT_EQ(result.PcHistory().GetRowText(5), "0\t0\tfree.exe\t-\t-\t-\t-");
    EXPECT_EQ(result.BaseInfo().GetCell(0, "PC_COUNT"), "5");

    // The saved file is decoded to check its layout on disk. Each section sits between _START and
    // _END lines ending in CRLF, and the PC count of 5 sits among "-" fields.
    ASSERT_EQ(result.SaveAs(home.File("r.rst"), true), 1);
    std::string text = DecodeScrambledText(*platform::ReadFileBytes(home.File("r.rst")));
    EXPECT_TRUE(text.starts_with(
              "#HEADER_START\r\n2\r\n#HEADER_END\r\n#BASEINFO_START\r\n-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t5\t-"
              "\t-\t-\t-\r\n#BASEINFO_END\r\n#USERINFO_START\r\n0\t팀\tPC0\t김\t-\t-\t0\t-\r\n"))
        << text;
    // Loading the saved file and rebuilding it gives the same bytes, so a save followed by a load
    // loses nothing.
    CFileRST back;
    ASSERT_EQ(back.Load(home.File("r.rst"), true), 1);
    EXPECT_EQ(back.BuildFileBytes(), result.BuildFileBytes());
}

TEST(ResultCreation, OnlyAddedFilesMoveAndAClashingNameIsToldApart) {
    test::TempHome home;
    EnsureFolder(home.File("chosen"));
    std::string chosen = home.File("chosen/p1.ipt");
    std::string junk = home.File("chosen/junk.ipt");
    test::WriteRecordFile(chosen, test::IptText("p1", "0", {{.dbId = "1"}}));
    test::WriteBytes(junk, "not a record file");
    test::WriteRecordFile(GetProgramFolder() + "r.rst",
                          test::RecordText({{"#HEADER", {"2"}}, {"#BASEINFO", {}}, {"#USERINFO", {}},
                                            {"#SWLIST", {}}, {"#PCHISTORY", {}}}));
    CFileRST result;
    ASSERT_EQ(result.Load(GetProgramFolder() + "r.rst", true), 1);
    // Both paths are fresh because nothing has been moved into the inspection folder yet. A file
    // that will fail to load is still fresh here.
    InspectionFileCheck check = CheckInspectionFiles({chosen, junk});
    EXPECT_EQ(check.fresh, (std::vector<std::string>{chosen, junk}));
    test::ScriptedPrompter prompter;
    // Only the real record file is added; the junk file is reported in failed along with its path,
    // and the PC count becomes 1.
    InspectionAdd add = AddInspectionResults(result, check.fresh, nullptr, prompter);
    EXPECT_EQ(add.completed, 1);
    EXPECT_EQ(add.added, (std::vector<std::string>{chosen}));
    ASSERT_EQ(add.failed.size(), 1u);
    EXPECT_EQ(add.failed[0].first, junk);
    EXPECT_EQ(result.BaseInfo().GetCell(0, "PC_COUNT"), "1");
    // Only what was added moves; the file that did not load stays where it was.
    InspectionFileMove move = MoveIntoInspectionFolder(add.Taken());
    // moved reports the destination under the inspection folder, not the source path.
    EXPECT_EQ(move.moved, (std::vector<std::string>{GetCheckOutFolder("IPT") + "p1.ipt"}));
    EXPECT_FALSE(platform::FileExists(chosen));
    EXPECT_TRUE(platform::FileExists(junk));
    EXPECT_FALSE(platform::FileExists(GetCheckOutFolder("IPT") + "junk.ipt"));

    // Chosen again: the same file is skipped; another file of that name is told apart.
    test::WriteRecordFile(chosen, test::IptText("p1", "0", {{.dbId = "1"}}));
    std::string other = home.File("other/p1.ipt");
    EnsureFolder(home.File("other"));
    test::WriteRecordFile(other, test::IptText("someone else", "0", {{.dbId = "2"}}));
    // A rewritten copy of the p1.ipt already moved is skipped. A different file with that name is
    // reported as clashing instead of fresh.
    check = CheckInspectionFiles({chosen, other});
    EXPECT_TRUE(check.fresh.empty());
    EXPECT_EQ(check.skipped, (std::vector<std::string>{chosen}));
    EXPECT_EQ(check.clashing, (std::vector<std::string>{other}));
}

// A copy that cannot be finished (a full disk, here a file size limit) leaves no partial file in
// CheckOut/IPT, so a later add of that name is not taken for "already there"; the chosen file stays.
TEST(ResultCreation, AFailedMoveLeavesNoPartialCopy) {
    test::TempHome home;
    EnsureFolder(home.File("chosen"));
    std::string chosen = home.File("chosen/big.ipt");
    test::WriteBytes(chosen, std::string(64 * 1024, 'x'));
    EnsureFolder(GetCheckOutFolder("IPT"));
    // The current file size limit is saved and SIGXFSZ is ignored, so a write past the limit fails
    // with an error instead of ending the process.
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // 4096 bytes is well below the 64 KiB file, so the copy must fail partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    InspectionFileMove move = MoveIntoInspectionFolder({chosen});
    // The limit and the signal handler are restored before any check, so a failing ASSERT below
    // cannot leave them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(move.moved.empty());
    ASSERT_EQ(move.failed.size(), 1u);
    EXPECT_EQ(move.failed[0].first, chosen);
    EXPECT_TRUE(std::filesystem::is_empty(GetCheckOutFolder("IPT")));
    EXPECT_EQ(test::ReadBytes(chosen).size(), 64u * 1024);
    // With no partial copy left, the file still counts as fresh.
    EXPECT_EQ(CheckInspectionFiles({chosen}).fresh, (std::vector<std::string>{chosen}));
}

// The hard link and symbolic link both point at a.ipt, and c.ipt exists only inside the inspection
// folder.
TEST(ResultCreation, EachFileIsTakenOnceHoweverItIsNamed) {
    test::TempHome home;
    const std::string a = home.File("a.ipt");
    const std::string b = home.File("b.ipt");
    test::WriteBytes(a, "a");
    test::WriteBytes(b, "b");
    std::filesystem::create_symlink(a, home.File("link.ipt"));
    std::filesystem::create_hard_link(a, home.File("hard.ipt"));
    EnsureFolder(GetCheckOutFolder("IPT"));
    test::WriteBytes(GetCheckOutFolder("IPT") + "c.ipt", "c");
    // distinct keeps the first spelling of each file, and repeated lists every later spelling in
    // order. The cases cover exact repeats, "." and ".." segments, a symbolic link, a hard link,
    // names of missing files and a bare name resolved against the given folder.
    struct Case {
        std::vector<std::string> given;
        std::vector<std::string> distinct;
        std::vector<std::string> repeated;
    } cases[] = {
        {{a, b, a}, {a, b}, {a}},
        {{a, home.File("./a.ipt"), home.File("x/../a.ipt")}, {a}, {home.File("./a.ipt"), home.File("x/../a.ipt")}},
        {{home.File("link.ipt"), a}, {home.File("link.ipt")}, {a}},
        {{a, home.File("hard.ipt"), b}, {a, b}, {home.File("hard.ipt")}},
        {{"none.ipt", "none.ipt", "other.ipt"}, {"none.ipt", "other.ipt"}, {"none.ipt"}},
        // A bare name is a file of the folder given.
        {{"c.ipt", GetCheckOutFolder("IPT") + "c.ipt"}, {"c.ipt"}, {GetCheckOutFolder("IPT") + "c.ipt"}},
    };
    for (const auto& c : cases) {
        DistinctFiles files = TakeEachFileOnce(c.given, GetCheckOutFolder("IPT"));
        // The second given path is printed to tell the cases apart.
        EXPECT_EQ(files.distinct, c.distinct) << c.given[1];
        EXPECT_EQ(files.repeated, c.repeated) << c.given[1];
    }
}

// Where scan and the agent write: a file in CheckOut/IPT is added and stays where it is.
TEST(ResultCreation, AFileInTheInspectionFolderIsAddedInPlace) {
    test::TempHome home;
    EnsureFolder(GetCheckOutFolder("IPT"));
    const std::string there = GetCheckOutFolder("IPT") + "p1.ipt";
    test::WriteRecordFile(there, test::IptText("p1", "0", {{.dbId = "1"}}));
    const std::string bytes = test::ReadBytes(there);
    // The second spelling of the same file is reported as repeated, not skipped, so a file already
    // in the folder is not taken for one added before.
    InspectionFileCheck check = CheckInspectionFiles({there, home.File("CheckOut/IPT/../IPT/p1.ipt")});
    EXPECT_EQ(check.fresh, (std::vector<std::string>{there}));
    EXPECT_TRUE(check.skipped.empty());
    EXPECT_EQ(check.repeated.size(), 1u);
    CFileRST result;
    test::ScriptedPrompter prompter;
    EXPECT_EQ(AddInspectionResults(result, check.fresh, nullptr, prompter).added, check.fresh);
    EXPECT_EQ(result.UserInfo().GetRowCount(), 1);
    // Moving a file that is already at its destination reports it as moved and leaves its bytes
    // unchanged.
    InspectionFileMove move = MoveIntoInspectionFolder({there});
    EXPECT_EQ(move.moved, (std::vector<std::string>{there}));
    EXPECT_TRUE(move.failed.empty());
    EXPECT_EQ(test::ReadBytes(there), bytes);
}

// An add stopped after its save (before its files moved) and run again: the PCs the result holds
// are passed over and reported, also a second file of one PC within a run.
TEST(ResultCreation, APcTheResultHoldsIsNotAddedAgain) {
    test::TempHome home;
    EnsureFolder(home.File("in"));
    auto write = [&](const std::string& name, std::string_view pc, std::string_view dbId) {
        test::WriteRecordFile(home.File("in/" + name), test::IptText(pc, "0", {{.dbId = std::string(dbId)}}));
        return home.File("in/" + name);
    };
    const std::string p1 = write("p1.ipt", "p1", "1");
    const std::string p2 = write("p2.ipt", "p2", "2");
    CFileRST result;
    InitNewResult(result);
    test::ScriptedPrompter prompter;
    InspectionAdd first = AddInspectionResults(result, {p1}, nullptr, prompter);
    ASSERT_EQ(first.added.size(), 1u);
    // This snapshot lets later adds prove they changed nothing.
    const std::string before = result.BuildFileBytes();

    // p1 again under another name and with other programs: the same PC all the same.
    const std::string again = write("again.ipt", "p1", "7");
    // Both the same file and a new file naming PC p1 are reported in present, each with a
    // description of the PC already held. Taken() includes them, so a later move still takes them,
    // and the result bytes stay as they were.
    InspectionAdd second = AddInspectionResults(result, {p1, again}, nullptr, prompter);
    EXPECT_TRUE(second.added.empty());
    EXPECT_EQ(second.present, (std::vector<std::pair<std::string, std::string>>{
                                  {p1, "총무팀, p1, 사용자-p1, 10.0.0.1"}, {again, "총무팀, p1, 사용자-p1, 10.0.0.1"}}));
    EXPECT_EQ(second.Taken(), (std::vector<std::string>{p1, again}));
    EXPECT_EQ(result.BuildFileBytes(), before);

    const std::string twin = write("twin.ipt", "p2", "3");
    // Within one run the second file of PC p2 is passed over once p2 has been added. The PC count
    // becomes 2, and no prompt is shown in any of these adds.
    InspectionAdd third = AddInspectionResults(result, {p2, twin}, nullptr, prompter);
    EXPECT_EQ(third.added, (std::vector<std::string>{p2}));
    EXPECT_EQ(third.present.size(), 1u);
    EXPECT_EQ(result.UserInfo().GetRowCount(), 2);
    EXPECT_EQ(result.BaseInfo().GetCell(0, "PC_COUNT"), "2");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(ResultCreation, AMergeTakesEachResultOnceAndOneThatMergesNothingLeavesTheResult) {
    test::TempHome home;
    auto write = [&](const std::string& name, const std::string& product) {
        test::WriteRecordFile(home.File(name),
                              test::RecordText({{"#HEADER", {"2"}}, {"#BASEINFO", {}},
                                                {"#USERINFO", {"0\t팀\tPC-" + name + "\t김\t-\t-\t0\t-"}},
                                                {"#SWLIST", {"0\t1\t0\tCo\t" + product + "\t0\t1\t-\t0\t-\t-\t-\t0"}},
                                                {"#PCHISTORY", {"0\t0\ta.exe\t-\t-\t-\t-"}}}));
        return home.File(name);
    };
    const std::string target = write("r.rst", "Zeta");
    const std::string other = write("o.rst", "Alpha");
    CFileRST result;
    ASSERT_EQ(result.Load(target, true), 1);
    const std::string before = result.BuildFileBytes();

    // The prompter answers No to at most two questions.
    test::ScriptedPrompter goOn({Answer::No, Answer::No});
    // Neither the missing file nor the target itself is merged. The target's own failure is listed
    // first with the reason "the result itself".
    ResultMerge none = MergeResultFiles(result, {home.File("missing.rst"), target}, goOn);
    EXPECT_TRUE(none.merged.empty());
    ASSERT_EQ(none.failed.size(), 2u);
    EXPECT_EQ(none.failed[0], (std::pair<std::string, std::string>{target, "the result itself"}));
    // When nothing is merged, the result is left byte for byte, without sorting or recounting.
    EXPECT_EQ(result.BuildFileBytes(), before) << "neither sorted nor recounted";

    std::filesystem::create_symlink(other, home.File("link.rst"));
    // The file, a symbolic link to it and the same path again are merged once, and the two later
    // spellings are listed as repeated.
    ResultMerge once = MergeResultFiles(result, {other, home.File("link.rst"), other}, goOn);
    EXPECT_EQ(once.merged, (std::vector<std::string>{other}));
    EXPECT_EQ(once.repeated, (std::vector<std::string>{home.File("link.rst"), other}));
    EXPECT_EQ(result.UserInfo().GetRowCount(), 2);
    EXPECT_EQ(result.PcHistory().GetRowCount(), 2);
    // Alpha now comes before Zeta, and each file brought one PC and one record.
    EXPECT_EQ(result.SwList().GetCell(0, "PRODUCT"), "Alpha");
    EXPECT_EQ(result.BaseInfo().GetCell(0, "PC_COUNT"), "2");
}
