/*
 * Searches the window checklist or the package list by company and program text and turns the
 * chosen hits into new IPT software rows. SearchChecklist loads the needed database, reports a
 * load failure through the prompter and fills hits. In a hit's number, the ZeroPad width comes
 * from the searched table's row count and the value is the hit's table or sub row index as is.
 * AddChecklistRows takes those source row indices and writes one 19-cell tab row per valid source.
 * It fills the second cell with DB_ID or PACKAGE_ID and uses "-" where the database gives no
 * value.
 */
#include "hub/shell/checklist_search.h"

#include <map>

#include "core/db/checklist_database.h"
#include "core/db/file_checklist.h"
#include "core/db/file_package.h"
#include "core/docs/file_ipt.h"
#include "core/list_texts.h"
#include "core/prompter.h"
#include "core/safe_cell.h"
#include "core/text_util.h"
#include "hub/shell/ipt_edit.h"

namespace scx {
namespace {

constexpr std::string_view kNoCheckList =
    "체크리스트(checklist.dat)를 로드할 수 없습니다.\n체크리스트 갱신 후 다시 시도해 주십시요.";
constexpr std::string_view kNoPackage =
    "패키지(package.dat)를 로드할 수 없습니다.\n체크리스트 갱신 후 다시 시도해 주십시요.";

std::string Trim(std::string_view text) {
    // Only space, tab, CR and LF are trimmed; all-whitespace input gives an empty string.
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The search terms, and room to lower each candidate in: a search of a 200,000-row checklist reads
// the rows in place and makes texts only for its hits.
struct Terms {
    std::string company, program;
    // Both terms must be found, and an empty term matches anything. Terms{} therefore accepts
    // every row.
    bool Match(std::string_view candidateCompany, std::string_view candidateProgram) const {
        return Contains(candidateCompany, company) && Contains(candidateProgram, program);
    }
    // Whether the lowered text holds the (lowered) term; an empty term is in every text.
    bool Contains(std::string_view text, std::string_view term) const {
        if (term.empty()) return true;
        // The buffer is reused for every candidate to avoid an allocation per row. Because it is
        // mutable shared state, one Terms must not be matched from two threads at once.
        lowered_.clear();
        AppendLowerCase(lowered_, text);
        return lowered_.find(term) != std::string::npos;
    }
    mutable std::string lowered_ = {};
};

// The index is padded as is, not plus one, so the number read back is the table row that
// AddChecklistRows takes.
std::string Numbered(int index, int rowCount) { return ZeroPad(RowNumberWidth(rowCount), index); }

void SearchCheckList(const CFileCheckList& db, bool windowsOnly, const Terms& terms, std::vector<ChecklistHit>& hits) {
    const CTableMulti& list = db.CheckList();
    const int company = list.FindColumn("DISP_COMPANY"), program = list.FindColumn("DISP_PRODUCT");
    const int exeFile = list.FindColumn("EXE_FILE"), price = list.FindColumn("PRICE");
    // The Windows filter uses the same matching, so it keeps rows whose display company contains
    // "microsoft" and whose display product contains "windows".
    const Terms windows{"microsoft", "windows"};
    const int count = list.GetRowCount();
    for (int row = 0; row < count; ++row) {
        const Row& values = *list.GetRow(row);
        std::string_view rowCompany = CellAt(values, company), rowProgram = CellAt(values, program);
        if (windowsOnly && !windows.Match(rowCompany, rowProgram)) continue;
        if (!terms.Match(rowCompany, rowProgram)) continue;
        // Texts are copied only for hits; rejected rows are never copied.
        hits.push_back({Numbered(row, count), std::string(rowCompany), std::string(rowProgram),
                        std::string(CellAt(values, exeFile)), std::string(CellAt(values, price))});
    }
}

void SearchPackages(const CFilePackage& db, const Terms& terms, std::vector<ChecklistHit>& hits) {
    const CTableMulti& subs = db.Subs();
    const int count = subs.GetRowCount();
    // The std::map keys hits by display text, so results come out sorted by that text rather than
    // in table order.
    std::map<std::string, ChecklistHit> byDisplay;  // the first edition of each display text
    for (int sub = 0; sub < count; ++sub) {
        int package = db.FindPackageRow(subs.GetCell(sub, "PACKAGE_ID"));
        if (package < 0) continue;
        std::string display = db.GetDisplayName(package, sub);
        // Only the first sub row of each display text is kept, even if it later fails the terms.
        if (byDisplay.count(display)) continue;
        byDisplay.emplace(display, ChecklistHit{Numbered(sub, count), db.Packages().GetCell(package, "COMPANY"),
                                                display, std::string(kMissing), subs.GetCell(sub, "PRICE")});
    }
    for (auto& [display, hit] : byDisplay)
        if (terms.Match(hit.company, hit.program)) hits.push_back(std::move(hit));
}

}  // namespace

bool SearchChecklist(ProductType type, std::string_view company, std::string_view program,
                     Prompter& prompter, std::vector<ChecklistHit>& hits) {
    // hits is cleared even when a load fails, so a caller never sees an earlier search's results.
    hits.clear();
    auto checkList = GetWindowCheckList();
    if (!checkList) {
        prompter.ShowMessage(kNoCheckList);
        return false;
    }
    // Both terms are trimmed and lowered once here, because Contains compares them with lowered
    // candidate text.
    Terms terms{LowerCase(Trim(company)), LowerCase(Trim(program))};
    // Every type other than Package searches the checklist; Windows additionally restricts it to
    // Microsoft Windows rows.
    if (type != ProductType::Package) {
        SearchCheckList(*checkList, type == ProductType::Windows, terms, hits);
        return true;
    }
    auto packages = GetPackageList();
    if (!packages) {
        prompter.ShowMessage(kNoPackage);
        return false;
    }
    SearchPackages(*packages, terms, hits);
    return true;
}

void AddChecklistRows(CFileIPT& file, ProductType type, const std::vector<int>& sourceRows,
                      std::vector<int>& added) {
    CTableMulti& swList = file.SwList();
    // Both branches build 19 cells in the same positions. The first cell is "1" for checklist rows
    // and "0" for package rows.
    if (type != ProductType::Package) {
        auto db = GetWindowCheckList();
        if (!db) return;
        const CTableMulti& list = db->CheckList();
        for (int source : sourceRows) {
            // Indices outside the table are skipped silently, and so are package subs whose
            // PACKAGE_ID has no package.
            if (source < 0 || source >= list.GetRowCount()) continue;
            auto cell = [&](const char* column) { return list.GetCell(source, column); };
            int row = swList.AddRowText(
                JoinCells({"1", cell("DB_ID"), cell("COMPANY"), cell("PRODUCT"), cell("VERSION"),
                           cell("ORIGINAL_FILE"), cell("EXE_FILE"), cell("DISP_COMPANY"), cell("DISP_PRODUCT"),
                           cell("PRICE"), "-", "-", "-", cell("SW_TYPE"), "-", "-", "-", "-", "-"}),
                "\t");
            // added is appended to, never cleared, and gets only the rows that AddRowText reports
            // with a non-negative index.
            if (row >= 0) added.push_back(row);
        }
        return;
    }
    auto db = GetPackageList();
    if (!db) return;
    const CTableMulti& subs = db->Subs();
    for (int sub : sourceRows) {
        if (sub < 0 || sub >= subs.GetRowCount()) continue;
        std::string packageId = subs.GetCell(sub, "PACKAGE_ID");
        // A sub whose package is missing is skipped, just as the search leaves it out.
        int package = db->FindPackageRow(packageId);
        if (package < 0) continue;
        int row = swList.AddRowText(
            JoinCells({"0", packageId, "-", "-", "-", "-", "-", db->Packages().GetCell(package, "COMPANY"),
                       db->GetDisplayName(package, sub), subs.GetCell(sub, "PRICE"), "-", "-", "-",
                       db->Packages().GetCell(package, "SW_TYPE"), "-", "-", "-", "-", "-"}),
            "\t");
        if (row >= 0) added.push_back(row);
    }
}

}  // namespace scx
