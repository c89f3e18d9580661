// The agent program's Qt-free parts: the single-instance lock and the result list's texts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "agent/app/result_list.h"
#include "agent/app/single_instance.h"
#include "core/list_texts.h"
#include "tests/support/temp_home.h"

namespace scx {
namespace {

class RuntimeDir : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", home_.Path().c_str(), 1); }
    test::TempHome home_;
};

TEST_F(RuntimeDir, SecondHolderIsRefusedUntilTheFirstEndsEvenByACrash) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock lock("ScxTestLock");
        char ok = lock.Acquire() ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();  // killed below: the lock must not outlive the process
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');

    SingleInstanceLock second("ScxTestLock");
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.AlreadyRunning());

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    SingleInstanceLock third("ScxTestLock");
    EXPECT_TRUE(third.Acquire());
    EXPECT_EQ(third.LockPath(), home_.Path() + "ScxTestLock.lock");
}

// Without XDG_RUNTIME_DIR the lock lies in /tmp, where another user may have made its folder
// first: only a folder of the user's own that nobody else may enter is used.
TEST(RuntimeFolder, OnlyAFolderOfTheUsersOwnThatOthersCannotEnter) {
    test::TempHome home;
    const std::string own = home.File("own");
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* problem;  // a part of the reason; empty: usable
    } cases[] = {
        {"missing", [](const std::string&) {}, ""},
        {"0700", [](const std::string& p) { mkdir(p.c_str(), 0700); }, ""},
        {"0777", [](const std::string& p) { mkdir(p.c_str(), 0700), chmod(p.c_str(), 0777); },
         "is open to other users (mode 0777, 0700 wanted)"},
        {"0750", [](const std::string& p) { mkdir(p.c_str(), 0750), chmod(p.c_str(), 0750); }, "mode 0750"},
        {"link", [&](const std::string& p) { mkdir(own.c_str(), 0700), (void)!symlink(own.c_str(), p.c_str()); },
         "is a symbolic link"},
        {"file", [](const std::string& p) { test::WriteBytes(p, ""); }, "is not a folder"},
        {"another user's", [](const std::string& p) { mkdir(p.c_str(), 0700), (void)!chown(p.c_str(), 65534, 65534); },
         "belongs to another user (uid 65534)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "another user's" && geteuid() != 0) continue;  // needs root to give away
        const std::string folder = home.File(std::string("run-") + c.name);
        c.make(folder);
        const std::string problem = platform::PrivateFolderProblem(folder);
        if (*c.problem) {
            EXPECT_NE(problem.find(folder + " "), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            continue;
        }
        EXPECT_EQ(problem, "");
        struct stat st {};
        ASSERT_EQ(lstat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // Nothing was mended: the open folder is still open, the link still a link.
    struct stat st {};
    ASSERT_EQ(stat(home.File("run-0777").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
    ASSERT_EQ(lstat(home.File("run-link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(ResultList, CellsRowNumbersAndTheMissingFolderMessage) {
    std::vector<std::string> row = {"1", "101", "Acme", "Tool", "1", "t.exe", "tool.exe", "애크미", "툴", "1000",
                                    "C:\\App\\", "2017-04-18", "SN-1", "3", "10", "g", "1", "-", "2017-04-01"};
    EXPECT_EQ(ResultListCells(row), (std::vector<std::string_view>{"1", "폰트", "애크미", "툴", "SN-1", "2017-04-01",
                                                              "2017-04-18", "tool.exe", "C:\\App\\", ""}));
    row[13] = "9";
    row[17] = "note";
    EXPECT_EQ(ResultListCells(row)[1], "9");
    EXPECT_EQ(ResultListCells(row)[9], "note");
    row.pop_back();
    EXPECT_TRUE(ResultListCells(row).empty());

    EXPECT_EQ(RowNumberWidth(999), 3);
    EXPECT_EQ(RowNumberWidth(1000), 4);
    EXPECT_EQ(RowNumberWidth(1200), 4);
    EXPECT_EQ(RowNumberWidth(12000), 5);

    EXPECT_EQ(MissingFolderMessage("C:\\App\\", "app.exe"), "C:\\App\\\\app.exe 가 존재하지 않습니다.");
    EXPECT_EQ(MissingFolderMessage("C:\\App\\", "-"), "C:\\App\\ 가 존재하지 않습니다.");
}

TEST(ResultList, CsvAppendsInCodePage949WithCrLf) {
    test::TempHome home;
    std::vector<std::vector<std::string>> rows = {
        {"001", "1", "상용", "Acme", "Tool 1,234", "-", "d1", "d2", "t.exe", "C:\\A\\", "비고는 없다"}};
    std::string text = ResultListCsvText(rows);
    EXPECT_EQ(text, "001,1,상용,Acme,\"Tool 1,234\",-,d1,d2,t.exe,C:\\A\\\r\n");
    ASSERT_TRUE(AppendResultListCsv(home.File("a"), text));
    ASSERT_TRUE(AppendResultListCsv(home.File("a.csv"), text));  // the file picked again: the same file
    std::string once = "001,1,\xBB\xF3\xBF\xEB,Acme,\"Tool 1,234\",-,d1,d2,t.exe,C:\\A\\\r\n \r\n";
    EXPECT_EQ(test::ReadBytes(home.File("a.csv")), once + once);
    EXPECT_FALSE(std::filesystem::exists(home.File("a.csv.csv")));
    ASSERT_TRUE(AppendResultListCsv(home.File("empty"), ResultListCsvText({})));
    EXPECT_EQ(test::ReadBytes(home.File("empty.csv")), " \r\n");
}

// RFC 4180 cells: a comma, quote, CR or LF keeps its cell quoted, so a line break never splits the
// row; a value a spreadsheet program would run as a formula starts with "'".
TEST(ResultList, CsvQuotesCellsAndNeutralisesFormulas) {
    struct Case {
        std::string value, cell;
    } cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"A\nB", "\"A\nB\""},
        {"A\rB", "\"A\rB\""},
        {"A\r\nB", "\"A\r\nB\""},
        {"=2*3", "'=2*3"},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(1)", "'@SUM(1)"},
        {"=1,2", "\"'=1,2\""},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"-", "-"},  // the records' "none"
        {"", ""},
        {"a=b", "a=b"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> row(10, "x");
        row[4] = c.value;
        EXPECT_EQ(ResultListCsvText({row}), "x,x,x,x," + c.cell + ",x,x,x,x,x\r\n") << c.value;
    }
}

}  // namespace
}  // namespace scx
