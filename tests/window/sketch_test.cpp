// SPDX-License-Identifier: MIT
// The two bitmaps: the bearing sketch of Picture1, pixel by pixel, and the icon.
#include <QSet>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "form_fixture.h"
#include "window/icon.h"
#include "window/picture_box.h"
#include "window/sketch.h"

namespace bearing::test {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

struct Run {
    const char* name;
    int x0, y0, x1, y1;  // a straight run of pixels, both ends included
    QRgb colour;
};

// Where a pixel of the picture lies in a sketch drawn at a device pixel ratio: from at(v),
// one pen wide. At ratio 1 that is the pixel itself.
struct Density {
    double ratio = 1;
    int at(int v) const { return static_cast<int>(std::lround(v * ratio)); }
    int pen() const { return std::max(1, static_cast<int>(std::lround(ratio))); }
};

// A black run covers its pixels' device pixels; a white run is checked where no neighbouring
// black pen can reach, less one device pixel for rounding at a ratio that is not whole.
void expectRuns(const QImage& image, std::span<const Run> runs, Density d = {}) {
    const int rounding = d.ratio == std::round(d.ratio) ? 0 : 1;
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        const bool black = r.colour == kBlack;
        const int x0 = black ? d.at(r.x0) : d.at(r.x0) + d.pen() - 1 + rounding;
        const int x1 = black ? d.at(r.x1) + d.pen() - 1 : d.at(r.x1) - rounding;
        const int y0 = black ? d.at(r.y0) : d.at(r.y0) + d.pen() - 1 + rounding;
        const int y1 = black ? d.at(r.y1) + d.pen() - 1 : d.at(r.y1) - rounding;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                ASSERT_EQ(image.pixel(x, y), r.colour) << "at " << x << "," << y;
            }
        }
    }
}

void expectBlackAndWhiteOnly(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == kBlack || p == kWhite) << "at " << x << "," << y;
        }
    }
}

constexpr Run kMargins[] = {{"corners stay white", 0, 0, 10, 10, kWhite},
                            {"bottom margin", 0, 290, 214, 300, kWhite}};

constexpr Run kSection[] = {
    {"top edge, 2 pixels", 56, 49, 158, 50, kBlack},
    {"bottom edge, 2 pixels", 56, 283, 158, 284, kBlack},
    {"left face, 2 pixels", 56, 49, 57, 284, kBlack},
    {"right face, 2 pixels", 157, 49, 158, 284, kBlack},
    {"upper band line", 56, 100, 158, 101, kBlack},
    {"lower band line", 56, 232, 158, 233, kBlack},
    {"the bore is empty", 58, 102, 156, 231, kWhite},
    {"outside left of the section", 20, 120, 55, 220, kWhite},
    {"outside right of the section", 159, 120, 200, 220, kWhite},
    {"above the section, below B", 59, 33, 155, 48, kWhite},
};

constexpr Run kDimensionLines[] = {
    {"B line", 56, 30, 158, 30, kBlack},
    {"B extension at x 56", 56, 25, 56, 49, kBlack},
    {"B extension at x 158", 158, 25, 158, 49, kBlack},
    {"above the B extensions", 50, 15, 165, 24, kWhite},
    {"d line", 16, 100, 16, 232, kBlack},
    {"d extension at y 100", 11, 100, 56, 100, kBlack},
    {"d extension at y 232", 11, 232, 56, 232, kBlack},
    {"left of the d extensions", 0, 95, 10, 240, kWhite},
    {"D line", 201, 49, 201, 284, kBlack},
    {"D extension at y 49", 158, 49, 206, 49, kBlack},
    {"D extension at y 284", 158, 284, 206, 284, kBlack},
    {"right of the D extensions", 207, 40, 214, 290, kWhite},
};

// The ends of the dimension lines: the tip, and the direction into the line.
struct End {
    const char* name;
    int x, y, dx, dy;
};
constexpr End kEnds[] = {
    {"B left", 56, 30, 1, 0},     {"B right", 158, 30, -1, 0}, {"d top", 16, 100, 0, 1},
    {"d bottom", 16, 232, 0, -1}, {"D top", 201, 49, 0, 1},    {"D bottom", 201, 284, 0, -1},
};

TEST(Sketch, IsBlackOnWhiteAtItsSize) {
    const QImage image = drawSketch();
    ASSERT_EQ(image.size(), QSize(215, 301));
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    expectBlackAndWhiteOnly(image);
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            black += image.pixel(x, y) == kBlack;
    }
    EXPECT_GT(black, 1000);  // a drawing, not a blank
    expectRuns(image, kMargins);
}

