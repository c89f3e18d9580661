// 취합 from the IPT file pane and the total-list window, as an examiner meets them: the run's
// window, what a stop leaves behind, the marks of a fresh total list, the install list and
// "결과작성".
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "core/db/checklist_database.h"
#include "core/docs/file_rst.h"
#include "core/docs/file_tls.h"
#include "core/text_util.h"
#include "hub/result/aggregation_run.h"
#include "hub/shell/ui/aggregate_command.h"
#include "hub/shell/ui/file_view.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/make_tls_dlg.h"
#include "hub/shell/ui/tls_doc.h"
#include "hub/shell/ui/tls_frame.h"
#include "hub/shell/ui/tls_view.h"
#include "hub_test_env.h"
#include "platform/file.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/record_builders.h"
#include "widgets/scx_list_ctrl.h"

using scx::hub::CMainFrame;
using scx::hub::CMakeTlsDlg;
using Answer = scx::Prompter::Answer;

namespace {

// Writes package.dat in the program folder with one package and its one sub entry. Tests that call
// it do not get the question asked when that file is missing, which
// withoutThePackageFileTheAnswerDecides checks.
void WritePackageFile() {
    scx::test::WriteRecordFile(scx::GetProgramFolder() + "package.dat",
                               scx::test::RecordText({{"#HEADER", {"1"}},
                                                      {"#PACKAGE", {"9000\tSuite Co\tSuite\t0\t-\t-\t-\t1;2"}},
                                                      {"#SUB", {"9000\tFull\t900000\t1;2;"}}}));
}

// Inspection results pc1.ipt … pcN.ipt in CheckOut/IPT, each with two programs.
void WriteInspections(int count) {
    // Every file shares Acme/Word and has its own Orion/PC<i>. A merge of N files therefore gives
    // the shared program once with N installs, plus one program per PC.
    for (int i = 1; i <= count; ++i)
        scx::test::WriteIptFile("pc" + std::to_string(i) + ".ipt", {"Acme/Word", "Orion/PC" + std::to_string(i)});
}

// Selects the pane's rows of those names.
void SelectInPane(CMainFrame& frame, const QStringList& names) {
    scx::CScxListCtrl& pane = frame.IptFileView().List();
    // Earlier selection is cleared first. Each row whose column-0 name is listed is then added to
    // the selection, and names not in the pane are ignored.
    pane.clearSelection();
    for (int row = 0; row < pane.GetItemCount(); ++row)
        if (names.contains(pane.GetItemText(row, 0))) scx::SelectListItem(row, pane, true);
}

// What the run's window showed when it ended.
struct RunSeen {
    // Copied from the window's labels in its finished handler, since the tests read them after
    // Aggregate has returned.
    QString status, count, percent;
    // Stays -1 if finished never fired.
    int result = -1;
    scx::AggregationOutcome outcome{};
};

// Triggers 취합 of the pane; `during` runs on the window whenever it has shown a file's progress.
RunSeen Aggregate(CMainFrame& frame, std::function<void(CMakeTlsDlg&, int index)> during = {}) {
    RunSeen seen;
    // The first modal window must be the run's window; any other stops the whole test process and
    // names its title.
    scx::test::WhenModal([&seen, during](QWidget* modal) {
        auto* dialog = qobject_cast<CMakeTlsDlg*>(modal);
        if (!dialog) qFatal("not the run's window: %s", qPrintable(modal->windowTitle()));
        // The dialog is the connection's context, so the hook goes away with the window; the
        // signal's second argument is ignored.
        if (during)
            QObject::connect(dialog, &CMakeTlsDlg::progressShown, dialog,
                             [dialog, during](int index, int) { during(*dialog, index); });
        // seen is captured by reference and filled only when finished fires, so the run's window
        // has to close inside the trigger call below for Aggregate to return filled values.
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog, &seen](int result) {
            seen.status = dialog->findChild<QLabel*>("status")->text();
            seen.count = dialog->findChild<QLabel*>("count")->text();
            seen.percent = dialog->findChild<QLabel*>("percent")->text();
            seen.result = result;
            seen.outcome = dialog->Outcome();
        });
    });
    // Command 26800 of the IPT pane is the one these tests enable by selecting files and trigger
    // for 취합.
    frame.IptFileView().Command(26800)->trigger();
    return seen;
}

scx::hub::CTlsFrame* ActiveTotalList(CMainFrame& frame) {
    // Null when no sub-window is active or the active one is not a total-list frame; the tests use
    // this to assert that no window opened.
    return qobject_cast<scx::hub::CTlsFrame*>(frame.MdiArea().activeSubWindow());
}

