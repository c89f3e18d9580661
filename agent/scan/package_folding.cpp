/*
 * Folds a scan result's part rows into package rows. For each package, it collects the GUBUN "1"
 * rows whose DB_ID is one of the package's SUIT ids, then takes a place, dates and a serial from
 * them. A package without editions gets one row straight away. A package with editions has
 * candidate rows offered to the EditionChooser. Once rows are added, the matched part rows are
 * deleted. templateRow keeps its value from one package to the next.
 */
#include "agent/scan/package_folding.h"

#include <cstdint>
#include <optional>
#include <set>

#include "agent/scan/scan_rows.h"
#include "core/docs/record_fields.h"
#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx::scan {
namespace {

// What a package row takes from its part rows.
struct PartValues {
    std::string path, created, installed, serial;
};

// Builds nineteen cells joined by JoinCells: company and product each fill two columns, and fixed
// "0" and "-" cells fill the slots a package does not have.
std::string PackageRowText(const CTable& p, int row, const std::string& product, const std::string& price,
                           const PartValues& parts) {
    const std::string company = p.GetCell(row, "COMPANY");
    return JoinCells({"0", p.GetCell(row, "DB_ID"), company, product, "-", "-", "-", company, product, price,
                      parts.path, parts.created, parts.serial, "0", p.GetCell(row, "GRP_ID"),
                      p.GetCell(row, "GRP_NAME"), p.GetCell(row, "GRP_SEQ"), "-", parts.installed});
}

// A serial number is an audit's evidence: the package keeps the first one its parts were found
// with (in the order the scan found them), or "-".
std::string FirstSerial(const CTable& s, const std::vector<std::uint64_t>& rowsFound) {
    // For example, with rows found in the order 7, 3 whose serials are "-" and "AB12", the result
    // is "AB12".
    for (auto r : rowsFound) {
        std::string serial = s.GetCell(static_cast<int>(r), "SERIAL_NO");
        if (!serial.empty() && serial != kMissing) return serial;
    }
    return std::string(kMissing);
}

}  // namespace

int FoldResultPackages(const CFilePackage* packages, CTable& s, EditionChooser& chooser) {
    // Without a package list nothing is folded and the result is untouched.
    if (!packages) return 0;
    const CTableMulti& p = packages->Packages();
    const CTableMulti& b = packages->Subs();
    int count = 0;
    // The part row that last supplied a package's place and dates.
    RowValues templateRow(fields::kIptSoftwareColumns);

    for (int i = 0; i < p.GetRowCount(); ++i) {
        std::string packageId = p.GetCell(i, "DB_ID");
        std::string editions = packages->GetSubRows(packageId);
        // Each id is erased once matched, so it claims only one row: with SUIT "12;15" and two
        // rows of DB_ID 12, only the first is taken, while "12;12" would take both.
        std::vector<std::string> parts = SplitFields(p.GetCell(i, "SUIT"), ";");

        std::vector<std::string> matchedIds;
        std::vector<std::uint64_t> matchedRows;
        for (int o = 0; o < s.GetRowCount(); ++o) {
            if (s.GetCell(o, "GUBUN") != "1") continue;
            std::string dbId = s.GetCell(o, "DB_ID");
            for (auto it = parts.begin(); it != parts.end(); ++it)
                if (*it == dbId) {
                    matchedIds.push_back(dbId);
                    matchedRows.push_back(static_cast<std::uint64_t>(o));
                    parts.erase(it);
                    break;
                }
        }
        // A package none of whose parts were found adds nothing and is not counted.
        if (matchedRows.empty()) continue;
        PartValues values;
        // Read before the sort below, which would lose the order in which the rows were found.
        values.serial = FirstSerial(s, matchedRows);  // still in the order found
        SortIntegers(matchedRows, false);
        SortNumericStrings(matchedIds);
        std::string idText;
        for (const auto& id : matchedIds) idText += id + ";";

        // Each sorted row overwrites the place, the dates and templateRow. The loop stops at the
        // first row with all three values filled; otherwise the last row's values remain.
        for (auto r : matchedRows) {
            int row = static_cast<int>(r);
            if (idText.find(s.GetCell(row, "DB_ID")) == std::string::npos) continue;
            values.path = s.GetCell(row, "PATH");
            values.created = s.GetCell(row, "CREATE_DATE");
            values.installed = s.GetCell(row, "INSTALL_DATE");
            if (const Row* partRow = s.GetRow(row)) {
                templateRow = partRow->Values();
                templateRow.resize(fields::kIptSoftwareColumns);
            }
            if (!values.path.empty() && !values.created.empty() && !values.installed.empty()) break;
        }
        for (auto* value : {&values.path, &values.created, &values.installed})
            if (value->empty()) *value = std::string(kMissing);

        std::string product = p.GetCell(i, "PRODUCT");
        // Runs only after a package row has been added, so a package the chooser declines keeps
        // its part rows.
        auto deleteMatched = [&] {
            for (auto r : matchedRows) s.DeleteRow(static_cast<int>(r));
        };
        if (editions.empty()) {
            s.AddRowText(PackageRowText(p, i, product, "0", values), "\t");
            ++count;
            deleteMatched();
            continue;
        }
        std::vector<std::string> candidates;
        std::set<std::string> names;
        for (const auto& element : SplitFields(editions, ";")) {
            // Each element is a row index into the edition table; negative or out-of-range indices
            // are skipped.
            long long sub = ParseDigits(element);
            if (sub < 0 || sub >= b.GetRowCount()) continue;
            std::string name = b.GetCell(static_cast<int>(sub), "NAME");
            // An edition named "Pro" turns product "Office" into "Office(Pro)"; an empty or "-"
            // name keeps the bare product.
            std::string editionProduct = (name.empty() || name == kMissing) ? product : product + "(" + name + ")";
            // A repeated edition name keeps only its first candidate.
            if (!names.insert(name).second) continue;
            candidates.push_back(PackageRowText(p, i, editionProduct, b.GetCell(static_cast<int>(sub), "PRICE"),
                                                values));
        }
        if (candidates.empty()) candidates.push_back(PackageRowText(p, i, product, "0", values));
        // With fewer than three candidates, the last part row read is offered as one more choice.
        if (candidates.size() < 3) candidates.push_back(JoinCellList(templateRow));

        // Every valid chosen index adds its candidate, and indices out of range are skipped. The
        // package counts once however many are chosen. No answer, or an empty one, leaves the part
        // rows in place.
        auto chosen = chooser.Choose(candidates);
        if (!chosen || chosen->empty()) continue;
        for (int index : *chosen)
            if (index >= 0 && index < static_cast<int>(candidates.size()))
                s.AddRowText(candidates[static_cast<size_t>(index)], "\t");
        ++count;
        deleteMatched();
    }
    return count;
}

}  // namespace scx::scan
