#pragma once

#include <QWidget>

#include "state/form_state.h"

namespace bearing {

// The one window, Form1: shows FormState and forwards the user's actions as events.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(FormState& state, QWidget* parent = nullptr);

private:
    FormState& state_;
};

}  // namespace bearing
