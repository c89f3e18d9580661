// scx scan: the agent's inspection run without a window: the user information from options, the
// scan of the chosen disks, the result saved into CheckOut/IPT (or -o PATH), and package folding.

#include <csignal>
#include <iostream>

#include "agent/identify/pc_identity.h"
#include "agent/scan/scan_session.h"
#include "agent/scan/scan_engine.h"
#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/edition_choice.h"
#include "cli/scan_progress.h"
#include "cli/server_option.h"
#include "cli/terminal_prompter.h"
#include "core/docs/record_fields.h"
#include "core/folders.h"
#include "core/settings/scx_setting.h"
#include "core/text_util.h"
#include "platform/target/disks.h"

namespace scx::cli {
namespace {

// Ctrl+C cancels the running scan as the agent's cancel key does: nothing is saved.
std::atomic<int>* g_runFlag = nullptr;
// Installed as the SIGINT handler only while the scan thread runs. Storing 0 into the engine's
// atomic run flag is all it does, which a handler may safely do; the null check covers the moment
// before g_runFlag is set.
extern "C" void CancelScan(int) {
    if (g_runFlag) g_runFlag->store(0);
}

// Given to Args for parsing and to the usage text; kRepeatable lets --target be given more than
// once, and all its values reach OpenTarget together through Values.
constexpr Option kOptions[] = {
    {"--target", "T", "the PC to inspect, as scx identify takes it", kRepeatable},
    {"--group", "G", "the company (department) name", kRequired},
    {"--user", "U", "the user's name (default: the target's logon user)"},
    {"--user-from-logon", "", "the user's name: the user logged on at the PC (see below)", kOrPrevious},
    {"--pc-kind", "0|1", "0 a brand PC (default), 1 an assembled one"},
    {"--suffix", "S", "the end of the result's file name (default: today, as YYYYMMDD)"},
    {"--disks", "C,D", "the drives to scan (default: the first fixed disk)"},
    {"--detail", "", "examine every file and every version resource"},
    {"--font", "", "also match the fonts folder against the font checklist"},
    {"--font-only", "", "match against the font checklist only"},
    {"--no-exist", "", "add rows equal to one already in the result, too"},
    {"--hash", "", "hash the examined files for the user checklist"},
    {"--packaging", "", "fold packages after saving"},
    {"--edition", "N", "with --packaging: take candidate N of each package (default: ask on a terminal)"},
    {"-o", "PATH", "the result file to write (default: CheckOut/IPT/G_U_S.ipt)"},
    {"--quiet", "", "no progress"},
    {"--strict", "", "fail (exit 1, the result still saved) when folders or files could not be read"},
    kYesOption,
    kNoOption,
};

class ScanCommand : public Command {
public:
    std::string_view Name() const override { return "scan"; }
    std::string_view Description() const override {
        return "inspect a PC: scan its disks and write its result file into CheckOut/IPT";
    }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "The inspection options not given come from [Setting] of ScxSetting.ini. Ctrl+C cancels\n"
               "the scan; nothing is saved then. Folders and files that cannot be read are left out of\n"
               "the result and counted on stderr (the first few by path).\n"
               "--user-from-logon names the user logged on at the PC even when scx runs as another\n"
               "(a remote shell): on Windows the console session's user; on Linux, for the host and a\n"
               "Wine prefix, the login name of the terminal, else the user scx runs as; for a volume,\n"
               "the profile the result's user would have.\n"
               "Exit status: 0 saved, 1 not saved (or --strict and something unread), 2 bad usage.\n"
               "With --yes --quiet nothing is asked and standard output gets one line, \"saved PATH\n"
               "(N rows)\"; what could not be read still goes to stderr.";
    }

    // Every check that needs no target comes first, so bad usage exits with 2 before any disk is
    // touched. Then come the target, the user information, the result path, the scan on its own
    // thread, and folding. Exit 1 covers a failure, a cancel, a failed save or --strict with
    // unread items.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (!args.Positionals().empty()) return UsageError(*this, "unexpected argument " + args.Positionals()[0]);
        std::string modeError;
        // The prompter is built early because CheckUserInfo, StartScan and the edition chooser all
        // ask through it; a --yes/--no problem reported in modeError is a usage error.
        TerminalPrompter prompter(AnswerMode(args, modeError));
        if (!modeError.empty()) return UsageError(*this, modeError);

        // Given together, neither option wins; the command refuses them.
        if (args.Has("--user-from-logon") && args.Value("--user"))
            return UsageError(*this, "--user and --user-from-logon exclude each other");

