// The workstation's frame and IPT document flows as an examiner meets them: File-New, the file
// panes, the close prompt, the edits of a document, drops, the first save and the saved file as
// the other programs read it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include "core/db/checklist_database.h"
#include "core/settings/scx_setting.h"
#include "widgets/scx_list_ctrl.h"
#include "hub/shell/ui/checklist_dlg.h"
#include "hub/shell/ui/drag_source_list.h"
#include "hub/shell/ui/file_view.h"
#include "hub/shell/ui/ipt_doc.h"
#include "hub/shell/ui/ipt_frame.h"
#include "hub/shell/ui/ipt_list_ctrl.h"
#include "hub/shell/ui/ipt_view.h"
#include "hub/shell/ui/key_state_indicators.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/setting_dlg.h"
#include "hub/shell/ui/sw_input_dlg.h"
#include "hub/shell/ui/user_dlg.h"
#include "hub_test_env.h"
#include "tests/support/gui/window_grab.h"

using scx::hub::CMainFrame;
using Answer = scx::Prompter::Answer;

namespace {

// Runs scx (the test's data folder is inherited through SCX_HOME); its standard output.
QString RunScx(const QStringList& args) {
    // Waits up to 60 s. A timeout or a nonzero exit only warns, and whatever standard output was
    // read is still returned, so a failing run shows up as a failed comparison in the caller.
    QProcess scx;
    scx.start(SCX_BINARY, args);
    if (!scx.waitForFinished(60000) || scx.exitCode() != 0)
        qWarning("scx %s: %s", qPrintable(args.join(' ')), scx.readAllStandardError().constData());
    return QString::fromUtf8(scx.readAllStandardOutput());
}

// The sample checklist database in the data folder, and one sample PC's result in CheckOut/IPT.
void WriteSampleDatabase() { RunScx({"db", "build", SCX_SOURCE_DIR "/data/sampledb", QString::fromStdString(scx::GetProgramFolder())}); }
// Makes sure the CheckOut folders exist first. The IPT folder path is joined directly with the
// name, so it ends with a separator. Returns the full path of the encoded file.
std::string WriteSamplePc(const std::string& name) {
    scx::EnsureCheckOutFolders(false);
    std::string path = scx::GetCheckOutFolder("IPT") + name;
    RunScx({"encode", SCX_SOURCE_DIR "/data/samplepcs/pc1.txt", QString::fromStdString(path)});
    return path;
}

// Aborts the whole run with qFatal if the frame opens nothing, and expects the sub-window it
// returns to be a CIptFrame.
scx::hub::CIptView& OpenInFrame(CMainFrame& frame, const std::string& path) {
    QMdiSubWindow* window = frame.OpenDocumentFile(QString::fromStdString(path));
    if (!window) qFatal("%s did not open", path.c_str());
    return qobject_cast<scx::hub::CIptFrame*>(window)->View();
}

// Texts of one column for every row, in list order; an empty list gives an empty result.
QStringList Column(const scx::CScxListCtrl& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts << list.GetItemText(row, column);
    return texts;
}

// Fills the user dialog and presses 확 인.
void AnswerUserDialog(QWidget* dialog, const QString& group, const QString& pc, const QString& user) {
    // The fields are found by object name and always get the brand PC kind, which is why rows
    // saved after this dialog carry that kind's code.
    dialog->findChild<QLineEdit*>("groupName")->setText(group);
    dialog->findChild<QLineEdit*>("pcName")->setText(pc);
    dialog->findChild<QLineEdit*>("userName")->setText(user);
    dialog->findChild<QRadioButton*>("brandPc")->setChecked(true);
    dialog->findChild<QPushButton*>("ok")->click();
}

// The price is always "5000", which reappears in the stored rows of added programs.
void AnswerSwInputDialog(QWidget* dialog, const QString& company, const QString& program) {
    dialog->findChild<QLineEdit*>("company")->setText(company);
    dialog->findChild<QLineEdit*>("program")->setText(program);
    dialog->findChild<QLineEdit*>("price")->setText("5000");
    dialog->findChild<QPushButton*>("ok")->click();
}

// File-New with IPT 만들기 chosen and the user dialog answered by `answerUser`.
void FileNewIpt(CMainFrame& frame, std::function<void(QWidget*)> answerUser) {
    // The outer handler answers the type chooser. It registers the handler for the user dialog
    // before accepting, so that handler is already queued when accepting leads to the next modal
    // dialog.
    scx::test::WhenModal([answerUser](QWidget* chooser) {
        scx::test::WhenModal(answerUser);
        qobject_cast<QDialog*>(chooser)->accept();  // IPT 만들기 is the current entry
    });
    // Triggered last, once both handlers are in place.
    frame.Command(scx::hub::ID_FILE_NEW)->trigger();
}

// Drops `data` on the middle of the widget as a drag from elsewhere would.
void DropOn(QWidget& target, QMimeData& data) {
    // Sends enter, move and drop at the same point with the same data and a copy action. sendEvent
    // delivers each one synchronously, so the target has handled one before it gets the next, as
    // in a real drag.
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}
// A list receives drag events on its viewport, not on the scroll area itself.
void DropOn(scx::hub::CIptListCtrl& list, QMimeData& data) { DropOn(*list.viewport(), data); }

}  // namespace

