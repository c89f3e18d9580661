/*
 * Builds and runs the agent's frameless main window: its own title bar, option toggles, start
 * button, progress, result list and bottom buttons, plus the gear and tray menus. The constructor
 * connects the scan relay to OnScanReport and makes the notice window only when its server
 * answers. It leaves the rest of start-up to AfterInit on the event loop. scanRunning_ decides
 * whether Quit and F1 act, and an application-wide event filter catches F1 for every widget of
 * this window. Focus handling keeps the keyboard off the title buttons.
 */
#include "agent/ui/scrutinex_agent_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "agent/app/result_list.h"
#include "agent/notice/notice_feed.h"
#include "agent/ui/about_dlg.h"
#include "agent/ui/about_scrutinex_dlg.h"
#include "agent/ui/agent_desktop.h"
#include "agent/ui/drag_area.h"
#include "agent/ui/edge_resizer.h"
#include "agent/ui/image_button.h"
#include "agent/ui/rss_dlg.h"
#include "agent/ui/scan_report_relay.h"
#include "agent/ui/search_file_dlg.h"
#include "core/dbupdate/checklist_database_files.h"
#include "core/dbupdate/daily_check.h"
#include "core/folders.h"
#include "widgets/db_update_dlg.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::agent {
namespace {

// Makes one of the three 24-pixel title buttons with no caption and one image for both states; its
// tooltip also serves as its accessible name.
CImageButton* TitleButton(const char* name, const char* image, const char* tip, QWidget* parent) {
    auto* button = new CImageButton({}, QString(":/agent/%1.png").arg(image), {}, parent);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->SetPressedByEnter(false);  // a stray Enter never hides or ends the window
    // Tab reaches it, a click does not leave the keyboard on it: the window would come back from
    // a dialog (or from the taskbar) with the focus on its title bar.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Makes an option toggle drawn with the shared off and on images; `on` is the option's saved
// state, and ToggleOption keeps button and option in step afterwards.
CImageButton* OptionButton(const char* name, const char* caption, bool on, QWidget* parent) {
    auto* button = new CImageButton(caption, ":/agent/option_off.png", ":/agent/option_on.png", parent);
    button->setObjectName(name);
    button->setFixedSize(132, 40);
    button->SetOn(on);
    return button;
}

}  // namespace

CScrutinexAgentDlg::CScrutinexAgentDlg(std::unique_ptr<target::Target> target, Prompter& prompter,
                                       AgentDesktop& shell, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      target_(std::move(target)),
      prompter_(prompter),
      shell_(shell),
      options_(ReadInspectionOptions()),
      relay_(new ScanReportRelay(this)) {
    setObjectName("CScrutinexAgentDlg");
    EnsureAgentResources();
    connect(relay_, &ScanReportRelay::reported, this, &CScrutinexAgentDlg::OnScanReport);  // queued from the scan

    // The notice window is made first, when its server answers, and shown over this window once
    // this one is up (AfterInit).
    if (auto server = ParseServerAddress(ReadNoticeHost()); server && IsNoticeServerReachable(*server))
        notice_ = new CRSSDlg(*server, prompter_, shell_, this);
    EnsureCheckOutFolders(true);
    setWindowIcon(QIcon(":/agent/icon.png"));
    BuildWindow();
    BuildMenus();
    setWindowTitle(kAgentTitle);
    // A zero-time single shot runs AfterInit once the event loop is running, so this window is up
    // before the notice window, tray icon and update check follow.
    QTimer::singleShot(0, this, &CScrutinexAgentDlg::AfterInit);
}

CScrutinexAgentDlg::~CScrutinexAgentDlg() {
    scanThread_.reset();  // cancels and waits: the scan uses the result and the engine
    if (tray_) tray_->hide();
}

// Lays out the title bar and the body, then wires the tab order, the font-only exclusion and every
// button's handler, and installs the F1 filter.
void CScrutinexAgentDlg::BuildWindow() {
    auto* title = new CDragArea(this);
    title->setObjectName("titleBar");
    title->setFixedHeight(48);
    auto* icon = new QLabel(title);
    icon->setPixmap(QPixmap(":/agent/icon.png").scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* caption = new QLabel(kAgentTitle, title);
    caption->setStyleSheet("color: white; font-size: 16px; font-weight: bold;");
    targetLabel_ = new QLabel(QString("점검 대상: %1").arg(QString::fromStdString(target_->Name())), title);
    targetLabel_->setObjectName("target");
    targetLabel_->setStyleSheet("color: #c8d8f0;");
    gear_ = TitleButton("gear", "gear", "메뉴 (Alt+M)", title);
    gear_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    minimise_ = TitleButton("minimise", "minimise", "최소화", title);
    titleClose_ = TitleButton("titleClose", "close", "닫기", title);
    auto* bar = new QHBoxLayout(title);
    bar->setContentsMargins(10, 0, 8, 0);
    bar->addWidget(icon);
    bar->addWidget(caption);
    bar->addSpacing(12);
    bar->addWidget(targetLabel_, 1);
    bar->addWidget(gear_);
    bar->addWidget(minimise_);
    bar->addWidget(titleClose_);
    title->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the title bar builds a small menu each time and runs it at the pointer.
    connect(title, &QWidget::customContextMenuRequested, this, [this, title](QPoint at) {
        // The window's own menu: its about entry.
        QMenu menu(this);
        menu.addAction("ScrutinexAgent 정보(&A)...", this, [this] { CAboutDlg(this).exec(); });
        menu.exec(title->mapToGlobal(at));
    });

    // Alt and the underlined letter press a button, as Space and Enter press the focused one.
    detail_ = OptionButton("detail", "정밀점검(&D)", options_.isDetail, this);
    font_ = OptionButton("font", "폰트 검색(&F)", options_.isFont, this);
    fontOnly_ = OptionButton("fontOnly", "폰트만 검색(&O)", options_.isFontOnly, this);
    start_ = new CImageButton("점검시작(&S)", ":/agent/start.png", {}, this);
    start_->setObjectName("start");
    start_->setFixedSize(172, 56);
    QFont big = start_->font();
    big.setPointSize(13);
    start_->setFont(big);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long path never widens the window
    QFont statusFont("Arial");
    statusFont.setPixelSize(24);
    status_->setFont(statusFont);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setFormat({});
    progress_->setAlignment(Qt::AlignCenter);
    QFont small("MS Sans Serif");
    small.setPointSize(9);
    progress_->setFont(small);

    list_ = new CScxListCtrl(this);
    list_->setObjectName("list");
    for (int column = 0; column < kResultListColumns; ++column)
        list_->InsertColumn(column, kResultListColumnSpec[column].heading, kResultListColumnSpec[column].width);
    // Paths are the longest cells: the path column takes the width the others leave.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(kResultListPathColumn, QHeaderView::Stretch);
    // A double click on a row opens the folder that row's path names; a click outside any row is
    // ignored.
    list_->doubleClickFunction = [this](CScxListCtrl& list, Qt::KeyboardModifiers, QPoint point) {
        QModelIndex index = list.indexAt(point);
        if (index.isValid()) OpenRowFolder(index.row());
    };

    save_ = new CImageButton("저장(&C)", ":/agent/button.png", {}, this);
    save_->setObjectName("save");
    save_->setToolTip("목록을 CSV 파일로 저장");
    close_ = new CImageButton("닫기(&X)", ":/agent/button.png", {}, this);
    close_->setObjectName("close");
    for (auto* b : {save_, close_}) b->setFixedSize(104, 36);
    resultFile_ = new QLabel(this);
    resultFile_->setObjectName("resultFile");
    resultFile_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The result path can be selected with the mouse for copying, while the Ignored size policy
    // keeps a long path from widening the window.
    resultFile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cancelHint_ = new QLabel("F1: 점검 취소", this);
    cancelHint_->setObjectName("cancelHint");
    cancelHint_->setStyleSheet("color: #b03a2e; font-weight: bold;");
    cancelHint_->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(detail_);
    options->addWidget(font_);
    options->addWidget(fontOnly_);
    options->addStretch();
    options->addWidget(start_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(resultFile_, 1);
    bottom->addWidget(cancelHint_);
    bottom->addSpacing(12);
    bottom->addWidget(save_);
    bottom->addWidget(close_);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(14, 10, 14, 12);
    body->addLayout(options);
    body->addWidget(status_);
    body->addWidget(progress_);
    body->addWidget(list_, 1);
    body->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addLayout(body);
    setStyleSheet("CScrutinexAgentDlg { background: #f3f5f8; border: 1px solid #1b3f7c; }");
    resize(1020, 620);
    setMinimumSize(720, 420);
    new EdgeResizer(this, {title});
    connect(title, &CDragArea::doubleClicked, this, &CScrutinexAgentDlg::ToggleMaximized);
    // Tab goes through the options, the start, the list and the bottom buttons, then the title's.
    QWidget* order[] = {detail_, font_, fontOnly_, start_, list_, save_, close_, gear_, minimise_, titleClose_};
    // The order is chained pairwise, each widget after the one before it, so ten widgets make nine
    // links.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    start_->setFocus();

    // Font-only excludes the other two options: they start disabled when it is saved on, and the
    // fontOnly handler re-enables or disables them on each toggle.
    if (options_.isFontOnly) {
        detail_->setEnabled(false);
        font_->setEnabled(false);
    }
    connect(detail_, &QAbstractButton::clicked, this, [this] { ToggleOption(options_.isDetail, detail_); });
    connect(font_, &QAbstractButton::clicked, this, [this] { ToggleOption(options_.isFont, font_); });
    connect(fontOnly_, &QAbstractButton::clicked, this, [this] {
        ToggleOption(options_.isFontOnly, fontOnly_);
        detail_->setEnabled(!options_.isFontOnly);
        font_->setEnabled(!options_.isFontOnly);
    });
    connect(start_, &QAbstractButton::clicked, this, &CScrutinexAgentDlg::StartInspection);
    connect(save_, &QAbstractButton::clicked, this, &CScrutinexAgentDlg::ExportCsv);
    // Both close buttons go through Quit, which does nothing while a scan runs.
    connect(close_, &QAbstractButton::clicked, this, &CScrutinexAgentDlg::Quit);
    connect(titleClose_, &QAbstractButton::clicked, this, &CScrutinexAgentDlg::Quit);
    connect(minimise_, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(gear_, &QAbstractButton::clicked, this, [this] {
        // At the cursor for a click; below the button when pressed from the keyboard.
        gearMenu_->popup(gear_->underMouse() ? QCursor::pos() : gear_->mapToGlobal(QPoint(0, gear_->height())));
    });

    // F1 and Alt+F1 cancel a running scan wherever the focus is in this window.
    qApp->installEventFilter(this);
}

// Each gear entry is bound to a member function or to an about box made and run on the spot; the
// tray menu holds only the quit entry, which Quit refuses during a scan.
void CScrutinexAgentDlg::BuildMenus() {
    gearMenu_ = new QMenu(this);
    gearMenu_->setObjectName("gearMenu");
    gearMenu_->addAction("파일 열기", this, &CScrutinexAgentDlg::OpenResultFile);
    gearMenu_->addAction("체크리스트 갱신", this, &CScrutinexAgentDlg::RunDbUpdate);
    gearMenu_->addAction("파일 검색", this, &CScrutinexAgentDlg::RunFileSearch);
    gearMenu_->addAction("번들폰트 검색", this, &CScrutinexAgentDlg::StartBundleFontTool);
    gearMenu_->addAction("ScrutAgent 정보...", this, [this] { CAboutDlg(this).exec(); });
    gearMenu_->addAction("스크루티넥스는...", this, [this] { CAboutScrutinexDlg(this).exec(); });
    trayMenu_ = new QMenu(this);
    trayMenu_->addAction("끝내기", this, &CScrutinexAgentDlg::Quit);
}

// Runs once after construction: it shows the notice window, adds a silent tray icon, runs the
// daily database check with RunDbUpdate as its update step, and starts an inspection at once when
// the options ask for it.
void CScrutinexAgentDlg::AfterInit() {
    if (notice_) {
        notice_->show();  // after this window: it opens above it
        notice_->raise();
    }
    AddTrayIcon({});
    RunDailyUpdateCheck(TodayText(), [this] { return RunDbUpdate(); });
    if (options_.straight) StartInspection();
}

// Creates the tray icon and its handlers on the first call only; later calls just show it again. A
// balloon appears only for non-empty text of at most 64 characters, so AfterInit's empty call adds
// the icon silently.
void CScrutinexAgentDlg::AddTrayIcon(const QString& balloon) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;  // no tray on this desktop: the window alone
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QIcon(":/agent/icon.png"), this);
        tray_->setToolTip(windowTitle());
        tray_->setContextMenu(trayMenu_);
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Only a plain activation (Trigger) restores and raises the window; other activation
            // reasons are left alone.
            if (reason != QSystemTrayIcon::Trigger) return;
            showNormal();
            activateWindow();
        });
        connect(tray_, &QSystemTrayIcon::messageClicked, this, [this] { showNormal(); });
    }
    tray_->show();
    if (!balloon.isEmpty() && balloon.size() <= 64) tray_->showMessage(windowTitle(), balloon);
}

