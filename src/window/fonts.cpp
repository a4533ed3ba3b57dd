// SPDX-License-Identifier: MIT
#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "window/controls.h"

namespace bearing {

QString formFontFamily() {
    static const QString family = [] {
        // A family that several foundries provide is listed as "Family [foundry]".
        QStringList installed = QFontDatabase::families();
        for (QString& name : installed)
            name = name.section(QStringLiteral(" ["), 0, 0);
        for (const char* name : {"Liberation Sans", "Arimo", "DejaVu Sans"}) {
            const QString candidate = QString::fromLatin1(name);
            if (installed.contains(candidate)) return candidate;
        }
        return QStringLiteral("MS Sans Serif");  // none of them: whatever fontconfig offers
    }();
    return family;
}

QFont formFont(double points, bool bold) {
    QFont font(formFontFamily());
    font.setPixelSize(fontPixels(points));
    font.setBold(bold);
    return font;
}

}  // namespace bearing
