// scx add-ipt RST IPT...: "점검결과추가" without a window.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "core/db/checklist_database.h"
#include "core/text_util.h"
#include "hub/result/result_commands.h"
#include "hub/result/aggregation_run.h"
#include "platform/folders.h"

namespace scx::cli {
namespace {

// The package flag plus the shared answer options from which AnswerMode builds the prompter's
// mode.
constexpr Option kOptions[] = {
    {"--no-packages", "", "add components as they are, without folding them into packages"},
    kYesOption,
    kNoOption,
};

class AddIptCommand : public Command {
public:
    std::string_view Name() const override { return "add-ipt"; }
    std::string_view Description() const override {
        return "add inspection results (.ipt) to a result (.rst), moving them into CheckOut/IPT";
    }
    std::string_view Operands() const override { return "RST IPT..."; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. Each IPT file is added, folding packages\n"
               "with package.dat unless --no-packages; the result is sorted, its PC count updated and\n"
               "saved, and only then are the added files moved into CheckOut/IPT (a file there already\n"
               "stays). A file of another folder whose name is there is not added (skipped when it is a\n"
               "copy, reported when not). A PC the result holds already (same group, PC name, user and\n"
               "IP) is not added again, so an interrupted add can be repeated; each file counts once.";
    }

    // Order matters: every IPT must exist and is made absolute before the result loads, the files
    // are sorted into fresh, repeated, skipped and clashing, only fresh ones are added, and moving
    // comes after the save, so a failed save returns with no input moved.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        std::string error;
        // AnswerMode reports a bad answer choice through error, which is checked on the next line.
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        const auto& pos = args.Positionals();
        if (pos.size() < 2) return UsageError(*this, "expected RST and at least one IPT");
        std::vector<std::string> chosen;
        // Index 0 is the RST, looked up by DocumentPath; the IPTs are taken only as paths that
        // must exist.
        for (size_t i = 1; i < pos.size(); ++i) {
            if (!platform::FileExists(pos[i])) return Failure(*this, pos[i] + ": no such file");
            chosen.push_back(AbsolutePath(pos[i]));
        }

        CFileRST result;
        std::string path = DocumentPath(pos[0], "RST");
        if (!result.Load(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        std::shared_ptr<const CFilePackage> packages;
        if (!args.Has("--no-packages")) {
            WarnUnreadablePackageFile();
            packages = GetPackageList();
            // If there is no package list, a yes stops the run; otherwise it goes on with packages
            // left null.
            if (!packages && prompter.AskYesNo(kAskStopWithoutPackages))
                return Failure(*this, "stopped: no package file");
        }

        // Loaded and added from where they are; moved only once the result holding them is saved.
        InspectionFileCheck check = CheckInspectionFiles(chosen);
        for (const auto& file : check.repeated) std::cerr << file << ": given again, taken once\n";
        for (const auto& file : check.skipped)
            std::cerr << file << ": skipped, the same file is already in CheckOut/IPT\n";
        for (const auto& file : check.clashing)
            std::cerr << file << ": not added, another file of that name is in CheckOut/IPT\n";
        InspectionAdd add = AddInspectionResults(result, check.fresh, packages.get(), prompter);
        for (const auto& [file, pc] : add.present)
            std::cerr << file << ": not added again, its PC is in the result already (" << pc << ")\n";
        for (const auto& [file, reason] : add.failed) std::cerr << file << ": not added: " << reason << "\n";
        // Nothing added means no save and the file stays as it was; a failed save returns before
        // MoveIntoInspectionFolder runs.
        if (!add.added.empty() && !result.Save())
            return Failure(*this, CannotWriteText(path, result) + "; nothing was added");
        // A move failure is only reported: the result already holds that file's PC.
        InspectionFileMove move = MoveIntoInspectionFolder(add.Taken());
        for (const auto& [file, reason] : move.failed)
            std::cerr << file << ": in the result, but not moved into CheckOut/IPT: " << reason << "\n";
        std::cout << path << ": " << add.added.size() << " added, ";
        if (!add.present.empty()) std::cout << add.present.size() << " already in the result, ";
        std::cout << result.UserInfo().GetRowCount() << " PCs, " << result.SwList().GetRowCount() << " software\n";
        // A run stopped by an answer still keeps what was added before, because the save above has
        // already run.
        if (!add.completed) return Failure(*this, "stopped; the files added before were saved");
        if (!check.clashing.empty() || !add.failed.empty() || !move.failed.empty())
            return Failure(*this, Format("%zu of %zu files added", add.added.size(), chosen.size() - check.repeated.size()));
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeAddIptCommand() { return std::make_unique<AddIptCommand>(); }

}  // namespace scx::cli
