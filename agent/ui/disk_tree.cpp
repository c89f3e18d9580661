/*
 * Fills a header-less tree with one checkable root item per fixed disk of the target. CheckedDisks
 * reads back the checked texts in order. The mouse handler extends toggling from the check box to
 * the rest of the row.
 */
#include "agent/ui/disk_tree.h"

#include <QMouseEvent>

#include "platform/target/disks.h"

namespace scx::agent {

CDiskTree::CDiskTree(const target::Target& target, bool checkAll, QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);
    // When checkAll is false, only the first disk starts checked. With disks C and D, that is C
    // checked and D not; with no disks, the tree stays empty.
    bool first = true;
    for (const auto& disk : target::FixedDisks(target)) {
        auto* item = new QTreeWidgetItem(this, {QString::fromStdString(target::DiskItemText(disk))});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checkAll || first ? Qt::Checked : Qt::Unchecked);
        first = false;
    }
}

std::vector<std::string> CDiskTree::CheckedDisks() const {
    std::vector<std::string> disks;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->checkState(0) == Qt::Checked) disks.push_back(topLevelItem(i)->text(0).toStdString());
    return disks;
}

void CDiskTree::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first, so its own toggle of a check-box click is not undone here.
    QTreeWidget::mouseReleaseEvent(event);
    // The check box toggles by itself; a click on the label beside it toggles here.
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item || event->button() != Qt::LeftButton) return;
    // A press within 24 pixels of the row's left edge is the check box's area, and the base class
    // has already toggled it.
    if (event->position().x() - visualItemRect(item).left() < 24) return;
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace scx::agent