QStringList Column(const scx::CScxListCtrl& list, int column) {
    QStringList texts;
    // Texts in the order the list shows its rows, so after a header sort they follow the sort.
    for (int row = 0; row < list.GetItemCount(); ++row) texts << list.GetItemText(row, column);
    return texts;
}

QList<int> Marks(const scx::CScxListCtrl& list) {
    QList<int> marks;
    // One GetCheck value per shown row: 0 for unmarked and 1 for marked in these tests.
    for (int row = 0; row < list.GetItemCount(); ++row) marks << list.GetCheck(row);
    return marks;
}

// A total list in CheckOut/TLS: PCs 0-2 brand, 3-4 assembled; software 0 free on four PCs,
// 1 commercial on one, 2 an operating system on all five, 3 from the user checklist (GUBUN 2),
// 4 hidden (GUBUN 99).
std::string WriteTotalList(const std::string& name) {
    std::vector<std::string> pcs, records;
    for (int u = 0; u < 5; ++u) {
        // The seventh field is "0" for u 0-2 and "1" for u 3-4; the install list shows these as
        // 브랜드 and 조립.
        pcs.push_back(std::to_string(u) + "\t총무팀\tPC-0" + std::to_string(u) + "\t사용자" + std::to_string(u) +
                      "\t-\t-\t" + (u < 3 ? "0" : "1") + "\t10.0.0." + std::to_string(u));
        // Software 2 gets a win.exe record on every one of the five PCs.
        records.push_back(std::to_string(u) + "\t2\twin.exe\tC:\\Windows\\\t-\t-\t-");
        // Software 0 gets view.exe on PCs 0-3. The last field differs per PC and shows in column 7
        // of the install list.
        if (u < 4) records.push_back(std::to_string(u) + "\t0\tview.exe\tC:\\View\\\t2026-12-01\t-\t2026-01-0" +
                                     std::to_string(u + 1));
    }
    // Software 1 on PC 1 carries KEY-1, the key the install list shows in column 9.
    records.push_back("1\t1\tsuite.exe\tC:\\Suite\\\t-\tKEY-1\t-");
    // Tool's only record, on PC 2; a result made without Tool marked leaves it out of the history
    // count.
    records.push_back("2\t3\ttool.exe\t-\t-\t-\t-");
    // The second field is GUBUN. The GUBUN 99 row does not appear in the window, which lists four
    // rows numbered 001-004.
    std::vector<std::string> software = {
        "0\t1\t1\tFree Co\tViewer\t0\t4\t-\t2\t-\t-\t-", "1\t1\t2\tPay Co\tSuite\t900\t1\t-\t0\t-\t-\t-",
        "2\t1\t3\tMicrosoft\tWindows 11 Pro\t0\t5\tOS\t0\t-\t-\t-", "3\t2\t0\tRaw\tTool\t0\t1\t-\t1\t-\t-\t-",
        "4\t99\t0\tHidden\tRow\t0\t0\t-\t1\t-\t-\t-"};
    // Makes sure the check-out folders exist before the file is written into TLS.
    scx::EnsureCheckOutFolders(false);
    const std::string path = scx::GetCheckOutFolder("TLS") + name;
    scx::test::WriteRecordFile(path, scx::test::RecordText({{"#HEADER", {"2"}},
                                                            {"#USERINFO", pcs},
                                                            {"#SWLIST", software},
                                                            {"#PCHISTORY", records},
                                                            {"#KEYLIST", {}}}));
    return path;
}

