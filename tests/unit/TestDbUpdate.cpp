/*
 * Tests the checklist database update against a local test HTTP server, with a temporary home as
 * the data folder. The fixture points the checklist host at that server and builds the config from
 * settings. Each run drives a DbUpdateWorker, which fetches the five files in a fixed order, keeps
 * the previous file as a single .bak and reports steps and per-file outcomes to a recording
 * observer. The tests cover failed, invalid, older or oddly placed files, version ordering, the
 * per-folder lock, the time and rate limits, stopping and a lost connection. They also cover the
 * daily check, which follows a stored update flag and the last update date.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "core/dbupdate/checklist_database_files.h"
#include "core/dbupdate/daily_check.h"
#include "core/dbupdate/db_update_worker.h"
#include "platform/folders.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_http_server.h"

using namespace scx;

namespace {

// The order the run fetches the files in. It matches the request order checked in the first test
// and the indices of summary.outcomes, so index 2 is always filter.dat and index 3 is
// userchecklist.dat.
constexpr std::string_view kNames[] = {"windowchecklist.dat", "package.dat", "filter.dat",
                                       "userchecklist.dat", "fontchecklist.dat"};

// What a progress window would show, in order.
class RecordingObserver : public DbUpdateObserver {
public:
    // Called from the worker thread, so it records under the mutex. The promise is fulfilled at
    // most once and then reset, because a second set_value on the same promise would throw.
    void OnStep(int step, std::string_view text) override {
        std::lock_guard<std::mutex> lock(mutex);
        steps.push_back(step);
        texts.emplace_back(text);
        if (step == kStepWindowCheckList && firstFileStep) {
            firstFileStep->set_value();
            firstFileStep.reset();
        }
    }
    // Not locked: the tests read it only after the run has ended.
    void OnNoConnection() override { ++noConnection; }
    // Outcomes are kept in order. The details map keeps the last detail per file name, which the
    // version test searches.
    void OnFileDone(const DbFileInfo& file, DownloadOutcome outcome, std::string_view detail) override {
        outcomes.emplace_back(CheckListFileName(file.file), outcome);
        details[CheckListFileName(file.file)] = detail;
    }
    std::mutex mutex;
    std::vector<int> steps;
    std::vector<std::string> texts;
    int noConnection = 0;
    std::vector<std::pair<std::string_view, DownloadOutcome>> outcomes;
    std::map<std::string_view, std::string> details;
    // Armed only by the stop test, so that it can wait until the first file's step has begun
    // before stopping the worker.
    std::optional<std::promise<void>> firstFileStep;
};

class DbUpdateTest : public ::testing::Test {
protected:
    // The host must be written before the config is read, or the config would not name the test
    // server. The folder check ties every Local path to the data folder the run uses.
    void SetUp() override {
        server.ServeSampleDatabase();
        WriteChecklistHost(server.HostPort());
        config = DbUpdateConfigFromSettings();
        EXPECT_EQ(config.folder, home.Path());
    }
    // Drops any database a test loaded, so the next test's GetWindowCheckList loads it again from
    // its own files.
    void TearDown() override { ReleaseCheckListDatabase(); }

    // One run on the worker thread, as the dialog drives it.
    DbUpdateSummary RunWorker(RecordingObserver& observer) {
        // Start must succeed, and Join must return with the worker no longer running. The summary
        // is read only after the join, so it holds the complete run.
        DbUpdateWorker worker(databases);
        EXPECT_TRUE(worker.Start(config, observer));
        worker.Join();
        EXPECT_FALSE(worker.IsRunning());
        return worker.Summary();
    }
    // The path of a file in the data folder, which is also where the run writes.
    std::string Local(std::string_view name) const { return home.File(name); }

    test::TempHome home;
    test::TestHttpServer server;
    DbUpdateConfig config;
    CheckListDatabaseFiles databases;
};

// The exact step sequence of every run that gets past the version check, including runs with
// failed files, a timeout or a stop. Step 5 is reported before step 4.
const std::vector<int> kAllSteps = {0, 1, 2, 3, 5, 4, 6};

// Names in the data folder other than the database files, their backups and the update's lock:
// what a run left behind.
std::vector<std::string> Leftovers(const std::string& folder) {
    // A temporary file, or anything else the run created and did not remove, shows up here. The
    // version test expects the list to be empty.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Database files, their backups, the lock file and the settings file are expected in the
        // folder and are not counted.
        if (name.ends_with(".dat") || name.ends_with(".bak") || name == kDbUpdateLockName || name == "ScxSetting.ini")
            continue;
        names.push_back(name);
    }
    return names;
}

}  // namespace

// With no local files there is nothing to back up, so no .bak may appear. No .tmp may remain
// either, and exactly five requests are made, one per file in kNames order.
TEST_F(DbUpdateTest, FirstUpdatePutsTheFiveFilesInPlaceWithoutBackups) {
    RecordingObserver observer;
    DbUpdateSummary summary = RunWorker(observer);
    EXPECT_TRUE(summary.AllReplaced());
    EXPECT_EQ(observer.steps, kAllSteps);
    EXPECT_EQ(observer.texts.front(), "버전 체크중입니다.");
    EXPECT_EQ(observer.texts[4], "유저체크리스트 DB를 업데이트 중입니다.");
    EXPECT_EQ(observer.texts.back(), "업데이트가 완료되었습니다.");
    for (auto name : kNames) {
        EXPECT_EQ(test::ReadBytes(Local(name)), test::SampleDatabaseFile(name)) << name;
        EXPECT_FALSE(platform::FileExists(Local(name) + ".bak")) << name;
        EXPECT_FALSE(platform::FileExists(Local(name) + ".tmp")) << name;
    }
    std::vector<std::string> expected;
    for (auto name : kNames) expected.push_back("/cmmn/download.nis?type=file&filename=" + std::string(name));
    auto requests = server.Requests();
    // The server logs more after a tab on each line, so only the path and query are compared.
    for (auto& line : requests) line = line.substr(0, line.find('\t'));
    EXPECT_EQ(requests, expected);
    EXPECT_NE(GetWindowCheckList(), nullptr);
}

// Each file already has a backup "older". After the run, the backup must be the file that stood
// before the run, so only one generation is kept.
TEST_F(DbUpdateTest, SecondUpdateKeepsThePreviousFileAsTheOnlyBackup) {
    for (auto name : kNames) {
        test::WriteBytes(Local(name), "previous " + std::string(name));
        test::WriteBytes(Local(name) + ".bak", "older");
    }
    // A database loaded before the update is dropped and loaded again from the new file.
    test::WriteBytes(Local("windowchecklist.dat"), test::SampleDatabaseFile("fontchecklist.dat"));
    // The window checklist holds a valid database here, so it loads before the update. That lets
    // the test see the pointer and the row count change once the new file is loaded.
    auto before = GetWindowCheckList();
    ASSERT_NE(before, nullptr);
    const std::string previousWindow = test::ReadBytes(Local("windowchecklist.dat"));

    RecordingObserver observer;
    EXPECT_TRUE(RunWorker(observer).AllReplaced());
    for (auto name : kNames) {
        EXPECT_EQ(test::ReadBytes(Local(name)), test::SampleDatabaseFile(name)) << name;
        std::string expectedBackup = name == "windowchecklist.dat" ? previousWindow : "previous " + std::string(name);
        EXPECT_EQ(test::ReadBytes(Local(name) + ".bak"), expectedBackup) << name;
    }
    auto after = GetWindowCheckList();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The row counts differ because the file loaded before the run had the font checklist's
    // content.
    EXPECT_NE(after->CheckList().GetRowCount(), before->CheckList().GetRowCount());
}

// Codes 500 and 404 and a dropped connection count as Failed, and unreadable bytes count as
// Invalid. The last case serves package.dat's content under filter.dat's name, which is also
// Invalid. In every case filter.dat and its backup stay untouched and the other four are replaced.
TEST_F(DbUpdateTest, AFailedOrInvalidFileIsSkippedAndTheOthersReplaced) {
    struct Case {
        const char* control;
        DownloadOutcome outcome;
    } cases[] = {
        {R"({"filter.dat": {"status": 500}})", DownloadOutcome::Failed},
        {R"({"filter.dat": {"status": 404}})", DownloadOutcome::Failed},
        {R"({"filter.dat": "drop"})", DownloadOutcome::Failed},
        {R"({"filter.dat": "garbage"})", DownloadOutcome::Invalid},
        {"{}", DownloadOutcome::Invalid},  // a record file of another kind, below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        server.SetControl(c.control);
        // Only the "{}" case sends the record file of another kind.
        server.ServeFile("filter.dat", std::string_view(c.control) == "{}"
                                           ? test::SampleDatabaseFile("package.dat")
                                           : test::SampleDatabaseFile("filter.dat"));
        for (auto name : kNames) {
            test::WriteBytes(Local(name), "old");
            test::WriteBytes(Local(name) + ".bak", "older");
        }
        RecordingObserver observer;
        DbUpdateSummary summary = RunWorker(observer);
        EXPECT_EQ(observer.steps, kAllSteps);
        EXPECT_EQ(observer.texts.back(), "업데이트가 완료되었습니다.");
        EXPECT_EQ(summary.outcomes[2], c.outcome);
        EXPECT_EQ(test::ReadBytes(Local("filter.dat")), "old");
        EXPECT_EQ(test::ReadBytes(Local("filter.dat.bak")), "older");
        EXPECT_FALSE(platform::FileExists(Local("filter.dat.tmp")));
        for (auto name : kNames) {
            if (name == "filter.dat") continue;
            EXPECT_EQ(test::ReadBytes(Local(name)), test::SampleDatabaseFile(name)) << name;
            // Each replaced file's backup is the "old" content written just before the run.
            EXPECT_EQ(test::ReadBytes(Local(name) + ".bak"), "old") << name;
        }
        // Releases the database after each case, since TearDown runs only once for the whole loop.
        ReleaseCheckListDatabase();
    }
}

// What stands at a file's name, and the version the server sends, decide what the run does with
// that file; the others are replaced as usual.
TEST_F(DbUpdateTest, EachFileIsCheckedAgainstWhatStandsInItsPlace) {
    // What stands at filter.dat's name before the run: a regular file, a symlink to a file in a
    // "shared" folder, nothing, a pipe at filter.dat.tmp, or a pipe at filter.dat itself.
    enum Place { File, Link, Missing, PipeAtOldTemporary, PipeInPlace };
    struct Case {
        const char* name;
        Place place;
        const char* localVersion;   // of the local filter.dat
        const char* serverVersion;  // of filter.dat on the server
        bool allowOlder;
        DownloadOutcome outcome;
        const char* detail;  // a part of the detail
    } cases[] = {
        {"newer", File, "2026121101", "2026121102", false, DownloadOutcome::Replaced, ""},
        {"the same", File, "2026121101", "2026121101", false, DownloadOutcome::Replaced, ""},
        {"older", File, "2026121101", "2026010101", false, DownloadOutcome::Older,
         "the server's version 2026010101 is older than the local 2026121101"},
        {"older by length", File, "2026121101", "99", false, DownloadOutcome::Older, "version 99 is older"},
        {"older, allowed", File, "2026121101", "2026010101", true, DownloadOutcome::Replaced,
         "the server's older version 2026010101 replaced 2026121101, as asked"},
        {"versions not numbers", File, "beta", "1", false, DownloadOutcome::Replaced, ""},
        {"a link to the file", Link, "2026121101", "2026121102", false, DownloadOutcome::Replaced, ""},
        {"a link to an older file", Link, "2026121101", "1", false, DownloadOutcome::Older, "version 1 is older"},
        {"no local file", Missing, "", "1", false, DownloadOutcome::Replaced, ""},
        {"a pipe at the old fixed temporary name", PipeAtOldTemporary, "", "1", false, DownloadOutcome::Replaced, ""},
        {"a pipe in the file's place", PipeInPlace, "", "1", false, DownloadOutcome::NotMoved, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with no database files in the folder.
        for (auto n : kNames) std::remove(Local(n).c_str());
        // A linked database is updated where the link leads; the link stays.
        const std::string shared = home.File("shared/filter.dat");
        if (c.place == Link) {
            platform::MakeFolder(home.File("shared"));
            // The link dangles until the shared file is written just below.
            ASSERT_EQ(symlink(shared.c_str(), Local("filter.dat").c_str()), 0);
        }
        if (c.place == File || c.place == Link)
            test::WriteBytes(c.place == Link ? shared : Local("filter.dat"),
                             test::SampleDatabaseFile("filter.dat", c.localVersion));
        const bool hasLocal = c.place == File || c.place == Link;
        if (c.place == PipeAtOldTemporary) {
            // The run must still replace the file without using or removing this pipe, as checked
            // further down.
            ASSERT_EQ(mkfifo(Local("filter.dat.tmp").c_str(), 0600), 0);
        }
        if (c.place == PipeInPlace) {
            ASSERT_EQ(mkfifo(Local("filter.dat").c_str(), 0600), 0);
        }
        const std::string before = hasLocal ? test::ReadBytes(Local("filter.dat")) : "";
        const std::string served = test::SampleDatabaseFile("filter.dat", c.serverVersion);
        server.ServeFile("filter.dat", served);
        config.allowOlder = c.allowOlder;

        RecordingObserver observer;
        DbUpdateSummary summary = RunWorker(observer);
        EXPECT_EQ(observer.steps, kAllSteps);
        EXPECT_EQ(summary.outcomes[2], c.outcome);
        EXPECT_EQ(summary.outcomes[3], DownloadOutcome::Replaced);
        const std::string& detail = observer.details["filter.dat"];
        // A case with a detail needs that text somewhere in the reported detail. A case without
        // one needs an empty detail.
        EXPECT_TRUE(*c.detail ? detail.find(c.detail) != std::string::npos : detail.empty()) << detail;
        struct stat st {};
        // lstat does not follow links, so S_ISLNK shows that the link itself is still in place
        // after the update.
        ASSERT_EQ(lstat(Local("filter.dat").c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), c.place == Link);
        if (c.outcome == DownloadOutcome::Replaced) {
            EXPECT_EQ(test::ReadBytes(Local("filter.dat")), served);
            // A missing backup reads as "(none)", so a run with no previous local file must leave
            // no backup behind.
            EXPECT_EQ(platform::ReadFileBytes(Local("filter.dat.bak")).value_or("(none)"), hasLocal ? before : "(none)");
        } else if (hasLocal) {
            // A file that is not replaced keeps its content and gets no backup.
            EXPECT_EQ(test::ReadBytes(Local("filter.dat")), before);
            EXPECT_FALSE(platform::FileExists(Local("filter.dat.bak")));
        } else {
            // The pipe in the file's place is left as it was and is removed here by the test.
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            std::remove(Local("filter.dat").c_str());
        }
        if (c.place == PipeAtOldTemporary) {  // not ours any more: left as it is
            ASSERT_EQ(lstat(Local("filter.dat.tmp").c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            std::remove(Local("filter.dat.tmp").c_str());
        }
        std::remove(Local("filter.dat.bak").c_str());
        if (c.place == Link) {
            std::remove(Local("filter.dat").c_str());
            std::filesystem::remove_all(home.File("shared"));
        }
        // After the test's own cleanup nothing may remain, including any temporary file the run
        // made.
        EXPECT_EQ(Leftovers(home.Path()), std::vector<std::string>());
        ReleaseCheckListDatabase();
    }
}

// Whole numbers compare by value: leading zeros are ignored and surrounding spaces are accepted.
// Thirty-digit values still order correctly, past the range of 64-bit integers. An empty, decimal
// or non-numeric side is never older, and "0" and "000" are equal.
TEST(DbUpdateVersions, OnlyWholeNumbersAreOrdered) {
    struct Case {
        const char* candidate;
        const char* current;
        bool older;
    } cases[] = {
        {"2026010101", "2026121101", true},  {"2026121101", "2026121101", false}, {"2026121102", "2026121101", false},
        {"99", "100", true},                 {"0099", "100", true},               {"100", "0099", false},
        {" 1 ", "2", true},                  {"", "2", false},                    {"1", "", false},
        {"1.5", "2", false},                 {"1", "2b", false},                  {"0", "000", false},
        {"123456789012345678901234567890", "123456789012345678901234567891", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOlderVersion(c.candidate, c.current), c.older) << c.candidate << " vs " << c.current;
}

// Two runs on one data folder (the agent's daily check, scx update, the workstation) would
// replace each other's files halfway: the second waits briefly for the first, then says so.
TEST_F(DbUpdateTest, OneUpdateAtATimePerDataFolder) {
    // The first lock is held with no wait. The second run waits 200 ms, gives up with
    // kUpdateRunningText, reports no step, sends no request and leaves the file untouched.
    test::WriteBytes(Local("filter.dat"), "old");
    DbUpdateLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(config.folder, 0, &error)) << error;
    config.lockWaitMs = 200;
    RecordingObserver observer;
    DbUpdateWorker second(databases);
    EXPECT_FALSE(second.Start(config, observer));
    EXPECT_EQ(second.LockError(), kUpdateRunningText);
    EXPECT_TRUE(observer.steps.empty());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(test::ReadBytes(Local("filter.dat")), "old");

    // A run that ends while the next one waits lets it go on.
    config.lockWaitMs = 10000;
    // The release comes 300 ms in, well within the 10000 ms wait, so this Start succeeds and the
    // run completes.
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first.Release();
    });
    EXPECT_TRUE(second.Start(config, observer));
    ending.join();
    second.Join();
    EXPECT_TRUE(second.Summary().AllReplaced());
    EXPECT_EQ(second.LockError(), "");

    // A run killed outright holds nothing: the lock goes with its process.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child takes the lock and reports the result through the pipe before pausing. The parent
    // cannot take the lock while the child lives, but can once it has been killed and reaped.
    pid_t child = fork();
    if (child == 0) {
        DbUpdateLock held;
        // The error argument may be null.
        char ok = held.Acquire(config.folder, 0, nullptr) ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    DbUpdateLock next;
    EXPECT_FALSE(next.Acquire(config.folder, 0, &error));
    EXPECT_EQ(error, kUpdateRunningText);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(next.Acquire(config.folder, 0, &error)) << error;
}

// Each file has its own limit, and the run one for all five: a run that has used it up fails the
// file at hand and fetches no more.
TEST_F(DbUpdateTest, TheRunHasATimeLimitOfItsOwn) {
    // Package.dat arrives a byte every half second. Its 60-second file limit is never reached, but
    // the 2-second run limit is. So windowchecklist.dat is replaced, package.dat fails, the last
    // three are never attempted and only two requests are made.
    server.SetControl(R"({"package.dat": {"trickle": 0.5}})");
    config.totalTimeoutS = 60;
    config.runTimeoutS = 2;
    test::WriteBytes(Local("filter.dat"), "old");
    RecordingObserver observer;
    DbUpdateSummary summary = RunWorker(observer);
    EXPECT_TRUE(summary.timedOut);
    EXPECT_EQ(observer.steps, kAllSteps);
    EXPECT_EQ(summary.outcomes[0], DownloadOutcome::Replaced);
    EXPECT_EQ(summary.outcomes[1], DownloadOutcome::Failed);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(summary.outcomes[i], DownloadOutcome::NotAttempted) << i;
    EXPECT_EQ(test::ReadBytes(Local("filter.dat")), "old");
    EXPECT_EQ(server.Requests().size(), 2u);
    // The programs' run limit is twice a file's.
    setenv(kDownloadTimeLimitVariable, "7", 1);
    EXPECT_EQ(DbUpdateConfigFromSettings().runTimeoutS, 14);
    unsetenv(kDownloadTimeLimitVariable);
    EXPECT_EQ(DbUpdateConfigFromSettings().runTimeoutS, 1200);
}

TEST_F(DbUpdateTest, AStalledAnswerFailsThatFileOnly) {
    // A 3-second delay against a 1-second stall limit fails package.dat only. Since no local copy
    // existed, none is created and no .tmp remains.
    server.SetControl(R"({"package.dat": {"delay": 3}})");
    config.stallTimeoutS = 1;
    RecordingObserver observer;
    DbUpdateSummary summary = RunWorker(observer);
    EXPECT_EQ(summary.outcomes[1], DownloadOutcome::Failed);
    EXPECT_EQ(summary.outcomes[0], DownloadOutcome::Replaced);
    EXPECT_EQ(summary.outcomes[4], DownloadOutcome::Replaced);
    EXPECT_FALSE(platform::FileExists(Local("package.dat")));
    EXPECT_FALSE(platform::FileExists(Local("package.dat.tmp")));
}

// A server that sends a byte every half second never stalls; the time limit of a file, or its
// minimum average rate, fails that file's download and leaves the local copy as it was.
TEST_F(DbUpdateTest, ATrickleFailsAtTheTimeLimitOrBelowTheMinimumRate) {
    // Both cases receive 2 bytes per second. The first fails at its 1-second time limit. The
    // second fails on the 100 bytes-per-second minimum rate, because a byte every half second
    // never reaches its 1-second stall limit.
    server.SetControl(R"({"filter.dat": {"trickle": 0.5}})");
    struct Case {
        int totalTimeoutS, minBytesPerS, stallTimeoutS;
    } cases[] = {{1, 1, 30}, {0, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalTimeoutS);
        config.totalTimeoutS = c.totalTimeoutS;
        config.minBytesPerS = c.minBytesPerS;
        config.stallTimeoutS = c.stallTimeoutS;
        test::WriteBytes(Local("filter.dat"), "old");
        RecordingObserver observer;
        DbUpdateSummary summary = RunWorker(observer);
        EXPECT_EQ(summary.outcomes[2], DownloadOutcome::Failed);
        EXPECT_EQ(summary.outcomes[3], DownloadOutcome::Replaced);
        EXPECT_EQ(test::ReadBytes(Local("filter.dat")), "old");
        EXPECT_FALSE(platform::FileExists(Local("filter.dat.tmp")));
        ReleaseCheckListDatabase();
    }
    // The programs' limit comes from the environment when it holds a number of seconds.
    EXPECT_EQ(DbUpdateConfigFromSettings().totalTimeoutS, DbUpdateConfig{}.totalTimeoutS);
    setenv(kDownloadTimeLimitVariable, "7", 1);
    EXPECT_EQ(DbUpdateConfigFromSettings().totalTimeoutS, 7);
    setenv(kDownloadTimeLimitVariable, "soon", 1);
    EXPECT_EQ(DbUpdateConfigFromSettings().totalTimeoutS, DbUpdateConfig{}.totalTimeoutS);
    unsetenv(kDownloadTimeLimitVariable);
}

// The server holds the first file's request for 30 seconds. The test waits for that file's step,
// then polls until the request has arrived, so Stop lands during the download.
TEST_F(DbUpdateTest, StopDuringADownloadEndsTheRunWithItsFinalStep) {
    server.SetControl(R"({"windowchecklist.dat": {"delay": 30}})");
    test::WriteBytes(Local("windowchecklist.dat"), "old");
    RecordingObserver observer;
    observer.firstFileStep.emplace();
    auto fileStep = observer.firstFileStep->get_future();
    DbUpdateWorker worker(databases);
    ASSERT_TRUE(worker.Start(config, observer));
    fileStep.wait();
    // Stop while the server sits on the request.
    while (server.Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    worker.Stop();
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    // A stopped run still reports every step. The file in progress fails, the rest are not
    // attempted, and the local file keeps its old content.
    EXPECT_EQ(observer.steps, kAllSteps);
    EXPECT_EQ(worker.Summary().outcomes[0], DownloadOutcome::Failed);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(worker.Summary().outcomes[i], DownloadOutcome::NotAttempted);
    EXPECT_EQ(test::ReadBytes(Local("windowchecklist.dat")), "old");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DbUpdateTest, NoConnectionEndsTheRunWithoutTouchingAFile) {
    // Nothing listens on this port, so every connection is refused.
    config.server.port = test::ClosedLoopbackPort();
    test::WriteBytes(Local("filter.dat"), "old");
    RecordingObserver observer;
    DbUpdateWorker worker(databases);
    // The window's own test: no worker starts.
    EXPECT_FALSE(worker.Start(config, observer));
    EXPECT_TRUE(observer.steps.empty());
    // The server went away between the window's test and the worker's: the run ends after step 0
    // and says so, so the window can close with its message.
    std::atomic<int> runFlag{1};
    // Calling the run directly skips Start's own check. The run reports only step 0, calls
    // OnNoConnection once and clears runFlag to 0.
    DbUpdateSummary summary = RunDbUpdate(config, databases, observer, runFlag);
    EXPECT_FALSE(summary.connected);
    EXPECT_EQ(observer.steps, std::vector<int>{0});
    EXPECT_EQ(observer.noConnection, 1);
    EXPECT_EQ(runFlag.load(), 0);
    EXPECT_EQ(test::ReadBytes(Local("filter.dat")), "old");
    EXPECT_TRUE(server.Requests().empty());
}

// A missing or empty flag updates and is written as "N". "Y" updates and stays. "N" or any other
// value means no update and is left as it is. In every case the date becomes the check's date.
TEST_F(DbUpdateTest, DailyCheckFollowsUpdateFlagAndDate) {
    struct Case {
        const char* flag;  // nullptr: no key
        bool updates;
        const char* flagAfter;
    } cases[] = {
        {nullptr, true, "N"},
        {"", true, "N"},
        {"Y", true, "Y"},
        {"N", false, "N"},
        {"yes", false, "yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "(missing)");
        // Removing the settings file makes a missing flag really missing.
        std::remove(GetSettingFilePath().c_str());
        if (c.flag) WriteUpdateFlag(c.flag);
        WriteLatestUpdateDate("2026-12-10");
        int runs = 0;
        // The update runs a real worker and counts each call, so the test can check whether the
        // daily check ran it.
        auto update = [&] {
            RecordingObserver observer;
            EXPECT_TRUE(RunWorker(observer).AllReplaced());
            ++runs;
            return true;
        };
        EXPECT_EQ(RunDailyUpdateCheck("2026-12-11", update), c.updates);
        EXPECT_EQ(runs, c.updates ? 1 : 0);
        EXPECT_EQ(ReadUpdateFlag(), c.flagAfter);
        EXPECT_EQ(ReadLatestUpdateDate(), "2026-12-11");
        // A second start on the same day checks nothing and writes nothing.
        const std::string before = test::ReadBytes(GetSettingFilePath());
        EXPECT_FALSE(RunDailyUpdateCheck("2026-12-11", update));
        EXPECT_EQ(test::ReadBytes(GetSettingFilePath()), before);
        // The next day: "N" (written by the first check when the flag was empty) means no update.
        EXPECT_EQ(RunDailyUpdateCheck("2026-12-12", update), std::string(c.flagAfter) == "Y");
        for (auto name : kNames) std::remove(Local(name).c_str());
        ReleaseCheckListDatabase();
    }
}

// A failed update (no server, a file not replaced) leaves the day undone, once or every day.
TEST_F(DbUpdateTest, AFailedUpdateIsTriedAgainAtTheNextStart) {
    // An update returning false still makes the check return true, but the flag and date stay as
    // they were. So the same day's next start runs it again, and only that successful run writes
    // "N" in place of an empty flag, along with the date.
    for (const char* flag : {"", "Y"}) {
        SCOPED_TRACE(flag);
        std::remove(GetSettingFilePath().c_str());
        WriteUpdateFlag(flag);
        WriteLatestUpdateDate("2026-12-10");
        int runs = 0;
        EXPECT_TRUE(RunDailyUpdateCheck("2026-12-11", [&] { ++runs; return false; }));
        EXPECT_EQ(ReadUpdateFlag(), flag);
        EXPECT_EQ(ReadLatestUpdateDate(), "2026-12-10");
        EXPECT_TRUE(RunDailyUpdateCheck("2026-12-11", [&] { ++runs; return true; }));
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(ReadUpdateFlag(), *flag ? flag : "N");
        EXPECT_EQ(ReadLatestUpdateDate(), "2026-12-11");
    }
}
