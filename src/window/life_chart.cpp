// SPDX-License-Identifier: MIT
#include "window/life_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <algorithm>

#include "window/fonts.h"

namespace bearing {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Tick labels as plain numbers up to 10^9 ("0.125", "16", "1000000"), with an exponent
// beyond; the decimal point, as everywhere in the program, is ".".
constexpr char kTickFormat[] = "%.9g";
// Powers of 2 have that many digits past 2^-9 = 0.001953125 and 2^29 = 536870912
// ("9.14952926e-100"): too wide for their room, they would show as «...». Three digits there.
constexpr char kShortTickFormat[] = "%.3g";

const char* tickFormat(const LogAxis& range) {
    const bool whole = range.base != 2 || (range.min > 0x1p-10 && range.max < 0x1p30);
    return whole ? kTickFormat : kShortTickFormat;
}

// Where the operating point's label stands, as factors of its P and life.
constexpr double kLabelRight = 1.6;
constexpr double kLabelUp = 1.3;

QLogValueAxis* logAxis(const LogAxis& range, const char* title, const QFont& font) {
    auto* axis = new QLogValueAxis;
    axis->setBase(range.base);
    axis->setRange(range.min, range.max);
    axis->setLabelFormat(QString::fromLatin1(tickFormat(range)));
    // Between ticks a decade or an octave apart, base − 2 minor ones (2…9 of each decade); Qt
    // spaces them evenly in value, so between ticks many decades apart they would all crowd
    // under the upper one: none there.
    axis->setMinorTickCount(range.base <= 10 ? -1 : 0);
    axis->setTitleText(text(title));
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    axis->setGridLineColor(QColor(185, 185, 185));
    axis->setMinorGridLineColor(QColor(232, 232, 232));
    return axis;
}

QLineSeries* curve(const std::vector<LifePoint>& points, const char* name, QPen pen) {
    auto* series = new QLineSeries;
    series->setName(text(name));
    for (const LifePoint& p : points)
        series->append(p.load, p.hours);
    series->setPen(pen);
    return series;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// «Расчет» on another curve: a marker of the curve's colour, named with its figures but kept
// out of the legend, which the curves and the calculation's own point fill already; the
// figures stand in the dialog and the report.
void markPoint(QChart* chart, const LifePoint& at, const std::string& label, const QColor& colour,
               QAbstractAxis* x, QAbstractAxis* y) {
    auto* point = new QScatterSeries;
    point->setName(text(kOperatingPointName) + QStringLiteral(": ") +
                   QString::fromStdString(label));
    point->append(at.load, at.hours);
    point->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    point->setMarkerSize(8);
    point->setColor(colour);
    point->setBorderColor(colour);
    attach(chart, point, x, y);
    for (QLegendMarker* marker : chart->legend()->markers(point))
        marker->setVisible(false);
}

// The operating point's label above and to the right of it, where a falling curve leaves
// room: the label of a line of one point there, which draws nothing else.
void attachOperatingLabel(QChart* chart, const LifeCurves& c, const QFont& font, QAbstractAxis* x,
                          QAbstractAxis* y) {
    auto* label = new QLineSeries;
    // Never above the axis: next to the largest double, the life times kLabelUp is no number.
    label->append(c.operating.load * kLabelRight,
                  std::min(c.operating.hours * kLabelUp, c.hoursAxis.max));
    label->setPointLabelsFormat(QString::fromStdString(c.operatingLabel));
    label->setPointLabelsVisible(true);
    label->setPointLabelsFont(font);
    label->setPointLabelsClipping(false);
    attach(chart, label, x, y);
    for (QLegendMarker* marker : chart->legend()->markers(label))
        marker->setVisible(false);
}

void showCurves(QChart* chart, const LifeCurves& c) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const QFont font = formFont(8.25, false);
    chart->setTitleFont(formFont(9.75, true));
    chart->legend()->setFont(font);
    if (!c.refusal.empty()) {
        chart->setTitle(text(kLifeChartRefusedText) + QString::fromStdString(c.refusal));
        chart->legend()->hide();
        return;
    }
    chart->setTitle(text(kLifeChartTitle));
    chart->legend()->show();
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* x = logAxis(c.loadAxis, kLoadAxisTitle, font);
    auto* y = logAxis(c.hoursAxis, kHoursAxisTitle, font);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* limit = new QLineSeries;
    limit->setName(text(kVeryMuchLineName));
    limit->append(c.loadAxis.min, kVeryMuchHours);
    limit->append(c.loadAxis.max, kVeryMuchHours);
    limit->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    attach(chart, limit, x, y);
    attach(chart, curve(c.basic, kBasicCurveName, QPen(Qt::black, 2)), x, y);
    const QColor isoColour(0, 90, 200);
    const QColor modifiedColour(0, 140, 60);
    if (!c.iso.empty())
        attach(chart, curve(c.iso, kIsoCurveName, QPen(isoColour, 2, Qt::DashDotLine)), x, y);
    if (!c.modified.empty())
        attach(chart, curve(c.modified, kModifiedCurveName, QPen(modifiedColour, 2)), x, y);
    if (!c.iso.empty()) markPoint(chart, c.isoOperating, c.isoOperatingLabel, isoColour, x, y);
    if (!c.modified.empty())
        markPoint(chart, c.modifiedOperating, c.modifiedOperatingLabel, modifiedColour, x, y);

    auto* point = new QScatterSeries;
    point->setName(text(kOperatingPointName) + QStringLiteral(": ") +
                   QString::fromStdString(c.operatingLabel));
    point->append(c.operating.load, c.operating.hours);
    point->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    point->setMarkerSize(9);
    point->setColor(Qt::black);
    point->setBorderColor(Qt::black);
    attach(chart, point, x, y);

    attachOperatingLabel(chart, c, font, x, y);
}

QChart* newChart() {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

}  // namespace

LifeChart::LifeChart(QWidget* parent) : QChartView(newChart(), parent) {
    setObjectName(QStringLiteral("LifeChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 280);
}

LifeChart::LifeChart(const LifeCurves& curves, QWidget* parent) : LifeChart(parent) {
    setCurves(curves);
}

void LifeChart::setCurves(const LifeCurves& curves) {
    showCurves(chart(), curves);
    setAccessibleName(chart()->title());
}

void paintLifeChart(QPainter& painter, const QRectF& target, const LifeCurves& curves, QSize size) {
    QGraphicsScene scene;
    QChart* chart = newChart();
    scene.addItem(chart);  // the scene deletes it
    chart->resize(size);
    showCurves(chart, curves);
    chart->layout()->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

}  // namespace bearing