class TestMainFrame : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Runs after every test: a modal window still open fails that test, and the checklist
        // database is released so the next test starts without it.
        const QString left = scx::test::CloseLeftModal();
        if (!left.isEmpty()) QFAIL(qPrintable("a modal window was left open: " + left));
        scx::ReleaseCheckListDatabase();
    }

    void fileNewOffersIptAndRstButNeverTls() {
        scx::test::HubHome env;
        CMainFrame frame;
        QStringList entries;
        QList<bool> enabled;
        // Records the caption and enabled flag of every entry in the chooser's "types" list, then
        // rejects the chooser so nothing is created.
        scx::test::WhenModal([&](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>("types");
            for (int i = 0; i < list->count(); ++i) {
                entries << list->item(i)->text();
                enabled << bool(list->item(i)->flags() & Qt::ItemIsEnabled);
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        frame.Command(scx::hub::ID_FILE_NEW)->trigger();
        QCOMPARE(entries, QStringList({"IPT 만들기", "RST 만들기"}));
        QCOMPARE(enabled, QList<bool>({true, true}));
        QVERIFY(frame.MdiArea().subWindowList().isEmpty());
    }

    void cancellingTheUserDialogOfFileNewMakesNothing() {
        scx::test::HubHome env;
        CMainFrame frame;
        QString userDialogTitle;
        // Cancelling the user dialog must leave no window, no prompt and no checklist dialog.
        FileNewIpt(frame, [&](QWidget* userDlg) {
            userDialogTitle = userDlg->windowTitle();
            userDlg->findChild<QPushButton*>("cancel")->click();
        });
        QCOMPARE(userDialogTitle, QString("사용자정보 입력"));
        QVERIFY(frame.MdiArea().subWindowList().isEmpty());
        QVERIFY(env.prompter.shown.empty());
        QVERIFY(!frame.ChecklistDialog());
    }

    void aNewDocumentsFirstSaveProposesItsNameAndReopensUnderIt() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        QCOMPARE(frame.Command(scx::hub::ID_FILE_NEW)->text(), QString("새로 만들기(&N)"));
        // Save is hidden until a document exists.
        QVERIFY(!frame.Command(scx::hub::ID_FILE_SAVE)->isVisible());
        // The group is given with surrounding spaces; the stored user row below shows it trimmed.
        FileNewIpt(frame, [](QWidget* d) { AnswerUserDialog(d, " 총무팀 ", "PC-01", "사용자1"); });

        QCOMPARE(frame.IptFrames().size(), 1);
        scx::hub::CIptDoc& doc = frame.IptFrames()[0]->Document();
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.File().Header().GetCell(0, "ScrutinexVer"), std::string("2"));
        QCOMPARE(doc.File().UserInfo().GetRowText(0), std::string("총무팀\tPC-01\t사용자1\t-\t-\t0\t-"));
        // Creating a document shows exactly one prompt and opens the checklist dialog; the
        // File-New caption changes once a document is open.
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"OS를 추가해 주십시요."}));
        QVERIFY(frame.ChecklistDialog() && frame.ChecklistDialog()->isVisible());
        QCOMPARE(frame.Command(scx::hub::ID_FILE_NEW)->text(), QString("새 파일(&N)"));
        QVERIFY(frame.Command(scx::hub::ID_FILE_SAVE)->isEnabled());

        // The new document has no path yet, so saving goes through a save-as request that the test
        // environment records instead of showing a dialog.
        frame.Command(scx::hub::ID_FILE_SAVE)->trigger();  // no path yet: save as
        // The proposed name joins the trimmed group, the user and today's date as yyyyMMdd with
        // underscores, with no suffix; ".ipt" comes from defaultSuffix.
        const QString name = "총무팀_사용자1_" + QDate::currentDate().toString("yyyyMMdd");
        QCOMPARE(env.saveRequests.size(), size_t(1));
        QCOMPARE(env.saveRequests[0].proposedName, name);
        QCOMPARE(env.saveRequests[0].folder, QString::fromStdString(scx::GetCheckOutFolder("IPT")));
        QCOMPARE(env.saveRequests[0].defaultSuffix, QString("ipt"));
        QCOMPARE(env.saveRequests[0].title, QString("다른이름 저장"));

        // The window is replaced by one showing the saved file; the pane lists it.
        QTRY_COMPARE(frame.IptFrames().size(), 1);
        // After saving, the window shows the file under its new name, unmodified, with its path in
        // the IPT folder; the file pane lists that one file.
        scx::hub::CIptFrame* reopened = frame.IptFrames()[0];
        QCOMPARE(reopened->windowTitle(), name + ".ipt");
        QVERIFY(!reopened->Document().IsModified());
        QCOMPARE(reopened->Document().File().GetPath(), scx::GetCheckOutFolder("IPT") + name.toStdString() + ".ipt");
        QCOMPARE(Column(frame.IptFileView().List(), 0), QStringList({name + ".ipt"}));
    }

    void anOpenFileComesForwardInsteadOfLoadingAgain() {
        // The queued Yes answers the delete confirmation that OnDelete asks.
        scx::test::HubHome env({Answer::Yes});
        const std::string a = scx::test::WriteIptFile("a.ipt", {"A/B", "C/D"});
        const std::string b = scx::test::WriteIptFile("b.ipt", {"E/F"});
        CMainFrame frame;
        frame.show();
        scx::hub::CIptView& viewA = OpenInFrame(frame, a);
        QMdiSubWindow* windowA = frame.MdiArea().activeSubWindow();
        // Deleting a row leaves an unsaved edit in A. If any later way of opening reloaded the
        // file, the edit would be lost, and the checks at the end would catch it.
        scx::SelectListItem(0, viewA.List(), true);
        viewA.OnDelete();  // an edit not saved yet
        OpenInFrame(frame, b);
        QMdiSubWindow* windowB = frame.MdiArea().activeSubWindow();

        // File-Open picks file A without showing a dialog.
        scx::hub::GetHubDesktop().chooseOpenFile = [&](const QString&, const QString&) { return QString::fromStdString(a); };
        scx::CScxListCtrl& pane = frame.IptFileView().List();
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"the pane", [&] {
                 pane.clearSelection();
                 scx::SelectListItem(Column(pane, 0).indexOf("a.ipt"), pane, true);
                 frame.IptFileView().Command(26801)->trigger();
             }},
            {"Enter in the pane", [&] {
                 pane.clearSelection();
                 scx::SelectListItem(Column(pane, 0).indexOf("a.ipt"), pane, true);
                 frame.activateWindow();
                 (void)QTest::qWaitForWindowActive(&frame);
                 pane.setFocus();
                 QTest::keyClick(&pane, Qt::Key_Return);
             }},
            {"File-Open", [&] { frame.Command(scx::hub::ID_FILE_OPEN)->trigger(); }},
            {"a drop", [&] {
                 QMimeData data;
                 data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a))});
                 DropOn(frame, data);
             }},
            {"another spelling", [&] {
                 // The same file named through "../IPT/./" must resolve to the window already
                 // open.
                 frame.OpenDocumentFile(QString::fromStdString(scx::GetCheckOutFolder("IPT") + "../IPT/./a.ipt"));
             }},
        };
        // B is made active before each way, so the test can see A come forward; the frame count
        // must stay at two each time.
        for (const auto& [way, open] : ways) {
            frame.MdiArea().setActiveSubWindow(windowB);
            open();
            QVERIFY2(frame.IptFrames().size() == 2, way);
            QVERIFY2(frame.MdiArea().activeSubWindow() == windowA, way);
        }
        // A still has its unsaved deletion and one row, so it was never reloaded.
        QVERIFY(viewA.Document().IsModified());  // the edit is still there
        QCOMPARE(viewA.List().GetItemCount(), 1);
    }

    void saveAsOntoAFileOpenInAnotherWindowIsRefused() {
        scx::test::HubHome env({Answer::Yes});
        const std::string a = scx::test::WriteIptFile("a.ipt", {"A/B", "C/D"});
        const std::string b = scx::test::WriteIptFile("b.ipt", {"E/F", "G/H"});
        CMainFrame frame;
        frame.show();
        OpenInFrame(frame, a);
        scx::hub::CIptView& viewB = OpenInFrame(frame, b);
        scx::SelectListItem(0, viewB.List(), true);
        viewB.OnDelete();
        QString target = QString::fromStdString(a);
        // target is captured by reference, so reassigning it below changes what the next save-as
        // chooses.
        scx::hub::GetHubDesktop().chooseSaveFile = [&](const scx::hub::SaveFileRequest&) { return target; };

        // Saving onto a file that another window has open fails. The message is that path, a
        // newline and the refusal; B stays modified, and A on disk keeps its two rows.
        QVERIFY(!viewB.Document().DoSaveAs());
        QCOMPARE(env.prompter.shown.back(), a + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다.");
        QVERIFY(viewB.Document().IsModified());
        scx::CFileIPT onDisk;
        QVERIFY(onDisk.Load(a, true));
        QCOMPARE(onDisk.SwList().GetRowCount(), 2);
        QCOMPARE(frame.IptFrames().size(), 2);

        // Under a free name it saves; the window reopened there is the one a later open brings forward.
        target = QString::fromStdString(scx::GetCheckOutFolder("IPT") + "c.ipt");
        // Under a free name the save succeeds. The window is replaced by one showing c.ipt, so the
        // count stays two, and opening that path again returns that same window.
        QVERIFY(viewB.Document().DoSaveAs());
        QTRY_COMPARE(frame.IptFrames().size(), 2);
        QMdiSubWindow* reopened = frame.MdiArea().activeSubWindow();
        QCOMPARE(reopened->windowTitle(), QString("c.ipt"));
        QCOMPARE(frame.OpenDocumentFile(target), reopened);
        QCOMPARE(frame.IptFrames().size(), 2);
    }

    // The frame title stays kFrameTitle whether the document window is maximized, another one is
    // opened, or it is shown normal.
    void theFrameTitleNeverNamesTheDocument() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        OpenInFrame(frame, scx::test::WriteIptFile("영업부_Kim_demo.ipt", {"A/B"}));
        QVERIFY(frame.MdiArea().activeSubWindow()->isMaximized());
        QCOMPARE(frame.windowTitle(), QString(scx::hub::kFrameTitle));
        OpenInFrame(frame, scx::test::WriteIptFile("other.ipt", {"A/B"}));
        QCOMPARE(frame.windowTitle(), QString(scx::hub::kFrameTitle));
        frame.MdiArea().activeSubWindow()->showNormal();
        QCOMPARE(frame.windowTitle(), QString(scx::hub::kFrameTitle));
    }

    void deletingFromThePaneKeepsFilesInUseOrAlreadyWaiting() {
        // The single Yes answers the pane's delete confirmation.
        scx::test::HubHome env({Answer::Yes});
        for (const char* name : {"waiting.ipt", "open.ipt", "fresh.ipt"}) scx::test::WriteIptFile(name, {"A/B"});
        const std::string tmp = scx::GetCheckOutFolder("TMP_IPT");
        // A copy of waiting.ipt already exists in TMP_IPT with the bytes "older"; the delete must
        // not overwrite it.
        scx::test::WriteBytes(tmp + "waiting.ipt", "older");
        CMainFrame frame;
        OpenInFrame(frame, scx::GetCheckOutFolder("IPT") + "open.ipt");
        scx::CScxListCtrl& list = frame.IptFileView().List();
        QCOMPARE(list.GetItemCount(), 3);
        list.selectAll();
        // Commands are looked up by their numeric ids; both are enabled while all three files are
        // selected.
        QVERIFY(frame.IptFileView().Command(26799)->isEnabled());
        QVERIFY(frame.IptFileView().Command(26800)->isEnabled());
        frame.IptFileView().Command(26799)->trigger();

        const std::string inUse = "삭제할 수 없습니다. 해당 파일을 사용중입니다.\n";
        std::vector<std::string> shown = env.prompter.shown;
        // The confirmation comes first; the per-file refusals follow the folder's listing order,
        // so only those are sorted.
        std::sort(shown.begin() + 1, shown.end());  // the folder's listing order decides theirs
        QCOMPARE(shown, std::vector<std::string>({"삭제하시겠습니까?", inUse + scx::GetCheckOutFolder("IPT") + "open.ipt",
                                                  inUse + scx::GetCheckOutFolder("IPT") + "waiting.ipt"}));
        // Of the three files, only fresh.ipt reaches TMP_IPT and leaves the pane. open.ipt is
        // refused because a window has it open, and waiting.ipt because TMP_IPT already holds it.
        QCOMPARE(scx::test::ReadBytes(tmp + "waiting.ipt"), std::string("older"));
        QVERIFY(scx::platform::FileExists(tmp + "fresh.ipt"));
        QVERIFY(!scx::platform::FileExists(tmp + "open.ipt"));
        QStringList left = Column(list, 0);
        left.sort();
        QCOMPARE(left, QStringList({"open.ipt", "waiting.ipt"}));
    }

    void closingTheFrameFollowsTheClosePrompt_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("saved");
        // stays means the frame survives the close. saved means the file on disk has the deletion
        // (1 row instead of 2). saveFails makes writing impossible.
        QTest::newRow("취소 keeps it") << int(Answer::Cancel) << false << true << false;
        QTest::newRow("예 with a failing save keeps it") << int(Answer::Yes) << true << true << false;
        QTest::newRow("아니요 closes unsaved") << int(Answer::No) << false << false << false;
        QTest::newRow("예 saves and closes") << int(Answer::Yes) << false << false << true;
    }
    void closingTheFrameFollowsTheClosePrompt() {
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, stays);
        QFETCH(bool, saved);
        // The first answer confirms the deletion; the second answers the close prompt.
        scx::test::HubHome env({Answer::Yes, static_cast<Answer>(answer)});
        const std::string path = scx::test::WriteIptFile("pc.ipt", {"A/B", "C/D"});
        CMainFrame frame;
        frame.show();
        scx::hub::CIptView& view = OpenInFrame(frame, path);
        scx::SelectListItem(0, view.List(), true);
        view.OnDelete();
        QVERIFY(view.Document().IsModified());
        // Once the file is removed and a folder of the same name is made, the save cannot write
        // and Load fails afterwards.
        if (saveFails) {  // a folder now stands where the file was: writing it fails
            std::remove(path.c_str());
            QVERIFY(scx::platform::MakeFolder(path));
        }

        // close() returns true only when the frame really closes.
        QCOMPARE(frame.close(), !stays);
        // The deletion's confirmation is prompt 0, so the close prompt is prompt 1: the path, a
        // newline and the question.
        QCOMPARE(env.prompter.shown[1], path + "\n변경된 내용이 있습니다. 저장하시겠습니까?");
        QCOMPARE(frame.isVisible(), stays);
        // While the frame stays, exactly one visible IPT window remains.
        QCOMPARE(frame.IptFrames().size() == 1 && frame.IptFrames()[0]->isVisible(), stays);
        if (saveFails) QCOMPARE(env.prompter.shown.back(), std::string("저장실패. 다시 시도해 주십시요."));
        scx::CFileIPT after;
        QCOMPARE(after.Load(path, true), !saveFails);
        if (!saveFails) QCOMPARE(after.SwList().GetRowCount(), saved ? 1 : 2);
        // A document loaded from a path saves in place, with no save-as request in any row.
        QVERIFY(env.saveRequests.empty());  // a loaded file saves in place
    }

    void theUserDialogNamesTheFirstMissingField_data() {
        QTest::addColumn<QString>("pc");
        QTest::addColumn<bool>("kind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");  // empty: accepted
        // focus is the object name of the widget expected to hold the focus after a refusal.
        QTest::addColumn<QString>("focus");
        // Checks run in the order pc name, kind, group, user; the first missing one is named. A
        // name of only spaces counts as missing, and "no kind" leaves both kind buttons unchecked.
        QTest::newRow("nothing") << "" << false << "" << "" << "컴퓨터명을 입력해 주세요." << "pcName";
        QTest::newRow("blank pc name") << "  " << true << "g" << "u" << "컴퓨터명을 입력해 주세요." << "pcName";
        QTest::newRow("no kind") << "PC" << false << "" << "" << "PC 종류를 선택해 주세요." << "brandPc";
        QTest::newRow("no group") << "PC" << true << " " << "u" << "회사(부서)명을 입력해 주세요." << "groupName";
        QTest::newRow("no user") << "PC" << true << "g" << "" << "사용자명을 입력해 주세요." << "userName";
        // " PC " is accepted and trimmed in both the field and the values.
        QTest::newRow("complete") << " PC " << true << "g" << "u" << "" << "";
    }
    void theUserDialogNamesTheFirstMissingField() {
        QFETCH(QString, pc);
        QFETCH(bool, kind);
        QFETCH(QString, group);
        QFETCH(QString, user);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        scx::test::HubHome env;
        scx::hub::CUserDlg dialog(scx::IptUserInfo{});
        dialog.show();
        dialog.findChild<QLineEdit*>("pcName")->setText(pc);
        dialog.findChild<QRadioButton*>("assembledPc")->setChecked(kind);
        dialog.findChild<QLineEdit*>("groupName")->setText(group);
        dialog.findChild<QLineEdit*>("userName")->setText(user);
        dialog.findChild<QPushButton*>("ok")->click();
        if (message.isEmpty()) {
            QVERIFY(env.prompter.shown.empty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Checking assembledPc gives kind 1 in the values.
            QCOMPARE(dialog.Values(), (scx::IptUserInfo{"g", "PC", "u", 1}));
            QCOMPARE(dialog.findChild<QLineEdit*>("pcName")->text(), QString("PC"));
            return;
        }
        QCOMPARE(env.prompter.shown, std::vector<std::string>({message.toStdString()}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget()->objectName(), focus);
    }

    void theProgramDialogWantsCompanyThenProgram() {
        scx::test::HubHome env;
        scx::hub::CSwInputDlg dialog;
        dialog.show();
        auto* ok = dialog.findChild<QPushButton*>("ok");
        dialog.findChild<QLineEdit*>("program")->setText("Word");
        // With only a program name, the company is asked for first. Then a company with a blank
        // program asks for the program and moves the focus to its field.
        ok->click();
        dialog.findChild<QLineEdit*>("company")->setText(" Acme ");
        dialog.findChild<QLineEdit*>("program")->setText("  ");
        ok->click();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"저작권사명을 입력해 주세요", "프로그램명을 선택해 주세요"}));
        QCOMPARE(dialog.focusWidget()->objectName(), QString("program"));
        // The price field drops non-digits, so "12a3" becomes "123".
        QTest::keyClicks(dialog.findChild<QLineEdit*>("price"), "12a3");
        QCOMPARE(dialog.findChild<QLineEdit*>("price")->text(), QString("123"));  // digits only
    }

    void theTypeColumnNamesTheFiveCodes() {
        const std::pair<const char*, const char*> cases[] = {{"0", "상용"}, {"1", "쉐어"}, {"2", "프리"},
                                                             {"3", "폰트"}, {"4", "Conditional"}, {"5", "-"},
                                                             {"-", "-"}, {"x", "-"}};
        // Codes 0 to 4 each have a caption; any other code, including "5", "-" and "x", maps to
        // "-".
        for (const auto& [code, caption] : cases) QCOMPARE(scx::SwTypeCaption(code), std::string(caption));
    }

    void directInputAddsOrRefusesAProgramThatExistsInAnotherCase() {
        scx::test::HubHome env;
        CMainFrame frame;
        scx::hub::CIptView& view = OpenInFrame(frame, scx::test::WriteIptFile("pc.ipt", {"Acme/Word", "Hanbit/Calc"}));

        // "ACME" and "word" match the existing Acme/Word apart from case, so the program is
        // refused and named as typed. The existing row 0 is selected instead, and the document
        // stays unmodified.
        scx::test::WhenModal([](QWidget* d) { AnswerSwInputDialog(d, "ACME", "word"); });
        view.OnDirectInput();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"word는 이미 존재합니다."}));
        QCOMPARE(view.List().GetItemCount(), 2);
        QCOMPARE(view.List().SelectedRows(), QList<int>({0}));
        QVERIFY(!view.Document().IsModified());

        // Company and program are trimmed. The new row is appended as row 2 and selected, and it
        // is stored with type code 3 and the price 5000.
        scx::test::WhenModal([](QWidget* d) { AnswerSwInputDialog(d, "  Orion ", "PhotoCraft"); });
        view.OnDirectInput();
        QCOMPARE(view.List().GetItemCount(), 3);
        QCOMPARE(view.List().SelectedRows(), QList<int>({2}));
        QCOMPARE(view.Document().File().SwList().GetRowText(2),
                 std::string("3\t0\t-\t-\t-\t-\t-\tOrion\tPhotoCraft\t5000\t-\t-\t-\t-\t-\t-\t-\t-\t-"));
        QVERIFY(view.Document().IsModified());
    }

    void directInputOfAHiddenRowsProgramSelectsNothing() {
        scx::test::HubHome env;
        CMainFrame frame;
        using scx::test::SwRowText;
        // The type-99 row is kept in the table but not shown in the list.
        scx::hub::CIptView& view = OpenInFrame(frame, scx::test::WriteIptRows("pc.ipt", {SwRowText("1", "A", "P1"),
                                                                                    SwRowText("99", "Acme", "Secret"),
                                                                                    SwRowText("1", "A", "P2")}));
        // A duplicate of the hidden row is still refused, but with no list row showing it, nothing
        // gets selected, and the table keeps three rows.
        scx::test::WhenModal([](QWidget* d) { AnswerSwInputDialog(d, "acme", "SECRET"); });
        view.OnDirectInput();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"SECRET는 이미 존재합니다."}));
        QCOMPARE(view.List().SelectedRows(), QList<int>());
        QCOMPARE(view.Document().File().SwList().GetRowCount(), 3);
    }

    void theUserDialogShowsAStoredMissingValueAsItIs() {
        scx::test::HubHome env;
        scx::EnsureCheckOutFolders(false);
        scx::CFileIPT file;
        // An empty group is stored as "-".
        scx::InitNewIpt(file, {"", "PC-01", "사용자1", 1});  // GROUP_NAME stored as "-"
        const std::string path = scx::GetCheckOutFolder("IPT") + "pc.ipt";
        QVERIFY(file.SaveAs(path, true));
        CMainFrame frame;
        scx::hub::CIptView& view = OpenInFrame(frame, path);
        QString shown;
        scx::test::WhenModal([&](QWidget* d) {
            shown = d->findChild<QLineEdit*>("groupName")->text();
            d->findChild<QPushButton*>("ok")->click();
            // If the dialog refuses OK and stays open, it is rejected so the modal loop ends.
            if (d->isVisible()) qobject_cast<QDialog*>(d)->reject();  // refused: nothing to wait for
        });
        view.OnEditUserInfo();
        QCOMPARE(shown, QString("-"));
        // Accepting the shown "-" unchanged raises no prompt and leaves the document unmodified.
        QVERIFY(env.prompter.shown.empty());  // confirmed unchanged
        QVERIFY(!view.Document().IsModified());
    }

    // What a new user meets first: "준비" whenever nothing else is said, the current look ticked,
    // the panes in name order, the 구분 column's codes explained.
    void theFrameSaysReadyTicksItsLookAndSortsItsPanes() {
        scx::test::HubHome env;
        // Written out of order. The pane sorts Latin names before Hangul ones and 가 before 나.
        for (const char* name : {"나.ipt", "b.ipt", "가.ipt", "a.ipt"}) scx::test::WriteIptFile(name, {"A/B"});
        CMainFrame frame;
        QCOMPARE(frame.statusBar()->currentMessage(), QString("준비"));
        frame.statusBar()->showMessage("저장 중");
        // Clearing the message brings back the ready text rather than leaving the bar empty.
        frame.statusBar()->clearMessage();  // as a menu's empty status tip does
        QCOMPARE(frame.statusBar()->currentMessage(), QString("준비"));
        QVERIFY(frame.Command(scx::hub::ID_LOOK_DEFAULT)->isChecked());
        QCOMPARE(Column(frame.IptFileView().List(), 0), QStringList({"a.ipt", "b.ipt", "가.ipt", "나.ipt"}));
        scx::hub::CIptView& view = OpenInFrame(frame, scx::GetCheckOutFolder("IPT") + "a.ipt");
        // The tooltip of column 1's header explains the type codes.
        const QString legend = view.List().model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(legend.contains("0: 패키지") && legend.contains("3: 직접입력"), qPrintable(legend));
    }

    // Ctrl+U, which the 도구 menu's caption names, runs the database update from any pane; with no
    // server set it says so.
    void ctrlURunsTheDatabaseUpdate() {
        scx::test::HubHome env;
        scx::test::WriteIptFile("a.ipt", {"A/B"});
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.IptFileView().List().setFocus();
        // The key goes to whatever widget has the focus. Each press with no database server set
        // adds one prompt, so the second press, from the IPT list, makes two.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(env.prompter.shown, std::vector<std::string>{"DB 서버가 설정되지 않았습니다."});
        OpenInFrame(frame, scx::GetCheckOutFolder("IPT") + "a.ipt").List().setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(env.prompter.shown.size(), size_t(2));
    }

    void theSettingsDialogKeepsTheHiddenValuesItRead() {
        scx::test::HubHome env;
        // CRLF lines; Regulator has surrounding spaces, which are stored trimmed after the save.
        scx::test::WriteBytes(scx::GetSettingFilePath(),
                              "[Setting]\r\nIsClose=1\r\nPackaging=1\r\n"
                              "[RST]\r\nArea=20\r\nReguForm=3\r\nReguOrgan=7\r\nRegulator= Kim Lee \r\n");
        CMainFrame frame;
        bool packagingEnabled = true;
        scx::test::WhenModal([&](QWidget* d) {
            // Packaging cannot be changed in the dialog, yet saving keeps its value of 1 from the
            // file.
            packagingEnabled = d->findChild<QCheckBox*>("Packaging")->isEnabled();
            d->findChild<QPushButton*>("save")->click();
        });
        frame.Command(scx::hub::ID_SETTINGS)->trigger();
        QVERIFY(!packagingEnabled);
        const scx::ResultPresets presets = scx::ReadResultPresets(scx::PresetsReader::SettingDialog);
        QCOMPARE(presets.area, 20);
        QCOMPARE(presets.reguForm, 3);
        QCOMPARE(presets.reguOrgan, 7);
        QCOMPARE(presets.regulator, std::string("Kim Lee"));
        const scx::InspectionOptions options = scx::ReadInspectionOptions();
        QVERIFY(options.isClose && options.packaging);
        QVERIFY(!options.straight);  // missing, so off in the dialog as in the agent, and saved so
    }

    // The servers are set where the examiner sets everything else, and a wrong address is refused
    // before it is stored.
    void theSettingsDialogStoresTheServersItAccepts() {
        scx::test::HubHome env;
        CMainFrame frame;
        QString shownAtStart;
        bool openAfterWrongAddress = false;
        scx::test::WhenModal([&](QWidget* d) {
            auto* checklist = d->findChild<QLineEdit*>("ChecklistHost");
            auto* notice = d->findChild<QLineEdit*>("NoticeHost");
            shownAtStart = checklist->text() + notice->text();
            // Surrounding spaces are trimmed before storing.
            checklist->setText(" db.example:8080 ");
            // A space inside the host is refused. The dialog stays open with the focus on the
            // notice field, and nothing is stored.
            notice->setText("feed host:80");
            d->findChild<QPushButton*>("save")->click();
            openAfterWrongAddress = d->isVisible() && d->focusWidget() == notice;
            // A bracketed IPv6 address with a port is accepted.
            notice->setText("[::1]:8081");
            d->findChild<QPushButton*>("save")->click();
        });
        frame.Command(scx::hub::ID_SETTINGS)->trigger();
        // Both fields start empty when no host is stored.
        QCOMPARE(shownAtStart, QString());
        QVERIFY(openAfterWrongAddress);
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"서버 주소가 올바르지 않습니다. (host 또는 host:port)"}));
        QCOMPARE(scx::ReadChecklistHost(), std::string("db.example:8080"));
        QCOMPARE(scx::ReadNoticeHost(), std::string("[::1]:8081"));

        QString shownAgain;
        scx::test::WhenModal([&](QWidget* d) {
            shownAgain = d->findChild<QLineEdit*>("ChecklistHost")->text() + " " + d->findChild<QLineEdit*>("NoticeHost")->text();
            // An emptied field stores an empty notice host.
            d->findChild<QLineEdit*>("NoticeHost")->clear();  // emptied: no feed
            d->findChild<QPushButton*>("save")->click();
        });
        frame.Command(scx::hub::ID_SETTINGS)->trigger();
        QCOMPARE(shownAgain, QString("db.example:8080 [::1]:8081"));
        QCOMPARE(scx::ReadNoticeHost(), std::string());
    }

    void deletingRows2And5RemovesExactlyThose() {
        scx::test::HubHome env({Answer::Yes});
        CMainFrame frame;
        frame.show();
        using scx::test::SwRowText;
        // A hidden row before them: the list's rows are not the table's.
        scx::hub::CIptView& view = OpenInFrame(
            frame, scx::test::WriteIptRows("pc.ipt", {SwRowText("1", "A", "P1"), SwRowText("99", "A", "hidden"),
                                                      SwRowText("1", "A", "P2"), SwRowText("1", "A", "P3"),
                                                      SwRowText("3", "A", "P4"), SwRowText("1", "A", "P5"),
                                                      SwRowText("0", "A", "P6")}));
        // The hidden type-99 row is missing from the list, so list rows differ from table rows
        // from row 1 on. Column 0 numbers the shown rows with three digits.
        QCOMPARE(Column(view.List(), 4), QStringList({"P1", "P2", "P3", "P4", "P5", "P6"}));
        QCOMPARE(Column(view.List(), 0), QStringList({"001", "002", "003", "004", "005", "006"}));
        QCOMPARE(frame.IptFrames()[0]->windowTitle(), QString("pc.ipt"));
        // List rows 1 and 4 are P2 and P5, which are table rows 2 and 5.
        scx::SelectListItem(1, view.List(), true);
        scx::SelectListItem(4, view.List(), true);
        // The Delete key asks as the menu's 삭제 does.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        view.List().setFocus();
        QTest::keyClick(&view.List(), Qt::Key_Delete);
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"삭제하시겠습니까?"}));
        QCOMPARE(Column(view.List(), 4), QStringList({"P1", "P3", "P4", "P6"}));
        QCOMPARE(frame.IptFrames()[0]->windowTitle(), QString("pc.ipt *"));  // unsaved changes
        // Seven table rows less the two deleted leaves five; the hidden row stays at table index
        // 1, and the window title gains " *".
        QCOMPARE(view.Document().File().SwList().GetRowCount(), 5);
        QCOMPARE(view.Document().File().SwList().GetCell(1, "DISP_PRODUCT"), std::string("hidden"));
        QVERIFY(view.Document().IsModified());

        view.List().clearSelection();
        // With nothing selected, deleting shows a message instead of the confirmation.
        view.OnDelete();
        QCOMPARE(env.prompter.shown.back(), std::string("삭제 프로그램을 선택해 주십시요."));
    }

    void droppingThreeChecklistRowsAsksOnceAndSelectsThem() {
        scx::test::HubHome env({Answer::Yes, Answer::Yes});
        WriteSampleDatabase();
        CMainFrame frame;
        frame.show();
        scx::hub::CIptView& view = OpenInFrame(frame, scx::test::WriteIptFile("pc.ipt", {"A/B"}));
        frame.ShowChecklistDialog();
        scx::hub::CChecklistDlg& checklist = *frame.ChecklistDialog();
        // The search text has surrounding spaces and still finds six results.
        checklist.findChild<QLineEdit*>("program")->setText(" 애크미 ");
        checklist.findChild<QPushButton*>("search")->click();
        scx::hub::CDragSourceList& results = checklist.ResultList();
        QCOMPARE(results.GetItemCount(), 6);
        // Column 4 shows the price grouped with commas, and column 5 shows the same number as
        // plain digits.
        QCOMPARE(results.GetItemText(1, 4), QString("280,000"));
        QCOMPARE(results.GetItemText(1, 5), QString("280000"));
        for (int row : {0, 2, 4}) scx::SelectListItem(row, results, true);

        // DragData returns a new QMimeData, which the unique_ptr owns.
        std::unique_ptr<QMimeData> data(checklist.DragData());
        DropOn(view.List(), *data);
        // Three rows are confirmed with a single prompt. They are appended after the existing row
        // and selected as rows 1 to 3.
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"복사하시겠습니까?"}));
        QCOMPARE(view.List().GetItemCount(), 4);
        QCOMPARE(view.List().SelectedRows(), QList<int>({1, 2, 3}));
        QCOMPARE(Column(view.List(), 1).mid(1), QStringList({"1", "1", "1"}));
        QCOMPARE(Column(view.List(), 4).mid(1), QStringList({"애크미 워드 2016", "애크미 워드 2021", "애크미 슬라이드 2019"}));
        QCOMPARE(view.Document().File().SwList().GetRowText(1),
                 std::string("1\t1001\tAcme Corporation\tAcme Word\t16.0.4266.1001\tWORD.EXE\tword.exe\t애크미\t"
                             "애크미 워드 2016\t250000\t-\t-\t-\t0\t-\t-\t-\t-\t-"));
        QVERIFY(view.Document().IsModified());

        // Rows dragged from one IPT list to another arrive unchanged.
        scx::hub::CIptView& other = OpenInFrame(frame, scx::test::WriteIptFile("other.ipt", {}));
        // DragData builds its data from view's selection, still rows 1 to 3, so the empty other
        // list gets three rows, the first equal to view's row 1.
        std::unique_ptr<QMimeData> copied(view.DragData());
        DropOn(other.List(), *copied);
        QCOMPARE(other.Document().File().SwList().GetRowCount(), 3);
        QCOMPARE(other.Document().File().SwList().GetRowText(0), view.Document().File().SwList().GetRowText(1));

        QMimeData unreadable;
        // Data in the "CHECK" format that is too short is refused with a message.
        unreadable.setData("CHECK", "short");
        DropOn(other.List(), unreadable);
        QCOMPARE(env.prompter.shown.back(), std::string("정보가 부족하여 복사 할 수 없습니다."));
    }

    void aFileSavedHereReadsBackUnchangedApartFromTheEdits() {
        scx::test::HubHome env;
        const std::string path = WriteSamplePc("pc1.ipt");
        // The file's bytes are copied before editing, to compare the decoded text afterwards.
        const std::string original = scx::GetProgramFolder() + "original.ipt";
        scx::test::WriteBytes(original, scx::test::ReadBytes(path));
        CMainFrame frame;
        scx::hub::CIptView& view = OpenInFrame(frame, path);
        scx::test::WhenModal([](QWidget* d) {
            d->findChild<QLineEdit*>("userName")->setText("이영희");
            d->findChild<QPushButton*>("ok")->click();
        });
        view.OnEditUserInfo();
        scx::test::WhenModal([](QWidget* d) { AnswerSwInputDialog(d, "Orion", "PhotoCraft"); });
        view.OnDirectInput();
        QVERIFY(view.Document().IsModified());
        // DoSave writes to the loaded path and clears the modified state.
        QVERIFY(view.Document().DoSave());
        QVERIFY(!view.Document().IsModified());

        // The decoded text: every line as it was, apart from the user row and the added row.
        const QStringList before = RunScx({"decode", QString::fromStdString(original)}).split("\r\n");
        // Both files are decoded and split into CRLF lines for a line-by-line comparison.
        const QStringList after = RunScx({"decode", QString::fromStdString(path)}).split("\r\n");
        const QString oldUser = "총무팀\tPC-GA01\t김철수\t-\t-\t0\t10.0.0.11(00-11-22-33-44-01)";
        const QString newUser = "총무팀\tPC-GA01\t이영희\t-\t-\t0\t10.0.0.11(00-11-22-33-44-01)";
        const QString added = "3\t0\t-\t-\t-\t-\t-\tOrion\tPhotoCraft\t5000\t-\t-\t-\t-\t-\t-\t-\t-\t-";
        // The old user row must occur exactly once, so replacing it changes a single line.
        QCOMPARE(before.count(oldUser), 1);
        QStringList expected;
        // The expected text is the original with the user row replaced and the added row inserted
        // just before the #SWLIST_END line.
        for (const QString& line : before) {
            if (line == "#SWLIST_END") expected << added;
            expected << (line == oldUser ? newUser : line);
        }
        QCOMPARE(after, expected);
        // scx dump and the agent's window read it with the same class.
        QVERIFY(RunScx({"dump", QString::fromStdString(path)}).contains("#SWLIST (lines 7-15, 7 rows)"));
        // The re-read file holds seven rows, the added one included.
        scx::CFileIPT reread;
        QVERIFY(reread.Load(path, true));
        QCOMPARE(reread.SwList().GetRowCount(), 7);
    }

    void theToolbarIsCustomisedAndTheStatusBarShowsTheLocks() {
        scx::test::HubHome env;
        {
            // Built in an inner block so this frame is destroyed before the second one reads the
            // stored choice.
            CMainFrame frame;
            QCOMPARE(frame.ToolBarIds(), std::vector<int>({scx::hub::ID_FILE_NEW, scx::hub::ID_FILE_OPEN, scx::hub::ID_FILE_SAVE,
                                                           scx::hub::ID_FILE_PRINT, scx::hub::ID_APP_ABOUT}));
            scx::test::WhenModal([](QWidget* d) {
                auto* list = d->findChild<QListWidget*>("commands");
                for (int i = 0; i < list->count(); ++i) {
                    const int id = list->item(i)->data(Qt::UserRole).toInt();
                    // The dialog's entries carry command ids in UserRole. Print is unchecked and
                    // the checklist command checked, so the checklist command takes print's place
                    // in the order.
                    if (id == scx::hub::ID_FILE_PRINT) list->item(i)->setCheckState(Qt::Unchecked);
                    if (id == scx::hub::ID_VIEW_CHECKLIST) list->item(i)->setCheckState(Qt::Checked);
                }
                d->findChild<QPushButton*>("ok")->click();
            });
            frame.findChild<QAction*>("customizeToolbar")->trigger();
            QCOMPARE(frame.ToolBarIds(), std::vector<int>({scx::hub::ID_FILE_NEW, scx::hub::ID_FILE_OPEN, scx::hub::ID_FILE_SAVE,
                                                           scx::hub::ID_VIEW_CHECKLIST, scx::hub::ID_APP_ABOUT}));
            QVERIFY(frame.findChild<QToolBar*>("표준")->actions().contains(frame.Command(scx::hub::ID_VIEW_CHECKLIST)));

            auto* indicators = frame.statusBar()->findChild<scx::hub::CKeyStateIndicators*>();
            QVERIFY(indicators);
            // States given as caps, num and scroll; an off state leaves its label empty.
            indicators->Show(scx::platform::KeyLockStates{true, false, true});
            QStringList texts;
            for (const char* name : {"indicatorCaps", "indicatorNum", "indicatorScrl"})
                texts << frame.statusBar()->findChild<QLabel*>(name)->text();
            QCOMPARE(texts, QStringList({"CAP", "", "SCRL"}));
        }
        CMainFrame again;  // the choice is kept
        QCOMPARE(again.ToolBarIds(), std::vector<int>({scx::hub::ID_FILE_NEW, scx::hub::ID_FILE_OPEN, scx::hub::ID_FILE_SAVE,
                                                       scx::hub::ID_VIEW_CHECKLIST, scx::hub::ID_APP_ABOUT}));
    }

    void theAgentIsStartedOnlyFromWhereItStands() {
        scx::test::HubHome env;
        std::vector<QString> started;
        // Records each start request and reports failure, so nothing really runs.
        scx::hub::GetHubDesktop().startProgram = [&](const QString& program) {
            started.push_back(program);
            return false;
        };
        CMainFrame frame;
        frame.UpdateCommands();
        QVERIFY(!frame.Command(scx::hub::ID_RUN_AGENT)->isEnabled());
        // Called directly although the command is disabled. It tries scxagent in the executable's
        // folder and shows that path, a newline and the failure.
        frame.OnRunAgent();  // run anyway: the start reports the missing program
        const QString fallback = QString::fromStdString(scx::platform::ExecutableFolder() + "scxagent");
        QCOMPARE(started, std::vector<QString>({fallback}));
        QCOMPARE(env.prompter.shown.back(), fallback.toStdString() + "\n실행할 수 없습니다.");

        const std::string agent = env.home.File("scxagent");
        // A plain file without execute permission keeps the command disabled; once the owner may
        // execute it, the command is enabled and starts that path.
        scx::test::WriteBytes(agent, "#!/bin/sh\n");
        frame.UpdateCommands();
        QVERIFY(!frame.Command(scx::hub::ID_RUN_AGENT)->isEnabled());  // not executable
        QVERIFY(QFile::setPermissions(QString::fromStdString(agent), QFile::ReadOwner | QFile::ExeOwner));
        frame.UpdateCommands();
        QVERIFY(frame.Command(scx::hub::ID_RUN_AGENT)->isEnabled());
        frame.Command(scx::hub::ID_RUN_AGENT)->trigger();
        QCOMPARE(started.back(), QString::fromStdString(agent));
    }

    // The pictures of the README: the frame with a sample PC's result, the checklist dialog with
    // results, the settings (build/<preset>/test-artifacts/scxhub-ipt.png, scxhub-checklist.png,
    // scxhub-settings.png).
    void screenshots() {
        scx::test::HubHome env;
        WriteSampleDatabase();
        WriteSamplePc("총무팀_김철수_20261211.ipt");
        scx::test::WriteIptFile("영업팀_박민수_20261211.ipt", {"A/B"});
        CMainFrame frame;
        frame.resize(1280, 720);
        frame.show();
        OpenInFrame(frame, scx::GetCheckOutFolder("IPT") + "총무팀_김철수_20261211.ipt");
        // Each grab must give a non-empty result.
        QVERIFY(!scx::test::GrabToPng(frame, "scxhub-ipt").isEmpty());

        frame.ShowChecklistDialog();
        scx::hub::CChecklistDlg& checklist = *frame.ChecklistDialog();
        checklist.findChild<QLineEdit*>("company")->setText("애크미");
        checklist.findChild<QPushButton*>("search")->click();
        scx::SelectListItem(1, checklist.ResultList(), true);
        QVERIFY(!scx::test::GrabToPng(checklist, "scxhub-checklist").isEmpty());

        // Stored before the settings dialog is built, so the picture shows a checklist host.
        scx::WriteChecklistHost("db.example:8080");
        scx::hub::CSettingDlg settings(&frame);
        settings.show();
        QVERIFY(!scx::test::GrabToPng(settings, "scxhub-settings").isEmpty());
    }
};

QTEST_MAIN(TestMainFrame)
#include "TestMainFrame.moc"
