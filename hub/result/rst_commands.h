#pragma once
// The result window's editing commands and when each may run, from the view and what its two
// lists have selected.

#include "hub/result/rst_columns.h"

namespace scx {

enum class RstCommand {
    kAddInspection,   // 점검결과추가
    kMergeResults,    // 취합파일병합
    kSearchChecklist, // 검색하기
    kDirectInput,     // 직접입력
    kDeleteFromSoftwareList,  // 삭제 (software list)
    kDeleteFromPcList,        // 삭제 (PC list)
    kAddFromPcList,           // 추가 (PC list)
    kCopy,            // 복사
    kPaste,           // 붙여넣기
};

struct RstSelection {
    RstViewMode mode = RstViewMode::kSoftware;
    int upper = 0;  // rows selected in the upper list
    int lower = 0;  // rows selected in the lower list
    bool copied = false;  // the copy buffer holds records
};

bool IsRstCommandEnabled(RstCommand command, const RstSelection& selection);

}  // namespace scx
