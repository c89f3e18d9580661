// scx report RST [--pc] [--columns LIST] [-o DIR] [--pdf OUT | --xlsx]: the report dialog's page
// without a window, printed to PDF as the dialog prints it, or its data as a workbook.

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/result_rows.h"
#include "cli/terminal_prompter.h"
#include "core/folders.h"
#include "hub/report/print_layout.h"
#include "hub/report/usage_report.h"
#include "hub/shell/page_setup.h"
#include "platform/folders.h"
#include "platform/process.h"

namespace scx::cli {
namespace {

// --pdf and --xlsx cannot be combined; Execute refuses that pair.
constexpr Option kOptions[] = {
    {"--pc", "", "per PC: \"PC별 사용현황.html\" (default: per software, \"SW별 사용현황.html\")"},
    {"--columns", "LIST", "the columns to show, by number from 0, as 0,2,3 (default: the dialog's)"},
    {"-o", "DIR", "the folder to write into (default: CheckOut/RST)"},
    {"--pdf", "OUT", "also print the page to the PDF file OUT (A4, the margins of property.ini)"},
    {"--xlsx", "", "write the report's data as a workbook instead of the page:\n"
                   "\"SW별 사용현황_<date and time>.xlsx\" (never replacing a file)", kOrPrevious},
    kYesOption,
    kNoOption,
};

// The browser engine that prints the page is Qt's; scx leaves it to a program of its own so that
// nothing else it does loads Qt.
constexpr const char* kPdfPrinter = "scx-pdf";

// Prints `page` to `pdf` with scx-pdf; the reason when that failed, else empty.
std::string PrintPdf(const std::string& page, const std::string& pdf, const report::PrintLayout& layout) {
    // FindProgram gives an empty string when scx-pdf is in neither place, so the message names
    // both the executable folder and PATH.
    const std::string printer = platform::FindProgram(kPdfPrinter);
    if (printer.empty())
        return std::string("cannot print ") + pdf + ": " + kPdfPrinter + ", which prints PDF, is neither beside scx (in " +
               platform::ExecutableFolder() + ") nor on PATH";
    // The "--" ends the options before the two paths, so a path starting with "-" is not read as
    // an option.
    platform::ProgramRun run =
        platform::RunProgram(printer, {"--margins", report::MarginsText(layout), "--", page, pdf});
    // Failing to start the program is reported apart from it failing after it started.
    if (!run.started) return "cannot print " + pdf + ": " + run.startError;
    if (run.exitCode == 0) return {};
    std::string said = run.errorOutput;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    // Exit code 1 is its failure with the reason on stderr; anything else is said as well.
    if (run.exitCode == 1 && !said.empty()) return said;
    // A signal and an exit code are reported differently. Any stderr text comes first, followed by
    // this line.
    std::string how = run.signal != 0 ? printer + " was ended by signal " + std::to_string(run.signal)
                                      : printer + " exited with code " + std::to_string(run.exitCode);
    return said.empty() ? how : said + "\n" + how;
}

class ReportCommand : public Command {
public:
    std::string_view Name() const override { return "report"; }
    std::string_view Description() const override {
        return "write the usage report of a result (.rst) per software, or per PC with --pc, as HTML";
    }
    std::string_view Operands() const override { return "RST"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. Writes the report into DIR and prints its\n"
               "path. With --pdf the browser engine of the report dialog prints the page to OUT, with the\n"
               "margins of section Print of property.ini in the data folder (19 mm when missing), and\n"
               "prints OUT's path too; no display is needed. The engine runs in scx-pdf, found beside scx\n"
               "or on PATH. With --xlsx the shown columns go into a workbook with one row per software, or\n"
               "per install with its PC on every row, and the totals below.\n"
               "The columns of --columns:\n"
               "  SW: 0 순번, 1 유형(비상용포함), 2 SW명, 3 저작사, 4 설치, 5 정품, 6 복제, 7 소비자가, 8 비고\n"
               "  PC: 0 회사(부서)명, 1 사용자, 2 유형(비상용포함), 3 SW명, 4 저작사, 5 제품시리얼, 6 소비자가";
    }

