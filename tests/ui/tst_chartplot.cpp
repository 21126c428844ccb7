/*
 * Checks the chart's QCustomPlot subclass and the vertical marker line that reads values off its
 * graphs. Each test builds its own CustomPlotDerived, calls a few setters and compares public
 * members afterwards, so no window is shown and the tests do not depend on one another. The marker
 * tests call createItemLineValueDisplay first, because they take itemLineValueDisplay from the
 * plot after that call. Tracers are added per graph and later matched by graph name, while
 * visibility and selection go through the marker's own custom setters.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"
#include "libraries/TamvorinUi/charts/VerticalQCPItemLine.h"

#include <QApplication>

using namespace TamvorinUi;

// The plot of a chart item and its value marker.
class TestChartPlot : public QObject
{
    Q_OBJECT

private slots:
    void rangeLabelsShowElapsedTime_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("first seconds") << 0.0 << 0.0 << 5.0 << "00:00:00" << "00:00:05";
        // Hours run past 24 instead of wrapping into days: 90061 s is 25 * 3600 + 61, so the label
        // reads 25:01:01. A time-of-day conversion would give 01:01:01.
        QTest::newRow("hours beyond a day") << 0.0 << 0.0 << 90061.0 << "00:00:00" << "25:01:01";
        // Labels show the range bound minus the offset: 4600 - 1000 = 3600 s gives 01:00:00.
        QTest::newRow("time offset") << 1000.0 << 1000.0 << 4600.0 << "00:00:00" << "01:00:00";
        QTest::newRow("fractions are cut") << 0.0 << 59.9 << 3599.99 << "00:00:59" << "00:59:59";
        QTest::newRow("many hours are never cut") << 0.0 << 0.0 << 360000.0 << "00:00:00" << "100:00:00";
    }
    void rangeLabelsShowElapsedTime()
    {
        QFETCH(double, offset);
        QFETCH(double, lower);
        QFETCH(double, upper);
        CustomPlotDerived plot;
        plot.setTimeOffset(offset);
        // QCPAxis::setRange returns without a signal when the range is unchanged, and a new axis
        // already shows 0 to 5, as the first row asks. Setting a wider range first makes the next
        // call a real change, so the labels are updated after the offset is set.
        plot.xAxis->setRange(lower - 1, upper + 1);
        plot.xAxis->setRange(lower, upper);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QCOMPARE(plot.rangeStartLabel->text(), start);
        QCOMPARE(plot.rangeEndLabel->text(), end);
    }

    void graphColoursFollowTheListThenBlack_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("first") << 0 << QColor("#377eb8");
        QTest::newRow("second") << 1 << QColor("#e41a1c");
        QTest::newRow("last of the list") << 7 << QColor("#984ea3");
        // Eight list colours cover the indexes 0 to 7; an index on either side of them gives
        // opaque black instead of reading outside the list.
        QTest::newRow("ninth") << 8 << QColor(0, 0, 0, 255);
        QTest::newRow("negative") << -1 << QColor(0, 0, 0, 255);
    }
    void graphColoursFollowTheListThenBlack()
    {
        QFETCH(int, index);
        QFETCH(QColor, colour);
        CustomPlotDerived plot;
        QCOMPARE(plot.graphColor(index), colour);
        QCOMPARE(plot.graphColor(index).alpha(), 255);
    }

    void legendsSitInARowAboveTheAxisRectAndGraphsAboveTheAxes()
    {
        CustomPlotDerived plot;
        auto *row = qobject_cast<QCPLayoutGrid *>(plot.plotLayout()->element(0, 0));
        QVERIFY(row);
        QCOMPARE(row->element(0, 0), plot.legend);
        QCOMPARE(row->element(0, 2), plot.secondLegend);
        QCOMPARE(plot.plotLayout()->element(1, 0), plot.axisRect());
        QVERIFY(!plot.secondLegend->visible());
        QCOMPARE(plot.secondLegend->layer()->name(), QStringLiteral("legend"));
        // A new graph goes on the current layer, by default main. One layer above axes means its
        // line is painted over the axis lines.
        QCOMPARE(plot.layer(QStringLiteral("main"))->index(), plot.layer(QStringLiteral("axes"))->index() + 1);
        QVERIFY(!plot.autoAddPlottableToLegend());
    }

    void valueMarkerIsCreatedOnce()
    {
        CustomPlotDerived plot;
        QFont font;
        font.setPixelSize(11);
        plot.createItemLineValueDisplay(Qt::darkGray, font);
        VerticalQCPItemLine *first = plot.itemLineValueDisplay;
        plot.createItemLineValueDisplay(Qt::red, font);
        QCOMPARE(plot.itemLineValueDisplay, first);
        QCOMPARE(first->objectName(), QStringLiteral("ItemLineValueDisplay"));
        QCOMPARE(first->start->keyAxis(), plot.xAxis);
        QCOMPARE(first->start->valueAxis(), plot.yAxis);
        // The font passed in has 11 pixels, yet the table text keeps 14 in Monospace: equal
        // character widths are what line up columns padded with blanks.
        QCOMPARE(first->valueText()->font().pixelSize(), 14);
        QCOMPARE(first->valueText()->font().family(), QStringLiteral("Monospace"));
        int markers = 0;
        for (int i = 0; i < plot.itemCount(); ++i)
            markers += qobject_cast<VerticalQCPItemLine *>(plot.item(i)) ? 1 : 0;
        QCOMPARE(markers, 1);
    }

    void markerTableEndsAllValuesInOneColumn()
    {
        const QString text = VerticalQCPItemLine::tableText(
            QStringLiteral("12:00:00"), {QStringLiteral("Pressure1"), QStringLiteral("Temp12")},
            {QStringLiteral("12.50"), QStringLiteral("7.25")});
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("12:00:00"));
        // The value column ends at the same character in each row: 9 letters and 4 blanks before
        // 12.50 make 18, and 6 letters and 8 blanks before 7.25 make 18 as well.
        QCOMPARE(lines.at(1), QStringLiteral("Pressure1    12.50"));
        QCOMPARE(lines.at(2), QStringLiteral("Temp12        7.25"));
        QCOMPARE(lines.at(1).size(), 13 + 5);
        QCOMPARE(lines.at(2).size(), lines.at(1).size());
    }

    void markerMovesTheTracersOfGraphsWithTheListedNames()
    {
        CustomPlotDerived plot;
        plot.createItemLineValueDisplay(Qt::darkGray, QFont());
        QCPGraph *a = plot.addGraph();
        a->setName(QStringLiteral("A"));
        a->setData({0, 1, 2}, {1, 2, 3});
        QCPGraph *b = plot.addGraph();
        b->setName(QStringLiteral("B"));
        b->setData({0, 1, 2}, {4, 5, 6});
        VerticalQCPItemLine *marker = plot.itemLineValueDisplay;
        marker->addTracer(a, Qt::blue);
        marker->addTracer(b, Qt::red);
        // A graph that already has a tracer gets no second one; the first colour, red, stays.
        marker->addTracer(b, Qt::green);
        QCOMPARE(marker->tracers().size(), 2);
        QCOMPARE(marker->tracers().at(1)->brush().color(), QColor(Qt::red));

        // Keys, names and values are parallel lists. Entry 0 names graph A and moves its tracer to
        // 2.0; entry 1 names X while the second tracer belongs to B, so that tracer stays at 0.
        marker->setValues({2.0, 1.0}, QStringLiteral("h"), {QStringLiteral("A"), QStringLiteral("X")},
                          {QStringLiteral("3.00"), QStringLiteral("5.00")});
        QCOMPARE(marker->tracers().at(0)->graphKey(), 2.0);
        QCOMPARE(marker->tracers().at(1)->graphKey(), 0.0); // names differ: not moved
        QCOMPARE(marker->valueText()->position->type(), QCPItemPosition::ptViewportRatio);
        QCOMPARE(marker->valueText()->position->coords(), QPointF(0.5, 0.0));
        QCOMPARE(marker->valueText()->padding(), QMargins(8, 4, 8, 4));
    }

    void markerShowsItsTableOnlyWhenVisibleAndInteractive()
    {
        CustomPlotDerived plot;
        plot.createItemLineValueDisplay(Qt::darkGray, QFont());
        QCPGraph *a = plot.addGraph();
        a->setName(QStringLiteral("A"));
        VerticalQCPItemLine *marker = plot.itemLineValueDisplay;
        marker->addTracer(a, Qt::blue);

        marker->setVisibleCustom(true, false);
        QVERIFY(marker->visible());
        QVERIFY(marker->tracers().first()->visible());
        QVERIFY(!marker->valueText()->visible());
        marker->setVisibleCustom(true, true);
        QVERIFY(marker->valueText()->visible());
        marker->setVisibleCustom(false, true);
        QVERIFY(!marker->visible());
        QVERIFY(!marker->tracers().first()->visible());
        QVERIFY(!marker->valueText()->visible());
    }

    void pinnedMarkerIsDrawnSelectedOnlyWhenInteractive()
    {
        CustomPlotDerived plot;
        plot.createItemLineValueDisplay(Qt::darkGray, QFont());
        VerticalQCPItemLine *marker = plot.itemLineValueDisplay;
        marker->setSelectedCustom(true, false);
        // Being pinned is kept apart from QCustomPlot's selected state, which changes the drawing
        // pen. A pin without interaction is remembered but drawn like an unpinned line.
        QVERIFY(marker->isSelectedCustom());
        QVERIFY(!marker->selected());
        marker->setSelectedCustom(true, true);
        QVERIFY(marker->selected());
        marker->setSelectedCustom(false, true);
        QVERIFY(!marker->isSelectedCustom());
        QVERIFY(!marker->selected());
        QVERIFY(!marker->selectable());
        QCOMPARE(marker->selectedPen().color(), QColor(Qt::darkGreen));
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(TestChartPlot)
#include "tst_chartplot.moc"
