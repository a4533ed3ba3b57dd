#pragma once

#include <QImage>
#include <QLabel>

namespace bearing {

// A picture box: its picture at the inner top left corner, a 2-pixel sunken border, and the
// size of the picture plus that border. It takes the focus but does nothing with keys. A
// label underneath, so that screen readers see a graphic.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(const QImage& picture, QWidget* parent = nullptr);
};

}  // namespace bearing
