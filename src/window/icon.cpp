#include "window/icon.h"

#include <QPixmap>

#include "window/form1_icon.xpm"

namespace bearing {

QImage form1IconImage() { return QImage(form1_icon_xpm); }

QIcon form1Icon() { return QIcon(QPixmap::fromImage(form1IconImage())); }

}  // namespace bearing