TEST(Sketch, SectionIsARectangleCutIntoThreeBands) {
    const QImage image = drawSketch();
    expectRuns(image, kSection);
    // Each outer band carries a cross from corner to corner: both diagonals meet in the
    // middle of the band, and each passes a quarter of the way along at a quarter height.
    for (const int top : {49, 232}) {
        SCOPED_TRACE(top);
        const int bottom = top + 52;
        EXPECT_EQ(image.pixel(107, (top + bottom) / 2), kBlack);
        const int qx = 56 + 102 / 4, qy = top + 52 / 4;
        bool falling = false, rising = false;
        for (int dy = -1; dy <= 1; ++dy) {
            falling |= image.pixel(qx, qy + dy) == kBlack;
            rising |= image.pixel(158 - 102 / 4, qy + dy) == kBlack;
        }
        EXPECT_TRUE(falling);
        EXPECT_TRUE(rising);
        EXPECT_EQ(image.pixel(107, top + 4), kWhite);  // between the arms of the cross
    }
}

TEST(Sketch, DimensionLinesWithArrowheadsAndExtensionLines) {
    const QImage image = drawSketch();
    expectRuns(image, kDimensionLines);
    // Arrowheads at both ends of each line: wider than the line just inside each end, and
    // no wider than the line halfway along.
    for (const End& e : kEnds) {
        SCOPED_TRACE(e.name);
        const int x = e.x + 5 * e.dx, y = e.y + 5 * e.dy;
        EXPECT_EQ(image.pixel(x + e.dy, y + e.dx), kBlack);
        EXPECT_EQ(image.pixel(x - e.dy, y - e.dx), kBlack);
        const int mx = e.x + 40 * e.dx, my = e.y + 40 * e.dy;
        EXPECT_EQ(image.pixel(mx + e.dy, my + e.dx), kWhite);
        EXPECT_EQ(image.pixel(mx - e.dy, my - e.dx), kWhite);
    }
}

// At a device pixel ratio above 1 the sketch is drawn again at that density, not scaled:
// black and white only, every line where the picture has it and one pen thick.
class DenseSketch : public ::testing::TestWithParam<double> {};

TEST_P(DenseSketch, IsBlackAndWhiteWithEveryLineInItsPlace) {
    const Density d{GetParam()};
    const QImage image = drawSketch(d.ratio);
    EXPECT_EQ(image.devicePixelRatio(), d.ratio);
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(215 * d.ratio)),
                                  static_cast<int>(std::ceil(301 * d.ratio))));
    expectBlackAndWhiteOnly(image);
    expectRuns(image, kMargins, d);
    expectRuns(image, kSection, d);
    expectRuns(image, kDimensionLines, d);
    for (const End& e : kEnds) {
        SCOPED_TRACE(e.name);
        // Across the line, in device pixels: the pen, and one pixel either side of it.
        const auto across = [&](int along, int side) {
            const int x =
                e.dx != 0 ? d.at(e.x) + along : (side < 0 ? d.at(e.x) - 1 : d.at(e.x) + d.pen());
            const int y =
                e.dy != 0 ? d.at(e.y) + along : (side < 0 ? d.at(e.y) - 1 : d.at(e.y) + d.pen());
            return image.pixel(x, y);
        };
        const int nearTip = (e.dx + e.dy) * d.at(5), halfway = (e.dx + e.dy) * d.at(40);
        EXPECT_EQ(across(nearTip, -1), kBlack);
        EXPECT_EQ(across(nearTip, +1), kBlack);
        EXPECT_EQ(across(halfway, -1), kWhite);
        EXPECT_EQ(across(halfway, +1), kWhite);
    }
    // The crosses of the outer bands meet in the middle of each band.
    for (const int top : {49, 232}) {
        SCOPED_TRACE(top);
        int black = 0;
        for (int dy = -1; dy <= d.pen(); ++dy) {
            for (int dx = -1; dx <= d.pen(); ++dx)
                black += image.pixel(d.at(107) + dx, d.at(top + 26) + dy) == kBlack;
        }
        EXPECT_GT(black, 0);
        EXPECT_EQ(image.pixel(d.at(107), d.at(top + 4)), kWhite);
    }
}

std::string ratioName(const ::testing::TestParamInfo<double>& ratio) {
    return "x" + std::to_string(static_cast<int>(std::lround(ratio.param * 100)));
}

INSTANTIATE_TEST_SUITE_P(Ratios, DenseSketch, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         ratioName);

class PictureTest : public FormTest {
  protected:
    void SetUp() override { open(); }
};

