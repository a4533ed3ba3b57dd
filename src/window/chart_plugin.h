// SPDX-License-Identifier: MIT
#pragma once

// The chart of life against load as the window asks for it: drawn by Qt Charts in a plugin of
// the program's own (bearing-life-chart), which is loaded when a chart is first drawn, so that
// a start without one doesn't load Qt Charts and what it pulls (Qt OpenGL).

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QtPlugin>

#include "calc/life_curve.h"

class QPainter;
class QWidget;

namespace bearing {

// The fonts of the chart: the window's, which the plugin doesn't look up itself.
struct ChartFonts {
    QFont text;   // axes, legend, labels on the plot
    QFont title;  // the chart's title
};

class ChartPlugin {
  public:
    virtual ~ChartPlugin() = default;
    // An empty chart widget (a LifeChart), a child of `parent`.
    virtual QWidget* newChart(QWidget* parent, const ChartFonts& fonts) = 0;
    // Shows the curves on a widget that newChart made; refused curves show their reason.
    virtual void setCurves(QWidget* chart, const LifeCurves& curves) = 0;
    // The chart painted into `target` of any painter (a PDF page), laid out at `size` pixels.
    virtual void paint(QPainter& painter, const QRectF& target, const LifeCurves& curves,
                       QSize size, const ChartFonts& fonts) = 0;
};

}  // namespace bearing

#define BEARING_CHART_PLUGIN_IID "org.example.BearingLife.ChartPlugin/1"
Q_DECLARE_INTERFACE(bearing::ChartPlugin, BEARING_CHART_PLUGIN_IID)
