// SPDX-License-Identifier: MIT
// The PDF report from the window: its menu entries and shortcut, a valid A4 page with the
// calculation's figures (read back with poppler's pdfinfo and pdftotext), a file that can't
// be written. What the report says is the core's (tested with it); the chart's points too.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLogValueAxis>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QXYSeries>

#include "calc/life_curve.h"
#include "form/report_file.h"
#include "form/texts.h"
#include "form_fixture.h"
#include "window/chart_loader.h"
#include "window/fonts.h"
#include "window/life_chart.h"
#include "window/list_model.h"
#include "window/report_pdf.h"
#include "window/sketch.h"

namespace bearing::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// The output of a poppler tool on the file, or a null string when it isn't installed.
QString poppler(const char* tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return {};
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("(failed)");
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportPdfTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    void calculate(int type, int row, const char* fr, const char* fa, const char* n) {
        choose(type, row);
        typeInto("Text1(0)", fr);
        if (*fa) typeInto("Text1(1)", fa);
        typeInto("Text1(2)", n);
        click("Command1");
    }
    void saveWithShortcut(const QString& path) {
        messenger.savePath = path.toStdString();
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QString inDir(const char* name) const {
        return QDir(QString::fromStdString(dir.path().string())).filePath(utf8(name));
    }

    // A menu's entry of that name as assistive technology sees it.
    static QAccessibleInterface* entry(QMenu* menu, const char* text) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
        if (!a) return nullptr;
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* child = a->child(i);
            if (child && child->text(QAccessible::Name).startsWith(utf8(text))) return child;
        }
        return nullptr;
    }
};

TEST_F(ReportPdfTest, TheResultBoxesMenusOfferItGreyedOutUntilACalculation) {
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        QMenu* menu = contextMenu(name);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* save = entry(menu, kSavePdfReportText);
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(save->state().disabled);
        // Right after «Копировать отчёт».
        EXPECT_NE(entry(menu, kCopyReportText), nullptr);
        closeMenu(menu);
    }
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(messenger.proposedPaths.empty());  // nothing to save: no dialog

    calculate(0, 1, "5", "1.5", "1500");
    const QString path = inDir("menu.pdf");
    messenger.savePath = path.toStdString();
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        QFile::remove(path);
        QMenu* menu = contextMenu(name);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* save = entry(menu, kSavePdfReportText);
        ASSERT_NE(save, nullptr);
        EXPECT_FALSE(save->state().disabled);
        // Its shortcut, as a screen reader says it.
        EXPECT_TRUE(save->text(QAccessible::Name).contains(QStringLiteral("Shift+S")) ||
                    save->text(QAccessible::Accelerator).contains(QStringLiteral("Shift+S")))
            << save->text(QAccessible::Name).toStdString();
        ASSERT_NE(save->actionInterface(), nullptr);
        save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(QFile::exists(path));
        closeMenu(QApplication::activePopupWidget()
                      ? qobject_cast<QMenu*>(QApplication::activePopupWidget())
                      : nullptr);
    }
    // The input boxes keep their own menus.
    QMenu* menu = contextMenu("Text1(0)");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entry(menu, kSavePdfReportText), nullptr);
    closeMenu(menu);
}

TEST_F(ReportPdfTest, AnA4PageWithTheDesignationTheLoadsAndTheLife) {
    // 206 of the window tests' catalogue: C = 19.5, C0 = 10 kN; Fa/C0 = 0.15, e = 0.37,
    // Fa/Fr = 0.3: P = Fr = 5 kN; (19.5/5)^3 = 59.32, 10^6·59.32/90000.1 = 659 h.
    calculate(0, 1, "5", "1.5", "1500");
    ASSERT_EQ(boxText("Text6"), "659");
    const QString path = inDir("206.pdf");
    saveWithShortcut(path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messenger.messages.empty());
    // Proposed in the catalogue folder, named after the bearing and the day.
    ASSERT_EQ(messenger.proposedPaths.size(), 1u);
    EXPECT_EQ(QString::fromStdString(messenger.proposedPaths[0]),
              inDir("206-") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    const QString info = poppler("pdfinfo", {path});
    if (info.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    // A4 is 595.276 × 841.89 points.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();

    const QString text =
        poppler("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected :
         {"Расчет долговечности подшипника", "206", "Fr", "5 кН", "Fa", "1.5 кН", "1500 об/мин",
          "Долговечность L10h", "659 ч", "По ISO 281", "balls.dat", "bearing-life",
          "Долговечность в зависимости от нагрузки", "P = 5 кН, L10h = 659 ч"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(utf8(expected))) << text.toStdString();
    }
    // The sketch and the chart are strokes and text: no picture in the file.
    const QString images = poppler("pdfimages", {QStringLiteral("-list"), path});
    EXPECT_EQ(images.trimmed().count(QLatin1Char('\n')), 1) << images.toStdString();  // the heading
    // The window's font, embedded: every font's "emb" column says yes.
    const QString fonts = poppler("pdffonts", {path});
    const QString family = formFontFamily().remove(QLatin1Char(' '));
    EXPECT_TRUE(fonts.contains(QRegularExpression(family + QStringLiteral(".*Identity-H\\s+yes"))))
        << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral("Identity-H\\s+no"))))
        << fonts.toStdString();
}

