#pragma once
// The result window's edits without their windows: which PCs still lack a software, install
// records added to picked PCs, software from the checklist database or typed in, a new PC, install
// records copied from one PC to another, deleted install records and blanked personal data.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/file_checklist.h"
#include "core/db/file_package.h"
#include "core/docs/file_rst.h"
#include "hub/shell/ipt_edit.h"

namespace scx {

inline constexpr std::string_view kNoPcToAddMessage =
    "추가할 대상 PC가 없습니다. PC별 보기에서 대상PC를 추가해 주십시요.";
inline constexpr std::string_view kNothingCheckedMessage = "선택된 항목이 없습니다.";
inline constexpr std::string_view kSoftwareNotAddedMessage = "SW를 추가하지 못하였습니다. 다시 시도해 주십시요.";
inline constexpr std::string_view kAlreadyExistsSuffix = "는 이미 존재합니다.";

// #USERINFO rows of the PCs without an install record of software row `softwareRow`, in table
// order (every PC for a row that names no software).
std::vector<int> PcsWithoutSoftware(const CFileRST& result, int softwareRow);

// One install record "PC ID, SW ID, exe, -, -, -, -" per PC row, INSTALL_CNT raised by the records
// added. The number added (PC rows that name no PC add nothing).
int AddInstallRecords(CFileRST& result, int softwareRow, const std::vector<int>& pcRows, std::string_view exeFile);

// A software to add from the checklist database.
struct SoftwareEntry {
    std::string gubun, dbId, company, product, price, exeFile, swType;
    bool os = false;  // an operating system: ETC "OS"
};
// The entries of dragged checklist rows: kinds 0 (단품) and 2 (Windows) name #CHECKLIST rows of
// the window checklist, kind 1 (패키지) #SUB rows of the package list. A package's executable is
// its members' EXE_FILE, each followed by ";", with `memberExecutables`, else "-". Rows outside
// the database, negative ones and editions of unknown packages give nothing.
std::vector<SoftwareEntry> ChecklistEntries(int kind, const std::vector<int>& rows, const CFileCheckList* checkList,
                                            const CFilePackage* packages, bool memberExecutables);

// Software dragged between result windows: the entry of software row `softwareRow` with the
// executable of install record `record` (its first record's for -1; "-" without one), as one
// text, and back (none for a text of another shape).
std::string SoftwareEntryText(const CFileRST& result, int softwareRow, int record = -1);
std::optional<SoftwareEntry> SoftwareEntryFromText(std::string_view text);

// Every entry for every PC row: an install record of the software of the same GUBUN, company and
// product (any letter case), or of a new software row. Recounts when a record was added. The
// number of records added, or -1 when no new ID could be given (what was added before stays).
int AddEntriesToPcs(CFileRST& result, const std::vector<SoftwareEntry>& entries, const std::vector<int>& pcRows);

// The first software of that company and product (any GUBUN, any letter case), or -1.
int FindSoftwareByName(const CFileRST& result, std::string_view company, std::string_view product);

// A typed-in software (GUBUN "1", DB_ID "0", 상용) with an install record for each PC row carrying
// the typed executable and path; INSTALL_CNT is the records added. The new row, or -1.
int AddTypedSoftware(CFileRST& result, SwInput input, const std::vector<int>& pcRows);
// A typed-in software for one PC: a record of the GUBUN "1" software of that company and product
// when there is one (its INSTALL_CNT raised by one), else of a new software row. The software
// row, or -1 when nothing was added.
int AddTypedSoftwareToPc(CFileRST& result, SwInput input, int pcRow);

// One copied row of the PC view's software list: 구분, 유형, 저작권사, 프로그램명, 실행파일명,
// 파일경로, 설치일, 최종사용일, 제품시리얼, 비고.
using CopiedInstall = std::array<std::string, 10>;
// Each copied record becomes an install record of PC row `pcRow` and the first software of its
// company and product (any GUBUN, any letter case), whose INSTALL_CNT grows by one; a record no
// software matches is passed over. The number added, or -1 when a record was refused.
int PasteInstallRecords(CFileRST& result, int pcRow, const std::vector<CopiedInstall>& records);

// A new PC row (empty texts "-", PC_KINDS 0 brand or 1 assembled); its row, or -1.
int AddPc(CFileRST& result, IptUserInfo info);

// Deletes those #PCHISTORY rows and recounts the software they were of. The number deleted.
int DeleteHistoryRows(CFileRST& result, std::vector<int> historyRows);

// The personal columns "개인정보삭제" may blank.
struct PrivacyColumns {
    bool groupName = false, userName = false, pcName = false, pcIp = false;
    bool Any() const { return groupName || userName || pcName || pcIp; }
};
// Sets the chosen columns of every PC to "-"; nothing else changes.
void ClearPersonalData(CFileRST& result, PrivacyColumns columns);

}  // namespace scx
