/*
 * Checks how a parsed device reply is read back through accessor queries, and how remote display
 * keys turn into command bytes. The reply tests build text lines of the form number;value, run
 * them through the real parser, and pass the resulting multi-hash with the shared group map to an
 * accessor object. Their expectations therefore depend on parser and accessors together. Repeated
 * lines matter throughout, because later lines are expected ahead of earlier ones with the same
 * number. The display tests are table driven and need no reply.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"
#include "core/device/DeviceM6150RemoteDisplay.h"
#include "core/device/DeviceM6150ReplyAccessors.h"

using namespace Tamvorin;

namespace {

// Ends every line, including the last, with CR LF before parsing. The fixed timestamp keeps the
// result independent of the clock.
MeasurementEntityMultiHash parse(std::initializer_list<const char *> lines)
{
    QByteArray reply;
    for (const char *line : lines)
        reply += QByteArray(line) + "\r\n";
    DeviceM6150Data1Parser parser;
    return parser.parse(reply, DeviceReplyFormat_Generation3, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
}

// Keeps the order of the entities, so comparing the returned list also checks their sequence.
QStringList values(const QList<MeasurementEntity> &entities)
{
    QStringList list;
    for (const MeasurementEntity &entity : entities)
        list << entity.value;
    return list;
}

} // namespace

// Qt Test runs the private slots as test functions. The slot ending in _data is not a test itself;
// it supplies the rows for the slot with the same name without that suffix.
class TestDeviceM6150ReplyAccessors : public QObject
{
    Q_OBJECT
private slots:
    void emptyReplyGivesEmptyResults();
    void headerTextsComeFromTheLatestLine();
    void quantityGroupsCollectEveryUnit();
    void o2DifferenceOfTheAnnularGap();
    void o2DifferenceNeedsNumbers();
    void coReferencedSplitByApplication();
    void datesTimesFuelsAndApplications();
    void remoteDisplayKeysBecomeCommands_data();
    void remoteDisplayKeysBecomeCommands();
};

void TestDeviceM6150ReplyAccessors::emptyReplyGivesEmptyResults()
{
    const MeasurementEntityMultiHash reply;
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    QVERIFY(accessors.manufacturer().isEmpty());
    QVERIFY(accessors.deviceType().isEmpty());
    QVERIFY(accessors.headerSerialNumber().isEmpty());
    QVERIFY(accessors.entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCo).isEmpty());
    QVERIFY(accessors.coReferencedEntities().isEmpty());
    QVERIFY(accessors.coReferencedMgPerKwhEntities().isEmpty());
    QVERIFY(accessors.o2AnnularGapDifferenceEntities().isEmpty());
    QVERIFY(accessors.qorbsIds().isEmpty());
    QVERIFY(accessors.measurementDates().isEmpty());
    QVERIFY(accessors.fuelNames().isEmpty());
    QVERIFY(accessors.measurementTimes().isEmpty());
}

void TestDeviceM6150ReplyAccessors::headerTextsComeFromTheLatestLine()
{
    // Number 248 occurs twice, and the later 222 must win over 111. The type text goes in as HRT7
    // and is expected back with a space before the digit.
    const auto reply = parse({"240;Quelvaris GmbH", "241;HRT7", "248;111", "248;222"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    QCOMPARE(accessors.manufacturer(), QStringLiteral("Quelvaris GmbH"));
    QCOMPARE(accessors.deviceType(), QStringLiteral("HRT 7"));
    QCOMPARE(accessors.headerSerialNumber(), QStringLiteral("222"));
}

void TestDeviceM6150ReplyAccessors::quantityGroupsCollectEveryUnit()
{
    const auto reply = parse({"115;10", "27;35", "28;44", "27;36", "26;4.1", "5;187.3", "6;369.1"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    const QStringList co = values(accessors.entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupCo));
    // Three entries: number 27 contributes 35 and 36, number 28 contributes 44. Repeats are kept,
    // not merged.
    QCOMPARE(co.size(), 3);
    // Only the order within number 27 is fixed here; where 44 lands is left open.
    QVERIFY(co.indexOf(QStringLiteral("36")) < co.indexOf(QStringLiteral("35"))); // latest line first
    QCOMPARE(values(accessors.entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupO2)), QStringList{"4.1"});
    QCOMPARE(accessors.entitiesOfQuantityGroup(DeviceM6150ReplyAccessors::GroupTemperature1).size(), 2);
}

void TestDeviceM6150ReplyAccessors::o2DifferenceOfTheAnnularGap()
{
    const auto reply = parse({"115;10", "146;17.5", "146;18.0"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    const QList<MeasurementEntity> differences = accessors.o2AnnularGapDifferenceEntities();
    // Each value is subtracted from 21.0, latest first: 21.0 - 18.0 = 3.0, then 21.0 - 17.5 = 3.5.
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(values(differences), (QStringList{"3.0", "3.5"}));
    for (const MeasurementEntity &entity : differences) {
        // A computed entity carries -1 and its own name instead of the 146 of the entity it was
        // derived from.
        QCOMPARE(entity.description.id, -1);
        QCOMPARE(entity.description.name, QStringLiteral("O2 annular gap difference"));
    }
    QCOMPARE(reply.value(146).description.id, 146); // the reply stays as it was
    QCOMPARE(reply.value(146).value, QStringLiteral("18.0"));
}

void TestDeviceM6150ReplyAccessors::o2DifferenceNeedsNumbers()
{
    // One non-numeric value empties the whole result, even though 17.5 alone would give 3.5.
    const auto reply = parse({"115;10", "146;17.5", "146;----"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    QVERIFY(accessors.o2AnnularGapDifferenceEntities().isEmpty());
}

void TestDeviceM6150ReplyAccessors::coReferencedSplitByApplication()
{
    // A 115 line sets the application for the lines after it. Number 132 counts as mg per kWh
    // under application 10 (300) but as an ordinary referenced value under 23 (410), while number
    // 58 stays ordinary even under 10.
    const auto reply = parse({"115;10", "58;120", "132;300", "115;23", "132;410"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    const QList<MeasurementEntity> mgPerKwh = accessors.coReferencedMgPerKwhEntities();
    QCOMPARE(values(mgPerKwh), QStringList{"300"});
    QCOMPARE(mgPerKwh.first().description.qorbsId, 10);
    QCOMPARE(values(accessors.coReferencedEntities()), (QStringList{"120", "410"}));
}

void TestDeviceM6150ReplyAccessors::datesTimesFuelsAndApplications()
{
    // The second block holds a date without leading zeros and an hour of 25, both of which must
    // fail to parse.
    const auto reply = parse({"115;10", "1;05.03.24", "2;10:15:30", "67;Heating oil", "115;16", "1;5.3.24",
                              "2;25:00:00", "67;Natural gas"});
    const DeviceM6150ReplyAccessors accessors(reply, sharedDeviceDataTypeGroupMap());
    QCOMPARE(accessors.qorbsIds(), (QList<QorbsIdType>{16, 10}));
    const QList<QDate> dates = accessors.measurementDates();
    QCOMPARE(dates.size(), 2);
    // An unreadable date stays in the list as an invalid QDate, so the good one remains at index
    // 1. The two-digit year 24 is read as 2024.
    QVERIFY(!dates.at(0).isValid());
    QCOMPARE(dates.at(1), QDate(2024, 3, 5));
    const QList<QTime> times = accessors.measurementTimes();
    QVERIFY(!times.at(0).isValid());
    QCOMPARE(times.at(1), QTime(10, 15, 30));
    QCOMPARE(accessors.fuelNames(), (QStringList{"Natural gas", "Heating oil"}));
}

void TestDeviceM6150ReplyAccessors::remoteDisplayKeysBecomeCommands_data()
{
    // Columns must be declared before the first row, and each row streams its values in this order
    // with matching types.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("screen") << 0 << 0 << 0 << QByteArray("DISP_000");
    QTest::newRow("clear") << 1 << 0 << 0 << QByteArray("DISP_001");
    // Keys 1 to 10 map to 1 shifted left by key - 1, printed with at least three digits: key 3
    // gives 004, key 9 gives 256. Only key 10 appends the coordinates.
    QTest::newRow("power, coordinates ignored") << 3 << 17 << 4 << QByteArray("DISP_004");
    QTest::newRow("up") << 4 << 0 << 0 << QByteArray("DISP_008");
    QTest::newRow("print") << 9 << 0 << 0 << QByteArray("DISP_256");
    QTest::newRow("touch") << 10 << 120 << 45 << QByteArray("DISP_512_120_045");
    QTest::newRow("touch small") << 10 << 5 << 7 << QByteArray("DISP_512_005_007");
    QTest::newRow("favourites") << 10 << 0 << 0 << QByteArray("DISP_512_000_000");
    // Three digits are a minimum width, so 5 is padded to 005 but 1234 is not cut.
    QTest::newRow("touch wide") << 10 << 1234 << 5 << QByteArray("DISP_512_1234_005");
    // Keys outside the known range, above or below, fall back to the same command as key 0.
    QTest::newRow("unknown key 11") << 11 << 3 << 3 << QByteArray("DISP_000");
    QTest::newRow("negative key") << -1 << 0 << 0 << QByteArray("DISP_000");
}

void TestDeviceM6150ReplyAccessors::remoteDisplayKeysBecomeCommands()
{
    // Each name and type must match a column declared in the _data slot.
    QFETCH(int, key);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QByteArray, command);
    QCOMPARE(remoteDisplayKeyCommand(key, x, y), command);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not a header.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceM6150ReplyAccessors)
#include "tst_devicem6150replyaccessors.moc"
