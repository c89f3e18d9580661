/*
 * Builds the base-information form as a widget and moves data between it and a BaseInfoForm. Show
 * writes a form into the widgets and Values reads them back over the kept values_. FillFromSection
 * and StoreToSection tie that form to the first row of a CTableSingle section; storing runs the
 * typed-entry, code-page and length checks before StoreBaseInfo builds the row. The filling_ flag
 * is set around every fill done by code, so the changed signal reports only edits the examiner
 * makes. An event filter on every child passes Ctrl+A and Ctrl+F to viewKeys.
 */
#include "hub/shell/ui/corp_dlg.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/safe_cell.h"
#include "core/settings/scx_setting.h"
#include "core/table.h"
#include "base/text.h"
#include "hub/shell/ui/hub_desktop.h"
#include "widgets/typed_entries.h"

namespace scx::hub {
namespace {

// Converts using an explicit length because a string_view need not end in a null character; the
// bytes are read as UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Both directions use UTF-8, so a stored std::string comes back as the same text the widgets
// showed.
std::string S(const QString& text) { return text.toStdString(); }

// Today's date from the local clock, in the year/month/day shape the form stores. It is the new
// form's default date and the fallback when a row is read.
BaseInfoDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// A combo box named for lookup by objectName and filled with the N entries in order, so an entry's
// position in `names` is the index the form stores.
template <size_t N>
QComboBox* MakeList(const char* name, const std::array<std::string_view, N>& names) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (std::string_view entry : names) box->addItem(Q(entry));
    return box;
}

// The form's maximum lengths in characters, as the fields' limits.
constexpr int kMaxRegulator = 20, kMaxCorpNo = 13, kMaxCorpName = 50, kMaxBusiNo = 10, kMaxCeoName = 20,
              kMaxCeoNo = 13, kMaxIdentifierName = 20, kMaxIdentifierPosition = 50, kMaxIdentifierRank = 20,
              kMaxCorpTel = 11, kMaxCorpAddress = 400, kMaxMemo = 2000, kMaxPeopleCount = 8;

}  // namespace

