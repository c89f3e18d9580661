// The result window as an examiner meets it: opening and filling both views, the counts and the
// licence entry, header sorts, moves, the search, the base-information form and the first save.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/db/checklist_database.h"
#include "core/docs/file_rst.h"
#include "base/text.h"
#include "core/safe_cell.h"
#include "core/settings/scx_setting.h"
#include "hub/shell/ui/corp_dlg.h"
#include "hub/shell/ui/file_view.h"
#include "hub/shell/ui/in_place_edit.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_list_ctrl.h"
#include "hub/shell/ui/rst_list_search_dlg.h"
#include "hub/shell/ui/rst_view.h"
#include "hub_test_env.h"
#include "rst_test_env.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/hostile_values.h"

using scx::hub::CMainFrame;
using scx::hub::CRstView;
using scx::test::CloseAll;
using scx::test::Column;
using scx::test::Open;
using scx::test::RstFile;
using scx::test::Select;
using Answer = scx::Prompter::Answer;

namespace {

QStringList Captions(const scx::CScxListCtrl& list) {
    QStringList captions;
    for (int c = 0; c < list.model()->columnCount(); ++c) captions << list.model()->headerData(c, Qt::Horizontal).toString();
    return captions;
}

QStringList Products(const scx::CFileRST& file) {
    QStringList products;
    for (int row = 0; row < file.SwList().GetRowCount(); ++row)
        products << QString::fromStdString(file.SwList().GetCell(row, "PRODUCT"));
    return products;
}


// Edits an upper-list cell in place: the text typed, then Enter.
void EditCell(CRstView& view, int row, int column, const QString& text) {
    // Opens the in-place editor for the cell, then finds it among the upper list's viewport
    // children. The same lookup works in either view mode because the upper list holds whichever
    // list the mode puts on top.
    view.EditCell(row, column);
    auto* editor = view.UpperList().viewport()->findChild<scx::hub::CInPlaceEdit*>();
    QVERIFY(editor && editor->IsEditing());
    editor->setText(text);
    // Enter commits the text, and the view's checks run at that point. Tests below show that a
    // refused value leaves the editor open, so the caller sees the refusal message and can type
    // again.
    QTest::keyClick(editor, Qt::Key_Return);
}

// Three installs of 가, one of 나 on two PCs, added to `rst`.
void AddSmallResult(RstFile& rst) {
    // The fifth argument of the second PC gives it the other PC kind. The install list later shows
    // 브랜드 for PC-01 and 조립 for PC-02.
    rst.Pc("1", "총무팀", "PC-01", "김철수");
    rst.Pc("2", "영업팀", "PC-02", "박민수", "1");
    rst.Sw("1", "나회사", "나제품", "1");
    rst.Sw("2", "가회사", "가제품", "2");
    // Install takes the PC id, then the software id. Both PCs install software 2 (가제품), and PC 2
    // also installs software 1, matching the declared counts of 2 and 1.
    rst.Install("1", "2", "ga.exe");
    rst.Install("2", "2", "ga.exe");
    rst.Install("2", "1", "na.exe");
}

// Returns the saved path so callers can pass it straight to Open.
std::string WriteSmallResult(const std::string& name = "small.rst") {
    RstFile rst;
    AddSmallResult(rst);
    return rst.Save(name);
}

}  // namespace

class TestRstWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function. A modal left open fails that test rather than blocking the
    // next one. The static print hook is reset because the print test installs a lambda that
    // captures one of its own locals by reference.
    void cleanup() {
        const QString left = scx::test::CloseLeftModal();
        if (!left.isEmpty()) QFAIL(qPrintable("a modal window was left open: " + left));
        CRstView::printHandler = nullptr;
        scx::ReleaseCheckListDatabase();
    }

    // Rows whose install count is "0" or "00" are dropped at fill, while the non-numeric "abc" is
    // kept. The copy figures are derived from installs minus licences. For example, 3 installs and
    // 1 licence give 2 copies, and 2 of 3 is 66.7%. With 4 and 1 the result is 3 copies, 75%.
    void aFillDropsUninstalledSoftwareAndDerivesTheCopyFigures() {
        scx::test::HubHome env;
        RstFile rst;
        rst.Pc("1", "총무팀", "PC-01", "김철수");
        rst.Sw("1", "A", "셋 하나", "3", "1");
        rst.Sw("2", "B", "영 1", "0");
        rst.Sw("3", "B", "영 2", "0", "0");
        rst.Sw("4", "B", "영 3", "00");
        rst.Sw("5", "C", "숫자 아님", "abc");
        rst.Sw("6", "D", "넷 하나", "4", "1");
        rst.Sw("7", "E", "둘 둘", "2", "2");
        const std::string path = rst.Save("counts.rst");
        CMainFrame frame;
        CRstView& view = Open(frame, path);
        scx::hub::CRstListCtrl& list = view.SoftwareList();
        QCOMPARE(Column(list, 4), QStringList({"셋 하나", "숫자 아님", "넷 하나", "둘 둘"}));
        QCOMPARE(Column(list, 5), QStringList({"3", "abc", "4", "2"}));
        // The non-numeric install count yields -1 copies and a rate of 100, so neither figure is
        // computed from a parsed number there.
        QCOMPARE(Column(list, 7), QStringList({"2", "-1", "3", "0"}));
        QCOMPARE(Column(list, 8), QStringList({"66.7", "100", "75", "0"}));
        QCOMPARE(Column(list, 2), QStringList({"상용", "상용", "상용", "상용"}));
        QCOMPARE(Column(list, 9), QStringList({"", "", "", ""}));  // "-" shows empty
        // Dropping rows while filling does not mark the document modified. Yet the save below
        // writes the file without them.
        QVERIFY(!view.Document().IsModified());

        // The saved file has lost them too.
        QVERIFY(view.Document().DoSave());
        // Every window is closed before the file is read back, so the check sees only what reached
        // the disk.
        CloseAll(frame);
        scx::CFileRST after;
        QVERIFY(after.Load(path, true));
        QCOMPARE(Products(after), QStringList({"셋 하나", "숫자 아님", "넷 하나", "둘 둘"}));
    }

    // Boundary pair for the sequence column. Numbers are padded to three digits up to 999 rows and
    // widen to four digits once there are 1000 rows.
    void rowNumbersWidenFromAThousandRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("999") << 999 << "001" << "999";
        QTest::newRow("1000") << 1000 << "0001" << "1000";
    }
    void rowNumbersWidenFromAThousandRows() {
        QFETCH(int, rows);
        scx::test::HubHome env;
        RstFile rst;
        // Product names are padded to four digits so each row has a distinct product. Software ids
        // run from 1.
        for (int k = 0; k < rows; ++k) rst.Sw(std::to_string(k + 1), "회사", QString("제품 %1").arg(k, 4, 10, QChar('0')).toStdString(), "1");
        CMainFrame frame;
        CRstView& view = Open(frame, rst.Save("rows.rst"));
        QCOMPARE(view.SoftwareList().GetItemCount(), rows);
        QTEST(view.SoftwareList().GetItemText(0, 0), "first");
        QTEST(view.SoftwareList().GetItemText(rows - 1, 0), "last");
    }

    // The licence count edit is checked twice. An empty value is refused with a prompt while the
    // editor stays open. A value above the install count is cut down to it: 9 against 5 installs
    // is stored as 5, leaving 0 copies and 0%.
    void theLicenceCountIsClampedToTheInstallsAndEditsAreChecked() {
        scx::test::HubHome env;
        RstFile rst;
        rst.Pc("1", "총무팀", "PC-01", "김철수");
        rst.Sw("1", "A", "다섯", "5", "1");
        CMainFrame frame;
        CRstView& view = Open(frame, rst.Save("licence.rst"));
        EditCell(view, 0, 6, "");
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"수량을 입력해 주세요."}));
        auto* editor = view.UpperList().viewport()->findChild<scx::hub::CInPlaceEdit*>();
        QVERIFY(editor->IsEditing());  // a refusal keeps editing
        editor->setText("9");
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->IsEditing());
        // RIGHT_CNT holds the clamped 5, not the typed 9. The document therefore stores what the
        // list shows.
        QCOMPARE(view.Document().File().SwList().GetCell(0, "RIGHT_CNT"), std::string("5"));
        QCOMPARE(Column(view.SoftwareList(), 6), QStringList({"5"}));
        QCOMPARE(Column(view.SoftwareList(), 7), QStringList({"0"}));
        QCOMPARE(Column(view.SoftwareList(), 8), QStringList({"0"}));
        QCOMPARE(env.prompter.shown.back(), std::string("설치 수량만큼만 입력됩니다.."));
        QVERIFY(view.Document().IsModified());

        EditCell(view, 0, 3, "");
        QCOMPARE(env.prompter.shown.back(), std::string("회사명을 입력해 주세요."));
        // `editor` still refers to the editor found earlier. The software view reuses one in-place
        // editor for each cell it edits.
        editor->setText("새 회사");
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(view.Document().File().SwList().GetCell(0, "COMPANY"), std::string("새 회사"));
        EditCell(view, 0, 4, "");
        QCOMPARE(env.prompter.shown.back(), std::string("소프트웨어명을 입력해 주세요."));
        QTest::keyClick(editor, Qt::Key_Escape);
        // The Escape above closed the editor. Asking to edit the install-count column opens
        // nothing, which is what the next check confirms.
        view.EditCell(0, 5);  // 설치수량 is not edited
        QVERIFY(!editor->IsEditing());

        // In the PC view the user name, trimmed; a blank one is refused.
        view.SwitchView(scx::RstViewMode::kPc);
        // Three spaces trim to nothing, so the user name is refused like an empty one.
        EditCell(view, 0, 2, "   ");
        QCOMPARE(env.prompter.shown.back(), std::string("사용자명을 입력해 주세요."));
        auto* pcEditor = view.UpperList().viewport()->findChild<scx::hub::CInPlaceEdit*>();
        pcEditor->setText("  이영희 ");
        QTest::keyClick(pcEditor, Qt::Key_Return);
        // The stored user name loses both the two leading spaces and the trailing one.
        QCOMPARE(view.Document().File().UserInfo().GetCell(0, "USER_NAME"), std::string("이영희"));
        QCOMPARE(view.UpperList().GetItemText(0, 2), QString("이영희"));
    }

    // What is pasted into a cell or the form cannot break a row: the saved file, opened again,
    // has every row with each value in its cell. What the code page lacks is refused by name.
    void pastedValuesKeepTheirRowsAndForeignCharactersAreRefused() {
        scx::test::HubHome env;
        RstFile rst;
        // The base-information row has every field filled. This lets the form's save checks pass,
        // so only the pasted values decide whether DoSave succeeds.
        rst.file.BaseInfo().AddRowText("부산\t-\t상시\t김점검\t2026-12-01\t단속반\t건설업\t대기업\t-\t가나상사\t-\t-\t-\t"
                                       "홍길동\t총무팀\t과장\t2\t0212345678\t서울시\t-\t10",
                                       "\t");
        AddSmallResult(rst);
        const std::string path = rst.Save("pasted.rst");
        // Counts the rows whose cell equals the value exactly. Each comparison adds 0 or 1.
        auto count = [](const scx::CTable& table, const char* column, const std::string& value) {
            int n = 0;
            for (int row = 0; row < table.GetRowCount(); ++row) n += table.GetCell(row, column) == value;
            return n;
        };
        for (const auto& value : scx::test::HostileValues()) {
            if (value.typed.size() > 50) continue;  // past the form's length limit
            const std::string name = value.name;
            // Each pass saves over the same path, so the next pass opens the previous result. The
            // exactly-one counts show that the new edits replaced the old values instead of adding
            // rows.
            CMainFrame frame;
            CRstView& view = Open(frame, path);
            EditCell(view, 0, 3, QString::fromStdString(value.typed));
            EditCell(view, 1, 4, QString::fromStdString(value.typed));
            view.SwitchView(scx::RstViewMode::kPc);
            // The two leading spaces test trimming of the user name. The stored value is therefore
            // compared after TrimBlank.
            EditCell(view, 1, 2, QString::fromStdString("  " + value.typed));
            view.CorpDlg().findChild<QLineEdit*>("corpName")->setText(QString::fromStdString(value.typed));
            QVERIFY2(view.Document().DoSave(), name.c_str());
            CloseAll(frame);

            scx::CFileRST saved;
            QVERIFY(saved.Load(path, true));
            QCOMPARE(saved.SwList().GetRowCount(), 2);
            QCOMPARE(saved.UserInfo().GetRowCount(), 2);
            // The three install records of AddSmallResult must survive unchanged in number.
            QCOMPARE(saved.PcHistory().GetRowCount(), 3);
            const std::string trimmed = scx::TrimBlank(value.stored);
            QVERIFY2(count(saved.SwList(), "COMPANY", value.stored) == 1, name.c_str());
            QVERIFY2(count(saved.SwList(), "PRODUCT", value.stored) == 1, name.c_str());
            QVERIFY2(count(saved.UserInfo(), "USER_NAME", trimmed) == 1, name.c_str());
            QCOMPARE(saved.BaseInfo().GetCell(0, "CORP_NAME"), trimmed);
        }
        CMainFrame frame;
        CRstView& view = Open(frame, path);
        env.prompter.shown.clear();
        // The refusal names the company column's caption and the offending text. The editor is
        // left open, as the check below confirms.
        EditCell(view, 0, 3, scx::test::kOutsideCodePage);
        QCOMPARE(env.prompter.shown, std::vector<std::string>({scx::CodePageRefusal("저작권사", scx::test::kOutsideCodePage)}));
        auto* editor = view.UpperList().viewport()->findChild<scx::hub::CInPlaceEdit*>();
        QVERIFY(editor->IsEditing());  // a refusal keeps editing
        QTest::keyClick(editor, Qt::Key_Escape);
        // The memo is only checked at save. DoSave fails, and the message names the memo field and
        // just the character outside the code page.
        view.CorpDlg().findChild<QPlainTextEdit*>("memo")->setPlainText("Grüße");
        QVERIFY(!view.Document().DoSave());
        QCOMPARE(env.prompter.shown.back(), scx::CodePageRefusal("기타메모", "ü"));
    }

    void aHeaderSortReordersTheResultUntilItIsOpenedAgain() {
        scx::test::HubHome env;
        RstFile rst;
        rst.Sw("1", "A", "하나", "1");
        rst.Sw("2", "B", "열", "10");
        rst.Sw("3", "C", "둘", "2");
        const std::string path = rst.Save("sort.rst");
        CMainFrame frame;
        CRstView* view = &Open(frame, path);
        // The install-count column sorts as text, so "10" falls between "1" and "2".
        view->SortList(view->SoftwareList(), 5);
        QCOMPARE(Column(view->SoftwareList(), 5), QStringList({"1", "10", "2"}));
        // The sequence column is renumbered after the sort, so it does not travel with its rows.
        QCOMPARE(Column(view->SoftwareList(), 0), QStringList({"001", "002", "003"}));
        // Emitting the header signal stands in for a second click on the same column, which flips
        // the order to descending.
        view->SoftwareList().header()->sectionClicked(5);  // the second click reverses
        QCOMPARE(Column(view->SoftwareList(), 5), QStringList({"2", "10", "1"}));
        // The sort rewrites the row order of the document's software table, not just the view.
        // That is why the document is marked modified.
        QCOMPARE(Products(view->Document().File()), QStringList({"둘", "열", "하나"}));
        QVERIFY(view->Document().IsModified());
        QVERIFY(view->Document().DoSave());

        CloseAll(frame);
        {
            scx::CFileRST saved;
            QVERIFY(saved.Load(path, true));
            QCOMPARE(Products(saved), QStringList({"둘", "열", "하나"}));
        }
        view = &Open(frame, path);
        // After reopening, the list's order is compared again against the saved order checked
        // above.
        QCOMPARE(Column(view->SoftwareList(), 4), QStringList({"하나", "열", "둘"}));
    }

    // The lower pane starts hidden and is shown by its button. Selecting one software fills the
    // lower list with its install records, numbered from 001. Selecting more than one shows
    // nothing below.
    void oneSelectedRowShowsItsInstallsAndTwoShowNone() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteSmallResult());
        QVERIFY(!view.IsLowerShown());
        view.findChild<QPushButton*>("installRecords")->click();
        QVERIFY(view.IsLowerShown());
        Select(view.SoftwareList(), {0});  // 가제품 on both PCs
        QCOMPARE(Column(view.PcList(), 3), QStringList({"PC-01", "PC-02"}));
        QCOMPARE(Column(view.PcList(), 0), QStringList({"001", "002"}));
        // Column 10 of the install list is the PC kind, taken from the fifth argument of Pc.
        QCOMPARE(Column(view.PcList(), 10), QStringList({"브랜드", "조립"}));
        Select(view.SoftwareList(), {0, 1});
        QCOMPARE(view.PcList().GetItemCount(), 0);
        Select(view.SoftwareList(), {1});
        QCOMPARE(Column(view.PcList(), 5), QStringList({"na.exe"}));

        // The PC view: the PCs on top, the software of the selected one below.
        view.findChild<QRadioButton*>("pcView")->click();
        QCOMPARE(view.Mode(), scx::RstViewMode::kPc);
        QCOMPARE(Captions(view.PcList()), QStringList({"순번", "회사(부서)명", "사용자명", "컴퓨터명", "IP", "PC종류"}));
        QCOMPARE(Captions(view.SoftwareList()),
                 QStringList({"순번", "구분", "유형", "저작권사", "프로그램명", "실행파일명", "파일경로", "설치일",
                              "최종사용일", "제품시리얼", "비고"}));
        // In the PC view the lower software list stays empty until a PC is selected. PC row 1
        // (PC-02) has both installs.
        QCOMPARE(view.SoftwareList().GetItemCount(), 0);
        Select(view.PcList(), {1});
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"가제품", "나제품"}));
        QCOMPARE(Column(view.PcList(), 5), QStringList({"브랜드", "조립"}));

        // Back: the count columns come again, 복제율 right-aligned.
        view.findChild<QRadioButton*>("swView")->click();
        QCOMPARE(Captions(view.SoftwareList()),
                 QStringList({"순번", "구분", "유형", "저작권사", "프로그램명", "설치수량", "정품수량", "복제수량", "복제율(%)", "비고"}));
        // The alignment role may also carry a vertical flag, so only the right-alignment bit is
        // compared.
        QCOMPARE(view.SoftwareList().model()->headerData(8, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                 int(Qt::AlignRight));
        QCOMPARE(view.SoftwareList().columnWidth(5), 80);
        // Back in the software view, the lower list has eleven install-record columns in place of
        // the six PC columns.
        QCOMPARE(Captions(view.PcList()).size(), 11);
    }

    // Sorting the install list puts its records first in #PCHISTORY, in the order shown.
    void aSortOfTheInstallListReordersTheRecordsShownFirst() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteSmallResult());
        // Toggling the lower pane directly has the same effect as the install-records button in
        // the test above.
        view.OnToggleLower();
        Select(view.SoftwareList(), {0});  // 가제품: ga.exe on PC-01 and PC-02
        // Two signals on the computer-name column are needed: the first sorts ascending, the
        // second reverses it.
        view.PcList().header()->sectionClicked(3);
        view.PcList().header()->sectionClicked(3);  // 컴퓨터명, descending
        QCOMPARE(Column(view.PcList(), 3), QStringList({"PC-02", "PC-01"}));
        QCOMPARE(Column(view.PcList(), 0), QStringList({"001", "002"}));
        const scx::CTableMulti& history = view.Document().File().PcHistory();
        // The first field of each record is the PC id and the second the software id. PC 2's
        // ga.exe record now comes first, in the order shown. The na.exe record is not shown, so it
        // stays after them.
        QCOMPARE(history.GetRowText(0), std::string("2\t2\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01"));
        QCOMPARE(history.GetRowText(1), std::string("1\t2\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01"));
        QCOMPARE(history.GetCell(2, "EXE_FILE"), std::string("na.exe"));
        QVERIFY(view.Document().IsModified());
    }

    // Moving up leaves a selected block at the top unchanged. A block lower down moves up by one
    // row: C and D pass B, and the selection follows them to rows 1 and 2.
    void movingUpKeepsABlockAtTheTopAndMovesOneBelowIt() {
        scx::test::HubHome env;
        RstFile rst;
        // Each id is derived from the letter: 'A' gives '1', and 'E' gives '5'.
        for (const char* name : {"A", "B", "C", "D", "E"}) rst.Sw(std::string(1, name[0] - 'A' + '1'), name, name, "1");
        CMainFrame frame;
        CRstView& view = Open(frame, rst.Save("move.rst"));
        Select(view.SoftwareList(), {0, 1});
        view.MoveRows(true);
        QCOMPARE(Products(view.Document().File()), QStringList({"A", "B", "C", "D", "E"}));
        Select(view.SoftwareList(), {2, 3});
        QVERIFY(!view.findChild<QPushButton*>("moveUp")->isHidden());
        view.findChild<QPushButton*>("moveUp")->click();
        QCOMPARE(Products(view.Document().File()), QStringList({"A", "C", "D", "B", "E"}));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({1, 2}));
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"A", "C", "D", "B", "E"}));
        view.SwitchView(scx::RstViewMode::kPc);
        // The move button is hidden in the PC view, where the upper list holds PCs.
        QVERIFY(view.findChild<QPushButton*>("moveUp")->isHidden());
    }

    // The frame is shown because the checks below depend on widget visibility and keyboard focus.
    void theSearchGoesOneWayWithoutWrappingAndHonoursCase() {
        scx::test::HubHome env;
        RstFile rst;
        rst.Sw("1", "가회사", "AB Suite", "1");
        rst.Sw("2", "나회사", "기타", "1");
        rst.Sw("3", "다회사", "ab tool", "1");
        CMainFrame frame;
        frame.show();
        CRstView& view = Open(frame, rst.Save("search.rst"));
        // Ctrl+F on the list opens the frame's single search dialog. The frame keeps the dialog,
        // so it can be fetched from there.
        QTest::keyClick(&view.SoftwareList(), Qt::Key_F, Qt::ControlModifier);
        scx::hub::CRstListSearchDlg* search = frame.RstSearchDialog();
        QVERIFY(search && search->isVisible());
        QVERIFY(search->findChild<QLineEdit*>("text")->isEnabled());
        auto* text = search->findChild<QLineEdit*>("text");
        auto* caseBox = search->findChild<QCheckBox*>("caseSensitive");
        QVERIFY(!caseBox->isChecked());

        // Searching with an empty text field only prompts.
        search->OnNext();
        QCOMPARE(env.prompter.shown.back(), std::string("검색어를 입력해 주십시오."));
        text->setText("ab");
        view.SoftwareList().clearSelection();
        // Without a case match, "ab" matches "ab tool" (row 2) first when going backward from the
        // end.
        search->OnPrevious();  // nothing selected: from the last row back
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({2}));
        search->OnNext();  // the last row: nothing after it, no wrap
        QCOMPARE(env.prompter.shown.back(), std::string("다음의 지정된 텍스트를 찾을 수 없습니다.\nab"));
        // From row 2, a backward search passes row 1 (기타) and stops at "AB Suite" on row 0.
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);  // backward
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({0}));

        // The checkbox writes the case setting as soon as it changes, so the stored setting is
        // read back at once.
        caseBox->setChecked(true);
        QVERIFY(scx::ReadSearchCaseSensitive());
        view.SoftwareList().clearSelection();
        // Forward from no selection, row 0 "AB Suite" fails the case-sensitive match, so row 2 is
        // the first hit.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({2}));  // "ab tool", not "AB Suite"
        caseBox->setChecked(false);
        QVERIFY(!scx::ReadSearchCaseSensitive());

        // An inspection result's window in front: the search has nothing to work on.
        frame.OpenDocumentFile(QString::fromStdString(scx::test::WriteIptFile("a.ipt", {"A/B"})));
        QVERIFY(!text->isEnabled());
        // Activating the result's sub-window again re-enables the search text.
        frame.MdiArea().setActiveSubWindow(frame.RstFrames()[0]);
        QVERIFY(text->isEnabled());

        // Ctrl+F again brings the same window forward; without a result window it does nothing.
        view.CorpDlg().findChild<QLineEdit*>("corpName")->setFocus();
        QTest::keyClick(view.CorpDlg().findChild<QLineEdit*>("corpName"), Qt::Key_F, Qt::ControlModifier);
        // The second Ctrl+F is pressed from the form's field, not from the list. It brings back
        // the existing dialog instead of adding one.
        QCOMPARE(frame.findChildren<scx::hub::CRstListSearchDlg*>().size(), 1);
        CloseAll(frame);
        // Called directly after closing every window. With no result window left, the text field
        // is disabled.
        search->UpdateEnabled();
        QVERIFY(!text->isEnabled());
    }

    void ctrlAInTheFormSelectsTheUpperList() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        CRstView& view = Open(frame, WriteSmallResult());
        auto* corpName = view.CorpDlg().findChild<QLineEdit*>("corpName");
        corpName->setFocus();
        // Ctrl+A from inside a form field selects every row of the upper list instead of the
        // field's text. Since the form is untouched, the document stays unmodified.
        QTest::keyClick(corpName, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({0, 1}));
        QVERIFY(!view.Document().IsModified());
    }

    void aNewUntouchedResultAsksToBeSavedUnderTheCompanysName() {
        // The prompter is given one Yes answer, which is used for the save question when the
        // window closes. The presets are written to the settings before the frame reads them.
        scx::test::HubHome env({Answer::Yes});
        scx::ResultPresets presets;
        presets.area = 9;
        presets.reguOrgan = 1;
        presets.regulator = "김점검";
        QVERIFY(scx::WriteSettingDialogValues(scx::InspectionOptions{}, presets, {}));
        CMainFrame frame;
        frame.show();
        QStringList entries;
        // Handles the type chooser that File New opens as a modal dialog. It checks that the
        // second entry is enabled, picks it and accepts.
        scx::test::WhenModal([&](QWidget* chooser) {
            auto* list = chooser->findChild<QListWidget*>("types");
            QVERIFY(list->item(1)->flags() & Qt::ItemIsEnabled);
            list->setCurrentRow(1);  // RST 만들기
            qobject_cast<QDialog*>(chooser)->accept();
        });
        frame.Command(scx::hub::ID_FILE_NEW)->trigger();
        QCOMPARE(frame.RstFrames().size(), 1);
        CRstView& view = frame.RstFrames()[0]->View();
        scx::hub::CRstDoc& doc = view.Document();
        // A new result is marked modified from the start, and its header version is "2", unlike
        // the "1" kept by the in-memory result below.
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.File().Header().GetCell(0, "ScrutinexVer"), std::string("2"));
        QCOMPARE(frame.RstFrames()[0]->windowTitle(), QString("새 RST 문서 *"));  // never saved
        QVERIFY(frame.Command(scx::hub::ID_FILE_PRINT)->isEnabled());

        // The presets and today; the organ is hidden but kept.
        scx::hub::CCorpDlg& form = view.CorpDlg();
        QCOMPARE(form.findChild<QComboBox*>("area")->currentText(), QString("서울"));
        QCOMPARE(form.findChild<QLineEdit*>("regulator")->text(), QString("김점검"));
        QCOMPARE(form.findChild<QDateEdit*>("reguDate")->date(), QDate::currentDate());
        QCOMPARE(form.findChild<QLineEdit*>("pcCount")->text(), QString("0"));
        // The organ combo box is hidden, yet the form's values still carry the preset organ 1.
        QCOMPARE(form.Values().reguOrgan, 1);
        QVERIFY(form.findChild<QComboBox*>("reguOrgan")->isHidden());

        // Closing asks; 예 saves, which wants the business type first.
        frame.RstFrames()[0]->close();
        QCOMPARE(env.prompter.shown[0], std::string("\n변경된 내용이 있습니다. 저장하시겠습니까?"));
        QCOMPARE(env.prompter.shown[1], std::string("업종을 선택해 주세요"));
        QCOMPARE(frame.focusWidget(), form.findChild<QComboBox*>("busiType"));
        QCOMPARE(frame.RstFrames().size(), 1);
        QVERIFY(env.saveRequests.empty());

        form.findChild<QComboBox*>("busiType")->setCurrentIndex(1);
        form.findChild<QComboBox*>("busiDivision")->setCurrentIndex(2);
        form.findChild<QLineEdit*>("peopleCount")->setText("12");
        // The trailing space is dropped on save, both from the proposed name and from CORP_NAME.
        form.findChild<QLineEdit*>("corpName")->setText("가나상사 ");
        form.findChild<QLineEdit*>("identifierName")->setText("홍길동");
        form.findChild<QLineEdit*>("identifierPosition")->setText("총무팀");
        form.findChild<QLineEdit*>("identifierRank")->setText("과장");
        form.findChild<QLineEdit*>("corpTel")->setText("0212345678");
        form.findChild<QLineEdit*>("corpAddress")->setText("서울시");
        frame.Command(scx::hub::ID_FILE_SAVE)->trigger();
        // The proposed name is the trimmed company name, an underscore and today's date as
        // yyyyMMdd.
        const QString name = "가나상사_" + QDate::currentDate().toString("yyyyMMdd");
        QCOMPARE(env.saveRequests.size(), size_t(1));
        QCOMPARE(env.saveRequests[0].proposedName, name);
        QCOMPARE(env.saveRequests[0].folder, QString::fromStdString(scx::GetCheckOutFolder("RST")));
        QCOMPARE(env.saveRequests[0].defaultSuffix, QString("rst"));
        // QTRY polls while events are processed, allowing the frame list and title to settle after
        // the save.
        QTRY_COMPARE(frame.RstFrames().size(), 1);
        QTRY_COMPARE(frame.RstFrames()[0]->windowTitle(), name + ".rst");
        QVERIFY(!frame.RstFrames()[0]->Document().IsModified());
        QCOMPARE(Column(frame.RstFileView().List(), 0), QStringList({name + ".rst"}));
        const scx::CTableSingle& saved = frame.RstFrames()[0]->Document().File().BaseInfo();
        QCOMPARE(saved.GetCell(0, "CORP_NAME"), std::string("가나상사"));
        // REGU_FORM was never set in the presets or the form, and the saved value is still the one
        // checked here.
        QCOMPARE(saved.GetCell(0, "REGU_FORM"), std::string("기타"));
        QCOMPARE(saved.GetCell(0, "REGU_ORGAN"), std::string("단속반"));
        QCOMPARE(saved.GetCell(0, "AREA"), std::string("서울"));

        // Save As proposes the time as well.
        frame.RstFrames()[0]->Document().DoSaveAs();
        QVERIFY(env.saveRequests[1].proposedName.startsWith(name + "_"));
        // The Save As name is the Save name plus seven characters: the underscore and six more.
        QCOMPARE(env.saveRequests[1].proposedName.size(), name.size() + 7);
    }

    // One row per required field. Blanking just that field must produce its own message, so each
    // check is reached with every earlier field filled.
    void theFormChecksInOrderAndKeepsTheMemoAndOlderNames_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("직원수") << "peopleCount" << "직원수를 입력해 주세요";
        QTest::newRow("회사명") << "corpName" << "회사명을 입력해 주세요";
        QTest::newRow("확인자명") << "identifierName" << "확인자명을 입력해 주세요";
        QTest::newRow("확인자소속") << "identifierPosition" << "확인자소속을 입력해 주세요";
        QTest::newRow("확인자직위") << "identifierRank" << "확인자직위를 입력해 주세요";
        QTest::newRow("전화번호") << "corpTel" << "회사전화번호를 입력해 주세요";
        QTest::newRow("회사주소") << "corpAddress" << "회사주소를 입력해 주세요";
    }
    void theFormChecksInOrderAndKeepsTheMemoAndOlderNames() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        scx::test::HubHome env;
        RstFile rst;
        // An older file: the organ by its old name, a nine-character date.
        rst.file.BaseInfo().AddRowText(
            "부산\t-\t상시\t김점검\t2017-4-18\t체신청\t건설업\t대기업\t-\t가나상사\t-\t-\t-\t홍길동\t총무팀\t과장\t2\t"
            "0212345678\t서울시\t<a@b.kr><BR>줄1<BR>줄<TAB>2\t10",
            "\t");
        rst.Pc("1", "총무팀", "PC-01", "김철수");
        rst.Sw("1", "A", "B", "1");
        const std::string path = rst.Save("form.rst");
        CMainFrame frame;
        frame.show();
        CRstView& view = Open(frame, path);
        scx::hub::CCorpDlg& form = view.CorpDlg();
        QCOMPARE(form.Values().reguOrgan, 2);
        // A loaded date of that older form is not shown. The date field holds today, and today is
        // saved.
        QCOMPARE(form.findChild<QDateEdit*>("reguDate")->date(), QDate::currentDate());
        QCOMPARE(form.findChild<QLineEdit*>("email")->text(), QString("a@b.kr"));
        QCOMPARE(form.findChild<QPlainTextEdit*>("memo")->toPlainText(), QString("줄1\n줄\t2"));
        QCOMPARE(form.findChild<QComboBox*>("area")->currentText(), QString("부산"));

        auto* edit = form.findChild<QLineEdit*>(field);
        // Two spaces count as blank. DoSave refuses, with one message only, since the checks stop
        // at the first failure.
        edit->setText("  ");
        QVERIFY(view.Document().IsModified());  // every change of the form marks the document
        QVERIFY(!view.Document().DoSave());
        QCOMPARE(env.prompter.shown, std::vector<std::string>({message.toStdString()}));
        // Focus is moved to the field that failed, so the user can fill it in straight away.
        QCOMPARE(frame.focusWidget(), edit);

        // Filled again, the address over two lines: stored on one line; the memo comes back whole.
        edit->setText(field == "peopleCount" || field == "corpTel" ? "123" : "값");
        form.findChild<QLineEdit*>("corpAddress")->setText("서울시\n중구");
        QVERIFY(view.Document().DoSave());
        CloseAll(frame);
        scx::CFileRST saved;
        QVERIFY(saved.Load(path, true));
        // The memo is written back in exactly its loaded form, markers included.
        QCOMPARE(saved.BaseInfo().GetCell(0, "MEMO"), std::string("<a@b.kr><BR>줄1<BR>줄<TAB>2"));
        QCOMPARE(saved.BaseInfo().GetCell(0, "REGU_ORGAN"), std::string("단속반"));
        QCOMPARE(saved.BaseInfo().GetCell(0, "REGU_DATE"), QDate::currentDate().toString("yyyy-MM-dd").toStdString());
        // A newline in the address is stored as a space: "서울시\n중구" becomes "서울시 중구".
        if (field != "corpAddress") QCOMPARE(saved.BaseInfo().GetCell(0, "CORP_ADDRESS"), std::string("서울시 중구"));
    }

    // A loaded value longer than its field may hold is shown whole and refused at the save.
    void aTooLongCompanyNameIsRefusedAtTheSave() {
        scx::test::HubHome env;
        RstFile rst;
        // 51 characters, one past the 50-character limit named in the refusal.
        const std::string longName(51, 'A');
        rst.file.BaseInfo().AddRowText(
            "서울\t-\t기타\t김점검\t2026-12-01\t단속반\t제조업\t중소기업\t-\t" + longName +
                "\t-\t-\t-\t홍길동\t총무팀\t과장\t2\t0212345678\t서울시\t-\t10",
            "\t");
        rst.Sw("1", "A", "B", "1");
        CMainFrame frame;
        CRstView& view = Open(frame, rst.Save("long.rst"));
        auto* corpName = view.CorpDlg().findChild<QLineEdit*>("corpName");
        QCOMPARE(corpName->text().toStdString(), longName);
        // The save is refused because of the loaded value alone. Focus goes to the company field.
        QVERIFY(!view.Document().DoSave());
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"50자 이하로 입력해 주십시오."}));
        QCOMPARE(frame.focusWidget(), corpName);
        corpName->setText("가나상사");
        QVERIFY(view.Document().DoSave());
    }

    void aResultMadeElsewhereOpensUnsavedAndPrintsThroughTheHook() {
        scx::test::HubHome env;
        CMainFrame frame;
        frame.show();
        // A result built in memory is handed over to the frame, which opens it as an unsaved
        // document. Its header row sets the version to "1", and that value is kept.
        auto result = std::make_unique<scx::CFileRST>();
        result->Header().AddRowText("1", "\t");
        result->UserInfo().AddRowText("1\t총무팀\tPC-01\t김철수\t-\t-\t0\t-", "\t");
        result->SwList().AddRowText("1\t1\t-\tA\tB\t-\t1\t-\t0\t-\t-\t-\t0", "\t");
        QMdiSubWindow* window = frame.OpenNewResult(std::move(result));
        auto* rstFrame = qobject_cast<scx::hub::CRstFrame*>(window);
        QVERIFY(rstFrame);
        QVERIFY(rstFrame->Document().IsModified());
        QCOMPARE(rstFrame->Document().File().Header().GetCell(0, "ScrutinexVer"), std::string("1"));
        QCOMPARE(Column(rstFrame->View().SoftwareList(), 4), QStringList({"B"}));
        scx::hub::CRstDoc* printed = nullptr;
        // The static hook replaces printing and records the document it received. `printed` is
        // captured by reference, which is why cleanup clears the hook.
        CRstView::printHandler = [&](scx::hub::CRstDoc& doc) { printed = &doc; };
        frame.Command(scx::hub::ID_FILE_PRINT)->trigger();
        QCOMPARE(printed, &rstFrame->Document());

        // The popups: the software list's entries.
        std::unique_ptr<QMenu> popup(rstFrame->View().CreatePopup(&rstFrame->View().SoftwareList()));
        QCOMPARE(popup->objectName(), QString("RSTSW"));
        QStringList captions;
        for (QAction* action : popup->actions())
            if (!action->isSeparator()) captions << action->text();
        QCOMPARE(captions, QStringList({"업체정보 보기", "설치내역 보기", "추가", "삭제", "복사", "붙여넣기",
                                        "선택SW 내역 엑셀저장", "저장(&S)\tCtrl+S", "다른 이름으로 저장(&A)..."}));
        // Asking for the popup of the view itself gives the form's menu, not the list's.
        std::unique_ptr<QMenu> corp(rstFrame->View().CreatePopup(&rstFrame->View()));
        QCOMPARE(corp->objectName(), QString("CORPINFO"));
        window->close();  // 아니요 by default
        QTRY_VERIFY(frame.RstFrames().isEmpty());
    }

    void aFileThatDoesNotLoadOpensNoWindow() {
        scx::test::HubHome env;
        // The check-out folders are ensured first so the broken file can be written into the
        // result folder.
        scx::EnsureCheckOutFolders(false);
        const std::string path = scx::GetCheckOutFolder("RST") + "broken.rst";
        FILE* f = fopen(path.c_str(), "wb");
        fputs("not a result", f);
        fclose(f);
        CMainFrame frame;
        // A load failure returns false, shows one prompt and leaves no frame behind.
        QVERIFY(!frame.OpenDocumentFile(QString::fromStdString(path)));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"Open Fail!!!"}));
        QVERIFY(frame.RstFrames().isEmpty());
    }

    // The pictures of the README: the SW view with the form, the PC view without it
    // (build/<preset>/test-artifacts/scxhub-rst-sw.png, scxhub-rst-pc.png).
    void screenshots() {
        // The frame gets a fixed size so the grabbed images keep the same dimensions.
        scx::test::HubHome env;
        RstFile rst;
        const char* groups[] = {"총무팀", "영업팀", "개발팀"};
        // Six PCs cycle through the three groups by p % 3, and their PC kind alternates by p % 2.
        for (int p = 1; p <= 6; ++p)
            rst.Pc(std::to_string(p), groups[p % 3], "PC-0" + std::to_string(p), "사용자" + std::to_string(p),
                   std::to_string(p % 2));
        const char* products[][2] = {{"애크미", "애크미 오피스 2024"}, {"애크미", "애크미 그래픽 7"},
                                     {"베타소프트", "베타 압축"},       {"감마웍스", "감마 CAD 12"},
                                     {"델타", "델타 뷰어"}};
        // The products have 6 down to 2 installs, each installed on PCs 1 up to that count, with s
        // % 3 licences. For example, product 1 has 6 installs and 0 licences, and product 5 has 2
        // installs and 1 licence.
        for (int s = 0; s < 5; ++s) {
            const int installs = 6 - s;
            rst.Sw(std::to_string(s + 1), products[s][0], products[s][1], std::to_string(installs), std::to_string(s % 3));
            for (int p = 1; p <= installs; ++p) rst.Install(std::to_string(p), std::to_string(s + 1), "prog" + std::to_string(s) + ".exe");
        }
        CMainFrame frame;
        frame.resize(1280, 860);
        frame.show();
        CRstView& view = Open(frame, rst.Save("가나상사_20261211.rst"));
        view.OnToggleLower();
        Select(view.SoftwareList(), {0});
        QVERIFY(!scx::test::GrabToPng(frame, "scxhub-rst-sw").isEmpty());
        // The form is hidden for the PC-view picture. PC row 1 is selected so the lower list has
        // rows.
        view.OnToggleForm();
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {1});
        QVERIFY(!scx::test::GrabToPng(frame, "scxhub-rst-pc").isEmpty());
    }
};

// QTEST_MAIN supplies main and runs each private slot in turn, with cleanup after each one. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRstWindow)
#include "TestRstWindow.moc"
