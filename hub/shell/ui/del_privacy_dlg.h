#pragma once
// "개인정보삭제": which personal columns to blank in every PC of a result. All four boxes start
// unchecked at every opening.

#include <QDialog>

#include "hub/result/result_edit.h"

class QCheckBox;

namespace scx::hub {

class CDelPrivacyDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDelPrivacyDlg(QWidget* parent = nullptr);
    PrivacyColumns Chosen() const;

private:
    QCheckBox* groupName_;
    QCheckBox* userName_;
    QCheckBox* pcName_;
    QCheckBox* pcIp_;
};

}  // namespace scx::hub
