/*
 * Feeds DataLogger hand-made snapshots and checks the table, signals and times that come out, for
 * the kind that keeps every sample and for those that keep one row: maximum, minimum, average and
 * latest. Small helpers build a channel description, a timed entity and a map of entities. A
 * typical test adds channels or lets the logger add them, calls startLogging, passes snapshots to
 * updateData and reads loggedData; without startLogging a snapshot makes no row. Time comes from
 * the entities and not from the computer's clock, so the tests need not wait for an interval to
 * pass.
 */
#include "TestEnvironment.h"

#include "core/logger/DataLogger.h"

#include <QSignalSpy>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Tamvorin;

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(9, 0));
// Stands for a missing value. NaN is not equal to itself under ==, so the tests ask std::isnan or
// compare the text from number().
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Channel 10 is named "Channel 10" unless a name is given. Calls with the same arguments give
// matching descriptions, and that match is how a value of a snapshot finds its channel: another
// name under the same id is another channel.
MeasurementValueDescription channel(int id, const QString &name = QString(),
                                    int category = MeasurementValueDescription::MeasurementCategory_Measured)
{
    MeasurementValueDescription description;
    description.id = id;
    description.qorbsId = 5;
    description.name = name.isEmpty() ? QStringLiteral("Channel %1").arg(id) : name;
    description.unit = 3;
    description.measurementCategory = category;
    return description;
}

// The description is the one channel() makes for this id, so a value with id 10 fits a logger set
// up with channel(10). `value` is a text and need not be a number; the time counts from Start.
MeasurementEntity entity(int id, const QString &value, qint64 msFromStart,
                         int category = MeasurementValueDescription::MeasurementCategory_Measured)
{
    MeasurementEntity e;
    e.description = channel(id, QString(), category);
    e.value = value;
    e.dateTime = Start.addMSecs(msFromStart);
    return e;
}

// Keys count up from 0, so walking the map gives the entities in list order. The tests depend on
// it: the first entity sets the row's time, wins over a second one of its channel, and leads the
// order of the channels the logger adds by itself.
MeasurementEntityMultiMap snapshot(const QList<MeasurementEntity> &entities)
{
    MeasurementEntityMultiMap map;
    int key = 0;
    for (const MeasurementEntity &e : entities)
        map.insert(key++, e);
    return map;
}

// Makes rows comparable as text, NaN included. The default format keeps six significant digits, so
// 161.0 shows as 161 and the last bits of a mean such as 162.2 do not matter.
QString number(double value)
{
    return std::isnan(value) ? QStringLiteral("----") : QString::number(value);
}

} // namespace

class TestDataLogger : public QObject
{
    Q_OBJECT

private slots:
    void firstRowStartsTheSeriesAtOffsetZero()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        QSignalSpy rows(&logger, &DataLogger::loggedDataChanged);
        QSignalSpy times(&logger, &DataLogger::loggingTimeChanged);

        // The first row's time becomes the start: 300 ms after Start is offset 0, and the sample
        // at 1300 ms gets 1300 - 300 = 1000.
        logger.updateData(snapshot({entity(10, QStringLiteral("1.5"), 300)}));
        logger.updateData(snapshot({entity(10, QStringLiteral("2.5"), 1300)}));

