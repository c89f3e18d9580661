#pragma once
// The folder chooser of every export ("저장경로 선택") with the file type beside it: the .xls page
// or a .xlsx workbook. The type starts as last chosen (ScxSetting.ini) and an accepted choice is
// remembered there for the next export of either program.

#include <QFileDialog>

#include "core/export/spreadsheet_export.h"

class QComboBox;

namespace scx {

// The folder and the type an export goes to; an empty folder when the chooser was cancelled.
struct ExportChoice {
    QString folder;
    ExportFormat format = ExportFormat::kXls;
};

class CExportFolderDlg : public QFileDialog {
    Q_OBJECT
public:
    CExportFolderDlg(QWidget* parent, const QString& title);
    ExportFormat Format() const;
    void SetFormat(ExportFormat format);
    void done(int result) override;  // an accepted choice writes the type to ScxSetting.ini

private:
    QComboBox* type_;
};

// Runs the chooser.
ExportChoice ChooseExportFolder(QWidget* parent, const QString& title);

}  // namespace scx
