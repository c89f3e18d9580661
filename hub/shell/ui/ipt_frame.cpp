/*
 * Wraps a CIptDoc in an MDI subwindow that owns it, titles itself from the document, and lets the
 * document's close prompt cancel a close.
 */
#include "hub/shell/ui/ipt_frame.h"

#include <QCloseEvent>

#include "hub/shell/ui/ipt_doc.h"
#include "hub/shell/ui/ipt_view.h"

namespace scx::hub {

CIptFrame::CIptFrame(std::unique_ptr<CIptDoc> doc, CMainFrame& frame) : doc_(std::move(doc)) {
    // Closing deletes the subwindow, and doc_ is destroyed with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(356, 320);
    view_ = new CIptView(*doc_, frame);
    setWidget(view_);
    // The title is rebuilt on each modified change, so the changed marker appears and disappears
    // with the document state.
    connect(doc_.get(), &CIptDoc::modifiedChanged, this, &CIptFrame::UpdateTitle);
    UpdateTitle();
}

CIptFrame::~CIptFrame() = default;

void CIptFrame::UpdateTitle() { setWindowTitle(doc_->MarkedTitle(doc_->Title())); }

void CIptFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window, and the document in it, open.
    if (!doc_->CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace scx::hub
