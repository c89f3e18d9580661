/*
 * Builds each list's columns from constant tables: a five-column lead shared by both views,
 * followed by view-specific columns. Searching and in-place editing are given as column indexes of
 * the upper list, so they rely on these orders.
 */
#include "hub/result/rst_columns.h"

namespace scx {

namespace {

using enum RstAlign;
using enum RstContent;

// Columns 0 to 4 of the software list, the same in both views.
constexpr RstColumn kSoftwareLead[] = {
    {"순번", 40, kCenter, kRowNumber}, {"구분", 40, kCenter, kGubun},
    {"유형", 40, kCenter, kSwTypeName}, {"저작권사", 120, kLeft, kCompany},
    {"프로그램명", 120, kLeft, kProduct},
};

// The PC list's columns 0 to 4 as the SW view's lower list shows them.
constexpr RstColumn kPcLead[] = {
    {"순번", 40, kLeft, kRowNumber}, {"회사(부서)명", 80, kLeft, kGroupName},
    {"사용자명", 80, kLeft, kUserName}, {"컴퓨터명", 80, kLeft, kPcName}, {"IP", 100, kLeft, kPcIp},
};

}  // namespace

// The PC view gets 11 columns and the SW view 10. `reentered` matters only in the SW view: it
// widens the count columns (for example 설치수량 80 instead of 60) and right-aligns 복제율(%).
std::vector<RstColumn> SoftwareListColumns(RstViewMode mode, bool reentered) {
    std::vector<RstColumn> columns(std::begin(kSoftwareLead), std::end(kSoftwareLead));
    if (mode == RstViewMode::kPc) {
        columns.insert(columns.end(), {{"실행파일명", 100, kLeft, kExeFile},
                                       {"파일경로", 100, kLeft, kPath},
                                       {"설치일", 100, kLeft, kInstallDate},
                                       {"최종사용일", 100, kLeft, kCreateDate},
                                       {"제품시리얼", 100, kLeft, kSerialNo},
                                       {"비고", 60, kLeft, kEtc}});
    } else if (reentered) {
        columns.insert(columns.end(), {{"설치수량", 80, kCenter, kInstallCnt},
                                       {"정품수량", 80, kCenter, kRightCnt},
                                       {"복제수량", 70, kCenter, kCopyCount},
                                       {"복제율(%)", 100, kRight, kCopyRatio},
                                       {"비고", 60, kLeft, kEtc}});
    } else {
        columns.insert(columns.end(), {{"설치수량", 60, kCenter, kInstallCnt},
                                       {"정품수량", 60, kCenter, kRightCnt},
                                       {"복제수량", 60, kCenter, kCopyCount},
                                       {"복제율(%)", 60, kCenter, kCopyRatio},
                                       {"비고", 40, kLeft, kEtc}});
    }
    return columns;
}

// The PC view has six columns, ending with PC종류 shown as brand or built. The SW view has eleven,
// ending with the exact PC kind; when reentered, 실행파일명 and 파일경로 shrink from 100 to 80 and PC종류
// grows from 60 to 80.
std::vector<RstColumn> PcListColumns(RstViewMode mode, bool reentered) {
    std::vector<RstColumn> columns(std::begin(kPcLead), std::end(kPcLead));
    if (mode == RstViewMode::kPc) {
        columns.push_back({"PC종류", 80, kLeft, kPcKindBrandOrBuilt});
        return columns;
    }
    const int wide = reentered ? 80 : 100;
    const int narrow = reentered ? 80 : 60;
    columns.insert(columns.end(), {{"실행파일명", wide, kLeft, kExeFile},
                                   {"파일경로", wide, kLeft, kPath},
                                   {"설치일", 80, kLeft, kInstallDate},
                                   {"최종사용일", 80, kLeft, kCreateDate},
                                   {"제품시리얼", 80, kLeft, kSerialNo},
                                   {"PC종류", narrow, kLeft, kPcKindExact}});
    return columns;
}

std::vector<int> SearchedColumns(RstViewMode mode) {
    // These indexes are 회사(부서)명, 사용자명 and 컴퓨터명 of the PC list, and 저작권사 and 프로그램명 of the SW view's
    // software list.
    if (mode == RstViewMode::kPc) return {1, 2, 3};
    return {3, 4};
}

bool IsEditableColumn(RstViewMode mode, int column) {
    if (mode == RstViewMode::kPc) return column == 2;
    // Column 6 of the SW view is 정품수량, after the five lead columns and 설치수량 at 5.
    return column == 3 || column == 4 || column == kShadedColumn;
}

std::string_view EmptyEditMessage(RstContent content) {
    switch (content) {
    case kRightCnt: return "수량을 입력해 주세요.";
    case kCompany: return "회사명을 입력해 주세요.";
    case kProduct: return "소프트웨어명을 입력해 주세요.";
    case kUserName: return "사용자명을 입력해 주세요.";
    default: return {};
    }
}

}  // namespace scx
