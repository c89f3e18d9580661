#pragma once
// "Print": the usage reports of a result, shown by the browser engine, printed, previewed, and the
// page setup. Every change of report or column writes the page again into CheckOut/RST under the
// report's fixed name and reloads it; the last page stays on disk.

#include <QDialog>
#include <array>

#include "hub/report/usage_report.h"

class QCheckBox;
class QComboBox;
class QPrinter;
class QPushButton;
class QWebEngineView;
class QWidget;

namespace scx::hub {

class CPrintDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColumnBoxes = 10;
    static constexpr int kMinimumWidth = 735;
    static constexpr int kMinimumHeight = 705;

    // `result` is borrowed for the dialog's life and never changed. The page is written at once.
    explicit CPrintDlg(const CFileRST& result, QWidget* parent = nullptr);

    UsageReportKind CurrentReport() const;
    // The page file last written and loaded; empty while none could be written.
    QString PagePath() const { return pagePath_; }
    // The current report's column flags.
    const std::vector<bool>& ColumnFlags() const;
    // The page shown printed onto `printer` (a printer, a preview, a PDF file) with the page
    // setup's margins, header and footer.
    bool PrintTo(QPrinter& printer);

signals:
    // The browser finished loading a page.
    void pageLoaded(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPrint();
    void OnPreview();
    void OnPageSetup();
    void OnColumnClicked(int box);
    // Sets the boxes from the current report's layout.
    void ApplyLayout();
    // Writes the current report and loads it; false (the page shown kept) when it could not be
    // written.
    bool Regenerate();
    // Regenerate with the wait cursor, telling a failure.
    void RegenerateShown();

    const CFileRST& result_;
    std::array<ReportLayout, 2> layouts_;
    QComboBox* reportList_;
    std::array<QCheckBox*, kColumnBoxes> boxes_{};
    QWidget* controls_;
    QWebEngineView* browser_;
    QString pagePath_;
};

}  // namespace scx::hub
