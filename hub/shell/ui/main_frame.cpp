/*
 * Builds the workstation's main window and routes every document through it. Each menu command is
 * made by AddCommand and registered in commands_ under its id, which the toolbar, the enabling
 * rules and the look menu then look up. The document-dependent separators are registered under -1
 * and -2 so they can be hidden along with the commands. Opening, creating and dropping files all
 * lead to OpenDocumentFile or a New method, and from there to AddDocumentWindow. That method wires
 * each window's destruction and its document's modifiedChanged signal back to UpdateMenuState and
 * UpdateCommands.
 */
#include "hub/shell/ui/main_frame.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dbupdate/checklist_database_files.h"
#include "core/dbupdate/db_update.h"
#include "core/folders.h"
#include "core/prompter.h"
#include "widgets/db_update_dlg.h"
#include "hub/shell/agent_launch.h"
#include "hub/shell/ui/aggregate_command.h"
#include "hub/shell/ui/about_dlg.h"
#include "hub/shell/ui/about_scrutinex_dlg.h"
#include "hub/shell/ui/checklist_dlg.h"
#include "hub/shell/ui/document_windows.h"
#include "hub/shell/ui/file_view.h"
#include "hub/shell/ui/hub_icon.h"
#include "hub/shell/ui/hub_desktop.h"
#include "hub/shell/ui/ipt_doc.h"
#include "hub/shell/ui/ipt_frame.h"
#include "hub/shell/ui/ipt_view.h"
#include "hub/shell/ui/key_state_indicators.h"
#include "hub/shell/ui/look_style.h"
#include "hub/shell/ui/page_setup_dlg.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_view.h"
#include "hub/shell/ui/setting_dlg.h"
#include "hub/shell/ui/tls_doc.h"
#include "hub/shell/ui/tls_frame.h"
#include "hub/shell/ui/toolbar_customize_dlg.h"

namespace scx::hub {

CMainFrame::CMainFrame() : mdi_(new QMdiArea) {
    setObjectName("CMainFrame");
    setWindowTitle(kFrameTitle);
    setWindowIcon(WorkstationIcon());
    mdi_->setObjectName("mdiArea");
    mdi_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdi_);
    setAcceptDrops(true);
    // The order matters: BuildToolBar indexes commands_ filled by BuildMenus, and BuildPanes
    // appends to viewMenu_ and takes the look submenu stashed in its property.
    BuildMenus();
    BuildToolBar();
    BuildPanes();
    // A menu's status tip or a finished message clears the line; it says "준비" again then.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(kReadyText);
    });
    statusBar()->showMessage(kReadyText);
    // Parented to the status bar, so the frame keeps no pointer to it.
    new CKeyStateIndicators(*statusBar());
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuState(); });
    // Only the matching look action is checked here; the constructor itself does not call
    // ApplyLook.
    look_ = ReadApplicationLook(ID_LOOK_DEFAULT);
    // Toolbar candidates also carry their id as data, but none of those ids lies in 205–219, so
    // only a look action can match.
    for (QAction* action : commands_)
        if (action->data().toInt() == look_) action->setChecked(true);
    UpdateMenuState();
    resize(1100, 720);
}

CChecklistDlg* CMainFrame::ChecklistDialog() const { return checklist_.data(); }

CMainFrame::~CMainFrame() {
    // The document windows go first, while the frame they report to is whole: QWidget's own
    // destructor would close them only after this part of the frame is gone, and their
    // activation and destruction signals would then call into freed members.
    // Closed windows waiting for their deletion are no longer listed by the area: find them all.
    disconnect(mdi_, nullptr, this, nullptr);
    for (QMdiSubWindow* window : mdi_->findChildren<QMdiSubWindow*>()) {
        // Cutting each window's own connections keeps its destroyed signal, wired to
        // UpdateMenuState in AddDocumentWindow, from reaching the half-destroyed frame.
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
    // checklist_ is a QPointer, so it is null once the dialog is gone and the delete only runs on
    // a live dialog.
    if (checklist_) delete checklist_.data();
}

// Registers the action under `id`, replacing any earlier action of that id. A null slot leaves the
// caller to connect its own handler. Example: "새 파일(&N)\tCtrl+N" becomes the text "새 파일(&N)" with
// object name "ID_57600".
QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& caption, void (CMainFrame::*slot)()) {
    // A menu caption shows its accelerator after a TAB; Qt shows the shortcut itself.
    QString text = caption.section('\t', 0, 0);
    auto* action = new QAction(text, this);
    action->setObjectName(QString("ID_%1").arg(id));
    if (slot) connect(action, &QAction::triggered, this, slot);
    menu->addAction(action);
    commands_.insert(id, action);
    return action;
}

