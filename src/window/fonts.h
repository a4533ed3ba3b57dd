// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace bearing {

// The window's font: "MS Sans Serif" by design, which is not on Linux. The first installed
// family of a list with nearly its metrics and Cyrillic glyphs (Liberation Sans, Arimo,
// DejaVu Sans) is looked up once and named directly: a missing family named in a QFont makes
// Qt search fontconfig's fallbacks again for every font that names it.
QString formFontFamily();

// The window's font at a size in points, as pixels at 96 dots per inch (fontPixels).
QFont formFont(double points, bool bold);

}  // namespace bearing
