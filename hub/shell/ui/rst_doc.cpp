/*
 * Backs a result document window. CRstDoc holds the CFileRST and loads it through LoadFile. It
 * saves only while its view is attached, because the view holds the base-information form and the
 * shown software order, and both are written back into the result before the file. DoSave rewrites
 * the existing path; a result without one goes through the same save-as step that DoSaveAs uses.
 * After a save-as the main frame reopens the window on the new file unless closing_ is set.
 * CanClose gives the unsaved-changes prompt DoSave as its save action.
 */
#include "hub/shell/ui/rst_doc.h"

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

// Added as the header's row when the header has none, so a new result carries its format version.
constexpr const char* kResultFormatVersion = "2";

}  // namespace

CRstDoc::CRstDoc(CMainFrame& frame) : frame_(frame), file_(std::make_unique<CFileRST>()) {}
CRstDoc::~CRstDoc() = default;

void CRstDoc::OnNewDocument(std::unique_ptr<CFileRST> filled) {
    // A null `filled` gives a fresh empty result; otherwise the given file is taken over as it
    // comes.
    file_ = filled ? std::move(filled) : std::make_unique<CFileRST>();
    if (file_->Header().GetRowCount() == 0) file_->Header().AddRowText(kResultFormatVersion, "\t");
    SetModified(true);
}

bool CRstDoc::OnOpenDocument(const QString& path) {
    auto file = LoadFile<CFileRST>(path);
    // On failure file_ keeps the result it already held, and the modified flag is untouched.
    if (!file) return false;
    file_ = std::move(file);
    SetModified(false);
    return true;
}

QString CRstDoc::Title() const { return TitleOf(file_->GetPath(), kDocumentTypes[2].docName); }

bool CRstDoc::DoSave() {
    // Both saves need the view: its form holds the base information and its list the order to
    // store.
    if (!view_) {
        HubPrompter().ShowMessage(kNoViewMessage);
        return false;
    }
    EnsureFolder(GetCheckOutFolder("RST"));
    // StoreBaseInfo shows the form if it is hidden and writes it into the result; false stops the
    // save before the file is written.
    if (!view_->StoreBaseInfo()) return false;
    // The file keeps the software in the order the list shows it.
    ReorderRows(file_->SwList(), SoftwareOrderAsShown(file_->SwList(), view_->ShownSoftwareRows()));
    // A result with no path yet goes to the save-as dialog without the time in the proposed name;
    // the rows were already reordered above.
    if (file_->GetPath().empty()) return SaveToChosenPath(false);
    if (!file_->Save()) {
        HubPrompter().ShowMessage(kSaveFailedMessage);
        return false;
    }
    SetModified(false);
    return true;
}

bool CRstDoc::DoSaveAs() {
    if (!view_) {
        HubPrompter().ShowMessage(kNoViewMessage);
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
    // The callback reports whether a result window other than this one already has the chosen
    // path; an empty path back means nothing was saved.
    const QString path = WriteToChosenPath(request, *file_, [this](const QString& chosen) {
        return frame_.RstDocumentWindowOf(chosen, this) != nullptr;
    });
    if (path.isEmpty()) return false;
    frame_.RefreshFilePanes();
    // While the document is closing, the window is not reopened; the write alone is kept.
    if (!closing_) frame_.ReopenRstDocument(*this, path);
    return true;
}

bool CRstDoc::CanClose() {
    // The prompt saves through DoSave, so a result without a path asks for one there.
    return AskToClose(file_->GetPath(), [this] { return DoSave(); });
}

}  // namespace scx::hub
