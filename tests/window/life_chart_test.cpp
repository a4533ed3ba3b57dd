// SPDX-License-Identifier: MIT
// The chart as Qt Charts lays it out for figures anywhere in the doubles: the core's axes
// applied as they are, finite, with each tick's label shown, in the window and on the PDF
// page. Which axes the figures get is the core's (tested with it).
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QProcess>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/calculation.h"
#include "calc/life_curve.h"
#include "calc/result_text.h"
#include "form/modified_life_view.h"
#include "form_fixture.h"
#include "window/chart_loader.h"
#include "window/life_chart.h"

namespace bearing::test {
namespace {

std::string typed(double x) {
    char buf[32];
    return {buf, std::to_chars(buf, buf + sizeof buf, x).ptr};
}

const QLogValueAxis* axisOf(const LifeChart& chart, Qt::Orientation orientation) {
    const auto axes = chart.chart()->axes(orientation);
    return axes.size() == 1 ? qobject_cast<const QLogValueAxis*>(axes[0]) : nullptr;
}

// The tick labels the chart shows left of its plot area (the hours axis's) or below it (the
// loads'), smallest first: the visible text items there that read as numbers.
QList<double> labelsShown(const LifeChart& chart, Qt::Orientation orientation) {
    QList<double> labels;
    const QRectF plot = chart.chart()->mapRectToScene(chart.chart()->plotArea());
    for (QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        const QRectF where = text->sceneBoundingRect();
        const bool there =
            orientation == Qt::Vertical
                ? where.right() <= plot.left() + 1 && where.center().y() >= plot.top() - 1 &&
                      where.center().y() <= plot.bottom() + 1
                : where.top() >= plot.bottom() - 1 && where.center().x() >= plot.left() - 1 &&
                      where.center().x() <= plot.right() + 1;
        bool number = false;
        const double value = text->toPlainText().toDouble(&number);
        if (there && number) labels << value;
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

// What a drawn chart must show: the core's axes, finite, increasing, from two to seven ticks
// each, and a label at every tick.
void expectAxesAsTheCore(const LifeChart& chart, const LifeCurves& curves) {
    const QLogValueAxis* load = axisOf(chart, Qt::Horizontal);
    const QLogValueAxis* hours = axisOf(chart, Qt::Vertical);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(load->min(), curves.loadAxis.min);
    EXPECT_EQ(load->max(), curves.loadAxis.max);
    EXPECT_EQ(hours->min(), curves.hoursAxis.min);
    EXPECT_EQ(hours->max(), curves.hoursAxis.max);
    EXPECT_EQ(hours->base(), curves.hoursAxis.base);
    for (const QLogValueAxis* axis : {load, hours}) {
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()));
        EXPECT_GT(axis->min(), 0);
        EXPECT_LT(axis->min(), axis->max());
        EXPECT_GE(axis->tickCount(), 2);
        EXPECT_LE(axis->tickCount(), 7);
    }
    EXPECT_EQ(labelsShown(chart, Qt::Vertical).size(), hours->tickCount());
    EXPECT_EQ(labelsShown(chart, Qt::Horizontal).size(), load->tickCount());
}

// Whether the line from a to b runs through the rect, as the points along it say.
bool runsThrough(QPointF a, QPointF b, const QRectF& rect) {
    for (int i = 0; i <= 200; ++i) {
        if (rect.contains(a + (b - a) * (i / 200.0))) return true;
    }
    return false;
}

// The chart's texts whole and clear of the lines: see LifeChartTexts below.
void expectWholeTexts(const LifeChart& chart, const LifeCurves& curves) {
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items()) {
        if (const auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item); t && t->isVisible())
            texts << t->toPlainText();
    }
    for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (marker->isVisible()) {
            EXPECT_TRUE(texts.contains(marker->label())) << texts.join(" | ").toStdString();
        }
    }
    const QRectF plot = chart.chart()->mapRectToScene(chart.chart()->plotArea());
    const auto labelOf = [&](const char* name) -> const QGraphicsTextItem* {
        for (QGraphicsItem* item : chart.chart()->childItems()) {
            const auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (t && t->objectName() == QLatin1String(name)) return t;
        }
        return nullptr;
    };
    const QGraphicsTextItem* operating = labelOf("operatingLabel");
    const QGraphicsTextItem* limit = labelOf("limitLabel");
    ASSERT_NE(operating, nullptr);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(operating->toPlainText(), QString::fromStdString(curves.operatingLabel));
    EXPECT_EQ(limit->toPlainText(), QString::fromUtf8(kVeryMuchLineName));
    // The text's own box, less the margin round it.
    const QRectF o = operating->sceneBoundingRect().adjusted(1, 1, -1, -1);
    const QRectF l = limit->sceneBoundingRect().adjusted(1, 1, -1, -1);
    for (const QRectF& r : {o, l}) {
        EXPECT_TRUE(plot.contains(r)) << r.x() << "," << r.y();
        for (QAbstractSeries* series : chart.chart()->series()) {
            const auto* line = qobject_cast<const QLineSeries*>(series);
            if (!line || qobject_cast<const QScatterSeries*>(series)) continue;
            const auto at = [&](int i) {
                return chart.chart()->mapToScene(chart.chart()->mapToPosition(line->at(i), series));
            };
            for (int i = 1; i < line->count(); ++i) {
                ASSERT_FALSE(runsThrough(at(i - 1), at(i), r))
                    << line->name().toStdString() << " runs through «"
                    << (r == o ? operating : limit)->toPlainText().toStdString() << "»";
            }
        }
    }
    EXPECT_FALSE(o.intersects(l));
    const QPointF point = chart.chart()->mapToScene(chart.chart()->mapToPosition(
        QPointF(curves.operating.load, curves.operating.hours), chart.chart()->series()[1]));
    EXPECT_FALSE(o.adjusted(-4, -4, 4, 4).contains(point));
}

