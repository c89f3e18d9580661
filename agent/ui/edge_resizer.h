#pragma once
// Resizing of a window without the system's frame by its edges and corners: watches the window
// and the widgets given (a title bar that covers the top edge), shows the resize cursor near an
// edge and lets the window system resize from a press there, or follows the mouse itself where
// the window system cannot.

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace scx::agent {

class EdgeResizer : public QObject {
    Q_OBJECT
public:
    static constexpr int kBorder = 6;  // pixels from the edge that grip it

    // Watches `window` and `alsoWatched` (children that reach an edge); owned by `window`.
    EdgeResizer(QWidget* window, std::initializer_list<QWidget*> alsoWatched = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges EdgesAt(QPoint inWindow) const;
    void FollowMouse(QPoint global);

    QWidget* window_;
    Qt::Edges pressed_;  // edges being dragged by this object (no help from the window system)
    QPoint pressGlobal_;
    QRect startGeometry_;
};

}  // namespace scx::agent
