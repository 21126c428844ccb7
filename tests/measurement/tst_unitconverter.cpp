/*
 * Checks how unit converters turn plain numbers and whole measurement entities from one unit into
 * another. A converter looks up a gain and an offset for a source and target unit and computes
 * gain * value + offset; the standard converter and the two gas converters differ in the tables
 * they hold. convertValue() changes the number in place, while convert() and convertDifference()
 * rewrite the text, unit, id and decimals of an entity. All of them report success as a bool and
 * leave their argument as it was when they fail.
 */
#include "TestEnvironment.h"

#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/UnitConverterDefault.h"
#include "core/measurement/UnitConverterGasCO.h"
#include "core/measurement/UnitConverterGasCO2.h"

#include <memory>
#include <set>
#include <tuple>

using namespace Tamvorin;

namespace {

// One expected conversion. The rows below are filled by position, so changing the order of the
// fields would silently swap units or factors.
struct Row
{
    int source;
    int target;
    double gain;
    double offset;
};

// The standard table as field technicians' reference sheets give it, by unit
// number (source, target, gain, offset), in table order.
const QList<Row> standardRows = {
    {8, 8, 1.0, 0},        {8, 9, 1.8, 32.0},      {11, 11, 1.0, 0},      {11, 51, 1.0, 0},
    {11, 12, 0.1, 0},      {11, 10, 100.0, 0},     {11, 17, 10.1973, 0},  {11, 15, 0.75006, 0},
    {11, 13, 0.001, 0},    {11, 16, 0.02953, 0},   {11, 14, 0.0145, 0},   {13, 11, 1000.0, 0},
    {13, 51, 1000.0, 0},   {13, 12, 100.0, 0},     {13, 10, 100000.0, 0}, {13, 17, 10197.3, 0},
    {13, 15, 750.06, 0},   {13, 13, 1.0, 0},       {13, 16, 29.53, 0},    {13, 14, 14.5, 0},
    {39, 40, 0.001, 0},    {39, 50, 0.000001, 0},  {45, 45, 1.0, 0},      {45, 47, 1.253, 0},
    {45, 46, 1.786, 0},    {45, 48, 7.118, 0},     {45, 2, 17.86, 0},     {45, 44, 17.86, 0},
    {45, 49, 0.1786, 0},   {46, 46, 1.0, 0},       {46, 45, 0.56, 0},     {46, 47, 0.702, 0},
    {46, 48, 3.986, 0},    {46, 2, 10.0, 0},       {46, 44, 10.0, 0},     {46, 49, 0.1, 0},
    {44, 43, 0.001, 0},    {2, 42, 0.001, 0},      {28, 27, 3.6, 0},      {30, 30, 1.0, 0},
    {30, 31, 60.0, 0},     {30, 32, 3600.0, 0},    {31, 31, 1.0, 0},      {31, 30, 0.0166667, 0},
    {31, 32, 60.0, 0},     {32, 32, 1.0, 0},       {32, 31, 0.0166667, 0}, {32, 30, 0.0002778, 0},
    {35, 35, 1.0, 0},      {35, 34, 0.0166667, 0}, {35, 31, 16.6667, 0},  {35, 30, 0.277778, 0},
};

// Builds an entity as a device would deliver it. The id defaults to 11, a real one, so that a
// conversion that resets it to -1 can be told from one that keeps it.
MeasurementEntity entity(const QString &value, int unit, int decimals, int id = 11)
{
    MeasurementEntity e;
    e.description.id = id;
    e.description.unit = unit;
    e.description.precision.setDecimals(decimals);
    e.value = value;
    return e;
}

} // namespace

