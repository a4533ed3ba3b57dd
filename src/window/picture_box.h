// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLabel>

namespace bearing {

// A picture box: its picture at the inner top left corner, a 2-pixel sunken border, and the
// size of the picture plus that border. It takes the focus but does nothing with keys; with
// the focus it shows the style's focus mark inside its border. A label underneath, so that
// screen readers see a graphic.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    // Draws the picture at a device pixel ratio; asked again whenever the box is painted at
    // another one, so that the picture stays crisp on any screen.
    using Drawing = QImage (*)(qreal devicePixelRatio);

    explicit PictureBox(Drawing draw, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Drawing draw_;
    QImage picture_;  // drawn at the ratio of the last paint
};

}  // namespace bearing
