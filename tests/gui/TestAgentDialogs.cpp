// The agent's smaller windows driven offscreen: user information, package choice, file search,
// notices.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "agent/ui/disk_tree.h"
#include "agent/ui/image_button.h"
#include "agent/ui/rss_dlg.h"
#include "agent/ui/search_file_dlg.h"
#include "agent/ui/select_package_dlg.h"
#include "agent/ui/user_dlg.h"
#include "widgets/scx_list_ctrl.h"
#include "core/safe_cell.h"
#include "platform/registry/user_registry.h"
#include "tests/gui/agent_fixture.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/hostile_values.h"

using scx::test::AgentFixture;

// Each slot builds its own AgentFixture, so prompts, registry values and files do not carry over
// between slots.
class TestAgentDialogs : public QObject {
    Q_OBJECT

private slots:
    // The PC name comes from the fixture's target. One disk is checked before any input.
    void userDialogFiltersNamesAndChecksDisks() {
        AgentFixture f;
        auto target = f.Target();
        scx::agent::CUserDlg dlg(*target, f.prompter, nullptr);
        dlg.show();
        auto* group = dlg.findChild<QLineEdit*>("groupName");
        auto* user = dlg.findChild<QLineEdit*>("userName");
        auto* disks = dlg.findChild<scx::agent::CDiskTree*>("disks");
        QCOMPARE(dlg.findChild<QLineEdit*>("pcName")->text(), QString("SALES-PC"));
        QCOMPARE(disks->CheckedDisks().size(), size_t(1));

        QTest::keyClicks(group, "Sales");
        // Return in the group field moves the focus rather than accepting.
        QTest::keyClick(group, Qt::Key_Return);  // on to the user name, its text selected
        QVERIFY(user->hasSelectedText() || user->text().isEmpty());
        QTest::keyClicks(user, "Kim_Lee");
        // The typed underscore is dropped, and the name filter's message is shown exactly once.
        QCOMPARE(user->text(), QString("KimLee"));
        QCOMPARE(f.prompter.shown, std::vector<std::string>{std::string(scx::scan::kNameFilterMessage)});

        // With no disk checked, Return in the user field does not accept: the dialog stays open
        // and shows a prompt.
        disks->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QTest::keyClick(user, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QCOMPARE(f.prompter.shown.back(), std::string("점검 디스크를 선택해 주세요"));
        // A click on the disk's label checks it again.
        QRect label = disks->visualItemRect(disks->topLevelItem(0));
        // 60 pixels right of the row's left edge lands on the label text, not the check box.
        QTest::mouseClick(disks->viewport(), Qt::LeftButton, {}, QPoint(label.left() + 60, label.center().y()));
        QCOMPARE(disks->CheckedDisks().size(), size_t(1));
        QTest::mouseClick(dlg.findChild<scx::agent::CImageButton*>("ok"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Info().groupName, std::string("Sales"));
        QCOMPARE(dlg.Info().userName, std::string("KimLee"));
        QCOMPARE(dlg.Info().disks.size(), size_t(1));
        std::string recorded;
        // An accepted group name is written to the user registry.
        scx::RegReadString("Software\\Scrutinex", "GroupName", recorded);
        QCOMPARE(recorded, std::string("Sales"));
    }

    // Pasted control characters become spaces in the fields, and a suffix or a name that cannot
    // make the result's file name is refused before any scan, the focus on the field to change.
    void userDialogCatchesWhatCannotMakeARowOrAFileName() {
        AgentFixture f;
        auto target = f.Target();
        scx::agent::CUserDlg dlg(*target, f.prompter, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* group = dlg.findChild<QLineEdit*>("groupName");
        auto* user = dlg.findChild<QLineEdit*>("userName");
        auto* suffix = dlg.findChild<QLineEdit*>("suffix");
        auto* ok = dlg.findChild<scx::agent::CImageButton*>("ok");
        // setText bypasses typed-input filtering, so the tab and control character reach the
        // dialog's own checks below.
        group->setText("영업\t1팀");
        user->setText("kim\x01x");
        suffix->setText("2026/12");
        user->setFocus();  // OK in the group name moves on to the user name
        // The first refusal is the suffix, which has a '/'. The focus moves to that field.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(f.prompter.shown.back(), std::string(scx::scan::kSuffixFilterMessage));
        QCOMPARE(QApplication::focusWidget(), suffix);
        // The tab and the 0x01 character have both become single spaces.
        QCOMPARE(group->text(), QString("영업 1팀"));
        QCOMPARE(user->text(), QString("kim x"));

        suffix->setText("20261213");
        user->setText(scx::test::kOutsideCodePage);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The refusal names the field and the value that falls outside the code page.
        QCOMPARE(f.prompter.shown.back(), scx::CodePageRefusal("사용자명", scx::test::kOutsideCodePage));
        QCOMPARE(QApplication::focusWidget(), user);

        user->setText(QString(100, QChar(0xAC00)));  // 100 Hangul syllables: 300 bytes of name
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(f.prompter.shown.back(), std::string(scx::scan::kNameTooLongMessage));
        // For an overlong name, the test expects the focus to land on the suffix field.
        QCOMPARE(QApplication::focusWidget(), suffix);

        user->setText("Kim");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The group name keeps its converted space after acceptance.
        QCOMPARE(dlg.Info().groupName, std::string("영업 1팀"));
    }

    // Tab goes through the fields to 확인 and 취소, which Enter and Space press; the names of the
    // last accepted dialog come back at the next one.
    void userDialogByKeyboardKeepsTheLastNames() {
        AgentFixture f;
        auto target = f.Target();
        // Tabs from the focused field until `name` has the focus; the fields passed on the way.
        auto tabTo = [](const QString& name) {
            QStringList passed;
            // At most 12 presses, so a tab order that never reaches `name` ends instead of looping
            // forever.
            for (int i = 0; i < 12 && QApplication::focusWidget()->objectName() != name; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                passed << QApplication::focusWidget()->objectName();
            }
            return passed;
        };
        {
            scx::agent::CUserDlg dlg(*target, f.prompter, nullptr);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            auto* group = dlg.findChild<QLineEdit*>("groupName");
            // The fixture's fresh registry has no kept names.
            QCOMPARE(group->text(), QString());  // nothing kept yet
            QCOMPARE(QApplication::focusWidget(), group);
            QTest::keyClicks(group, "Sales");
            QTest::keyClick(group, Qt::Key_Return);
            // After Return the focus is in the user field, so the typing goes there.
            QTest::keyClicks(QApplication::focusWidget(), "Lee");
            QStringList passed = tabTo("ok");
            // The path must pass through the suffix and the disk tree and must never land on the
            // PC name.
            QVERIFY2(passed.endsWith("ok") && passed.contains("suffix") && passed.contains("disks") &&
                         !passed.contains("pcName"),
                     qPrintable(passed.join(",")));
            scx::test::GrabToPng(dlg, "agent_user_dlg_focus");
            // Return on the focused OK button accepts.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        // A second dialog on the same target reads back the names the first one stored.
        scx::agent::CUserDlg again(*target, f.prompter, nullptr);
        again.show();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        auto* group = again.findChild<QLineEdit*>("groupName");
        QCOMPARE(group->text(), QString("Sales"));
        QCOMPARE(group->selectedText(), QString("Sales"));  // typing replaces it
        QCOMPARE(again.findChild<QLineEdit*>("userName")->text(), QString("Lee"));
        QCOMPARE(tabTo("cancel").last(), QString("cancel"));
        // Space on the focused cancel button rejects, and no prompt appears in either dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(f.prompter.shown.empty());
    }

    // "패키징" without the mouse: Space checks the list's row, Enter confirms, and Enter on a
    // focused button presses that button.
    void packageChoiceByKeyboard() {
        AgentFixture f;
        // One candidate row is 19 tab-separated fields. Two identical rows make two list entries.
        const QString row = QStringList(19, "x").join('\t');
        const std::vector<std::string> candidates(2, row.toStdString());
        {
            scx::agent::CSelectPackageDlg dlg(candidates, f.prompter);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.List().setFocus();
            // Down moves to the second row, Space checks it, and Return accepts, so Chosen holds
            // index 1.
            QTest::keyClick(&dlg.List(), Qt::Key_Down);
            QTest::keyClick(&dlg.List(), Qt::Key_Space);
            QTest::keyClick(&dlg.List(), Qt::Key_Return);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.Chosen(), std::vector<int>{1});
        }
        // The scripted Yes answers the stop question asked on cancel.
        scx::test::ScriptedPrompter stopPackaging({scx::Prompter::Answer::Yes});
        scx::agent::CSelectPackageDlg dlg(candidates, stopPackaging);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* ok = dlg.findChild<QPushButton*>("ok");
        ok->setFocus(Qt::TabFocusReason);
        // Return on OK with nothing checked shows the at-least-one message, and the dialog stays
        // open.
        QTest::keyClick(ok, Qt::Key_Return);
        QCOMPARE(stopPackaging.shown, std::vector<std::string>{"최소 1개 항목은 선택되어야 합니다."});
        QVERIFY(dlg.isVisible());
        auto* cancel = dlg.findChild<QPushButton*>("cancel");
        cancel->setFocus(Qt::TabFocusReason);
        // Cancel asks before ending, and the Yes answer makes the dialog reject.
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(stopPackaging.shown.back(), std::string("해당 제품에 관한 패키징을 중단 하시겠습니까?"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void fileSearchFindsStopsAndExports() {
        AgentFixture f;
        // A 2048-byte file and an empty one are the two matches. The 300 extra folders give the
        // search more work.
        f.pc.AddFile("C:\\Docs\\report.hwp", std::string(2048, 'x'));
        f.pc.AddFile("C:\\Docs\\Deep\\memo.hwp", "");
        for (int i = 0; i < 300; ++i) f.pc.AddFile("C:\\Many\\D" + std::to_string(i) + "\\f.dat", "");
        // The target is the fake PC written out as a wine prefix.
        f.targetName = "wine:" + f.pc.WriteWinePrefix();
        auto target = f.Target();
        scx::agent::CSearchFileDlg dlg(*target, f.prompter, f.shell);
        dlg.show();
        auto* text = dlg.findChild<QLineEdit*>("searchText");
        auto* search = dlg.findChild<QPushButton*>("search");
        auto* list = dlg.findChild<scx::CScxListCtrl*>("list");
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), text);  // typing starts at once

        // Export with an empty list and search with empty text each only show a prompt.
        QTest::mouseClick(dlg.findChild<QPushButton*>("export"), Qt::LeftButton);
        QCOMPARE(f.prompter.shown.back(), std::string("저장할 내용이 없습니다."));
        QTest::mouseClick(search, Qt::LeftButton);
        QCOMPARE(f.prompter.shown.back(), std::string("검색할 파일명을 입력해 주세요"));

        QTest::keyClicks(text, "*.hwp");
        QTest::mouseClick(search, Qt::LeftButton);
        // While the search thread runs, the button shows the stop label.
        QCOMPARE(search->text(), QString("검색 중지"));
        // QTRY_COMPARE waits for the background search to report completion.
        QTRY_COMPARE(f.prompter.shown.back(), std::string("검색이 완료되었습니다."));
        QCOMPARE(search->text(), QString("검색"));
        QCOMPARE(list->GetItemCount(), 2);
        QCOMPARE(dlg.findChild<QLabel*>("status")->text(), QString("2개가 검색되었습니다."));
        QStringList rows;
        // Each row is built from columns 2, 0 and 1. The rows are sorted because the search order
        // is not fixed.
        for (int r = 0; r < 2; ++r) rows << list->GetItemText(r, 2) + list->GetItemText(r, 0) + " " + list->GetItemText(r, 1);
        rows.sort();
        // 2048 bytes is shown as 2.0 KB and the empty file as 0.0 KB.
        QCOMPARE(rows, QStringList({"C:\\Docs\\Deep\\memo.hwp 0.0 KB", "C:\\Docs\\report.hwp 2.0 KB"}));
        QProgressBar* progress = dlg.findChild<QProgressBar*>("progress");
        QCOMPARE(progress->value(), progress->maximum());

        // The fake shell's folder list supplies where the export is saved.
        f.shell.folders = {QString::fromStdString(f.home.Path())};
        QTest::mouseClick(dlg.findChild<QPushButton*>("export"), Qt::LeftButton);
        const std::string saved = f.prompter.shown.back();
        // The message's first line reports the save, then gives the full path, which starts with
        // the chosen folder and the result file's prefix.
        QVERIFY2(saved.rfind("엑셀 저장완료\n" + f.home.Path() + "파일검색결과_", 0) == 0, saved.c_str());  // names the file
        QVERIFY(saved.size() > 4 && saved.substr(saved.size() - 4) == ".xls");
        // The workbook when that type was chosen.
        f.shell.folders = {QString::fromStdString(f.home.Path())};
        f.shell.exportFormat = scx::ExportFormat::kXlsx;
        QTest::mouseClick(dlg.findChild<QPushButton*>("export"), Qt::LeftButton);
        const std::string workbook = f.prompter.shown.back();
        QVERIFY2(workbook.size() > 5 && workbook.substr(workbook.size() - 5) == ".xlsx", workbook.c_str());
        // The text after the first line break is the saved path, and the file must be non-empty.
        QVERIFY(QFileInfo(QString::fromStdString(workbook.substr(workbook.find('\n') + 1))).size() > 0);

        // Enter searches; a text without a wildcard finds names containing it; none found says 0.
        const std::pair<QString, QString> typed[] = {{"MEMO", "1개가 검색되었습니다."}, {"nowhere", "0개가 검색되었습니다."}};
        // The wildcard-free query in capitals finds the lowercase file, which matches by
        // containment. Clearing `shown` first means exactly one completion message is expected per
        // query.
        for (const auto& [query, status] : typed) {
            text->clear();
            QTest::keyClicks(text, query);
            f.prompter.shown.clear();
            QTest::keyClick(text, Qt::Key_Return);
            QTRY_COMPARE(f.prompter.shown, std::vector<std::string>{"검색이 완료되었습니다."});
            QCOMPARE(dlg.findChild<QLabel*>("status")->text(), status);
        }
        // The zero-result search leaves the list empty.
        QCOMPARE(list->GetItemCount(), 0);

        // Stopping, and closing while the search runs: the thread is stopped and waited for.
        text->clear();
        QTest::keyClicks(text, "*");
        QTest::mouseClick(search, Qt::LeftButton);
        // A second click while searching stops the search, and the button returns to its search
        // label.
        QTest::mouseClick(search, Qt::LeftButton);
        QTRY_COMPARE(search->text(), QString("검색"));
        QTest::mouseClick(search, Qt::LeftButton);
        // Rejecting while a new search runs must leave Searching false once reject returns.
        dlg.reject();
        QVERIFY(!dlg.Searching());
    }

    void noticesOpenOnlyWebLinks() {
        AgentFixture f;
        scx::test::TestHttpServer server;
        server.ServeFeed("<rss><channel><title>공지</title><link>https://example.com/</link>"
                         "<item><title><![CDATA[점검 안내]]></title><link>http://example.com/1</link></item>"
                         "<item><title>이상한 링크</title><link>file:///etc/passwd</link></item></channel></rss>");
        auto server_address = scx::ParseServerAddress(server.HostPort());
        scx::agent::CRSSDlg dlg(*server_address, f.prompter, f.shell);
        dlg.show();
        // The channel and its two items give three rows, with the first item in row 1.
        QCOMPARE(dlg.List().GetItemCount(), 3);
        QCOMPARE(dlg.List().GetItemText(1, 1), QString("점검 안내"));
        auto doubleClick = [&](int r) {
            QRect rect = dlg.List().visualRect(dlg.List().model()->index(r, 1));
            QTest::mouseDClick(dlg.List().viewport(), Qt::LeftButton, {}, rect.center());
        };
        doubleClick(1);
        // Both items are double-clicked, but only the http link reaches the shell. The file link
        // is not opened.
        doubleClick(2);
        QCOMPARE(f.shell.opened, QStringList({"http://example.com/1"}));
    }
};

QTEST_MAIN(TestAgentDialogs)
#include "TestAgentDialogs.moc"
