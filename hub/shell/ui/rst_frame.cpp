/*
 * Wraps one result document in an MDI sub-window that deletes itself on close. The view sits in a
 * frameless scroll area that resizes it, and the title follows the document's modified flag
 * through modifiedChanged.
 */
#include "hub/shell/ui/rst_frame.h"

#include <QCloseEvent>
#include <QScrollArea>

#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_view.h"

namespace scx::hub {

CRstFrame::CRstFrame(std::unique_ptr<CRstDoc> doc, CMainFrame& frame) : doc_(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(356, 320);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    view_ = new CRstView(*doc_, frame);
    scroll->setWidget(view_);
    setWidget(scroll);
    connect(doc_.get(), &CRstDoc::modifiedChanged, this, &CRstFrame::UpdateTitle);
    UpdateTitle();
}

CRstFrame::~CRstFrame() {
    // The view goes before the document it borrows.
    delete widget();
}

void CRstFrame::UpdateTitle() { setWindowTitle(doc_->MarkedTitle(doc_->Title())); }

void CRstFrame::closeEvent(QCloseEvent* event) {
    // A refused close prompt ignores the event, so the window and its unsaved result stay open.
    if (!doc_->CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace scx::hub
