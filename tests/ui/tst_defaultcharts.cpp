/*
 * Checks which charts a ChartConfigurationType builds for an application id, a logged application
 * with its sensor, a list of available channels, or stored and chosen axis selections. Each test
 * calls one of the builders on a Rig, which writes records into the main collection and, for the
 * default builders, into the defaults collection. The describe functions turn a collection into
 * one line of text, so a whole chart layout is compared as a string. The number of chart settings
 * is checked separately, because it can differ from the number of records.
 */
#include "TestEnvironment.h"

#include "ChartTestHelpers.h"
#include "connection/ManualScheduler.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/measurement/UnitConverterDefault.h"

#include <QSettings>

using namespace TamvorinUi;
using ChartTest::channel;
using TamvorinTest::ManualScheduler;

namespace {

// Gives one axis as text: its first selection, its limits and, in index mode, "idx". An axis with
// selection 37 and limits -1000 to 20000 in group mode becomes "37 -1000..20000".
QString describe(const AxisConfigurationData &axis)
{
    const QList<int> selections = axis.selections();
    // An empty selection list reads "none", while a list holding -1 reads "-1". The tests rely on
    // the two being told apart. Further selections on the same axis are not shown.
    QString text = selections.isEmpty() ? QStringLiteral("none") : QString::number(selections.first());
    text += QStringLiteral(" %1..%2").arg(axis.minimum()).arg(axis.maximum());
    if (!axis.isQuantityGroupSelection())
        text += QStringLiteral(" idx");
    return text;
}

// "Y1 / Y2" per chart, charts joined by " | "; "idx" marks index mode.
QString describe(const ChartConfigurationDataCollection &collection)
{
    QStringList charts;
    // The record's own index is printed, not its position in the list, so a wrongly numbered
    // record shows up in the comparison.
    for (const ChartConfigurationData *record : collection.chartConfigurationDataList())
        charts << QStringLiteral("%1: %2 / %3").arg(record->index()).arg(describe(record->axisY1()), describe(record->axisY2()));
    return charts.join(QStringLiteral(" | "));
}

// A configuration with three charts (so that shrinking shows) on a manual scheduler.
struct Rig
{
    Rig()
        : configuration(QStringLiteral("SkarvethLiveAppletController"), nullptr)
        , main(nullptr)
        , defaults(nullptr)
    {
        // The scheduler is declared before the configuration and so outlives it. With it set,
        // delayed work waits until a test advances the time, and no test here does.
        configuration.setScheduler(&scheduler);
        // Starts with one chart, number 0, and makes it the current one. Tests that need to see
        // charts removed call threeCharts() afterwards.
        configuration.insertChartSettingsInCollection(0);
        configuration.setChartSettings(configuration.chartSettingsAt(0));
    }
    void threeCharts()
    {
        configuration.insertChartSettingsInCollection(1);
        configuration.insertChartSettingsInCollection(2);
    }
    // Looks at the chart settings, not the records, and is also true for an empty list. The tests
    // that use it pin down the number of charts or records as well.
    bool everyY2AxisActive() const
    {
        for (const ChartSettingsType *settings : configuration.chartSettingsList()) {
            if (!settings->isY2AxisActive())
                return false;
        }
        return true;
    }
    ManualScheduler scheduler;
    ChartConfigurationType configuration;
    ChartConfigurationDataCollection main;
    ChartConfigurationDataCollection defaults;
    Tamvorin::UnitConverterDefault converter;
};

// Expected text shared by the tables for running and logged applications: a single record, with
// the second axis given the same limits as the first.
const QString Pressure = QStringLiteral("0: 37 -1000..20000 / 62 -1000..20000");
const QString Pitot = QStringLiteral("0: 46 -150..150 / 60 0..10000");

} // namespace

class TestDefaultCharts : public QObject
{
    Q_OBJECT

    void addIds(const QList<int> &ids, const QString &expected, int charts)
    {
        // Makes one row per id with the same expectation, named after the id, so that a failure
        // names the application concerned.
        for (int id : ids)
            QTest::addRow("id %d", id) << id << expected << charts;
    }

private slots:
    // Runs before each test function and each data row, so settings stored by one case cannot
    // change the charts of the next.
    void init() { QSettings().clear(); }

