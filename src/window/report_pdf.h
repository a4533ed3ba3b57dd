// SPDX-License-Identifier: MIT
#pragma once

// The report of a calculation as an A4 page of PDF: the report's content (form/report.h) laid
// out, the bearing's sketch and the chart of life against load beside it. It decides nothing
// of what is said.

#include <QByteArray>
#include <string>

#include "calc/life_curve.h"
#include "form/report.h"

namespace bearing {

struct PdfReport {
    ReportContent content;
    LifeCurves curves;
    std::string when;     // date and time, as the page shows them
    std::string version;  // the program and its version, "bearing-life 1.2.0"
    std::string folder;   // the catalogue folder
    std::string file;     // the chosen type's catalogue file, "balls.dat"
};

// The PDF, A4 portrait, in the window's font (embedded); a second page only when the content
// doesn't fit on one with the chart. Empty when Qt can't paint one.
QByteArray reportPdf(const PdfReport& report);

}  // namespace bearing