        const LoggedDataType &table = logger.loggedData();
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.startDateTime(), Start.addMSecs(300));
        QCOMPARE(table.offsetsMs(), (QList<qint64>{0, 1000}));
        // The channel comes first and the row second: channel 0, row 1.
        QCOMPARE(table.value(0, 1), 2.5);
        QCOMPARE(rows.count(), 2);
        QCOMPARE(times.last().at(0).toULongLong(), 1000ULL);
        // The logging time is the offset of the last row, not the time since startLogging.
        QCOMPARE(logger.loggingTime(), 1000ULL);
    }

    void intervalDecidesWhichSnapshotsBecomeRows_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<bool>("ignoreInterval");
        QTest::addColumn<int>("rows");

        // The tolerance at 10 s lies between this row and the next: 200 ms early is still taken,
        // 300 ms early is not.
        QTest::newRow("10 s, 9.8 s later: within the tolerance") << 10000 << qint64(9800) << false << 2;
        QTest::newRow("10 s, 9.7 s later: too early") << 10000 << qint64(9700) << false << 1;
        // A series on a clock has one row per interval: that interval is in the table already.
        QTest::newRow("10 s, 1 s later, interval ignored") << 10000 << qint64(1000) << true << 1;
        QTest::newRow("10 s, 1 s later, no series clock") << -1 << qint64(1000) << true << 2;
        // An interval of 100 ms is shorter than the tolerance, so it holds no sample back, not
        // even one after 10 ms.
        QTest::newRow("100 ms, 10 ms later: below the tolerance") << 100 << qint64(10) << false << 2;
        QTest::newRow("no interval: every sample") << -1 << qint64(1) << false << 2;
    }

    void intervalDecidesWhichSnapshotsBecomeRows()
    {
        QFETCH(int, intervalMs);
        QFETCH(qint64, gapMs);
        QFETCH(bool, ignoreInterval);
        QFETCH(int, rows);

        DataLogger logger(DataLogger::Kind_EverySample);
        // -1 leaves the interval unset; QTime(0, 0).addMSecs(-1) would wrap round to 23:59:59.999
        // and set almost a day.
        if (intervalMs >= 0)
            logger.setLoggingInterval(QTime(0, 0).addMSecs(intervalMs));
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}), false);
        logger.updateData(snapshot({entity(10, QStringLiteral("2"), gapMs)}), ignoreInterval);
        QCOMPARE(logger.loggedData().rowCount(), rows);
    }

    void lastSampleIsLoggedAgainWhateverTheInterval()
    {
        // Kinds without a series clock log the last sample at any spacing.
        DataLogger logger(DataLogger::Kind_Latest);
        logger.setLoggingInterval(QTime(0, 0, 10));
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        // Half a second is inside the 10 s, so the row keeps the value 1, but the logger remembers
        // this snapshot for updateWithLastData.
        logger.updateData(snapshot({entity(10, QStringLiteral("2"), 500)}));
        QCOMPARE(logger.loggedData().value(0, 0), 1.0);

        // Logs the remembered snapshot without regard to the interval. Kind_Latest has one row, so
        // that row is replaced and the start moves to the new sample's 500 ms.
        logger.updateWithLastData();
        QCOMPARE(logger.loggedData().value(0, 0), 2.0);
        QCOMPARE(logger.loggedData().startDateTime(), Start.addMSecs(500));
    }

    // A value series follows the measurement clock, whatever the timer that
    // polls the instrument does: a late snapshot still makes the row of its
    // second, an early one (up to the tolerance) too, a second without a
    // snapshot gets a row of NaN, and a second snapshot of a second (the last
    // sample at the stop among them) makes none. No second twice, none left out.
    void lateSnapshotsMakeOneRowPerSecond()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.setLoggingInterval(QTime(0, 0, 1));
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        // Milliseconds after the first snapshot, and the value of each.
        const QList<QPair<qint64, int>> ticks{
            {0, 10},    {1000, 11}, {2000, 12}, {3300, 13}, {4000, 14}, // 3: late, 4 on time
            {5020, 15}, {5980, 16}, // 5 a little late, 6 a little early
            {6400, 99}, // a second snapshot of second 6
            {7600, 17}, // very late: still second 7
            {10050, 20}, // 8 and 9 never came
            {10600, 98}, // within second 10 again
        };
        for (const auto &tick : ticks)
            logger.updateData(snapshot({entity(10, QString::number(tick.second), 300 + tick.first)}));
        logger.updateWithLastData(); // the stop: second 10 is in the table already

        const LoggedDataType &table = logger.loggedData();
        QCOMPARE(table.startDateTime(), Start.addMSecs(300));
        QList<qint64> seconds;
        // Offsets are the clock's own multiples of 1000 ms, so the snapshot at 5020 stands at 5000
        // and the one at 5980 at 6000.
        for (int second = 0; second <= 10; ++second)
            seconds.append(1000 * second);
        QCOMPARE(table.offsetsMs(), seconds);
        QStringList values;
        for (double value : table.channelValues(0))
            values.append(number(value));
        // 98 and 99 are missing: the first snapshot of a second keeps the row, and later ones do
        // not overwrite it.
        QCOMPARE(values, (QStringList{"10", "11", "12", "13", "14", "15", "16", "17", "----", "----", "20"}));
        QCOMPARE(logger.loggingTime(), 10000ULL);
    }

    // The statistic of a series is that of its rows: the average is the mean
    // of the rows a CSV file shows, missing values left out.
    void seriesSummaryIsThatOfTheRows()
    {
        LoggedDataType series;
        series.addDescription(channel(10));
        series.addDescription(channel(11));
        const QList<QList<double>> rows{{161.0, NaN}, {163.4, 2.0}, {NaN, 4.0}, {170.5, NaN}};
        for (int row = 0; row < rows.size(); ++row)
            series.appendValues(Start.addSecs(row), rows.at(row));

        const LoggedDataType average = DataLogger::seriesSummary(series, DataLogger::Kind_Average);
        QCOMPARE(average.rowCount(), 1);
        QCOMPARE(average.descriptions(), series.descriptions());
        // (161.0 + 163.4 + 170.5) / 3 is 164.97, shown as 165.0. Counting the row of NaN as a
        // fourth sample of 0 would give 123.7.
        QCOMPARE(QString::number(average.value(0, 0), 'f', 1), QStringLiteral("165.0"));
        // (2.0 + 4.0) / 2: each channel divides by its own count of numbers, here two of the four
        // rows.
        QCOMPARE(average.value(1, 0), 3.0);
        // The summary row carries the time of the last row, although channel 11 has no value
        // there.
        QCOMPARE(average.startDateTime(), Start.addSecs(3));
        QCOMPARE(DataLogger::seriesSummary(series, DataLogger::Kind_Minimum).value(0, 0), 161.0);
        QCOMPARE(DataLogger::seriesSummary(series, DataLogger::Kind_Maximum).value(1, 0), 4.0);

        LoggedDataType withoutNumbers;
        withoutNumbers.addDescription(channel(10));
        withoutNumbers.appendValues(Start, QList<double>{NaN});
        // A channel with no number at all still gets its row, holding NaN and not 0; a series
        // without rows, as below, gives a summary without rows.
        QVERIFY(std::isnan(DataLogger::seriesSummary(withoutNumbers, DataLogger::Kind_Average).value(0, 0)));
        series.clearValues();
        QCOMPARE(DataLogger::seriesSummary(series, DataLogger::Kind_Average).rowCount(), 0);
    }

    void lastSampleAlreadyInTheTableIsNotLoggedAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("lastValue");
        QTest::newRow("every sample") << int(DataLogger::Kind_EverySample) << 2 << 2.0;
        // The mean of the samples 1, 2, 6, 7 and 8; counted twice, 8 would make it 5.333.
        QTest::newRow("average") << int(DataLogger::Kind_Average) << 1 << 4.8;
    }

    void lastSampleAlreadyInTheTableIsNotLoggedAgain()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(double, lastValue);
        DataLogger logger(kind);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        const QList<int> samples = kind == DataLogger::Kind_Average ? QList<int>{1, 2, 6, 7, 8} : QList<int>{1, 2};
        for (int i = 0; i < samples.size(); ++i)
            logger.updateData(snapshot({entity(10, QString::number(samples.at(i)), 1000 * i)}));
        QSignalSpy changed(&logger, &DataLogger::loggedDataChanged);

        logger.updateWithLastData();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(logger.loggedData().rowCount(), rows);
        QCOMPARE(logger.loggedData().channelValues(0).last(), lastValue);

        // After the rows are dropped the snapshot is no longer in the table.
        logger.clearLoggedValues();
        logger.updateData(snapshot({entity(10, QStringLiteral("3"), 5000)}));
        // reset drops rows and channels but keeps the last snapshot. With the channel added again
        // that snapshot is new to the table, so updateWithLastData must log it; a mark still
        // saying "already logged" would leave the table empty.
        logger.reset();
        logger.addLoggedConfiguration(channel(10));
        logger.updateWithLastData();
        QCOMPARE(logger.loggedData().rowCount(), 1);
    }

    void channelKeepsTheFinestPrecisionItsValuesCameWith()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.setAutoAddConfigurations(true);
        logger.startLogging();
        const QStringList texts{"19", "18.8", "18.75", "19"};
        for (int i = 0; i < texts.size(); ++i) {
            MeasurementEntity sample = entity(10, texts.at(i), 1000 * i);
            const int point = texts.at(i).indexOf(QLatin1Char('.'));
            // Counts the digits behind the point: 18.75 has 5 characters and its point at index 2,
            // which gives 5 - 2 - 1 = 2.
            sample.description.precision.setDecimals(point < 0 ? 0 : int(texts.at(i).size()) - point - 1);
            logger.updateData(snapshot({sample}));
            // The texts have 0, 1, 2 and 0 decimals; the channel goes 0, 1, 2 and stays at 2,
            // since a later 19 does not make it coarser.
            QCOMPARE(logger.loggedData().description(0).precision.decimals(), qMin(i, 2));
        }
        // Precision is no part of what tells channels apart, or each new number of decimals would
        // add another one.
        QCOMPARE(logger.loggedData().channelCount(), 1);
        QCOMPARE(logger.loggedData().value(0, 2), 18.75);
    }

    void firstEntityOfAChannelWins()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0), entity(10, QStringLiteral("2"), 0)}));
        QCOMPARE(logger.loggedData().value(0, 0), 1.0);
    }

    void entityFarFromTheRowTimeContributesNaN_data()
    {
        QTest::addColumn<qint64>("offsetOfSecondMs");
        QTest::addColumn<bool>("taken");
        // The row's time is that of the first entity, 1000 ms. A value 50 ms off still counts, one
        // 60 ms off does not, though the row is made either way.
        QTest::newRow("40 ms later") << qint64(40) << true;
        QTest::newRow("50 ms earlier") << qint64(-50) << true;
        QTest::newRow("60 ms later") << qint64(60) << false;
    }

    void entityFarFromTheRowTimeContributesNaN()
    {
        QFETCH(qint64, offsetOfSecondMs);
        QFETCH(bool, taken);

        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.addLoggedConfiguration(channel(11));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 1000),
                                    entity(11, QStringLiteral("2"), 1000 + offsetOfSecondMs)}));
        QCOMPARE(logger.loggedData().rowCount(), 1);
        QCOMPARE(!std::isnan(logger.loggedData().value(1, 0)), taken);
    }

    void matchedTextsThatAreNoNumbersAddARowOfNaN()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        // The setting comes first and gives the row its time but no value. Channel 10 is found,
        // though its text is no number, so the row is made with NaN.
        logger.updateData(snapshot({entity(3, QStringLiteral("info"), 200, MeasurementValueDescription::MeasurementCategory_Setting),
                                    entity(10, QStringLiteral("----"), 700)}));
        const LoggedDataType &table = logger.loggedData();
        QCOMPARE(table.rowCount(), 1);
        QVERIFY(std::isnan(table.value(0, 0)));
        // The time of the snapshot's first entity, whatever its category.
        QCOMPARE(table.startDateTime(), Start.addMSecs(200));
    }

    void snapshotWithoutTheChannelsAddsARowOfNaNEvenInsideTheInterval()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.setLoggingInterval(QTime(0, 0, 0, 100)); // too short for a series clock
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        // No entity fits channel 10, yet the snapshot counts as a row, and at this short interval
        // 10 ms are enough of a gap.
        logger.updateData(snapshot({entity(99, QStringLiteral("5"), 10)}));
        QCOMPARE(logger.loggedData().rowCount(), 2);
        QVERIFY(std::isnan(logger.loggedData().value(0, 1)));

        // On a series clock the row of NaN takes its own interval, never a second one in it.
        DataLogger clocked(DataLogger::Kind_EverySample);
        clocked.setLoggingInterval(QTime(0, 0, 10));
        clocked.addLoggedConfiguration(channel(10));
        clocked.startLogging();
        clocked.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        clocked.updateData(snapshot({entity(99, QStringLiteral("5"), 100)}));
        QCOMPARE(clocked.loggedData().rowCount(), 1);
        // 200 ms early counts for the next interval, and the row gets the clock's offset 10000
        // rather than 9800.
        clocked.updateData(snapshot({entity(99, QStringLiteral("5"), 9800)}));
        QCOMPARE(clocked.loggedData().offsetsMs(), (QList<qint64>{0, 10000}));
        QVERIFY(std::isnan(clocked.loggedData().value(0, 1)));

        QSignalSpy rows(&logger, &DataLogger::loggedDataChanged);
        // A snapshot without entities has no time to give a row, so it adds none and sends no
        // signal.
        logger.updateData(MeasurementEntityMultiMap());
        QCOMPARE(logger.loggedData().rowCount(), 2);
        QCOMPARE(rows.count(), 0);
    }

    void kindsKeepTheirRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QStringList>("shown"); // the single row after each sample

        // A text without a number leaves an extreme as it was: 3 stays through "x".
        QTest::newRow("maximum") << int(DataLogger::Kind_Maximum) << QStringList{"3", "x", "5", "4"}
                                 << QStringList{"3", "3", "5", "5"};
        // Here the first number has to replace NaN expressly, as a comparison such as 7 > NaN is
        // false and would keep NaN for good.
        QTest::newRow("maximum starting without a number") << int(DataLogger::Kind_Maximum)
                                                           << QStringList{"x", "7", "2"}
                                                           << QStringList{"----", "7", "7"};
        QTest::newRow("minimum") << int(DataLogger::Kind_Minimum) << QStringList{"3", "x", "5", "1"}
                                 << QStringList{"3", "3", "3", "1"};
        QTest::newRow("latest") << int(DataLogger::Kind_Latest) << QStringList{"3", "8", "x"}
                                << QStringList{"3", "8", "----"};
        // Every sample counts from the first on: the average of 161.0 and
        // 163.4 is 162.2, not the later value.
        QTest::newRow("average: the mean of every sample")
                << int(DataLogger::Kind_Average) << QStringList{"10", "20", "30", "40", "50", "60"}
                << QStringList{"10", "15", "20", "25", "30", "35"};
        QTest::newRow("average of two samples") << int(DataLogger::Kind_Average) << QStringList{"161.0", "163.4"}
                                                << QStringList{"161", "162.2"};
        // A sample that follows a missing value is summed as well as counted:
        // (20 + 30 + 40 + 50) / 4.
        QTest::newRow("average after a missing first value")
                << int(DataLogger::Kind_Average) << QStringList{"x", "20", "30", "40", "50"}
                << QStringList{"----", "20", "25", "30", "35"};
    }

    void kindsKeepTheirRow()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, samples);
        QFETCH(QStringList, shown);

        DataLogger logger(kind);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        QSignalSpy times(&logger, &DataLogger::loggingTimeChanged);
        for (int i = 0; i < samples.size(); ++i) {
            logger.updateData(snapshot({entity(10, samples.at(i), 1000 * i)}));
            QCOMPARE(logger.loggedData().rowCount(), 1);
            QCOMPARE(number(logger.loggedData().value(0, 0)), shown.at(i));
            // The row takes the time of every sample, also of one that leaves the value alone,
            // such as the 4 after the 5.
            QCOMPARE(logger.loggedData().startDateTime(), Start.addMSecs(1000 * i));
        }
        // One signal per sample, each with 0: the single row is also the start of the table, so
        // its offset stays 0 however late the sample is.
        QCOMPARE(times.count(), samples.size());
        for (const QList<QVariant> &signal : std::as_const(times))
            QCOMPARE(signal.at(0).toULongLong(), 0ULL);
    }

    // A provider reads the texts and converts the times once for its four
    // loggers: every kind must log from those numbers and times exactly what it
    // logs from the entities, also for texts that are no numbers or only look
    // like one, values of other categories, values far from the row's time and
    // a wrong count of numbers or times.
    void numbersReadOnceLogWhatTheTextsLog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("wrongCount");
        QTest::addColumn<bool>("withTimes");
        for (const int kind : {int(DataLogger::Kind_EverySample), int(DataLogger::Kind_Maximum),
                               int(DataLogger::Kind_Minimum), int(DataLogger::Kind_Average),
                               int(DataLogger::Kind_Latest)}) {
            QTest::addRow("kind %d", kind) << kind << false << false;
            QTest::addRow("kind %d, numbers of another map", kind) << kind << true << false;
            QTest::addRow("kind %d, numbers and times", kind) << kind << false << true;
            QTest::addRow("kind %d, numbers and times of another map", kind) << kind << true << true;
        }
    }

    void numbersReadOnceLogWhatTheTextsLog()
    {
        QFETCH(int, kind);
        QFETCH(bool, wrongCount);
        QFETCH(bool, withTimes);
        const QStringList texts{"12.5", "x", " 7 ", "nan", "1e3", "-0.25", "----", "inf", "3,5", "", "42"};
        DataLogger fromTexts(kind);
        DataLogger fromNumbers(kind);
        for (DataLogger *logger : {&fromTexts, &fromNumbers}) {
            logger->setAutoAddConfigurations(true);
            logger->setLoggingInterval(QTime(0, 0, 1));
            logger->startLogging();
        }
        // 40 snapshots 600 ms apart span 23.4 s, so at an interval of one second many of them come
        // too early for a new row; both loggers have to skip the same ones.
        for (int pass = 0; pass < 40; ++pass) {
            const qint64 ms = 600 * pass;
            // The strides 1, 3 and 7 share no factor with the 11 texts, so channels 10, 11 and 13
            // each meet every text, in different orders. On every fifth pass channel 11 is 80 ms
            // off the row's time, too far to count.
            const MeasurementEntityMultiMap data = snapshot(
                    {entity(10, texts.at(pass % texts.size()), ms),
                     entity(11, texts.at((pass * 3 + 1) % texts.size()), ms + (pass % 5 == 0 ? 80 : 10)),
                     entity(12, QString::number(pass), ms, MeasurementValueDescription::MeasurementCategory_Setting),
                     entity(13, texts.at((pass * 7 + 2) % texts.size()), ms)});
            // One number and one time for each entity, in map order and with the setting included,
            // so a list entry belongs to an entity by its position.
            QList<double> numbers = DataLogger::valueNumbers(data);
            QList<qint64> times = DataLogger::epochTimes(data);
            QCOMPARE(times.size(), data.size());
            QCOMPARE(times.first(), data.cbegin()->dateTime.toMSecsSinceEpoch());
            // A list one entry short cannot belong to this map. The result must still be that of
            // the texts, not one with values moved or missing.
            if (wrongCount) {
                numbers.removeLast();
                times.removeLast();
            }
            fromTexts.updateData(data, false);
            if (withTimes)
                fromNumbers.updateData(data, numbers, times, false);
            else
                fromNumbers.updateData(data, numbers, false);
        }
        const LoggedDataType &expected = fromTexts.loggedData();
        const LoggedDataType &actual = fromNumbers.loggedData();
        QVERIFY(expected.rowCount() > 0);
        QCOMPARE(actual.rowCount(), expected.rowCount());
        QCOMPARE(actual.channelCount(), expected.channelCount());
        QCOMPARE(actual.offsetsMs(), expected.offsetsMs());
        QCOMPARE(actual.startDateTime(), expected.startDateTime());
        for (int channel = 0; channel < expected.channelCount(); ++channel) {
            QCOMPARE(actual.description(channel), expected.description(channel));
            // 17 significant digits tell two different doubles apart, and as text NaN equals NaN.
            for (int row = 0; row < expected.rowCount(); ++row)
                QCOMPARE(QString::number(actual.value(channel, row), 'g', 17),
                         QString::number(expected.value(channel, row), 'g', 17));
        }
    }

    // Value texts are read as numbers bit for bit as QString::toDouble reads
    // them (NaN where it reads none): the instruments' plain decimals on the
    // short road, everything else as before.
    void valueTextsReadAsToDoubleReadsThem_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("instrument values") << QStringList{"0", "-0", "0.0", "-0.0", "12.5", "-12.35", "987",
                                                          "20.1", "0.1", "0.3", "-0.001", "1013.25", "99999.9"};
        // A double holds whole numbers of up to 15 digits exactly; 9007199254740993 is 2 to the
        // power 53 plus 1, the first whole number it cannot hold.
        QTest::newRow("fifteen and more digits")
                << QStringList{"123456789012345", "12345678901234.5", "0.12345678901234", "1234567890123456",
                               "0.123456789012345678", "9007199254740993", "-999999999999999", "1.000000000000001"};
        QTest::newRow("ties and halves") << QStringList{"0.5", "2.5", "1.05", "0.15", "8.875", "5e-324", "0.30000000000000004"};
        QTest::newRow("other notations")
                << QStringList{"+1", ".5", "5.", "-.5", "007", "-0012.5", "00", "1e3", "1E-2", " 7 ", "7 ", "\t8",
                               "1,5", "1.2.3", "--1", "-", ".", "", "nan", "inf", "-inf", "----", "x", "0x10",
                               "1e400", "\u0661"};
        QStringList random;
        // A fixed start makes the same 400 texts in every run. The unsigned product wraps at 64
        // bits, which C++ defines.
        quint64 state = 0x9e3779b97f4a7c15ull;
        for (int i = 0; i < 400; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            // The top four bits give 0 to 15, so 1 to 16 digits are asked for; the remainder on
            // the next line keeps the decimals fewer than that, as in 6 % 4 = 2.
            const int digits = int(state >> 60) + 1;
            const int decimals = int((state >> 56) & 7) % digits;
            QString text = QString::number((state >> 8) % 1000000000000000ull).right(digits);
            if (decimals > 0)
                text.insert(text.size() - decimals, QLatin1Char('.'));
            if (state & 1)
                text.prepend(QLatin1Char('-'));
            random << text;
        }
        QTest::newRow("random decimals") << random;
    }

    void valueTextsReadAsToDoubleReadsThem()
    {
        QFETCH(QStringList, texts);
        MeasurementEntityMultiMap data;
        for (int i = 0; i < texts.size(); ++i)
            data.insert(i, entity(10, texts.at(i), 0));
        const QList<double> numbers = DataLogger::valueNumbers(data);
        QCOMPARE(numbers.size(), data.size());
        qsizetype index = 0;
        for (const MeasurementEntity &e : data) {
            bool ok = false;
            const double expected = e.value.toDouble(&ok);
            const double actual = numbers.at(index++);
            if (!ok) {
                QVERIFY2(std::isnan(actual), qPrintable(e.value));
                continue;
            }
            // Bytes are compared because == takes 0.0 and -0.0 for equal, and QCOMPARE would let a
            // difference in the last bits pass.
            QVERIFY2(std::memcmp(&expected, &actual, sizeof(double)) == 0,
                     qPrintable(e.value + QStringLiteral(": ") + QString::number(actual, 'g', 17)));
        }
    }

    // A value logs into its own channel wherever it stands in the snapshot,
    // also when another value took its place since the last snapshot, with
    // few channels and with many.
    void valuesKeepTheirChannelsWhenPositionsChange_data()
    {
        QTest::addColumn<int>("extraChannels");
        QTest::newRow("two channels") << 0;
        QTest::newRow("twelve channels") << 10;
    }

    void valuesKeepTheirChannelsWhenPositionsChange()
    {
        QFETCH(int, extraChannels);
        DataLogger logger(DataLogger::Kind_EverySample);
        // These channels never get a value. They come first, so channels 10 and 11 move from
        // indices 0 and 1 to 10 and 11.
        for (int extra = 0; extra < extraChannels; ++extra)
            logger.addLoggedConfiguration(channel(40 + extra));
        logger.addLoggedConfiguration(channel(10));
        logger.addLoggedConfiguration(channel(11));
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0), entity(11, QStringLiteral("2"), 0)}));
        logger.updateData(snapshot({entity(11, QStringLiteral("3"), 500), entity(10, QStringLiteral("4"), 500)}));
        // Id 12 has no channel and now stands where id 11 stood in the first snapshot and in the
        // place 11 has just left; a position trusted without looking at the description would log
        // 5 into a wrong channel.
        logger.updateData(snapshot({entity(12, QStringLiteral("5"), 1000), entity(10, QStringLiteral("6"), 1000)}));
        // The same id under another name is another channel's value, not this one's.
        MeasurementEntity renamed = entity(11, QStringLiteral("7"), 1500);
        renamed.description.name = QStringLiteral("Other");
        logger.updateData(snapshot({entity(10, QStringLiteral("8"), 1500), renamed}));

        const LoggedDataType &table = logger.loggedData();
        const int a = extraChannels;
        const int b = extraChannels + 1;
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.description(a).id, 10);
        QCOMPARE(table.description(b).id, 11);
        // Channel 11 has no value in the last two snapshots, as neither id 12 nor the renamed 11
        // is that channel, so its rows hold NaN.
        const QList<double> expectedA{1, 4, 6, 8};
        const QList<double> expectedB{2, 3, std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::quiet_NaN()};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(table.value(a, row), expectedA.at(row));
            if (std::isnan(expectedB.at(row)))
                QVERIFY(std::isnan(table.value(b, row)));
            else
                QCOMPARE(table.value(b, row), expectedB.at(row));
        }
    }

    void unknownKindAddsNoRowButSignals()
    {
        // 9 is none of the kinds used above. The signal still comes for the snapshot, so a
        // listener cannot take it as proof of a new row.
        DataLogger logger(9);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        QSignalSpy rows(&logger, &DataLogger::loggedDataChanged);
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        QCOMPARE(logger.loggedData().rowCount(), 0);
        QCOMPARE(rows.count(), 1);
    }

    // Each entity's time, converted once per run of equal times: copies of
    // one time, equal instants written otherwise, invalid times among them.
    void epochTimesGiveEachEntitysTime_data()
    {
        QTest::addColumn<QList<QDateTime>>("times");
        const QDateTime local = Start.addMSecs(250);
        const QDateTime utc = local.toUTC();
        // The same instant, written an hour ahead of UTC: the clock time differs, the milliseconds
        // since the epoch do not.
        const QDateTime offset = local.toOffsetFromUtc(3600);
        QTest::newRow("copies of one time") << QList<QDateTime>{local, local, local};
        QTest::newRow("one instant, three ways") << QList<QDateTime>{local, utc, offset, local, utc};
        // The first time comes back after another one, and the last lies an hour before it, so a
        // result kept from the previous entity must not be used on.
        QTest::newRow("times apart") << QList<QDateTime>{local, local.addMSecs(1), local, local.addSecs(-3600)};
        QTest::newRow("invalid first, between and last")
                << QList<QDateTime>{QDateTime(), local, QDateTime(), QDateTime(), utc, QDateTime()};
        QTest::newRow("an invalid date with a time") << QList<QDateTime>{QDateTime(QDate(), QTime(9, 0)), local};
    }
    void epochTimesGiveEachEntitysTime()
    {
        QFETCH(QList<QDateTime>, times);
        MeasurementEntityMultiMap data;
        QList<qint64> expected;
        for (qsizetype at = 0; at < times.size(); ++at) {
            MeasurementEntity e = entity(10 + int(at), QStringLiteral("1"), 0);
            e.dateTime = times.at(at);
            data.insert(int(at), e);
            // An invalid time is to give 0, and a valid one after it has to be converted again,
            // not take over the 0.
            expected << (times.at(at).isValid() ? times.at(at).toMSecsSinceEpoch() : 0);
        }
        QCOMPARE(DataLogger::epochTimes(data), expected);
    }

    // The first snapshot announces the available configurations; a slot of
    // that announcement that changes the caller's map, numbers or times
    // changes nothing of what the snapshot logs.
    void slotOfTheAnnouncementChangesNothingLogged_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("changed");
        for (const int kind : {int(DataLogger::Kind_EverySample), int(DataLogger::Kind_Maximum)}) {
            for (const char *changed : {"nothing", "map", "numbers", "times"})
                QTest::addRow("kind %d, %s", kind, changed) << kind << QString::fromLatin1(changed);
        }
    }
    void slotOfTheAnnouncementChangesNothingLogged()
    {
        QFETCH(int, kind);
        QFETCH(QString, changed);
        DataLogger plain(kind);
        DataLogger announcing(kind);
        for (DataLogger *logger : {&plain, &announcing}) {
            logger->setAutoAddConfigurations(true);
            logger->startLogging();
        }
        MeasurementEntityMultiMap data = snapshot({entity(10, QStringLiteral("1.5"), 0), entity(11, QStringLiteral("2.5"), 0)});
        QList<double> numbers = DataLogger::valueNumbers(data);
        QList<qint64> times = DataLogger::epochTimes(data);
        plain.updateData(data, numbers, times, false);
        // Declared after the lists the lambda captures by reference, so it is destroyed before
        // them at the end of the test and takes the connection with it.
        QObject context;
        // Sender and receiver live in one thread, so the lambda runs inside the updateData call
        // below, while that snapshot is still being handled.
        connect(&announcing, &DataLogger::availableConfigurationsChanged, &context, [&] {
            if (changed == QLatin1String("map"))
                data = snapshot({entity(11, QStringLiteral("9"), 5000), entity(10, QStringLiteral("8"), 5000)});
            else if (changed == QLatin1String("numbers"))
                numbers.fill(9.0);
            else if (changed == QLatin1String("times"))
                times.fill(times.first() - 60000);
        });
        announcing.updateData(data, numbers, times, false);
        // A later snapshot shows the first one's start time in its offset.
        const MeasurementEntityMultiMap later = snapshot({entity(10, QStringLiteral("3"), 1000), entity(11, QStringLiteral("4"), 1000)});
        // With every sample kept, this snapshot's offset is 1000; a start taken from times moved
        // back by 60000 ms would make it 61000.
        for (DataLogger *logger : {&plain, &announcing})
            logger->updateData(later, DataLogger::valueNumbers(later), DataLogger::epochTimes(later), false);

        const LoggedDataType &expected = plain.loggedData();
        const LoggedDataType &actual = announcing.loggedData();
        QCOMPARE(actual.channelCount(), 2);
        QCOMPARE(actual.offsetsMs(), expected.offsetsMs());
        QCOMPARE(actual.startDateTime(), expected.startDateTime());
        for (int channel = 0; channel < 2; ++channel) {
            QCOMPARE(actual.description(channel), expected.description(channel));
            for (int row = 0; row < expected.rowCount(); ++row)
                QCOMPARE(number(actual.value(channel, row)), number(expected.value(channel, row)));
        }
    }

    void snapshotWithoutMeasuredValuesKeepsConfigurationsToRebuild()
    {
        DataLogger logger(DataLogger::Kind_Maximum);
        logger.setAutoAddConfigurations(true);
        QSignalSpy available(&logger, &DataLogger::availableConfigurationsChanged);

        // A setting makes no channel, so the announced list is empty, and the logger stays ready
        // to build its configurations from the next snapshot.
        logger.updateData(snapshot({entity(3, QStringLiteral("1"), 0, MeasurementValueDescription::MeasurementCategory_Setting)}));
        QCOMPARE(available.count(), 1);
        QVERIFY(available.at(0).at(0).value<QList<MeasurementValueDescription>>().isEmpty());
        QCOMPARE(logger.loggedData().channelCount(), 0);

        // Logging was never started here: announcing and adding channels do not need startLogging,
        // rows do.
        logger.updateData(snapshot({entity(20, QStringLiteral("1"), 0), entity(10, QStringLiteral("2"), 0)}));
        QCOMPARE(available.count(), 2);
        QCOMPARE(logger.availableConfigurations().size(), 2);

        // Rebuilt: no further signal until the next reset.
        logger.updateData(snapshot({entity(30, QStringLiteral("1"), 0)}));
        // Id 30 came after the configurations were built, so it is neither announced nor added as
        // a channel.
        QCOMPARE(available.count(), 2);
        QCOMPARE(logger.loggedData().channelCount(), 2);
    }

    void resetRebuildsTheChannelsInSnapshotOrder()
    {
        DataLogger logger(DataLogger::Kind_Minimum);
        logger.setAutoAddConfigurations(true);
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        QCOMPARE(logger.loggedData().channelCount(), 1);

        logger.reset();
        QCOMPARE(logger.loggedData().channelCount(), 0);
        QCOMPARE(logger.loggedData().rowCount(), 0);
        QVERIFY(logger.isLogging());
        // reset leaves the logging state and the last snapshot alone, unlike clearLoggedValues,
        // which drops the snapshot but keeps the channels.
        QCOMPARE(logger.lastData().size(), 1);

        logger.updateData(snapshot({entity(30, QStringLiteral("3"), 0), entity(20, QStringLiteral("2"), 0)}));
        QCOMPARE(logger.loggedData().channelCount(), 2);
        // Channels follow their order in the snapshot and not their ids, so 30 stands before 20,
        // and channel 1 holds the value of id 20.
        QCOMPARE(logger.loggedData().description(0).id, 30);
        QCOMPARE(logger.loggedData().description(1).id, 20);
        QCOMPARE(logger.loggedData().value(1, 0), 2.0);
    }

    void loggingOffKeepsTheLastSnapshotOnly()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        QSignalSpy rows(&logger, &DataLogger::loggedDataChanged);
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        QCOMPARE(rows.count(), 0);
        QCOMPARE(logger.loggedData().rowCount(), 0);
        QCOMPARE(logger.lastData().size(), 1);
    }

    void clearingValuesKeepsTheChannels()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.addLoggedConfiguration(channel(10)); // equal channel: not added twice
        logger.startLogging();
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0)}));
        logger.clearLoggedValues();
        QCOMPARE(logger.loggedData().channelCount(), 1);
        QCOMPARE(logger.loggedData().rowCount(), 0);
        // Without rows there is no start time either, and the date is invalid until a row sets it.
        QVERIFY(!logger.loggedData().startDateTime().isValid());
        QVERIFY(logger.lastData().isEmpty());
        QCOMPARE(logger.loggingTime(), 0ULL);
    }

    void channelAddedLaterHasNaNInEarlierRows()
    {
        DataLogger logger(DataLogger::Kind_EverySample);
        logger.addLoggedConfiguration(channel(10));
        logger.startLogging();
        // The value 5 has no channel yet and is not kept for later: adding channel 11 afterwards
        // gives this row NaN, although its snapshot had a value.
        logger.updateData(snapshot({entity(10, QStringLiteral("1"), 0), entity(11, QStringLiteral("5"), 0)}));
        logger.addLoggedConfiguration(channel(11));
        logger.updateData(snapshot({entity(10, QStringLiteral("2"), 1000), entity(11, QStringLiteral("6"), 1000)}));
        QVERIFY(std::isnan(logger.loggedData().value(1, 0)));
        QCOMPARE(logger.loggedData().value(1, 1), 6.0);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDataLogger)
#include "tst_datalogger.moc"
