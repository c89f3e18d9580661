/*
 * Shows a total list as three list controls under a row of buttons. The software list shows the
 * rows, the install list shows the one selected software row, and the unknown-program ranking
 * replaces both while 미확인 SW is on. The software and install lists store only a row number per
 * item and produce cell text when it is needed through ShowCellsOf, from the document's rows and
 * from installRows_. The check marks on the software list choose the rows that MakeResult copies
 * into a new result, which OnMakeResult gives to the main frame. installShown_ and unknownShown_
 * hold the two toggles, and each list's and button's visibility follows from them.
 */
#include "hub/shell/ui/tls_view.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/db/checklist_database.h"
#include "core/docs/file_rst.h"
#include "core/folders.h"
#include "core/prompter.h"
#include "hub/result/result_creation.h"
#include "hub/result/tls_rows.h"
#include "hub/result/unknown_programs.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/tls_doc.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::hub {
namespace {

// 순위, PC수, 설치수, 저작권사, 프로그램명, 원본파일명, 버전, DB, 경로 예
constexpr int kUnknownWidths[] = {40, 45, 50, 120, 150, 100, 70, 50, 260};

// Any value other than center or right falls through to left alignment.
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

// Appends a list row of those texts (the unknown-program ranking: a few hundred rows at most).
void AddRow(CScxListCtrl& list, const std::vector<std::string>& texts) {
    // texts must not be empty, because texts[0] becomes the first cell; InsertItem with -1 appends
    // the row.
    int at = list.InsertItem(-1, texts[0]);
    for (int column = 1; column < static_cast<int>(texts.size()); ++column)
        list.SetItemText(at, column, texts[static_cast<size_t>(column)]);
}

// A list whose rows keep only their number: every further cell is read from the rows `sourceOf`
// gives for a row's data, converted when it is drawn or sorted.
void ShowCellsOf(CScxListCtrl& list, std::vector<RstColumn> columns,
                 std::function<RstRowSource(int rowData)> sourceOf) {
    list.SetCellSource([columns = std::move(columns), sourceOf = std::move(sourceOf)](
                           const CScxListItem& row, int column, std::string& scratch) -> std::string_view {
        // A column outside the column list yields an empty cell rather than an out-of-range read.
        if (column < 0 || static_cast<size_t>(column) >= columns.size()) return {};
        // The text is stored in scratch and the returned view points into it, so the view is valid
        // only while scratch is unchanged.
        return scratch = CellText(columns[static_cast<size_t>(column)].content, sourceOf(row.rowData), {});
    });
}

}  // namespace

CTlsView::CTlsView(CTlsDoc& doc, CMainFrame& frame, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      frame_(frame),
      software_(new CScxListCtrl),
      install_(new CScxListCtrl),
      unknown_(new CScxListCtrl),
      installButton_(new QPushButton("설치내역")),
      resultButton_(new QPushButton("결과작성")),
      unknownButton_(new QPushButton("미확인 SW")),
      saveProposalsButton_(new QPushButton("제안 파일 저장")) {
    installButton_->setObjectName("installList");
    installButton_->setProperty("resourceId", 26629);
    connect(installButton_, &QPushButton::clicked, this, &CTlsView::OnInstallList);
    resultButton_->setObjectName("makeResult");
    resultButton_->setProperty("resourceId", 26633);
    connect(resultButton_, &QPushButton::clicked, this, &CTlsView::OnMakeResult);
    unknownButton_->setObjectName("unknownSoftware");
    unknownButton_->setCheckable(true);
    connect(unknownButton_, &QPushButton::clicked, this, &CTlsView::OnUnknownSoftware);
    saveProposalsButton_->setObjectName("saveProposals");
    saveProposalsButton_->hide();
    connect(saveProposalsButton_, &QPushButton::clicked, this, &CTlsView::OnSaveProposals);

    software_->setObjectName("softwareList");
    software_->setProperty("resourceId", 26630);
    AddColumns(*software_, TlsSoftwareColumns());
    ShowCellsOf(*software_, TlsSoftwareColumns(),
                [this](int row) { return RstRowSource{.software = doc_.File().SwList().GetRow(row)}; });
    software_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(software_, &QWidget::customContextMenuRequested, this, &CTlsView::ShowPopup);
    // While the install list is hidden, selection changes are ignored; OnInstallList refills the
    // list when it is shown again.
    connect(software_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (installShown_) FillInstallList();
    });
    install_->setObjectName("installList");
    install_->setProperty("resourceId", 26631);
    AddColumns(*install_, TlsInstallColumns());
    // An index outside installRows_ yields an empty source, for example an item drawn after
    // installRows_ was cleared.
    ShowCellsOf(*install_, TlsInstallColumns(), [this](int at) {
        return at >= 0 && static_cast<size_t>(at) < installRows_.size() ? installRows_[static_cast<size_t>(at)]
                                                                        : RstRowSource{};
    });
    install_->hide();
    unknown_->setObjectName("unknownList");
    // Captions beyond the nine listed widths get width 80; the count of columns comes from
    // UnknownProgramCaptions, not from the width table.
    for (int i = 0; const std::string_view caption : UnknownProgramCaptions()) {
        const int width = i < int(std::size(kUnknownWidths)) ? kUnknownWidths[i] : 80;
        // The rank and the two counts are numbers.
        unknown_->InsertColumn(i, QString::fromUtf8(caption.data(), qsizetype(caption.size())), width,
                               i < 3 ? Qt::AlignRight : Qt::AlignLeft);
        ++i;
    }
    unknown_->hide();

    // Buttons at (10, 10), 10 pixels apart; the lists below them with a 10-pixel margin, sharing
    // the height in halves while the install list shows.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(installButton_);
    buttons->addWidget(resultButton_);
    buttons->addWidget(unknownButton_);
    buttons->addWidget(saveProposalsButton_);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(software_, 1);
    layout->addWidget(install_, 1);
    // Software and install lists share the height equally when both show; hidden lists take no
    // room.
    layout->addWidget(unknown_, 2);
    FillSoftwareList();
}