// Ends the dialog with kAgentExitCode only when no scan runs; during a scan the request is dropped
// silently.
void CScrutinexAgentDlg::Quit() {
    if (!scanRunning_) done(kAgentExitCode);
}

void CScrutinexAgentDlg::reject() {}

// Every close request is refused; Quit ends the window through done() instead.
void CScrutinexAgentDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

// Enter and Escape would otherwise reach QDialog's default-button and reject handling; F1 is
// dropped here as well, since the event filter owns it.
void CScrutinexAgentDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F1: return;
    default: QDialog::keyPressEvent(event);
    }
}

// Installed on the whole application, so it sees every object's key presses. Only F1, with any
// modifiers, aimed at a widget of this window is taken, and it is consumed even when no scan runs.
bool CScrutinexAgentDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            OnCancelKey();
            return true;  // swallowed in any case
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CScrutinexAgentDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Coming back from a modal dialog, a menu's command or another program, the keyboard is on
    // the start button rather than on the title button Qt would restore: one Enter there would
    // minimise or end the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && IsTitleButton(focusWidget()))
        FocusBody(nullptr);
}

bool CScrutinexAgentDlg::IsTitleButton(const QWidget* widget) const {
    return widget && (widget == gear_ || widget == minimise_ || widget == titleClose_);
}

