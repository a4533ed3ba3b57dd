// SPDX-License-Identifier: MIT
#include "window/sketch.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace bearing {
namespace {

// Coordinates are pixels of the picture, both ends included. Each is drawn at the device
// pixel at(v) = round(v * scale) with a square pen of round(scale) device pixels, so a line
// keeps one thickness wherever it lies; at scale 1 that is the pixel itself.
class PixelCanvas {
  public:
    explicit PixelCanvas(qreal scale)
        : scale_(scale),
          pen_(std::max(1, static_cast<int>(std::lround(scale)))),
          image_(static_cast<int>(std::ceil(kSketchWidth * scale)),
                 static_cast<int>(std::ceil(kSketchHeight * scale)), QImage::Format_RGB32) {
        image_.fill(Qt::white);
        image_.setDevicePixelRatio(scale);
    }

    // The pixels x0..x1, y0..y1 of the picture as one block, so that a line two pixels thick
    // has no gap between its pixels at any ratio.
    void block(int x0, int y0, int x1, int y1) {
        fill(at(x0), at(x1) + pen_ - 1, at(y0), at(y1) + pen_ - 1);
    }

    void horizontal(int x0, int x1, int y) { block(x0, y, x1, y); }

    void vertical(int x, int y0, int y1) { block(x, y0, x, y1); }

    // Bresenham's line between the device pixels of the two ends, one pen wide.
    void line(int x0, int y0, int x1, int y1) {
        int x = at(x0), y = at(y0);
        const int xEnd = at(x1), yEnd = at(y1);
        const int dx = std::abs(xEnd - x);
        const int dy = -std::abs(yEnd - y);
        const int sx = x < xEnd ? 1 : -1;
        const int sy = y < yEnd ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            fill(x, x + pen_ - 1, y, y + pen_ - 1);
            if (x == xEnd && y == yEnd) return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

    // A filled arrowhead with its tip at (x, y); (dx, dy) points from the tip into the line.
    // It widens by one device pixel on each side of the line every three device pixels.
    void arrowhead(int x, int y, int dx, int dy) {
        const int length = static_cast<int>(std::lround(kArrowLength * scale_));
        // The tip is the device pixel of the line's end that points outwards.
        const int tipX = at(x) + (dx < 0 ? pen_ - 1 : 0);
        const int tipY = at(y) + (dy < 0 ? pen_ - 1 : 0);
        for (int k = 0; k < length; ++k) {
            const int half = (k + 1) / 3;
            if (dx != 0) {
                const int px = tipX + k * dx;
                fill(px, px, at(y) - half, at(y) + pen_ - 1 + half);
            } else {
                const int py = tipY + k * dy;
                fill(at(x) - half, at(x) + pen_ - 1 + half, py, py);
            }
        }
    }

    QImage take() { return std::move(image_); }

  private:
    static constexpr int kArrowLength = 7;

    int at(int v) const { return static_cast<int>(std::lround(v * scale_)); }

    // Device pixels x0..x1, y0..y1, clipped to the picture.
    void fill(int x0, int x1, int y0, int y1) {
        for (int y = std::max(y0, 0); y <= std::min(y1, image_.height() - 1); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = std::max(x0, 0); x <= std::min(x1, image_.width() - 1); ++x)
                row[x] = qRgb(0, 0, 0);
        }
    }

    qreal scale_;
    int pen_;
    QImage image_;
};

// The same strokes as paths on a painter, in the picture's coordinates scaled into a target
// rectangle: a printer or a PDF gets the sketch as lines, sharp at any resolution. A pixel is
// a unit square; a line is one unit wide from the middle of its first pixel to that of its
// last, and an arrowhead the triangle that the pixel canvas fills.
class VectorCanvas {
  public:
    VectorCanvas(QPainter& painter, const QRectF& target) : painter_(painter) {
        painter_.save();
        painter_.translate(target.topLeft());
        painter_.scale(target.width() / kSketchWidth, target.height() / kSketchHeight);
        painter_.fillRect(QRectF(0, 0, kSketchWidth, kSketchHeight), Qt::white);
    }
    ~VectorCanvas() { painter_.restore(); }
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    void block(int x0, int y0, int x1, int y1) {
        painter_.fillRect(QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1), Qt::black);
    }

    void horizontal(int x0, int x1, int y) { block(x0, y, x1, y); }

    void vertical(int x, int y0, int y1) { block(x, y0, x, y1); }

    void line(int x0, int y0, int x1, int y1) {
        painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
    }

    void arrowhead(int x, int y, int dx, int dy) {
        constexpr double length = 7;
        constexpr double half = 2.5;  // the pen's half and two pixels more at the base
        // The tip is the outer edge of the line's end pixel.
        const QPointF tip(x + (dx < 0   ? 1.0
                               : dx > 0 ? 0.0
                                        : 0.5),
                          y + (dy < 0   ? 1.0
                               : dy > 0 ? 0.0
                                        : 0.5));
        const QPointF along(dx * length, dy * length);
        const QPointF across(dy * half, dx * half);
        const QPointF corners[] = {tip, tip + along + across, tip + along - across};
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(corners, 3);
    }

  private:
    QPainter& painter_;
};

// The sketch on either canvas.
template <class Canvas>
void sketchOn(Canvas& c) {
    // The section: a 2-pixel outline, cut into three bands by two 2-pixel lines.
    constexpr int left = 56, right = 158, top = 49, bottom = 284;
    c.block(left, top, right, top + 1);
    c.block(left, bottom - 1, right, bottom);
    c.block(left, top, left + 1, bottom);
    c.block(right - 1, top, right, bottom);
    c.block(left, 100, right, 101);
    c.block(left, 232, right, 233);
    // The rings with their rolling elements: a cross in each outer band.
    c.line(left, top, right, 101);
    c.line(right, top, left, 101);
    c.line(left, 232, right, bottom);
    c.line(right, 232, left, bottom);

    // B, the width, above the section.
    c.horizontal(left, right, 30);
    c.vertical(left, 25, top);
    c.vertical(right, 25, top);
    c.arrowhead(left, 30, 1, 0);
    c.arrowhead(right, 30, -1, 0);

    // d, the bore, to the left.
    c.vertical(16, 100, 232);
    c.horizontal(11, left, 100);
    c.horizontal(11, left, 232);
    c.arrowhead(16, 100, 0, 1);
    c.arrowhead(16, 232, 0, -1);

    // D, the outside diameter, to the right.
    c.vertical(201, top, bottom);
    c.horizontal(right, 206, top);
    c.horizontal(right, 206, bottom);
    c.arrowhead(201, top, 0, 1);
    c.arrowhead(201, bottom, 0, -1);
}

}  // namespace

QImage drawSketch(qreal devicePixelRatio) {
    PixelCanvas c(devicePixelRatio > 0 ? devicePixelRatio : 1.0);
    sketchOn(c);
    return c.take();
}

void paintSketch(QPainter& painter, const QRectF& target) {
    VectorCanvas c(painter, target);
    sketchOn(c);
}

}  // namespace bearing
