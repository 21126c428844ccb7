/*
 * Drives an AppletControllerBase through a rig whose device, header, values and scheduler the
 * tests operate by hand, and checks its settings, device flags, workflow, hold state, charts and
 * project texts. The usual path is to select and connect a device, deliver its header, show the
 * controller and deliver values, which brings the workflow to Settings; from there the tests step
 * it on with a success or failure flag. Tests share the QSettings store, which is cleared before
 * each run, and the services registered in AppletControllerServices, which the tests that set them
 * reset to null at their end.
 */
#include "TestEnvironment.h"

#include "ChartTestHelpers.h"
#include "ControllerTestRig.h"
#include "FakeApplicationController.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/AppletControllerServices.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Rig = ControllerTestRig<AppletControllerBase>;

// Lets the enumeration travel in a QVariant, which the test data columns and the recorded signal
// arguments of the workflow test rely on.
Q_DECLARE_METATYPE(Tamvorin::WorkflowState::WorkflowStateType)

namespace {

// A controller with a device that delivers data, visible, in Settings.
void bringToSettings(Rig &rig)
{
    // The header has to come before the values: without it the device is not compatible, and
    // values of an incompatible device count as empty. Showing and delivering values may swap
    // places, since showing a controller that already has data also leads to Settings.
    rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Unspecified);
    rig.connectDevice(true);
    rig.deliverHeader();
    rig.controller->setIsVisible(true);
    rig.deliverValues();
}

// Counts the calls that arrive through the device's signal and then forwards them, so the base
// class still updates its flags. It shows that the connection reaches an override and that it
// exists only once.
class RecordingController : public AppletControllerBase
{
public:
    void onMeasurementDataChanged(Tamvorin::MeasurementEntityMultiHash data) override
    {
        ++measurementUpdates;
        AppletControllerBase::onMeasurementDataChanged(data);
    }
    // Counts calls, not accepted values: it goes up before the base class decides whether the data
    // is usable.
    int measurementUpdates = 0;
};

// Keeps each provider it is handed, null included, so a test can check the whole sequence of calls
// and not just the last one.
struct FakeMeasurementDataController : MeasurementDataControllerInterface
{
    void setDataProvider(Tamvorin::DataProvider *dataProvider) override { providers.append(dataProvider); }
    // On an empty list the index is -1, for which QList::value() returns a default-constructed
    // element, here a null pointer.
    Tamvorin::DataProvider *dataProvider() const override { return providers.value(providers.size() - 1); }
    QList<Tamvorin::DataProvider *> providers;
};

// Holds plain pointers that it does not own; the test keeps the room and the inspection alive.
// Null stands for nothing selected.
struct FakeProjectSelection : ProjectSelectionInterface
{
    Tamvorin::MeasLocationType *currentRoom() const override { return room; }
    Tamvorin::InspectionType *currentInspection() const override { return inspection; }
    Tamvorin::MeasLocationType *room = nullptr;
    Tamvorin::InspectionType *inspection = nullptr;
};

} // namespace