// Tries the candidates in order and stops at the first enabled, visible one that is not a title
// button; when none qualifies, the focus stays where it is. A null QPointer from a deleted widget
// simply falls through to the start button.
void CScrutinexAgentDlg::FocusBody(QWidget* preferred) {
    auto usable = [this](QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(this) && !IsTitleButton(w); };
    for (QWidget* w : {preferred, static_cast<QWidget*>(start_), static_cast<QWidget*>(list_)})
        if (usable(w)) return w->setFocus(Qt::OtherFocusReason);
}

// Clears scanRunning_ at once, so Quit and a second F1 act as if no scan runs while the engine
// winds down. What-is-examined reports arriving afterwards leave the status alone, and the
// cancelled report restores the controls.
void CScrutinexAgentDlg::OnCancelKey() {
    if (!scanRunning_) return;
    scanRunning_ = false;
    if (engine_) engine_->Cancel();
}

// Flips the referenced field of options_ and redraws the button to match it.
void CScrutinexAgentDlg::ToggleOption(bool& option, CImageButton* button) {
    option = !option;
    button->SetOn(option);
}

// Runs the update dialog modally over a fresh database-files object; a dialog that is not
// accepted, or a summary that does not show every file replaced, gives false.
bool CScrutinexAgentDlg::RunDbUpdate() {
    CheckListDatabaseFiles databases;
    CDbUpdateDlg dialog(CDbUpdateDlg::Variant::Agent, DbUpdateConfigFromSettings(), databases, prompter_, this);
    return dialog.exec() == QDialog::Accepted && dialog.Summary().AllReplaced();
}

