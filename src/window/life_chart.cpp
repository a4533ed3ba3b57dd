// SPDX-License-Identifier: MIT
#include "window/life_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineF>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPointer>
#include <QScatterSeries>
#include <QTextDocument>
#include <algorithm>
#include <vector>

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

// The texts drawn on the plot beside what they name: the operating point's figures, and the
// name of the 10^6 h line. After each layout of the chart they are put where no line runs
// through them, inside the plot area; the legend keeps the short names alone, so that none is
// ever cut to «...».
class PlotLabels : public QObject {
  public:
    PlotLabels(QChart* chart, const LifeCurves& c, const QFont& font, QAbstractSeries* axes);
    void place();

  private:
    QGraphicsTextItem* text(const QString& content, QColor colour, const char* name);
    std::vector<QLineF> strokes() const;
    QPointF at(const LifePoint& p) const {
        return chart_->mapToPosition(QPointF(p.load, p.hours), axes_);
    }

    QChart* chart_;
    QAbstractSeries* axes_;  // a series on both axes, for mapping values to the plot
    std::vector<std::vector<LifePoint>> lines_;
    LifePoint operating_;
    double limitHours_;
    QPointer<QGraphicsTextItem> operatingLabel_;
    QPointer<QGraphicsTextItem> limitLabel_;
};

PlotLabels::PlotLabels(QChart* chart, const LifeCurves& c, const QFont& font, QAbstractSeries* axes)
    : QObject(chart),
      chart_(chart),
      axes_(axes),
      operating_(c.operating),
      limitHours_(kVeryMuchHours) {
    setObjectName(QStringLiteral("plotLabels"));
    lines_ = {
        c.basic,
        c.iso,
        c.modified,
        {LifePoint{c.loadAxis.min, kVeryMuchHours}, LifePoint{c.loadAxis.max, kVeryMuchHours}}};
    operatingLabel_ = text(QString::fromStdString(c.operatingLabel), Qt::black, "operatingLabel");
    limitLabel_ = text(QString::fromUtf8(kVeryMuchLineName), QColor(200, 0, 0), "limitLabel");
    for (QGraphicsTextItem* item : {operatingLabel_.data(), limitLabel_.data()})
        item->setFont(font);
    connect(chart, &QChart::plotAreaChanged, this, &PlotLabels::place);
    // A new chart of the same size lays out without changing its plot area.
    QMetaObject::invokeMethod(this, &PlotLabels::place, Qt::QueuedConnection);
}

QGraphicsTextItem* PlotLabels::text(const QString& content, QColor colour, const char* name) {
    auto* item = new QGraphicsTextItem(content, chart_);
    item->setObjectName(QString::fromLatin1(name));
    item->setDefaultTextColor(colour);
    item->document()->setDocumentMargin(2);
    item->setZValue(10);  // over the series
    return item;
}

// The lines of the curves and of the limit as the plot shows them, in the chart's pixels.
std::vector<QLineF> PlotLabels::strokes() const {
    std::vector<QLineF> out;
    for (const std::vector<LifePoint>& line : lines_) {
        for (std::size_t i = 1; i < line.size(); ++i)
            out.emplace_back(at(line[i - 1]), at(line[i]));
    }
    return out;
}

bool crosses(const QRectF& r, const std::vector<QLineF>& strokes) {
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& s : strokes) {
        if (r.contains(s.p1()) || r.contains(s.p2())) return true;
        for (const QLineF& e : edges) {
            if (s.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
        }
    }
    return false;
}

// The first place of `places` inside the plot that no stroke crosses and that keeps clear of
// `keepClear`; else the first inside the plot; else the first, moved into it.
QPointF firstFree(const std::vector<QPointF>& places, QSizeF size, const QRectF& plot,
                  const std::vector<QLineF>& strokes, const QRectF& keepClear) {
    const auto inside = [&](QPointF p) { return plot.contains(QRectF(p, size)); };
    for (QPointF p : places) {
        const QRectF r(p, size);
        if (inside(p) && !crosses(r, strokes) && !r.intersects(keepClear)) return p;
    }
    for (QPointF p : places) {
        if (inside(p)) return p;
    }
    const QPointF p = places.front();
    return {std::clamp(p.x(), plot.left(), std::max(plot.left(), plot.right() - size.width())),
            std::clamp(p.y(), plot.top(), std::max(plot.top(), plot.bottom() - size.height()))};
}

