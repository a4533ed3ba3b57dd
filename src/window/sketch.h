// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

class QPainter;
class QRectF;

namespace bearing {

inline constexpr int kSketchWidth = 215;
inline constexpr int kSketchHeight = 301;

// The picture of Picture1: an axial section of a rolling bearing with the dimension lines of
// B, d and D, black on white, drawn pixel by pixel so that every pixel is exactly black or
// white. Coordinates are pixels of the 215 x 301 picture; at a device pixel ratio above 1 it
// is drawn again at that many device pixels per pixel (its devicePixelRatio says so), so that
// a high-density screen shows it crisp instead of a scaled, grey-smeared bitmap. At 1 it is
// the 215 x 301 picture itself.
QImage drawSketch(qreal devicePixelRatio = 1.0);

// The same sketch as vector strokes, scaled into `target` (best with the picture's 215 : 301
// proportions): for a printer or a PDF, sharp at any resolution.
void paintSketch(QPainter& painter, const QRectF& target);

}  // namespace bearing
