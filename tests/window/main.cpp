// SPDX-License-Identifier: MIT
// Window tests: real widgets on Qt's offscreen platform unless another one is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/application.h"

int main(int argc, char** argv) {
    // Also when ctest lists the tests at build time, where no display may exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bearing::setUpApplication();  // as the program sets itself up
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