    void runningApplicationGetsItsDefaultCharts_data()
    {
        QTest::addColumn<int>("applicationId");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("charts");

        // Only one record is expected, yet all three chart settings stay. A known application does
        // not shrink the list to its number of records.
        addIds({5, 7, 9, 12, 13, 14, 22, 25, 28, 35}, Pressure, 3);
        addIds({6}, Pitot, 3);
        // Ends with the separator because both flue gas variants add a third chart to it. They
        // differ only in the second axis of chart 2: 15 with 0..100 or 13 with 0..1000.
        const QString flueGas = QStringLiteral("0: 29 0..25 / 2 0..40000 | 1: 47 -50..1100 / 50 -50..1100 | ");
        addIds({10, 20, 29, 31, 41, 45, 46, 52}, flueGas + QStringLiteral("2: 9 0..25 / 15 0..100"), 3);
        addIds({30, 33}, flueGas + QStringLiteral("2: 9 0..25 / 13 0..1000"), 3);
        addIds({16, 24, 37}, QStringLiteral("0: 47 -50..1100 / 50 -50..1100 | 1: 53 -50..1100 / 62 -50..1100"), 3);
        addIds({19}, QStringLiteral("0: 2 0..200 / 62 0..200"), 3);
        addIds({23}, QStringLiteral("0: 30 0..25 / 3 0..200 | 1: 55 -50..1100 / 62 -50..1100"), 3);
        addIds({32}, QStringLiteral("0: 29 0..25 / 4 0..200"), 3);
        // Every other id: one chart; nothing drawn, as a group for a measurement
        // application, by index otherwise.
        addIds({3, 11, 53}, QStringLiteral("0: 62 -20000..20000 / 62 -20000..20000"), 1);
        // Id 254 is also used further down as the id that has no charts of its own.
        addIds({0, 1, 2, 8, 17, 38, 47, 254, 255},
               QStringLiteral("0: -1 -20000..20000 idx / -1 -20000..20000 idx"), 1);
    }

    void runningApplicationGetsItsDefaultCharts()
    {
        QFETCH(int, applicationId);
        QFETCH(QString, expected);
        QFETCH(int, charts);
        Rig rig;
        // Three charts are there before the call, so a count of 1 afterwards can only come from
        // removing two of them.
        rig.threeCharts();
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, applicationId);

