// scx encode TEXT_FILE OUT_FILE: a UTF-8 text stored as a record file (code page 949, scrambled).

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/server_option.h"
#include "core/codec.h"
#include "core/text_util.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// Names each line whose characters the code page lacks: they become "?" in the file.
void WarnOutsideCodePage(const std::string& file, std::string_view text) {
    int line = 0;
    ForEachField(text, "\n", [&](std::string_view lineText) {
        ++line;
        const std::string outside = platform::CharactersOutsideCp949(lineText);
        if (!outside.empty())
            std::cerr << "scx encode: " << PrintableText(file) << ":" << line
                      << ": not in code page 949, stored as \"?\": " << PrintableText(outside) << "\n";
    });
}

class EncodeCommand : public Command {
public:
    std::string_view Name() const override { return "encode"; }
    std::string_view Description() const override {
        return "store a UTF-8 text as a record file (code page 949, scrambled)";
    }
    std::string_view Operands() const override { return "TEXT_FILE OUT_FILE"; }
    std::string_view Notes() const override {
        return "A character the code page lacks is stored as \"?\": each line holding one is named on\n"
               "standard error (FILE:LINE: and the characters); the file is still written.";
    }

    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, Options());
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 2) return UsageError(*this, "expected TEXT_FILE and OUT_FILE");
        const std::string& in = args.Positionals()[0];
        const std::string& out = args.Positionals()[1];
        std::string error;
        auto text = platform::ReadFileBytes(in, &error);
        if (!text) return Failure(*this, in + ": " + error);
        WarnOutsideCodePage(in, *text);
        std::string bytes;
        bytes.reserve(text->size());
        AppendCodePageBytes(bytes, *text);
        ScrambleBytes(bytes);
        if (!platform::WriteFileAtomically(out, bytes, &error)) return Failure(*this, out + ": " + error);
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeEncodeCommand() { return std::make_unique<EncodeCommand>(); }

}  // namespace scx::cli