void CMainFrame::BuildMenus() {
    QMenu* file = menuBar()->addMenu("파일(&F)");
    // Enabling is recomputed each time the menu opens, so Save and Print reflect the document
    // active at that moment.
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    AddCommand(file, ID_FILE_NEW, "새 파일(&N)\tCtrl+N", &CMainFrame::OnFileNew)->setShortcut(QKeySequence("Ctrl+N"));
    AddCommand(file, ID_FILE_OPEN, "열기(&O)...\tCtrl+O", &CMainFrame::OnFileOpen)->setShortcut(QKeySequence("Ctrl+O"));
    AddCommand(file, ID_FILE_CLOSE, "닫기(&C)", nullptr);
    connect(commands_[ID_FILE_CLOSE], &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    AddCommand(file, ID_CLOSE_ALL, "모든 파일 닫기(&F)", nullptr);
    connect(commands_[ID_CLOSE_ALL], &QAction::triggered, this, [this] { OnCloseAll(); });
    // Negative keys let UpdateMenuState hide these two separators with the document commands; the
    // separator before 종료 is not registered and always shows.
    commands_.insert(-1, file->addSeparator());
    AddCommand(file, ID_FILE_SAVE, "저장(&S)\tCtrl+S", nullptr)->setShortcut(QKeySequence("Ctrl+S"));
    connect(commands_[ID_FILE_SAVE], &QAction::triggered, this, [this] {
        // An active IPT document takes the save first, then a result document; with neither, the
        // command does nothing.
        if (CIptDoc* doc = ActiveIptDocument()) doc->DoSave();
        else if (CRstDoc* rst = ActiveRstDocument()) rst->DoSave();
    });
    AddCommand(file, ID_FILE_SAVE_AS, "다른 이름으로 저장(&A)...", nullptr);
    connect(commands_[ID_FILE_SAVE_AS], &QAction::triggered, this, [this] {
        if (CIptDoc* doc = ActiveIptDocument()) doc->DoSaveAs();
        else if (CRstDoc* rst = ActiveRstDocument()) rst->DoSaveAs();
    });
    commands_.insert(-2, file->addSeparator());
    // Printing belongs to result documents.
    AddCommand(file, ID_FILE_PRINT, "인쇄(&P)...\tCtrl+P", nullptr)->setShortcut(QKeySequence("Ctrl+P"));
    connect(commands_[ID_FILE_PRINT], &QAction::triggered, this, [this] {
        if (CRstView* view = ActiveRstView()) view->OnPrint();
    });
    AddCommand(file, ID_FILE_PRINT_SETUP, "인쇄 설정(&R)...", nullptr);
    connect(commands_[ID_FILE_PRINT_SETUP], &QAction::triggered, this, [this] { RunPageSetup(this); });
    file->addSeparator();
    AddCommand(file, ID_APP_EXIT, "종료(&X)", nullptr);
    // Closing the frame runs closeEvent, so exit is refused while a document window refuses to
    // close.
    connect(commands_[ID_APP_EXIT], &QAction::triggered, this, &QWidget::close);

    viewMenu_ = menuBar()->addMenu("보기(&V)");
    AddCommand(viewMenu_, ID_VIEW_CHECKLIST, "체크리스트", &CMainFrame::ShowChecklistDialog);
    viewMenu_->addSeparator();
    // Built detached; BuildPanes appends it to 보기 after the dock and status-bar entries.
    QMenu* looks = new QMenu("응용 프로그램 모양(&A)", this);
    // The group is exclusive, so checking one look unchecks the previous one.
    auto* lookGroup = new QActionGroup(this);
    for (const LookEntry& entry : LookEntries()) {
        QAction* action = AddCommand(looks, entry.id, entry.caption, nullptr);
        action->setCheckable(true);
        action->setData(entry.id);
        lookGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, id = entry.id] { SetLook(id); });
    }
    // 도킹 창 and 상태 표시줄 come after the panes exist (BuildPanes); the look menu goes last.
    viewMenu_->setProperty("looks", QVariant::fromValue<QObject*>(looks));

    windowMenu_ = menuBar()->addMenu("창(&W)");
    windowMenu_->addAction("다음 창", mdi_, &QMdiArea::activateNextSubWindow);
    windowMenu_->addAction("계단식 배열(&C)", mdi_, &QMdiArea::cascadeSubWindows);
    windowMenu_->addAction("바둑판식 배열(&T)", mdi_, &QMdiArea::tileSubWindows);
    windowMenu_->addAction("아이콘 정렬(&A)", mdi_, &QMdiArea::tileSubWindows);
    // Picks a window by title; when titles repeat, each match is activated in turn and the last
    // one stays active.
    windowMenu_->addAction("창(&W)...", this, [this] {
        QStringList titles;
        for (QMdiSubWindow* w : mdi_->subWindowList()) titles << w->windowTitle();
        bool ok = false;
        QString chosen = QInputDialog::getItem(this, "창", "창 선택", titles, 0, false, &ok);
        if (!ok) return;
        for (QMdiSubWindow* w : mdi_->subWindowList())
            if (w->windowTitle() == chosen) mdi_->setActiveSubWindow(w);
    });
    // These two actions sit on the frame, not in a menu, so F6 and Shift+F6 work without showing
    // an entry.
    auto* nextPane = new QAction(this);
    nextPane->setShortcut(Qt::Key_F6);
    connect(nextPane, &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
    auto* previousPane = new QAction(this);
    previousPane->setShortcut(QKeySequence("Shift+F6"));
    connect(previousPane, &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);
    addActions({nextPane, previousPane});

    QMenu* tools = menuBar()->addMenu("도구(&T)");
    connect(tools, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    AddCommand(tools, ID_DB_UPDATE, "DB파일 업데이트(&U)...\tCtrl+U", &CMainFrame::OnDbUpdate)
        ->setShortcut(QKeySequence("Ctrl+U"));
    tools->addSeparator();
    // Whether this is enabled is decided in UpdateCommands by looking for the agent program.
    AddCommand(tools, ID_RUN_AGENT, "ScrutinexAgent 실행", &CMainFrame::OnRunAgent);
    AddCommand(tools, ID_SETTINGS, "환경설정(&C)", &CMainFrame::OnSettings);

    QMenu* help = menuBar()->addMenu("도움말(&H)");
    AddCommand(help, ID_APP_ABOUT, "Scrutinex 정보(&A)...", nullptr);
    connect(commands_[ID_APP_ABOUT], &QAction::triggered, this, [this] { CAboutDlg(this).exec(); });
    AddCommand(help, ID_ABOUT_SCRUTINEX, "스크루티넥스는...", nullptr);
    connect(commands_[ID_ABOUT_SCRUTINEX], &QAction::triggered, this, [this] { CAboutScrutinexDlg(this).exec(); });
}

namespace {

// The commands the toolbar may show, in toolbar order, each group after a separator; and the ones
// it shows until the examiner chooses others.
const std::vector<std::vector<int>> kToolbarGroups = {
    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_CLOSE_ALL},
    {ID_FILE_PRINT, ID_FILE_PRINT_SETUP},
    {ID_VIEW_CHECKLIST, ID_DB_UPDATE, ID_RUN_AGENT, ID_SETTINGS},
    {ID_APP_ABOUT, ID_ABOUT_SCRUTINEX},
};
const std::vector<int> kToolbarDefaults = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_APP_ABOUT};

