/*
 * Runs the DB update dialog through exec against a local HTTP server, inside a temporary home
 * folder. The tests check the order of progress steps, the status texts, that Enter and Esc cannot
 * end a running update, and that the dialog closes by itself about a second after success. They
 * also check which single message ends a failed run, and that a held DbUpdateLock stops the update
 * before any request reaches the server.
 */
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/dbupdate/checklist_database_files.h"
#include "core/db/checklist_database.h"
#include "core/settings/scx_setting.h"
#include "widgets/db_update_dlg.h"
#include "platform/folders.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_http_server.h"

using scx::CDbUpdateDlg;

class TestDbUpdateDlg : public QObject {
    Q_OBJECT

    static scx::DbUpdateConfig ConfigFor(const std::string& hostPort) {
        // The host goes through the stored settings, so the dialog gets its configuration the way
        // a real run builds it.
        scx::WriteChecklistHost(hostPort);
        return scx::DbUpdateConfigFromSettings();
    }

private slots:
    void runsTheStepsAndClosesByItself() {
        scx::test::TempHome home;
        scx::test::TestHttpServer server;
        server.ServeSampleDatabase();
        scx::CheckListDatabaseFiles databases;
        scx::test::ScriptedPrompter prompter;
        CDbUpdateDlg dialog(CDbUpdateDlg::Variant::Workstation, ConfigFor(server.HostPort()), databases, prompter);
        auto* progress = dialog.findChild<QProgressBar*>("progress");
        auto* status = dialog.findChild<QLabel*>("status");
        // The Workstation variant has its own preparing text. The Agent variant's text is checked
        // below.
        QCOMPARE(status->text(), QString("DB 업데이트를 준비 중입니다"));
        QCOMPARE(dialog.windowTitle(), QString("DB UPDATE"));

        QList<int> steps;
        QString statusAtStep3;
        // Every progress value is recorded in the order it is set.
        connect(progress, &QProgressBar::valueChanged, this, [&](int step) {
            steps << step;
            if (step != 3) return;
            // A zero-delay timer runs once the value has been shown, while exec's event loop is
            // still going.
            QTimer::singleShot(0, this, [&] {  // once the step is shown
                statusAtStep3 = status->text();
                // Enter and Esc do not end the window.
                QTest::keyClick(&dialog, Qt::Key_Escape);
                QTest::keyClick(&dialog, Qt::Key_Return);
                scx::test::GrabToPng(dialog, "db_update_dlg_running");
            });
        });
        QElapsedTimer clock;
        clock.start();
        // exec still ends Accepted after the Esc and Enter sent during step 3.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(clock.elapsed() >= 1000);  // it stays a second after the last step
        // Steps arrive in this order, with 5 before 4.
        QCOMPARE(steps, QList<int>({1, 2, 3, 5, 4, 6}));
        QCOMPARE(statusAtStep3, QString("필터 DB를 업데이트 중입니다."));
        QCOMPARE(status->text(), QString("업데이트가 완료되었습니다."));
        QVERIFY(prompter.shown.empty());
        // A successful run leaves the checklist database file in the home folder.
        QVERIFY(scx::platform::FileExists(home.File("windowchecklist.dat")));
        // The checklist database is released at the end of the test.
        scx::ReleaseCheckListDatabase();
    }

    // No server set is not a network failure: the message says which it is.
    void endsWithAMessageWhenNoServerIsSetOrItIsAway() {
        // A closed local port gives the connection message. An empty or unparsable host gives the
        // no-server message.
        const std::pair<std::string, const char*> cases[] = {
            {"127.0.0.1:" + std::to_string(scx::test::ClosedLoopbackPort()), "인터넷 연결 상태를 확인해 주세요."},
            {"", "DB 서버가 설정되지 않았습니다."},
            {"not a host", "DB 서버가 설정되지 않았습니다."},
        };
        for (const auto& [host, message] : cases) {
            // Each case has its own home folder, so no file or setting carries over.
            scx::test::TempHome home;
            scx::CheckListDatabaseFiles databases;
            scx::test::ScriptedPrompter prompter;
            CDbUpdateDlg dialog(CDbUpdateDlg::Variant::Agent, ConfigFor(host), databases, prompter);
            QCOMPARE(dialog.findChild<QLabel*>("status")->text(), QString("DB UPDATE를 준비 중입니다."));
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            // Exactly one message is shown, and no database file is written.
            QCOMPARE(prompter.shown, std::vector<std::string>({message}));
            QVERIFY(!scx::platform::FileExists(home.File("windowchecklist.dat")));
        }
    }

    // The agent's daily check, scx update and the workstation share the data folder: one updates
    // at a time, the other says so and ends.
    void endsWithAMessageWhileAnotherUpdateRuns() {
        scx::test::TempHome home;
        scx::test::TestHttpServer server;
        server.ServeSampleDatabase();
        scx::DbUpdateConfig config = ConfigFor(server.HostPort());
        // A short lock wait keeps this test from waiting long for the lock held below.
        config.lockWaitMs = 100;
        scx::DbUpdateLock running;
        // The test takes the update lock on the same folder first.
        QVERIFY(running.Acquire(config.folder, 0, nullptr));
        scx::CheckListDatabaseFiles databases;
        scx::test::ScriptedPrompter prompter;
        CDbUpdateDlg dialog(CDbUpdateDlg::Variant::Workstation, config, databases, prompter);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(prompter.shown, std::vector<std::string>({"다른 DB 업데이트가 진행 중입니다."}));
        QVERIFY(!scx::platform::FileExists(home.File("windowchecklist.dat")));
        // No request reached the server: the lock ended the run before any download.
        QVERIFY(server.Requests().empty());
    }
};

QTEST_MAIN(TestDbUpdateDlg)
#include "TestDbUpdateDlg.moc"
