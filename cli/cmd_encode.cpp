// scx encode TEXT_FILE OUT_FILE: a UTF-8 text stored as a record file (code page 949, scrambled).

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "cli/server_option.h"
#include "base/fs_path.h"
#include "core/codec.h"
#include "core/record_kinds.h"
#include "core/text_util.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// Names each line whose characters the code page lacks: they become "?" in the file.
void WarnOutsideCodePage(const std::string& file, std::string_view text) {
    // Lines count from 1 as the text is split on "\n"; a line with several missing characters is
    // named once, with all of them.
    int line = 0;
    ForEachField(text, "\n", [&](std::string_view lineText) {
        ++line;
        const std::string outside = platform::CharactersOutsideCp949(lineText);
        if (!outside.empty())
            std::cerr << "scx encode: " << PrintableText(file) << ":" << line
                      << ": not in code page 949, stored as \"?\": " << PrintableText(outside) << "\n";
    });
}

// Only the answer options, used by the prompt about replacing an existing file.
constexpr Option kOptions[] = {kYesOption, kNoOption};

class EncodeCommand : public Command {
public:
    std::string_view Name() const override { return "encode"; }
    std::string_view Description() const override {
        return "store a UTF-8 text as a record file (code page 949, scrambled)";
    }
    std::string_view Operands() const override { return "TEXT_FILE OUT_FILE"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "An existing OUT_FILE is replaced only when the answer is 예; a record file of another kind\n"
               "than OUT_FILE's name tells is never written over. A character the code page lacks is\n"
               "stored as \"?\": each line holding one is named on standard error (FILE:LINE: and the\n"
               "characters); the file is still written.";
    }

    // Reads the input, sets up the prompter, checks that OUT_FILE may be written, warns about
    // characters outside the code page, then converts, scrambles and writes atomically.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, Options());
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 2) return UsageError(*this, "expected TEXT_FILE and OUT_FILE");
        const std::string& in = args.Positionals()[0];
        const std::string& out = args.Positionals()[1];
        std::string error;
        auto text = platform::ReadFileBytes(in, &error);
        if (!text) return Failure(*this, in + ": " + error);
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        // The kind the name tells (else its extension): no record file of another kind is replaced.
        const RecordKind* named = RecordKindOfFile(out);
        // Falls back to the extension, cut to 8 characters: "out.ipt" gives ".ipt", and "out"
        // gives an empty kind.
        const std::string kind = named ? std::string(named->name) : Utf8Path(FsPath(out).extension()).substr(0, 8);
        // A leading dot is dropped (substr of the bool, 0 or 1), so ".ipt" passes "ipt"; an empty
        // kind passes "dat".
        if (std::string why = WhyNotWrite(out, kind.empty() ? "dat" : kind.substr(kind[0] == '.'), prompter);
            !why.empty())
            return Failure(*this, why);
        // The warnings come before the write but never stop it.
        WarnOutsideCodePage(in, *text);
        std::string bytes;
        // The UTF-8 size is only a starting capacity; the converted bytes may be fewer or more.
        bytes.reserve(text->size());
        AppendCodePageBytes(bytes, *text);
        // The converted bytes are scrambled in place just before they are written.
        ScrambleBytes(bytes);
        if (!platform::WriteFileAtomically(out, bytes, &error)) return Failure(*this, out + ": " + error);
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeEncodeCommand() { return std::make_unique<EncodeCommand>(); }

}  // namespace scx::cli
