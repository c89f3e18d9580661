/*
 * Runs a file-name search on the checked disks in a FileSearchThread and fills a three-column list
 * from what it reports. The thread reports through a FileSearchRelay, and every relay connection
 * is queued, so the list, status and progress bar change only on the dialog's own thread. While
 * thread_ is set, the search button stops the search instead of starting one; OnSearchDone joins
 * and drops the thread and restores the idle controls. done() and the destructor reset thread_
 * before the window's data goes, and closed_ makes late reports do nothing.
 */
#include "agent/ui/search_file_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "agent/search/file_search_export.h"
#include "core/export/spreadsheet_export.h"
#include "agent/ui/agent_desktop.h"
#include "agent/ui/disk_tree.h"
#include "agent/ui/file_search_relay.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::agent {
namespace {

// Status line for a count; OnFound passes the list's row count, so it always matches the rows
// shown, e.g. FoundText(3) after the third row.
QString FoundText(int count) { return QString("%1개가 검색되었습니다.").arg(count); }

}  // namespace

CSearchFileDlg::CSearchFileDlg(const target::Target& target, Prompter& prompter, AgentDesktop& shell, QWidget* parent)
    : QDialog(parent), target_(target), prompter_(prompter), shell_(shell) {
    setObjectName("CSearchFileDlg");
    setWindowTitle("파일 검색");
    disks_ = new CDiskTree(target, true, this);
    disks_->setObjectName("disks");
    text_ = new QLineEdit(this);
    text_->setObjectName("searchText");
    searchButton_ = new QPushButton("검색", this);
    searchButton_->setObjectName("search");
    exportButton_ = new QPushButton("엑셀저장", this);
    exportButton_->setObjectName("export");
    // Enter in the text is handled by the returnPressed connection below, so neither button may
    // become the default and be pressed by the same Enter.
    for (auto* b : {searchButton_, exportButton_}) b->setAutoDefault(false);
    list_ = new CScxListCtrl(this);
    list_->setObjectName("list");
    list_->InsertColumn(0, "이름", 170);
    list_->InsertColumn(1, "크기", 80, Qt::AlignRight);
    list_->InsertColumn(2, "위치", 400);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setTextVisible(false);
    progress_->setValue(0);

    auto* side = new QVBoxLayout;
    side->addWidget(disks_);
    side->addWidget(new QLabel("검색할 내용을 입력하세요.", this));
    auto* hint = new QLabel("파일명의 일부(예: word) 또는 *.hwp 같은 패턴", this);
    hint->setObjectName("searchHint");
    hint->setStyleSheet("color: #5a6270;");
    hint->setWordWrap(true);
    side->addWidget(hint);
    side->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(searchButton_);
    buttons->addWidget(exportButton_);
    side->addLayout(buttons);
    auto* top = new QHBoxLayout;
    top->addLayout(side, 1);
    top->addWidget(list_, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    resize(860, 420);
    text_->setFocus();  // the disks are all checked at first: the name is what the operator types

    relay_ = std::make_unique<FileSearchRelay>();
    // total sets the range and each step adds one, e.g. total(500) followed by 500 steps fills the
    // bar; a new total restarts it at 0.
    connect(relay_.get(), &FileSearchRelay::total, this, [this](int units) {
        progress_->setRange(0, units);  // the whole count: no 16-bit cut
        progress_->setValue(0);
    }, Qt::QueuedConnection);
    connect(relay_.get(), &FileSearchRelay::step, this, [this] { progress_->setValue(progress_->value() + 1); },
            Qt::QueuedConnection);
    connect(relay_.get(), &FileSearchRelay::found, this, &CSearchFileDlg::OnFound, Qt::QueuedConnection);
    connect(relay_.get(), &FileSearchRelay::done, this, &CSearchFileDlg::OnSearchDone, Qt::QueuedConnection);
    connect(searchButton_, &QPushButton::clicked, this, &CSearchFileDlg::OnSearchButton);
    connect(exportButton_, &QPushButton::clicked, this, &CSearchFileDlg::OnExport);
    // Enter in the text searches (the edit is disabled while a search runs).
    connect(text_, &QLineEdit::returnPressed, this, &CSearchFileDlg::OnSearchButton);
}

// Stops and waits for a running search before any other member goes; relay_ is declared before
// thread_, so it is destroyed after the thread either way.
CSearchFileDlg::~CSearchFileDlg() { thread_.reset(); }

// accept, reject and Escape all end here.
void CSearchFileDlg::done(int result) {
    // The search goes on over this window's data: stop it and wait for it first.
    thread_.reset();
    closed_ = true;  // reports still queued are dropped
    QDialog::done(result);
}

// Disks, text and export are locked while a search runs; the search button stays usable because it
// is the stop button then.
void CSearchFileDlg::SetIdle(bool idle) {
    disks_->setEnabled(idle);
    text_->setEnabled(idle);
    exportButton_->setEnabled(idle);
    // Re-enables the button that OnSearchButton disabled on a stop request.
    searchButton_->setEnabled(true);
    searchButton_->setText(idle ? "검색" : "검색 중지");
}

void CSearchFileDlg::OnSearchButton() {
    // A stop click disables the button until OnSearchDone makes the dialog idle, so the thread is
    // asked to stop only once.
    if (thread_) {
        searchButton_->setEnabled(false);
        thread_->Stop();  // the thread ends at its next check and reports as usual
        return;
    }
    FileSearchRequest request;
    // The thread reads target_ through this pointer, so the target must outlive the search; done()
    // and the destructor end the search first.
    request.target = &target_;
    request.disks = disks_->CheckedDisks();
    if (request.disks.empty()) {
        prompter_.ShowMessage("검색할 디스크를 선택해 주세요");
        disks_->setFocus();
        return;
    }
    request.pattern = text_->text().toStdString();
    if (request.pattern.empty()) {
        prompter_.ShowMessage("검색할 파일명을 입력해 주세요");
        text_->setFocus();
        return;
    }
    SetIdle(false);
    // A dialog closed with done() and shown again would otherwise drop every report of the new
    // search.
    closed_ = false;
    // Rows of an earlier search are cleared before the thread exists, so the two never mix.
    list_->DeleteAllItems();
    status_->setText(FoundText(0));
    // From here Searching() is true and the search button acts as the stop button.
    thread_ = std::make_unique<FileSearchThread>(std::move(request), *relay_);
}

void CSearchFileDlg::OnFound(const QString& name, const QString& size, const QString& folder) {
    // Reports queued before done() arrive after it and are ignored.
    if (closed_) return;
    int row = list_->InsertItem(list_->GetItemCount(), name);
    list_->SetItemText(row, 1, size);
    list_->SetItemText(row, 2, folder);
    list_->EndUpdate();
    status_->setText(FoundText(list_->GetItemCount()));
}

void CSearchFileDlg::OnSearchDone() {
    if (closed_) return;
    if (thread_) thread_->Join();  // its last report: the thread is ending
    thread_.reset();
    // After a stop request the thread also reports done, so this path and the completion message
    // follow a stopped search too.
    SetIdle(true);
    prompter_.ShowInformation("검색이 완료되었습니다.");
}

void CSearchFileDlg::OnExport() {
    // The export takes the list's text in its current row order, not the thread's results.
    std::vector<FoundFileRow> rows;
    for (int row = 0; row < list_->GetItemCount(); ++row)
        rows.push_back({list_->GetItemText(row, 0).toStdString(), list_->GetItemText(row, 1).toStdString(),
                        list_->GetItemText(row, 2).toStdString()});
    if (rows.empty()) {
        SaveFileSearchExport({}, rows, prompter_);  // says there is nothing to save
        return;
    }
    const ExportChoice chosen =
        shell_.ExportFolder(this, QString::fromUtf8(kExportFolderTitle.data(), kExportFolderTitle.size()));
    // An empty folder means nothing was chosen, and nothing is saved.
    if (!chosen.folder.isEmpty()) SaveFileSearchExport(chosen.folder.toStdString(), rows, prompter_, chosen.format);
}

}  // namespace scx::agent
