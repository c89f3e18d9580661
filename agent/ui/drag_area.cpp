/*
 * Draws a blue gradient strip that moves its window while dragged with the left button and reports
 * a left double-click. The press stores where the cursor grabbed the window, and each move places
 * the window so that this grab point stays under the cursor.
 */
#include "agent/ui/drag_area.h"

#include <QMouseEvent>
#include <QPainter>

namespace scx::agent {

CDragArea::CDragArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(false);
}

void CDragArea::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton;
    // The offset is taken from the frame's corner, because move() on a window places the frame.
    if (dragging_) grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

// The left button must still be down, so a move after the release does not drag.
void CDragArea::mouseMoveEvent(QMouseEvent* event) {
    // A maximised window stays where it is.
    if (dragging_ && (event->buttons() & Qt::LeftButton) && !window()->isMaximized())
        window()->move(event->globalPosition().toPoint() - grab_);
}

void CDragArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void CDragArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs vertically across the widget's height, darker at the bottom.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(34, 74, 140));
    g.setColorAt(1, QColor(22, 52, 104));
    p.fillRect(rect(), g);
}

}  // namespace scx::agent
