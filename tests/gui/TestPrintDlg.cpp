// The report dialog as the examiner meets it: the page it shows is the file it wrote (as scx
// writes it), each column box regenerates the page with its column, a failed write keeps the page
// and says so, page setup reaches property.ini only when something changed, and what it prints
// holds the table (checked as a picture of the PDF).
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

#include "core/docs/file_rst.h"
#include "core/settings/profile_file.h"
#include "hub/report/print/report_pdf.h"
#include "hub/shell/page_setup.h"
#include "hub/shell/ui/print_dlg.h"
#include "hub_test_env.h"
#include "tests/support/record_builders.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/temp_home.h"

using scx::UsageReportKind;
using scx::hub::CPrintDlg;

namespace {

// Two PCs (one without software), a commercial, a shareware and a free program, and an install
// record of a program the result does not list.
std::string WriteResult(const std::string& path) {
    scx::test::WriteRecordFile(
        path, scx::test::RecordText(
                  {{"#HEADER", {"2"}},
                   {"#BASEINFO", {}},
                   {"#USERINFO", {"0\t총무팀\tPC-01\t홍길동\t-\t-\t0\t10.0.0.1", "1\t영업부\tPC-02\t김철수\t-\t-\t0\t10.0.0.2"}},
                   {"#SWLIST",
                    {"0\t1\t0\tAcme\tAcme Office\t120000\t3\t-\t0\t-\t-\t-\t1",
                     "1\t1\t0\tFreeSoft\tZip Tool\t0\t1\t메모\t1\t-\t-\t-\t0",
                     "2\t1\t0\tOpen\tViewer\t-\t2\t-\t2\t-\t-\t-\t0"}},
                   {"#PCHISTORY",
                    {"0\t0\ta.exe\tC:\\A\\\t-\tSN-1\t-", "0\t1\tz.exe\tC:\\Z\\\t-\t-\t-", "0\t9\tx.exe\tC:\\X\\\t-\t-\t-"}}}));
    return path;
}

// Runs scx (the test's data folder is inherited through SCX_HOME); its standard output.
QString RunScx(const QStringList& args) {
    QProcess scx;
    scx.start(SCX_BINARY, args);
    scx.waitForFinished(-1);
    if (scx.exitCode() != 0) qWarning("scx %s: %s", qPrintable(args.join(' ')), scx.readAllStandardError().constData());
    return QString::fromUtf8(scx.readAllStandardOutput());
}

// What scx writes for the report with the given shown columns, from a copy of the result (the
// dialog's holds the file).
std::string ScxReport(const std::string& rst, UsageReportKind kind, const std::vector<bool>& flags) {
    QTemporaryDir out;
    const std::string copy = out.filePath("copy.rst").toStdString();
    scx::test::WriteBytes(copy, scx::test::ReadBytes(rst));
    QStringList args = {"report", QString::fromStdString(copy), "-o", out.path()};
    if (kind == UsageReportKind::kPc) args << "--pc";
    QStringList shown;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) shown << QString::number(i);
    args << "--columns" << shown.join(',');
    return scx::test::ReadBytes(RunScx(args).trimmed().toStdString());
}

// Runs events until the dialog's browser has finished `count` loads.
void WaitForLoads(QSignalSpy& loads, int count) {
    while (loads.count() < count) QTest::qWait(10);
}

// The page as the browser holds it now (its DOM).
QString ShownPage(CPrintDlg& dialog) {
    QString html;
    bool done = false;
    dialog.findChild<QWebEngineView*>("browser")->page()->toHtml([&](const QString& text) {
        html = text;
        done = true;
    });
    while (!done) QTest::qWait(10);
    return html;
}

// A header cell of the shown page: the box caption without its "(비상용포함)".
QString HeaderCell(const QString& caption) { return ">" + QString(caption).remove("(비상용포함)") + "</td>"; }

// Pixels of the page picture that `is` accepts.
int CountPixels(const QImage& image, const std::function<bool(QColor)>& is) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += is(image.pixelColor(x, y));
    return count;
}
bool IsLavender(QColor c) { return std::abs(c.red() - 0xE6) < 6 && std::abs(c.green() - 0xE6) < 6 && std::abs(c.blue() - 0xFA) < 6; }
bool IsReddish(QColor c) { return c.red() > 200 && c.green() < 160 && c.blue() < 160; }
bool IsDark(QColor c) { return c.lightness() < 128; }
bool IsGreyish(QColor c) { return c.lightness() < 250; }

