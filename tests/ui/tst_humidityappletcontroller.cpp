/*
 * Follows the temperature unit of a humidity applet controller from the settings to the provider
 * and the chart ranges, along with compatibility, workflow steps and visible extremes. The
 * controller turns the stored number into a list position while it is being built, so a test has
 * to store its settings before it creates the rig. The setter goes the other way, from position to
 * unit, and writes the number back. Chart tests choose the unit first and then call
 * configureGraph. The last test takes its module from the demo transport, with time moved by hand.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/humidity/HumidityAppletController.h"
#include "applets/measurement/humidity/HumidityDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/connection/ConnectionDemo.h"
#include "core/device/DeviceQorbs.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

// Lets the enum be held in a QVariant, the form in which QSignalSpy records signal arguments.
Q_DECLARE_METATYPE(Tamvorin::WorkflowState::WorkflowStateType)

namespace {

const QString Group = QStringLiteral("HumidityAppletController");

// Asks the settings and not the controller, so it shows what was really stored. A missing key
// gives an invalid QVariant, which matches no expected number.
QVariant stored(const QString &key)
{
    return QSettings().value(Group + QLatin1Char('/') + key);
}

// Writes past the controller, standing for a value left by an earlier run.
void store(const QString &key, const QVariant &value)
{
    QSettings().setValue(Group + QLatin1Char('/') + key, value);
}

using Rig = SensorModuleRig<HumidityAppletController>;

// Chart 0 as "y1 min..max [selections] | y2 min..max [selections]".
QString chartText(const AppletControllerBase &controller)
{
    ChartConfigurationDataCollection *collection = controller.chartConfigurationDataCollection();
    // A missing or empty collection gives a text that no expected chart equals, so the comparison
    // fails readably instead of reading a chart that does not exist.
    if (!collection || collection->count() == 0)
        return QStringLiteral("<no chart>");
    const ChartConfigurationData *chart = collection->at(0);
    auto axisText = [](const AxisConfigurationData &axis) {
        QStringList selections;
        for (int selection : axis.selections())
            selections << QString::number(selection);
        // Whole numbers appear without decimals: a range of 0.0 to 100.0 with selection 0 becomes
        // "0..100 [0]". Units are not part of the text and are compared separately.
        return QStringLiteral("%1..%2 [%3]")
                .arg(axis.minimum())
                .arg(axis.maximum())
                .arg(selections.join(QLatin1Char(',')));
    };
    return QString::number(chart->index()) + QLatin1Char(' ') + axisText(chart->axisY1()) + QStringLiteral(" | ")
        + axisText(chart->axisY2());
}

} // namespace

class TestHumidityAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row as well; otherwise the unit stored by one row would decide how the next
    // one starts.
    void init() { QSettings().clear(); }

    // The default unit is stored at once as number 8, whereas the default export format is merely
    // held and its key stays absent.
    void firstStartWritesTheDefaultUnit()
    {
        Rig rig;
        HumidityAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), Group);
        QCOMPARE(controller.compatibleDeviceTypes(), (QStringList{"280", "136"}));
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(controller.currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(controller.allowedTemperatureUnitDescriptionList(), (QStringList{QStringLiteral("°C"), QStringLiteral("°F")}));
        QCOMPARE(controller.currentUnitTemperatureIndex(), 0);
        QCOMPARE(stored(QStringLiteral("TemperatureUnit")), QVariant(8));
        QVERIFY(!QSettings().contains(Group + QStringLiteral("/ExportFormatName")));
        QCOMPARE(controller.humidityDataProvider()->temperatureUnit(), 8);
        QCOMPARE(controller.dataProvider(), controller.humidityDataProvider());
        // The temperatures have their own axis from the start.
        QVERIFY(controller.chartSettingsType()->isY2AxisActive());
    }

    // Numbers 8 and 9 are °C and °F, at positions 0 and 1. A number that belongs to another
    // quantity, an unknown number and a text all end as °C.
    void storedUnitIsTakenOrReplaced_data()
    {
        QTest::addColumn<QVariant>("storedUnit");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("°F") << QVariant(9) << 1 << 9;
        QTest::newRow("°C") << QVariant(8) << 0 << 8;
        QTest::newRow("a pressure unit") << QVariant(11) << 0 << 8;
        QTest::newRow("no unit") << QVariant(200) << 0 << 8;
        QTest::newRow("no number") << QVariant(QStringLiteral("warm")) << 0 << 8;
    }

    void storedUnitIsTakenOrReplaced()
    {
        QFETCH(QVariant, storedUnit);
        QFETCH(int, index);
        QFETCH(int, unit);
        // Has to come before the rig, whose controller reads the unit while it is being built.
        store(QStringLiteral("TemperatureUnit"), storedUnit);
        Rig rig;
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), index);
        QCOMPARE(rig.controller->currentTemperatureUnit(), unit);
        QCOMPARE(rig.controller->humidityDataProvider()->temperatureUnit(), unit);
        // The setting itself is corrected too: after 11, 200 or "warm" it holds 8, so the next
        // start finds a usable unit.
        QCOMPARE(stored(QStringLiteral("TemperatureUnit")).toInt(), unit);
    }

    void storedExportFormatIsTaken()
    {
        store(QStringLiteral("ExportFormatName"), QStringLiteral("CSV"));
        Rig rig;
        QCOMPARE(rig.controller->currentExportFormatName(), QStringLiteral("CSV"));
    }

    void indexSetterWritesAndSignalsOnEveryCall()
    {
        Rig rig;
        HumidityAppletController &controller = *rig.controller;
        QSignalSpy unitSignals(&controller, &AppletControllerBase::currentUnitChanged);
        QSignalSpy providerUnits(controller.humidityDataProvider(), &Tamvorin::DataProvider::unitChanged);

        controller.setCurrentUnitTemperatureIndex(1);
        QCOMPARE(stored(QStringLiteral("TemperatureUnit")), QVariant(9));
        // Removing the key makes the second write visible. If the setter skipped an unchanged
        // position, the key would stay absent.
        QSettings().remove(Group + QStringLiteral("/TemperatureUnit"));
        controller.setCurrentUnitTemperatureIndex(1);
        QCOMPARE(stored(QStringLiteral("TemperatureUnit")), QVariant(9));
        // The same position twice still gives two signals from the controller and two from the
        // provider.
        QCOMPARE(unitSignals.size(), 2);
        QCOMPARE(providerUnits.size(), 2);
        QCOMPARE(controller.humidityDataProvider()->temperatureUnit(), 9);

        // Outside the list the position stays as given and the unit is °C.
        for (int index : {2, -1}) {
            controller.setCurrentUnitTemperatureIndex(index);
            QCOMPARE(controller.currentUnitTemperatureIndex(), index);
            QCOMPARE(controller.currentTemperatureUnit(), 8);
            QCOMPARE(stored(QStringLiteral("TemperatureUnit")), QVariant(8));
        }
        // The two calls outside the list signal like the others: 2 + 2 = 4.
        QCOMPARE(unitSignals.size(), 4);
    }

    // The upper end of 125 °C becomes 125 * 9 / 5 + 32 = 257 °F, while -40 reads the same on both
    // scales, so just the maximum changes. Position 7 is outside the list and falls back to °C,
    // hence 125. The humidity axis stays at 0 to 100 in each row.
    void chartRangesFollowTheTemperatureUnit_data()
    {
        QTest::addColumn<QString>("sensorType");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("chart");
        // The module's type does not change the ranges.
        QTest::newRow("280 °C") << "280" << 0 << "0 0..100 [0] | -40..125 [1,2]";
        QTest::newRow("280 °F") << "280" << 1 << "0 0..100 [0] | -40..257 [1,2]";
        QTest::newRow("136 °C") << "136" << 0 << "0 0..100 [0] | -40..125 [1,2]";
        QTest::newRow("136 °F") << "136" << 1 << "0 0..100 [0] | -40..257 [1,2]";
        QTest::newRow("other module °F") << "333" << 1 << "0 0..100 [0] | -40..257 [1,2]";
        QTest::newRow("unit outside the list") << "280" << 7 << "0 0..100 [0] | -40..125 [1,2]";
    }

    void chartRangesFollowTheTemperatureUnit()
    {
        QFETCH(QString, sensorType);
        QFETCH(int, unitIndex);
        QFETCH(QString, chart);
        Rig rig;
        rig.identifyAs(sensorType);
        rig.controller->setCurrentUnitTemperatureIndex(unitIndex);
        // Created after the unit is set, so the one signal expected below comes from
        // configureGraph.
        QSignalSpy announced(rig.controller->chartConfigurationDataCollection(),
                             &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        rig.controller->configureGraph();
        QCOMPARE(chartText(*rig.controller), chart);
        QCOMPARE(announced.size(), 1);
        const ChartConfigurationData *data = rig.controller->chartConfigurationDataCollection()->at(0);
        QCOMPARE(data->axisY1().unit(), 1);
        // The second axis carries unit 8 in the °F rows as well; the choice of unit shows in its
        // range.
        QCOMPARE(data->axisY2().unit(), 8);
        QVERIFY(!data->axisY1().isQuantityGroupSelection());
        // configureGraph leaves the second axis as the constructor set it.
        QVERIFY(rig.controller->chartSettingsType()->isY2AxisActive());
    }

    // Type 110, which the gas leakage applet accepts, is refused here, so that module suits just
    // one of the two applets.
    void onlyHumidityModulesAreCompatible_data()
    {
        QTest::addColumn<QString>("sensorType");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("280") << "280" << true;
        QTest::newRow("136") << "136" << true;
        QTest::newRow("gas 110") << "110" << false;
        QTest::newRow("pressure 333") << "333" << false;
    }

    void onlyHumidityModulesAreCompatible()
    {
        QFETCH(QString, sensorType);
        QFETCH(bool, compatible);
        Rig rig;
        rig.identifyAs(sensorType);
        QCOMPARE(rig.controller->isCompatible(), compatible);
    }

    // Each step is compared in the controller and in the provider before the next one is set, so a
    // provider that lags behind is noticed. None comes last, as leaving the workflow has to reach
    // the provider too.
    void workflowStepReachesTheProvider()
    {
        Rig rig;
        HumidityDataProvider *provider = rig.controller->humidityDataProvider();
        QSignalSpy steps(rig.controller.get(), &AppletControllerBase::workflowStateChanged);
        for (WorkflowState::WorkflowStateType state :
             {WorkflowState::Settings, WorkflowState::Measurement, WorkflowState::PostMeasurement, WorkflowState::None}) {
            rig.controller->setWorkflowState(state);
            QCOMPARE(rig.controller->workflowState(), state);
            QCOMPARE(provider->workflowState(), state);
        }
        QCOMPARE(steps.size(), 4);
    }

    // Unlike the gas leakage applet, which hides the minimum at index 0, this one hides no extreme
    // of its four values.
    void allFourValuesShowMinimumAndMaximum()
    {
        Rig rig;
        rig.identifyAs(QStringLiteral("280"));
        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(provider->isMinimumVisible(i));
            QVERIFY(provider->isMaximumVisible(i));
        }
    }

    // Demo module "3" is a humidity module (type 280): the humidity applet
    // takes it and charts it, the gas-leakage applet does not.
    void demoHumidityModuleSuitsTheHumidityApplet()
    {
        // The demo transport and its time outlive the device the rig's
        // provider makes on it.
        TamvorinTest::ManualScheduler time;
        // The clock takes its time from the scheduler, so one advance() moves timers and clock
        // readings together.
        TamvorinTest::ManualClock clock(&time);
        Tamvorin::ConnectionDemo demo;
        demo.setScheduler(&time);
        // The lambda holds a reference to the clock, which therefore has to be declared before the
        // demo and so is destroyed after it.
        demo.setClock([&clock]() { return clock.now(); });
        ControllerTestRig<HumidityAppletController> rig;
        // A second applet beside the rig's own. It gets to see the same module, which allows the
        // two answers on compatibility to be compared.
        GasLeakageAppletController gas;
        gas.setScheduler(&rig.scheduler);

        demo.queueSearchDevices();
        // Search results are there only after this delay, and with a manual scheduler no time
        // passes unless the test moves it.
        time.advance(Tamvorin::ConnectionDemo::SearchDelayMs);
        Tamvorin::SearchResult module;
        for (const Tamvorin::SearchResult &result : demo.searchResultList()) {
            if (result.address == QLatin1String("3"))
                module = result;
        }
        // If the demo offers no module "3", the result still has its default address and the test
        // ends here, before a device is made from it.
        QCOMPARE(module.address, QStringLiteral("3"));
        rig.provider.createDevice(module);
        Tamvorin::Device *device = rig.provider.device();
        // The device has to share the demo's scheduler and clock before it connects; on another
        // time source its timers would not move with the advance() below.
        device->setScheduler(&time);
        device->setClock(&clock);
        device->connectDevice();
        // Enough manual time for connecting, identification and the first data, which the
        // following checks presume.
        time.advance(5000);

        QVERIFY(rig.controller->isConnected());
        QCOMPARE(rig.controller->deviceTypeId(), QStringLiteral("280"));
        QVERIFY(rig.controller->hasDeviceData());
        QVERIFY(rig.controller->isCompatible());
        // The gas leakage applet does have data, so its refusal comes from the module type 280 and
        // not from a missing module.
        QVERIFY(gas.hasDeviceData());
        QVERIFY(!gas.isCompatible());

        // Repeats the °F case with a type that came from the demo module itself and not from
        // identifyAs; the upper end is again 257.
        rig.controller->setCurrentUnitTemperatureIndex(1);
        rig.controller->configureGraph();
        QCOMPARE(chartText(*rig.controller), QStringLiteral("0 0..100 [0] | -40..257 [1,2]"));
    }
};

// The .moc include below belongs to the test class, which uses Q_OBJECT in a .cpp file and would
// not link without it.
TAMVORIN_TEST_GUILESS_MAIN(TestHumidityAppletController)
#include "tst_humidityappletcontroller.moc"
