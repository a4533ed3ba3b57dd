// SPDX-License-Identifier: MIT
#pragma once

// The chart of life against load, drawn by Qt Charts from the core's points (lifeCurves):
// log-log, P in kN and the life in hours, the operating point marked and labelled, the 10^6 h
// limit of «Очень много» as a line, the ISO 281 and Lnmh curves where the core gives them.
// Built into the chart's plugin (chart_plugin.h), not into the window.

#include <QChartView>

#include "calc/life_curve.h"
#include "window/chart_plugin.h"

class QPainter;

namespace bearing {

class LifeChart : public QChartView {
    Q_OBJECT
  public:
    // Empty until setCurves(); or with the curves at once; in the window's fonts (chartFonts()).
    LifeChart(const ChartFonts& fonts, QWidget* parent);
    LifeChart(const ChartFonts& fonts, const LifeCurves& curves, QWidget* parent = nullptr);

    // Shows these curves instead of the ones before; refused curves show their reason.
    void setCurves(const LifeCurves& curves);

  private:
    ChartFonts fonts_;
};

// The same chart painted into `target` of any painter (a PDF page), as vector strokes and
// text; laid out as a widget of `size` pixels, so that its fonts keep their proportion.
void paintLifeChart(QPainter& painter, const QRectF& target, const LifeCurves& curves, QSize size,
                    const ChartFonts& fonts);

}  // namespace bearing
