#pragma once
// "업체정보": the base-information form inside a result window. It is filled once from #BASEINFO
// and written back only by the store step that Save and Save As run; every change of a field
// tells the view, which marks the document modified.

#include <QWidget>
#include <functional>

#include "hub/result/base_info.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QKeyEvent;

namespace scx {
class CTableSingle;
}  // namespace scx

namespace scx::hub {

class CCorpDlg : public QWidget {
    Q_OBJECT
public:
    explicit CCorpDlg(QWidget* parent = nullptr);

    // Shows the row of the section; an empty section first receives the default row and the
    // form keeps its presets.
    void FillFromSection(CTableSingle& baseInfo);
    // Reads and checks the form and replaces the section's row; false (after the message, with
    // the focus on the field) when a check fails.
    bool StoreToSection(CTableSingle& baseInfo);
    // The PC count the result's commands set.
    void SetPcCount(const QString& count);

    BaseInfoForm Values() const;
    void Show(const BaseInfoForm& form);

    // Keys the form does not keep for its own fields (Ctrl+A, Ctrl+F): the view's. True when taken.
    std::function<bool(QKeyEvent*)> viewKeys;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* AddEdit(const char* name, int maxLength, bool digitsOnly);
    QWidget* FieldOf(BaseInfoField field) const;
    bool CheckLengths();

    BaseInfoForm values_;
    bool filling_ = false;
    QComboBox* area_;
    QComboBox* reguOrgan_;
    QComboBox* busiType_;
    QComboBox* busiDivision_;
    QRadioButton* reguForm_[4];
    QDateEdit* date_;
    QLineEdit* regulator_;
    QLineEdit* corpNo_;
    QLineEdit* corpName_;
    QLineEdit* busiNo_;
    QLineEdit* ceoName_;
    QLineEdit* ceoNo_;
    QLineEdit* identifierName_;
    QLineEdit* identifierPosition_;
    QLineEdit* identifierRank_;
    QLineEdit* pcCount_;
    QLineEdit* corpTel_;
    QLineEdit* corpAddress_;
    QLineEdit* email_;
    QLineEdit* peopleCount_;
    QPlainTextEdit* memo_;
};

}  // namespace scx::hub
