/*
 * Feeds hand-made measurement entities to a device and checks the DeviceData texts that
 * DeviceDataProvider fills from them. The helpers pack id, position and value into a hash,
 * setDeviceData or setMeasurementData hands it to the current device, and the header provider
 * picks it up from there. Rig wires connection, clock, DeviceProvider and header provider
 * together; tests that need another order of construction build the parts themselves. Date and
 * time texts depend on the clock and on the default locale, so both are pinned for the tests that
 * read them.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"

#include "core/device/Clock.h"
#include "core/device/Device.h"
#include "core/device/DeviceData.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/SelectableDevice.h"

#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;

namespace {

// Gives one fixed moment, so date and time texts can be compared with literals. Day 5 and month 3
// differ, which shows a swapped order, and 14:07 lies after noon, which shows the difference
// between a 24-hour and a 12-hour text.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 5), QTime(14, 7)); }
};

SearchResult resultFor(Connection *connection, const QString &address, int platform)
{
    SearchResult result;
    result.connection = connection;
    result.address = address;
    result.devicePlatform = platform;
    return result;
}

MeasurementEntity entity(int id, int position, const QString &value)
{
    MeasurementEntity e;
    e.description.id = id;
    // Puts the entity into the header category, whatever its id. Tests that pass such an entity to
    // setMeasurementData choose the path by the setter, not by this category.
    e.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
    e.position = position;
    e.value = value;
    return e;
}

MeasurementEntityMultiHash hashOf(const QList<MeasurementEntity> &entities)
{
    // A multi hash keeps entities that share an id side by side. The date test needs that, because
    // it enters id 1 twice.
    MeasurementEntityMultiHash hash;
    for (const MeasurementEntity &e : entities)
        hash.insert(e.description.id, e);
    return hash;
}

void runDeferredDeletes()
{
    // A null receiver means the deferred deletes of all objects. The call is explicit because the
    // tests run no event loop that would carry out a deleteLater by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The twelve texts as one list, in property order, for compact comparisons.
QStringList texts(const DeviceData *data)
{
    return { data->deviceManu(), data->deviceType(), data->deviceFwVs(), data->deviceFwDt(),
             data->deviceFactoryId(), data->deviceNextService(), data->deviceSerial(),
             data->deviceSerialQorbs(), data->deviceHwVs(), data->deviceBlVs(), data->measTime(),
             data->measDate() };
}

} // namespace

class TestDeviceDataProvider : public QObject
{
    Q_OBJECT

    // A provider with a sensor module made current, and a header provider on it.
    struct Rig
    {
        Rig()
        {
            // The members are already built when this body runs, so the header provider exists
            // before there is a device and has to learn of it through the change of the current
            // device.
            deviceProvider.createDevice(resultFor(&connection, QStringLiteral("AA"),
                                                  SelectableDevice::DeviceType_QorbsModule));
            device()->setClock(&clock);
        }
        // Asks the provider on each call, so after createDevice the same expression means the new
        // device. A test that still needs the old one must keep its own pointer first.
        Device *device() const { return deviceProvider.device(); }
        // Members are destroyed in reverse order: the header provider goes before the
        // DeviceProvider it was given, and the clock and connection outlive both.
        FakeConnection connection;
        FixedClock clock;
        DeviceProvider deviceProvider;
        DeviceDataProvider headerProvider{&deviceProvider};
    };

private slots:
    // The German default makes the expected short date 05.03.24 independent of the machine's
    // settings. A test may set another locale afterwards, and cleanup puts the C locale back for
    // the next one.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void headerTextsComeFromTheirIds();
    void serialNumberEndsAtFirstNul_data();
    void serialNumberEndsAtFirstNul();
    void measurementDateTakesFirstNonEmptyInPositionOrder_data();
    void measurementDateTakesFirstNonEmptyInPositionOrder();
    void withoutDateAndTimeTheClockGivesThem_data();
    void withoutDateAndTimeTheClockGivesThem();
    void emptyValueClearsItsTextOthersStay();
    void everyRebuildEmitsOnce();
    void deviceChangeEmptiesTheHeader();
    void newDeviceWithDataFillsTheHeaderAtOnce();
    void replacedDeviceNoLongerReachesTheHeader();
    void deviceCurrentAtConstructionIsFollowed();
    void recordIsTheSameObjectForTheProvidersLife();
};

void TestDeviceDataProvider::headerTextsComeFromTheirIds()
{
    Rig rig;
    // Thirteen entities meet twelve texts: id 245 belongs to none of them, so its value must not
    // turn up anywhere in the result.
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Maker"), entity(241, 1, "M6150"),
                                         entity(242, 2, "1.23"), entity(243, 3, "01.02.2023"),
                                         entity(244, 4, "F-77"), entity(246, 5, "01.2025"),
                                         entity(248, 6, "SN123"), entity(250, 7, "Q456"),
                                         entity(251, 8, "BL9"), entity(252, 9, "HW2"),
                                         entity(245, 10, "ignored"), entity(1, 11, "04.03.24"),
                                         entity(2, 12, "10:15") }));
    // The expected list follows texts(), not the order of input. Id 251 (BL9) is entered before
    // 252 (HW2), yet deviceHwVs is listed before deviceBlVs; likewise the time of id 2 stands
    // before the date of id 1.
    QCOMPARE(texts(rig.headerProvider.deviceData()),
             (QStringList{ "Maker", "M6150", "1.23", "01.02.2023", "F-77", "01.2025", "SN123", "Q456",
                           "HW2", "BL9", "10:15", "04.03.24" }));
}

void TestDeviceDataProvider::serialNumberEndsAtFirstNul_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("serial");
    // The length 11 is given because a conversion without it would stop at the first NUL.
    // Everything from there on must go, including the later "xy" and "z".
    QTest::newRow("padded with NULs and stray text")
            << QString::fromLatin1("12345\0\0xy\0z", 11) << QStringLiteral("12345");
    QTest::newRow("without NUL") << QStringLiteral("12345") << QStringLiteral("12345");
    // The literal is split in two because "\012" would be read as a single octal escape instead of
    // a NUL followed by 1 and 2.
    QTest::newRow("NUL first") << QString::fromLatin1("\0" "12", 3) << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestDeviceDataProvider::serialNumberEndsAtFirstNul()
{
    QFETCH(QString, value);
    QFETCH(QString, serial);
    Rig rig;
    // Shows a serial number first, so the rows that expect an empty text prove that the old one
    // was cleared and not merely that nothing was ever set.
    rig.device()->setDeviceData(hashOf({ entity(248, 0, "old") }));
    rig.device()->setDeviceData(hashOf({ entity(248, 0, value) }));
    QCOMPARE(rig.headerProvider.deviceData()->deviceSerial(), serial);
}

void TestDeviceDataProvider::measurementDateTakesFirstNonEmptyInPositionOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("date");
    QTest::newRow("empty, then a date") << QString() << QStringLiteral("06.03.24") << QStringLiteral("06.03.24");
    QTest::newRow("two dates") << QStringLiteral("07.03.24") << QStringLiteral("06.03.24")
                               << QStringLiteral("07.03.24");
}

void TestDeviceDataProvider::measurementDateTakesFirstNonEmptyInPositionOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, date);
    Rig rig;
    // The date comes with the measured values; position, not hash order, decides.
    rig.device()->setMeasurementData(hashOf({ entity(1, 7, second), entity(1, 3, first) }));
    QCOMPARE(rig.headerProvider.deviceData()->measDate(), date);
}

void TestDeviceDataProvider::withoutDateAndTimeTheClockGivesThem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("05.03.24")
                            << QStringLiteral("14:07");
    // A 12-hour locale keeps its AM/PM marker with the time.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The expected texts come from QLocale itself, since the exact short format, down to the kind
    // of space before the marker, depends on the locale data Qt carries.
    QTest::newRow("US English") << us << us.toString(QDate(2024, 3, 5), QLocale::ShortFormat)
                                << us.toString(QTime(14, 7), QLocale::ShortFormat);
}

void TestDeviceDataProvider::withoutDateAndTimeTheClockGivesThem()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // Replaces the German default from init before the rig exists, so no text can have been
    // formatted under the wrong locale.
    QLocale::setDefault(locale);
    Rig rig;
    // Covers both ways a value can be lacking: the date's id 1 is absent, while the time's id 2 is
    // present with an empty value.
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Maker"), entity(2, 1, QString()) }));
    QCOMPARE(rig.headerProvider.deviceData()->measDate(), date);
    QCOMPARE(rig.headerProvider.deviceData()->measTime(), time);
    if (locale.language() == QLocale::English)
        QVERIFY2(time.endsWith(QLatin1String("PM")), qPrintable(time));
}

void TestDeviceDataProvider::emptyValueClearsItsTextOthersStay()
{
    Rig rig;
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Maker"), entity(241, 1, "M6150") }));
    // The second hash names id 240 with an empty value and leaves 241 out. An empty value clears
    // its text, whereas an absent id leaves the earlier text standing.
    rig.device()->setDeviceData(hashOf({ entity(240, 0, QString()) }));
    QVERIFY(rig.headerProvider.deviceData()->deviceManu().isEmpty());
    QCOMPARE(rig.headerProvider.deviceData()->deviceType(), QStringLiteral("M6150"));
}

void TestDeviceDataProvider::everyRebuildEmitsOnce()
{
    Rig rig;
    QSignalSpy spy(&rig.headerProvider, &DeviceDataProvider::headerDataChanged);
    const MeasurementEntityMultiHash data = hashOf({ entity(240, 0, "Maker") });
    rig.device()->setDeviceData(data);
    // The same data again still counts: the signal reports a rebuild, not a difference in the
    // texts. Two header updates and one measurement update therefore make 3.
    rig.device()->setDeviceData(data);
    rig.device()->setMeasurementData(hashOf({ entity(1, 0, "05.03.24") }));
    QCOMPARE(spy.count(), 3);
}

void TestDeviceDataProvider::deviceChangeEmptiesTheHeader()
{
    Rig rig;
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Maker"), entity(248, 1, "SN-OLD"),
                                         entity(1, 2, "04.03.24") }));
    QSignalSpy spy(&rig.headerProvider, &DeviceDataProvider::headerDataChanged);

    rig.deviceProvider.createDevice(resultFor(&rig.connection, QStringLiteral("BB"),
                                              SelectableDevice::DeviceType_Skarveth));
    QCOMPARE(spy.count(), 1);
    // Date and time are among the texts checked, so the clock does not fill them on the change of
    // device; that waits until the new device delivers data.
    for (const QString &text : texts(rig.headerProvider.deviceData()))
        QVERIFY2(text.isEmpty(), qPrintable(text));

    // The new instrument never names a serial number: none is shown, not the old one.
    rig.device()->setClock(&rig.clock);
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Other maker") }));
    QCOMPARE(rig.headerProvider.deviceData()->deviceManu(), QStringLiteral("Other maker"));
    QVERIFY(rig.headerProvider.deviceData()->deviceSerial().isEmpty());
}

void TestDeviceDataProvider::newDeviceWithDataFillsTheHeaderAtOnce()
{
    FakeConnection connection;
    DeviceProvider deviceProvider;
    DeviceDataProvider headerProvider(&deviceProvider);
    auto *stored = new DeviceM6150Extended(resultFor(&connection, QStringLiteral("stored"),
                                                     SelectableDevice::DeviceType_Unspecified));
    // The data is set before the device is selected, when the header provider does not know this
    // device yet. The serial number must therefore be read from the device on selection, as no
    // later data signal brings it.
    stored->setDeviceData(hashOf({ entity(248, 0, "SN-STORED") }));
    QSignalSpy spy(&headerProvider, &DeviceDataProvider::headerDataChanged);
    deviceProvider.selectDeviceM6150(stored);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(headerProvider.deviceData()->deviceSerial(), QStringLiteral("SN-STORED"));
}

void TestDeviceDataProvider::replacedDeviceNoLongerReachesTheHeader()
{
    Rig rig;
    QPointer<Device> old = rig.device();
    rig.deviceProvider.createDevice(resultFor(&rig.connection, QStringLiteral("BB"),
                                              SelectableDevice::DeviceType_QorbsModule));
    // The old device has to be alive here, or the next step would not test that its signals are
    // cut off.
    QVERIFY(old); // deleted on the next turn of the event loop only
    QSignalSpy spy(&rig.headerProvider, &DeviceDataProvider::headerDataChanged);
    old->setDeviceData(hashOf({ entity(248, 0, "SN-OLD") }));
    QCOMPARE(spy.count(), 0);
    QVERIFY(rig.headerProvider.deviceData()->deviceSerial().isEmpty());
    runDeferredDeletes();
    QVERIFY(!old);
}

void TestDeviceDataProvider::deviceCurrentAtConstructionIsFollowed()
{
    FakeConnection connection;
    DeviceProvider deviceProvider;
    deviceProvider.createDevice(resultFor(&connection, QStringLiteral("AA"),
                                          SelectableDevice::DeviceType_QorbsModule));
    // Built after the device, unlike in Rig, so no change of device announces it; the provider has
    // to look up the current one in its constructor.
    DeviceDataProvider headerProvider(&deviceProvider);
    QCOMPARE(headerProvider.device(), deviceProvider.device());
    for (const QString &text : texts(headerProvider.deviceData()))
        QVERIFY(text.isEmpty());
    deviceProvider.device()->setDeviceData(hashOf({ entity(248, 0, "SN1") }));
    QCOMPARE(headerProvider.deviceData()->deviceSerial(), QStringLiteral("SN1"));
}

void TestDeviceDataProvider::recordIsTheSameObjectForTheProvidersLife()
{
    Rig rig;
    // Taken before the change of device and compared afterwards, so a provider that swapped in a
    // fresh record, even one with the right texts, would fail.
    DeviceData *record = rig.headerProvider.deviceData();
    rig.deviceProvider.createDevice(resultFor(&rig.connection, QStringLiteral("BB"),
                                              SelectableDevice::DeviceType_Skarveth));
    rig.device()->setDeviceData(hashOf({ entity(240, 0, "Maker") }));
    QCOMPARE(rig.headerProvider.deviceData(), record);
    // Parented, so a QML engine that gets it from a controller never collects it.
    QCOMPARE(record->parent(), &rig.headerProvider);
}

// The test class is defined in this source file, so the moc output is included at the end, after
// the class it refers to.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceDataProvider)
#include "tst_devicedataprovider.moc"