void CScrutinexAgentDlg::RunFileSearch() {
    CSearchFileDlg dialog(*target_, prompter_, shell_, this);
    dialog.exec();
}

void CScrutinexAgentDlg::StartBundleFontTool() {
    // The outside tool lies in Bundle/ beside the program; nothing is said when it is missing.
    QString tool = QCoreApplication::applicationDirPath() + "/Bundle/ScxBundleFont";
    if (QFileInfo(tool).isExecutable()) shell_.StartProgram(tool);
}

// The elision width never drops below 200 pixels, so a label that is not yet laid out still shows
// some text.
void CScrutinexAgentDlg::SetStatus(const QString& text) {
    // A long path is shortened in its middle; the whole text stays in the tooltip.
    status_->setText(status_->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(status_->width(), 200)));
    status_->setToolTip(text);
}

// An empty path clears both the label and its tooltip; otherwise the text is elided like the
// status.
void CScrutinexAgentDlg::ShowResultFile(const std::string& path) {
    const QString text = path.empty() ? QString() : "결과 파일: " + QString::fromStdString(path);
    resultFile_->setText(resultFile_->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(resultFile_->width(), 200)));
    resultFile_->setToolTip(text);
}

void CScrutinexAgentDlg::ToggleMaximized() {
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void CScrutinexAgentDlg::ShowProgress(double unitsDone) {
    const double max = static_cast<double>(progressMax_ > 0 ? progressMax_ : 1);
    const double done = std::clamp(unitsDone, 0.0, max);
    // Thousandths of a unit where the range holds them: a long unit moves the bar too.
    const double scale = max * 1000 <= INT32_MAX ? 1000 : 1;
    progress_->setRange(0, static_cast<int>(std::min(max * scale, double(INT32_MAX))));
    progress_->setValue(static_cast<int>(done * scale));
    double share = 100.0 * done / max;
    progress_->setFormat(share > 2 ? QString::asprintf("%.2f%%", share) : QString());
}

}  // namespace scx::agent
