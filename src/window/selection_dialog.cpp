// SPDX-License-Identifier: MIT
#include "window/selection_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "form/modified_life_texts.h"
#include "form/modified_life_view.h"
#include "window/controls.h"

namespace bearing {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

QLabel* captionFor(const char* caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(fromUtf8(caption), parent);
    label->setBuddy(buddy);
    return label;
}

// The object names of the bounds' boxes, in the order of SelectionInputs::sizes.
constexpr std::array<const char*, 6> kSizeObjects = {"dFrom",   "dTo",       "outerFrom",
                                                     "outerTo", "widthFrom", "widthTo"};

}  // namespace

void SelectionModel::setView(SelectionView view) {
    beginResetModel();
    view_ = std::move(view);
    endResetModel();
}

int SelectionModel::recordOf(int row) const {
    return row >= 0 && row < rowCount() ? view_.fits[std::size_t(row)].position : -1;
}

int SelectionModel::rowOf(int record) const {
    for (std::size_t i = 0; i < view_.fits.size(); ++i) {
        if (view_.fits[i].position == record) return static_cast<int>(i);
    }
    return -1;
}

int SelectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(view_.fits.size());
}

int SelectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(view_.columns.size());
}

QVariant SelectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto cell = [&] {
        return selectionCell(view_, std::size_t(index.row()), std::size_t(index.column()));
    };
    switch (role) {
        case Qt::DisplayRole:
            return fromUtf8(cell().text);
        case Qt::AccessibleTextRole:
            return fromUtf8(cell().spoken);
        case Qt::ToolTipRole: {
            // A note is often longer than its column.
            const std::string text = cell().text;
            return text.empty() ? QVariant() : QVariant(fromUtf8(text));
        }
        case Qt::TextAlignmentRole:
            return index.column() == 0 || index.column() + 1 == columnCount()
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant SelectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const SelectionColumnName& c = view_.columns[std::size_t(section)].name;
    if (role == Qt::DisplayRole) return fromUtf8(c.caption);
    if (role == Qt::AccessibleTextRole) return fromUtf8(c.caption);
    return {};
}

QLineEdit* SelectionDialog::makeBox(const char* objectName, const char* accessibleName,
                                    std::string* input) {
    auto* box = new QLineEdit(fromUtf8(*input), this);
    box->setObjectName(fromUtf8(objectName));
    box->setAccessibleName(fromUtf8(accessibleName));
    box->setMaxLength(kMaxBoxChars);
    // textChanged, not textEdited: text set through the accessibility interface counts too.
    connect(box, &QLineEdit::textChanged, this, [this, input](const QString& text) {
        *input = text.toStdString();
        showView();
    });
    return box;
}

QComboBox* SelectionDialog::makeList(const char* objectName, const char* accessibleName,
                                     const std::vector<std::string>& items, int* input) {
    auto* list = new QComboBox(this);
    list->setObjectName(fromUtf8(objectName));
    list->setAccessibleName(fromUtf8(accessibleName));
    for (const std::string& item : items)
        list->addItem(fromUtf8(item));
    list->setCurrentIndex(*input);
    connect(list, &QComboBox::currentIndexChanged, this, [this, input](int index) {
        if (index < 0) return;
        *input = index;
        showView();
    });
    return list;
}

