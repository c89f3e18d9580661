// scx licence RST [--set PRODUCT=N]... [--set-row ROW=N]...: "정품수량", the licence counts of a
// result, entered as the examiner enters them in the result view, and the counts listed.

#include <iostream>
#include <unordered_map>

#include "cli/args.h"
#include "cli/command.h"
#include "cli/document_args.h"
#include "cli/server_option.h"
#include "cli/terminal_output.h"
#include "core/docs/record_fields.h"
#include "core/text_util.h"
#include "hub/result/licence_count.h"

namespace scx::cli {
namespace {

using namespace scx::fields;

// "NAME=N" split at its last "=", N all digits.
bool SplitAssignment(const std::string& text, std::string& name, long long& count) {
    // The text is split at the last "=", so "A=B=5" gives the name "A=B" and the count 5. An "="
    // at position 0 means an empty name and is refused.
    size_t eq = text.rfind('=');
    if (eq == std::string::npos || eq == 0) return false;
    name = text.substr(0, eq);
    // name and count are set even when the function returns false, but callers read them only
    // after a true result.
    count = ParseDigits(std::string_view(text).substr(eq + 1));
    // Nothing after the "=" (as in "Office=") or a count below zero from ParseDigits makes the
    // assignment invalid.
    return eq + 1 < text.size() && count >= 0;
}

// Prints a tab-separated header and one line per #SWLIST row: row number, escaped company and
// product, install and licence counts, and then the copy count and copy ratio derived from those
// two.
void PrintCounts(CFileRST& result) {
    std::cout << "ROW\tCOMPANY\tPRODUCT\t설치\t정품\t복제\t복제율(%)\n";
    const bool terminal = StdoutIsTerminal();
    for (int k = 0; k < result.SwList().GetRowCount(); ++k) {
        const Row& sw = *result.SwList().GetRow(k);
        // Both counts are parsed from the row's text fields each time the table is listed.
        long long install = ParseDigits(sw[kSwInstallCnt]);
        long long licence = ParseDigits(sw[kSwRightCnt]);
        std::cout << k << "\t" << EscapeControls(sw[kSwCompany], terminal) << "\t"
                  << EscapeControls(sw[kSwProduct], terminal) << "\t" << install << "\t" << licence
                  << "\t" << CopyCount(install, licence) << "\t" << CopyRatioText(install, licence) << "\n";
    }
    // The totals line comes from SumLicenceCounts, not from the loop above. Its copies and ratio
    // are computed by LicenceTotals itself.
    LicenceTotals totals = SumLicenceCounts(result);
    std::cout << Format("합계: PC %d대, SW %d종, 설치 %lld, 정품 %lld, 복제 %lld, 복제율 %.2f%%\n", totals.pcs,
                        totals.software, totals.installs, totals.licences, totals.copies(), totals.copyRatio());
}

// --set looks a row up by product name and --set-row names it by index. Both options can be
// repeated and mixed in one run.
constexpr Option kOptions[] = {
    {"--set", "PRODUCT=N", "software PRODUCT (its name as listed, any letter case; it must name\none row) has N licences",
     kRepeatable},
    {"--set-row", "ROW=N", "the software of #SWLIST row ROW (from 0) has N licences", kRepeatable},
};

// Applies licence counts to a result's #SWLIST rows, saves only when a count was given, and then
// lists every row's counts.
class LicenceCommand : public Command {
public:
    std::string_view Name() const override { return "licence"; }
    std::string_view Description() const override {
        return "enter the licence counts (정품수량) of a result's software and list its counts";
    }
    std::string_view Operands() const override { return "RST"; }
    std::span<const Option> Options() const override { return kOptions; }
    std::string_view Notes() const override {
        return "RST: a path, or a file name in CheckOut/RST. A count above the install count is lowered\n"
               "to it (\"설치 수량만큼만 입력됩니다..\"). The result is saved when a count was given.\n"
               "Then every software is listed with its install, licence and copy counts and copy ratio,\n"
               "and a line of totals.";
    }

