/*
 * Maps each section's column names to fixed positions, as unscoped enums counted from 0. Constexpr
 * lookups into the column-name lists then prove, while compiling, that every enumerator names the
 * column it stands for. They also prove that no list has a column beyond its last enumerator.
 * Reordering, renaming, inserting or appending a column without the matching enum change stops the
 * build instead of letting the merges read the wrong cell.
 */
#pragma once
// Positions of the columns in the rows of inspection results, total lists and results. The merges
// read rows by position; the checks below hold every position to its name in the column lists.

#include <cstddef>

#include "core/record_columns.h"

namespace scx::fields {

// #SWLIST of an inspection result (.ipt).
enum IptSoftware {
    // Values run from 0 to 18 in declaration order; inserting an enumerator shifts every later
    // position, and the checks below then compare each one against kIptSwList.
    kIptGubun, kIptDbId, kIptCompany, kIptProduct, kIptVersion, kIptOriginalFile, kIptExeFile,
    kIptDispCompany, kIptDispProduct, kIptPrice, kIptPath, kIptCreateDate, kIptSerialNo, kIptSwType,
    kIptGrpId, kIptGrpName, kIptGrpSeq, kIptEtc, kIptInstallDate,
};
// kIptInstallDate is 18, so this is 19. The expression follows kIptInstallDate, so a column
// appended after it needs this line changed as well.
inline constexpr std::size_t kIptSoftwareColumns = kIptInstallDate + 1;

// #USERINFO of a total list or result.
enum User { kUserId, kUserGroupName, kUserPcName, kUserUserName, kUserCpuKinds, kUserOsKinds,
            // ID is at 0 and PC_IP at 7: eight columns.
            kUserPcKinds, kUserPcIp };

// #SWLIST of a total list; a result's rows add RIGHT_CNT.
enum Software {
    // kSwRightCnt is 12, so a total list's rows hold positions 0 to 11 only, and only a result's
    // rows have position 12.
    kSwId, kSwGubun, kSwDbId, kSwCompany, kSwProduct, kSwPrice, kSwInstallCnt, kSwEtc, kSwType,
    kSwGrpId, kSwGrpName, kSwGrpSeq, kSwRightCnt,
};

// #PCHISTORY of a total list or result.
enum History { kHistUserId, kHistSwId, kHistExeFile, kHistPath, kHistCreateDate, kHistSerialNo,
               // USER_ID and SW_ID come first; the five install values follow at positions 2 to 6.
               kHistInstallDate };

// #BASEINFO of a result.
enum BaseInfo {
    // AREA is at 0 and PEOPLE_COUNT at 20: 21 columns, all checked against kRstBaseInfo.
    kBaseArea, kBaseReguHost, kBaseReguForm, kBaseRegulator, kBaseReguDate, kBaseReguOrgan,
    kBaseBusiType, kBaseBusiDivision, kBaseCorpNo, kBaseCorpName, kBaseBusiNo, kBaseCeoName,
    kBaseCeoNo, kBaseIdentifierName, kBaseIdentifierPosition, kBaseIdentifierRank, kBasePcCount,
    kBaseCorpTel, kBaseCorpAddress, kBaseMemo, kBasePeopleCount,
};

// #PACKAGE and #SUB of the package list.
enum Package { kPkgDbId, kPkgCompany, kPkgProduct, kPkgSwType, kPkgGrpId, kPkgGrpName, kPkgGrpSeq,
               // SUIT, at 7, is the last column of #PACKAGE; PackageSuits reads it together with
               // kPkgDbId.
               kPkgSuit };
// The SUIT of #SUB is at 3, not 7, so use the enumerator of the section being read.
enum PackageSub { kSubPackageId, kSubName, kSubPrice, kSubSuit };

// True when `position` is column `name` of `list`.
constexpr bool IsColumn(std::string_view list, int position, std::string_view name) {
    // Compares the name found at that position with the expected one. Because the function is
    // constexpr, each check below runs while compiling, and a mismatch becomes a build error
    // rather than a wrong read at run time.
    return columns::ColumnAt(list, position) == name;
}

// One check per IptSoftware enumerator, in declaration order, pinning each position to its name in
// the inspection result's software list.
static_assert(IsColumn(columns::kIptSwList, kIptGubun, "GUBUN"));
static_assert(IsColumn(columns::kIptSwList, kIptDbId, "DB_ID"));
static_assert(IsColumn(columns::kIptSwList, kIptCompany, "COMPANY"));
static_assert(IsColumn(columns::kIptSwList, kIptProduct, "PRODUCT"));
static_assert(IsColumn(columns::kIptSwList, kIptVersion, "VERSION"));
static_assert(IsColumn(columns::kIptSwList, kIptOriginalFile, "ORIGINAL_FILE"));
static_assert(IsColumn(columns::kIptSwList, kIptExeFile, "EXE_FILE"));
static_assert(IsColumn(columns::kIptSwList, kIptDispCompany, "DISP_COMPANY"));
static_assert(IsColumn(columns::kIptSwList, kIptDispProduct, "DISP_PRODUCT"));
static_assert(IsColumn(columns::kIptSwList, kIptPrice, "PRICE"));
static_assert(IsColumn(columns::kIptSwList, kIptPath, "PATH"));
static_assert(IsColumn(columns::kIptSwList, kIptCreateDate, "CREATE_DATE"));
static_assert(IsColumn(columns::kIptSwList, kIptSerialNo, "SERIAL_NO"));
static_assert(IsColumn(columns::kIptSwList, kIptSwType, "SW_TYPE"));
static_assert(IsColumn(columns::kIptSwList, kIptGrpId, "GRP_ID"));
static_assert(IsColumn(columns::kIptSwList, kIptGrpName, "GRP_NAME"));
static_assert(IsColumn(columns::kIptSwList, kIptGrpSeq, "GRP_SEQ"));
static_assert(IsColumn(columns::kIptSwList, kIptEtc, "ETC"));
static_assert(IsColumn(columns::kIptSwList, kIptInstallDate, "INSTALL_DATE"));

// Pins the #USERINFO positions to the total list's user columns.
static_assert(IsColumn(columns::kTotalUserInfo, kUserId, "ID"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserGroupName, "GROUP_NAME"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserPcName, "PC_NAME"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserUserName, "USER_NAME"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserCpuKinds, "CPU_KINDS"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserOsKinds, "OS_KINDS"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserPcKinds, "PC_KINDS"));
static_assert(IsColumn(columns::kTotalUserInfo, kUserPcIp, "PC_IP"));

// Software positions are checked against the result's list, the longer of the two. The total list
// is covered by the prefix check further down.
static_assert(IsColumn(columns::kRstSwList, kSwId, "ID"));
static_assert(IsColumn(columns::kRstSwList, kSwGubun, "GUBUN"));
static_assert(IsColumn(columns::kRstSwList, kSwDbId, "DB_ID"));
static_assert(IsColumn(columns::kRstSwList, kSwCompany, "COMPANY"));
static_assert(IsColumn(columns::kRstSwList, kSwProduct, "PRODUCT"));
static_assert(IsColumn(columns::kRstSwList, kSwPrice, "PRICE"));
static_assert(IsColumn(columns::kRstSwList, kSwInstallCnt, "INSTALL_CNT"));
static_assert(IsColumn(columns::kRstSwList, kSwEtc, "ETC"));
static_assert(IsColumn(columns::kRstSwList, kSwType, "SW_TYPE"));
static_assert(IsColumn(columns::kRstSwList, kSwGrpId, "GRP_ID"));
static_assert(IsColumn(columns::kRstSwList, kSwGrpName, "GRP_NAME"));
static_assert(IsColumn(columns::kRstSwList, kSwGrpSeq, "GRP_SEQ"));
static_assert(IsColumn(columns::kRstSwList, kSwRightCnt, "RIGHT_CNT"));

// One column list serves the history of both total lists and results.
static_assert(IsColumn(columns::kPcHistory, kHistUserId, "USER_ID"));
static_assert(IsColumn(columns::kPcHistory, kHistSwId, "SW_ID"));
static_assert(IsColumn(columns::kPcHistory, kHistExeFile, "EXE_FILE"));
static_assert(IsColumn(columns::kPcHistory, kHistPath, "PATH"));
static_assert(IsColumn(columns::kPcHistory, kHistCreateDate, "CREATE_DATE"));
static_assert(IsColumn(columns::kPcHistory, kHistSerialNo, "SERIAL_NO"));
static_assert(IsColumn(columns::kPcHistory, kHistInstallDate, "INSTALL_DATE"));

// Base info appears only in results.
static_assert(IsColumn(columns::kRstBaseInfo, kBaseArea, "AREA"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseReguHost, "REGU_HOST"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseReguForm, "REGU_FORM"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseRegulator, "REGULATOR"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseReguDate, "REGU_DATE"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseReguOrgan, "REGU_ORGAN"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseBusiType, "BUSI_TYPE"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseBusiDivision, "BUSI_DIVISION"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCorpNo, "CORP_NO"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCorpName, "CORP_NAME"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseBusiNo, "BUSI_NO"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCeoName, "CEO_NAME"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCeoNo, "CEO_NO"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseIdentifierName, "IDENTIFIER_NAME"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseIdentifierPosition, "IDENTIFIER_POSITION"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseIdentifierRank, "IDENTIFIER_RANK"));
static_assert(IsColumn(columns::kRstBaseInfo, kBasePcCount, "PC_COUNT"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCorpTel, "CORP_TEL"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseCorpAddress, "CORP_ADDRESS"));
static_assert(IsColumn(columns::kRstBaseInfo, kBaseMemo, "MEMO"));
static_assert(IsColumn(columns::kRstBaseInfo, kBasePeopleCount, "PEOPLE_COUNT"));

// These are the positions PackageSuits uses to read DB_ID and SUIT from #PACKAGE rows.
static_assert(IsColumn(columns::kPackage, kPkgDbId, "DB_ID"));
static_assert(IsColumn(columns::kPackage, kPkgCompany, "COMPANY"));
static_assert(IsColumn(columns::kPackage, kPkgProduct, "PRODUCT"));
static_assert(IsColumn(columns::kPackage, kPkgSwType, "SW_TYPE"));
static_assert(IsColumn(columns::kPackage, kPkgGrpId, "GRP_ID"));
static_assert(IsColumn(columns::kPackage, kPkgGrpName, "GRP_NAME"));
static_assert(IsColumn(columns::kPackage, kPkgGrpSeq, "GRP_SEQ"));
static_assert(IsColumn(columns::kPackage, kPkgSuit, "SUIT"));

// The #SUB positions, among them the SUIT that FindEdition compares.
static_assert(IsColumn(columns::kPackageSub, kSubPackageId, "PACKAGE_ID"));
static_assert(IsColumn(columns::kPackageSub, kSubName, "NAME"));
static_assert(IsColumn(columns::kPackageSub, kSubPrice, "PRICE"));
static_assert(IsColumn(columns::kPackageSub, kSubSuit, "SUIT"));

// Each list is covered to its end; a total list's software rows are a result's without RIGHT_CNT.
static_assert(columns::ColumnCount(columns::kIptSwList) == kIptInstallDate + 1);
// A count check fails when a list gains a trailing column the enum lacks, which the per-name
// checks alone would miss; here that is 8 columns.
static_assert(columns::ColumnCount(columns::kTotalUserInfo) == kUserPcIp + 1);
// 13 columns for a result's software rows.
static_assert(columns::ColumnCount(columns::kRstSwList) == kSwRightCnt + 1);
// The prefix test makes the total list's column text the start of the result's. Its count of 12
// leaves RIGHT_CNT as the only extra column, so positions 0 to 11 read the same in both.
static_assert(columns::kRstSwList.starts_with(columns::kTlsSwList) &&
              columns::ColumnCount(columns::kTlsSwList) == kSwRightCnt);
// 21 base info columns.
static_assert(columns::ColumnCount(columns::kRstBaseInfo) == kBasePeopleCount + 1);
// 7 history columns.
static_assert(columns::ColumnCount(columns::kPcHistory) == kHistInstallDate + 1);
// 8 #PACKAGE columns.
static_assert(columns::ColumnCount(columns::kPackage) == kPkgSuit + 1);
// 4 #SUB columns.
static_assert(columns::ColumnCount(columns::kPackageSub) == kSubSuit + 1);

}  // namespace scx::fields
