#include "hub/result/aggregation_run.h"

#include "core/db/checklist_database.h"
#include "core/docs/file_tls.h"
#include "core/docs/table_order.h"
#include "core/folders.h"
#include "core/record_kinds.h"
#include "core/text_util.h"
#include "hub/result/result_commands.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace scx {

std::string CountLabel(int index, int count) { return Format("%d/%d", index, count); }

std::string PercentLabel(int index, int count) {
    double percent = count > 0 ? static_cast<double>(index) / count * 100.0 : 0.0;
    return Format("%.2f%%", percent);
}

bool GoOnWithoutPackageFile(Prompter& prompter) {
    // A package file that does not load folds nothing, just like a missing one.
    if (GetPackageList()) return true;
    return !prompter.AskYesNo(kAskStopWithoutPackages);
}

AggregationOutcome RunAggregation(const AggregationRequest& request, const std::atomic<int>& runFlag,
                                  AggregationReporter& reporter, Prompter& prompter) {
    reporter.HoldForReading();
    reporter.Status("패키지 작업을 준비 중입니다.");
    // Held for the whole run: the merges read it.
    std::shared_ptr<const CFilePackage> packages = request.usePackages ? GetPackageList() : nullptr;

    // Claimed before the work: a run on a file that is held, or that is of another kind, stops here.
    platform::WriteClaim target;
    std::string reason = RefuseOtherRecordKind(request.targetPath, "tls");
    if (!reason.empty() || !target.Claim(request.targetPath, &reason)) {
        reporter.Status("저장실패");
        reporter.TargetFailed(request.targetPath, reason);
        return AggregationOutcome::SaveFailed;
    }

    CFileTLS total(&prompter);
    total.SetPackageList(packages.get());
    total.Header().AddRowText("2", "\t");

    const DistinctFiles inputs = TakeEachFileOnce(request.names, GetCheckOutFolder("IPT"));
    for (const auto& name : inputs.repeated) reporter.InputRepeated(name);
    const int count = static_cast<int>(inputs.distinct.size());
    int loaded = 0;
    for (int i = 1; i <= count; ++i) {
        if (runFlag.load() == 0) return AggregationOutcome::Cancelled;
        const std::string& name = inputs.distinct[i - 1];
        reporter.Status(name);
        reporter.Progress(i, count, name);
        CFileIPT ipt;
        if (!LoadInspectionResult(ipt, name)) {
            reporter.InputFailed(name, ipt.LastError());
            prompter.ShowMessage("IPT open fail.");
            continue;
        }
        ++loaded;
        if (!total.MergeIpt(ipt) &&
            prompter.AskYesNo(Format("%s 파일을 취합할 수 없습니다. 중지하시겠습니까?", name.c_str())))
            return AggregationOutcome::Stopped;
    }
    // A stop asked for during the last file still counts: nothing is written.
    if (runFlag.load() == 0) return AggregationOutcome::Cancelled;
    // A total list of no PC would replace a good one with nothing.
    if (loaded == 0) {
        reporter.Status("저장실패");
        reporter.TargetFailed(request.targetPath, "no inspection result could be loaded; nothing was written");
        return AggregationOutcome::NothingLoaded;
    }
    SortSoftwareRows(total, "GUBUN", true, "COMPANY");
    if (!total.SaveInto(target, &reason)) {
        reporter.Status("저장실패");
        reporter.TargetFailed(request.targetPath, reason);
        return AggregationOutcome::SaveFailed;
    }
    reporter.Status("취합 완료");
    reporter.HoldForReading();
    return AggregationOutcome::Saved;
}

}  // namespace scx