// A total list of five PCs with two programs the scan found without identifying them: Nova Paint
// on three PCs (one of them twice), 까치 메모 on one; and Zipster, which the checklist knows.
std::string WriteTotalListWithUnknowns(const std::string& name) {
    std::vector<std::string> pcs;
    // Five PCs of one team, each with its seventh field set to "0".
    for (int u = 0; u < 5; ++u)
        pcs.push_back(std::to_string(u) + "\t영업팀\tPC-0" + std::to_string(u) + "\t사용자" + std::to_string(u) +
                      "\t-\t-\t0\t10.0.1." + std::to_string(u));
    scx::EnsureCheckOutFolders(false);
    const std::string path = scx::GetCheckOutFolder("TLS") + name;
    // Nova Paint records fall on PC 0 (twice, in two folders), PC 1 and PC 3: three PCs and four
    // installs, the 3 and 4 the unknown list shows. 까치 메모 has one record, on PC 4. The #KEYLIST
    // fields reappear in the written proposals.
    scx::test::WriteRecordFile(
        path, scx::test::RecordText(
                  {{"#HEADER", {"2"}},
                   {"#USERINFO", pcs},
                   {"#SWLIST", {"0\t1\t1052\t블루핀랩스\t집스터 6\t0\t5\t-\t1\t-\t-\t-",
                                "1\t2\t0\tNova Works\tNova Paint\t0\t4\t-\t-\t-\t-\t-",
                                "2\t2\t0\tKkachi Soft\t까치 메모\t0\t1\t-\t-\t-\t-\t-"}},
                   {"#PCHISTORY", {"0\t1\tnovapaint.exe\tC:\\Program Files\\Nova\\\t-\t-\t-",
                                   "0\t1\tnovapaint.exe\tD:\\Nova\\\t-\t-\t-",
                                   "1\t1\tnovapaint.exe\tC:\\Program Files\\Nova\\\t-\t-\t-",
                                   "3\t1\tnovapaint.exe\tC:\\Program Files\\Nova\\\t-\t-\t-",
                                   "4\t2\tkmemo.exe\tC:\\Kkachi\\\t-\t-\t-"}},
                   {"#KEYLIST", {"Nova Works\tNova Paint\t4\tNovaPaint.exe\tnovapaint.exe",
                                 "Kkachi Soft\t까치 메모\t2\tKMemo.exe\tkmemo.exe"}}}));
    return path;
}

// The data folder's checklist, which now knows 까치 메모 2.
void WriteCheckListKnowingKkachiMemo() {
    // Writes windowchecklist.dat to the program folder with a row for Kkachi Soft's 까치 메모 2. The
    // unknown view then shows that program as 확인됨, and no proposal is written for it.
    scx::test::WriteRecordFile(
        scx::GetProgramFolder() + "windowchecklist.dat",
        scx::test::RecordText({{"#HEADER", {"1"}},
                               {"#CHECKLIST", {"1090\tKkachi Soft\t까치 메모\t2\tKMemo.exe\tkmemo.exe\t까치소프트\t"
                                               "까치 메모 2\t0\t1\t90\t까치 메모\t1\t-"}}}));
}

scx::hub::CTlsView& OpenTotalList(CMainFrame& frame, const std::string& path) {
    // qobject_cast gives null when OpenDocumentFile returns no total-list frame, as for a file
    // that does not load; the test process then stops and names the path.
    auto* window = qobject_cast<scx::hub::CTlsFrame*>(frame.OpenDocumentFile(QString::fromStdString(path)));
    if (!window) qFatal("%s did not open", path.c_str());
    return window->View();
}

}  // namespace

class TestTotalListWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Runs after each test function. A modal window left open is closed and fails the test
        // with its title, and the checklist database is released however the test ended.
        if (const QString title = scx::test::CloseLeftModal(); !title.isEmpty())
            QFAIL(qPrintable("a modal window was left open: " + title));
        scx::ReleaseCheckListDatabase();
    }

    void threeFilesAreAggregatedAndTheTotalListOpens() {
        scx::test::HubHome env;
        WritePackageFile();
        WriteInspections(3);
        CMainFrame frame;
        frame.show();
        // Disabled on the IPT pane until a file is selected; the RST pane's command stays disabled
        // under the same selection.
        QVERIFY(!frame.IptFileView().Command(26800)->isEnabled());  // nothing selected
        SelectInPane(frame, {"pc1.ipt", "pc2.ipt", "pc3.ipt"});
        QVERIFY(frame.IptFileView().Command(26800)->isEnabled());
        QVERIFY(!frame.RstFileView().Command(26800)->isEnabled());

        RunSeen seen = Aggregate(frame);
        // The save dialog is asked exactly once, for a .tls in the TLS check-out folder, proposing
        // a name of eight digits, an underscore and six digits.
        QCOMPARE(env.saveRequests.size(), size_t(1));
        const scx::hub::SaveFileRequest& asked = env.saveRequests[0];
        QCOMPARE(asked.folder, QString::fromStdString(scx::GetCheckOutFolder("TLS")));
        QCOMPARE(asked.defaultSuffix, QString("tls"));
        QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}$").match(asked.proposedName).hasMatch(), qPrintable(asked.proposedName));
        // All three files merged: count 3/3, 100.00%, the completion status, and no message shown.
        QCOMPARE(seen.count, QString("3/3"));
        QCOMPARE(seen.percent, QString("100.00%"));
        QCOMPARE(seen.status, QString("취합 완료"));
        QCOMPARE(seen.result, int(QDialog::Accepted));
        QVERIFY(env.prompter.shown.empty());

        // The new file's path is the dialog's folder plus the proposed name plus .tls, relying on
        // the folder ending in its separator, as GetCheckOutFolder plus a name does elsewhere
        // here.
        const std::string path = (asked.folder + asked.proposedName + ".tls").toStdString();
        scx::hub::CTlsFrame* window = ActiveTotalList(frame);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), asked.proposedName + ".tls");
        const scx::CFileTLS& total = window->Document().File();
        QCOMPARE(total.GetPath(), path);
        QCOMPARE(total.Header().GetCell(0, "ScrutinexVer"), std::string("2"));
        // One PC row per merged file.
        QCOMPARE(total.UserInfo().GetRowCount(), 3);
        // Typed-in programs (GUBUN 3): Word once with three installs, one Orion program per PC (in
        // the pane's order, which is the folder's).
        QStringList programs = Column(window->View().SoftwareList(), 4);
        // The shared program comes first; the per-PC programs are sorted so the check does not
        // rest on their order.
        QCOMPARE(programs.takeFirst(), QString("Word"));
        programs.sort();
        QCOMPARE(programs, QStringList({"PC1", "PC2", "PC3"}));
        // Column 5 counts: 3 for the shared program and 1 for each PC's own.
        QCOMPARE(Column(window->View().SoftwareList(), 5), QStringList({"3", "1", "1", "1"}));

        // Writing over the total list its window holds is refused before any run.
        scx::hub::GetHubDesktop().chooseSaveFile = [&](const scx::hub::SaveFileRequest&) {
            return QString::fromStdString(path);
        };
        frame.IptFileView().Command(26800)->trigger();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({path + "\n다른 창에서 열려 있는 파일에는 저장할 수 없습니다."}));
    }

    // A total list held by another program cannot be written: the run says why and opens nothing.
    void aTargetHeldElsewhereEndsTheRunWithTheReason() {
        scx::test::HubHome env;
        WritePackageFile();
        WriteInspections(2);
        // holder loads the same file and keeps it, so the run cannot write over it.
        const std::string path = WriteTotalList("held.tls");
        scx::CFileTLS holder;
        QVERIFY(holder.Load(path, true));
        scx::hub::GetHubDesktop().chooseSaveFile = [&](const scx::hub::SaveFileRequest&) {
            return QString::fromStdString(path);
        };
        CMainFrame frame;
        SelectInPane(frame, {"pc1.ipt", "pc2.ipt"});
        RunSeen seen = Aggregate(frame);
        // The run's window ends Rejected with outcome SaveFailed and status 저장실패. Its one message
        // starts with "MAKE TLS FAIL." and two line breaks before the reason.
        QCOMPARE(seen.result, int(QDialog::Rejected));
        QCOMPARE(seen.outcome, scx::AggregationOutcome::SaveFailed);
        QCOMPARE(seen.status, QString("저장실패"));
        QCOMPARE(env.prompter.shown.size(), size_t(1));
        QVERIFY2(env.prompter.shown[0].starts_with("MAKE TLS FAIL.\r\n\r\n"), env.prompter.shown[0].c_str());
        QVERIFY(frame.MdiArea().subWindowList().isEmpty());
        // holder's content still has the five PCs that WriteTotalList wrote.
        QCOMPARE(holder.UserInfo().GetRowCount(), 5);
    }

    void withoutThePackageFileTheAnswerDecides_data() {
        // false answers 아니요 and the run goes on; true answers 예 and the command ends.
        QTest::addColumn<bool>("stop");
        QTest::newRow("아니요 aggregates") << false;
        QTest::newRow("예 ends the command") << true;
    }
    void withoutThePackageFileTheAnswerDecides() {
        QFETCH(bool, stop);
        // HubHome is given the one scripted answer that the package question gets.
        scx::test::HubHome env({stop ? Answer::Yes : Answer::No});
        WriteInspections(2);
        CMainFrame frame;
        SelectInPane(frame, {"pc1.ipt", "pc2.ipt"});
        if (stop) {
            // No run window opens when 예 ends the command, so the command is triggered without
            // Aggregate's hook.
            frame.IptFileView().Command(26800)->trigger();
        } else {
            RunSeen seen = Aggregate(frame);
            QCOMPARE(seen.result, int(QDialog::Accepted));
        }
        // The question is shown once either way, and the save dialog follows it only when the run
        // goes on.
        QCOMPARE(env.prompter.shown, std::vector<std::string>({std::string(scx::kAskStopWithoutPackages)}));
        QCOMPARE(env.saveRequests.size(), size_t(stop ? 0 : 1));
        QCOMPARE(ActiveTotalList(frame) != nullptr, !stop);
        if (!stop) QCOMPARE(ActiveTotalList(frame)->Document().File().UserInfo().GetRowCount(), 2);
    }

    void anUnreadableFileIsToldOnceAndTheOthersAreMerged() {
        scx::test::HubHome env;
        WritePackageFile();
        WriteInspections(2);
        // Plain text, not a record file, placed between two good files in the selection.
        scx::test::WriteBytes(scx::GetCheckOutFolder("IPT") + "broken.ipt", "not a record file");
        CMainFrame frame;
        SelectInPane(frame, {"pc1.ipt", "broken.ipt", "pc2.ipt"});
        RunSeen seen = Aggregate(frame);
        QCOMPARE(seen.result, int(QDialog::Accepted));
        // Reported once as "IPT open fail."; the run still ends Accepted, with the two good files'
        // PCs.
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"IPT open fail."}));
        QVERIFY(ActiveTotalList(frame));
        QCOMPARE(ActiveTotalList(frame)->Document().File().UserInfo().GetRowCount(), 2);
    }

    // 취소 while the second of five files is merged: the run ends after that file, Enter and Esc
    // having done nothing; no file, no window.
    void cancellingDuringTheSecondFileWritesNothing() {
        scx::test::HubHome env;
        WritePackageFile();
        WriteInspections(5);
        CMainFrame frame;
        frame.show();
        SelectInPane(frame, {"pc1.ipt", "pc2.ipt", "pc3.ipt", "pc4.ipt", "pc5.ipt"});
        bool stayedOpen = false;
        RunSeen seen = Aggregate(frame, [&](CMakeTlsDlg& dialog, int index) {
            // At the signal with index 1, Escape and Return are sent and the window is checked to
            // be still open. At index 2 the 취소 button is clicked.
            if (index == 1) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                QTest::keyClick(&dialog, Qt::Key_Return);
                stayedOpen = dialog.isVisible();
            }
            if (index == 2) dialog.findChild<QPushButton*>("cancel")->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(seen.result, int(QDialog::Rejected));
        QCOMPARE(seen.outcome, scx::AggregationOutcome::Cancelled);
        // The count label stops at 2/5.
        QCOMPARE(seen.count, QString("2/5"));
        // The save dialog was still asked before the run, but no file exists at the path it
        // proposed.
        QVERIFY(!scx::platform::FileExists((env.saveRequests[0].folder + env.saveRequests[0].proposedName + ".tls").toStdString()));
        QVERIFY(frame.MdiArea().subWindowList().isEmpty());
        QVERIFY(env.prompter.shown.empty());
    }

    void aFreshTotalListMarksAllButUserChecklistRowsAndListsInstalls() {
        scx::test::HubHome env;
        const std::string path = WriteTotalList("t.tls");
        CMainFrame frame;
        frame.show();
        scx::hub::CTlsView& view = OpenTotalList(frame, path);
        scx::CScxListCtrl& software = view.SoftwareList();
        // Four of the five software rows are shown; the GUBUN 99 row is not.
        QCOMPARE(Column(software, 0), QStringList({"001", "002", "003", "004"}));
        QCOMPARE(Column(software, 4), QStringList({"Viewer", "Suite", "Windows 11 Pro", "Tool"}));
        QCOMPARE(Column(software, 2), QStringList({"프리", "상용", "상용", "쉐어"}));
        // Tool, the user-checklist row (GUBUN 2), is the one row left unmarked.
        QCOMPARE(Marks(software), QList<int>({1, 1, 1, 0}));
        // The install list starts hidden.
        QVERIFY(!view.InstallList().isVisibleTo(&view));

        // The same file again, dropped on the frame, brings its window forward: the document
        // holds the file.
        QMdiSubWindow* window = frame.MdiArea().activeSubWindow();
        // An IPT window is opened after the total list, so the drop below is checked against a
        // frame that already holds two windows.
        frame.OpenDocumentFile(QString::fromStdString(scx::test::WriteIptFile("pc.ipt", {"A/B"})));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = frame.rect().center();
        // A drag-enter is sent before the drop, in the order a real drag delivers them.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &drop);
        // The drop activates the existing window and opens no third one.
        QCOMPARE(frame.MdiArea().activeSubWindow(), window);
        QCOMPARE(frame.MdiArea().subWindowList().size(), 2);

        // OnInstallList toggles the pane: this call shows it, and the call further down hides it.
        view.OnInstallList();
        QVERIFY(view.InstallList().isVisibleTo(&view));
        QCOMPARE(view.InstallList().GetItemCount(), 0);  // nothing selected
        // Row 0 is the free program, installed on PC-00 to PC-03. Column 10 shows 조립 for PC-03,
        // whose seventh field is 1.
        scx::SelectListItem(0, software, true);
        QCOMPARE(Column(view.InstallList(), 3), QStringList({"PC-00", "PC-01", "PC-02", "PC-03"}));
        QCOMPARE(Column(view.InstallList(), 10), QStringList({"브랜드", "브랜드", "브랜드", "조립"}));
        QCOMPARE(view.InstallList().GetItemText(1, 7), QString("2026-01-02"));
        // A second selected row empties the install list, which fills only for a single selected
        // row.
        scx::SelectListItem(1, software, true);  // two rows: no install list
        QCOMPARE(view.InstallList().GetItemCount(), 0);
        software.clearSelection();
        scx::SelectListItem(1, software, true);
        // Only row 1 is selected: its one install, on PC-01, with KEY-1 in column 9.
        QCOMPARE(Column(view.InstallList(), 9), QStringList({"KEY-1"}));
        view.OnInstallList();
        QVERIFY(!view.InstallList().isVisibleTo(&view));

        // Space on the focused row toggles its mark.
        software.setFocus();
        // Row 3 is Tool, the one unmarked row, so the Space press marks all four.
        software.setCurrentIndex(software.model()->index(3, 0));
        QTest::keyClick(&software, Qt::Key_Space);
        QCOMPARE(Marks(software), QList<int>({1, 1, 1, 1}));
    }

    void aTotalListThatDoesNotLoadOpensNoWindow() {
        scx::test::HubHome env;
        scx::EnsureCheckOutFolders(false);
        const std::string path = scx::GetCheckOutFolder("TLS") + "broken.tls";
        scx::test::WriteBytes(path, "not a record file");
        CMainFrame frame;
        // The open dialog is replaced to pick the broken file. ID_FILE_OPEN reports it with "Open
        // Fail!!!" and opens no window for it.
        scx::hub::GetHubDesktop().chooseOpenFile = [&](const QString&, const QString&) { return QString::fromStdString(path); };
        frame.Command(scx::hub::ID_FILE_OPEN)->trigger();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"Open Fail!!!"}));
        QVERIFY(frame.MdiArea().subWindowList().isEmpty());
    }

    // RIGHT_CNT: a free program counts its installs, a commercial one 0, an operating system its
    // brand PCs; PC_COUNT is the number of PCs.
    void theResultIsMadeFromTheMarkedRows() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        scx::hub::CTlsView& view = OpenTotalList(frame, WriteTotalList("t.tls"));
        // Made from the three marked rows.
        std::unique_ptr<scx::CFileRST> result = view.MakeResult();
        QVERIFY(result);
        QCOMPARE(result->Header().GetCell(0, "ScrutinexVer"), std::string("2"));
        QCOMPARE(result->SwList().GetRowCount(), 3);
        QStringList rights;
        for (int i = 0; i < 3; ++i)
            rights << QString::fromStdString(result->SwList().GetCell(i, "PRODUCT") + "=" +
                                             result->SwList().GetCell(i, "RIGHT_CNT"));
        // The free program with four install records gives 4, the commercial one 0, and the
        // operating system 3, for brand PCs 0-2.
        QCOMPARE(rights, QStringList({"Viewer=4", "Suite=0", "Windows 11 Pro=3"}));
        QCOMPARE(result->UserInfo().GetRowCount(), 5);
        QCOMPARE(result->BaseInfo().GetCell(0, "PC_COUNT"), std::string("5"));
        // 4 view.exe, 1 suite.exe and 5 win.exe records make 10; Tool's record stays out because
        // Tool is unmarked.
        QCOMPARE(result->PcHistory().GetRowCount(), 4 + 1 + 5);

        // Unmarking takes a row out; the marks follow the rows through a header sort.
        view.SoftwareList().ToggleCheck(1);
        view.SoftwareList().SortByColumn(4);  // Suite, Tool, Viewer, Windows 11 Pro
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"Suite", "Tool", "Viewer", "Windows 11 Pro"}));
        // After the sort, the marked rows sit at shown positions 2 and 3. MarkedSwRows still gives
        // 0 and 2, the rows as the file lists them, so the result's second program is the
        // operating system.
        QCOMPARE(view.MarkedSwRows(), std::vector<int>({0, 2}));
        QCOMPARE(view.MakeResult()->SwList().GetCell(1, "PRODUCT"), std::string("Windows 11 Pro"));
    }

    void makingAResultOpensItsWindowOrSaysNothingIsMarked() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        scx::hub::CTlsView& view = OpenTotalList(frame, WriteTotalList("t.tls"));
        QMdiSubWindow* totalWindow = frame.MdiArea().activeSubWindow();
        // With marks in place, the button opens the result in a second sub-window, makes it active
        // and shows no message.
        view.findChild<QPushButton*>("makeResult")->click();
        QCOMPARE(frame.MdiArea().subWindowList().size(), 2);
        QVERIFY(frame.MdiArea().activeSubWindow() != totalWindow);
        QVERIFY(env.prompter.shown.empty());

        frame.MdiArea().setActiveSubWindow(totalWindow);
        // With all marks cleared, MakeResult gives null, and the button reports it instead of
        // opening a window.
        for (int row = 0; row < view.SoftwareList().GetItemCount(); ++row) view.SoftwareList().SetCheck(row, 0);
        QVERIFY(!view.MakeResult());
        view.findChild<QPushButton*>("makeResult")->click();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"선택된 항목이 없습니다."}));
        QCOMPARE(frame.MdiArea().subWindowList().size(), 2);
    }

    void nothingSelectedIsToldAfterTheSaveDialog() {
        scx::test::HubHome env;
        WritePackageFile();
        CMainFrame frame;
        // With an empty file list the save dialog is still asked, and the nothing-to-aggregate
        // message follows it.
        scx::hub::AggregateInspectionFiles(frame, {});
        QCOMPARE(env.saveRequests.size(), size_t(1));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"취합할 대상이 없습니다."}));
    }

    // 미확인 SW: the ranking instead of the software list, what the database knows marked, and the
    // proposals written where the save dialog says; the button again brings the software list back.
    void theUnknownSoftwareViewRanksAndSavesProposals() {
        scx::test::HubHome env;
        WriteCheckListKnowingKkachiMemo();
        CMainFrame frame;
        scx::hub::CTlsView& view = OpenTotalList(frame, WriteTotalListWithUnknowns("u.tls"));
        frame.show();
        auto* button = view.findChild<QPushButton*>("unknownSoftware");
        auto* save = view.findChild<QPushButton*>("saveProposals");
        // The proposals button is hidden until the unknown list is shown.
        QVERIFY(button && save && !save->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(view.IsUnknownListShown() && view.UnknownList().isVisible() && !view.SoftwareList().isVisible());
        // While the unknown list is shown, the result button is disabled.
        QVERIFY(save->isVisible() && !view.findChild<QPushButton*>("makeResult")->isEnabled());
        QCOMPARE(Column(view.UnknownList(), 4), QStringList({"Nova Paint", "까치 메모"}));
        // Nova Paint: PCs 0, 1 and 3 make 3, and with PC 0's two records there are 4 installs. 까치
        // 메모 has 1 and 1.
        QCOMPARE(Column(view.UnknownList(), 1), QStringList({"3", "1"}));
        QCOMPARE(Column(view.UnknownList(), 2), QStringList({"4", "1"}));
        // 까치 메모 reads 확인됨 because the data folder's checklist knows it; Nova Paint shows "-".
        QCOMPARE(Column(view.UnknownList(), 7), QStringList({"-", "확인됨"}));
        // Column 8 joins the first record's folder and file name.
        QCOMPARE(view.UnknownList().GetItemText(0, 8), QString("C:\\Program Files\\Nova\\novapaint.exe"));

        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(env.saveRequests.size(), size_t(1));
        // The proposed name takes the base name of u.tls; the file is read back from the TLS
        // folder next to it.
        QCOMPARE(env.saveRequests[0].proposedName, QString("u_미확인SW"));
        QCOMPARE(env.saveRequests[0].defaultSuffix, QString("tsv"));
        const std::string written = scx::test::ReadBytes(scx::GetCheckOutFolder("TLS") + "u_미확인SW.tsv");
        // Nova Paint's proposal line carries its #KEYLIST fields; 까치 메모, already in the checklist,
        // gets no line.
        QVERIFY(written.find("\n-\tNova Works\tNova Paint\t4\tNovaPaint.exe\tnovapaint.exe\t-") != std::string::npos);
        QVERIFY(written.find("KMemo") == std::string::npos);
        QCOMPARE(env.prompter.shown.size(), size_t(1));  // saying where the file went
        QVERIFY(env.prompter.shown[0].find("u_미확인SW.tsv\n제안 파일을 저장하였습니다.") != std::string::npos);

        QTest::mouseClick(button, Qt::LeftButton);
        // The second click brings the software list back, hides the proposals button and enables
        // the result button again.
        QVERIFY(!view.UnknownList().isVisible() && view.SoftwareList().isVisible() && !save->isVisible());
        QVERIFY(view.findChild<QPushButton*>("makeResult")->isEnabled());
    }

    // A proposals file that cannot be written says where and why.
    void aProposalsFileThatCannotBeWrittenIsTold() {
        scx::test::HubHome env;
        CMainFrame frame;
        scx::hub::CTlsView& view = OpenTotalList(frame, WriteTotalListWithUnknowns("u.tls"));
        scx::hub::GetHubDesktop().chooseSaveFile = [&](const scx::hub::SaveFileRequest&) {
            // The chosen path lies in a folder that does not exist, so writing fails.
            return QString::fromStdString(env.home.File("no/such/folder/p.tsv"));
        };
        // The handlers are called directly, without showing the frame.
        view.OnUnknownSoftware();
        view.OnSaveProposals();
        QCOMPARE(env.prompter.shown.size(), size_t(1));
        QVERIFY2(env.prompter.shown[0].find("제안 파일을 저장하지 못하였습니다.") != std::string::npos,
                 env.prompter.shown[0].c_str());
    }

    // The pictures of the README (build/<preset>/test-artifacts/scxhub-make-tls.png,
    // scxhub-tls.png, scxhub-tls-unknown.png): the run's window at the third of five files, the
    // total list with the install list of its first program, and another total list's 미확인 SW.
    void screenshots() {
        scx::test::HubHome env;
        WritePackageFile();
        const scx::IptUserInfo users[] = {{"총무팀", "PC-GA01", "김철수", 0}, {"총무팀", "PC-GA02", "이영희", 0},
                                          {"영업팀", "PC-SA01", "박민수", 1}, {"영업팀", "PC-SA02", "최지원", 0},
                                          {"개발팀", "PC-DV01", "정하늘", 1}};
        // quiet is given to AddDirectInput in place of the home's prompter.
        scx::test::ScriptedPrompter quiet;
        scx::EnsureCheckOutFolders(false);
        for (int i = 0; i < 5; ++i) {
            scx::CFileIPT file;
            scx::InitNewIpt(file, users[i]);
            std::vector<std::pair<std::string, std::string>> programs = {
                {"Microsoft", i == 2 ? "Windows 10 Home" : "Windows 11 Pro"}, {"애크미", "애크미 워드 2021"},
                {"오리온", "포토크래프트"}, {"한빛소프트", i < 3 ? "한빛 오피스 2024" : "한빛 뷰어"}};
            for (const auto& [company, program] : programs)
                scx::AddDirectInput(file, {company, program, "1000", "app.exe", "C:\\Program Files\\" + company}, quiet);
            // Saved into CheckOut/IPT under the group and user names, where the pane lists them.
            file.SaveAs(scx::GetCheckOutFolder("IPT") + users[i].groupName + "_" + users[i].userName + "_20261211.ipt", true);
        }
        CMainFrame frame;
        frame.resize(1280, 720);
        frame.show();
        // All five files are selected for the run.
        frame.IptFileView().List().selectAll();
        QString grabbed;
        RunSeen seen = Aggregate(frame, [&](CMakeTlsDlg& dialog, int index) {
            // The run's window is grabbed at the signal with index 3.
            if (index == 3) grabbed = scx::test::GrabToPng(dialog, "scxhub-make-tls");
        });
        QCOMPARE(seen.result, int(QDialog::Accepted));
        QVERIFY(!grabbed.isEmpty());
        scx::hub::CTlsView& view = ActiveTotalList(frame)->View();
        // The install list is shown and filled for the first program before the frame is grabbed.
        view.OnInstallList();
        scx::SelectListItem(0, view.SoftwareList(), true);
        QVERIFY(!scx::test::GrabToPng(frame, "scxhub-tls").isEmpty());

        WriteCheckListKnowingKkachiMemo();
        // A second total list, with unknown programs, opens in its own window, which is maximized
        // before its unknown view is grabbed.
        frame.OpenDocumentFile(QString::fromStdString(WriteTotalListWithUnknowns("영업팀_20261212.tls")));
        ActiveTotalList(frame)->showMaximized();
        ActiveTotalList(frame)->View().OnUnknownSoftware();
        QVERIFY(!scx::test::GrabToPng(frame, "scxhub-tls-unknown").isEmpty());
    }
};

QTEST_MAIN(TestTotalListWindow)
#include "TestTotalListWindow.moc"
