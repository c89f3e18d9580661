// scx update [--host HOST[:PORT]] [--daily] [--allow-older]: fetches the five checklist database
// files from the database server into the data folder, keeping each previous file as ".bak", with
// the update's step texts as progress.

#include <csignal>
#include <iostream>

#include "cli/server_option.h"
#include "core/dbupdate/checklist_database_files.h"
#include "core/dbupdate/daily_check.h"
#include "core/dbupdate/db_update_worker.h"

namespace scx::cli {
namespace {

// Ctrl+C stops the run: the transfer is abandoned and its temporary dropped, the files not yet
// fetched stay as they were.
DbUpdateWorker* g_worker = nullptr;
// Set by the handler and read only after the worker has joined. This is what tells a Ctrl+C stop
// apart from the other ways a run can end.
volatile std::sig_atomic_t g_interrupted = 0;
// Stop is called on the worker directly from the handler. g_worker is null outside RunUpdate, so a
// signal then changes only the flag.
extern "C" void StopUpdate(int) {
    g_interrupted = 1;
    if (g_worker) g_worker->Stop();
}

// Prints each step as the worker reports it, and names the files that were not replaced.
class PrintingObserver : public DbUpdateObserver {
public:
    void OnStep(int step, std::string_view text) override {
        // For example, "[2/5] text" when kLastDbUpdateStep is 5; std::endl flushes each step so
        // that progress shows while the transfer runs.
        std::cout << "[" << step << "/" << kLastDbUpdateStep << "] " << text << std::endl;
    }
    // Only recorded here; RunUpdate reads it after the lock, start, stop and time-limit checks.
    void OnNoConnection() override { noConnection = true; }
    void OnFileDone(const DbFileInfo& file, DownloadOutcome outcome, std::string_view detail) override {
        // A Replaced file reaches stdout only when it has a detail. Every other outcome goes to
        // stderr, and an Older file also gets a hint naming --allow-older.
        if (outcome == DownloadOutcome::Replaced) {
            // Only an older version put in place as asked has something to say.
            if (!detail.empty()) std::cout << CheckListFileName(file.file) << ": " << PrintableText(detail) << std::endl;
            return;
        }
        std::cerr << "scx update: " << CheckListFileName(file.file) << ": " << DownloadOutcomeText(outcome);
        if (!detail.empty()) std::cerr << " (" << PrintableText(detail) << ")";
        if (outcome == DownloadOutcome::Older) std::cerr << "; --allow-older replaces it";
        std::cerr << "\n";
    }
    bool noConnection = false;
};

constexpr Option kOptions[] = {
    {"--host", "HOST[:PORT]", "the database server (default: ChecklistHost of [Server] in ScxSetting.ini)"},
    {"--daily", "",
     "the agent's start-up check: update only when UpdateFlag and\n"
     "LatestUpdateDate of ScxSetting.ini say an update is due today"},
    {"--allow-older", "", "replace a database also by an older version from the server"},
};

class UpdateCommand : public Command {
public:
    std::string_view Name() const override { return "update"; }
    std::string_view Description() const override {
        return "download the checklist database files from the database server";
    }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "Fetches windowchecklist, package, filter, userchecklist and fontchecklist.dat into\n"
               "the data folder; each previous file is kept as NAME.bak. A file that fails to\n"
               "download, is not a valid database file or is an older version than the local one\n"
               "(without --allow-older) leaves the local copy as it was.\n"
               "A file's download fails when it averages below 512 bytes/s over 30 s or takes longer\n"
               "than 600 s, and the run stops after 1200 s (SCX_DOWNLOAD_TIME_LIMIT=SECONDS sets the\n"
               "file's limit, the run's being twice it). Ctrl+C stops the run. One update at a time\n"
               "per data folder: another one running is waited for 2 s, then the run gives up.\n"
               "--daily records the day as done only when every file was replaced.\n"
               "Exit status 1 when the server cannot be reached, another update is running or a\n"
               "file was not replaced.";
    }

    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (!args.Positionals().empty()) return UsageError(*this, "unexpected argument " + args.Positionals()[0]);
        int exitCode = kExitOk;
        // ServerFromArgs stores the exit code to use in exitCode when it yields no server, whether
        // through bad usage or a failure.
        auto server = ServerFromArgs(*this, args, ReadChecklistHost(), "ChecklistHost", exitCode);
        if (!server) return exitCode;
        DbUpdateConfig config = DbUpdateConfigFromSettings();
        config.server = *server;
        config.allowOlder = args.Has("--allow-older");
        if (!args.Has("--daily")) return RunUpdate(config);
        // The lambda's true means the run succeeded, which per the notes is when the day is
        // recorded as done. exitCode is captured by reference so the run's status comes back out.
        // When no update is due, the exit status stays kExitOk.
        bool ran = RunDailyUpdateCheck(TodayText(), [&] {
            exitCode = RunUpdate(config);
            return exitCode == kExitOk;
        });
        if (!ran) std::cout << "no update due today\n";
        return exitCode;
    }

private:
    // The checks run in a fixed order: lock errors, a failed start, a Ctrl+C stop, the run's time
    // limit, a lost connection, and last whether every file was replaced, any file not replaced
    // giving exit 1.
    int RunUpdate(const DbUpdateConfig& config) {
        CheckListDatabaseFiles databases;
        DbUpdateWorker worker(databases);
        PrintingObserver observer;
        // The worker is published before the handler goes in and withdrawn after the previous
        // handler is back, so StopUpdate never calls into a worker outside this frame.
        g_worker = &worker;
        auto previous = std::signal(SIGINT, StopUpdate);
        bool started = worker.Start(config, observer);
        // Join only after a successful Start; otherwise there is no thread to wait for.
        if (started) worker.Join();
        std::signal(SIGINT, previous);
        g_worker = nullptr;
        // The "another update is running" text is matched exactly so the data folder can be added
        // to it; any other lock error is reported as it is.
        if (worker.LockError() == kUpdateRunningText)
            return Failure(*this, std::string(kUpdateRunningText) + " (" + config.folder + ")");
        if (!worker.LockError().empty()) return Failure(*this, worker.LockError());
        if (!started)
            return Failure(*this, std::string(kCheckConnectionText) + " (" + config.server.Authority() + ")");
        if (g_interrupted) return Failure(*this, "stopped; the files not fetched were left as they were");
        if (worker.Summary().timedOut)
            return Failure(*this, "the update's time limit of " + std::to_string(config.runTimeoutS) +
                                      " s was reached; the files not fetched were left as they were");
        if (observer.noConnection)
            return Failure(*this, std::string(kCheckConnectionText) + " (" + config.server.Authority() + ")");
        return worker.Summary().AllReplaced() ? kExitOk : kExitFailure;
    }
};

}  // namespace

std::unique_ptr<Command> MakeUpdateCommand() { return std::make_unique<UpdateCommand>(); }

}  // namespace scx::cli
