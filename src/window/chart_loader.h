// SPDX-License-Identifier: MIT
#pragma once

// Where the window finds the chart's plugin, loaded once at the first chart.

#include <QString>

#include "window/chart_plugin.h"

namespace bearing {

// The plugin, loaded at the first call; nullptr when it can't be, `why` then saying why
// («модуль графика … не найден», or the loader's own reason).
ChartPlugin* chartPlugin(QString* why = nullptr);

// The window's fonts for the chart.
ChartFonts chartFonts();

// A test program names the plugin's file itself: it stands beside the program only when
// installed or in the program's own build folder. The next chart looks for it anew.
void useChartPluginFile(const QString& file);

}  // namespace bearing
