#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "widgets/scx_list_ctrl.h"
#include "tests/support/gui/window_grab.h"

using scx::CScxListCtrl;

class TestScxListCtrl : public QObject {
    Q_OBJECT

    // A shown list with columns "순번", "이름", "버전"; rows filled by the owners' protocol.
    std::unique_ptr<CScxListCtrl> MakeList(const QList<QStringList>& rows) {
        auto list = std::make_unique<CScxListCtrl>();
        list->resize(480, 260);
        list->InsertColumn(0, "순번", 90);
        list->InsertColumn(1, "이름", 200);
        list->InsertColumn(2, "버전", 120);
        Fill(*list, rows);
        list->show();
        QApplication::processEvents();
        return list;
    }
    static void Fill(CScxListCtrl& list, const QList<QStringList>& rows) {
        list.DeleteAllItems();
        for (const auto& row : rows) {
            int i = list.InsertItem(-1, row[0]);
            for (int c = 1; c < row.size(); ++c) list.SetItemText(i, c, row[c]);
        }
        list.EndUpdate();
    }
    static QStringList Column(const CScxListCtrl& list, int column) {
        QStringList out;
        for (int i = 0; i < list.model()->rowCount(); ++i)
            out << list.model()->index(i, column).data().toString();
        return out;
    }
    static QStringList SelectedNames(const CScxListCtrl& list) {
        QStringList out;
        for (const QModelIndex& index : list.selectionModel()->selectedRows()) out << list.GetItemText(index.row(), 1);
        return out;
    }
    static void ClickHeader(CScxListCtrl& list, int column) {
        QHeaderView* header = list.header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }
    static QPoint CheckBoxPoint(CScxListCtrl& list, int row) {
        QModelIndex index = list.model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(list.viewport());
        option.rect = list.visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.index = index;
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
    }

private slots:
    void rowsAppearOnlyAfterEndUpdate() {
        auto list = MakeList({{"001", "워드", "1.0"}, {"002", "엑셀", "2.0"}, {"003", "파워", "3.0"}});
        QCOMPARE(list->InsertItem(50, "004"), 3);  // any position means the end
        QCOMPARE(list->model()->rowCount(), 3);    // not shown before EndUpdate
        QVERIFY(!list->model()->index(0, 1).data().isValid());  // mid-fill: nothing is drawn
        list->SetItemText(3, 1, "메모장");
        list->EndUpdate();
        QCOMPARE(list->model()->rowCount(), 4);
        QCOMPARE(list->GetItemText(3, 1), QString("메모장"));
        list->RemoveRow(0);
        list->EndUpdate();
        QCOMPARE(Column(*list, 0), QStringList({"002", "003", "004"}));
    }

    void headerClicksAlternateTheDirection() {
        auto list = MakeList({{"001", "a", "9"}, {"002", "b", "10"}, {"003", "c", "010"},
                              {"004", "d", "b"}, {"005", "e", "B"}});
        ClickHeader(*list, 2);
        QCOMPARE(Column(*list, 2), QStringList({"010", "10", "9", "B", "b"}));  // code-unit order
        ClickHeader(*list, 2);
        QCOMPARE(Column(*list, 2), QStringList({"b", "B", "9", "10", "010"}));
        ClickHeader(*list, 2);
        QCOMPARE(Column(*list, 2), QStringList({"010", "10", "9", "B", "b"}));
        QCOMPARE(Column(*list, 1), QStringList({"c", "b", "a", "e", "d"}));  // rows move whole

        ClickHeader(*list, 2);  // descending now; a refill forgets the directions
        Fill(*list, {{"001", "a", "2"}, {"002", "b", "1"}});
        ClickHeader(*list, 2);
        QCOMPARE(Column(*list, 2), QStringList({"1", "2"}));
        scx::test::GrabToPng(*list, "scx_list_ctrl_sorted");
    }

