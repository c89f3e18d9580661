// scx merge RST OTHER.rst...: "취합파일병합" without a window.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "core/text_util.h"
#include "hub/result/result_commands.h"

namespace scx::cli {
namespace {

// Only --yes and --no exist; they decide how the prompter answers questions asked during the
// merge.
constexpr Option kOptions[] = {kYesOption, kNoOption};

class MergeCommand : public Command {
public:
    std::string_view Name() const override { return "merge"; }
    std::string_view Description() const override {
        return "merge other results (.rst) into a result; the others stay as they are";
    }
    std::string_view Operands() const override { return "RST OTHER.rst..."; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. Each OTHER is merged once; the result is\n"
               "sorted, its PC count updated and saved. When nothing was merged it is not written.";
    }

    // Loads the first operand as the target result, merges every other operand into it, saves only
    // when something was merged, and returns failure whenever the merge was stopped or any file
    // failed.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        std::string error;
        // AnswerMode turns --yes/--no into a prompter mode and leaves any problem in error, which
        // is checked before anything is loaded.
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        const auto& pos = args.Positionals();
        // At least two operands are needed: the result itself and one file to merge into it.
        if (pos.size() < 2) return UsageError(*this, "expected RST and at least one OTHER.rst");

        CFileRST result;
        std::string path = DocumentPath(pos[0], "RST");
        // Load is used, not LoadForReading, because the merged result is written back to the same
        // path.
        if (!result.Load(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        std::vector<std::string> others;
        // Only the first operand is looked up through DocumentPath. The others are taken as paths
        // and made absolute.
        for (size_t i = 1; i < pos.size(); ++i) others.push_back(AbsolutePath(pos[i]));
        // The merge reports which files were merged, which were given again, which failed and why,
        // and whether it ran to the end.
        ResultMerge merge = MergeResultFiles(result, others, prompter);
        for (const auto& other : merge.repeated) std::cerr << "scx merge: " << other << ": given again, merged once\n";
        for (const auto& [other, reason] : merge.failed) std::cerr << "scx merge: " << other << ": " << reason << "\n";
        // Repeated files are not counted in the total. With four files given, one of them twice,
        // distinct is 3, and one failure reads "1 of 3".
        const size_t distinct = others.size() - merge.repeated.size();
        // When nothing was merged the file is left unwritten. The message depends on whether the
        // merge finished or was stopped.
        if (merge.merged.empty())
            return Failure(*this, merge.completed ? Format("%zu of %zu results could not be merged; %s not written",
                                                           merge.failed.size(), distinct, path.c_str())
                                                  : "stopped; nothing was merged, " + path + " not written");
        // The result is saved even after a stop, so the files merged up to that point are kept.
        if (!result.Save()) return Failure(*this, CannotWriteText(path, result));
        std::cout << path << ": " << result.UserInfo().GetRowCount() << " PCs, "
                  << result.SwList().GetRowCount() << " software, " << result.PcHistory().GetRowCount()
                  << " install records\n";
        // A stop or any failed file still returns failure after the save, so a script can see that
        // the merge was partial.
        if (!merge.completed) return Failure(*this, "stopped; the results merged before were saved");
        if (!merge.failed.empty())
            return Failure(*this, Format("%zu of %zu results could not be merged", merge.failed.size(), distinct));
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeMergeCommand() { return std::make_unique<MergeCommand>(); }

}  // namespace scx::cli
