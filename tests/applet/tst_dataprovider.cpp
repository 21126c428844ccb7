/*
 * Drives a DataProvider with passes of measured values and checks what it shows, logs and signals.
 * A Rig joins a fake instrument, a recording provider and two signal spies: deliver() on the
 * instrument runs the provider's stages, after which currentDataChanged reports the pass and
 * dataChanged follows at a limited rate. Time comes from the stamps in the values or from a manual
 * clock, so nothing waits. Hold, zero-point masking, user edits and the loggers are each tested on
 * that path. Some tests change the default locale or application name, which outlive a single
 * test.
 */
#include "MarkingTranslator.h"
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"
#include "device/FakeMeasuringDevice.h"
#include "device/ManualClock.h"

#include "core/applet/DataProvider.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/DeviceDataTypeGroupMap.h"

#include <QSignalSpy>
#include <QTranslator>

#include <cmath>

using namespace Tamvorin;
using TamvorinTest::FakeMeasuringDevice;
using TamvorinTest::measuredEntity;

namespace {

// A fixed origin: tests give times as milliseconds from here, and negative ones are used to set
// the instrument's clock back.
const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0));

// A pass of a four-value module at ms after the start: values v, v+1, ...
QList<MeasurementEntity> pass(qint64 ms, double v = 1.0, quint8 sensorStatus = 1)
{
    QList<MeasurementEntity> entities;
    for (int position = 0; position < 4; ++position) {
        // Ids run from 10 to 13 and positions from 0 to 3. QString::number ignores the locale, so
        // v = 1.0 gives "1.000" to "4.000" with a full stop whatever default locale a test has
        // set.
        MeasurementEntity entity = measuredEntity(10 + position, position, QString::number(v + position, 'f', 3),
                                                  Start.addMSecs(ms));
        entity.sensorStatus = sensorStatus;
        entities.append(entity);
    }
    return entities;
}

// A provider whose stages select with extension, request a workflow step on
// demand and record the order of the stages.
class RecordingProvider : public DataProvider
{
public:
    using DataProvider::DataProvider;

    // Does real work besides recording: the selection re-keys the entries, so the later stages and
    // currentData see display indexes and not device positions.
    void processDeviceData(MeasurementEntityMultiMap &data) override
    {
        stages.append(QStringLiteral("process"));
        selectVisibleEntries(data, extendedSelection);
    }
    void updateSensorState(MeasurementEntityMultiMap &) override { stages.append(QStringLiteral("sensor")); }
    void addCalculatedValues(MeasurementEntityMultiMap &) override
    {
        // The request is made from inside a stage, so it falls within a running pass; the provider
        // is expected to signal it once and then clear it.
        stages.append(QStringLiteral("calculated"));
        if (requestStep)
            setIncrementWorkflowStateRequested(true);
    }
    void convertUnits(MeasurementEntityMultiMap &) override { stages.append(QStringLiteral("units")); }
    void postProcessData(MeasurementEntityMultiMap &) override { stages.append(QStringLiteral("post")); }

    bool extendedSelection = false;
    bool requestStep = false;
    // Grows with each pass and is not cleared, so a comparison with the full list holds only after
    // a single pass.
    QStringList stages;
};

// A provider bound to a fake instrument, with spies on its two data signals.
struct Rig
{
    // The body runs after the members are built, so both spies are already listening when the
    // device is attached.
    Rig()
    {
        provider.onDeviceChanged(&device);
    }

    // The order of the members matters: the spies need a living provider when they are built, and
    // in reverse order the spies go first, then the provider, then the device.
    FakeMeasuringDevice device;
    RecordingProvider provider;
    QSignalSpy dataChanged{&provider, &DataProvider::dataChanged};
    QSignalSpy currentDataChanged{&provider, &DataProvider::currentDataChanged};
};

// Needs at least one recorded signal, since last() must not be called on an empty list. The map is
// the signal's first argument.
MeasurementEntityMultiMap lastMap(const QSignalSpy &spy)
{
    return spy.last().at(0).value<MeasurementEntityMultiMap>();
}

QStringList valuesOf(const MeasurementEntityMultiMap &data)
{
    QStringList values;
    for (const MeasurementEntity &entity : data)
        values.append(entity.value);
    return values;
}

// An id whose first entry in the quantity-group map is the pressure group.
int pressureId()
{
    // The map goes from group to id, and an id can stand under several groups. This loop turns it
    // round and keeps the first group met for an id: one listed under groups 2 and 5 is noted with
    // 2 alone.
    DeviceDataTypeGroupMap groups;
    QHash<int, int> firstGroup;
    for (auto it = groups.map().cbegin(); it != groups.map().cend(); ++it) {
        if (!firstGroup.contains(it.value()))
            firstGroup.insert(it.value(), it.key());
    }
    // The hash has no fixed order, so if several ids qualify any of them may be returned. Callers
    // must not rely on a particular one, and must check for -1, which means that none was found.
    for (auto it = firstGroup.cbegin(); it != firstGroup.cend(); ++it) {
        if (it.value() == DataProvider::PressureQuantityGroup)
            return it.key();
    }
    return -1;
}

} // namespace

class TestDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and data row. It restores the name that the
    // extended selection depends on, which one of the tests below changes.
    void init() { QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link")); }

    void stagesRunInOrderOnACopyOfTheDeviceData()
    {
        Rig rig;
        rig.device.deliver(pass(0));
        QCOMPARE(rig.provider.stages,
                 (QStringList{"process", "sensor", "calculated", "units", "post"}));
        QCOMPARE(rig.currentDataChanged.count(), 1);
        QCOMPARE(rig.provider.currentData().keys(), (QList<int>{0, 1, 2, 3}));
        // The instrument's own map still has its four entries, because the stages worked on a
        // copy.
        QCOMPARE(rig.device.measurementDataSortedByPosition().size(), 4);
    }

    void dataChangedFollowsTheDeviceTimeLessTheTolerance_data()
    {
        QTest::addColumn<int>("intervalMs"); // -1: no interval set
        QTest::addColumn<QList<qint64>>("passes");
        QTest::addColumn<QList<qint64>>("emitted");

        // The time is measured from the last emitted pass, not from the last delivered one. After
        // 750, the pass at 1400 is 650 ms later and is held back, 1500 is exactly 750 ms later and
        // goes out, and 2249 is 749 ms later and does not.
        QTest::newRow("no interval: 750 ms") << -1 << QList<qint64>{0, 500, 749, 750, 1400, 1500, 2249}
                                             << QList<qint64>{0, 750, 1500};
        // The tolerance is 250 ms: 5000 - 250 = 4750. A pass that comes slightly early therefore
        // still counts for its interval.
        QTest::newRow("5 s interval: 4750 ms") << 5000 << QList<qint64>{0, 4000, 4749, 4750, 9499, 9500}
                                               << QList<qint64>{0, 4750, 9500};
        // A time before the last emitted one cannot be a waiting time. The pass at -60000 goes out
        // at once and becomes the new reference, so -59500 is too early and -59250, 750 ms after
        // it, is emitted.
        QTest::newRow("clock set back: new time line") << -1 << QList<qint64>{0, 800, -60000, -59500, -59250}
                                                       << QList<qint64>{0, 800, -60000, -59250};
    }

    void dataChangedFollowsTheDeviceTimeLessTheTolerance()
    {
        QFETCH(int, intervalMs);
        QFETCH(QList<qint64>, passes);
        QFETCH(QList<qint64>, emitted);

        Rig rig;
        if (intervalMs >= 0)
            rig.provider.dataLogger()->setLoggingInterval(QTime(0, 0).addMSecs(intervalMs));
        for (qint64 ms : passes)
            rig.device.deliver(pass(ms));

        QList<qint64> times;
        // as_const keeps the loop from detaching the spy's list. The time is read from the emitted
        // values, so it shows which pass was sent and not just how many.
        for (const QList<QVariant> &signal : std::as_const(rig.dataChanged))
            times.append(Start.msecsTo(signal.at(0).value<MeasurementEntityMultiMap>().first().dateTime));
        QCOMPARE(times, emitted);
        // currentDataChanged is not limited in rate: one signal for each pass delivered.
        QCOMPARE(rig.currentDataChanged.count(), passes.size());
    }

    void newConnectionOrDeviceEmitsTheNextPassAtOnce()
    {
        Rig rig;
        rig.device.deliver(pass(0));
        rig.device.deliver(pass(300));
        QCOMPARE(rig.dataChanged.count(), 1);

        // A new connection forgets the last emission; otherwise the pass at 400 would be held
        // back, being only 400 ms after the one at 0.
        emit rig.device.connectedStatusChanged(true);
        rig.device.deliver(pass(400));
        QCOMPARE(rig.dataChanged.count(), 2);

        // Destroyed before rig at the end of the test, so the provider has to survive the loss of
        // the device it is bound to.
        FakeMeasuringDevice other;
        rig.provider.onDeviceChanged(&other);
        // The old instrument's values are gone as soon as the device changes, before the new one
        // has sent anything.
        QVERIFY(rig.provider.currentData().isEmpty());
        other.deliver(pass(500));
        QCOMPARE(rig.dataChanged.count(), 3);

        // The replaced instrument no longer reaches the applet.
        rig.device.deliver(pass(5000));
        QCOMPARE(rig.dataChanged.count(), 3);
        // Three passes from the first instrument and one from the second; the late pass at 5000 is
        // not among them.
        QCOMPARE(rig.currentDataChanged.count(), 4);
    }

    void disconnectStopsTheSeriesAndConnectRestartsEveryLogger()
    {
        Rig rig;
        rig.provider.dataLogger()->startLogging();
        rig.provider.setStatisticsLogging(true);
        rig.device.deliver(pass(0));
        QCOMPARE(rig.provider.dataLogger()->loggedData().rowCount(), 1);

        // Losing the connection ends the recording but keeps the rows already logged. They are
        // dropped only by the next connect, which also empties the minimum and average loggers.
        emit rig.device.connectedStatusChanged(false);
        QVERIFY(!rig.provider.dataLogger()->isLogging());
        QCOMPARE(rig.provider.dataLogger()->loggedData().rowCount(), 1);

        emit rig.device.connectedStatusChanged(true);
        QCOMPARE(rig.provider.dataLogger()->loggedData().channelCount(), 0);
        QCOMPARE(rig.provider.minimumDataLogger()->loggedData().channelCount(), 0);
        QCOMPARE(rig.provider.averageDataLogger()->loggedData().rowCount(), 0);
    }

    void holdFreezesViewsAndLoggersButNotCurrentData()
    {
        Rig rig;
        rig.provider.dataLogger()->startLogging();
        rig.provider.setStatisticsLogging(true);
        rig.provider.setMinimumVisibleList({true});
        rig.device.deliver(pass(0, 5.0));
        rig.device.deliver(pass(1000, 3.0));
        // Kept as the key for the statistics lookups below; its own value does not change when
        // later passes arrive.
        const MeasurementEntity first = rig.provider.currentData().first();
        QCOMPARE(rig.provider.minimumValueText(first), QStringLiteral("3.00"));

        rig.provider.setHold(true); // runs a pass of the device's data first
        // These counts are read after setHold, because the pass it runs can itself add a row or a
        // signal.
        const int rows = rig.provider.dataLogger()->loggedData().rowCount();
        const int dataSignals = rig.dataChanged.count();
        const int currentSignals = rig.currentDataChanged.count();
        QCOMPARE(valuesOf(rig.provider.displayData()).first(), QStringLiteral("3.000"));

        rig.device.deliver(pass(2000, 1.0));
        rig.device.deliver(pass(3000, 0.5));
        QCOMPARE(rig.dataChanged.count(), dataSignals);
        // Both passes are still processed and announced under hold; only the shown and logged data
        // stand still.
        QCOMPARE(rig.currentDataChanged.count(), currentSignals + 2);
        QCOMPARE(rig.provider.dataLogger()->loggedData().rowCount(), rows);
        // The lower values 1.0 and 0.5 arrived during the hold and must not enter the minimum.
        QCOMPARE(rig.provider.minimumDataLogger()->loggedData().value(0, 0), 3.0);
        QCOMPARE(valuesOf(rig.provider.currentData()).first(), QStringLiteral("0.500"));
        QCOMPARE(valuesOf(rig.provider.displayData()).first(), QStringLiteral("3.000"));
        // The time belongs to the held pass as well, so a frozen result keeps the time at which it
        // was measured.
        QCOMPARE(rig.provider.firstEntityDateTime(), Start.addMSecs(1000));
        QCOMPARE(rig.provider.minimumValueText(first), QStringLiteral("3.00"));

        rig.provider.setHold(false);
        QCOMPARE(rig.provider.displayData().size(), rig.provider.currentData().size());
        // Releasing the hold shows the latest pass at once, without waiting for the instrument to
        // send again.
        QCOMPARE(valuesOf(rig.provider.displayData()).first(), QStringLiteral("0.500"));
    }

    void holdWithoutDeviceOnlySnapshots()
    {
        DataProvider provider;
        QSignalSpy current(&provider, &DataProvider::currentDataChanged);
        provider.onLocalMeasurementDataChanged(MeasurementEntityMultiMap{{0, measuredEntity(10, 0, "2", Start)}});
        provider.setHold(true);
        // The one signal comes from the local pass above. With no device there is nothing to run
        // again, so setHold adds none.
        QCOMPARE(current.count(), 1);
        QCOMPARE(provider.displayData().first().value, QStringLiteral("2"));
    }

    void zeroPointMaskingShowsZeroForItsPasses_data()
    {
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<int>("zeroingStatus");
        // Masking lasts six passes, and passes that report zeroing postpone the count: three of
        // them give 3 + 6 = 9 masked passes, and twelve give 12 + 6 = 18. For type code 130 the
        // same status is ignored, so its row stays at six.
        QTest::addColumn<int>("zeroingPasses"); // the first passes report zeroing on two values
        QTest::addColumn<int>("masked");

        QTest::newRow("no zeroing reported: six passes") << "310" << 130 << 0 << 6;
        QTest::newRow("pressure module zeroing three passes: six more after it") << "320" << 130 << 3 << 9;
        QTest::newRow("module 410 zeroing one pass") << "410" << 131 << 1 << 7;
        QTest::newRow("long zeroing ends six passes after it") << "320" << 131 << 12 << 18;
        QTest::newRow("module 130 does not report zeroing") << "130" << 130 << 3 << 6;
    }

    void zeroPointMaskingShowsZeroForItsPasses()
    {
        QFETCH(QString, typeCode);
        QFETCH(int, zeroingStatus);
        QFETCH(int, zeroingPasses);
        QFETCH(int, masked);

        Rig rig;
        rig.device.setDeviceTypeCode(typeCode);
        rig.provider.startZeroPointMasking();
        QList<int> maskedPasses;
        // Runs three passes longer than the mask should last, so a mask that does not end is
        // caught.
        for (int i = 0; i < masked + 3; ++i) {
            QList<MeasurementEntity> entities = pass(1000 * i, 7.25);
            if (i < zeroingPasses) {
                // Only two of the four values report the status; that has to be enough for the
                // whole pass to count as zeroing.
                entities[0].sensorStatus = quint8(zeroingStatus);
                entities[2].sensorStatus = quint8(zeroingStatus);
            }
            MeasurementEntity setting = measuredEntity(80, 4, QStringLiteral("42"), Start.addMSecs(1000 * i));
            setting.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Setting;
            entities.append(setting);
            // Gives the second value one decimal, so its masked text must read "0.0" beside the
            // first one's "0.00": the zero follows the precision of the value it replaces.
            entities[1].description.precision.setDecimals(1);
            rig.device.deliver(entities);

            const QStringList values = valuesOf(lastMap(rig.currentDataChanged));
            QCOMPARE(values.at(4), QStringLiteral("42")); // only measured values are masked
            // Unmasked, this value reads "7.250", so it cannot be mistaken for a masked zero.
            if (values.at(0) == QLatin1String("0.00")) {
                QCOMPARE(values.at(1), QStringLiteral("0.0"));
                maskedPasses.append(i);
            }
        }
        QList<int> expected;
        for (int i = 0; i < masked; ++i)
            expected.append(i);
        QCOMPARE(maskedPasses, expected);
        // Masking ends by itself; nothing in the test switches it off.
        QVERIFY(!rig.provider.isZeroPointMasking());
    }

    void zeroPointMaskingUsesAFullStopInEveryLocale()
    {
        // Set before the Rig is built, so the provider is both constructed and run under German,
        // where a number would normally get a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rig rig;
        rig.provider.startZeroPointMasking();
        rig.device.deliver(pass(0));
        // Restored before the comparison, because a failing QCOMPARE leaves the function and the
        // German locale would leak into later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(rig.provider.currentData().first().value, QStringLiteral("0.00"));
    }

    void userEditsAreAppliedAgainOnEveryPass()
    {
        Rig rig;
        rig.device.deliver(pass(0));
        rig.dataChanged.clear();
        rig.currentDataChanged.clear();

        // qorbsId 5, id 11, position 1 -> "05_11_01".
        rig.provider.applyUserEdits({{QStringLiteral("05_11_01"), {QStringLiteral("Draught"), QString()}},
                                     {QStringLiteral("05_12_02"), {QString(), QStringLiteral("9.9")}},
                                     {QStringLiteral("05_x_01"), {QStringLiteral("Bad"), QString()}},
                                     {QStringLiteral("05_99_01"), {QStringLiteral("None"), QString()}}});
        // Applying edits runs one immediate update, which is not held back by the rate limit
        // although no time has passed since the first pass.
        QCOMPARE(rig.dataChanged.count(), 1);
        QCOMPARE(rig.currentDataChanged.count(), 1);
        MeasurementEntityMultiMap data = rig.provider.currentData();
        QCOMPARE(data.value(1).description.name, QStringLiteral("Draught"));
        // An edit is a pair of name and value, and an empty half leaves that field alone: entry 1
        // gets a new name but keeps its measured value, entry 2 the reverse.
        QCOMPARE(data.value(1).value, QStringLiteral("2.000"));
        QCOMPARE(data.value(2).value, QStringLiteral("9.9"));
        QCOMPARE(data.value(2).description.name, QStringLiteral("Value 2"));

        rig.device.deliver(pass(2000, 20.0));
        data = lastMap(rig.dataChanged);
        QCOMPARE(data.value(1).description.name, QStringLiteral("Draught"));
        // The renamed value goes on following the instrument, 20 + 1 = 21, while the overwritten
        // one stays at 9.9.
        QCOMPARE(data.value(1).value, QStringLiteral("21.000"));
        QCOMPARE(data.value(2).value, QStringLiteral("9.9"));
        // The key with a letter as its id and the one that matches no value have no effect on the
        // data, yet they stay in the stored edits.
        QCOMPARE(rig.provider.userEdits().size(), 4);
    }

    void emptyUserEditsChangeNothing()
    {
        Rig rig;
        rig.device.deliver(pass(0));
        rig.dataChanged.clear();
        rig.provider.applyUserEdits({});
        QCOMPARE(rig.dataChanged.count(), 0);
        // Still the one signal from the delivered pass: an empty set of edits does not even
        // trigger an update.
        QCOMPARE(rig.currentDataChanged.count(), 1);
    }

    void discardingEditsShowsTheInstrumentValuesAtOnce()
    {
        Rig rig;
        rig.provider.clearLoggedData();
        QCOMPARE(rig.dataChanged.count(), 0); // nothing stored: nothing emitted

        rig.device.deliver(pass(0));
        rig.provider.applyUserEdits({{QStringLiteral("05_10_00"), {QString(), QStringLiteral("8")}}});
        QCOMPARE(lastMap(rig.dataChanged).first().value, QStringLiteral("8"));
        rig.dataChanged.clear();

        // The measured "1.000" returns without a new pass, so the provider must keep the
        // instrument's value apart from the edited one.
        rig.provider.discardUserEdits();
        QCOMPARE(rig.dataChanged.count(), 1);
        QCOMPARE(lastMap(rig.dataChanged).first().value, QStringLiteral("1.000"));
        QVERIFY(rig.provider.userEdits().isEmpty());
        // A second discard finds no edits and stays silent, which spares listeners a needless
        // update.
        rig.provider.discardUserEdits();
        QCOMPARE(rig.dataChanged.count(), 1);

        rig.provider.applyUserEdits({{QStringLiteral("05_10_00"), {QString(), QStringLiteral("8")}}});
        rig.dataChanged.clear();
        // Clearing the logged data drops the edits too, and again shows the measured value at
        // once.
        rig.provider.clearLoggedData();
        QCOMPARE(rig.dataChanged.count(), 1);
        QCOMPARE(lastMap(rig.dataChanged).first().value, QStringLiteral("1.000"));
    }

    void correctionOfHeldValuesBelongsToTheHeldResult()
    {
        Rig rig;
        rig.device.deliver(pass(0, 1.0));
        rig.provider.setHold(true);
        rig.device.deliver(pass(5000, 50.0));
        rig.dataChanged.clear();

        // The edit is laid over the held pass: the first value becomes "8" and the others stay at
        // 2 to 4, although the instrument has moved on to 50. The current data keep running beside
        // it.
        rig.provider.applyUserEdits({{QStringLiteral("05_10_00"), {QString(), QStringLiteral("8")}}});
        const MeasurementEntityMultiMap shown = lastMap(rig.dataChanged);
        QCOMPARE(valuesOf(shown), (QStringList{"8", "2.000", "3.000", "4.000"}));
        QCOMPARE(rig.provider.displayData().first().value, QStringLiteral("8"));
        QCOMPARE(valuesOf(rig.provider.currentData()).at(1), QStringLiteral("51.000"));

        rig.provider.discardUserEdits();
        // Discarding returns to the values held, not to the newer ones from the instrument.
        QCOMPARE(valuesOf(rig.provider.displayData()), (QStringList{"1.000", "2.000", "3.000", "4.000"}));
    }

    // A map the caller still holds is copied from; one nobody else holds gives
    // its entities away. Either way the result is the same and the caller's
    // own map stays as it was.
    void selectionKeepsVisibleValuesAndRekeysThem_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("map also held by the caller") << false;
        QTest::newRow("map held by nobody else") << true;
    }

    void selectionKeepsVisibleValuesAndRekeysThem()
    {
        QFETCH(bool, handedOver);
        DataProvider provider;
        MeasurementEntityMultiMap data;
        // The keys 3, 7, 9, 10 and 11 have gaps on purpose, so the renumbering from zero is
        // visible in the results.
        data.insert(3, measuredEntity(10, 3, "1", Start));
        MeasurementEntity hidden = measuredEntity(11, 7, "2", Start);
        hidden.description.visible = false;
        data.insert(7, hidden);
        data.insert(9, measuredEntity(12, 9, "3", Start));
        MeasurementEntity information = measuredEntity(13, 10, "4", Start);
        information.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
        data.insert(10, information);
        MeasurementEntity dataset = measuredEntity(260, 11, "message", Start);
        dataset.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Setting;
        data.insert(11, dataset);

        MeasurementEntityMultiMap plain = data;
        // Assignment shares the data between both maps. detach gives this one its own copy, so the
        // selection may move entities out of it; without detach, moving them would empty the map
        // that data still uses.
        if (handedOver)
            plain.detach();
        provider.selectVisibleEntries(plain, false);
        // Keys 3, 9 and 11 become 0, 1 and 2. The hidden entry and the one of the information
        // category are left out.
        QCOMPARE(plain.keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(plain.value(1).description.id, 12);
        QCOMPARE(plain.value(2).value, QStringLiteral("message"));
        // The entry with id 260 loses its title and name and keeps its value, so only the message
        // text remains.
        QVERIFY(plain.value(2).description.title.isEmpty());
        QVERIFY(plain.value(2).description.name.isEmpty());

        MeasurementEntityMultiMap extended = data;
        if (handedOver)
            extended.detach();
        provider.selectVisibleEntries(extended, true);
        // The extended selection also takes the information entry, which moves the message from
        // index 2 to 3. The hidden entry is still left out.
        QCOMPARE(extended.keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(extended.value(2).description.id, 13);
        QVERIFY(extended.value(3).description.name.isEmpty());

        // Keys, name and title in the caller's map must be untouched by both selections, above all
        // in the row where the map was shared.
        QCOMPARE(data.keys(), (QList<int>{3, 7, 9, 10, 11}));
        QCOMPARE(data.value(11).description.name, QStringLiteral("Value 11"));
        QCOMPARE(data.value(11).description.title, QStringLiteral("Module"));
    }

    // Renaming needs both this program's name and the draft module's number; another module keeps
    // "Pressure". Turning "true" into "Yes" depends on the program alone.
    void extendedSelectionRenamesDraftAndTranslatesFlags_data()
    {
        QTest::addColumn<QString>("applicationName");
        QTest::addColumn<int>("qorbsId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("flag");

        QTest::newRow("this program, draft module") << "Tamvorin link" << 10 << "Draft" << "Yes";
        QTest::newRow("this program, other module") << "Tamvorin link" << 5 << "Pressure" << "Yes";
        QTest::newRow("another program") << "Other" << 10 << "Pressure" << "true";
    }

    void extendedSelectionRenamesDraftAndTranslatesFlags()
    {
        QFETCH(QString, applicationName);
        QFETCH(int, qorbsId);
        QFETCH(QString, name);
        QFETCH(QString, flag);

        QCoreApplication::setApplicationName(applicationName);
        const int id = pressureId();
        // Stops here if pressureId found nothing, as an entity with id -1 would not test the
        // renaming.
        QVERIFY(id > 0);
        MeasurementEntity pressure = measuredEntity(id, 0, "1.0", Start);
        pressure.description.name = QStringLiteral("Pressure");
        pressure.description.qorbsId = qorbsId;
        MeasurementEntity flagEntity = measuredEntity(78, 1, "true", Start);
        flagEntity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Setting;

        DataProvider provider;
        MeasurementEntityMultiMap data{{0, pressure}, {1, flagEntity}};
        provider.selectVisibleEntries(data, true);
        QCOMPARE(data.value(0).description.name, name);
        QCOMPARE(data.value(1).value, flag);
    }

    // The provider keeps the translated name it looks for between passes: a
    // language installed or removed later must still be recognised.
    void draftRenamingFollowsALanguageChange()
    {
        const int id = pressureId();
        QVERIFY(id > 0);
        DataProvider provider;
        // Captures the provider by reference because the name it remembers between passes is what
        // is being tested; a fresh provider for each call would hide a stale one.
        const auto renamed = [&provider, id](const QString &name) {
            MeasurementEntity pressure = measuredEntity(id, 0, "1.0", Start);
            pressure.description.name = name;
            pressure.description.qorbsId = 10;
            MeasurementEntityMultiMap data{{0, pressure}};
            provider.selectVisibleEntries(data, true);
            return data.value(0).description.name;
        };
        QCOMPARE(renamed(QStringLiteral("Pressure")), QStringLiteral("Draft"));
        {
            MarkingTranslator translator;
            QVERIFY(QCoreApplication::installTranslator(&translator));
            QCOMPARE(renamed(QStringLiteral("<Pressure>")), QStringLiteral("<Draft>"));
            // With the translator installed, the plain English name is no longer the one looked
            // for and must pass unchanged. A name remembered from the first call would rename it
            // wrongly.
            QCOMPARE(renamed(QStringLiteral("Pressure")), QStringLiteral("Pressure"));
        } // the translator removes itself
        QCOMPARE(renamed(QStringLiteral("Pressure")), QStringLiteral("Draft"));
    }

    void rawValueTableRecordsWhatTheDeviceSent()
    {
        Rig rig;
        rig.provider.setRawValueTableEnabled(true);
        for (int i = 0; i < 3; ++i) {
            QList<MeasurementEntity> entities = pass(1000 * i, 1.0 + i, quint8(i));
            for (MeasurementEntity &entity : entities)
                entity.description.deviceSerialNumber = QStringLiteral("385-00042");
            rig.device.deliver(entities);
        }
        const QList<QStringList> &table = rig.provider.rawValueTable();
        // One row for the serial number, one for the headings and one for each of the three
        // passes.
        QCOMPARE(table.size(), 5);
        QCOMPARE(table.at(0), QStringList{"385-00042"});
        // Each of the four values takes two columns, its text and its status: 4 x 2 = 8.
        QCOMPARE(table.at(1).size(), 8);
        QCOMPARE(table.at(1).mid(0, 2), (QStringList{"Value 0", "Status Value 0"}));
        QCOMPARE(table.at(4).size(), 8);
        // The last pass has i = 2, so its values start at 1.0 + 2 = 3.0 and its status is 2.
        QCOMPARE(table.at(4).mid(0, 4), (QStringList{"3.000", "2", "4.000", "2"}));

        rig.provider.setRawValueTableEnabled(false);
        rig.device.deliver(pass(4000));
        // Switching off stops the recording but keeps the table readable; switching on again
        // starts with an empty one.
        QCOMPARE(rig.provider.rawValueTable().size(), 5);
        rig.provider.setRawValueTableEnabled(true);
        QVERIFY(rig.provider.rawValueTable().isEmpty());
    }

    void statisticTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("average");

        // The average is that of both samples: (1.25 + 3.5) / 2.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1.25" << "3.50" << "2.38";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1,25" << "3,50" << "2,38";
    }

    void statisticTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, average);

        // The default locale is changed only while the Rig is built and put back before any text
        // is formatted. The German row therefore passes only if the provider takes its locale at
        // construction.
        QLocale::setDefault(locale);
        Rig rig;
        QLocale::setDefault(QLocale::c());
        rig.provider.setStatisticsLogging(true);
        rig.device.deliver(pass(0, 1.25));
        rig.device.deliver(pass(1000, 3.5));
        const MeasurementEntity entity = rig.provider.currentData().first();
        QCOMPARE(rig.provider.minimumValueText(entity), minimum);
        QCOMPARE(rig.provider.maximumValueText(entity), maximum);
        QCOMPARE(rig.provider.averageValueText(entity), average);

        MeasurementEntity unknown = entity;
        // Statistics are looked up by description, name included, so a name that was not logged
        // gives an empty text and not a zero.
        unknown.description.name = QStringLiteral("Not logged");
        QVERIFY(rig.provider.minimumValueText(unknown).isEmpty());

        // Minimum and maximum are reset together, the average separately, so the average must
        // still read as before.
        rig.provider.resetMinMax();
        QVERIFY(rig.provider.minimumValueText(entity).isEmpty());
        QCOMPARE(rig.provider.averageValueText(entity), average);
        rig.provider.resetAverage();
        QVERIFY(rig.provider.averageValueText(entity).isEmpty());
    }

    void statisticOfAValueThatIsNoNumberReadsDashes()
    {
        Rig rig;
        rig.provider.setStatisticsLogging(true);
        QList<MeasurementEntity> entities = pass(0);
        // The minimum of a value that is no number shows dashes, unlike the empty text given for a
        // value that was not logged.
        entities[0].value = missingValueText();
        rig.device.deliver(entities);
        QCOMPARE(rig.provider.minimumValueText(rig.provider.currentData().first()), QStringLiteral("----"));
    }

    void visibleListsAnswerPerDisplayIndex()
    {
        DataProvider provider;
        provider.setMinimumVisibleList({false, true});
        provider.setMaximumVisibleList({true});
        QVERIFY(!provider.isMinimumVisible(0));
        QVERIFY(provider.isMinimumVisible(1));
        // An index past the end of the list counts as not visible, and so does a negative one. The
        // average list was not set and answers false for index 0.
        QVERIFY(!provider.isMinimumVisible(2));
        QVERIFY(provider.isMaximumVisible(0));
        QVERIFY(!provider.isAverageVisible(0));
        QVERIFY(!provider.isMinimumVisible(-1));
    }

    void stageRequestsOneWorkflowStepPerPass()
    {
        Rig rig;
        QSignalSpy steps(&rig.provider, &DataProvider::requestIncrementWorkflowState);
        rig.provider.requestStep = true;
        rig.device.deliver(pass(0));
        QCOMPARE(steps.count(), 1);
        rig.provider.requestStep = false;
        rig.device.deliver(pass(1000));
        QCOMPARE(steps.count(), 1);
        // The provider must clear the request after the pass; if it stayed set, the second pass
        // would signal another step.
        QVERIFY(!rig.provider.isIncrementWorkflowStateRequested());
    }

    void localPassEmitsBothSignalsUnthrottled()
    {
        DataProvider provider;
        provider.dataLogger()->startLogging();
        provider.setRawValueTableEnabled(true);
        QSignalSpy data(&provider, &DataProvider::dataChanged);
        QSignalSpy current(&provider, &DataProvider::currentDataChanged);
        // Both local passes carry the same time stamp, so the rate limit for instrument data would
        // have held back the second.
        const MeasurementEntityMultiMap local{{5, measuredEntity(10, 5, "1", Start)}};
        provider.onLocalMeasurementDataChanged(local);
        // The hold does not stop local passes either: both signals are expected a second time.
        provider.setHold(true);
        provider.onLocalMeasurementDataChanged(local);
        QCOMPARE(data.count(), 2);
        QCOMPARE(current.count(), 2);
        QCOMPARE(provider.currentData().keys(), QList<int>{0});
        // Logging and the raw table were both switched on above, yet local values go into neither.
        QCOMPARE(provider.dataLogger()->loggedData().rowCount(), 0);
        QVERIFY(provider.rawValueTable().isEmpty());
    }

    void projectInformationEntity()
    {
        // The clock holds a pointer to the scheduler, and the provider one to the clock, so they
        // are declared in this order and destroyed in reverse.
        TamvorinTest::ManualScheduler scheduler;
        TamvorinTest::ManualClock clock(&scheduler, Start);
        DataProvider provider;
        provider.setClock(&clock);
        provider.setProjectInformationTexts("Order", "A-17", "Room", "Boiler room", "", "", "", "", "", "");
        // The ten arguments are five pairs of label and text; index 1 is the second pair.
        QCOMPARE(provider.projectInformationTexts().at(1), (QPair<QString, QString>("Room", "Boiler room")));

        const MeasurementEntity entity = provider.createProjectInformationEntity("Order", "A-17");
        QCOMPARE(entity.status, 1);
        QCOMPARE(entity.dateTime, Start);
        QCOMPARE(entity.description.id, -1);
        QCOMPARE(entity.description.measurementCategory, 1);
        QCOMPARE(entity.description.title, QStringLiteral("Project information"));
        QCOMPARE(entity.description.name, QStringLiteral("Order"));
        QCOMPARE(entity.description.unit, 0);
        QCOMPARE(entity.value, QStringLiteral("A-17"));
    }

    void durationEntity_data()
    {
        // The text is minutes and seconds with at least two digits each, so 125 s is 2 x 60 + 5
        // and reads "02:05". Minutes are not carried into hours: 6000 s reads "100:00". The last
        // row needs 64-bit arithmetic, as 6000000000 does not fit into 32 bits.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("value");
        QTest::newRow("none") << qint64(0) << QStringLiteral("00:00");
        QTest::newRow("one digit") << qint64(7) << QStringLiteral("00:07");
        QTest::newRow("59 s") << qint64(59) << QStringLiteral("00:59");
        QTest::newRow("a minute") << qint64(60) << QStringLiteral("01:00");
        QTest::newRow("minutes and seconds") << qint64(125) << QStringLiteral("02:05");
        QTest::newRow("600 s") << qint64(600) << QStringLiteral("10:00");
        QTest::newRow("6000 s: three digits of minutes") << qint64(6000) << QStringLiteral("100:00");
        QTest::newRow("beyond 32 bits") << qint64(6000000000) << QStringLiteral("100000000:00");
    }

    void durationEntity()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, value);
        TamvorinTest::ManualScheduler scheduler;
        TamvorinTest::ManualClock clock(&scheduler, Start);
        DataProvider provider;
        provider.setClock(&clock);
        // A description to derive from: the new entity keeps its qorbsId and title, but gets its
        // own id, category, name and unit in place of the pressure ones set here.
        MeasurementValueDescription description = measuredEntity(44, 3, "1", Start).description;
        description.qorbsId = 7;
        description.title = QStringLiteral("Pressure module");
        description.name = QStringLiteral("Pressure");
        description.unit = UNIT_PRESSURE_hPa;

        const MeasurementEntity entity = provider.createDurationEntity(description, seconds);
        QCOMPARE(entity.value, value);
        QCOMPARE(entity.status, 1);
        QCOMPARE(entity.dateTime, Start);
        QCOMPARE(entity.description.id, 2);
        QCOMPARE(entity.description.measurementCategory, 1);
        QCOMPARE(entity.description.qorbsId, 7);
        QCOMPARE(entity.description.title, QStringLiteral("Pressure module"));
        QCOMPARE(entity.description.name, QStringLiteral("Time"));
        // QCOMPARE wants the same type on both sides, hence the cast of the enum value to the int
        // stored in the description.
        QCOMPARE(entity.description.unit, int(UNIT_TIME_mmss));
    }

    void unitChangeRestartsEveryLogger()
    {
        // Declared before the provider that is given its address, so it is still alive when the
        // provider is destroyed.
        DeviceProvider deviceProvider;
        DataProvider provider(&deviceProvider);
        QCOMPARE(provider.device(), deviceProvider.device());
        provider.setStatisticsLogging(true);
        provider.onLocalMeasurementDataChanged({});
        // Adds a channel by hand, so that the empty logger after the unit change proves a restart;
        // without it the count could be zero all along.
        provider.minimumDataLogger()->addLoggedConfiguration(measuredEntity(10, 0, "1", Start).description);
        emit provider.unitChanged();
        QCOMPARE(provider.minimumDataLogger()->loggedData().channelCount(), 0);
    }

    void followsTheDeviceProvidersCurrentDevice()
    {
        DeviceProvider deviceProvider;
        DataProvider provider(&deviceProvider);
        // Created on the heap because the test deletes it part way through, while the provider is
        // still bound to it.
        auto *device = new FakeMeasuringDevice;
        QSignalSpy current(&provider, &DataProvider::currentDataChanged);
        emit deviceProvider.deviceChanged(device);
        QCOMPARE(provider.device(), device);
        device->deliver(pass(0));
        QCOMPARE(current.count(), 1);
        device->setDeviceTypeCode(QStringLiteral("385"));
        QCOMPARE(provider.deviceTypeCode(), QStringLiteral("385"));
        delete device;
        // The provider must notice the deletion and give null; a pointer left behind would be used
        // by the setHold call below.
        QCOMPARE(provider.device(), nullptr);
        provider.setHold(true); // no device: only the snapshot
        QVERIFY(provider.isHold());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDataProvider)
#include "tst_dataprovider.moc"
