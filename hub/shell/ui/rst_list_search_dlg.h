#pragma once
// "RST 검색": a modeless search over the upper list of the active result window, one per main
// frame (a child of it, gone when closed). Enter searches forward, Shift+Enter backward; its
// controls work only while a result window is the active document window.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace scx::hub {

class CMainFrame;

class CRstListSearchDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRstListSearchDlg(CMainFrame& frame);

    void OnNext();      // 다음
    void OnPrevious();  // 이전
    // Enables the text and the two buttons when a result window is the active one.
    void UpdateEnabled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search(bool forward);

    CMainFrame& frame_;
    QLineEdit* text_;
    QPushButton* previous_;
    QPushButton* next_;
    QCheckBox* caseSensitive_;
};

}  // namespace scx::hub
