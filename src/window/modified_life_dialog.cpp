// SPDX-License-Identifier: MIT
#include "window/modified_life_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "calc/life_curve.h"
#include "form/modified_life_texts.h"
#include "state/numbers.h"
#include "window/chart_loader.h"
#include "window/controls.h"
#include "window/guards_view.h"

namespace bearing {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

// The object names of the figures' value labels, in the order of kModifiedLifeFigures.
constexpr std::array<const char*, kModifiedLifeFigures.size()> kFigureObjects = {
    "nuValue", "nu1Value",  "kappaValue", "isoLoadValue",
    "xValue",  "aIsoValue", "a1Value",    "lifeValue"};

void setText(QLineEdit* box, const std::string& text) {
    const QString t = fromUtf8(text);
    if (box->text() != t) {
        box->setText(t);
        box->setCursorPosition(0);
    }
}

QLabel* captionFor(const char* caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(fromUtf8(caption), parent);
    label->setBuddy(buddy);
    return label;
}

QComboBox* makeList(const char* objectName, const char* accessibleName,
                    const std::vector<std::string>& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(fromUtf8(objectName));
    list->setAccessibleName(fromUtf8(accessibleName));
    for (const std::string& item : items)
        list->addItem(fromUtf8(item));
    return list;
}

}  // namespace

QLineEdit* ModifiedLifeDialog::makeBox(const char* objectName, const char* accessibleName,
                                       std::string* input) {
    auto* box = new QLineEdit(this);
    box->setObjectName(fromUtf8(objectName));
    box->setAccessibleName(fromUtf8(accessibleName));
    box->setMaxLength(kMaxBoxChars);
    // textChanged, not textEdited: text set through the accessibility interface counts too.
    if (input) {
        connect(box, &QLineEdit::textChanged, this, [this, input](const QString& text) {
            if (showing_) return;
            *input = text.toStdString();
            edited();
        });
    }
    return box;
}

ModifiedLifeDialog::ModifiedLifeDialog(const FormState& state, const GuardMemory& memory,
                                       QWidget* window)
    : QDialog(window), state_(state), memory_(memory) {
    setObjectName(QStringLiteral("ModifiedLifeDialog"));
    setWindowTitle(fromUtf8(kModifiedLifeTitle));
    setModal(false);

    calculation_ = new QLabel(this);
    calculation_->setObjectName(QStringLiteral("calculation"));
    calculation_->setTextFormat(Qt::PlainText);
    calculation_->setWordWrap(true);

    QGroupBox* lubrication = buildLubrication();
    QGroupBox* contamination = buildContamination();
    wireChoices();
    QGroupBox* results = buildResults();

    chartSlot_ = new QVBoxLayout;
    chartSlot_->setObjectName(QStringLiteral("chartSlot"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(fromUtf8(kCloseText), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // Enter in a box presses nothing, as in the window; Esc closes.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    buildChart();
    layOut(lubrication, contamination, results, buttons);
    orderTabs(close);
}

QGroupBox* ModifiedLifeDialog::buildLubrication() {
    auto* lubrication = new QGroupBox(fromUtf8(kLubricationGroup), this);
    typedWay_ = new QRadioButton(fromUtf8(kViscosityTypedText), lubrication);
    typedWay_->setObjectName(QStringLiteral("viscosityTyped"));
    oilWay_ = new QRadioButton(fromUtf8(kViscosityFromOilText), lubrication);
    oilWay_->setObjectName(QStringLiteral("viscosityFromOil"));
    nu_ = makeBox("nu", kNuName, &inputs_.nu);
    nu40_ = makeBox("nu40", kNu40Name, &inputs_.nu40);
    nu100_ = makeBox("nu100", kNu100Name, &inputs_.nu100);
    temperature_ = makeBox("temperature", kTemperatureName, &inputs_.temperature);
    auto* oil = new QGridLayout(lubrication);
    oil->addWidget(typedWay_, 0, 0, 1, 4);
    oil->addWidget(captionFor(kNuCaption, nu_, lubrication), 1, 0);
    oil->addWidget(nu_, 1, 1);
    oil->addWidget(oilWay_, 2, 0, 1, 4);
    oil->addWidget(captionFor(kNu40Caption, nu40_, lubrication), 3, 0);
    oil->addWidget(nu40_, 3, 1);
    oil->addWidget(captionFor(kNu100Caption, nu100_, lubrication), 3, 2);
    oil->addWidget(nu100_, 3, 3);
    oil->addWidget(captionFor(kTemperatureCaption, temperature_, lubrication), 4, 0);
    oil->addWidget(temperature_, 4, 1);
    return lubrication;
}

QGroupBox* ModifiedLifeDialog::buildContamination() {
    auto* contamination = new QGroupBox(fromUtf8(kContaminationGroup), this);
    cleanliness_ = makeList("cleanliness", kCleanlinessName, cleanlinessChoices(), contamination);
    eC_ = makeBox("eC", kContaminationName, &inputs_.eC);
    cu_ = makeBox("cu", kCuName, nullptr);
    cuNote_ = new QLabel(contamination);
    cuNote_->setObjectName(QStringLiteral("cuNote"));
    cuNote_->setTextFormat(Qt::PlainText);
    cuNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reliability_ = makeList("reliability", kReliabilityName, reliabilityChoices(), contamination);
    auto* dirt = new QGridLayout(contamination);
    dirt->addWidget(captionFor(kCleanlinessCaption, cleanliness_, contamination), 0, 0);
    dirt->addWidget(cleanliness_, 0, 1, 1, 2);
    dirt->addWidget(captionFor(kContaminationCaption, eC_, contamination), 1, 0);
    dirt->addWidget(eC_, 1, 1);
    dirt->addWidget(captionFor(kCuCaption, cu_, contamination), 2, 0);
    dirt->addWidget(cu_, 2, 1);
    // Under the box, the width of the group: the note on an estimate takes a few lines.
    dirt->addWidget(cuNote_, 3, 0, 1, 3);
    dirt->addWidget(captionFor(kReliabilityCaption, reliability_, contamination), 4, 0);
    dirt->addWidget(reliability_, 4, 1);
    dirt->setColumnStretch(2, 1);
    return contamination;
}

void ModifiedLifeDialog::wireChoices() {
    connect(oilWay_, &QRadioButton::toggled, this, [this](bool on) {
        if (showing_) return;
        inputs_.fromOilData = on;
        edited();
    });
    connect(cleanliness_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_) return;
        inputs_.cleanliness = index;
        edited();
    });
    connect(reliability_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_) return;
        inputs_.reliability = index;
        edited();
    });
    // A Cu typed over the fill is the user's until the box is emptied.
    connect(cu_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (showing_) return;
        inputs_.cu = text.toStdString();
        inputs_.cuTyped = true;
        edited();
    });
}

