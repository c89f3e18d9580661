/*
 * Holds the IPT file of one document window and runs its new, open and save steps, reporting
 * failures through HubPrompter. DoSave falls back to DoSaveAs when the file has no path or is not
 * loaded. DoSaveAs writes through WriteToChosenPath, then refreshes the file panes and reopens the
 * window on the saved path. CanClose runs the close prompt and uses DoSave when the user chooses
 * to save.
 */
#include "hub/shell/ui/ipt_doc.h"

#include "core/folders.h"
#include "core/prompter.h"
#include "core/text_util.h"
#include "hub/shell/document_types.h"
#include "hub/shell/ipt_edit.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/user_dlg.h"

namespace scx::hub {

CIptDoc::CIptDoc(CMainFrame& frame) : frame_(frame), file_(std::make_unique<CFileIPT>()) {}
CIptDoc::~CIptDoc() = default;

bool CIptDoc::OnNewDocument(QWidget* dialogParent) {
    CUserDlg dialog(IptUserInfo{}, dialogParent);
    if (dialog.exec() != QDialog::Accepted) return false;
    InitNewIpt(*file_, dialog.Values());
    SetModified(true);
    return true;
}

bool CIptDoc::OnOpenDocument(const QString& path) {
    auto file = LoadFile<CFileIPT>(path);
    // A failed load returns before the swap, so the document keeps its current file.
    if (!file) return false;
    file_ = std::move(file);
    SetModified(false);
    return true;
}

QString CIptDoc::Title() const { return TitleOf(file_->GetPath(), kDocumentTypes[0].docName); }

bool CIptDoc::DoSave() {
    // Saving needs the view that CIptView's constructor registers; without it, nothing is written.
    if (!view_) {
        HubPrompter().ShowMessage(kNoViewMessage);
        return false;
    }
    if (file_->GetPath().empty() || !file_->IsLoaded()) return DoSaveAs();
    if (!file_->Save()) {
        HubPrompter().ShowMessage(kSaveFailedMessage);
        return false;
    }
    SetModified(false);
    return true;
}

bool CIptDoc::DoSaveAs() {
    SaveFileRequest request;
    request.title = "다른이름 저장";
    request.folder = QString::fromStdString(GetCheckOutFolder("IPT"));
    request.proposedName = QString::fromStdString(DefaultIptSaveName(*file_));
    request.defaultSuffix = "ipt";
    request.filter = "IPT 문서 (*.ipt)";
    // The start folder is created before the dialog opens, so the dialog can begin in it.
    EnsureFolder(request.folder.toStdString());
    const QString path = WriteToChosenPath(request, *file_, [this](const QString& chosen) {
        return frame_.DocumentWindowOf(chosen, this) != nullptr;
    });
    if (path.isEmpty()) return false;
    frame_.RefreshFilePanes();
    // While the document is closing its window is going away, so no replacement window is opened.
    if (!closing_) frame_.ReopenDocument(*this, path);
    return true;
}

bool CIptDoc::CanClose() {
    return AskToClose(file_->GetPath(), [this] { return DoSave(); });
}

}  // namespace scx::hub
