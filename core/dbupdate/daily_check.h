#pragma once
// The agent's database update check at the first start of a day, kept in ScxSetting.ini:
// UpdateFlag "Y" updates every day, "N" never, an empty or missing flag once (it is set to "N"
// when that update succeeded); any other value never. LatestUpdateDate records the day of the
// last check, so a second start on the same day checks nothing; a failed update records nothing,
// so the next start tries again.

#include <functional>
#include <string>
#include <string_view>

namespace scx {

// Today's local date, "%Y-%m-%d".
std::string TodayText();

// Runs the check for `today`. `runUpdate` is called when an update is due and returns whether it
// succeeded; today is written to LatestUpdateDate afterwards unless it already stood there or the
// update failed. True when an update ran.
bool RunDailyUpdateCheck(std::string_view today, const std::function<bool()>& runUpdate);

}  // namespace scx
