/*
 * Builds the one table of scx verbs from the factory each verb's file defines, and gives every
 * verb the same usage and failure reporting. AllCommands creates each command once, on its first
 * call, and keeps them in the order pushed below. Usage, UsageError and Failure turn a command's
 * own texts into what is printed on stderr and into the exit code returned.
 */
#include <iostream>

#include "cli/command.h"
#include "cli/usage_text.h"

namespace scx::cli {

// Each verb's file defines its factory; the table below is the only list of verbs.
std::unique_ptr<Command> MakeDbCommand();
std::unique_ptr<Command> MakeDecodeCommand();
std::unique_ptr<Command> MakeDumpCommand();
std::unique_ptr<Command> MakeEncodeCommand();
std::unique_ptr<Command> MakeVersionInfoCommand();
std::unique_ptr<Command> MakeIdentifyCommand();
std::unique_ptr<Command> MakeNoticesCommand();
std::unique_ptr<Command> MakeUpdateCommand();
std::unique_ptr<Command> MakeAggregateCommand();
std::unique_ptr<Command> MakeResultCommand();
std::unique_ptr<Command> MakeAddIptCommand();
std::unique_ptr<Command> MakeMergeCommand();
std::unique_ptr<Command> MakeLicenceCommand();
std::unique_ptr<Command> MakeDeleteCommand();
std::unique_ptr<Command> MakePrivacyCommand();
std::unique_ptr<Command> MakeReportCommand();
std::unique_ptr<Command> MakeExportCommand();
std::unique_ptr<Command> MakeScanCommand();
std::unique_ptr<Command> MakeUnknownCommand();

const std::vector<std::unique_ptr<Command>>& AllCommands() {
    // A function-local static is initialised once, on the first call, and that initialisation is
    // thread-safe in C++11 and later, so every caller shares the same command objects; the order
    // of the push_back calls is the order of the returned list.
    static const std::vector<std::unique_ptr<Command>> commands = [] {
        std::vector<std::unique_ptr<Command>> list;
        list.push_back(MakeDbCommand());
        list.push_back(MakeDecodeCommand());
        list.push_back(MakeDumpCommand());
        list.push_back(MakeEncodeCommand());
        list.push_back(MakeVersionInfoCommand());
        list.push_back(MakeIdentifyCommand());
        list.push_back(MakeNoticesCommand());
        list.push_back(MakeUpdateCommand());
        list.push_back(MakeAggregateCommand());
        list.push_back(MakeResultCommand());
        list.push_back(MakeAddIptCommand());
        list.push_back(MakeMergeCommand());
        list.push_back(MakeLicenceCommand());
        list.push_back(MakeDeleteCommand());
        list.push_back(MakePrivacyCommand());
        list.push_back(MakeReportCommand());
        list.push_back(MakeExportCommand());
        list.push_back(MakeScanCommand());
        list.push_back(MakeUnknownCommand());
        return list;
    }();
    return commands;
}

// The synopsis is made only from the three overridable texts, so a verb that overrides none of
// them still gets a usage text, with empty operands, options and notes.
std::string Command::Usage() const { return UsageText(Operands(), Options(), Notes()); }

// The message line comes first, then the verb's full usage; returning kExitUsage lets an Execute
// end with "return UsageError(...)" to exit with status 2.
int UsageError(const Command& command, std::string_view message) {
    std::cerr << "scx " << command.Name() << ": " << message << "\n"
              << "usage: scx " << command.Name() << " " << command.Usage() << "\n";
    return kExitUsage;
}

// Unlike UsageError, no usage text follows: the arguments were acceptable and the work itself
// failed, hence exit status 1.
int Failure(const Command& command, std::string_view message) {
    std::cerr << "scx " << command.Name() << ": " << message << "\n";
    return kExitFailure;
}

}  // namespace scx::cli
