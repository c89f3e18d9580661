// The in-place cell editors of the result lists: Enter, Esc, Up/Down in the designated column and
// focus loss, with a commit step that refuses "0".
#include <QFocusEvent>
#include <QTest>

#include "widgets/scx_list_ctrl.h"
#include "hub/shell/ui/edit_in_com_list.h"
#include "hub/shell/ui/edit_in_list.h"
#include "hub_test_env.h"

namespace {

// The column in which Up and Down move the editor between rows; in any other column those keys
// stay in the box. The constructor also writes the texts "10", "11" and "12" into this column for
// rows 0 to 2.
constexpr int kDesignated = 6;

// One call of the commit callback, recorded so a test can compare the whole sequence of attempts;
// the defaulted == lets QCOMPARE compare vectors of them.
struct Commit {
    int row, column;
    QString text;
    bool operator==(const Commit&) const = default;
};

// A list of three rows and eight columns, and an editor of kind T over it.
template <class T>
struct EditedList {
    // Eight columns named 0 to 7 and three rows, where the designated cell of row r holds 10 + r.
    // So row 0 shows "10" and row 1 shows "11", the texts the tests pass to StartEditing and
    // expect after a move.
    EditedList() {
        for (int c = 0; c < 8; ++c) list.InsertColumn(c, QString::number(c), 60);
        for (int r = 0; r < 3; ++r) {
            list.InsertItem(-1, QString::number(r));
            list.SetItemText(r, kDesignated, QString::number(10 + r));
        }
        list.EndUpdate();
        list.resize(600, 200);
        list.show();
    }
    scx::CScxListCtrl list;
    // Every commit attempt, in order, refused ones included.
    std::vector<Commit> commits;
    // Declared after list and commits because members are built in declaration order, and the
    // editor needs both to exist. The callback records each attempt, then refuses exactly "0": it
    // sets the message that the prompter is expected to show and returns false.
    T edit{list, kDesignated, [this](int row, int column, const QString& text, std::string& message) {
               commits.push_back({row, column, text});
               if (text == "0") message = "0은 입력할 수 없습니다.";
               return text != "0";
           }};
};

// Replaces the whole text before pressing the key, so it bypasses the digit filter that keyClicks
// goes through (the "x" check below).
void Type(QLineEdit& edit, const QString& text, Qt::Key key) {
    edit.setText(text);
    QTest::keyClick(&edit, key);
}

}  // namespace

class TestInPlaceEdit : public QObject {
    Q_OBJECT

private slots:
    void enterCommitsAndARefusalKeepsEditing() {
        scx::test::HubHome env;
        EditedList<scx::hub::CEditInList> f;
        f.edit.StartEditing(1, kDesignated, "11", true);
        QVERIFY(f.edit.IsEditing());
        QCOMPARE(f.edit.selectedText(), QString("11"));
        QCOMPARE(f.edit.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QTest::keyClicks(&f.edit, "x");  // digits only
        QCOMPARE(f.edit.text(), QString("11"));
        // "0" is recorded but refused, so the editor stays open with the refused text selected and
        // one prompt shown.
        Type(f.edit, "0", Qt::Key_Return);
        QVERIFY(f.edit.IsEditing());
        QCOMPARE(f.edit.selectedText(), QString("0"));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"0은 입력할 수 없습니다."}));
        // Key_Enter (the keypad key) commits like Return; "7" is accepted, so editing ends after
        // the second recorded attempt.
        Type(f.edit, "7", Qt::Key_Enter);
        QVERIFY(!f.edit.IsEditing());
        QCOMPARE(f.commits, std::vector<Commit>({{1, kDesignated, "0"}, {1, kDesignated, "7"}}));

        f.edit.StartEditing(2, kDesignated, "12", true);
        // Escape closes the editor without calling the callback, so the count stays at the two
        // attempts above.
        Type(f.edit, "9", Qt::Key_Escape);
        QVERIFY(!f.edit.IsEditing());
        QCOMPARE(f.commits.size(), size_t(2));  // Esc commits nothing
    }

    void upAndDownMoveOnlyInTheDesignatedColumn() {
        scx::test::HubHome env;
        EditedList<scx::hub::CEditInList> f;
        f.edit.StartEditing(0, kDesignated, "10", true);
        // With no row above row 0, Up neither commits nor moves.
        QTest::keyClick(&f.edit, Qt::Key_Up);  // no row above: nothing happens
        QCOMPARE(f.edit.Row(), 0);
        Type(f.edit, "5", Qt::Key_Down);
        QCOMPARE(f.edit.Row(), 1);
        QCOMPARE(f.edit.text(), QString("11"));
        QCOMPARE(f.list.selectionModel()->selectedRows().value(0).row(), 1);
        // The commit of "0" for row 1 is attempted and refused, so the editor keeps row 1 and the
        // list's selection goes back to that single row.
        Type(f.edit, "0", Qt::Key_Up);  // refused: stays on row 1, selected again
        QCOMPARE(f.edit.Row(), 1);
        QCOMPARE(f.list.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.list.selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(f.commits, std::vector<Commit>({{0, kDesignated, "5"}, {1, kDesignated, "0"}}));
        // Committing "8" closes this edit (the third recorded attempt) before a new one starts in
        // column 3.
        Type(f.edit, "8", Qt::Key_Return);

        f.edit.StartEditing(0, 3, "abc", false);
        QTest::keyClick(&f.edit, Qt::Key_Down);  // another column: the key stays in the box
        QCOMPARE(f.edit.Row(), 0);
        QVERIFY(f.edit.IsEditing());
        QCOMPARE(f.commits.size(), size_t(3));
    }

    void focusLossCommitsInOneAndHidesInTheOther() {
        scx::test::HubHome env;
        // One event object is sent to both editors. CEditInList commits on focus loss, and
        // CEditInComList only stops editing.
        QFocusEvent lost(QEvent::FocusOut, Qt::MouseFocusReason);
        EditedList<scx::hub::CEditInList> list;
        list.edit.StartEditing(2, kDesignated, "12", true);
        list.edit.setText("4");
        QApplication::sendEvent(&list.edit, &lost);
        QVERIFY(!list.edit.IsEditing());
        QCOMPARE(list.commits, std::vector<Commit>({{2, kDesignated, "4"}}));

        EditedList<scx::hub::CEditInComList> comList;
        comList.edit.StartEditing(2, kDesignated, "12", true);
        comList.edit.setText("4");
        QApplication::sendEvent(&comList.edit, &lost);
        QVERIFY(!comList.edit.IsEditing());
        QVERIFY(comList.commits.empty());
    }
};

QTEST_MAIN(TestInPlaceEdit)
#include "TestInPlaceEdit.moc"