// An overloaded ball bearing: the boxes keep P and the life computed without the axial load,
// marked; the page, laid out from the same report, gives the reason in their place.
TEST_F(ReportPdfTest, AnOverloadedBearingsPageHasNoPAndNoLife) {
    // 206: C = 19.5, C0 = 10 kN; Fa/C0 = 0.6. The boxes: P = 0.56·5 = 2.8 kN, 3753 h.
    calculate(0, 1, "5", "6", "1500");
    ASSERT_EQ(boxText("Text4"), "2.8");
    const QString life = boxText("Text6");
    ASSERT_EQ(life, "3753");
    const QString path = inDir("overloaded.pdf");
    saveWithShortcut(path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messenger.messages.empty());
    const QString text = poppler("pdftotext", {path, QStringLiteral("-")});
    if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    // Each of P, L10h and L10 gives the reason; the line says it once more under the loads.
    EXPECT_GE(text.count(utf8("не дается — Fa/C0 = 0.6 больше 0.5")), 3) << text.toStdString();
    // P0 = 0.6·5 + 0.5·6 = 6 kN takes the axial load, and s0 = 10/6 with it.
    for (const char* expected : {"НЕЛЬЗЯ!!!", "Fa/C0 = 0.6 больше 0.5, такую осевую нагрузку",
                                 "Долговечность L10h", "P0", "1.67", "График не построен"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(utf8(expected))) << text.toStdString();
    }
    for (const QString& absent : {QStringLiteral("2.8"), life, utf8("рассчитаны без")}) {
        SCOPED_TRACE(absent.toStdString());
        EXPECT_FALSE(text.contains(absent)) << text.toStdString();
    }
}

// Once the modified-life dialog has computed, the page carries its block and the chart its
// Lnmh curve, as the copied report carries the block.
TEST_F(ReportPdfTest, TheModifiedLifeOfTheDialogIsOnThePage) {
    calculate(0, 1, "5", "1.5", "1500");
    key(Qt::Key_M, Qt::ControlModifier);
    auto* dialog = form->findChild<QDialog*>("ModifiedLifeDialog");
    ASSERT_NE(dialog, nullptr);
    auto* nu = dialog->findChild<QLineEdit*>("nu");
    ASSERT_NE(nu, nullptr);
    nu->setFocus();
    QTest::keyClicks(nu, QStringLiteral("46"));
    dialog->hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QString path = inDir("modified.pdf");
    saveWithShortcut(path);
    ASSERT_TRUE(QFile::exists(path));
    const QString text = poppler("pdftotext", {path, QStringLiteral("-")});
    if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    for (const char* expected :
         {"Модифицированная долговечность (ISO 281:2007)", "ν = 46 мм²/с", "aISO", "Lnmh"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(utf8(expected))) << text.toStdString();
    }
    // The legend names the curve; the block's line gives the figure.
    EXPECT_GE(text.count(QStringLiteral("Lnmh")), 2) << text.toStdString();
}