// Flattens the four groups into the 14 ids in toolbar order.
std::vector<int> ToolbarCandidates() {
    std::vector<int> ids;
    for (const auto& group : kToolbarGroups) ids.insert(ids.end(), group.begin(), group.end());
    return ids;
}

}  // namespace

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar("표준");
    toolBar_->setObjectName("표준");
    QStyle* s = style();
    // Only these nine commands get a standard icon; the other candidates have none.
    const std::pair<int, QStyle::StandardPixmap> icons[] = {
        {ID_FILE_NEW, QStyle::SP_FileIcon},
        {ID_FILE_OPEN, QStyle::SP_DialogOpenButton},
        {ID_FILE_SAVE, QStyle::SP_DialogSaveButton},
        {ID_FILE_CLOSE, QStyle::SP_DialogCloseButton},
        {ID_FILE_PRINT, QStyle::SP_FileDialogDetailedView},
        {ID_VIEW_CHECKLIST, QStyle::SP_FileDialogContentsView},
        {ID_DB_UPDATE, QStyle::SP_BrowserReload},
        {ID_RUN_AGENT, QStyle::SP_MediaPlay},
        {ID_APP_ABOUT, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& [id, pixmap] : icons) commands_[id]->setIcon(s->standardIcon(pixmap));
    for (int id : ToolbarCandidates()) commands_[id]->setData(id);
    customize_ = new QAction("사용자 지정...", this);
    customize_->setObjectName("customizeToolbar");
    connect(customize_, &QAction::triggered, this, &CMainFrame::OnCustomizeToolbar);
    // The stored choice is read once here; FillToolBar records it in toolBarIds_.
    FillToolBar(ReadToolbarButtons(ToolbarCandidates(), kToolbarDefaults));
}