        QCOMPARE(describe(rig.main), expected);
        QCOMPARE(rig.configuration.chartSettingsList().size(), charts);
        // The defaults collection must describe the same charts as the main one, as later axis
        // selections look up their limits there.
        QCOMPARE(describe(rig.defaults), expected);
        QVERIFY(rig.everyY2AxisActive());
    }

    void loggedApplicationGetsItsDefaultCharts_data()
    {
        QTest::addColumn<int>("applicationId");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("expected");

        // No sensor is given for these ids, and the result is the same text as for the running
        // application.
        for (int id : {5, 7, 9, 12, 13, 28})
            QTest::addRow("id %d", id) << id << QString() << Pressure;
        QTest::newRow("pitot") << 6 << QString() << Pitot;
        // For id 16 the sensor decides both the range and whether the second axis has a quantity.
        // Sensor 211 gets 50 there, 210 gets 62 with the same limits, and any other falls back to
        // -50..400.
        QTest::newRow("temperature 211") << 16 << "211" << "0: 47 -50..1150 / 50 -50..1150";
        QTest::newRow("temperature 210") << 16 << "210" << "0: 47 -50..1150 / 62 -50..1150";
        QTest::newRow("temperature other") << 16 << "212" << "0: 47 -50..400 / 62 -50..400";
        // The same id 19 has 0..200 when running, so the two builders keep separate tables.
        QTest::newRow("ambient CO") << 19 << QString() << "0: 2 0..2000 / 62 0..2000";
        QTest::newRow("gas leakage") << 21 << QString() << "0: 1 0..2000 / 62 0..2000";
        QTest::newRow("VOC") << 39 << QString() << "0: 58 0..2000 / 57 0..600";
        QTest::newRow("humidity") << 40 << QString()
                                  << "0: 40 0..100 / 47 -40..125 | 1: 10 -40..125 / 62 -40..125";
        QTest::newRow("CO2 135") << 43 << "135" << "0: 9 0..10000 / 62 0..10000";
        QTest::newRow("CO2 136") << 43 << "136" << "0: 9 0..10000 / 40 0..100 | 1: 47 -40..125 / 62 -40..125";
        QTest::newRow("EC/pH") << 44 << QString() << "0: 17 0..20000 / 36 0..14 | 1: 47 -40..125 / 62 -40..125";
        // Id 10 has three flue gas charts when running, but here it falls to the general case with
        // selection 0 on both axes.
        QTest::newRow("other measurement") << 10 << QString() << "0: 0 -20000..20000 / 0 -20000..20000";
        QTest::newRow("no measurement") << 254 << QString() << "0: -1 -20000..20000 idx / -1 -20000..20000 idx";
    }

    void loggedApplicationGetsItsDefaultCharts()
    {
        QFETCH(int, applicationId);
        QFETCH(QString, sensor);
        QFETCH(QString, expected);
        Rig rig;
        // The rig starts with a single chart here, so a layout of two records, as for id 40, also
        // shows that the builder copes with fewer charts than it describes.
        rig.configuration.configureDefaultChartsForLoggedApplication(&rig.main, &rig.defaults, rig.converter,
                                                                     applicationId, sensor);
        QCOMPARE(describe(rig.main), expected);
        QCOMPARE(describe(rig.defaults), expected);
        QVERIFY(rig.everyY2AxisActive());
    }

    void ambientCo2OfAnotherSensorAddsNoRecord()
    {
        Rig rig;
        // Leaves one record in both collections. Its 0..200 range belongs to the running id 19 and
        // serves as a marker for what is still there later.
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 19);
        // Emptied so that any content found afterwards must have been written by the second call.
        rig.defaults.clear();
        rig.configuration.configureDefaultChartsForLoggedApplication(&rig.main, &rig.defaults, rig.converter, 43,
                                                                     QStringLiteral("137"));
        // Sensor 137 is neither 135 nor 136, so nothing is added and the earlier record stays. The
        // defaults are still filled again from what the main collection holds.
        QCOMPARE(describe(rig.main), QStringLiteral("0: 2 0..200 / 62 0..200"));
        QCOMPARE(describe(rig.defaults), describe(rig.main));
    }

    void otherApplicationRemovesChartsAndTheirAppliedRecords()
    {
        Rig rig;
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 10);
        // Applies the three records to the charts first. Removing charts 1 and 2 must then take
        // their records out of this same collection too.
        rig.configuration.setChartConfigurationDataCollection(&rig.main);
        QCOMPARE(rig.main.count(), 3);
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 254);
        QCOMPARE(rig.configuration.chartSettingsList().size(), 1);
        QCOMPARE(describe(rig.main), QStringLiteral("0: -1 -20000..20000 idx / -1 -20000..20000 idx"));
    }

    void rebuildingDefaultsReusesTheChartSettings()
    {
        Rig rig;
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 10);
        // Keeps the pointers, so the comparison below is about the identity and order of the
        // objects and not about equal contents.
        const QList<ChartSettingsType *> before = rig.configuration.chartSettingsList();
        for (int i = 0; i < 10; ++i)
            rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 10);
        QCOMPARE(rig.configuration.chartSettingsList(), before);
        // Counts the direct children as well, because settings that were replaced but not deleted
        // would still hang on the configuration without appearing in its list.
        QCOMPARE(rig.configuration.findChildren<ChartSettingsType *>(Qt::FindDirectChildrenOnly).size(), 3);
        QCOMPARE(rig.main.count(), 3);
    }

    void availableChannelsGiveIndexModeDefaults_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("charts");
        // Index mode has no quantity to take limits from, so each axis has the full range of
        // -20000 to 20000.
        const QString r = QStringLiteral(" -20000..20000 idx");
        QTest::newRow("none") << 0 << QString("0: -1" + r + " / -1" + r) << 1;
        QTest::newRow("one") << 1 << QString("0: 0" + r + " / -1" + r) << 1;
        QTest::newRow("two") << 2 << QString("0: 0" + r + " / 1" + r) << 1;
        // Channels are dealt out in order, two to a chart. The third one opens a second chart,
        // whose Y2 axis has no channel left and gets -1.
        QTest::newRow("three") << 3 << QString("0: 0" + r + " / 1" + r + " | 1: 2" + r + " / -1" + r) << 2;
        QTest::newRow("four") << 4 << QString("0: 0" + r + " / 1" + r + " | 1: 2" + r + " / 3" + r) << 2;
        // Two charts are the most that are made, so channels 4 and 5 are not drawn.
        QTest::newRow("six") << 6 << QString("0: 0" + r + " / 1" + r + " | 1: 2" + r + " / 3" + r) << 2;
    }

    void availableChannelsGiveIndexModeDefaults()
    {
        QFETCH(int, channels);
        QFETCH(QString, expected);
        QFETCH(int, charts);
        Rig rig;
        QList<Tamvorin::MeasurementValueDescription> list;
        // The first argument starts at 11 so that it cannot be mistaken for the positions 0 to 3
        // that the expected text contains.
        for (int i = 0; i < channels; ++i)
            list << channel(11 + i, QStringLiteral("Channel %1").arg(i));
        rig.configuration.setAvailableConfiguration(list);
        rig.configuration.configureDefaultChartsFromAvailableConfiguration(&rig.main, &rig.defaults, rig.converter);
        QCOMPARE(describe(rig.main), expected);
        QCOMPARE(describe(rig.defaults), expected);
        QCOMPARE(rig.configuration.chartSettingsList().size(), charts);
        QVERIFY(rig.everyY2AxisActive());
    }

    void storedSelectionsRebuildTheChartsWithTheirLimits()
    {
        Rig rig;
        // Changes one limit in the chart settings only. It must turn up in the record below, which
        // shows that the rebuild takes its limits from the settings.
        rig.configuration.chartSettingsAt(0)->setrangeMinY1(-5.0);
        rig.configuration.buildChartConfigurationsFromStoredSelection({37, 29}, {62}, &rig.main, rig.converter);
        QCOMPARE(rig.configuration.chartSettingsList().size(), 2);
        // Two Y1 entries make two charts, so the second chart is added on the way. The Y2 list has
        // one entry, and chart 1 still comes out with 62 on that axis. Only the changed minimum of
        // chart 0 differs from the full range.
        QCOMPARE(describe(rig.main),
                 QStringLiteral("0: 37 -5..20000 / 62 -20000..20000 | 1: 29 -20000..20000 / 62 -20000..20000"));
        // This builder is not given the defaults collection and so leaves it empty.
        QCOMPARE(rig.defaults.count(), 0);
        QVERIFY(rig.everyY2AxisActive());
    }

    void axisSelectionTakesOverTheDefaultAxisOfTheQuantity()
    {
        Rig rig;
        // The selections below are positions in this list: 0 pressure, 1 temperature, 2 the
        // unknown quantity and 3 O2. Position 2 has no known group, which is why it ends up as 62.
        rig.configuration.setAvailableConfiguration(
            {channel(13, "Pressure hPa"), channel(5, "T1", 8), channel(999, "Unknown quantity"), channel(26, "O2")});
        // Defaults: pressure with an empty Y2, then (flue gas) O2 / CO.
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 12);
        auto *flueGas = new ChartConfigurationData;
        // Chart 1 of the defaults: 29 with 0..25 on Y1 and 2 with 0..40000 on Y2. Both axes have a
        // quantity, so there is no empty axis to copy from.
        flueGas->setConfiguration(1, rig.converter, {29}, 0, 25, 0, 0, rig.converter, {2}, 0, 40000, 0, 0, true);
        rig.defaults.setChartConfigurationData(flueGas);

        rig.configuration.buildChartConfigurationsFromAxisSelection({0, 2}, {-1, -1}, &rig.defaults, &rig.main);
        // Chart 0: pressure takes the default pressure axis; nothing on Y2 copies
        // the default's empty axis. Chart 1: a quantity without default axis gets
        // a full-range axis (here: no group), and the default chart 1 has no
        // empty axis, so Y2 stays a plain index axis.
        QCOMPARE(describe(rig.main), QStringLiteral("0: 37 -1000..20000 / 62 -1000..20000 | "
                                                    "1: 62 -20000..20000 / none -100000..100000 idx"));
        // One chart per entry of the Y1 list.
        QCOMPARE(rig.configuration.chartSettingsList().size(), 2);
        QVERIFY(rig.everyY2AxisActive());

        // O2 on Y2 of chart 0 takes the Y1 axis of the flue-gas default.
        rig.configuration.buildChartConfigurationsFromAxisSelection({1}, {3}, &rig.defaults, &rig.main);
        // Only chart 0 is compared. Temperature has no axis in the defaults and gets the full
        // range, while O2 keeps 0..25 although it moved from Y1 to Y2 and from chart 1 to chart 0.
        QCOMPARE(describe(rig.main).section(QStringLiteral(" | "), 0, 0),
                 QStringLiteral("0: 47 -20000..20000 / 29 0..25"));
    }

    void axisSelectionToleratesShortAndOutOfRangeLists()
    {
        Rig rig;
        rig.configuration.setAvailableConfiguration({channel(13, "Pressure hPa")});
        rig.configuration.configureDefaultChartsForApplication(&rig.main, &rig.defaults, rig.converter, 12);
        // Channel 7 does not exist and Y2 has no entries: all count as "nothing chosen".
        rig.configuration.buildChartConfigurationsFromAxisSelection({7, 0}, {}, &rig.defaults, &rig.main);
        // The Y1 list decides that there are two charts. Chart 0 has no valid channel and takes
        // the default's empty axis with its limits on both sides. Pressure on chart 1 still finds
        // the axis of default chart 0, as the lookup goes by quantity and not by chart number.
        QCOMPARE(describe(rig.main), QStringLiteral("0: 62 -1000..20000 / 62 -1000..20000 | "
                                                    "1: 37 -1000..20000 / none -100000..100000 idx"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDefaultCharts)
#include "tst_defaultcharts.moc"
