#include <QApplication>

#include "window/application.h"
#include "window/messenger.h"
#include "window/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bearing::setUpApplication();
    bearing::MessageBoxMessenger messenger;
    return bearing::runForm1(messenger);
}
