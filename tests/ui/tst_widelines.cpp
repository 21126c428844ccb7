/*
 * Draws the same chart line twice on equal blank images, once with QPainter's own polyline and
 * once with drawWidePolylineDirect, and compares the pixels. The helpers count inked, stray and
 * differing pixels, so small differences at the edges pass while missing or extra pieces of line
 * do not. Further tests cover the clip rectangle and gaps made by NaN points, and check that the
 * direct drawing returns false and leaves the image untouched for pens, painters and devices it
 * does not handle.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/charts/WideLineGraph.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

#include <cmath>

using namespace TamvorinUi;

Q_DECLARE_METATYPE(QVector<QPointF>)

namespace {

constexpr QRgb Background = 0xFFFFFFFF;
const QColor LineColor(0x1f, 0x77, 0xb4);

QImage blank(QSize size = QSize(320, 200))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Background);
    return image;
}

QPen chartPen(double width)
{
    QPen pen(QBrush(LineColor), width, Qt::SolidLine, Qt::FlatCap);
    // A cosmetic pen keeps its width in device pixels under a transform. The flat cap ends the
    // line at its end points, where QPen's default square cap would add half the width.
    pen.setCosmetic(true);
    return pen;
}

// The raster engine's drawing of the polyline, broken at points that are no numbers.
QImage drawnByPainter(const QVector<QPointF> &points, double width, const QRect &clip = QRect())
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setPen(chartPen(width));
    if (clip.isValid())
        painter.setClipRect(clip);
    QVector<QPointF> run;
    for (const QPointF &p : points) {
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            run << p;
            continue;
        }
        painter.drawPolyline(run.constData(), int(run.size()));
        run.clear();
    }
    // No gap follows the last run, so the loop leaves it undrawn. With {A, B, NaN, C, D} the loop
    // draws A-B and this call draws C-D.
    painter.drawPolyline(run.constData(), int(run.size()));
    return image;
}

QImage drawnDirect(const QVector<QPointF> &points, double width, const QRect &clip = QRect())
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setPen(chartPen(width));
    if (clip.isValid())
        painter.setClipRect(clip);
    if (!drawWidePolylineDirect(&painter, points))
        qWarning("the direct drawing refused a polyline it should draw");
    return image;
}

int inkCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != Background;
    return count;
}

// Pixels inked in one image with no inked pixel of the other within one pixel.
int strayPixels(const QImage &a, const QImage &b)
{
    // The result is one-sided: a blank first image gives 0, so a full match takes two calls with
    // the images swapped. Ink at (10, 5) is matched by ink at (11, 6), but not by ink at (12, 5)
    // alone.
    int stray = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == Background)
                continue;
            bool near = false;
            // valid() has to come first: at the border some neighbours lie outside the image,
            // where pixel() has no value to give.
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) != Background;
            stray += !near;
        }
    }
    return stray;
}

int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// A chart's worth of samples: one point per x step, a noisy wave.
QVector<QPointF> wave(int count, double step, double amplitude, quint32 seed)
{
    // A fixed seed gives the same noise in each run, so a failure can be repeated. The noise lies
    // between -3 and 3; with amplitude 90 the y values stay within 7 to 193, inside the 200 rows
    // of blank().
    QRandomGenerator random(seed);
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << QPointF(5.0 + i * step, 100.0 + amplitude * std::sin(i / 9.0) + random.bounded(6.0) - 3.0);
    return points;
}

} // namespace

// Wide chart lines drawn straight into an image's pixels against the raster
// engine's drawing of the same lines.
class TestWideLines : public QObject
{
    Q_OBJECT

private slots:
    void drawsWhatTheRasterEngineDraws_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<double>("width");
        QTest::newRow("horizontal") << QVector<QPointF>{{10.3, 50.2}, {300.7, 50.2}} << 3.0;
        QTest::newRow("vertical") << QVector<QPointF>{{40.5, 10.0}, {40.5, 190.0}} << 3.0;
        QTest::newRow("diagonal") << QVector<QPointF>{{10, 10}, {190, 190}} << 3.0;
        QTest::newRow("shallow") << QVector<QPointF>{{10, 150}, {310, 120.4}} << 3.0;
        QTest::newRow("steep") << QVector<QPointF>{{150, 5}, {171.2, 195}} << 3.0;
        QTest::newRow("zigzag") << QVector<QPointF>{{10, 100}, {40, 20}, {70, 180}, {100, 30}, {130, 170}} << 3.0;
        QTest::newRow("chart of 1,000 samples") << wave(1000, 0.3, 60.0, 1) << 3.0;
        QTest::newRow("chart of 200 samples") << wave(200, 1.5, 80.0, 2) << 3.0;
        QTest::newRow("two pixels wide") << wave(150, 2.0, 50.0, 3) << 2.0;
        QTest::newRow("three and a half pixels wide") << wave(150, 2.0, 50.0, 4) << 3.5;
    }
    void drawsWhatTheRasterEngineDraws()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(double, width);
        const QImage engine = drawnByPainter(points, width);
        const QImage direct = drawnDirect(points, width);
        const int ink = inkCount(engine);
        // Two blank images would pass the comparisons below with 0 stray and 0 differing pixels,
        // so the engine must have drawn something.
        QVERIFY(ink > 0);
        // The same colour, the same place: every pixel of either lies at
        // most one pixel from one of the other ...
        QCOMPARE(strayPixels(direct, engine), 0);
        QCOMPARE(strayPixels(engine, direct), 0);
        // ... and few differ at all (at the edges of joins and ends).
        const int differ = differing(engine, direct);
        // The limit is 8 percent of the engine's inked pixels, reckoned in whole numbers: with
        // 1,000 inked pixels, 80 may differ.
        QVERIFY2(differ * 100 <= ink * 8, qPrintable(QStringLiteral("%1 of %2 line pixels differ").arg(differ).arg(ink)));
        // The stray count does not look at the colour, so it is checked here. toPoint() rounds:
        // the horizontal row has its middle at (155.5, 50.2) and reads pixel (156, 50).
        const QPointF middle = (points.at(0) + points.at(1)) / 2.0;
        QCOMPARE(direct.pixel(middle.toPoint()), LineColor.rgb());
    }

    void keepsToTheClipAndBreaksAtGaps()
    {
        QVector<QPointF> points = wave(300, 1.0, 90.0, 5);
        // Sample 150 lies at x = 5 + 150 * 1.0 = 155, inside the clip's columns 50 to 249. The
        // blank column checked at the end therefore comes from the gap and not from the clip.
        points[150] = QPointF(qQNaN(), qQNaN());
        const QRect clip(50, 40, 200, 100);
        const QImage direct = drawnDirect(points, 3.0, clip);
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                if (!clip.contains(x, y))
                    QCOMPARE(direct.pixel(x, y), Background);
        QCOMPARE(strayPixels(direct, drawnByPainter(points, 3.0, clip)), 0);
        // Nothing bridges the gap: between the points beside the missing one
        // (x 154 and 156) the column stays blank.
        for (int y = 0; y < direct.height(); ++y)
            QCOMPARE(direct.pixel(155, y), Background);
    }

    // What the direct drawing cannot draw exactly it leaves to the painter.
    void leavesOtherDrawingToThePainter_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("one-pixel pen") << "thin";
        QTest::newRow("five-pixel pen") << "wide";
        QTest::newRow("antialiased") << "antialiased";
        QTest::newRow("translucent colour") << "translucent";
        QTest::newRow("dashed") << "dashed";
        QTest::newRow("rotated painter") << "rotated";
        QTest::newRow("clip of two rectangles") << "region";
        QTest::newRow("pixmap") << "pixmap";
        QTest::newRow("half opacity") << "opacity";
    }
    void leavesOtherDrawingToThePainter()
    {
        QFETCH(QString, what);
        QImage image = blank();
        QPixmap pixmap(320, 200);
        QPainter painter;
        if (what == QLatin1String("pixmap"))
            painter.begin(&pixmap);
        else
            painter.begin(&image);
        // A solid three-pixel pen is drawn directly in the tests above. A row changes one thing
        // from there, so a refusal can be put down to that change.
        QPen pen = chartPen(what == QLatin1String("thin") ? 1.0 : what == QLatin1String("wide") ? 5.0 : 3.0);
        if (what == QLatin1String("translucent"))
            pen.setColor(QColor(0, 0, 255, 128));
        if (what == QLatin1String("dashed"))
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        if (what == QLatin1String("antialiased"))
            painter.setRenderHint(QPainter::Antialiasing);
        if (what == QLatin1String("rotated"))
            painter.rotate(10);
        if (what == QLatin1String("region"))
            painter.setClipRegion(QRegion(0, 0, 50, 50) + QRegion(100, 100, 50, 50));
        if (what == QLatin1String("opacity"))
            painter.setOpacity(0.5);
        QVERIFY(!drawWidePolylineDirect(&painter, {{10, 10}, {100, 100}}));
        painter.end();
        // A refusal must come before the first pixel is written, or the painter's own drawing
        // afterwards would go over a half-drawn line. In the pixmap row the image was never
        // painted on, so its ink says nothing.
        if (what != QLatin1String("pixmap"))
            QCOMPARE(inkCount(image), 0);
    }
};

TAMVORIN_TEST_GUI_MAIN(TestWideLines)
#include "tst_widelines.moc"
