#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "hub/shell/ui/look_style.h"
#include "hub/shell/ui/main_frame.h"
#include "hub_test_env.h"

using scx::hub::CMainFrame;

namespace {

// The darkest grey that the open menu draws for `action` between x offsets `from` and `to` of its
// item.
int DarkestGrey(QMenu& menu, QAction* action, int from, int to) {
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(action);
    int darkest = 255;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left() + from; x < std::min(item.left() + to, item.right() - 4); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
// Its caption: the icon column is skipped (icons are greyed by themselves).
int DarkestCaptionGrey(QMenu& menu, QAction* action) { return DarkestGrey(menu, action, 36, 10000); }

QMenu* MenuNamed(CMainFrame& frame, const QString& title) {
    for (QMenu* menu : frame.findChildren<QMenu*>())
        if (menu->title() == title) return menu;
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

    // The look submenu ticks the look in use, visibly, in dark looks too.
    void theLookInUseIsTickedVisibly() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        QMenu* looks = MenuNamed(frame, "응용 프로그램 모양(&A)");
        for (int id : {int(scx::hub::ID_LOOK_DEFAULT), 205, 208}) {
            frame.SetLook(id);  // as the program applies the stored look at its start
            looks->popup(frame.mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(looks));
            QAction* ticked = frame.Command(id);
            QAction* other = frame.Command(209);  // inside the menu, away from its border
            QVERIFY(ticked->isChecked() && !other->isChecked());
            const int tickGrey = DarkestGrey(*looks, ticked, 3, 16);
            const int otherGrey = DarkestGrey(*looks, other, 3, 16);
            looks->close();
            QVERIFY2(otherGrey - tickGrey >= 60, qPrintable(QString("look %1: tick %2, none %3").arg(id).arg(tickGrey).arg(otherGrey)));
        }
    }
};

QTEST_MAIN(TestLookStyle)
#include "TestLookStyle.moc"
