// SPDX-License-Identifier: MIT
#include "window/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include "window/focus_ring.h"

namespace bearing {

PictureBox::PictureBox(Drawing draw, QWidget* parent)
    : QLabel(parent), draw_(draw), picture_(draw(1.0)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label's own picture gives its size and its role (a graphic); paintEvent draws.
    setPixmap(QPixmap::fromImage(picture_));
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawFrame(&painter);
    // The device may be a screen of another density, or an image that the widget is
    // rendered into.
    const qreal ratio = painter.device()->devicePixelRatio();
    if (!qFuzzyCompare(picture_.devicePixelRatio(), ratio)) picture_ = draw_(ratio);
    // Rectangle by rectangle of the region to paint: Qt's raster engine draws an image
    // through a clip with holes (the value labels) on worker threads, and starting those
    // costs more at start-up than the whole picture; through a plain rectangle it copies.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(contentsRect().topLeft(), picture_);
    }
    painter.setClipping(false);
    if (hasFocus()) drawFocusRing(painter, *this, contentsRect());
}

}  // namespace bearing