        // ScxSetting.ini gives the base values. The flags below only switch a feature on, except
        // --no-exist, which switches isExist off; no flag can turn off something the ini turned
        // on.
        InspectionOptions options = ReadInspectionOptions();
        if (args.Has("--detail")) options.isDetail = true;
        if (args.Has("--font")) options.isFont = true;
        if (args.Has("--font-only")) options.isFontOnly = true;
        if (args.Has("--no-exist")) options.isExist = false;
        if (args.Has("--hash")) options.hashCompare = true;
        // The file's Packaging folds only when IsClose is off; --packaging asks for it outright.
        const bool fold = args.Has("--packaging") || (options.packaging && !options.isClose);
        std::optional<int> edition;
        // This is checked before parsing the number, so --edition without folding is refused even
        // when its value is valid, rather than being ignored.
        if (args.Value("--edition") && !fold) return UsageError(*this, "--edition chooses the edition of folded packages, and nothing is folded: "
                                      "no --packaging (and ScxSetting.ini's Packaging is off or IsClose on)");
        if (auto text = args.Value("--edition")) {
            long long number = ParseDigits(*text);
            // Whatever ParseDigits yields outside 1..9999 is refused; "0" is a usage error, and
            // "3" takes candidate 3 of each package.
            if (number < 1 || number > 9999) return UsageError(*this, "--edition takes a number from 1");
            edition = static_cast<int>(number);
        }

        std::string error;
        auto target = target::OpenTarget(args.Values("--target"), &error);
        if (!target) return Failure(*this, error);

        scan::UserInfo info;
        info.pcName = GetPcName(*target);
        info.ipAddress = GetPcAddress(*target, info.pcName);
        bool removed = false, anyRemoved = false;
        // FilterName reports through removed whether it dropped anything. The flags of group and
        // user are or-ed, so the message is shown once, even when both names changed.
        info.groupName = scan::FilterName(args.Value("--group").value_or(""), &removed);
        anyRemoved |= removed;
        // The user name comes from the logon session with --user-from-logon, otherwise from
        // --user, otherwise from the target's logon user.
        std::string userName = args.Has("--user-from-logon") ? GetSessionUserName(*target)
                                                              : args.Value("--user").value_or(GetLogonUserName(*target));
        info.userName = scan::FilterName(userName, &removed);
        anyRemoved |= removed;
        if (anyRemoved) prompter.ShowMessage(scan::kNameFilterMessage);
        std::string kind = args.Value("--pc-kind").value_or("0");
        // Any text but "0" or "1" becomes -1 and is passed on, not rejected here; "2" gives -1.
        info.pcKind = kind == "0" ? 0 : kind == "1" ? 1 : -1;
        info.suffix = args.Value("--suffix").value_or(NowStamp(false));
        // A --disks value naming no drive of the target is a usage error (exit 2), not a failure.
        if (!ChooseDisks(*target, args.Value("--disks"), info.disks, error)) return UsageError(*this, error);

        std::string resultPath = args.Value("-o").value_or("");
        // Where the result goes is checked before the scan, which then always has somewhere to save.
        if (!resultPath.empty())
            if (std::string why = WhyNotWritable(resultPath, "ipt"); !why.empty()) return Failure(*this, why);
        // Any answer but Accepted ends with exit 1 and nothing scanned. CheckUserInfo gets an
        // empty resultPath when -o was not given.
        if (scan::CheckUserInfo(info, prompter, resultPath) != scan::UserInfoCheck::Accepted)
            return kExitFailure;
        if (resultPath.empty()) {
            EnsureCheckOutFolders(true);
            resultPath = scan::ResultFilePath(info.groupName, info.userName, info.suffix);
            if (std::string why = WhyNotWritable(resultPath, "ipt"); !why.empty()) return Failure(*this, why);
        }

        // The engine fills and saves this object through settings.result. It lives in this frame,
        // so the outcome message, folding and the row count can read it after the thread has
        // joined.
        CFileIPT result;
        scan::PrepareResult(result, info, GetAdapterAddress(*target));
        ScanProgress progress(args.Has("--quiet"));
        scan::ScanSettings settings;
        settings.observer = &progress;
        settings.result = &result;
        settings.resultPath = resultPath;
        settings.target = target.get();
        settings.driveLetters = scan::DriveLettersOf(info.disks);
        settings.isDetail = options.isDetail;
        settings.isFont = options.isFont;
        settings.isFontOnly = options.isFontOnly;
        settings.isExist = options.isExist;
        settings.hashCompare = options.hashCompare;

