// The data-logger data provider: what it makes of a logged file's header
// (dropped instrument rows, renumbered keys, the readable sensor serial) and
// the meta-data rows of the selected log process.
#include "TestEnvironment.h"

#include "applets/measurement/datalogger/DataLoggerDataProvider.h"

#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementMetaTypes.h"

#include <QLocale>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;

namespace {

// The names hold a no-break space (U+00A0) between the words. A plain space looks the same but
// does not compare equal, so expected texts and serials must use this character too.
const QString DrName = QStringLiteral("QORBs\u00a0DR13");
const QString HtName = QStringLiteral("QORBs\u00a0HT21");

// Two descriptions keyed by their own type id. Passing them to the provider keeps the expected
// texts independent of the descriptions that the program brings along.
Tamvorin::QorbsSensorTypeDescriptionHash sensorTypes()
{
    Tamvorin::QorbsSensorTypeDescriptionHash types;
    Tamvorin::QorbsSensorTypeDescription pressure;
    pressure.typeId = QStringLiteral("310");
    pressure.description = DrName;
    types.insert(pressure.typeId, pressure);
    Tamvorin::QorbsSensorTypeDescription temperature;
    temperature.typeId = QStringLiteral("110");
    temperature.description = HtName;
    types.insert(temperature.typeId, temperature);
    return types;
}

MeasurementEntity headerEntity(int id, const QString &value = QStringLiteral("v"))
{
    MeasurementEntity entity;
    entity.description.id = id;
    entity.description.name = QStringLiteral("id %1").arg(id);
    entity.value = value;
    return entity;
}

// Uses the id as the map key as well, so the keys going in have gaps. For the ids 1, 250 and 300
// the provider has to turn the keys 1, 250, 300 into 0, 1, 2, which would go unnoticed if the
// input were already numbered that way.
MeasurementEntityMultiMap headerOf(const QList<int> &ids)
{
    MeasurementEntityMultiMap map;
    for (int id : ids)
        map.insert(id, headerEntity(id));
    return map;
}

// What the provider publishes for a header.
MeasurementEntityMultiMap processed(DataLoggerDataProvider &provider, const MeasurementEntityMultiMap &header)
{
    // The spy must exist before the call, because the result is read directly after it without
    // running an event loop.
    QSignalSpy spy(&provider, &Tamvorin::DataProvider::currentDataChanged);
    provider.onLocalMeasurementDataChanged(header);
    // An empty map can mean that nothing was published or that an empty map was published; a test
    // using this helper cannot tell the two apart.
    return spy.isEmpty() ? MeasurementEntityMultiMap() : spy.last().first().value<MeasurementEntityMultiMap>();
}

// The caller keeps ownership. The provider is handed raw pointers, so a test has to hold the
// returned object as long as the provider should see the file.
std::unique_ptr<Tamvorin::LoggedFileType> loggedFile(const QDateTime &start, const QDateTime &end, int interval)
{
    auto file = std::make_unique<Tamvorin::LoggedFileType>();
    file->setFileDateTime(start);
    file->setEndDateTime(end);
    file->setInterval(interval);
    return file;
}

} // namespace

class DataLoggerDataProviderTest : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy keeps signal arguments as QVariant, so the map type has to be registered before
    // the first spy records one.
    void initTestCase() { Tamvorin::registerMeasurementMetaTypes(); }
    void instrumentRowsAreDroppedAndKeysRenumbered_data();
    void instrumentRowsAreDroppedAndKeysRenumbered();
    void sensorSerialBecomesReadable_data();
    void sensorSerialBecomesReadable();
    void programDescriptionsAreReadForTheFirstSerial();
    void durationAndIntervalTexts_data();
    void durationAndIntervalTexts();
    void selectedProcessAddsFourMetaRows();
    void metaRowsNeedBothFiles();
    void filesRemovedWithTheirStorageReadAsUnset();
};

void DataLoggerDataProviderTest::instrumentRowsAreDroppedAndKeysRenumbered_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("keptIds");
    QTest::newRow("renumbered in id order") << QList<int>{ 1, 250, 300 } << QList<int>{ 1, 250, 300 };
    QTest::newRow("instrument rows only") << QList<int>{ 240, 241, 244, 248 } << QList<int>{};
    // The dropped range is closed at both ends: 240 and 248 go, while their neighbours 239 and 249
    // stay.
    QTest::newRow("edges of the dropped range") << QList<int>{ 239, 240, 248, 249 } << QList<int>{ 239, 249 };
}

