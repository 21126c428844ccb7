/*
 * Checks the validation table of the settings: how csv lines become steps and values, how cells
 * and step counts are edited, and how the content goes out again as csv rows, transmission text
 * and a binary record. Bytes run through csvLines and fill into setCsvData, and the results are
 * read back through the model interface or the export methods. Several tests take the shipped
 * table from the Qt resources, so an edit of that csv changes the numbers expected here; the
 * others hand in small tables of their own.
 */
#include "TestEnvironment.h"

#include "core/device/m6150/settings/DeviceSettingServiceDate.h"
#include "core/device/m6150/settings/DeviceSettingsValidationValues.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

using namespace Tamvorin;

namespace {
const QString ShippedTable = QStringLiteral(":/core/device/m6150/settings/supporting/devicevalidationvalues.csv");

// The file's lines as the program's reader gives them: LF removed (a CR stays in
// the last field), lines of at most one character skipped, split at ";".
QList<QStringList> csvLines(const QByteArray &bytes)
{
    QList<QStringList> lines;
    for (const QByteArray &line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line);
        // An empty CRLF line is a lone CR here, one character long, and is dropped like the empty
        // piece after a final LF.
        if (text.size() > 1)
            lines.append(text.split(QLatin1Char(';')));
    }
    return lines;
}

// Gives an empty array when the resource cannot be opened; csvLines then yields no lines and the
// comparisons in the tests fail, not the read itself.
QByteArray shippedBytes()
{
    QFile file(ShippedTable);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table as the settings object fills it: a three-field first line is the step line.
void fill(DeviceSettingsValidationValues &table, QList<QStringList> lines)
{
    QStringList stepLine;
    // The width alone decides. A header for two value columns also has three fields and would be
    // taken for the step line, so small test tables need another width.
    if (!lines.isEmpty() && lines.first().size() == 3)
        stepLine = lines.takeFirst();
    table.setCsvData(lines, stepLine);
}

QString byteString(const QByteArray &bytes, int from, int count)
{
    return QString::fromLatin1(bytes.mid(from, count).toHex(' ')).toUpper();
}
} // namespace

class TestDeviceSettingsValidationValues : public QObject
{
    Q_OBJECT
private slots:
    void shippedTableHasSevenStepsOfTenValues()
    {
        DeviceSettingsValidationValues table;
        // Attached before the table is filled, so that the change from empty to filled is watched
        // too; broken model rules are reported as test failures.
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(table, csvLines(shippedBytes()));
        QCOMPARE(table.rowCount(), 7);
        QCOMPARE(table.columnCount(), 10);
        QCOMPARE(table.gasSteps(), QStringLiteral("5"));
        QCOMPARE(table.pressureSteps(), QStringLiteral("7"));
        QCOMPARE(table.temperatureSteps(), QStringLiteral("6\r")); // the reader leaves the CR
        // The labels count from 1, while the step field in the csv counts from 0.
        for (int row = 0; row < 7; ++row)
            QCOMPARE(table.headerData(row, Qt::Vertical).toString(), QStringLiteral("Step %1").arg(row + 1));
        // The header's first field, "Step", gets no column: section 0 shows field 1, and eleven
        // fields make ten columns.
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("O2 ref (%)"));
        QCOMPARE(table.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Tair ref (degC)\r"));
        QVERIFY(!table.headerData(10, Qt::Horizontal).isValid());
        QVERIFY(!table.headerData(7, Qt::Vertical).isValid());
        QVERIFY(!table.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
        QCOMPARE(table.data(table.index(1, 0)).toString(), QStringLiteral("4.2"));
        // Column 7 is field 8 of the line, because field 0 holds the step number.
        QCOMPARE(table.data(table.index(6, 7), Qt::EditRole).toString(), QStringLiteral("130"));
        QCOMPARE(table.data(table.index(6, 2)).toString(), QString());
        QVERIFY(!table.data(table.index(1, 0), Qt::ToolTipRole).isValid());
    }

    void firstLineWithoutThreeFieldsIsTheHeader()
    {
        DeviceSettingsValidationValues table;
        // Set beforehand to show that a table without step line leaves the counts alone: the 2
        // stays and no change is signalled.
        table.setGasSteps(QStringLiteral("2"));
        QSignalSpy gas(&table, &DeviceSettingsValidationValues::gasStepsChanged);
        fill(table, {{"Step", "O2", "CO", "NO"}, {"0", "1.0", "100", "50"}});
        QVERIFY(table.stepLine().isEmpty());
        QCOMPARE(table.gasSteps(), QStringLiteral("2"));
        QCOMPARE(gas.count(), 0);
        QCOMPARE(table.header(), (QStringList{"Step", "O2", "CO", "NO"}));
        QCOMPARE(table.rowCount(), 1);
    }

    void emptyAndShortRows()
    {
        DeviceSettingsValidationValues table;
        QCOMPARE(table.columnCount(), 0);
        fill(table, {{"Step", "A", "B", "C"}, {"0", "1", "2", "3"}, {"1", "4"}});
        // The header sets the width, 4 - 1 = 3. Column 2 of the short row therefore has a valid
        // index but no cell behind it: it needs field 3, and the row ends at field 1.
        QCOMPARE(table.columnCount(), 3);
        QVERIFY(!table.data(table.index(1, 2)).isValid());
        QVERIFY(!table.setData(table.index(1, 2), QStringLiteral("9")));
        fill(table, {});
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.columnCount(), 0);
    }