// Sets the curves of «Расчет» for balls at Fr, no Fa, n and C = C0; paints them as the page
// does too. True when the chart is drawn, not refused.
bool showsAsTheCore(LifeChart& chart, double fr, double c, double n) {
    FormState s;
    s.List1.selection = 0;
    s.Text1 = {TextBox{typed(fr)}, TextBox{"0"}, TextBox{typed(n)}};
    s.Text2.text = typed(c);
    s.Text3.text = typed(c);
    SCOPED_TRACE("Fr = " + s.Text1[0].text + ", C = " + s.Text2.text + ", n = " + s.Text1[2].text);
    const LifeCurves curves = lifeCurves(calculate(s));
    chart.setCurves(curves);
    // Laid out, and the items of the axes before deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(chart.grab().isNull());
    QImage page(720, 280, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paintLifeChart(painter, QRectF(page.rect()), curves, page.size(), chartFonts());
    painter.end();
    if (!curves.refusal.empty()) {
        EXPECT_EQ(chart.chart()->title(), QString::fromUtf8(kLifeChartRefusedText) +
                                              QString::fromStdString(curves.refusal));
        EXPECT_TRUE(chart.chart()->axes().isEmpty());
        return false;
    }
    expectAxesAsTheCore(chart, curves);
    return true;
}

// C/P and n from 10^-300 to 10^300, and loads and ratings at the ends of the doubles (the
// least subnormal, the least normal, the largest), through the widget at the least sizes the
// dialog and the page give it, and painted as the page paints it.
TEST(LifeChartAcrossTheDoubles, ShowsTheCoresFiniteAxesWithTheirLabelsOrTheReason) {
    constexpr double kLeast = std::numeric_limits<double>::denorm_min();
    constexpr double kNormal = std::numeric_limits<double>::min();
    constexpr double kLargest = std::numeric_limits<double>::max();
    struct Loads {
        double fr, c;
    };
    std::vector<Loads> loads;
    for (int e = -300; e <= 300; e += 50)
        loads.push_back({1, std::pow(10.0, e)});
    for (const double x : {kLeast, kNormal, kLargest}) {
        loads.push_back({x, x});
        loads.push_back({x, 14.8});
    }
    loads.push_back({2.4004423875863327e-99, 14.8});
    const double speeds[] = {kLeast, 1e-300, 1e-100, 1e-10, 1, 1e10, 1e100, 1e300, kLargest};

    // The least the dialog lets it be, and as the page lays out its least.
    int drawn = 0;
    for (const QSize size : {LifeChart(chartFonts(), nullptr).minimumSize(), QSize(720, 280)}) {
        SCOPED_TRACE(
            QStringLiteral("%1 × %2 px").arg(size.width()).arg(size.height()).toStdString());
        LifeChart chart(chartFonts(), nullptr);
        chart.resize(size);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        for (const Loads& l : loads) {
            for (const double n : speeds)
                drawn += showsAsTheCore(chart, l.fr, l.c, n);
        }
    }
    EXPECT_GT(drawn, 40);
}

// The texts a chart shows whole: the legend's (its short names, never cut to «...») and the
// two drawn on the plot, the operating point's figures and the name of the 10^6 h line, inside
// the plot area where no line runs through them and clear of each other and of the point.
// For the curves a user meets: Lnmh above or below L10h and close to it, a life near the
// limit, with and without the ISO 281 curve, at the least size of the dialog's chart and at
// the page's.
TEST(LifeChartTexts, AreWholeAndNoLineRunsThroughThem) {
    struct Case {
        const char* what;
        int type;
        const char* fr;
        const char* fa;
        const char* n;
        const char* nu;  // empty: no lubrication, no Lnmh
    };
    const Case cases[] = {
        {"balls with Fa, L10h alone", 0, "5", "1.5", "1500", ""},
        {"Lnmh below L10h", 0, "5", "1.5", "1500", "12"},
        {"Lnmh a little above", 0, "5", "1.5", "1500", "100"},
        {"Lnmh far above, a life near 10^6 h", 0, "5", "0", "10", "1000"},
        {"a light load, the life above 10^6 h", 0, "0.3", "0", "100", "46"},
        {"cylindrical rollers", 1, "8", "0", "3000", "20"},
    };
    for (const QSize size : {LifeChart(chartFonts(), nullptr).minimumSize(), QSize(720, 360)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2 × %3 px")
                             .arg(QString::fromUtf8(c.what))
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
            FormState s;
            s.List1.selection = static_cast<std::int16_t>(c.type);
            s.Text1 = {TextBox{c.fr}, TextBox{c.fa}, TextBox{c.n}};
            s.Text2.text = "20.3";
            s.Text3.text = "11.2";
            Calculation k = calculate(s);
            k.dm = 40;
            ModifiedLifeInputs in;
            in.nu = c.nu;
            const LifeCurves curves = lifeCurvesFor(k, *c.nu ? &in : nullptr);
            ASSERT_EQ(curves.refusal, "");
            ASSERT_EQ(curves.modified.empty(), !*c.nu);
            LifeChart chart(chartFonts(), curves);
            chart.resize(size);
            chart.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
            QApplication::processEvents();
            expectWholeTexts(chart, curves);
        }
    }
}

// The steps of a reported crash: a life next to the largest double («Очень много»), then
// Ctrl+M and Ctrl+Shift+S. 206 of the window tests' catalogue, C = 19.5 kN, at n = 10^-10.
class LifeChartRoadTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    void calculate(const char* fr) {
        choose(0, 1);
        box("Text1(0)")->clear();
        typeInto("Text1(0)", fr);
        box("Text1(2)")->clear();
        typeInto("Text1(2)", "1e-10");
        click("Command1");
        ASSERT_EQ(boxText("Text6"), QString::fromUtf8(kVeryMuchText));
    }
    // The chart of the modified-life dialog, opened by Ctrl+M.
    LifeChart* dialogsChart() {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>("ModifiedLifeDialog");
        if (!dialog || !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        QApplication::processEvents();
        return dialog->findChild<LifeChart*>("lifeChart");
    }
    // The text of the PDF that Ctrl+Shift+S saves, or a null string without poppler-utils.
    QString savedPdf() {
        if (auto* dialog = form->findChild<QDialog*>("ModifiedLifeDialog"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QString path =
            QDir(QString::fromStdString(dir.path().string())).filePath(QStringLiteral("life.pdf"));
        messenger.savePath = path.toStdString();
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(messenger.messages.empty());
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) return {};
        QProcess p;
        p.start(pdftotext, {path, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// At Fr = 3.2·10^-99 kN: L10h = 10^6·(19.5/3.2·10^-99)^3 / 0.1 = 2.26·10^306 h, 1.45·10^308 h
// at P/4; but loads 10^-12 kN apart or less make no axis: the reason instead of the chart.
TEST_F(LifeChartRoadTest, TheReportedLoadGivesTheReasonInTheDialogAndOnThePage) {
    calculate("3.2e-99");
    LifeChart* chart = dialogsChart();
    ASSERT_NE(chart, nullptr);
    const QString refused = QString::fromUtf8(kLifeChartRefusedText) +
                            QString::fromUtf8(
                                "P = 3.2E-99 кН: для графика нагрузка должна быть "
                                "не меньше 1E-12 кН");
    EXPECT_EQ(chart->chart()->title(), refused);
    EXPECT_TRUE(chart->chart()->axes().isEmpty());
    const QString text = savedPdf();
    if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(kLifeChartRefusedText)))
        << text.toStdString();
}

// At Fr = 10^-12 kN: L10h = 10^6·(1.95·10^13)^3 / 0.1 = 7.41·10^46 h, 4.75·10^48 h at P/4:
// hours from 10^5 to 10^49, a label every ten decades; loads 2.5·10^-13 to 4·10^-12 kN, their
// powers of 2 in three digits.
TEST_F(LifeChartRoadTest, ALifeOf44DecadesIsChartedWithALabelEveryTenInTheDialogAndOnThePage) {
    calculate("1e-12");
    LifeChart* chart = dialogsChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->chart()->title(), QString::fromUtf8(kLifeChartTitle));
    const QLogValueAxis* hours = axisOf(*chart, Qt::Vertical);
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(hours->min(), 1e5);
    EXPECT_EQ(hours->max(), 1e49);
    EXPECT_EQ(labelsShown(*chart, Qt::Vertical), QList<double>({1e10, 1e20, 1e30, 1e40}));
    EXPECT_EQ(labelsShown(*chart, Qt::Horizontal),
              QList<double>({4.55e-13, 9.09e-13, 1.82e-12, 3.64e-12}));
    const QString text = savedPdf();
    if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    EXPECT_TRUE(text.contains(QString::fromUtf8(kLifeChartTitle))) << text.toStdString();
    for (const char* label : {"1e+10", "1e+40", "4.55e-13", "3.64e-12"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(label))) << label;
}

// Without the chart's plugin (a package installed in part, a library of Qt Charts missing)
// the dialog and the page still come, and both say that the chart isn't drawn and why.
class WithoutTheChartPlugin : public LifeChartRoadTest {
  protected:
    void SetUp() override {
        useChartPluginFile(plugin());
        LifeChartRoadTest::SetUp();
    }
    void TearDown() override {
        useChartPluginFile(QStringLiteral(BEARING_CHART_PLUGIN_FILE));
        LifeChartRoadTest::TearDown();
    }
    // Where the window is told to look for the plugin: nothing there unless a test puts it.
    QString plugin() const {
        return QDir(QString::fromStdString(dir.path().string()))
            .filePath(QStringLiteral("bearing-life-chart.so"));
    }
    // What the dialog shows in the chart's place, opened by Ctrl+M after a «Расчет».
    QLabel* dialogsNote() {
        calculate("1e-12");
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>("ModifiedLifeDialog");
        if (!dialog || !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        EXPECT_EQ(dialog->findChild<LifeChart*>("lifeChart"), nullptr);
        return dialog->findChild<QLabel*>("lifeChart");
    }
    // The PDF that Ctrl+Shift+S saves has no chart, and says why in its place.
    void expectThePageWithoutTheChart() {
        const QString text = savedPdf();
        if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(kLifeChartRefusedText)))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(kLifeChartTitle))) << text.toStdString();
    }
};

TEST_F(WithoutTheChartPlugin, TheDialogAndThePageSayTheChartIsNotDrawnAndWhy) {
    QLabel* note = dialogsNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    const QString said = QString::fromUtf8(kLifeChartRefusedText) +
                         QString::fromUtf8("модуль графика ") + plugin() +
                         QString::fromUtf8(" не найден");
    EXPECT_EQ(note->text(), said);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(note);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), said);
    expectThePageWithoutTheChart();
}

// A file of that name that is no plugin (a broken install) is said to be one that didn't load,
// with the loader's reason.
TEST_F(WithoutTheChartPlugin, AFileThatIsNoPluginIsSaidNotToLoad) {
    QFile broken(plugin());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library\n");
    broken.close();
    QLabel* note = dialogsNote();
    ASSERT_NE(note, nullptr);
    const QString said = QString::fromUtf8(kLifeChartRefusedText) +
                         QString::fromUtf8("модуль графика ") + plugin() +
                         QString::fromUtf8(" не загружен (");
    EXPECT_TRUE(note->text().startsWith(said)) << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith(QStringLiteral(")"))) << note->text().toStdString();
    expectThePageWithoutTheChart();
}

}  // namespace
}  // namespace bearing::test