// Printing paints the same page: printed to a PDF printer, its words are the saved PDF's (but
// for the minute it was made in). The printer's finer dots move a word by a fraction, which
// may change the order in which pdftotext reads the sketch's figures beside the lines, so the
// words are compared as a sorted list.
TEST_F(ReportPdfTest, PrintingGivesTheSamePageAsThePdf) {
    calculate(0, 1, "5", "1.5", "1500");
    const QString saved = inDir("saved.pdf");
    saveWithShortcut(saved);
    const QString printed = inDir("printed.pdf");
    messenger.printTo = printed.toStdString();
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(printed));
    EXPECT_TRUE(messenger.messages.empty());
    const auto withoutDate = [](const QString& text) {
        QStringList lines = text.split(QLatin1Char('\n'));
        lines.removeIf([](const QString& l) { return l.startsWith(utf8(kReportWhenLabel)); });
        QStringList words = lines.join(QLatin1Char(' ')).simplified().split(QLatin1Char(' '));
        words.sort();
        return words;
    };
    const QString savedText =
        poppler("pdftotext", {QStringLiteral("-layout"), saved, QStringLiteral("-")});
    if (savedText.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    const QString printedText = poppler("pdftotext", {printed, QStringLiteral("-")});
    ASSERT_TRUE(savedText.contains(utf8("206"))) << savedText.toStdString();
    EXPECT_EQ(withoutDate(printedText), withoutDate(savedText));
    EXPECT_EQ(poppler("pdfinfo", {printed}).contains(QStringLiteral("Pages:          1")),
              poppler("pdfinfo", {saved}).contains(QStringLiteral("Pages:          1")));
}

TEST_F(ReportPdfTest, PrintingIsGreyedOutUntilACalculationAndACancelPrintsNothing) {
    auto* print = form->findChild<QAction*>("printAction");
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());
    calculate(0, 1, "5", "1.5", "1500");
    EXPECT_TRUE(print->isEnabled());
    key(Qt::Key_P, Qt::ControlModifier);  // the recording messenger cancels without printTo
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_TRUE(QDir(QString::fromStdString(dir.path().string()))
                    .entryList({QStringLiteral("*.pdf")})
                    .isEmpty());
}

