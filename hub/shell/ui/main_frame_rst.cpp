// The main frame's part for result documents: File-New, opening, the first save's reopening,
// the result that "결과작성" makes, and the search window.
#include <QMdiArea>

#include "core/docs/file_rst.h"
#include "hub/shell/ui/document_windows.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_list_search_dlg.h"
#include "hub/shell/ui/rst_view.h"

namespace scx::hub {

QMdiSubWindow* CMainFrame::AddRstWindow(std::unique_ptr<CRstDoc> doc) {
    QMdiSubWindow* window = AddDocumentWindow(new CRstFrame(std::move(doc), *this));
    if (CRstListSearchDlg* search = RstSearchDialog()) search->UpdateEnabled();
    return window;
}

QMdiSubWindow* CMainFrame::OpenNewResult(std::unique_ptr<CFileRST> result) {
    auto doc = std::make_unique<CRstDoc>(*this);
    doc->OnNewDocument(std::move(result));
    return AddRstWindow(std::move(doc));
}

void CMainFrame::NewRstDocument() { OpenNewResult(nullptr); }

QMdiSubWindow* CMainFrame::OpenRstFile(const QString& path) {
    // Loading it again would give two documents of one file, and the last save would undo the
    // other's edits.
    if (CRstFrame* open = RstDocumentWindowOf(path)) return BringForward(open);
    auto doc = std::make_unique<CRstDoc>(*this);
    if (!doc->OnOpenDocument(path)) return nullptr;
    return AddRstWindow(std::move(doc));
}

QList<CRstFrame*> CMainFrame::RstFrames() const {
    QList<CRstFrame*> frames;
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CRstFrame*>(window)) frames << frame;
    return frames;
}

CRstView* CMainFrame::ActiveRstView() const {
    // The current window stays current while a tool window (the search) has the focus.
    auto* frame = qobject_cast<CRstFrame*>(mdi_->currentSubWindow());
    if (!frame && mdi_->subWindowList().size() == 1) frame = qobject_cast<CRstFrame*>(mdi_->subWindowList().first());
    return frame && frame->isVisible() ? &frame->View() : nullptr;
}

CRstDoc* CMainFrame::ActiveRstDocument() const {
    CRstView* view = ActiveRstView();
    return view ? &view->Document() : nullptr;
}

CRstFrame* CMainFrame::RstDocumentWindowOf(const QString& path, const CRstDoc* except) const {
    return FindWindowOfFile<CRstFrame>(*mdi_, path, except);
}

void CMainFrame::ReopenRstDocument(CRstDoc& doc, const QString& path) {
    // Not modified after the save: closes without a prompt; deleted later.
    if (CRstFrame* frame = FindWindowOfDocument<CRstFrame>(*mdi_, &doc)) frame->close();
    OpenDocumentFile(path);
}

CRstListSearchDlg* CMainFrame::RstSearchDialog() const { return findChild<CRstListSearchDlg*>(); }

void CMainFrame::ShowRstSearchDialog() {
    CRstListSearchDlg* search = RstSearchDialog();
    if (!search) search = new CRstListSearchDlg(*this);
    if (search->isMinimized()) search->showNormal();
    search->show();
    search->raise();
    search->activateWindow();
}

}  // namespace scx::hub
