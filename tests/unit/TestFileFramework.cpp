/*
 * Exercises CFileFramework through CFileSample, a record file with a single-row #HEADER table and
 * a multi-row #ROWS table of tab-separated columns. Each test works under a test::TempHome, where
 * relative names resolve into the home's folders, and writes input with test::ScrambledFromText
 * before reading it back with Load, SaveAs and Save. The cases cover round trips, rejected input
 * that must leave empty tables, the grammar Load tolerates, holding the loaded file with
 * deny-write across saves, failed writes that must keep the previous bytes, read-only parameters,
 * and the warnings and .bak copy made when Load passes lines over.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>
#include <random>

#include "core/codec.h"
#include "core/file_framework.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// A record file of two sections, held open after Load like the result files.
class CFileSample : public CFileFramework {
public:
    // Sections are registered in the constructor, before any Load, and the returned pointers give
    // the tests direct access to each table. The column text sets the field count that Load checks
    // rows against, three for each table here.
    explicit CFileSample(FileClassParams params = HeldParams()) : CFileFramework(params) {
        header = AddSection<CTableSingle>("#HEADER", "VERSION\tDATE\tNOTE");
        rows = AddSection<CTableMulti>("#ROWS", "ID\tNAME\tVER");
    }
    // Loads from the CheckOut RST folder and keeps the file open read-write while denying others
    // write access, which is why a second object's Load of the same path returns 0.
    static FileClassParams HeldParams() {
        FileClassParams p;
        p.folder = DefaultFolder::CheckOutRst;
        p.loadAccess = platform::Access::ReadWrite;
        p.loadShare = platform::Share::DenyWrite;
        return p;
    }
    // Turns off holding and writing, so Load closes the file after reading, and Save, SaveAs and
    // ResetTable refuse, as the read-only test checks.
    static FileClassParams ReadOnlyParams() {
        FileClassParams p;
        p.keepOpen = false;
        p.writable = false;
        return p;
    }
    CTableSingle* header;
    CTableMulti* rows;
};

// Encodes plain record text into the scrambled form Load expects; the "plain text" case of the
// failed-load test shows that unencoded bytes are rejected.
std::string Sample(std::string_view body) { return test::ScrambledFromText(body); }

// A well-formed file whose last line is "#ROWS_END\r\n", 11 bytes, which the save test cuts off to
// splice in an added row.
constexpr std::string_view kGood =
    "#HEADER_START\r\n1\t20261211\tnote\r\n#HEADER_END\r\n"
    "#ROWS_START\r\n1\tWord\t2.0\r\n2\t\xED\x95\x9C\xEA\xB8\x80\t-\r\n#ROWS_END\r\n";

}  // namespace

// The fixed seed 3 makes the 300 rows repeatable. Each value is 1 to 12 pieces from an alphabet
// that holds a space, multibyte UTF-8, '#' and ';', so none of these may break the record format.
TEST(FileFramework, SaveAsThenLoadGivesEqualTables) {
    test::TempHome home;
    CFileSample out;
    std::mt19937 rng(3);
    const std::string alphabet[] = {"a", "Z", "7", " ", "\xED\x95\x9C", "\xEA\xB8\x80", "-", "#", ";"};
    out.header->AddRow({"3", "20261211", "\xED\x97\xA4\xEB\x8D\x94"});
    for (int i = 0; i < 300; ++i) {
        RowValues row;
        for (int c = 0; c < 3; ++c) {
            std::string value;
            for (int n = 1 + rng() % 12; n > 0; --n) value += alphabet[rng() % std::size(alphabet)];
            row.push_back(value);
        }
        // AddRow returns the index of the new row, so the i-th row added sits at index i.
        ASSERT_EQ(out.rows->AddRow(row), i);
    }
    out.rows->AddRow({"x", "", "y"});  // an empty value comes back as "-"
    // With false the name is relative to the default folder, so the file lands in CheckOut/RST,
    // where the Load below finds it.
    ASSERT_EQ(out.SaveAs("sample.rst", false), 1);
    // GetPath stays empty after a SaveAs from an object that was never loaded.
    EXPECT_EQ(out.GetPath(), "");  // this class keeps its path on SaveAs

    CFileSample in;
    ASSERT_EQ(in.Load("sample.rst", false), 1);
    // Load stores the resolved full path, not the relative name it was given.
    EXPECT_EQ(in.GetPath(), home.File("CheckOut/RST/sample.rst"));
    EXPECT_EQ(in.header->GetRowText(0), out.header->GetRowText(0));
    ASSERT_EQ(in.rows->GetRowCount(), out.rows->GetRowCount());
    // Rows are compared whole, so every field must come back byte for byte, multibyte text
    // included.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(*in.rows->GetRow(i), *out.rows->GetRow(i));
    // Row 300 is the one added with an empty middle value.
    EXPECT_EQ(in.rows->GetRowText(300), "x\t-\ty");
}

// Each malformed input must make Load return 0 without keeping partial tables, an open handle or a
// path.
TEST(FileFramework, FailedLoadsLeaveEmptyTablesAndNoFile) {
    test::TempHome home;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"zero-length file", ""},
        {"section missing", Sample("#HEADER_START\r\n1\r\n#HEADER_END\r\n")},
        {"end marker missing", Sample("#HEADER_START\r\n#HEADER_END\r\n#ROWS_START\r\n1\ta\tb\r\n")},
        {"end before start", Sample("#HEADER_START\r\n#HEADER_END\r\n#ROWS_END\r\n#ROWS_START\r\n")},
        {"plain text", "#HEADER_START\r\n#HEADER_END\r\n#ROWS_START\r\n#ROWS_END\r\n"},
        {"garbage", std::string("\x00\xFF\x13\x37garbage", 11)},
    };
    // A fresh object for each case, because a failed Load must leave a clean object; the same
    // bad.dat is overwritten each time.
    for (const auto& c : cases) {
        test::WriteBytes(home.File("bad.dat"), c.bytes);
        CFileSample f;
        EXPECT_EQ(f.Load(home.File("bad.dat"), true), 0) << c.what;
        EXPECT_EQ(f.rows->GetRowCount(), 0) << c.what;
        EXPECT_EQ(f.header->GetRowCount(), 0) << c.what;
        EXPECT_FALSE(f.IsFileOpen()) << c.what;
        EXPECT_EQ(f.GetPath(), "") << c.what;
    }
    // A name that does not exist under the default folder also returns 0.
    CFileSample missing;
    EXPECT_EQ(missing.Load("nothing-here.rst", false), 0);
}

TEST(FileFramework, LoadToleratesWhatTheGrammarAllows) {
    test::TempHome home;
    std::vector<std::pair<int, std::string>> skipped;
    test::WriteBytes(home.File("f.rst"),
                     Sample("junk before\r\n"
                            "#ROWS_START\r\n"
                            "1\tWord\t2.0\r\n"
                            "2\tExcel\r\n"              // one field short: dropped
                            "3\tPaint\t1\textra\r\n"    // one field too many: dropped
                            "4\tNote\t9.1\r\r\n"        // a CR inside the line goes
                            "#ROWS_END\r\n"
                            "between sections\r\n"
                            "#OTHER_START\r\nx\r\n#OTHER_END\r\n"
                            "#HEADER_START\r\n"
                            "1\t20260101\r\n"           // replaced by the next line
                            "2\r\n"                     // padded with "-"
                            "#HEADER_END\r\n"));
    CFileSample f;
    // Called once for each dropped row, with the table, the 0-based line and the text without its
    // line ending.
    f.SetSkipObserver([&](const CTable&, int line, const std::string& text) {
        skipped.emplace_back(line, text);
    });
    ASSERT_EQ(f.Load(home.File("f.rst"), true), 1);
    // Only "1\tWord\t2.0" and "4\tNote\t9.1" remain, so the second one is at index 1 with its
    // extra CR removed.
    EXPECT_EQ(f.rows->GetRowCount(), 2);
    EXPECT_EQ(f.rows->GetRowText(1), "4\tNote\t9.1");
    EXPECT_EQ(skipped, (std::vector<std::pair<int, std::string>>{{3, "2\tExcel"}, {4, "3\tPaint\t1\textra"}}));
    // The header keeps only its last line, "2", padded to three columns.
    EXPECT_EQ(f.header->GetRowText(0), "2\t-\t-");
    // The 0-based lines of #ROWS_START (1) and #ROWS_END (6).
    EXPECT_EQ(f.rows->startLine, 1);
    EXPECT_EQ(f.rows->endLine, 6);

    // Markers on adjacent lines: an empty single-row table.
    test::WriteBytes(home.File("g.rst"), Sample("#HEADER_START\r\n#HEADER_END\r\n#ROWS_START\r\n#ROWS_END\r\n"));
    CFileSample g;
    ASSERT_EQ(g.Load(home.File("g.rst"), true), 1);
    // Adjacent markers give a single-row table no row at all, not a padded one.
    EXPECT_EQ(g.header->GetRowCount(), 0);

    // A later duplicate marker overrides the earlier one.
    test::WriteBytes(home.File("h.rst"), Sample("#HEADER_START\r\n#HEADER_END\r\n#ROWS_START\r\n1\ta\tb\r\n"
                                                "#ROWS_START\r\n2\tc\td\r\n#ROWS_END\r\n"));
    CFileSample h;
    ASSERT_EQ(h.Load(home.File("h.rst"), true), 1);
    // Only the row after the second #ROWS_START is kept; the first start, which has no end of its
    // own, does not fail the load.
    EXPECT_EQ(h.rows->GetRowCount(), 1);
    EXPECT_EQ(h.rows->GetRowText(0), "2\tc\td");
}

// After Load, f holds the file, a second object cannot load it, and Save rewrites it in place
// without releasing it.
TEST(FileFramework, SaveRewritesTheHeldFileAndKeepsHoldingIt) {
    test::TempHome home;
    std::string path = home.File("f.rst");
    test::WriteBytes(path, Sample(kGood));
    CFileSample f;
    EXPECT_EQ(f.Save(), 0);  // nothing loaded
    ASSERT_EQ(f.Load(path, true), 1);
    EXPECT_TRUE(f.IsFileOpen());
    CFileSample other;
    EXPECT_EQ(other.Load(path, true), 0);  // held with deny-write by f

    f.rows->AddRow({"3", "Paint", "1"});
    ASSERT_EQ(f.Save(), 1);
    EXPECT_TRUE(f.IsFileOpen());
    EXPECT_EQ(other.Load(path, true), 0);  // still held after the save
    // The file on disk is decoded first because it is stored scrambled. The expected text is kGood
    // without its 11-byte "#ROWS_END\r\n", then the new row, then the end marker again.
    EXPECT_EQ(DecodeScrambledText(test::ReadBytes(path)),
              std::string(kGood.substr(0, kGood.size() - 11)) + "3\tPaint\t1\r\n#ROWS_END\r\n");
}

#ifndef _WIN32  // a file-size limit makes the write fail midway; Windows has none
// Adds 5000 rows so the new content exceeds a 4096-byte limit. Both Save and SaveAs over the same
// path must return 0 and leave the old bytes, and the object must still save once the limit is
// lifted.
TEST(FileFramework, FailedSaveKeepsThePreviousFile) {
    test::TempHome home;
    std::string path = home.File("f.rst");
    std::string good = Sample(kGood);
    test::WriteBytes(path, good);
    CFileSample f;
    ASSERT_EQ(f.Load(path, true), 1);
    for (int i = 0; i < 5000; ++i) f.rows->AddRow({std::to_string(i), "a long enough product name", "1.0"});

    // A file-size limit below the new content makes the write fail midway, as a full disk would.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored, so exceeding RLIMIT_FSIZE fails the write instead of ending the test
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so setrlimit can restore the old value afterwards.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    int saved = f.Save();
    int savedAs = f.SaveAs(path, true);
    // The limit and handler are restored before any check, so the final Save can write the full
    // content.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(saved, 0);
    EXPECT_EQ(savedAs, 0);
    EXPECT_EQ(test::ReadBytes(path), good);
    EXPECT_EQ(f.Save(), 1);  // and the file object is still usable
}
#endif

// With ReadOnlyParams two objects can load the same file at once, since neither keeps it open.
// Table lookup by name is case-sensitive and returns the registered pointer.
TEST(FileFramework, ReadOnlyClassesCloseTheFileAndRefuseToWrite) {
    test::TempHome home;
    test::WriteBytes(home.File("filter.dat"), Sample(kGood));
    CFileSample a(CFileSample::ReadOnlyParams()), b(CFileSample::ReadOnlyParams());
    ASSERT_EQ(a.Load("filter.dat", false), 1);
    ASSERT_EQ(b.Load("filter.dat", false), 1);
    EXPECT_FALSE(a.IsFileOpen());
    EXPECT_EQ(a.Save(), 0);
    EXPECT_EQ(a.SaveAs("copy.dat", false), 0);
    EXPECT_EQ(a.ResetTable("#ROWS", true), nullptr);
    EXPECT_EQ(a.GetTable("#ROWS"), a.rows);
    EXPECT_EQ(a.GetTable("#rows"), nullptr);
}

// What Load passes over is told with the file and line, and the first save over such a file keeps
// the previous one as NAME.bak, since the save drops those lines for good.
TEST(FileFramework, PassedOverLinesAreToldAndTheirFileKeptBeforeASave) {
    test::TempHome home;
    std::vector<std::string> warnings;
    // The sink is set through the class rather than an object, so it is reset to nullptr at the
    // end of the test.
    CFileFramework::SetWarningSink([&](const std::string& text) { warnings.push_back(text); });
    std::string path = home.File("f.rst");
    std::string before = Sample("#HEADER_START\r\n1\r\n#HEADER_END\r\n"
                                "#ROWS_START\r\n1\tWord\t2.0\r\n#ROWS_END\r\n"
                                "#ROWS_START\r\n5\tNote\t1\r\n3\tPaint\t1\textra\r\n#ROWS_END\r\n");
    test::WriteBytes(path, before);
    {
        CFileSample f;
        ASSERT_EQ(f.Load(path, true), 1);
        // One for the superseded section and one for the dropped row.
        EXPECT_EQ(f.SkippedLines(), 2);
        EXPECT_EQ(warnings, (std::vector<std::string>{
                                path + ": line 7: #ROWS occurs again; the earlier one is passed over",
                                path + ": line 9 skipped: it does not fit #ROWS (4 values, not 3)"}));
        warnings.clear();
        ASSERT_EQ(f.Save(), 1);
        // The backup holds the exact bytes that were read, still scrambled.
        EXPECT_EQ(test::ReadBytes(path + ".bak"), before);
        EXPECT_EQ(warnings, (std::vector<std::string>{path + ": lines were passed over; the previous file is kept as " +
                                                      path + ".bak"}));
        // The saved file has nothing more to lose: a second save leaves the backup alone.
        f.rows->AddRowText("6\tPad\t2", "\t");
        ASSERT_EQ(f.Save(), 1);
        EXPECT_EQ(test::ReadBytes(path + ".bak"), before);
    }
    // A clean file makes no backup.
    warnings.clear();
    // The header line "1" is padded rather than skipped, and an empty #ROWS section is valid, so
    // nothing is passed over and Save makes no backup.
    test::WriteBytes(home.File("clean.rst"), Sample("#HEADER_START\r\n1\r\n#HEADER_END\r\n#ROWS_START\r\n#ROWS_END\r\n"));
    CFileSample clean;
    ASSERT_EQ(clean.Load(home.File("clean.rst"), true), 1);
    ASSERT_EQ(clean.Save(), 1);
    EXPECT_FALSE(std::filesystem::exists(home.File("clean.rst.bak")));
    EXPECT_TRUE(warnings.empty());
    CFileFramework::SetWarningSink(nullptr);
}