    void editingACellAnnouncesItWithTheGivenRole()
    {
        DeviceSettingsValidationValues table;
        fill(table, csvLines(shippedBytes()));
        QSignalSpy changed(&table, &DeviceSettingsValidationValues::dataChanged);
        // The number is kept as text, and the signal must name the role passed in, not a fixed
        // one.
        QVERIFY(table.setData(table.index(2, 1), 1600, Qt::DisplayRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), table.index(2, 1));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::DisplayRole});
        QCOMPARE(table.data(table.index(2, 1)).toString(), QStringLiteral("1600"));
        // Emptying an existing cell is a valid edit, unlike writing to a cell the row does not
        // have.
        QVERIFY(table.setData(table.index(2, 1), QString()));
        QCOMPARE(table.data(table.index(2, 1)).toString(), QString());
        QVERIFY(table.flags(table.index(0, 0)).testFlag(Qt::ItemIsEditable));
    }

    void linesForWritingCarryTheCurrentStepCounts()
    {
        DeviceSettingsValidationValues table;
        fill(table, csvLines(shippedBytes()));
        table.setPressureSteps(QStringLiteral("6"));
        const QList<QStringList> rows = table.toCsvRows();
        QCOMPARE(table.stepLine(), (QStringList{"5", "6", "6\r"}));
        // The header and seven steps; the step line is not among them and has to be taken from
        // stepLine().
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.first().first(), QStringLiteral("Step"));
        QCOMPARE(rows.at(7), (QStringList{"6", "", "", "", "", "", "", "", "130", "", "\r"}));
    }

    void validationTextListsEveryStep()
    {
        DeviceSettingsValidationValues table;
        fill(table, csvLines(shippedBytes()));
        const QString text = table.transmissionText(180);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // One line for the counts and seven for the steps. A line end after the last step would
        // make split() give a ninth, empty piece.
        QCOMPARE(lines.size(), 8);
        // The number passed in, the number of rows, then the step line's fields as they stand, CR
        // included.
        QCOMPARE(lines.at(0), QStringLiteral("Validation-Steps;180;7;5;7;6\r"));
        QCOMPARE(lines.at(1), QStringLiteral("Validation-Data;0;0.0;150;;;;;;0;0;0\r"));
        QCOMPARE(lines.at(7), QStringLiteral("Validation-Data;6;;;;;;;;130;;\r"));
    }

    void validationTextWithoutStepLine()
    {
        DeviceSettingsValidationValues table;
        QList<QStringList> lines = csvLines(shippedBytes());
        // Now the header with its eleven fields comes first, so fill() finds no step line.
        lines.removeFirst();
        fill(table, lines);
        QVERIFY(table.transmissionText(180).startsWith(QStringLiteral("Validation-Steps;180;7;\n")));
    }

    void validationRecordOfStepOne()
    {
        DeviceSettingsValidationValues table;
        fill(table, csvLines(shippedBytes()));
        DeviceSettingServiceDate serviceDate;
        const QByteArray record = table.validationBeaconRecord(&serviceDate, QStringLiteral("AB"), 180, 1);
        QCOMPARE(record.size(), 30);
        QCOMPARE(quint8(record.at(0)), quint8(0x46));
        QCOMPARE(int(record.at(1)), 18);
        QCOMPARE(int(record.at(2)), 0);
        // Ten times the 4.2 in the first column of row 1, just as the 18 above is a tenth of the
        // 180 passed in.
        QCOMPARE(int(record.at(3)), 42);
        QCOMPARE(int(record.at(4)), 7); // no service place
        // The two characters are filled up with a zero byte to three.
        QCOMPARE(byteString(record, 5, 3), QStringLiteral("41 42 00"));
        QCOMPARE(byteString(record, 8, 4), QStringLiteral("75 06 58 02"));
        QCOMPARE(byteString(record, 12, 2), QStringLiteral("E8 03"));
        // Read low byte first, 20 03 is 800 and 10 27 is 10000. Bytes 12 to 23 equal the template
        // values in the next test, so a failure to fill them in would not show here.
        QCOMPARE(byteString(record, 14, 10), QStringLiteral("20 03 C8 00 10 27 C8 00 C8 00"));
        QCOMPARE(int(record.at(24)), 5);
        QCOMPARE(int(record.at(25)), 5);
        QCOMPARE(byteString(record, 26, 4), QStringLiteral("64 00 00 00"));
    }

    void validationRecordOfARowWithoutCells()
    {
        DeviceSettingsValidationValues table;
        fill(table, {{"Step", "O2"}, {"0"}});
        DeviceSettingServiceDate serviceDate;
        const QByteArray record = table.validationBeaconRecord(&serviceDate, QString(), 0, 0);
        // Without step line and cells the template values stand.
        QCOMPARE(byteString(record, 0, 28), QStringLiteral("46 00 00 00 07 00 00 00 12 00 90 01 E8 03 20 03 "
                                                           "C8 00 10 27 C8 00 C8 00 00 1E C8 00"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsValidationValues)
#include "tst_devicesettingsvalidationvalues.moc"