// The dialog open on the result of WriteResult, its first page loaded.
struct OpenDialog {
    OpenDialog() : rst(WriteResult(hub.home.File("r.rst"))) {
        QCOMPARE(result.Load(rst, true), 1);
        dialog = std::make_unique<CPrintDlg>(result);
        loads = std::make_unique<QSignalSpy>(dialog.get(), &CPrintDlg::pageLoaded);
        dialog->show();
        WaitForLoads(*loads, 1);
    }
    // Chooses the report and waits for its page.
    void Choose(int report) {
        int before = loads->count();
        dialog->findChild<QComboBox*>("reportList")->setCurrentIndex(report);
        WaitForLoads(*loads, before + 1);
    }

    scx::test::HubHome hub;
    std::string rst;
    scx::CFileRST result;
    std::unique_ptr<CPrintDlg> dialog;
    std::unique_ptr<QSignalSpy> loads;
};

}  // namespace

class TestPrintDlg : public QObject {
    Q_OBJECT
private slots:
    void showsTheFileItWroteAsScxWritesIt() {
        OpenDialog open;
        CPrintDlg& dialog = *open.dialog;
        QVERIFY(open.loads->at(0).at(0).toBool());
        auto* browser = dialog.findChild<QWebEngineView*>("browser");
        QCOMPARE(browser->geometry(), QRect(15, 73, dialog.width() - 30, dialog.height() - 85));
        QCOMPARE(dialog.minimumSize(), QSize(735, 705));

        for (UsageReportKind kind : {UsageReportKind::kSoftware, UsageReportKind::kPc}) {
            if (kind == UsageReportKind::kPc) open.Choose(1);
            const std::string name(scx::UsageReportName(kind));
            QCOMPARE(dialog.PagePath().toStdString(), scx::GetCheckOutFolder("RST") + name + ".html");
            QCOMPARE(browser->url(), QUrl::fromLocalFile(dialog.PagePath()));
            QCOMPARE(scx::test::ReadBytes(dialog.PagePath().toStdString()),
                     ScxReport(open.rst, kind, scx::DefaultReportLayout(kind).flags));
            QVERIFY(ShownPage(dialog).contains(QString::fromStdString(name) + " - Scrutinex8.0"));
            // The boxes follow the layout: bound ones show caption and flag, the rest are hidden.
            const scx::ReportLayout layout = scx::DefaultReportLayout(kind);
            for (int i = 0; i < CPrintDlg::kColumnBoxes; ++i) {
                auto* box = dialog.findChild<QCheckBox*>(QString("column%1").arg(i));
                bool bound = static_cast<size_t>(i) < layout.captions.size();
                QCOMPARE(box->isVisible(), bound);
                QCOMPARE(box->isChecked(), bound && layout.flags[i]);
                QCOMPARE(box->text(), bound ? QString::fromUtf8(layout.captions[i].data(), layout.captions[i].size())
                                            : QString());
            }
        }
        scx::test::GrabToPng(dialog, "print_dlg_offscreen");
    }

