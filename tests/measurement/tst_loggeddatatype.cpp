/*
 * Checks how a LoggedDataType table keeps measured values by channel and row, and how appending,
 * replacing, maximum, minimum and averaging change it. Tests typically add the channels first,
 * feed rows through one of these calls, then compare row count, start time, offsets and values.
 * Time is seen as one start time plus a millisecond offset for each row, so many checks look at
 * both. NaN stands for "no value": entries that were not supplied read back as NaN, and NaN input
 * leaves an extreme or a mean as it was. Functions ending in _data supply the cases that Qt Test
 * runs through the test of the same name.
 */
#include "TestEnvironment.h"

#include "core/measurement/LoggedDataType.h"

#include <QVariant>

#include <cmath>
#include <limits>

using namespace Tamvorin;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// A fixed UTC instant keeps the expected times independent of the time zone and daylight saving of
// the machine running the tests.
const QDateTime t0(QDate(2024, 5, 1), QTime(8, 0, 0), Qt::UTC);

MeasurementValueDescription channel(int id, const QString &name)
{
    MeasurementValueDescription description;
    description.id = id;
    description.name = name;
    return description;
}

// Gives the channels ids 100, 101 and so on with distinct names, so that addDescription does not
// take one for a repeat of another. The variant test at the end relies on the first id being 100.
LoggedDataType tableWithChannels(int count)
{
    LoggedDataType table;
    for (int i = 0; i < count; ++i)
        table.addDescription(channel(100 + i, QStringLiteral("Channel %1").arg(i)));
    return table;
}

// Values are compared as texts so that NaN equals NaN.
QString rowText(const LoggedDataType &table, int row)
{
    QStringList values;
    for (int c = 0; c < table.channelCount(); ++c) {
        const double value = table.value(c, row);
        // QString::number writes six significant digits by default, so a mean such as 21 / 5 reads
        // "4.2" whatever its last binary digits are.
        values << (std::isnan(value) ? QStringLiteral("nan") : QString::number(value));
    }
    return values.join(QLatin1Char(' '));
}

} // namespace

