// Makes the README's screenshot: the real window on the catalogue in the working directory,
// driven as a user would (choose a type, search a designation, type the loads, calculate),
// saved as PNG. Run by scripts/screenshot.sh under Xvfb.
#include <QApplication>
#include <QListView>
#include <QTest>
#include <cstdio>

#include "state/form_state.h"
#include "window/form1.h"
#include "window/messenger.h"

namespace {

template <class T = QWidget>
T* control(QWidget& window, const char* name) {
    auto* w = window.findChild<T*>(QString::fromUtf8(name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return w;
}

void typeInto(QWidget& window, const char* name, const QString& text) {
    QWidget* box = control(window, name);
    QTest::mouseClick(box, Qt::LeftButton);
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    bearing::FormState state;
    bearing::MessageBoxMessenger messenger;
    bearing::Form1 window(state, messenger);
    if (!window.load()) return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    auto* types = control<QListView>(window, "List1");
    QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                      types->visualRect(types->model()->index(0, 0)).center());
    typeInto(window, "Text7", "6206");
    QTest::mouseClick(control(window, "Command2"), Qt::LeftButton);
    typeInto(window, "Text1(0)", "5");
    typeInto(window, "Text1(1)", "1.5");
    typeInto(window, "Text1(2)", "1500");
    QWidget* calculate = control(window, "Command1");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::mouseMove(calculate, calculate->rect().center() + QPoint(20, 8));
    QTest::qWait(200);

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return state.Text6.text.empty() ? 1 : 0;  // no result: the picture would show no calculation
}
