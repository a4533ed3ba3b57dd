// SPDX-License-Identifier: MIT
#pragma once

// The selection dialog: the requirements as typed, and the bearings of the chosen type that
// meet them, as the core's view gives them for the window's boxes. Not modal: the list follows
// the window's inputs, and choosing a row (Enter, a double-click, «Выбрать») hands its
// position in List2 to the window, which selects it and presses «Расчет» as the user would.

#include <QAbstractTableModel>
#include <QDialog>
#include <array>
#include <functional>

#include "form/lubrication_inputs.h"
#include "form/selection_view.h"
#include "state/form_state.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace bearing {

// The rows of a SelectionView as a table model: each cell's text shown, and its spoken text
// as the accessible text, so a screen reader names the figure with its value.
class SelectionModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setView(SelectionView view);
    const SelectionView& view() const { return view_; }
    // The List2 position of a row; -1 outside the rows.
    int recordOf(int row) const;
    // The row of a List2 position; -1 when it isn't listed.
    int rowOf(int record) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    SelectionView view_;
};

class SelectionDialog : public QDialog {
    Q_OBJECT
  public:
    // The modified-life dialog's inputs once opened, else null.
    using Lubrication = std::function<const ModifiedLifeInputs*()>;
    // Selects the bearing at a List2 position and presses «Расчет».
    using Choose = std::function<void(int record)>;

    // Reads the window's state, which outlives it; hidden until present().
    SelectionDialog(const FormState& state, Lubrication lubrication, Choose choose,
                    QWidget* window);

    // Shows the dialog with the inputs as they were left and gives it the focus.
    void present();
    // Lists anew while the dialog is open; the window calls it after each of its changes.
    void refresh();
    const SelectionInputs& inputs() const { return inputs_; }

  private:
    QLineEdit* makeBox(const char* objectName, const char* accessibleName, std::string* input);
    QComboBox* makeList(const char* objectName, const char* accessibleName,
                        const std::vector<std::string>& items, int* input);
    QGroupBox* buildRequirements();
    QGroupBox* buildSizes();
    void buildList();
    void layOut(QGroupBox* requirements, QGroupBox* sizes, QWidget* buttons);
    void orderTabs();
    void chooseCurrent();
    void showView();

    const FormState& state_;
    Lubrication lubrication_;
    Choose choose_;
    SelectionInputs inputs_;
    bool opened_ = false;

    QLabel* basis_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QComboBox* reliability_ = nullptr;
    QComboBox* quietRunning_ = nullptr;
    QComboBox* operation_ = nullptr;
    QLineEdit* fw_ = nullptr;
    std::array<QLineEdit*, 6> sizes_{};
    QComboBox* order_ = nullptr;
    QTableView* table_ = nullptr;
    SelectionModel* model_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    QPushButton* close_ = nullptr;
};

// «Подбор подшипника…», Ctrl+B anywhere in the window: runs `open`.
QAction* addSelectionAction(QWidget* window, std::function<void()> open);

}  // namespace bearing
