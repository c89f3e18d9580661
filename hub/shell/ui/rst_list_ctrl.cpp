/*
 * Implements the result window's two lists on top of CDragSourceList. Each row carries one integer
 * as row data: an index into SwList or UserInfo in the upper list, a PcHistory index in the lower
 * list. The cell source turns that integer into an RstRowSource through SourceOf and formats it
 * with the column's content, so columns_ must match the shown columns. SetFile must point at the
 * result before FillUpper or FillLower show any rows. Drops of checklist or result data are
 * accepted and passed to dropHandler only after the drag has ended.
 */
#include "hub/shell/ui/rst_list_ctrl.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <string_view>

#include "core/docs/file_rst.h"
#include "core/docs/record_fields.h"
#include "hub/shell/drag_payload.h"

namespace scx::hub {
namespace {

// Builds the QString from the view's pointer and length, so the text need not be null-terminated.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Qt::Alignment ToQt(RstAlign align) {
    switch (align) {
        case RstAlign::kCenter: return Qt::AlignHCenter;
        case RstAlign::kRight: return Qt::AlignRight;
        case RstAlign::kLeft: break;
    }
    return Qt::AlignLeft;
}

bool IsAcceptedDrop(const QMimeData* data) {
    return data && (data->hasFormat(kCheckMimeType) || data->hasFormat(kRstMimeType));
}

// Copy while Ctrl is held, move otherwise.
void AcceptDrag(QDropEvent* event) {
    // Data in neither accepted format is refused here, and that refusal also stops dropEvent from
    // handling it.
    if (!IsAcceptedDrop(event->mimeData())) return event->ignore();
    event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

}  // namespace

namespace {

// Rows drawn as the result window draws them: the selection in the highlight colours while the
// list has the focus and in a light orange without it; column 6 shaded; 6 pixels of margin.
class RstRowDelegate : public QStyledItemDelegate {
public:
    explicit RstRowDelegate(CRstListCtrl& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        // The focus comes from the list's HasFocusFlag, not from option.state, and it picks
        // between the two selection colours.
        const bool focused = list_.HasFocusFlag();
        QColor background = index.column() == kShadedColumn ? QColor(230, 230, 230) : QColor(Qt::white);
        QColor text = Qt::black;
        if (selected && focused) {
            background = option.palette.color(QPalette::Active, QPalette::Highlight);
            text = option.palette.color(QPalette::Active, QPalette::HighlightedText);
        } else if (selected) {
            background = QColor(255, 222, 173);
        }
        // save and restore keep the pen and font set here from reaching later painting.
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(text);
        painter->setFont(option.font);
        // Six pixels off each side; text wider than the rest is cut with an ellipsis at the right.
        const QRect area = option.rect.adjusted(6, 0, -6, 0);
        // The item's alignment role, with vertical centring always added.
        const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const QString shown = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, area.width());
        painter->drawText(area, int(align | Qt::AlignVCenter), shown);
        painter->restore();
    }

private:
    CRstListCtrl& list_;
};

}  // namespace

CRstListCtrl::CRstListCtrl(QWidget* parent) : CRstListCtrl(true, parent) {}

CRstListCtrl::CRstListCtrl(bool software, QWidget* parent) : CDragSourceList(parent), software_(software) {
    setItemDelegate(new RstRowDelegate(*this));
    // Checklist rows and software of other results are dropped here.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A header click sorts the table behind the list, which the view does: not the list alone.
    header()->disconnect(this);
    connect(header(), &QHeaderView::sectionClicked, this, &CRstListCtrl::headerClicked);
    // Cells are computed when drawn: a column outside columns_ is empty; otherwise the text is
    // stored in scratch and the returned view points into it, so the view stays valid after the
    // lambda returns.
    SetCellSource([this](const CScxListItem& row, int column, std::string& scratch) -> std::string_view {
        if (column < 0 || static_cast<size_t>(column) >= columns_.size()) return {};
        return scratch = scx::CellText(columns_[static_cast<size_t>(column)].content, SourceOf(row.rowData), {});
    });
}

void CRstListCtrl::SetColumns(RstViewMode mode, bool reentered) {
    mode_ = mode;
    std::vector<RstColumn> wanted = software_ ? SoftwareListColumns(mode, reentered) : PcListColumns(mode, reentered);
    // The leading columns both layouts share stay, with the widths the examiner gave them.
    size_t keep = 0;
    // A column counts as shared only when both content and alignment match. Example: wanted A,B,X
    // against shown A,B,C,D gives keep 2, so D and C are deleted and X is inserted at 2, while A
    // and B keep their widths.
    while (keep < wanted.size() && keep < columns_.size() && keep < static_cast<size_t>(GetColumnCount()) &&
           wanted[keep].content == columns_[keep].content && wanted[keep].align == columns_[keep].align)
        ++keep;
    // Deleting from the last column down keeps the lower indices valid while removing.
    for (int column = GetColumnCount() - 1; column >= static_cast<int>(keep); --column) DeleteColumn(column);
    for (size_t k = keep; k < wanted.size(); ++k)
        InsertColumn(static_cast<int>(k), ToQString(wanted[k].caption), wanted[k].width, ToQt(wanted[k].align));
    // From here columns_ describes every shown column, which the cell source relies on.
    columns_ = std::move(wanted);
}

