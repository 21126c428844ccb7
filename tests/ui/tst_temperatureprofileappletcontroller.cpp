#include "TestEnvironment.h"

#include "FakeApplicationController.h"
#include "SensorModuleRig.h"

#include "applets/measurement/temperatureprofile/TemperatureProfileAppletController.h"
#include "applets/measurement/temperatureprofile/TemperatureProfileDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/logger/LoggerExportCsvTask.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

using ProfileProvider = TemperatureProfileDataProvider;

// The temperature profile on the flow and temperature module "421". Every
// sample moves the module's clock on by a second, so a flow of 60 l/min runs
// one litre per sample. The water temperature of sample n of a phase is
// base + n (°C).
struct ProfileRig : SensorModuleRig<TemperatureProfileAppletController>
{
    ProfileRig()
        : application(dataFolder.path())
    {
        moduleDevice()->setClock(&clock);
        identifyAs(QStringLiteral("421"));
        // The workflow moves only in a shown applet; its first data lead to Settings.
        controller->setIsVisible(true);
        sample(0.0f, 20.0f, 0);
        controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
    }

    ProfileProvider *provider() const { return controller->temperatureProfileDataProvider(); }

    void sample(float flow, float temperature, qint64 afterMs = 1000)
    {
        clock.holdUp(afterMs);
        module.setValues(0, {0.0f, flow, temperature, 25.0f}, {1, 1, 1, 1});
        measure();
    }
    // A first sample in Settings, then the phase: its first pass at once.
    void startColdWater(float temperature = 10.0f)
    {
        controller->setWorkflowState(WorkflowState::Settings);
        sample(0.0f, temperature, 0);
        controller->setWorkflowState(WorkflowState::PreMeasurement);
        // What the phase's chart does: every sample logged from here on.
        Tamvorin::DataLogger *logger = provider()->dataLogger();
        logger->setAutoAddConfigurations(true);
        logger->reset();
        logger->startLogging();
    }
    // Samples of the given flows, the temperature base + 1, base + 2, ...
    void run(const QList<double> &flows, float base)
    {
        for (int i = 0; i < flows.size(); ++i)
            sample(float(flows.at(i)), base + float(i + 1));
    }

