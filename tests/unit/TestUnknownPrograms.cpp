/*
 * Checks the tally of programs that no database identifies, drawn from several saved total lists.
 * It also covers marking what a checklist database already knows, writing checklist proposals, and
 * display width. LoadTotalList builds a total list from per-PC IPT files, saves it and loads it
 * back. Ranked tallies two such lists that share PC-B. WriteDatabase builds both checklist files
 * from source text. Texts turns ranked entries into numbered display rows.
 */
#include <gtest/gtest.h>

#include "base/display_width.h"
#include "core/db/checklist_database.h"
#include "core/db/db_source.h"
#include "core/docs/file_tls.h"
#include "core/folders.h"
#include "core/record_columns.h"
#include "core/record_kinds.h"
#include "hub/result/unknown_programs.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;
using test::Program;

namespace {

// Programs found through the application paths (GUBUN 2, DB_ID 0), and two that are known.
const Program kZeta{.gubun = "2", .company = "Zeta Soft", .product = "ZetaTool", .exe = "zt.exe", .version = "3"};
const Program kBetaOld{.gubun = "2", .company = "beta corp", .product = "Beta", .exe = "b.exe", .version = "1"};
// The same program as kBetaOld apart from case and version, so the tally groups the two into one
// entry with versions "1, 2".
const Program kBetaNew{.gubun = "2", .company = "BETA CORP", .product = "BETA", .exe = "B.EXE", .version = "2"};
const Program kAlpha{.gubun = "2", .company = "Alpha", .product = "알파 뷰어", .exe = "alpha.exe", .version = "5"};
// It has a DB_ID and display names, so it counts as known and never enters the tally.
const Program kInHouse{.gubun = "2", .dbId = "5001", .company = "Daehan", .product = "Logi", .exe = "logi.exe",
                       .dispCompany = "대한물류", .dispProduct = "물류"};
const Program kListed{.gubun = "1", .dbId = "1001", .company = "Acme", .product = "Word", .exe = "word.exe"};

// A total list aggregated from PCs, each with its programs, saved and loaded back.
void LoadTotalList(const test::TempHome& home, CFileTLS& total, const std::string& name,
                   const std::vector<std::pair<std::string, std::vector<Program>>>& pcs) {
    CFileTLS made;
    made.Header().AddRowText("0", "\t");
    for (const auto& [pc, programs] : pcs) {
        EnsureFolder(GetCheckOutFolder("IPT"));
        // Each PC's IPT is written with kinds "1" and loaded by bare name from the IPT check-out
        // folder.
        test::WriteRecordFile(GetCheckOutFolder("IPT") + pc + ".ipt", test::IptText(pc, "1", programs));
        CFileIPT ipt;
        ASSERT_EQ(ipt.Load(pc + ".ipt", false), 1);
        ASSERT_EQ(made.MergeIpt(ipt), 1);
    }
    ASSERT_EQ(made.SaveAs(home.File(name), true), 1);
    ASSERT_EQ(total.Load(home.File(name), true), 1);
}

// Two total lists: PC-B is in both; Beta is found under two spellings and versions.
std::vector<UnknownProgram> Ranked(const test::TempHome& home, int minPcs = 1) {
    CFileTLS first, second;
    LoadTotalList(home, first, "first.tls",
                  {{"PC-A", {kListed, kZeta, kBetaOld, kAlpha, kInHouse}}, {"PC-B", {kZeta, kInHouse}}});
    LoadTotalList(home, second, "second.tls", {{"PC-B", {kZeta}}, {"PC-C", {kListed, kZeta, kBetaNew}}});
    UnknownProgramTally tally;
    tally.Add(first);
    tally.Add(second);
    return tally.Ranked(minPcs);
}

// The data folder's checklist database built from source texts of its two checklists.
void WriteDatabase(const test::TempHome& home, const std::string& checkListRows, const std::string& userRows) {
    // The database source is "#HEADER", "Version", "1", "#CHECKLIST", the column line and then the
    // rows, parsed into a record view whose bytes become the file.
    auto build = [&](std::string_view name, std::string_view columns, const std::string& rows) {
        CFileRecordView file(*RecordKindOfFile(name));
        std::string error;
        ASSERT_TRUE(ReadDatabaseSource("#HEADER\nVersion\n1\n#CHECKLIST\n" + std::string(columns) + "\n" + rows,
                                       file, error))
            << error;
        test::WriteBytes(home.File(name), file.BuildFileBytes());
    };
    build("windowchecklist.dat", columns::kCheckList, checkListRows);
    build("userchecklist.dat", columns::kUserCheckList, userRows);
    // Released after both files are written, before the test asks GetWindowCheckList and
    // GetUserCheckList for them.
    ReleaseCheckListDatabase();
}

std::vector<std::vector<std::string>> Texts(const std::vector<UnknownProgram>& programs) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& program : programs) texts.push_back(UnknownProgramTexts(program, int(texts.size()) + 1));
    return texts;
}

}  // namespace

