// SPDX-License-Identifier: MIT
#include "window/report_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>

#include "form/report_file.h"
#include "window/chart_loader.h"
#include "window/controls.h"
#include "window/fonts.h"
#include "window/list_model.h"
#include "window/sketch.h"

namespace bearing {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kMargin = 15;             // mm on every side
constexpr double kSketchMillimetres = 46;  // wide; its height keeps the picture's proportions
constexpr double kColumnGap = 6;           // mm between the report's lines and the sketch
constexpr double kLeastChart = 70;         // mm: a chart less high goes to a page of its own
constexpr double kMostChart = 125;         // mm
constexpr int kChartPixelWidth = 720;      // the chart is laid out as a widget this wide

// A text of the page, cut as the lists cut a designation: a name of megabytes from a file
// would otherwise fill pages.
QString text(const std::string& utf8) { return shownText(utf8); }

QFont pdfFont(double points, bool bold = false) {
    QFont font(formFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A page being filled from the top: positions in device units (dots), from the margin.
class Sheet {
  public:
    Sheet(QPagedPaintDevice& device, QPainter& painter)
        : device_(device),
          painter_(painter),
          dotsPerInch_(device.logicalDpiY()),
          width_(device.width()),
          height_(device.height()) {}

    // In the device's dots: the PDF writer's, or a printer's, whatever its resolution.
    double mm(double x) const { return x * dotsPerInch_ / 25.4; }
    double width() const { return width_; }
    double y = 0;

    int page = 1;

    // Room for `h` more below y, else a new page.
    void ensure(double h) {
        if (y + h <= height_ || y == 0) return;
        newPage();
    }
    void newPage() {
        device_.newPage();
        y = 0;
        ++page;
    }
    double left() const { return height_ - y; }

    // Text wrapped into a column, its top at `top`; the height it took.
    double write(const QString& s, const QFont& font, double x, double top, double w,
                 QColor colour = Qt::black, int align = Qt::AlignLeft) {
        painter_.setFont(font);
        painter_.setPen(colour);
        // At word boundaries, and inside a word that is wider than the column.
        QTextOption option(Qt::Alignment(align) | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QRectF used = painter_.boundingRect(QRectF(x, top, w, height_), s, option);
        painter_.drawText(QRectF(x, top, w, used.height()), s, option);
        return used.height();
    }

    QPainter& painter() { return painter_; }

  private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    double dotsPerInch_;
    double width_;
    double height_;
};

// The sketch as the window shows it: the picture, with d, D and B in their boxes at the
// places of the window's control table.
void drawSketch(Sheet& sheet, const QRectF& target, const ReportContent& content) {
    QPainter& p = sheet.painter();
    paintSketch(p, target);
    const double unit = target.width() / kSketchWidth;  // one pixel of the picture
    QFont font(formFontFamily());
    font.setPixelSize(std::max(1, static_cast<int>(fontPixels(8.25) * unit)));
    for (const ControlSpec& entry : controlSpecs()) {
        if (entry.member != Member::Label3) continue;
        const QRectF box(target.x() + pixels(entry.left) * unit,
                         target.y() + pixels(entry.top) * unit, pixels(entry.width) * unit,
                         pixels(entry.height) * unit);
        // As the window's sketch showed it; a report made without one names the dimension.
        std::string value = content.dimensions.at(static_cast<std::size_t>(entry.index));
        if (value.empty()) value = entry.caption;
        p.setPen(QPen(Qt::black, unit));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setFont(font);
        p.drawText(box, Qt::AlignCenter, text(value));
    }
}

// A section's lines as two columns, label and value, each note under its value.
void drawSection(Sheet& sheet, const ReportSection& section, double width, double labelWidth) {
    const QFont title = pdfFont(11, true);
    const QFont body = pdfFont(9.5);
    const QFont note = pdfFont(8);
    const double gap = sheet.mm(2);
    sheet.ensure(sheet.mm(12));
    sheet.y += sheet.mm(2);
    sheet.y += sheet.write(text(section.title), title, 0, sheet.y, width) + sheet.mm(1);
    for (const ReportLine& line : section.lines) {
        sheet.ensure(sheet.mm(6));
        double h = 0;
        if (line.label.empty()) {
            h = sheet.write(text(line.value), body, 0, sheet.y, width);
        } else {
            const double valueX = labelWidth + gap;
            h = std::max(sheet.write(text(line.label), body, 0, sheet.y, labelWidth),
                         sheet.write(text(line.value), body, valueX, sheet.y, width - valueX));
            if (!line.note.empty()) {
                h += sheet.write(text(line.note), note, valueX, sheet.y + h, width - valueX,
                                 QColor(150, 80, 0));
            }
        }
        sheet.y += h + sheet.mm(0.8);
    }
}

double labelColumn(const ReportContent& content, QPaintDevice* page, const Sheet& sheet) {
    const QFontMetricsF metrics(pdfFont(9.5), page);
    double widest = 0;
    for (const ReportSection& section : content.sections)
        for (const ReportLine& line : section.lines)
            widest = std::max(widest, metrics.horizontalAdvance(text(line.label)));
    return std::min(widest + sheet.mm(1), sheet.mm(45));
}

}  // namespace

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

bool paintReport(QPagedPaintDevice& device, const PdfReport& r) {
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    Sheet sheet(device, painter);
    const double width = sheet.width();

    sheet.y += sheet.write(text(r.content.title), pdfFont(16, true), 0, sheet.y, width);
    sheet.y += sheet.mm(1.5);
    const QFont small = pdfFont(9);
    const auto fact = [&](const char* label, const std::string& value) {
        sheet.y += sheet.write(QString::fromUtf8(label) + QStringLiteral(": ") + text(value), small,
                               0, sheet.y, width);
    };
    fact(kReportWhenLabel, r.when);
    fact(kReportProgramLabel, r.version);
    fact(kReportFolderLabel, r.folder);
    fact(kReportFileLabel, r.file);
    if (!r.content.notice.empty()) {
        sheet.y += sheet.mm(1.5);
        sheet.y += sheet.write(text(r.content.notice), pdfFont(9.5, true), 0, sheet.y, width,
                               QColor(170, 0, 0));
    }
    sheet.y += sheet.mm(1.5);
    painter.setPen(QPen(Qt::black, sheet.mm(0.3)));
    painter.drawLine(QPointF(0, sheet.y), QPointF(width, sheet.y));
    sheet.y += sheet.mm(1);

    // The lines on the left, the sketch at the top right beside them.
    const double sketchWidth = sheet.mm(kSketchMillimetres);
    const double sketchHeight = sketchWidth * kSketchHeight / kSketchWidth;
    const QRectF sketch(width - sketchWidth, sheet.y + sheet.mm(3), sketchWidth, sketchHeight);
    drawSketch(sheet, sketch, r.content);
    const double sketchBottom = sketch.bottom();
    const double columns = width - sketchWidth - sheet.mm(kColumnGap);
    const double labels = labelColumn(r.content, &device, sheet);
    for (const ReportSection& section : r.content.sections)
        drawSection(sheet, section, columns, labels);
    // Still on the first page: below the sketch as well.
    if (sheet.page == 1) sheet.y = std::max(sheet.y, sketchBottom);

    sheet.y += sheet.mm(4);
    if (sheet.left() < sheet.mm(kLeastChart)) sheet.newPage();
    const double chartHeight = std::min(sheet.left(), sheet.mm(kMostChart));
    const QSize layout(kChartPixelWidth, static_cast<int>(kChartPixelWidth * chartHeight / width));
    const QRectF chart(0, sheet.y, width, chartHeight);
    QString why;
    if (ChartPlugin* plugin = chartPlugin(&why)) {
        plugin->paint(painter, chart, r.curves, layout, chartFonts());
    } else {
        // The page without the chart, which says why in its place.
        painter.setFont(formFont(9.75, true));
        painter.drawText(chart, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         text(kLifeChartRefusedText) + why);
    }
    return painter.end();
}

QByteArray reportPdf(const PdfReport& r) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(reportPageLayout());
    writer.setTitle(text(r.content.title));
    writer.setCreator(text(r.version));
    if (!paintReport(writer, r)) return {};
    return bytes;
}

}  // namespace bearing
