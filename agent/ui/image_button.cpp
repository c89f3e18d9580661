#include "agent/ui/image_button.h"

#include <QKeyEvent>
#include <QPainter>

static void InitAgentResources() { Q_INIT_RESOURCE(agent); }

namespace scx::agent {

void EnsureAgentResources() {
    static const bool done = (InitAgentResources(), true);
    (void)done;
}

CImageButton::CImageButton(const QString& caption, const QString& offImage, const QString& onImage, QWidget* parent)
    : QAbstractButton(parent) {
    EnsureAgentResources();
    off_ = QPixmap(offImage);
    on_image_ = QPixmap(onImage.isEmpty() ? offImage : onImage);
    if (!off_.isNull()) darkImage_ = off_.toImage().pixelColor(off_.width() / 2, off_.height() / 2).lightness() < 160;
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);  // Tab reaches it; Space and Enter press it
}

void CImageButton::keyPressEvent(QKeyEvent* event) {
    // A focused button is pressed by Enter as by Space, and the window never sees that Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
        pressedByEnter_) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CImageButton::SetOn(bool on) {
    on_ = on;
    update();
}

QSize CImageButton::sizeHint() const { return off_.isNull() ? QSize(100, 32) : off_.size(); }

void CImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) p.setOpacity(0.45);
    else if (isDown()) p.setOpacity(0.8);
    p.drawPixmap(rect(), on_ ? on_image_ : off_);
    if (hasFocus()) {
        // The keyboard's place, visible on light and dark images alike.
        p.setOpacity(1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 170, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
    if (text().isEmpty()) return;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(on_ || darkImage_ ? Qt::white : QColor(50, 56, 66));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());  // "&S" underlines S: Alt+S
}

}  // namespace scx::agent
