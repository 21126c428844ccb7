/*
 * Checks how a measurement entity goes to JSON and back, how two statuses combine, how a value
 * text is rewritten to its precision, how entities compare, and how a hash of entities becomes a
 * sorted map. Most reading cases are observed through the writer: an entity gets known values,
 * readJson changes it, written() turns it into an object, and the test looks at one key. Entity
 * equality leaves out the measured data, so cases about such data compare the members one by one.
 * The default locale is process-wide state; the case that changes it puts it back before its
 * checks.
 */
#include "TestEnvironment.h"

#include "core/measurement/MeasurementEntity.h"

#include <QJsonDocument>
#include <QVariant>

using namespace Tamvorin;

namespace {

// Text that does not parse, or whose root is an array, ends as an empty object instead of an
// error, so a typo in a test literal shows up as keys that were not read.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Starts from an empty object, so the keys and the size a test sees come from writeJson alone.
QJsonObject written(const MeasurementEntity &entity)
{
    QJsonObject json;
    entity.writeJson(json);
    return json;
}

// Id, position and value are set and the rest keeps its defaults, so two entities made with the
// same id compare equal even when position and value differ.
MeasurementEntity entityAt(int id, int position, const QString &value = QString())
{
    MeasurementEntity entity;
    entity.description.id = id;
    entity.position = position;
    entity.value = value;
    return entity;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name without the ending, which then runs once per row; rename them
// together, or QFETCH finds no data.
class TestMeasurementEntity : public QObject
{
    Q_OBJECT
private slots:
    void defaultEntityWritesEveryKey()
    {
        const QJsonObject json = written(MeasurementEntity());
        // The count catches a key added to the writer without an expectation below. A missing key
        // would read as undefined, which differs from the empty string, so the comparisons with ""
        // also prove that the key is there.
        QCOMPARE(json.size(), 7);
        // The expected nested object comes from the description's own writer, so changed
        // description defaults do not break this case.
        QJsonObject description;
        MeasurementValueDescription().writeJson(description);
        QCOMPARE(json.value("description"), QJsonValue(description));
        QCOMPARE(json.value("value"), QJsonValue(""));
        QCOMPARE(json.value("status"), QJsonValue(0));
        QCOMPARE(json.value("sensorStatus"), QJsonValue(0));
        QCOMPARE(json.value("info"), QJsonValue(""));
        // An unset date is invalid and is written as an empty string rather than left out.
        QCOMPARE(json.value("dateTime"), QJsonValue(""));
        QCOMPARE(json.value("position"), QJsonValue(-1));
    }

    void writeReplacesExistingKeysAndKeepsOthers()
    {
        // Value and status start with other JSON types than the writer uses. Two of the seven
        // written keys replace existing ones and five are new, so the three starting keys grow to
        // 3 + 5 = 8.
        QJsonObject json = parse(R"({"value": 12, "status": "x", "export": "keep"})");
        entityAt(5, 1, "21.5").writeJson(json);
        QCOMPARE(json.size(), 8);
        QCOMPARE(json.value("value"), QJsonValue("21.5"));
        QCOMPARE(json.value("status"), QJsonValue(0));
        QCOMPARE(json.value("export"), QJsonValue("keep"));
    }

    void roundTripKeepsEveryField()
    {
        MeasurementEntity original;
        original.description.id = 11;
        original.description.name = QStringLiteral("Pressure");
        original.description.unit = UNIT_PRESSURE_hPa;
        original.description.precision.setDecimals(3);
        original.description.deviceSerialNumber = QStringLiteral("31012345");
        original.value = QStringLiteral("1013.250");
        original.status = MeasurementEntity::EntityStatus_Warning;
        // 200 fits an unsigned byte but not a signed one; taken as signed it would come back as
        // -56.
        original.sensorStatus = 200;
        // The literal is split because a hex escape swallows every hex digit after it: without the
        // break, the b of "ber" would become part of \xBC.
        original.info = QString::fromUtf8("Temperatur \xC3\xBC" "ber Bereich");
        // Whole seconds are needed here, since the written text drops milliseconds and the copy
        // would then differ from the original.
        original.dateTime = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 59), Qt::UTC);
        original.position = 110;

        // Passing through serialized text, not handing over the object, also puts numbers and
        // non-ASCII characters through JSON encoding and parsing.
        const QByteArray text = QJsonDocument(written(original)).toJson();
        MeasurementEntity copy;
        copy.readJson(QJsonDocument::fromJson(text).object());

        // This compares descriptions only, so the measured fields need the separate checks that
        // follow.
        QCOMPARE(copy, original);
        QCOMPARE(copy.value, original.value);
        QCOMPARE(copy.status, original.status);
        QCOMPARE(copy.sensorStatus, original.sensorStatus);
        QCOMPARE(copy.info, original.info);
        QCOMPARE(copy.dateTime, original.dateTime);
        QCOMPARE(copy.position, original.position);
        QCOMPARE(copy.description.precision.decimals(), 3);
        // Covers the description fields that equality leaves out and that have no check of their
        // own above.
        QCOMPARE(written(copy), written(original));
    }