    // Checks arguments, builds the column flags, checks that the PDF may be written, loads the
    // result, and then writes either the workbook or the HTML page, the latter optionally printed
    // to PDF.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        // The two options exclude each other because --xlsx writes no page for the PDF to print.
        if (args.Has("--xlsx") && args.Value("--pdf")) return UsageError(*this, "--pdf prints the page, --xlsx writes no page");
        UsageReportKind kind = args.Has("--pc") ? UsageReportKind::kPc : UsageReportKind::kSoftware;
        // The default layout holds one flag per column of the chosen kind, and its size bounds the
        // --columns numbers.
        ReportLayout layout = DefaultReportLayout(kind);
        if (auto columns = args.Value("--columns")) {
            std::string error;
            // "--columns 0,2" first clears every flag, then sets flags 0 and 2, so only those two
            // columns are shown.
            auto shown = ParseRowList(*columns, static_cast<int>(layout.flags.size()), error);
            if (!shown) return UsageError(*this, "--columns: " + error);
            layout.flags.assign(layout.flags.size(), false);
            for (int column : *shown) layout.flags[column] = true;
        }

        std::string pdfPath, error;
        // This prompter follows --yes/--no and is used only to ask about replacing an existing
        // PDF. That question comes before the result is loaded, so a refusal stops the run before
        // any work is done.
        TerminalPrompter pdfPrompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        if (auto pdf = args.Value("--pdf")) {
            pdfPath = AbsolutePath(*pdf);
            if (std::string why = WhyNotWrite(pdfPath, "pdf", pdfPrompter); !why.empty()) return Failure(*this, why);
        }

        CFileRST result;
        std::string path = DocumentPath(args.Positionals()[0], "RST");
        if (!result.LoadForReading(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        // Writing the report itself asks nothing; every question there is answered no.
        TerminalPrompter prompter(TerminalPrompter::Mode::AlwaysNo);
        // An empty folder means the default, which WriteWorkbook turns into CheckOut/RST.
        std::string folder = args.Value("-o") ? AbsolutePath(*args.Value("-o")) : std::string();
        // The workbook path returns here, so the PDF step below never runs with --xlsx.
        if (args.Has("--xlsx")) return WriteWorkbook(kind, result, layout.flags, folder);
        std::string written = WriteUsageReport(kind, result, layout.flags, prompter, folder);
        if (written.empty()) return Failure(*this, std::string(kReportFailed));
        std::cout << written << "\n";
        if (!pdfPath.empty()) {
            // This local layout shadows the report layout above. It holds only the print margins
            // read from property.ini in the program folder.
            report::PrintLayout layout = PrintLayoutOf(ReadPropertyIni(GetProgramFolder() + "property.ini"));
            // The HTML path is printed before the PDF is tried, so on a PDF failure the page still
            // exists and its path has already been printed.
            if (std::string why = PrintPdf(written, pdfPath, layout); !why.empty()) return Failure(*this, why);
            std::cout << pdfPath << "\n";
        }
        return kExitOk;
    }

private:
    // Writes the report's shown columns as a workbook into the folder, or into CheckOut/RST when
    // none was given. It prints the written path and returns the exit code.
    int WriteWorkbook(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags,
                      const std::string& folder) const {
        std::string dir = folder.empty() ? GetCheckOutFolder("RST") : folder;
        // The folder failure is described with strerror(errno) from the failed call.
        if (!EnsureFolder(dir + "/")) return Failure(*this, "cannot make the folder " + dir + ": " + std::strerror(errno));
        std::string error;
        // The current time is passed to WriteXlsxExport; an empty return means failure, and error
        // then holds the reason.
        std::string written = WriteXlsxExport(dir, BuildUsageReportSheet(kind, result, flags), std::time(nullptr), &error);
        if (written.empty()) return Failure(*this, error);
        std::cout << written << "\n";
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeReportCommand() { return std::make_unique<ReportCommand>(); }

}  // namespace scx::cli
