// SPDX-License-Identifier: MIT
#include "window/catalogue_mark.h"

#include "form/catalogue_note.h"
#include "state/read_tap.h"
#include "window/guards_view.h"

namespace bearing {

void CatalogueMark::watchLoad(const FormState& s, const std::function<void()>& choose) {
    const ReadTap tap;
    choose();
    note_ = catalogueNote(s, tap);
}

void CatalogueMark::show(QAbstractItemView* list) const {
    const QColor base =
        note_.marked ? guardTint() : list->parentWidget()->palette().color(QPalette::Base);
    if (list->palette().color(QPalette::Base) != base) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, base);
        list->setPalette(palette);
    }
    const QString text = QString::fromStdString(note_.text);
    if (list->toolTip() != text) list->setToolTip(text);
    if (list->accessibleDescription() != text) list->setAccessibleDescription(text);
}

}  // namespace bearing
