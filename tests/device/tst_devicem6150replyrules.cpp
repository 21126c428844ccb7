/*
 * Checks how a device reply is turned into measurement entities for the device generations passed
 * as format 1, 2 and 3. The first tests work on one line at a time: an identifier and its value
 * are rewritten, then the value is formatted. Later ones build a whole reply as a multi hash keyed
 * by identifier and run a pass over it that adds, moves or relabels entities. Slots ending in
 * _data feed rows to the slot of the same name, and replies are built locally, so no test depends
 * on the entities of another.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceM6150Status.h"
#include "core/device/DeviceM6150ReplyRules.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/Units.h"

using namespace Tamvorin;
namespace Rules = Tamvorin::DeviceM6150ReplyRules;

namespace {

// Sets just the fields that most rules look at. The rest of the description keeps its defaults, so
// a test that needs a unit, name or category sets it afterwards. Without an application argument
// the entity carries QorbsIdInvalid.
MeasurementEntity entity(int id, const QString &value, int position, QorbsIdType application = QorbsIdInvalid,
                         const QString &title = QString())
{
    MeasurementEntity e;
    e.description.id = id;
    e.description.qorbsId = application;
    e.description.title = title;
    e.value = value;
    e.position = position;
    return e;
}

// Takes the key from the description, so key and identifier cannot differ. Entities with equal
// keys are kept side by side; the latest insertion comes first in values() and is the one value()
// returns. Several expectations below rest on that order.
void add(MeasurementEntityMultiHash &reply, const MeasurementEntity &e)
{
    reply.insert(e.description.id, e);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls the _data partner of a slot first
// to fetch its rows. Because Q_OBJECT stands in a .cpp file, the generated .moc file has to be
// included after the class, or its meta object would be missing at link time.
class TestDeviceM6150ReplyRules : public QObject
{
    Q_OBJECT
private slots:
    void lineRulesRewriteIdentifierAndValue_data();
    void lineRulesRewriteIdentifierAndValue();
    void valuesAreFormattedForEveryGeneration_data();
    void valuesAreFormattedForEveryGeneration();
    void escapedCharactersAreUnescaped_data();
    void escapedCharactersAreUnescaped();
    void pressureInHpaShownAsMbarOnGeneration3_data();
    void pressureInHpaShownAsMbarOnGeneration3();
    void olderGenerationsGetProducerEntity_data();
    void olderGenerationsGetProducerEntity();
    void secondGenerationFlueGasBecomesFirstBImSchV();
    void secondGenerationWithTwoApplicationsKeepsThem();
    void secondGenerationMovesCoMgPerKwhOnlyForOldSerials_data();
    void secondGenerationMovesCoMgPerKwhOnlyForOldSerials();
    void averagingTimesFollowApplicationAndMeasurementTime_data();
    void averagingTimesFollowApplicationAndMeasurementTime();
    void extendedValuesGetDescriptionOfTheirApplication();
    void combinedMeasurementSharesOneTitle();
    void combinedMeasurementWithoutTypeTakesFirstTitle();
};

void TestDeviceM6150ReplyRules::lineRulesRewriteIdentifierAndValue_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedValue");

    // For generations 1 and 2 identifier 80 moves to 241 and the value stays as it is. Generation
    // 3 keeps 80.
    QTest::newRow("gen1 device type") << 1 << 80 << "PELVANTIX N5" << 241 << "PELVANTIX N5";
    QTest::newRow("gen2 device type") << 2 << 80 << "DORVANTIX R2" << 241 << "DORVANTIX R2";
    QTest::newRow("gen3 keeps 80") << 3 << 80 << "X" << 80 << "X";
    // The match is on the exact text "0", not on a numeric zero: "0.0" passes unchanged, and
    // generation 3 keeps even "0".
    QTest::newRow("gen1 boiler 0") << 1 << 81 << "0" << 81 << "----";
    QTest::newRow("gen2 boiler F 0") << 2 << 82 << "0" << 82 << "----";
    QTest::newRow("gen2 boiler 0.0") << 2 << 81 << "0.0" << 81 << "0.0";
    QTest::newRow("gen3 boiler 0") << 3 << 81 << "0" << 81 << "0";
    // Five dashes shrink to the four used elsewhere as the mark for a missing value, but just for
    // generation 1.
    QTest::newRow("gen1 missing mark") << 1 << 27 << "-----" << 27 << "----";
    QTest::newRow("gen2 keeps five dashes") << 2 << 27 << "-----" << 27 << "-----";
    // A one-digit day is padded, so 5.03.24 becomes 05.03.24. Text that does not have the dotted
    // form, such as 5/3/24, has to pass through untouched instead of being padded or emptied.
    QTest::newRow("gen1 one-digit day") << 1 << 1 << "5.03.24" << 1 << "05.03.24";
    QTest::newRow("gen1 two-digit day") << 1 << 1 << "15.03.24" << 1 << "15.03.24";
    QTest::newRow("gen1 bad date") << 1 << 1 << "5/3/24" << 1 << "5/3/24";
    QTest::newRow("gen1 unit number") << 1 << 3 << "12345" << 248 << "12345";
    // Generation 1 application numbers are translated to the common ones. The mapping is not one
    // to one: 31 and 32 both give 10, so the raw number cannot be recovered later. A number
    // without a partner, here 27, gives 254.
    QTest::newRow("gen1 app 25") << 1 << 115 << "25" << 115 << "14";
    QTest::newRow("gen1 app 26") << 1 << 115 << "26" << 115 << "16";
    QTest::newRow("gen1 app 29") << 1 << 115 << "29" << 115 << "23";
    QTest::newRow("gen1 app 30") << 1 << 115 << "30" << 115 << "6";
    QTest::newRow("gen1 app 31") << 1 << 115 << "31" << 115 << "10";
    QTest::newRow("gen1 app 32") << 1 << 115 << "32" << 115 << "10";
    QTest::newRow("gen1 app 27") << 1 << 115 << "27" << 115 << "254";
    // The century is cut out, so both year forms end as 05.03.24 and later code meets one date
    // format.
    QTest::newRow("gen2 four-digit year") << 2 << 1 << "05.03.2024" << 1 << "05.03.24";
    QTest::newRow("gen2 two-digit year") << 2 << 1 << "05.03.24" << 1 << "05.03.24";
    // Generation 2 has its own numbering for the same identifier 115, so the two tables must not
    // be merged: flue gas value 10 comes from 1 here but from 31 or 32 in generation 1. Both 0 and
    // 6 fall back to 254.
    QTest::newRow("gen2 app 0") << 2 << 115 << "0" << 115 << "254";
    QTest::newRow("gen2 app 1") << 2 << 115 << "1" << 115 << "10";
    QTest::newRow("gen2 app 2") << 2 << 115 << "2" << 115 << "16";
    QTest::newRow("gen2 app 3") << 2 << 115 << "3" << 115 << "14";
    QTest::newRow("gen2 app 4") << 2 << 115 << "4" << 115 << "19";
    QTest::newRow("gen2 app 5") << 2 << 115 << "5" << 115 << "23";
    QTest::newRow("gen2 app 6") << 2 << 115 << "6" << 115 << "254";
    // Together with generation 1, where 3 becomes 248, this brings the serial of both older
    // generations under one identifier. The rule for old serials tested further down finds it at
    // 248.
    QTest::newRow("gen2 factory id") << 2 << 244 << "01-23-45678" << 248 << "01-23-45678";
    QTest::newRow("gen3 factory id") << 3 << 244 << "01-23-45678" << 244 << "01-23-45678";
    QTest::newRow("gen3 unit number") << 3 << 3 << "12345" << 3 << "12345";
    QTest::newRow("gen3 application") << 3 << 115 << "31" << 115 << "31";
    // Format 0 belongs to none of the generations. Identifier 80 and value "0" would each trigger
    // a rule in older generations if the format were ignored.
    QTest::newRow("other command") << 0 << 80 << "0" << 80 << "0";
}

void TestDeviceM6150ReplyRules::lineRulesRewriteIdentifierAndValue()
{
    QFETCH(int, format);
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedValue);
    // The three rules share the same local id and value, so the result of one is the input of the
    // next. A rule must therefore leave other formats alone and must not match what an earlier one
    // produced: a generation 1 application 25 has to end as 14, not be translated again.
    Rules::normalizeHeaderEntry(id, value, format);
    Rules::normalizeFirstGenerationEntry(id, value, format);
    Rules::normalizeSecondGenerationEntry(id, value, format);
    QCOMPARE(id, expectedId);
    QCOMPARE(value, expectedValue);
}

void TestDeviceM6150ReplyRules::valuesAreFormattedForEveryGeneration_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // The suffix is added on an exact, case-sensitive match of the whole name.
    QTest::newRow("model name") << 241 << "AZUVANTIX" << "AZUVANTIX R2";
    QTest::newRow("model name lower case") << 241 << "azuvantix" << "azuvantix";
    // The text is split at the dashes. The first part is looked up among the sensor type names,
    // the second is kept, and a third is dropped. If the lookup fails or there is no usable model
    // part, the complete text follows "S/N: " instead. The space before DR36 is a no-break space,
    // so an ordinary one would fail the comparison.
    QTest::newRow("module serial") << 250 << "DR36-00015" << "QORBs\u00A0DR36 S/N: 333-00015";
    QTest::newRow("module serial, third part") << 250 << "DR36-00015-7" << "QORBs\u00A0DR36 S/N: 333-00015";
    QTest::newRow("module serial, unknown model") << 250 << "XX99-1" << "S/N: XX99-1";
    QTest::newRow("module serial, no model part") << 250 << "-00015" << "S/N: -00015";
    QTest::newRow("module serial, no dash") << 250 << "DR36" << "S/N: DR36";
    QTest::newRow("module serial, empty") << 250 << "" << "S/N: ";
    // The mark is compared as text. 999999.00 is the same number but stays as it is.
    QTest::newRow("missing value mark") << 26 << "999999.0" << "----";
    QTest::newRow("almost missing mark") << 26 << "999999.00" << "999999.00";
    // The words for yes and no are translated in this exact spelling and for identifier 78; "yes"
    // in lower case and "Ja" under 67 stay.
    QTest::newRow("oil residue Ja") << 78 << "Ja" << "true";
    QTest::newRow("oil residue Yes") << 78 << "Yes" << "true";
    QTest::newRow("oil residue Nein") << 78 << "Nein" << "false";
    QTest::newRow("oil residue No") << 78 << "No" << "false";
    QTest::newRow("oil residue lower case") << 78 << "yes" << "yes";
    QTest::newRow("Ja elsewhere") << 67 << "Ja" << "Ja";
    // Valid values are the single digits 0 to 9. Anything else under 75, 76 or 77, including 10,
    // letters and an empty text, becomes the mark for a missing value.
    QTest::newRow("smoke number 0") << 75 << "0" << "0";
    QTest::newRow("smoke number 9") << 77 << "9" << "9";
    QTest::newRow("smoke number 10") << 76 << "10" << "----";
    QTest::newRow("smoke number empty") << 75 << "" << "----";
    QTest::newRow("smoke number text") << 75 << "a" << "----";
    QTest::newRow("escaped text") << 255 << "&lt;5" << "<;5";
}

void TestDeviceM6150ReplyRules::valuesAreFormattedForEveryGeneration()
{
    QFETCH(int, id);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Static, so the descriptions are read once and not for each row. The check on the next line
    // tells an empty list apart from a wrong lookup, which would otherwise show up as puzzling
    // failures in the module serial rows.
    static const QList<Rules::SensorTypeName> types = Rules::sensorTypeNames(readQorbsSensorTypeDescriptions());
    QVERIFY(!types.isEmpty());
    // Formatting may change the value but not the identifier; the copy is there to notice it.
    const int originalId = id;
    Rules::formatEntryValue(id, value, types);
    QCOMPARE(value, expected);
    QCOMPARE(id, originalId);
}

void TestDeviceM6150ReplyRules::escapedCharactersAreUnescaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The escapes have no closing semicolon, so a semicolon that follows one is ordinary text and
    // stays.
    QTest::newRow("all four") << "&lt&gt&quot&amp" << "<>\"&";
    QTest::newRow("repeated") << "a&ltb&ltc" << "a<b<c";
    QTest::newRow("semicolon kept") << "&gt;" << ">;";
    QTest::newRow("case-sensitive") << "&LT" << "&LT";
    // This row fixes the order of replacements: &amp has to come last. Replaced first, "&amplt"
    // would turn into "&lt" and the next step would make "<" of it, unescaping the text twice.
    QTest::newRow("escaped ampersand stays single") << "&amplt" << "&lt";
    QTest::newRow("nothing to do") << "plain" << "plain";
}

void TestDeviceM6150ReplyRules::escapedCharactersAreUnescaped()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(unescapeEntityText(text), expected);
}

void TestDeviceM6150ReplyRules::pressureInHpaShownAsMbarOnGeneration3_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("expectedUnit");
    // Qt Test compares the type of a streamed value with the type of its column, so the units go
    // in as int.
    const int hPa = UNIT_PRESSURE_hPa;
    const int mbar = UNIT_PRESSURE_mbar;
    // Three conditions have to meet: format 3, the flag that status 8 sets, and hPa as the current
    // unit. The rows after these four break one condition at a time.
    QTest::newRow("pressure") << 3 << QByteArray("8") << 12 << hPa << mbar;
    QTest::newRow("pressure min") << 3 << QByteArray("8") << 93 << hPa << mbar;
    QTest::newRow("pressure max") << 3 << QByteArray("8") << 103 << hPa << mbar;
    QTest::newRow("draft annular gap") << 3 << QByteArray("8") << 148 << hPa << mbar;
    QTest::newRow("pressure in Pa") << 3 << QByteArray("8") << 11 << int(UNIT_PRESSURE_Pa) << int(UNIT_PRESSURE_Pa);
    QTest::newRow("flag off") << 3 << QByteArray("0") << 12 << hPa << hPa;
    QTest::newRow("generation 2") << 2 << QByteArray("8") << 12 << hPa << hPa;
    QTest::newRow("generation 1") << 1 << QByteArray("8") << 12 << hPa << hPa;
}

void TestDeviceM6150ReplyRules::pressureInHpaShownAsMbarOnGeneration3()
{
    QFETCH(int, format);
    QFETCH(QByteArray, status);
    QFETCH(int, id);
    QFETCH(int, unit);
    QFETCH(int, expectedUnit);
    MeasurementEntity e = entity(id, QStringLiteral("3.2"), 1);
    e.description.unit = unit;
    Rules::adjustPressureUnit(e, format, DeviceM6150Status::fromValue(status));
    QCOMPARE(e.description.unit, expectedUnit);
    // 1 hPa equals 1 mbar, so relabelling needs no conversion and 3.2 must stay 3.2.
    QCOMPARE(e.value, QStringLiteral("3.2"));
}

void TestDeviceM6150ReplyRules::olderGenerationsGetProducerEntity_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("added");
    QTest::newRow("generation 1") << 1 << true;
    QTest::newRow("generation 2") << 2 << true;
    QTest::newRow("generation 3") << 3 << false;
}

// The producer entity 240 is derived from the device type 241: it copies title and category from
// there, while its name comes from the descriptions passed in.
void TestDeviceM6150ReplyRules::olderGenerationsGetProducerEntity()
{
    QFETCH(int, format);
    QFETCH(bool, added);
    MeasurementEntityMultiHash reply;
    MeasurementEntity deviceType = entity(241, QStringLiteral("PELVANTIX N5"), 1, QorbsIdInvalid, QStringLiteral("General"));
    deviceType.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
    add(reply, deviceType);
    Rules::addDerivedEntities(reply, format, readData1Descriptions());
    QCOMPARE(reply.contains(240), added);
    // For a missing key value() returns a default entity, so the checks below make sense only when
    // 240 was added.
    if (!added)
        return;
    const MeasurementEntity producer = reply.value(240);
    QCOMPARE(producer.value, QStringLiteral("Quelvaris GmbH"));
    QCOMPARE(producer.position, 3);
    QCOMPARE(producer.description.name, QStringLiteral("Device producer"));
    QCOMPARE(producer.description.title, QStringLiteral("General"));
    QCOMPARE(producer.description.measurementCategory, int(MeasurementValueDescription::MeasurementCategory_Information));
}

void TestDeviceM6150ReplyRules::secondGenerationFlueGasBecomesFirstBImSchV()
{
    MeasurementEntityMultiHash reply;
    add(reply, entity(241, QStringLiteral("DORVANTIX R2"), 1));
    add(reply, entity(248, QStringLiteral("01-23-45678"), 2));
    add(reply, entity(4, QStringLiteral("0"), 3));
    add(reply, entity(115, QStringLiteral("10"), 4, 10));
    add(reply, entity(29, QStringLiteral("150"), 5, 10));
    add(reply, entity(26, QStringLiteral("4.1"), 6, 10));
    Rules::addDerivedEntities(reply, 2, readData1Descriptions());

    QCOMPARE(reply.value(115).value, QStringLiteral("20"));
    QCOMPARE(reply.value(115).position, 3); // the position of the status line
    // The new application reaches entities that had none before, such as the device type and
    // serial. The const view keeps the loop from detaching the shared hash.
    for (const MeasurementEntity &e : std::as_const(reply))
        QCOMPARE(e.description.qorbsId, QORB_BIMSCHV_ID);
    QVERIFY(!reply.contains(29));
    QCOMPARE(reply.value(132).value, QStringLiteral("150"));
    QCOMPARE(reply.value(132).description.name, QStringLiteral("CO referenced"));

    // Has to run after the derived entities, because averaging depends on the application. With 20
    // the O2 value gets 30; with the original 10 it would get 0.
    Rules::applyAveragingTimes(reply);
    QCOMPARE(reply.value(26).description.average, 30);
    QCOMPARE(reply.value(132).description.average, 0);
}

// A second application line blocks the change to 20, even though the status line is the same as in
// the test before. Values, positions and the application of the CO value all stay.
void TestDeviceM6150ReplyRules::secondGenerationWithTwoApplicationsKeepsThem()
{
    MeasurementEntityMultiHash reply;
    add(reply, entity(4, QStringLiteral("0"), 1));
    add(reply, entity(115, QStringLiteral("10"), 2, 10));
    add(reply, entity(29, QStringLiteral("150"), 3, 10));
    add(reply, entity(115, QStringLiteral("16"), 4, 16));
    Rules::addDerivedEntities(reply, 2, readData1Descriptions());
    const QList<MeasurementEntity> applications = reply.values(115);
    QCOMPARE(applications.size(), 2);
    // Latest insertion first, so 16 comes before 10 although its position is higher.
    QCOMPARE(applications.at(0).value, QStringLiteral("16"));
    QCOMPARE(applications.at(1).value, QStringLiteral("10"));
    QCOMPARE(applications.at(1).position, 2);
    QCOMPARE(reply.value(29).description.qorbsId, 10);
}

void TestDeviceM6150ReplyRules::secondGenerationMovesCoMgPerKwhOnlyForOldSerials_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("moved");
    // The first two digits of the serial decide: 01 and 02 move the value, 03 does not. Generation
    // 3 ignores the serial.
    QTest::newRow("01") << 2 << "01-23-45678" << true;
    QTest::newRow("02") << 2 << "02-23-45678" << true;
    QTest::newRow("03") << 2 << "03-23-45678" << false;
    QTest::newRow("generation 3") << 3 << "01-23-45678" << false;
}

void TestDeviceM6150ReplyRules::secondGenerationMovesCoMgPerKwhOnlyForOldSerials()
{
    QFETCH(int, format);
    QFETCH(QString, serial);
    QFETCH(bool, moved);
    MeasurementEntityMultiHash reply;
    add(reply, entity(248, serial, 1));
    add(reply, entity(29, QStringLiteral("150"), 2));
    // Two lines share identifier 29, and just one of them may move. It is the one added last, 160,
    // which leaves 150 behind and one entity under 29.
    add(reply, entity(29, QStringLiteral("160"), 3));
    Rules::addDerivedEntities(reply, format, readData1Descriptions());
    QCOMPARE(reply.contains(132), moved);
    QCOMPARE(reply.count(29), moved ? 1 : 2);
    if (moved) {
        QCOMPARE(reply.value(132).value, QStringLiteral("160")); // the latest line
        QCOMPARE(reply.value(29).value, QStringLiteral("150"));
    }
}

void TestDeviceM6150ReplyRules::averagingTimesFollowApplicationAndMeasurementTime_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("measurementTime");
    QTest::addColumn<int>("average");
    // Averages are in seconds. These identifiers get 30 under application 20; O2 under 10 and CO
    // under 20 show that both application and identifier have to match.
    QTest::newRow("O2 of 1st BImSchV") << 26 << 20 << "" << 30;
    QTest::newRow("temperature 1 of 1st BImSchV") << 5 << 20 << "" << 30;
    QTest::newRow("CO2 of 1st BImSchV") << 36 << 20 << "" << 30;
    QTest::newRow("losses of 1st BImSchV") << 64 << 20 << "" << 30;
    QTest::newRow("O2 of flue gas") << 26 << 10 << "" << 0;
    QTest::newRow("CO of 1st BImSchV") << 27 << 20 << "" << 0;
    // These three get 15 × 60 = 900 without any measurement time in the reply.
    QTest::newRow("CO emission referenced") << 61 << 10 << "" << 900;
    QTest::newRow("CO emission referenced g/m3") << 112 << 10 << "" << 900;
    QTest::newRow("dust emission referenced") << 151 << 30 << "" << 900;
    // Here the average depends on the time stored under 210: 15:00 gives 900, 10:00 gives 0.
    QTest::newRow("dust after 15 minutes") << 152 << 30 << "15:00" << 900;
    QTest::newRow("dust after 10 minutes") << 153 << 30 << "10:00" << 0;
}

void TestDeviceM6150ReplyRules::averagingTimesFollowApplicationAndMeasurementTime()
{
    QFETCH(int, id);
    QFETCH(int, application);
    QFETCH(QString, measurementTime);
    QFETCH(int, average);
    MeasurementEntityMultiHash reply;
    add(reply, entity(id, QStringLiteral("1"), 1, application));
    if (!measurementTime.isEmpty())
        add(reply, entity(210, measurementTime, 2, application));
    Rules::applyAveragingTimes(reply);
    QCOMPARE(reply.value(id).description.average, average);
}

// One extended identifier can mean different things per application, so both entities carry 10040.
// The first finds a description and has its placeholder name, unit, precision and alarm limit
// replaced; the second finds none and must keep its placeholder name.
void TestDeviceM6150ReplyRules::extendedValuesGetDescriptionOfTheirApplication()
{
    MeasurementEntityMultiHash reply;
    MeasurementEntity difference = entity(10040, QStringLiteral("0.32"), 1, QORB_PRESSURELOSS_ID);
    difference.description.extendedData1UnitId = 2;
    difference.description.name = QStringLiteral("(ID 10040)");
    add(reply, difference);
    MeasurementEntity unknown = entity(10040, QStringLiteral("0.5"), 2, QORB_PRESSURE_ID);
    unknown.description.name = QStringLiteral("(ID 10040)");
    add(reply, unknown);
    Rules::convertExtendedEntities(reply, ExtendedData1DescriptionConverter());

    const QList<MeasurementEntity> values = reply.values(10040);
    QCOMPARE(values.size(), 2);
    // Index 1 is the pressure loss entity, since the one added last comes first.
    const MeasurementValueDescription converted = values.at(1).description;
    QCOMPARE(converted.name, QStringLiteral("Pressure-Difference"));
    QCOMPARE(converted.unit, int(UNIT_PRESSURE_hPa));
    QCOMPARE(converted.precision.decimals(), 1);
    QCOMPARE(converted.alarmMin, -150.0);
    QCOMPARE(values.at(0).description.name, QStringLiteral("(ID 10040)"));
}

void TestDeviceM6150ReplyRules::combinedMeasurementSharesOneTitle()
{
    MeasurementEntityMultiHash reply;
    add(reply, entity(115, QStringLiteral("201"), 1, 201, QStringLiteral("Combined measurement 1")));
    add(reply, entity(12, QStringLiteral("3.2"), 2, 201, QStringLiteral("Combined measurement 1")));
    add(reply, entity(74, QStringLiteral("Gas pipe"), 3, 201, QStringLiteral("Combined measurement 1")));
    add(reply, entity(115, QStringLiteral("10"), 4, 10, QStringLiteral("Flue gas")));
    Rules::applyCombinedMeasurementTitles(reply);
    for (const MeasurementEntity &e : std::as_const(reply))
        QCOMPARE(e.description.title, e.description.qorbsId == 201 ? QStringLiteral("Gas pipe") : QStringLiteral("Flue gas"));
}

void TestDeviceM6150ReplyRules::combinedMeasurementWithoutTypeTakesFirstTitle()
{
    MeasurementEntityMultiHash reply;
    add(reply, entity(12, QStringLiteral("3.2"), 5, 218, QStringLiteral("second")));
    add(reply, entity(12, QStringLiteral("3.1"), 2, 218, QStringLiteral("first")));
    add(reply, entity(11, QStringLiteral("3.1"), 3, 218, QString()));
    Rules::applyCombinedMeasurementTitles(reply);
    for (const MeasurementEntity &e : std::as_const(reply))
        QCOMPARE(e.description.title, QStringLiteral("first"));
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceM6150ReplyRules)
#include "tst_devicem6150replyrules.moc"
