/*
 * Tests the prompter's Korean message boxes. Before each blocking call, a zero-delay timer is
 * queued that finds the active modal box, records its text, buttons, icon or title, then closes
 * it. The timer can only fire once the box's modal loop is running, so it must be queued before
 * the prompter is called. A further test checks that Korean setup translates Qt's own dialogs and
 * that a box's title is the program name, not an appended display name.
 */
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "widgets/korean_ui.h"
#include "widgets/message_prompter.h"
#include "tests/support/gui/window_grab.h"

class TestMessagePrompter : public QObject {
    Q_OBJECT

    // When the box appears: record its text and button captions, then press the button `press`.
    void AnswerNextBox(const QString& press, QString* text, QStringList* captions, const QString& shot = {}) {
        // The lambda copies press and shot, but text and captions are pointers, so the caller's
        // variables must outlive the box. A zero delay makes the lambda run inside the next box's
        // event loop.
        QTimer::singleShot(0, this, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            *text = box->text();
            for (QAbstractButton* b : box->buttons()) *captions << b->text();
            // An empty shot name skips the picture.
            if (!shot.isEmpty()) scx::test::GrabToPng(*box, shot);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press) b->click();
        });
    }

private slots:
    void captionsAndAnswers() {
        scx::CMessagePrompter prompter;
        QString text;
        QStringList captions;

        AnswerNextBox("아니요", &text, &captions, "message_prompter_yes_no_cancel");
        QCOMPARE(prompter.AskYesNoCancel("저장하시겠습니까?"), scx::Prompter::Answer::No);
        QCOMPARE(text, QString("저장하시겠습니까?"));
        // Sorting makes the comparison ignore button layout order; by code point 아 (U+C544)
        // precedes 예 (U+C608), which precedes 취 (U+CDE8).
        captions.sort();
        QCOMPARE(captions, QStringList({"아니요", "예", "취소"}));

        captions.clear();
        AnswerNextBox("예", &text, &captions);
        QVERIFY(prompter.AskYesNo("삭제하시겠습니까?"));
        // Only the count is checked here, so the yes/no box must have exactly two buttons.
        QCOMPARE(captions.size(), 2);

        captions.clear();
        AnswerNextBox("확인", &text, &captions);
        prompter.ShowMessage("IPT open fail.");
        QCOMPARE(captions, QStringList({"확인"}));
        QCOMPARE(text, QString("IPT open fail."));
    }

    // A report of success is no warning.
    void successShowsAnInformationIcon() {
        scx::CMessagePrompter prompter;
        // Each member-function pointer is paired with the icon its box must carry.
        const std::pair<void (scx::CMessagePrompter::*)(std::string_view), QMessageBox::Icon> cases[] = {
            {&scx::CMessagePrompter::ShowMessage, QMessageBox::Warning},
            {&scx::CMessagePrompter::ShowInformation, QMessageBox::Information}};
        for (const auto& [show, icon] : cases) {
            // A box that never appears leaves NoIcon, which fails the comparison.
            QMessageBox::Icon seen = QMessageBox::NoIcon;
            QTimer::singleShot(0, this, [&seen] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen = box->icon();
                box->accept();
            });
            (prompter.*show)("검색이 완료되었습니다.");
            QCOMPARE(seen, icon);
        }
    }

    // Qt's own windows speak Korean, and a box is titled with the program's Korean name, which
    // is not the application's display name: Qt would append that to every window's title.
    void qtsOwnTextsAreKorean() {
        QVERIFY(scx::SetUpKoreanApplication(*qApp, "스크루티넥스2017 Lite"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QFileDialog chooser;
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        QStringList labels;
        // All labels are collected so a failure message lists every caption found.
        for (QLabel* label : chooser.findChildren<QLabel*>()) labels << label->text();
        QVERIFY2(labels.contains("파일 이름(&N):"), qPrintable(labels.join(" | ")));
        // The type column of a folder, which the catalogue lacks.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QString("폴더"));
        QMessageBox box(QMessageBox::Information, QString(), "x", QMessageBox::Save | QMessageBox::Discard);
        QCOMPARE(box.button(QMessageBox::Save)->text(), QString("저장"));

        scx::CMessagePrompter prompter;
        QString title;
        QTimer::singleShot(0, this, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            title = shown->windowTitle();
            qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)->click();
        });
        prompter.ShowMessage("x");
        QCOMPARE(title, QString("스크루티넥스2017 Lite"));
    }
};

// Builds a main that creates the application object and runs each private slot in declaration
// order.
QTEST_MAIN(TestMessagePrompter)
#include "TestMessagePrompter.moc"
