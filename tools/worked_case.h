// SPDX-License-Identifier: MIT
#pragma once
// What the screenshot makers do to the real window as a user would: find its controls by
// name, type into them, and run the worked case of the pictures (ball bearings, a search for
// 6206, Fr = 5, Fa = 1.5, n = 1500, «Расчет»).
#include <QListView>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace bearing::tools {

// The control of that object name; a missing one ends the program, since the picture would
// show something else.
template <class T = QWidget>
T* control(QWidget& window, const char* name) {
    auto* w = window.findChild<T*>(QString::fromUtf8(name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return w;
}

inline void typeInto(QWidget& window, const char* name, const QString& text) {
    QWidget* box = control(window, name);
    QTest::mouseClick(box, Qt::LeftButton);
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Everything but the last click on «Расчет», which is the caller's.
inline void typeWorkedCase(QWidget& window) {
    auto* types = control<QListView>(window, "List1");
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                      types->visualRect(types->model()->index(0, 0)).center());
    typeInto(window, "Text7", "6206");
    QTest::mouseClick(control(window, "Command2"), Qt::LeftButton);
    typeInto(window, "Text1(0)", "5");
    typeInto(window, "Text1(1)", "1.5");
    typeInto(window, "Text1(2)", "1500");
}

}  // namespace bearing::tools