// Walks the groups rather than `ids`, so buttons always keep group order and ids that are not
// candidates are ignored. A separator goes only before a group's first shown command when an
// earlier group showed something. Example: {NEW, PRINT, ABOUT} gives NEW | PRINT | ABOUT, and
// {PRINT} alone has no leading separator.
void CMainFrame::FillToolBar(const std::vector<int>& ids) {
    toolBarIds_ = ids;
    toolBar_->clear();
    bool groupStarted = false;
    for (const auto& group : kToolbarGroups) {
        bool separated = false;
        for (int id : group) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
            if (groupStarted && !separated) toolBar_->addSeparator();
            separated = true;
            toolBar_->addAction(commands_[id]);
        }
        groupStarted = groupStarted || separated;
    }
    // The customise entry at the toolbar's end, as a drop-down.
    auto* more = new QToolButton(toolBar_);
    more->setObjectName("toolbarOptions");
    more->setArrowType(Qt::DownArrow);
    more->setPopupMode(QToolButton::InstantPopup);
    more->setAutoRaise(true);
    auto* menu = new QMenu(more);
    menu->addAction(customize_);
    more->setMenu(menu);
    toolBar_->addWidget(more);
}

// The dialog gets all 14 candidates, the current choice and the defaults. A cancel leaves the
// toolbar and the stored choice untouched, and only an accepted choice is written back.
void CMainFrame::OnCustomizeToolbar() {
    QList<QAction*> candidates;
    for (int id : ToolbarCandidates()) candidates << commands_[id];
    CToolbarCustomizeDlg dialog(candidates, toolBarIds_, kToolbarDefaults, this);
    if (dialog.exec() != QDialog::Accepted) return;
    FillToolBar(dialog.Chosen());
    WriteToolbarButtons(toolBarIds_);
}

QMenu* CMainFrame::createPopupMenu() {
    // The right-click menu of the toolbar and the panes: which of them show, and 사용자 지정....
    QMenu* menu = QMainWindow::createPopupMenu();
    // QMainWindow returns null when it has nothing to toggle; a fresh menu keeps 사용자 지정...
    // reachable.
    if (!menu) menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(customize_);
    return menu;
}

void CMainFrame::BuildPanes() {
    iptPane_ = new CFileView(FilePaneKind::Ipt, *this);
    rstPane_ = new CFileView(FilePaneKind::Rst, *this);
    // Only the IPT pane gets the aggregate callback, which runs AggregateInspectionFiles on the
    // names it passes.
    iptPane_->aggregate = [this](const QStringList& names) { AggregateInspectionFiles(*this, names); };
    iptDock_ = new QDockWidget("IPT", this);
    iptDock_->setObjectName("IPT");
    iptDock_->setWidget(iptPane_);
    rstDock_ = new QDockWidget("RST", this);
    rstDock_->setObjectName("RST");
    rstDock_->setWidget(rstPane_);
    addDockWidget(Qt::LeftDockWidgetArea, iptDock_);
    // Tabifying puts RST behind IPT in one dock; raise brings the IPT tab to the front, and the
    // dock starts 200 pixels wide.
    tabifyDockWidget(iptDock_, rstDock_);
    iptDock_->raise();
    resizeDocks({iptDock_}, {200}, Qt::Horizontal);

    QMenu* docks = viewMenu_->addMenu("도킹 창(&T)");
    docks->addAction(iptDock_->toggleViewAction());
    docks->addAction(rstDock_->toggleViewAction());
    QAction* status = viewMenu_->addAction("상태 표시줄(&S)");
    status->setCheckable(true);
    status->setChecked(true);
    // Hiding the status bar also hides the key-state indicators it holds.
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);
    // Recovers the look submenu stashed in BuildMenus, which is why BuildPanes must run after it.
    viewMenu_->addMenu(qobject_cast<QMenu*>(viewMenu_->property("looks").value<QObject*>()));
}

