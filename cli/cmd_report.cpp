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
#include "hub/report/pdf/report_pdf.h"
#include "hub/report/usage_report.h"
#include "hub/shell/page_setup.h"

namespace scx::cli {
namespace {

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
               "prints OUT's path too; no display is needed. With --xlsx the shown columns go into a workbook\n"
               "with one row per software, or per install with its PC on every row, and the totals below.\n"
               "The columns of --columns:\n"
               "  SW: 0 순번, 1 유형(비상용포함), 2 SW명, 3 저작사, 4 설치, 5 정품, 6 복제, 7 소비자가, 8 비고\n"
               "  PC: 0 회사(부서)명, 1 사용자, 2 유형(비상용포함), 3 SW명, 4 저작사, 5 제품시리얼, 6 소비자가";
    }

    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        if (args.Has("--xlsx") && args.Value("--pdf")) return UsageError(*this, "--pdf prints the page, --xlsx writes no page");
        UsageReportKind kind = args.Has("--pc") ? UsageReportKind::kPc : UsageReportKind::kSoftware;
        ReportLayout layout = DefaultReportLayout(kind);
        if (auto columns = args.Value("--columns")) {
            std::string error;
            auto shown = ParseRowList(*columns, static_cast<int>(layout.flags.size()), error);
            if (!shown) return UsageError(*this, "--columns: " + error);
            layout.flags.assign(layout.flags.size(), false);
            for (int column : *shown) layout.flags[column] = true;
        }

        std::string pdfPath, error;
        TerminalPrompter pdfPrompter(AnswerMode(args, error));
        if (!error.empty()) return UsageError(*this, error);
        if (auto pdf = args.Value("--pdf")) {
            pdfPath = AbsolutePath(*pdf);
            if (std::string why = WhyNotWrite(pdfPath, "pdf", pdfPrompter); !why.empty()) return Failure(*this, why);
        }

        CFileRST result;
        std::string path = DocumentPath(args.Positionals()[0], "RST");
        if (!result.LoadForReading(path, true)) return Failure(*this, LoadFailure(result, path, "a result"));
        TerminalPrompter prompter(TerminalPrompter::Mode::AlwaysNo);
        std::string folder = args.Value("-o") ? AbsolutePath(*args.Value("-o")) : std::string();
        if (args.Has("--xlsx")) return WriteWorkbook(kind, result, layout.flags, folder);
        std::string written = WriteUsageReport(kind, result, layout.flags, prompter, folder);
        if (written.empty()) return Failure(*this, std::string(kReportFailed));
        std::cout << written << "\n";
        if (!pdfPath.empty()) {
            report::PrintLayout layout = report::PrintLayoutOf(ReadPropertyIni(GetProgramFolder() + "property.ini"));
            if (!report::WriteReportPdf(written, pdfPath, layout, error)) return Failure(*this, error);
            std::cout << pdfPath << "\n";
        }
        return kExitOk;
    }

private:
    int WriteWorkbook(UsageReportKind kind, const CFileRST& result, const std::vector<bool>& flags,
                      const std::string& folder) const {
        std::string dir = folder.empty() ? GetCheckOutFolder("RST") : folder;
        if (!EnsureFolder(dir + "/")) return Failure(*this, "cannot make the folder " + dir + ": " + std::strerror(errno));
        std::string error;
        std::string written = WriteXlsxExport(dir, BuildUsageReportSheet(kind, result, flags), std::time(nullptr), &error);
        if (written.empty()) return Failure(*this, error);
        std::cout << written << "\n";
        return kExitOk;
    }
};

}  // namespace

std::unique_ptr<Command> MakeReportCommand() { return std::make_unique<ReportCommand>(); }

}  // namespace scx::cli
