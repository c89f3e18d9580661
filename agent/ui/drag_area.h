#pragma once
// A title-bar area of a window without the system's caption: dragging it with the left mouse
// button moves the window; a double-click is told (the main window maximises on it).

#include <QPoint>
#include <QWidget>

namespace scx::agent {

class CDragArea : public QWidget {
    Q_OBJECT
public:
    explicit CDragArea(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint grab_;  // the press point relative to the window's corner
    bool dragging_ = false;
};

}  // namespace scx::agent
