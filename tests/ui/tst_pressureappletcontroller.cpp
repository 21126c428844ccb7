/*
 * Runs a pressure controller against a fake sensor module and checks the unit it takes, stores and
 * announces, the chart range, the zero point packets and the rows handed to the view. PressureRig
 * adds shortcuts to the shared rig, while moduleValues and rows turn short texts into measurement
 * maps and back, so the data tables can state whole results. A case first names the module type,
 * then chooses the unit, then triggers the step it checks. The application settings are shared by
 * the cases, so a stored value must be written before the rig is made.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/MeasurementAppletTypes.h"
#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/pressure/PressureDataProvider.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/applet/WorkflowState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

namespace {

// Holds the trailing slash, so a key name can be appended directly, giving for example
// "PressureAppletController/PressureUnit".
const QString Group = QStringLiteral("PressureAppletController/");

struct PressureRig : SensorModuleRig<PressureAppletController>
{
    PressureDataProvider *pressureProvider() const { return controller->pressureDataProvider(); }

    // The control packets written since the last call, as hex bytes.
    QStringList takePackets()
    {
        QStringList packets;
        // toHex writes lower case with a space between bytes, so the bytes 0x04 0x01 read "04 01"
        // and expected packets must be spelled the same way.
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }

    // Null when the controller has no collection or an empty one, so a case has to check the
    // pointer before it reads the axes.
    ChartConfigurationData *chart() const
    {
        ChartConfigurationDataCollection *collection = controller->chartConfigurationDataCollection();
        return collection && collection->count() > 0 ? collection->at(0) : nullptr;
    }
};

// Device values in order as a module hands them (keyed by display position):
// "value unit" texts, e.g. "12.5 11".
Tamvorin::MeasurementEntityMultiMap moduleValues(const QStringList &values)
{
    Tamvorin::MeasurementEntityMultiMap map;
    for (int i = 0; i < values.size(); ++i) {
        // Both parts are read by index, so a text without its space and unit number would run past
        // the end of the list.
        const QStringList parts = values.at(i).split(u' ');
        Tamvorin::MeasurementEntity entity;
        entity.description.id = 100 + i;
        entity.description.unit = parts.at(1).toInt();
        entity.description.precision.setDecimals(2);
        // The value stays text, which is why a row that needs no conversion is expected with its
        // trailing zeros, as in "1013.00".
        entity.value = parts.at(0);
        entity.status = 1;
        entity.position = i;
        map.insert(i, entity);
    }
    return map;
}

// The rows of the provider as "position:value unit", in key order.
QStringList rows(const Tamvorin::MeasurementEntityMultiMap &data)
{
    QStringList shown;
    // The map iterates by ascending key, so expected lists follow the display positions. Two
    // entities at one position would appear as two rows and fail the comparison, not hide each
    // other.
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        shown << QStringLiteral("%1:%2 %3").arg(it.key()).arg(it.value().value).arg(it.value().description.unit);
    return shown;
}

} // namespace

class TestPressureAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a unit
    // stored by one row cannot decide the start of the next.
    void init() { QSettings().clear(); }

    // With empty settings the controller starts on the first unit of its list, hPa with the number
    // 11, and writes that number back at once. The export format also has a default, PDF, but that
    // one is not written.
    void firstStartOffersThePressureUnitsAndWritesHPa()
    {
        PressureRig rig;
        PressureAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), QStringLiteral("PressureAppletController"));
        QCOMPARE(controller.allowedPressureUnitDescriptionList(),
                 (QStringList{"hPa", "mbar", "kPa", "Pa", "mm H2O", "mm Hg", "bar", "In Hg", "psi"}));
        QCOMPARE(controller.currentUnitPressureIndex(), 0);
        QCOMPARE(rig.pressureProvider()->pressureUnit(), 11);
        QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), 11);
        QCOMPARE(controller.currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QVERIFY(!QSettings().contains(Group + "ExportFormatName"));
        QCOMPARE(controller.compatibleDeviceTypes(),
                 (QStringList{"310", "320", "322", "333", "335", "340", "341", "342", "360", "361", "362", "370",
                              "385", "386", "410"}));
        QCOMPARE(controller.dataProvider(), rig.pressureProvider());
    }

    // The stored value is a unit number, not a list index: 51 selects index 1 and 14 selects index
    // 8.
    void storedUnitIsTakenOrReplaced_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("mbar") << QVariant(51) << 1 << 51;
        QTest::newRow("psi") << QVariant(14) << 8 << 14;
        QTest::newRow("a temperature unit") << QVariant(8) << 0 << 11;
        QTest::newRow("no unit") << QVariant(77) << 0 << 11;
        // The unit's name is not accepted, although "bar" is in the offered list at index 6: the
        // controller starts at index 0 with unit 11.
        QTest::newRow("text") << QVariant(QStringLiteral("bar")) << 0 << 11;
    }

    void storedUnitIsTakenOrReplaced()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(int, unit);
        // Written before the rig exists, because the controller takes up its stored choices when
        // it is made.
        QSettings().setValue(Group + "PressureUnit", stored);
        QSettings().setValue(Group + "ExportFormatName", QStringLiteral("CSV"));
        PressureRig rig;
        QCOMPARE(rig.controller->currentUnitPressureIndex(), index);
        QCOMPARE(rig.controller->currentPressureUnit(), unit);
        QCOMPARE(rig.pressureProvider()->pressureUnit(), unit);
        // A rejected number is replaced in the settings as well: a stored 77 reads 11 once the
        // controller is made.
        QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), unit);
        QCOMPARE(rig.controller->currentExportFormatName(), QStringLiteral("CSV"));
    }

    // The list has nine units, at indexes 0 to 8, so -1 and 9 are the nearest indexes outside it
    // on either side.
    void unitIndexIsAnnouncedAtEveryCall_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("bar") << 6 << 13;
        QTest::newRow("first") << 0 << 11;
        QTest::newRow("before the list") << -1 << 11;
        QTest::newRow("after the list") << 9 << 11;
    }

    void unitIndexIsAnnouncedAtEveryCall()
    {
        QFETCH(int, index);
        QFETCH(int, unit);
        // Starting from mbar makes the choice of index 0 a real change in its first call.
        QSettings().setValue(Group + "PressureUnit", 51);
        PressureRig rig;
        QSignalSpy announced(rig.controller.get(), &AppletControllerBase::currentUnitChanged);
        QSignalSpy loggersRestarted(rig.pressureProvider(), &Tamvorin::DataProvider::unitChanged);
        for (int call = 1; call <= 2; ++call) {
            // With the key removed before each call, finding the unit in the settings afterwards
            // proves that this call wrote it, even when the unit stayed the same.
            QSettings().remove(Group + "PressureUnit");
            rig.controller->setCurrentUnitPressureIndex(index);
            // An index outside the list is kept as given while the unit falls back to hPa: after
            // -1 the index reads -1 and the unit 11.
            QCOMPARE(rig.controller->currentUnitPressureIndex(), index);
            QCOMPARE(rig.pressureProvider()->pressureUnit(), unit);
            QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), unit);
            // Both counts must rise with the second call too, though it repeats the same index, so
            // neither signal may be limited to real changes.
            QCOMPARE(announced.size(), call);
            QCOMPARE(loggersRestarted.size(), call);
        }
    }

    // One row per module type and unit: the Y1 range of chart 0, given in the
    // sensor's unit and shown in the chosen one.
    void chartRangeFollowsModuleAndUnit_data()
    {
        QTest::addColumn<QString>("type"); // empty: the module has not named its type
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("axisUnit");
        // The limits are expected in the chosen unit, but the last column stays the sensor's own
        // unit. The 310 has unit 10 here, the 370 has 13 and the others have 11.
        QTest::newRow("310 Pa") << "310" << 3 << -20.0 << 20.0 << 10;
        // The figures stay at -20 to 20 for this type; a conversion from Pa to hPa would have made
        // them -0.2 to 0.2.
        QTest::newRow("310 hPa, no conversion from Pa") << "310" << 0 << -20.0 << 20.0 << 10;
        QTest::newRow("320 hPa") << "320" << 0 << -180.0 << 180.0 << 11;
        // A converted row: the 322 shares the sensor range of -180 to 180 hPa, and 10 hPa make 1
        // kPa, which gives -18 to 18.
        QTest::newRow("322 kPa") << "322" << 2 << -18.0 << 18.0 << 11;
        QTest::newRow("333 hPa") << "333" << 0 << -1000.0 << 2000.0 << 11;
        QTest::newRow("335 bar") << "335" << 6 << -1.0 << 2.0 << 11;
        QTest::newRow("340 mbar") << "340" << 1 << -1000.0 << 6000.0 << 11;
        QTest::newRow("342 hPa") << "342" << 0 << -1000.0 << 6000.0 << 11;
        QTest::newRow("360 mbar") << "360" << 1 << -1000.0 << 20000.0 << 11;
        QTest::newRow("360 bar") << "360" << 6 << -1.0 << 20.0 << 11;
        QTest::newRow("362 kPa") << "362" << 2 << -100.0 << 2000.0 << 11;
        // Here the sensor's unit is bar, so the conversion runs the other way: -1 to 25 bar times
        // 1000 gives -1000 to 25000 hPa.
        QTest::newRow("370 hPa") << "370" << 0 << -1000.0 << 25000.0 << 13;
        QTest::newRow("370 bar") << "370" << 6 << -1.0 << 25.0 << 13;
        QTest::newRow("410 Pa") << "410" << 3 << -2000.0 << 2000.0 << 11;
        // From here on the type has no range of its own in this table, and a module of another
        // kind or one without a type gets the same -20 to 20.
        QTest::newRow("385 hPa") << "385" << 0 << -20.0 << 20.0 << 11;
        QTest::newRow("386 mbar") << "386" << 1 << -20.0 << 20.0 << 11;
        QTest::newRow("humidity module") << "280" << 0 << -20.0 << 20.0 << 11;
        QTest::newRow("no type yet") << "" << 0 << -20.0 << 20.0 << 11;
    }

    void chartRangeFollowsModuleAndUnit()
    {
        QFETCH(QString, type);
        QFETCH(int, unitIndex);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, axisUnit);
        PressureRig rig;
        if (!type.isEmpty())
            rig.identifyAs(type);
        rig.controller->setCurrentUnitPressureIndex(unitIndex);
        // The spy is made after the type and unit are set, so the single announcement it expects
        // belongs to configureGraph alone.
        QSignalSpy announced(rig.controller->chartConfigurationDataCollection(),
                             &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        rig.controller->configureGraph();
        QCOMPARE(announced.size(), 1);
        ChartConfigurationData *chart = rig.chart();
        QVERIFY(chart);
        QCOMPARE(chart->index(), 0);
        QCOMPARE(chart->axisY1().selections(), QList<int>{0});
        QCOMPARE(chart->axisY1().minimum(), minimum);
        QCOMPARE(chart->axisY1().maximum(), maximum);
        QCOMPARE(chart->axisY1().unit(), axisUnit);
        // The second axis has nothing selected and keeps its wide limits whatever the module or
        // unit, so only Y1 follows the choice.
        QVERIFY(chart->axisY2().selections().isEmpty());
        QCOMPARE(chart->axisY2().minimum(), -100000.0);
        QCOMPARE(chart->axisY2().maximum(), 100000.0);
    }

    void pressureModulesAreCompatible_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("310") << "310" << true;
        QTest::newRow("333") << "333" << true;
        QTest::newRow("385") << "385" << true;
        QTest::newRow("386") << "386" << true;
        QTest::newRow("410") << "410" << true;
        // A number next to a listed one is not enough: 310 is compatible and 311 is not.
        QTest::newRow("311") << "311" << false;
        QTest::newRow("humidity") << "280" << false;
    }

    void pressureModulesAreCompatible()
    {
        QFETCH(QString, type);
        QFETCH(bool, compatible);
        PressureRig rig;
        rig.identifyAs(type);
        QCOMPARE(rig.controller->isCompatible(), compatible);
    }

    // Setting the zero point has three effects at once: a packet goes to the module, the provider
    // starts masking, and the minimum and maximum logs are emptied. A second packet follows when
    // the sound time is over.
    void zeroPointGoesToTheModuleAndTheIndicationReturns()
    {
        PressureRig rig;
        rig.identifyAs(QStringLiteral("333"));
        rig.module.setValues(0, {512.0f, 0, 0, 0}, {1, 0, 0, 0});
        rig.controller->setIsVisible(true);
        rig.measure();
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        // Measuring again in the Measurement state fills both logs. The checks below need rows
        // there, or the later counts of 0 would not show that setZeroPoint emptied them.
        rig.measure();
        Tamvorin::DataProvider *provider = rig.pressureProvider();
        QVERIFY(provider->minimumDataLogger()->loggedData().rowCount() > 0);
        QVERIFY(provider->maximumDataLogger()->loggedData().rowCount() > 0);
        // Discards the packets written during the set-up, so the next call returns only what
        // setZeroPoint sent.
        rig.takePackets();

        rig.controller->setZeroPoint();
        // 12, 1, sound 1, indicator on with 5 and 0, 7, 0xFD, "Z_ZERO".
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("0c 01 10 d0 07 fd 5a 5f 5a 45 52 4f")});
        // The status arguments are the packet's third and fourth bytes in reverse order: 10 d0 in
        // the packet is BcmStatus(0xD0, 0x10).
        QCOMPARE(rig.module.lastWrittenStatus(), Tamvorin::BcmStatus(0xD0, 0x10));
        QVERIFY(provider->isZeroPointMasking());
        QCOMPARE(provider->minimumDataLogger()->loggedData().rowCount(), 0);
        QCOMPARE(provider->maximumDataLogger()->loggedData().rowCount(), 0);

        // One millisecond short of the sound time nothing may have been sent; the last millisecond
        // releases the second packet. As in the first packet, the leading byte is the length, here
        // 4 where the first had 12.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs - 1);
        QVERIFY(rig.takePackets().isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void zeroPointWithoutModuleReachesNoModule()
    {
        PressureRig rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.controller->setZeroPoint();
        // The whole sound time passes before the check, so neither the immediate packet nor the
        // delayed one can go unnoticed. Masking starts all the same, as it does not depend on a
        // module.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs);
        QVERIFY(rig.takePackets().isEmpty());
        QVERIFY(rig.pressureProvider()->isZeroPointMasking());
    }

    void minimumAndMaximumOfThePressureOnly()
    {
        PressureRig rig;
        rig.identifyAs(QStringLiteral("360"));
        Tamvorin::DataProvider *provider = rig.pressureProvider();
        QVERIFY(provider->isMinimumVisible(0));
        QVERIFY(provider->isMaximumVisible(0));
        // Position 0 holds the pressure; the remaining three positions must offer neither value.
        for (int position = 1; position < 4; ++position) {
            QVERIFY(!provider->isMinimumVisible(position));
            QVERIFY(!provider->isMaximumVisible(position));
        }
    }

    // The module's values placed by its type and shown in their units: the
    // pressure in the chosen one, barometric pressure in hPa, temperature in °C.
    void rowsFollowTheModuleType_data()
    {
        QTest::addColumn<QString>("type"); // empty: the module has not named its type
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        // The order is the module's, not the view's: pressure, temperature, barometric pressure
        // and a fourth value that no row below expects to see.
        const QStringList four{"12.50 11", "21.00 8", "1013.00 11", "7.00 11"};
        QTest::newRow("310: the pressure only, chosen unit") << "310" << 3 << four << QStringList{"0:1250 10"};
        // The rows are rearranged: the third value becomes row 1 and the second becomes row 2.
        // Only the pressure takes the chosen unit, 12.50 hPa times 100 giving 1250 Pa.
        QTest::newRow("410: three rows, only the pressure converted")
                << "410" << 3 << four << QStringList{"0:1250 10", "1:1013.00 11", "2:21.00 8"};
        QTest::newRow("333 in Pa: the barometric row stays in hPa")
                << "333" << 3 << four << QStringList{"0:1250 10", "1:1013.00 11"};
        QTest::newRow("335 in hPa") << "335" << 0 << four << QStringList{"0:12.50 11", "1:1013.00 11"};
        // The barometric row comes from the third value, which is absent here, so it is left out
        // and the temperature does not move up into its place.
        QTest::newRow("333 with two values: the rows it has") << "333" << 0 << four.mid(0, 2)
                                                              << QStringList{"0:12.50 11"};
        // Rows keep their positions when one is missing: the temperature stays at 2 and position 1
        // remains empty.
        QTest::newRow("410 with two values") << "410" << 0 << four.mid(0, 2)
                                             << QStringList{"0:12.50 11", "2:21.00 8"};
        QTest::newRow("410 without values") << "410" << 0 << QStringList{} << QStringList{};
        // Only the first value is shown for this type. The figure is unchanged because 1 hPa
        // equals 1 mbar; just the unit number turns from 11 to 51.
        QTest::newRow("385: another module") << "385" << 1 << four << QStringList{"0:12.50 51"};
        QTest::newRow("no type yet") << "" << 0 << four << QStringList{"0:12.50 11"};
    }

    void rowsFollowTheModuleType()
    {
        QFETCH(QString, type);
        QFETCH(int, unitIndex);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        PressureRig rig;
        if (!type.isEmpty())
            rig.identifyAs(type);
        QCOMPARE(rig.pressureProvider()->deviceTypeCode(), type);
        rig.controller->setCurrentUnitPressureIndex(unitIndex);
        // The values go straight into the provider without passing through the fake module, so
        // this case tests the placing and conversion alone.
        rig.pressureProvider()->onLocalMeasurementDataChanged(moduleValues(values));
        QCOMPARE(rows(rig.pressureProvider()->currentData()), expected);
    }

    // The whole road from the module: a 333 module's first and third value
    // reach the view, its second and fourth do not.
    void moduleValuesReachTheRows()
    {
        PressureRig rig;
        rig.identifyAs(QStringLiteral("333"));
        rig.controller->setCurrentUnitPressureIndex(3); // Pa
        rig.module.setValues(0, {12.5f, 21.0f, 1013.0f, 7.0f}, {1, 1, 1, 1});
        // Made after the unit change, so the one publication counted below comes from the
        // measurement.
        QSignalSpy published(rig.pressureProvider(), &Tamvorin::DataProvider::dataChanged);
        rig.measure();
        QCOMPARE(published.size(), 1);
        const Tamvorin::MeasurementEntityMultiMap data = rig.pressureProvider()->currentData();
        QCOMPARE(data.keys(), (QList<int>{0, 1}));
        QCOMPARE(data.value(0).description.unit, 10);
        QCOMPARE(data.value(1).description.unit, 11);
        // 1013 and not 21 shows that row 1 was taken from the module's third value. It is compared
        // as a number, so the text format does not matter.
        QCOMPARE(data.value(1).value.toDouble(), 1013.0);
    }

    void madeByItsQmlName()
    {
        PressureRig rig; // the device provider of the QML-made controller
        registerDataViewQmlTypes();
        registerControllerQmlTypes();
        registerMeasurementAppletTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport TamvorinTypes 1.0\nQtObject {\n"
                          "    property QtObject controller: PressureAppletController {}\n"
                          "    property string units: controller.allowedPressureUnitDescriptionList.join(',')\n"
                          "    property int index: controller.currentUnitPressureIndex\n}\n",
                          QUrl());
        // Held by a pointer declared after the engine, so the root object and its controller are
        // gone before the engine is destroyed.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("units").toString(), QStringLiteral("hPa,mbar,kPa,Pa,mm H2O,mm Hg,bar,In Hg,psi"));
        auto *controller = root->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(controller, "setCurrentUnitPressureIndex", Q_ARG(int, 1)));
        // The QML binding has to be evaluated again for this to read 1. Without a change signal on
        // the index property it would still show the 0 read at creation.
        QCOMPARE(root->property("index").toInt(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestPressureAppletController)
#include "tst_pressureappletcontroller.moc"
