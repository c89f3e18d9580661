#include "core/docs/total_list_merge.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/docs/record_fields.h"
#include "core/docs/table_order.h"
#include "core/text_util.h"

namespace scx {
namespace {

using namespace fields;

// Writers put "-" where they have no value; rows built in memory may hold empty texts.
const std::string& Value(const std::string& text) {
    static const std::string missing(kMissing);
    return text.empty() ? missing : text;
}

bool IsResult(const LinkedSections& s) { return s.kind == LinkedSections::Kind::Result; }

void CountOneMore(CSoftwareTable& software, int row, int column) {
    long long count = ParseDigits((*software.GetRow(row))[column]);
    software.OverwriteCell(row, column, CountText(AddCounts(count, 1)));
}

// An install record: the PC, the software and the five install values of the program (or of
// the package's joined values).
void AddHistory(CTableMulti& history, const std::string& userId, const std::string& softwareId,
                const Row& values, const int (&columns)[5]) {
    RowValues row;
    row.reserve(7);
    row.push_back(userId);
    row.push_back(softwareId);
    for (int c : columns) row.push_back(Value(values[c]));
    history.AddRow(std::move(row));
}

constexpr int kInstallColumns[5] = {kIptExeFile, kIptPath, kIptCreateDate, kIptSerialNo, kIptInstallDate};
constexpr int kJoinedColumns[5] = {0, 1, 2, 3, 4};

struct Fold {
    std::vector<int> rows;             // component rows of the PC, highest first
    std::vector<std::string> parts;    // their DB_IDs, ascending
};

// The PC's component rows whose DB_ID a package needs, by DB_ID in table order, and those a fold
// of this pass has taken (they leave the table when the pass is over, so that row numbers hold
// until then).
struct PartRows {
    std::unordered_map<std::string_view, std::vector<int>> byDbId;
    std::vector<bool> taken;
};

// The component rows that take part in the package: each required part is taken by the first row
// with that DB_ID not taken yet.
Fold MatchParts(const PackageSuits::Package& package, const PartRows& partRows) {
    Fold fold;
    for (const std::string& part : package.parts) {
        auto rows = partRows.byDbId.find(part);
        if (rows == partRows.byDbId.end()) continue;
        for (int o : rows->second) {
            if (partRows.taken[o] || std::find(fold.rows.begin(), fold.rows.end(), o) != fold.rows.end()) continue;
            fold.rows.push_back(o);
            fold.parts.push_back(part);
            break;
        }
    }
    std::vector<std::uint64_t> rows(fold.rows.begin(), fold.rows.end());
    SortIntegers(rows, false);
    fold.rows.assign(rows.begin(), rows.end());
    SortNumericStrings(fold.parts);
    return fold;
}

// The edition whose SUIT is exactly the parts found, each followed by ";", or -1.
int FindEdition(const PackageSuits::Package& package, const CTableMulti& subs, const Fold& fold) {
    std::string combination;
    for (const auto& part : fold.parts) combination += part + ";";
    for (int b : package.editions) {
        const Row* sub = subs.GetRow(b);
        if (sub && (*sub)[kSubSuit] == combination) return b;
    }
    return -1;
}

// The package's install values: each component's value followed by ";", highest row first.
RowValues JoinInstalls(const CTableMulti& iptSoftware, const Fold& fold) {
    RowValues joined(std::size(kInstallColumns));
    for (int o : fold.rows)
        for (size_t c = 0; c < std::size(kInstallColumns); ++c)
            joined[c] += (*iptSoftware.GetRow(o))[kInstallColumns[c]] + ";";
    return joined;
}

bool IsOsOnBrandPc(const std::string& pcKinds, const Row& program) {
    return pcKinds == "0" && IsSameText(program[kIptEtc], "OS", true);
}

void CountProgram(LinkedSections& s, const std::string& user, const std::string& pcKinds,
                  const Row& program) {
    bool result = IsResult(s);
    bool licensedOs = result && IsOsOnBrandPc(pcKinds, program);
    int k = s.software.FindSoftware(program[kIptGubun], program[kIptDispCompany],
                                    program[kIptDispProduct]);
    if (k >= 0) {
        CountOneMore(s.software, k, kSwInstallCnt);
        if (licensedOs) CountOneMore(s.software, k, kSwRightCnt);
        AddHistory(s.history, user, (*s.software.GetRow(k))[kSwId], program, kInstallColumns);
        return;
    }
    long long n = NextId(s.software);
    if (n < 0) return;
    RowValues row{CountText(n), Value(program[kIptGubun]), Value(program[kIptDbId]),
            Value(program[kIptDispCompany]), Value(program[kIptDispProduct]),
            Value(program[kIptPrice]), "1", Value(program[kIptEtc]), Value(program[kIptSwType])};
    if (result) {
        for (int c : {kIptGrpId, kIptGrpName, kIptGrpSeq}) row.push_back(Value(program[c]));
        row.push_back(licensedOs ? "1" : "0");
    } else {
        row.insert(row.end(), {"-", "-", "-"});
    }
    if (s.software.AddRow(row) < 0) return;
    AddHistory(s.history, user, CountText(n), program, kInstallColumns);
    // Programs not identified through the checklist keep their version-resource values.
    if (s.keys && (program[kIptGubun] == "2" || program[kIptGubun] == "99"))
        s.keys->AddRow(RowValues{Value(program[kIptCompany]), Value(program[kIptProduct]),
                           Value(program[kIptVersion]), Value(program[kIptOriginalFile]),
                           Value(program[kIptExeFile])});
}

}  // namespace

FileClassParams LinkedDocumentParams(DefaultFolder folder) {
    FileClassParams p;
    p.folder = folder;
    p.loadAccess = platform::Access::ReadWrite;
    p.loadShare = platform::Share::DenyWrite;
    p.keepOpen = true;
    p.writable = true;
    p.saveAsSetsPath = false;
    return p;
}

int LoadInspectionResult(CFileIPT& ipt, std::string_view nameOrPath) {
    bool isPath = nameOrPath.find_first_of("/\\") != std::string_view::npos;
    return ipt.Load(nameOrPath, isPath);
}

int FoldPackageParts(LinkedSections& s, CTableMulti& iptSoftware, long long userId,
                     const PackageSuits* packages) {
    if (!packages) return 0;
    const CFilePackage& list = packages->List();
    // Only packages needing one of the PC's programs can fold; folding only removes rows, so the
    // candidates found now are all there are in this pass.
    std::vector<int> candidates;
    PartRows partRows;
    partRows.taken.resize(static_cast<size_t>(iptSoftware.GetRowCount()));
    for (int o = 0; o < iptSoftware.GetRowCount(); ++o) {
        const std::string_view dbId = (*iptSoftware.GetRow(o))[kIptDbId];  // lives as long as the table
        if (const auto* needing = packages->PackagesNeeding(dbId)) {
            candidates.insert(candidates.end(), needing->begin(), needing->end());
            partRows.byDbId[dbId].push_back(o);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    std::string user = CountText(userId);
    int count = 0;
    for (int position : candidates) {
        const PackageSuits::Package& package = packages->Packages()[position];
        Fold fold = MatchParts(package, partRows);
        // Without a component there is nothing to replace (and repeating would never end).
        if (fold.rows.empty()) continue;
        int b = FindEdition(package, list.Subs(), fold);
        if (b < 0) continue;
        const Row& pkg = *list.Packages().GetRow(package.row);
        const Row& sub = *list.Subs().GetRow(b);
        std::string product = list.GetDisplayName(package.row, b);
        RowValues installs = JoinInstalls(iptSoftware, fold);

        int k = s.software.FindSoftware("0", pkg[kPkgCompany], product);
        if (k >= 0) {
            CountOneMore(s.software, k, kSwInstallCnt);
            AddHistory(s.history, user, (*s.software.GetRow(k))[kSwId], installs, kJoinedColumns);
        } else {
            long long n = NextId(s.software);
            if (n < 0) continue;
            RowValues row{CountText(n), "0", Value(pkg[kPkgDbId]), Value(pkg[kPkgCompany]), Value(product),
                    Value(sub[kSubPrice]), "1", "-", Value(pkg[kPkgSwType]), "-", "-", "-"};
            if (IsResult(s)) row.push_back("0");
            if (s.software.AddRow(row) < 0) continue;
            AddHistory(s.history, user, CountText(n), installs, kJoinedColumns);
        }
        for (int o : fold.rows) partRows.taken[o] = true;
        ++count;
    }
    for (int o = iptSoftware.GetRowCount() - 1; o >= 0; --o)
        if (partRows.taken[o]) iptSoftware.DeleteRow(o);
    return count;
}

int MergeIptRows(LinkedSections& s, CFileIPT& ipt, const PackageSuits* packages) {
    long long u = NextId(s.users);
    if (u < 0) return 0;
    std::string user = CountText(u);
    if (s.users.AddRowText(user + "\t" + ipt.UserInfo().GetRowText(0), "\t") < 0) return 0;
    std::string pcKinds = ipt.UserInfo().GetCell(0, "PC_KINDS");

    CTableMulti& programs = ipt.SwList();
    while (FoldPackageParts(s, programs, u, packages) > 0) {
    }
    for (int r = 0; r < programs.GetRowCount(); ++r) CountProgram(s, user, pcKinds, *programs.GetRow(r));
    return 1;
}

}  // namespace scx
