/*
 * Builds the settings dialog from the stored inspection options, the result presets and the two
 * server hosts, and stores them all when 저 장 is pressed. Three small helpers create the check
 * boxes, combo boxes and host edits, each with an object name and an initial value. Hidden widgets
 * still hold what was read, so saving hands those values back as they were. Only accept writes
 * anything; 취 소 leaves the stored settings untouched.
 */
#include "hub/shell/ui/setting_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {

CSettingDlg::CSettingDlg(QWidget* parent)
    : QDialog(parent), presets_(ReadResultPresets(PresetsReader::SettingDialog)) {
    setWindowTitle("환경설정");
    const InspectionOptions options = ReadInspectionOptions();

    auto* optionsGroup = new QGroupBox("점검 옵션");
    auto* optionsLayout = new QVBoxLayout(optionsGroup);
    isDetail_ = AddCheck("IsDetail", "정밀점검", options.isDetail);
    isClose_ = AddCheck("IsClose", "점검 후 종료", options.isClose);
    isExist_ = AddCheck("IsExist", "중복처리", options.isExist);
    isFont_ = AddCheck("IsFont", "폰트검색", options.isFont);
    isFontOnly_ = AddCheck("IsFontOnly", "폰트만 검색", options.isFontOnly);
    straight_ = AddCheck("Straight", "Scrutinex Agent 실행시 바로 점검 시작", options.straight);
    packaging_ = AddCheck("Packaging", "점검 후 패키징", options.packaging);
    hashCompare_ = AddCheck("HashCompare", "Hash 비교", options.hashCompare);
    monitoringLog_ = AddCheck("MonitoringLog", "모니터링 로그 기록", options.monitoringLog);
    for (QCheckBox* box : {isDetail_, isClose_, isExist_, isFont_, isFontOnly_, straight_, packaging_, hashCompare_,
                           monitoringLog_})
        optionsLayout->addWidget(box);
    // Hidden options keep what was read.
    isFont_->setVisible(false);
    isFontOnly_->setVisible(false);
    monitoringLog_->setVisible(false);
    // The starting enabled state is set by hand because toggled fires only on later changes. A
    // disabled packaging box keeps its check, and that check is still saved.
    packaging_->setEnabled(!isClose_->isChecked());
    connect(isClose_, &QCheckBox::toggled, packaging_, [this](bool on) { packaging_->setEnabled(!on); });

    reguForm_ = AddList("ReguForm", {"(선택)", "상시", "신고", "고소/고발", "기타"}, presets_.reguForm);
    area_ = AddList("Area",
                    {"(선택)", "강원", "경기", "경남", "경북", "광주", "대구", "대전", "부산", "서울", "세종", "울산",
                     "인천", "전남", "전북", "제주", "충남", "충북"},
                    presets_.area);
    reguOrgan_ = AddList("ReguOrgan", {"(선택)", "검찰", "단속반", "경찰"}, presets_.reguOrgan);
    // Created without a parent; it is reparented when the form layout adds it to the group.
    regulator_ = new QLineEdit(QString::fromStdString(presets_.regulator));
    regulator_->setObjectName("Regulator");
    regulator_->setMaxLength(static_cast<int>(kRegulatorMaxChars));
    baseInfo_ = new QGroupBox("점검결과 기본 정보");
    baseInfo_->setObjectName("baseInfo");
    auto* baseLayout = new QFormLayout(baseInfo_);
    baseLayout->addRow("단속형태 :", reguForm_);
    baseLayout->addRow("지역 :", area_);
    baseLayout->addRow("주관기관 :", reguOrgan_);
    baseLayout->addRow("단속자 :", regulator_);
    // The group is built in full but never shown, so its combo boxes and edit are not read back in
    // accept.
    baseInfo_->setVisible(false);

    checklistHost_ = AddHost("ChecklistHost", ReadChecklistHost());
    noticeHost_ = AddHost("NoticeHost", ReadNoticeHost());
    auto* servers = new QGroupBox("서버");
    auto* serverLayout = new QFormLayout(servers);
    serverLayout->addRow("DB 서버 :", checklistHost_);
    serverLayout->addRow("공지사항 서버 :", noticeHost_);

    auto* save = new QPushButton("저 장");
    save->setObjectName("save");
    save->setDefault(true);
    auto* cancel = new QPushButton("취 소");
    cancel->setObjectName("cancel");
    connect(save, &QPushButton::clicked, this, &CSettingDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CSettingDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionsGroup);
    layout->addWidget(baseInfo_);
    layout->addWidget(servers);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized; hidden groups take no
    // room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QCheckBox* CSettingDlg::AddCheck(const char* name, const QString& caption, bool on) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

QLineEdit* CSettingDlg::AddHost(const char* name, const std::string& host) {
    auto* edit = new QLineEdit(QString::fromStdString(host), this);
    edit->setObjectName(name);
    edit->setPlaceholderText("host 또는 host:port");
    return edit;
}

QComboBox* CSettingDlg::AddList(const char* name, const QStringList& entries, int index) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->addItems(entries);
    // An index outside the entries, such as -1 or 5 for the five-entry "ReguForm" list, falls back
    // to 0, the "(선택)" entry.
    list->setCurrentIndex(index >= 0 && index < entries.size() ? index : 0);
    return list;
}

void CSettingDlg::accept() {
    // An address no update or feed could use is refused here, not found out at the next start.
    ServerHosts servers;
    // Each pair links an edit to the ServerHosts field that receives its trimmed text, so both
    // hosts are checked in one loop.
    for (auto [edit, host] : {std::pair{checklistHost_, &servers.checklist}, std::pair{noticeHost_, &servers.notice}}) {
        *host = edit->text().trimmed().toStdString();
        // An empty host is accepted and stored empty; any other text must parse as host or
        // host:port.
        if (host->empty() || ParseServerAddress(*host)) continue;
        HubPrompter().ShowMessage("서버 주소가 올바르지 않습니다. (host 또는 host:port)");
        edit->setFocus();
        edit->selectAll();
        // Returning before QDialog::accept keeps the dialog open with the bad field selected, and
        // nothing is written, not even the options.
        return;
    }
    InspectionOptions options;
    options.isDetail = isDetail_->isChecked();
    options.isClose = isClose_->isChecked();
    options.isExist = isExist_->isChecked();
    options.isFont = isFont_->isChecked();
    options.isFontOnly = isFontOnly_->isChecked();
    options.straight = straight_->isChecked();
    options.packaging = packaging_->isChecked();
    options.hashCompare = hashCompare_->isChecked();
    options.monitoringLog = monitoringLog_->isChecked();
    // The group is hidden: its lists cannot show an index out of their range, which the
    // values read may hold, so those go back as read.
    WriteSettingDialogValues(options, presets_, servers);
    QDialog::accept();
}

}  // namespace scx::hub
