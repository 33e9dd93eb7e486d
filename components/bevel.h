#pragma once
// A bevel of some pixels' width along a rectangle's edge: one colour on the
// top and left, another on the bottom and right (light first for raised,
// dark first for sunken).

#include <QPainter>

namespace qorvanel {

inline void drawBevel(QPainter &p, const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight)
{
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

} // namespace qorvanel
