#include "window/picture_box.h"

#include <QPixmap>

namespace bearing {

PictureBox::PictureBox(const QImage& picture, QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(QPixmap::fromImage(picture));
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace bearing
