#pragma once

#include <QImage>

namespace bearing {

inline constexpr int kSketchWidth = 215;
inline constexpr int kSketchHeight = 301;

// The picture of Picture1: an axial section of a rolling bearing with the dimension lines of
// B, d and D, black on white, drawn pixel by pixel so that every pixel is exactly black or
// white.
QImage drawSketch();

}  // namespace bearing
