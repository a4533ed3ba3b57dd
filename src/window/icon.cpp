// SPDX-License-Identifier: MIT
#include "window/icon.h"

#include <QPixmap>

#include "window/form1_icon.xpm"

namespace bearing {

QImage form1IconImage() { return QImage(form1_icon_xpm); }

QIcon form1Icon() { return QIcon(QPixmap::fromImage(form1IconImage())); }

QImage form1IconImage(int size) {
    const QImage design = form1IconImage().convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const int sy = (2 * y + 1) * design.height() / (2 * size);
        for (int x = 0; x < size; ++x) {
            const int sx = (2 * x + 1) * design.width() / (2 * size);
            icon.setPixel(x, y, design.pixel(sx, sy));
        }
    }
    return icon;
}

}  // namespace bearing
