/*
 * Adds a file-type box beneath Qt's own folder chooser, with index 0 for .xls and index 1 for
 * .xlsx. The box starts at the stored choice, and only an accepted dialog writes the selection
 * back, so cancelling leaves the setting as it was. ChooseExportFolder runs the dialog and returns
 * the first selected folder with the format, or an empty choice when cancelled.
 */
#include "widgets/export_folder_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "core/settings/scx_setting.h"

namespace scx {

CExportFolderDlg::CExportFolderDlg(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
    // Qt's own chooser: a desktop's folder chooser has no place for the type.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    type_ = new QComboBox(this);
    type_->setObjectName("exportType");
    type_->addItem("HTML 표 시트 (*.xls)");
    type_->addItem("통합 문서 (*.xlsx)");
    auto* label = new QLabel("파일 형식:", this);
    label->setBuddy(type_);
    // The row is added only when Qt's layout is a grid; otherwise the box is never placed.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(type_, row, 1);
    }
    SetFormat(ReadExportAsXlsx() ? ExportFormat::kXlsx : ExportFormat::kXls);
}

ExportFormat CExportFolderDlg::Format() const {
    return type_->currentIndex() == 1 ? ExportFormat::kXlsx : ExportFormat::kXls;
}

void CExportFolderDlg::SetFormat(ExportFormat format) { type_->setCurrentIndex(format == ExportFormat::kXlsx ? 1 : 0); }

void CExportFolderDlg::done(int result) {
    if (result == QDialog::Accepted) WriteExportAsXlsx(Format() == ExportFormat::kXlsx);
    QFileDialog::done(result);
}

ExportChoice ChooseExportFolder(QWidget* parent, const QString& title) {
    CExportFolderDlg dialog(parent, title);
    // value(0) gives an empty folder if nothing was selected.
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.selectedFiles().value(0), dialog.Format()};
}

}  // namespace scx
