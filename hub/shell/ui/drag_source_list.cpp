/*
 * A list control set up for drag-only dragging, with copy as the default. startDrag asks the
 * owner's dragData callback for the payload.
 */
#include "hub/shell/ui/drag_source_list.h"

#include <QDrag>
#include <QItemSelectionModel>
#include <algorithm>

namespace scx::hub {

CDragSourceList::CDragSourceList(QWidget* parent) : CScxListCtrl(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QList<int> CDragSourceList::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows << index.row();
    // Sorted because selectedRows gives the rows in selection order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CDragSourceList::startDrag(Qt::DropActions /*supportedActions*/) {
    // With no callback or no data, no drag starts.
    if (!dragData) return;
    QMimeData* data = dragData();
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(dragActions, Qt::CopyAction);
}

}  // namespace scx::hub