class TestAppletControllerBase : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. Several tests require the store to be completely
    // empty at their end, so a single leftover key would make them fail.
    void init() { QSettings().clear(); }

    // --- construction and settings ------------------------------------------------

    void controllerFromQmlStartsWithItsDefaults()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        QCOMPARE(c.objectName(), QStringLiteral("DefaultAppletController"));
        QCOMPARE(int(c.compatibleSelectableDevice()), 5);
        QCOMPARE(c.compatibleDeviceNames(), QStringList{QStringLiteral("No Restrictions")});
        QCOMPARE(c.currentExportFormatName(), QStringLiteral("PDF"));
        QVERIFY(c.enableReportTableLayout());
        // With the interval of one second checked next, 28800 values span eight hours.
        QCOMPARE(c.graphMaxMeasurementValues(), 28800);
        QCOMPARE(c.graphMeasurementTimeInterval(), 1);
        QCOMPARE(c.dataProvider()->dataLogger()->loggingInterval(), QTime(0, 0, 1));
        QCOMPARE(c.workflowState(), WorkflowState::None);
        QVERIFY(!c.useLocalDeviceProvider());
        QCOMPARE(c.deviceProvider(), &rig.provider);
        QCOMPARE(c.chartSettingsList().size(), 1);
        QVERIFY(c.chartSettingsType());
        QCOMPARE(c.chartConfigurationType()->chartSettings(), c.chartSettingsType());
        // These objects are read by property name, the way QML reaches them, so renaming or
        // dropping a property fails here even if the C++ getters still work.
        QCOMPARE(c.property("chartSettings").value<ChartSettingsType *>(), c.chartSettingsType());
        QCOMPARE(c.property("chartConfiguration").value<ChartConfigurationType *>(), c.chartConfigurationType());
        QCOMPARE(c.property("dataViewInterface").value<DataViewInterface *>()->dataProvider(), c.dataProvider());
        QCOMPARE(c.property("editableDataViewInterface").value<EditableDataViewInterface *>()->dataProvider(), nullptr);
        QVERIFY(c.exportFormatNames().isEmpty());
        // QCOMPARE wants both sides to have the same type, hence the unsigned 64-bit literal.
        QCOMPARE(c.currentMeasurementTime(), 0ull);
        QCOMPARE(c.deviceData(), nullptr);
        // Checked last, after the getters have run, so a getter that wrote its default value back
        // to the settings would be caught.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void localDeviceProviderIsOwnedByTheController()
    {
        QPointer<Tamvorin::DeviceProvider> local;
        {
            // The rig ends with this block and takes the controller with it. The QPointer turns
            // null only if the local provider was really deleted by then.
            Rig rig(true);
            QVERIFY(rig.controller->useLocalDeviceProvider());
            QVERIFY(rig.controller->deviceProvider() != &rig.provider);
            local = rig.controller->deviceProvider();
        }
        QVERIFY(local.isNull());
    }

    // The controller keeps its default object name here. The name is also the settings group, and
    // under the default name the setters change memory only, whereas a controller with a name of
    // its own stores the same properties.
    void defaultControllerNeverWritesItsSettings()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsGraphAdvancedModeActive(true);
        c.setGraphMaxMeasurementValues(100);
        c.setGraphMeasurementTimeInterval(5);
        c.setGraphMinRangeX(1.0);
        c.setGraphMaxRangeX(2.0);
        c.setGraphMinX(3.0);
        c.setGraphMaxX(4.0);
        c.setIsCustomerSignatureRequested(true);
        c.setExpertMode(true);
        c.setCurrentExportFormatName(QStringLiteral("CSV"));
        c.chartConfigurationType()->insertChartSettingsInCollection(1);
        c.chartSettingsType()->setCurrentMaxY1(9.0);
        c.setIsVisible(true);
        c.setWorkflowState(WorkflowState::Settings);
        // Advances the scheduler by two seconds before looking at the store, so that a write put
        // off until later would show up as well.
        rig.scheduler.advance(2000);
        QVERIFY2(QSettings().allKeys().isEmpty(), qPrintable(QSettings().allKeys().join(", ")));
        // The values live in memory.
        QCOMPARE(c.graphMaxMeasurementValues(), 100);
        QCOMPARE(c.graphMaxX(), 4.0);
        QVERIFY(c.isCustomerSignatureRequested());
        QVERIFY(c.expertMode());
        QCOMPARE(c.currentExportFormatName(), QStringLiteral("CSV"));
        // The interval is a number of seconds: the 5 set above reaches the logger as QTime(0, 0,
        // 5).
        QCOMPARE(c.dataProvider()->dataLogger()->loggingInterval(), QTime(0, 0, 5));
    }

    // Property and key are listed separately because they do not always match:
    // isGraphAdvancedModeActive is stored without its prefix, while the signature flag keeps it.
    // Each value has to differ from the default, or the last check, that another applet does not
    // see it, would fail. That is why the maximum is 3600 and not 28800.
    void graphSettingsPersistInTheControllersGroup_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("advanced mode") << QByteArray("isGraphAdvancedModeActive") << "GraphAdvancedModeActive" << QVariant(true);
        QTest::newRow("max values") << QByteArray("graphMaxMeasurementValues") << "GraphMaxMeasurementValues" << QVariant(3600);
        QTest::newRow("interval") << QByteArray("graphMeasurementTimeInterval") << "GraphMeasurementTimeInterval" << QVariant(10);
        QTest::newRow("min range") << QByteArray("graphMinRangeX") << "GraphMinRangeX" << QVariant(-1.5);
        QTest::newRow("max range") << QByteArray("graphMaxRangeX") << "GraphMaxRangeX" << QVariant(99.5);
        QTest::newRow("min x") << QByteArray("graphMinX") << "GraphMinX" << QVariant(2.25);
        QTest::newRow("max x") << QByteArray("graphMaxX") << "GraphMaxX" << QVariant(120.0);
        QTest::newRow("signature") << QByteArray("isCustomerSignatureRequested") << "IsCustomerSignatureRequested" << QVariant(true);
    }

    void graphSettingsPersistInTheControllersGroup()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            // This controller is destroyed before the next one reads, so the value can only have
            // come from the settings.
            Rig rig;
            // The name has to be set before the property is written, because it selects the group
            // and the default name stores nothing.
            rig.controller->setObjectName(QStringLiteral("PressureAppletController"));
            QVERIFY(rig.controller->setProperty(property.constData(), value));
            // Compared as text, since QSettings may return a stored number or bool as a string,
            // depending on its format.
            QCOMPARE(QSettings().value(QStringLiteral("PressureAppletController/") + key).toString(), value.toString());
        }
        Rig again;
        again.controller->setObjectName(QStringLiteral("PressureAppletController"));
        QCOMPARE(again.controller->property(property.constData()).toString(), value.toString());
        // Another applet keeps its own value.
        Rig other;
        other.controller->setObjectName(QStringLiteral("TemperatureAppletController"));
        QVERIFY(other.controller->property(property.constData()).toString() != value.toString());
    }

    // The graph setters do not compare with the old value. A slot that writes the property back
    // from this signal would therefore be called again and again.
    void everyGraphWriteSignalsAlsoWithAnUnchangedValue()
    {
        Rig rig;
        QSignalSpy changed(rig.controller.get(), &AppletControllerBase::graphMaxXChanged);
        rig.controller->setGraphMaxX(1.0);
        rig.controller->setGraphMaxX(1.0);
        QCOMPARE(changed.size(), 2);
    }

    // The logger takes the interval from the setter only. With 7 in the store the getter reports 7
    // while the logger stays at its initial second; setting 5 moves the logger to five seconds and
    // sends one signal carrying 5.
    void readingTheIntervalLeavesTheLoggerAlone()
    {
        QSettings().setValue(QStringLiteral("PressureAppletController/GraphMeasurementTimeInterval"), 7);
        Rig rig;
        rig.controller->setObjectName(QStringLiteral("PressureAppletController"));
        QCOMPARE(rig.controller->graphMeasurementTimeInterval(), 7);
        QCOMPARE(rig.controller->dataProvider()->dataLogger()->loggingInterval(), QTime(0, 0, 1));
        QSignalSpy changed(rig.controller.get(), &AppletControllerBase::graphMeasurementTimeIntervalChanged);
        rig.controller->setGraphMeasurementTimeInterval(5);
        QCOMPARE(rig.controller->dataProvider()->dataLogger()->loggingInterval(), QTime(0, 0, 5));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 5);
    }

    // A key that exists but cannot be converted gives zero, not the default: the maximum number of
    // values reads as 0 here and not as 28800.
    void unconvertibleStoredGraphValuesReadAsZero()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("PressureAppletController/GraphMaxMeasurementValues"), QStringLiteral("many"));
        settings.setValue(QStringLiteral("PressureAppletController/GraphMaxX"), QStringLiteral("far"));
        settings.setValue(QStringLiteral("PressureAppletController/GraphAdvancedModeActive"), QStringLiteral("maybe"));
        settings.sync();
        Rig rig;
        rig.controller->setObjectName(QStringLiteral("PressureAppletController"));
        QCOMPARE(rig.controller->graphMaxMeasurementValues(), 0);
        QCOMPARE(rig.controller->graphMaxX(), 0.0);
        // QVariant::toBool() alone would not give this result, as it takes any string except an
        // empty one, "0" and "false" for true. Keep that in mind when changing how the flag is
        // read.
        QVERIFY(!rig.controller->isGraphAdvancedModeActive());
    }

    // Writing the property changes memory only and signals only a real change, so two writes of
    // true give one signal. The invokable stores the value and signals even when it is unchanged,
    // which brings the count to two.
    void expertModeIsStoredOnlyByItsInvokable()
    {
        Rig rig;
        rig.controller->setObjectName(QStringLiteral("PressureAppletController"));
        QSignalSpy changed(rig.controller.get(), &AppletControllerBase::expertModeChanged);
        rig.controller->setProperty("expertMode", true);
        QVERIFY(!QSettings().contains(QStringLiteral("PressureAppletController/ExpertMode")));
        rig.controller->setProperty("expertMode", true);
        QCOMPARE(changed.size(), 1);
        rig.controller->setExpertMode(true);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(QSettings().value(QStringLiteral("PressureAppletController/ExpertMode")).toBool(), true);
    }

    void exportFormatIsStoredWhenItChanges()
    {
        Rig rig;
        rig.controller->setObjectName(QStringLiteral("PressureAppletController"));
        QSignalSpy changed(rig.controller.get(), &AppletControllerBase::currentExportFormatNameChanged);
        // PDF is the default, so this is no change: nothing is announced and nothing is written.
        rig.controller->setCurrentExportFormatName(QStringLiteral("PDF"));
        QVERIFY(changed.isEmpty());
        QVERIFY(QSettings().allKeys().isEmpty() || !QSettings().contains("PressureAppletController/ExportFormatName"));
        rig.controller->setCurrentExportFormatName(QStringLiteral("CSV"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("PressureAppletController/ExportFormatName")).toString(),
                 QStringLiteral("CSV"));
    }

    void plainSettersSignalOnlyOnChange()
    {
        Rig rig;
        QSignalSpy running(rig.controller.get(), &AppletControllerBase::isRunningChanged);
        QSignalSpy time(rig.controller.get(), &AppletControllerBase::currentMeasurementTimeChanged);
        QSignalSpy layout(rig.controller.get(), &AppletControllerBase::enableReportTableLayoutChanged);
        rig.controller->setIsRunning(true);
        rig.controller->setIsRunning(true);
        rig.controller->setCurrentMeasurementTime(5);
        rig.controller->setCurrentMeasurementTime(5);
        rig.controller->setEnableReportTableLayout(true);
        rig.controller->setEnableReportTableLayout(true);
        QCOMPARE(running.size(), 1);
        QCOMPARE(time.size(), 1);
        // This setter differs from the two above. The layout flag is already true by default, so
        // neither call changes it, yet both are announced.
        QCOMPARE(layout.size(), 2);
    }

    void applicationControllerOfAnotherKindIsNotKept()
    {
        Rig rig;
        QObject stranger;
        rig.controller->setApplicationController(QVariant::fromValue(&stranger));
        QCOMPARE(rig.controller->applicationController(), nullptr);
        FakeApplicationController application(TamvorinTest::homePath());
        // The explicit QObject pointer type matters: fromValue() would otherwise store the pointer
        // under its own class, unlike the first case, which passes a plain QObject pointer. Both
        // variants thus hold the same type, and only the object's real class decides whether it is
        // kept.
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        QCOMPARE(rig.controller->applicationController(), &application);
    }

    // --- device binding -----------------------------------------------------------

    void flagsFollowTheInstrument()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        QSignalSpy typeId(&c, &AppletControllerBase::deviceTypeIdChanged);
        rig.connectDevice(true);
        QVERIFY(c.isConnected());
        rig.deliverHeader();
        QVERIFY(c.hasDeviceData());
        QVERIFY(c.isCompatible());
        // The spy was created after the device was selected, so this is the single announcement
        // from connecting and receiving the header together.
        QCOMPARE(typeId.size(), 1);
        c.setIsVisible(true);
        rig.deliverValues();
        QVERIFY(c.hasMeasurementData());

        rig.connectDevice(false);
        QVERIFY(!c.isConnected());
        QVERIFY(!c.isCompatible());
        QVERIFY(!c.hasMeasurementData());
        QVERIFY(c.hasDeviceData()); // a disconnection keeps the header
        // Losing the device counts as a failed step. From Settings that leads back to None, not to
        // Error.
        QCOMPARE(c.workflowState(), WorkflowState::None);

        rig.deliverNoHeader();
        QVERIFY(!c.hasDeviceData());
    }

    void placeholderDeviceIsNotCompatible()
    {
        Rig rig;
        rig.deliverHeader(); // the provider's placeholder has platform None
        QVERIFY(rig.controller->hasDeviceData());
        QVERIFY(!rig.controller->isCompatible());
    }

    // Two empty updates in a row are tolerated; the third clears the data flag and fails the
    // running measurement, which ends in Error.
    void thirdEmptyUpdateEndsTheData()
    {
        Rig rig;
        bringToSettings(rig);
        AppletControllerBase &c = *rig.controller;
        QCOMPARE(c.workflowState(), WorkflowState::Settings);
        c.incrementCurrentWorkflowState(true);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);

        rig.deliverNothing();
        rig.deliverNothing();
        QVERIFY(c.hasMeasurementData());
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        rig.deliverNothing();
        QVERIFY(!c.hasMeasurementData());
        QCOMPARE(c.workflowState(), WorkflowState::Error);
    }

    // A delivery with values starts the count of empty updates again. Ten empty updates arrive
    // here in all, but no more than two in a row.
    void emptyUpdatesInBetweenAreForgiven()
    {
        Rig rig;
        bringToSettings(rig);
        for (int i = 0; i < 5; ++i) {
            rig.deliverNothing();
            rig.deliverNothing();
            rig.deliverValues();
        }
        QVERIFY(rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
    }

    void valuesOfAnIncompatibleDeviceCountAsEmpty()
    {
        Rig rig;
        bringToSettings(rig);
        // Only the flag is changed; the device stays and goes on delivering. Its values then run
        // through the same count as empty updates, so the third one ends the data. The workflow is
        // in Settings at that point and falls back to None, where a running measurement would go
        // to Error.
        rig.controller->setIsCompatible(false);
        rig.deliverValues();
        rig.deliverValues();
        QVERIFY(rig.controller->hasMeasurementData());
        rig.deliverValues();
        QVERIFY(!rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::None);
    }

    // PostMeasurement is the one state, apart from None, that a failed step does not leave. The
    // hold also stays on, so the measured values remain frozen while the data flag is already
    // false.
    void losingTheDeviceAfterTheMeasurementKeepsTheResult()
    {
        Rig rig;
        bringToSettings(rig);
        rig.controller->incrementCurrentWorkflowState(true);
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        rig.connectDevice(false);
        QVERIFY(!rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        QVERIFY(rig.controller->isHold());
    }

    void newDeviceIsFollowedAndOverridesReceiveItsSignals()
    {
        ControllerTestRig<RecordingController> rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.deliverValues();
        QCOMPARE(rig.controller->measurementUpdates, 1);
        // A second connection to the same device would make the next delivery count twice, giving
        // 3 where 2 is expected.
        rig.controller->onDeviceChanged(); // again for the same device: still one link
        rig.deliverValues();
        QCOMPARE(rig.controller->measurementUpdates, 2);
        // After the change the typed accessors have to point to the new device as well, and its
        // next delivery has to raise the count by exactly one.
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule);
        QCOMPARE(rig.controller->currentDevice(), rig.provider.device());
        QCOMPARE(rig.controller->currentDeviceQorbs(), rig.provider.deviceQorbs());
        QCOMPARE(rig.controller->currentDeviceM6150(), rig.provider.deviceM6150());
        rig.deliverValues();
        QCOMPARE(rig.controller->measurementUpdates, 3);
    }

    // --- workflow -------------------------------------------------------------------

    void workflowFollowsItsTransitionTable_data()
    {
        // Each row gives the starting state, the step's success flag, two conditions and the
        // expected state and hold. The data flag decides where a successful step from
        // PostMeasurement or Error goes: Settings with data, None without. The pre-measurement
        // flag matters when leaving Settings. Hold is expected only in PostMeasurement.
        QTest::addColumn<WorkflowState::WorkflowStateType>("from");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<bool>("preMeasurement");
        QTest::addColumn<WorkflowState::WorkflowStateType>("to");
        QTest::addColumn<bool>("hold");
        using W = WorkflowState;
        QTest::newRow("None, success") << W::None << true << false << false << W::Settings << false;
        QTest::newRow("None, failure") << W::None << false << true << false << W::None << false;
        QTest::newRow("Settings, success") << W::Settings << true << true << false << W::Measurement << false;
        QTest::newRow("Settings, success, pre") << W::Settings << true << true << true << W::PreMeasurement << false;
        QTest::newRow("Settings, failure") << W::Settings << false << true << false << W::None << false;
        QTest::newRow("Pre, success") << W::PreMeasurement << true << true << true << W::Measurement << false;
        QTest::newRow("Pre, failure") << W::PreMeasurement << false << true << true << W::Error << false;
        QTest::newRow("Measurement, success") << W::Measurement << true << true << false << W::PostMeasurement << true;
        QTest::newRow("Measurement, failure") << W::Measurement << false << true << false << W::Error << false;
        QTest::newRow("Post, success, data") << W::PostMeasurement << true << true << false << W::Settings << false;
        QTest::newRow("Post, success, no data") << W::PostMeasurement << true << false << false << W::None << false;
        QTest::newRow("Post, failure") << W::PostMeasurement << false << true << false << W::PostMeasurement << true;
        QTest::newRow("Error, success, data") << W::Error << true << true << false << W::Settings << false;
        QTest::newRow("Error, success, no data") << W::Error << true << false << false << W::None << false;
        QTest::newRow("Error, failure") << W::Error << false << true << false << W::None << false;
    }

    void workflowFollowsItsTransitionTable()
    {
        QFETCH(WorkflowState::WorkflowStateType, from);
        QFETCH(bool, success);
        QFETCH(bool, hasData);
        QFETCH(bool, preMeasurement);
        QFETCH(WorkflowState::WorkflowStateType, to);
        QFETCH(bool, hold);

        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsVisible(true);
        // Visibility and data can move the workflow by themselves, from None to Settings for
        // example, so the starting state is forced after them. In another order the row could
        // start from the wrong state.
        c.setHasMeasurementData(hasData);
        c.setUsePreMeasurement(preMeasurement);
        c.setWorkflowState(from);
        // A step into PostMeasurement switches the hold on, but here the state is set directly, so
        // the hold is added by hand. Otherwise the rows that leave this state could not show that
        // the hold is released.
        if (from == WorkflowState::PostMeasurement)
            c.setIsHold(true);
        // Created after the setup, so only the signal of the step under test is counted.
        QSignalSpy changed(&c, &AppletControllerBase::workflowStateChanged);

        c.incrementWorkflowState(from, success);
        QCOMPARE(c.workflowState(), to);
        QCOMPARE(c.isHold(), hold);
        QCOMPARE(c.dataProvider()->isHold(), hold);
        if (to != from) {
            QCOMPARE(changed.size(), 1);
            // The signal carries the new state first and the previous one second.
            QCOMPARE(changed.at(0).at(0).value<WorkflowState::WorkflowStateType>(), to);
            QCOMPARE(changed.at(0).at(1).value<WorkflowState::WorkflowStateType>(), from);
        } else {
            QVERIFY(changed.isEmpty());
        }
    }

    void leavingAMeasurementResetsTheValueLog()
    {
        Rig rig;
        bringToSettings(rig);
        AppletControllerBase &c = *rig.controller;
        Tamvorin::DataLogger *logger = c.dataProvider()->dataLogger();
        logger->setAutoAddConfigurations(true);
        logger->reset(); // channels from the next values on
        logger->startLogging();
        c.incrementCurrentWorkflowState(true); // Measurement
        // One logging interval is 1000 ms, so the values delivered next are due to be written as a
        // row.
        rig.scheduler.advance(1000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2"))});
        QVERIFY(logger->loggedData().rowCount() > 0);
        c.incrementCurrentWorkflowState(true); // PostMeasurement keeps the log for the export
        QVERIFY(logger->loggedData().rowCount() > 0);
        // From PostMeasurement a failed step keeps the state but still discards the log, channels
        // included. Whoever needs the rows has to read them before this step.
        c.incrementCurrentWorkflowState(false); // stays, but the log is reset
        QCOMPARE(c.workflowState(), WorkflowState::PostMeasurement);
        QCOMPARE(logger->loggedData().channelCount(), 0);
    }

    void preliminaryMeasurementSuccessStartsTheLogAfresh()
    {
        Rig rig;
        bringToSettings(rig);
        AppletControllerBase &c = *rig.controller;
        c.setUsePreMeasurement(true);
        Tamvorin::DataLogger *logger = c.dataProvider()->dataLogger();
        logger->setAutoAddConfigurations(true);
        logger->reset(); // channels from the next values on
        logger->startLogging();
        c.incrementCurrentWorkflowState(true);
        QCOMPARE(c.workflowState(), WorkflowState::PreMeasurement);
        rig.scheduler.advance(1000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2"))});
        QVERIFY(logger->loggedData().rowCount() > 0);
        c.incrementCurrentWorkflowState(true);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        QCOMPARE(logger->loggedData().rowCount(), 0);
        // Only the rows are dropped here. The channel found during the pre-measurement stays,
        // unlike after the reset that follows a finished measurement, where the channel count is
        // 0.
        QCOMPARE(logger->loggedData().channelCount(), 1);
    }

    // Data is still taken in while the controller is hidden; only the workflow stands still. Both
    // step methods have no effect, and showing the controller then moves it to Settings at once,
    // because data is already present.
    void invisibleControllerIgnoresTheWorkflow()
    {
        Rig rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.deliverHeader();
        rig.deliverValues();
        QVERIFY(rig.controller->hasMeasurementData());
        rig.controller->incrementCurrentWorkflowState(true);
        rig.controller->incrementWorkflowState(WorkflowState::Settings, true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::None);
        rig.controller->setIsVisible(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
    }

    void stateOutsideTheEnumerationIsIgnored()
    {
        Rig rig;
        // Shown first, because a hidden controller would ignore the step anyway and the test would
        // then say nothing about the state's value.
        rig.controller->setIsVisible(true);
        rig.controller->incrementWorkflowState(WorkflowState::WorkflowStateType(9), true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::None);
    }

    // Hiding acts as a failed step, so a running measurement ends in Error. The data flag
    // survives, and showing the controller again leads from Error to Settings, not back into the
    // measurement.
    void hidingDuringAMeasurementEndsInError()
    {
        Rig rig;
        bringToSettings(rig);
        AppletControllerBase &c = *rig.controller;
        c.incrementCurrentWorkflowState(true);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        c.setIsVisible(false);
        QCOMPARE(c.workflowState(), WorkflowState::Error);
        c.setIsVisible(true);
        QCOMPARE(c.workflowState(), WorkflowState::Settings);
    }

    void returningToNoneKeepsOnlyTheFirstChart_data()
    {
        // The controller starts with one chart and the test inserts two more. With its own logger
        // one remains; with an external logger all three do.
        QTest::addColumn<bool>("externalLogger");
        QTest::addColumn<int>("charts");
        QTest::newRow("own logger") << false << 1;
        QTest::newRow("external logger") << true << 3;
    }

    void returningToNoneKeepsOnlyTheFirstChart()
    {
        QFETCH(bool, externalLogger);
        QFETCH(int, charts);
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsExternalLoggerUsed(externalLogger);
        c.chartConfigurationType()->insertChartSettingsInCollection(1);
        c.chartConfigurationType()->insertChartSettingsInCollection(2);
        // The controller starts in None, so it has to leave that state first for the return to be
        // a change.
        c.setWorkflowState(WorkflowState::Settings);
        c.setWorkflowState(WorkflowState::None);
        QCOMPARE(c.chartSettingsList().size(), charts);
    }

    // --- hold and editing ---------------------------------------------------------

    void holdFreezesTheProviderAndTheViews()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        QSignalSpy changed(&c, &AppletControllerBase::isHoldChanged);
        // One call freezes the provider and the view together, and repeating it sends no second
        // signal.
        c.setIsHold(true);
        c.setIsHold(true);
        QCOMPARE(changed.size(), 1);
        QVERIFY(c.dataProvider()->isHold());
        QVERIFY(c.property("dataViewInterface").value<DataViewInterface *>()->isHold());
        // The editable view follows only in editable mode.
        QVERIFY(!c.property("editableDataViewInterface").value<EditableDataViewInterface *>()->isHold());
        c.setIsHold(false);
        QVERIFY(!c.dataProvider()->isHold());
    }

    // Editing needs both the mode and the hold. Switching the mode on also switches the hold on,
    // and releasing the hold makes the view read-only while the mode flag stays set. The flag
    // alone therefore does not tell whether the view can be edited.
    void editingHappensOnHeldDataAndEndsWithTheHold()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        auto *editable = c.property("editableDataViewInterface").value<EditableDataViewInterface *>();
        c.setShowEditableDataView(true);
        QSignalSpy mode(&c, &AppletControllerBase::useEditableDataModeChanged);
        c.setUseEditableDataMode(true);
        QCOMPARE(mode.size(), 1);
        QVERIFY(c.isHold());
        QVERIFY(editable->isEditable());
        QVERIFY(editable->isHold());

        c.setIsHold(false);
        QVERIFY(!editable->isEditable());
        QVERIFY(!editable->isHold());
        QVERIFY(c.useEditableDataMode());
    }

    // Showing binds the view to the controller's provider and hiding sets it back to null, so code
    // that uses the view must expect no provider while it is hidden. A repeated call does not
    // signal again.
    void editableViewIsBoundOnlyWhileShown()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        auto *editable = c.property("editableDataViewInterface").value<EditableDataViewInterface *>();
        QSignalSpy shown(&c, &AppletControllerBase::showEditableDataViewChanged);
        c.setShowEditableDataView(true);
        QCOMPARE(editable->dataProvider(), c.dataProvider());
        c.setShowEditableDataView(true);
        QCOMPARE(shown.size(), 1);
        c.setShowEditableDataView(false);
        QCOMPARE(editable->dataProvider(), nullptr);
    }

    void replacedDataProviderIsDeletedAndEverythingFollowsTheNewOne()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setShowEditableDataView(true);
        QPointer<Tamvorin::DataProvider> old = c.dataProvider();
        auto *replacement = new Tamvorin::DataProvider(&rig.provider);
        // The controller takes over the new provider and deletes the old one during this call, not
        // later in the event loop, as the check right after it shows. Pointers to the previous
        // provider must not be used beyond this point.
        c.setDataProvider(replacement);
        QVERIFY(old.isNull());
        QCOMPARE(c.property("dataViewInterface").value<DataViewInterface *>()->dataProvider(), replacement);
        QCOMPARE(c.property("editableDataViewInterface").value<EditableDataViewInterface *>()->dataProvider(), replacement);

        bringToSettings(rig);
        // The signal comes from the replacement, so the step from Settings to Measurement proves
        // that the controller's connections moved with it.
        emit replacement->requestIncrementWorkflowState();
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
    }

    void measurementDataControllerGetsTheVisibleAppletsProvider()
    {
        FakeMeasurementDataController measurementData;
        AppletControllerServices::setMeasurementDataController(&measurementData);
        {
            // The inner block destroys the rig while the fake is still registered, so whatever the
            // controller does on destruction finds a live object. The registration is removed only
            // afterwards.
            Rig rig;
            bringToSettings(rig);
            rig.controller->setIsVisible(false);
            // Showing the applet and delivering header and values hands the provider over once,
            // not once per update. Hiding adds the null.
            QCOMPARE(measurementData.providers,
                     (QList<Tamvorin::DataProvider *>{rig.controller->dataProvider(), nullptr}));
        }
        AppletControllerServices::setMeasurementDataController(nullptr);
    }

    // The provider whose values a stored measurement carries: the shown
    // applet's, also when the applet was opened before the instrument's first
    // values, and not taken away by another applet that is hidden afterwards.
    void measurementDataControllerKeepsTheShownAppletsProvider_data()
    {
        // The first column decides when the header arrives. The values themselves are delivered
        // after showing in all four rows.
        QTest::addColumn<bool>("valuesBeforeShowing");
        QTest::addColumn<bool>("otherHiddenAfter");
        QTest::newRow("values, then shown") << true << false;
        QTest::newRow("shown, then values") << false << false;
        QTest::newRow("shown, then another hidden") << true << true;
        QTest::newRow("shown before values, then another hidden") << false << true;
    }

    void measurementDataControllerKeepsTheShownAppletsProvider()
    {
        QFETCH(bool, valuesBeforeShowing);
        QFETCH(bool, otherHiddenAfter);
        FakeMeasurementDataController measurementData;
        AppletControllerServices::setMeasurementDataController(&measurementData);
        {
            // This applet is shown with data first and so holds the registration when the second
            // one appears.
            Rig other;
            bringToSettings(other);
            Rig rig;
            rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Unspecified);
            rig.connectDevice(true);
            if (valuesBeforeShowing)
                rig.deliverHeader();
            rig.controller->setIsVisible(true);
            if (!valuesBeforeShowing) {
                // Being shown is not enough to take over: without a header the second applet is
                // not compatible yet, and the first one's provider stays registered.
                QCOMPARE(measurementData.dataProvider(), other.controller->dataProvider());
                rig.deliverHeader();
            }
            rig.deliverValues();
            // Hiding an applet may withdraw only its own provider. Passing null here without
            // comparing would take the registration away from the applet that is shown.
            if (otherHiddenAfter)
                other.controller->setIsVisible(false);
            QCOMPARE(measurementData.dataProvider(), rig.controller->dataProvider());

            // A new provider of the shown applet replaces the handed one.
            auto *replacement = new Tamvorin::DataProvider(&rig.provider);
            // A change of provider has to be handed on at once while the applet is shown, because
            // the previous one is deleted by the controller.
            rig.controller->setDataProvider(replacement);
            QCOMPARE(measurementData.dataProvider(), replacement);
            rig.controller->setIsVisible(false);
            QCOMPARE(measurementData.dataProvider(), nullptr);
        }
        AppletControllerServices::setMeasurementDataController(nullptr);
    }

    // No device and no data are needed: the statistics flag follows visibility alone.
    void statisticsAreLoggedOnlyWhileVisible()
    {
        Rig rig;
        rig.controller->setIsVisible(true);
        QVERIFY(rig.controller->dataProvider()->isStatisticsLogging());
        rig.controller->setIsVisible(false);
        QVERIFY(!rig.controller->dataProvider()->isStatisticsLogging());
    }

    // --- project texts ----------------------------------------------------------------

    void projectTextsComeFromTheCurrentRoomAndInspection()
    {
        // Registered below by address, so the selection, the room and the inspection stay in scope
        // until the registration is removed at the end.
        FakeProjectSelection selection;
        Tamvorin::MeasLocationType room;
        room.setBuilding(QStringLiteral("House A"));
        room.setFloor(QStringLiteral("2"));
        room.setRoom(QStringLiteral("Kitchen"));
        room.setMeasComment1(QStringLiteral("c1"));
        room.setMeasComment2(QStringLiteral("c2"));
        Tamvorin::InspectionType inspection;
        inspection.setObjectType(QStringLiteral("Boiler"));
        inspection.setObjectDescr(QStringLiteral("Gas"));
        selection.room = &room;
        selection.inspection = &inspection;
        AppletControllerServices::setProjectSelection(&selection);

        Rig rig;
        Tamvorin::DataProvider provider;
        // The texts go to the provider passed in, which here is not the controller's own.
        rig.controller->setProjectManagementValues(true, &provider);
        using Pair = QPair<QString, QString>;
        // The first pair joins building and floor with a space, "House A" and "2" giving "House A
        // 2", and has the room as its second part. The other four use fixed labels. The order
        // matters, since a text is found by its position.
        QCOMPARE(provider.projectInformationTexts(),
                 (QList<Pair>{{"House A 2", "Kitchen"}, {"Comment", "c1"}, {"Information", "c2"},
                              {"Measuring point", "Boiler"}, {"Description", "Gas"}}));
        // Switching the texts off leaves five empty pairs and not an empty list, so the positions
        // stay valid for readers that use an index.
        rig.controller->setProjectManagementValues(false, &provider);
        QCOMPARE(provider.projectInformationTexts(), (QList<Pair>(5, Pair())));

        // Room and inspection are handled separately. Without a room the first pair is empty, but
        // the inspection's texts keep their positions, the measuring point still at index 3.
        selection.room = nullptr;
        rig.controller->setProjectManagementValues(true, &provider);
        QCOMPARE(provider.projectInformationTexts().first(), Pair());
        QCOMPARE(provider.projectInformationTexts().at(3), (Pair{"Measuring point", "Boiler"}));
        AppletControllerServices::setProjectSelection(nullptr);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestAppletControllerBase)
#include "tst_appletcontrollerbase.moc"
