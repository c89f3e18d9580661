#include "hub/report/usage_report.h"

#include <cerrno>
#include <cstring>

#include "core/folders.h"
#include "core/export/html_text.h"
#include "platform/file.h"

namespace scx {

namespace report {
void BuildSwUsagePage(const CFileRST& result, const std::vector<bool>& on, PageOut& out);
void BuildPcUsagePage(const CFileRST& result, const std::vector<bool>& on, PageOut& out);
}  // namespace report

namespace {

void BuildPage(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags, PageOut& out) {
    std::vector<bool> on = flags;
    on.resize(kind == UsageReportKind::kSoftware ? int{kSwColumnCount} : int{kPcColumnCount}, false);
    if (kind == UsageReportKind::kSoftware)
        report::BuildSwUsagePage(result, on, out);
    else
        report::BuildPcUsagePage(result, on, out);
}

}  // namespace

ReportLayout DefaultReportLayout(UsageReportKind kind) {
    if (kind == UsageReportKind::kSoftware)
        return {{"순번", "유형(비상용포함)", "SW명", "저작사", "설치", "정품", "복제", "소비자가", "비고"},
                {true, false, true, true, true, true, true, false, true}};
    return {{"회사(부서)명", "사용자", "유형(비상용포함)", "SW명", "저작사", "제품시리얼", "소비자가"},
            {true, true, false, true, true, false, false}};
}

std::string_view UsageReportName(UsageReportKind kind) {
    return kind == UsageReportKind::kSoftware ? "SW별 사용현황" : "PC별 사용현황";
}

std::string BuildUsageReportPage(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags) {
    std::string page;
    PageOut out(PageOut::Encoding::kUtf8, [&page](std::string_view text) { page += text; });
    BuildPage(kind, result, flags, out);
    return page;
}

std::string WriteUsageReport(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags,
                             Prompter& prompter, const std::string& folder) {
    std::string dir = folder.empty() ? GetCheckOutFolder("RST") : folder;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!EnsureFolder(dir)) {
        prompter.ShowMessage(dir + ": " + std::strerror(errno));
        return {};
    }
    std::string path = dir + std::string(UsageReportName(kind)) + ".html";
    // The page goes to a temporary of this run beside the target, slice by slice, and takes the
    // report's name only when complete, so a failed write leaves the previous page in place and two
    // runs into one folder never share a file. It is not flushed to disk: the page is made again
    // from the result whenever it is wanted.
    platform::FileReplacement file;
    std::string error;
    bool ok = file.Begin(path, &error);
    if (ok) {
        PageOut out(PageOut::Encoding::kCp949, [&](std::string_view bytes) { ok = ok && file.Append(bytes); });
        BuildPage(kind, result, flags, out);
        ok = file.Commit(false, false, &error);
    }
    if (!ok) {
        prompter.ShowMessage(path + ": " + error);
        return {};
    }
    return path;
}

}  // namespace scx
