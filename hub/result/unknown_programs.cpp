/*
 * Collects the programs that scans found but could not identify, across any number of total lists.
 * Add matches each #KEYLIST row to an unidentified #SWLIST row by company and product and merges
 * it into one tally per company, product and original file. Keys are case-folded. Per-tally sets
 * count distinct PCs, installs, variants and paths, so repeats across lists count once. Ranked
 * turns the tallies into sorted programs. MarkIdentified then checks them against the checklists,
 * and the captions, texts and proposal functions render the result.
 */
#include "hub/result/unknown_programs.h"

#include <algorithm>
#include <tuple>

#include "core/db/file_checklist.h"
#include "core/docs/record_fields.h"
#include "core/record_columns.h"
#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx {
namespace {

using namespace fields;

// #KEYLIST of a total list.
enum KeyColumn { kKeyCompany, kKeyProduct, kKeyVersion, kKeyOriginalFile, kKeyExeFile };
// These asserts tie KeyColumn to the real #KEYLIST column order and count, so a changed column
// layout fails to compile.
static_assert(IsColumn(columns::kTlsKeyList, kKeyCompany, "COMPANY"));
static_assert(IsColumn(columns::kTlsKeyList, kKeyVersion, "VERSION"));
static_assert(IsColumn(columns::kTlsKeyList, kKeyExeFile, "EXE_FILE") &&
              columns::ColumnCount(columns::kTlsKeyList) == kKeyExeFile + 1);

// Lowers each part and joins them with tabs: {"Acme","Tool"} gives "acme\ttool". The separator
// keeps {"ab","c"} apart from {"a","bc"}.
std::string Folded(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (std::string_view part : parts) {
        if (!key.empty()) key += '\t';
        AppendLowerCase(key, part);
    }
    return key;
}

// The PC of each install record's USER_ID, by what names it wherever it was aggregated.
std::unordered_map<std::string, std::string> PcKeys(const CFileTLS& total) {
    std::unordered_map<std::string, std::string> keys;
    for (int i = 0; i < total.UserInfo().GetRowCount(); ++i) {
        const Row& pc = *total.UserInfo().GetRow(i);
        // emplace keeps the first PC row of each USER_ID. The key is the folded group, PC name,
        // user name and IP, so the same machine matches across lists.
        keys.emplace(pc[kUserId], Folded({pc[kUserGroupName], pc[kUserPcName], pc[kUserUserName], pc[kUserPcIp]}));
    }
    return keys;
}

// Found through the application paths: GUBUN 2 without a user-checklist DB_ID.
bool IsUnidentified(const Row& software) { return software[kSwGubun] == "2" && software[kSwDbId] == "0"; }

}  // namespace

bool UnknownProgram::Identified() const {
    // all_of is true for an empty list. Every tally gets its first variant in the same Add step
    // that creates it.
    return std::all_of(variants.begin(), variants.end(), [](const auto& v) { return v.identified; });
}

bool UnknownProgram::PartlyIdentified() const {
    return !Identified() && std::any_of(variants.begin(), variants.end(), [](const auto& v) { return v.identified; });
}

std::string UnknownProgram::Versions() const {
    // Versions are deduplicated by exact text in order of first appearance. Two variants with the
    // same version but different executables show the version once.
    std::vector<std::string> seen;
    std::string text;
    for (const auto& v : variants) {
        if (std::find(seen.begin(), seen.end(), v.version) != seen.end()) continue;
        seen.push_back(v.version);
        text += (text.empty() ? "" : ", ") + v.version;
    }
    return text;
}

void UnknownProgramTally::Add(const CFileTLS& total) {
    // This is the list's own index, taken before the counter moves on. It is used for PCs with no
    // #USERINFO row.
    const int list = lists_++;
    const auto pcKeys = PcKeys(total);
    // The first unidentified software row of each company and product, as the merge finds it.
    std::unordered_map<std::string, std::string> softwareIds;
    for (int i = 0; i < total.SwList().GetRowCount(); ++i) {
        const Row& software = *total.SwList().GetRow(i);
        if (IsUnidentified(software))
            softwareIds.emplace(Folded({software[kSwCompany], software[kSwProduct]}), software[kSwId]);
    }
    std::unordered_map<std::string, std::vector<const Row*>> records;
    for (int i = 0; i < total.PcHistory().GetRowCount(); ++i) {
        const Row* record = total.PcHistory().GetRow(i);
        // Records are grouped by SW_ID once, so each #KEYLIST row reaches its records without
        // rescanning #PCHISTORY.
        records[(*record)[kHistSwId]].push_back(record);
    }

    const CTableMulti& keyList = total.KeyList();
    for (int i = 0; i < keyList.GetRowCount(); ++i) {
        const Row& key = *keyList.GetRow(i);
        auto software = softwareIds.find(Folded({key[kKeyCompany], key[kKeyProduct]}));
        if (software == softwareIds.end()) continue;
        std::string programKey = Folded({key[kKeyCompany], key[kKeyProduct], key[kKeyOriginalFile]});
        // The new slot's index is tallies_.size() before the emplace_back, so byKey_ and tallies_
        // stay aligned.
        auto [at, fresh] = byKey_.emplace(programKey, tallies_.size());
        if (fresh) tallies_.emplace_back();
        Tally& tally = tallies_[at->second];
        if (fresh) {
            tally.program.company = key[kKeyCompany];
            tally.program.product = key[kKeyProduct];
            tally.program.originalFile = key[kKeyOriginalFile];
        }
        std::string exe = LowerCase(key[kKeyExeFile]);
        // A variant is new only if its version and lowered executable pair has not been seen for
        // this program.
        if (tally.variants.insert(Folded({key[kKeyVersion], exe})).second)
            tally.program.variants.push_back({key[kKeyVersion], exe, false});
        for (const Row* record : records[software->second]) {
            const std::string& user = (*record)[kHistUserId];
            auto pc = pcKeys.find(user);
            // A record without its PC still is one PC of this list.
            std::string pcKey = pc != pcKeys.end() ? pc->second : Format("#%d\t", list) + user;
            std::string path = std::string((*record)[kHistPath]) + std::string((*record)[kHistExeFile]);
            tally.pcs.insert(pcKey);
            // An install is a PC and a lowered path together, so one PC with the file in two
            // folders counts twice.
            tally.installs.insert(pcKey + "\t" + LowerCase(path));
            // Examples stop at kExamplePaths. Paths are deduplicated without regard to case, but
            // each is stored as first written.
            if (tally.program.examplePaths.size() < kExamplePaths && tally.paths.insert(LowerCase(path)).second)
                tally.program.examplePaths.push_back(path);
        }
    }
}

