// SPDX-License-Identifier: MIT
#include "window/guards_view.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace bearing {
namespace {

// The width in which a line edit shows its text: inside its frame, its text margins and the
// two pixels that QLineEdit keeps on either side.
int textWidth(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    constexpr int kLineEditMargin = 2;
    return contents.width() - 2 * kLineEditMargin;
}

bool cutOff(const QLineEdit* box) {
    return box->isReadOnly() && box->fontMetrics().horizontalAdvance(box->text()) > textWidth(box);
}

}  // namespace

QColor guardTint() { return QColor(255, 226, 160); }

const BoxNote* noteOf(const Guards& guards, const ControlSpec& entry) {
    switch (entry.member) {
        case Member::Text1:
            return &guards.Text1.at(static_cast<std::size_t>(entry.index));
        case Member::Text2:
            return &guards.Text2;
        case Member::Text3:
            return &guards.Text3;
        case Member::Text4:
            return &guards.Text4;
        case Member::Text5:
            return &guards.Text5;
        case Member::Text6:
            return &guards.Text6;
        case Member::Text7:
            return &guards.Text7;
        default:
            return nullptr;
    }
}

void showGuard(QLineEdit* box, const BoxNote* note) {
    const bool marked = note && note->marked;
    const QString text = note ? QString::fromStdString(note->text) : QString();

    const QColor base = marked ? guardTint() : box->parentWidget()->palette().color(QPalette::Base);
    if (box->palette().color(QPalette::Base) != base) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, base);
        box->setPalette(palette);
    }
    QString tip = text;
    if (cutOff(box)) tip = text.isEmpty() ? box->text() : box->text() + '\n' + text;
    if (box->toolTip() != tip) box->setToolTip(tip);
    if (box->accessibleDescription() != text) box->setAccessibleDescription(text);
}

}  // namespace bearing
