#include <QApplication>
#include <QMessageBox>

#include "state/events.h"
#include "state/text_file.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bearing::FormState state;
    try {
        bearing::raise(state, bearing::Control::Form1, bearing::Event::Load);
    } catch (const bearing::FileError& e) {
        QMessageBox::critical(nullptr, QString::fromUtf8("Ошибка"), QString::fromUtf8(e.what()));
        return 1;
    }
    bearing::MainWindow window(state);
    window.show();
    return app.exec();
}
