/*
 * Previews a result's usage report in a web view and prints it. The combo picks the software or PC
 * report, and each report keeps its own ReportLayout of captions and column flags, which
 * ApplyLayout binds to the check boxes. Any change of report or box writes the page again through
 * WriteUsageReport and loads it into the browser. Print and preview render that loaded page with
 * the page-setup layout read at that moment.
 */
#include "hub/shell/ui/print_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "core/prompter.h"
#include "hub/report/print/page_printer.h"
#include "hub/shell/page_setup.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/page_setup_dlg.h"

namespace scx::hub {
namespace {

// Where the browser sits in the client area: x, y, and what it leaves of the width and height.
constexpr int kBrowserX = 15;
constexpr int kBrowserY = 73;
constexpr int kBrowserWidthLeft = 30;
constexpr int kBrowserHeightLeft = 85;

QPushButton* AddButton(QHBoxLayout* row, const char* caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

}  // namespace

// layouts_ is indexed by the report kind's integer value: the software layout comes first and the
// PC layout second, matching the combo's two items.
CPrintDlg::CPrintDlg(const CFileRST& result, QWidget* parent)
    : QDialog(parent),
      result_(result),
      layouts_{DefaultReportLayout(UsageReportKind::kSoftware), DefaultReportLayout(UsageReportKind::kPc)} {
    setWindowTitle("Print");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    controls_ = new QWidget(this);
    auto* rows = new QVBoxLayout(controls_);
    rows->setContentsMargins(0, 8, 0, 4);
    auto* top = new QHBoxLayout;
    reportList_ = new QComboBox;
    reportList_->setObjectName("reportList");
    reportList_->addItem(QString::fromUtf8(UsageReportName(UsageReportKind::kSoftware).data()));
    reportList_->addItem(QString::fromUtf8(UsageReportName(UsageReportKind::kPc).data()));
    top->addWidget(reportList_);
    top->addStretch();
    QPushButton* print = AddButton(top, "인 쇄", "print");
    print->setDefault(true);
    QPushButton* preview = AddButton(top, "미리보기", "preview");
    QPushButton* setup = AddButton(top, "페이지설정", "pageSetup");
    QPushButton* close = AddButton(top, "닫기", "close");
    auto* boxRow = new QHBoxLayout;
    for (int i = 0; i < kColumnBoxes; ++i) {
        boxes_[i] = new QCheckBox;
        boxes_[i]->setObjectName(QString("column%1").arg(i));
        boxRow->addWidget(boxes_[i]);
        connect(boxes_[i], &QCheckBox::clicked, this, [this, i] { OnColumnClicked(i); });
    }
    boxRow->addStretch();
    rows->addLayout(top);
    rows->addLayout(boxRow);

    browser_ = new QWebEngineView(this);
    browser_->setObjectName("browser");
    connect(browser_, &QWebEngineView::loadFinished, this, &CPrintDlg::pageLoaded);

    connect(print, &QPushButton::clicked, this, &CPrintDlg::OnPrint);
    connect(preview, &QPushButton::clicked, this, &CPrintDlg::OnPreview);
    connect(setup, &QPushButton::clicked, this, &CPrintDlg::OnPageSetup);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // ApplyLayout runs first, so the boxes show the new report's captions and ticks before its
    // page is written with those flags. Ticks made on the other report stay in that report's
    // layout.
    connect(reportList_, &QComboBox::currentIndexChanged, this, [this] {
        ApplyLayout();
        RegenerateShown();
    });

    resize(kMinimumWidth, kMinimumHeight);
    ApplyLayout();
    Regenerate();  // at opening a failure leaves the browser empty, with no message of its own
}

UsageReportKind CPrintDlg::CurrentReport() const {
    // Combo index 1 gives the PC report. Any other index, including -1 for an empty combo, gives
    // the software report.
    return reportList_->currentIndex() == 1 ? UsageReportKind::kPc : UsageReportKind::kSoftware;
}

const std::vector<bool>& CPrintDlg::ColumnFlags() const { return layouts_[static_cast<int>(CurrentReport())].flags; }

void CPrintDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // For example, at 800 by 600 the controls strip sits at x 15 and is 770 wide and 73 high, and
    // the browser sits below it at (15, 73), sized 770 by 515.
    controls_->setGeometry(kBrowserX, 0, width() - kBrowserWidthLeft, kBrowserY);
    browser_->setGeometry(kBrowserX, kBrowserY, width() - kBrowserWidthLeft, height() - kBrowserHeightLeft);
}

void CPrintDlg::ApplyLayout() {
    const ReportLayout& layout = layouts_[static_cast<int>(CurrentReport())];
    for (int i = 0; i < kColumnBoxes; ++i) {
        // Boxes past the layout's captions are cleared, unticked and hidden. A bound box takes its
        // tick from flags at the same index.
        bool bound = static_cast<size_t>(i) < layout.captions.size();
        boxes_[i]->setText(bound ? QString::fromUtf8(layout.captions[i].data(), layout.captions[i].size()) : QString());
        boxes_[i]->setChecked(bound && layout.flags[i]);
        boxes_[i]->setVisible(bound);
    }
}

void CPrintDlg::OnColumnClicked(int box) {
    std::vector<bool>& flags = layouts_[static_cast<int>(CurrentReport())].flags;
    // A click on a box with no flag behind it changes nothing.
    if (static_cast<size_t>(box) >= flags.size()) return;
    // Every box regenerates at once, 사용자 and 유형 of the PC report too: a box whose page does
    // not follow it would show columns other than those ticked.
    flags[box] = boxes_[box]->isChecked();
    RegenerateShown();
}

bool CPrintDlg::Regenerate() {
    const UsageReportKind kind = CurrentReport();
    std::string written = WriteUsageReport(kind, result_, layouts_[static_cast<int>(kind)].flags, HubPrompter());
    // An empty result from WriteUsageReport counts as failure, and pagePath_ and the browser keep
    // the previous page.
    if (written.empty()) return false;
    pagePath_ = QString::fromStdString(written);
    browser_->load(QUrl::fromLocalFile(pagePath_));
    return true;
}

void CPrintDlg::RegenerateShown() {
    browser_->setFocus();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool written = Regenerate();
    // The wait cursor is restored before the failure message, so the message box does not appear
    // under it.
    QApplication::restoreOverrideCursor();
    if (!written) HubPrompter().ShowMessage(kReportFailed);
}

bool CPrintDlg::PrintTo(QPrinter& printer) {
    // The layout is read from the page-setup key on every call, so a change made through 페이지설정
    // applies to the next print or preview without writing the page again.
    return report::PrintPage(*browser_->page(), printer, PrintLayoutOf(ReadPageSetup()));
}

void CPrintDlg::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void CPrintDlg::OnPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // Every paintRequested from the preview renders the browser's current page again through
    // PrintTo.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* shown) { PrintTo(*shown); });
    preview.exec();
}

void CPrintDlg::OnPageSetup() { RunPageSetup(this); }

}  // namespace scx::hub
