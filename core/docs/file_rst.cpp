/*
 * Keeps a result's five sections in step. Typed pointers to each table serve the accessors, and
 * deletes keep software counts in step with the install records they remove. ResetTable swaps in a
 * fresh table of the right class and repoints its member. The delete operations remove rows,
 * adjust or recount software counts, and finish by dropping software whose install count reads 0.
 * Recount and DeletePcs also rewrite PC_COUNT in #BASEINFO from the number of PC rows.
 */
#include "core/docs/file_rst.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/docs/record_fields.h"
#include "core/docs/table_order.h"
#include "core/record_columns.h"
#include "core/text_util.h"

namespace scx {
namespace {

using namespace fields;

// Pairs a section name with its column header text; ResetTable refuses any name not listed here.
struct SectionKind {
    std::string_view name;
    std::string_view columns;
};
constexpr SectionKind kSections[] = {
    {"#HEADER", columns::kTotalHeader},       {"#BASEINFO", columns::kRstBaseInfo},
    {"#USERINFO", columns::kTotalUserInfo},   {"#SWLIST", columns::kRstSwList},
    {"#PCHISTORY", columns::kPcHistory},
};

// Chooses the same table class per name as the constructor does, which the static_casts in
// ResetTable rely on.
std::unique_ptr<CTable> NewSection(std::string_view name) {
    std::unique_ptr<CTable> table;
    if (name == "#HEADER" || name == "#BASEINFO")
        table = std::make_unique<CTableSingle>(std::string(name));
    else if (name == "#USERINFO")
        table = std::make_unique<CIdTable>(std::string(name));
    else if (name == "#SWLIST")
        table = std::make_unique<CSoftwareTable>(std::string(name));
    else
        table = std::make_unique<CTableMulti>(std::string(name));
    for (const auto& kind : kSections)
        if (kind.name == name) table->SetColumns(kind.columns, "\t");
    return table;
}

// Distinct row numbers, highest first: each selected row is deleted once.
}  // namespace

// The cached pointers stay in use until ResetTable replaces that section.
CFileRST::CFileRST() : CFileFramework(LinkedDocumentParams(DefaultFolder::CheckOutRst)) {
    header_ = AddSection<CTableSingle>("#HEADER", columns::kTotalHeader);
    baseInfo_ = AddSection<CTableSingle>("#BASEINFO", columns::kRstBaseInfo);
    userInfo_ = AddSection<CIdTable>("#USERINFO", columns::kTotalUserInfo);
    swList_ = AddSection<CSoftwareTable>("#SWLIST", columns::kRstSwList);
    pcHistory_ = AddSection<CTableMulti>("#PCHISTORY", columns::kPcHistory);
}

CTable* CFileRST::ResetTable(std::string_view name, bool deleteOld) {
    auto known = std::find_if(std::begin(kSections), std::end(kSections),
                              [&](const SectionKind& kind) { return kind.name == name; });
    if (known == std::end(kSections)) return nullptr;
    // A kept old table moves into oldTables_ so a caller may still read it; with deleteOld it is
    // freed when this function returns.
    std::unique_ptr<CTable> old = SwapSection(name, NewSection(name));
    if (!deleteOld && old) oldTables_.push_back(std::move(old));
    // The member for the swapped section must be repointed, or its accessor would reach the
    // replaced table.
    CTable* fresh = GetTable(name);
    if (name == "#HEADER") header_ = static_cast<CTableSingle*>(fresh);
    if (name == "#BASEINFO") baseInfo_ = static_cast<CTableSingle*>(fresh);
    if (name == "#USERINFO") userInfo_ = static_cast<CIdTable*>(fresh);
    if (name == "#SWLIST") swList_ = static_cast<CSoftwareTable*>(fresh);
    if (name == "#PCHISTORY") pcHistory_ = static_cast<CTableMulti*>(fresh);
    return fresh;
}

void CFileRST::SetPcCount(long long count) {
    RowValues values = baseInfo_->GetRow(0)->Values();
    // Padding keeps values[column] in range when the stored row is shorter: a three-value row
    // under five columns gains two "-".
    values.resize(baseInfo_->Columns().size(), std::string(kMissing));
    int column = baseInfo_->FindColumn("PC_COUNT");
    // Without a PC_COUNT column nothing is written.
    if (column < 0) return;
    values[column] = CountText(count);
    baseInfo_->AddRow(values);
}

void CFileRST::Recount() {
    RecountWhere(nullptr);
    SetPcCount(userInfo_->GetRowCount());
}

void CFileRST::RecountSoftware(const std::unordered_set<std::string>& ids) {
    // An empty set would match no row anyway; the check just skips both passes.
    if (!ids.empty()) RecountWhere(&ids);
}

// The first pass counts install records per software ID and the second writes them: a software
// with 3 records gets INSTALL_CNT 3, and a RIGHT_CNT of 5 is lowered to 3 while 2 stays 2.
void CFileRST::RecountWhere(const std::unordered_set<std::string>* ids) {
    std::unordered_map<std::string, long long> installs;
    for (int i = 0; i < pcHistory_->GetRowCount(); ++i) {
        const std::string& id = (*pcHistory_->GetRow(i))[kHistSwId];
        if (!ids || ids->count(id)) ++installs[id];
    }
    for (int i = 0; i < swList_->GetRowCount(); ++i) {
        if (ids && !ids->count((*swList_->GetRow(i))[kSwId])) continue;
        auto it = installs.find((*swList_->GetRow(i))[kSwId]);
        // Software without records gets 0, which makes it removable by
        // RemoveSoftwareWithoutInstalls.
        long long c = it == installs.end() ? 0 : it->second;
        long long r = ParseDigits((*swList_->GetRow(i))[kSwRightCnt]);
        if (c < r) r = c;
        swList_->SetCell(i, "INSTALL_CNT", CountText(c));
        swList_->SetCell(i, "RIGHT_CNT", CountText(r));
    }
}

void CFileRST::RemoveSoftwareWithoutInstalls() {
    RemoveRowsIf(*swList_, [](const Row& row) { return ParseDigits(row[kSwInstallCnt]) == 0; });
}

int CFileRST::DeleteSoftware(std::vector<int> rows) {
    if (rows.empty()) return 0;
    // IDs are taken before RemoveRowsAt, since removal shifts later rows; indices with no row are
    // skipped.
    std::unordered_set<std::string> ids;
    for (int e : rows)
        if (const Row* row = swList_->GetRow(e)) ids.insert((*row)[kSwId]);
    RemoveRowsAt(*swList_, rows);
    RemoveRowsIf(*pcHistory_, [&](const Row& record) { return ids.count(record[kHistSwId]) > 0; });
    // This also drops software that already read 0 before the delete.
    RemoveSoftwareWithoutInstalls();
    return 1;
}

int CFileRST::DeletePcs(std::vector<int> rows) {
    if (rows.empty()) return 0;
    std::unordered_set<std::string> ids;
    for (int p : rows)
        if (const Row* row = userInfo_->GetRow(p)) ids.insert((*row)[kUserId]);
    RemoveRowsAt(*userInfo_, rows);
    // No given index named a PC, so nothing was deleted and nothing needs recounting.
    if (ids.empty()) {
        RemoveSoftwareWithoutInstalls();
        return 0;
    }
    // Only the software of the deleted records is recounted: another may hold counts without
    // records behind them, and those stay.
    std::unordered_set<std::string> touched;
    // One pass removes the deleted PCs' records and notes the software they belonged to.
    RemoveRowsIf(*pcHistory_, [&](const Row& record) {
        if (!ids.count(record[kHistUserId])) return false;
        touched.insert(record[kHistSwId]);
        return true;
    });
    RecountSoftware(touched);
    SetPcCount(userInfo_->GetRowCount());
    RemoveSoftwareWithoutInstalls();
    return 1;
}

int CFileRST::DeleteInstallRecords(int row, const std::vector<int>& positions) {
    return DeleteInstallRecords(std::map<int, std::vector<int>>{{row, positions}});
}

int CFileRST::DeleteInstallRecords(const std::map<int, std::vector<int>>& positionsByRow) {
    // Per software ID: the positions wanted, the records seen so far and the records deleted.
    struct Selection {
        int row = -1;
        std::unordered_set<int> wanted;
        int seen = 0;
        int deleted = 0;
    };
    std::unordered_map<std::string, Selection> selections;
    for (const auto& [row, positions] : positionsByRow) {
        const Row* software = swList_->GetRow(row);
        if (!software || positions.empty()) continue;
        // Rows sharing a software ID share one Selection: their positions merge, and the last
        // row's index is the one updated.
        Selection& selection = selections[(*software)[kSwId]];
        selection.row = row;
        selection.wanted.insert(positions.begin(), positions.end());
    }
    if (selections.empty()) return 0;
    std::vector<int> marked;
    for (int i = 0; i < pcHistory_->GetRowCount(); ++i) {
        auto found = selections.find((*pcHistory_->GetRow(i))[kHistSwId]);
        // seen numbers this software's records 1, 2, 3 in table order; positions {1, 3} over four
        // records mark the first and third.
        if (found == selections.end() || !found->second.wanted.count(++found->second.seen)) continue;
        marked.push_back(i);
        ++found->second.deleted;
    }
    if (marked.empty()) return 0;
    RemoveRowsAt(*pcHistory_, marked);
    for (const auto& [id, selection] : selections) {
        if (selection.deleted == 0) continue;
        // Only install records were removed, so software row indices are still those from the map.
        const Row& software = *swList_->GetRow(selection.row);
        // Lowered by the records actually deleted and floored at 0: INSTALL_CNT 5 with 2 deleted
        // gives 3, and RIGHT_CNT 4 becomes 3.
        long long i = std::max(AddCounts(ParseDigits(software[kSwInstallCnt]), -selection.deleted), 0LL);
        long long r = ParseDigits(software[kSwRightCnt]);
        if (i < r) r = i;
        swList_->SetCell(selection.row, "INSTALL_CNT", CountText(i));
        swList_->SetCell(selection.row, "RIGHT_CNT", CountText(r));
    }
    RemoveSoftwareWithoutInstalls();
    return 1;
}

int CFileRST::ClearUserColumn(int kind) {
    static constexpr std::string_view kColumns[] = {"GROUP_NAME", "USER_NAME", "PC_NAME", "PC_IP"};
    // An unknown kind changes nothing yet still returns 1.
    if (kind < 0 || kind >= static_cast<int>(std::size(kColumns))) return 1;
    for (int i = 0; i < userInfo_->GetRowCount(); ++i) userInfo_->SetCell(i, kColumns[kind], kMissing);
    return 1;
}

}  // namespace scx