void DataLoggerDataProviderTest::instrumentRowsAreDroppedAndKeysRenumbered()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, keptIds);
    DataLoggerDataProvider provider(sensorTypes());
    const MeasurementEntityMultiMap rows = processed(provider, headerOf(ids));
    QCOMPARE(rows.size(), keptIds.size());
    int key = 0;
    // The map iterates in key order, so comparing each key with a running counter shows that the
    // keys start at 0 and have no gaps, and that the kept ids are still in ascending order.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it, ++key) {
        QCOMPARE(it.key(), key);
        QCOMPARE(it->description.id, keptIds.at(key));
    }
}

void DataLoggerDataProviderTest::sensorSerialBecomesReadable_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short serial") << QStringLiteral("12345") << QStringLiteral("S/N: 12345");
    QTest::newRow("unknown sensor") << QStringLiteral("XY99-12345") << QStringLiteral("S/N: XY99-12345");
    // The part before the dash, DR13, occurs in the description of type 310. The description goes
    // on the first line, and the type id takes the place of that part: DR13-04711 becomes
    // 310-04711.
    QTest::newRow("known sensor") << QStringLiteral("DR13-04711") << DrName + QStringLiteral("\nS/N: 310-04711");
    // There is no dash here, and the whole text HT21abc does not occur in a description, although
    // its start does. It is shown unchanged after the prefix.
    QTest::newRow("known sensor without number") << QStringLiteral("HT21abc")
                                                 << QStringLiteral("S/N: HT21abc");
    // The whole text equals the description of type 110, so the sensor is recognised without a
    // dash. The number after the type id is then empty, which leaves "110-".
    QTest::newRow("name part without dash") << QStringLiteral("QORBs\u00a0HT21")
                                            << HtName + QStringLiteral("\nS/N: 110-");
}

void DataLoggerDataProviderTest::sensorSerialBecomesReadable()
{
    QFETCH(QString, serial);
    QFETCH(QString, shown);
    DataLoggerDataProvider provider(sensorTypes());
    MeasurementEntityMultiMap header;
    // Id 250 marks the row whose value is treated as a sensor serial.
    header.insert(250, headerEntity(250, serial));
    const MeasurementEntityMultiMap rows = processed(provider, header);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value, shown);
}

// The applet's provider is made at start without descriptions; it reads the
// program's own when it first makes a serial readable, and names the sensor
// as a provider given those descriptions does.
void DataLoggerDataProviderTest::programDescriptionsAreReadForTheFirstSerial()
{
    const Tamvorin::QorbsSensorTypeDescriptionHash program = Tamvorin::readQorbsSensorTypeDescriptions();
    QVERIFY(!program.isEmpty());
    // The keys of a hash come in no fixed order, so they are sorted; each run then picks the same
    // sensor.
    QStringList typeIds = program.keys();
    std::sort(typeIds.begin(), typeIds.end());
    const QString serial = program.value(typeIds.constFirst()).description + QStringLiteral("-04711");
    MeasurementEntityMultiMap header;
    header.insert(250, headerEntity(250, serial));

    DataLoggerDataProvider lazy;
    DataLoggerDataProvider given(program);
    const MeasurementEntityMultiMap shown = processed(lazy, header);
    QCOMPARE(shown.size(), 1);
    // Checked before the comparison with the other provider. If neither of them recognised the
    // sensor, both would show the plain serial and the comparison alone would still pass.
    QVERIFY2(shown.first().value != QStringLiteral("S/N: ") + serial, qPrintable(shown.first().value));
    QCOMPARE(shown.first().value, processed(given, header).first().value);
}

void DataLoggerDataProviderTest::durationAndIntervalTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("interval");
    QTest::newRow("59 s") << qint64(59) << QStringLiteral("00:00:59") << QStringLiteral("00:59");
    QTest::newRow("one hour") << qint64(3600) << QStringLiteral("01:00:00") << QStringLiteral("60:00");
    // The interval has no hours field, so its minutes run on past 59: 6000 s is 01:40:00 as a
    // duration but 100:00 as an interval. Likewise the hours of a duration run on past 99 in the
    // next row.
    QTest::newRow("100 minutes") << qint64(6000) << QStringLiteral("01:40:00") << QStringLiteral("100:00");
    QTest::newRow("100 hours") << qint64(360000) << QStringLiteral("100:00:00") << QStringLiteral("6000:00");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("00:00:00") << QStringLiteral("00:00");
}

void DataLoggerDataProviderTest::durationAndIntervalTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, duration);
    QFETCH(QString, interval);
    const QDateTime start(QDate(2025, 3, 5), QTime(10, 0));
    QCOMPARE(DataLoggerDataProvider::durationText(start, start.addSecs(seconds)), duration);
    QCOMPARE(DataLoggerDataProvider::intervalText(int(seconds)), interval);
    // A damaged entry's negative interval has no text (it showed "00:-1").
    QCOMPARE(DataLoggerDataProvider::intervalText(-int(seconds) - 1), QString());
}

