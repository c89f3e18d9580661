/*
 * Tests the settings layer: a profile reader and writer that parse and edit an INI-style file
 * stored in code page 949, and the typed readers and writers built on top of it. Each test creates
 * a test::TempHome before it touches the setting file, and the defaults test relies on this to
 * start with no file. WriteIni and ReadIni convert between UTF-8 literals and the bytes on disk,
 * so expectations can be written in UTF-8 while the file holds code page 949.
 */
#include <gtest/gtest.h>

#include "core/settings/profile_file.h"
#include "core/settings/scx_setting.h"
#include "platform/codepage.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// Converts to code page 949 and writes the raw bytes, so a test can lay out the file exactly as it
// is stored, CR LF line endings included.
void WriteIni(std::string_view utf8) {
    test::WriteBytes(GetSettingFilePath(), platform::Cp949FromUtf8(utf8));
}

// Reverse of WriteIni: decodes the whole file, so its exact content can be compared with a UTF-8
// literal.
std::string ReadIni() { return platform::Utf8FromCp949(test::ReadBytes(GetSettingFilePath())); }

}  // namespace

TEST(ProfileFile, ReadsLikePrivateProfileFunctions) {
    test::TempHome home;
    // The text packs every edge case checked below: a comment line, a lower-case section and key
    // with blanks around them, a quoted value, a number with trailing text, an empty value, a
    // duplicate key, and a second [Setting] section after [Other].
    WriteIni("; comment\r\n[setting]\r\n  isdetail = 2 \r\nName=\"  quoted  \"\r\nNum=12abc\r\n"
             "Neg=-3\r\nWord=abc\r\nEmpty=\r\nDup=first\r\nDup=second\r\n"
             "[Other]\r\nIsDetail=0\r\n[Setting]\r\nLate=ignored\r\n");
    const std::string path = GetSettingFilePath();
    EXPECT_EQ(ReadProfileInt("Setting", "IsDetail", 0, path), 2);  // names ignore case, blanks trimmed
    // The quotes around a value are stripped, but the blanks inside them are kept.
    EXPECT_EQ(ReadProfileString("SETTING", "name", "", 0, path), "  quoted  ");
    // Integer reads take only the leading digits, so 12abc gives 12.
    EXPECT_EQ(ReadProfileInt("Setting", "Num", 0, path), 12);
    EXPECT_EQ(ReadProfileInt("Setting", "Neg", 0, path), -3);
    // A value with no leading digits reads as 0, not as the default; only an empty or absent value
    // falls back to the default, as the next two checks show.
    EXPECT_EQ(ReadProfileInt("Setting", "Word", 7, path), 0);
    EXPECT_EQ(ReadProfileInt("Setting", "Empty", 7, path), 7);
    EXPECT_EQ(ReadProfileInt("Setting", "Missing", 7, path), 7);
    // When a key repeats within one section, the first occurrence wins.
    EXPECT_EQ(ReadProfileString("Setting", "Dup", "", 0, path), "first");
    // Only the first section of a name counts.
    EXPECT_EQ(ReadProfileString("Setting", "Late", "def", 0, path), "def");
    // The fourth argument caps the returned length: 2 cuts abc to ab, while 0 in the other calls
    // leaves the value whole.
    EXPECT_EQ(ReadProfileString("Setting", "Word", "", 2, path), "ab");
    // A file that cannot be opened gives the default rather than an error.
    EXPECT_EQ(ReadProfileString("Nowhere", "Word", "def", 0, "/nonexistent/x.ini"), "def");
}

TEST(ProfileFile, WriteChangesOneLineAndKeepsTheRest) {
    test::TempHome home;
    WriteIni("; keep me\r\n[Setting]\r\nIsDetail=0\r\n\r\n[RST]\r\nArea=3\r\n");
    const std::string path = GetSettingFilePath();
    // Section and key match regardless of case, and the line is rewritten with this call's
    // spelling, as the expected ISDETAIL=1 shows.
    ASSERT_TRUE(WriteProfileString("setting", "ISDETAIL", "1", path));
    // A new key in an existing section goes after that section's last key, before the blank line
    // that closes it.
    ASSERT_TRUE(WriteProfileString("Setting", "UpdateFlag", "N", path));
    // A section that does not exist yet is appended at the end of the file, so Server ends up
    // after RST even though it is written first.
    ASSERT_TRUE(WriteProfileString("Server", "ChecklistHost", "db.example:8080", path));
    ASSERT_TRUE(WriteProfileString("RST", "Regulator", "홍길동", path));
    EXPECT_EQ(ReadIni(),
              "; keep me\r\n[Setting]\r\nISDETAIL=1\r\nUpdateFlag=N\r\n\r\n[RST]\r\nArea=3\r\n"
              "Regulator=홍길동\r\n[Server]\r\nChecklistHost=db.example:8080\r\n");
    // Korean text is stored in code page 949.
    EXPECT_NE(test::ReadBytes(path).find(platform::Cp949FromUtf8("홍길동")), std::string::npos);
    // ProfileFile holds the parsed file in memory; Remove and Set change only that copy until Save
    // writes it back.
    ProfileFile file(path);
    file.Remove("RST", "Area");
    // A line break would split the line, so CR and LF are each stored as a blank, which gives a,
    // two blanks, then b.
    file.Set("RST", "Regulator", "a\r\nb");
    ASSERT_TRUE(file.Save());
    // Fresh ProfileFile objects reread the saved file, which shows the change reached the disk.
    EXPECT_FALSE(ProfileFile(path).Find("RST", "Area"));
    EXPECT_EQ(*ProfileFile(path).Find("RST", "Regulator"), "a  b");
}

