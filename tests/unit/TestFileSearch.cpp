// The file search on its thread over a small target: what it finds, its progress, stopping it,
// and the spreadsheet export. Runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "agent/search/file_search.h"
#include "agent/search/file_search_export.h"
#include "platform/codepage.h"
#include "platform/target/target.h"
#include "tests/support/target_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

namespace scx {
namespace {

// Records what FileSearchThread reports. When holdAfterFirst is set, OnFound blocks on the search
// thread after storing a row until Release, so a test can stop the search at a known point. rows
// and released change under mutex_, while total, steps and done are read only after the thread is
// joined.
class Collector : public FileSearchObserver {
public:
    void OnTotal(int units) override { total = units; }
    void OnStep() override { ++steps; }
    // Notifies before it waits, so WaitForRow on the test thread wakes as soon as a row is stored;
    // one condition variable serves both waits.
    void OnFound(const FoundFileRow& row) override {
        std::unique_lock lock(mutex_);
        rows.push_back(row);
        found.notify_all();
        found.wait(lock, [this] { return !holdAfterFirst || released; });
    }
    void OnDone() override { done = true; }
    // released is set under the lock before the notify, so a waiting OnFound cannot miss the
    // change.
    void Release() {
        std::lock_guard lock(mutex_);
        released = true;
        found.notify_all();
    }
    void WaitForRow() {
        std::unique_lock lock(mutex_);
        found.wait(lock, [this] { return !rows.empty(); });
    }

    // total starts at -1, so a missing OnTotal call shows.
    int total = -1, steps = 0;
    bool done = false, holdAfterFirst = false, released = false;
    std::vector<FoundFileRow> rows;
    std::mutex mutex_;
    std::condition_variable found;
};

// Three .hwp files of 1 MiB, 1 MiB less one byte and zero bytes, one in a subfolder and one with a
// leading dot, plus a .txt file and an empty folder. A failed OpenTarget shows as a null result,
// which each test asserts against.
std::unique_ptr<target::Target> Sample(test::TargetBuilder& builder) {
    builder.AddFile("C:\\Docs\\report.hwp", std::string(1048576, 'x'));
    builder.AddFile("C:\\Docs\\Deep\\notes.HWP", std::string(1048575, 'y'));
    builder.AddFile("C:\\Docs\\.hidden.hwp", "");
    builder.AddFile("C:\\Docs\\letter.txt", "z");
    builder.AddFolder("C:\\Empty");
    std::string error;
    return target::OpenTarget({"wine:" + builder.WriteWinePrefix()}, &error);
}

// Sizes from 1048576 bytes show in MB and smaller ones in KB, both with one decimal. 1048575 bytes
// is 1023.999 KB, printed as 1024.0 KB yet kept in KB, and 5 GiB shows as 5120.0 MB.
TEST(FileSearch, SizeTexts) {
    EXPECT_EQ(FileSizeText(0), "0.0 KB");
    EXPECT_EQ(FileSizeText(1048576), "1.0 MB");
    EXPECT_EQ(FileSizeText(1048575), "1024.0 KB");
    EXPECT_EQ(FileSizeText(5ull << 30), "5120.0 MB");
}

TEST(FileSearch, FindsMatchingFilesWithTheirFoldersAndCountsTopFolders) {
    test::TargetBuilder builder;
    auto target = Sample(builder);
    ASSERT_TRUE(target);
    Collector collector;
    {
        // The root text carries a label after the drive and still searches drive C:. The extension
        // match ignores case, so notes.HWP matches *.hwp.
        FileSearchThread thread({target.get(), {"C:\\ - 로컬디스크"}, "*.hwp"}, collector);
        // Join returns once the search has ended, so the collector's fields are read below without
        // a lock.
        thread.Join();
    }
    EXPECT_TRUE(collector.done);
    // Top-level folders of C: Windows, Program Files, Docs, Empty (and what the prefix adds).
    EXPECT_GE(collector.total, 4);
    // One step per top-level folder counted in OnTotal.
    EXPECT_EQ(collector.steps, collector.total);
    std::vector<std::string> found;
    for (const auto& row : collector.rows) found.push_back(row.folder + row.name + " " + row.size);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"C:\\Docs\\.hidden.hwp 0.0 KB", "C:\\Docs\\Deep\\notes.HWP 1024.0 KB",
                                               "C:\\Docs\\report.hwp 1.0 MB"}));
}