QList<CIptFrame*> CMainFrame::IptFrames() const {
    QList<CIptFrame*> frames;
    // Walks in creation order and skips result and total-list windows.
    for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CIptFrame*>(window)) frames << frame;
    return frames;
}

CIptDoc* CMainFrame::ActiveIptDocument() const {
    auto* frame = qobject_cast<CIptFrame*>(mdi_->activeSubWindow());
    // Without an active sub-window, as when a tool window has the focus, a lone window still
    // counts if it is an IPT frame; with two or more, the result is null.
    if (!frame && mdi_->subWindowList().size() == 1) frame = qobject_cast<CIptFrame*>(mdi_->subWindowList().first());
    return frame ? &frame->Document() : nullptr;
}

void CMainFrame::UpdateMenuState() {
    // Without a document the menu has no 닫기, 저장, 인쇄 and no 창 menu, and other captions.
    const bool documents = !mdi_->subWindowList().isEmpty();
    // -1 and -2 are the two registered separators of the file menu.
    for (int id : {int(ID_FILE_CLOSE), int(ID_FILE_SAVE), int(ID_FILE_SAVE_AS), int(ID_FILE_PRINT), -1, -2})
        commands_[id]->setVisible(documents);
    windowMenu_->menuAction()->setVisible(documents);
    // The no-document state uses other captions for New and Exit.
    commands_[ID_FILE_NEW]->setText(documents ? "새 파일(&N)" : "새로 만들기(&N)");
    commands_[ID_APP_EXIT]->setText(documents ? "종료(&X)" : "끝내기(&X)");
    UpdateCommands();
}

void CMainFrame::UpdateCommands() {
    CIptDoc* doc = ActiveIptDocument();
    // A result document is only consulted when no IPT document is active, so IPT saves take
    // precedence.
    CRstDoc* rst = doc ? nullptr : ActiveRstDocument();
    // Save needs unsaved changes, while Save As only needs a document.
    commands_[ID_FILE_SAVE]->setEnabled((doc && doc->IsModified()) || (rst && rst->IsModified()));
    commands_[ID_FILE_SAVE_AS]->setEnabled(doc != nullptr || rst != nullptr);
    commands_[ID_FILE_PRINT]->setEnabled(rst != nullptr);  // only result documents print
    // Close follows the truly active sub-window only, without the single-window fallback of
    // ActiveIptDocument.
    commands_[ID_FILE_CLOSE]->setEnabled(mdi_->activeSubWindow() != nullptr);
    // The agent is started from the program folder only when it is there.
    commands_[ID_RUN_AGENT]->setEnabled(!FindAgentProgram().empty());
}

void CMainFrame::RefreshFilePanes() {
    iptPane_->OnRefresh();
    rstPane_->OnRefresh();
}

void CMainFrame::ShowChecklistDialog() {
    // Created once, non-modal and parented to the frame; the QPointer goes null if the dialog is
    // deleted, and the next call makes a new one.
    if (!checklist_) {
        checklist_ = new CChecklistDlg(this);
        checklist_->setObjectName("CChecklistDlg");
        checklist_->setModal(false);
    }
    // A minimised dialog is restored first; show, raise and activateWindow alone would leave it
    // iconised.
    if (checklist_->isMinimized()) checklist_->showNormal();
    checklist_->show();
    checklist_->raise();
    checklist_->activateWindow();
}

