/*
 * Checks the translation between unit numbers, their symbols and number texts, and the list of
 * units a user may choose from. unitSymbol() goes from number to text and unitFromSymbol() back,
 * while unitFromInt() and unitFromNumberString() accept only numbers within the unit range. Input
 * that cannot be matched ends as unit 56 instead of raising an error. AllowedUnitList keeps its
 * symbols in step with its units and answers failed lookups with a fallback, so its callers get a
 * usable value in every tested case.
 */
#include "TestEnvironment.h"

#include "core/measurement/AllowedUnitList.h"
#include "core/measurement/Units.h"

using namespace Tamvorin;

// Unit symbols are matched byte for byte against texts from instruments,
// description tables and stored files, so the expectations below are spelled
// as UTF-8 bytes, independent of how the code writes them.
class TestUnits : public QObject
{
    Q_OBJECT
private slots:
    void everyUnitHasItsSymbol_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("utf8");
        // The position in this list is the unit number, so entries must not be moved or left out.
        // Some literals are split after the degree sign because a hex escape takes in every hex
        // digit that follows: in "\xB0C" the C would become part of the escape.
        const QList<QByteArray> symbols = {
            "",                  // 0
            "%",                 // 1
            "ppm",               // 2
            "mg/kWh",            // 3
            "mg/MJ",             // 4
            "mg/m\xC2\xB3",      // 5
            "g/m\xC2\xB3",       // 6
            "g/kg",              // 7
            "\xC2\xB0" "C",      // 8
            "\xC2\xB0" "F",      // 9
            "Pa",                // 10
            "hPa",               // 11
            "kPa",               // 12
            "bar",               // 13
            "psi",               // 14
            "mm Hg",             // 15
            "In Hg",             // 16
            "mm H2O",            // 17
            "m H2O",             // 18
            "In H2O",            // 19
            "mm",                // 20
            "cm",                // 21
            "m",                 // 22
            "In",                // 23
            "l",                 // 24
            "m\xC2\xB3",         // 25
            "g",                 // 26
            "km/h",              // 27
            "m/s",               // 28
            "kW",                // 29
            "l/s",               // 30
            "l/min",             // 31
            "l/h",               // 32
            "m\xC2\xB3/s",       // 33
            "m\xC2\xB3/min",     // 34
            "m\xC2\xB3/h",       // 35
            "mm:ss",             // 36
            "Vol. %",            // 37
            "ppb",               // 38
            "uS/cm",             // 39
            "mS/cm",             // 40
            "pH",                // 41
            "ppt",               // 42
            "g/l",               // 43
            "mg/l",              // 44
            "\xC2\xB0" "dH",     // 45
            "\xC2\xB0" "fH",     // 46
            "\xC2\xB0" "e",      // 47
            "\xC2\xB0" "rH",     // 48
            "mmol/l",            // 49
            "S/cm",              // 50
            "mbar",              // 51
            "mA",                // 52
            "s",                 // 53
            "cfu/ml",            // 54
            "dm\xC2\xB3/h",      // 55
            "",                  // 56
        };
        // Units 0 to 56 make 57 entries. A forgotten line would shift all later symbols by one,
        // and this check stops before such rows are added.
        QCOMPARE(symbols.size(), 57);
        for (int unit = 0; unit < symbols.size(); ++unit)
            QTest::addRow("%d", unit) << unit << symbols.at(unit);
        QTest::newRow("negative") << -1 << QByteArray();
        QTest::newRow("above table") << 57 << QByteArray();
        QTest::newRow("far above") << 1000 << QByteArray();
    }
    void everyUnitHasItsSymbol()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, utf8);
        QCOMPARE(unitSymbol(unit).toUtf8(), utf8);
    }

    void symbolLookupInvertsSymbolTable()
    {
        // The way back works only while symbols are distinct: if two units shared a text, one of
        // them would return as the other.
        for (int unit = 1; unit <= 55; ++unit)
            QCOMPARE(unitFromSymbol(unitSymbol(unit)), unit);
        QCOMPARE(unitFromSymbol(QString()), int(UNIT_NONE));
        QCOMPARE(unitFromSymbol(QStringLiteral("")), int(UNIT_NONE));
    }

    // The lookup neither trims, ignores case nor treats similar characters as equal. Anything but
    // the exact symbol gives UNIT_UNKNOWN, so text from outside must be cleaned up before the
    // call.
    void failedSymbolLookupGivesUnknown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower-case degree c") << QString::fromUtf8("\xC2\xB0" "c");
        QTest::newRow("trailing space") << QStringLiteral("mbar ");
        QTest::newRow("leading space") << QStringLiteral(" hPa");
        QTest::newRow("upper case") << QStringLiteral("MBAR");
        QTest::newRow("PSI for psi") << QStringLiteral("PSI");
        QTest::newRow("plain 3 for superscript") << QStringLiteral("m3/h");
        QTest::newRow("micro sign for u") << QString::fromUtf8("\xC2\xB5S/cm");
        // The degree sign is C2 B0 in UTF-8. Reading these two bytes as Latin-1 gives two
        // characters, and encoding them again gives C3 82 C2 B0, which no longer matches.
        QTest::newRow("Latin-1 read as UTF-8") << QString::fromUtf8("\xC3\x82\xC2\xB0" "C");
        QTest::newRow("subscript 2 in H2O") << QString::fromUtf8("mm H\xE2\x82\x82O");
        QTest::newRow("unknown word") << QStringLiteral("furlong");
        // A number in text form is not a symbol; unitFromNumberString() handles that case and
        // turns the same text into unit 51.
        QTest::newRow("number text") << QStringLiteral("51");
    }
    void failedSymbolLookupGivesUnknown()
    {
        QFETCH(QString, text);
        QCOMPARE(unitFromSymbol(text), int(UNIT_UNKNOWN));
    }

    // 0 to 56 is the valid range, with 56 standing for itself. Everything outside it also becomes
    // 56, so the result is within the range whatever the input.
    void numbersMapToUnits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("unit");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("mbar") << 51 << 51;
        QTest::newRow("last known") << 55 << 55;
        QTest::newRow("unknown itself") << 56 << 56;
        QTest::newRow("above") << 57 << 56;
        QTest::newRow("negative") << -1 << 56;
        QTest::newRow("byte-sized invalid") << 254 << 56;
    }
    void numbersMapToUnits()
    {
        QFETCH(int, value);
        QFETCH(int, unit);
        QCOMPARE(unitFromInt(value), unit);
    }

    void numberTextsMapToUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::newRow("51") << QStringLiteral("51") << 51;
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("56") << QStringLiteral("56") << 56;
        QTest::newRow("-1") << QStringLiteral("-1") << 56;
        QTest::newRow("no number") << QStringLiteral("bar") << 56;
        QTest::newRow("empty") << QString() << 56;
        // The whole text must be a decimal integer. "5.0" is not cut down to unit 5, and "0x10" is
        // not read as 16, which would be a valid unit.
        QTest::newRow("decimal") << QStringLiteral("5.0") << 56;
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 56;
    }
    void numberTextsMapToUnits()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QCOMPARE(unitFromNumberString(text), unit);
    }

    void allowedUnitListKeepsSymbolsParallel()
    {
        AllowedUnitList list;
        QCOMPARE(list.count(), 0);
        QVERIFY(list.unitSymbols().isEmpty());
        // An empty list has no index 0, yet indexOfUnit() returns it. That does no harm when the
        // index goes to unitAt(), which then hands back the fallback given as its second argument.
        QCOMPARE(list.indexOfUnit(11), 0);
        QCOMPARE(list.unitAt(0, 11), 11);

        list.setUnits({11, 51, 13, 14, 10});
        QCOMPARE(list.units(), QList<int>({11, 51, 13, 14, 10}));
        QCOMPARE(list.unitSymbols(),
                 QStringList({"hPa", "mbar", "bar", "psi", "Pa"}));

        // A second call replaces the units and symbols of the first instead of adding to them, so
        // the count ends at 2 and not 7.
        list.setUnits({8, 9});
        QCOMPARE(list.unitSymbols(),
                 QStringList({QString::fromUtf8("\xC2\xB0" "C"), QString::fromUtf8("\xC2\xB0" "F")}));
        QCOMPARE(list.count(), 2);
    }

    void allowedUnitListLookups_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 11 << 0;
        QTest::newRow("later") << 13 << 2;
        QTest::newRow("first of two occurrences") << 51 << 1;
        // The result for an absent unit equals that of the first entry: 9 and 11 both give 0. A
        // caller that must know whether a unit is in the list cannot learn it from the index.
        QTest::newRow("absent reads as first") << 9 << 0;
    }
    void allowedUnitListLookups()
    {
        QFETCH(int, unit);
        QFETCH(int, index);
        AllowedUnitList list;
        // 51 is entered twice, at 1 and 3, to show that the search returns the earliest position.
        list.setUnits({11, 51, 13, 51});
        QCOMPARE(list.indexOfUnit(unit), index);
    }

    void allowedUnitListUnitAtFallsBackOutside_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("first") << 0 << 8;
        QTest::newRow("last") << 1 << 9;
        QTest::newRow("past end") << 2 << -7;
        QTest::newRow("negative") << -1 << -7;
    }
    void allowedUnitListUnitAtFallsBackOutside()
    {
        QFETCH(int, index);
        QFETCH(int, unit);
        AllowedUnitList list;
        list.setUnits({8, 9});
        // -7 is no unit number, so it can come only from the fallback argument. With two units,
        // the indexes 2 and -1 lie just outside the list at either end.
        QCOMPARE(list.unitAt(index, -7), unit);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
