/*
 * Checks how ExtendedData1DescriptionConverter completes a measurement value from its application,
 * id and unit number. expectedEntries() is an independent copy of the whole table: one test looks
 * up each of its rows in the converter, another shows that the converter holds nothing more. The
 * remaining tests follow updateDescription(), which fills in name, unit, decimals, category and
 * limits when the pair of application and id is known and leaves these alone when it is not. Names
 * are translated through the installed QTranslator at the time of the update, and converters share
 * their tables.
 */
#include "TestEnvironment.h"

#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

using namespace Tamvorin;

namespace {

// One expected row. The rows are written as plain brace lists, so the order of the fields is the
// order of the values: a field moved here would silently change the meaning of the numbers below.
struct ExpectedEntry
{
    int application;
    int id;
    // Untranslated source text. It points to a string literal and so needs no owner.
    const char *name;
    // Boundary and alarm limits are two separate pairs and may differ: 42/10120 has -100 to 100 as
    // boundary but -150 to 1150 as alarm range.
    double boundaryMin;
    double boundaryMax;
    double alarmMin;
    double alarmMax;
};

// Every extended value description, written out row by row so that a changed
// digit in the converter fails here.
QList<ExpectedEntry> expectedEntries()
{
    QList<ExpectedEntry> entries;
    // These 13 applications share the same three pressure ids, which makes 39 rows. An application
    // with other ids or limits belongs in the explicit list below.
    for (int application : {5, 9, 13, 28, 210, 211, 212, 213, 214, 215, 216, 217, 218}) {
        entries.append({application, 10020, "Pressure-Start", -100, 100, -150, 100});
        entries.append({application, 10030, "Pressure-End", -100, 100, -150, 100});
        entries.append({application, 10040, "Pressure-Difference", -100, 100, -150, 100});
    }
    // Adds 28 single rows, so the complete table has 67. An id alone does not identify a row:
    // 10010 is "Barometer" for application 7 but "Pressure-Reference" for 22, and 10140 is "T3 -
    // T4" for 42 but "T 1:00" for 24.
    entries += {
        {7, 10010, "Barometer", -100, 100, -150, 100},
        {7, 10020, "Pressure-Start", -100, 100, -150, 100},
        {7, 10030, "Pressure-End", -100, 100, -150, 100},
        {7, 10040, "Pressure-Difference", -100, 100, -150, 100},
        {7, 10050, "Pressure", -100, 100, -150, 100},
        {7, 10060, "Valve-Start", -100, 100, -150, 100},
        {7, 10070, "Valve-End", -100, 100, -150, 100},
        {7, 10080, "Valve-Difference", -100, 100, -150, 100},
        {7, 10090, "Operating-Pressure", -100, 100, -150, 100},
        {10, 10010, "Barometer", -100, 100, -150, 100},
        {14, 10010, "Barometer", -100, 100, -150, 100},
        {22, 10010, "Pressure-Reference", -100, 100, -150, 100},
        {35, 10040, "Pressure-Difference", -100, 100, -150, 100},
        {42, 10120, "Temperature 3", -100, 100, -150, 1150},
        {42, 10130, "Temperature 4", -100, 100, -150, 1150},
        {42, 10140, "T3 - T4", -100, 100, -300, 1300},
        {24, 10100, "T 0:00", -100, 100, -150, 1150},
        {24, 10110, "T 0:15", -100, 100, -150, 1150},
        {24, 10120, "T 0:30", -100, 100, -150, 1150},
        {24, 10130, "T 0:45", -100, 100, -150, 1150},
        {24, 10140, "T 1:00", -100, 100, -150, 1150},
        {24, 10150, "T 1:30", -100, 100, -150, 1150},
        {24, 10160, "T 2:00", -100, 100, -150, 1150},
        {24, 10170, "T 2:30", -100, 100, -150, 1150},
        // Minimum above maximum as defined for the ambient measurement.
        {43, 10202, "CO2 max", 20000, 0, 20000, 0},
        {43, 10201, "CO2 min", 20000, 0, 20000, 0},
        {43, 10212, "CO max", 20000, 0, 20000, 0},
        {43, 10211, "CO min", 20000, 0, 20000, 0},
    };
    return entries;
}

// Sets just the three inputs of the lookup and leaves the other fields at their defaults, so
// whatever else a test finds filled in afterwards came from the converter or from the test itself.
MeasurementValueDescription extendedValue(int id, int application, int unitNumber)
{
    MeasurementValueDescription description;
    description.id = id;
    description.qorbsId = application;
    description.extendedData1UnitId = unitNumber;
    return description;
}

// Stands in for a loaded translation file.
class GermanNames : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer; the search then goes on and
        // ends with the source text. The check also ties the test to the context, as a name looked
        // up in a different one would stay English.
        if (qstrcmp(context, "Tamvorin::DeviceDataType") != 0)
            return QString();
        if (qstrcmp(sourceText, "Pressure-Difference") == 0)
            return QStringLiteral("Druckdifferenz");
        // A name with digits and a colon is translated like the others; the added "h" makes the
        // translation distinguishable from the source text.
        if (qstrcmp(sourceText, "T 0:30") == 0)
            return QStringLiteral("T 0:30 h");
        return QString();
    }
    // Without this the translator counts as empty, since no file was loaded, and
    // installTranslator() would return false, which nameIsTranslatedAtEachUpdate() treats as a
    // failure.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestExtendedData1DescriptionConverter : public QObject
{
    Q_OBJECT
private slots:
    void everyEntryIsDescribed_data()
    {
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("limits");
        for (const ExpectedEntry &entry : expectedEntries()) {
            // The row is named by application and id, such as "13/10040". The pair is unique in
            // the table, so a failure message points to exactly one entry.
            QTest::addRow("%d/%d", entry.application, entry.id)
                    << entry.application << entry.id << QString::fromLatin1(entry.name)
                    << QList<double>{entry.boundaryMin, entry.boundaryMax, entry.alarmMin, entry.alarmMax};
        }
    }
    // Tests one table row along two ways: the plain lookup with description() and the transfer
    // into a measurement value with updateDescription(). Both must show the same name and limits.
    void everyEntryIsDescribed()
    {
        QFETCH(int, application);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QList<double>, limits);

        const ExtendedData1DescriptionConverter converter;
        const Data1Description entry = converter.description(application, id);
        QCOMPARE(entry.id, id);
        QCOMPARE(entry.name, name);
        // QCOMPARE wants the same type on both sides, hence the cast of the enum value to the int
        // type of the field.
        QCOMPARE(entry.category, int(MeasurementValueDescription::MeasurementCategory_Measured));
        // The table entry carries no unit text. The unit depends on the unit number that comes
        // with each value and is worked out in updateDescription().
        QCOMPARE(entry.unit, QString());
        const QList<double> actual = {entry.boundaryMin, entry.boundaryMax, entry.alarmMin, entry.alarmMax};
        QCOMPARE(actual, limits);

        // Unit number 1 is listed in the pressure, the temperature and the concentration table, so
        // it suits every id here.
        MeasurementValueDescription description = extendedValue(id, application, 1);
        QVERIFY(converter.updateDescription(description));
        QCOMPARE(description.name, name);
        const QList<double> applied = {description.boundaryMin, description.boundaryMax, description.alarmMin,
                                       description.alarmMax};
        QCOMPARE(applied, limits);
    }

    void noEntriesBeyondTheListedOnes()
    {
        const ExtendedData1DescriptionConverter converter;
        const QList<ExpectedEntry> expected = expectedEntries();
        // Together with everyEntryIsDescribed() this pins the table down: each expected pair is
        // found there, the sizes agree, and no pair occurs twice, so there is no room for a
        // further entry.
        QCOMPARE(converter.descriptions().size(), expected.size());

        // No application describes an id twice, so the lookup never has to choose.
        QList<QPair<int, int>> pairs;
        for (auto it = converter.descriptions().cbegin(); it != converter.descriptions().cend(); ++it)
            pairs.append({it.key(), it->id});
        // Sorting brings equal pairs next to each other, which is what adjacent_find() needs. The
        // application takes part in the comparison, so (7, 10010) and (10, 10010) are no
        // duplicates.
        std::sort(pairs.begin(), pairs.end());
        QVERIFY(std::adjacent_find(pairs.cbegin(), pairs.cend()) == pairs.cend());
    }

    // The rows are grouped by the unit table that the id selects. The same unit number means
    // different things in each: 1 is Pa for 10010, degrees Celsius for 10120 and mg/m3 for 10211.
    void updateDescription_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("unitNumber");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");

        // Pressure ids take the pressure unit numbers and one decimal.
        QTest::newRow("pressure difference in hPa") << 10040 << 13 << 2 << true << "Pressure-Difference"
                                                    << int(UNIT_PRESSURE_hPa) << 1;
        // Number 0 is listed in the pressure table with a blank text and gives UNIT_UNKNOWN, as do
        // 6 and 8. That is a different result from a number missing in the table.
        QTest::newRow("pressure unit 0 is unknown") << 10020 << 5 << 0 << true << "Pressure-Start"
                                                    << int(UNIT_UNKNOWN) << 1;
        QTest::newRow("pressure unit 1 Pa") << 10010 << 7 << 1 << true << "Barometer" << int(UNIT_PRESSURE_Pa) << 1;
        QTest::newRow("pressure unit 3 kPa") << 10030 << 9 << 3 << true << "Pressure-End"
                                             << int(UNIT_PRESSURE_kPa) << 1;
        QTest::newRow("pressure unit 4 bar") << 10050 << 7 << 4 << true << "Pressure" << int(UNIT_PRESSURE_bar) << 1;
        QTest::newRow("pressure unit 5 mm H2O") << 10060 << 7 << 5 << true << "Valve-Start"
                                                << int(UNIT_PRESSURE_mmH2O) << 1;
        QTest::newRow("pressure unit 6 is unknown") << 10070 << 7 << 6 << true << "Valve-End" << int(UNIT_UNKNOWN)
                                                    << 1;
        QTest::newRow("pressure unit 7 mm Hg") << 10080 << 7 << 7 << true << "Valve-Difference"
                                               << int(UNIT_PRESSURE_mmHG) << 1;
        QTest::newRow("pressure unit 8 is unknown") << 10090 << 7 << 8 << true << "Operating-Pressure"
                                                    << int(UNIT_UNKNOWN) << 1;
        QTest::newRow("pressure unit 9 In Hg") << 10010 << 10 << 9 << true << "Barometer"
                                               << int(UNIT_PRESSURE_inchHG) << 1;
        QTest::newRow("pressure unit 10 psi") << 10010 << 14 << 10 << true << "Barometer"
                                              << int(UNIT_PRESSURE_PSI) << 1;
        // The pressure table ends at 10. A number outside it gives UNIT_NONE, yet the value still
        // counts as found and gets its name, decimals and limits.
        QTest::newRow("pressure unit 11 unlisted: no unit") << 10010 << 22 << 11 << true << "Pressure-Reference"
                                                             << int(UNIT_NONE) << 1;
        QTest::newRow("pressure unit -1 none sent: no unit") << 10040 << 35 << -1 << true << "Pressure-Difference"
                                                              << int(UNIT_NONE) << 1;
        // Application 218 is the upper end of the run 210 to 218 that shares the three pressure
        // ids, so a run cut short by one would fail here.
        QTest::newRow("combined measurement 19") << 10040 << 218 << 2 << true << "Pressure-Difference"
                                                 << int(UNIT_PRESSURE_hPa) << 1;

        // Temperature ids: the temperature numbers, decimals as delivered.
        QTest::newRow("legionella T 0:30 in degC") << 10120 << 24 << 1 << true << "T 0:30"
                                                   << int(UNIT_TEMP_celsius) << 3;
        // Id 10120 is "T 0:30" for application 24, as in the row above, and "Temperature 3" for
        // 42. A lookup by id alone would get one of the two wrong.
        QTest::newRow("same id, differential measurement") << 10120 << 42 << 1 << true << "Temperature 3"
                                                           << int(UNIT_TEMP_celsius) << 3;
        QTest::newRow("T3 - T4 in degF") << 10140 << 42 << 2 << true << "T3 - T4" << int(UNIT_TEMP_fahrenheit) << 3;
        QTest::newRow("temperature unit 0 is unknown") << 10100 << 24 << 0 << true << "T 0:00" << int(UNIT_UNKNOWN)
                                                       << 3;
        QTest::newRow("temperature unit 3 unlisted: no unit") << 10170 << 24 << 3 << true << "T 2:30"
                                                               << int(UNIT_NONE) << 3;

        // Concentration ids.
        QTest::newRow("CO2 max in ppm") << 10202 << 43 << 0 << true << "CO2 max" << int(UNIT_REL_ppm) << 3;
        QTest::newRow("CO min in mg/m3") << 10211 << 43 << 1 << true << "CO min" << int(UNIT_REL_mg_per_m3) << 3;
        QTest::newRow("concentration unit 2 unlisted: no unit") << 10212 << 43 << 2 << true << "CO max"
                                                                 << int(UNIT_NONE) << 3;

        // No entry: nothing changes.
        QTest::newRow("pressure test id, other application") << 10040 << 12 << 2 << false << "" << 0 << 0;
        QTest::newRow("unknown application") << 10010 << 200 << 2 << false << "" << 0 << 0;
        QTest::newRow("no application") << 10010 << int(QorbsIdInvalid) << 2 << false << "" << 0 << 0;
        // Application 7 has entries, but for the ids 10010 to 10090; id 10100 is known for
        // application 24 alone. Both halves have to match in the same entry.
        QTest::newRow("unknown id of a known application") << 10100 << 7 << 2 << false << "" << 0 << 0;
        QTest::newRow("CO2 ambient id under the legionella application") << 10201 << 24 << 0 << false << ""
                                                                          << 0 << 0;
        // Application 10 is in the table, so this row is turned down because of its id.
        QTest::newRow("plain Data1 id") << 26 << 10 << 2 << false << "" << 0 << 0;
    }
    void updateDescription()
    {
        QFETCH(int, id);
        QFETCH(int, application);
        QFETCH(int, unitNumber);
        QFETCH(bool, found);
        QFETCH(QString, name);
        QFETCH(int, unit);
        QFETCH(int, decimals);

        MeasurementValueDescription description = extendedValue(id, application, unitNumber);
        // The starting value 3 differs from the one decimal that pressure ids receive. It so shows
        // whether the converter set the decimals (1) or left them as they came (3).
        description.precision.setDecimals(3);
        // Title and serial number get values other than the default, otherwise a converter that
        // cleared them would go unnoticed.
        description.title = QStringLiteral("Combined 3");
        description.deviceSerialNumber = QStringLiteral("A123");
        // A copy from before the call, needed because updateDescription() changes its argument in
        // place.
        const MeasurementValueDescription before = description;

        const ExtendedData1DescriptionConverter converter;
        QCOMPARE(converter.updateDescription(description), found);

        // A value without an entry must come back with none of the descriptive fields touched, so
        // a caller can keep what it had. The comparison is against the copy and not against
        // defaults, since the decimals were set to 3.
        if (!found) {
            QCOMPARE(description.name, before.name);
            QCOMPARE(description.unit, before.unit);
            QCOMPARE(description.measurementCategory, before.measurementCategory);
            QCOMPARE(description.precision, before.precision);
            QCOMPARE(description.boundaryMin, before.boundaryMin);
            QCOMPARE(description.boundaryMax, before.boundaryMax);
            QCOMPARE(description.alarmMin, before.alarmMin);
            QCOMPARE(description.alarmMax, before.alarmMax);
            return;
        }
        QCOMPARE(description.name, name);
        QCOMPARE(description.unit, unit);
        QCOMPARE(description.precision.decimals(), decimals);
        QCOMPARE(description.measurementCategory, int(MeasurementValueDescription::MeasurementCategory_Measured));
        // The limits are compared with the converter's own entry, which shows that they are
        // carried over. Whether the entry holds the right numbers is settled in
        // everyEntryIsDescribed().
        const Data1Description entry = converter.description(application, id);
        QCOMPARE(description.boundaryMin, entry.boundaryMin);
        QCOMPARE(description.boundaryMax, entry.boundaryMax);
        QCOMPARE(description.alarmMin, entry.alarmMin);
        QCOMPARE(description.alarmMax, entry.alarmMax);

        // What identifies the channel stays as the instrument sent it.
        QCOMPARE(description.id, id);
        QCOMPARE(description.qorbsId, application);
        QCOMPARE(description.extendedData1UnitId, unitNumber);
        QCOMPARE(description.title, before.title);
        QCOMPARE(description.deviceSerialNumber, before.deviceSerialNumber);
    }

    // One value followed from start to end with its numbers written out: application 13, id 10040
    // and unit number 2 must give hPa, one decimal and limits of -100 to 100 and -150 to 100. It
    // does not rely on the expected table or on description().
    void pressureDifferenceOfPressureLossIsComplete()
    {
        MeasurementValueDescription description = extendedValue(10040, 13, 2);
        QVERIFY(ExtendedData1DescriptionConverter().updateDescription(description));
        QCOMPARE(description.name, QStringLiteral("Pressure-Difference"));
        QCOMPARE(description.unit, int(UNIT_PRESSURE_hPa));
        QCOMPARE(description.precision.decimals(), 1);
        QCOMPARE(description.boundaryMin, -100.0);
        QCOMPARE(description.boundaryMax, 100.0);
        QCOMPARE(description.alarmMin, -150.0);
        QCOMPARE(description.alarmMax, 100.0);
    }

    // The ambient gas entries have 20000 as minimum and 0 as maximum. Code that swaps or sorts a
    // pair "to put it right" would fail here, and whoever uses these limits must not assume that
    // the minimum is the smaller number.
    void ambientGasLimitsStayInverted()
    {
        MeasurementValueDescription description = extendedValue(10201, 43, 0);
        QVERIFY(ExtendedData1DescriptionConverter().updateDescription(description));
        QCOMPARE(description.boundaryMin, 20000.0);
        QCOMPARE(description.boundaryMax, 0.0);
        QCOMPARE(description.alarmMin, 20000.0);
        QCOMPARE(description.alarmMax, 0.0);
    }

    void nameIsTranslatedAtEachUpdate()
    {
        GermanNames german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        MeasurementValueDescription pressure = extendedValue(10040, 13, 2);
        MeasurementValueDescription temperature = extendedValue(10120, 24, 1);
        // GermanNames has no answer for "Barometer", so this value shows the fallback to the
        // source text while a translator is installed.
        MeasurementValueDescription untranslated = extendedValue(10010, 7, 2);
        // Built while the translator is active on purpose: if the constructor stored translated
        // names, the last comparison below would still see the German one.
        const ExtendedData1DescriptionConverter converter;
        converter.updateDescription(pressure);
        converter.updateDescription(temperature);
        converter.updateDescription(untranslated);
        QCoreApplication::removeTranslator(&german);

        QCOMPARE(pressure.name, QStringLiteral("Druckdifferenz"));
        QCOMPARE(temperature.name, QStringLiteral("T 0:30 h"));
        QCOMPARE(untranslated.name, QStringLiteral("Barometer"));

        // The same converter and the same value again, now without the translator. The name has to
        // be looked up afresh from the source text; the German name already in the value must
        // neither stay nor serve as the key.
        converter.updateDescription(pressure);
        QCOMPARE(pressure.name, QStringLiteral("Pressure-Difference"));
    }

    void unitNumberTables()
    {
        const ExtendedData1DescriptionConverter converter;
        // Numbers without a unit of their own are listed with a single space, which differs from
        // an empty string and also from a missing key.
        const QString blank = QStringLiteral(" ");
        const QMap<int, QString> pressure = {
            {0, blank}, {1, "Pa"}, {2, "hPa"}, {3, "kPa"}, {4, "bar"}, {5, "mm H2O"},
            {6, blank}, {7, "mm Hg"}, {8, blank}, {9, "In Hg"}, {10, "psi"},
        };
        // The degree sign is given as its two UTF-8 bytes. The literal is split before "C" and "F"
        // because both are hexadecimal digits and would otherwise be read as part of the escape
        // sequence.
        const QMap<int, QString> temperature = {
            {0, blank}, {1, QString::fromUtf8("\xC2\xB0" "C")}, {2, QString::fromUtf8("\xC2\xB0" "F")}};
        const QMap<int, QString> concentration = {{0, "ppm"}, {1, QString::fromUtf8("mg/m\xC2\xB3")}};
        QCOMPARE(converter.pressureUnits(), pressure);
        QCOMPARE(converter.temperatureUnits(), temperature);
        QCOMPARE(converter.concentrationUnits(), concentration);
    }

    // Two ways to miss: application 12 has no entries, while 13 has some but none for id 10050.
    // Both give a default record, so a caller of description() can tell a miss by comparing with
    // Data1Description().
    void unknownEntryGivesDefaultRecord()
    {
        const ExtendedData1DescriptionConverter converter;
        QCOMPARE(converter.description(12, 10040), Data1Description());
        QCOMPARE(converter.description(13, 10050), Data1Description());
    }

    // isSharedWith() is true while two containers use the same data block. A converter that built
    // its own tables, or a non-const access that detached them, would make it false; sharing is
    // what keeps it cheap to create a converter for a single update, as some tests here do.
    void convertersAndCopiesShareTheirTables()
    {
        const ExtendedData1DescriptionConverter first;
        const ExtendedData1DescriptionConverter second;
        ExtendedData1DescriptionConverter copy(first);
        QVERIFY(second.descriptions().isSharedWith(first.descriptions()));
        QVERIFY(copy.descriptions().isSharedWith(first.descriptions()));
        QVERIFY(copy.pressureUnits().isSharedWith(first.pressureUnits()));
        QVERIFY(second.temperatureUnits().isSharedWith(first.temperatureUnits()));
        QVERIFY(second.concentrationUnits().isSharedWith(first.concentrationUnits()));

        // The source of this assignment is a temporary that is gone by the next line. The update
        // then proves that the tables do not belong to that one object.
        copy = ExtendedData1DescriptionConverter();
        MeasurementValueDescription description = extendedValue(10040, 13, 2);
        QVERIFY(copy.updateDescription(description));
    }
};

// The slots are found through the meta object of the class, and its moc code is included below
// because the class is declared in this .cpp file.
TAMVORIN_TEST_GUILESS_MAIN(TestExtendedData1DescriptionConverter)
#include "tst_extendeddata1descriptionconverter.moc"
