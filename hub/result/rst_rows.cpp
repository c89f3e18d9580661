/*
 * Turns the result file's three sections into list texts and orders. Each list row draws cells
 * from up to three rows: software, PC and install record. A missing row or column reads as an
 * empty field, so no lookup fails. Lower lists link install records to software and PCs by ID and
 * keep only records whose other side exists. The sort helpers return index orders that callers use
 * to reorder the lists and the tables behind them.
 */
#include "hub/result/rst_rows.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "base/text.h"
#include "core/docs/record_fields.h"
#include "core/list_texts.h"
#include "core/text_util.h"
#include "hub/result/licence_count.h"

namespace scx {

using namespace fields;

namespace {

// Gives an empty view for a null row or a short row. This lets every cell lookup below skip its
// own checks.
std::string_view Field(const Row* row, size_t column) {
    if (!row || column >= row->size()) return {};
    return (*row)[column];
}

// Only an exact kMissing value is blanked; any other text, including text that contains it, passes
// through.
std::string HideMissing(std::string_view value) { return std::string(value == kMissing ? "" : value); }

// IDs of a section's rows mapped to nothing but presence: lower lists show only linked records.
std::unordered_set<std::string_view> IdsOf(const CTable& table, size_t column) {
    // The set holds views into the table's rows, so it is valid only while the table is unchanged.
    // Duplicate IDs collapse into one entry.
    std::unordered_set<std::string_view> ids;
    for (int k = 0; k < table.GetRowCount(); ++k) ids.insert(Field(table.GetRow(k), column));
    return ids;
}

// Install records whose `ownColumn` is `id` and whose `otherColumn` names an existing row.
std::vector<int> LinkedRecords(const CTableMulti& history, size_t ownColumn, std::string_view id, size_t otherColumn,
                               const std::unordered_set<std::string_view>& others) {
    // Record indices come out in #PCHISTORY table order, because the scan runs from row 0.
    std::vector<int> records;
    for (int k = 0; k < history.GetRowCount(); ++k) {
        const Row* record = history.GetRow(k);
        if (Field(record, ownColumn) == id && others.contains(Field(record, otherColumn))) records.push_back(k);
    }
    return records;
}

}  // namespace

// The shown number is one more than the table index, so table row 0 is numbered 1.
std::string UpperRowNumber(int index, int rowCount) { return ZeroPad(RowNumberWidth(rowCount), index + 1LL); }

std::string LowerRowNumber(int count) { return ZeroPad(3, count); }

// Reverses UpperRowNumber: "007" gives 6.
int RowFromNumber(std::string_view number) {
    long long value = ParseDigits(number);
    // This rejects 0, negative values and anything past int's maximum, so the cast below cannot
    // overflow.
    if (value < 1 || value > 0x7fffffff) return -1;
    return static_cast<int>(value - 1);
}

std::string CopyCountText(std::string_view installCnt, std::string_view rightCnt) {
    // Example: "12" and "10" give "2". When licences exceed installs the result is negative: "3"
    // and "5" give "-2".
    return std::to_string(ParseDigits(installCnt) - ParseDigits(rightCnt));
}

// Software, PC and record columns read only their own row, so a source without that row shows an
// empty cell.
std::string CellText(RstContent content, const RstRowSource& s, std::string_view rowNumber) {
    switch (content) {
    case RstContent::kRowNumber: return std::string(rowNumber);
    case RstContent::kGubun: return std::string(Field(s.software, kSwGubun));
    case RstContent::kSwTypeName:
        // An unknown type code shows kMissing instead of an empty cell.
        return std::string(SwTypeName(Field(s.software, kSwType)).value_or(kMissing));
    case RstContent::kCompany: return std::string(Field(s.software, kSwCompany));
    case RstContent::kProduct: return std::string(Field(s.software, kSwProduct));
    case RstContent::kInstallCnt: return std::string(Field(s.software, kSwInstallCnt));
    case RstContent::kRightCnt: return std::string(Field(s.software, kSwRightCnt));
    case RstContent::kCopyCount:
        return CopyCountText(Field(s.software, kSwInstallCnt), Field(s.software, kSwRightCnt));
    case RstContent::kCopyRatio:
        return CopyRatioText(ParseDigits(Field(s.software, kSwInstallCnt)),
                             ParseDigits(Field(s.software, kSwRightCnt)));
    case RstContent::kEtc: return HideMissing(Field(s.software, kSwEtc));
    case RstContent::kGroupName: return std::string(Field(s.pc, kUserGroupName));
    case RstContent::kUserName: return std::string(Field(s.pc, kUserUserName));
    case RstContent::kPcName: return std::string(Field(s.pc, kUserPcName));
    case RstContent::kPcIp: return std::string(Field(s.pc, kUserPcIp));
    case RstContent::kPcKindBrandOrBuilt:
        // Any value other than "0", including an empty one, counts as 조립 here. The exact variant
        // below shows "-" for values that are neither "0" nor "1".
        return IsSameText(Field(s.pc, kUserPcKinds), "0", true) ? "브랜드" : "조립";
    case RstContent::kPcKindExact: {
        std::string_view kind = Field(s.pc, kUserPcKinds);
        return kind == "0" ? "브랜드" : kind == "1" ? "조립" : "-";
    }
    case RstContent::kExeFile: return std::string(Field(s.record, kHistExeFile));
    case RstContent::kPath: return std::string(Field(s.record, kHistPath));
    case RstContent::kInstallDate: return std::string(Field(s.record, kHistInstallDate));
    case RstContent::kCreateDate: return std::string(Field(s.record, kHistCreateDate));
    case RstContent::kSerialNo: return std::string(Field(s.record, kHistSerialNo));
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::vector<std::string> RowTexts(const std::vector<RstColumn>& columns, const RstRowSource& source,
                                  std::string_view rowNumber) {
    std::vector<std::string> texts;
    texts.reserve(columns.size());
    for (const RstColumn& c : columns) texts.push_back(CellText(c.content, source, rowNumber));
    return texts;
}

std::vector<int> InstallRecordsOfSoftware(const CFileRST& result, int softwareRow) {
    const Row* software = result.SwList().GetRow(softwareRow);
    // An out-of-range row gives no row, so the lower list is empty.
    if (!software) return {};
    return LinkedRecords(result.PcHistory(), kHistSwId, Field(software, kSwId), kHistUserId,
                         IdsOf(result.UserInfo(), kUserId));
}

std::vector<int> InstallRecordsOfPc(const CFileRST& result, int pcRow) {
    const Row* pc = result.UserInfo().GetRow(pcRow);
    if (!pc) return {};
    return LinkedRecords(result.PcHistory(), kHistUserId, Field(pc, kUserId), kHistSwId,
                         IdsOf(result.SwList(), kSwId));
}

std::vector<int> SortedOrder(const std::vector<std::string>& texts, bool ascending) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the operands instead of reversing the result, so equal texts keep their
    // original order in both directions. Example: {"9","10","9"} ascending gives {1,0,2}, because
    // "10" sorts before "9" byte by byte.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ascending ? texts[static_cast<size_t>(a)] < texts[static_cast<size_t>(b)]
                         : texts[static_cast<size_t>(b)] < texts[static_cast<size_t>(a)];
    });
    return order;
}

