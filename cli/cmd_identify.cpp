// scx identify [--target T]...: the inspected PC's identity and disks, one "key: value" line each.

#include <iostream>

#include "agent/identify/pc_identity.h"
#include "cli/args.h"
#include "cli/command.h"
#include "cli/terminal_output.h"
#include "platform/target/disks.h"

namespace scx::cli {
namespace {

// Messages of the identification (an unknown Windows version) go to stderr; nothing is asked.
class StderrPrompter : public Prompter {
public:
    // Every message from the identification goes to stderr with the command name in front, so
    // stdout keeps only the key: value lines.
    void ShowMessage(std::string_view text) override { std::cerr << "scx identify: " << text << "\n"; }
    // Questions are answered no, and at 104 cancel, so identifying a target never waits for input.
    bool AskYesNo(std::string_view) override { return false; }
    Answer AskYesNoCancel(std::string_view) override { return Answer::Cancel; }
};

// The option table depends on the build: on Windows, host is the only target, while elsewhere
// wine: and volume: targets can be repeated, one per drive.
constexpr Option kOptions[] = {
#ifdef _WIN32
    {"--target", "T", "host, the PC itself (the only target on Windows)", kRepeatable},
#else
    {"--target", "T", "wine:PREFIX, volume:MOUNT_POINT[=D] (repeatable, one per drive) or host", kRepeatable},
#endif
};

// Opens the target named by --target and prints its identity one line per key, in a fixed order,
// followed by one line per fixed disk.
class IdentifyCommand : public Command {
public:
    std::string_view Name() const override { return "identify"; }
    std::string_view Description() const override {
        return "print the Windows product name, PC name, user, addresses and disks of a target";
    }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
#ifdef _WIN32
        return "On Windows the PC inspects itself: its drives, its registry and its version queries.\n"
               "wine: and volume: targets do not exist here; they inspect a Windows from Linux.";
#else
        return "Without --target: $WINEPREFIX or ~/.wine when it holds a system.reg, else the host.";
#endif
    }

    // Operands are rejected. All --target values go to OpenTarget together, which either returns a
    // target or sets error for the failure message.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (!args.Positionals().empty()) return UsageError(*this, "unexpected argument " + args.Positionals()[0]);
        std::string error;
        auto target = target::OpenTarget(args.Values("--target"), &error);
        if (!target) return Failure(*this, error);

        StderrPrompter prompter;
        // The PC name is read once because it is printed as pc_name and also passed to
        // GetPcAddress to look up ip_address.
        std::string pcName = GetPcName(*target);
        // The values come from the target's registry and disks: escaped on a terminal, and never
        // breaking their line.
        const bool terminal = StdoutIsTerminal();
        // Each value goes through LineValue with the terminal flag, so text from the target cannot
        // break the one-line-per-key layout.
        auto line = [&](std::string_view key, std::string_view value) {
            std::cout << key << ": " << LineValue(value, terminal) << "\n";
        };
        line("target", target->Name());
        // Only this lookup gets the prompter, so its messages reach stderr alongside the stdout
        // lines.
        line("product", GetWindowsProductName(*target, prompter));
        line("pc_name", pcName);
        line("user_name", GetLogonUserName(*target));
        line("ip_address", GetPcAddress(*target, pcName));
        line("hardware_address", GetAdapterAddress(*target));
        // Every fixed disk prints its own "disk" line, so this key can appear several times or not
        // at all.
        for (const auto& disk : target::FixedDisks(*target)) line("disk", target::DiskItemText(disk));
        // The flush comes before the stream test so that a write error on buffered output is
        // noticed and turned into a failure exit.
        std::cout.flush();
        return std::cout ? kExitOk : Failure(*this, "cannot write to standard output");
    }
};

}  // namespace

std::unique_ptr<Command> MakeIdentifyCommand() { return std::make_unique<IdentifyCommand>(); }

}  // namespace scx::cli
