#include "TestEnvironment.h"

#include "core/logger/DataLogger.h"
#include "core/logger/LocaleFixedNumber.h"
#include "core/logger/LoggedDataCsv.h"
#include "core/logger/LoggerExportCsvTask.h"

#include "tests/support/PythonCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <time.h>

using namespace Tamvorin;

namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();
const QByteArray Bom("\xEF\xBB\xBF");

MeasurementValueDescription channel(int id, const QString &name, int unit, int decimals)
{
    MeasurementValueDescription description;
    description.id = id;
    description.name = name;
    description.unit = unit;
    description.precision.setDecimals(decimals);
    return description;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Why the bytes a number writer made for value are not QLocale's text of it
// (`expected`); empty when they are.
QString bytesDiffer(double value, int decimals, const char *bytes, const char *end, const QByteArray &expected)
{
    if (QByteArrayView(bytes, end - bytes) == expected)
        return QString();
    return QStringLiteral("%1 with %2 decimals: bytes \"%3\", QLocale \"%4\"")
        .arg(value, 0, 'g', 17)
        .arg(decimals)
        .arg(QString::fromUtf8(bytes, end - bytes), QString::fromUtf8(expected));
}

LoggedDataType oneRow(const QList<MeasurementValueDescription> &channels, const QList<double> &values)
{
    LoggedDataType table;
    for (const MeasurementValueDescription &description : channels)
        table.addDescription(description);
    table.appendValues(QDateTime(QDate(2024, 3, 1), QTime(9, 0)), values);
    return table;
}

} // namespace

