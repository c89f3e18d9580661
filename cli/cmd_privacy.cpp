// scx privacy RST --group --user --pc-name --ip: "개인정보삭제", the chosen personal columns of
// every PC of a result set to "-".

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "hub/result/result_edit.h"

namespace scx::cli {
namespace {

// Each flag chooses one #USERINFO column; any combination is allowed, but at least one is
// required.
constexpr Option kOptions[] = {
    {"--group", "", "blank 그룹(회사)명 (GROUP_NAME)"},
    {"--user", "", "blank 사용자명 (USER_NAME)"},
    {"--pc-name", "", "blank 컴퓨터명 (PC_NAME)"},
    {"--ip", "", "blank IP (PC_IP)"},
};

class PrivacyCommand : public Command {
public:
    std::string_view Name() const override { return "privacy"; }
    std::string_view Description() const override { return "clear personal data from every PC of a result (.rst)"; }
    std::string_view Operands() const override { return "RST"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. At least one column must be chosen. Only\n"
               "those columns of #USERINFO change; install paths that hold user names stay as they are.";
    }

    // Checks the options, loads the result for writing, clears the chosen columns and saves it
    // back to the same path.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        // The fields are given in the order group, user, PC name, IP.
        const PrivacyColumns columns{args.Has("--group"), args.Has("--user"), args.Has("--pc-name"), args.Has("--ip")};
        // This check comes before loading, so a run with no column chosen never opens the file.
        if (!columns.Any()) return UsageError(*this, "choose at least one of --group, --user, --pc-name, --ip");
        CFileRST result;
        const std::string path = DocumentPath(args.Positionals()[0], "RST");
        if (!result.Load(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        // Clearing happens in memory; the file on disk changes only when Save succeeds.
        ClearPersonalData(result, columns);
        if (!result.Save()) return Failure(*this, CannotWriteText(path, result));
        // The printed count is every #USERINFO row, whether or not its values actually changed.
        std::cout << path << ": " << result.UserInfo().GetRowCount() << " PCs cleared\n";
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakePrivacyCommand() { return std::make_unique<PrivacyCommand>(); }

}  // namespace scx::cli