std::vector<UnknownProgram> UnknownProgramTally::Ranked(int minPcs) const {
    std::vector<UnknownProgram> ranked;
    for (const Tally& tally : tallies_) {
        // Programs on fewer than minPcs distinct PCs are left out; with the default of 1, every
        // tally passes.
        if (static_cast<int>(tally.pcs.size()) < minPcs) continue;
        UnknownProgram program = tally.program;
        program.pcs = static_cast<int>(tally.pcs.size());
        program.installs = static_cast<int>(tally.installs.size());
        ranked.push_back(std::move(program));
    }
    auto order = [](const UnknownProgram& p) {
        // The counts are negated so larger counts sort first within an ascending tuple comparison.
        // Names are lowered so case does not affect ties. stable_sort keeps the tally order for
        // full ties.
        return std::make_tuple(-p.pcs, -p.installs, LowerCase(p.company), LowerCase(p.product),
                               LowerCase(p.originalFile));
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const UnknownProgram& a, const UnknownProgram& b) { return order(a) < order(b); });
    return ranked;
}

void MarkIdentified(std::vector<UnknownProgram>& programs, const CFileCheckList* checkList,
                    const CFileCheckList* userCheckList) {
    for (UnknownProgram& program : programs)
        for (UnknownVariant& variant : program.variants) {
            auto known = [&](std::string_view version) {
                return checkList->FindByKey(CheckListKey(program.company, program.product, version,
                                                         program.originalFile)) >= 0;
            };
            // known runs only after checkList is tested, through short-circuiting. It tries the
            // full version first, then MajorVersion of it.
            variant.identified = (checkList && (known(variant.version) || known(MajorVersion(variant.version)))) ||
                                 (userCheckList && userCheckList->FindByExe(variant.exeFile) >= 0);
        }
}

std::vector<std::string_view> UnknownProgramCaptions() {
    return {"순위", "PC수", "설치수", "저작권사", "프로그램명", "원본파일명", "버전", "DB", "경로 예"};
}

std::vector<std::string> UnknownProgramTexts(const UnknownProgram& program, int rank) {
    // The DB column shows 확인됨 when all variants are identified, 일부 when only some are, and "-"
    // when none are.
    std::string state = program.Identified() ? "확인됨" : program.PartlyIdentified() ? "일부" : "-";
    return {std::to_string(rank),
            std::to_string(program.pcs),
            std::to_string(program.installs),
            program.company,
            program.product,
            program.originalFile,
            program.Versions(),
            state,
            program.examplePaths.empty() ? std::string(kMissing) : program.examplePaths.front()};
}

// The row below has 14 values; this assert keeps it the same width as the checklist's columns.
static_assert(columns::ColumnCount(columns::kCheckList) == 14, "a proposal row fills every checklist column");

std::string ProposalSource(const std::vector<UnknownProgram>& programs) {
    std::string text =
        "# Programs the checklist does not know, most widespread first. Fill in the \"-\" values\n"
        "# (DB_ID, DISP_COMPANY, DISP_PRODUCT, PRICE, SW_TYPE, GRP_ID, GRP_NAME, GRP_SEQ; REG_PATH where a\n"
        "# serial number is read), append the lines below the column line to the #CHECKLIST block of\n"
        "# windowchecklist.tsv and build the database with scx db build.\n"
        "#CHECKLIST\n";
    // The column line follows the block marker, so rows appended under it line up with the
    // checklist columns.
    text += columns::kCheckList;
    text += '\n';
    for (const UnknownProgram& program : programs) {
        // Programs that are partly identified still appear, but only their unidentified variants
        // get rows.
        if (program.Identified()) continue;
        text += Format("# %d PC(s), %d install(s)", program.pcs, program.installs);
        for (size_t i = 0; i < program.examplePaths.size(); ++i)
            text += (i == 0 ? ": " : ", ") + SafeCell(program.examplePaths[i]);
        text += '\n';
        for (const UnknownVariant& variant : program.variants) {
            if (variant.identified) continue;
            const RowValues row{"-", program.company, program.product, variant.version, program.originalFile,
                          variant.exeFile, "-", "-", "-", "-", "-", "-", "-", "-"};
            std::string line;
            for (const std::string& value : row)
                line += (line.empty() ? "" : "\t") + (value.empty() ? std::string(kMissing) : SafeCell(value));
            text += line + '\n';
        }
    }
    return text;
}

}  // namespace scx