// Grouped without regard to case, a PC in two lists counted once, the known programs left out,
// most PCs first.
TEST(UnknownPrograms, RankedByPcsAcrossTotalLists) {
    test::TempHome home;
    std::vector<UnknownProgram> ranked = Ranked(home);
    using Rows = std::vector<std::vector<std::string>>;
    // Zeta is on PC-A, PC-B and PC-C, so both counts are 3 even though PC-B appears in both lists.
    // Beta keeps its first spelling and lists both versions. Alpha is on one PC.
    EXPECT_EQ(Texts(ranked), (Rows{{"1", "3", "3", "Zeta Soft", "ZetaTool", "zt.exe", "3", "-", "C:\\P\\zt.exe\\zt.exe"},
                                   {"2", "2", "2", "beta corp", "Beta", "b.exe", "1, 2", "-", "C:\\P\\b.exe\\b.exe"},
                                   {"3", "1", "1", "Alpha", "알파 뷰어", "alpha.exe", "5", "-",
                                    "C:\\P\\alpha.exe\\alpha.exe"}}));
    ASSERT_EQ(ranked[1].variants.size(), 2u);
    EXPECT_EQ(ranked[1].variants[1].exeFile, "b.exe");
    EXPECT_EQ(ranked[0].examplePaths.size(), 1u);  // the same path on three PCs

    // minPcs 2 keeps Zeta (3 PCs) and Beta (2 PCs); 4 is above every count.
    EXPECT_EQ(Ranked(home, 2).size(), 2u);
    EXPECT_TRUE(Ranked(home, 4).empty());
}

TEST(UnknownPrograms, AnEmptyKeyListGivesNothing) {
    test::TempHome home;
    CFileTLS total;
    LoadTotalList(home, total, "known.tls", {{"PC-A", {kListed, kInHouse}}});
    UnknownProgramTally tally;
    tally.Add(total);
    EXPECT_TRUE(tally.Ranked().empty());
    // A proposal row starts with "-\t", so the empty tally must produce none.
    EXPECT_EQ(ProposalSource({}).find("\n-\t"), std::string::npos);
}

// What the database identifies now (by version resource, a major version matching every build, or
// by file name in the user checklist) is marked and left out of the proposals; the proposal rows,
// appended to a checklist source, build.
TEST(UnknownPrograms, ProposalsLeaveOutWhatTheDatabaseKnowsAndBuild) {
    test::TempHome home;
    std::vector<UnknownProgram> ranked = Ranked(home);
    // The checklist row names version 2 only, so it covers one of Beta's two versions. The user
    // checklist row names ALPHA.EXE, which matches alpha.exe ignoring case.
    const std::string checkListRows = "1\tBETA CORP\tbeta\t2\tB.exe\tb.exe\t베타\t베타 2\t0\t2\t1\t베타\t1\t-\n";
    WriteDatabase(home, checkListRows,
                  "2\t-\tA\t-\t-\tALPHA.EXE\t알\t알\t0\t2\t2\t알\t1\t-\t0\t-\n");
    MarkIdentified(ranked, GetWindowCheckList().get(), GetUserCheckList().get());
    // Zeta stays "-". Beta and Alpha each get their own label in the eighth cell.
    EXPECT_EQ(UnknownProgramTexts(ranked[0], 1)[7], "-");
    EXPECT_EQ(UnknownProgramTexts(ranked[1], 2)[7], "일부");
    EXPECT_EQ(UnknownProgramTexts(ranked[2], 3)[7], "확인됨");

    const std::string proposals = ProposalSource(ranked);
    // 11 is the length of "#CHECKLIST\n"; the search then skips the column line, leaving only the
    // rows.
    const std::string rowsOnly = proposals.substr(proposals.find('\n', proposals.find("#CHECKLIST\n") + 11) + 1);
    // Each proposal is a "#" line with the PC and install counts and an example path, followed by
    // a row with ID "-", company, product, version and the exe twice. Alpha, fully identified, is
    // left out.
    EXPECT_EQ(rowsOnly,
              "# 3 PC(s), 3 install(s): C:\\P\\zt.exe\\zt.exe\n"
              "-\tZeta Soft\tZetaTool\t3\tzt.exe\tzt.exe\t-\t-\t-\t-\t-\t-\t-\t-\n"
              "# 2 PC(s), 2 install(s): C:\\P\\b.exe\\b.exe\n"
              "-\tbeta corp\tBeta\t1\tb.exe\tb.exe\t-\t-\t-\t-\t-\t-\t-\t-\n");
    CFileRecordView built(*RecordKindOfFile("windowchecklist.dat"));
    std::string error;
    EXPECT_TRUE(ReadDatabaseSource("#HEADER\nVersion\n1\n" + proposals, built, error)) << error;
    // The "#" lines are not counted as rows, so only the two proposals build.
    EXPECT_EQ(built.GetTable("#CHECKLIST")->GetRowCount(), 2);
}

// Hangul and full-width letters count two columns, and an invalid byte counts one. The sequence
// after "e" adds no width. FitToWidth pads with spaces to 4 and never splits a wide character:
// "한글판" stops at "한글" and "a한글" becomes "a한" plus one space.
TEST(DisplayWidth, HangulAndFullWidthTakeTwoColumns) {
    struct Case {
        std::string_view text;
        int width;
        std::string_view fitted4;
    } cases[] = {
        {"abc", 3, "abc "},     {"한글", 4, "한글"},       {"한글판", 6, "한글"},
        {"a한글", 5, "a한 "},   {"ＡＢ", 4, "ＡＢ"},       {"e\xCC\x81", 1, "e\xCC\x81   "},
        {"", 0, "    "},        {"\xFF", 1, "\xFF   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
        EXPECT_EQ(FitToWidth(c.text, 4), c.fitted4) << c.text;
    }
}