    // "key=value" of the published profile rows (keys 13 to 28), in key order.
    QStringList profileRows() const
    {
        QStringList rows;
        const Tamvorin::MeasurementEntityMultiMap data = provider()->currentData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            if (it.key() < ProfileProvider::FirstProfileKey)
                continue;
            bool isNumber = false;
            const double number = it.value().value.toDouble(&isNumber);
            rows << QStringLiteral("%1=%2").arg(it.key()).arg(isNumber ? QString::number(number) : it.value().value);
        }
        return rows;
    }

    QString csvFile() const
    {
        QFile file(dataFolder.path() + QStringLiteral("/logged_data_tmp.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir dataFolder;
    FakeApplicationController application;
};

} // namespace

class TestTemperatureProfileAppletController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QSettings().clear(); }

    // The group without the "e"; Start leads to the cold-water phase first.
    void firstStart()
    {
        QSettings().setValue(QStringLiteral("TemperatureProfilAppletController/TemperatureUnit"), 9);
        ProfileRig rig;
        QCOMPARE(rig.controller->objectName(), QStringLiteral("TemperatureProfilAppletController"));
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), 1);
        QCOMPARE(rig.provider()->temperatureUnit(), 9);
        QVERIFY(rig.controller->usePreMeasurement());
        QCOMPARE(rig.controller->dataProvider(), rig.provider());
        QVERIFY(!QSettings().contains(QStringLiteral("PyrovaneAppletController/TemperatureUnit")));
        rig.controller->setWorkflowState(WorkflowState::Settings);
        rig.controller->incrementCurrentWorkflowState();
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PreMeasurement);
    }

    // The rows shown while the cold-water phase runs: flows (l/min) of the
    // samples a second apart, the temperatures 11, 12, ... (°C).
    void rowsWhileRunning_data()
    {
        QTest::addColumn<QList<double>>("flows");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("below 1 l nothing") << QList<double>{30.0} << QStringList{};
        QTest::newRow("1 l") << QList<double>{60.0} << QStringList{"13=11"};
        QTest::newRow("2 l keeps the 1-l temperature") << QList<double>{60.0, 60.0} << QStringList{"13=11"};
        QTest::newRow("3 l") << QList<double>(3, 60.0) << QStringList{"13=11", "15=13"};
        QTest::newRow("5 l") << QList<double>(5, 60.0) << QStringList{"13=11", "15=13", "17=15"};
        // A jump from 0.5 l to 3.5 l: the 1-l row is shown without a value.
        QTest::newRow("jump over 1 l") << QList<double>{30.0, 180.0} << QStringList{"13=", "15=12"};
        QTest::newRow("29 s") << QList<double>(29, 1.2) << QStringList{};
        QTest::newRow("30 s") << QList<double>(30, 1.2) << QStringList{"19=40"};
        QTest::newRow("31 s keeps the 30-s temperature") << QList<double>(31, 1.2) << QStringList{"19=40"};
    }

    void rowsWhileRunning()
    {
        QFETCH(QList<double>, flows);
        QFETCH(QStringList, rows);
        ProfileRig rig;
        rig.startColdWater();
        rig.run(flows, 10.0f);
        QCOMPARE(rig.profileRows(), rows);
    }

    // Both phases and the results: set rows only, in key order, the hot-water
    // phase starting its volume and time anew; the average flows of both.
    void resultsOfBothPhases_data()
    {
        QTest::addColumn<QList<double>>("coldFlows");
        QTest::addColumn<QList<double>>("hotFlows");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("5 l each")
                << QList<double>(5, 60.0) << QList<double>(5, 60.0)
                << QStringList{"13=11", "14=00:01", "15=13", "16=00:03", "17=15", "18=00:05", "20=60",
                               "21=51", "22=00:01", "23=53", "24=00:03", "25=55", "26=00:05", "28=60"};
        QTest::newRow("cold jump over 1 l, hot 35 s")
                << QList<double>{30.0, 180.0} << QList<double>(35, 6.0)
                << QStringList{"15=12", "16=00:02", "20=105", "21=60", "22=00:10", "23=80", "24=00:30", "27=80", "28=6"};
    }

    void resultsOfBothPhases()
    {
        QFETCH(QList<double>, coldFlows);
        QFETCH(QList<double>, hotFlows);
        QFETCH(QStringList, rows);
        ProfileRig rig;
        rig.startColdWater();
        rig.run(coldFlows, 10.0f);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.run(hotFlows, 50.0f);
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        QCOMPARE(rig.profileRows(), rows);
        QCOMPARE(rig.provider()->profileRow(13 + 8).description.title, QStringLiteral("Hot water temperature"));

        // Settings forgets them.
        rig.controller->setWorkflowState(WorkflowState::Settings);
        for (int key = 13; key <= 28; ++key)
            QVERIFY(!rig.provider()->isProfileRowSet(key));
    }

    // 5 l ends a phase once: the signal, the page's signal and the module's
    // sound once, also when the volume goes on growing.
    void phaseEndsOnce()
    {
        ProfileRig rig;
        QSignalSpy cold(rig.controller.get(), &TemperatureProfileAppletController::coldWaterPhaseEnd);
        QSignalSpy hot(rig.controller.get(), &TemperatureProfileAppletController::hotWaterPhaseEnd);
        rig.startColdWater();
        rig.run(QList<double>(4, 60.0), 10.0f);
        rig.module.takeControlWrites();
        QCOMPARE(cold.size(), 0);
        rig.run(QList<double>(6, 60.0), 14.0f);
        QCOMPARE(cold.size(), 1);
        QCOMPARE(hot.size(), 0);
        int sounds = 0;
        for (const auto &write : rig.module.takeControlWrites())
            sounds += write.status.sound() == TemperatureProfileAppletController::PhaseEndSound ? 1 : 0;
        QCOMPARE(sounds, 1);

        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.run(QList<double>(8, 60.0), 50.0f);
        QCOMPARE(cold.size(), 1);
        QCOMPARE(hot.size(), 1);
    }

    // The profile keeps the module's units whatever is shown: °C and l/min.
    void rowsInTheModuleUnits()
    {
        ProfileRig rig;
        rig.controller->setCurrentUnitTemperatureIndex(1);
        rig.controller->setCurrentUnitVolumeFlowIndex(2);
        rig.startColdWater();
        rig.run(QList<double>(3, 60.0), 10.0f);
        const Tamvorin::MeasurementEntityMultiMap data = rig.provider()->currentData();
        QCOMPARE(data.value(6).description.unit, 9);
        QCOMPARE(data.value(13).description.unit, 8);
        QCOMPARE(data.value(13).value.toDouble(), 11.0);
        QCOMPARE(data.value(15).value.toDouble(), 13.0);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(rig.provider()->profileRow(20).description.unit, 31);
        QCOMPARE(rig.provider()->profileRow(20).value.toDouble(), 60.0);
    }

    // The cold-water text is the loggers' CSV text at the call, built only in
    // the cold-water phase; later samples do not change it, Settings drops it.
    void coldWaterCsvOnlyInPreMeasurement()
    {
        ProfileRig rig;
        rig.startColdWater();
        rig.controller->generatePreMeasurementCsvContent();
        rig.controller->setWorkflowState(WorkflowState::Settings);
        QVERIFY(rig.controller->preMeasurementCsvContent().isEmpty());

        rig.startColdWater();
        rig.run(QList<double>(3, 60.0), 10.0f);
        Tamvorin::DataProvider *provider = rig.provider();
        const QString expected = Tamvorin::LoggerExportCsvTask::createCsvContent(
                provider->dataLogger()->loggedData(), provider->minimumDataLogger()->loggedData(),
                provider->maximumDataLogger()->loggedData(), provider->averageDataLogger()->loggedData(), true,
                QLatin1Char(';'));
        QVERIFY(expected.count(QLatin1Char('\n')) > 3);
        rig.controller->generatePreMeasurementCsvContent();
        rig.run(QList<double>(2, 60.0), 13.0f);
        QCOMPARE(rig.controller->preMeasurementCsvContent(), expected);

        // Start PWH: the loggers begin anew.
        rig.controller->incrementCurrentWorkflowState();
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        rig.run(QList<double>(2, 60.0), 50.0f);
        rig.controller->generatePreMeasurementCsvContent();
        QCOMPARE(rig.controller->preMeasurementCsvContent(), expected);

        // The CSV export begins with it.
        rig.controller->incrementCurrentWorkflowState();
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV"), QString(), QString(), true,
                                                  QStringLiteral("ignored;"), false),
                 0);
        const QString file = rig.csvFile();
        QVERIFY(!file.contains(QStringLiteral("ignored;")));
        QCOMPARE(file.mid(file.startsWith(QChar(0xFEFF)) ? 1 : 0, expected.size()), expected);
        QVERIFY(file.size() > expected.size() + 1);

        rig.controller->setWorkflowState(WorkflowState::Settings);
        QVERIFY(rig.controller->preMeasurementCsvContent().isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestTemperatureProfileAppletController)
#include "tst_temperatureprofileappletcontroller.moc"
