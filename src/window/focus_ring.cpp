// SPDX-License-Identifier: MIT
#include "window/focus_ring.h"

#include <QPainter>
#include <QWidget>

namespace bearing {
namespace {

constexpr int kRingWidth = 2;

}  // namespace

void drawFocusRing(QPainter& painter, const QWidget& widget, const QRect& rect) {
    if (!widget.hasFocus() || rect.width() <= 2 * kRingWidth || rect.height() <= 2 * kRingWidth)
        return;
    const QColor colour = widget.palette().color(QPalette::Highlight);
    const int w = kRingWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), colour);
}

}  // namespace bearing
