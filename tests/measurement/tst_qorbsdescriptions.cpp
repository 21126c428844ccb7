/*
 * Loads the shipped sensor-module description script and pins what comes out of it: types, value
 * slots, error texts, application and byte order. Lookups by type id go to one shared table, while
 * a load with a path gives a private one, which lets the last slots read a fixture of odd rows and
 * scripts that cannot be used. Status texts build on the type's own texts and on a common table.
 * The slots run in the order they are declared, and the thread test relies on being first.
 */
#include "TestEnvironment.h"

#include "core/measurement/CommonQorbsSensorStatusDescription.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/Units.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>

using namespace Tamvorin;

namespace {

// U+00A0 looks like a plain space but compares as a different character, so an expected
// description built with an ordinary space would not match.
const QChar noBreakSpace(0x00A0);

QString typeText(const char *model)
{
    return QStringLiteral("QORBs") + noBreakSpace + QLatin1String(model);
}

} // namespace

// The shipped description script, the loader's handling of odd rows and the
// status-text rule every sensor-module entity gets its info text from.
class TestQorbsDescriptions : public QObject
{
    Q_OBJECT
private slots:
    void concurrentFirstUseSharesOneTable()
    {
        // Declared first so that these threads race for the very first load:
        // all of them get the same complete tables, and private loads beside
        // the shared one do not disturb each other's database connections.
        constexpr int threadCount = 4;
        // Both lists get their full size before a thread starts. Each thread then writes just its
        // own index, so nothing is appended or reallocated while others write and no lock is
        // needed.
        QList<QorbsSensorTypeDescriptionHash> shared(threadCount);
        QList<int> privateSizes(threadCount, 0);
        QList<QThread *> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads << QThread::create([&shared, &privateSizes, i] {
                shared[i] = readQorbsSensorTypeDescriptions();
                privateSizes[i] =
                        loadQorbsSensorTypeDescriptions(QString::fromLatin1(QorbsDescriptionScriptPath)).size();
            });
        }
        for (QThread *thread : threads)
            thread->start();
        // wait() returns true once the thread has finished, which also makes its writes to the
        // lists visible to the checks below. The limit of 60000 ms turns a deadlock into a failure
        // instead of a hang.
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        const QorbsSensorTypeDescriptionHash mine = readQorbsSensorTypeDescriptions();
        QCOMPARE(mine.size(), 35);
        for (int i = 0; i < threadCount; ++i) {
            // isSharedWith() asks whether both hashes hold the same internal data, so two separate
            // loads with equal contents would still fail here.
            QVERIFY(shared.at(i).isSharedWith(mine));
            QCOMPARE(privateSizes.at(i), 35);
        }
    }

    void everyShippedTypeLoadsWithItsModel_data()
    {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("model");
        const QList<QPair<const char *, const char *>> types = {
            {"110", "NJ13"}, {"120", "LX23"}, {"130", "KM33"}, {"135", "LX38"}, {"136", "LX39"},
            {"210", "VT13"}, {"211", "VT14"}, {"220", "VT23"}, {"230", "VT33"}, {"235", "VT38"},
            {"240", "VT43"}, {"250", "VT53"}, {"280", "FY83"}, {"310", "DR13"}, {"320", "DR23"},
            {"322", "DR25"}, {"333", "DR36"}, {"335", "DR38"}, {"340", "DR43"}, {"341", "DR44"},
            {"342", "DR45"}, {"360", "DR63"}, {"361", "DR64"}, {"362", "DR65"}, {"370", "HB73"},
            {"385", "HB88"}, {"386", "HB89"}, {"387", "HB90"}, {"410", "WD13"}, {"420", "WG23"},
            {"421", "WG24"}, {"510", "ZQ13"}, {"511", "ZQ14"}, {"530", "ZQ33"}, {"610", "LB13"},
        };
        // Guards the list above: with 35 distinct rows checked one by one and a table size of 35,
        // no type can be missing or extra.
        QCOMPARE(types.size(), 35);
        for (const auto &[typeId, model] : types)
            QTest::newRow(typeId) << QString::fromLatin1(typeId) << QString::fromLatin1(model);
    }
    void everyShippedTypeLoadsWithItsModel()
    {
        QFETCH(QString, typeId);
        QFETCH(QString, model);
        const QorbsSensorTypeDescriptionHash types = readQorbsSensorTypeDescriptions();
        QCOMPARE(types.size(), 35);
        QVERIFY(types.contains(typeId));
        const QorbsSensorTypeDescription type = types.value(typeId);
        QCOMPARE(type.typeId, typeId);
        QCOMPARE(type.description, QStringLiteral("QORBs") + noBreakSpace + model);
        QVERIFY(type.isKnown());
        // Every module has a main application, a described first value and
        // something to show on value index 0.
        QVERIFY2(type.mainApplication != QorbsIdInvalid, "no main application");
        QVERIFY(isMeasurementApplication(type.mainApplication));
        // value() gives an empty container for a missing index instead of adding one, so a type
        // without index 0 fails at contains(0).
        QVERIFY(type.valueDescriptions.value(0).contains(0));
        bool anyShown = false;
        for (const QorbsSensorValueDescription &value : type.valueDescriptions.value(0)) {
            QVERIFY(value.unit != UNIT_UNKNOWN);
            anyShown = anyShown || value.visible;
        }
        QVERIFY(anyShown);
    }

    // index and sub pick one value slot of a type. The numbers are those the script yields, so a
    // change to the shipped script has to be repeated in these rows.
    void shippedValuesCarryNameUnitDataTypeVisibilityAndDecimals_data()
    {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("data1Id");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("decimals");
        QTest::newRow("280 humidity") << "280" << 0 << 0 << "Relative humidity" << 1 << 21 << true << 1;
        QTest::newRow("280 temperature") << "280" << 0 << 1 << "Temperature" << 8 << 5 << true << 1;
        QTest::newRow("280 dew point") << "280" << 0 << 2 << "Dew point" << 8 << 24 << true << 1;
        // 310 and 320 agree in unit 11 and data type 12 and differ in decimals, 3 against 2, so
        // decimals cannot be derived from the unit.
        QTest::newRow("310 pressure fine range") << "310" << 0 << 0 << "Pressure" << 11 << 12 << true << 3;
        QTest::newRow("320 pressure") << "320" << 0 << 0 << "Pressure" << 11 << 12 << true << 2;
        QTest::newRow("370 pressure in bar") << "370" << 0 << 0 << "Pressure" << 13 << 14 << true << 3;
        QTest::newRow("410 speed is secondary") << "410" << 1 << 0 << "Speed" << 28 << 180 << false << 2;
        // Unit 0 here is a described unit and not UNIT_UNKNOWN, which the loop over index 0 of the
        // shipped types would reject. Likewise data1Id 0 differs from -1, the value for no usable
        // id.
        QTest::newRow("410 pitot factor no range") << "410" << 0 << 3 << "Pitot factor" << 0 << 0 << false << 2;
        QTest::newRow("110 CH4") << "110" << 0 << 0 << "CH4" << 2 << 193 << true << 0;
        QTest::newRow("110 lookup is internal") << "110" << 0 << 1 << "Lookup" << 0 << 0 << false << 1;
        QTest::newRow("120 raw signal no range") << "120" << 0 << 1 << "Raw signal" << 0 << 0 << false << 2;
        QTest::newRow("421 volume flow") << "421" << 0 << 1 << "Volume flow" << 31 << 161 << true << 2;
        QTest::newRow("510 conductivity") << "510" << 0 << 0 << "Electrical conductivity" << 39 << 223 << true << 1;
        QTest::newRow("510 pH offset internal") << "510" << 5 << 0 << "pH offset" << 0 << 0 << false << 2;
        QTest::newRow("510 pH slope secondary") << "510" << 5 << 1 << "pH slope" << 0 << 0 << false << 1;
        QTest::newRow("530 bacterial load") << "530" << 0 << 0 << "Bacterial load" << 54 << 0 << true << 0;
        QTest::newRow("610 current") << "610" << 0 << 0 << "Current" << 52 << 289 << true << 2;
    }
    void shippedValuesCarryNameUnitDataTypeVisibilityAndDecimals()
    {
        QFETCH(QString, typeId);
        QFETCH(int, index);
        QFETCH(int, sub);
        const QorbsSensorValueDescription value = qorbsSensorTypeDescription(typeId).valueDescription(index, sub);
        QTEST(value.name, "name");
        QTEST(value.unit, "unit");
        QTEST(value.data1Id, "data1Id");
        QTEST(value.visible, "visible");
        QTEST(value.decimals, "decimals");
    }

    // Covers two ways to miss: a slot that is in range but has no row, and an index or sub-index
    // outside the range. Index 9 and sub-index 3 are the last that the odd-rows fixture fills, so
    // 10 and 4 lie just past them.
    void undescribedSlotsGiveTheHiddenDefault_data()
    {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sub");
        QTest::newRow("280 (0,3) not described") << "280" << 0 << 3;
        QTest::newRow("310 (1,0) not described") << "310" << 1 << 0;
        QTest::newRow("index 10") << "310" << 10 << 0;
        QTest::newRow("negative index") << "310" << -1 << 0;
        QTest::newRow("sub-index 4") << "280" << 0 << 4;
    }
    void undescribedSlotsGiveTheHiddenDefault()
    {
        QFETCH(QString, typeId);
        QFETCH(int, index);
        QFETCH(int, sub);
        const QorbsSensorValueDescription value = qorbsSensorTypeDescription(typeId).valueDescription(index, sub);
        // Comparing with a default object alone would still pass if the defaults themselves
        // changed, so the fields below are also checked against fixed values.
        QCOMPARE(value, QorbsSensorValueDescription());
        QCOMPARE(value.name, QStringLiteral("Unknown"));
        QCOMPARE(value.unit, int(UNIT_UNKNOWN));
        QCOMPARE(value.data1Id, -1);
        QVERIFY(!value.visible);
        QCOMPARE(value.decimals, 2);
    }

    void mainApplicationsAndByteOrder_data()
    {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<int>("mainApplication");
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("110 gas leakage") << "110" << int(QORB_GASSNIFFER_ID) << true;
        QTest::newRow("210 temperature") << "210" << int(QORB_TEMPERATURE_ID) << true;
        QTest::newRow("280 humidity") << "280" << int(QORB_HUMIDITY_ID) << true;
        QTest::newRow("310 draft") << "310" << int(QORB_DRAFT_ID) << true;
        QTest::newRow("333 leakage rate") << "333" << int(QORB_LEAKAGERATE_ID) << true;
        QTest::newRow("410 pitot") << "410" << int(QORB_PITOT_ID) << true;
        QTest::newRow("420 pyrovane big-endian") << "420" << int(QORB_PYROVANE_ID) << false;
        QTest::newRow("421 pyrovane big-endian") << "421" << int(QORB_PYROVANE_ID) << false;
        QTest::newRow("510 EC/pH") << "510" << int(QORB_ECPH_ID) << true;
        QTest::newRow("530 bacterial load") << "530" << int(QORB_BACTERIALLOAD_ID) << true;
        QTest::newRow("610 anode test") << "610" << int(QORB_ANODETEST_ID) << true;
    }
    void mainApplicationsAndByteOrder()
    {
        QFETCH(QString, typeId);
        const QorbsSensorTypeDescription type = qorbsSensorTypeDescription(typeId);
        QTEST(type.mainApplication, "mainApplication");
        QTEST(type.littleEndian, "littleEndian");
    }

    void onlyThePyrovaneTypesAreBigEndian()
    {
        const QorbsSensorTypeDescriptionHash types = readQorbsSensorTypeDescriptions();
        QStringList bigEndian;
        for (const QorbsSensorTypeDescription &type : types) {
            if (!type.littleEndian)
                bigEndian << type.typeId;
        }
        // Hash order is not fixed, so the ids are sorted before they are compared with a list in a
        // fixed order.
        bigEndian.sort();
        QCOMPARE(bigEndian, QStringList({"420", "421"}));
    }

    void shippedErrorTexts()
    {
        const QorbsSensorTypeDescription gas = qorbsSensorTypeDescription("110");
        // Four codes and four checks: the size rules out further texts. All four are even, as the
        // text rule looks an odd status up under the code one below it.
        QCOMPARE(gas.errorTexts->keys().size(), 4);
        QCOMPARE(gas.errorTexts->value(128), QStringLiteral("Undefined State"));
        QCOMPARE(gas.errorTexts->value(130), QStringLiteral("Poisoned"));
        QCOMPARE(gas.errorTexts->value(132), QStringLiteral("Sensor Off"));
        QCOMPARE(gas.errorTexts->value(134), QStringLiteral("Calibrating"));

        QCOMPARE(qorbsSensorTypeDescription("310").errorTexts->value(130), QStringLiteral("Zeroing"));

        const QorbsSensorTypeDescription water = qorbsSensorTypeDescription("510");
        QCOMPARE(water.errorTexts->size(), 29);
        // 130 to 186 in steps of 2 are (186 - 130) / 2 + 1 = 29 codes, the size checked above, so
        // these are all the codes type 510 has.
        for (int code = 130; code <= 186; code += 2)
            QVERIFY2(water.errorTexts->contains(code), qPrintable(QString::number(code)));
        QCOMPARE(water.errorTexts->value(130), QStringLiteral("pH zero error"));
        QCOMPARE(water.errorTexts->value(186), QStringLiteral("Value not calibrated"));

        // A type without texts of its own still has a hash to point to; it is empty, not null.
        QVERIFY(qorbsSensorTypeDescription("280").errorTexts->isEmpty());
    }

    // An odd status of 3 or more is looked up under status - 1, first in the type's own texts and
    // then in the common ones. Without a text the original number is shown, as Status n if odd and
    // Error n if even. For type 110, 133 becomes 132 and gives Sensor Off; for type 280, 3 becomes
    // 2, finds nothing and gives Status 3.
    void statusTextRule_data()
    {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 no data") << "310" << 0 << "No Data";
        // 1 has its own entry in the common table; reduced to 0 like the other odd statuses it
        // would read No Data.
        QTest::newRow("1 data ok") << "310" << 1 << "Data OK";
        QTest::newRow("3 without text for 2") << "280" << 3 << "Status 3";
        QTest::newRow("110 133 odd variant of 132") << "110" << 133 << "Sensor Off";
        QTest::newRow("110 132") << "110" << 132 << "Sensor Off";
        QTest::newRow("310 zeroing") << "310" << 131 << "Zeroing";
        QTest::newRow("255 status") << "310" << 255 << "Status 255";
        QTest::newRow("200 error") << "280" << 200 << "Error 200";
        QTest::newRow("12 common") << "280" << 12 << "Value Missing";
        QTest::newRow("13 common valid variant") << "280" << 13 << "Value Missing";
        QTest::newRow("22 low power") << "510" << 22 << "Low Power";
        QTest::newRow("2 has no common text") << "280" << 2 << "Error 2";
        QTest::newRow("510 last own text") << "510" << 187 << "Value not calibrated";
        QTest::newRow("unknown type uses common") << "999" << 20 << "Out of Range";
        // Type 110 has a text for 132, but an unknown type cannot borrow it, so the number is
        // shown.
        QTest::newRow("unknown type own code") << "999" << 133 << "Status 133";
    }
    void statusTextRule()
    {
        QFETCH(QString, typeId);
        QFETCH(int, status);
        QTEST(qorbsSensorTypeDescription(typeId).statusText(quint8(status)), "text");
    }

    void commonStatusTableHoldsTheBuiltInCodes()
    {
        const auto common = CommonQorbsSensorStatusDescription::instance();
        QVERIFY(common);
        QVERIFY(common == CommonQorbsSensorStatusDescription::instance());
        QList<int> codes = common->texts().keys();
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({0, 1, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
        QCOMPARE(common->text(4), QStringLiteral("AD Converter Error"));
        QCOMPARE(common->text(10), QStringLiteral("Cable Shortened"));
        QCOMPARE(common->text(14), QStringLiteral("Warmup"));
        QVERIFY(common->text(2).isEmpty());
    }

    void unknownTypeGetsTheDefaultDescription()
    {
        const QorbsSensorTypeDescription unknown = qorbsSensorTypeDescription(QStringLiteral("999"));
        QVERIFY(!unknown.isKnown());
        QVERIFY(unknown.typeId.isEmpty());
        QCOMPARE(unknown.description, QStringLiteral("Unknown"));
        QCOMPARE(unknown.mainApplication, QorbsIdInvalid);
        QVERIFY(unknown.littleEndian);
        QVERIFY(unknown.valueDescriptions.isEmpty());
        // A default description carries an empty hash and not a null pointer, so errorTexts can be
        // dereferenced for an unknown type too.
        QVERIFY(unknown.errorTexts);
        QVERIFY(unknown.errorTexts->isEmpty());

        // The main value of an unknown module is still shown, the rest is not.
        const QorbsSensorValueDescription main = unknown.valueDescription(0, 0);
        QCOMPARE(main.name, QStringLiteral("Unknown"));
        QVERIFY(main.visible);
        QCOMPARE(main.unit, int(UNIT_UNKNOWN));
        // Visibility goes by index 0 and not by sub-index 0: (0,3) is visible here, while the same
        // undescribed slot of the known type 280 is hidden.
        QVERIFY(unknown.valueDescription(0, 3).visible);
        QVERIFY(!unknown.valueDescription(1, 0).visible);
        QVERIFY(!unknown.valueDescription(10, 0).visible);

        // An empty id is unknown, and so is 31, though 310 begins with it: ids match as a whole.
        QVERIFY(!qorbsSensorTypeDescription(QString()).isKnown());
        QVERIFY(!qorbsSensorTypeDescription(QStringLiteral("31")).isKnown());
    }

    void copiesShareTheirErrorTexts()
    {
        const QorbsSensorTypeDescriptionHash types = readQorbsSensorTypeDescriptions();
        const QorbsSensorTypeDescription copy = types.value(QStringLiteral("510"));
        // Compares addresses, so equal texts in separate hashes would not do. Whoever holds a copy
        // looks at the same texts as the table.
        QCOMPARE(copy.errorTexts.get(), types.value(QStringLiteral("510")).errorTexts.get());
        QCOMPARE(qorbsSensorTypeDescription("510").errorTexts.get(), copy.errorTexts.get());
        // Two defaults do not share: each has its own empty hash.
        QVERIFY(QorbsSensorTypeDescription().errorTexts.get() != QorbsSensorTypeDescription().errorTexts.get());
    }

    // The connection check knows the loader's connections by the prefix qorbs_description, so a
    // renamed prefix has to be changed here as well.
    void tablesAreLoadedOnceAndShared()
    {
        const QorbsSensorTypeDescriptionHash first = readQorbsSensorTypeDescriptions();
        const QorbsSensorTypeDescriptionHash second = readQorbsSensorTypeDescriptions();
        QVERIFY(first.isSharedWith(second));
        // Loading leaves no database connection behind.
        for (const QString &name : QSqlDatabase::connectionNames())
            QVERIFY2(!name.startsWith(QLatin1String("qorbs_description")), qPrintable(name));
    }

    void oddRowsAreSkippedClampedOrReplaced()
    {
        // The expected warning has to be announced before the load that prints it, and the test
        // fails if it does not come. One failing statement is counted and the rest of the script
        // still takes effect.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("1 of \\d+ statements .* failed; first at line \\d+")));
        const QorbsSensorTypeDescriptionHash types =
                loadQorbsSensorTypeDescriptions(TamvorinTest::fixturePath("measurement/qorbs_edge_cases.sql"));
        QCOMPARE(types.size(), 3);
        QVERIFY(!types.contains("999"));

        const QorbsSensorTypeDescription first = types.value("901");
        QCOMPARE(first.description, typeText("TT01"));
        QVERIFY(first.littleEndian);
        QCOMPARE(first.mainApplication, int(QORB_DRAFT_ID)); // first main-application row counts
        // Compared unsorted, so keys() has to give the indexes in ascending order.
        QCOMPARE(first.valueDescriptions.keys(), QList<int>({0, 9}));
        QCOMPARE(first.valueDescriptions.value(0).size(), 4);

        // Two ranges for one slot give one description with the larger number of decimals; the
        // slot is not doubled.
        const QorbsSensorValueDescription pressure = first.valueDescription(0, 0);
        QCOMPARE(pressure.decimals, 3); // the finer of its two ranges
        QCOMPARE(pressure.unit, int(UNIT_PRESSURE_hPa));
        // A field that cannot be used falls back to its own default, such as -1 for the id or 2
        // for the decimals. The slot itself stays, as the four entries counted above show.
        const QorbsSensorValueDescription offset = first.valueDescription(0, 1);
        QCOMPARE(offset.data1Id, -1); // Data1 id is no number
        QCOMPARE(offset.decimals, 2); // negative decimals
        QVERIFY(!offset.visible);
        const QorbsSensorValueDescription factor = first.valueDescription(0, 2);
        QCOMPARE(factor.unit, int(UNIT_UNKNOWN)); // unit id outside the table
        QCOMPARE(factor.data1Id, -1);             // NULL
        QCOMPARE(factor.decimals, 2);             // decimals are no number
        // For a slot or an error code given twice the later row wins, whereas for the main
        // application the first row does.
        const QorbsSensorValueDescription replaced = first.valueDescription(0, 3);
        QCOMPARE(replaced.name, QStringLiteral("Later name"));
        QCOMPARE(replaced.data1Id, 2);
        QCOMPARE(first.valueDescription(9, 3).name, QStringLiteral("Last slot"));

        // The three codes are 12, 130 and 132: the statuses 13 and 131 below are odd and are
        // looked up one lower, and 132 was given twice.
        QCOMPARE(first.errorTexts->size(), 3);
        QCOMPARE(first.errorTexts->value(132), QStringLiteral("Later text"));
        QCOMPARE(first.statusText(13), QStringLiteral("Own missing value")); // own text beats the common one
        QCOMPARE(first.statusText(131), QStringLiteral("Zeroing"));

        const QorbsSensorTypeDescription second = types.value("902");
        QVERIFY(!second.littleEndian); // any non-zero flag means big-endian
        QCOMPARE(second.mainApplication, QorbsIdInvalid); // application id outside the range

        // A type with no values and no texts still has its entry, with little-endian order and the
        // invalid application as defaults.
        const QorbsSensorTypeDescription third = types.value("903");
        QVERIFY(third.littleEndian);
        QCOMPARE(third.mainApplication, QorbsIdInvalid);
        QVERIFY(third.valueDescriptions.isEmpty());
        QVERIFY(third.errorTexts->isEmpty());
    }

    void unusableScriptGivesEmptyTablesWithAWarning_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("missing file") << TamvorinTest::fixturePath("measurement/no_such_script.sql")
                                      << QStringList{"cannot open .*no_such_script\\.sql"};
        // Both statements fail and no type is left, so two warnings are expected; a file that
        // cannot be opened gives one.
        QTest::newRow("not a description script")
                << TamvorinTest::fixturePath("measurement/qorbs_broken.sql")
                << QStringList{"2 of 2 statements .* failed; first at line 2", "describes no sensor-module type"};
    }
    void unusableScriptGivesEmptyTablesWithAWarning()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, warnings);
        for (const QString &warning : warnings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(loadQorbsSensorTypeDescriptions(path).isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQorbsDescriptions)
#include "tst_qorbsdescriptions.moc"