// The presets seed the area, regulation form, organ and regulator before any widget exists, and
// the date starts at today; Show(values_) at the end puts them on screen.
CCorpDlg::CCorpDlg(QWidget* parent) : QWidget(parent) {
    setObjectName("CCorpDlg");
    const ResultPresets presets = ReadResultPresets(PresetsReader::BaseInfoForm);
    values_.area = presets.area;
    values_.reguForm = presets.reguForm;
    values_.reguOrgan = presets.reguOrgan;
    values_.regulator = presets.regulator;
    values_.date = Today();

    area_ = MakeList("area", kRegionNames);
    reguOrgan_ = MakeList("reguOrgan", kOrganNames);
    busiType_ = MakeList("busiType", kBusinessTypeNames);
    busiDivision_ = MakeList("busiDivision", kDivisionNames);
    // Each button's position k is the value Show checks against and Values stores as reguForm.
    for (size_t k = 0; k < kReguFormNames.size(); ++k) reguForm_[k] = new QRadioButton(Q(kReguFormNames[k]), this);
    date_ = new QDateEdit;
    date_->setObjectName("reguDate");
    date_->setCalendarPopup(true);
    date_->setDisplayFormat("yyyy-MM-dd");
    regulator_ = AddEdit("regulator", kMaxRegulator, false);
    corpNo_ = AddEdit("corpNo", kMaxCorpNo, true);
    corpName_ = AddEdit("corpName", kMaxCorpName, false);
    busiNo_ = AddEdit("busiNo", kMaxBusiNo, true);
    ceoName_ = AddEdit("ceoName", kMaxCeoName, false);
    ceoNo_ = AddEdit("ceoNo", kMaxCeoNo, true);
    identifierName_ = AddEdit("identifierName", kMaxIdentifierName, false);
    identifierPosition_ = AddEdit("identifierPosition", kMaxIdentifierPosition, false);
    identifierRank_ = AddEdit("identifierRank", kMaxIdentifierRank, false);
    // A limit of 0 keeps Qt's default length; the count changes only through SetPcCount and Show
    // here, never by typing.
    pcCount_ = AddEdit("pcCount", 0, true);
    pcCount_->setReadOnly(true);
    corpTel_ = AddEdit("corpTel", kMaxCorpTel, true);
    corpAddress_ = AddEdit("corpAddress", kMaxCorpAddress, false);
    email_ = AddEdit("email", 0, false);
    peopleCount_ = AddEdit("peopleCount", kMaxPeopleCount, true);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("memo");
    memo_->setFixedHeight(48);

    // The regulation form, the organ and the company's registration numbers and head are kept in
    // the row but not shown: they are never placed in the layout.
    for (QWidget* hidden : {static_cast<QWidget*>(reguOrgan_), static_cast<QWidget*>(corpNo_),
                            static_cast<QWidget*>(busiNo_), static_cast<QWidget*>(ceoName_), static_cast<QWidget*>(ceoNo_)}) {
        // Parenting to the form makes Qt delete these with it, since no layout adopts them. Hiding
        // keeps a parented but unplaced widget from drawing at the form's top-left corner.
        hidden->setParent(this);
        hidden->hide();
    }
    for (QRadioButton* radio : reguForm_) radio->hide();

    auto* basic = new QGroupBox("기본 정보");
    auto* basicGrid = new QGridLayout(basic);
    // Places a caption and its field side by side. Logical column c uses grid columns 2c and 2c+1,
    // so column 1 lands in grid columns 2 and 3.
    auto row = [](QGridLayout* grid, int at, int column, const char* caption, QWidget* field) {
        grid->addWidget(new QLabel(caption), at, column * 2);
        grid->addWidget(field, at, column * 2 + 1);
    };
    row(basicGrid, 0, 0, "지역 :", area_);
    row(basicGrid, 0, 1, "점검자 :", regulator_);
    row(basicGrid, 1, 0, "점검일자 :", date_);
    row(basicGrid, 1, 1, "업종 :", busiType_);
    row(basicGrid, 2, 0, "기업분류 :", busiDivision_);

    auto* company = new QGroupBox("업체 정보");
    auto* companyGrid = new QGridLayout(company);
    row(companyGrid, 0, 0, "회사명 :", corpName_);
    row(companyGrid, 0, 1, "직원수 :", peopleCount_);
    row(companyGrid, 1, 0, "확인자명 :", identifierName_);
    row(companyGrid, 1, 1, "확인자소속 :", identifierPosition_);
    row(companyGrid, 2, 0, "확인자직위 :", identifierRank_);
    row(companyGrid, 2, 1, "PC 수량 :", pcCount_);
    row(companyGrid, 3, 0, "전화번호 :", corpTel_);
    row(companyGrid, 3, 1, "이메일 :", email_);
    companyGrid->addWidget(new QLabel("회사주소 :"), 4, 0);
    // Spans three grid columns, reaching across the second caption column to the last field
    // column.
    companyGrid->addWidget(corpAddress_, 4, 1, 1, 3);
    companyGrid->addWidget(new QLabel("기타메모 :"), 5, 0, Qt::AlignTop);
    companyGrid->addWidget(memo_, 5, 1, 1, 3);

    auto* legend = new QGroupBox("구분");
    auto* legendLayout = new QVBoxLayout(legend);
    for (const char* line : {"0→상용 SW (패키지)", "1→상용 SW (단품)", "2→비상용 SW 또는 재확인이 필요한 SW",
                             "(상세정보는 스크루티넥스 매뉴얼 목차3-6 참고)"})
        legendLayout->addWidget(new QLabel(line));
    legendLayout->addStretch();

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(basic);
    left->addWidget(company);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The form takes three parts of the width and the legend one.
    layout->addLayout(left, 3);
    layout->addWidget(legend, 1, Qt::AlignTop);

    // The presets are shown before these connections exist. The line edits were connected in
    // AddEdit, and filling_ keeps them quiet during Show.
    Show(values_);
    for (QComboBox* box : {area_, busiType_, busiDivision_, reguOrgan_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { if (!filling_) emit changed(); });
    connect(date_, &QDateEdit::dateChanged, this, [this] { if (!filling_) emit changed(); });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] { if (!filling_) emit changed(); });
    // Installed after all children exist. findChildren is recursive, so labels, group boxes and
    // hidden fields are watched too, and eventFilter sees their keys before they do.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// A maxLength of 0 or less keeps Qt's default limit. The digit pattern also matches empty text, so
// a digits-only field may be left blank. The validator is parented to the edit and goes with it.
QLineEdit* CCorpDlg::AddEdit(const char* name, int maxLength, bool digitsOnly) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    if (digitsOnly) edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    connect(edit, &QLineEdit::textChanged, this, [this] { if (!filling_) emit changed(); });
    return edit;
}