TEST_F(ReportPdfTest, AHugeDesignationIsCutAsTheListCutsIt) {
    dir.write("balls.dat", std::string(100000, 'X') + "\t19500\t10000\t30\t62\t16\n");
    clickRow("List1", 0);
    // By the keyboard: the middle of so wide a row lies outside the list.
    list("List2")->setFocus();
    key(Qt::Key_Home);
    ASSERT_EQ(selectedRow("List2"), 0);
    typeInto("Text1(0)", "5");
    typeInto("Text1(1)", "1.5");
    typeInto("Text1(2)", "1500");
    click("Command1");
    const QString path = inDir("huge.pdf");
    saveWithShortcut(path);
    ASSERT_TRUE(QFile::exists(path));
    const QString info = poppler("pdfinfo", {path});
    if (info.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QString text = poppler("pdftotext", {path, QStringLiteral("-")});
    // Its first 300 characters and «…», wrapped inside the word; the rest isn't drawn.
    QString letters = text;
    letters.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(letters.contains(QString(ListModel::kMaxShownChars, QLatin1Char('X')) +
                                 QStringLiteral("…")))
        << text.left(2000).toStdString();
    EXPECT_FALSE(letters.contains(QString(ListModel::kMaxShownChars + 1, QLatin1Char('X'))));
}

TEST_F(ReportPdfTest, AFileThatCantBeWrittenIsReportedAndNothingElseChanges) {
    dir.write("plain", "x");
    calculate(0, 0, "5", "1", "1000");
    const FormState before = state;
    struct Case {
        const char* name;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"a missing folder", "missing/report.pdf", "нет такой папки"},
        {"a file as folder", "plain/report.pdf", "часть пути — не папка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messenger.messages.clear();
        const QString path = inDir(c.path);
        saveWithShortcut(path);
        ASSERT_EQ(messenger.messages.size(), 1u);
        EXPECT_EQ(messenger.messages[0], reportNotWrittenMessage(path.toStdString(), c.reason));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(state.Text6.text, before.Text6.text);
        EXPECT_EQ(state.Text1[0].text, before.Text1[0].text);
    }
    // Nothing but the files the test wrote.
    EXPECT_EQ(QDir(inDir("")).entryList(QDir::Files | QDir::Hidden).size(), 6);
    // A cancelled dialog writes nothing either.
    messenger.messages.clear();
    saveWithShortcut(QString());
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_EQ(QDir(inDir("")).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

// The program's own dialog: Qt's file dialog, titled and filtered in Russian, on the proposed
// file; what the user accepts is the path, a name without ".pdf" getting it.
TEST_F(ReportPdfTest, TheFileDialogProposesTheNameAndGivesThePathAccepted) {
    MessageBoxMessenger real;
    const QString proposed = inDir("206-2026-12-25.pdf");
    QString title;
    QStringList filters;
    QTimer::singleShot(0, form.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        static_cast<QDialog*>(dialog)->accept();  // as the «Сохранить» button does
    });
    EXPECT_EQ(QString::fromStdString(real.reportPath(form.get(), proposed.toStdString())),
              proposed);
    EXPECT_EQ(title, utf8(kSavePdfDialogTitle));
    EXPECT_EQ(filters, QStringList(utf8(kPdfFilesFilter)));

    QTimer::singleShot(0, form.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QStringLiteral("typed"));
        static_cast<QDialog*>(dialog)->accept();  // as the «Сохранить» button does
    });
    EXPECT_EQ(QString::fromStdString(real.reportPath(form.get(), proposed.toStdString())),
              inDir("typed.pdf"));

    QTimer::singleShot(0, form.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_EQ(real.reportPath(form.get(), proposed.toStdString()), "");
}

// A block added to the report (the modified life) is laid out like the others; what doesn't
// fit goes on to a second page, the chart after it.
TEST_F(ReportPdfTest, AnAddedSectionIsLaidOutAndWhatDoesntFitGoesOn) {
    PdfReport report;
    report.content.title = "Расчет";
    std::string block;
    for (int i = 0; i < 60; ++i)
        block += "Строка " + std::to_string(i) + " = " + std::to_string(i * 10) + " ч\n";
    report.content.sections.push_back(textSection("Модифицированная долговечность", block));
    FormState s;
    s.List1.selection = 1;
    s.Text1 = {TextBox{"5"}, TextBox{""}, TextBox{"1000"}};
    s.Text2.text = "30";
    report.curves = lifeCurves(bearing::calculate(s));
    const QByteArray pdf = reportPdf(report);
    const QString path = inDir("long.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString info = poppler("pdfinfo", {path});
    if (info.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    const QString second = poppler(
        "pdftotext", {QStringLiteral("-f"), QStringLiteral("2"), path, QStringLiteral("-")});
    EXPECT_TRUE(second.contains(QStringLiteral("590 ч"))) << second.toStdString();
    EXPECT_TRUE(second.contains(utf8(kLifeChartTitle))) << second.toStdString();
}

// The sketch's boxes show d, D and B as the report was given them (as the window's sketch
// showed them), without a unit; a report made without them names the dimensions instead.
TEST_F(ReportPdfTest, TheSketchShowsTheDimensionsTheReportWasGiven) {
    struct Case {
        std::array<std::string, 3> dimensions;
        std::array<const char*, 3> shown;
    };
    const Case cases[] = {
        {{"17.25", "47.75", "13.5"}, {"17.25", "47.75", "13.5"}},
        {{"", "", ""}, {"d", "D", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown[0]);
        PdfReport report;
        report.content.title = "Расчет";
        report.content.dimensions = c.dimensions;
        FormState s;
        s.List1.selection = 1;
        s.Text1 = {TextBox{"5"}, TextBox{""}, TextBox{"1000"}};
        s.Text2.text = "30";
        report.curves = lifeCurves(bearing::calculate(s));
        const QString path = inDir("sketch.pdf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reportPdf(report));
        file.close();
        const QString text = poppler("pdftotext", {path, QStringLiteral("-")});
        if (text.isNull()) GTEST_SKIP() << "poppler-utils is not installed (scripts/deps.sh)";
        for (const char* expected : c.shown) {
            const QRegularExpression alone(QStringLiteral("(^|\\s)") +
                                           QRegularExpression::escape(utf8(expected)) +
                                           QStringLiteral("(\\s|$)"));
            EXPECT_TRUE(text.contains(alone)) << expected << " in " << text.toStdString();
        }
        EXPECT_FALSE(text.contains(utf8(c.shown[0]) + utf8(" мм"))) << text.toStdString();
    }
}

// The PDF's sketch is the window's, as strokes: painted at 1:1, each of its black pixels lies
// within a pixel of a black pixel of the window's picture, and the other way round.
TEST(VectorSketchTest, IsTheWindowsSketchToAPixel) {
    const QImage pixels = drawSketch(1);
    QImage vector(pixels.size(), QImage::Format_RGB32);
    vector.fill(Qt::white);
    {
        QPainter painter(&vector);
        paintSketch(painter, QRectF(0, 0, kSketchWidth, kSketchHeight));
    }
    const auto black = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qGray(image.pixel(x, y)) < 128;
    };
    const auto near = [&](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (black(image, x + dx, y + dy)) return true;
        return false;
    };
    int strokes = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (black(pixels, x, y)) {
                ++strokes;
                ASSERT_TRUE(near(vector, x, y)) << "no stroke near " << x << "," << y;
            }
            if (black(vector, x, y)) {
                ASSERT_TRUE(near(pixels, x, y)) << "a stroke too many at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(strokes, 2000);
}

TEST(LifeChartTest, ShowsTheCoresCurvesOnLogAxes) {
    FormState s;
    s.List1.selection = 0;
    s.Text1 = {TextBox{"5"}, TextBox{"1.5"}, TextBox{"1500"}};
    s.Text2.text = "20.3";
    s.Text3.text = "11.2";
    const LifeCurves curves = lifeCurves(calculate(s));
    LifeChart chart(chartFonts(), curves);
    QStringList names;
    for (QAbstractSeries* series : chart.chart()->series())
        names << series->name();
    const QString at = utf8(kOperatingPointName) + QStringLiteral(": ");
    EXPECT_EQ(names,
              QStringList({utf8(kVeryMuchLineName), utf8(kBasicCurveName), utf8(kIsoCurveName),
                           at + QString::fromStdString(curves.isoOperatingLabel),
                           utf8(kOperatingPointName)}));
    // «Расчет» on the ISO curve, at ISO 281's P.
    const auto* iso = qobject_cast<QXYSeries*>(chart.chart()->series()[3]);
    ASSERT_NE(iso, nullptr);
    ASSERT_EQ(iso->count(), 1);
    EXPECT_EQ(iso->at(0).x(), curves.isoOperating.load);
    EXPECT_EQ(iso->at(0).y(), curves.isoOperating.hours);
    // Marked in the curve's colour, out of the legend, which has no room left for it.
    const auto isoMarker = chart.chart()->legend()->markers(chart.chart()->series()[3]);
    ASSERT_EQ(isoMarker.size(), 1);
    EXPECT_FALSE(isoMarker[0]->isVisible());
    // The limit is named on its line, not in the legend; the point's figures beside it.
    const auto limit = chart.chart()->legend()->markers(chart.chart()->series().front());
    ASSERT_EQ(limit.size(), 1);
    EXPECT_FALSE(limit[0]->isVisible());
    const auto* figures = chart.chart()->findChild<QObject*>(QStringLiteral("plotLabels"));
    EXPECT_NE(figures, nullptr);
    const auto* basic = qobject_cast<QXYSeries*>(chart.chart()->series()[1]);
    ASSERT_NE(basic, nullptr);
    ASSERT_EQ(basic->count(), kLifeCurvePoints);
    EXPECT_EQ(basic->at(0).x(), curves.basic[0].load);
    EXPECT_EQ(basic->at(0).y(), curves.basic[0].hours);
    const auto x = chart.chart()->axes(Qt::Horizontal);
    const auto y = chart.chart()->axes(Qt::Vertical);
    ASSERT_EQ(x.size(), 1);
    ASSERT_EQ(y.size(), 1);
    const auto* load = qobject_cast<QLogValueAxis*>(x[0]);
    const auto* hours = qobject_cast<QLogValueAxis*>(y[0]);
    ASSERT_NE(load, nullptr);
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(load->min(), 1.25);
    EXPECT_EQ(load->max(), 20);
    EXPECT_EQ(hours->min(), 10);
    EXPECT_EQ(hours->max(), 1e7);
    EXPECT_EQ(load->titleText(), utf8(kLoadAxisTitle));

    // Set again with refused curves: no series, the reason as its title.
    s.Text2.text = "";
    chart.setCurves(lifeCurves(calculate(s)));
    EXPECT_TRUE(chart.chart()->series().isEmpty());
    EXPECT_TRUE(chart.chart()->axes().isEmpty());
    EXPECT_TRUE(chart.chart()->title().startsWith(utf8(kLifeChartRefusedText)));
}

}  // namespace
}  // namespace bearing::test
