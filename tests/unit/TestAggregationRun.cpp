/*
 * Tests RunAggregation, which merges inspection-result files into one total list, along with the
 * package-file question asked before it. Each Fixture owns a TempHome, writes five results pc1 to
 * pc5 into the IPT check-out folder, and aims the target at out.tls. Recorder stands in for the
 * window: it logs status and progress texts and failures, and can clear the run flag or run a
 * callback at a chosen file. ScriptedPrompter answers questions in order and records what was
 * shown. The tests cover row order and content, package folding, bad inputs, cancellation, save
 * failures and the hold on the target.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "core/db/checklist_database.h"
#include "core/docs/file_tls.h"
#include "core/folders.h"
#include "hub/result/aggregation_run.h"
#include "platform/folders.h"
#include "tests/support/record_builders.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;
using Answer = Prompter::Answer;

namespace {

struct Recorder : AggregationReporter {
    void Status(std::string_view text) override { events.push_back(std::string(text)); }
    void Progress(int index, int count, std::string_view name) override {
        events.push_back(CountLabel(index, count) + " " + PercentLabel(index, count) + " " + std::string(name));
        // Indices start at 1, so the default stopAt of 0 never matches and the run is never
        // stopped.
        if (index == stopAt && flag) flag->store(0);
        // onFirst runs while the first file is merged, after the run has claimed the target, so a
        // test can act on the target mid-run.
        if (index == 1 && onFirst) onFirst();
    }
    void InputFailed(std::string_view name, std::string_view reason) override {
        failures.push_back(std::string(name) + ": " + std::string(reason));
    }
    void TargetFailed(std::string_view path, std::string_view reason) override {
        failures.push_back(std::string(path) + ": " + std::string(reason));
    }
    void HoldForReading() override { events.push_back("(hold)"); }
    std::vector<std::string> events;
    std::vector<std::string> failures;
    std::function<void()> onFirst;
    int stopAt = 0;
    std::atomic<int>* flag = nullptr;
};

struct Fixture {
    Fixture() {
        // The IPT folder lies under SCX_HOME, which home has already set because members are
        // constructed before this body runs.
        EnsureFolder(GetCheckOutFolder("IPT"));
        for (int i = 1; i <= 5; ++i) {
            std::string name = "pc" + std::to_string(i) + ".ipt";
            test::WriteRecordFile(GetCheckOutFolder("IPT") + name,
                                  test::IptText(name, "0", {{.gubun = "2", .dbId = "20"}, {.dbId = "10"}}));
        }
        request.targetPath = home.File("out.tls");
    }
    test::TempHome home;
    AggregationRequest request;
    // The run flag: 1 lets the run go on, and 0 asks it to stop.
    std::atomic<int> running{1};
    Recorder reporter;
    test::ScriptedPrompter prompter;
};

}  // namespace

TEST(AggregationRun, MergesEveryFileSortsAndSaves) {
    Fixture f;
    // Names may be bare, to be found in the IPT folder, or full paths, and the progress texts show
    // each as given.
    f.request.names = {"pc1.ipt", "pc2.ipt", GetCheckOutFolder("IPT") + "pc3.ipt"};
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::Saved);
    // The window holds its texts before the run and after the save.
    EXPECT_EQ(f.reporter.events,
              (std::vector<std::string>{"(hold)", "패키지 작업을 준비 중입니다.", "pc1.ipt", "1/3 33.33% pc1.ipt",
                                        "pc2.ipt", "2/3 66.67% pc2.ipt", GetCheckOutFolder("IPT") + "pc3.ipt",
                                        "3/3 100.00% " + GetCheckOutFolder("IPT") + "pc3.ipt", "취합 완료",
                                        "(hold)"}));
    CFileTLS total;
    ASSERT_EQ(total.Load(f.request.targetPath, true), 1);
    EXPECT_EQ(total.Header().GetRowText(0), "2");
    // Three merged files give three PC rows.
    EXPECT_EQ(total.UserInfo().GetRowCount(), 3);
    // Sorted by GUBUN: the checklist program (added second) comes first and keeps its ID.
    EXPECT_EQ(total.SwList().GetRowText(0), "1\t1\t10\tAcme\tWord\t1000\t3\t-\t0\t-\t-\t-");
    // Both rows carry 3 for the three files, just as the package test's row carries 2 for its two.
    EXPECT_EQ(total.SwList().GetRowText(1), "0\t2\t20\tAcme\tWord\t1000\t3\t-\t0\t-\t-\t-");
    EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(AggregationRun, FoldsPackagesWithThePackageFileOfTheDataFolder) {
    Fixture f;
    // Package 500 bundles IDs 10 and 20, exactly the two programs every fixture file holds.
    test::WriteRecordFile(GetProgramFolder() + "package.dat",
                          test::RecordText({{"#HEADER", {"1"}},
                                            {"#PACKAGE", {"500\tSuiteCo\tSuite\t0\t-\t-\t-\t10;20"}},
                                            {"#SUB", {"500\tPro\t9000\t10;20;"}}}));
    // Released before and after so that this package.dat is read now and not carried into other
    // tests.
    ReleaseCheckListDatabase();
    // The package file loads, so no question is asked and the answer is to go on.
    EXPECT_TRUE(GoOnWithoutPackageFile(f.prompter));
    f.request.names = {"pc1.ipt", "pc2.ipt"};
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::Saved);
    CFileTLS total;
    ASSERT_EQ(total.Load(f.request.targetPath, true), 1);
    ASSERT_EQ(total.SwList().GetRowCount(), 1);
    // Both programs fold into a single package row whose product joins the package and sub names,
    // with the sub's price and a count of 2.
    EXPECT_EQ(total.SwList().GetRowText(0), "0\t0\t500\tSuiteCo\tSuite(Pro)\t9000\t2\t-\t0\t-\t-\t-");
    ReleaseCheckListDatabase();
}

TEST(AggregationRun, AsksWhetherToGoOnWithoutThePackageFile) {
    Fixture f;
    test::ScriptedPrompter stop({Answer::Yes});
    // This fresh home has no package file, so the question is asked. Yes to stopping means not
    // going on, and No means going on.
    EXPECT_FALSE(GoOnWithoutPackageFile(stop));
    EXPECT_EQ(stop.shown, (std::vector<std::string>{std::string(kAskStopWithoutPackages)}));
    test::ScriptedPrompter goOn({Answer::No});
    EXPECT_TRUE(GoOnWithoutPackageFile(goOn));
}

TEST(AggregationRun, AnUnreadableFileIsReportedAndSkipped) {
    Fixture f;
    // An empty file fails to load. It is named in the failures, the prompter shows one generic
    // message, and the other two files still save.
    test::WriteBytes(GetCheckOutFolder("IPT") + "bad.ipt", "");
    f.request.names = {"pc1.ipt", "bad.ipt", "pc2.ipt"};
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::Saved);
    EXPECT_EQ(f.prompter.shown, (std::vector<std::string>{"IPT open fail."}));
    EXPECT_EQ(f.reporter.failures, (std::vector<std::string>{"bad.ipt: the file is empty"}));
    CFileTLS total;
    ASSERT_EQ(total.Load(f.request.targetPath, true), 1);
    // Only the two good files give PC rows.
    EXPECT_EQ(total.UserInfo().GetRowCount(), 2);
}

TEST(AggregationRun, ARefusedPcAsksWhetherToStop) {
    Fixture f;
    // A PC section without its row cannot give a PC row.
    test::WriteRecordFile(GetCheckOutFolder("IPT") + "nopc.ipt",
                          test::RecordText({{"#HEADER", {"0"}}, {"#USERINFO", {}}, {"#SWLIST", {}}}));
    f.request.names = {"pc1.ipt", "nopc.ipt", "pc2.ipt"};
    test::ScriptedPrompter stop({Answer::Yes});
    // Yes to the stop question ends the run as Stopped with nothing written; No skips the file and
    // saves the rest.
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, stop), AggregationOutcome::Stopped);
    EXPECT_EQ(stop.shown, (std::vector<std::string>{"nopc.ipt 파일을 취합할 수 없습니다. 중지하시겠습니까?"}));
    EXPECT_FALSE(platform::FileExists(f.request.targetPath));
    test::ScriptedPrompter goOn({Answer::No});
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, goOn), AggregationOutcome::Saved);
}

// The window clears the flag from its own thread while the worker merges the second file.
// Also during the last file: the run stops before its save.
TEST(AggregationRun, ClearingTheRunFlagStopsBeforeTheNextFileAndWritesNothing) {
    // stopAt 2 stops in the middle; stopAt 5 stops on the last file, when only the save would
    // remain.
    for (int stopAt : {2, 5}) {
        Fixture f;
        f.request.names = {"pc1.ipt", "pc2.ipt", "pc3.ipt", "pc4.ipt", "pc5.ipt"};
        f.reporter.stopAt = stopAt;
        f.reporter.flag = &f.running;
        AggregationOutcome outcome{};
        // The run gets its own thread to mirror the window. Joining at once is enough because the
        // flag is cleared from inside Progress.
        std::thread worker([&] { outcome = RunAggregation(f.request, f.running, f.reporter, f.prompter); });
        worker.join();
        EXPECT_EQ(outcome, AggregationOutcome::Cancelled) << stopAt;
        // The last event is the progress for the file at which the flag was cleared, so no later
        // file was started.
        EXPECT_EQ(f.reporter.events.back(), CountLabel(stopAt, 5) + " " + PercentLabel(stopAt, 5) + " pc" +
                                                std::to_string(stopAt) + ".ipt");
        EXPECT_FALSE(platform::FileExists(f.request.targetPath)) << stopAt;
    }
}

TEST(AggregationRun, AFailedSaveIsReported) {
    Fixture f;
    f.request.names = {"pc1.ipt"};
    // A target inside a folder that does not exist cannot be written.
    f.request.targetPath = f.home.File("no/such/folder/out.tls");
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::SaveFailed);
    EXPECT_EQ(f.reporter.events.back(), "저장실패");
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    // Only the start of the message is checked; whatever follows it may vary.
    EXPECT_EQ(f.prompter.shown[0].rfind("MAKE TLS FAIL.", 0), 0u);
}

// Every kind of input that cannot be loaded is named with a reason; a run that loaded nothing
// writes nothing, so a good total list is never replaced by an empty one.
TEST(AggregationRun, InputsThatCannotBeLoadedAreNamedAndNothingIsWrittenFromNone) {
    Fixture f;
    const std::string folder = GetCheckOutFolder("IPT");
    // The good file's bytes, used to make the truncated and unreadable cases.
    std::string good = test::ReadBytes(folder + "pc1.ipt");
    int fifoWriter = -1;
    struct Case {
        std::string name;
        std::function<void(const std::string&)> make;
        bool needsNonRoot = false;
    } cases[] = {
        {"empty.ipt", [](const std::string& p) { test::WriteBytes(p, ""); }},
        {"random.ipt", [](const std::string& p) { test::WriteBytes(p, std::string("\x93\x01zq\xff\x00\x7f", 7)); }},
        {"truncated.ipt", [&](const std::string& p) { test::WriteBytes(p, good.substr(0, good.size() / 2)); }},
        {"wrong-marker.ipt",
         [](const std::string& p) {
             test::WriteRecordFile(p, test::RecordText({{"#HEADR", {"0"}}, {"#USERINFO", {}}, {"#SWLIST", {}}}));
         }},
        {"folder.ipt", [](const std::string& p) { std::filesystem::create_directory(p); }},
        // A writer keeps the pipe open, so opening it cannot wait for one.
        {"fifo.ipt",
         [&](const std::string& p) {
             mkfifo(p.c_str(), 0600);
             // Opened read-write and non-blocking, this end counts as a writer without waiting for
             // a reader, so the run's open of the pipe does not block.
             fifoWriter = open(p.c_str(), O_RDWR | O_NONBLOCK);
         }},
        {"unreadable.ipt",
         [&](const std::string& p) {
             test::WriteBytes(p, good);
             chmod(p.c_str(), 0);
         },
         true},
        {"missing.ipt", [](const std::string&) {}},
    };
    for (const auto& c : cases) {
        if (c.needsNonRoot && geteuid() == 0) continue;  // root reads a mode-000 file
        SCOPED_TRACE(c.name);
        c.make(folder + c.name);
        // The target is reset before each case so that any overwrite would show.
        test::WriteBytes(f.request.targetPath, "previous total list");
        Recorder alone;
        test::ScriptedPrompter prompter;
        f.request.names = {c.name};
        EXPECT_EQ(RunAggregation(f.request, f.running, alone, prompter), AggregationOutcome::NothingLoaded);
        // Two failures are expected: first the input with its reason, then the target, refused
        // because nothing loaded.
        ASSERT_EQ(alone.failures.size(), 2u);
        EXPECT_EQ(alone.failures[0].rfind(c.name + ": ", 0), 0u);
        // The reason after the name must not be empty.
        EXPECT_GT(alone.failures[0].size(), c.name.size() + 2);
        EXPECT_EQ(alone.failures[1], f.request.targetPath + ": no inspection result could be loaded; nothing was written");
        EXPECT_EQ(prompter.shown, (std::vector<std::string>{"IPT open fail."}));
        EXPECT_EQ(test::ReadBytes(f.request.targetPath), "previous total list");

        // Beside a good one: the good one is saved and the bad one still named.
        Recorder mixed;
        // The same bad file next to pc2.ipt: the run saves and names exactly the same failure for
        // the bad one.
        f.request.names = {c.name, "pc2.ipt"};
        EXPECT_EQ(RunAggregation(f.request, f.running, mixed, prompter), AggregationOutcome::Saved);
        ASSERT_EQ(mixed.failures.size(), 1u);
        EXPECT_EQ(mixed.failures[0], alone.failures[0]);
        CFileTLS total;
        ASSERT_EQ(total.Load(f.request.targetPath, true), 1);
        // Only pc2.ipt contributes a PC row.
        EXPECT_EQ(total.UserInfo().GetRowCount(), 1);
    }
    // The write end stays open until every case has run, so the pipe always has a writer.
    if (fifoWriter >= 0) close(fifoWriter);
}

// The target is held from the start of the run: a run on a file that another holds stops at once,
// and a file of that name that appears during the run is not overwritten.
TEST(AggregationRun, TheTargetIsClaimedBeforeTheWork) {
    Fixture f;
    f.request.names = {"pc1.ipt", "pc2.ipt"};
    test::WriteBytes(f.request.targetPath, "previous");
    {
        platform::LockedFile other;
        // Held by another with DenyWrite, the target makes the run fail before it merges anything,
        // and the previous content stays.
        ASSERT_TRUE(other.Open(f.request.targetPath, platform::Access::ReadWrite, platform::Share::DenyWrite));
        EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::SaveFailed);
        EXPECT_EQ(f.reporter.failures,
                  (std::vector<std::string>{f.request.targetPath + ": in use by another program"}));
        EXPECT_EQ(f.reporter.events.back(), "저장실패");
    }
    EXPECT_EQ(test::ReadBytes(f.request.targetPath), "previous");

    // Held by a run, the file refuses a second writer for as long as the run lasts.
    Recorder first;
    std::string secondError;
    first.onFirst = [&] {
        // Inside the run, another atomic write to the held target fails with the same reason the
        // run gives others.
        EXPECT_FALSE(platform::WriteFileAtomically(f.request.targetPath, "second", &secondError));
    };
    EXPECT_EQ(RunAggregation(f.request, f.running, first, f.prompter), AggregationOutcome::Saved);
    EXPECT_EQ(secondError, "in use by another program");

    // A missing target that another writer creates meanwhile stays theirs.
    std::filesystem::remove(f.request.targetPath);
    Recorder late;
    late.onFirst = [&] { test::WriteBytes(f.request.targetPath, "theirs"); };
    EXPECT_EQ(RunAggregation(f.request, f.running, late, f.prompter), AggregationOutcome::SaveFailed);
    EXPECT_EQ(test::ReadBytes(f.request.targetPath), "theirs");
    EXPECT_EQ(late.failures, (std::vector<std::string>{f.request.targetPath +
                                                        ": another program wrote a file of that name meanwhile"}));
}

// A total list is never written over a record file of another kind.
TEST(AggregationRun, RefusesToWriteOverAnotherKindOfRecordFile) {
    Fixture f;
    f.request.names = {"pc1.ipt"};
    // An existing .ipt file as the target is refused and left byte for byte.
    f.request.targetPath = GetCheckOutFolder("IPT") + "pc2.ipt";
    std::string before = test::ReadBytes(f.request.targetPath);
    EXPECT_EQ(RunAggregation(f.request, f.running, f.reporter, f.prompter), AggregationOutcome::SaveFailed);
    EXPECT_EQ(f.reporter.failures,
              (std::vector<std::string>{f.request.targetPath + ": holds a .ipt file; a .tls file is not written over it"}));
    EXPECT_EQ(test::ReadBytes(f.request.targetPath), before);

    // Nor over what is no file: a folder, or a pipe (which is never opened, so nothing waits).
    std::filesystem::create_directory(f.home.File("folder.tls"));
    // The pipe is only created: the run must refuse it without opening it, or it would wait for a
    // writer.
    mkfifo(f.home.File("pipe.tls").c_str(), 0600);
    for (const char* target : {"folder.tls", "pipe.tls"}) {
        Recorder refused;
        f.request.targetPath = f.home.File(target);
        EXPECT_EQ(RunAggregation(f.request, f.running, refused, f.prompter), AggregationOutcome::SaveFailed);
        EXPECT_EQ(refused.failures.size(), 1u) << target;
    }
}

// A package file that does not load folds nothing, so it brings the same question as a missing one.
TEST(AggregationRun, AnUnreadablePackageFileAsksLikeAMissingOne) {
    Fixture f;
    // Content that is not a record file, so the package file does not load.
    test::WriteBytes(GetProgramFolder() + "package.dat", "not a record file");
    ReleaseCheckListDatabase();
    test::ScriptedPrompter stop({Answer::Yes});
    EXPECT_FALSE(GoOnWithoutPackageFile(stop));
    EXPECT_EQ(stop.shown, (std::vector<std::string>{std::string(kAskStopWithoutPackages)}));
    ReleaseCheckListDatabase();
}