SelectionDialog::SelectionDialog(const FormState& state, Lubrication lubrication, Choose choose,
                                 QWidget* window)
    : QDialog(window),
      state_(state),
      lubrication_(std::move(lubrication)),
      choose_(std::move(choose)) {
    setObjectName(QStringLiteral("SelectionDialog"));
    setWindowTitle(fromUtf8(kSelectionTitle));
    setModal(false);

    basis_ = new QLabel(this);
    basis_->setObjectName(QStringLiteral("basis"));
    basis_->setTextFormat(Qt::PlainText);
    basis_->setWordWrap(true);
    QGroupBox* requirements = buildRequirements();
    QGroupBox* sizes = buildSizes();
    buildList();

    // Plain buttons in a row: a button box would lay them out anew, and their tab order with
    // them, whenever one is enabled or greyed out.
    auto* buttons = new QWidget(this);
    chooseButton_ = new QPushButton(fromUtf8(kChooseText), buttons);
    chooseButton_->setObjectName(QStringLiteral("choose"));
    close_ = new QPushButton(fromUtf8(kCloseText), buttons);
    close_->setObjectName(QStringLiteral("close"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(chooseButton_);
    row->addWidget(close_);
    // Enter is the list's (it chooses the current row) and presses no button of the dialog,
    // which would choose a second time; Esc closes.
    for (QPushButton* b : {chooseButton_, close_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(chooseButton_, &QPushButton::clicked, this, [this] { chooseCurrent(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    layOut(requirements, sizes, buttons);
    orderTabs();
}

QGroupBox* SelectionDialog::buildRequirements() {
    auto* group = new QGroupBox(fromUtf8(kRequirementsGroup), this);
    hours_ = makeBox("hours", kRequiredLifeName, &inputs_.hours);
    reliability_ =
        makeList("reliability", kReliabilityName, reliabilityChoices(), &inputs_.reliability);
    quietRunning_ =
        makeList("quietRunning", kQuietRunningName, quietRunningChoices(), &inputs_.quietRunning);
    operation_ = makeList("operation", kOperationName, operationChoices(), &inputs_.operation);
    fw_ = makeBox("fw", kLoadFactorName, &inputs_.fw);
    auto* grid = new QGridLayout(group);
    const std::pair<const char*, QWidget*> rows[] = {{kRequiredLifeCaption, hours_},
                                                     {kReliabilityCaption, reliability_},
                                                     {kQuietRunningCaption, quietRunning_},
                                                     {kOperationCaption, operation_},
                                                     {kLoadFactorCaption, fw_}};
    int row = 0;
    for (const auto& [caption, input] : rows) {
        grid->addWidget(captionFor(caption, input, group), row, 0);
        grid->addWidget(input, row, 1);
        ++row;
    }
    return group;
}

QGroupBox* SelectionDialog::buildSizes() {
    auto* group = new QGroupBox(fromUtf8(kSizesGroup), this);
    auto* grid = new QGridLayout(group);
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        const SizeName& size = kSizeNames[i / 2];
        const std::string name = std::string(size.name) + (i % 2 == 0 ? kFromName : kToName);
        sizes_[i] = makeBox(kSizeObjects[i], name.c_str(), &inputs_.sizes[i]);
        sizes_[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 10);
        const int row = static_cast<int>(i / 2);
        if (i % 2 == 0) {
            grid->addWidget(captionFor(size.caption, sizes_[i], group), row, 0);
            grid->addWidget(new QLabel(fromUtf8(kFromCaption), group), row, 1);
            grid->addWidget(sizes_[i], row, 2);
        } else {
            grid->addWidget(new QLabel(fromUtf8(kToCaption), group), row, 3);
            grid->addWidget(sizes_[i], row, 4);
        }
    }
    std::vector<std::string> orders(kOrderChoices.begin(), kOrderChoices.end());
    order_ = makeList("order", kOrderName, orders, &inputs_.order);
    // Under the bounds, wrapped to the group's width, which its boxes set.
    auto* note = new QLabel(fromUtf8(kSizesNote), group);
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 5);
    grid->addWidget(captionFor(kOrderCaption, order_, group), 4, 0);
    grid->addWidget(order_, 4, 1, 1, 4);
    grid->setColumnStretch(5, 1);
    return group;
}

void SelectionDialog::buildList() {
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("fits"));
    table_->setAccessibleName(fromUtf8(kFitsName));
    model_ = new SelectionModel(table_);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(760, 220);
    // Enter and a double-click (Qt's activation) choose the row.
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const int record = model_->recordOf(index.row());
        if (record >= 0) choose_(record);
    });
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SelectionDialog::layOut(QGroupBox* requirements, QGroupBox* sizes, QWidget* buttons) {
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(requirements);
    inputs->addWidget(sizes, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basis_);
    layout->addLayout(inputs);
    layout->addWidget(table_, 1);
    layout->addWidget(message_);
    layout->addWidget(buttons);
}

void SelectionDialog::orderTabs() {
    std::vector<QWidget*> order = {hours_, reliability_, quietRunning_, operation_, fw_};
    order.insert(order.end(), sizes_.begin(), sizes_.end());
    order.insert(order.end(), {order_, table_, chooseButton_, close_});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SelectionDialog::chooseCurrent() {
    const int record = model_->recordOf(table_->currentIndex().row());
    if (record >= 0) choose_(record);
}

void SelectionDialog::present() {
    const bool first = !opened_;
    opened_ = true;
    showView();
    show();
    raise();
    activateWindow();
    // The first time in the box of the hours; afterwards where the user left it.
    if (first) hours_->setFocus();
}

void SelectionDialog::refresh() {
    if (isVisible()) showView();
}

void SelectionDialog::showView() {
    // The row the user stands on stays current when it is still listed.
    const int current = model_->recordOf(table_->currentIndex().row());
    SelectionView view = selectionView(state_, inputs_, lubrication_());
    basis_->setText(fromUtf8(view.basis));
    message_->setText(fromUtf8(view.message));
    // A screen reader on the list hears why it is empty, else what it is for.
    table_->setAccessibleDescription(fromUtf8(view.message.empty() ? view.basis : view.message));
    message_->setVisible(!view.message.empty());
    model_->setView(std::move(view));
    const int row = std::max(model_->rowOf(current), model_->rowCount() > 0 ? 0 : -1);
    if (row >= 0) {
        table_->selectionModel()->setCurrentIndex(
            model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    chooseButton_->setEnabled(row >= 0);
    table_->resizeColumnsToContents();
}

QAction* addSelectionAction(QWidget* window, std::function<void()> open) {
    auto* action = new QAction(fromUtf8(kSelectionCommandText), window);
    action->setObjectName(QStringLiteral("selectionAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, std::move(open));
    return action;
}

}  // namespace bearing
