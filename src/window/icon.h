#pragma once

#include <QIcon>
#include <QImage>

namespace bearing {

// The 32 x 32 icon of the window and of the program on the desktop, from form1_icon.xpm.
QImage form1IconImage();
QIcon form1Icon();

}  // namespace bearing
