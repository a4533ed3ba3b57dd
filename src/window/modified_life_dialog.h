// SPDX-License-Identifier: MIT
#pragma once

// The modified-life dialog: the oil's viscosity, the cleanliness, Cu and the reliability as
// typed, and what the core's view of them gives for the last «Расчет». Not modal: the user
// may change the loads and press «Расчет» again with it open, and its figures follow.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "form/guard_memory.h"
#include "form/modified_life_view.h"
#include "state/form_state.h"

class QAction;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace bearing {

class ChartPlugin;

class ModifiedLifeDialog : public QDialog {
    Q_OBJECT
  public:
    // Reads the window's state and memory, which outlive it; hidden until present().
    ModifiedLifeDialog(const FormState& state, const GuardMemory& memory, QWidget* window);

    // Shows the dialog with the inputs as they were left, for the last calculation, and
    // gives it the focus.
    void present();
    // Shows the last calculation's figures again while the dialog is open; the window calls
    // it after each of its events.
    void refresh();
    // The inputs once the dialog has been opened (the copied report then gives its block);
    // null before.
    const ModifiedLifeInputs* inputs() const { return opened_ ? &inputs_ : nullptr; }
    // The inputs of an opened calculation file: as if typed (then the report gives their
    // block), or, without any, as before the dialog was first opened.
    void setInputs(const std::optional<ModifiedLifeInputs>& inputs);
    // Beside the inputs and figures: the chart of the life against the load.
    QVBoxLayout* chartSlot() const { return chartSlot_; }

  signals:
    // The user changed an input (typed, chose, or set through the accessibility interface):
    // the calculation the window would save has changed. Not sent for the dialog's own fills,
    // nor for setInputs().
    void inputsEdited();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* makeBox(const char* objectName, const char* accessibleName, std::string* input);
    // The constructor's parts, in the order it runs them: the oil's inputs, the cleanliness,
    // Cu and the reliability, the choices' signals, the figures, the chart, the dialog's
    // layout and the tab order through the inputs to the close button.
    QGroupBox* buildLubrication();
    QGroupBox* buildContamination();
    void wireChoices();
    QGroupBox* buildResults();
    void buildChart();
    void layOut(QGroupBox* lubrication, QGroupBox* contamination, QGroupBox* results,
                QDialogButtonBox* buttons);
    void orderTabs(QWidget* close);
    // After the user's change of an input: shows its figures and says the inputs changed.
    void edited();
    void showView();
    void showChart();
    // At least as high as its notes need at its width, so that none cuts a row.
    void fitContents();

    const FormState& state_;
    const GuardMemory& memory_;
    ModifiedLifeInputs inputs_;
    bool opened_ = false;
    bool showing_ = false;  // the dialog's own writes into its boxes aren't the user's

    QLabel* calculation_ = nullptr;
    QRadioButton* typedWay_ = nullptr;
    QRadioButton* oilWay_ = nullptr;
    QLineEdit* nu_ = nullptr;
    QLineEdit* nu40_ = nullptr;
    QLineEdit* nu100_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QComboBox* cleanliness_ = nullptr;
    QLineEdit* eC_ = nullptr;
    QLineEdit* cu_ = nullptr;
    QLabel* cuNote_ = nullptr;
    QComboBox* reliability_ = nullptr;
    QStackedWidget* result_ = nullptr;
    std::array<QLabel*, kModifiedLifeFigures.size()> captions_{};
    std::array<QLabel*, kModifiedLifeFigures.size()> values_{};
    QLabel* refusal_ = nullptr;
    QVBoxLayout* chartSlot_ = nullptr;
    QWidget* chart_ = nullptr;  // the plugin's LifeChart, or why there is none
    ChartPlugin* chartPlugin_ = nullptr;
};

// «Модифицированная долговечность…», Ctrl+M anywhere in the window: runs `open`.
QAction* addModifiedLifeAction(QWidget* window, std::function<void()> open);

}  // namespace bearing
