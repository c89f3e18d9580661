// Package folding on result rows, with a scripted edition choice; the user-information checks.

#include <gtest/gtest.h>

#include "agent/scan/package_folding.h"
#include "agent/scan/user_info.h"
#include "core/safe_cell.h"
#include "base/text.h"
#include "core/db/db_source.h"
#include "core/docs/file_ipt.h"
#include "platform/folders.h"
#include "platform/registry/user_registry.h"
#include "tests/support/hostile_values.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

namespace scx::scan {
namespace {

// Package table parsed in SetUp. Packages 500, 600 and 700 list their part ids in SUIT (10;20,
// 30;40, 50). Only 600 and 700 have #SUB editions: 600 has two editions named "Pro" at different
// prices, and 700 has three distinct names. A part id outside every SUIT, such as 99, matches
// nothing.
constexpr const char* kPackages =
    "#HEADER\nVersion\n1\n#PACKAGE\nDB_ID\tCOMPANY\tPRODUCT\tSW_TYPE\tGRP_ID\tGRP_NAME\tGRP_SEQ\tSUIT\n"
    "500\tAcme\tSuite\t1\t50\tSuites\t1\t10;20\n"
    "600\tAcme\tOffice\t1\t60\tOffices\t2\t30;40\n"
    "700\tAcme\tBig\t1\t70\tBigs\t3\t50\n"
    "#SUB\nPACKAGE_ID\tNAME\tPRICE\tSUIT\n"
    "600\tStandard\t100\t-\n600\tPro\t200\t-\n600\tPro\t300\t-\n"
    "700\tA\t1\t-\n700\tB\t2\t-\n700\tC\t3\t-\n";

// "GUBUN DB_ID" of a part row in folder `path`.
std::string Part(const char* gubun, const char* dbId, const char* path) {
    // Builds a tab-separated result row whose tenth field is the price 10. The fields after the
    // path are a date, the serial "-", the group fields 1, G, 1 and a second date. The first
    // character of dbId becomes each date's last digit, so part "20" gives dates ending in 2 and a
    // folded row shows which part supplied them.
    return std::string(gubun) + "\t" + dbId + "\tAcme\tPart" + dbId + "\t1\tp.exe\tp.exe\tAcme\tPart" + dbId +
           "\t10\t" + path + "\t2026-01-0" + dbId[0] + "\t-\t0\t1\tG\t1\t-\t2026-02-0" + dbId[0];
}

// Answers edition questions from a script. Each call records the candidate rows it was shown and
// returns the preset answer, which is a list of chosen indexes or nothing to cancel.
class ScriptedChooser : public EditionChooser {
public:
    std::optional<std::vector<int>> Choose(const std::vector<std::string>& candidates) override {
        offered.push_back(candidates);
        return answer;
    }
    std::optional<std::vector<int>> answer;
    std::vector<std::vector<std::string>> offered;
};

class FoldTest : public ::testing::Test {
protected:
    // Writes kPackages out as a package file and loads it back, so every test folds against a
    // loaded table rather than the parsed source.
    void SetUp() override {
        std::string error;
        CFilePackage source;
        ASSERT_TRUE(ReadDatabaseSource(kPackages, source, error)) << error;
        test::WriteBytes(home.File("package.dat"), source.BuildFileBytes());
        ASSERT_TRUE(packages.Load(home.File("package.dat"), true));  // loading builds the edition index
    }
    // Rows appended here stay in ipt between calls, so a second Fold in one test also folds or
    // lists what the first left. Each summary is "GUBUN DB_ID PRODUCT PRICE PATH" for one row
    // after folding. expectedCount is FoldResultPackages' return, one per package folded even when
    // that package yields two rows.
    std::vector<std::string> Fold(const std::vector<std::string>& rows, int expectedCount) {
        for (const auto& row : rows) ipt.SwList().AddRowText(row, "\t");
        EXPECT_EQ(FoldResultPackages(&packages, ipt.SwList(), chooser), expectedCount);
        std::vector<std::string> out;
        for (int i = 0; i < ipt.SwList().GetRowCount(); ++i)
            out.push_back(ipt.SwList().GetCell(i, "GUBUN") + " " + ipt.SwList().GetCell(i, "DB_ID") + " " +
                          ipt.SwList().GetCell(i, "PRODUCT") + " " + ipt.SwList().GetCell(i, "PRICE") + " " +
                          ipt.SwList().GetCell(i, "PATH"));
        return out;
    }
    test::TempHome home;
    CFilePackage packages;
    CFileIPT ipt;
    ScriptedChooser chooser;
};

TEST_F(FoldTest, PartsWithoutEditionsBecomeOnePackageRow) {
    auto rows = Fold({Part("1", "10", "C:\\A\\"), Part("1", "99", "C:\\X\\"), Part("1", "20", "C:\\B\\")}, 1);
    EXPECT_EQ(rows, (std::vector<std::string>{"1 99 Part99 10 C:\\X\\", "0 500 Suite 0 C:\\B\\"}));
    // The package row takes place and dates from the last matched part row, and its own groups.
    EXPECT_EQ(ipt.SwList().GetRowText(1),
              "0\t500\tAcme\tSuite\t-\t-\t-\tAcme\tSuite\t0\tC:\\B\\\t2026-01-02\t-\t0\t50\tSuites\t1\t-\t2026-02-02");
    // Package 500 has no editions, so the chooser is never asked.
    EXPECT_TRUE(chooser.offered.empty());
}

TEST_F(FoldTest, OnePartIsEnoughAndUserChecklistRowsNeverFold) {
    // One part of a two-part package is enough to fold it, counting 1.
    EXPECT_EQ(Fold({Part("1", "10", "C:\\A\\")}, 1), (std::vector<std::string>{"0 500 Suite 0 C:\\A\\"}));
    // Removes the first fold's row so the next call sees only the GUBUN 2 row, which keeps its own
    // data and counts 0.
    ipt.SwList().DeleteRow(0);
    EXPECT_EQ(Fold({Part("2", "10", "C:\\A\\")}, 0), (std::vector<std::string>{"2 10 Part10 10 C:\\A\\"}));
}

// A serial number found for any part is evidence: the package row keeps the first one found,
// whether it folds at once or through an edition, and whatever part supplies place and dates.
TEST_F(FoldTest, PackageRowKeepsTheFirstSerialFound) {
    // Puts the serial in place of the "-" that comes before "\t0\t1\tG", which is the SERIAL_NO
    // field of a Part row.
    auto withSerial = [](std::string row, const char* serial) {
        return row.replace(row.find("\t-\t0\t1\tG"), 2, std::string("\t") + serial);
    };
    struct Case {
        std::vector<std::string> rows;
        std::optional<std::vector<int>> answer;
        std::string serial;
    } cases[] = {
        {{Part("1", "10", "C:\\A\\"), withSerial(Part("1", "20", "C:\\B\\"), "SER-20")}, {}, "SER-20"},
        {{withSerial(Part("1", "20", "C:\\B\\"), "FIRST"), withSerial(Part("1", "10", "C:\\A\\"), "NEXT")}, {}, "FIRST"},
        {{Part("1", "10", "C:\\A\\"), Part("1", "20", "C:\\B\\")}, {}, "-"},
        {{withSerial(Part("1", "30", "C:\\A\\"), "ED-30"), Part("1", "40", "C:\\B\\")}, std::vector<int>{1}, "ED-30"},
    };
    // The sole serial, on the second part, still reaches the package row. With two serials, the
    // first row's serial wins, and with none the "-" stays. Through the Pro edition (answer index
    // 1), part 30's serial is kept although part 40 supplies the path.
    for (const auto& c : cases) {
        while (ipt.SwList().GetRowCount() > 0) ipt.SwList().DeleteRow(0);
        chooser.answer = c.answer;
        Fold(c.rows, 1);
        ASSERT_EQ(ipt.SwList().GetRowCount(), 1);
        EXPECT_EQ(ipt.SwList().GetCell(0, "GUBUN"), "0");
        EXPECT_EQ(ipt.SwList().GetCell(0, "SERIAL_NO"), c.serial) << c.rows[0];
    }
}

TEST_F(FoldTest, EditionsAreOfferedWithThePartRow) {
    // Index 1 of the three candidates checked below is the Pro edition.
    chooser.answer = std::vector<int>{1};
    auto rows = Fold({Part("1", "30", "C:\\A\\"), Part("1", "40", "C:\\B\\")}, 1);
    ASSERT_EQ(chooser.offered.size(), 1u);
    // Two editions of distinct names (the second "Pro" is not offered) and the part row itself.
    const auto& offered = chooser.offered[0];
    // Each candidate is one tab-separated row, and an edition shows as "Office(Standard)" with its
    // own price. The Pro at 300 is dropped, so the first edition of a name is the one offered.
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_NE(offered[0].find("\tOffice(Standard)\t100\t"), std::string::npos);
    EXPECT_NE(offered[1].find("\tOffice(Pro)\t200\t"), std::string::npos);
    // The last matched part row is offered unchanged as the third candidate.
    EXPECT_EQ(offered[2], Part("1", "40", "C:\\B\\"));
    // Choosing Pro leaves one row with package id 600, the edition's name and price 200, and part
    // 40's path.
    EXPECT_EQ(rows, (std::vector<std::string>{"0 600 Office(Pro) 200 C:\\B\\"}));
}

TEST_F(FoldTest, ChoicesAndCancel) {
    chooser.answer = std::vector<int>{0, 1};  // two candidates: two rows, one package
    // Both chosen editions become rows with the same package id, each with its edition's name and
    // price and the part's path.
    EXPECT_EQ(Fold({Part("1", "30", "C:\\A\\")}, 1),
              (std::vector<std::string>{"0 600 Office(Standard) 100 C:\\A\\", "0 600 Office(Pro) 200 C:\\A\\"}));
    while (ipt.SwList().GetRowCount() > 0) ipt.SwList().DeleteRow(0);
    chooser.answer.reset();  // the operator cancels: the part stays
    EXPECT_EQ(Fold({Part("1", "30", "C:\\A\\")}, 0), (std::vector<std::string>{"1 30 Part30 10 C:\\A\\"}));
    // Three editions of distinct names: no part-row candidate.
    EXPECT_EQ(Fold({Part("1", "50", "C:\\A\\")}, 0), (std::vector<std::string>{"1 30 Part30 10 C:\\A\\", "1 50 Part50 10 C:\\A\\"}));
    // The chooser was shown the three editions alone. The answer is still empty, so part 50 stays,
    // and part 30's row from the previous call is still listed; the count is 0.
    EXPECT_EQ(chooser.offered.back().size(), 3u);
    // Without a package table nothing folds and 0 comes back.
    EXPECT_EQ(FoldResultPackages(nullptr, ipt.SwList(), chooser), 0);
}

TEST(UserInfo, NameFilter) {
    bool removed = false;
    EXPECT_EQ(FilterName("Kim_Lee", &removed), "KimLee");
    EXPECT_TRUE(removed);
    EXPECT_EQ(FilterName("a\\b/c:d*e?f\"g<h>i|j", &removed), "abcdefghij");
    // Spaces and Hangul pass. removed is written false when nothing goes, not left at its earlier
    // true.
    EXPECT_EQ(FilterName("김 영업", &removed), "김 영업");
    EXPECT_FALSE(removed);
}

TEST(UserInfo, ChecksInOrderThenOverwriteQuestionThenRegistry) {
    test::TempHome home;
    // Points the configuration folder into the temporary home for this test; it is unset at the
    // end.
    setenv("XDG_CONFIG_HOME", (home.Path() + "config").c_str(), 1);
    struct Case {
        UserInfo info;
        UserInfoCheck expected;
        std::string message;
    } cases[] = {
        {{"PC", "  ", "Kim", 0, "1", "", {"C:\\"}}, UserInfoCheck::GroupName, "회사(부서)명을 입력해 주세요"},
        {{"PC", "Sales", "", 0, "1", "", {}}, UserInfoCheck::UserName, "사용자명을 입력해 주세요"},
        {{"PC", "Sales", "Kim", 2, "1", "", {}}, UserInfoCheck::PcKind, "PC 종류를 선택해 주세요"},
        {{"PC", "Sales", "Kim", 1, "1", "", {}}, UserInfoCheck::Disks, "점검 디스크를 선택해 주세요"},
    };
    // Each case stops at the first failing check in order and shows that check's message exactly
    // once. A group of blanks counts as empty, 2 in the fourth field is refused, and an empty disk
    // list with 1 there gives Disks.
    for (auto& c : cases) {
        test::ScriptedPrompter prompter;
        EXPECT_EQ(CheckUserInfo(c.info, prompter), c.expected);
        EXPECT_EQ(prompter.shown, std::vector<std::string>{c.message});
    }
    UserInfo info{"PC", " Sales ", "Kim", 0, "", "", {"C:\\ - 로컬디스크[1GB]"}};
    // Answers are used only when a question is shown. The first check below asks nothing, so No
    // goes to the overwrite question and Yes to the one after it.
    test::ScriptedPrompter prompter({Prompter::Answer::No, Prompter::Answer::Yes});
    EXPECT_EQ(CheckUserInfo(info, prompter), UserInfoCheck::Accepted);  // an empty suffix is accepted
    // The file name joins group, user and suffix with underscores under CheckOut/IPT, so the
    // trimmed " Sales " and an empty suffix give Sales_Kim_.ipt. The accepted check also stored
    // that name and folder in the registry.
    std::string path = ResultFilePath("Sales", "Kim", "");
    EXPECT_EQ(path, home.Path() + "CheckOut/IPT/Sales_Kim_.ipt");
    std::string value;
    ASSERT_EQ(RegReadString("Software\\Scrutinex", "FileName", value), 1);
    EXPECT_EQ(value, "Sales_Kim_");
    ASSERT_EQ(RegReadString("Software\\Scrutinex", "FilePath", value), 1);
    EXPECT_EQ(value, home.Path() + "CheckOut/IPT");

    // Once the result file exists, the check asks before overwriting it: answered No it gives
    // Overwrite, and answered Yes the same check accepts.
    platform::MakeFolder(home.Path() + "CheckOut");
    platform::MakeFolder(home.Path() + "CheckOut/IPT");
    test::WriteBytes(path, "x");
    EXPECT_EQ(CheckUserInfo(info, prompter), UserInfoCheck::Overwrite);
    EXPECT_EQ(prompter.shown.back(), path + "는(은) 이미 있습니다.\n바꾸시겠습니까?");
    EXPECT_EQ(CheckUserInfo(info, prompter), UserInfoCheck::Accepted);
    unsetenv("XDG_CONFIG_HOME");
}

// What would break the #USERINFO row becomes a space; what cannot make the result's file name, or
// what the code page lacks, is refused before any scan, with the reason.
TEST(UserInfo, ValuesThatCannotMakeARowOrAFileNameAreCaughtBeforeTheScan) {
    test::TempHome home;
    setenv("XDG_CONFIG_HOME", (home.Path() + "config").c_str(), 1);
    const std::vector<std::string> disks{"C:\\ - 로컬디스크[1GB]"};
    // Each hostile value is accepted as a group name and kept as its stored form with blanks
    // trimmed. The tab in "PC\tX" comes back as a space, and the newline after Kim is gone.
    for (const auto& value : test::HostileValues()) {
        // Filtered out before the check (FilterName), or too long for a file name (below).
        if (value.typed.find_first_of(kNameFilterChars) != std::string::npos || value.typed.size() > 200) continue;
        SCOPED_TRACE(value.name);
        UserInfo info{"PC\tX", value.typed, "Kim\n", 0, "2026", "", disks};
        test::ScriptedPrompter prompter;
        EXPECT_EQ(CheckUserInfo(info, prompter), UserInfoCheck::Accepted);
        EXPECT_EQ(info.groupName, TrimBlank(value.stored));
        EXPECT_EQ(info.userName, "Kim");
        EXPECT_EQ(info.pcName, "PC X");
    }
    const std::string tooLong(130, 'x');  // two of them make a name past 255 bytes
    struct Case {
        const char* name;
        UserInfo info;
        UserInfoCheck expected;
        std::string message;
    } cases[] = {
        {"suffix with a slash", {"PC", "Sales", "Kim", 0, "2026/12", "", disks}, UserInfoCheck::Suffix,
         std::string(kSuffixFilterMessage)},
        {"suffix with a colon", {"PC", "Sales", "Kim", 0, "a:b", "", disks}, UserInfoCheck::Suffix,
         std::string(kSuffixFilterMessage)},
        {"name past 255 bytes", {"PC", tooLong, tooLong, 0, "x", "", disks}, UserInfoCheck::Suffix,
         std::string(kNameTooLongMessage)},
        {"user outside the code page", {"PC", "Sales", test::kOutsideCodePage, 0, "x", "", disks},
         UserInfoCheck::UserName, CodePageRefusal("사용자명", test::kOutsideCodePage)},
        {"group outside the code page", {"PC", "Grüße", "Kim", 0, "x", "", disks}, UserInfoCheck::GroupName,
         CodePageRefusal("회사(부서)명", "ü")},
    };
    // With suffix "x", two 130-byte names make 130 + 1 + 130 + 1 + 1 bytes plus ".ipt", 267 in
    // all, and this is refused under the Suffix check. A code-page refusal names the field and the
    // text it cannot hold, which for "Grüße" is "ü" alone.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompter prompter;
        EXPECT_EQ(CheckUserInfo(c.info, prompter), c.expected);
        EXPECT_EQ(prompter.shown, std::vector<std::string>{c.message});
    }
    // A path of the caller's own takes any name the code page holds.
    UserInfo named{"PC", tooLong, tooLong, 0, "2026/12", "", disks};
    test::ScriptedPrompter prompter;
    // With an explicit output path, neither the 267-byte name nor the slash in the suffix is
    // refused, since no file name is built from them.
    EXPECT_EQ(CheckUserInfo(named, prompter, home.File("out.ipt")), UserInfoCheck::Accepted);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace scx::scan
