// Chart images of line series: the image size, one pen for every series,
// axes spanning all series, titles and ticks only where such an axis exists.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/printout/LineChartGenerator.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QImage>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

using TamvorinUi::LineChartGenerator;

namespace {

// The new series has no parent and nothing here deletes it; the tests pass it straight to
// setSeries.
QLineSeries *line(std::initializer_list<QPointF> points)
{
    auto *series = new QLineSeries();
    for (const QPointF &point : points)
        series->append(point);
    return series;
}

// Gives the last axis of that direction, or null when there is none or when it is not a value
// axis, such as a time axis. Callers check for null before they rely on it.
QValueAxis *valueAxis(const LineChartGenerator &generator, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = generator.chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.last());
}

// Pixels drawn in the generator's pen colour (antialiased edges aside).
int penPixels(const QImage &image)
{
    const QColor pen(0x00, 0x86, 0xE6);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by at most 7, so green from 127 to 141 and blue from 223 to
            // 237 count as pen. Blends with the background at the line's edges mostly fall outside
            // and are not counted.
            if (qAbs(c.red() - pen.red()) < 8 && qAbs(c.green() - pen.green()) < 8 && qAbs(c.blue() - pen.blue()) < 8)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_LineChartGenerator : public QObject
{
    Q_OBJECT

private slots:
    void imageHasTheViewSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withSeries");

        // A default QSize is invalid (-1 by -1). It stands for "do not call resize", and the image
        // is then expected at 640 by 480.
        QTest::newRow("default, no series") << QSize() << false;
        QTest::newRow("default") << QSize() << true;
        QTest::newRow("printout chart") << QSize(1000, 600) << true;
        QTest::newRow("small") << QSize(200, 120) << true;
    }
    void imageHasTheViewSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, withSeries);

        LineChartGenerator generator;
        if (withSeries)
            generator.setSeries({ line({ { 0, 1 }, { 10, 5 }, { 20, 2 } }) });
        if (size.isValid())
            generator.resize(size.width(), size.height());
        const QImage image = generator.grabImage().toImage();
        QCOMPARE(image.size(), size.isValid() ? size : QSize(640, 480));
        // The line is drawn, and across the whole image, not in a corner of it.
        if (withSeries) {
            QVERIFY(penPixels(image) > 0);
            // The x values run from 0 to 20, so the piece from (10, 5) to (20, 2) belongs in the
            // right half. A chart still laid out for a smaller view would leave that half without
            // pen pixels.
            const QImage rightHalf = image.copy(image.width() / 2, 0, image.width() / 2, image.height());
            QVERIFY(penPixels(rightHalf) > 0);
        } else {
            // Also shows that frame, background and text do not use the pen colour, without which
            // the counts above would prove nothing.
            QCOMPARE(penPixels(image), 0);
        }
    }

    void everySeriesSharesThePenAndTheAxes()
    {
        LineChartGenerator generator;
        QLineSeries *first = line({ { 0, 1 }, { 5, 3 } });
        // The two series overlap in neither x range nor y range end, so no single one gives the
        // expected axes: x joins 0 to 5 and 10 to 20 into 0 to 20, y joins 1 to 3 and -2 to 8 into
        // -2 to 8.
        QLineSeries *second = line({ { 10, -2 }, { 20, 8 } });
        generator.setSeries({ first, second });

        QCOMPARE(generator.chart()->series().size(), 2);
        for (QLineSeries *series : { first, second }) {
            QCOMPARE(series->pen().color(), QColor(0x00, 0x86, 0xE6));
            QCOMPARE(series->pen().widthF(), 2.0);
        }
        QCOMPARE(generator.chart()->axes(Qt::Horizontal).size(), 1);
        QCOMPARE(generator.chart()->axes(Qt::Vertical).size(), 1);
        QValueAxis *x = valueAxis(generator, Qt::Horizontal);
        QValueAxis *y = valueAxis(generator, Qt::Vertical);
        // Stops the slot before a null axis would be dereferenced below.
        QVERIFY(x && y);
        QCOMPARE(x->min(), 0.0);
        QCOMPARE(x->max(), 20.0);
        QCOMPARE(y->min(), -2.0);
        QCOMPARE(y->max(), 8.0);
        QVERIFY(!generator.chart()->legend()->isVisible());
        QVERIFY(generator.view()->renderHints().testFlag(QPainter::Antialiasing));
    }

    void titlesAndTicksGoToTheAxes()
    {
        LineChartGenerator generator;
        // The series come first because they bring the axes; titles and ticks set earlier would
        // have nothing to go to.
        generator.setSeries({ line({ { 0, 1 }, { 100, 2 } }) });
        generator.setXAxisTitle(QStringLiteral("Time [s]"));
        generator.setYAxisTitle(QStringLiteral("hPa"));
        generator.setXAxisTicks(11, 3);
        generator.setYAxisTicks(6, 1);

        QValueAxis *x = valueAxis(generator, Qt::Horizontal);
        QValueAxis *y = valueAxis(generator, Qt::Vertical);
        QCOMPARE(x->titleText(), QStringLiteral("Time [s]"));
        QCOMPARE(y->titleText(), QStringLiteral("hPa"));
        // The count includes both ends: 11 ticks on 0 to 100 stand 10 apart, with 3 minor ticks
        // between two neighbours.
        QCOMPARE(x->tickCount(), 11);
        QCOMPARE(x->minorTickCount(), 3);
        QCOMPARE(y->tickCount(), 6);
        QCOMPARE(y->minorTickCount(), 1);
    }

    void titlesAndTicksWithoutSuchAnAxisDoNothing()
    {
        LineChartGenerator generator;
        // No series has been set, so there are no axes yet. The calls must neither create one nor
        // disturb the image.
        generator.setXAxisTitle(QStringLiteral("x"));
        generator.setYAxisTitle(QStringLiteral("y"));
        generator.setXAxisTicks(11, 3);
        generator.setYAxisTicks(11, 3);
        QVERIFY(generator.chart()->axes().isEmpty());
        QCOMPARE(generator.grabImage().size(), QSize(640, 480));

        // A time axis is no value axis: its tick count stays.
        generator.setSeries({ line({ { 0, 1 }, { 1, 2 } }) });
        QAbstractAxis *x = generator.chart()->axes(Qt::Horizontal).first();
        auto *time = new QDateTimeAxis;
        const int ticks = time->tickCount();
        generator.chart()->removeAxis(x);
        generator.chart()->addAxis(time, Qt::AlignBottom);
        // The requested count differs from the present one on purpose, so an unchanged count shows
        // that the call was ignored. The title does arrive, since every QAbstractAxis has one.
        generator.setXAxisTicks(ticks + 4, 3);
        generator.setXAxisTitle(QStringLiteral("Date"));
        QCOMPARE(time->tickCount(), ticks);
        QCOMPARE(time->titleText(), QStringLiteral("Date"));
    }

    void emptySeriesStillYieldsBothAxesAndAnImage()
    {
        LineChartGenerator generator;
        // A series without points has no range to span, yet the axes must exist so that titles and
        // ticks can still be set.
        generator.setSeries({ new QLineSeries() });
        QVERIFY(valueAxis(generator, Qt::Horizontal));
        QVERIFY(valueAxis(generator, Qt::Vertical));
        generator.resize(1000, 600);
        QCOMPARE(generator.grabImage().size(), QSize(1000, 600));
    }

    void seriesGivenAgainSurviveANewList()
    {
        LineChartGenerator generator;
        QLineSeries *kept = line({ { 0, 1 }, { 1, 2 } });
        // QPointer turns null when its object is deleted, which lets the test see the deletion
        // without touching freed memory.
        QPointer<QLineSeries> dropped = line({ { 0, 5 }, { 1, 6 } });
        generator.setSeries({ kept, dropped });
        // The list holds one old and one new series. Deleting all previous series before taking
        // the new list would destroy kept, which is being handed in again.
        generator.setSeries({ kept, line({ { 2, 3 } }) });
        QVERIFY(dropped.isNull());
        QCOMPARE(generator.chart()->series().size(), 2);
        // Reading the points shows that kept is alive and that its data was not cleared or
        // appended twice.
        QCOMPARE(kept->count(), 2);
        QCOMPARE(generator.grabImage().size(), QSize(640, 480));
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(tst_LineChartGenerator)
#include "tst_linechartgenerator.moc"
