// Page setup as printing uses it: what the page-setup dialog's values write to property.ini (and
// that nothing is written when nothing changed), margins for the printer, and the header and
// footer codes.

#include <gtest/gtest.h>

#include "core/settings/profile_file.h"
#include "hub/report/header_footer.h"
#include "hub/report/print_layout.h"
#include "hub/shell/page_setup.h"
#include "platform/folders.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// The first four values are inch texts for top, bottom, left and right, followed by the footer and
// header codes. 0.74803 inches is 19 mm, the value of the three fixed margins.
PageSetupValues Values(std::string top, std::string footer = "", std::string header = "") {
    return {{top, "0.74803", "0.74803", "0.74803", footer, header}};
}

}  // namespace

TEST(TestPageSetup, PropertyIniIsWrittenOnlyWhenAValueChanged) {
    test::TempHome home;
    const std::string ini = home.File("property.ini");
    // Equal old and new values write nothing, and no file is created.
    EXPECT_FALSE(SavePageSetupIfChanged(Values("0.74803"), Values("0.74803"), ini));
    EXPECT_FALSE(platform::FileExists(ini));

    // A change writes the whole [Print] section with CRLF lines and margins in rounded
    // millimetres: 0.39370 inches gives 10 and 0.74803 gives 19.
    EXPECT_TRUE(SavePageSetupIfChanged(Values("0.74803"), Values("0.39370"), ini));
    EXPECT_EQ(test::ReadBytes(ini),
              "[Print]\r\nmargin_top=10\r\nmargin_bottom=19\r\nmargin_left=19\r\nmargin_right=19\r\nfooter=\r\n"
              "header=\r\n");
    EXPECT_TRUE(SavePageSetupIfChanged(Values("0.39370"), Values("0.39370", "&u&b&d", "&w"), ini));
    EXPECT_EQ(ReadProfileString("Print", "footer", "?", 0, ini), "&u&b&d");
    EXPECT_EQ(ReadProfileString("Print", "header", "?", 0, ini), "&w");
    // What the workstation loads at its next start is what was saved.
    EXPECT_EQ(ReadPropertyIni(ini).values, Values("0.39370", "&u&b&d", "&w").values);
}

TEST(TestPageSetup, MarginsAreWholeMillimetresInTheFileAndExactForThePrinter) {
    test::TempHome home;
    const std::string ini = home.File("property.ini");
    struct Case {
        const char* inches;
        const char* savedMm;
        double printedMm;
    } cases[] = {
        {"0.39370", "10", 10.0}, {"0.75", "19", 19.05}, {"0.5", "13", 12.7}, {"1", "25", 25.4}, {"0", "0", 0.0},
        // Texts that are no margin print with the default.
        {"", "0", 19.0}, {"abc", "0", 19.0}, {"-1", "-25", 19.0},
    };
    // Saving rounds to the nearest millimetre (12.7 to 13, 19.05 to 19), while printing keeps the
    // exact value. A negative text is saved as its millimetres but prints with the 19 mm default.
    for (const Case& c : cases) {
        // "x" as the old top margin makes every case a change, so each one writes.
        SavePageSetupIfChanged(Values("x"), Values(c.inches), ini);
        EXPECT_EQ(ReadProfileString("Print", "margin_top", "?", 0, ini), c.savedMm) << c.inches;
        EXPECT_NEAR(MarginMillimetres(c.inches), c.printedMm, 1e-3) << c.inches;
    }
}

TEST(TestPageSetup, HeaderAndFooterCodes) {
    const report::PageTextFields fields{"SW별 사용현황", "file:///r.html", "2026-12-12", "2026년 12월 12일", "오후 3:04:05",
                                        "15:04:05"};
    struct Case {
        const char* codes;
        report::PageTextLine line;
    } cases[] = {
        {"", {}},
        {"&w&b페이지 &p / &P", {"SW별 사용현황", "", "페이지 2 / 5"}},
        {"&u&b&d", {"file:///r.html", "", "2026-12-12"}},
        {"왼쪽&b&D&b&t &T", {"왼쪽", "2026년 12월 12일", "오후 3:04:05 15:04:05"}},
        {"A && B&b&b&b끝", {"A & B", "", "끝"}},
        {"&x 100%&", {"&x 100%&", "", ""}},
    };
    // One &b splits the text into left and right parts, and two split it into left, centre and
    // right. In "A && B&b&b&b끝" the empty middle parts leave the centre empty and 끝 goes right. A
    // doubled && gives one &, and an unknown code or a final lone & stays as typed.
    for (const Case& c : cases) {
        report::PageTextLine line = report::ExpandPageText(c.codes, fields, 2, 5);
        EXPECT_EQ(line.left, c.line.left) << c.codes;
        EXPECT_EQ(line.centre, c.line.centre) << c.codes;
        EXPECT_EQ(line.right, c.line.right) << c.codes;
    }
}

TEST(TestPageSetup, PrintLayoutReachesThePdfPrinterExactly) {
    // The layout carries margins in millimetres, with 0.39370 inches giving 10, and keeps the
    // codes as typed. A default layout's text is 19 four times.
    report::PrintLayout layout = PrintLayoutOf(Values("0.39370", "&p", "&w"));
    EXPECT_NEAR(layout.marginsMm[0], 10.0, 1e-3);
    EXPECT_EQ(layout.footer, "&p");
    EXPECT_EQ(layout.header, "&w");
    EXPECT_EQ(report::MarginsText(report::PrintLayout{}), "19,19,19,19");

    // scx hands the margins to scx-pdf as text: every number comes back as it was.
    for (std::array<double, 4> mm : {layout.marginsMm, std::array<double, 4>{0, 19.05, 12.7, 1e-3},
                                     std::array<double, 4>{123.456789012345, 0.1 + 0.2, 254, 1.0 / 3}}) {
        report::PrintLayout sent;
        sent.marginsMm = mm;
        auto received = report::ParseMarginsText(report::MarginsText(sent));
        ASSERT_TRUE(received) << report::MarginsText(sent);
        EXPECT_EQ(*received, mm) << report::MarginsText(sent);
    }
    // Refused: any count other than four, an empty or non-numeric field, a negative, inf or nan,
    // surrounding blanks, and any separator but a comma.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "1,,3,4", "-1,2,3,4", "inf,1,1,1", "nan,1,1,1",
                            "1,2,3,4 ", " 1,2,3,4", "1;2;3;4"})
        EXPECT_FALSE(report::ParseMarginsText(bad)) << bad;
}
