#pragma once
// What the result window's tests share: a result written from rows into CheckOut/RST, opening it
// in the frame, closing every window, and reading and selecting list rows.

#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>

#include "core/docs/file_rst.h"
#include "core/folders.h"
#include "hub/shell/ui/main_frame.h"
#include "hub/shell/ui/rst_frame.h"
#include "hub/shell/ui/rst_view.h"
#include "widgets/scx_list_ctrl.h"

namespace scx::test {

inline constexpr const char* kValidBaseInfo =
    "서울\t-\t기타\t김점검\t2026-12-01\t단속반\t제조업\t중소기업\t-\t가나상사\t-\t-\t-\t홍길동\t총무팀\t과장\t2\t"
    "0212345678\t서울시 중구\t-\t10";

// A result written into CheckOut/RST: PCs, software and install records given as rows.
struct RstFile {
    CFileRST file;
    RstFile() {
        file.Header().AddRowText("2", "\t");
        file.BaseInfo().AddRowText(kValidBaseInfo, "\t");
    }
    void Pc(const std::string& id, const std::string& group, const std::string& pc, const std::string& user,
            const std::string& kind = "0") {
        file.UserInfo().AddRowText(id + "\t" + group + "\t" + pc + "\t" + user + "\t-\t-\t" + kind + "\t10.0.0." + id, "\t");
    }
    void Sw(const std::string& id, const std::string& company, const std::string& product, const std::string& installs,
            const std::string& licences = "0") {
        file.SwList().AddRowText(id + "\t1\t100" + id + "\t" + company + "\t" + product + "\t1000\t" + installs +
                                     "\t-\t0\t-\t-\t-\t" + licences,
                                 "\t");
    }
    void Install(const std::string& pc, const std::string& sw, const std::string& exe) {
        file.PcHistory().AddRowText(pc + "\t" + sw + "\t" + exe + "\tC:\\P\\\t2026-01-01\t-\t2025-01-01", "\t");
    }
    std::string Save(const std::string& name) {
        EnsureCheckOutFolders(false);
        std::string path = GetCheckOutFolder("RST") + name;
        if (!file.SaveAs(path, true)) qFatal("%s not written", path.c_str());
        return path;
    }
};

// Opens the result in the frame, shown as the examiner sees it.
inline hub::CRstView& Open(hub::CMainFrame& frame, const std::string& path) {
    frame.show();
    QMdiSubWindow* window = frame.OpenDocumentFile(QString::fromStdString(path));
    if (!window) qFatal("%s did not open", path.c_str());
    return qobject_cast<hub::CRstFrame*>(window)->View();
}

// Closes every window and lets them go, with the files they hold.
inline void CloseAll(hub::CMainFrame& frame) {
    QVERIFY(frame.OnCloseAll());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(frame.RstFrames().isEmpty());
}

inline QStringList Column(const CScxListCtrl& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts << list.GetItemText(row, column);
    return texts;
}

inline void Select(CScxListCtrl& list, std::initializer_list<int> rows) {
    list.clearSelection();
    for (int row : rows) SelectListItem(row, list, true);
}

}  // namespace scx::test
