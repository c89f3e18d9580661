/*
 * Builds an information dialog with a standard computer icon at 48 by 48 and a fixed multi-line
 * text beside it. Below them sits a default 확인 button that accepts the dialog. The widgets belong
 * to the dialog through the layout created on this.
 */
#include "hub/shell/ui/about_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace scx::hub {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Scrutinex 정보");
    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* text = new QLabel("스크루티넥스2017 - 취합용(Lite)\nScrutinex 버전 1.0\n\n소프트웨어 사용 현황 점검 도구");
    auto* ok = new QPushButton("확인");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace scx::hub
