#include "window/program.h"

#include <QApplication>

#include "window/form1.h"

namespace bearing {

int runForm1(Messenger& messenger) {
    FormState state;
    Form1 window(state, messenger);
    if (!window.load()) return 1;  // the window is never shown
    QObject::connect(&window, &Form1::fatalError, qApp, [] { QCoreApplication::exit(1); });
    window.show();
    return QApplication::exec();
}

}  // namespace bearing