    void eachBoxRegeneratesWithItsColumn_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("box");
        for (UsageReportKind kind : {UsageReportKind::kSoftware, UsageReportKind::kPc}) {
            const scx::ReportLayout layout = scx::DefaultReportLayout(kind);
            for (size_t i = 0; i < layout.captions.size(); ++i)
                QTest::addRow("%s %s", scx::UsageReportName(kind).data(), layout.captions[i].data())
                    << static_cast<int>(kind) << static_cast<int>(i);
        }
    }
    void eachBoxRegeneratesWithItsColumn() {
        QFETCH(int, kind);
        QFETCH(int, box);
        OpenDialog open;
        CPrintDlg& dialog = *open.dialog;
        if (kind == 1) open.Choose(1);

        auto* check = dialog.findChild<QCheckBox*>(QString("column%1").arg(box));
        const QString cell = HeaderCell(check->text());
        const bool wasOn = check->isChecked();
        QCOMPARE(ShownPage(dialog).contains(cell), wasOn);
        const int loaded = open.loads->count();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        WaitForLoads(*open.loads, loaded + 1);

        std::vector<bool> flags = scx::DefaultReportLayout(static_cast<UsageReportKind>(kind)).flags;
        flags[box] = !flags[box];
        QCOMPARE(dialog.ColumnFlags(), flags);
        QCOMPARE(scx::test::ReadBytes(dialog.PagePath().toStdString()),
                 ScxReport(open.rst, static_cast<UsageReportKind>(kind), flags));
        QCOMPARE(ShownPage(dialog).contains(cell), !wasOn);
    }

    void aFailedWriteKeepsThePageAndSaysSo() {
        OpenDialog open;
        CPrintDlg& dialog = *open.dialog;
        const QString shown = dialog.PagePath();
        // A folder where the PC report's file should go: it cannot be opened for writing.
        scx::platform::MakeFolder(scx::GetCheckOutFolder("RST") + "PC별 사용현황.html");
        dialog.findChild<QComboBox*>("reportList")->setCurrentIndex(1);
        QVERIFY(!open.hub.prompter.shown.empty());
        QCOMPARE(open.hub.prompter.shown.back(), std::string(scx::kReportFailed));
        QCOMPARE(dialog.PagePath(), shown);
        QTest::qWait(200);
        QCOMPARE(open.loads->count(), 1);
        QCOMPARE(dialog.findChild<QWebEngineView*>("browser")->url(), QUrl::fromLocalFile(shown));
    }

    void pageSetupWritesPropertyIniOnlyWhenChanged() {
        OpenDialog open;
        scx::WritePageSetup(scx::ReadPropertyIni(open.hub.home.File("none.ini")));  // 19 mm, no header or footer
        const std::string ini = scx::GetProgramFolder() + "property.ini";
        auto* setup = open.dialog->findChild<QPushButton*>("pageSetup");

        scx::test::WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept"); });
        setup->click();
        QVERIFY(!scx::platform::FileExists(ini));

        scx::test::WhenModal([](QWidget* modal) {
            modal->findChild<QDoubleSpinBox*>("margin_top")->setValue(10);
            modal->findChild<QLineEdit*>("footer")->setText("&u&b&d");
            QMetaObject::invokeMethod(modal, "accept");
        });
        setup->click();
        const char* expected[][2] = {{"margin_top", "10"}, {"margin_bottom", "19"}, {"margin_left", "19"},
                                     {"margin_right", "19"}, {"footer", "&u&b&d"},  {"header", ""}};
        for (auto [key, value] : expected) QCOMPARE(scx::ReadProfileString("Print", key, "?", 0, ini), value);
        QCOMPARE(scx::ReadPageSetup().values[0], "0.39370");

        // Cancelled, or accepted as it stands: property.ini stays as it is.
        scx::test::WriteBytes(ini, "[Print]\r\nmargin_top=33\r\n");
        scx::test::WhenModal([](QWidget* modal) {
            modal->findChild<QDoubleSpinBox*>("margin_top")->setValue(50);
            QMetaObject::invokeMethod(modal, "reject");
        });
        setup->click();
        scx::test::WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept"); });
        setup->click();
        QCOMPARE(scx::test::ReadBytes(ini), "[Print]\r\nmargin_top=33\r\n");
    }

    void printsTheTableWithHeaderAndFooter() {
        OpenDialog open;
        CPrintDlg& dialog = *open.dialog;
        scx::test::HubHome& hub = open.hub;
        scx::PageSetupValues setup = scx::ReadPropertyIni(hub.home.File("none.ini"));
        setup.values[5] = "&w&b&p / &P";  // header
        scx::WritePageSetup(setup);

        const QString pdf = QString::fromStdString(hub.home.File("sw.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(dialog.PrintTo(printer));

        // The first page as a picture, 50 dots per inch: A4 is 413 × 585 (and a rounding).
        QProcess pdftoppm;
        const QString picture = QString::fromStdString(hub.home.File("sw"));
        pdftoppm.start("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, picture});
        QVERIFY(pdftoppm.waitForFinished(-1));
        QCOMPARE(pdftoppm.exitCode(), 0);
        QImage page(picture + ".png");
        QVERIFY2(std::abs(page.width() - 413) <= 1 && std::abs(page.height() - 585) <= 1,
                 qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
        page.save(qEnvironmentVariable("SCX_TEST_ARTIFACTS") + "/print_dlg_sw_page.png");
        // The header row of the table (lavender), the notice under it (red), and the header line
        // in the top margin (19 mm: 37 dots), written in black.
        QVERIFY(CountPixels(page, IsLavender) > 2000);
        QVERIFY(CountPixels(page, IsReddish) > 50);
        QVERIFY(CountPixels(page.copy(0, 0, page.width(), 37), IsDark) > 20);
        // Nothing but white between the header and the table, and down the left margin.
        QCOMPARE(CountPixels(page.copy(0, 30, page.width(), 10), IsGreyish), 0);
        QCOMPARE(CountPixels(page.copy(0, 40, 30, page.height() - 40), IsGreyish), 0);

        // 미리보기 shows the same pages.
        scx::test::WhenModal([](QWidget* modal) {
            auto* preview = modal->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            while (preview->pageCount() == 0) QTest::qWait(10);
            QCOMPARE(preview->pageCount(), 1);
            QMetaObject::invokeMethod(modal, "reject");
        });
        dialog.findChild<QPushButton*>("preview")->click();
    }

    // Pictures of the dialog with each report on the sample result. Offscreen the engine draws
    // nothing, so this needs a real display (under Xvfb: QT_QPA_PLATFORM=xcb, see the README).
    void screenshotsOnADisplay() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X display");
        scx::test::HubHome hub;
        const QString home = QString::fromStdString(hub.home.Path());
        const QString rst = home + "CheckOut/RST/2026점검.rst";
        scx::EnsureCheckOutFolders(false);
        RunScx({"db", "build", SCX_SOURCE_DIR "/data/sampledb", home});
        for (QString pc : {"pc1", "pc2", "pc3"})
            RunScx({"encode", SCX_SOURCE_DIR "/data/samplepcs/" + pc + ".txt", home + "CheckOut/IPT/" + pc + ".ipt"});
        RunScx({"aggregate", "--no", "-o", home + "all.tls", "pc1.ipt", "pc2.ipt", "pc3.ipt"});
        RunScx({"result", "-o", rst, home + "all.tls"});
        scx::CFileRST result;
        QCOMPARE(result.Load(rst.toStdString(), true), 1);
        CPrintDlg dialog(result);
        QSignalSpy loads(&dialog, &CPrintDlg::pageLoaded);
        dialog.move(40, 30);
        dialog.resize(900, 705);
        dialog.show();
        WaitForLoads(loads, 1);
        auto shoot = [](QWidget* window, const QString& name) {
            QTest::qWait(1500);  // the engine paints after the load
            QRect frame = window->frameGeometry();
            QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            QVERIFY(shot.save(qEnvironmentVariable("SCX_TEST_ARTIFACTS") + "/" + name + ".png"));
        };
        shoot(&dialog, "print-dlg-sw");
        dialog.findChild<QComboBox*>("reportList")->setCurrentIndex(1);
        WaitForLoads(loads, 2);
        dialog.findChild<QCheckBox*>("column5")->click();  // 제품시리얼
        WaitForLoads(loads, 3);
        shoot(&dialog, "print-dlg-pc");
        scx::test::WhenModal([&shoot](QWidget* modal) {
            modal->resize(900, 705);
            shoot(modal, "print-dlg-preview");
            QMetaObject::invokeMethod(modal, "reject");
        });
        dialog.findChild<QPushButton*>("preview")->click();
        scx::test::WhenModal([&shoot](QWidget* modal) {
            shoot(modal, "print-page-setup");
            QMetaObject::invokeMethod(modal, "reject");
        });
        dialog.findChild<QPushButton*>("pageSetup")->click();
    }
};

int main(int argc, char** argv) {
    scx::report::PrepareWebEngine();
    QApplication application(argc, argv);
    TestPrintDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPrintDlg.moc"
