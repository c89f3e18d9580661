/*
 * Carries out the result window's edits on a CFileRST. Install records go into PcHistory, software
 * rows into SwList and PCs into UserInfo. Edits that add records keep INSTALL_CNT in step in one
 * of two ways: RaiseInstallCount raises it per software, or Recount/RecountSoftware recounts after
 * a batch. New software and PC rows take their table's NextId, and a negative ID or a refused
 * AddRow is reported as -1. Texts written into rows pass through OrMissing, so an empty value is
 * stored as kMissing.
 */
#include "hub/result/result_edit.h"

#include <algorithm>
#include <unordered_set>

#include "base/text.h"
#include "core/docs/record_fields.h"
#include "core/docs/table_order.h"
#include "core/text_util.h"
#include "hub/result/rst_rows.h"

namespace scx {

using namespace scx::fields;

namespace {

// A typed TAB or line break would split the row when it is saved: it becomes a space.
std::string OrMissing(std::string_view text) { return text.empty() ? std::string(kMissing) : FlattenText(text); }

// Appends one install record: PC ID, SW ID, executable, path, then three kMissing columns. It
// returns AddRow's result, which callers treat as refused when negative. It leaves INSTALL_CNT
// alone, so each caller raises or recounts it.
int AddRecord(CFileRST& result, const std::string& pcId, const std::string& swId, std::string_view exeFile,
              std::string_view path = kMissing) {
    return result.PcHistory().AddRow(RowValues{pcId, swId, OrMissing(exeFile), OrMissing(path),
                                         std::string(kMissing), std::string(kMissing), std::string(kMissing)});
}

// A new #SWLIST row with the next ID; -1 when there is none or the row is refused.
int AddSoftwareRow(CFileRST& result, const std::string& gubun, const std::string& dbId, const std::string& company,
                   const std::string& product, const std::string& price, bool os, const std::string& swType) {
    // A negative NextId means no ID can be given, so no row is added.
    const long long id = result.SwList().NextId();
    if (id < 0) return -1;
    const std::string none(kMissing);
    // `os` puts "OS" into the eighth value and kMissing otherwise; SoftwareEntryText reads that
    // column back as ETC.
    return result.SwList().AddRow(RowValues{std::to_string(id), gubun, dbId, company, product, price, "1",
                                      os ? std::string("OS") : none, swType, none, none, none, "0"});
}

// `softwareRow` must name an existing row, because GetRow is dereferenced unchecked. For example,
// "3" raised by 2 gives AddCounts(3, 2). In the fallback `by` is not added, because
// InstallRecordsOfSoftware already sees the records just added.
void RaiseInstallCount(CFileRST& result, int softwareRow, long long by) {
    const long long before = ParseDigits((*result.SwList().GetRow(softwareRow))[kSwInstallCnt]);
    // A count that is not a number is replaced by what the records say.
    const long long count = before >= 0 ? AddCounts(before, by)
                                        : static_cast<long long>(InstallRecordsOfSoftware(result, softwareRow).size());
    result.SwList().SetCell(softwareRow, "INSTALL_CNT", CountText(count));
}

// Empty company and program become kMissing and an empty price becomes "0". The executable and
// path are left as typed, since AddRecord passes them through OrMissing itself.
SwInput Completed(SwInput input) {
    input.company = OrMissing(input.company);
    input.program = OrMissing(input.program);
    input.price = input.price.empty() ? "0" : FlattenText(input.price);
    return input;
}

}  // namespace

// First gathers the USER_IDs of the history rows carrying this software's SW ID, then keeps each
// PC whose ID is not among them. For example, with PCs "1", "2", "3" and records for "1" and "3",
// it returns {1}. The set holds views into table rows, which stay valid because nothing is changed
// here.
std::vector<int> PcsWithoutSoftware(const CFileRST& result, int softwareRow) {
    std::unordered_set<std::string_view> having;
    if (const Row* software = result.SwList().GetRow(softwareRow)) {
        const CTableMulti& history = result.PcHistory();
        for (int i = 0; i < history.GetRowCount(); ++i)
            if ((*history.GetRow(i))[kHistSwId] == (*software)[kSwId]) having.insert((*history.GetRow(i))[kHistUserId]);
    }
    std::vector<int> lacking;
    for (int i = 0; i < result.UserInfo().GetRowCount(); ++i)
        if (!having.count((*result.UserInfo().GetRow(i))[kUserId])) lacking.push_back(i);
    return lacking;
}

// Duplicate PC rows are not merged, so each adds its own record. The count is raised once, by the
// total added, and only when something was added.
int AddInstallRecords(CFileRST& result, int softwareRow, const std::vector<int>& pcRows, std::string_view exeFile) {
    const Row* software = result.SwList().GetRow(softwareRow);
    if (!software) return 0;
    const std::string swId = (*software)[kSwId];
    int added = 0;
    for (int pcRow : pcRows) {
        const Row* pc = result.UserInfo().GetRow(pcRow);
        if (pc && AddRecord(result, (*pc)[kUserId], swId, std::string(exeFile)) >= 0) ++added;
    }
    if (added > 0) RaiseInstallCount(result, softwareRow, added);
    return added;
}

// Kind 1 builds package entries with GUBUN "0" and the package ID as DB_ID, its company and swType
// taken from the package row. Every other kind reads checklist rows with GUBUN "1", and only kind
// 2 marks them as OS.
std::vector<SoftwareEntry> ChecklistEntries(int kind, const std::vector<int>& rows, const CFileCheckList* checkList,
                                            const CFilePackage* packages, bool memberExecutables) {
    std::vector<SoftwareEntry> entries;
    if (kind == 1) {
        if (!packages) return entries;
        const CTableMulti& subs = packages->Subs();
        for (int sub : rows) {
            const Row* edition = subs.GetRow(sub);
            if (!edition) continue;
            const std::string& packageId = (*edition)[kSubPackageId];
            const int package = packages->FindPackageRow(packageId);
            if (package < 0) continue;
            const Row& suite = *packages->Packages().GetRow(package);
            std::string exeFile(kMissing);
            if (memberExecutables) {
                // With member executables, each member of the edition's kSubSuit (split on ";") is
                // looked up by DB ID, and only the members found contribute. For example, "A;B"
                // with only A found gives A's EXE_FILE followed by ";". If none is found, the
                // empty text falls back to kMissing through OrMissing.
                exeFile.clear();
                for (const std::string& member : SplitFields((*edition)[kSubSuit], ";")) {
                    const int found = checkList && !member.empty() ? checkList->FindByDbId(member) : -1;
                    if (found >= 0) exeFile += checkList->CheckList().GetCell(found, "EXE_FILE") + ";";
                }
            }
            entries.push_back({"0", packageId, suite[kPkgCompany], packages->GetDisplayName(package, sub),
                               (*edition)[kSubPrice], OrMissing(exeFile), suite[kPkgSwType], false});
        }
        return entries;
    }
    if (!checkList) return entries;
    const CTableMulti& list = checkList->CheckList();
    for (int row : rows) {
        // Indexes outside the checklist are skipped; cells are read by column name.
        if (row < 0 || row >= list.GetRowCount()) continue;
        auto cell = [&](const char* column) { return list.GetCell(row, column); };
        entries.push_back({"1", cell("DB_ID"), cell("DISP_COMPANY"), cell("DISP_PRODUCT"), cell("PRICE"),
                           cell("EXE_FILE"), cell("SW_TYPE"), kind == 2});
    }
    return entries;
}

// Gives eight tab-separated fields in SoftwareEntry order, ending with ETC, which
// SoftwareEntryFromText reads as `os` when it is "OS". Any `record` that names no history row
// falls back to the software's first record.
std::string SoftwareEntryText(const CFileRST& result, int softwareRow, int record) {
    const Row* software = result.SwList().GetRow(softwareRow);
    if (!software) return {};
    std::string exeFile(kMissing);
    if (const Row* chosen = result.PcHistory().GetRow(record)) {
        exeFile = (*chosen)[kHistExeFile];
    } else {
        const std::vector<int> records = InstallRecordsOfSoftware(result, softwareRow);
        if (!records.empty()) exeFile = (*result.PcHistory().GetRow(records.front()))[kHistExeFile];
    }
    const Row& s = *software;
    return s[kSwGubun] + "\t" + s[kSwDbId] + "\t" + s[kSwCompany] + "\t" + s[kSwProduct] + "\t" + s[kSwPrice] + "\t" +
           exeFile + "\t" + s[kSwType] + "\t" + s[kSwEtc];
}

// Only a text of exactly eight fields is accepted. The first seven pass through OrMissing, so an
// empty field comes back as kMissing, and any ETC other than "OS" gives os false.
std::optional<SoftwareEntry> SoftwareEntryFromText(std::string_view text) {
    const std::vector<std::string> f = SplitFields(text, "\t");
    if (f.size() != 8) return std::nullopt;
    SoftwareEntry entry{OrMissing(f[0]), OrMissing(f[1]), OrMissing(f[2]), OrMissing(f[3]), OrMissing(f[4]),
                        OrMissing(f[5]), OrMissing(f[6]), f[7] == "OS"};
    return entry;
}

// Each entry reuses the software of the same GUBUN, company and product, or gets a new row. Counts
// are not raised per record: one Recount at the end covers every software touched. It is also run
// before the early -1, so records already added are counted.
int AddEntriesToPcs(CFileRST& result, const std::vector<SoftwareEntry>& entries, const std::vector<int>& pcRows) {
    int added = 0;
    for (const SoftwareEntry& entry : entries) {
        int softwareRow = result.SwList().FindSoftware(entry.gubun, entry.company, entry.product);
        if (softwareRow < 0) {
            softwareRow = AddSoftwareRow(result, entry.gubun, entry.dbId, entry.company, entry.product, entry.price,
                                         entry.os, entry.swType);
            if (softwareRow < 0) {
                if (added > 0) result.Recount();
                return -1;
            }
        }
        const std::string swId = (*result.SwList().GetRow(softwareRow))[kSwId];
        for (int pcRow : pcRows)
            if (const Row* pc = result.UserInfo().GetRow(pcRow))
                added += AddRecord(result, (*pc)[kUserId], swId, entry.exeFile) >= 0;
    }
    if (added > 0) result.Recount();
    return added;
}

// A linear scan that returns the first match in table order, comparing both names without regard
// to letter case.
int FindSoftwareByName(const CFileRST& result, std::string_view company, std::string_view product) {
    const CTableMulti& list = result.SwList();
    for (int i = 0; i < list.GetRowCount(); ++i) {
        const Row& row = *list.GetRow(i);
        if (IsSameText(row[kSwCompany], company, true) && IsSameText(row[kSwProduct], product, true)) return i;
    }
    return -1;
}

// Always makes a new row, even when the same company and product exist, unlike
// AddTypedSoftwareToPc. INSTALL_CNT is written directly as the records added: for example, three
// PC rows with one invalid give "2".
int AddTypedSoftware(CFileRST& result, SwInput input, const std::vector<int>& pcRows) {
    input = Completed(std::move(input));
    const int softwareRow = AddSoftwareRow(result, "1", "0", input.company, input.program, input.price, false, "0");
    if (softwareRow < 0) return -1;
    const std::string swId = (*result.SwList().GetRow(softwareRow))[kSwId];
    int added = 0;
    for (int pcRow : pcRows)
        if (const Row* pc = result.UserInfo().GetRow(pcRow))
            added += AddRecord(result, (*pc)[kUserId], swId, input.exeFile, input.path) >= 0;
    result.SwList().SetCell(softwareRow, "INSTALL_CNT", CountText(added));
    return softwareRow;
}

int AddTypedSoftwareToPc(CFileRST& result, SwInput input, int pcRow) {
    const Row* pc = result.UserInfo().GetRow(pcRow);
    if (!pc) return -1;
    const std::string pcId = (*pc)[kUserId];
    input = Completed(std::move(input));
    // Reuse is limited to GUBUN "1" rows, so a checklist software of the same name is not matched.
    int softwareRow = result.SwList().FindSoftware("1", input.company, input.program);
    const bool existing = softwareRow >= 0;
    if (!existing) softwareRow = AddSoftwareRow(result, "1", "0", input.company, input.program, input.price, false, "0");
    if (softwareRow < 0) return -1;
    const std::string swId = (*result.SwList().GetRow(softwareRow))[kSwId];
    // A software row created here is deleted again when its only record is refused, so a failed
    // add leaves no new row behind.
    if (AddRecord(result, pcId, swId, input.exeFile, input.path) < 0) {
        if (!existing) result.SwList().DeleteRow(softwareRow);
        return -1;
    }
    if (existing) RaiseInstallCount(result, softwareRow, 1);
    return softwareRow;
}

// The copied columns are used as follows: [2] company, [3] product, [4] executable, [5] path, [6]
// install date, [7] last use, [8] serial. A refused record stops the paste with -1, while records
// added before it stay, their counts already raised.
int PasteInstallRecords(CFileRST& result, int pcRow, const std::vector<CopiedInstall>& records) {
    const Row* pc = result.UserInfo().GetRow(pcRow);
    if (!pc) return 0;
    const std::string pcId = (*pc)[kUserId];
    int added = 0;
    for (const CopiedInstall& copied : records) {
        const int softwareRow = FindSoftwareByName(result, copied[2], copied[3]);
        // No software row is created here, so a paste only links records to software this result
        // already holds.
        if (softwareRow < 0) continue;
        // 실행파일명, 파일경로, 최종사용일 (CREATE_DATE), 제품시리얼, 설치일 (INSTALL_DATE).
        const RowValues record{pcId, (*result.SwList().GetRow(softwareRow))[kSwId], OrMissing(copied[4]), OrMissing(copied[5]),
                         OrMissing(copied[7]), OrMissing(copied[8]), OrMissing(copied[6])};
        if (result.PcHistory().AddRow(record) < 0) return -1;
        RaiseInstallCount(result, softwareRow, 1);
        ++added;
    }
    return added;
}

// The row is ID, group, PC name, user name, two kMissing columns, PC kind and kMissing. Any pcKind
// other than 1, for example 2, is stored as "0".
int AddPc(CFileRST& result, IptUserInfo info) {
    const long long id = result.UserInfo().NextId();
    if (id < 0) return -1;
    return result.UserInfo().AddRow(RowValues{std::to_string(id), OrMissing(info.groupName),
                                        OrMissing(info.pcName), OrMissing(info.userName),
                                        std::string(kMissing), std::string(kMissing),
                                        info.pcKind == 1 ? "1" : "0", std::string(kMissing)});
}

// Sorting and removing duplicates lets each index be deleted once. The SW IDs are collected before
// the rows are removed, since they are no longer readable afterwards. Indexes naming no row
// contribute no SW ID.
int DeleteHistoryRows(CFileRST& result, std::vector<int> historyRows) {
    std::sort(historyRows.begin(), historyRows.end());
    historyRows.erase(std::unique(historyRows.begin(), historyRows.end()), historyRows.end());
    std::unordered_set<std::string> touched;
    for (int row : historyRows)
        if (const Row* record = result.PcHistory().GetRow(row)) touched.insert((*record)[kHistSwId]);
    const int deleted = RemoveRowsAt(result.PcHistory(), historyRows);
    result.RecountSoftware(touched);
    return deleted;
}

// KeepNoPreviousFile runs only when at least one column is chosen, and before any column is
// blanked. With nothing chosen, the result is untouched.
void ClearPersonalData(CFileRST& result, PrivacyColumns columns) {
    if (columns.Any()) result.KeepNoPreviousFile();
    if (columns.groupName) result.ClearUserColumn(CFileRST::kGroupName);
    if (columns.pcIp) result.ClearUserColumn(CFileRST::kPcIp);
    if (columns.pcName) result.ClearUserColumn(CFileRST::kPcName);
    if (columns.userName) result.ClearUserColumn(CFileRST::kUserName);
}

}  // namespace scx