// Picture1 shows the sketch at its inner top left corner; the value labels hide the lines
// under their values and nothing else.
TEST_F(PictureTest, ShowsTheSketchWithTheValueLabelsOverTheDimensionLines) {
    auto* picture = qobject_cast<PictureBox*>(widget("Picture1"));
    ASSERT_NE(picture, nullptr);
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sketch = drawSketch();
    ASSERT_EQ(shown.size(), QSize(219, 305));
    const QPoint inner = picture->contentsRect().topLeft();
    ASSERT_EQ(inner, QPoint(2, 2));
    QList<QRect> labels;
    for (const char* name : {"Label3(0)", "Label3(1)", "Label3(2)"}) {
        labels << widget(name)->geometry().translated(-inner);
    }
    EXPECT_EQ(labels[2], QRect(QPoint(88, 16), QSize(41, 25)));    // B
    EXPECT_EQ(labels[1], QRect(QPoint(168, 144), QSize(41, 25)));  // D
    EXPECT_EQ(labels[0], QRect(QPoint(8, 152), QSize(41, 25)));    // d
    int differing = 0;
    for (int y = 0; y < sketch.height(); ++y) {
        for (int x = 0; x < sketch.width(); ++x) {
            const bool underLabel = std::any_of(labels.begin(), labels.end(),
                                                [&](const QRect& r) { return r.contains(x, y); });
            if (underLabel) continue;
            differing += shown.pixel(x + inner.x(), y + inner.y()) != sketch.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    const QColor window = label("Label3(2)")->palette().color(QPalette::Base);
    EXPECT_EQ(QColor(shown.pixel(inner.x() + 90, inner.y() + 30)), window);   // B line hidden
    EXPECT_EQ(QColor(shown.pixel(inner.x() + 16, inner.y() + 170)), window);  // d line hidden
}

// Picture1 shows the sketch drawn for its device pixel ratio, pixel for pixel: nothing
// scaled or smoothed. The test runs again at QT_SCALE_FACTOR 1.5 and 2, with
// BEARING_TEST_PIXEL_RATIO saying which ratio the screen must then have.
TEST_F(PictureTest, ShowsTheSketchDrawnForTheScreensPixelRatio) {
    QWidget* picture = widget("Picture1");
    const qreal ratio = picture->devicePixelRatioF();
    if (const QByteArray expected = qgetenv("BEARING_TEST_PIXEL_RATIO"); !expected.isEmpty()) {
        ASSERT_EQ(ratio, expected.toDouble());
    }
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sketch = drawSketch(ratio);
    const QPoint inner = picture->contentsRect().topLeft() * ratio;
    ASSERT_GE(shown.width(), inner.x() + sketch.width() - 1);
    ASSERT_GE(shown.height(), inner.y() + sketch.height() - 1);
    // The labels over the dimension lines, in device pixels of the sketch, with the pixel
    // that a fractional edge may share.
    QList<QRect> labels;
    for (const char* name : {"Label3(0)", "Label3(1)", "Label3(2)"}) {
        const QRect r = widget(name)->geometry();
        labels << QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio)
                      .toAlignedRect()
                      .translated(-inner)
                      .adjusted(-1, -1, 1, 1);
    }
    int differing = 0, compared = 0;
    for (int y = 0; y < sketch.height() && inner.y() + y < shown.height(); ++y) {
        for (int x = 0; x < sketch.width() && inner.x() + x < shown.width(); ++x) {
            const bool underLabel = std::any_of(labels.begin(), labels.end(),
                                                [&](const QRect& r) { return r.contains(x, y); });
            if (underLabel) continue;
            ++compared;
            differing += shown.pixel(inner.x() + x, inner.y() + y) != sketch.pixel(x, y);
        }
    }
    EXPECT_GT(compared, sketch.width() * sketch.height() / 2);
    EXPECT_EQ(differing, 0);
}

TEST(Icon, IsA32PixelSnowflakeInSixteenColoursWithATransparentBackground) {
    const QImage icon = form1IconImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    QRect star;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            const int alpha = qAlpha(p);
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "a mask, not shades of alpha";
            if (alpha != 0) {
                colours.insert(p);
                star |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_GE(star.width(), 26);  // the star fills most of the square
    EXPECT_GE(star.height(), 30);
    const QSet<QRgb> expected = {qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 255),
                                 qRgb(0, 128, 128)};
    EXPECT_EQ(colours, expected);  // black, cyan, white and dark cyan of the 16-colour palette
    // Six arms: going round the centre at radius 12, from between two arms, a path crosses
    // six of them.
    int arms = 0;
    bool inside = false;
    for (int step = 30; step <= 390; ++step) {
        const double a = step * M_PI / 180;
        const int x = 15 + static_cast<int>(std::lround(12 * std::sin(a)));
        const int y = 15 - static_cast<int>(std::lround(12 * std::cos(a)));
        const bool now = qAlpha(icon.pixel(x, y)) != 0;
        if (now && !inside) ++arms;
        inside = now;
    }
    EXPECT_EQ(arms, 6);
}

// At each size of the desktop's icon theme the icon is the same design without blur: whole
// multiples repeat each pixel as a block, and no size has a colour or a shade of transparency
// that the design lacks.
TEST(Icon, AtEveryThemeSizeTheSameDesignWithoutBlur) {
    const QImage design = form1IconImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < design.height(); ++y) {
        for (int x = 0; x < design.width(); ++x) {
            if (qAlpha(design.pixel(x, y)) != 0) colours.insert(design.pixel(x, y));
        }
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = form1IconImage(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << "at " << x << "," << y;
                if (qAlpha(p) == 0) continue;
                ++opaque;
                ASSERT_TRUE(colours.contains(p)) << "at " << x << "," << y;
                if (size % 32 == 0) {
                    ASSERT_EQ(p, design.pixel(x * 32 / size, y * 32 / size)) << x << "," << y;
                }
            }
        }
        EXPECT_GT(opaque, size * size / 3);  // the star fills most of the square
    }
}

}  // namespace
}  // namespace bearing::test
