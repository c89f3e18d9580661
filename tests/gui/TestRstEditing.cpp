// Correcting a result in its window: inspection results added, checklist rows dropped, programs
// typed in, PCs and install records added, deleted, copied and pasted, personal data blanked and
// the install records exported.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/db/checklist_database.h"
#include "core/docs/record_fields.h"
#include "core/folders.h"
#include "base/text.h"
#include "core/safe_cell.h"
#include "core/settings/scx_setting.h"
#include "hub/shell/drag_payload.h"
#include "hub/shell/ui/checklist_dlg.h"
#include "hub/shell/ui/corp_dlg.h"
#include "hub/shell/ui/del_privacy_dlg.h"
#include "hub/shell/ui/pc_select_dlg.h"
#include "hub/shell/ui/rst_doc.h"
#include "hub/shell/ui/rst_list_ctrl.h"
#include "hub/shell/ui/sw_input_dlg.h"
#include "hub/shell/ui/user_dlg.h"
#include "hub_test_env.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "rst_test_env.h"
#include "tests/support/gui/window_grab.h"
#include "tests/support/hostile_values.h"
#include "tests/support/record_builders.h"

using scx::hub::CMainFrame;
using scx::hub::CRstView;
using scx::test::Column;
using scx::test::Open;
using scx::test::RstFile;
using scx::test::Select;
using scx::test::WhenModal;
using Answer = scx::Prompter::Answer;

namespace {

// Three PCs; 가제품 on PC 1 and 2.
std::string WriteThreePcs(const std::string& name = "three.rst") {
    // Each Pc call appends a PC row keyed by its first argument, Sw a software row, and Install a
    // record tying a PC id to a software id. The Sw count argument 2 agrees with the two Install
    // rows, so later tests expect INSTALL_CNT to reach 3 once a third PC gets the product.
    RstFile rst;
    rst.Pc("1", "총무팀", "PC-01", "김철수");
    rst.Pc("2", "영업팀", "PC-02", "박민수", "1");
    rst.Pc("3", "개발팀", "PC-03", "이영희");
    rst.Sw("1", "가회사", "가제품", "2");
    rst.Install("1", "1", "ga.exe");
    rst.Install("2", "1", "ga.exe");
    // Returns the path of the saved file, which Open takes to load the result into a view.
    return rst.Save(name);
}

// The checklist database: Office and Word single programs, Windows 11, and the package Suite
// (edition Pro) made of both.
void WriteDatabase() {
    using scx::test::RecordText;
    // Both record files go into the program folder, which is where the checklist database is read
    // from in these tests.
    const std::string folder = scx::GetProgramFolder();
    // The first field of each checklist row is its id. The package row and its SUB edition below
    // list 10;30, the Office and Word rows, which is why a package drop later records the
    // executables office.exe;word.exe; and names the product Suite(Pro).
    scx::test::WriteRecordFile(
        folder + "windowchecklist.dat",
        RecordText({{"#HEADER", {"1"}},
                    {"#CHECKLIST",
                     {"10\tacme\toffice\t1\to.exe\toffice.exe\tAcme\tOffice\t100\t0\t-\t-\t-\t-",
                      "20\tms\twin\t1\tw.exe\twinver.exe\tMS\tWindows 11\t200\t0\t-\t-\t-\t-",
                      "30\tacme\tword\t1\tw.exe\tword.exe\tAcme\tWord\t200\t0\t-\t-\t-\t-"}}}));
    scx::test::WriteRecordFile(folder + "package.dat",
                               RecordText({{"#HEADER", {"1"}},
                                           {"#PACKAGE", {"500\tAcme\tSuite\t0\t-\t-\t-\t10;30"}},
                                           {"#SUB", {"500\tPro\t9000\t10;30;"}}}));
    // Called after both files are written, so that a database held from an earlier step is
    // released before the drops read these records.
    scx::ReleaseCheckListDatabase();
}

// Drops checklist rows of that kind on the list, as the checklist dialog's drag carries them.
void DropChecklistRows(scx::hub::CRstListCtrl& list, int kind, std::vector<int> rows) {
    // The kind and row numbers are what the list checks on drop. In this file, kind 1 with row 0
    // brings the Suite package and kind 2 with row 1 brings Windows 11.
    const std::string bytes = scx::EncodeCheckPayload({kind, std::move(rows)});
    QMimeData data;
    data.setData(scx::kCheckMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The centre of the viewport, so the events land inside the list's item area.
    const QPoint at = list.viewport()->rect().center();
    // Enter is sent before drop, as a real drag would do. Its acceptance shows the list takes the
    // checklist MIME type at all.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    // A failed QVERIFY returns from this helper only, so the calling test carries on and fails
    // later on its own checks.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // The drop is handled once the drag has ended.
    QCoreApplication::processEvents();
}

// The next picker: these list rows checked (-1: "전체선택"), then 선 택.
void PickPcs(std::vector<int> rows) {
    // WhenModal registers the callback for the next modal window, so PickPcs must be called before
    // the action that opens the picker.
    WhenModal([rows](QWidget* modal) {
        auto* picker = qobject_cast<scx::hub::CPcSelectDlg*>(modal);
        QVERIFY(picker);
        for (int row : rows) {
            // A negative entry ticks the select-all box instead of a list row; any other value is
            // a row index of the picker's list.
            if (row < 0) picker->SelectAll().setChecked(true);
            else picker->List().SetCheck(row, 1);
        }
        // With nothing ticked, accept leaves the picker open with a message (shown in
        // addingASoftwareToTheRestOfThePcs), so callers always pass at least one row.
        picker->accept();
    });
}

// The next program-information dialog filled in and accepted; then `next` for the window after it.
void TypeProgram(const QString& company, const QString& program, std::function<void()> next = {}) {
    // Every program typed through this helper has the executable t.exe, which is what the install
    // record added afterwards carries.
    const QString exeFile = "t.exe";
    // Captured by value because the callback runs later, after this function has returned.
    WhenModal([=](QWidget* modal) {
        QVERIFY(qobject_cast<scx::hub::CSwInputDlg*>(modal));
        modal->findChild<QLineEdit*>("company")->setText(company);
        modal->findChild<QLineEdit*>("program")->setText(program);
        modal->findChild<QLineEdit*>("exeFile")->setText(exeFile);
        static_cast<QDialog*>(modal)->accept();
        // `next` runs after accept so that a follow-up WhenModal, such as PickPcs, is registered
        // for the window that opens after the program dialog.
        if (next) next();
    });
}

// Collects every history row as its tab-separated text so that one QCOMPARE can check the whole
// table and print it on failure.
std::vector<std::string> HistoryRows(const scx::CFileRST& file) {
    std::vector<std::string> rows;
    for (int k = 0; k < file.PcHistory().GetRowCount(); ++k) rows.push_back(file.PcHistory().GetRowText(k));
    return rows;
}

// Exactly one .xls file is expected; otherwise the returned text lists the files found, so the
// failed comparison shows them.
std::string ReadExport(const QString& folder) {
    const QStringList files = QDir(folder).entryList({"*.xls"}, QDir::Files);
    if (files.size() != 1) return "files: " + files.join(",").toStdString();
    auto bytes = scx::platform::ReadFileBytes((folder + "/" + files.first()).toStdString());
    // The export is deleted after reading, so the next export in the same folder again leaves
    // exactly one file to find.
    QFile::remove(folder + "/" + files.first());
    // The export is CP949, so it is turned into UTF-8 before the tests compare it with their
    // Korean literals. A failed read gives an empty string, which fails those comparisons.
    return bytes ? scx::platform::Utf8FromCp949(*bytes) : std::string();
}

}  // namespace

// Each private slot is one test with its own HubHome, frame and result file; cleanup runs after
// every one of them.
class TestRstEditing : public QObject {
    Q_OBJECT

private slots:
    // A modal window still open means a WhenModal callback never ran or never closed it. It is
    // closed here and the test that left it fails, so it cannot answer for the next test.
    void cleanup() {
        const QString left = scx::test::CloseLeftModal();
        if (!left.isEmpty()) QFAIL(qPrintable("a modal window was left open: " + left));
        // Releases the database so that records from WriteDatabase do not reach a test that never
        // wrote them.
        scx::ReleaseCheckListDatabase();
    }