TEST(ProfileFile, FailedWriteLeavesTheFile) {
    test::TempHome home;
    // The folder does not exist, so the write reports failure instead of creating it.
    EXPECT_FALSE(WriteProfileString("Setting", "IsDetail", "1", home.File("missing-folder/x.ini")));
}

TEST(ScxSetting, DefaultsWithoutTheFile) {
    test::TempHome home;
    InspectionOptions agent = ReadInspectionOptions();
    EXPECT_FALSE(agent.straight);  // the agent waits for 점검 시작, and the dialog shows it so
    EXPECT_TRUE(agent.isExist);
    EXPECT_FALSE(agent.hashCompare);
    EXPECT_TRUE(agent.monitoringLog);
    EXPECT_FALSE(agent.isDetail || agent.isFont || agent.isFontOnly || agent.isClose || agent.packaging);
    // The same missing key defaults differently per reader: 2 for the base-info form and 0 for the
    // setting dialog.
    EXPECT_EQ(ReadResultPresets(PresetsReader::BaseInfoForm).reguOrgan, 2);
    EXPECT_EQ(ReadResultPresets(PresetsReader::SettingDialog).reguOrgan, 0);
    EXPECT_FALSE(ReadSearchCaseSensitive());
    EXPECT_FALSE(ReadExportAsXlsx());  // the .xls page stays the default
    EXPECT_EQ(ReadUpdateFlag(), "");
    EXPECT_EQ(ReadChecklistHost(), "");
}

TEST(ScxSetting, DialogSaveIsReadBackByEveryReader) {
    test::TempHome home;
    InspectionOptions options = ReadInspectionOptions();
    options.straight = true;
    ResultPresets presets = ReadResultPresets(PresetsReader::SettingDialog);
    presets.regulator = "  김 감사  ";
    // The third argument carries the checklist and notice hosts; the empty notice host reads back
    // as empty.
    ASSERT_TRUE(WriteSettingDialogValues(options, presets, {"db.example:8080", ""}));
    EXPECT_TRUE(ReadInspectionOptions().straight);
    EXPECT_EQ(ReadChecklistHost(), "db.example:8080");
    EXPECT_EQ(ReadNoticeHost(), "");
    // The dialog's reguOrgan of 0 is now stored, so the base-info form no longer gets its own
    // default of 2.
    EXPECT_EQ(ReadResultPresets(PresetsReader::BaseInfoForm).reguOrgan, 0);
    // The blanks around the saved regulator do not survive the round trip.
    EXPECT_EQ(ReadResultPresets(PresetsReader::BaseInfoForm).regulator, "김 감사");

    ASSERT_TRUE(WriteExportAsXlsx(true));
    EXPECT_TRUE(ReadExportAsXlsx());
    EXPECT_TRUE(ReadInspectionOptions().straight);  // the dialog's keys stay

    // Replaces the whole file: an unknown ExportFormat counts as not xlsx, IsDetail=2 counts as
    // true, and an overlong date is cut to its first 21 characters.
    WriteIni("[Setting]\r\nIsDetail=2\r\nLatestUpdateDate=2026-12-11-and-far-too-long\r\nExportFormat=csv\r\n");
    EXPECT_FALSE(ReadExportAsXlsx());
    EXPECT_TRUE(ReadInspectionOptions().isDetail);
    EXPECT_EQ(ReadLatestUpdateDate(), "2026-12-11-and-far-to");
}

// Text is accepted only as a host with an optional port from 1 to 65535; a missing port becomes
// 80, and empty parts, paths, user info and unbalanced brackets are refused.
TEST(ScxSetting, ServerAddresses) {
    struct Case {
        const char* text;
        const char* authority;  // nullptr: rejected
    } cases[] = {
        {"db.example.com", "db.example.com:80"},
        {"127.0.0.1:8080", "127.0.0.1:8080"},
        {"[::1]:81", "[::1]:81"},
        {"[::1]", "[::1]:80"},
        {"", nullptr},
        {":80", nullptr},
        {"host:", nullptr},
        {"host:0", nullptr},
        {"host:65536", nullptr},
        {"host:8x", nullptr},
        {"evil.com/path?x", nullptr},
        {"user@host", nullptr},
        {"[::1", nullptr},
    };
    for (const auto& c : cases) {
        auto address = ParseServerAddress(c.text);
        if (!c.authority) {
            EXPECT_FALSE(address) << c.text;
            continue;
        }
        ASSERT_TRUE(address) << c.text;
        EXPECT_EQ(address->Authority(), c.authority);
    }
    // The host writers store the text as given, not as the normalized authority: feed.example
    // reads back without :80.
    test::TempHome home;
    ASSERT_TRUE(WriteChecklistHost("127.0.0.1:9"));
    ASSERT_TRUE(WriteNoticeHost("feed.example"));
    EXPECT_EQ(ReadChecklistHost(), "127.0.0.1:9");
    EXPECT_EQ(ReadNoticeHost(), "feed.example");
}
