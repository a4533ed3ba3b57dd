// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace bearing {

// Where the guide's HTML page is for the program that runs: the documentation folder of the
// prefix whose bin/ (or, in the build tree, whose tests/) holds the program.
QString guidePath();

// The guide in a text browser of its own beside the window, made once and kept (by the
// object name "guideDialog"); links to other sections and pages open within it.
void showGuide(QWidget* window, const QString& path);

}  // namespace bearing