class TestLoggedDataType : public QObject
{
    Q_OBJECT
private slots:
    void firstRowSetsStartTime_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("expectedStart");
        QTest::addColumn<qint64>("offset");
        // An invalid QDateTime means that the caller gives no start; the row's own time then
        // becomes the start and its offset is 0.
        QTest::newRow("no start given") << QDateTime() << t0 << qint64(0);
        QTest::newRow("start 2 s earlier") << t0.addSecs(-2) << t0.addSecs(-2) << qint64(2000);
        // The offset is row time minus start time, so it is signed: a start 1500 ms after the row
        // gives -1500, and start plus offset still leads back to the row's time.
        QTest::newRow("start later than row") << t0.addMSecs(1500) << t0.addMSecs(1500) << qint64(-1500);
    }
    void firstRowSetsStartTime()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, expectedStart);
        QFETCH(qint64, offset);
        LoggedDataType table = tableWithChannels(1);
        table.appendValues(t0, {1.0}, start);
        QCOMPARE(table.startDateTime(), expectedStart);
        QCOMPARE(table.offsetsMs(), QList<qint64>({offset}));
        QCOMPARE(table.dateTimeAt(0), t0);
        QCOMPARE(table.lastDateTime(), t0);
    }

    void laterRowsKeepStartTime()
    {
        LoggedDataType table = tableWithChannels(1);
        table.appendValues(t0, {1.0});
        // The start argument counts only for the first row. If this one were taken, the start
        // would move back 60 s and the offsets already stored would point to wrong times.
        table.appendValues(t0.addMSecs(500), {2.0}, t0.addSecs(-60));
        table.appendValues(t0.addSecs(2), {3.0});
        QCOMPARE(table.startDateTime(), t0);
        QCOMPARE(table.offsetsMs(), QList<qint64>({0, 500, 2000}));
        QCOMPARE(table.lastDateTime(), t0.addSecs(2));
        QCOMPARE(table.channelValues(0), QList<double>({1.0, 2.0, 3.0}));
    }

    void valuesListIsFittedToChannels_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("row");
        QTest::newRow("exact") << QList<double>{1, 2, 3} << "1 2 3";
        // Values are matched to channels by position: missing ones at the end become NaN, and in
        // the "long" case the surplus 4 and 5 are dropped.
        QTest::newRow("short") << QList<double>{1} << "1 nan nan";
        QTest::newRow("empty") << QList<double>{} << "nan nan nan";
        QTest::newRow("long") << QList<double>{1, 2, 3, 4, 5} << "1 2 3";
    }
    void valuesListIsFittedToChannels()
    {
        QFETCH(QList<double>, values);
        QFETCH(QString, row);
        LoggedDataType table = tableWithChannels(3);
        table.appendValues(t0, values);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(rowText(table, 0), row);

        // A reader's bulk rows are fitted the same way, after the table has its start.
        table.reserveRows(2);
        // This overload takes the time as milliseconds since the epoch and the values as pointer
        // and length. In the "empty" case the length is 0, so nothing may be read through the
        // pointer.
        table.appendRow(t0.addSecs(2).toMSecsSinceEpoch(), true, values.constData(), values.size());
        // With the flag false the given time is not used: the row is 9 s after the start, yet its
        // expected offset is 0 and not 9000.
        table.appendRow(t0.addSecs(9).toMSecsSinceEpoch(), false, values.constData(), values.size());
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(rowText(table, 1), row);
        QCOMPARE(table.offsetsMs(), (QList<qint64>{ 0, 2000, 0 }));
        // The last channel gets an entry for each row even when the list was too short to reach
        // it, which keeps the channels equally long and row indexes valid across them.
        QCOMPARE(table.channelValues(2).size(), 3);
    }

    void equalChannelIsNotAddedTwice()
    {
        LoggedDataType table;
        MeasurementValueDescription pressure = channel(11, "Pressure");
        table.addDescription(pressure);
        // Title and precision do not count when channels are compared, so the second add is
        // ignored and the description stored first stays unchanged.
        pressure.title = QStringLiteral("other title");
        pressure.precision.setDecimals(4);
        table.addDescription(pressure);
        QCOMPARE(table.channelCount(), 1);
        QCOMPARE(table.description(0).title, QString());
        // The device serial number does count: the same id and name with another serial number
        // make a separate channel.
        pressure.deviceSerialNumber = QStringLiteral("2");
        table.addDescription(pressure);
        QCOMPARE(table.channelCount(), 2);
        QCOMPARE(table.descriptions().size(), 2);
    }

    // A channel added after rows exist must be filled up with NaN for those rows. Otherwise its
    // first real value, 21.5, would land in row 0 instead of row 3.
    void newChannelIsPaddedForExistingRows()
    {
        LoggedDataType table = tableWithChannels(1);
        for (int i = 0; i < 3; ++i)
            table.appendValues(t0.addSecs(i), {double(i)});
        table.addDescription(channel(5, "Temperature"));
        QCOMPARE(table.channelCount(), 2);
        QCOMPARE(table.channelValues(1).size(), 3);
        for (int row = 0; row < 3; ++row)
            QVERIFY(std::isnan(table.value(1, row)));
        table.appendValues(t0.addSecs(3), {3.0, 21.5});
        QCOMPARE(rowText(table, 3), QStringLiteral("3 21.5"));
    }

    // In each case "previous" is stored by the first call, "next" arrives with the second, and
    // "kept" is what the single row must then hold.
    void extremeModes_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("next");
        QTest::addColumn<double>("kept");
        QTest::newRow("max rises") << true << 5.0 << 7.0 << 7.0;
        QTest::newRow("max keeps") << true << 5.0 << 3.0 << 5.0;
        QTest::newRow("max equal") << true << 5.0 << 5.0 << 5.0;
        QTest::newRow("max ignores NaN") << true << 5.0 << NaN << 5.0;
        // Any comparison with NaN is false, so a bare "3 > NaN" test would leave the channel
        // without a value for good. A stored NaN has to give way to the first real number.
        QTest::newRow("max first value") << true << NaN << 3.0 << 3.0;
        QTest::newRow("max both NaN") << true << NaN << NaN << NaN;
        QTest::newRow("min falls") << false << 5.0 << 3.0 << 3.0;
        QTest::newRow("min keeps") << false << 5.0 << 7.0 << 5.0;
        QTest::newRow("min equal") << false << 5.0 << 5.0 << 5.0;
        QTest::newRow("min ignores NaN") << false << 5.0 << NaN << 5.0;
        QTest::newRow("min first value") << false << NaN << 3.0 << 3.0;
        // Guards against comparing magnitudes or starting from 0: -4.5 is below -1 and must
        // replace it.
        QTest::newRow("min negative") << false << -1.0 << -4.5 << -4.5;
    }
    void extremeModes()
    {
        QFETCH(bool, maximum);
        QFETCH(double, previous);
        QFETCH(double, next);
        QFETCH(double, kept);
        LoggedDataType table = tableWithChannels(1);
        const auto update = [&](const QDateTime &time, double value) {
            if (maximum)
                table.updateMaximum(time, {value});
            else
                table.updateMinimum(time, {value});
        };
        update(t0, previous); // first call only stores the row
        QCOMPARE(table.rowCount(), 1);
        update(t0.addSecs(10), next);
        QCOMPARE(table.rowCount(), 1);
        // The row takes the time of the latest call even when the older value is kept, and the
        // start moves along with it, so the offset stays 0.
        QCOMPARE(table.dateTimeAt(0), t0.addSecs(10));
        QCOMPARE(table.offsetsMs(), QList<qint64>({0}));
        if (std::isnan(kept))
            QVERIFY(std::isnan(table.value(0, 0)));
        else
            QCOMPARE(table.value(0, 0), kept);
    }

    // The single row of the statistic modes is rewritten where it is: a copy
    // taken before (the held statistics of a provider) keeps its row and time.
    void copyTakenBeforeAnUpdateKeepsItsRow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("after");
        // The calls are {4, 2} and then {9, 1}, so one channel rises while the other falls. The
        // maximum is "9 2", the minimum "4 1" and the mean "6.5 1.5"; each differs from the "4 2"
        // the copy must still show.
        QTest::newRow("maximum") << 0 << QStringLiteral("9 2");
        QTest::newRow("minimum") << 1 << QStringLiteral("4 1");
        QTest::newRow("average") << 2 << QStringLiteral("6.5 1.5");
    }
    void copyTakenBeforeAnUpdateKeepsItsRow()
    {
        QFETCH(int, mode);
        QFETCH(QString, after);
        LoggedDataType table = tableWithChannels(2);
        // The running sums and counts of the average mode belong to the caller and must live as
        // long as the run. The other two modes leave them untouched.
        QList<double> sums;
        QList<int> counts;
        const auto update = [&](const QDateTime &time, const QList<double> &values) {
            if (mode == 0)
                table.updateMaximum(time, values);
            else if (mode == 1)
                table.updateMinimum(time, values);
            else
                table.updateAverage(time, values, sums, counts);
        };
        update(t0, {4, 2});
        // The copy has to be taken between the two updates; an update that wrote into storage
        // still shared with it would change the held row too.
        const LoggedDataType held = table;
        update(t0.addSecs(5), {9, 1});
        QCOMPARE(rowText(held, 0), QStringLiteral("4 2"));
        QCOMPARE(held.startDateTime(), t0);
        QCOMPARE(rowText(table, 0), after);
        QCOMPARE(table.startDateTime(), t0.addSecs(5));
        QCOMPARE(table.offsetsMs(), QList<qint64>({0}));
    }

    // A table of several rows (filled in another mode) becomes one row.
    void extremeOfSeveralRowsKeepsTheLastOne()
    {
        LoggedDataType table = tableWithChannels(2);
        table.appendValues(t0, {1, 8});
        table.appendValues(t0.addSecs(1), {3, NaN});
        table.updateMaximum(t0.addSecs(2), {2, 5});
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.startDateTime(), t0.addSecs(2));
        // Only the last row takes part. Channel 0 keeps 3 over the new 2; channel 1 had NaN there,
        // so it takes 5, and the 8 from the first row is gone. A maximum over all rows would give
        // "3 8".
        QCOMPARE(rowText(table, 0), QStringLiteral("3 5"));
    }

    void maximumTracksEachChannel()
    {
        LoggedDataType table = tableWithChannels(3);
        table.updateMaximum(t0, {1, NaN, 5});
        // The list is one value short, which counts as NaN for the third channel: its 5 survives
        // this call and is beaten by 6 in the next.
        table.updateMaximum(t0.addSecs(1), {4, 2});
        table.updateMaximum(t0.addSecs(2), {3, NaN, 6});
        QCOMPARE(rowText(table, 0), QStringLiteral("4 2 6"));
    }

    void latestModeKeepsOnlyLastRow()
    {
        LoggedDataType table = tableWithChannels(2);
        for (int i = 0; i < 10; ++i)
            table.appendValues(t0.addSecs(i), {double(i), double(-i)});
        QCOMPARE(table.rowCount(), 10);
        // Replacing drops the ten rows and does not carry old values over: the second channel was
        // -9 in the last row but reads NaN now, because the new list has no value for it.
        table.replaceValues(t0.addSecs(30), {7.5});
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.offsetsMs(), QList<qint64>({0}));
        QCOMPARE(table.startDateTime(), t0.addSecs(30));
        QCOMPARE(rowText(table, 0), QStringLiteral("7.5 nan"));
        QCOMPARE(table.channelCount(), 2);
    }

    // Each row: the values of successive calls for two channels and what the
    // table shows after each call: the mean of every value of the run so far,
    // the first one included (the mean of 161.0 and 163.4 is 162.2).
    void averageMode_data()
    {
        QTest::addColumn<QList<QList<double>>>("calls");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("mean of every call")
                << QList<QList<double>>{{10, 1}, {20, 3}, {30, 5}, {40, 7}}
                << QStringList{"10 1", "15 2", "20 3", "25 4"};
        // First channel: after 0 and 2 the mean is 1, NaN leaves it at 1, and 4 makes it 6 / 3 =
        // 2. Dividing by the number of calls instead of the number of real values would give 1.5.
        QTest::newRow("NaN keeps shown value and leaves the mean alone")
                << QList<QList<double>>{{0, 0}, {2, 2}, {NaN, 4}, {4, 6}, {6, 8}, {8, NaN}, {NaN, 10}}
                << QStringList{"0 0", "1 1", "1 2", "2 3", "3 4", "4 4", "4 5"};
        // A channel without a value in the first averaged call must not move
        // the sums of the channels after it.
        QTest::newRow("first channel NaN at first averaged call")
                << QList<QList<double>>{{1, 100}, {NaN, 10}, {3, 40}, {8, 50}, {6, 0}}
                << QStringList{"1 100", "1 55", "2 50", "4 50", "4.5 40"};
        // A channel whose first row had no value still averages every value it gets.
        QTest::newRow("channel without value in first row")
                << QList<QList<double>>{{NaN, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}}
                << QStringList{"nan 1", "2 1", "3 1", "4 1", "5 1"};
        // Values missing from a short list act like NaN, so the second channel stays at 1 for the
        // whole run.
        QTest::newRow("short values list")
                << QList<QList<double>>{{2, 1}, {4}, {6}, {8}, {10}}
                << QStringList{"2 1", "3 1", "4 1", "5 1", "6 1"};
    }
    void averageMode()
    {
        QFETCH(QList<QList<double>>, calls);
        QFETCH(QStringList, shown);
        LoggedDataType table = tableWithChannels(2);
        // Both lists start empty, and updateAverage fills them. The same pair must be passed to
        // each call of a run, because the mean is worked out from them.
        QList<double> sums;
        QList<int> counts;
        for (int i = 0; i < calls.size(); ++i) {
            table.updateAverage(t0.addSecs(i), calls.at(i), sums, counts);
            QCOMPARE(table.rowCount(), 1);
            QCOMPARE(table.dateTimeAt(0), t0.addSecs(i));
            QCOMPARE(rowText(table, 0), shown.at(i));
        }
    }

    void averageKeepsSumsAndCountsByChannel()
    {
        LoggedDataType table = tableWithChannels(3);
        QList<double> sums;
        QList<int> counts;
        table.updateAverage(t0, {1, 1, 1}, sums, counts);
        QCOMPARE(sums, QList<double>({1, 1, 1}));
        QCOMPARE(counts, QList<int>({1, 1, 1}));
        // The NaN channels keep both sum and count, while the middle one goes to sum 3 and count
        // 2. Raising a count without adding to its sum would pull the mean down.
        table.updateAverage(t0.addSecs(1), {NaN, 2, NaN}, sums, counts);
        QCOMPARE(sums, QList<double>({1, 3, 1}));
        QCOMPARE(counts, QList<int>({1, 2, 1}));
        table.updateAverage(t0.addSecs(2), {3, 4, 5}, sums, counts);
        QCOMPARE(sums, QList<double>({4, 7, 6}));
        QCOMPARE(counts, QList<int>({2, 3, 2}));
    }

    // The sums and counts were sized for one channel when the second one is added, so the next
    // updateAverage call has to extend them without disturbing the first channel's totals.
    void channelAddedDuringAverageRunStartsFresh()
    {
        LoggedDataType table = tableWithChannels(1);
        QList<double> sums;
        QList<int> counts;
        table.updateAverage(t0, {1}, sums, counts);
        // These calls repeat the same time on purpose or not, the result is the same: the mean
        // depends on the values received, not on the time between them.
        for (double v : {2.0, 4.0})
            table.updateAverage(t0, {v}, sums, counts);
        table.addDescription(channel(7, "Added"));
        table.updateAverage(t0, {6, 30}, sums, counts);
        table.updateAverage(t0, {8, 50}, sums, counts);
        // Channel 0 has 1 + 2 + 4 + 6 + 8 = 21 over 5 values, which is 4.2. The added channel has
        // only 30 and 50, so 80 / 2 = 40; its NaN padding is not counted.
        QCOMPARE(rowText(table, 0), QStringLiteral("4.2 40"));
        QCOMPARE(sums.size(), 2);
        QCOMPARE(counts, QList<int>({5, 2}));
    }

    void clearingValuesKeepsChannels()
    {
        LoggedDataType table = tableWithChannels(2);
        table.appendValues(t0, {1, 2});
        table.appendValues(t0.addSecs(1), {3, 4});
        // Clearing the values drops the start time too, so the next appended row sets a new start.
        // The channels stay, whereas clear() further down removes them as well.
        table.clearValues();
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.channelCount(), 2);
        QVERIFY(table.channelValues(0).isEmpty());
        QVERIFY(!table.startDateTime().isValid());
        QVERIFY(!table.lastDateTime().isValid());

        table.appendValues(t0.addSecs(5), {9});
        QCOMPARE(table.startDateTime(), t0.addSecs(5));
        table.clear();
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.channelCount(), 0);
        QVERIFY(!table.startDateTime().isValid());
    }

    void emptyTableHasNoLastTime()
    {
        // With no rows there is no last time to compute, so an invalid QDateTime is returned;
        // callers have to check isValid() before using it.
        const LoggedDataType table;
        QVERIFY(!table.lastDateTime().isValid());
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.channelCount(), 0);
    }

    void tableTravelsAsVariantByName()
    {
        LoggedDataType table = tableWithChannels(1);
        table.appendValues(t0, {42.0});
        // The lookup is by text, so the string must match the name the type is registered under,
        // namespace included. Renaming the class or namespace breaks it at run time, not when
        // compiling.
        const QMetaType type = QMetaType::fromName("Tamvorin::LoggedDataType");
        QVERIFY(type.isValid());
        // QVariant copies the object behind the pointer using the meta type, so the pointer must
        // really refer to a LoggedDataType; the compiler cannot check this.
        const QVariant variant(type, &table);
        const LoggedDataType copy = variant.value<LoggedDataType>();
        QCOMPARE(copy.rowCount(), 1);
        QCOMPARE(copy.value(0, 0), 42.0);
        QCOMPARE(copy.description(0).id, 100);
    }
};

// The moc include below has to come after the class, because the Q_OBJECT class is declared in
// this .cpp and the generated code needs its full definition.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggedDataType)
#include "tst_loggeddatatype.moc"
