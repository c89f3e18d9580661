/*
 * Runs SearchChecklist against a four-row checklist file written into the program folder of a
 * temporary home. The database is released before the searches so they load the file just written,
 * and released again at the end so the cached rows do not reach other tests. The prompter is never
 * shown anything.
 */
#include <gtest/gtest.h>

#include "core/db/checklist_database.h"
#include "core/folders.h"
#include "hub/shell/checklist_search.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Program names in hit order, so each case also checks the order of the hits.
std::vector<std::string> Programs(const std::vector<ChecklistHit>& hits) {
    std::vector<std::string> programs;
    for (const ChecklistHit& hit : hits) programs.push_back(hit.program);
    return programs;
}

}  // namespace

// The terms are trimmed and compared without case (Hangul included); the Windows kind keeps
// only Microsoft's Windows rows; a hit carries its row's number and values.
TEST(ChecklistSearch, TermsAreTrimmedCaseBlindAndTheWindowsKindKeepsWindows) {
    test::TempHome home;
    // Columns used: 6 is the company, 7 the program, 5 the exe file and 8 the price.
    test::WriteRecordFile(GetProgramFolder() + "windowchecklist.dat",
                          test::RecordText({{"#HEADER", {"1"}},
                                            {"#CHECKLIST",
                                             {"10\tacme\toffice\t1\to.exe\toffice.exe\tAcme Corp\tOffice\t100\t0\t-\t-\t-\t-",
                                              "20\tms\twin\t1\tw.exe\twinver.exe\tMicrosoft\tWindows 11\t200\t0\t-\t-\t-\t-",
                                              "30\tms\tword\t1\tw.exe\tword.exe\tMicrosoft\tWord\t300\t0\t-\t-\t-\t-",
                                              "40\tk\thwp\t1\th.exe\thwp.exe\t한글과컴\t한글 2024\t400\t0\t-\t-\t-\t-"}}}));
    ReleaseCheckListDatabase();
    struct Case {
        ProductType type;
        const char* company;
        const char* program;
        std::vector<std::string> found;
    };
    // Matching is by substring, so "micro" finds "Microsoft". Empty terms match every row, and
    // both terms must match, so acme with word finds nothing.
    const Case cases[] = {
        {ProductType::Single, " ACME ", "", {"Office"}},
        {ProductType::Single, "", "WIN", {"Windows 11"}},
        {ProductType::Single, "micro", "", {"Windows 11", "Word"}},
        {ProductType::Single, "", "", {"Office", "Windows 11", "Word", "한글 2024"}},
        {ProductType::Single, "컴", "한글", {"한글 2024"}},
        {ProductType::Single, "acme", "word", {}},
        {ProductType::Windows, "", "", {"Windows 11"}},
        {ProductType::Windows, "", "word", {}},
    };
    test::ScriptedPrompter prompter;
    for (const Case& c : cases) {
        std::vector<ChecklistHit> hits;
        ASSERT_TRUE(SearchChecklist(c.type, c.company, c.program, prompter, hits));
        EXPECT_EQ(Programs(hits), c.found) << "company \"" << c.company << "\", program \"" << c.program << "\"";
    }
    std::vector<ChecklistHit> hits;
    SearchChecklist(ProductType::Single, "", "word", prompter, hits);
    ASSERT_EQ(hits.size(), 1u);
    // The number is the hit's row position, padded to three digits, not the "20" in its first
    // column.
    EXPECT_EQ(hits[0].number, "002");
    EXPECT_EQ(hits[0].company, "Microsoft");
    EXPECT_EQ(hits[0].exeFile, "word.exe");
    EXPECT_EQ(hits[0].price, "300");
    EXPECT_TRUE(prompter.shown.empty());
    ReleaseCheckListDatabase();
}
