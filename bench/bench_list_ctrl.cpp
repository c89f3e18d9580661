// The sortable list against Qt's item model. Each fill runs first thing in a fresh process (its
// heap pages untouched), five times each; medians are printed with their ratios:
//  - owner texts: 100,000 rows x 11 columns handed to the list as texts, cell by cell;
//  - table: the same rows read from a record table, the list keeping only the first text of a
//    row and converting the others when they are drawn (as the result and total-list windows do);
//  - reference: a QStandardItemModel in a QTreeView, an item per cell, from the same table texts.
// After a fill, a header-click sort of column 3 against std::sort of that column's texts.
// Before any timing, every process shows an empty view once, so that what Qt sets up for its
// first window (fonts, style) is paid by none of the measured fills.
// Times are processor time of the process. Run offscreen: QT_QPA_PLATFORM=offscreen bench_list_ctrl

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/table.h"
#include "widgets/scx_list_ctrl.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 11;
constexpr int kSortColumn = 3;
constexpr int kRuns = 5;

// Processor time of the process (user and system, page faults included): on a machine shared
// with other work it is the steadier figure.
double Now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double Seconds(double since) { return Now() - since; }

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void MakeTable(scx::CTableMulti& table) {
    std::mt19937 rng(42);
    const char* names[] = {"한글 워드프로세서", "오피스 표준", "Acme Paint", "백신", "사진 편집기"};
    std::string columns;
    for (int c = 0; c < kColumns; ++c) columns += (c ? "\tC" : "C") + std::to_string(c);
    table.SetColumns(columns, "\t");
    table.Reserve(kRows);
    std::string line;
    for (int r = 0; r < kRows; ++r) {
        line = std::to_string(1000000 + r).substr(1);
        for (int c = 1; c < kColumns; ++c) line += std::string("\t") + names[rng() % 5] + " " + std::to_string(rng() % 100000);
        table.AddRowText(line, "\t");
    }
}

void ShowEmptyView() {
    QTreeView view;
    QStandardItemModel model(1, kColumns);
    view.setModel(&model);
    view.show();
    QApplication::processEvents();
}

// Header-click sort of the list's column, then std::sort of the same texts: "list plain".
std::pair<double, double> TimeSort(scx::CScxListCtrl& list) {
    // The reference sorts the texts in the order the list held them before its sort.
    QVector<QString> texts;
    texts.reserve(list.GetItemCount());
    for (int r = 0; r < list.GetItemCount(); ++r) texts << list.GetItemText(r, kSortColumn);
    QHeaderView* header = list.header();
    double t0 = Now();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(kSortColumn) + 10, header->height() / 2));
    QApplication::processEvents();
    const double listSort = Seconds(t0);
    t0 = Now();
    std::sort(texts.begin(), texts.end());
    return {listSort, Seconds(t0)};
}

int RunOne(const std::string& kind) {
    scx::CTableMulti table("T");
    MakeTable(table);
    ShowEmptyView();
    if (kind == "standard") {
        QTreeView view;
        view.resize(1000, 600);
        view.setUniformRowHeights(true);
        double t0 = Now();
        QStandardItemModel model(0, kColumns);
        for (int r = 0; r < kRows; ++r) {
            const scx::Row& row = *table.GetRow(r);
            QList<QStandardItem*> items;
            items.reserve(kColumns);
            for (const auto& text : row) items << new QStandardItem(ToQString(text));
            model.appendRow(items);
        }
        view.setModel(&model);
        view.show();
        QApplication::processEvents();
        std::printf("%.4f 0 0\n", Seconds(t0));
        return 0;
    }
    scx::CScxListCtrl list;
    list.resize(1000, 600);
    for (int c = 0; c < kColumns; ++c) list.InsertColumn(c, QString("열 %1").arg(c), 90);
    const bool fromTable = kind == "table";
    if (fromTable)
        list.SetCellSource([&table](const scx::CScxListItem& item, int column, std::string&) -> std::string_view {
            const scx::Row* row = table.GetRow(item.rowData);
            return row && column < static_cast<int>(row->size()) ? (*row)[static_cast<size_t>(column)] : std::string_view();
        });
    double t0 = Now();
    list.DeleteAllItems();
    for (int r = 0; r < kRows; ++r) {
        const scx::Row& row = *table.GetRow(r);
        int at = list.InsertItem(-1, row[0]);
        list.SetRowData(at, r);
        if (!fromTable)
            for (int c = 1; c < kColumns; ++c) list.SetItemText(at, c, row[static_cast<size_t>(c)]);
    }
    list.EndUpdate();
    list.show();
    QApplication::processEvents();
    const double fill = Seconds(t0);
    auto [listSort, plainSort] = TimeSort(list);
    std::printf("%.4f %.4f %.4f\n", fill, listSort, plainSort);
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Medians {
    double fill, sort, plainSort;
};

Medians RunFresh(const char* self, const char* kind) {
    std::vector<double> fill, sort, plain;
    for (int run = 0; run < kRuns; ++run) {
        std::string command = std::string("'") + self + "' " + kind;
        FILE* child = popen(command.c_str(), "r");
        double f = 0, s = 0, p = 0;
        if (!child || std::fscanf(child, "%lf %lf %lf", &f, &s, &p) != 3) {
            std::fprintf(stderr, "run of %s failed\n", kind);
            std::exit(1);
        }
        pclose(child);
        fill.push_back(f);
        sort.push_back(s);
        plain.push_back(p);
    }
    return {Median(fill), Median(sort), Median(plain)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        QApplication app(argc, argv);
        return RunOne(argv[1]);
    }
    const Medians standard = RunFresh(argv[0], "standard");
    for (const char* kind : {"owner", "table"}) {
        const Medians m = RunFresh(argv[0], kind);
        std::printf("%-12s fill %d rows x %d columns and show, fresh process: CScxListCtrl %.3f s, "
                    "QStandardItemModel %.3f s, %.1fx faster (target >= 10x)\n",
                    kind, kRows, kColumns, m.fill, standard.fill, standard.fill / m.fill);
        std::printf("%-12s header-click sort of column %d: CScxListCtrl %.3f s, std::sort of the texts %.3f s, "
                    "ratio %.2f (target <= 1.5)\n",
                    kind, kSortColumn, m.sort, m.plainSort, m.sort / m.plainSort);
    }
    return 0;
}
