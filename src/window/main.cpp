#include <QApplication>

#include "window/icon.h"
#include "window/messenger.h"
#include "window/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("org.example.BearingLife"));
    QApplication::setWindowIcon(bearing::form1Icon());
    bearing::MessageBoxMessenger messenger;
    return bearing::runForm1(messenger);
}