    void dateTimeIsWrittenWithSecondsOnly()
    {
        MeasurementEntity entity;
        entity.dateTime = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 59, 789), Qt::UTC);
        // The 789 ms are cut off, not rounded up to the next minute. Z marks UTC; a local time is
        // written without a suffix, as the rows of the next table show.
        QCOMPARE(written(entity).value("dateTime"), QJsonValue("2024-03-09T14:05:59Z"));
    }

    // Reads into an entity with known values and observes one key through the writer.
    void readTakesKeyOnlyWithExpectedType_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");

        // Rows marked as ignored expect the starting value set in the test slot, such as 7.25 or
        // 9. A reader that reset the field to its default would fail there just like one that
        // converted the value.
        QTest::newRow("value") << QByteArray(R"({"value": "----"})") << "value" << QJsonValue("----");
        QTest::newRow("value as number ignored") << QByteArray(R"({"value": 3.5})") << "value" << QJsonValue("7.25");
        QTest::newRow("status") << QByteArray(R"({"status": 3})") << "status" << QJsonValue(3);
        QTest::newRow("status as text ignored") << QByteArray(R"({"status": "3"})") << "status" << QJsonValue(1);
        // 2.5 is a JSON number and so passes the type check, but it is not whole: the status
        // becomes 0 and does not keep its earlier 1.
        QTest::newRow("status not whole gives 0") << QByteArray(R"({"status": 2.5})") << "status" << QJsonValue(0);
        QTest::newRow("sensorStatus") << QByteArray(R"({"sensorStatus": 12})") << "sensorStatus" << QJsonValue(12);
        // 300 is 256 + 44, and the low byte 44 remains.
        QTest::newRow("sensorStatus low byte") << QByteArray(R"({"sensorStatus": 300})") << "sensorStatus" << QJsonValue(44);
        // -1 wraps to 255, the byte with all bits set.
        QTest::newRow("sensorStatus negative low byte") << QByteArray(R"({"sensorStatus": -1})") << "sensorStatus" << QJsonValue(255);
        QTest::newRow("sensorStatus bool ignored") << QByteArray(R"({"sensorStatus": true})") << "sensorStatus" << QJsonValue(9);
        QTest::newRow("info") << QByteArray(R"({"info": "Value Missing"})") << "info" << QJsonValue("Value Missing");
        QTest::newRow("info array ignored") << QByteArray(R"({"info": ["x"]})") << "info" << QJsonValue("old info");
        QTest::newRow("dateTime") << QByteArray(R"({"dateTime": "2023-12-31T23:59:58"})")
                                  << "dateTime" << QJsonValue("2023-12-31T23:59:58");
        // The type check looks at the JSON type, not the content. Any string is taken, so text
        // that is not ISO replaces the old time with an invalid one, which is written as an empty
        // string.
        QTest::newRow("dateTime not ISO becomes invalid") << QByteArray(R"({"dateTime": "31.12.2023 23:59"})")
                                                         << "dateTime" << QJsonValue("");
        QTest::newRow("dateTime number ignored") << QByteArray(R"({"dateTime": 1700000000})")
                                                 << "dateTime" << QJsonValue("2020-01-02T03:04:05");
        QTest::newRow("position") << QByteArray(R"({"position": 0})") << "position" << QJsonValue(0);
        QTest::newRow("position as text ignored") << QByteArray(R"({"position": "4"})") << "position" << QJsonValue(7);
    }
    void readTakesKeyOnlyWithExpectedType()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        // The starting values below all differ from the defaults, so a kept field can be told from
        // a reset one.
        MeasurementEntity entity;
        entity.value = QStringLiteral("7.25");
        entity.status = MeasurementEntity::EntityStatus_Valid;
        entity.sensorStatus = 9;
        entity.info = QStringLiteral("old info");
        // Without a time specification this is local time, hence the expected text without Z.
        entity.dateTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
        entity.position = 7;
        entity.readJson(QJsonDocument::fromJson(input).object());
        QCOMPARE(written(entity).value(key), expected);
    }

    void readWithoutDescriptionKeepsDescription()
    {
        MeasurementEntity entity = entityAt(26, 2);
        entity.description.name = QStringLiteral("O2");
        // A string under the description key is passed over, while the value in the same input is
        // still taken.
        entity.readJson(parse(R"({"value": "20.9", "description": "not an object"})"));
        QCOMPARE(entity.description.id, 26);
        QCOMPARE(entity.description.name, QStringLiteral("O2"));
        QCOMPARE(entity.value, QStringLiteral("20.9"));
    }

    void partialDescriptionChangesOnlyItsKeys()
    {
        MeasurementEntity entity = entityAt(26, 2);
        entity.description.unit = UNIT_REL_percent;
        entity.description.title = QStringLiteral("Fluegas");
        // The nested keys are applied to the existing description, not to a fresh one; otherwise
        // id, unit and title would fall back to their defaults.
        entity.readJson(parse(R"({"description": {"name": "Oxygen"}})"));
        QCOMPARE(entity.description.name, QStringLiteral("Oxygen"));
        QCOMPARE(entity.description.id, 26);
        QCOMPARE(entity.description.unit, int(UNIT_REL_percent));
        QCOMPARE(entity.description.title, QStringLiteral("Fluegas"));
    }

    // The table is symmetric, so the order of the two statuses does not matter. Precedence runs 3,
    // 2, 0, 1, 4 and is not numeric: 0 with 1 gives 0, and 4 gives way to every other status. That
    // makes 4 the neutral element, the result only when both are 4.
    void combinedStatusOfTwoValues_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("combined");
        // rows: first status 0..4, columns: second status 0..4
        const int table[5][5] = {
            {0, 0, 2, 3, 0},
            {0, 1, 2, 3, 1},
            {2, 2, 2, 3, 2},
            {3, 3, 3, 3, 3},
            {0, 1, 2, 3, 4},
        };
        // Gives 25 rows, named for example "2 with 4", so a failure names its pair.
        for (int a = 0; a < 5; ++a) {
            for (int b = 0; b < 5; ++b)
                QTest::addRow("%d with %d", a, b) << a << b << table[a][b];
        }
    }
    void combinedStatusOfTwoValues()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, combined);
        QCOMPARE(combineEntityStatus(a, b), combined);
    }

    void precisionRewritesNumericText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QString>("result");
        // In this table, true goes with text that is a number and gets replaced, false with text
        // that stays character for character.
        QTest::newRow("rounds to two") << "12.3456" << 2 << true << "12.35";
        QTest::newRow("rounds to zero") << "7.6" << 0 << true << "8";
        QTest::newRow("pads decimals") << "5" << 3 << true << "5.000";
        QTest::newRow("negative") << "-3.14159" << 1 << true << "-3.1";
        // The number is parsed and written anew in fixed notation, so the exponent disappears.
        QTest::newRow("exponent notation") << "1e3" << 1 << true << "1000.0";
        QTest::newRow("missing value kept") << "----" << 2 << false << "----";
        // The whole text has to be a number; leading digits such as the 12 here are not enough.
        QTest::newRow("free text kept") << "12:30" << 2 << false << "12:30";
        QTest::newRow("comma is no decimal point") << "12,5" << 2 << false << "12,5";
        QTest::newRow("empty kept") << "" << 2 << false << "";
    }
    void precisionRewritesNumericText()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(bool, rewritten);
        QFETCH(QString, result);
        MeasurementEntity entity;
        entity.description.precision.setDecimals(decimals);
        entity.value = text;
        QCOMPARE(entity.applyPrecision(), rewritten);
        QCOMPARE(entity.value, result);
    }

    void precisionIsLocaleIndependent()
    {
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // the change.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MeasurementEntity entity;
        // The description keeps its default of two decimals, which rounds .256 to .26. In German
        // the comma is the decimal sign and the point groups digits, so a locale-aware conversion
        // would misread this text or write a comma.
        entity.value = QStringLiteral("1013.256");
        const bool rewritten = entity.applyPrecision();
        // Restored before the checks because a failed check returns from the slot at once and
        // would leave the German locale to later cases.
        QLocale::setDefault(previous);
        QVERIFY(rewritten);
        QCOMPARE(entity.value, QStringLiteral("1013.26"));
    }

    void entitiesAndMapsCompareByDescription()
    {
        const MeasurementEntity a = entityAt(5, 1, "20.1");
        // Position, value, status and info all differ from a, yet the two count as equal because
        // the descriptions match.
        MeasurementEntity b = entityAt(5, 4, "99.9");
        b.status = 3;
        b.info = "other";
        QCOMPARE(a, b);
        MeasurementEntity c = a;
        // The unit belongs to the compared part of the description, so one changed unit is enough
        // to make the entities differ.
        c.description.unit = UNIT_TEMP_fahrenheit;
        QVERIFY(a != c);

        MeasurementEntityMultiMap first;
        MeasurementEntityMultiMap second;
        first.insert(1, a);
        second.insert(1, b);
        QCOMPARE(first, second);
        // the comparison the meta-type system uses for queued values and QML
        QCOMPARE(QVariant::fromValue(first), QVariant::fromValue(second));
        // The second map now has two entries under key 1 against one in the first.
        second.insert(1, c);
        QVERIFY(QVariant::fromValue(first) != QVariant::fromValue(second));
    }

    void typesAreKnownByTheirNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        // Looked up without the namespace, unlike the other rows, so the type has to be known
        // under this short name too.
        QTest::newRow("description") << QByteArray("MeasurementValueDescription");
        QTest::newRow("description list") << QByteArray("QList<Tamvorin::MeasurementValueDescription>");
        QTest::newRow("entity") << QByteArray("Tamvorin::MeasurementEntity");
        QTest::newRow("hash") << QByteArray("Tamvorin::MeasurementEntityMultiHash");
        QTest::newRow("map") << QByteArray("Tamvorin::MeasurementEntityMultiMap");
        QTest::newRow("logged table") << QByteArray("Tamvorin::LoggedDataType");
    }
    void typesAreKnownByTheirNames()
    {
        QFETCH(QByteArray, name);
        const MeasurementEntity entity; // constructing a value registers the types
        Q_UNUSED(entity)
        QVERIFY2(QMetaType::fromName(name).isValid(), name.constData());
    }

    void mapByPositionOrdersForDisplay()
    {
        MeasurementEntityMultiHash hash;
        // The insertion order is neither that of ids nor of positions. Sorting by id would also
        // give a, b, c, so it is the check of the keys 1, 2, 3 that proves the map is keyed by
        // position.
        hash.insert(7, entityAt(7, 3, "c"));
        hash.insert(5, entityAt(5, 1, "a"));
        hash.insert(6, entityAt(6, 2, "b"));
        const MeasurementEntityMultiMap map = entityMapByPosition(hash);
        QCOMPARE(map.keys(), QList<int>({1, 2, 3}));
        QStringList values;
        for (const MeasurementEntity &entity : map)
            values << entity.value;
        QCOMPARE(values, QStringList({"a", "b", "c"}));
        // The source hash keeps its entries; the map is built beside it.
        QCOMPARE(hash.size(), 3);
    }

    void mapByIdKeepsEntitiesSharingAKey()
    {
        MeasurementEntityMultiHash hash;
        hash.insert(248, entityAt(248, 0, "serial"));
        hash.insert(5, entityAt(5, 2, "first"));
        hash.insert(5, entityAt(5, 1, "second"));
        const MeasurementEntityMultiMap map = entityMapById(hash);
        QCOMPARE(map.size(), 3);
        // Three entries but two distinct keys, in ascending order although 248 went in first.
        QCOMPARE(map.uniqueKeys(), QList<int>({5, 248}));
        QStringList values;
        for (const MeasurementEntity &entity : map.values(5))
            values << entity.value;
        // The order among entities with the same key is left open, so the values are sorted before
        // they are compared.
        values.sort();
        QCOMPARE(values, QStringList({"first", "second"}));
    }

    // The refresh of an entity from another gives what a copy assignment
    // gives: the same members, and texts in the same state (shared with the
    // source's, or over the same raw characters).
    void assignFromGivesACopyAssignment_data()
    {
        // Selects the state of the entity before it is refreshed: 0 leaves it default, the others
        // start as a copy of the source and then diverge.
        QTest::addColumn<int>("target");
        QTest::newRow("into a default entity") << 0;
        QTest::newRow("texts already shared, other numbers") << 1;
        QTest::newRow("one text changed, one with equal characters of its own") << 2;
        QTest::newRow("source texts over the target's raw characters") << 3;
    }
    void assignFromGivesACopyAssignment()
    {
        QFETCH(int, target);
        MeasurementEntity source;
        MeasurementValueDescription &d = source.description;
        // Many values here differ from the defaults, such as visible false and average 4, so a
        // member that assignFrom leaves out shows up with target 0.
        d.id = 26;
        d.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        d.qorbsId = 3;
        // Joining text at run time gives a string with allocated storage. A plain literal has
        // capacity 0 and no shared owner, so sharing could not be observed on it.
        d.title = QStringLiteral("Oil ") + QString::number(2);
        d.visible = false;
        d.name = QStringLiteral("O") + QString::number(2);
        d.unit = UNIT_PRESSURE_hPa;
        d.extendedData1UnitId = 7;
        d.average = 4;
        d.precision.setDecimals(1);
        d.precision.applyFactor(0.001);
        d.boundaryMin = -5;
        d.boundaryMax = 25;
        d.alarmMin = 1;
        d.alarmMax = 21;
        d.hold = true;
        // An address with no device behind it: it may be copied and compared but not dereferenced.
        d.device = reinterpret_cast<Device *>(quintptr(0x1000));
        d.deviceSerialNumber = QString::number(31012345);
        source.value = QString::number(20.9);
        source.status = MeasurementEntity::EntityStatus_Warning;
        source.sensorStatus = 9;
        source.info = QStringLiteral("drift ") + QString::number(1);
        source.dateTime = QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0, 500));
        source.position = 17;

        MeasurementEntity before;
        if (target == 1) {
            before = source;
            before.description.id = 27;
            before.description.precision.setDecimals(3);
            before.status = MeasurementEntity::EntityStatus_Valid;
            // The target is 500 ms earlier, at 09:00:00.000, and both times are written as the
            // same text. A missed update therefore shows only in the direct comparison of
            // dateTime.
            before.dateTime = source.dateTime.addMSecs(-500);
            before.position = 16;
        } else if (target == 2) {
            before = source;
            before.value = QStringLiteral("20.8");
            // This constructor copies the characters: equal text, separate buffer. An assignment
            // that skipped equal texts would leave it unshared and fail the address check below.
            before.info = QString(source.info.constData(), source.info.size());
        } else if (target == 3) {
            before = source;
            before.value = QStringLiteral("own ") + QString::number(1);
            // fromRawData neither copies nor owns the characters, so before must keep this buffer
            // unchanged while source uses it. Both texts now have the same address without sharing
            // ownership, so comparing addresses alone would wrongly take them as already shared.
            source.value = QString::fromRawData(before.value.constData(), before.value.size());
            source.description.name = QString::fromRawData(before.description.name.constData(),
                                                           before.description.name.size());
        }

        // Ordinary assignment onto the same starting state gives the reference result.
        MeasurementEntity expected = before;
        expected = source;
        // Before keeps its own reference to the texts, so the characters under a raw source text
        // stay alive when actual lets go of them.
        MeasurementEntity actual = before;
        actual.assignFrom(source);

        // JSON does not carry the device, the precision factor or the milliseconds, so these are
        // compared directly below.
        QCOMPARE(written(actual), written(expected));
        QCOMPARE(actual.description.visible, false);
        QCOMPARE(actual.description.hold, true);
        QCOMPARE(actual.description.device, source.description.device);
        QCOMPARE(actual.description.precision, source.description.precision);
        QCOMPARE(actual.description.extendedData1UnitId, 7);
        QCOMPARE(actual.description.average, 4);
        QCOMPARE(actual.dateTime, source.dateTime);
        QCOMPARE(actual.dateTime.time().msec(), 500);
        const QList<std::pair<const QString *, const QString *>> texts = {
            {&actual.description.title, &source.description.title},
            {&actual.description.name, &source.description.name},
            {&actual.description.deviceSerialNumber, &source.description.deviceSerialNumber},
            {&actual.value, &source.value},
            {&actual.info, &source.info},
        };
        for (const auto &[text, from] : texts) {
            QCOMPARE(*text, *from);
            // The same address means that no characters were copied. Shared ownership is expected
            // where the source has allocated storage; raw text has capacity 0 and no owner to
            // share.
            QCOMPARE(text->constData(), from->constData());
            QCOMPARE(text->isSharedWith(*from), !from->isEmpty() && from->capacity() > 0);
            QCOMPARE(text->capacity(), from->capacity());
        }
        // The source stays as it was when the target changes.
        const QString sourceValue = source.value;
        // Appending must first detach actual.value into a buffer of its own. Storage taken over
        // without counting the reference could be changed under the source.
        actual.value.append(QLatin1Char('0'));
        QCOMPARE(source.value, sourceValue);
    }

    void emptyHashGivesEmptyMaps()
    {
        QVERIFY(entityMapById({}).isEmpty());
        QVERIFY(entityMapByPosition({}).isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestMeasurementEntity)
#include "tst_measuremententity.moc"