// Example: recordCount 4 and shown {2,0,2,7} give {2,0,1,3}. The second 2 is a repeat and 7 is out
// of range, so both are skipped.
std::vector<int> HistoryOrderShownFirst(int recordCount, const std::vector<int>& shown) {
    std::vector<int> order;
    order.reserve(static_cast<size_t>(std::max(recordCount, 0)));
    std::vector<bool> taken(static_cast<size_t>(std::max(recordCount, 0)), false);
    for (int k : shown) {
        if (k < 0 || k >= recordCount || taken[static_cast<size_t>(k)]) continue;
        taken[static_cast<size_t>(k)] = true;
        order.push_back(k);
    }
    for (int k = 0; k < recordCount; ++k)
        if (!taken[static_cast<size_t>(k)]) order.push_back(k);
    return order;
}

std::vector<int> SoftwareOrderAsShown(const CTableMulti& software, const std::vector<ShownSoftware>& shown) {
    const int count = software.GetRowCount();
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Looking only past the rows already placed keeps a software shown twice (two install
    // records of one PC) from pulling its first place away again.
    for (size_t p = 0; p < shown.size() && p < order.size(); ++p) {
        // Example: rows A,B,C shown as C,A give order {2,0,1}. Position 0 takes C by swapping with
        // A, and then A is found at position 2 and swapped into position 1.
        for (size_t k = p; k < order.size(); ++k) {
            const Row* row = software.GetRow(order[k]);
            // The first row with an exact COMPANY and PRODUCT match wins. If nothing matches,
            // position p keeps whatever row is already there.
            if (Field(row, kSwCompany) != shown[p].company || Field(row, kSwProduct) != shown[p].product) continue;
            std::swap(order[p], order[k]);
            break;
        }
    }
    return order;
}

}  // namespace scx
