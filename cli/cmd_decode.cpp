// scx decode FILE: the decoded text of a record file, in UTF-8, on standard output.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/terminal_output.h"
#include "core/codec.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

class DecodeCommand : public Command {
public:
    std::string_view Name() const override { return "decode"; }
    std::string_view Description() const override {
        return "print a record file's decoded text (unscrambled, code page 949 to UTF-8)";
    }
    std::string_view Operands() const override { return "FILE"; }

    // Reads the whole file, unscrambles it and converts it to UTF-8, passes EscapeControls whether
    // stdout is a terminal, switches stdout with BinaryStdout, and then writes the bytes.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, Options());
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one FILE");
        const std::string& path = args.Positionals()[0];
        std::string error;
        auto bytes = platform::ReadFileBytes(path, &error);
        if (!bytes) return Failure(*this, path + ": " + error);
        // An empty file is refused before any decoding.
        if (bytes->empty()) return Failure(*this, path + ": the file is empty");
        std::string text = EscapeControls(DecodeScrambledText(std::move(*bytes)), StdoutIsTerminal());
        BinaryStdout();
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.flush();
        // A write error shows only in the stream state after the flush.
        return std::cout ? kExitOk : Failure(*this, "cannot write to standard output");
    }
};

}  // namespace

std::unique_ptr<Command> MakeDecodeCommand() { return std::make_unique<DecodeCommand>(); }

}  // namespace scx::cli