// A typed text with a wildcard is a pattern as it stands; any other text finds every name that
// contains it, without regard to case, an exact name included.
TEST(FileSearch, TextWithoutWildcardFindsNamesContainingIt) {
    test::TargetBuilder builder;
    auto target = Sample(builder);
    ASSERT_TRUE(target);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"hwp", {".hidden.hwp", "notes.HWP", "report.hwp"}},
        {"EPO", {"report.hwp"}},
        {"letter.txt", {"letter.txt"}},
        {"*.txt", {"letter.txt"}},
        {"?eport.hwp", {"report.hwp"}},
        {"report", {"report.hwp"}},
        {"*port", {}},  // a pattern is kept as typed: nothing ends in "port"
    };
    for (const auto& [text, expected] : cases) {
        Collector collector;
        {
            FileSearchThread thread({target.get(), {"C:\\"}, text}, collector);
            thread.Join();
        }
        std::vector<std::string> names;
        for (const auto& row : collector.rows) names.push_back(row.name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected) << text;
    }
    // Text without a wildcard is wrapped in '*' on both sides; a pattern is left unchanged.
    EXPECT_EQ(SearchPattern("word"), "*word*");
    EXPECT_EQ(SearchPattern("*.hwp"), "*.hwp");
}

TEST(FileSearch, StopEndsTheSearchAndTheThreadWaitsForIt) {
    test::TargetBuilder builder;
    for (int i = 0; i < 20; ++i) builder.AddFile("C:\\Many\\f" + std::to_string(i) + ".dat", "");
    auto target = Sample(builder);
    Collector collector;
    collector.holdAfterFirst = true;
    {
        FileSearchThread thread({target.get(), {"C:\\"}, "*.dat"}, collector);
        // Stop is called while the search is blocked in its first OnFound. Release then lets that
        // call return, and the search ends without a second row but still calls OnDone.
        collector.WaitForRow();
        thread.Stop();
        collector.Release();
        // The destructor joins: the window's data outlives the search.
    }
    EXPECT_TRUE(collector.done);
    EXPECT_EQ(collector.rows.size(), 1u);
}

// The export is an HTML table saved with an .xls name in the given folder and encoded in CP949.
// The outcome is told through the prompter, and the tm fields set below reappear in the file name.
TEST(FileSearch, ExportIsOneTableInTheSpreadsheetFrame) {
    test::TempHome home;
    std::tm moment{};
    // tm_year counts years from 1900 and tm_mon counts months from 0.
    moment.tm_year = 117;
    moment.tm_mon = 3;
    moment.tm_mday = 18;
    moment.tm_hour = 9;
    moment.tm_min = 30;
    moment.tm_sec = 15;
    // -1 lets mktime decide daylight saving, so the fields set here are the local time read back
    // for the name.
    moment.tm_isdst = -1;
    std::time_t when = std::mktime(&moment);
    test::ScriptedPrompter prompter;
    // An empty row list saves nothing, returns an empty path and shows a message instead.
    EXPECT_EQ(SaveFileSearchExport(home.Path(), {}, prompter, ExportFormat::kXls, when), "");
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"저장할 내용이 없습니다."});

    std::string path =
        SaveFileSearchExport(home.Path(), {{"a<b>.hwp", "1.0 KB", "C:\\문서\\"}}, prompter, ExportFormat::kXls, when);
    EXPECT_EQ(path, home.Path() + "파일검색결과_2017년04월18일09시30분15초.xls");
    EXPECT_EQ(prompter.shown.back(), "엑셀 저장완료\n" + path);
    // The file is converted from CP949 to UTF-8 before comparing. '<' and '>' in a name are
    // escaped, and the name and folder cells carry a text number format.
    std::string text = platform::Utf8FromCp949(test::ReadBytes(path));
    EXPECT_EQ(text,
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">"
              "<style>.t{mso-number-format:\"\\@\"}</style>"
              "<table><tr><td colspan=8 align=left><font size=4><bold>파일검색결과</td></tr></table>"
              "<table border=1><tr><td bgcolor=ffbf02>파일명</td><td bgcolor=ffbf02>크기</td><td bgcolor=ffbf02>위치</td></tr>"
              "<tr><td class=t sdnum=\"1042;0;@\">a&lt;b&gt;.hwp</td><td>1.0 KB</td>"
              "<td class=t sdnum=\"1042;0;@\">C:\\문서\\</td></tr>\r\n</table>\n\r");
    // A folder that does not exist gives an empty path and a failure message.
    EXPECT_EQ(SaveFileSearchExport(home.File("missing/folder"), {{"x", "0.0 KB", "C:\\"}}, prompter, ExportFormat::kXls,
                                   when),
              "");
    EXPECT_EQ(prompter.shown.back(), "엑셀 저장실패");
}

}  // namespace
}  // namespace scx
