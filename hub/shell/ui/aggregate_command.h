#pragma once
// 취합 of the IPT file pane: the selected inspection results merged into a new total list, which
// then opens.

#include <QStringList>

namespace scx::hub {

class CMainFrame;

// The package question, the save dialog, the run in CMakeTlsDlg and, when it saved, the total
// list opened. `names`: the pane's selected file names in list order.
void AggregateInspectionFiles(CMainFrame& frame, const QStringList& names);

}  // namespace scx::hub
