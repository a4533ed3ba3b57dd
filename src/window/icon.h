// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

namespace bearing {

// The 32 x 32 icon of the window and of the program on the desktop, from form1_icon.xpm.
QImage form1IconImage();
QIcon form1Icon();

// The same icon at size x size pixels for the desktop's icon theme: each pixel is the
// design's pixel under its centre (nearest neighbour), so edges stay sharp and the colours
// and the mask are the design's own, with no blended shades.
QImage form1IconImage(int size);

}  // namespace bearing