QGroupBox* ModifiedLifeDialog::buildResults() {
    auto* results = new QGroupBox(fromUtf8(kResultGroup), this);
    result_ = new QStackedWidget(results);
    auto* figures = new QWidget(result_);
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const int row = static_cast<int>(i);
        captions_[i] = new QLabel(fromUtf8(figureCaption(i)), figures);
        values_[i] = new QLabel(figures);
        values_[i]->setObjectName(fromUtf8(kFigureObjects[i]));
        values_[i]->setTextFormat(Qt::PlainText);
        values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(captions_[i], row, 0);
        grid->addWidget(values_[i], row, 1);
    }
    grid->setColumnStretch(1, 1);
    refusal_ = new QLabel(result_);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    result_->addWidget(figures);
    result_->addWidget(refusal_);
    auto* resultLayout = new QVBoxLayout(results);
    resultLayout->addWidget(calculation_);
    resultLayout->addWidget(result_);
    return results;
}

void ModifiedLifeDialog::buildChart() {
    QString why;
    chartPlugin_ = chartPlugin(&why);
    if (chartPlugin_ != nullptr) {
        chart_ = chartPlugin_->newChart(this, chartFonts());
        chart_->setAccessibleName(fromUtf8(kLifeChartTitle));
    } else {
        // Without Qt Charts the rest of the dialog still works: the chart's place says why.
        auto* note = new QLabel(fromUtf8(kLifeChartRefusedText) + why, this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setAccessibleName(note->text());
        chart_ = note;
    }
    chart_->setObjectName(QStringLiteral("lifeChart"));
    chartSlot_->addWidget(chart_);
}

void ModifiedLifeDialog::layOut(QGroupBox* lubrication, QGroupBox* contamination,
                                QGroupBox* results, QDialogButtonBox* buttons) {
    // The chart of the life against the load stands beside the inputs and figures, so the
    // dialog stays low enough for a laptop's screen.
    auto* inputsAndFigures = new QVBoxLayout;
    inputsAndFigures->addWidget(lubrication);
    inputsAndFigures->addWidget(contamination);
    inputsAndFigures->addWidget(results);
    inputsAndFigures->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(inputsAndFigures);
    columns->addLayout(chartSlot_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void ModifiedLifeDialog::orderTabs(QWidget* close) {
    QWidget* order[] = {typedWay_,    nu_, oilWay_, nu40_,        nu100_, temperature_,
                        cleanliness_, eC_, cu_,     reliability_, close};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ModifiedLifeDialog::present() {
    // An emptied Cu box is filled again from the catalogue.
    if (inputs_.cuTyped && trim(inputs_.cu).empty()) inputs_.cuTyped = false;
    const bool first = !opened_;
    opened_ = true;
    showView();
    show();
    raise();
    activateWindow();
    // The first time in the box of the viscosity; afterwards where the user left it.
    if (first) nu_->setFocus();
}

void ModifiedLifeDialog::setInputs(const std::optional<ModifiedLifeInputs>& inputs) {
    inputs_ = inputs.value_or(ModifiedLifeInputs{});
    opened_ = inputs.has_value();
    {
        // showView fills the Cu box only while it isn't typed.
        const QScopedValueRollback guard(showing_, true);
        setText(cu_, inputs_.cu);
    }
    showView();
}

void ModifiedLifeDialog::refresh() {
    if (isVisible()) showView();
}

void ModifiedLifeDialog::fitContents() {
    // Qt sizes a window for its layout's minimum, which takes a word-wrapped label (the line
    // of the calculation and what has changed since, a refusal) at one line, so a longer note
    // would squeeze the rows under it: the dialog grows to the height its layout needs at its
    // width, and keeps that room when the note is shorter again.
    QLayout* all = layout();
    all->activate();
    const int needed = all->hasHeightForWidth() ? all->totalHeightForWidth(width())
                                                : all->totalMinimumSize().height();
    setMinimumHeight(needed);
    if (height() < needed) resize(width(), needed);
}

void ModifiedLifeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitContents();
}

bool ModifiedLifeDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The groups lay out their new texts after showView(), each when its turn comes: the
    // dialog measures itself again once they have.
    if (event->type() == QEvent::LayoutRequest && isVisible()) fitContents();
    return handled;
}

void ModifiedLifeDialog::edited() {
    showView();
    emit inputsEdited();
}

void ModifiedLifeDialog::showView() {
    const QScopedValueRollback guard(showing_, true);
    const ModifiedLifeView v = modifiedLifeView(state_, memory_, inputs_);

    typedWay_->setChecked(!inputs_.fromOilData);
    oilWay_->setChecked(inputs_.fromOilData);
    nu_->setEnabled(!inputs_.fromOilData);
    for (QLineEdit* box : {nu40_, nu100_, temperature_})
        box->setEnabled(inputs_.fromOilData);
    setText(nu_, inputs_.nu);
    setText(nu40_, inputs_.nu40);
    setText(nu100_, inputs_.nu100);
    setText(temperature_, inputs_.temperature);

    cleanliness_->setCurrentIndex(inputs_.cleanliness);
    const bool ownEc = chosenCleanliness(inputs_) == nullptr;
    eC_->setEnabled(ownEc);
    setText(eC_, ownEc ? inputs_.eC : v.eCFill);
    if (!inputs_.cuTyped) setText(cu_, v.cuFill);
    cuNote_->setText(fromUtf8(v.cuNote));
    // A Cu that looks like newtons is marked as the window marks its boxes: tinted, with the
    // warning as its tooltip and its description for screen readers.
    const BoxNote cuMark{!v.cuWarning.empty(), v.cuWarning};
    showGuard(cu_, &cuMark);
    reliability_->setCurrentIndex(inputs_.reliability);

    calculation_->setText(fromUtf8(v.calculation));
    refusal_->setText(fromUtf8(v.refusal));
    result_->setCurrentWidget(v.refusal.empty() ? result_->widget(0) : refusal_);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const bool shown = !v.figures[i].empty();
        captions_[i]->setVisible(v.rows[i]);
        values_[i]->setVisible(v.rows[i]);
        values_[i]->setText(fromUtf8(v.figures[i]));
        values_[i]->setAccessibleName(shown ? fromUtf8(figureLine(i, v.figures[i])) : QString());
    }
    // The stack measures its height at a width by the refusal alone, the one label of it
    // that wraps: the rows of the figures keep their own.
    result_->setMinimumHeight(result_->widget(0)->sizeHint().height());
    showChart();
    if (isVisible()) fitContents();
}

void ModifiedLifeDialog::showChart() {
    chart_->setVisible(memory_.last.has_value());
    if (!memory_.last) return;
    if (chartPlugin_ != nullptr)
        chartPlugin_->setCurves(chart_, lifeCurvesFor(*memory_.last, &inputs_));
}

QAction* addModifiedLifeAction(QWidget* window, std::function<void()> open) {
    auto* action = new QAction(fromUtf8(kModifiedLifeCommandText), window);
    action->setObjectName(QStringLiteral("modifiedLifeAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, std::move(open));
    return action;
}

}  // namespace bearing