    // The steps run in this order: check arguments, load, resolve every entry, store, save, list.
    // Any bad entry stops the run before anything is stored.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, kOptions);
        if (!args.ok()) return UsageError(*this, args.error());
        if (args.Positionals().size() != 1) return UsageError(*this, "expected one RST");
        CFileRST result;
        std::string path = DocumentPath(args.Positionals()[0], "RST");
        // Only a run that stores counts holds the file to write it; a listing shares it.
        const bool stores = args.Has("--set") || args.Has("--set-row");
        // A run without --set or --set-row only lists, so it loads for reading. A run that stores
        // loads with Load, so that Save can write later.
        if (!(stores ? result.Load(path, true) : result.LoadForReading(path, true)))
            return Failure(*this, LoadFailure(result, path, "a result"));

        // Every entry is checked before any is stored, so a mistyped one changes nothing.
        std::vector<std::pair<int, long long>> entries;
        const std::vector<std::string> named = args.Values("--set");
        // The rows by product name, in any letter case, made once for all --set options: -1 where a
        // name has several rows.
        std::unordered_map<std::string, int> rowOfProduct;
        // The map is built only when --set is used, once for all of its values, with each product
        // name lowercased.
        if (!named.empty())
            for (int k = 0; k < result.SwList().GetRowCount(); ++k) {
                // emplace keeps the first row for a name. A second row with the same name marks it
                // -1, so if rows 2 and 5 are both "Office", "--set office=3" is refused as
                // ambiguous.
                auto [at, added] = rowOfProduct.emplace(LowerCase((*result.SwList().GetRow(k))[kSwProduct]), k);
                if (!added) at->second = -1;
            }
        for (const auto& text : named) {
            std::string product;
            long long count = 0;
            // Each --set value must be NAME=N. It is looked up lowercased, so letter case never
            // matters.
            if (!SplitAssignment(text, product, count)) return UsageError(*this, "--set: expected PRODUCT=N, got " + text);
            auto found = rowOfProduct.find(LowerCase(product));
            if (found == rowOfProduct.end()) return UsageError(*this, "--set: no software named " + product);
            if (found->second < 0)
                return UsageError(*this, "--set: " + product + " names several rows; use --set-row");
            entries.emplace_back(found->second, count);
        }
        // index stays -1 when the text is not ROW=N, so a malformed value and an out-of-range row
        // both get the same usage error. With 5 rows, "7=2" is refused.
        for (const auto& text : args.Values("--set-row")) {
            std::string row;
            long long count = 0;
            long long index = -1;
            if (SplitAssignment(text, row, count)) index = ParseDigits(row);
            if (index < 0 || index >= result.SwList().GetRowCount())
                return UsageError(*this, "--set-row: expected ROW=N with a #SWLIST row, got " + text);
            entries.emplace_back(static_cast<int>(index), count);
        }
        // Entries are applied in order: all --set entries first, then all --set-row entries. A
        // return value below the requested count means the count was lowered to the install count,
        // and a note with the product name goes to stderr.
        for (const auto& [row, count] : entries)
            if (SetLicenceCount(result, row, count) < count)
                std::cerr << PrintableText((*result.SwList().GetRow(row))[kSwProduct]) << ": " << kLicenceClampedMessage
                          << "\n";
        // The result is saved only when at least one entry was given, so a listing-only run never
        // writes the file.
        if (!entries.empty() && !result.Save()) return Failure(*this, CannotWriteText(path, result));
        // The listing comes after storing, so it shows the stored counts, including any that were
        // lowered.
        PrintCounts(result);
        return kExitOk;
    }
};

}  // namespace

// Builds the command object that runs "scx licence".
std::unique_ptr<Command> MakeLicenceCommand() { return std::make_unique<LicenceCommand>(); }

}  // namespace scx::cli
