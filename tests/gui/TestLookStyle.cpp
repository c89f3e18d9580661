#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "hub/shell/ui/look_style.h"
#include "hub/shell/ui/main_frame.h"
#include "hub_test_env.h"

using scx::hub::CMainFrame;

namespace {

// The darkest grey of the caption of `action` as its open menu draws it, left of the icon column
// skipped (icons are greyed by themselves).
int DarkestCaptionGrey(QMenu& menu, QAction* action) {
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(action);
    int darkest = 255;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left() + 36; x < item.right() - 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

QMenu* MenuNamed(CMainFrame& frame, const QString& title) {
    for (QAction* entry : frame.menuBar()->actions())
        if (entry->text() == title) return entry->menu();
    qFatal("no menu %s", qPrintable(title));
}

}  // namespace

class TestLookStyle : public QObject {
    Q_OBJECT

private slots:
    // A command that cannot run must not look like one that can, whichever look is chosen.
    void aDisabledMenuCommandIsDrawnLighterInEveryLook() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        QMenu* tools = MenuNamed(frame, "도구(&T)");
        for (const scx::hub::LookEntry& look : scx::hub::LookEntries()) {
            frame.SetLook(look.id);
            tools->popup(frame.mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(tools));
            // No agent program where the workstation looks for it: its command is disabled.
            QAction* disabled = frame.Command(scx::hub::ID_RUN_AGENT);
            QAction* enabled = frame.Command(scx::hub::ID_SETTINGS);
            QVERIFY(!disabled->isEnabled() && enabled->isEnabled());
            const int disabledGrey = DarkestCaptionGrey(*tools, disabled);
            const int enabledGrey = DarkestCaptionGrey(*tools, enabled);
            tools->close();
            QVERIFY2(disabledGrey - enabledGrey >= 60,
                     qPrintable(QString("%1: enabled %2, disabled %3").arg(look.caption).arg(enabledGrey).arg(disabledGrey)));
        }
    }
};

QTEST_MAIN(TestLookStyle)
#include "TestLookStyle.moc"
