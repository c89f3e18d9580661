#include "hub/shell/ui/tls_view.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/docs/file_rst.h"
#include "core/prompter.h"
#include "hub/result/result_creation.h"
#include "hub/result/tls_rows.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/tls_doc.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::hub {
namespace {

Qt::Alignment Alignment(RstAlign align) {
    switch (align) {
        case RstAlign::kCenter: return Qt::AlignHCenter;
        case RstAlign::kRight: return Qt::AlignRight;
        case RstAlign::kLeft: break;
    }
    return Qt::AlignLeft;
}

void AddColumns(CScxListCtrl& list, const std::vector<RstColumn>& columns) {
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const RstColumn& c = columns[static_cast<size_t>(i)];
        list.InsertColumn(i, QString::fromUtf8(c.caption.data(), qsizetype(c.caption.size())), c.width,
                          Alignment(c.align));
    }
}

// A list whose rows keep only their number: every further cell is read from the rows `sourceOf`
// gives for a row's data, converted when it is drawn or sorted.
void ShowCellsOf(CScxListCtrl& list, std::vector<RstColumn> columns,
                 std::function<RstRowSource(int rowData)> sourceOf) {
    list.SetCellSource([columns = std::move(columns), sourceOf = std::move(sourceOf)](const CScxListItem& row,
                                                                                      int column) -> QString {
        if (column < 0 || static_cast<size_t>(column) >= columns.size()) return {};
        const std::string text = CellText(columns[static_cast<size_t>(column)].content, sourceOf(row.rowData), {});
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    });
}

}  // namespace

CTlsView::CTlsView(CTlsDoc& doc, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), doc_(doc), frame_(frame), software_(new CScxListCtrl), install_(new CScxListCtrl) {
    auto* installButton = new QPushButton("설치내역");
    installButton->setObjectName("installList");
    installButton->setProperty("resourceId", 26629);
    connect(installButton, &QPushButton::clicked, this, &CTlsView::OnInstallList);
    auto* resultButton = new QPushButton("결과작성");
    resultButton->setObjectName("makeResult");
    resultButton->setProperty("resourceId", 26633);
    connect(resultButton, &QPushButton::clicked, this, &CTlsView::OnMakeResult);

    software_->setObjectName("softwareList");
    software_->setProperty("resourceId", 26630);
    AddColumns(*software_, TlsSoftwareColumns());
    ShowCellsOf(*software_, TlsSoftwareColumns(),
                [this](int row) { return RstRowSource{.software = doc_.File().SwList().GetRow(row)}; });
    software_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(software_, &QWidget::customContextMenuRequested, this, &CTlsView::ShowPopup);
    connect(software_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (installShown_) FillInstallList();
    });
    install_->setObjectName("installList");
    install_->setProperty("resourceId", 26631);
    AddColumns(*install_, TlsInstallColumns());
    ShowCellsOf(*install_, TlsInstallColumns(), [this](int at) {
        return at >= 0 && static_cast<size_t>(at) < installRows_.size() ? installRows_[static_cast<size_t>(at)]
                                                                        : RstRowSource{};
    });
    install_->hide();

    // Buttons at (10, 10), 10 pixels apart; the lists below them with a 10-pixel margin, sharing
    // the height in halves while the install list shows.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(installButton);
    buttons->addWidget(resultButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(software_, 1);
    layout->addWidget(install_, 1);
    FillSoftwareList();
}

CTlsView::~CTlsView() = default;

void CTlsView::FillSoftwareList() {
    const CFileTLS& total = doc_.File();
    const std::vector<int> marked = DefaultMarkedRows(total);
    const int rowCount = total.SwList().GetRowCount();
    software_->DeleteAllItems();
    int shown = 0;
    for (int row : ShownSoftwareRows(total)) {
        int at = software_->InsertItem(-1, UpperRowNumber(shown++, rowCount));
        software_->SetRowData(at, row);
        software_->SetCheck(at, std::binary_search(marked.begin(), marked.end(), row) ? 1 : 0);
    }
    software_->EndUpdate();
}

void CTlsView::FillInstallList() {
    install_->DeleteAllItems();
    installRows_.clear();
    const QModelIndexList selected = software_->selectionModel()->selectedRows();
    if (selected.size() == 1) installRows_ = TlsInstallRows(doc_.File(), software_->GetRowData(selected[0].row()));
    for (size_t at = 0; at < installRows_.size(); ++at) {
        int item = install_->InsertItem(-1, LowerRowNumber(static_cast<int>(at) + 1));
        install_->SetRowData(item, static_cast<int>(at));
    }
    install_->EndUpdate();
}

void CTlsView::OnInstallList() {
    installShown_ = !installShown_;
    install_->setVisible(installShown_);
    if (installShown_) FillInstallList();
}

void CTlsView::ShowPopup(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName("TLSSW");
    menu.addAction("설치내역", this, &CTlsView::OnInstallList);
    menu.exec(software_->viewport()->mapToGlobal(at));
}

std::vector<int> CTlsView::MarkedSwRows() const {
    std::vector<int> rows;
    for (int at = 0; at < software_->GetItemCount(); ++at)
        if (software_->GetCheck(at)) rows.push_back(software_->GetRowData(at));
    return rows;
}

std::unique_ptr<CFileRST> CTlsView::MakeResult() const {
    std::vector<int> marked = MarkedSwRows();
    if (marked.empty()) return nullptr;
    auto result = std::make_unique<CFileRST>();
    InitNewResult(*result);
    FillResultFromTotalList(doc_.File(), marked, *result);
    return result;
}

void CTlsView::OnMakeResult() {
    std::unique_ptr<CFileRST> result = MakeResult();
    if (!result) {
        HubPrompter().ShowMessage(kNothingMarked);
        return;
    }
    frame_.OpenNewResult(std::move(result));
}

}  // namespace scx::hub
