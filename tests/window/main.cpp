// SPDX-License-Identifier: MIT
// Window tests: real widgets on Qt's offscreen platform unless another one is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "window/application.h"
#include "window/chart_loader.h"

int main(int argc, char** argv) {
    // Also when ctest lists the tests at build time, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The chart's plugin from the build, as the program finds it beside itself.
    bearing::useChartPluginFile(QStringLiteral(BEARING_CHART_PLUGIN_FILE));
    bearing::setUpApplication();  // as the program sets itself up
    // The window's settings (the last folder saved in) in a folder of the tests' own, not in
    // the home of whoever runs them.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
