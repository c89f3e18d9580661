/*
 * Builds and edits the rows of an inspection document through CFileIPT's header, user and SW-list
 * tables. InitNewIpt gives a new document its header and user rows. ReadIptUserInfo and
 * UpdateIptUserInfo form a read-compare-write pair over row 0 of the user table. The remaining
 * functions add, delete or present #SWLIST rows, with empty typed values replaced by kMissing
 * before they are stored.
 */
#include "hub/shell/ipt_edit.h"

#include <algorithm>
#include <functional>

#include "core/docs/file_ipt.h"
#include "core/list_texts.h"
#include "core/prompter.h"
#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx {
namespace {

std::string OrMissing(std::string_view text) { return text.empty() ? std::string(kMissing) : std::string(text); }

}  // namespace

void InitNewIpt(CFileIPT& file, const IptUserInfo& info) {
    file.Header().AddRow({std::string(kIptFileVersion), NowStamp(true), std::string(kMissing)});
    // The row has six cells, with the two kind columns fixed to "-" and pcKind written as a
    // decimal. An empty name field is stored as kMissing, not left empty.
    file.UserInfo().AddRowText(
        JoinCells({OrMissing(info.groupName), OrMissing(info.pcName), OrMissing(info.userName), "-", "-",
                   std::to_string(info.pcKind)}),
        "\t");
}

IptUserInfo ReadIptUserInfo(const CFileIPT& file) {
    const CTableSingle& user = file.UserInfo();
    IptUserInfo info;
    info.groupName = user.GetCell(0, "GROUP_NAME");
    info.pcName = user.GetCell(0, "PC_NAME");
    info.userName = user.GetCell(0, "USER_NAME");
    info.pcKind = static_cast<int>(ParseDigits(user.GetCell(0, "PC_KINDS")));
    return info;
}

bool UpdateIptUserInfo(CFileIPT& file, const IptUserInfo& info) {
    // Nothing is written when all four values already match, so the return value tells the caller
    // whether the document changed.
    if (ReadIptUserInfo(file) == info) return false;
    const CTableSingle& user = file.UserInfo();
    // The row carries seven cells. The three kept columns come from the existing row 0, or "-"
    // when the table has no row yet.
    RowValues row = {OrMissing(info.groupName), OrMissing(info.pcName), OrMissing(info.userName),
               user.GetRowCount() ? user.GetCell(0, "CPU_KINDS") : "-",
               user.GetRowCount() ? user.GetCell(0, "OS_KINDS") : "-", std::to_string(info.pcKind),
               user.GetRowCount() ? user.GetCell(0, "PC_IP") : "-"};
    file.UserInfo().AddRow(row);
    return true;
}

DirectInputOutcome AddDirectInput(CFileIPT& file, SwInput input, Prompter& prompter) {
    // input is taken by value, so these substitutions never reach the caller. The duplicate check
    // below compares the substituted texts.
    input.company = OrMissing(input.company);
    input.program = OrMissing(input.program);
    input.exeFile = OrMissing(input.exeFile);
    input.path = OrMissing(input.path);
    if (input.price.empty()) input.price = "0";
    CTableMulti& list = file.SwList();
    // The comparison ignores case: an existing "Adobe"/"Photoshop" row blocks the input
    // "ADOBE"/"photoshop", and that row's index is returned.
    for (int row = 0; row < list.GetRowCount(); ++row) {
        if (IsSameText(list.GetCell(row, "DISP_COMPANY"), input.company, true) &&
            IsSameText(list.GetCell(row, "DISP_PRODUCT"), input.program, true)) {
            prompter.ShowMessage(input.program + "는 이미 존재합니다.");
            return {DirectInputOutcome::Duplicate, row};
        }
    }
    // The row has nineteen cells, with GUBUN 3 first. A negative return from AddRowText is treated
    // as a refusal.
    int row = list.AddRowText(JoinCells({"3", "0", "-", "-", "-", "-", input.exeFile, input.company, input.program,
                                         input.price, input.path, "-", "-", "-", "-", "-", "-", "-", "-"}),
                              "\t");
    if (row < 0) {
        prompter.ShowMessage("SW를 추가하지 못하였습니다. 다시 시도해 주십시요.");
        return {DirectInputOutcome::Refused, -1};
    }
    return {DirectInputOutcome::Added, row};
}

void DeleteSwRows(CFileIPT& file, std::vector<int> indices) {
    // Deleting from the highest index down keeps each removal from shifting the indices still to
    // be removed. unique after the sort drops repeats, e.g. {2, 5, 2} becomes {5, 2}, so no row is
    // deleted twice.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int index : indices) file.SwList().DeleteRow(index);
}

void AddSwRowTexts(CFileIPT& file, const std::vector<std::string>& rows, std::vector<int>& added) {
    for (const std::string& text : rows) {
        // Rows dropped from another document are values from outside: added through the gate.
        int row = file.SwList().AddRow(SplitFields(text, "\t"));
        // Rows the table refuses are skipped without a message. added is only appended to, never
        // cleared.
        if (row >= 0) added.push_back(row);
    }
}

std::string SwTypeCaption(std::string_view swType) {
    // Leading zeros name the same code here ("03" is 폰트).
    long long code = ParseDigits(swType);
    // Empty input and codes past the end of kSwTypeNames both give kMissing.
    if (swType.empty() || code < 0 || code >= static_cast<long long>(kSwTypeNames.size()))
        return std::string(kMissing);
    return std::string(kSwTypeNames[static_cast<size_t>(code)]);
}

std::vector<std::string> IptListTexts(const CFileIPT& file, int row, int number, int numberWidth) {
    const CTableMulti& list = file.SwList();
    std::string etc = list.GetCell(row, "ETC");
    // There are eleven entries in column order, matching kIptListColumns. An ETC of kMissing shows
    // as an empty cell.
    return {ZeroPad(numberWidth, number),
            list.GetCell(row, "GUBUN"),
            SwTypeCaption(list.GetCell(row, "SW_TYPE")),
            list.GetCell(row, "DISP_COMPANY"),
            list.GetCell(row, "DISP_PRODUCT"),
            list.GetCell(row, "SERIAL_NO"),
            list.GetCell(row, "INSTALL_DATE"),
            list.GetCell(row, "CREATE_DATE"),
            list.GetCell(row, "EXE_FILE"),
            list.GetCell(row, "PATH"),
            etc == kMissing ? std::string() : etc};
}

std::string DefaultIptSaveName(const CFileIPT& file) {
    return Format("%s_%s_%s", file.UserInfo().GetCell(0, "GROUP_NAME").c_str(),
                  file.UserInfo().GetCell(0, "USER_NAME").c_str(), NowStamp(false).c_str());
}

}  // namespace scx
