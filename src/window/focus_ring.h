// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace bearing {

// The focus mark of a control that has no focused entry of its own to carry it (a list with
// no current entry, the picture box): a ring in the highlight colour, as the style frames a
// text box with the focus, along the inner edge of `rect` so that it covers none of the
// content. Nothing while the widget hasn't the focus.
void drawFocusRing(QPainter& painter, const QWidget& widget, const QRect& rect);

}  // namespace bearing
