// scx unknown TLS... [--min-pcs N] [-o FILE.tsv]: the programs the checklist does not know, most
// widespread first, as a table or as proposal rows for the checklist's text source.

#include <algorithm>
#include <iostream>

#include "base/display_width.h"
#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/terminal_prompter.h"
#include "cli/terminal_output.h"
#include "core/db/checklist_database.h"
#include "core/text_util.h"
#include "hub/result/unknown_programs.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// --yes and --no decide the answer when WhyNotWrite, which gets the prompter, has something to ask
// about the -o file.
constexpr Option kOptions[] = {
    {"--min-pcs", "N", "only programs found on at least N PCs (default 1)"},
    {"-o", "FILE.tsv", "write the proposal rows for windowchecklist.tsv instead of the table"},
    kYesOption,
    kNoOption,
};

// No column wider than this; longer texts are cut.
constexpr int kMaxColumnWidth = 40;

// The table with every column as wide as its widest cell, the columns two spaces apart.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows) {
    // The table has as many columns as its longest row. Each width is the widest cell's display
    // width, capped at kMaxColumnWidth: cells of width 12 and 55 in one column give it a width of
    // 40.
    std::vector<int> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::min(kMaxColumnWidth, std::max(widths[c], DisplayWidth(row[c])));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        // Every cell but the last of its row is fitted to its column's width. A long final cell is
        // neither cut nor padded, and "  " goes between the cells.
        for (size_t c = 0; c < row.size(); ++c)
            line += (c ? "  " : "") + (c + 1 < row.size() ? FitToWidth(row[c], widths[c]) : row[c]);
        text += line + "\n";
    }
    return text;
}

class UnknownCommand : public Command {
public:
    std::string_view Name() const override { return "unknown"; }
    std::string_view Description() const override {
        return "rank the programs the checklist does not know, found in total lists (.tls)";
    }
    std::string_view Operands() const override { return "TLS..."; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "TLS: a path, or a file name in CheckOut/TLS. Programs found through the application\n"
               "paths but not identified are grouped by company, product and original file name (letter\n"
               "case aside) and ranked by the PCs they are on. DB says whether the checklist database of\n"
               "the data folder identifies them now (확인됨, or 일부 for some versions). The -o file\n"
               "leaves those out and holds the rest as #CHECKLIST rows with \"-\" where the maintainer\n"
               "decides: filled in and appended to windowchecklist.tsv, scx db build takes them.";
    }

    // The order is: options, then the -o target, then every TLS loaded into one tally, then
    // ranking and marking. Only after that is either the proposal file written or the table
    // printed.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().empty()) return UsageError(*this, "expected at least one TLS");
        int minPcs = 1;
        if (auto text = args.Value("--min-pcs")) {
            long long n = ParseDigits(*text);
            // Bounds of 1..1000000 are checked together with an empty value, so "--min-pcs 0" and
            // "--min-pcs=" are both usage errors.
            if (n < 1 || n > 1000000 || text->empty()) return UsageError(*this, "--min-pcs takes a number from 1");
            minPcs = static_cast<int>(n);
        }

        std::string outPath, error;
        TerminalPrompter prompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        if (auto out = args.Value("-o")) {
            // The absolute path is used both for the writability test and in the line printed
            // afterwards.
            outPath = AbsolutePath(*out);
            if (std::string why = WhyNotWrite(outPath, "tsv", prompter); !why.empty()) return Failure(*this, why);
        }

        UnknownProgramTally tally;
        for (const auto& name : args.Positionals()) {
            // Each operand is resolved through DocumentPath. The first TLS that fails to load ends
            // the run with exit 1, before anything is written.
            std::string path = DocumentPath(name, "TLS");
            CFileTLS total;
            if (!total.LoadForReading(path, true)) return Failure(*this, LoadFailure(total, path, "a total list"));
            tally.Add(total);
        }
        // Ranked drops programs found on fewer than minPcs PCs. MarkIdentified then checks the
        // rest against both the window and the user checklist.
        std::vector<UnknownProgram> programs = tally.Ranked(minPcs);
        MarkIdentified(programs, GetWindowCheckList().get(), GetUserCheckList().get());

        if (!outPath.empty()) {
            const std::string& path = outPath;
            // The whole proposal is written atomically. The count printed after it covers only the
            // programs not identified, the rows the notes say the file holds.
            if (!platform::WriteFileAtomically(path, ProposalSource(programs), &error))
                return Failure(*this, "cannot write " + path + ": " + error);
            long proposed = std::count_if(programs.begin(), programs.end(),
                                          [](const UnknownProgram& p) { return !p.Identified(); });
            std::cout << path << ": " << proposed << " programs proposed\n";
            return kExitOk;
        }
        std::vector<std::vector<std::string>> rows;
        // The caption row goes in first, so its widths count when the columns are measured.
        const auto captions = UnknownProgramCaptions();
        rows.emplace_back(captions.begin(), captions.end());
        // Each cell on its own, before the columns are measured: a line break in a name stays in
        // its row, and an escape is as wide as it is shown.
        const bool terminal = StdoutIsTerminal();
        int rank = 0;
        for (const UnknownProgram& program : programs) {
            // Ranks start at 1 and follow the order Ranked returned.
            std::vector<std::string> cells = UnknownProgramTexts(program, ++rank);
            for (std::string& cell : cells) cell = LineValue(cell, terminal);
            rows.push_back(std::move(cells));
        }
        std::cout << AlignedTable(rows);
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeUnknownCommand() { return std::make_unique<UnknownCommand>(); }

}  // namespace scx::cli