void PlotLabels::place() {
    if (!operatingLabel_ || !limitLabel_) return;
    const QRectF plot = chart_->plotArea();
    const std::vector<QLineF> lines = strokes();
    // The limit's name just above or below its line: from the right end, where the falling
    // curves are lowest, towards the left.
    const QSizeF l = limitLabel_->boundingRect().size();
    const double y = at(LifePoint{operating_.load, limitHours_}).y();
    const double right = plot.right() - l.width() - 4;
    const double step = std::max(1.0, (right - plot.left() - 4) / 12);
    std::vector<QPointF> along;
    for (double x = right; x >= plot.left() + 4; x -= step) {
        along.emplace_back(x, y - 2 - l.height());
        along.emplace_back(x, y + 2);
    }
    if (along.empty()) along.emplace_back(right, y - 2 - l.height());
    limitLabel_->setPos(firstFree(along, l, plot, lines, {}));
    // The operating point's figures beside the point, on the side where the other curves
    // leave room: above and to the right, below and to the left, the other corners, and
    // farther out.
    const QSizeF o = operatingLabel_->boundingRect().size();
    const QPointF p = at(operating_);
    std::vector<QPointF> places;
    for (double d : {6.0, 18.0, 36.0}) {
        places.insert(places.end(), {{p.x() + d, p.y() - d - o.height()},
                                     {p.x() - d - o.width(), p.y() + d},
                                     {p.x() - d - o.width(), p.y() - d - o.height()},
                                     {p.x() + d, p.y() + d}});
    }
    // The point's own marker counts as a stroke: a label never covers it.
    std::vector<QLineF> withPoint = lines;
    withPoint.emplace_back(p - QPointF(5, 5), p + QPointF(5, 5));
    withPoint.emplace_back(p + QPointF(-5, 5), p + QPointF(5, -5));
    operatingLabel_->setPos(firstFree(places, o, plot, withPoint,
                                      limitLabel_->mapRectToParent(limitLabel_->boundingRect())));
}

void removePlotLabels(QChart* chart) {
    delete chart->findChild<QObject*>(QStringLiteral("plotLabels"), Qt::FindDirectChildrenOnly);
    for (QGraphicsItem* item : chart->childItems()) {
        auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (label && (label->objectName() == QLatin1String("operatingLabel") ||
                      label->objectName() == QLatin1String("limitLabel")))
            delete label;
    }
}

void showCurves(QChart* chart, const LifeCurves& c, const ChartFonts& fonts) {
    removePlotLabels(chart);
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const QFont& font = fonts.text;
    chart->setTitleFont(fonts.title);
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
    auto* basic = curve(c.basic, kBasicCurveName, QPen(Qt::black, 2));
    attach(chart, basic, x, y);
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
    point->setName(text(kOperatingPointName));
    point->append(c.operating.load, c.operating.hours);
    point->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    point->setMarkerSize(9);
    point->setColor(Qt::black);
    point->setBorderColor(Qt::black);
    attach(chart, point, x, y);

    // The limit is named on its line.
    for (QLegendMarker* marker : chart->legend()->markers(limit))
        marker->setVisible(false);
    new PlotLabels(chart, c, font, basic);
}

QChart* newChart() {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

}  // namespace

LifeChart::LifeChart(const ChartFonts& fonts, QWidget* parent)
    : QChartView(newChart(), parent), fonts_(fonts) {
    setObjectName(QStringLiteral("LifeChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 280);
}

LifeChart::LifeChart(const ChartFonts& fonts, const LifeCurves& curves, QWidget* parent)
    : LifeChart(fonts, parent) {
    setCurves(curves);
}

void LifeChart::setCurves(const LifeCurves& curves) {
    showCurves(chart(), curves, fonts_);
    setAccessibleName(chart()->title());
}

void paintLifeChart(QPainter& painter, const QRectF& target, const LifeCurves& curves, QSize size,
                    const ChartFonts& fonts) {
    QGraphicsScene scene;
    QChart* chart = newChart();
    scene.addItem(chart);  // the scene deletes it
    chart->resize(size);
    showCurves(chart, curves, fonts);
    chart->layout()->activate();
    if (auto* labels =
            static_cast<PlotLabels*>(chart->findChild<QObject*>(QStringLiteral("plotLabels"))))
        labels->place();
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    painter.restore();
}

// The plugin that the window loads at its first chart (chart_loader.cpp).
class LifeChartPlugin : public QObject, public ChartPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BEARING_CHART_PLUGIN_IID)
    Q_INTERFACES(bearing::ChartPlugin)

  public:
    QWidget* newChart(QWidget* parent, const ChartFonts& fonts) override {
        return new LifeChart(fonts, parent);
    }
    void setCurves(QWidget* chart, const LifeCurves& curves) override {
        if (auto* c = qobject_cast<LifeChart*>(chart)) c->setCurves(curves);
    }
    void paint(QPainter& painter, const QRectF& target, const LifeCurves& curves, QSize size,
               const ChartFonts& fonts) override {
        paintLifeChart(painter, target, curves, size, fonts);
    }
};

}  // namespace bearing

#include "life_chart.moc"
