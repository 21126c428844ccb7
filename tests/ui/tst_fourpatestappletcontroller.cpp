/*
 * Drives a FourPaTestAppletController on a simulated sensor module and checks its stored settings,
 * its beeps, the packets it sends and its chart range. A test builds a rig, usually identifies a
 * module and sets a workflow step, then either emits the provider's progress signal by hand or
 * lets the module deliver samples. Results are read from signal spies, QSettings, the recording
 * sound and the module's control writes. Time passes when the scheduler is advanced. Packets sent
 * during the setup must be taken away first, or they would be counted with the ones under test.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/MeasurementAppletTypes.h"
#include "applets/measurement/fourpatest/BeepSound.h"
#include "applets/measurement/fourpatest/FourPaTestAppletController.h"
#include "applets/measurement/fourpatest/FourPaTestDataProvider.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/applet/WorkflowState.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::BcmStatus;
using Tamvorin::WorkflowState;

// Lets the enum travel in a QVariant, which the data column "state" and its QFETCH need. The macro
// has to stand outside every namespace and before the first use of the type.
Q_DECLARE_METATYPE(Tamvorin::WorkflowState::WorkflowStateType)

namespace {

// Ends in a slash, so that Group + "PressureUnit" names a key inside the settings group of the
// controller.
const QString Group = QStringLiteral("FourPaTestAppletController/");

// Records what the controller asks of the program's sound; it plays for as
// long as the test says.
class RecordingBeep : public BeepSound
{
public:
    // Counting does not set playing, so a second beep in a test is never held back unless the test
    // itself sets the flag.
    void play() override { ++plays; }
    bool isPlaying() const override { return playing; }

    int plays = 0;
    bool playing = false;
};

struct FourPaRig : SensorModuleRig<FourPaTestAppletController>
{
    // The raw pointer is taken before the move, because sound is empty afterwards. The controller
    // owns the object from then on, so beep may be used only as long as the controller keeps this
    // sound.
    FourPaRig()
    {
        auto sound = std::make_unique<RecordingBeep>();
        beep = sound.get();
        controller->setBeepSound(std::move(sound));
    }

    FourPaTestDataProvider *provider() const { return controller->pressureDataProvider(); }

    // The module's last status word: battery step 7, nothing else.
    void moduleReportsItsStatus()
    {
        // Battery step 7 sits one bit up: 7 * 2 is 0x0E. The same bits come back in the packets of
        // the beep tests, where sound 15 in the upper half gives 0xF0 + 0x0E = 0xFE.
        module.setValues(0, {1.5f, 0, 0, 0}, {1, 0, 0, 0}, BcmStatus(0x00, 0x0E));
        measure();
    }

    // Empties the module's list of writes as it reads it, so each call returns what was sent since
    // the one before. Tests also call it just to drop the packets of their setup. Each packet
    // becomes lower-case hex with spaces, such as "04 01 fe 00".
    QStringList takePackets()
    {
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }

    // Emits the provider's signal directly, without samples or clock. That way a test can send
    // seconds in an order that a running clock would not give, such as 30, 29, 30.
    void report(const QList<int> &seconds)
    {
        for (int second : seconds)
            emit provider()->measurementProgress(second);
    }

    RecordingBeep *beep = nullptr;
};

// Reads the first argument of each recorded emission, in the order of emission. The spied signal
// must therefore have an argument, as at(0) on an empty list is out of range.
QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the ending, which then runs once per row.
class TestFourPaTestAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a table. Settings outlive a controller, so
    // without this a key written by one test would be the stored start value of the next.
    void init() { QSettings().clear(); }

    void firstStartWritesItsKeys()
    {
        FourPaRig rig;
        FourPaTestAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), QStringLiteral("FourPaTestAppletController"));
        QCOMPARE(controller.compatibleDeviceTypes(), (QStringList{"310", "410"}));
        QCOMPARE(controller.allowedPressureUnitDescriptionList(), QStringList{QStringLiteral("Pa")});
        QCOMPARE(controller.currentUnitPressureIndex(), 0);
        QCOMPARE(rig.provider()->pressureUnit(), 10);
        QCOMPARE(controller.maximumMeasurementTime(), 300);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), 300);
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(controller.currentExportFormatName(), QStringLiteral("PDF"));
        QVERIFY(!controller.expertMode());
        QSettings settings;
        QCOMPARE(settings.value(Group + "PressureUnit").toInt(), 10);
        QCOMPARE(settings.value(Group + "MeasurementTime").toInt(), 300);
        QCOMPARE(settings.value(Group + "ExpertMode").toBool(), false);
        // toBool() also gives false for a key that does not exist, so the comparison above cannot
        // show that the key was written. This line does.
        QVERIFY(settings.contains(Group + "ExpertMode"));
        QVERIFY(!controller.chartSettingsType()->autoScaleY1());
        QVERIFY(!controller.chartSettingsType()->autoScaleY2());
        // The program's own sound until a test replaces it.
        FourPaTestAppletController plain;
        auto *sound = dynamic_cast<SoundEffectBeep *>(plain.beepSound());
        QVERIFY(sound);
        QCOMPARE(sound->source(),
                 QUrl(QStringLiteral("qrc:/libraries/TamvorinUi/components/data/m6150remote/resources/alarmbeep.wav")));
    }

    // Unit and time are QVariant columns because the last row stores text where a number belongs.
    void storedKeysAreNormalised_data()
    {
        QTest::addColumn<QVariant>("storedUnit");
        QTest::addColumn<QVariant>("storedTime");
        QTest::addColumn<bool>("expertMode");
        QTest::newRow("Pa") << QVariant(10) << QVariant(120) << true;
        QTest::newRow("hPa is not offered") << QVariant(11) << QVariant(600) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("Pa")) << QVariant(QStringLiteral("x")) << true;
    }

    void storedKeysAreNormalised()
    {
        QFETCH(QVariant, storedUnit);
        QFETCH(QVariant, storedTime);
        QFETCH(bool, expertMode);
        // The keys have to be stored before the rig is built, since the controller under test
        // starts up inside it. With 11 and 600 stored, the start puts 10 and 300 back into the
        // settings; of the three keys, the expert mode alone keeps its stored value.
        QSettings().setValue(Group + "PressureUnit", storedUnit);
        QSettings().setValue(Group + "MeasurementTime", storedTime);
        QSettings().setValue(Group + "ExpertMode", expertMode);
        FourPaRig rig;
        QCOMPARE(rig.controller->currentUnitPressureIndex(), 0);
        QCOMPARE(rig.controller->currentPressureUnit(), 10);
        QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), 10);
        // The maximum is not read back: every start begins with 300.
        QCOMPARE(rig.controller->maximumMeasurementTime(), 300);
        QCOMPARE(QSettings().value(Group + "MeasurementTime").toInt(), 300);
        QCOMPARE(rig.controller->expertMode(), expertMode);
    }

    // Setting the index emits both signals even if it is unchanged, so two calls with 0 give two
    // of each.
    void unitIndexIsAnnouncedAtEveryCall()
    {
        FourPaRig rig;
        QSignalSpy announced(rig.controller.get(), &AppletControllerBase::currentUnitChanged);
        QSignalSpy loggersRestarted(rig.provider(), &Tamvorin::DataProvider::unitChanged);
        rig.controller->setCurrentUnitPressureIndex(0);
        rig.controller->setCurrentUnitPressureIndex(0);
        QCOMPARE(announced.size(), 2);
        QCOMPARE(loggersRestarted.size(), 2);
        // The list of units has one entry, so index 3 lies outside it. The index is kept and
        // announced as given, while the provider's unit and the stored key stay at 10.
        rig.controller->setCurrentUnitPressureIndex(3);
        QCOMPARE(rig.controller->currentUnitPressureIndex(), 3);
        QCOMPARE(rig.provider()->pressureUnit(), 10);
        QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), 10);
        QCOMPARE(announced.size(), 3);
    }

    void maximumMeasurementTimeIsWrittenWhenItChanges()
    {
        FourPaRig rig;
        QSignalSpy changed(rig.controller.get(), &FourPaTestAppletController::maximumMeasurementTimeChanged);
        // The 1 is a marker written behind the controller's back. If setting the unchanged 300
        // wrote the key again, the marker would be gone and the check below would fail.
        QSettings().setValue(Group + "MeasurementTime", 1);
        rig.controller->setMaximumMeasurementTime(300);
        QVERIFY(changed.isEmpty());
        QCOMPARE(QSettings().value(Group + "MeasurementTime").toInt(), 1);

        // Goes through the meta-object, as a QML binding would. setProperty() returns true only
        // for a property declared with Q_PROPERTY, so this also checks the declaration.
        QVERIFY(rig.controller->setProperty("maximumMeasurementTime", 600));
        QCOMPARE(intsOf(changed), QList<int>{600});
        QCOMPARE(QSettings().value(Group + "MeasurementTime").toInt(), 600);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), 600);
    }

    // The reports 29, 30, 30, 31 of a running measurement: one beep of the
    // program and one of the module at the first 30, a signal per new second,
    // whether the applet is shown, hidden or has no suitable module.
    void beepOncePerThirtySeconds_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("type");
        QTest::newRow("visible") << true << "310";
        QTest::newRow("hidden") << false << "410";
        // 333 is not among the compatible types 310 and 410, yet the beep and its packet are
        // expected just the same.
        QTest::newRow("incompatible module") << true << "333";
    }

    void beepOncePerThirtySeconds()
    {
        QFETCH(bool, visible);
        QFETCH(QString, type);
        FourPaRig rig;
        rig.identifyAs(type);
        // Must come before the beep: the beep packet is built on the last reported status, and
        // without this report the expected fe would lack the battery bits.
        rig.moduleReportsItsStatus();
        rig.controller->setIsVisible(visible);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(rig.controller->isVisible(), visible);
        QCOMPARE(rig.controller->isCompatible(), type != QLatin1String("333"));
        rig.takePackets();
        QSignalSpy progress(rig.controller.get(), &FourPaTestAppletController::measurementProgressTimeChanged);

        rig.report({29, 30});
        QCOMPARE(rig.beep->plays, 1);
        // Sound 15 in the module's last status (battery 7), no command.
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("04 01 fe 00")});
        rig.report({30, 30});
        QCOMPARE(rig.beep->plays, 1);
        QVERIFY(rig.takePackets().isEmpty());
        rig.report({31});
        // Five reports were made, 29, 30, 30, 30 and 31, but a second equal to the current one
        // emits nothing, which leaves three signals.
        QCOMPARE(intsOf(progress), (QList<int>{29, 30, 31}));
        QCOMPARE(rig.controller->measurementProgressTime(), 31);

        // The module's normal indication 600 ms after the beep.
        rig.scheduler.advance(FourPaTestAppletController::BeepIndicationMs - 1);
        QVERIFY(rig.takePackets().isEmpty());
        // One millisecond earlier nothing had been sent, so the two steps together pin the delay
        // to exactly BeepIndicationMs.
        rig.scheduler.advance(1);
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void beepOnlyInAMeasurement_data()
    {
        QTest::addColumn<WorkflowState::WorkflowStateType>("state");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("beeps");
        // Zero divides by 30 without a remainder, but the start of a measurement must stay silent.
        // The two rows with 300 outside Measurement are silent because of the step, and 45 because
        // it is no multiple of 30.
        QTest::newRow("0 in Measurement") << WorkflowState::Measurement << 0 << 0;
        QTest::newRow("300 in Settings") << WorkflowState::Settings << 300 << 0;
        QTest::newRow("300 after the measurement") << WorkflowState::PostMeasurement << 300 << 0;
        QTest::newRow("45 in Measurement") << WorkflowState::Measurement << 45 << 0;
        QTest::newRow("300 in Measurement") << WorkflowState::Measurement << 300 << 1;
    }

    void beepOnlyInAMeasurement()
    {
        QFETCH(WorkflowState::WorkflowStateType, state);
        QFETCH(int, second);
        QFETCH(int, beeps);
        FourPaRig rig;
        rig.identifyAs(QStringLiteral("310"));
        rig.controller->setWorkflowState(state);
        rig.takePackets();
        // The 1 comes first so that the second under test is a change of value. The progress time
        // starts at 0, so a 0 reported alone would be ignored as unchanged and the first row would
        // prove nothing.
        rig.report({1, second});
        QCOMPARE(rig.beep->plays, beeps);
        // The module gets one packet for each beep of the program and none without a beep.
        QCOMPARE(rig.takePackets().size(), beeps);
    }

    void soundStillPlayingIsNotStartedAgain()
    {
        FourPaRig rig;
        rig.identifyAs(QStringLiteral("310"));
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.takePackets();
        rig.beep->playing = true;
        rig.report({30});
        QCOMPARE(rig.beep->plays, 0);
        // The running sound holds back the program's beep but not the module's: its packet is
        // still sent.
        QCOMPARE(rig.takePackets().size(), 1);
    }

    void everyMeasurementBeepsAtItsOwnMultiples()
    {
        FourPaRig rig;
        rig.identifyAs(QStringLiteral("310"));
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        // A sample that reports an earlier second does not make 30 new.
        rig.report({30, 29, 30, 60});
        // The beeps are those of the first 30 and of 60. The second 30 does differ from the 29
        // before it, so comparing with the previous second alone would give three.
        QCOMPARE(rig.beep->plays, 2);
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        rig.controller->setWorkflowState(WorkflowState::Settings);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(rig.provider()->workflowState(), WorkflowState::Measurement);
        // A new measurement forgets which multiples have beeped, so 30 and 60 count again and the
        // total goes from 2 to 4. The 0 sets the time back without a beep.
        rig.report({0, 30, 60});
        QCOMPARE(rig.beep->plays, 4);
    }

    // The provider's clock: the first sample in Measurement is second 0, and
    // the module's samples 30 s later beep once.
    void progressOfTheModuleSamples()
    {
        FourPaRig rig;
        // Puts the module device on the rig's clock, which the scheduler moves. Samples then carry
        // simulated time, and 30 seconds pass without waiting.
        rig.moduleDevice()->setClock(&rig.clock);
        rig.identifyAs(QStringLiteral("310"));
        rig.moduleReportsItsStatus();
        QSignalSpy progress(rig.controller.get(), &FourPaTestAppletController::measurementProgressTimeChanged);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.takePackets();
        QCOMPARE(rig.controller->measurementProgressTime(), 0);
        for (int second = 10; second <= 30; second += 10) {
            rig.scheduler.advance(10000);
            rig.measure();
        }
        // A further sample at the same instant reports 30 once more and must add neither a signal
        // nor a beep. As the time stands still, the indication that follows a beep is not due yet,
        // which is why one packet is expected below.
        rig.measure();
        QCOMPARE(intsOf(progress), (QList<int>{10, 20, 30}));
        QCOMPARE(rig.beep->plays, 1);
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("04 01 fe 00")});

        // The same step again does not restart the clock; a new measurement does.
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.scheduler.advance(10000);
        rig.measure();
        // 30 seconds from the loop and 10 more: the count went on. After PostMeasurement the same
        // 10 seconds give 10, counted from the new start.
        QCOMPARE(rig.controller->measurementProgressTime(), 40);
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.scheduler.advance(10000);
        rig.measure();
        QCOMPARE(rig.controller->measurementProgressTime(), 10);
    }

    void chartRangeIsTenPascalForBothModules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("310") << "310";
        QTest::newRow("410") << "410";
    }

    void chartRangeIsTenPascalForBothModules()
    {
        QFETCH(QString, type);
        FourPaRig rig;
        rig.identifyAs(type);
        rig.controller->configureGraph();
        ChartConfigurationDataCollection *collection = rig.controller->chartConfigurationDataCollection();
        // A failed QVERIFY leaves the test, so at(0) is not reached with an empty collection.
        QVERIFY(collection->count() > 0);
        const ChartConfigurationData *chart = collection->at(0);
        // Y1 carries selection 0 alone and Y2 nothing. The range is the same for both module
        // types, from -10 to 10 in unit 10, which is Pa.
        QCOMPARE(chart->axisY1().selections(), QList<int>{0});
        QCOMPARE(chart->axisY1().minimum(), -10.0);
        QCOMPARE(chart->axisY1().maximum(), 10.0);
        QCOMPARE(chart->axisY1().unit(), 10);
        QVERIFY(chart->axisY2().selections().isEmpty());
    }

    void zeroPointKeepsMinimumAndMaximum()
    {
        FourPaRig rig;
        rig.identifyAs(QStringLiteral("310"));
        rig.controller->setIsVisible(true);
        rig.moduleReportsItsStatus();
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.measure();
        const int minimumRows = rig.provider()->minimumDataLogger()->loggedData().rowCount();
        // Without a logged row the later comparison would be 0 with 0 and could not show that the
        // zero point leaves the logged minimum alone.
        QVERIFY(minimumRows > 0);
        rig.takePackets();

        rig.controller->setZeroPoint();
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("0c 01 10 d0 07 fd 5a 5f 5a 45 52 4f")});
        QVERIFY(rig.provider()->isZeroPointMasking());
        QCOMPARE(rig.provider()->minimumDataLogger()->loggedData().rowCount(), minimumRows);
        // Stops one millisecond short of the delay and then completes it, so that the return to
        // the normal indication is checked for being neither early nor late.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs - 1);
        QVERIFY(rig.takePackets().isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.takePackets(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void noMinimumOrMaximumShown()
    {
        FourPaRig rig;
        rig.identifyAs(QStringLiteral("310"));
        QVERIFY(!rig.provider()->isMinimumVisible(0));
        QVERIFY(!rig.provider()->isMaximumVisible(0));
    }

    // Made by the QML engine, the controller plays a sound effect of Qt
    // Multimedia on the beep file, made at the first beep.
    void programSoundIsASoundEffectOnTheBeepFile()
    {
        const QUrl source(QString::fromLatin1(FourPaTestAppletController::BeepSoundSource));
        // The path of a qrc URL begins with a slash, so a colon in front turns it into the
        // resource name that QFile understands.
        QVERIFY(QFile::exists(QLatin1Char(':') + source.path()));
        FourPaRig rig; // the device provider of the QML-made controller
        // The types must be registered before the component is created, or the import of
        // TamvorinTypes in its text could not be resolved.
        registerDataViewQmlTypes();
        registerControllerQmlTypes();
        registerMeasurementAppletTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport TamvorinTypes 1.0\nQtObject {\n"
                          "    property QtObject controller: FourPaTestAppletController {}\n}\n",
                          QUrl());
        // create() hands the object over to the caller, and returns null if the text has errors.
        // Being declared after the engine, root is destroyed before it. The controller belongs to
        // root's property and is used only while root lives.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *controller = qobject_cast<FourPaTestAppletController *>(root->property("controller").value<QObject *>());
        QVERIFY(controller);
        auto *sound = dynamic_cast<SoundEffectBeep *>(controller->beepSound());
        QVERIFY(sound);
        // There is no effect object before the first beep. Setting second 30 in Measurement below
        // is what makes the controller play and so creates it.
        QVERIFY(!sound->effect());

        controller->setWorkflowState(WorkflowState::Measurement);
        controller->setMeasurementProgressTime(30);
        QObject *effect = sound->effect();
        QVERIFY(effect);
        // Qt Multimedia's SoundEffect (QSoundEffect, in Qt 6.4 behind a QML wrapper).
        QVERIFY2(QByteArray(effect->metaObject()->className()).endsWith("SoundEffect"),
                 effect->metaObject()->className());
        QCOMPARE(effect->property("source").toUrl(), source);
        // The file decodes (status Ready 2; Error 3 for a file it cannot read).
        QTRY_COMPARE(effect->property("status").toInt(), 2);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included below,
// after the full class is known.
TAMVORIN_TEST_GUILESS_MAIN(TestFourPaTestAppletController)
#include "tst_fourpatestappletcontroller.moc"
