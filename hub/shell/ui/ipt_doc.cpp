#include "hub/shell/ui/ipt_doc.h"

#include <QFileInfo>

#include "core/folders.h"
#include "core/prompter.h"
#include "core/text_util.h"
#include "hub/shell/document_types.h"
#include "hub/shell/ipt_edit.h"
#include "hub/shell/ui/document_prompts.h"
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
    auto file = std::make_unique<CFileIPT>();
    if (!file->Load(path.toStdString(), true)) {
        HubPrompter().ShowMessage("Open Fail!!!");
        return false;
    }
    file_ = std::move(file);
    SetModified(false);
    return true;
}

void CIptDoc::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

QString CIptDoc::Title() const {
    if (file_->GetPath().empty()) return QString::fromUtf8(kDocumentTypes[0].docName.data());
    return QFileInfo(QString::fromStdString(file_->GetPath())).fileName();
}

bool CIptDoc::DoSave() {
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
    EnsureFolder(request.folder.toStdString());
    QString path = GetHubDesktop().chooseSaveFile(request);
    if (path.isEmpty()) return false;
    if (frame_.DocumentWindowOf(path, this)) {
        ShowOpenElsewhere(path);
        return false;
    }
    if (!file_->SaveAs(path.toStdString(), true)) {
        HubPrompter().ShowMessage(kSaveFailedMessage);
        return false;
    }
    SetModified(false);
    frame_.RefreshFilePanes();
    if (!closing_) frame_.ReopenDocument(*this, path);
    return true;
}

bool CIptDoc::CanClose() {
    if (!modified_) return true;
    return AskToCloseModified(file_->GetPath(), closing_, [this] { return DoSave(); });
}

}  // namespace scx::hub
