#include "window/main_window.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace bearing {

MainWindow::MainWindow(FormState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setWindowTitle(QString::fromUtf8("Расчет подшипников (I версия, разработал Тевирон 11.03.01г.)"));
    auto* list = new QListWidget(this);
    list->setObjectName("List1");
    for (const std::string& item : state_.List1.items) list->addItem(QString::fromStdString(item));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
}

}  // namespace bearing
