// SPDX-License-Identifier: MIT
// Makes the README's screenshot: the real window on the catalogue in the working directory,
// driven as a user would (choose a type, search a designation, type the loads, calculate),
// saved as PNG at the screen's device pixel ratio. Fails when the sketch in it is not black
// and white. Run by scripts/screenshot.sh under Xvfb. Given a second file, it also saves the
// report of that calculation there as PDF, as «Сохранить отчёт в PDF…» does.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "form/report_file.h"
#include "state/form_state.h"
#include "window/application.h"
#include "window/chart_loader.h"
#include "window/form1.h"
#include "window/messenger.h"
#include "worked_case.h"

namespace {

using bearing::tools::control;
using bearing::tools::typeInto;
using bearing::tools::typeWorkedCase;

// The sketch in the screenshot, outside the value labels over it, is black and white only,
// at whatever device pixel ratio the screen has (QT_SCALE_FACTOR).
bool sketchIsBlackAndWhite(QWidget& window, const QImage& shot) {
    QWidget* picture = control(window, "Picture1");
    const qreal ratio = shot.devicePixelRatio();
    const auto device = [ratio](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
    };
    const QRect inner = picture->contentsRect().translated(picture->mapTo(&window, QPoint(0, 0)));
    QList<QRect> labels;
    for (const char* name : {"Label3(0)", "Label3(1)", "Label3(2)"}) {
        QWidget* label = control(window, name);
        labels << device(QRect(picture->mapTo(&window, label->pos()), label->size()))
                      .adjusted(-1, -1, 1, 1);
    }
    const QRect sketch = device(inner).adjusted(1, 1, -1, -1);  // edges shared with the border
    for (int y = sketch.top(); y <= sketch.bottom(); ++y) {
        for (int x = sketch.left(); x <= sketch.right(); ++x) {
            if (std::any_of(labels.begin(), labels.end(),
                            [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            const QRgb p = shot.pixel(x, y) | 0xFF000000u;
            if (p != 0xFF000000u && p != 0xFFFFFFFFu) return false;
        }
    }
    return true;
}

// Answers the file dialog with the given path at once.
class SavingMessenger : public bearing::MessageBoxMessenger {
  public:
    explicit SavingMessenger(std::string path) : path_(std::move(path)) {}
    std::string reportPath(QWidget*, const std::string&) override { return path_; }

  private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The chart's plugin from the build, as the program finds it beside itself: the report's
    // chart is on the page.
    bearing::useChartPluginFile(QStringLiteral(BEARING_CHART_PLUGIN_FILE));
    bearing::setUpApplication();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [REPORT.pdf]\n", argv[0]);
        return 2;
    }
    bearing::FormState state;
    SavingMessenger messenger(argc == 3 ? argv[2] : "");
    bearing::Form1 window(state, messenger);
    if (!window.load()) return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    typeWorkedCase(window);
    QWidget* calculate = control(window, "Command1");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::mouseMove(calculate, calculate->rect().center() + QPoint(20, 8));
    QTest::qWait(200);

    const QImage shot = window.grab().toImage();
    if (!sketchIsBlackAndWhite(window, shot)) {
        std::fprintf(stderr, "the sketch has pixels that are neither black nor white\n");
        return 1;
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) {
        // The window's action itself: a shortcut needs the window active, which a bare X
        // server without a window manager may not make it.
        for (QAction* action : window.actions())
            if (action->text() == QString::fromUtf8(bearing::kSavePdfReportText)) action->trigger();
        if (!QFile::exists(QString::fromLocal8Bit(argv[2]))) return 1;  // reported on stderr
    }
    return state.Text6.text.empty() ? 1 : 0;  // no result: the picture would show no calculation
}