    void selectionFollowsItsRowThroughSortsAndRemovals() {
        auto list = MakeList({{"001", "다", "2"}, {"002", "가", "3"}, {"003", "나", "1"}, {"004", "라", "4"}});
        // Fails the test on any change the view is not told of in the order Qt asks.
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        scx::SelectListItem(2, *list, true);
        QCOMPARE(SelectedNames(*list), QStringList({"나"}));

        ClickHeader(*list, 1);
        QCOMPARE(Column(*list, 1), QStringList({"가", "나", "다", "라"}));
        QCOMPARE(SelectedNames(*list), QStringList({"나"}));
        QCOMPARE(list->currentIndex().row(), 1);
        ClickHeader(*list, 1);
        QCOMPARE(Column(*list, 1), QStringList({"라", "다", "나", "가"}));
        QCOMPARE(SelectedNames(*list), QStringList({"나"}));
        QCOMPARE(list->currentIndex().row(), 2);

        list->RemoveRow(0);  // the view hears of a shown row's removal at once
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(SelectedNames(*list), QStringList({"나"}));
        QCOMPARE(list->currentIndex().row(), 1);

        int pending = list->InsertItem(-1, "005");  // a row the view never saw goes unnoticed
        list->SetItemText(pending, 1, "마");
        list->RemoveRow(pending);
        list->SetItemText(list->InsertItem(-1, "006"), 1, "바");
        list->EndUpdate();
        QCOMPARE(Column(*list, 1), QStringList({"다", "나", "가", "바"}));
        QCOMPARE(SelectedNames(*list), QStringList({"나"}));

        list->SetItemText(1, 1, "사");  // a shown cell: the view hears of it
        QCOMPARE(list->model()->index(1, 1).data().toString(), QString("사"));
        Fill(*list, {{"001", "하", "1"}});  // a refill resets the view: nothing stays selected
        QCOMPARE(SelectedNames(*list), QStringList());
        QCOMPARE(Column(*list, 1), QStringList({"하"}));
    }

    void emptyListIgnoresHeaderClicks() {
        auto list = MakeList({});
        ClickHeader(*list, 1);
        Fill(*list, {{"001", "z", "1"}, {"002", "a", "2"}});
        ClickHeader(*list, 1);  // still the first click on column 1: ascending
        QCOMPARE(Column(*list, 1), QStringList({"a", "z"}));
    }

