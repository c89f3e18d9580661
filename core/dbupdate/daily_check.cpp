#include "core/dbupdate/daily_check.h"

#include <ctime>

#include "core/settings/scx_setting.h"

namespace scx {

std::string TodayText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

bool RunDailyUpdateCheck(std::string_view today, const std::function<bool()>& runUpdate) {
    if (ReadLatestUpdateDate() == today) return false;
    const std::string flag = ReadUpdateFlag();
    const bool once = flag.empty();
    const bool update = once || flag == "Y";
    const bool succeeded = update && runUpdate();
    // An update that did not succeed (no server set, no connection, a file not replaced) is still
    // due: the day is not done.
    if (update && !succeeded) return true;
    if (once) WriteUpdateFlag("N");
    WriteLatestUpdateDate(today);
    return update;
}

}  // namespace scx