        scan::ScanEngine engine;
        // A false return means no scan ran, so the handler is never installed for it.
        if (!engine.StartScan(settings, &prompter)) return Failure(*this, "nothing to scan");
        // The pointer is set before the handler is installed and cleared only after the previous
        // handler is back, so CancelScan never sees a pointer to an engine that is not running.
        g_runFlag = &engine.RunFlag();
        auto previous = std::signal(SIGINT, CancelScan);
        {
            // The block makes the ScanThread object end right after Join, before SIGINT is handed
            // back.
            scan::ScanThread thread(engine);
            thread.Join();
        }
        std::signal(SIGINT, previous);
        g_runFlag = nullptr;

        // Only Saved goes on; each other outcome returns 1. For a failed save, the result's own
        // error text is appended when it has one.
        switch (engine.Outcome()) {
            case scan::ScanOutcome::NoCheckList:
                return Failure(*this, scan::kCheckListErrorText);
            case scan::ScanOutcome::Cancelled:
                return Failure(*this, "점검 취소: nothing was saved");
            case scan::ScanOutcome::SaveFailed:
                return Failure(*this, "IPT파일 저장 실패: " + resultPath +
                                          (result.LastError().empty() ? "" : ": " + result.LastError()));
            case scan::ScanOutcome::Saved:
                break;
        }
        // When folding was asked but neither --edition nor a terminal can decide, the saved result
        // still counts: a note goes to stderr and CompleteInspection runs with folding off.
        const bool canChoose = CanChooseEdition(edition);
        if (fold && !canChoose)
            std::cerr << "packaging: nothing folded: no terminal to ask which edition the PC holds, and no --edition\n";
        EditionChoice chooser(prompter, edition);
        // CompleteInspection returns how many packages it folded. The row count printed next is
        // read after it has run.
        int packages = scan::CompleteInspection(result, resultPath, fold && canChoose, chooser);
        std::cout << "saved " << resultPath << " (" << result.SwList().GetRowCount() << " rows";
        if (packages > 0) std::cout << ", " << packages << " packages folded";
        std::cout << ")" << std::endl;
        // What could not be read is missing from the result: said, and with --strict a failure.
        if (std::string note = scan::UnreadableNote(engine.Unreadable()); !note.empty()) {
            for (const auto& line : SplitFields(note, "\n")) std::cerr << "scx scan: " << PrintableText(line) << "\n";
            if (args.Has("--strict")) return kExitFailure;
        }
        // A failed write to std::cout leaves the stream in a failed state, which this test catches
        // even after the summary line was "printed".
        return std::cout ? kExitOk : Failure(*this, "cannot write to standard output");
    }

private:
    // The disks of --disks C,D (drive letters of the target), or the first fixed disk.
    static bool ChooseDisks(const target::Target& target, const std::optional<std::string>& option,
                            std::vector<std::string>& disks, std::string& error) {
        // Without --disks, the first fixed drive in Drives() order is taken and non-fixed drives
        // are skipped; a target with no fixed drive fails with an error.
        if (!option) {
            for (const auto& drive : target.Drives()) {
                if (!drive.fixed) continue;
                disks.push_back(target::DiskItemText(target::DiskItemOf(drive)));
                return true;
            }
            error = "the target has no fixed disk";
            return false;
        }
        // The text before any ':' is the letter, so "c", "C:" and "C:\\" all find drive C. A
        // letter longer than one character, such as "CD", gives no drive and an error.
        for (const auto& part : SplitFields(*option, ",")) {
            std::string letter = part.substr(0, part.find(':'));
            const target::Drive* drive =
                letter.size() == 1 ? target.FindDrive(static_cast<char>(std::toupper(letter[0]))) : nullptr;
            if (!drive) {
                error = "no drive " + part + " on the target";
                return false;
            }
            // A non-fixed drive is reached only by naming it here; it is kept as "X:\\" instead of
            // the disk item text that fixed drives get.
            disks.push_back(drive->fixed ? target::DiskItemText(target::DiskItemOf(*drive))
                                         : std::string(1, drive->letter) + ":\\");
        }
        return true;
    }
};

}  // namespace

// The factory declared and listed in commands.cpp; the command's type stays inside this file's
// anonymous namespace.
std::unique_ptr<Command> MakeScanCommand() { return std::make_unique<ScanCommand>(); }

}  // namespace scx::cli