// filling_ stays set for the whole fill, so the text and index signals it triggers emit no
// changed. values_ keeps the whole form, including fields without a widget.
void CCorpDlg::Show(const BaseInfoForm& form) {
    filling_ = true;
    values_ = form;
    // An index outside the box falls back to the first entry: with 3 entries, both -1 and 5 show
    // entry 0.
    auto setIndex = [](QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0); };
    setIndex(area_, form.area);
    setIndex(reguOrgan_, form.reguOrgan);
    setIndex(busiType_, form.busiType);
    setIndex(busiDivision_, form.busiDivision);
    // A reguForm outside 0..3 leaves every button unchecked, which Values reads back as -1.
    for (int k = 0; k < 4; ++k) reguForm_[k]->setChecked(k == form.reguForm);
    date_->setDate(QDate(form.date.year, form.date.month, form.date.day));
    // A loaded value longer than its field's limit is shown whole; the store step refuses it.
    auto setText = [](QLineEdit* edit, const std::string& value) {
        const QString text = Q(value);
        // The limit is raised first because setText would cut a longer text down to maxLength. For
        // example, a 25-character regulator raises its limit from 20 to 25, and the limit stays
        // raised.
        if (edit->maxLength() < text.size()) edit->setMaxLength(int(text.size()));
        edit->setText(text);
    };
    setText(regulator_, form.regulator);
    setText(corpNo_, form.corpNo);
    setText(corpName_, form.corpName);
    setText(busiNo_, form.busiNo);
    setText(ceoName_, form.ceoName);
    setText(ceoNo_, form.ceoNo);
    setText(identifierName_, form.identifierName);
    setText(identifierPosition_, form.identifierPosition);
    setText(identifierRank_, form.identifierRank);
    setText(pcCount_, form.pcCount);
    setText(corpTel_, form.corpTel);
    setText(corpAddress_, form.corpAddress);
    setText(email_, form.email);
    setText(peopleCount_, form.peopleCount);
    // Stored text uses CRLF while QPlainTextEdit works in LF; Values converts back.
    memo_->setPlainText(Q(form.memo).replace("\r\n", "\n"));
    filling_ = false;
}

BaseInfoForm CCorpDlg::Values() const {
    // Starting from values_ keeps fields that have no widget as they were loaded.
    BaseInfoForm form = values_;
    form.area = area_->currentIndex();
    form.reguOrgan = reguOrgan_->currentIndex();
    form.busiType = busiType_->currentIndex();
    form.busiDivision = busiDivision_->currentIndex();
    // Stays -1 when no button is checked.
    form.reguForm = -1;
    for (int k = 0; k < 4; ++k)
        if (reguForm_[k]->isChecked()) form.reguForm = k;
    const QDate date = date_->date();
    form.date = {date.year(), date.month(), date.day()};
    form.regulator = S(regulator_->text());
    form.corpNo = S(corpNo_->text());
    form.corpName = S(corpName_->text());
    form.busiNo = S(busiNo_->text());
    form.ceoName = S(ceoName_->text());
    form.ceoNo = S(ceoNo_->text());
    form.identifierName = S(identifierName_->text());
    form.identifierPosition = S(identifierPosition_->text());
    form.identifierRank = S(identifierRank_->text());
    form.pcCount = S(pcCount_->text());
    form.corpTel = S(corpTel_->text());
    form.corpAddress = S(corpAddress_->text());
    form.email = S(email_->text());
    form.peopleCount = S(peopleCount_->text());
    // Each LF becomes CRLF, the same count CheckLengths charges for each break.
    form.memo = S(memo_->toPlainText().replace("\n", "\r\n"));
    return form;
}

// An empty section gets the default row for today, but the form shows values_ (the presets), not
// that row. Otherwise row 0 is read with values_ and today as fallbacks.
void CCorpDlg::FillFromSection(CTableSingle& baseInfo) {
    if (baseInfo.GetRowCount() == 0) {
        baseInfo.AddRowText(DefaultBaseInfoRow(Today()), "\t");
        Show(values_);
        return;
    }
    Show(ReadBaseInfo(*baseInfo.GetRow(0), values_, Today()));
}

void CCorpDlg::SetPcCount(const QString& count) {
    // Sets both the widget and values_ under filling_, so a count set by commands emits no
    // changed.
    filling_ = true;
    pcCount_->setText(count);
    values_.pcCount = S(count);
    filling_ = false;
}

