/*
 * Wraps a total-list document and its view in an MDI subwindow that deletes itself on close,
 * taking the document with it.
 */
#include "hub/shell/ui/tls_frame.h"

#include "hub/shell/ui/tls_doc.h"
#include "hub/shell/ui/tls_view.h"

namespace scx::hub {

CTlsFrame::CTlsFrame(std::unique_ptr<CTlsDoc> doc, CMainFrame& frame) : doc_(std::move(doc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    view_ = new CTlsView(*doc_, frame);
    setWidget(view_);
    setWindowTitle(doc_->Title());
}

CTlsFrame::~CTlsFrame() = default;

}  // namespace scx::hub