class TestUnitConverter : public QObject
{
    Q_OBJECT
private slots:
    void everyStandardRowConvertsValues_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("offset");
        for (int i = 0; i < standardRows.size(); ++i) {
            const Row &row = standardRows.at(i);
            // The row number keeps the tags unique and leads straight to the entry in
            // standardRows, counted from 1.
            QTest::addRow("%d: %d to %d", i + 1, row.source, row.target)
                    << row.source << row.target << row.gain << row.offset;
        }
    }
    void everyStandardRowConvertsValues()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(double, gain);
        QFETCH(double, offset);
        const UnitConverterDefault converter;
        // Zero shows the offset alone, and the negative input shows that the sign survives. For 8
        // to 9, -12.25 gives 1.8 * -12.25 + 32 = 9.95.
        for (double input : {0.0, 1.0, 37.5, -12.25}) {
            double value = input;
            QVERIFY(converter.convertValue(value, source, target));
            // With equal units the number must come back as it went in.
            if (source == target)
                QCOMPARE(value, input);
            else
                QCOMPARE(value, gain * input + offset);
        }
    }

    void standardTableHoldsNothingElse()
    {
        const UnitConverterDefault converter;
        // Sets make the comparison independent of table order. The doubles are compared exactly
        // here, unlike the tolerant QCOMPARE above, so a factor must be spelled with the same
        // digits in the converter and in standardRows.
        std::set<std::tuple<int, int, double, double>> expected;
        for (const Row &row : standardRows)
            expected.insert({row.source, row.target, row.gain, row.offset});
        std::set<std::tuple<int, int, double, double>> actual;
        const auto &table = converter.table();
        // The table is keyed by target unit, and the source unit is part of the entry, so one key
        // can hold several conversions: 51 is reached from 11 and from 13.
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            actual.insert({it.value().sourceUnit, it.key(), it.value().gain, it.value().offset});
        // A set drops duplicates, so only the size shows a row that was entered twice.
        QCOMPARE(table.size(), 52);
        QVERIFY(actual == expected);
    }

    // Conversions work only in the direction the table lists and are never derived by inverting a
    // row: 8 to 9 exists, 9 to 8 does not. A failed call must not touch the number, since callers
    // may go on using it.
    void missingConversionsFailAndKeepTheValue_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("fahrenheit to celsius") << 9 << 8;
        QTest::newRow("kPa to hPa") << 12 << 11;
        QTest::newRow("mbar to hPa") << 51 << 11;
        QTest::newRow("Pa to hPa") << 10 << 11;
        QTest::newRow("km/h to m/s") << 27 << 28;
        QTest::newRow("mS/cm to uS/cm") << 40 << 39;
        QTest::newRow("ppm to mg/m3 needs a gas") << 2 << 5;
        QTest::newRow("unknown unit") << 56 << 8;
    }
    void missingConversionsFailAndKeepTheValue()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        const UnitConverterDefault converter;
        double value = 42.5;
        QVERIFY(!converter.convertValue(value, source, target));
        QCOMPARE(value, 42.5);
    }

    void equalUnitsNeedNoTable()
    {
        // The plain gain and offset converter starts without entries. It still accepts 56 to 56,
        // because equal units succeed before any lookup matters, but it must refuse 8 to 9.
        const UnitConverterGainOffset empty;
        QVERIFY(empty.table().isEmpty());
        double value = 3.25;
        QVERIFY(empty.convertValue(value, 56, 56));
        QCOMPARE(value, 3.25);
        QVERIFY(!empty.convertValue(value, 8, 9));
        QCOMPARE(value, 3.25);
    }

    // The factor depends on the gas, which is why the standard table has no row from ppm to mg/m3.
    // 100 ppm become 125.05 mg/m3 for CO, a gain of 1.2505, and 196 mg/m3 for CO2, a gain of 1.96.
    void gasConvertersTurnPpmIntoMass_data()
    {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<double>("mass");
        QTest::newRow("CO") << "CO" << 125.05;
        QTest::newRow("CO2") << "CO2" << 196.0;
    }
    void gasConvertersTurnPpmIntoMass()
    {
        QFETCH(QString, gas);
        QFETCH(double, mass);
        std::unique_ptr<UnitConverterGainOffset> converter;
        if (gas == "CO")
            converter = std::make_unique<UnitConverterGasCO>();
        else
            converter = std::make_unique<UnitConverterGasCO2>();
        QCOMPARE(converter->table().size(), 2);
        double value = 100.0;
        QVERIFY(converter->convertValue(value, UNIT_REL_ppm, UNIT_REL_mg_per_m3));
        QCOMPARE(value, mass);
        value = 100.0;
        QVERIFY(converter->convertValue(value, UNIT_REL_ppm, UNIT_REL_ppm));
        QCOMPARE(value, 100.0);
        // The gas tables offer no way back to ppm, and they do not include the standard
        // conversions, so even Celsius to Fahrenheit fails here.
        QVERIFY(!converter->convertValue(value, UNIT_REL_mg_per_m3, UNIT_REL_ppm));
        QVERIFY(!converter->convertValue(value, UNIT_TEMP_celsius, UNIT_TEMP_fahrenheit));
    }

    // A change of unit resets the id to -1 and adapts the decimals. The expected decimals fit a
    // shift by the rounded power of ten of the gain, not going below zero: a gain of 1.8 keeps 2
    // decimals, 3.6 turns 2 into 1, and 0.0145 turns 2 into 4.
    void entityConversion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("difference");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultUnit");
        QTest::addColumn<int>("resultId");
        QTest::addColumn<int>("resultDecimals");

        QTest::newRow("celsius to fahrenheit")
                << "20.00" << 8 << 2 << 9 << false << true << "68.00" << 9 << -1 << 2;
        // A difference takes the gain but not the offset: 20 degrees apart in Celsius are 20 * 1.8
        // = 36 in Fahrenheit, whereas a temperature of 20 becomes 68.
        QTest::newRow("celsius difference to fahrenheit")
                << "20.00" << 8 << 2 << 9 << true << true << "36.00" << 9 << -1 << 2;
        QTest::newRow("hPa to bar adds decimals")
                << "1013.25" << 11 << 2 << 13 << false << true << "1.01325" << 13 << -1 << 5;
        QTest::newRow("hPa to mbar keeps decimals")
                << "1013.25" << 11 << 2 << 51 << false << true << "1013.25" << 51 << -1 << 2;
        // The gain of 3600 would take away more decimals than the one present, so the result stops
        // at 0: 12.3 * 3600 = 44280.
        QTest::newRow("l/s to l/h drops decimals")
                << "12.3" << 30 << 1 << 32 << false << true << "44280" << 32 << -1 << 0;
        QTest::newRow("m/s to km/h")
                << "2.50" << 28 << 2 << 27 << false << true << "9.0" << 27 << -1 << 1;
        QTest::newRow("hPa to psi")
                << "1000.00" << 11 << 2 << 14 << false << true << "14.5000" << 14 << -1 << 4;
        // The text has three decimals although the precision says two. It must stay as it is,
        // which shows that the own unit causes no reformatting.
        QTest::newRow("own unit keeps id and text")
                << "20.004" << 8 << 2 << 8 << false << true << "20.004" << 8 << 11 << 2;
        QTest::newRow("own unit as difference unchanged")
                << "20.004" << 8 << 2 << 8 << true << true << "20.004" << 8 << 11 << 2;
        QTest::newRow("kPa to hPa impossible")
                << "101.3" << 12 << 1 << 11 << false << false << "101.3" << 12 << 11 << 1;
        // Dashes mark a missing value. There is nothing to compute, but the entity still takes the
        // new unit and loses its id, while other text that is no number makes the conversion fail.
        QTest::newRow("missing value takes unit")
                << "----" << 8 << 2 << 9 << false << true << "----" << 9 << -1 << 2;
        QTest::newRow("free text refused")
                << "Err" << 8 << 2 << 9 << false << false << "Err" << 8 << 11 << 2;
        QTest::newRow("empty text refused")
                << "" << 8 << 2 << 9 << false << false << "" << 8 << 11 << 2;
    }
    void entityConversion()
    {
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(int, target);
        QFETCH(bool, difference);
        QFETCH(bool, converted);
        QFETCH(QString, result);
        QFETCH(int, resultUnit);
        QFETCH(int, resultId);
        QFETCH(int, resultDecimals);

        const UnitConverterDefault converter;
        MeasurementEntity e = entity(value, unit, decimals);
        const bool ok = difference ? converter.convertDifference(e, target) : converter.convert(e, target);
        QCOMPARE(ok, converted);
        QCOMPARE(e.value, result);
        QCOMPARE(e.description.unit, resultUnit);
        QCOMPARE(e.description.id, resultId);
        QCOMPARE(e.description.precision.decimals(), resultDecimals);
    }

    // Converting to bar raises the decimals from 2 to 5, so no digit is lost on the way. With 2
    // decimals the text would be 1.01 and come back as 1010.00.
    void convertingBackRestoresDecimals()
    {
        const UnitConverterDefault converter;
        MeasurementEntity e = entity("1013.25", UNIT_PRESSURE_hPa, 2);
        QVERIFY(converter.convert(e, UNIT_PRESSURE_bar));
        QCOMPARE(e.value, QStringLiteral("1.01325"));
        QVERIFY(converter.convert(e, UNIT_PRESSURE_hPa));
        QCOMPARE(e.value, QStringLiteral("1013.25"));
        QCOMPARE(e.description.precision.decimals(), 2);
    }

    void conversionWorksThroughTheBaseInterface()
    {
        const std::unique_ptr<UnitConverter> converter = std::make_unique<UnitConverterDefault>();
        MeasurementEntity e = entity("0.0", UNIT_TEMP_celsius, 1);
        QVERIFY(converter->convert(e, UNIT_TEMP_fahrenheit));
        QCOMPARE(e.value, QStringLiteral("32.0"));
        double value = 1.0;
        QVERIFY(converter->convertValue(value, UNIT_PRESSURE_bar, UNIT_PRESSURE_Pa));
        QCOMPARE(value, 100000.0);
    }

    void copiesConvertAlike()
    {
        const UnitConverterDefault original;
        const UnitConverterDefault copy = original;
        // Slicing to the base class is deliberate: the conversions must work without the derived
        // type. Both objects have to give 3.0 * 3.6 = 10.8.
        UnitConverterGainOffset sliced = original;
        double a = 3.0;
        double b = 3.0;
        QVERIFY(copy.convertValue(a, UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h));
        QVERIFY(sliced.convertValue(b, UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h));
        QCOMPARE(a, 10.8);
        QCOMPARE(b, 10.8);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestUnitConverter)
#include "tst_unitconverter.moc"