// Types with an empty newName are left out, and the order follows kDocumentTypes.
QStringList CMainFrame::NewDocumentEntries() {
    QStringList entries;
    for (const DocumentType& type : kDocumentTypes)
        if (!type.newName.empty()) entries << QString::fromUtf8(type.newName.data(), qsizetype(type.newName.size()));
    return entries;
}

void CMainFrame::OnFileNew() {
    // The framework's choice of the types that have a File-New entry; result documents are made
    // once their window exists, until then their entry is shown disabled.
    QDialog chooser(this);
    chooser.setObjectName("newDocument");
    chooser.setWindowTitle("새로 만들기");
    auto* list = new QListWidget(&chooser);
    list->setObjectName("types");
    // The first listed type starts selected, so 확인 works without a click.
    int index = 0;
    for (const DocumentType& type : kDocumentTypes) {
        if (type.newName.empty()) continue;
        auto* item = new QListWidgetItem(QString::fromUtf8(type.newName.data(), qsizetype(type.newName.size())), list);
        item->setData(Qt::UserRole, static_cast<int>(type.kind));
        if (index++ == 0) list->setCurrentItem(item);
    }
    auto* buttons = new QDialogButtonBox(&chooser);
    buttons->addButton("확인", QDialogButtonBox::AcceptRole);
    buttons->addButton("취소", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &chooser, &QDialog::accept);
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // A cancel, or acceptance with nothing selected, creates nothing; the kind comes back from the
    // int stored in UserRole.
    if (chooser.exec() != QDialog::Accepted || !list->currentItem()) return;
    const auto kind = static_cast<DocumentKind>(list->currentItem()->data(Qt::UserRole).toInt());
    // Kinds other than IPT and RST are ignored.
    if (kind == DocumentKind::Ipt) NewIptDocument();
    else if (kind == DocumentKind::Rst) NewRstDocument();
}

void CMainFrame::NewIptDocument() {
    auto doc = std::make_unique<CIptDoc>(*this);
    // When OnNewDocument declines, the unique_ptr frees the document and no window is made.
    if (!doc->OnNewDocument(this)) return;
    AddDocumentWindow(new CIptFrame(std::move(doc), *this));
    // After the window exists, the examiner is asked to add an OS and the checklist comes up
    // beside the new document.
    HubPrompter().ShowMessage("OS를 추가해 주십시요.");
    ShowChecklistDialog();
}

QMdiSubWindow* CMainFrame::AddDocumentWindow(QMdiSubWindow* window) {
    // Measured before adding: the first window opened into an empty area is shown maximised and
    // later ones normally.
    const bool first = mdi_->activeSubWindow() == nullptr;
    window->setWindowIcon(windowIcon());
    mdi_->addSubWindow(window);
    // Closing the last window thus hides the document commands again.
    connect(window, &QObject::destroyed, this, [this] { UpdateMenuState(); });
    if (auto* frame = qobject_cast<CIptFrame*>(window))
        connect(&frame->Document(), &CIptDoc::modifiedChanged, this, &CMainFrame::UpdateCommands);
    if (auto* frame = qobject_cast<CRstFrame*>(window))
        connect(&frame->Document(), &CRstDoc::modifiedChanged, this, &CMainFrame::UpdateCommands);
    if (first) window->showMaximized();
    else window->show();
    // The new window is made active explicitly, then the menus are brought up to date for it.
    mdi_->setActiveSubWindow(window);
    UpdateMenuState();
    return window;
}