    void checkMarksToggleOnTheBoxAndWithSpace() {
        auto list = MakeList({{"001", "워드", "1"}, {"002", "엑셀", "3"}, {"003", "파워", "2"}});
        QSignalSpy clicked(list.get(), &CScxListCtrl::clicked);
        QSignalSpy doubleClicked(list.get(), &CScxListCtrl::doubleClicked);
        QCOMPARE(list->GetCheck(9), 0);
        QVERIFY(!list->IsCheckMode());
        list->SetCheck(9, 1);  // past the end: only the check mode turns on
        QVERIFY(list->IsCheckMode());
        list->viewport()->update();
        QApplication::processEvents();

        QRect text = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(text.right() - 10, text.center().y()));
        QCOMPARE(list->GetCheck(0), 0);  // the text of column 0 is not the box
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxPoint(*list, 0));
        QCOMPARE(list->GetCheck(0), 1);

        QRect name = list->visualRect(list->model()->index(2, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name.center());
        QTest::keyClick(list.get(), Qt::Key_Space);
        QCOMPARE(list->GetCheck(2), 1);
        QTest::keyClick(list.get(), Qt::Key_Space);
        QCOMPARE(list->GetCheck(2), 0);

        ClickHeader(*list, 2);  // marks travel with their rows
        QCOMPARE(Column(*list, 1), QStringList({"워드", "파워", "엑셀"}));
        QCOMPARE(list->GetCheck(0), 1);
        QCOMPARE(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        scx::test::GrabToPng(*list, "scx_list_ctrl_checks");

        int calls = 0;
        list->doubleClickFunction = [&calls](CScxListCtrl&, Qt::KeyboardModifiers, QPoint) { ++calls; };
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, name.center());
        QCOMPARE(calls, 1);
        QCOMPARE(clicked.count(), 0);  // the parent never hears of a click or double click
        QCOMPARE(doubleClicked.count(), 0);
    }

    void selectListItem() {
        auto list = MakeList({{"001", "a", "1"}, {"002", "b", "2"}, {"003", "c", "3"}});
        scx::SelectListItem(1, *list, true);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list->currentIndex().row(), 1);
        scx::SelectListItem(-1, *list, true);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 3);
        QCOMPARE(list->currentIndex().row(), 2);
        scx::SelectListItem(0, *list, false);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 2);
        scx::SelectListItem(-1, *list, false);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 0);
    }

    // Texts of a long list, one of them longer than a block of the list's text buffer, read back
    // as they were given, after a sort too.
    void longListsKeepEveryText() {
        auto list = MakeList({});
        auto textOf = [](int row) {
            return row == 777 ? std::string(300000, 'x') + "끝" : "행 " + std::to_string(row) + " 한글 워드프로세서 " + std::to_string(row * 7);
        };
        constexpr int kRows = 30000;
        for (int row = 0; row < kRows; ++row) list->SetItemText(list->InsertItem(-1, std::to_string(row)), 2, textOf(row));
        list->EndUpdate();
        ClickHeader(*list, 0);
        for (int at = 0; at < kRows; ++at) {
            const int row = list->GetItemText(at, 0).toInt();
            QCOMPARE(list->GetItemText(at, 1), QString());
            QCOMPARE(list->GetItemText(at, 2).toStdString(), textOf(row));
        }
    }

    // A header click orders rows as Qt compares the shown texts (UTF-16 code units: case counts,
    // digits read as text, U+E000..U+FFFF after the characters past U+FFFF), and rows with equal
    // texts keep the order they had; alike for texts the rows hold and texts of a cell source.
    void sortOrdersAsTheShownTextsCompare() {
        const char* pieces[] = {"a", "A", "b", "0", "9", "10", " ", "가", "각", "힣", "é", "\xEE\x80\x80" /*U+E000*/,
                                "\xEF\xBC\x81" /*U+FF01*/, "\xEF\xBF\xBD" /*U+FFFD*/, "\xF0\x9F\x98\x80" /*U+1F600*/,
                                "\xF0\x90\x80\x80" /*U+10000*/, "\xEF\xBB\xBF" /*BOM*/};
        std::vector<std::string> texts = {"", "", "-", "한글 워드프로세서 12", "한글 워드프로세서 112", "Acme", "acme",
                                          "ACME", "\xFF", "a\xC3", "\xC3\x28", "abcdefgh", "abcdefgh\x00",
                                          "abcdefghi", std::string("ab\0", 3), "ab", "\xEF\xBB\xBF\xEF\xBB\xBF" "a"};
        std::mt19937 rng(7);
        // Common beginnings put the differences past the first 8 and past the first 64 bytes.
        const std::string beginnings[] = {"", "한글 워드프로세서 ", std::string(66, 'p')};
        for (int k = 0; k < 600; ++k) {
            std::string text = beginnings[k % 3];
            for (int n = static_cast<int>(rng() % 4); n > 0; --n) text += pieces[rng() % std::size(pieces)];
            texts.push_back(text);
        }
        auto list = MakeList({});
        list->SetCellSource([&texts](const scx::CScxListItem& row, int column, std::string& scratch) -> std::string_view {
            if (column == 2) return texts[static_cast<size_t>(row.rowData)];
            return scratch = texts[static_cast<size_t>(row.rowData)];  // made for the call
        });
        list->InsertColumn(3, "복사", 60);
        for (size_t k = 0; k < texts.size(); ++k) {
            const int at = list->InsertItem(-1, std::to_string(k));
            list->SetItemText(at, 1, texts[k]);
            list->SetRowData(at, static_cast<int>(k));
        }
        list->EndUpdate();
        QCOMPARE(Column(*list, 1), Column(*list, 2));  // held or from the source, a text shows alike
        for (int column : {1, 2, 3}) {
            for (bool ascending : {true, false}) {
                // What the order must be: a stable sort of the rows as they are, by the shown texts.
                QList<int> expected;
                for (int row = 0; row < list->GetItemCount(); ++row) expected << row;
                const QStringList shown = Column(*list, column);
                const QStringList numbers = Column(*list, 0);
                std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                    const int c = QString::compare(shown[a], shown[b], Qt::CaseSensitive);
                    return ascending ? c < 0 : c > 0;
                });
                QStringList expectedNumbers;
                for (int row : expected) expectedNumbers << numbers[row];
                ClickHeader(*list, column);
                QCOMPARE(list->header()->sortIndicatorOrder(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
                QCOMPARE(Column(*list, 0), expectedNumbers);
            }
        }
    }

    // Rows that keep only their first text: the other cells come from the owner's records and
    // are shown and sorted as if stored; a removed column takes the stored texts with it.
    void cellsPastARowsTextsComeFromTheCellSource() {
        auto list = MakeList({});
        const std::string names[] = {"b", "c", "a"};
        list->SetCellSource([&names](const scx::CScxListItem& row, int column, std::string& scratch) -> std::string_view {
            if (column == 1) return names[row.rowData];
            return scratch = "v" + std::to_string(row.rowData);
        });
        for (int k = 0; k < 3; ++k) list->SetRowData(list->InsertItem(-1, QString::number(k + 1)), k);
        list->EndUpdate();
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Column(*list, 1), QStringList({"b", "c", "a"}));
        QCOMPARE(list->GetItemText(2, 2), QString("v2"));
        ClickHeader(*list, 1);
        QCOMPARE(Column(*list, 1), QStringList({"a", "b", "c"}));
        QCOMPARE(Column(*list, 0), QStringList({"3", "1", "2"}));
        list->DeleteColumn(1);
        QCOMPARE(list->GetColumnCount(), 2);
        QCOMPARE(Column(*list, 0), QStringList({"3", "1", "2"}));
    }
};

QTEST_MAIN(TestScxListCtrl)
#include "TestScxListCtrl.moc"
