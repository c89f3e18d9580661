// scx merge RST OTHER.rst...: "취합파일병합" without a window.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "core/text_util.h"
#include "hub/result/result_commands.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// Passes the questions on and counts them: the merge asks one for every result it cannot merge.
class CountingPrompter : public Prompter {
public:
    explicit CountingPrompter(Prompter& inner) : inner_(inner) {}
    void ShowMessage(std::string_view text) override { inner_.ShowMessage(text); }
    bool AskYesNo(std::string_view text) override {
        ++questions;
        return inner_.AskYesNo(text);
    }
    Answer AskYesNoCancel(std::string_view text) override {
        ++questions;
        return inner_.AskYesNoCancel(text);
    }
    int questions = 0;

private:
    Prompter& inner_;
};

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
        return "RST: a path, or a file name in CheckOut/RST. The result is sorted, its PC count\n"
               "updated and saved.";
    }

    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        std::string error;
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        const auto& pos = args.Positionals();
        if (pos.size() < 2) return UsageError(*this, "expected RST and at least one OTHER.rst");

        CFileRST result;
        std::string path = DocumentPath(pos[0], "RST");
        if (!result.Load(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        std::vector<std::string> others;
        for (size_t i = 1; i < pos.size(); ++i) others.push_back(AbsolutePath(pos[i]));
        CountingPrompter counting(prompter);
        int completed = MergeResultFiles(result, others, counting);
        if (!result.Save()) return Failure(*this, CannotWriteText(path, result));
        std::cout << path << ": " << result.UserInfo().GetRowCount() << " PCs, "
                  << result.SwList().GetRowCount() << " software, " << result.PcHistory().GetRowCount()
                  << " install records\n";
        if (!completed) return Failure(*this, "stopped; the results merged before were saved");
        if (counting.questions > 0) {
            // Named by the questions above; the system's reason where the file did not even open.
            for (const auto& other : others) {
                platform::LockedFile file;
                std::string why;
                if (!file.Open(other, platform::Access::Read, platform::Share::DenyNone, &why))
                    std::cerr << "scx merge: " << other << ": " << why << "\n";
            }
            return Failure(*this, Format("%d of %zu results could not be merged", counting.questions, others.size()));
        }
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeMergeCommand() { return std::make_unique<MergeCommand>(); }

}  // namespace scx::cli