class TestLoggerExportCsv : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void fileReadsBackFieldForField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("numbers"); // 1234.5 and -0.25 with two decimals, 3 with none
        QTest::newRow("en_US") << "en_US" << QStringList{"1,234.50", "-0.25", "3"};
        QTest::newRow("de_DE") << "de_DE" << QStringList{"1.234,50", "-0,25", "3"};
        QTest::newRow("locale off") << "" << QStringList{"1234.50", "-0.25", "3"};
    }

    void fileReadsBackFieldForField()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, numbers);
        if (!locale.isEmpty())
            QLocale::setDefault(QLocale(locale));
        const QList<MeasurementValueDescription> channels{
            channel(11, QStringLiteral("Druck; Eingang"), UNIT_PRESSURE_hPa, 2),
            channel(5, QStringLiteral("Abgas \"T1\""), UNIT_TEMP_celsius, 2),
            channel(90, QStringLiteral("Zeile 1\r\nZeile 2"), UNIT_NONE, 0),
            channel(91, QStringLiteral("=SUM(A1:A9)"), UNIT_UNKNOWN, 0),
            channel(92, QStringLiteral("-Brennstoff"), UNIT_NONE, 0),
            channel(93, QStringLiteral("@Messung"), UNIT_NONE, 0),
        };
        LoggedDataType values;
        for (const MeasurementValueDescription &description : channels)
            values.addDescription(description);
        const QDateTime start(QDate(2024, 3, 1), QTime(23, 59, 59));
        values.appendValues(start, {1234.5, -0.25, 3, missing, 0, -3});
        values.appendValues(start.addMSecs(1500), {-1234.5, 0.25, 3, 1, 2, 3});
        const LoggedDataType minimum = oneRow({channels.at(1), channels.at(0)}, {-0.25, 1234.5});

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logged.csv"));
        LoggerExportCsvTask task;
        QVERIFY(task.exportCsv(values, minimum, {}, {}, path, !locale.isEmpty(), QLatin1Char(';')));
        QVERIFY(readAll(path).startsWith(Bom));

        QString problem;
        const QList<QStringList> rows = TamvorinTest::pythonCsvRows(path, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Every line ends with the separator, so every row has an empty last field.
        const QList<QStringList> expected{
            {"Date", "Time", "Druck; Eingang [hPa]", "Abgas \"T1\" [°C]", "Zeile 1\r\nZeile 2", "'=SUM(A1:A9)",
             "'-Brennstoff", "'@Messung", ""},
            {"2024-03-01", "23:59:59", numbers.at(0), numbers.at(1), numbers.at(2), "nan", "0", "-3", ""},
            {"2024-03-02", "00:00:00", "-" + numbers.at(0), numbers.at(1).mid(1), numbers.at(2), "1", "2", "3", ""},
            // The summary has no value of the last four channels: their fields stay, empty.
            {"", "min value", numbers.at(0), numbers.at(1), "", "", "", "", ""},
        };
        QCOMPARE(rows, expected);
    }

    void textIsByteExact()
    {
        const MeasurementValueDescription flue = channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1);
        const MeasurementValueDescription o2 = channel(26, QStringLiteral("O2"), UNIT_REL_volpercent, 2);
        LoggedDataType values;
        values.addDescription(flue);
        values.addDescription(o2);
        values.appendValues(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0, 400)), {187.34, 4.1});
        // The maximum's logger saw only whole numbers: its column's decimals still count.
        MeasurementValueDescription o2Rounded = o2;
        o2Rounded.precision.setDecimals(0);
        const LoggedDataType maximum = oneRow({o2Rounded}, {4.126});
        const LoggedDataType twoRows = [&] {
            LoggedDataType table = oneRow({flue, o2}, {1, 2});
            table.appendValues(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 1)), {3, 4});
            return table;
        }();
        QCOMPARE(LoggerExportCsvTask::createCsvContent(values, twoRows, maximum, LoggedDataType(), false,
                                                       QLatin1Char(';')),
                 QStringLiteral("Date;Time;T1 [°C];O2 [Vol. %];\n"
                                "2024-03-01;09:00:00;187.3;4.10;\n"
                                ";max value;;4.13;\n"));
        QCOMPARE(LoggerExportCsvTask::createCsvContent(values, {}, {}, {}, false, QLatin1Char(',')),
                 QStringLiteral("Date,Time,T1 [°C],O2 [Vol. %],\n"
                                "2024-03-01,09:00:00,187.3,4.10,\n"));
    }

    void decimalCommaNumbersAreQuotedWhenTheSeparatorIsAComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const LoggedDataType values = oneRow({channel(5, QStringLiteral("T1"), UNIT_NONE, 1)}, {1234.5});
        QCOMPARE(LoggerExportCsvTask::createCsvContent(values, {}, {}, {}, true, QLatin1Char(',')),
                 QStringLiteral("Date,Time,T1,\n2024-03-01,09:00:00,\"1.234,5\",\n"));
    }

    void writtenFileIsAnnounced()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logged.csv"));
        LoggerExportCsvTask task;
        QSignalSpy started(&task, &LoggerExportCsvTask::loggerExportCsvStarted);
        QSignalSpy finished(&task, &LoggerExportCsvTask::loggerExportCsvFinished);
        QSignalSpy failed(&task, &LoggerExportCsvTask::loggerExportCsvFailed);
        const LoggedDataType values = oneRow({channel(5, QStringLiteral("Heizöl"), UNIT_NONE, 0)}, {1});
        QVERIFY(task.exportCsv(values, {}, {}, {}, path, false, QLatin1Char(';')));
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), path);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(readAll(path), Bom + QStringLiteral("Date;Time;Heizöl;\n2024-03-01;09:00:00;1;\n").toUtf8());
        QCOMPARE(task.errorText(), QString());
    }

    void failedWriteIsReportedWithItsReasonAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << "missing/logged.csv";
        QTest::newRow("path is a folder") << "folder";
        QTest::newRow("no file name") << "";
    }

    void failedWriteIsReportedWithItsReasonAndKeepsTheOldFile()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString path = relativePath.isEmpty() ? QString() : folder.filePath(relativePath);
        LoggerExportCsvTask task;
        QSignalSpy finished(&task, &LoggerExportCsvTask::loggerExportCsvFinished);
        QSignalSpy failed(&task, &LoggerExportCsvTask::loggerExportCsvFailed);
        QVERIFY(!task.exportCsv(oneRow({}, {}), {}, {}, {}, path, false, QLatin1Char(';')));
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 1);
        const QString reason = failed.first().at(1).toString();
        QVERIFY2(reason.startsWith(QStringLiteral("The CSV file %1 could not be written: ").arg(path)), qPrintable(reason));
        QVERIFY2(reason.size() > QStringLiteral("The CSV file %1 could not be written: ").arg(path).size(),
                 qPrintable(reason));
        QCOMPARE(task.errorText(), reason);
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder"))).isDir());
    }

    // The export writes millions of numbers through its own formatter: every
    // text must be QLocale's, in locales of every kind of grouping and sign,
    // on ties, negative zero, tiny and huge values and on random values.
    void localeNumbersAreQLocaleTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("fast");
        QTest::newRow("C") << QLocale::c() << true;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << true;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << true;
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << true;
        QLocale omitGroups(QLocale::German, QLocale::Germany);
        omitGroups.setNumberOptions(QLocale::OmitGroupSeparator);
        QTest::newRow("de_DE without groups") << omitGroups << true;
        // Grouping of two digits after the first three, other digits: the
        // formatter leaves these locales to QLocale where it cannot match them.
        QTest::newRow("hi_IN") << QLocale(QLocale::Hindi, QLocale::India) << false;
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << false;
        QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << false;
    }

    void localeNumbersAreQLocaleTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, fast);
        const LocaleFixedNumber format(locale);
        if (fast)
            QVERIFY2(format.hasFastPath(), qPrintable(locale.name()));
        const double fixed[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, -0.125, 0.0625, 1.005, 2.675, 0.045,
                                999.9995, 999999.5, 1234.5, -1234.5, 1e14, 1e15, -1e15, 1e20, 1e-300, -1e-300,
                                5e-324, 0.0004, -0.0004, -0.0005, 12345678.9, 123456789012.345, 4503599627370495.5,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::max(), missing};
        QRandomGenerator random(20241214);
        QList<double> values(std::begin(fixed), std::end(fixed));
        for (int i = 0; i < 500; ++i) {
            // Measured values as instruments send them, and arbitrary bit patterns.
            values << std::round((random.bounded(400000.0) - 200000.0) * 1000.0) / 1000.0;
            values << (random.bounded(2e7) - 1e7);
            quint64 bits = random.generate64();
            double any = 0;
            std::memcpy(&any, &bits, sizeof any);
            values << any;
        }
        for (int decimals = 0; decimals <= 8; ++decimals) {
            for (const double value : std::as_const(values)) {
                const QString expected = locale.toString(value, 'f', decimals);
                const QString text = format.toString(value, decimals);
                if (text != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: \"%3\", QLocale \"%4\"")
                                             .arg(value, 0, 'g', 17).arg(decimals).arg(text, expected)));
                // The bytes the export's rows are written with, where it makes them itself.
                char bytes[LocaleFixedNumber::MaxUtf8Length];
                const char *end = format.writeUtf8(value, decimals, bytes);
                if (end) {
                    const QString differ = bytesDiffer(value, decimals, bytes, end, expected.toUtf8());
                    if (!differ.isEmpty())
                        QFAIL(qPrintable(differ));
                }
            }
        }
        // The common numbers are made without QLocale in these locales.
        if (fast)
            QVERIFY(format.writeUtf8(-1234.5, 2, std::array<char, LocaleFixedNumber::MaxUtf8Length>().data()));
    }

    // Values exactly half way between two texts (m / 2^(d+1) with m odd is
    // one at d decimals), which measured values with quarter steps often are:
    // the byte writer rounds them as QLocale does, and in German makes them
    // itself instead of handing each to QLocale.
    void tiesAreRoundedAsQLocaleRoundsThem_data() { localeNumbersAreQLocaleTexts_data(); }

    void tiesAreRoundedAsQLocaleRoundsThem()
    {
        QFETCH(QLocale, locale);
        const LocaleFixedNumber format(locale);
        int madeHere = 0;
        for (int decimals = 0; decimals <= LocaleFixedNumber::MaxFastDecimals; ++decimals) {
            const double step = std::ldexp(1.0, -(decimals + 1));
            for (int m = -2001; m <= 2001; m += 2) {
                for (const double offset : {0.0, 1000.0, 123456.0, -98765.0}) {
                    const double value = m * step + offset;
                    const QByteArray expected = locale.toString(value, 'f', decimals).toUtf8();
                    char bytes[LocaleFixedNumber::MaxUtf8Length];
                    const char *end = format.writeUtf8(value, decimals, bytes);
                    if (!end)
                        continue;
                    ++madeHere;
                    const QString differ = bytesDiffer(value, decimals, bytes, end, expected);
                    if (!differ.isEmpty())
                        QFAIL(qPrintable(differ));
                }
            }
        }
        if (locale.language() == QLocale::German && locale.numberOptions() == QLocale::NumberOptions())
            QVERIFY2(madeHere > 0, "every tie went to QLocale");
    }

    // Values a few units in the last place beside exact ties and beside the
    // decimal half ways that are no binary ties (2.675 lies just below its
    // half way): the quick product with 10^decimals must hand every value
    // whose rounding it cannot be sure of to the exact rounding, so the
    // bytes stay QLocale's.
    void valuesBesideHalfWaysAreQLocaleTexts_data() { localeNumbersAreQLocaleTexts_data(); }

    void valuesBesideHalfWaysAreQLocaleTexts()
    {
        QFETCH(QLocale, locale);
        const LocaleFixedNumber format(locale);
        QList<double> halfWays;
        QRandomGenerator random(20261217);
        for (int decimals = 0; decimals <= LocaleFixedNumber::MaxFastDecimals; ++decimals) {
            const double step = std::ldexp(1.0, -(decimals + 1));
            for (int m = -41; m <= 41; m += 2)
                halfWays << m * step << m * step + 1013.0 << m * step - 123456.0;
            const double scale = std::pow(10.0, decimals);
            // Where the common case hands over to 64-bit integers.
            for (const double whole : {3999999999.0, 4000000000.0, 4294967295.0})
                halfWays << (whole + 0.5) / scale << (whole - 0.5) / scale << -(whole + 0.5) / scale;
            for (int i = 0; i < 300; ++i) {
                const double whole = double(random.bounded(2000000)) - 1000000.0;
                halfWays << (whole + 0.5) / scale << (whole + 0.5) / scale * 1e6;
            }
        }
        halfWays << 1e15 - 0.5 << 999999999999999.5 / 10 << 0.5e-6 << -0.5e-6;
        int compared = 0;
        for (const double halfWay : std::as_const(halfWays)) {
            double beside[9];
            beside[0] = halfWay;
            double below = halfWay;
            double above = halfWay;
            for (int k = 1; k <= 4; ++k) {
                below = std::nextafter(below, -std::numeric_limits<double>::infinity());
                above = std::nextafter(above, std::numeric_limits<double>::infinity());
                beside[2 * k - 1] = below;
                beside[2 * k] = above;
            }
            for (const double value : beside) {
                for (int decimals = 0; decimals <= LocaleFixedNumber::MaxFastDecimals; ++decimals) {
                    char bytes[LocaleFixedNumber::MaxUtf8Length];
                    const char *end = format.writeUtf8(value, decimals, bytes);
                    if (!end)
                        continue;
                    ++compared;
                    const QByteArray expected = locale.toString(value, 'f', decimals).toUtf8();
                    const QString differ = bytesDiffer(value, decimals, bytes, end, expected);
                    if (!differ.isEmpty())
                        QFAIL(qPrintable(differ));
                }
            }
        }
        if (format.hasFastPath())
            QVERIFY(compared > 0);
    }

    // Rows in the system's local time across the start of summer time,
    // across midnight and before 1970 (where QDateTime keeps standard time):
    // each row's date and time as QDateTime tells them, whether the C library
    // or QDateTime is asked for the offset.
    void localTimeRowsAsQDateTimeTellsThem_data()
    {
        QTest::addColumn<QDateTime>("startUtc");
        QTest::addColumn<bool>("offsetChanges");
        QTest::newRow("summer time begins") << QDateTime(QDate(2024, 3, 31), QTime(0, 0), Qt::UTC) << true;
        QTest::newRow("summer time ends") << QDateTime(QDate(2024, 10, 27), QTime(0, 0), Qt::UTC) << true;
        QTest::newRow("midnight") << QDateTime(QDate(2024, 6, 30), QTime(21, 7, 3), Qt::UTC) << false;
        QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC) << false;
    }

    void localTimeRowsAsQDateTimeTellsThem()
    {
        QFETCH(QDateTime, startUtc);
        QFETCH(bool, offsetChanges);
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const auto restore = qScopeGuard([&] {
            if (hadZone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        });
        LoggedDataType values;
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        const QDateTime start = startUtc.toLocalTime();
        QCOMPARE(start.offsetFromUtc() != start.addSecs(2 * 3600).offsetFromUtc(), offsetChanges);
        const int rows = 2 * 3600 / 10;
        for (int row = 0; row < rows; ++row)
            values.appendValues(start.addSecs(qint64(row) * 10), {row * 0.5});
        const QStringList lines = loggedDataCsvContent(values, {}, {}, {}, true, QLatin1Char(';')).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), rows + 2);
        for (int row = 0; row < rows; ++row) {
            const QDateTime time = values.dateTimeAt(row);
            const QString expected = time.date().toString(Qt::ISODate) + QLatin1Char(';')
                + time.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(';');
            if (!lines.at(row + 1).startsWith(expected))
                QFAIL(qPrintable(QStringLiteral("row %1: \"%2\", QDateTime \"%3\"").arg(row).arg(lines.at(row + 1), expected)));
        }
    }

    // The file with the statistic lines taken while its rows are written is
    // the file with seriesSummaries' tables, byte for byte: missing values,
    // a channel without any, negative zero, infinities, a channel twice (its
    // statistics are the first one's), parts on the calling thread and on
    // others.
    void rowStatisticsAreThoseOfSeriesSummaries_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("useLocale");
        QTest::addColumn<QString>("leading");
        // Five columns, one channel among them twice: the table has four.
        const int part = loggedDataCsvRowsPerPart(4);
        QTest::newRow("one row") << 1 << true << QString();
        QTest::newRow("a few parts, German") << part + 7 << true << QStringLiteral("Kunde;Müller\n");
        QTest::newRow("a few parts, without locale") << part + 7 << false << QString();
        // More parts than buffers.
        QTest::newRow("many parts") << (LoggedDataCsvPartBuffers + 3) * part + 11 << true << QString();
        // Text that is no valid UTF-16 is encoded whole.
        QTest::newRow("broken leading text") << 40 << true << QString(QChar(0xD800));
    }

    void rowStatisticsAreThoseOfSeriesSummaries()
    {
        QFETCH(int, rows);
        QFETCH(bool, useLocale);
        QFETCH(QString, leading);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        LoggedDataType values;
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        values.addDescription(channel(6, QStringLiteral("p"), UNIT_PRESSURE_mbar, 3));
        values.addDescription(channel(7, QStringLiteral("none"), UNIT_NONE, 2));
        values.addDescription(channel(8, QStringLiteral("zero"), UNIT_NONE, 2));
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
        const double infinity = std::numeric_limits<double>::infinity();
        for (int row = 0; row < rows; ++row) {
            const double zero = row % 2 ? 0.0 : -0.0;
            const double edge = row == rows / 2 ? -infinity : (row == rows - 1 ? infinity : row * 0.1 - 7.3);
            values.appendValues(start.addMSecs(qint64(row) * 500),
                                {row % 7 ? 20 + row * 0.013 : missing, row * -0.0011 + 1e-9 * (row % 3), missing,
                                 zero, edge});
        }
        const DataLogger::SeriesSummaries summaries = DataLogger::seriesSummaries(values);
        QTemporaryDir folder;
        const QString expectedPath = folder.filePath(QStringLiteral("expected.csv"));
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        QVERIFY(writeLoggedDataCsvFile(expectedPath, leading, values, summaries.minimum, summaries.maximum,
                                       summaries.average, useLocale, QLatin1Char(';')));
        QVERIFY(writeLoggedDataCsvFileOfRows(path, leading, values, useLocale, QLatin1Char(';')));
        const QByteArray expected = readAll(expectedPath);
        const QByteArray written = readAll(path);
        QVERIFY(expected.contains("avg value"));
        QCOMPARE(written.size(), expected.size());
        QVERIFY(written == expected);
    }

    // The file of an export, in German and English, against a text made here
    // with QLocale number by number: negative values, zero and negative zero,
    // values in the thousands and millions (group separators), six
    // decimals, missing values, halfway cases, a row time past midnight, and
    // the minimum, maximum and average lines of the rows. Every value goes
    // through the export's own byte writer or its way back to QLocale; the
    // bytes must be the same either way.
    void fileHoldsQLocaleNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("grouped"); // 1234567.891 with one decimal
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "1.234.567,9";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234,567.9";
    }

    void fileHoldsQLocaleNumbers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, grouped);
        QLocale::setDefault(locale);
        QCOMPARE(locale.toString(1234567.891, 'f', 1), grouped);
        const QList<int> decimals{0, 1, 2, 3, 6};
        LoggedDataType values;
        for (int c = 0; c < decimals.size(); ++c)
            values.addDescription(channel(5 + c, QStringLiteral("K%1").arg(c), UNIT_TEMP_celsius, decimals.at(c)));
        const QList<double> numbers{0.0,         -0.0,      -0.004,     -0.0004,   1.5,        -1.5,
                                    0.125,       -0.125,    2.675,      1.005,     999.5,      999.9995,
                                    1000.0,      -1000.0,   1234.5,     -1234.5,   12345.678,  -987654.321,
                                    1234567.891, 0.000001,  0.0000005,  3.14159265, 100000.05, 1e14 + 0.5,
                                    -7.25e-3,    missing,   20.0,       -273.15,   65535.0,    1e15 + 2};
        const QDateTime start(QDate(2024, 3, 1), QTime(23, 59, 55));
        // Each value once in every column, shifted by one column per row.
        for (int row = 0; row < numbers.size(); ++row) {
            QList<double> line;
            for (int c = 0; c < decimals.size(); ++c)
                line << numbers.at((row + c) % numbers.size());
            values.appendValues(start.addSecs(row), line);
        }
        const DataLogger::SeriesSummaries summaries = DataLogger::seriesSummaries(values);

        const auto field = [&](double value, int places) {
            return std::isnan(value) ? QStringLiteral("nan") : locale.toString(value, 'f', places);
        };
        QString expected = QStringLiteral("Date;Time;");
        for (int c = 0; c < decimals.size(); ++c)
            expected += QStringLiteral("K%1 [°C];").arg(c);
        expected += QLatin1Char('\n');
        for (int row = 0; row < values.rowCount(); ++row) {
            expected += start.addSecs(row).toString(QStringLiteral("yyyy-MM-dd;HH:mm:ss;"));
            for (int c = 0; c < decimals.size(); ++c)
                expected += field(values.value(c, row), decimals.at(c)) + QLatin1Char(';');
            expected += QLatin1Char('\n');
        }
        const QStringList labels{"min value", "max value", "avg value"};
        for (int kind = 0; kind < 3; ++kind) {
            expected += QLatin1Char(';') + labels.at(kind) + QLatin1Char(';');
            for (int c = 0; c < decimals.size(); ++c) {
                double sum = 0;
                int count = 0;
                double lowest = missing;
                double highest = missing;
                for (const double value : values.channelValues(c)) {
                    if (std::isnan(value))
                        continue;
                    sum += value;
                    ++count;
                    lowest = std::isnan(lowest) || value < lowest ? value : lowest;
                    highest = std::isnan(highest) || value > highest ? value : highest;
                }
                const double statistic = kind == 0 ? lowest : kind == 1 ? highest : sum / count;
                expected += field(statistic, decimals.at(c)) + QLatin1Char(';');
            }
            expected += QLatin1Char('\n');
        }
        QVERIFY(expected.contains(QLatin1Char(';') + grouped + QLatin1Char(';')));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logged_data_tmp.csv"));
        QVERIFY(writeLoggedDataCsvFile(path, QString(), values, summaries.minimum, summaries.maximum,
                                       summaries.average, true, QLatin1Char(';')));
        const QByteArray written = readAll(path);
        if (written != Bom + expected.toUtf8()) {
            const QStringList got = QString::fromUtf8(written.mid(Bom.size())).split(QLatin1Char('\n'));
            const QStringList want = expected.split(QLatin1Char('\n'));
            for (int line = 0; line < std::min(got.size(), want.size()); ++line)
                QCOMPARE(got.at(line), want.at(line));
            QCOMPARE(got.size(), want.size());
        }
        QCOMPARE(loggedDataCsvContent(values, summaries.minimum, summaries.maximum, summaries.average, true,
                                      QLatin1Char(';')),
                 expected);
    }

    // The export's file is made as UTF-8 bytes directly and written in parts:
    // its bytes must be those of the text, in every locale (grouping
    // characters of several bytes, digits QLocale makes, quoted decimal
    // commas), with missing values, summary lines, text fields that need
    // quoting or a formula guard, and a file longer than one part.
    void fileBytesAreTheTextInUtf8_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("useLocale");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("rows");
        QTest::newRow("C, many rows") << QLocale::c() << false << QChar(u';') << 30000;
        QTest::newRow("de_DE, many rows") << QLocale(QLocale::German, QLocale::Germany) << true << QChar(u';') << 30000;
        QTest::newRow("fr_FR, narrow spaces") << QLocale(QLocale::French, QLocale::France) << true << QChar(u';') << 500;
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << true << QChar(u';') << 500;
        QTest::newRow("ar_EG, QLocale's digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << true << QChar(u';') << 500;
        QTest::newRow("hi_IN") << QLocale(QLocale::Hindi, QLocale::India) << true << QChar(u';') << 500;
        QTest::newRow("de_DE, comma separator") << QLocale(QLocale::German, QLocale::Germany) << true << QChar(u',') << 500;
        QTest::newRow("non-ASCII separator") << QLocale(QLocale::German, QLocale::Germany) << true << QChar(u'\u00a7') << 50;
    }

    void fileBytesAreTheTextInUtf8()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, useLocale);
        QFETCH(QChar, separator);
        QFETCH(int, rows);
        QLocale::setDefault(locale);
        const QList<MeasurementValueDescription> channels = {
            channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1),
            channel(6, QStringLiteral("Heizöl \"EL\"; leicht"), UNIT_PRESSURE_mbar, 3),
            channel(7, QStringLiteral("=Δp"), UNIT_NONE, 0),
            channel(8, QStringLiteral("CO"), UNIT_REL_volpercent, 6),
        };
        LoggedDataType values;
        for (const MeasurementValueDescription &description : channels)
            values.addDescription(description);
        const QDateTime start(QDate(2024, 3, 30), QTime(22, 59, 58));
        for (int row = 0; row < rows; ++row) {
            const double wide = std::pow(10.0, row % 13) * (row % 3 ? 1 : -1);
            values.appendValues(start.addSecs(row * 7),
                                {row % 10 ? 187.34 + row * 0.1 : missing, wide * 1.2345, -0.0001 * (row % 7), 1e17 + row});
        }
        const LoggedDataType minimum = oneRow({channels.at(0), channels.at(2)}, {-1.5, 1234567.5});
        const LoggedDataType average = oneRow(channels, {42.125, missing, 2.5, 0.0625});
        const QString text = loggedDataCsvContent(values, minimum, LoggedDataType(), average, useLocale, separator);

        QByteArray bytes("lead");
        appendLoggedDataCsvUtf8(bytes, values, minimum, LoggedDataType(), average, useLocale, separator);
        QVERIFY(bytes == "lead" + text.toUtf8());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        const QString leading = QStringLiteral("Kunde;Müller & Söhne \U0001F600\n");
        QVERIFY(writeLoggedDataCsvFile(path, leading, values, minimum, LoggedDataType(), average, useLocale, separator));
        const QByteArray written = readAll(path);
        QCOMPARE(written.size(), Bom.size() + (leading + text).toUtf8().size());
        QVERIFY(written == Bom + (leading + text).toUtf8());
    }

    void fileIsNotWrittenIntoAMissingFolder()
    {
        QTemporaryDir folder;
        const LoggedDataType values = oneRow({channel(5, QStringLiteral("T1"), UNIT_NONE, 1)}, {1.5});
        QVERIFY(!writeLoggedDataCsvFile(folder.filePath(QStringLiteral("missing/export.csv")), QString(), values, {},
                                        {}, {}, false, QLatin1Char(';')));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
    }

    // The file's rows are made in parts on several threads and joined in
    // order: the bytes stay those of the whole text at every edge of the
    // parts, with more parts than buffers, and where a part starts inside a
    // quarter hour whose zone offset changes (the offset of the first row of
    // the quarter hour's run of rows holds for all of them, as in the whole
    // text).
    void filePartsJoinToTheWholeText_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("secondPart"); // the time of the second part's first row
        QTest::addColumn<int>("pauseS"); // recording paused a minute before secondPart
        const int part = loggedDataCsvRowsPerPart(2);
        // Where the parts start: short ones first, then whole ones.
        const QList<int> starts = loggedDataCsvPartStarts(20 * part, 2);
        QVERIFY(starts.size() > LoggedDataCsvPartBuffers + 4);
        QCOMPARE(starts.at(5) - starts.at(4), part);
        QTest::newRow("no rows") << 0 << QString() << QDateTime() << 0;
        QTest::newRow("one row") << 1 << QString() << QDateTime() << 0;
        QTest::newRow("one part less a row") << starts.at(1) - 1 << QString() << QDateTime() << 0;
        QTest::newRow("one part") << starts.at(1) << QString() << QDateTime() << 0;
        QTest::newRow("one part and a row") << starts.at(1) + 1 << QString() << QDateTime() << 0;
        QTest::newRow("two parts") << starts.at(2) << QString() << QDateTime() << 0;
        QTest::newRow("the first whole part and a row") << starts.at(5) + 1 << QString() << QDateTime() << 0;
        // More parts than buffers.
        QTest::newRow("many parts, uneven")
            << starts.at(LoggedDataCsvPartBuffers + 3) + 5 << QString() << QDateTime() << 0;
        // Summer time began at 00:01 local time, 03:31 UTC, inside the quarter
        // hour from 03:30 UTC. The quarter hour's rows start before the change,
        // or after it when the recording paused from 03:29 to 03:32.
        const QDate change(2006, 4, 2);
        QTest::newRow("offset changes in a part's quarter hour")
            << 3 * part << "America/St_Johns" << QDateTime(change, QTime(3, 32, 40), Qt::UTC) << 0;
        QTest::newRow("offset changed before the quarter hour's first row")
            << 3 * part << "America/St_Johns" << QDateTime(change, QTime(3, 33), Qt::UTC) << 180;
    }

    void filePartsJoinToTheWholeText()
    {
        QFETCH(int, rows);
        QFETCH(QString, zone);
        QFETCH(QDateTime, secondPart);
        QFETCH(int, pauseS);
        constexpr int StepMs = 100;
        const int second = loggedDataCsvPartStarts(rows, 2).value(1); // the second part's first row
        QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
        if (!zone.isEmpty()) {
            const QTimeZone timeZone(zone.toLatin1());
            if (!timeZone.isValid())
                QSKIP("The system has no such time zone.");
            QVERIFY(second > 600);
            start = secondPart.addMSecs(-qint64(second) * StepMs).addSecs(-pauseS).toTimeZone(timeZone);
            QVERIFY(start.offsetFromUtc() != secondPart.addSecs(20 * 60).toTimeZone(timeZone).offsetFromUtc());
        }
        LoggedDataType values;
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        values.addDescription(channel(6, QStringLiteral("p"), UNIT_PRESSURE_mbar, 3));
        for (int row = 0; row < rows; ++row) {
            const qint64 pauseMs = row >= second - 600 ? qint64(pauseS) * 1000 : 0;
            values.appendValues(start.addMSecs(qint64(row) * StepMs + pauseMs),
                                {row % 10 ? 20 + row * 0.1 : missing, row * -0.001});
        }
        const LoggedDataType average = oneRow(values.descriptions(), {42.125, -0.5});
        const QString text = loggedDataCsvContent(values, {}, {}, average, false, QLatin1Char(';'));
        QCOMPARE(text.count(QLatin1Char('\n')), rows + 2);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        const QString leading = QStringLiteral("Kunde;Müller\n");
        QVERIFY(writeLoggedDataCsvFile(path, leading, values, {}, {}, average, false, QLatin1Char(';')));
        const QByteArray written = readAll(path);
        QCOMPARE(written.size(), Bom.size() + (leading + text).toUtf8().size());
        QVERIFY(written == Bom + (leading + text).toUtf8());
    }

    // A write refused on the way (the file size limit stands in for a full
    // disk): false, the old file stays as it was and nothing else is left.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("limit"); // bytes the new file may reach
        QTest::newRow("nothing may be written") << 0;
        QTest::newRow("the header only") << 4096;
        QTest::newRow("some parts") << 3 * 256 * 1024;
        QTest::newRow("all but the last row's end") << -40;
        QTest::newRow("all but the summary's end") << -10;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, limit);
        LoggedDataType values;
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        values.addDescription(channel(6, QStringLiteral("p"), UNIT_PRESSURE_mbar, 3));
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
        // Parts made on threads, more of them than buffers.
        for (int row = 0; row < (LoggedDataCsvPartBuffers + 3) * loggedDataCsvRowsPerPart(2) + 3; ++row)
            values.appendValues(start.addSecs(row), {20 + row * 0.1, row * -0.001});
        const LoggedDataType average = oneRow(values.descriptions(), {42.125, -0.5});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        QVERIFY(writeLoggedDataCsvFile(path, QString(), values, {}, {}, average, false, QLatin1Char(';')));
        const QByteArray whole = readAll(path);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(old.write("old file\n") == 9);
        }

        struct rlimit saved = {};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        struct rlimit limited = saved;
        limited.rlim_cur = rlim_t(limit >= 0 ? limit : whole.size() + limit);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        const bool written = writeLoggedDataCsvFile(path, QString(), values, {}, {}, average, false, QLatin1Char(';'));
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(readAll(path), QByteArray("old file\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("export.csv")});
        // The same export goes through once the disk has room.
        QVERIFY(writeLoggedDataCsvFile(path, QString(), values, {}, {}, average, false, QLatin1Char(';')));
        QVERIFY(readAll(path) == whole);
    }

    // The threads that help make the parts are kept from one export to the
    // next. An export whose file cannot be opened gives them back while they
    // make its first parts; exports at once (one has the kept threads, the
    // others start their own) each write their whole file.
    void exportsOneAfterAnotherAndAtOnceWriteWholeFiles()
    {
        LoggedDataType values;
        values.addDescription(channel(5, QStringLiteral("T1"), UNIT_TEMP_celsius, 1));
        values.addDescription(channel(6, QStringLiteral("p"), UNIT_PRESSURE_mbar, 3));
        values.addDescription(channel(7, QStringLiteral("O2"), UNIT_NONE, 2));
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
        for (int row = 0; row < (LoggedDataCsvPartBuffers + 3) * loggedDataCsvRowsPerPart(3) + 3; ++row)
            values.appendValues(start.addSecs(row), {row % 10 ? 20 + row * 0.1 : missing, row * -0.001, row % 977 * 0.5});
        const DataLogger::SeriesSummaries summaries = DataLogger::seriesSummaries(values);
        const QByteArray whole = Bom
            + loggedDataCsvContent(values, summaries.minimum, summaries.maximum, summaries.average, false,
                                   QLatin1Char(';'))
                  .toUtf8();
        const auto exportTo = [&values](const QString &path, QString *failure = nullptr) {
            return writeLoggedDataCsvFileOfRows(path, QString(), values, false, QLatin1Char(';'), failure);
        };

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        QVERIFY(exportTo(path));
        QVERIFY(readAll(path) == whole);

        // The name of a folder: the file cannot be opened.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
        QString failure;
        QVERIFY(!exportTo(folder.filePath(QStringLiteral("folder.csv")), &failure));
        QVERIFY(!failure.isEmpty());
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.csv"))).isDir());

        constexpr int AtOnce = 4;
        std::array<bool, AtOnce> written{};
        std::vector<std::thread> exports;
        for (int e = 0; e < AtOnce; ++e) {
            exports.emplace_back([&, e] {
                written[size_t(e)] = exportTo(folder.filePath(QStringLiteral("at-once-%1.csv").arg(e)));
            });
        }
        for (std::thread &thread : exports)
            thread.join();
        for (int e = 0; e < AtOnce; ++e) {
            QVERIFY2(written[size_t(e)], qPrintable(QString::number(e)));
            QVERIFY2(readAll(folder.filePath(QStringLiteral("at-once-%1.csv").arg(e))) == whole,
                     qPrintable(QString::number(e)));
        }

        QVERIFY(QFile::remove(path));
        QVERIFY(exportTo(path));
        QVERIFY(readAll(path) == whole);
    }

    void workerThreadExportsWhatWasSet()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("logged.csv"));
        LoggerExportCsvTask task;
        QSignalSpy finished(&task, &LoggerExportCsvTask::loggerExportCsvFinished);
        LoggedDataType values = oneRow({channel(5, QStringLiteral("T1"), UNIT_NONE, 0)}, {7});
        task.setExport(values, {}, {}, {}, path, false, QLatin1Char(';'));
        values.clear(); // the task holds its own copy
        task.start();
        QVERIFY(task.wait(10000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(readAll(path), Bom + QByteArray("Date;Time;T1;\n2024-03-01;09:00:00;7;\n"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestLoggerExportCsv)
#include "tst_loggerexportcsv.moc"
