// Stands in for the result window until it is built: a plain window over the new result.
#include <QLabel>
#include <QMdiSubWindow>

#include "core/docs/file_rst.h"
#include "hub/shell/ui/main_frame.h"

namespace scx::hub {

QMdiSubWindow* CMainFrame::OpenNewResult(std::unique_ptr<CFileRST> result) {
    auto* window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("새 RST 문서");
    auto* page = new QLabel(QString("%1 SW").arg(result->SwList().GetRowCount()));
    window->setWidget(page);
    return AddDocumentWindow(window);
}

}  // namespace scx::hub
