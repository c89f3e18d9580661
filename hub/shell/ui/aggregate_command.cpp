/*
 * Runs the 취합 command as a fixed sequence of checks, any of which can end it: the package
 * question, the save dialog, an empty selection, and a target already open in a total-list window.
 * Only after these does CMakeTlsDlg run. The file is opened only when that dialog is accepted.
 */
#include "hub/shell/ui/aggregate_command.h"

#include "core/folders.h"
#include "core/prompter.h"
#include "core/text_util.h"
#include "hub/result/aggregation_run.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/make_tls_dlg.h"
#include "platform/folders.h"

namespace scx::hub {

void AggregateInspectionFiles(CMainFrame& frame, const QStringList& names) {
    if (!GoOnWithoutPackageFile(HubPrompter())) return;

    SaveFileRequest request;
    const std::string folder = GetCheckOutFolder("TLS");
    // The dialog starts in CheckOut/TLS when that folder exists, otherwise in the program folder,
    // with the current stamp as the proposed name.
    request.folder = QString::fromStdString(platform::FolderExists(folder) ? folder : GetProgramFolder());
    request.proposedName = QString::fromStdString(NowStamp(true));
    request.defaultSuffix = "tls";
    request.filter = "TLS 문서 (*.tls)";
    const QString path = GetHubDesktop().chooseSaveFile(request);
    if (path.isEmpty()) return;

    if (names.isEmpty()) {
        HubPrompter().ShowMessage("취합할 대상이 없습니다.");
        return;
    }
    // The window holds its file: the run could not write it, and would only say so at its end.
    if (frame.TotalListWindowOf(path)) {
        HubPrompter().ShowMessage(path.toStdString() + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다.");
        return;
    }
    CMakeTlsDlg dialog(names, path, &frame);
    if (dialog.exec() == QDialog::Accepted) frame.OpenDocumentFile(path);
}

}  // namespace scx::hub
