// scx export RST --per-sw|--per-pc [--rows LIST] [--xlsx] -o DIR: the result view's "엑셀 저장"
// without a window.

#include <iostream>
#include <numeric>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/result_rows.h"
#include "cli/terminal_prompter.h"
#include "core/folders.h"
#include "hub/report/install_export.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// Execute checks on its own that exactly one of --per-sw and --per-pc is given and that -o is
// present, because it reports both as usage errors with its own wording.
constexpr Option kOptions[] = {
    {"--per-sw", "", "per software: \"SW별 설치내역_<date and time>.xls\"", kRequired},
    {"--per-pc", "", "per PC: \"PC별 설치내역_<date and time>.xls\"", kOrPrevious},
    {"--rows", "LIST", "#SWLIST (--per-sw) or #USERINFO (--per-pc) rows from 0, as 3,7,12 (default: all)"},
    {"--xlsx", "", "write a workbook (.xlsx: numbers and dates as such, a filter, a frozen caption row)\n"
                   "instead of the .xls page"},
    {"-o", "DIR", "the folder to write into (made when missing)", kRequired},
};

// Loads a result only for reading, works out which rows of #SWLIST or #USERINFO to export, makes
// the target folder, and passes all of this to ExportInstallRecords. It never asks the terminal
// anything.
class ExportCommand : public Command {
public:
    std::string_view Name() const override { return "export"; }
    std::string_view Description() const override {
        return "export the install records of a result (.rst) per software or per PC as a spreadsheet (.xls or .xlsx)";
    }
    std::string_view Operands() const override { return "RST"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. Writes the spreadsheet into DIR and prints\n"
               "its path; an existing file is never replaced (a second export in the same second ends\n"
               "in _2.xls, or _2.xlsx).";
    }

    // Every argument check comes before the result is loaded, so a usage error never opens a file.
    // After that the steps run in this order: load, choose rows, make the folder, export.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        // Giving both flags or neither makes the two Has calls equal, so this one test rejects
        // both cases.
        if (args.Has("--per-sw") == args.Has("--per-pc")) return UsageError(*this, "expected --per-sw or --per-pc");
        auto out = args.Value("-o");
        if (!out) return UsageError(*this, "expected -o DIR");
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        InstallExportKind kind = args.Has("--per-sw") ? InstallExportKind::kPerSoftware : InstallExportKind::kPerPc;

        CFileRST result;
        std::string path = DocumentPath(args.Positionals()[0], "RST");
        if (!result.LoadForReading(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        // The row count comes from the table that the chosen kind exports. This means --rows
        // numbers refer to #SWLIST rows with --per-sw and to #USERINFO rows with --per-pc.
        int count = kind == InstallExportKind::kPerSoftware ? result.SwList().GetRowCount()
                                                             : result.UserInfo().GetRowCount();
        // Without --rows every row is exported in order. For a count of 4, iota fills {0,1,2,3}. A
        // count of 0 gives an empty list.
        std::vector<int> rows(static_cast<size_t>(count));
        std::iota(rows.begin(), rows.end(), 0);
        if (auto list = args.Value("--rows")) {
            std::string error;
            // ParseRowList gets count as its upper bound. When it returns nothing, error holds the
            // reason, which is reported after "--rows: ".
            auto chosen = ParseRowList(*list, count, error);
            if (!chosen) return UsageError(*this, "--rows: " + error);
            rows = *chosen;
            TakeEachRowOnce(rows, "--rows");
        }
        // Unlike the folder chooser of the windows, -o may name a folder still to be made.
        std::string folder = AbsolutePath(*out);
        // The folder is passed with a trailing "/". When it cannot be made, the platform's last
        // error text goes into the message.
        if (!EnsureFolder(folder + "/"))
            return Failure(*this, "cannot make the folder " + folder + ": " + platform::LastErrorText());
        // AlwaysNo answers every question of the export with no, so the run never waits on the
        // terminal. An existing file is therefore never replaced.
        TerminalPrompter prompter(TerminalPrompter::Mode::AlwaysNo);
        std::string error;
        ExportFormat format = args.Has("--xlsx") ? ExportFormat::kXlsx : ExportFormat::kXls;
        std::string written = ExportInstallRecords(kind, result, rows, folder, prompter, &error, nullptr, format);
        // An empty path means nothing was written. An empty error then means the prompter has
        // already shown the reason, so only the exit code reports the failure.
        if (written.empty()) return error.empty() ? kExitFailure : Failure(*this, error);  // else the prompter said why
        // On success the written path is the only thing printed to stdout, so a script can capture
        // it.
        std::cout << written << "\n";
        return kExitOk;
    }
};

}  // namespace

// Builds the command object that runs "scx export".
std::unique_ptr<Command> MakeExportCommand() { return std::make_unique<ExportCommand>(); }

}  // namespace scx::cli
