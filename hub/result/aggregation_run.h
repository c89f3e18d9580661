#pragma once
// The aggregation run: many inspection results merged into one total list and saved. It runs on
// a worker thread of its window (or in scx), reports through `AggregationReporter`, asks through a
// `Prompter`, and stops before the next file once the run flag is cleared.

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"

namespace scx {

// How a run ended. Only Saved leaves a total list behind.
enum class AggregationOutcome {
    Saved,       // the total list was written
    Cancelled,   // the run flag was cleared before a file
    Stopped,     // a file could not be merged and the answer was to stop
    SaveFailed,  // the total list could not be written (an earlier file at the path stays)
    NothingLoaded,  // no input could be loaded, so nothing was written
};

// The window's messages of the run: the dialog posts start to itself; its worker posts finished
// or abort when RunAggregation returns.
enum class AggregationMessage { Start = 0x0400 + 1, Finished = 0x0400 + 2, Abort = 0x0400 + 100 };

// What the worker posts for an outcome: finished when saved, abort otherwise.
constexpr AggregationMessage MessageFor(AggregationOutcome outcome) {
    return outcome == AggregationOutcome::Saved ? AggregationMessage::Finished : AggregationMessage::Abort;
}

// How long the window holds its texts in HoldForReading.
inline constexpr std::chrono::milliseconds kAggregationReadingPause{500};

struct AggregationRequest {
    // File names in CheckOut/IPT, or paths (anything with a folder separator), in list order.
    std::vector<std::string> names;
    // Full path of the total list to write.
    std::string targetPath;
    // Fold components into packages with package.dat of the data folder when it loads.
    bool usePackages = true;
};

// What the window shows. Calls come from the worker thread, in order.
class AggregationReporter {
public:
    virtual ~AggregationReporter() = default;
    // The status line.
    virtual void Status(std::string_view text) = 0;
    // Before file `index` (1-based) of `count`: its name, the "%d/%d" count text, the "%.2f%%"
    // percentage text and the position of the progress bar (`index` of 0..count).
    virtual void Progress(int index, int count, std::string_view name) = 0;
    // Before the run and after a good save, so the texts shown can be read: the window waits
    // kAggregationReadingPause here; scx and tests go straight on.
    virtual void HoldForReading() {}
    // An input that could not be loaded, and why; the run goes on with the next one.
    virtual void InputFailed(std::string_view name, std::string_view reason) = 0;
    // An input naming a file given before: left out, so that its PC counts once.
    virtual void InputRepeated(std::string_view /*name*/) {}
    // The total list cannot be written to `path` (held by another program, a record file of
    // another kind, no room, …).
    virtual void TargetFailed(std::string_view path, std::string_view reason) = 0;
};

std::string CountLabel(int index, int count);    // "3/10"
std::string PercentLabel(int index, int count);  // "30.00%"

inline constexpr std::string_view kAskStopWithoutPackages =
    "패키지 파일이 없습니다.\n패키지 파일이 없으면 패키징을 수행 할 수 없습니다.\n중지하시겠습니까?";

// Before a run or an add: when package.dat of the data folder is missing or does not load, asks
// whether to stop. True when the work should go on.
bool GoOnWithoutPackageFile(Prompter& prompter);

// Runs the aggregation. Nothing is written unless the outcome is Saved (a failed save leaves any
// earlier file in place); a run flag cleared before the save, even during the last file, cancels. The target is held from the start of the run, so a second run on it is
// refused at once. Each file is merged once (a name given again is reported and left out). Each
// input that fails is reported with its reason (and "IPT open fail." is
// shown, as the window always did); the others are merged; a run that loaded none writes nothing.
AggregationOutcome RunAggregation(const AggregationRequest& request, const std::atomic<int>& runFlag,
                                  AggregationReporter& reporter, Prompter& prompter);

}  // namespace scx