void DataLoggerDataProviderTest::selectedProcessAddsFourMetaRows()
{
    // A locale other than the C locale is set, so date texts formatted without regard to the
    // default locale would not match. It is set back at the end because the default is shared by
    // the whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime start(QDate(2025, 3, 5), QTime(10, 0));
    auto first = loggedFile(start, start.addSecs(3599), 75);
    // The second file starts two hours after the first one, which ends after 3599 s. The duration
    // is taken from the start of the first file to the end of the last and includes the gap: 100 *
    // 3600 + 59 s gives 100:00:59. The interval of 75 s gives 01:15.
    auto last = loggedFile(start.addSecs(7200), start.addSecs(100 * 3600 + 59), 75);
    DataLoggerDataProvider provider(sensorTypes());
    provider.setLogProcessFiles(first.get(), last.get());

    // Row 241 is dropped and row 1 stays, so the four meta rows must follow under the keys 1 to 4.
    // Numbering them before the drop would leave a gap.
    const MeasurementEntityMultiMap rows = processed(provider, headerOf({ 1, 241 }));
    QCOMPARE(rows.size(), 5);
    const QList<MeasurementEntity> meta = rows.values().mid(1);
    const QStringList names{ QStringLiteral("Log start time"), QStringLiteral("Log end time"),
                             QStringLiteral("Log duration [hh:mm:ss]"), QStringLiteral("Log interval [mm:ss]") };
    const QStringList values{ QLocale().toString(start, QLocale::ShortFormat),
                              QLocale().toString(last->endDateTime(), QLocale::ShortFormat),
                              QStringLiteral("100:00:59"), QStringLiteral("01:15") };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rows.keys().at(i + 1), i + 1);
        QCOMPARE(meta.at(i).description.name, names.at(i));
        QCOMPARE(meta.at(i).value, values.at(i));
        QCOMPARE(meta.at(i).description.title, QStringLiteral("Log meta data"));
        QCOMPARE(meta.at(i).description.id, 0);
        QCOMPARE(meta.at(i).description.unit, 0);
        QCOMPARE(meta.at(i).description.measurementCategory, 1);
        QCOMPARE(meta.at(i).status, 1);
        // All four rows carry the start of the process as their time, including the row that shows
        // the end.
        QCOMPARE(meta.at(i).dateTime, start);
    }
    QLocale::setDefault(QLocale::c());
}

void DataLoggerDataProviderTest::metaRowsNeedBothFiles()
{
    const QDateTime start(QDate(2025, 3, 5), QTime(10, 0));
    auto file = loggedFile(start, start.addSecs(60), 1);
    DataLoggerDataProvider provider(sensorTypes());
    QCOMPARE(processed(provider, headerOf({ 1 })).size(), 1);
    provider.setLogProcessFiles(file.get(), nullptr);
    QCOMPARE(processed(provider, headerOf({ 1 })).size(), 1);
    provider.setLogProcessFiles(nullptr, file.get());
    QCOMPARE(processed(provider, headerOf({ 1 })).size(), 1);
    provider.setLogProcessFiles(file.get(), file.get());
    // The same file may be both first and last, as in a process with a single file. The only
    // header row is dropped here, so the four rows also appear when no header row is left.
    QCOMPARE(processed(provider, headerOf({ 240 })).size(), 4);
}

void DataLoggerDataProviderTest::filesRemovedWithTheirStorageReadAsUnset()
{
    const QDateTime start(QDate(2025, 3, 5), QTime(10, 0));
    auto first = loggedFile(start, start.addSecs(60), 1);
    auto last = loggedFile(start, start.addSecs(120), 1);
    DataLoggerDataProvider provider(sensorTypes());
    provider.setLogProcessFiles(first.get(), last.get());
    QCOMPARE(processed(provider, headerOf({ 1 })).size(), 5);

    // A rescan replaces the storage content: its records are deleted.
    last.reset();
    // The provider was not told about the deletion, yet it reports no file. It has to notice the
    // end of the object it points to, since the storage owns the records and may delete them at
    // any time.
    QCOMPARE(provider.lastLogFile(), nullptr);
    // With one of the two files gone the provider behaves as if the pair had not been set: 5 rows
    // become the single header row, although the first file still exists.
    QCOMPARE(processed(provider, headerOf({ 1 })).size(), 1);
    QCOMPARE(provider.logDurationEntity().value, QString());
}

TAMVORIN_TEST_GUILESS_MAIN(DataLoggerDataProviderTest)

#include "tst_dataloggerdataprovider.moc"
