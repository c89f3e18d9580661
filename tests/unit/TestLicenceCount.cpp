/*
 * Checks the licence arithmetic on a result file: the copy count (installs less licences), the
 * copy ratio text, storing a licence count per software row, and the totals over #SWLIST. Record
 * files are built with test::RecordText and loaded as CFileRST. The last test drives counts at the
 * 64-bit limit and non-numbers through the same functions and the usage report page, whose figures
 * must agree.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/text_util.h"
#include "hub/report/usage_report.h"
#include "hub/result/licence_count.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;

// The ratio is copies over installs as a percent, with at most one decimal and no trailing ".0". 3
// installs and 1 licence give 2/3, shown as 66.7; no installs give 0 instead of a division by
// zero; no licences give 100.
TEST(LicenceCount, CopyRatioAsTheResultViewShowsIt) {
    struct Case {
        long long install, licence;
        const char* text;
    };
    for (const Case& c : {Case{3, 1, "66.7"}, Case{4, 1, "75"}, Case{2, 2, "0"}, Case{0, 0, "0"}, Case{3, 0, "100"},
                          Case{6, 1, "83.3"}, Case{3, 2, "33.3"}})
        EXPECT_EQ(CopyRatioText(c.install, c.licence), c.text) << c.install << "/" << c.licence;
    // 8 installs and 3 licences leave 5 copies: 5/8 is 62.5.
    EXPECT_DOUBLE_EQ(CopyRatio(8, 3), 62.5);
}

TEST(LicenceCount, EntriesAreLoweredToTheInstallCountAndSummed) {
    test::TempHome home;
    test::WriteRecordFile(home.File("r.rst"),
                          test::RecordText({{"#HEADER", {"2"}},
                                            {"#BASEINFO", {}},
                                            {"#USERINFO", {"0\t팀\tPC0\t김\t-\t-\t0\t-", "1\t팀\tPC1\t이\t-\t-\t1\t-"}},
                                            {"#SWLIST",
                                             {"0\t1\t1\tPay Co\tSuite\t900\t5\t-\t0\t-\t-\t-\t0",
                                              "1\t1\t2\tFree Co\tViewer\t0\t2\t-\t2\t-\t-\t-\t2",
                                              "2\t1\t3\tOdd Co\tOdd\t0\tx\t-\t0\t-\t-\t-\t0"}},
                                            {"#PCHISTORY", {}}}));
    CFileRST result;
    ASSERT_EQ(result.Load(home.File("r.rst"), true), 1);
    // The stored count is capped at the row's install count, and the function returns what it
    // stored: 9 against 5 installs stores 5.
    EXPECT_EQ(SetLicenceCount(result, 0, 9), 5);  // typing 9 for 5 installs stores 5
    EXPECT_EQ(result.SwList().GetCell(0, "RIGHT_CNT"), "5");
    EXPECT_EQ(SetLicenceCount(result, 0, 3), 3);
    EXPECT_EQ(result.SwList().GetCell(0, "RIGHT_CNT"), "3");
    EXPECT_EQ(SetLicenceCount(result, 2, 4), 0);  // an unreadable install count takes no licences
    // A row past the last one and a negative count both return -1 and leave the cell as it was.
    EXPECT_EQ(SetLicenceCount(result, 3, 1), -1);
    EXPECT_EQ(SetLicenceCount(result, 0, -1), -1);
    EXPECT_EQ(result.SwList().GetCell(0, "RIGHT_CNT"), "3");

    // Here pcs is the two #USERINFO rows and software the three #SWLIST rows; copies() is 7 - 5 =
    // 2.
    LicenceTotals totals = SumLicenceCounts(result);
    EXPECT_EQ(totals.pcs, 2);
    EXPECT_EQ(totals.software, 3);
    EXPECT_EQ(totals.installs, 7);  // 5 + 2: a count that is not digits (-1 on its row) adds nothing
    EXPECT_EQ(totals.licences, 5);
    EXPECT_EQ(totals.copies(), 2);
}

// Counts from a file may be anything up to the 64-bit maximum or -1 (not a number): the figures
// neither overflow nor wrap (the sanitizer build checks for undefined behaviour), rows keep their
// -1 arithmetic, and the totals of the listing and of the report per software agree.
TEST(LicenceCount, ExtremeCountsSaturateAndTotalsSkipNonNumbers) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    struct Case {
        long long install, licence;
        long long copies;
        const char* ratio;
    };
    // CopyCount saturates instead of wrapping: kMax less -1 stays kMax, and -1 less kMax gives the
    // minimum. The ratio then divides by -1 installs, so that minimum over -1 times 100 prints as
    // 922337203685477580800.
    for (const Case& c : {Case{kMax, 0, kMax, "100"}, Case{kMax, kMax, 0, "0"}, Case{kMax, -1, kMax, "100"},
                          Case{-1, kMax, std::numeric_limits<long long>::min(), "922337203685477580800"},
                          Case{-1, 1, -2, "200"}, Case{1, kMax, 1 - kMax, "-922337203685477580800"},
                          Case{kMax, 1, kMax - 1, "100"}}) {
        EXPECT_EQ(CopyCount(c.install, c.licence), c.copies) << c.install << "/" << c.licence;
        EXPECT_EQ(CopyRatioText(c.install, c.licence), c.ratio) << c.install << "/" << c.licence;
    }

    test::TempHome home;
    // The second install count lies beyond the 64-bit range and the third row has "-" as its
    // count, so the sum of the first two must stop at the maximum.
    test::WriteRecordFile(home.File("r.rst"),
                          test::RecordText({{"#HEADER", {"1"}},
                                            {"#BASEINFO", {}},
                                            {"#USERINFO", {"0\t팀\tPC0\t김\t-\t-\t0\t-"}},
                                            {"#SWLIST",
                                             {"0\t1\t1\tBig Co\tHuge\t0\t9223372036854775807\t-\t0\t-\t-\t-\t0",
                                              "1\t1\t2\tBig Co\tHuger\t0\t99999999999999999999\t-\t0\t-\t-\t-\t0",
                                              "2\t1\t3\tOdd Co\tOdd\t0\t-\t-\t0\t-\t-\t-\t1"}},
                                            {"#PCHISTORY", {}}}));
    CFileRST result;
    ASSERT_EQ(result.Load(home.File("r.rst"), true), 1);
    LicenceTotals totals = SumLicenceCounts(result);
    EXPECT_EQ(totals.installs, kMax);  // not 6 (two maxima wrapped), nor lowered by the -1
    EXPECT_EQ(totals.licences, 1);
    EXPECT_EQ(totals.copies(), kMax - 1);
    // (kMax - 1) / kMax * 100 prints as 100.00.
    EXPECT_EQ(Format("%.2f", totals.copyRatio()), "100.00");

    // Every column flag is on, so the page carries all columns.
    std::vector<bool> flags(kSwColumnCount, true);
    std::string page = BuildUsageReportPage(UsageReportKind::kSoftware, result, flags);
    // The totals row of the page shows the same saturated installs, licences and copies as
    // SumLicenceCounts.
    EXPECT_NE(page.find("<b>9223372036854775807</td><td align='center'><b>1</td><td align='center'><b>"
                        "9223372036854775806</td>"),
              std::string::npos);
    // Ratio cells end in a full-width percent sign.
    EXPECT_NE(page.find("<b>0.00％</td><td align='center'><b>100.00％</td>"), std::string::npos);
    EXPECT_NE(page.find("<td align='center'>-1</td>    <td align='center'>1</td>    <td align='center'>-2</td>"),
              std::string::npos);  // the row of the non-number keeps its own figures
}
