/*
 * Checks the description of a measurement channel: the keys it writes, what it accepts when
 * reading, which fields decide equality, and the conversions from codes, texts and numbers to a
 * category or an application id. Default-built descriptions are the common baseline, so a changed
 * default breaks not just its own case but also the rows that expect an ignored key to leave the
 * default in place. Numbers outside a field's range are handled per field: some become a fixed
 * fallback, some are clamped and some are stored as they are. The translator is installed for the
 * whole application and is removed again within its case.
 */
#include "MarkingTranslator.h"
#include "TestEnvironment.h"

#include "core/measurement/MeasurementValueDescription.h"

#include <QJsonDocument>
#include <QTranslator>

using namespace Tamvorin;

namespace {

// A literal that does not parse becomes an empty object, and reading that changes no field, so a
// typo looks like an ignored key.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The object starts empty, so a size of 16 counts the writer's own keys.
QJsonObject written(const MeasurementValueDescription &description)
{
    QJsonObject json;
    description.writeJson(json);
    return json;
}

} // namespace

class TestMeasurementValueDescription : public QObject
{
    Q_OBJECT
private slots:
    void defaultDescriptionWritesEveryKey()
    {
        const QJsonObject json = written(MeasurementValueDescription());
        // 254 for qorbsId and 56 for unit are also what the reader falls back to when a number is
        // out of range, as the rows further down show.
        const QJsonObject expected = parse(R"({
            "id": -1, "measurementCategory": 0, "qorbsId": 254, "title": "", "visible": true,
            "name": "Unknown", "unit": 56, "extendedData1UnitId": -1, "average": 0,
            "precision": 2, "boundaryMin": 0, "boundaryMax": 100, "alarmMin": 0,
            "alarmMax": 100, "hold": false, "deviceSerialNumber": ""
        })");
        // Compared before the objects, so an added or dropped key is reported as a plain count.
        QCOMPARE(json.size(), 16);
        QCOMPARE(json, expected);
        // every value with its JSON type, not only an equal-looking one
        QVERIFY(json.value("title").isString());
        QVERIFY(json.value("visible").isBool());
        QVERIFY(json.value("hold").isBool());
        QVERIFY(json.value("deviceSerialNumber").isString());
    }

    void defaultNameIsTranslatedUnknown()
    {
        MarkingTranslator translator("Tamvorin::DeviceDataType");
        // Needs an existing application object; without one the call returns false and the case
        // stops here.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const MeasurementValueDescription description;
        // The description built before keeps its translated name, while the one built in the last
        // check gets the plain text. The name is thus fixed at construction and does not follow a
        // later change of language.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(description.name, QStringLiteral("<Unknown>"));
        QCOMPARE(MeasurementValueDescription().name, QStringLiteral("Unknown"));
    }

    // A reader takes a key only when it is present with the expected type;
    // the field is observed through the writer, which writes every key.
    void readTakesKeyOnlyWithExpectedType_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");

        // Every row starts from a default description, so an ignored key is expected to show the
        // default, here -1 for id.
        QTest::newRow("id") << QByteArray(R"({"id": 27})") << "id" << QJsonValue(27);
        QTest::newRow("id as text ignored") << QByteArray(R"({"id": "27"})") << "id" << QJsonValue(-1);
        // 2.5 passes as a number but is not whole, so the id becomes 0 and does not stay at -1.
        QTest::newRow("id not whole gives 0") << QByteArray(R"({"id": 2.5})") << "id" << QJsonValue(0);
        // There is no range check on the category: 9 is stored although the known codes map to 1
        // to 5.
        QTest::newRow("category unchecked") << QByteArray(R"({"measurementCategory": 9})")
                                            << "measurementCategory" << QJsonValue(9);
        QTest::newRow("qorbsId 255 stays") << QByteArray(R"({"qorbsId": 255})") << "qorbsId" << QJsonValue(255);
        // Out of range gives 254, not the low byte: 300 does not become 44, as it does for the
        // sensorStatus of an entity.
        QTest::newRow("qorbsId 300 invalid") << QByteArray(R"({"qorbsId": 300})") << "qorbsId" << QJsonValue(254);
        QTest::newRow("qorbsId -5 invalid") << QByteArray(R"({"qorbsId": -5})") << "qorbsId" << QJsonValue(254);
        QTest::newRow("qorbsId 12") << QByteArray(R"({"qorbsId": 12})") << "qorbsId" << QJsonValue(12);
        QTest::newRow("title") << QByteArray(R"({"title": "QORBs 310"})") << "title" << QJsonValue("QORBs 310");
        QTest::newRow("title as number ignored") << QByteArray(R"({"title": 5})") << "title" << QJsonValue("");
        QTest::newRow("visible false") << QByteArray(R"({"visible": false})") << "visible" << QJsonValue(false);
        // A JSON 0 is a number, not a boolean, and is not converted, so visible stays true.
        QTest::newRow("visible as number ignored") << QByteArray(R"({"visible": 0})") << "visible" << QJsonValue(true);
        QTest::newRow("name kept as given") << QByteArray(R"({"name": "Druck"})") << "name" << QJsonValue("Druck");
        // A null is present but not a string; it does not clear the name.
        QTest::newRow("name null ignored") << QByteArray(R"({"name": null})") << "name" << QJsonValue("Unknown");
        QTest::newRow("unit 55 stays") << QByteArray(R"({"unit": 55})") << "unit" << QJsonValue(55);
        // Units 0 to 56 are kept. 57 and -1, just outside both ends, become 56, which is also the
        // default.
        QTest::newRow("unit 57 unknown") << QByteArray(R"({"unit": 57})") << "unit" << QJsonValue(56);
        QTest::newRow("unit -1 unknown") << QByteArray(R"({"unit": -1})") << "unit" << QJsonValue(56);
        QTest::newRow("unit 0 none") << QByteArray(R"({"unit": 0})") << "unit" << QJsonValue(0);
        QTest::newRow("unit as symbol ignored") << QByteArray(R"({"unit": "hPa"})") << "unit" << QJsonValue(56);
        QTest::newRow("extended unit id") << QByteArray(R"({"extendedData1UnitId": 7})")
                                          << "extendedData1UnitId" << QJsonValue(7);
        QTest::newRow("average") << QByteArray(R"({"average": 3})") << "average" << QJsonValue(3);
        QTest::newRow("precision") << QByteArray(R"({"precision": 3})") << "precision" << QJsonValue(3);
        // Clamped to the nearest bound instead of falling back to the default 2: huge values end
        // at MaxDecimals, negative ones at 0. An unbounded value would ask for a text with two
        // billion decimals.
        QTest::newRow("corrupt precision bounded") << QByteArray(R"({"precision": 2000000000})") << "precision"
                                                   << QJsonValue(ValuePrecision::MaxDecimals);
        QTest::newRow("negative precision") << QByteArray(R"({"precision": -2})") << "precision" << QJsonValue(0);
        QTest::newRow("precision as text ignored") << QByteArray(R"({"precision": "3"})") << "precision" << QJsonValue(2);
        QTest::newRow("boundaryMin") << QByteArray(R"({"boundaryMin": -20.5})") << "boundaryMin" << QJsonValue(-20.5);
        QTest::newRow("boundaryMax") << QByteArray(R"({"boundaryMax": 1200})") << "boundaryMax" << QJsonValue(1200);
        QTest::newRow("alarmMin") << QByteArray(R"({"alarmMin": 0.5})") << "alarmMin" << QJsonValue(0.5);
        QTest::newRow("alarmMax") << QByteArray(R"({"alarmMax": 99.9})") << "alarmMax" << QJsonValue(99.9);
        QTest::newRow("limit as text ignored") << QByteArray(R"({"alarmMax": "1"})") << "alarmMax" << QJsonValue(100);
        QTest::newRow("hold") << QByteArray(R"({"hold": true})") << "hold" << QJsonValue(true);
        QTest::newRow("hold as number ignored") << QByteArray(R"({"hold": 1})") << "hold" << QJsonValue(false);
        QTest::newRow("serial number") << QByteArray(R"({"deviceSerialNumber": "31012345"})")
                                       << "deviceSerialNumber" << QJsonValue("31012345");
        // The digits are not turned into text, so a serial number stored as a JSON number is lost
        // on reading.
        QTest::newRow("serial number as number ignored") << QByteArray(R"({"deviceSerialNumber": 31012345})")
                                                         << "deviceSerialNumber" << QJsonValue("");
    }
    void readTakesKeyOnlyWithExpectedType()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        MeasurementValueDescription description;
        description.readJson(QJsonDocument::fromJson(input).object());
        const QJsonObject json = written(description);
        QCOMPARE(json.size(), 16);
        QCOMPARE(json.value(key), expected);
    }

    void readKeepsFieldsThatAreAbsent()
    {
        MeasurementValueDescription description;
        description.id = 11;
        description.name = QStringLiteral("Pressure");
        description.unit = UNIT_PRESSURE_hPa;
        description.boundaryMax = 200.0;
        // Title is the one known key here; extra is passed over without an error, and the fields
        // set above must stay.
        description.readJson(parse(R"({"title": "QORBs 310", "extra": 1})"));
        QCOMPARE(description.id, 11);
        QCOMPARE(description.name, QStringLiteral("Pressure"));
        QCOMPARE(description.unit, int(UNIT_PRESSURE_hPa));
        QCOMPARE(description.boundaryMax, 200.0);
        QCOMPARE(description.title, QStringLiteral("QORBs 310"));
    }

    void readPrecisionDropsConversionScaling()
    {
        MeasurementValueDescription description;
        // The factor 0.001 moves the value three places to the right of the decimal point, so the
        // two default decimals become 2 + 3 = 5.
        description.precision.applyFactor(0.001);
        QCOMPARE(description.precision.decimals(), 5);
        // The writer stores the effective 5, not the base 2, and the factor is not stored with it.
        QCOMPARE(written(description).value("precision"), QJsonValue(5));
        // Reading must reset the factor to 1. The stored number already includes the shift, so
        // with 0.001 still in force a stored 5 would count the three places twice and give 8.
        description.readJson(parse(R"({"precision": 3})"));
        QCOMPARE(description.precision.decimals(), 3);
        QCOMPARE(description.precision.baseDecimals(), 3);
        QCOMPARE(description.precision.factor(), 1.0);
    }

    void roundTripKeepsEveryStoredField()
    {
        MeasurementValueDescription original;
        original.id = 10010;
        original.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        original.qorbsId = 35;
        // The two bytes are the UTF-8 form of a no-break space, which has to come back as such and
        // not as a plain space.
        original.title = QString::fromUtf8("QORBs\xC2\xA0" "HB73");
        original.visible = false;
        original.name = QString::fromUtf8("Luftdruck \xC2\xB0 \xE2\x80\x93 test");
        original.unit = UNIT_PRESSURE_hPa;
        original.extendedData1UnitId = 4;
        original.average = 2;
        // Set without a factor, since a factor would not survive the round trip.
        original.precision.setDecimals(1);
        // The limits are fractions that binary floating point holds exactly, so the text form
        // loses nothing.
        original.boundaryMin = -12.25;
        original.boundaryMax = 1100.5;
        original.alarmMin = 950.0;
        original.alarmMax = 1050.0;
        original.hold = true;
        original.deviceSerialNumber = QStringLiteral("31099999");

        // through the stored text, as a file or a database column holds it
        const QByteArray text = QJsonDocument(written(original)).toJson(QJsonDocument::Compact);
        MeasurementValueDescription copy;
        copy.readJson(QJsonDocument::fromJson(text).object());

        // Covers id, qorbsId, name, unit and serial number; the fields that equality ignores are
        // compared one by one below.
        QCOMPARE(copy, original);
        QCOMPARE(copy.measurementCategory, original.measurementCategory);
        QCOMPARE(copy.title, original.title);
        QCOMPARE(copy.visible, original.visible);
        QCOMPARE(copy.extendedData1UnitId, original.extendedData1UnitId);
        QCOMPARE(copy.average, original.average);
        QCOMPARE(copy.precision.decimals(), 1);
        QCOMPARE(copy.boundaryMin, original.boundaryMin);
        QCOMPARE(copy.boundaryMax, original.boundaryMax);
        QCOMPARE(copy.alarmMin, original.alarmMin);
        QCOMPARE(copy.alarmMax, original.alarmMax);
        QCOMPARE(copy.hold, original.hold);
        // Catches a difference in any written key, including one added later without a check of
        // its own above.
        QCOMPARE(written(copy), written(original));
    }

    // The false rows are the five fields that identify a channel. Settings such as title, limits,
    // precision or hold may change without making it another channel, so code that needs to notice
    // such a change cannot rely on this operator.
    void equalityComparesChannelIdentityOnly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("equal");
        QTest::newRow("title") << "title" << true;
        QTest::newRow("category") << "measurementCategory" << true;
        QTest::newRow("visible") << "visible" << true;
        QTest::newRow("limits") << "limits" << true;
        QTest::newRow("precision") << "precision" << true;
        QTest::newRow("hold") << "hold" << true;
        QTest::newRow("average") << "average" << true;
        QTest::newRow("extended unit id") << "extendedData1UnitId" << true;
        QTest::newRow("device") << "device" << true;
        QTest::newRow("id") << "id" << false;
        QTest::newRow("qorbsId") << "qorbsId" << false;
        QTest::newRow("name") << "name" << false;
        QTest::newRow("unit") << "unit" << false;
        QTest::newRow("serial number") << "deviceSerialNumber" << false;
    }
    void equalityComparesChannelIdentityOnly()
    {
        QFETCH(QString, field);
        QFETCH(bool, equal);
        const MeasurementValueDescription a;
        MeasurementValueDescription b;
        // The text has to match the field column exactly. A name without a branch leaves b at its
        // defaults, and a row that expects equality would then pass without testing anything, so
        // extend the table and this chain together. The device pointer gets the address of b
        // merely as a value other than null.
        if (field == "title") b.title = "other";
        else if (field == "measurementCategory") b.measurementCategory = 3;
        else if (field == "visible") b.visible = false;
        else if (field == "limits") { b.boundaryMin = -1; b.boundaryMax = 1; b.alarmMin = -2; b.alarmMax = 2; }
        else if (field == "precision") b.precision.setDecimals(4);
        else if (field == "hold") b.hold = true;
        else if (field == "average") b.average = 5;
        else if (field == "extendedData1UnitId") b.extendedData1UnitId = 3;
        else if (field == "device") b.device = reinterpret_cast<Device *>(&b);
        else if (field == "id") b.id = 5;
        else if (field == "qorbsId") b.qorbsId = 10;
        else if (field == "name") b.name = "other";
        else if (field == "unit") b.unit = 8;
        else if (field == "deviceSerialNumber") b.deviceSerialNumber = "1";
        QCOMPARE(a == b, equal);
        // Checked separately, so the two operators cannot drift apart.
        QCOMPARE(a != b, !equal);
    }

    // The five letters map to 1 to 5 in this order, and anything else gives 0. The match is exact:
    // upper case and a leading blank fail, and "measured" is not accepted for its first letter.
    void categoryCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("category");
        QTest::newRow("m") << "m" << 1;
        QTest::newRow("a") << "a" << 2;
        QTest::newRow("s") << "s" << 3;
        QTest::newRow("i") << "i" << 4;
        QTest::newRow("p") << "p" << 5;
        QTest::newRow("upper-case M") << "M" << 0;
        QTest::newRow("padded") << " m" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("word") << "measured" << 0;
    }
    void categoryCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, category);
        QCOMPARE(measurementCategoryFromCode(code), category);
    }

    // A result of 254 is ambiguous: it comes from the text "254" as well as from text that is no
    // number or out of range, so a caller cannot tell the cases apart.
    void applicationIdTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("253") << "253" << 253;
        QTest::newRow("254") << "254" << 254;
        // The last accepted number; it lies above the fallback 254 and still passes unchanged.
        QTest::newRow("255") << "255" << 255;
        // One past the byte range gives the fallback and does not wrap to 0.
        QTest::newRow("256") << "256" << 254;
        QTest::newRow("negative") << "-1" << 254;
        QTest::newRow("no number") << "Fluegas" << 254;
        // Empty text is treated like any other text that is no number, not as 0.
        QTest::newRow("empty") << "" << 254;
    }
    void applicationIdTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, id);
        QCOMPARE(qorbsIdTypeFromNumberString(text), id);
    }

    // The limits are the same as for the texts above, without the parsing step: 0 to 255 pass
    // unchanged and the neighbours on both sides give 254.
    void applicationIdNumbers_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("id");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("253") << 253 << 253;
        QTest::newRow("254") << 254 << 254;
        QTest::newRow("255") << 255 << 255;
        QTest::newRow("256") << 256 << 254;
        // Cutting to a byte would give 255, which is itself an accepted id, so the range has to be
        // checked before any narrowing.
        QTest::newRow("-1") << -1 << 254;
    }
    void applicationIdNumbers()
    {
        QFETCH(int, value);
        QFETCH(int, id);
        QCOMPARE(qorbsIdTypeFromInt(value), id);
    }
};

// The moc include that follows is generated from this very source; without it the class would have
// no meta-object and the link would fail.
TAMVORIN_TEST_GUILESS_MAIN(TestMeasurementValueDescription)
#include "tst_measurementvaluedescription.moc"
