// scx: the command-line companion. Global options come before the verb; the verb's own
// arguments after it.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "base/project_version.h"
#include "cli/command.h"
#include "cli/program_arguments.h"
#include "core/file_framework.h"
#include "platform/folders.h"

namespace {

// Each verb's name is padded to 14 columns so the descriptions line up; a longer name just pushes
// its description right.
void PrintHelp() {
    std::cout << "usage: scx [--home DIR] VERB [ARGS...]\n"
                 "       scx VERB --help\n\n"
                 "The command-line companion of the licence-audit system.\n\n"
                 "  --home DIR   use DIR as the data folder (database files, settings, CheckOut/)\n"
                 "  --version    print the version and end\n\n"
                 "verbs:\n";
    for (const auto& command : scx::cli::AllCommands()) {
        std::string name(command->Name());
        name.resize(std::max<size_t>(name.size(), 14), ' ');
        std::cout << "  " << name << " " << command->Description() << "\n";
    }
#ifdef _WIN32
    std::cout << "\nOn Windows scx inspects the PC it runs on (the target host). wine: and volume: targets\n"
                 "do not exist here: they inspect a Windows from Linux.\n";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    scx::cli::Utf8Console console;
    std::vector<std::string> args = scx::cli::ProgramArguments(argc, argv);
    size_t i = 0;
    // Global options are read only while arguments start with "-". The first other argument is the
    // verb, and everything after it belongs to the verb even when it starts with "-".
    while (i < args.size() && args[i].rfind("-", 0) == 0) {
        if (args[i] == "--help" || args[i] == "-h") {
            PrintHelp();
            return scx::cli::kExitOk;
        }
        if (args[i] == "--version") {
            std::cout << "scx " << scx::ProjectVersion() << "\n";
            return scx::cli::kExitOk;
        }
        // --home without a following value falls through to the unknown-option error. The data
        // folder is set before any verb runs, so every verb sees the chosen one.
        if (args[i] == "--home" && i + 1 < args.size()) {
            scx::platform::SetDataFolder(args[i + 1]);
            i += 2;
            continue;
        }
        std::cerr << "scx: unknown option " << args[i] << "\n";
        return scx::cli::kExitUsage;
    }
    // With no verb, help is printed but the exit code is the usage code.
    if (i >= args.size()) {
        PrintHelp();
        return scx::cli::kExitUsage;
    }
    const std::string& verb = args[i];
    std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    for (const auto& command : scx::cli::AllCommands()) {
        if (command->Name() != verb) continue;
        // Only the first argument after the verb is checked for help; the verb handles any later
        // ones.
        if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
            std::cout << "usage: scx " << command->Name() << " " << command->Usage() << "\n\n"
                      << command->Description() << "\n";
            return scx::cli::kExitOk;
        }
        // What a load passed over in any record file is said, whichever verb loaded it.
        scx::CFileFramework::SetWarningSink([](const std::string& text) { std::cerr << "warning: " << text << "\n"; });
        // A verb that throws has its message printed and ends with the failure code.
        int code = scx::cli::kExitFailure;
        try {
            code = command->Execute(rest);
        } catch (const std::exception& e) {
            std::cerr << "scx " << verb << ": " << e.what() << "\n";
        }
        // Output that never arrived (a full disk, a closed pipe) fails the verb, whatever it did.
        errno = 0;
        // errno is cleared just before the flush, so a value left over from the verb is not
        // reported as the cause. A failed flush replaces only a success code, and a failing verb
        // keeps its own code.
        if (!std::cout.flush() && code == scx::cli::kExitOk) {
            std::cerr << "scx " << verb << ": cannot write to standard output"
                      << (errno ? std::string(": ") + std::strerror(errno) : std::string()) << "\n";
            return scx::cli::kExitFailure;
        }
        return code;
    }
    // Verb names are matched exactly, so a different case counts as an unknown verb.
    std::cerr << "scx: unknown verb " << verb << " (scx --help lists them)\n";
    return scx::cli::kExitUsage;
}
