// SPDX-License-Identifier: MIT
#pragma once

// The report of a calculation as an A4 page of PDF: the report's content (form/report.h) laid
// out, the bearing's sketch and the chart of life against load beside it. It decides nothing
// of what is said.

#include <QByteArray>
#include <QPageLayout>
#include <string>

#include "calc/life_curve.h"
#include "form/report.h"

class QPagedPaintDevice;

namespace bearing {

struct PdfReport {
    ReportContent content;
    LifeCurves curves;
    std::string when;     // date and time, as the page shows them
    std::string version;  // the program and its version, "bearing-life 1.3.0"
    std::string folder;   // the catalogue folder
    std::string file;     // the chosen type's catalogue file, "balls.dat"
};

// The PDF, A4 portrait, in the window's font (embedded); a second page only when the content
// doesn't fit on one with the chart. Empty when Qt can't paint one.
QByteArray reportPdf(const PdfReport& report);

// The page's layout: A4 portrait with its margins, for the PDF writer and the printer alike.
QPageLayout reportPageLayout();

// Paints the report onto a paged device set up with reportPageLayout(): the PDF writer or a
// printer, at the device's own resolution. False when Qt can't paint on it (a printer that
// can't be opened) or couldn't finish.
bool paintReport(QPagedPaintDevice& device, const PdfReport& report);

}  // namespace bearing
