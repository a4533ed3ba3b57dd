#include "window/sketch.h"

#include <cstdlib>
#include <utility>

namespace bearing {
namespace {

// Coordinates are pixels from the top left corner, both ends included.
class Canvas {
  public:
    Canvas() : image_(kSketchWidth, kSketchHeight, QImage::Format_RGB32) { image_.fill(Qt::white); }

    void dot(int x, int y) {
        if (image_.valid(x, y)) image_.setPixel(x, y, qRgb(0, 0, 0));
    }

    void horizontal(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            dot(x, y);
    }

    void vertical(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            dot(x, y);
    }

    // Bresenham's line, one pixel thick.
    void line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x0, y0);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    // A filled arrowhead with its tip at (x, y); (dx, dy) points from the tip into the line.
    void arrowhead(int x, int y, int dx, int dy) {
        for (int k = 0; k < kArrowLength; ++k) {
            const int half = (k + 1) / 3;
            for (int w = -half; w <= half; ++w)
                dot(x + k * dx + w * dy, y + k * dy + w * dx);
        }
    }

    QImage take() { return std::move(image_); }

  private:
    static constexpr int kArrowLength = 7;
    QImage image_;
};

}  // namespace

QImage drawSketch() {
    Canvas c;

    // The section: a 2-pixel outline, cut into three bands by two 2-pixel lines.
    constexpr int left = 56, right = 158, top = 49, bottom = 284;
    for (int t = 0; t < 2; ++t) {
        c.horizontal(left, right, top + t);
        c.horizontal(left, right, bottom - t);
        c.vertical(left + t, top, bottom);
        c.vertical(right - t, top, bottom);
        c.horizontal(left, right, 100 + t);
        c.horizontal(left, right, 232 + t);
    }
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

    return c.take();
}

}  // namespace bearing
