/*
 * Drives CScrutinexApp through start-up and shutdown. A second instance is refused while the first
 * keeps its frame, and files named at start open at once or, from a second start, are handed to
 * the running instance as NUL-ended paths. The page-setup registry values are replaced from
 * property.ini's [Print] section at InitInstance and put back at ExitInstance. The start-up
 * picture closes on its timer or on a click. Each test makes its own HubHome, whose prompter
 * records every message shown.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "hub/shell/page_setup.h"
#include "hub/shell/ui/file_hand_off.h"
#include "hub/shell/ui/ipt_frame.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/scrutinex_app.h"
#include "hub/shell/ui/ver_check_dlg.h"
#include "hub_test_env.h"
#include "platform/registry/user_registry.h"

using scx::hub::CScrutinexApp;

// The page-setup tests share kPageSetupKey and read it through PageSetup, which returns
// "(missing)" only when the read leaves its starting value in place.
class TestScrutinexApp : public QObject {
    Q_OBJECT

    static std::string PageSetup(const char* name) {
        std::string value = "(missing)";
        scx::RegReadString(scx::kPageSetupKey, name, value);
        return value;
    }

private slots:
    void aSecondInstanceIsRefusedAndTheFirstKeepsRunning() {
        scx::test::HubHome env;
        CScrutinexApp first;
        QVERIFY(first.InitInstance({false}));
        QVERIFY(first.MainFrame()->isVisible());
        QCOMPARE(first.MainFrame()->windowTitle(), QString("스크루티넥스2017 - 취합용(Lite)"));
        QVERIFY(scx::platform::FolderExists(env.home.Path() + "CheckOut/TMP_RST"));

        CScrutinexApp second;
        // The second instance fails InitInstance, shows the already-running message once and
        // builds no main frame, while the first frame stays visible.
        QVERIFY(!second.InitInstance({false}));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"이미 실행되고 있습니다."}));
        QVERIFY(!second.MainFrame());
        QVERIFY(first.MainFrame()->isVisible());

        // The name is free again once the first has ended.
        first.ExitInstance();
        CScrutinexApp third;
        QVERIFY(third.InitInstance({false}));
    }

    // `scxhub FILE...` opens them as File-Open does; a second start hands its files to the first,
    // named from where the second was started.
    void filesNamedAtStartOpenAndASecondStartHandsItsFilesOver() {
        scx::test::HubHome env;
        const std::string first = scx::test::WriteIptFile("a.ipt", {"A/B"});
        scx::test::WriteIptFile("b.ipt", {"A/C"});
        scx::test::WriteIptFile("c.ipt", {"A/D"});
        // A newline is a file name character: this is one file, not "b" and " c.ipt".
        scx::test::WriteIptFile("b\n c.ipt", {"A/E"});
        CScrutinexApp running;
        QVERIFY(running.InitInstance({false, 0, {QString::fromStdString(first)}}));
        QCOMPARE(running.MainFrame()->IptFrames().size(), 1);

        // The second start's relative names resolve against its current folder, so the test
        // switches to the IPT check-out folder and switches back before any check can fail and
        // leave the process there.
        const QString startedIn = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(scx::GetCheckOutFolder("IPT")));
        CScrutinexApp second;
        const bool secondRuns = second.InitInstance({false, 0, {"b.ipt", "c.ipt", "b\n c.ipt"}});
        QDir::setCurrent(startedIn);
        QVERIFY(!secondRuns);
        QVERIFY(second.HandedOff());
        QVERIFY(env.prompter.shown.empty());  // not "이미 실행되고 있습니다."
        // The handed-off files reach the running instance through its event loop, so the count is
        // polled: the one file from the start plus the three handed over makes 4.
        QTRY_COMPARE(running.MainFrame()->IptFrames().size(), 4);
        QStringList titles;
        for (auto* frame : running.MainFrame()->IptFrames()) titles << frame->windowTitle();
        QCOMPARE(titles, QStringList({"a.ipt", "b.ipt", "c.ipt", "b\n c.ipt"}));
        QVERIFY(env.prompter.shown.empty());
    }

    // Each path ends with a NUL; what a sender cut off in the middle of a path is not opened.
    void aHandedOverMessageCarriesEveryPathExactly() {
        using scx::hub::HandedOffPaths;
        // 19 bytes: "/a/b\n c.ipt" is 11 bytes plus its NUL and "/d.rst" is 6 plus its NUL; the
        // newline stays inside the first path.
        QCOMPARE(HandedOffPaths(QByteArray("/a/b\n c.ipt\0/d.rst\0", 19)), QStringList({"/a/b\n c.ipt", "/d.rst"}));
        // 16 bytes: "/a.ipt" and its NUL, then an empty entry ended by the second NUL that yields
        // nothing, then "/tmp/cut" with no NUL, which is dropped.
        QCOMPARE(HandedOffPaths(QByteArray("/a.ipt\0\0/tmp/cut", 16)), QStringList({"/a.ipt"}));
        // Built from a C string, the array holds no NUL, so not even "/a.ipt" counts as ended.
        QCOMPARE(HandedOffPaths(QByteArray("/a.ipt\n/b.ipt")), QStringList());
    }

    void propertyIniMarginsGoToThePageSetupAndComeBackAtExit() {
        scx::test::HubHome env;
        const char* names[] = {"margin_top", "margin_bottom", "margin_left", "margin_right", "footer", "header"};
        QVERIFY(scx::RegCreateKey(scx::kPageSetupKey));
        // Seeds all six names with "was <name>" so the values ExitInstance restores can be told
        // apart from those InitInstance wrote.
        for (const char* name : names) scx::RegWriteString(scx::kPageSetupKey, name, std::string("was ") + name, 1);
        scx::test::WriteBytes(env.home.File("property.ini"), "[Print]\r\nmargin_left=10\r\n");

        CScrutinexApp app;
        QVERIFY(app.InitInstance({false}));
        // margin_left=10 from property.ini is stored as 0.39370; the three margins it does not set
        // get 0.74803, and footer and header are emptied.
        QCOMPARE(PageSetup("margin_left"), std::string("0.39370"));
        for (const char* name : {"margin_top", "margin_bottom", "margin_right"})
            QCOMPARE(PageSetup(name), std::string("0.74803"));
        QCOMPARE(PageSetup("footer"), std::string());
        QCOMPARE(PageSetup("header"), std::string());
        app.ExitInstance();
        for (const char* name : names) QCOMPARE(PageSetup(name), std::string("was ") + name);
    }

    void pageSetupValuesMissingAtStartAreNotLeftFromPropertyIni() {
        scx::test::HubHome env;
        QVERIFY(scx::RegCreateKey(scx::kPageSetupKey));
        scx::RegWriteString(scx::kPageSetupKey, "margin_top", "was margin_top", 1);  // the other five missing
        scx::test::WriteBytes(env.home.File("property.ini"), "[Print]\r\nmargin_left=10\r\nfooter=&p\r\n");

        CScrutinexApp app;
        QVERIFY(app.InitInstance({false}));
        QCOMPARE(PageSetup("margin_left"), std::string("0.39370"));
        app.ExitInstance();
        QCOMPARE(PageSetup("margin_top"), std::string("was margin_top"));
        // margin_left held 0.39370 while the app ran, yet like every name absent before start it
        // reads back empty after exit.
        for (const char* name : {"margin_bottom", "margin_left", "margin_right", "footer", "header"})
            QCOMPARE(PageSetup(name), std::string());
    }

    void theStartUpPictureClosesByItselfOrAtAClickButNotByKeys() {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(scx::hub::CVerCheckDlg(nullptr, 50).exec(), int(QDialog::Accepted));  // closed by its timer
        QVERIFY(clock.elapsed() < 10000);

        // With a timer value of 60000, only the click can close the picture within the 30000 ms
        // bound checked below.
        scx::hub::CVerCheckDlg picture(nullptr, 60000);
        bool openAfterKeys = false;
        scx::test::WhenModal([&](QWidget*) {
            QTest::keyClick(&picture, Qt::Key_Escape);
            QTest::keyClick(&picture, Qt::Key_Return);
            // Recorded after Escape and Return but before the click, so it shows that neither key
            // closed the picture.
            openAfterKeys = picture.isVisible();
            QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
        });
        clock.restart();
        QCOMPARE(picture.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterKeys);
        QVERIFY(clock.elapsed() < 30000);  // the click, not the timer
    }
};

QTEST_MAIN(TestScrutinexApp)
#include "TestScrutinexApp.moc"