// Example: the PC list in the SW view gives false == true, so it is not upper; in the PC view it
// gives false == false, so it is.
bool CRstListCtrl::IsUpper() const { return software_ == (mode_ == RstViewMode::kSoftware); }

void CRstListCtrl::Clear() {
    DeleteAllItems();
    linkedRow_.clear();
    EndUpdate();
}

void CRstListCtrl::FillUpper() {
    DeleteAllItems();
    linkedRow_.clear();
    lower_ = false;
    if (file_) {
        // Each list row stores its table index as row data; its first cell holds the number
        // UpperRowNumber makes from that index and the count, which TableRowOf reads back.
        const int count = software_ ? file_->SwList().GetRowCount() : file_->UserInfo().GetRowCount();
        for (int row = 0; row < count; ++row) {
            int at = InsertItem(-1, UpperRowNumber(row, count));
            SetRowData(at, row);
        }
    }
    EndUpdate();
}

void CRstListCtrl::FillLower(const std::vector<int>& records) {
    DeleteAllItems();
    linkedRow_.clear();
    lower_ = true;
    if (file_) {
        // The software list below shows each record's software, the PC list its PC.
        const CTable& linked = software_ ? static_cast<const CTable&>(file_->SwList()) : file_->UserInfo();
        // The record's column holding the linked id is matched against the linked table's own id
        // column.
        const size_t idColumn = software_ ? size_t{fields::kHistSwId} : size_t{fields::kHistUserId};
        const size_t ownId = software_ ? size_t{fields::kSwId} : size_t{fields::kUserId};
        // Maps each id to its table row; the string_views point into the table's rows, which this
        // fill does not change. For a duplicate id, emplace keeps the first row.
        std::unordered_map<std::string_view, int> rowOfId;
        for (int k = 0; k < linked.GetRowCount(); ++k) rowOfId.emplace((*linked.GetRow(k))[ownId], k);
        int number = 0;
        for (int record : records) {
            const Row* history = file_->PcHistory().GetRow(record);
            // Records that are gone or whose id has no row in the linked table are skipped and
            // take no number, so numbers stay consecutive: of records 4, 9 and 12 with 9 unlinked,
            // 4 and 12 show as 1 and 2.
            if (!history) continue;
            auto hit = rowOfId.find((*history)[idColumn]);
            if (hit == rowOfId.end()) continue;
            int at = InsertItem(-1, LowerRowNumber(++number));
            SetRowData(at, record);
            // The record's partner row, which SourceOf and ItemRowOf read back.
            linkedRow_[record] = hit->second;
        }
    }
    EndUpdate();
}

// An upper row fills only the software or the PC field; a lower row fills the record and, when it
// is linked, its partner. Fields not found are left as they were built.
RstRowSource CRstListCtrl::SourceOf(int rowData) const {
    RstRowSource source;
    if (!file_) return source;
    if (!lower_) {
        if (software_) source.software = file_->SwList().GetRow(rowData);
        else source.pc = file_->UserInfo().GetRow(rowData);
        return source;
    }
    source.record = file_->PcHistory().GetRow(rowData);
    auto hit = linkedRow_.find(rowData);
    if (hit == linkedRow_.end()) return source;
    if (software_) source.software = file_->SwList().GetRow(hit->second);
    else source.pc = file_->UserInfo().GetRow(hit->second);
    return source;
}

int CRstListCtrl::TableRowOf(int listRow) const { return RowFromNumber(GetItemText(listRow, 0).toStdString()); }

std::string CRstListCtrl::CellText(int listRow, int column) const { return GetItemText(listRow, column).toStdString(); }

void CRstListCtrl::wheelEvent(QWheelEvent* event) {
    // The wheel first gives this list the focus, so the focus-dependent selection colour follows
    // the list being scrolled.
    setFocus(Qt::MouseFocusReason);
    CDragSourceList::wheelEvent(event);
}

int CRstListCtrl::ItemRowOf(int listRow) const {
    // An upper row names its table row itself; a lower row is looked up in linkedRow_ by its
    // record, giving -1 when it is unlinked.
    if (!lower_) return TableRowOf(listRow);
    auto hit = linkedRow_.find(GetRowData(listRow));
    return hit == linkedRow_.end() ? -1 : hit->second;
}

std::vector<int> CRstListCtrl::SelectedRecords() const {
    std::vector<int> records;
    // The upper list holds table rows, not records, so it yields an empty list.
    if (!lower_) return records;
    for (int at : SelectedRows()) records.push_back(GetRowData(at));
    return records;
}

void CRstListCtrl::dragEnterEvent(QDragEnterEvent* event) { AcceptDrag(event); }
void CRstListCtrl::dragMoveEvent(QDragMoveEvent* event) { AcceptDrag(event); }

void CRstListCtrl::dropEvent(QDropEvent* event) {
    // Checked again so that the drop action and acceptance follow the final modifiers and data.
    AcceptDrag(event);
    if (!event->isAccepted() || !dropHandler) return;
    // The drag ends first; the drop's questions and dialogs come after it, on their own.
    auto* copy = new QMimeData;
    copy->setParent(this);
    for (const QString& format : event->mimeData()->formats()) copy->setData(format, event->mimeData()->data(format));
    // The zero-delay timer runs the handler from the event loop after dropEvent returns;
    // dropHandler is checked again because it may have been cleared in between.
    QTimer::singleShot(0, this, [this, copy] {
        if (dropHandler) dropHandler(*copy);
        delete copy;
    });
}

}  // namespace scx::hub
