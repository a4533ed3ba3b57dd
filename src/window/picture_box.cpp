#include "window/picture_box.h"

#include <QPixmap>

namespace bearing {

PictureBox::PictureBox(QImage picture, QWidget* parent)
    : QLabel(parent), picture_(std::move(picture)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(QPixmap::fromImage(picture_));
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace bearing
