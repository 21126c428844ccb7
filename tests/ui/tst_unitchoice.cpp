/*
 * Drives a UnitChoice against the application's QSettings and checks three things that must stay
 * in step: the chosen position, the unit number behind it and the stored number. load() takes the
 * stored value, puts the default in place of one that is not offered, writes the result back and
 * passes it to a callback; select() does the same for a position. The tests share one settings
 * store, so each starts from an empty one, and a seeded value has to be in place before load().
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QSettings>

using namespace TamvorinUi;

namespace {
const QString Group = QStringLiteral("UnitChoiceTest");
const QString Key = QStringLiteral("PressureUnit");

QVariant storedUnit()
{
    return QSettings().value(Group + QLatin1Char('/') + Key);
}
} // namespace

class TestUnitChoice : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void storedUnitIsNormalisedAndWrittenBack_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: no key
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("first start") << QVariant() << 0 << 11;
        QTest::newRow("offered unit") << QVariant(51) << 1 << 51;
        QTest::newRow("last offered unit") << QVariant(14) << 8 << 14;
        // Stored text counts when it reads as a whole number: "13" gives unit 13 at position 6,
        // while "51.0" below falls back to unit 11.
        QTest::newRow("offered unit as text") << QVariant(QStringLiteral("13")) << 6 << 13;
        QTest::newRow("unit of another quantity") << QVariant(8) << 0 << 11;
        QTest::newRow("no unit identifier") << QVariant(300) << 0 << 11;
        QTest::newRow("negative") << QVariant(-1) << 0 << 11;
        QTest::newRow("text that is no number") << QVariant(QStringLiteral("mbar")) << 0 << 11;
        QTest::newRow("decimal text") << QVariant(QStringLiteral("51.0")) << 0 << 11;
    }

    void storedUnitIsNormalisedAndWrittenBack()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(int, unit);
        if (stored.isValid())
            QSettings().setValue(Group + QLatin1Char('/') + Key, stored);
        UnitChoice choice(Key, pressureUnitChoices(), DefaultPressureUnit);
        QList<int> applied;
        choice.load(ControllerSettingsGroup(Group), [&](int u) { applied << u; });
        QCOMPARE(choice.index(), index);
        QCOMPARE(choice.unit(), unit);
        // One load calls the callback once, with the unit after normalising and not with the
        // stored value.
        QCOMPARE(applied, QList<int>{unit});
        QCOMPARE(storedUnit().toInt(), unit);
    }

    void listOfOneUnitTakesNothingElse()
    {
        // Unit 11 is not in the list {10}, so load() has to replace it by 10 in the settings as
        // well; a null callback must be accepted.
        QSettings().setValue(Group + QLatin1Char('/') + Key, 11);
        UnitChoice choice(Key, {10}, 10);
        choice.load(ControllerSettingsGroup(Group), nullptr);
        QCOMPARE(choice.symbols(), QStringList{QStringLiteral("Pa")});
        QCOMPARE(choice.unit(), 10);
        QCOMPARE(storedUnit().toInt(), 10);
    }

    void chosenPositionIsKeptAndItsUnitWritten_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("bar") << 6 << 13;
        QTest::newRow("first") << 0 << 11;
        QTest::newRow("psi") << 8 << 14;
        // A position outside 0 to 8 is kept as it is, but the unit falls back to 11.
        QTest::newRow("before the list") << -1 << 11;
        QTest::newRow("after the list") << 9 << 11;
    }

    void chosenPositionIsKeptAndItsUnitWritten()
    {
        QFETCH(int, index);
        QFETCH(int, unit);
        QSettings().setValue(Group + QLatin1Char('/') + Key, 51);
        UnitChoice choice(Key, pressureUnitChoices(), DefaultPressureUnit);
        QList<int> applied;
        const ControllerSettingsGroup group(Group);
        choice.load(group, nullptr);
        // The same position twice: written and applied both times.
        for (int round = 0; round < 2; ++round) {
            // Overwriting the stored unit makes the second round prove a fresh write although the
            // position has not changed.
            QSettings().setValue(Group + QLatin1Char('/') + Key, 0);
            choice.select(index, group, [&](int u) { applied << u; });
            QCOMPARE(choice.index(), index);
            QCOMPARE(choice.unit(), unit);
            QCOMPARE(storedUnit().toInt(), unit);
        }
        QCOMPARE(applied, (QList<int>{unit, unit}));
    }

    void defaultGroupIsNeverWritten()
    {
        const ControllerSettingsGroup group(QStringLiteral("DefaultAppletController"));
        UnitChoice choice(Key, pressureUnitChoices(), DefaultPressureUnit);
        int applied = 0;
        // Both calls still reach the callback, so the choice works in this group although nothing
        // is stored.
        choice.load(group, [&](int) { ++applied; });
        choice.select(2, group, [&](int) { ++applied; });
        QCOMPARE(choice.unit(), 12);
        QCOMPARE(applied, 2);
        QVERIFY(QSettings().allKeys().isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestUnitChoice)
#include "tst_unitchoice.moc"
