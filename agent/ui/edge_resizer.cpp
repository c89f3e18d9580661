/*
 * Lets a frameless window be resized from its edges. An event filter on the window, and on chosen
 * children, sets the resize cursor within kBorder pixels of an edge. On a left press there, it
 * asks the window system for a system resize; where the system declines, it stores the press and
 * the geometry and resizes on each mouse move until the release. A maximised window shows no
 * edges.
 */
#include "agent/ui/edge_resizer.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace scx::agent {
namespace {

Qt::CursorShape CursorFor(Qt::Edges edges) {
    // Opposite corners share a diagonal cursor: top-left and bottom-right slant one way, top-right
    // and bottom-left the other.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)) return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge)) return Qt::SizeBDiagCursor;
    // Left or right alone gives the horizontal cursor; anything else left here is top or bottom.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

}  // namespace

EdgeResizer::EdgeResizer(QWidget* window, std::initializer_list<QWidget*> alsoWatched)
    : QObject(window), window_(window) {
    for (QWidget* widget : alsoWatched) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

Qt::Edges EdgeResizer::EdgesAt(QPoint p) const {
    Qt::Edges edges;
    // A maximised window reports no edge, so it shows no resize cursor and starts no resize.
    if (window_->isMaximized()) return edges;
    if (p.x() < kBorder) edges |= Qt::LeftEdge;
    // With width 800 and a border of 6, x from 794 to 799 is the right edge.
    if (p.x() >= window_->width() - kBorder) edges |= Qt::RightEdge;
    if (p.y() < kBorder) edges |= Qt::TopEdge;
    if (p.y() >= window_->height() - kBorder) edges |= Qt::BottomEdge;
    return edges;
}

void EdgeResizer::FollowMouse(QPoint global) {
    const QPoint d = global - pressGlobal_;
    const QSize least = window_->minimumSize();
    QRect g = startGeometry_;
    // Each side is clamped so the window keeps its minimum size. Example: left 100, right 599,
    // minimum width 200, dragged 400 right; min(500, 400) puts the left side at 400, a width of
    // 200.
    if (pressed_ & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() + 1 - least.width()));
    if (pressed_ & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() - 1 + least.width()));
    if (pressed_ & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() + 1 - least.height()));
    if (pressed_ & Qt::BottomEdge) g.setBottom(std::max(g.bottom() + d.y(), g.top() - 1 + least.height()));
    window_->setGeometry(g);
}

bool EdgeResizer::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::Leave)
        return false;
    // Only widgets are ever watched, so the cast holds.
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::Leave) {
        // During a drag, the cursor is kept even when the mouse leaves the widget.
        if (!pressed_) widget->unsetCursor();
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    // While this object drags, it takes every mouse event, so the widgets underneath do not react.
    // Any release ends the drag.
    if (pressed_) {
        if (type == QEvent::MouseMove) FollowMouse(global);
        if (type == QEvent::MouseButtonRelease) pressed_ = {};
        return true;
    }
    // The point is mapped into window coordinates, so a child such as a title bar is measured
    // against the window's edges.
    const Qt::Edges edges = EdgesAt(widget->mapTo(window_, mouse->position().toPoint()));
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        if (edges)
            widget->setCursor(CursorFor(edges));
        else
            widget->unsetCursor();
        return false;
    }
    if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton || !edges) return false;
    QWindow* handle = window_->windowHandle();
    // When the system resize starts, the press is still consumed; otherwise the manual drag below
    // takes over.
    if (handle && handle->startSystemResize(edges)) return true;
    pressed_ = edges;
    pressGlobal_ = global;
    startGeometry_ = window_->geometry();
    return true;
}

}  // namespace scx::agent