// Tests the fields in the listed order and stops at the first over its limit, so only one message
// is shown. Lengths are UTF-16 units as QString counts them.
bool CCorpDlg::CheckLengths() {
    struct Limit {
        QWidget* field;
        qsizetype length;
        int max;
    };
    const Limit limits[] = {
        {regulator_, regulator_->text().size(), kMaxRegulator},
        {corpNo_, corpNo_->text().size(), kMaxCorpNo},
        {corpName_, corpName_->text().size(), kMaxCorpName},
        {busiNo_, busiNo_->text().size(), kMaxBusiNo},
        {ceoName_, ceoName_->text().size(), kMaxCeoName},
        {ceoNo_, ceoNo_->text().size(), kMaxCeoNo},
        {identifierName_, identifierName_->text().size(), kMaxIdentifierName},
        {identifierPosition_, identifierPosition_->text().size(), kMaxIdentifierPosition},
        {identifierRank_, identifierRank_->text().size(), kMaxIdentifierRank},
        {corpTel_, corpTel_->text().size(), kMaxCorpTel},
        {corpAddress_, corpAddress_->text().size(), kMaxCorpAddress},
        // Counted as the stored text counts its line breaks: two characters each.
        {memo_, memo_->toPlainText().size() + memo_->toPlainText().count('\n'), kMaxMemo},
        {peopleCount_, peopleCount_->text().size(), kMaxPeopleCount},
    };
    // For example, a memo of 1,998 characters with 3 line breaks counts 2,001 and fails against
    // 2,000.
    for (const Limit& limit : limits) {
        if (limit.length <= limit.max) continue;
        HubPrompter().ShowMessage(Format("%d자 이하로 입력해 주십시오.", limit.max));
        // A hidden field such as corpNo_ cannot take the focus, so only the message is shown for
        // it.
        if (limit.field->isVisible()) limit.field->setFocus();
        return false;
    }
    return true;
}

// The checks run in order (typed entries, memo code page, lengths, then StoreBaseInfo), and each
// stops at its first failure with a message. Nothing is added to the section unless every check
// passes.
bool CCorpDlg::StoreToSection(CTableSingle& baseInfo) {
    if (!TakeTypedEntries({{regulator_, "점검자"}, {corpName_, "회사명"}, {ceoName_, "대표자명"},
                           {identifierName_, "확인자명"}, {identifierPosition_, "확인자소속"},
                           {identifierRank_, "확인자직위"}, {corpTel_, "전화번호"}, {email_, "이메일"},
                           {corpAddress_, "회사주소"}, {peopleCount_, "직원수"}},
                          HubPrompter()))
        return false;
    // The memo keeps its line breaks and tabs (stored as <BR> and <TAB>); its characters are checked.
    if (std::string refusal = CodePageRefusal("기타메모", memo_->toPlainText().toStdString()); !refusal.empty()) {
        HubPrompter().ShowMessage(refusal);
        memo_->setFocus();
        return false;
    }
    if (!CheckLengths()) return false;
    BaseInfoStore store = StoreBaseInfo(Values());
    // Shown before the acceptance test, so a refusal points at the very text that was judged.
    Show(store.form);  // the trimmed texts, the fixed regulation form and organ
    if (!store.accepted()) {
        HubPrompter().ShowMessage(store.message);
        // FieldOf gives null for kNone, and the focus then stays where it is.
        if (QWidget* field = FieldOf(store.focus)) field->setFocus();
        return false;
    }
    baseInfo.AddRowText(store.row, "\t");
    // True only when the section holds exactly one row after the add.
    return baseInfo.GetRowCount() == 1;
}

// Maps a field named by the store to its widget; kNone gives null.
QWidget* CCorpDlg::FieldOf(BaseInfoField field) const {
    switch (field) {
        case BaseInfoField::kArea: return area_;
        case BaseInfoField::kBusiType: return busiType_;
        case BaseInfoField::kBusiDivision: return busiDivision_;
        case BaseInfoField::kPeopleCount: return peopleCount_;
        case BaseInfoField::kCorpName: return corpName_;
        case BaseInfoField::kIdentifierName: return identifierName_;
        case BaseInfoField::kIdentifierPosition: return identifierPosition_;
        case BaseInfoField::kIdentifierRank: return identifierRank_;
        case BaseInfoField::kCorpTel: return corpTel_;
        case BaseInfoField::kCorpAddress: return corpAddress_;
        case BaseInfoField::kNone: break;
    }
    return nullptr;
}

bool CCorpDlg::eventFilter(QObject* watched, QEvent* event) {
    // The fields keep their edit keys (Tab, Ctrl+C, V, X, Z); Ctrl+A and Ctrl+F are the view's.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl with A or F counts, so other keys and the plain letters go on to the fields.
        const bool viewKey = (key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_A || key->key() == Qt::Key_F);
        if (viewKey && viewKeys) {
            // Accepting the override stops a focused line edit from taking Ctrl+A as select-all
            // and keeps window shortcuts from firing.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();  // the key then arrives as a key press
                return true;
            }
            // When viewKeys declines the press, the event goes on to the watched widget as usual.
            if (viewKeys(key)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace scx::hub
