// scx version-info FILE...: the version texts of program files, one TAB-separated line each.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/terminal_output.h"
#include "core/version/file_version.h"
#include "platform/read_at_file.h"

namespace scx::cli {
namespace {

class VersionInfoCommand : public Command {
public:
    std::string_view Name() const override { return "version-info"; }
    std::string_view Description() const override {
        return "print the company, product, product version and original file name of program files";
    }
    std::string_view Operands() const override { return "FILE..."; }
    std::string_view Notes() const override {
        return "One line per FILE: the path as given, CompanyName, ProductName, ProductVersion and\n"
               "OriginalFilename, separated by TAB; \"-\" for a text the file does not carry. A line\n"
               "break or TAB in a text is a space; on a terminal its control characters are shown\n"
               "as \\xHH.";
    }

    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, Options());
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().empty()) return UsageError(*this, "expected at least one FILE");
        // The texts are the file's own: escaped on a terminal, and never breaking their line.
        const bool terminal = StdoutIsTerminal();
        std::string line;
        for (const std::string& path : args.Positionals()) {
            // A file without version information is an answer, not a failure: "-" in every field.
            CFileVersion version;
            if (!version.Open(path) && !platform::ReadAtFile().Open(path))
                std::cerr << "scx version-info: " << path << ": cannot read the file\n";
            line = LineValue(path, terminal);
            for (const char* key : {"CompanyName", "ProductName", "ProductVersion", "OriginalFilename"}) {
                line += '\t';
                line += LineValue(version.GetString(key), terminal);
            }
            line += '\n';
            std::cout << line;
        }
        std::cout.flush();
        return std::cout ? kExitOk : Failure(*this, "cannot write to standard output");
    }
};

}  // namespace

std::unique_ptr<Command> MakeVersionInfoCommand() { return std::make_unique<VersionInfoCommand>(); }

}  // namespace scx::cli
