// The printouts' chart images through the chart library: the loader finds the
// library's drawing function (and says why when it cannot), and an image drawn
// through it has the same pixels as one made with the chart generator and the
// same steps in the program itself.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/printout/LineChartGenerator.h"
#include "libraries/TamvorinUi/printout/LineChartImage.h"

#include <QApplication>
#include <QImage>
#include <QLineSeries>


using TamvorinUi::LineChartImageRequest;

// One slot tests only the lookup of the drawing function, the other draws a request through the
// library and compares it with a directly built chart. The library paths come in as string macros,
// so the tests depend on the build defining them.
class tst_LineChartImage : public QObject
{
    Q_OBJECT

private slots:
    void libraryIsResolvedOrTheReasonGiven_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("resolved");
        QTest::addColumn<QString>("errorPart");

        // Rows that resolve leave errorPart empty, as the slot then demands an empty message
        // instead of searching it.
        QTest::newRow("the built library") << QStringLiteral(TAMVORIN_PRINTOUT_CHARTS_LIBRARY) << true << QString();
        // Here only a name is given, without a path; the lookup has to succeed because the library
        // is already loaded with the program.
        QTest::newRow("by name, loaded with the program")
            << QString::fromLatin1(TamvorinUi::LineChartImageLibraryName) << true << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/libtamvorin_ui_printoutcharts.so") << false
                                      << QStringLiteral("/nonexistent/libtamvorin_ui_printoutcharts.so");
        // This file does exist and is a shared library, so the failure comes from the symbol
        // lookup. The message must then name the function, where a missing file must be reported
        // by its path.
        QTest::newRow("library without the function") << QStringLiteral(TAMVORIN_OTHER_SHARED_LIBRARY) << false
                                                      << QString::fromLatin1(TamvorinUi::LineChartImageFunctionName);
    }
    void libraryIsResolvedOrTheReasonGiven()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, resolved);
        QFETCH(QString, errorPart);

        QString error;
        const TamvorinUi::LineChartImageFunction function = TamvorinUi::resolveLineChartImageFunction(fileName, &error);
        // The pointer and the message have to agree: a function comes with no message, and null
        // comes with the reason.
        QCOMPARE(function != nullptr, resolved);
        if (resolved)
            QVERIFY2(error.isEmpty(), qPrintable(error));
        else
            QVERIFY2(error.contains(errorPart), qPrintable(error));
    }

    void imageEqualsTheGeneratorsImage_data()
    {
        QTest::addColumn<QList<QList<QPointF>>>("segments");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("minorTicks");

        // The x values jump from 12 to 14 between the two runs. Drawn as separate series they
        // leave a gap; joined into one they would show a line across it.
        const QList<QPointF> rise{ { 10, 1 }, { 11, 4 }, { 12, 9 } };
        const QList<QPointF> fall{ { 14, 7 }, { 15, -2 } };
        QTest::newRow("printout chart, gap") << QList<QList<QPointF>>{ rise, fall } << QStringLiteral("Time [s]")
                                             << QStringLiteral("hPa") << QSize(1000, 600) << 11 << 3;
        QTest::newRow("one run, no titles") << QList<QList<QPointF>>{ rise } << QString() << QString() << QSize(400, 300)
                                            << 5 << 1;
        // An empty run at the end is what a recording yields when its last value is a gap, so the
        // request must accept it.
        QTest::newRow("empty last run") << QList<QList<QPointF>>{ fall, {} } << QStringLiteral("x")
                                        << QStringLiteral("°C") << QSize(640, 480) << 11 << 3;
        // One empty run, not an empty list of runs: a series without points is still drawn, with
        // axes and title.
        QTest::newRow("no samples") << QList<QList<QPointF>>{ {} } << QString() << QStringLiteral("ppm")
                                    << QSize(1000, 600) << 11 << 3;
    }
    void imageEqualsTheGeneratorsImage()
    {
        QFETCH(QList<QList<QPointF>>, segments);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        QFETCH(QSize, size);
        QFETCH(int, ticks);
        QFETCH(int, minorTicks);

        LineChartImageRequest request;
        request.segments = segments;
        request.xAxisTitle = xTitle;
        request.yAxisTitle = yTitle;
        request.size = size;
        request.tickCount = ticks;
        request.minorTickCount = minorTicks;
        QString error;
        const QImage drawn = TamvorinUi::drawLineChartImage(request, &error).toImage();
        // Checked before the pixels, so that a library that fails to load shows its reason and not
        // just a size mismatch.
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QList<QLineSeries *> series;
        // Empty runs get a series too, which keeps the number of series equal to the number of
        // segments in the request.
        for (const QList<QPointF> &points : segments) {
            auto *line = new QLineSeries();
            line->append(points);
            series.append(line);
        }
        TamvorinUi::LineChartGenerator generator;
        // Series go in before titles and ticks, because those reach only axes that already exist.
        generator.setSeries(series);
        generator.setXAxisTitle(xTitle);
        generator.setYAxisTitle(yTitle);
        generator.resize(size.width(), size.height());
        generator.setXAxisTicks(ticks, minorTicks);
        generator.setYAxisTicks(ticks, minorTicks);
        const QImage expected = generator.grabImage().toImage();

        // Comparing the size first gives a readable failure; the image comparison below only says
        // that two images differ.
        QCOMPARE(drawn.size(), size);
        QCOMPARE(drawn, expected);
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(tst_LineChartImage)
#include "tst_linechartimage.moc"
