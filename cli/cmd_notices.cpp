// scx notices [--host HOST[:PORT]]: the publisher's current notices from the notice-feed server,
// one line each: number, title and link, separated by TAB.

#include <iostream>

#include "agent/notice/notice_feed.h"
#include "cli/server_option.h"

namespace scx::cli {
namespace {

// The feed's error texts go to stderr.
class StderrPrompter : public Prompter {
public:
    // Any message from loading the feed is treated as an error: it is printed to stderr and sets
    // failed.
    void ShowMessage(std::string_view text) override {
        std::cerr << "scx notices: " << PrintableText(text) << "\n";
        failed = true;
    }
    bool AskYesNo(std::string_view) override { return false; }
    Answer AskYesNoCancel(std::string_view) override { return Answer::Cancel; }
    // Read after loading to decide the exit code, since notices may already be printed when an
    // error arrives.
    bool failed = false;
};

// Without --host, the default comes from ReadNoticeHost, which ServerFromArgs uses.
constexpr Option kOptions[] = {
    {"--host", "HOST[:PORT]", "the notice-feed server (default: NoticeHost of [Server] in ScxSetting.ini)"},
};

class NoticesCommand : public Command {
public:
    std::string_view Name() const override { return "notices"; }
    std::string_view Description() const override {
        return "list the current notices of the notice-feed server";
    }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "Prints NUMBER<TAB>TITLE<TAB>LINK per notice; the first line names the feed.";
    }

    // Rejects operands, resolves the server, loads the notices and prints one tab-separated line
    // per notice.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (!args.Positionals().empty()) return UsageError(*this, "unexpected argument " + args.Positionals()[0]);
        int exitCode = kExitOk;
        // When no server can be resolved, ServerFromArgs sets exitCode, and that code is returned
        // as is.
        auto server = ServerFromArgs(*this, args, ReadNoticeHost(), "NoticeHost", exitCode);
        if (!server) return exitCode;
        StderrPrompter prompter;
        auto notices = LoadNotices(*server, prompter);
        // Notices are numbered from 1 in the order the feed returned them.
        int number = 0;
        for (const auto& notice : notices)
            std::cout << ++number << "\t" << PrintableText(notice.title) << "\t"
                      << PrintableText(notice.link) << "\n";
        // A run where the feed reported an error still fails, even if some notices were printed.
        return prompter.failed ? kExitFailure : kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeNoticesCommand() { return std::make_unique<NoticesCommand>(); }

}  // namespace scx::cli
