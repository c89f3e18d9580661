// scx result TLS -o OUT.rst [--mark default|all|ROWS] [--yes|--no]: "결과작성" without a window.

#include <algorithm>
#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/result_rows.h"
#include "cli/terminal_prompter.h"
#include "core/text_util.h"
#include "hub/result/result_creation.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// --mark chooses which #SWLIST rows of the total list go into the result; default is used when it
// is left out.
constexpr Option kOptions[] = {
    {"-o", "OUT.rst", "the result to write", kRequired},
    {"--mark", "default|all|ROWS",
     "default: what a fresh total-list window marks (shown rows whose GUBUN is not 2);\n"
     "all: every shown row (GUBUN not 99); ROWS: #SWLIST row numbers from 0, as 3,7,12."},
    kYesOption,
    kNoOption,
};

class ResultCommand : public Command {
public:
    std::string_view Name() const override { return "result"; }
    std::string_view Description() const override {
        return "create a result (.rst) from the marked software of a total list (.tls)";
    }
    std::string_view Operands() const override { return "TLS"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override { return "TLS: a path, or a file name in CheckOut/TLS. An existing OUT.rst is replaced only when --yes\n"
               "or the terminal says so; never a file of another kind."; }

    // Checks arguments, loads the total list, works out the marked rows, checks and claims the
    // output path, then builds the result and saves it through that claim.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        std::string error;
        // The prompter is built first, so a bad --yes/--no is reported before any other argument
        // problem.
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        auto out = args.Value("-o");
        if (!out) return UsageError(*this, "expected -o OUT.rst");
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one TLS");

        CFileTLS total;
        std::string path = DocumentPath(args.Positionals()[0], "TLS");
        if (!total.Load(path, true)) return Failure(*this, LoadFailure(total, path, "a total list"));

        std::vector<int> marked;
        // Any value other than "default" or "all" is read as a comma-separated list of row
        // numbers.
        std::string mark = args.Value("--mark").value_or("default");
        if (mark == "default") {
            marked = DefaultMarkedRows(total);
        } else if (mark == "all") {
            marked = ShownSoftwareRows(total);
        } else {
            std::vector<int> shown = ShownSoftwareRows(total);
            // Each number must be one of the shown rows. With shown rows {1,3,5}, "3,7" is refused
            // at 7. A field that is not digits parses below zero and is refused too.
            for (const auto& field : SplitFields(mark, ",")) {
                long long row = ParseDigits(field);
                if (row < 0 || std::find(shown.begin(), shown.end(), row) == shown.end())
                    return UsageError(*this, "--mark: " + field + " is not a shown #SWLIST row");
                marked.push_back(static_cast<int>(row));
            }
            TakeEachRowOnce(marked, "--mark");
        }
        // An empty selection stops the run before the output path is checked or written.
        if (marked.empty()) return Failure(*this, std::string(kNothingMarked));

        std::string target = AbsolutePath(*out);
        // WhyNotWrite may ask through the prompter whether to replace an existing file; a
        // non-empty reason stops the run.
        if (std::string why = WhyNotWrite(target, "rst", prompter); !why.empty()) return Failure(*this, why);
        // The output is claimed before the result is built, and SaveInto writes through that
        // claim, so a path that cannot be claimed stops the run before any work is done.
        platform::WriteClaim claim;
        if (!claim.Claim(target, &error)) return Failure(*this, "cannot write " + target + ": " + error);
        CFileRST result;
        // The result is initialised as new before the marked rows of the total list fill it.
        InitNewResult(result);
        FillResultFromTotalList(total, marked, result);
        if (!result.SaveInto(claim, &error)) return Failure(*this, "cannot write " + target + ": " + error);
        // The summary counts the rows of the result that was just built: PCs, software and install
        // records.
        std::cout << target << ": " << result.UserInfo().GetRowCount() << " PCs, "
                  << result.SwList().GetRowCount() << " software, " << result.PcHistory().GetRowCount()
                  << " install records\n";
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeResultCommand() { return std::make_unique<ResultCommand>(); }

}  // namespace scx::cli
