/*
 * Defines the total-list window's columns and builds its install list. TlsInstallRows indexes the
 * PCs by USER_ID once. It then walks #PCHISTORY in table order and pairs each record of the chosen
 * software with its PC. The resulting RstRowSource values point into the file's tables, so they
 * are valid only while those tables are unchanged.
 */
#include "hub/result/tls_rows.h"

#include <string_view>
#include <unordered_map>

#include "core/docs/record_fields.h"

namespace scx {

using namespace fields;
using enum RstAlign;
using enum RstContent;

std::vector<RstColumn> TlsSoftwareColumns() {
    // Each entry gives the caption, width, alignment and the content CellText fills in.
    return {{"순번", 50, kLeft, kRowNumber},       {"구분", 40, kCenter, kGubun},
            {"유형", 40, kCenter, kSwTypeName},    {"저작권사", 120, kLeft, kCompany},
            {"프로그램명", 170, kLeft, kProduct},  {"설치갯수", 65, kCenter, kInstallCnt},
            {"비고", 50, kLeft, kEtc}};
}

std::vector<RstColumn> TlsInstallColumns() {
    return {{"순번", 50, kLeft, kRowNumber},     {"회사(부서)명", 100, kLeft, kGroupName},
            {"사용자명", 80, kLeft, kUserName},  {"컴퓨터명", 80, kLeft, kPcName},
            {"IP", 80, kLeft, kPcIp},            {"실행파일명", 80, kLeft, kExeFile},
            {"파일경로", 80, kLeft, kPath},      {"설치일", 80, kLeft, kInstallDate},
            {"최종사용일", 80, kLeft, kCreateDate}, {"제품시리얼", 80, kLeft, kSerialNo},
            {"PC종류", 80, kLeft, kPcKindExact}};
}

std::vector<RstRowSource> TlsInstallRows(const CFileTLS& total, int softwareRow) {
    const Row* software = total.SwList().GetRow(softwareRow);
    if (!software) return {};
    // The row is indexed directly, so this relies on the #SWLIST row having a kSwId column.
    const std::string& id = (*software)[kSwId];
    // The first PC of an ID, as a search from the top finds it.
    std::unordered_map<std::string_view, const Row*> pcs;
    for (int i = 0; i < total.UserInfo().GetRowCount(); ++i) {
        const Row* pc = total.UserInfo().GetRow(i);
        // emplace keeps the first PC of each ID; a later row with the same USER_ID is ignored.
        if (pc) pcs.emplace((*pc)[kUserId], pc);
    }
    std::vector<RstRowSource> rows;
    for (int i = 0; i < total.PcHistory().GetRowCount(); ++i) {
        const Row* record = total.PcHistory().GetRow(i);
        if (!record || (*record)[kHistSwId] != id) continue;
        auto pc = pcs.find((*record)[kHistUserId]);
        // A record whose USER_ID has no PC gets a null pc, which CellText shows as empty PC cells.
        rows.push_back({software, pc == pcs.end() ? nullptr : pc->second, record});
    }
    return rows;
}

}  // namespace scx