    // The result is chosen from CheckOut/TMP_IPT; once it is added it is moved to CheckOut/IPT,
    // and that name is what marks it as already added.
    void theSameInspectionResultIsAddedOnce() {
        scx::test::HubHome env({Answer::No});  // go on without the package file
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        const std::string chosen = scx::GetCheckOutFolder("TMP_IPT") + "late.ipt";
        scx::platform::MakeFolder(scx::GetCheckOutFolder("TMP_IPT"));
        const std::string written = scx::test::WriteIptFile("late.ipt", {"새회사/새제품"});
        QVERIFY(QFile::copy(QString::fromStdString(written), QString::fromStdString(chosen)));
        QFile::remove(QString::fromStdString(written));
        // Replaces the open-file dialog so the view gets the chosen path without a real window.
        scx::hub::GetHubDesktop().chooseOpenFiles = [&](const QString&, const QString&) {
            return QStringList{QString::fromStdString(chosen)};
        };
        view.OnAddInspectionResults();
        scx::CFileRST& file = view.Document().File();
        // Three PCs plus the one in the result gives 4 rows, and the company dialog's PC count
        // follows to 4.
        QCOMPARE(file.UserInfo().GetRowCount(), 4);
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"가제품", "새제품"}));
        QCOMPARE(view.CorpDlg().findChild<QLineEdit*>("pcCount")->text(), QString("4"));
        QVERIFY(!scx::platform::FileExists(chosen));
        QVERIFY(scx::platform::FileExists(scx::GetCheckOutFolder("IPT") + "late.ipt"));
        QVERIFY(view.Document().IsModified());

        // The same file again: its name is in CheckOut/IPT, so nothing happens and nothing is said.
        QVERIFY(QFile::copy(QString::fromStdString(scx::GetCheckOutFolder("IPT") + "late.ipt"),
                            QString::fromStdString(chosen)));
        // The prompt count before the second try; exactly one more prompt, for the package file,
        // must follow.
        const size_t said = env.prompter.shown.size();
        view.OnAddInspectionResults();
        QCOMPARE(file.UserInfo().GetRowCount(), 4);
        QCOMPARE(env.prompter.shown.size(), said + 1);  // only the package question
        // The copy stays in TMP_IPT because nothing was added, so it was not moved.
        QVERIFY(scx::platform::FileExists(chosen));
    }

    // Where scan writes: a file of CheckOut/IPT is added where it is. A PC the result holds is
    // told and not added again; a merge that merges nothing leaves the document as it was.
    void aPcIsAddedOnceAndAMergeOfNothingChangesNothing() {
        scx::test::HubHome env;  // no: go on without the package file, past a result that cannot be merged
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        // This result is opened from where it was written, and the check below shows it is left
        // there instead of being moved.
        const QString inPlace = QString::fromStdString(scx::test::WriteIptFile("here.ipt", {"새회사/새제품"}));
        scx::platform::MakeFolder(scx::GetCheckOutFolder("TMP_IPT"));
        // A copy of the same result under another name, so its PC is already in the document and
        // is refused by PC, not by file name. The message lists the file name with the PC's group,
        // name, user and a dash.
        const QString copy = QString::fromStdString(scx::GetCheckOutFolder("TMP_IPT") + "again.ipt");
        QVERIFY(QFile::copy(inPlace, copy));
        QStringList chosen{inPlace};
        scx::hub::GetHubDesktop().chooseOpenFiles = [&](const QString&, const QString&) { return chosen; };
        view.OnAddInspectionResults();
        scx::CFileRST& file = view.Document().File();
        QCOMPARE(file.UserInfo().GetRowCount(), 4);
        QVERIFY(QFile::exists(inPlace));
        QVERIFY(view.Document().IsModified());
        // Cleared so that the next step can show that the refused merge does not set it again.
        view.Document().SetModified(false);

        chosen = {copy};
        view.OnAddInspectionResults();
        QCOMPARE(file.UserInfo().GetRowCount(), 4);
        QCOMPARE(env.prompter.shown.back(),
                 std::string("결과에 이미 있는 PC는 다시 추가하지 않았습니다.\nagain.ipt (총무팀, PC-01, 사용자1, -)"));
        QVERIFY(!view.Document().IsModified());

        // A snapshot of the whole file; merging a result that does not exist must leave every byte
        // the same and the document unmodified.
        const std::string before = file.BuildFileBytes();
        chosen = {QString::fromStdString(scx::GetCheckOutFolder("RST") + "missing.rst")};
        view.findChild<QPushButton*>("mergeRst")->click();
        QCOMPARE(file.BuildFileBytes(), before);
        QVERIFY(!view.Document().IsModified());
    }

    // The other result has one PC with the same company and product, so the merge adds a fourth PC
    // and raises the existing software's count from 2 to 3 instead of adding a second row.
    void anotherResultIsMergedAndThePopupsFollowTheSelection() {
        scx::test::HubHome env;
        CMainFrame frame;
        RstFile other;
        other.Pc("1", "외부팀", "PC-X", "홍길동");
        other.Sw("1", "가회사", "가제품", "1");
        other.Install("1", "1", "ga.exe");
        const std::string otherPath = other.Save("other.rst");
        CRstView& view = Open(frame, WriteThreePcs());
        // The chooser returns the file only for the RST filter in a folder ending in RST/. A merge
        // that asked anywhere else would get nothing and the counts below would fail.
        scx::hub::GetHubDesktop().chooseOpenFiles = [&](const QString& folder, const QString& filter) {
            return filter == "RST 문서 (*.rst)" && folder.endsWith("RST/") ? QStringList{QString::fromStdString(otherPath)}
                                                                            : QStringList{};
        };
        view.findChild<QPushButton*>("mergeRst")->click();
        QCOMPARE(view.Document().File().UserInfo().GetRowCount(), 4);
        QCOMPARE(Column(view.SoftwareList(), 5), QStringList({"3"}));
        QCOMPARE(view.CorpDlg().findChild<QLineEdit*>("pcCount")->text(), QString("4"));
        // Merging reads the other result and leaves its file in place.
        QVERIFY(scx::platform::FileExists(otherPath));

        // Collects the texts of enabled actions, submenu entries included. A disabled submenu
        // entry gives an empty string, and these are removed afterwards.
        auto enabled = [&](QWidget* list) {
            std::unique_ptr<QMenu> popup(view.CreatePopup(list));
            QStringList on;
            for (QAction* action : popup->actions()) {
                if (action->menu())
                    for (QAction* sub : action->menu()->actions()) on << (sub->isEnabled() ? sub->text() : "");
                else if (!action->isSeparator() && action->isEnabled()) on << action->text();
            }
            on.removeAll("");
            // For example, 8 collected texts give entries 2 to 5, dropping the first two and last
            // two as the comment says.
            return on.mid(2, on.size() - 4);  // without the two toggles and the two saves
        };
        // With no software selected, delete is absent and the PC list offers only its export;
        // selecting a software brings delete above and add below.
        view.SoftwareList().clearSelection();
        QCOMPARE(enabled(&view.SoftwareList()), QStringList({"검색하기", "직접입력", "복사", "선택SW 내역 엑셀저장"}));
        QCOMPARE(enabled(&view.PcList()), QStringList({"선택PC 내역 엑셀저장"}));
        Select(view.SoftwareList(), {0});
        QCOMPARE(enabled(&view.SoftwareList()),
                 QStringList({"검색하기", "직접입력", "삭제", "복사", "선택SW 내역 엑셀저장"}));
        QCOMPARE(enabled(&view.PcList()), QStringList({"추가", "선택PC 내역 엑셀저장"}));
    }

    void aChecklistDropInThePcViewNeedsOnePc() {
        // One Yes for the copy question; the refusal that follows is a plain message.
        scx::test::HubHome env({Answer::Yes});
        WriteDatabase();
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {0, 1});
        // In the PC view the checklist is dropped on the lower list. With two PCs selected it is
        // refused, so the history keeps its 2 rows and the document stays unmodified.
        DropChecklistRows(view.SoftwareList(), 0, {0});
        QCOMPARE(env.prompter.shown,
                 std::vector<std::string>({"복사하시겠습니까?", "대상 PC는 하나만 선택할 수 있습니다."}));
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 2);
        QVERIFY(!view.Document().IsModified());

        // Data that is not a checklist drag.
        QMimeData other;
        // The result-file MIME type with a one-byte payload cannot be read as software, so OnDrop
        // reports that there is not enough information.
        other.setData(scx::kRstMimeType, "x");
        view.OnDrop(other);
        QCOMPARE(env.prompter.shown.back(), std::string("정보가 부족하여 복사 할 수 없습니다."));
    }

    void aPackageDroppedOnPickedPcsListsItsMembers() {
        // Two Yes answers: the copy question and the question that follows it for the package.
        scx::test::HubHome env({Answer::Yes, Answer::Yes});
        WriteDatabase();
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        // Registered before the drop because the picker opens from inside the drop; select-all
        // picks all three PCs.
        PickPcs({-1});
        DropChecklistRows(view.SoftwareList(), 1, {0});
        scx::CFileRST& file = view.Document().File();
        QCOMPARE(file.SwList().GetRowCount(), 2);
        // The package is stored under its product name with the edition in brackets.
        const int suite = file.SwList().FindSoftware("0", "Acme", "Suite(Pro)");
        QVERIFY(suite >= 0);
        QCOMPARE(file.SwList().GetCell(suite, "INSTALL_CNT"), std::string("3"));
        // The two original records keep their paths and dates; each of the three PCs gets a record
        // for software 2 whose executables are the package's members, office.exe and word.exe.
        QCOMPARE(HistoryRows(file), std::vector<std::string>({"1\t1\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01",
                                                              "2\t1\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01",
                                                              "1\t2\toffice.exe;word.exe;\t-\t-\t-\t-",
                                                              "2\t2\toffice.exe;word.exe;\t-\t-\t-\t-",
                                                              "3\t2\toffice.exe;word.exe;\t-\t-\t-\t-"}));
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"가제품", "Suite(Pro)"}));
        QVERIFY(view.Document().IsModified());

        // The same in the PC view: the package's executable is "-"; the new records are selected.
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {2});
        DropChecklistRows(view.SoftwareList(), 1, {0});
        QCOMPARE(file.PcHistory().GetRowText(5), std::string("3\t2\t-\t-\t-\t-\t-"));
        QCOMPARE(view.SoftwareList().GetItemCount(), 2);
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({1}));
    }

    void anOsDroppedTwiceIsOneSoftware() {
        scx::test::HubHome env({}, Answer::Yes);
        WriteDatabase();
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        view.SwitchView(scx::RstViewMode::kPc);
        scx::CFileRST& file = view.Document().File();
        // Windows 11 is dropped on PC 1 and then on PC 3, one PC at a time as the PC view
        // requires.
        for (int pc : {0, 2}) {
            Select(view.PcList(), {pc});
            DropChecklistRows(view.PcList(), 2, {1});
        }
        // The second drop finds the software the first one added, so there is one new software
        // row, not two. The history grows by one record per drop, 2 to 4.
        QCOMPARE(file.SwList().GetRowCount(), 2);
        // The expected row carries the checklist row's id 20, its company and product, and the
        // count of both drops.
        QCOMPARE(file.SwList().GetRowText(1), std::string("2\t1\t20\tMS\tWindows 11\t200\t2\tOS\t0\t-\t-\t-\t0"));
        QCOMPARE(file.PcHistory().GetRowCount(), 4);
    }

    void softwareIsDraggedFromOneResultIntoAnother() {
        scx::test::HubHome env({}, Answer::Yes);
        CMainFrame frame;
        RstFile other;
        other.Pc("1", "외부팀", "PC-X", "홍길동");
        other.Sw("1", "Beta", "Zip", "1");
        other.Install("1", "1", "zip.exe");
        // Both results are open in the same frame; `from` supplies the drag data and `into`
        // receives it.
        CRstView& from = Open(frame, other.Save("other.rst"));
        CRstView& into = Open(frame, WriteThreePcs());
        Select(from.SoftwareList(), {0});
        std::unique_ptr<QMimeData> data(from.SoftwareDragData());
        // The drag data uses the result-file MIME type, which OnDrop reads as software from
        // another result.
        QVERIFY(data && data->hasFormat(scx::kRstMimeType));
        // Picker rows 0 and 2 are PC 1 and PC 3, so Zip gets an install count of 2 and PC 3's
        // record is history row 3.
        PickPcs({0, 2});
        into.OnDrop(*data);
        scx::CFileRST& file = into.Document().File();
        QCOMPARE(Column(into.SoftwareList(), 4), QStringList({"가제품", "Zip"}));
        QCOMPARE(file.SwList().GetCell(1, "INSTALL_CNT"), std::string("2"));
        QCOMPARE(file.PcHistory().GetRowText(3), std::string("3\t2\tzip.exe\t-\t-\t-\t-"));
        QCOMPARE(from.Document().File().PcHistory().GetRowCount(), 1);  // the source keeps its own
    }

    void directInputIsCheckedWithoutRegardToCase() {
        scx::test::HubHome env;
        CMainFrame frame;
        RstFile rst;
        rst.Pc("1", "총무팀", "PC-01", "김철수");
        rst.Pc("2", "영업팀", "PC-02", "박민수");
        rst.Sw("1", "Acme", "Office", "1");
        rst.Sw("2", "Beta", "Zip", "1");
        rst.Install("1", "1", "o.exe");
        rst.Install("1", "2", "z.exe");
        // Suite exists only as a package row.
        rst.file.SwList().AddRowText("3\t0\t500\tAcme\tSuite\t900\t1\t-\t0\t-\t-\t-\t0", "\t");
        rst.Install("2", "3", "-");
        CRstView& view = Open(frame, rst.Save("typed.rst"));
        scx::CFileRST& file = view.Document().File();
        Select(view.SoftwareList(), {2});
        // "acme"/"office" differs from Acme/Office only in case; it is reported as existing, the
        // selection moves from row 2 to that software at row 0, and no row is added.
        TypeProgram("acme", "office");
        view.OnDirectInput();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"office는 이미 존재합니다."}));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({0}));
        QCOMPARE(file.SwList().GetRowCount(), 3);

        // A new one goes to the PCs picked.
        TypeProgram("Gamma", "CAD", [] { PickPcs({1}); });
        view.OnDirectInput();
        QCOMPARE(file.SwList().GetRowText(3), std::string("4\t1\t0\tGamma\tCAD\t0\t1\t-\t0\t-\t-\t-\t0"));
        QCOMPARE(file.PcHistory().GetRowText(3), std::string("2\t4\tt.exe\t-\t-\t-\t-"));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({3}));

        // In the PC view a product that exists only as a package becomes a GUBUN 1 software.
        view.SwitchView(scx::RstViewMode::kPc);
        // With PC 1 selected, the typed Suite matches only the package row, so a fifth software
        // row with GUBUN 1 is added. It appears third in PC 1's list and is selected.
        Select(view.PcList(), {0});
        TypeProgram("Acme", "Suite");
        view.OnDirectInput();
        QCOMPARE(file.SwList().GetRowCount(), 5);
        QCOMPARE(file.SwList().GetCell(4, "GUBUN"), std::string("1"));
        QCOMPARE(file.SwList().GetCell(4, "PRODUCT"), std::string("Suite"));
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"Office", "Zip", "Suite"}));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({2}));
    }

    // The IPT and result windows' entry dialogs take what is pasted through the record gate and
    // refuse, by name, what the code page lacks (the focus on that field).
    void entryDialogsTakePastedValuesThroughTheGate() {
        scx::test::HubHome env;
        // Every hostile value is typed and must be stored as its blank-trimmed stored form, with
        // no prompt at all. Values longer than 50 bytes are skipped.
        for (const auto& value : scx::test::HostileValues()) {
            if (value.typed.size() > 50) continue;
            const QString typed = QString::fromStdString(value.typed);
            scx::hub::CSwInputDlg program;
            program.findChild<QLineEdit*>("company")->setText(typed);
            program.findChild<QLineEdit*>("program")->setText("P" + typed);
            program.findChild<QLineEdit*>("path")->setText(typed);
            program.accept();
            QCOMPARE(program.result(), int(QDialog::Accepted));
            const scx::SwInput input = program.Values();
            QCOMPARE(input.company, scx::TrimBlank(value.stored));
            QCOMPARE(input.program, scx::TrimBlank("P" + value.stored));
            QCOMPARE(input.path, scx::TrimBlank(value.stored));

            // The user dialog is checked the same way through its group-name field.
            scx::hub::CUserDlg user(scx::IptUserInfo{"총무팀", "PC", "김철수", 0});
            user.findChild<QLineEdit*>("groupName")->setText(typed);
            user.accept();
            QCOMPARE(user.result(), int(QDialog::Accepted));
            QCOMPARE(user.Values().groupName, scx::TrimBlank(value.stored));
        }
        QVERIFY(env.prompter.shown.empty());
        scx::hub::CSwInputDlg program;
        program.show();
        program.findChild<QLineEdit*>("company")->setText("Acme");
        // A program name outside the code page: the dialog is rejected, the refusal names the
        // field and the value, and the focus is left on that field.
        program.findChild<QLineEdit*>("program")->setText(scx::test::kOutsideCodePage);
        program.accept();
        QCOMPARE(program.result(), int(QDialog::Rejected));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({scx::CodePageRefusal("프로그램명", scx::test::kOutsideCodePage)}));
        QCOMPARE(program.focusWidget(), program.findChild<QLineEdit*>("program"));
    }

    // One PC that already has the only software. With no checklist database the executable is
    // reported as '-', and then there is no PC to add to, so nothing changes.
    void addingASoftwareEveryPcHasAddsNothing() {
        scx::test::HubHome env;
        CMainFrame frame;
        RstFile rst;
        rst.Pc("1", "총무팀", "PC-01", "김철수");
        rst.Sw("1", "가회사", "가제품", "1");
        rst.Install("1", "1", "ga.exe");
        CRstView& view = Open(frame, rst.Save("full.rst"));
        Select(view.SoftwareList(), {0});
        QVERIFY(view.IsEnabled(scx::RstCommand::kAddFromPcList));
        view.OnAddInPcList();
        QCOMPARE(env.prompter.shown,
                 std::vector<std::string>({"체크리스트가 존재하지 않습니다.\n실행파일명이 '-'로 표시됩니다.",
                                           "추가할 대상 PC가 없습니다. PC별 보기에서 대상PC를 추가해 주십시요."}));
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 1);
        QVERIFY(!view.Document().IsModified());
    }

    void addingASoftwareToTheRestOfThePcs() {
        scx::test::HubHome env;
        WriteDatabase();
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        // After OnToggleLower the PC list shows the PCs of the selected software, which the checks
        // below rely on.
        view.OnToggleLower();
        Select(view.SoftwareList(), {0});
        WhenModal([](QWidget* modal) {
            auto* picker = qobject_cast<scx::hub::CPcSelectDlg*>(modal);
            // PC 1 and PC 2 already have the product, so the picker lists only PC 3 and numbers it
            // from 1.
            QCOMPARE(Column(picker->List(), 0), QStringList({"1"}));  // only PC-03, numbered 1
            QCOMPARE(Column(picker->List(), 3), QStringList({"PC-03"}));
            picker->accept();  // nothing checked: the dialog stays
            QVERIFY(picker->isVisible());
            picker->SelectAll().setChecked(true);
            picker->accept();
        });
        view.OnAddInPcList();
        // The message comes from the first accept with nothing ticked. Select-all then adds PC 3,
        // so the count becomes 3 and the new PC, row 2, is selected.
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"선택된 항목이 없습니다."}));
        QCOMPARE(Column(view.SoftwareList(), 5), QStringList({"3"}));
        QCOMPARE(Column(view.PcList(), 3), QStringList({"PC-01", "PC-02", "PC-03"}));
        QCOMPARE(view.PcList().SelectedRows(), QList<int>({2}));
    }

    void deletingInstallRecordsOneByOne() {
        scx::test::HubHome env({}, Answer::Yes);
        CMainFrame frame;
        RstFile rst;
        // Three PCs all have the first software and PC 1 also has the second, so deleting all of
        // the first's records still leaves one record.
        for (const char* id : {"1", "2", "3"}) rst.Pc(id, "팀", std::string("PC-0") + id, "사용자");
        rst.Sw("1", "가회사", "가제품", "3");
        rst.Sw("2", "나회사", "나제품", "1");
        for (const char* id : {"1", "2", "3"}) rst.Install(id, "1", "ga.exe");
        rst.Install("1", "2", "na.exe");
        CRstView& view = Open(frame, rst.Save("records.rst"));
        view.OnToggleLower();
        Select(view.SoftwareList(), {0});
        Select(view.PcList(), {1});
        QVERIFY(view.IsEnabled(scx::RstCommand::kDeleteFromPcList));
        // Deletes only PC-02's record after one question. The count goes from 3 to 2, the software
        // stays selected at row 0, and the PC list is refilled without PC-02.
        view.OnDeleteInPcList();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"해당 내역을 삭제하시겠습니까?"}));
        QCOMPARE(Column(view.SoftwareList(), 5), QStringList({"2", "1"}));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({0}));
        QCOMPARE(Column(view.PcList(), 3), QStringList({"PC-01", "PC-03"}));

        // The other two, then the software is gone at the refill.
        Select(view.PcList(), {0, 1});
        // Deleting the last two records brings the count to zero, so the refilled list drops the
        // software and nothing is selected.
        view.OnDeleteInPcList();
        QCOMPARE(Column(view.SoftwareList(), 4), QStringList({"나제품"}));
        QVERIFY(view.SoftwareList().SelectedRows().isEmpty());
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 1);
        QVERIFY(view.Document().IsModified());

        // 삭제 of the software list in the SW view: the software with its records.
        Select(view.SoftwareList(), {0});
        // Deleting in the software list removes the software together with its last record.
        view.OnDeleteInSoftwareList();
        QCOMPARE(view.SoftwareList().GetItemCount(), 0);
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 0);
    }

    void deletingPcsAndTheirRecordsInThePcView() {
        // Answers in order: No for the first delete, Yes for the second, Yes for the PC delete.
        scx::test::HubHome env({Answer::No, Answer::Yes, Answer::Yes});
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {0});
        Select(view.SoftwareList(), {0});
        // Declined, so PC 1 keeps its record.
        view.OnDeleteInSoftwareList();  // 아니요
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 2);
        // Accepted: PC 1's record goes, the count drops from 2 to 1, and PC 1's lower list is
        // empty.
        view.OnDeleteInSoftwareList();
        QCOMPARE(view.Document().File().PcHistory().GetRowCount(), 1);
        QCOMPARE(view.Document().File().SwList().GetCell(0, "INSTALL_CNT"), std::string("1"));
        QCOMPARE(view.SoftwareList().GetItemCount(), 0);

        Select(view.PcList(), {1, 2});
        // Deleting PCs 2 and 3 takes their records too. The software's count reaches zero, its row
        // is removed, and the PC count falls to 1.
        view.OnDeleteInPcList();
        QCOMPARE(env.prompter.shown.back(), std::string("해당 PC에서 점검된 SW들도 모두 삭제됩니다. 삭제하시겠습니까?"));
        QCOMPARE(Column(view.PcList(), 3), QStringList({"PC-01"}));
        QCOMPARE(view.Document().File().SwList().GetRowCount(), 0);
        QCOMPARE(view.CorpDlg().findChild<QLineEdit*>("pcCount")->text(), QString("1"));
    }

    void copyAndPasteBetweenPcs() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {0});
        // No software is selected, so nothing is copied, a message is shown and paste stays
        // disabled.
        view.OnCopy();
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"복사 할 프로그램을 선택해 주십시요."}));
        QVERIFY(!view.IsEnabled(scx::RstCommand::kPaste));
        Select(view.SoftwareList(), {0});
        view.OnCopy();
        QCOMPARE(view.CopyBuffer().size(), size_t{1});
        Select(view.PcList(), {2});
        QVERIFY(view.IsEnabled(scx::RstCommand::kPaste));
        // The record is pasted on PC 3 with its path and dates, the install count becomes 3, and
        // the pasted software is selected.
        view.OnPaste();
        scx::CFileRST& file = view.Document().File();
        QCOMPARE(file.PcHistory().GetRowText(2), std::string("3\t1\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01"));
        QCOMPARE(file.SwList().GetCell(0, "INSTALL_CNT"), std::string("3"));
        QCOMPARE(view.SoftwareList().SelectedRows(), QList<int>({0}));

        // A record whose software is gone meanwhile adds nothing.
        file.SwList().SetCell(0, "PRODUCT", "다른제품");
        Select(view.PcList(), {1});
        view.OnPaste();
        QCOMPARE(file.PcHistory().GetRowCount(), 3);
    }

    void addingAPcAsksForItsOs() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        view.SwitchView(scx::RstViewMode::kPc);
        // infoCopy is clicked before accept so that the entered values are offered again the next
        // time the dialog opens.
        auto fill = [](QWidget* modal) {
            QVERIFY(qobject_cast<scx::hub::CUserDlg*>(modal));
            modal->findChild<QLineEdit*>("pcName")->setText("PC-04");
            modal->findChild<QLineEdit*>("groupName")->setText("기획팀");
            modal->findChild<QLineEdit*>("userName")->setText("최민호");
            modal->findChild<QRadioButton*>("assembledPc")->setChecked(true);
            modal->findChild<QPushButton*>("infoCopy")->click();
            static_cast<QDialog*>(modal)->accept();
        };
        WhenModal(fill);
        view.OnAddInPcList();
        scx::CFileRST& file = view.Document().File();
        // The new PC gets the next id, 4. Its assembled flag is 1 where the other PCs have 0; the
        // export shows the same flag on PC 2 as assembled.
        QCOMPARE(file.UserInfo().GetRowText(3), std::string("4\t기획팀\tPC-04\t최민호\t-\t-\t1\t-"));
        QCOMPARE(view.PcList().SelectedRows(), QList<int>({3}));
        QCOMPARE(env.prompter.shown, std::vector<std::string>({"OS를 추가해 주십시요."}));
        // After adding a PC the view asks for its OS and opens the frame's checklist dialog.
        QVERIFY(frame.ChecklistDialog() && frame.ChecklistDialog()->isVisible());
        QCOMPARE(view.CorpDlg().findChild<QLineEdit*>("pcCount")->text(), QString("4"));

        // "정보복사" offers the values again.
        WhenModal([](QWidget* modal) {
            QCOMPARE(modal->findChild<QLineEdit*>("userName")->text(), QString("최민호"));
            QVERIFY(modal->findChild<QRadioButton*>("assembledPc")->isChecked());
            static_cast<QDialog*>(modal)->reject();
        });
        // Cancelling the offered values adds no PC.
        view.OnAddInPcList();
        QCOMPARE(file.UserInfo().GetRowCount(), 4);
    }

    void privacyRemovalBlanksOnlyTheChosenColumns() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        auto choose = [](QWidget* modal) {
            QVERIFY(qobject_cast<scx::hub::CDelPrivacyDlg*>(modal));
            // Every box starts unchecked, so only the boxes ticked here are blanked.
            for (const char* box : {"groupName", "userName", "pcName", "pcIp"})
                QVERIFY(!modal->findChild<QCheckBox*>(box)->isChecked());
            modal->findChild<QCheckBox*>("userName")->setChecked(true);
            modal->findChild<QCheckBox*>("pcIp")->setChecked(true);
            static_cast<QDialog*>(modal)->accept();
        };
        WhenModal(choose);
        view.findChild<QPushButton*>("removePrivacy")->click();
        scx::CFileRST& file = view.Document().File();
        // User and IP are blanked on every PC while group and PC name stay; the install records
        // are untouched.
        QCOMPARE(file.UserInfo().GetRowText(0), std::string("1\t총무팀\tPC-01\t-\t-\t-\t0\t-"));
        QCOMPARE(file.UserInfo().GetRowText(2), std::string("3\t개발팀\tPC-03\t-\t-\t-\t0\t-"));
        QCOMPARE(file.PcHistory().GetRowText(0), std::string("1\t1\tga.exe\tC:\\P\\\t2026-01-01\t-\t2025-01-01"));
        QVERIFY(view.Document().IsModified());
        // Opened again, every box is unchecked (checked above); cancelled, nothing changes.
        WhenModal([](QWidget* modal) {
            QVERIFY(!modal->findChild<QCheckBox*>("userName")->isChecked());
            static_cast<QDialog*>(modal)->reject();
        });
        view.OnRemovePrivacy();
    }

    void theExportsWriteTheChosenRecords() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        // The home folder is used, so exports never leave the test's own directory.
        const QString folder = QString::fromStdString(env.home.Path() + "exports");
        QDir().mkpath(folder);
        scx::ExportFormat format = scx::ExportFormat::kXls;
        // The folder is returned only for this title, and `format` is captured by reference, so
        // setting it later changes what the next export writes.
        scx::hub::GetHubDesktop().chooseExportFolder = [&](const QString& title) {
            return scx::ExportChoice{title == "저장경로 선택" ? folder : QString(), format};
        };
        const std::string head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">"
                                 "<style>.t{mso-number-format:\"\\@\"}</style>";
        const std::string caption = "<tr><td bgcolor=ffbf02>순번</td><td bgcolor=ffbf02>회사(부서)명</td>";
        // Values are text cells; the row number and the dates are left as they read.
        auto row = [](const char* number, const char* group, const char* user, const char* pc, const char* ip,
                      const char* kind) {
            std::string text = std::string("<tr><td>") + number + "</td>";
            for (const char* value : {group, user, pc, ip, "ga.exe", "C:\\P\\"})
                text += std::string("<td class=t sdnum=\"1042;0;@\">") + value + "</td>";
            text += "<td>2025-01-01</td><td>2026-01-01</td>";
            for (const char* value : {"-", kind}) text += std::string("<td class=t sdnum=\"1042;0;@\">") + value + "</td>";
            return text + "</tr>\n\r";
        };

        view.findChild<QPushButton*>("exportExcel")->click();  // every software of the SW view
        std::string all = ReadExport(folder);
        // rfind at position 0 tests that the export starts with the head and the title table.
        QVERIFY2(all.rfind(head + "<table><tr><td colspan=4 align=left><font size=4><bold>SW별 설치내역", 0) == 0,
                 all.c_str());
        QVERIFY(all.find("<bold>가회사 가제품</td>") != std::string::npos);
        QVERIFY(all.find(caption) != std::string::npos);
        // Both PCs with the product appear in order and are numbered 001 and 002, with their
        // kinds, before the table ends.
        QVERIFY(all.find(row("001", "총무팀", "김철수", "PC-01", "10.0.0.1", "브랜드") +
                         row("002", "영업팀", "박민수", "PC-02", "10.0.0.2", "조립") + "</table>") != std::string::npos);
        QCOMPARE(env.prompter.shown.back(), std::string("엑셀 저장완료"));
        // The same export as a workbook, when that type was chosen.
        format = scx::ExportFormat::kXlsx;
        // Written as a workbook whose name starts with the export title; it is removed, and the
        // format set back, before the .xls checks below.
        view.findChild<QPushButton*>("exportExcel")->click();
        const QStringList workbooks = QDir(folder).entryList({"SW별 설치내역_*.xlsx"}, QDir::Files);
        QCOMPARE(workbooks.size(), 1);
        QVERIFY(QFile(folder + "/" + workbooks.first()).size() > 0);
        QVERIFY(QFile::remove(folder + "/" + workbooks.first()));
        format = scx::ExportFormat::kXls;

        // 선택PC 내역 엑셀저장 on the upper list: the selected PCs.
        view.SwitchView(scx::RstViewMode::kPc);
        Select(view.PcList(), {1, 2});
        // Exporting from the upper list writes only the selected PCs 2 and 3, each headed by user
        // and IP.
        view.OnExport(&view.PcList());
        std::string pcs = ReadExport(folder);
        QVERIFY(pcs.find("PC별 설치내역") != std::string::npos);
        QVERIFY(pcs.find("<bold>박민수 10.0.0.2</td>") != std::string::npos);
        QVERIFY(pcs.find("<bold>이영희 10.0.0.3</td>") != std::string::npos);
        QVERIFY(pcs.find("<bold>김철수") == std::string::npos);

        // 선택SW 내역 엑셀저장 on the lower list: only the records selected there.
        Select(view.PcList(), {0});
        Select(view.SoftwareList(), {0});
        // The lower list holds PC 1's records; only the selected record is written, so no other
        // PC's data appears.
        view.OnExport(&view.SoftwareList());
        std::string lower = ReadExport(folder);
        QVERIFY(lower.find("<bold>가회사 가제품</td>") != std::string::npos);
        QVERIFY(lower.find(row("001", "총무팀", "김철수", "PC-01", "10.0.0.1", "브랜드") + "</table>") !=
                std::string::npos);
        QVERIFY(lower.find("박민수") == std::string::npos);

        // Nothing selected: the message, no file.
        view.SoftwareList().clearSelection();
        // With nothing selected, the message is shown and no file is written.
        view.OnExport(&view.SoftwareList());
        QCOMPARE(env.prompter.shown.back(), std::string("대상을 선택하세요."));
        QVERIFY(QDir(folder).entryList({"*.xls"}, QDir::Files).isEmpty());
    }

    // The export chooser offers the two types, starts with the one last accepted and remembers
    // only an accepted choice.
    void theExportChooserRemembersTheType() {
        scx::test::HubHome env;
        {
            // A rejected choice of xlsx is not remembered; the dialog is destroyed at the end of
            // its block before the setting is read.
            scx::CExportFolderDlg chooser(nullptr, "저장경로 선택");
            QVERIFY(chooser.findChild<QComboBox*>("exportType"));
            QCOMPARE(chooser.Format(), scx::ExportFormat::kXls);
            chooser.SetFormat(scx::ExportFormat::kXlsx);
            chooser.done(QDialog::Rejected);
        }
        QVERIFY(!scx::ReadExportAsXlsx());
        {
            scx::CExportFolderDlg chooser(nullptr, "저장경로 선택");
            chooser.SetFormat(scx::ExportFormat::kXlsx);
            // Accepted, so the setting is saved and the next chooser starts with xlsx.
            chooser.done(QDialog::Accepted);
        }
        QVERIFY(scx::ReadExportAsXlsx());
        scx::CExportFolderDlg chooser(nullptr, "저장경로 선택");
        QCOMPARE(chooser.Format(), scx::ExportFormat::kXlsx);
    }

    // The pictures of the guide: the PC picker and the privacy dialog
    // (build/<preset>/test-artifacts/scxhub-pc-select.png, scxhub-del-privacy.png).
    void screenshots() {
        scx::test::HubHome env;
        CMainFrame frame;
        CRstView& view = Open(frame, WriteThreePcs());
        // The picker shows the result's PCs with the second row ticked before it is grabbed.
        scx::hub::CPcSelectDlg picker(view.Document().File(), -1, "-", &view);
        picker.List().SetCheck(1, 1);
        // GrabToPng returns a non-empty result when the picture was written.
        QVERIFY(!scx::test::GrabToPng(picker, "scxhub-pc-select").isEmpty());
        scx::hub::CDelPrivacyDlg privacy(&view);
        QVERIFY(!scx::test::GrabToPng(privacy, "scxhub-del-privacy").isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestRstEditing)
#include "TestRstEditing.moc"
