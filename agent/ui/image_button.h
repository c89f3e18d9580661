#pragma once
// An image button of the agent: draws one of two PNG images (off and on) with its caption over
// it; a disabled button is drawn faded, a focused one framed. Tab reaches it, Space and Enter
// press it, and an "&" in the caption makes Alt and the next letter press it.

#include <QAbstractButton>
#include <QPixmap>

namespace scx::agent {

// Registers the agent's images (:/agent/...) once; every window that shows them calls it.
void EnsureAgentResources();

class CImageButton : public QAbstractButton {
    Q_OBJECT
public:
    // `offImage` and `onImage` are resource paths; an empty `onImage` uses the off image.
    CImageButton(const QString& caption, const QString& offImage, const QString& onImage = {},
                 QWidget* parent = nullptr);

    void SetOn(bool on);
    // Whether Enter presses the focused button (Space always does); on at first.
    void SetPressedByEnter(bool pressed) { pressedByEnter_ = pressed; }
    bool IsOn() const { return on_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap off_, on_image_;
    bool on_ = false;
    bool pressedByEnter_ = true;
    bool darkImage_ = false;  // the off image is dark: its caption is drawn white
};

}  // namespace scx::agent
