#include "hub/shell/ui/rst_doc.h"

#include <QFileInfo>

#include "base/text.h"
#include "core/docs/table_order.h"
#include "core/folders.h"
#include "core/prompter.h"
#include "core/text_util.h"
#include "hub/result/base_info.h"
#include "hub/result/rst_rows.h"
#include "hub/shell/document_types.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_view.h"

namespace scx::hub {

namespace {

constexpr const char* kSaveFailed = "저장실패. 다시 시도해 주십시요.";
constexpr const char* kResultFormatVersion = "2";

}  // namespace

CRstDoc::CRstDoc(CMainFrame& frame) : frame_(frame), file_(std::make_unique<CFileRST>()) {}
CRstDoc::~CRstDoc() = default;

void CRstDoc::OnNewDocument(std::unique_ptr<CFileRST> filled) {
    file_ = filled ? std::move(filled) : std::make_unique<CFileRST>();
    if (file_->Header().GetRowCount() == 0) file_->Header().AddRowText(kResultFormatVersion, "\t");
    SetModified(true);
}

bool CRstDoc::OnOpenDocument(const QString& path) {
    auto file = std::make_unique<CFileRST>();
    if (!file->Load(path.toStdString(), true)) {
        HubPrompter().ShowMessage("Open Fail!!!");
        return false;
    }
    file_ = std::move(file);
    SetModified(false);
    return true;
}

void CRstDoc::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

QString CRstDoc::Title() const {
    if (file_->GetPath().empty()) return QString::fromUtf8(kDocumentTypes[2].docName.data());
    return QFileInfo(QString::fromStdString(file_->GetPath())).fileName();
}

bool CRstDoc::DoSave() {
    if (!view_) {
        HubPrompter().ShowMessage("ERROR. 새로운 문서를 만들어 다시 시도하십시요.");
        return false;
    }
    EnsureFolder(GetCheckOutFolder("RST"));
    if (!view_->StoreBaseInfo()) return false;
    // The file keeps the software in the order the list shows it.
    ReorderRows(file_->SwList(), SoftwareOrderAsShown(file_->SwList(), view_->ShownSoftwareRows()));
    if (file_->GetPath().empty()) return SaveToChosenPath(false);
    if (!file_->Save()) {
        HubPrompter().ShowMessage(kSaveFailed);
        return false;
    }
    SetModified(false);
    return true;
}

bool CRstDoc::DoSaveAs() {
    if (!view_) {
        HubPrompter().ShowMessage("ERROR. 새로운 문서를 만들어 다시 시도하십시요.");
        return false;
    }
    EnsureFolder(GetCheckOutFolder("RST"));
    if (!view_->StoreBaseInfo()) return false;
    return SaveToChosenPath(true);
}

bool CRstDoc::SaveToChosenPath(bool withTime) {
    SaveFileRequest request;
    request.title = "다른이름 저장";
    request.folder = QString::fromStdString(GetCheckOutFolder("RST"));
    request.proposedName = QString::fromStdString(ResultSaveName(file_->BaseInfo(), NowStamp(withTime)));
    request.defaultSuffix = "rst";
    request.filter = "RST 문서 (*.rst)";
    QString path = GetHubDesktop().chooseSaveFile(request);
    if (path.isEmpty()) return false;
    // Writing over a file another window shows would leave that window stale, and its next
    // save would undo this one.
    if (frame_.RstDocumentWindowOf(path, this)) {
        HubPrompter().ShowMessage(path.toStdString() + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다.");
        return false;
    }
    if (!file_->SaveAs(path.toStdString(), true)) {
        HubPrompter().ShowMessage(kSaveFailed);
        return false;
    }
    SetModified(false);
    frame_.RefreshFilePanes();
    if (!closing_) frame_.ReopenRstDocument(*this, path);
    return true;
}

bool CRstDoc::CanClose() {
    if (!modified_) return true;
    std::string question = Format("%s\n변경된 내용이 있습니다. 저장하시겠습니까?", file_->GetPath().c_str());
    switch (HubPrompter().AskYesNoCancel(question)) {
        case Prompter::Answer::Yes:
            closing_ = true;
            if (DoSave()) return true;
            closing_ = false;
            return false;
        case Prompter::Answer::No:
            return true;
        case Prompter::Answer::Cancel:
            return false;
    }
    return false;
}

}  // namespace scx::hub
