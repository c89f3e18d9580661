/*
 * Paints the workstation icon in code at six pixel sizes and bundles them into one QIcon, so the
 * platform can pick the closest size. PaintIcon draws every shape on a fixed 64-unit grid and
 * scales that grid to the size requested.
 */
#include "hub/shell/ui/hub_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace scx::hub {
namespace {

QPixmap PaintIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, size 16 gives a scale of 0.25, so the 64-unit grid maps onto 16 pixels; shapes
    // keep their proportions at every size.
    p.scale(size / 64.0, size / 64.0);  // drawn on the SVG's 64 x 64 grid
    auto sheet = [&](QRectF box, QColor fill, QColor edge) {
        p.setPen(QPen(edge, 2));
        p.setBrush(fill);
        p.drawRoundedRect(box, 2, 2);
    };
    // The sheets are drawn back to front, so each later sheet covers part of the one before it and
    // the white front sheet ends on top.
    sheet({16, 4, 36, 44}, QColor("#c9d6e3"), QColor("#4a6a88"));
    sheet({10, 10, 36, 44}, QColor("#dfe8f1"), QColor("#4a6a88"));
    sheet({4, 16, 40, 44}, Qt::white, QColor("#2d5f8b"));
    // The bars and the circle are drawn with no outline; the pen is set again later for the tick.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(10, 22, 28, 3), QColor("#7fa7cc"));
    p.fillRect(QRectF(11, 42, 6, 12), QColor("#2d5f8b"));
    p.fillRect(QRectF(20, 34, 6, 20), QColor("#e07b00"));
    p.fillRect(QRectF(29, 38, 6, 16), QColor("#2d5f8b"));
    p.setBrush(QColor("#3a9d4f"));
    p.drawEllipse(QPointF(50, 48), 11, 11);
    QPainterPath tick;
    tick.moveTo(44, 48);
    tick.lineTo(49, 53);
    tick.lineTo(57, 43);
    // The brush is cleared so the open tick path is stroked only, not filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

}  // namespace

QIcon WorkstationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(PaintIcon(size));
    return icon;
}

}  // namespace scx::hub
