#include "core/dbupdate/db_update.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/folders.h"
#include "base/trace.h"
#include "core/text_util.h"
#include "platform/file.h"
#include "platform/file_names.h"
#include "platform/folders.h"

namespace scx {

std::string_view DbUpdateStepText(int step) {
    switch (step) {
        case kStepVersionCheck: return "버전 체크중입니다.";
        case kStepWindowCheckList: return "체크리스트 DB를 업데이트 중입니다.";
        case kStepPackage: return "패키지 DB를 업데이트 중입니다.";
        case kStepFilter: return "필터 DB를 업데이트 중입니다.";
        case kStepFontCheckList: return "폰트리스트 DB를 업데이트 중입니다.";
        case kStepUserCheckList: return "유저체크리스트 DB를 업데이트 중입니다.";
        default: return "업데이트가 완료되었습니다.";
    }
}

std::string_view DownloadOutcomeText(DownloadOutcome outcome) {
    switch (outcome) {
        case DownloadOutcome::Replaced: return "replaced";
        case DownloadOutcome::Failed: return "download failed";
        case DownloadOutcome::Invalid: return "not a valid database file";
        case DownloadOutcome::NotMoved: return "could not be put in place";
        case DownloadOutcome::NotAttempted: return "not attempted";
        case DownloadOutcome::Older: return "older than the local file, which was kept";
    }
    return "";
}

DbUpdateConfig DbUpdateConfigFromSettings() {
    DbUpdateConfig config;
    if (auto server = ParseServerAddress(ReadChecklistHost())) config.server = *server;
    config.folder = GetProgramFolder();
    if (const char* limit = std::getenv(kDownloadTimeLimitVariable)) {
        long long seconds = ParseDigits(limit);
        if (seconds >= 1) {
            config.totalTimeoutS = static_cast<int>(std::min<long long>(seconds, 1 << 29));
            config.runTimeoutS = 2 * config.totalTimeoutS;
        }
    }
    return config;
}

bool DbUpdateSummary::AllReplaced() const {
    for (auto outcome : outcomes)
        if (outcome != DownloadOutcome::Replaced) return false;
    return connected;
}

bool IsOlderVersion(std::string_view candidate, std::string_view current) {
    auto number = [](std::string_view text) -> std::optional<std::string_view> {
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::nullopt;
        text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
        if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        const size_t digit = text.find_first_not_of('0');
        return digit == std::string_view::npos ? std::string_view() : text.substr(digit);
    };
    auto a = number(candidate), b = number(current);
    if (!a || !b) return false;
    // Any length of number: the shorter is the smaller, else the digits decide.
    return a->size() != b->size() ? a->size() < b->size() : *a < *b;
}

bool DbUpdateLock::Acquire(const std::string& folder, int waitMs, std::string* error) {
    const std::string path = folder + std::string(kDbUpdateLockName);
    EnsureFolder(folder);  // a data folder not made yet is the update's to fill; a failure shows below
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // Made as a new file only: two runs making it at once must end up holding one file.
        if (!platform::FileExists(path)) {
            platform::FileReplacement made;
            std::string reason;
            if (!made.Begin(path, &reason) || !made.Commit(true, false, &reason)) {
                if (!platform::FileExists(path)) {
                    if (error) *error = path + ": " + reason;
                    return false;
                }
            }
        }
        std::string reason;
        if (held_.Open(path, platform::Access::ReadWrite, platform::Share::DenyWrite, &reason)) return true;
        if (reason != platform::kFileInUse) {
            if (error) *error = path + ": " + reason;
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (error) *error = std::string(kUpdateRunningText);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string DbDownloadUrl(const ServerAddress& server, std::string_view fileName) {
    return "http://" + server.Authority() + "/cmmn/download.nis?type=file&filename=" +
           std::string(fileName);
}

bool IsServerReachable(const DbUpdateConfig& config) {
    return !config.server.host.empty() &&
           platform::CanConnect(config.server.host, config.server.port, config.connectTimeoutMs);
}

DownloadOutcome DownloadDatabaseFile(const DbUpdateConfig& config, const DbFileInfo& file,
                                     CheckListDatabaseAccess& databases,
                                     const std::atomic<int>& runFlag, std::string* detail) {
    const std::string name(CheckListFileName(file.file));
    const std::string path = config.folder + name;
    const std::string bak = path + ".bak";
    auto fail = [&](DownloadOutcome outcome, std::string text) {
        if (detail) *detail = std::move(text);
        return outcome;
    };

    // The answer goes to a temporary of this run's own: no other run writes into it, nothing that
    // sits at a fixed name (a pipe) can hold the run, and a killed run leaves nothing to trip on.
    // A target that is no regular file is refused before the download.
    platform::FileReplacement fresh;
    std::string error;
    if (!fresh.Begin(path, &error)) return fail(DownloadOutcome::NotMoved, path + ": " + error);

    platform::HttpRequest request;
    request.url = DbDownloadUrl(config.server, name);
    // No cache between here and the server may answer with an old copy.
    request.headers = {"Cache-Control: no-cache", "Pragma: no-cache"};
    request.connectTimeoutMs = config.connectTimeoutMs;
    request.stallTimeoutS = config.stallTimeoutS;
    request.minBytesPerS = config.minBytesPerS;
    request.totalTimeoutS = config.totalTimeoutS;
    request.runFlag = &runFlag;
    platform::HttpResult result = platform::HttpGetInto(request, fresh);
    if (!result.ok) return fail(DownloadOutcome::Failed, result.error);
    // An answer that is not a record file of its kind (an error page, a cut-off body) would leave
    // the programs without a loadable database: it is dropped like a failed download.
    const auto version = databases.LoadedVersion(file.file, fresh.ContentPath());
    if (!version) return fail(DownloadOutcome::Invalid, "the answer is not a valid " + name);
    // A server that went back to an old database would take away what the newer one finds.
    const auto local = databases.LoadedVersion(file.file, path);
    const bool older = local && IsOlderVersion(*version, *local);
    if (older && !config.allowOlder)
        return fail(DownloadOutcome::Older, "the server's version " + *version + " is older than the local " + *local);
    if (detail) detail->clear();
    std::remove(bak.c_str());
    // The backup is made as a second name of the current file, so the file never goes missing
    // while it is replaced; where the file system has no hard links it is renamed instead.
    bool linked = platform::LinkFile(path, bak);
    bool moved = !linked && platform::RenameFile(path, bak);
    if (!fresh.Commit(false, true, &error)) {
        if (moved) platform::RenameFile(bak, path);
        return fail(DownloadOutcome::NotMoved, "cannot write " + path + ": " + error);
    }
    if (older && detail) *detail = "the server's older version " + *version + " replaced " + *local + ", as asked";
    // The file and its backup are meant to be hidden from the user. Ordinary Linux files have no
    // hidden attribute (a leading dot would change the names the programs look for), so there is
    // nothing to set here.
    return DownloadOutcome::Replaced;
}

DbUpdateSummary RunDbUpdate(const DbUpdateConfig& config, CheckListDatabaseAccess& databases,
                            DbUpdateObserver& observer, std::atomic<int>& runFlag) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    // Whole seconds left of the run's limit (at least 1 while any time is left), or -1: none.
    auto secondsLeft = [&]() -> long long {
        if (config.runTimeoutS <= 0) return -1;
        const auto left = std::chrono::seconds(config.runTimeoutS) - (Clock::now() - started);
        if (left <= Clock::duration::zero()) return 0;
        return std::max<long long>(1, std::chrono::ceil<std::chrono::seconds>(left).count());
    };
    DbUpdateSummary summary;
    summary.outcomes.fill(DownloadOutcome::NotAttempted);
    observer.OnStep(kStepVersionCheck, DbUpdateStepText(kStepVersionCheck));
    if (!IsServerReachable(config)) {
        Trace("인터넷 연결 오류");
        observer.OnNoConnection();
        runFlag = 0;
        return summary;
    }
    summary.connected = true;
    databases.ReleaseAll();
    if (runFlag != 0) {
        for (size_t i = 0; i < kDbDownloadOrder.size(); ++i) {
            const DbFileInfo& file = kDbDownloadOrder[i];
            observer.OnStep(file.step, DbUpdateStepText(file.step));
            if (runFlag == 0) continue;
            const long long left = secondsLeft();
            if (left == 0) {
                summary.timedOut = true;
                continue;
            }
            // The file's own limit, cut to what is left of the run's.
            DbUpdateConfig fileConfig = config;
            if (left > 0 && (fileConfig.totalTimeoutS <= 0 || fileConfig.totalTimeoutS > left))
                fileConfig.totalTimeoutS = static_cast<int>(left);
            std::string detail;
            summary.outcomes[i] = DownloadDatabaseFile(fileConfig, file, databases, runFlag, &detail);
            if (summary.outcomes[i] == DownloadOutcome::Failed && secondsLeft() == 0) {
                summary.timedOut = true;
                detail += "; the update's time limit of " + std::to_string(config.runTimeoutS) + " s was reached";
            }
            if (summary.outcomes[i] != DownloadOutcome::Replaced)
                Trace("%s: %s", std::string(CheckListFileName(file.file)).c_str(), detail.c_str());
            observer.OnFileDone(file, summary.outcomes[i], detail);
        }
    }
    observer.OnStep(kStepComplete, DbUpdateStepText(kStepComplete));
    for (CheckListFile reload : kDbReloadOrder) {
        for (size_t i = 0; i < kDbDownloadOrder.size(); ++i)
            if (kDbDownloadOrder[i].file == reload && summary.outcomes[i] == DownloadOutcome::Replaced)
                databases.Reload(reload);
    }
    runFlag = 0;
    return summary;
}

}  // namespace scx
