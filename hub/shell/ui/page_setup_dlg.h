#pragma once
// "페이지 설정": the margins (millimetres), header and footer that printed reports use. It edits
// the six page-setup values as the page-setup key keeps them (margins as inch texts); a margin left
// as shown keeps its text exactly, so leaving the dialog unchanged changes nothing.

#include <QDialog>
#include <array>

#include "hub/shell/page_setup.h"

class QDoubleSpinBox;
class QLineEdit;

namespace scx::hub {

class CPageSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPageSetupDlg(const PageSetupValues& values, QWidget* parent = nullptr);

    // The values as edited (the values given while nothing was changed).
    PageSetupValues Values() const;

private:
    PageSetupValues initial_;
    std::array<QDoubleSpinBox*, 4> margins_{};  // top, bottom, left, right
    std::array<double, 4> shownMm_{};           // as first shown (rounded to the box's decimals)
    QLineEdit* header_;
    QLineEdit* footer_;
};

// 페이지설정 of the report dialog and 인쇄 설정 of the frame: the dialog on the page-setup key's
// values; what it changed goes into the key and, when anything changed, into property.ini.
void RunPageSetup(QWidget* parent);

}  // namespace scx::hub
