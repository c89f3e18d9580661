// scx delete RST --software ROW... | --pc ROW... | --install ROW:N...: the result window's 삭제
// without a window: software with its install records, PCs with theirs, or single install records.

#include <algorithm>
#include <iostream>
#include <map>
#include <unordered_map>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "core/docs/file_rst.h"
#include "core/docs/record_fields.h"
#include "core/text_util.h"

namespace scx::cli {
namespace {

// All three are repeatable; Execute allows only one of them per run.
constexpr Option kOptions[] = {
    {"--software", "ROW", "delete the software of #SWLIST row ROW (from 0) with all its install records",
     kRepeatable},
    {"--pc", "ROW", "delete the PC of #USERINFO row ROW (from 0) with all its install records", kRepeatable},
    {"--install", "ROW:N", "delete the N-th (from 1) install record of the software of #SWLIST row ROW",
     kRepeatable},
};

// A row of `count` rows, digits only; -1 otherwise.
int RowOf(std::string_view text, int count) {
    const long long row = ParseDigits(text);
    // Bounds checked against the current table: with 3 rows, "2" gives 2 and "3" gives -1.
    return text.empty() || row < 0 || row >= count ? -1 : static_cast<int>(row);
}

// The number of install records of each software ID, counted as --install counts them.
std::unordered_map<std::string, int> InstallRecordCounts(const CFileRST& result) {
    std::unordered_map<std::string, int> counts;
    const CTableMulti& records = result.PcHistory();
    // Keyed by each record's software ID, so a #SWLIST row's count is found by looking up that
    // row's ID.
    for (int i = 0; i < records.GetRowCount(); ++i) ++counts[(*records.GetRow(i))[fields::kHistSwId]];
    return counts;
}

class DeleteCommand : public Command {
public:
    std::string_view Name() const override { return "delete"; }
    std::string_view Description() const override {
        return "delete software, PCs or install records from a result (.rst)";
    }
    std::string_view Operands() const override { return "RST"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. One kind per run, every row checked before\n"
               "anything is deleted (a row or record that is not there is a usage error; nothing is\n"
               "written). Counts follow: software left without install records goes; the install and\n"
               "licence counts of the software whose records went and PC_COUNT follow the deletion,\n"
               "other software keeps its counts. Rows are those `scx licence` lists (ROW) and `scx dump`\n"
               "shows; install records count in #PCHISTORY order.";
    }

    // Every argument is checked against the loaded result before any deletion, so a bad one
    // returns with the file unchanged; one Save at the end writes everything.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        const auto software = args.Values("--software");
        const auto pcs = args.Values("--pc");
        const auto installs = args.Values("--install");
        // The bools add up to the number of kinds given: --pc together with --install gives 2 and
        // is rejected.
        const int kinds = !software.empty() + !pcs.empty() + !installs.empty();
        if (kinds != 1) return UsageError(*this, "expected one of --software, --pc or --install");

        CFileRST result;
        const std::string path = DocumentPath(args.Positionals()[0], "RST");
        if (!result.Load(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));

        std::vector<int> rows;
        // Without --software, the PC rows are checked against #USERINFO; with it, the software
        // rows against #SWLIST.
        for (const auto& text : software.empty() ? pcs : software) {
            const int count = software.empty() ? result.UserInfo().GetRowCount() : result.SwList().GetRowCount();
            const int row = RowOf(text, count);
            if (row < 0) return UsageError(*this, "no such row: " + text);
            rows.push_back(row);
        }
        // Records by software row, so that all of them are deleted in one pass.
        std::map<int, std::vector<int>> records;
        // The counts are only built when --install was given.
        const auto held = installs.empty() ? std::unordered_map<std::string, int>() : InstallRecordCounts(result);
        for (const auto& text : installs) {
            const size_t colon = text.find(':');
            const std::string rowText = text.substr(0, colon);
            // With no colon n is -1 and fails the check below; "4:2" gives rowText "4" and n 2.
            const long long n = colon == std::string::npos ? -1 : ParseDigits(std::string_view(text).substr(colon + 1));
            // The upper bound keeps n within int for the cast when it is stored.
            if (rowText.empty() || ParseDigits(rowText) < 0 || n <= 0 || n > 0x7fffffff)
                return UsageError(*this, "--install: expected ROW:N, got " + text);
            const int row = RowOf(rowText, result.SwList().GetRowCount());
            if (row < 0) return UsageError(*this, "--install " + text + ": no such row: " + rowText);
            // Deleting nothing is no deletion: a record past the software's last is named.
            const auto count = held.find((*result.SwList().GetRow(row))[fields::kSwId]);
            const int recordsHeld = count == held.end() ? 0 : count->second;
            if (n > recordsHeld)
                return UsageError(*this, Format("--install %s: software row %d has %d install records", text.c_str(),
                                                row, recordsHeld));
            // A row given twice collects both: "1:1" and "1:2" make records[1] = {1, 2}.
            records[row].push_back(static_cast<int>(n));
        }

        // The summary counts the drop in #PCHISTORY rows, which includes records removed along
        // with software or PCs.
        const int before = result.PcHistory().GetRowCount();
        if (!software.empty()) {
            result.DeleteSoftware(rows);
        } else if (!pcs.empty()) {
            result.DeletePcs(rows);
        } else {
            result.DeleteInstallRecords(records);
        }
        if (!result.Save()) return Failure(*this, CannotWriteText(path, result));
        std::cout << path << ": " << before - result.PcHistory().GetRowCount() << " install records deleted, "
                  << result.UserInfo().GetRowCount() << " PCs, " << result.SwList().GetRowCount() << " software\n";
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeDeleteCommand() { return std::make_unique<DeleteCommand>(); }

}  // namespace scx::cli