CTlsView::~CTlsView() = default;

void CTlsView::FillSoftwareList() {
    const CFileTLS& total = doc_.File();
    // std::binary_search below needs DefaultMarkedRows to return the row numbers in ascending
    // order.
    const std::vector<int> marked = DefaultMarkedRows(total);
    const int rowCount = total.SwList().GetRowCount();
    software_->DeleteAllItems();
    int shown = 0;
    for (int row : ShownSoftwareRows(total)) {
        // The shown number counts displayed rows, which can differ from the document row stored as
        // the item's data.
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
    // Only a single selected row fills the list; no selection or several selected rows leave it
    // empty.
    if (selected.size() == 1) installRows_ = TlsInstallRows(doc_.File(), software_->GetRowData(selected[0].row()));
    for (size_t at = 0; at < installRows_.size(); ++at) {
        // Numbers start at 1 for display, while the item data is the 0-based index into
        // installRows_.
        int item = install_->InsertItem(-1, LowerRowNumber(static_cast<int>(at) + 1));
        install_->SetRowData(item, static_cast<int>(at));
    }
    install_->EndUpdate();
}

void CTlsView::OnInstallList() {
    // The list is refilled each time it is shown, because the selection may have changed while it
    // was hidden.
    installShown_ = !installShown_;
    install_->setVisible(installShown_);
    if (installShown_) FillInstallList();
}

void CTlsView::OnUnknownSoftware() {
    unknownShown_ = !unknownShown_;
    // Setting the check keeps the button in step with the flag, including when the method is
    // called from code rather than by a click.
    unknownButton_->setChecked(unknownShown_);
    // The list is made each time it is shown: the checklist database may have been updated since.
    if (unknownShown_) FillUnknownList();
    software_->setVisible(!unknownShown_);
    // On leaving the unknown view, the install list comes back only if it was on before.
    install_->setVisible(!unknownShown_ && installShown_);
    unknown_->setVisible(unknownShown_);
    installButton_->setEnabled(!unknownShown_);
    resultButton_->setEnabled(!unknownShown_);
    saveProposalsButton_->setVisible(unknownShown_);
}

void CTlsView::FillUnknownList() {
    UnknownProgramTally tally;
    tally.Add(doc_.File());
    // The ranking is kept so that OnSaveProposals writes exactly the programs the list shows.
    unknownPrograms_ = tally.Ranked();
    MarkIdentified(unknownPrograms_, GetWindowCheckList().get(), GetUserCheckList().get());
    unknown_->DeleteAllItems();
    int rank = 0;
    // Ranks start at 1 because of the pre-increment.
    for (const UnknownProgram& program : unknownPrograms_) AddRow(*unknown_, UnknownProgramTexts(program, ++rank));
    unknown_->EndUpdate();
}

void CTlsView::OnSaveProposals() {
    SaveFileRequest request;
    request.title = "제안 파일 저장";
    const std::string folder = GetCheckOutFolder("TLS");
    // When the "TLS" check-out folder does not exist, the dialog opens in the program folder.
    request.folder = QString::fromStdString(platform::FolderExists(folder) ? folder : GetProgramFolder());
    // For a title of "site.tls" the proposed name is "site_미확인SW", and the dialog adds the tsv
    // suffix.
    request.proposedName = QFileInfo(doc_.Title()).completeBaseName() + "_미확인SW";
    request.defaultSuffix = "tsv";
    request.filter = "제안 파일 (*.tsv)";
    const QString path = GetHubDesktop().chooseSaveFile(request);
    // An empty path means the user cancelled the dialog, so nothing is written.
    if (path.isEmpty()) return;
    std::string error;
    if (!platform::WriteFileAtomically(path.toStdString(), ProposalSource(unknownPrograms_), &error))
        HubPrompter().ShowMessage(path.toStdString() + "\n제안 파일을 저장하지 못하였습니다. (" + error + ")");
    else
        HubPrompter().ShowInformation(path.toStdString() + "\n제안 파일을 저장하였습니다.");
}

void CTlsView::ShowPopup(const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName("TLSSW");
    // The menu's single entry runs the same toggle as the 설치내역 button.
    menu.addAction("설치내역", this, &CTlsView::OnInstallList);
    // The requested point is in viewport coordinates, so it is mapped to screen coordinates before
    // the menu opens.
    menu.exec(software_->viewport()->mapToGlobal(at));
}

std::vector<int> CTlsView::MarkedSwRows() const {
    std::vector<int> rows;
    // Rows come in list order, which follows the current display order, not in document row order.
    for (int at = 0; at < software_->GetItemCount(); ++at)
        if (software_->GetCheck(at)) rows.push_back(software_->GetRowData(at));
    return rows;
}

std::unique_ptr<CFileRST> CTlsView::MakeResult() const {
    std::vector<int> marked = MarkedSwRows();
    // No marked row gives a null result, which OnMakeResult turns into the kNothingMarked message.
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
    // Ownership of the new result passes to the main frame.
    frame_.OpenNewResult(std::move(result));
}

}  // namespace scx::hub
