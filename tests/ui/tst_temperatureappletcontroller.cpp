/*
 * Tests a temperature applet controller and its data provider against a simulated sensor module.
 * Tests build a fresh TemperatureRig, give the module a type and raw values, let the controller
 * pick a unit, and compare what the provider publishes. The unit ties the two objects together:
 * the controller reaches it by list index (0 or 1), the provider holds it as a unit number (8 for
 * °C, 9 for °F), and the settings keep that number between runs. Other tests hand maps straight to
 * the provider's processing stages, configure the chart, or create the controller from QML. Stored
 * settings have to be written before the rig is built, and the module type set before measuring.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/MeasurementAppletTypes.h"
#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "applets/measurement/temperature/TemperatureDataProvider.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;

namespace {

// Prefix of the controller's settings keys. The slash at the end belongs to it, so a key name can
// be appended directly.
const QString Group = QStringLiteral("TemperatureAppletController/");

// Adds typed access to the provider and the first chart to the shared rig, so that the tests need
// not repeat the lookups.
struct TemperatureRig : SensorModuleRig<TemperatureAppletController>
{
    TemperatureDataProvider *temperatureProvider() const { return controller->temperatureDataProvider(); }

    ChartConfigurationData *chart() const
    {
        ChartConfigurationDataCollection *collection = controller->chartConfigurationDataCollection();
        // Gives null for a missing or empty collection instead of indexing into it; the caller has
        // to check before using the chart.
        return collection && collection->count() > 0 ? collection->at(0) : nullptr;
    }
};

// "key: value unit [status]" of each published entry.
QStringList describe(const Tamvorin::MeasurementEntityMultiMap &data)
{
    // Rows come out in the map's iteration order, and the expected lists count on ascending keys.
    // The value goes in as its published text, so the number of decimals is compared too: "20.0"
    // and "20" differ.
    QStringList rows;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const MeasurementEntity &entity = it.value();
        rows << QStringLiteral("%1: %2 %3 [%4]")
                        .arg(it.key())
                        .arg(entity.value)
                        .arg(entity.description.unit)
                        .arg(entity.status);
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class TestTemperatureAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so a unit or export format stored by one
    // row cannot become the start state of the next.
    void init() { QSettings().clear(); }

    void firstStartOffersCelsiusAndFahrenheit()
    {
        TemperatureRig rig;
        TemperatureAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), QStringLiteral("TemperatureAppletController"));
        QCOMPARE(controller.allowedTemperatureUnitDescriptionList(), (QStringList{"°C", "°F"}));
        QCOMPARE(controller.currentUnitTemperatureIndex(), 0);
        QCOMPARE(rig.temperatureProvider()->temperatureUnit(), 8);
        // With nothing stored, the default unit is not just used but also written to the settings.
        QCOMPARE(QSettings().value(Group + "TemperatureUnit").toInt(), 8);
        QCOMPARE(controller.currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(controller.compatibleDeviceTypes(),
                 (QStringList{"210", "211", "220", "230", "235", "240", "250", "280", "410", "420", "421"}));
        QCOMPARE(controller.dataProvider(), rig.temperatureProvider());
        // The second Y axis is active before a chart has been configured. configureGraph() later
        // turns it off for modules with one temperature channel.
        QVERIFY(controller.chartSettingsType()->isY2AxisActive());
    }

    // Only 8 and 9 are accepted as stored units. Another unit number, a negative number or a text
    // gives index 0 and unit 8.
    void storedUnitIsTakenOrReplaced_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("°F") << QVariant(9) << 1 << 9;
        QTest::newRow("°C") << QVariant(8) << 0 << 8;
        QTest::newRow("a pressure unit") << QVariant(11) << 0 << 8;
        QTest::newRow("no unit") << QVariant(-3) << 0 << 8;
        QTest::newRow("text") << QVariant(QStringLiteral("°F")) << 0 << 8;
    }

    void storedUnitIsTakenOrReplaced()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(int, unit);
        // Stored before the rig exists, because the controller takes its settings over while it is
        // being set up; nothing below asks it to load them again.
        QSettings().setValue(Group + "TemperatureUnit", stored);
        // A valid export format beside the unit shows that replacing a bad unit leaves the other
        // setting alone.
        QSettings().setValue(Group + "ExportFormatName", QStringLiteral("CSV"));
        TemperatureRig rig;
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), index);
        QCOMPARE(rig.controller->currentTemperatureUnit(), unit);
        QCOMPARE(rig.temperatureProvider()->temperatureUnit(), unit);
        // The replacement reaches the settings as well: a stored 11 reads back as 8 afterwards.
        QCOMPARE(QSettings().value(Group + "TemperatureUnit").toInt(), unit);
        QCOMPARE(rig.controller->currentExportFormatName(), QStringLiteral("CSV"));
    }

    // Indexes -1 and 2 lie just outside the two-entry list. For them the unit becomes 8, while the
    // index is kept as it was given.
    void unitIndexIsAnnouncedAtEveryCall_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("°F") << 1 << 9;
        QTest::newRow("°C") << 0 << 8;
        QTest::newRow("before the list") << -1 << 8;
        QTest::newRow("after the list") << 2 << 8;
    }

    void unitIndexIsAnnouncedAtEveryCall()
    {
        QFETCH(int, index);
        QFETCH(int, unit);
        // Starting from °F makes the fallback visible, since ending at unit 8 then needs a real
        // change. It also makes the "°F" row a call that changes nothing, yet still has to be
        // announced.
        QSettings().setValue(Group + "TemperatureUnit", 9);
        TemperatureRig rig;
        QSignalSpy announced(rig.controller.get(), &AppletControllerBase::currentUnitChanged);
        QSignalSpy loggersRestarted(rig.temperatureProvider(), &Tamvorin::DataProvider::unitChanged);
        // The second call repeats the same index. Both signals must count up again, so a shortcut
        // for an unchanged index in the setter would fail here.
        for (int call = 1; call <= 2; ++call) {
            rig.controller->setCurrentUnitTemperatureIndex(index);
            QCOMPARE(announced.size(), call);
            QCOMPARE(loggersRestarted.size(), call);
        }
        // The getter returns the index unclamped, so after a call with 2 it gives 2 although the
        // provider uses unit 8.
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), index);
        QCOMPARE(rig.temperatureProvider()->temperatureUnit(), unit);
        QCOMPARE(QSettings().value(Group + "TemperatureUnit").toInt(), unit);
    }

    // What the provider publishes of one value record of the module: its
    // temperature channel (both probes and their difference for the
    // two-channel probe), in the chosen unit.
    void temperatureChannelsOfEachModule_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QList<int>>("statusBytes");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("published");
        const QList<int> valid{1, 1, 1, 1};
        QTest::newRow("probe in °C") << "210" << QList<float>{21.5f, 0, 0, 0} << valid << 0
                                     << QStringList{"0: 21.5 8 [1]"};
        // 21.5 * 1.8 + 32 = 70.7.
        QTest::newRow("probe in °F") << "210" << QList<float>{21.5f, 0, 0, 0} << valid << 1
                                     << QStringList{"0: 70.7 9 [1]"};
        QTest::newRow("humidity module: its temperature only")
                << "280" << QList<float>{45.0f, 22.5f, 10.1f, 0} << valid << 0 << QStringList{"0: 22.5 8 [1]"};
        QTest::newRow("pressure module with temperature")
                << "410" << QList<float>{3.0f, 19.5f, 0, 0} << valid << 0 << QStringList{"0: 19.5 8 [1]"};
        QTest::newRow("flow sensor: the water temperature")
                << "420" << QList<float>{12.0f, 7.5f, 38.2f, 25.0f} << valid << 0 << QStringList{"0: 38.2 8 [1]"};
        QTest::newRow("two probes and their difference")
                << "211" << QList<float>{20.0f, 25.5f, 0, 0} << valid << 0
                << QStringList{"0: 20.0 8 [1]", "1: 25.5 8 [1]", "2: 5.5 8 [1]"};
        // The 32 degree offset cancels out in a difference: 5.5 * 1.8 = 9.9, which equals 77.9 -
        // 68.0. Converting 5.5 like a temperature would give 41.9.
        QTest::newRow("two probes in °F: the difference by the gain alone")
                << "211" << QList<float>{20.0f, 25.5f, 0, 0} << valid << 1
                << QStringList{"0: 68.0 9 [1]", "1: 77.9 9 [1]", "2: 9.9 9 [1]"};
        QTest::newRow("two probes, a falling difference")
                << "211" << QList<float>{60.0f, 48.5f, 0, 0} << valid << 0
                << QStringList{"0: 60.0 8 [1]", "1: 48.5 8 [1]", "2: -11.5 8 [1]"};
        // Status byte 2 is published as status 3, with dashes for the value. The difference takes
        // over both from T1, although T2 itself is valid.
        QTest::newRow("two probes, T1 missing")
                << "211" << QList<float>{20.0f, 25.5f, 0, 0} << QList<int>{2, 1, 1, 1} << 0
                << QStringList{"0: ---- 8 [3]", "1: 25.5 8 [1]", "2: ---- 8 [3]"};
        // Status byte 3 is published as status 2 and keeps its value. The difference is still
        // calculated, but carries the warning on.
        QTest::newRow("two probes, T2 with a warning")
                << "211" << QList<float>{20.0f, 25.5f, 0, 0} << QList<int>{1, 3, 1, 1} << 0
                << QStringList{"0: 20.0 8 [1]", "1: 25.5 8 [2]", "2: 5.5 8 [2]"};
    }

    void temperatureChannelsOfEachModule()
    {
        QFETCH(QString, type);
        QFETCH(QList<float>, values);
        QFETCH(QList<int>, statusBytes);
        QFETCH(int, unitIndex);
        QFETCH(QStringList, published);
        TemperatureRig rig;
        rig.identifyAs(type);
        // The unit is chosen before the sample is taken, so the published rows are already in that
        // unit.
        rig.controller->setCurrentUnitTemperatureIndex(unitIndex);
        // Reads four values and four status bytes by index, so a data row has to supply four of
        // both, padded with 0 or 1 where the module has fewer channels.
        rig.module.setValues(0, {values[0], values[1], values[2], values[3]},
                             {quint8(statusBytes[0]), quint8(statusBytes[1]), quint8(statusBytes[2]),
                              quint8(statusBytes[3])});
        rig.measure();
        QCOMPARE(describe(rig.temperatureProvider()->currentData()), published);
    }

    // T1 is reported missing here, to show that the difference row keeps its full description, a
    // time and the reason for the missing value even when there is nothing to subtract.
    void differenceRowIsNamedAfterBothProbes()
    {
        TemperatureRig rig;
        rig.identifyAs("211");
        rig.module.setValues(0, {20.0f, 25.5f, 0, 0}, {2, 1, 1, 1});
        rig.measure();
        // value(2) would give a default entity if the row were absent; the name check that follows
        // catches that case.
        const MeasurementEntity difference = rig.temperatureProvider()->currentData().value(2);
        QCOMPARE(difference.description.name, QStringLiteral("Temperature difference (T2 - T1)"));
        QCOMPARE(difference.description.title, rig.temperatureProvider()->currentData().value(1).description.title);
        QCOMPARE(difference.description.measurementCategory, 1);
        QCOMPARE(difference.description.id, 9);
        QCOMPARE(difference.info, QStringLiteral("Value Missing"));
        QVERIFY(difference.dateTime.isValid());
    }

    // The provider's stages on hand-made maps: the cases a module does not deliver.
    void differenceOfUnusualProbeValues_data()
    {
        QTest::addColumn<int>("unit1");
        QTest::addColumn<QString>("value1");
        QTest::addColumn<int>("decimals1");
        QTest::addColumn<int>("unit2");
        QTest::addColumn<QString>("value2");
        QTest::addColumn<int>("decimals2");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<int>("differenceUnit");
        QTest::addColumn<int>("status");
        QTest::newRow("different units: no value") << 8 << "20.0" << 1 << 9 << "70.0" << 1 << "" << int(Tamvorin::UNIT_UNKNOWN) << 0;
        // 25.5 - 20.24 = 5.26, shown with the one decimal of T2 as 5.3.
        QTest::newRow("the fewer decimals") << 8 << "20.24" << 2 << 8 << "25.5" << 1 << "5.3" << 8 << 1;
        QTest::newRow("a text that is no number") << 8 << "abc" << 1 << 8 << "25.5" << 1 << "" << 8 << 1;
        QTest::newRow("both in °F") << 9 << "68.0" << 1 << 9 << "77.9" << 1 << "9.9" << 9 << 1;
    }

    void differenceOfUnusualProbeValues()
    {
        QFETCH(int, unit1);
        QFETCH(QString, value1);
        QFETCH(int, decimals1);
        QFETCH(int, unit2);
        QFETCH(QString, value2);
        QFETCH(int, decimals2);
        QFETCH(QString, difference);
        QFETCH(int, differenceUnit);
        QFETCH(int, status);
        TemperatureRig rig;
        rig.identifyAs("211");
        // Builds a valid probe entity with status 1 and sets no time on it.
        const auto entity = [](int unit, const QString &value, int decimals) {
            MeasurementEntity e;
            e.description.unit = unit;
            e.description.precision.setDecimals(decimals);
            e.description.measurementCategory = 1;
            e.value = value;
            e.status = 1;
            return e;
        };
        Tamvorin::MeasurementEntityMultiMap data{{0, entity(unit1, value1, decimals1)},
                                                 {1, entity(unit2, value2, decimals2)}};
        // Called directly on the map, which it extends in place, so the probe texts reach the
        // subtraction exactly as written in the data row.
        rig.temperatureProvider()->addCalculatedValues(data);
        // The row under key 2 is added even when no difference can be formed; only its content
        // tells the cases apart.
        QVERIFY(data.contains(2));
        const MeasurementEntity result = data.value(2);
        QCOMPARE(result.value, difference);
        QCOMPARE(result.description.unit, differenceUnit);
        QCOMPARE(result.status, status);
        if (unit1 != unit2)
            QVERIFY(!result.dateTime.isValid());
    }

    // Two conditions must hold for a difference: the module is type 211, and both keys 0 and 1 are
    // present. Each half of the test breaks one of them.
    void noDifferenceWithoutBothProbes()
    {
        TemperatureRig rig;
        rig.identifyAs("210");
        MeasurementEntity t;
        t.description.unit = 8;
        t.value = QStringLiteral("20.0");
        Tamvorin::MeasurementEntityMultiMap data{{0, t}, {1, t}};
        rig.temperatureProvider()->addCalculatedValues(data);
        QCOMPARE(data.size(), 2); // not the two-channel probe
        rig.identifyAs("211");
        // Leaves T1 alone in the map. The size then has to stay 1, so no row is added under key 2.
        data.remove(1);
        rig.temperatureProvider()->addCalculatedValues(data);
        QCOMPARE(data.size(), 1);
    }

    // Type 420 has its temperature in the third value, and this map ends after the second. The
    // provider then empties the map instead of passing on a value from another channel.
    void moduleWithTooFewValuesGivesNothing()
    {
        TemperatureRig rig;
        rig.identifyAs("420");
        Tamvorin::MeasurementEntityMultiMap data{{0, MeasurementEntity()}, {1, MeasurementEntity()}};
        rig.temperatureProvider()->processDeviceData(data);
        QVERIFY(data.isEmpty());
    }

    // Chart 0 per module and unit; the ranges are given in °C.
    void chartRangeFollowsModuleAndUnit_data()
    {
        QTest::addColumn<QString>("type"); // empty: the module has not named its type
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("secondProbe");
        QTest::newRow("probe °C") << "210" << 0 << -50.0 << 1150.0 << false;
        QTest::newRow("probe °F") << "210" << 1 << -58.0 << 2102.0 << false;
        QTest::newRow("two probes °C") << "211" << 0 << -50.0 << 1150.0 << true;
        QTest::newRow("two probes °F") << "211" << 1 << -58.0 << 2102.0 << true;
        QTest::newRow("humidity module") << "280" << 0 << -40.0 << 80.0 << false;
        QTest::newRow("flow sensor °F") << "421" << 1 << 32.0 << 176.0 << false;
        QTest::newRow("flow sensor") << "420" << 0 << 0.0 << 80.0 << false;
        QTest::newRow("other probe") << "230" << 0 << -50.0 << 400.0 << false;
        QTest::newRow("pressure module") << "410" << 1 << -58.0 << 752.0 << false;
        QTest::newRow("no type yet") << "" << 0 << -50.0 << 400.0 << false;
    }

    void chartRangeFollowsModuleAndUnit()
    {
        QFETCH(QString, type);
        QFETCH(int, unitIndex);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(bool, secondProbe);
        TemperatureRig rig;
        if (!type.isEmpty())
            rig.identifyAs(type);
        rig.controller->setCurrentUnitTemperatureIndex(unitIndex);
        // Created after the type and unit are set, so that it counts only the announcement made by
        // configureGraph(), which has to be exactly one.
        QSignalSpy announced(rig.controller->chartConfigurationDataCollection(),
                             &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        rig.controller->configureGraph();
        QCOMPARE(announced.size(), 1);
        ChartConfigurationData *chart = rig.chart();
        // Ends the test here on a null chart, before the pointer is used below.
        QVERIFY(chart);
        QCOMPARE(chart->index(), 0);
        // The selections are keys of the published rows: 0 is the first or only temperature, and 1
        // on the second axis is the second probe.
        QCOMPARE(chart->axisY1().selections(), QList<int>{0});
        QCOMPARE(chart->axisY1().minimum(), minimum);
        QCOMPARE(chart->axisY1().maximum(), maximum);
        QCOMPARE(rig.controller->chartSettingsType()->isY2AxisActive(), secondProbe);
        if (secondProbe) {
            QCOMPARE(chart->axisY2().selections(), QList<int>{1});
            QCOMPARE(chart->axisY2().minimum(), minimum);
            QCOMPARE(chart->axisY2().maximum(), maximum);
        } else {
            QVERIFY(chart->axisY2().selections().isEmpty());
            // Without a second probe the second axis selects nothing and has the wide range of
            // -100000 to 100000, which does not depend on the unit.
            QCOMPARE(chart->axisY2().minimum(), -100000.0);
            QCOMPARE(chart->axisY2().maximum(), 100000.0);
        }
    }

    // The accepted types here are in the list checked by firstStartOffersCelsiusAndFahrenheit();
    // 333 and 610 are not.
    void temperatureModulesAreCompatible_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("210") << "210" << true;
        QTest::newRow("211") << "211" << true;
        QTest::newRow("250") << "250" << true;
        QTest::newRow("humidity") << "280" << true;
        QTest::newRow("pressure with temperature") << "410" << true;
        QTest::newRow("flow 421") << "421" << true;
        QTest::newRow("pressure 333") << "333" << false;
        QTest::newRow("anode") << "610" << false;
    }

    void temperatureModulesAreCompatible()
    {
        QFETCH(QString, type);
        QFETCH(bool, compatible);
        TemperatureRig rig;
        rig.identifyAs(type);
        QCOMPARE(rig.controller->isCompatibleDevice(), compatible);
    }

    void madeByItsQmlName()
    {
        TemperatureRig rig; // the device provider of the QML-made controller
        // The registrations have to come before the component is created, because the QML text
        // imports TamvorinTypes and names the controller type.
        registerDataViewQmlTypes();
        registerControllerQmlTypes();
        registerMeasurementAppletTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport TamvorinTypes 1.0\nQtObject {\n"
                          "    property QtObject controller: TemperatureAppletController {}\n"
                          "    property string units: controller.allowedTemperatureUnitDescriptionList.join(',')\n"
                          "    property int index: controller.currentUnitTemperatureIndex\n}\n",
                          QUrl());
        // create() hands ownership to the caller. Declared after the engine and the component, the
        // root object is destroyed before them, and the rig goes last.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("units").toString(), QStringLiteral("°C,°F"));
        auto *controller = root->property("controller").value<QObject *>();
        // Calls the setter by name through the meta-object system, as QML would, so it fails if
        // the method is not invokable.
        QVERIFY(QMetaObject::invokeMethod(controller, "setCurrentUnitTemperatureIndex", Q_ARG(int, 1)));
        // The index property is a binding, so it reaches 1 only if the controller emits the
        // property's change signal.
        QCOMPARE(root->property("index").toInt(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestTemperatureAppletController)
#include "tst_temperatureappletcontroller.moc"