// canonicalFilePath resolves links but is empty for a file that does not exist, which then falls
// back to its cleaned absolute path. Example: "a/../b.ipt" becomes "b.ipt" under the current
// directory.
QString FileIdentity(const QString& path) {
    QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

CIptFrame* CMainFrame::DocumentWindowOf(const QString& path, const CIptDoc* except) const {
    return FindWindowOfFile<CIptFrame>(*mdi_, path, except);
}

QMdiSubWindow* CMainFrame::BringForward(QMdiSubWindow* window) {
    if (window->isMinimized()) window->showNormal();
    mdi_->setActiveSubWindow(window);
    return window;
}

QMdiSubWindow* CMainFrame::OpenDocumentFile(const QString& path) {
    const DocumentType* type = DocumentTypeForPath(path.toStdString());
    // An unrecognised path yields no type and no window.
    if (!type) return nullptr;
    if (type->kind == DocumentKind::Rst) return OpenRstFile(path);
    if (type->kind == DocumentKind::Tls) return OpenTotalList(path);
    // Loading it again would give two documents of one file, and the last save would undo the
    // other's edits.
    if (CIptFrame* open = DocumentWindowOf(path)) return BringForward(open);
    auto doc = std::make_unique<CIptDoc>(*this);
    // A failed load frees the document and returns null without adding a window.
    if (!doc->OnOpenDocument(path)) return nullptr;
    return AddDocumentWindow(new CIptFrame(std::move(doc), *this));
}

CTlsFrame* CMainFrame::TotalListWindowOf(const QString& path) const {
    return FindWindowOfFile<CTlsFrame>(*mdi_, path);
}

QMdiSubWindow* CMainFrame::OpenTotalList(const QString& path) {
    // The document holds its file: a second load of it would be refused.
    if (CTlsFrame* open = TotalListWindowOf(path)) return BringForward(open);
    auto doc = std::make_unique<CTlsDoc>();
    if (!doc->OnOpenDocument(path)) return nullptr;
    return AddDocumentWindow(new CTlsFrame(std::move(doc), *this));
}

void CMainFrame::ReopenDocument(CIptDoc& doc, const QString& path) {
    // Not modified after the save: closes without a prompt; deleted later.
    if (CIptFrame* frame = FindWindowOfDocument<CIptFrame>(*mdi_, &doc)) frame->close();
    OpenDocumentFile(path);
}

void CMainFrame::OnFileOpen() {
    // The dialog starts in the check-out folder and offers all three extensions together or each
    // alone.
    QString path = GetHubDesktop().chooseOpenFile(
        QString::fromStdString(GetCheckOutFolder()),
        "All File (*.ipt *.tls *.rst);;IPT 문서 (*.ipt);;TLS 문서 (*.tls);;RST 문서 (*.rst)");
    if (!path.isEmpty()) OpenDocumentFile(path);
}

bool CMainFrame::OnCloseAll() {
    // Each window may refuse its close, for example when its document has unsaved changes.
    for (QMdiSubWindow* window : mdi_->subWindowList()) window->close();
    // A window whose close was refused stays; the others are deleted later.
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (window->isVisible()) return false;
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // If any window stayed open, the frame stays open too.
    if (!OnCloseAll()) {
        event->ignore();
        return;
    }
    // The checklist is a separate top-level window, so it is closed explicitly with the frame.
    if (checklist_) checklist_->close();
    event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
    // A maximised document window appends its title to the frame's ("... - [name]"); the frame
    // keeps its own. The document window sets the title with its own reaction to title changes
    // switched off, so putting it back here does not start a tug of war.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != kFrameTitle) setWindowTitle(kFrameTitle);
    QMainWindow::changeEvent(event);
}

void CMainFrame::OnRunAgent() {
    // An empty result means the agent was not found in the program folder.
    std::string agent = FindAgentProgram();
    // Run anyway: a missing program is then reported by the start itself.
    QString program = QString::fromStdString(agent.empty() ? FallbackAgentPath() : agent);
    if (!GetHubDesktop().startProgram(program))
        HubPrompter().ShowMessage(program.toStdString() + "\n실행할 수 없습니다.");
}

void CMainFrame::OnSettings() { CSettingDlg(this).exec(); }

void CMainFrame::OnDbUpdate() {
    CheckListDatabaseFiles databases;
    // Uses the workstation variant of the dialog with its configuration from the settings;
    // `databases` lives for the dialog's whole run.
    CDbUpdateDlg dialog(CDbUpdateDlg::Variant::Workstation, DbUpdateConfigFromSettings(), databases, HubPrompter(), this);
    dialog.exec();
}

void CMainFrame::SetLook(int id) {
    // Applies the look at once and stores it. Checking the action also matters when SetLook is
    // called from outside the menu; ids without an action are skipped.
    look_ = id;
    ApplyLook(id);
    WriteApplicationLook(id);
    if (QAction* action = commands_.value(id)) action->setChecked(true);
    update();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying URLs are accepted, so any other drop never reaches dropEvent.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Each local file is opened in turn; OpenDocumentFile skips unknown types and brings files
    // already open forward. Non-local URLs are ignored.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) OpenDocumentFile(url.toLocalFile());
}

}  // namespace scx::hub
