// scx aggregate -o OUT.tls IPT...: the aggregation run without its window.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "core/text_util.h"
#include "hub/result/aggregation_run.h"
#include "platform/folders.h"

namespace scx::cli {
namespace {

// Progress as plain lines: one per file.
class LineReporter : public AggregationReporter {
public:
    // Only the latest status text is kept; it leads the summary line printed on success.
    void Status(std::string_view text) override { last = text; }
    void Progress(int index, int count, std::string_view name) override {
        std::cerr << CountLabel(index, count) << " (" << PercentLabel(index, count) << ") " << name << "\n";
    }
    void InputFailed(std::string_view name, std::string_view reason) override {
        std::cerr << name << ": not added: " << reason << "\n";
        ++failedInputs;
    }
    void InputRepeated(std::string_view name) override {
        std::cerr << name << ": given again, taken once\n";
        ++repeatedInputs;
    }
    void TargetFailed(std::string_view path, std::string_view reason) override {
        // Kept as the message for the SaveFailed and NothingLoaded outcomes.
        target = std::string(path) + ": " + std::string(reason);
    }
    std::string last;
    std::string target;
    // These counters feed the final check; repeated inputs are taken off the total so that each
    // file counts once.
    int failedInputs = 0;
    int repeatedInputs = 0;
};

// Args does not act on kRequired, so Execute checks for -o itself.
constexpr Option kOptions[] = {
    {"-o", "OUT.tls", "the total list to write", kRequired},
    {"--no-packages", "", "keep components as they are, without folding them into packages"},
    kYesOption,
    kNoOption,
};

class AggregateCommand : public Command {
public:
    std::string_view Name() const override { return "aggregate"; }
    std::string_view Description() const override {
        return "merge inspection results (.ipt) into a total list (.tls), folding packages";
    }
    std::string_view Operands() const override { return "IPT..."; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "IPT: a path, or a file name in CheckOut/IPT. Components are folded into packages\n"
               "with package.dat of the data folder unless --no-packages.";
    }

    // Checks the arguments and the prompt answers, builds the request, makes sure the target may
    // be written, then runs the aggregation and maps its outcome to an exit code.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        std::string error;
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        auto out = args.Value("-o");
        if (!out) return UsageError(*this, "expected -o OUT.tls");
        if (args.Positionals().empty()) return UsageError(*this, "expected at least one IPT");

        AggregationRequest request;
        request.usePackages = !args.Has("--no-packages");
        if (request.usePackages) WarnUnreadablePackageFile();
        // The package choice is settled before any input is read, so stopping here writes nothing.
        if (request.usePackages && !GoOnWithoutPackageFile(prompter))
            return Failure(*this, "stopped: no package file");
        for (const auto& name : args.Positionals())
            request.names.push_back(platform::FileExists(name) ? AbsolutePath(name) : name);
        request.targetPath = AbsolutePath(*out);
        // WhyNotWrite may ask before replacing an existing file; a non-empty reason stops the run
        // before any aggregation.
        if (std::string why = WhyNotWrite(request.targetPath, "tls", prompter); !why.empty())
            return Failure(*this, why);

        // Set to 1 and never cleared here; RunAggregation receives it by reference.
        std::atomic<int> running{1};
        LineReporter reporter;
        switch (RunAggregation(request, running, reporter, prompter)) {
            case AggregationOutcome::Saved:
                break;
            case AggregationOutcome::SaveFailed:
                return Failure(*this, "cannot write " + reporter.target);
            case AggregationOutcome::NothingLoaded:
                return Failure(*this, reporter.target);
            case AggregationOutcome::Cancelled:
            // Cancelled and Stopped are reported the same way.
            case AggregationOutcome::Stopped:
                return Failure(*this, "stopped; nothing written");
        }
        std::cout << reporter.last << ": " << request.targetPath << "\n";
        // The list was saved, yet the exit is a failure: 6 names, 1 repeated and 2 failed print "2
        // of 5 inspection results could not be added".
        if (reporter.failedInputs > 0)
            return Failure(*this, Format("%d of %zu inspection results could not be added", reporter.failedInputs,
                                         request.names.size() - reporter.repeatedInputs));
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeAggregateCommand() { return std::make_unique<AggregateCommand>(); }

}  // namespace scx::cli
