// The measurement table of a report: the date text from Time, Date, Fuel and
// time stamps, the statistics layouts of a data provider, the type column,
// dataset entries, and the header parameters written with the table.
#include "ReportDataTestFiles.h"
#include "TestEnvironment.h"
#include "device/FakeMeasuringDevice.h"
#include "xml/XmlLint.h"

#include "core/applet/DataProvider.h"
#include "core/measurement/Units.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QLocale>
#include <QTemporaryDir>

using namespace Tamvorin;
using namespace ReportDataTest;
using TamvorinTest::FakeMeasuringDevice;
using TamvorinTest::XmlLint;

namespace {

// The headers in these tests carry other times, 10:20:00 or 10:17:30, so a date cell shows whether
// it came from a value's time stamp or from the header.
const QDateTime Start(QDate(2024, 7, 9), QTime(10, 15, 30));
const QString Serial = QStringLiteral("06-46-00003");
const QString Title = QStringLiteral("Flue gas");
const QString MeasurementRows = QStringLiteral("//datasource[@id='MeasurementData']/row");

// The entities in this order (keys 0, 1, ...).
MeasurementEntityMultiMap inOrder(const QList<MeasurementEntity> &entities)
{
    // The map iterates by ascending key, so the running index keeps the list's order. The date
    // tests depend on that, since the same entities in another order give another date text.
    MeasurementEntityMultiMap map;
    for (int i = 0; i < entities.size(); ++i)
        map.insert(i, entities.at(i));
    return map;
}

// Derives the name from the id, so value(10, ...) appears as "Value 10:" in its row. Without a
// time argument the stamp is a null QDateTime, which the table shows as an empty date.
MeasurementEntity value(int id, const QString &text, const QDateTime &time = QDateTime())
{
    return entity(id, text, QStringLiteral("Value %1").arg(id), QStringLiteral("Analyser"), UNIT_REL_percent, time);
}

// Formats with the system locale and not with the default one, so QLocale::setDefault() does not
// affect this text. The held moment further down is built with the default locale instead.
QString shortDateTime(const QDateTime &time)
{
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

// A data provider on a fake instrument that has logged two passes of
// `count` values, so that every value has an average, a minimum and a maximum.
struct ProviderRig
{
    // Device and logging are set before the first delivery, so both passes enter the statistics.
    // At position 0 the samples are 1.25 and 3.50: the minimum is 1.25, the maximum 3.50 and the
    // mean 2.375, while the shown value is the latest, 3.50. Each further position lies 1 higher,
    // so position 1 has 2.25 and 4.50.
    explicit ProviderRig(int count = 1, bool sameName = false)
    {
        provider.onDeviceChanged(&device);
        provider.setStatisticsLogging(true);
        device.deliver(pass(count, sameName, 1.25, 0));
        device.deliver(pass(count, sameName, 3.5, 1000));
    }

    static QList<MeasurementEntity> pass(int count, bool sameName, double first, int ms)
    {
        QList<MeasurementEntity> entities;
        for (int position = 0; position < count; ++position) {
            MeasurementEntity e = TamvorinTest::measuredEntity(10 + position, position,
                                                               QString::number(first + position, 'f', 2),
                                                               Start.addMSecs(ms));
            // Gives all positions one channel name while their ids stay different, which is what
            // the test of repeated channels needs.
            if (sameName)
                e.description.name = QStringLiteral("Pressure");
            entities.append(e);
        }
        return entities;
    }

    // The statistic cells the table shows for the shown value at `position`.
    QStringList pair(int position, const char *abbreviation) const
    {
        // The position counts through the shown values in map order and has to be below their
        // number. The texts come from the provider's own functions, so this helper checks where a
        // statistic stands and how it is labelled, not how it is calculated; the locale test below
        // compares with fixed numbers.
        const MeasurementEntity e = provider.displayData().values().at(position);
        const QString unit = QLatin1Char(' ') + unitSymbol(e.description.unit);
        const QString name = e.description.name + QLatin1Char(' ') + QLatin1String(abbreviation) + QLatin1Char(':');
        if (qstrcmp(abbreviation, "avg.") == 0)
            return { name, provider.averageValueText(e) + unit };
        if (qstrcmp(abbreviation, "min.") == 0)
            return { name, provider.minimumValueText(e) + unit };
        // Anything other than "avg." or "min." ends here and is taken as the maximum.
        return { name, provider.maximumValueText(e) + unit };
    }

    // Declared before the provider, which is given its address, and therefore destroyed after it.
    FakeMeasuringDevice device;
    DataProvider provider;
};

} // namespace

class tst_MeasurementReportTable : public QObject
{
    Q_OBJECT

private:
    // Holds the working copies of the report template; the directory and its files go when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // One controller serves all test functions, so a table must not depend on the tables built
    // before it.
    ReportXmlDataController m_controller;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Runs before the other test functions. A failure here makes Qt Test skip all of them,
    // including those that read no XML.
    void initTestCase() { QVERIFY2(XmlLint::isAvailable(), "xmllint is missing: scripts/setup.sh installs libxml2-utils"); }

    // Id 2 is the time, id 1 the date and id 67 the fuel. Time and date only feed the date text
    // and make no row, which is why the lists of dates are shorter than the lists of entities.
    void dateTextFollowsTheDatePhases_data()
    {
        QTest::addColumn<QList<MeasurementEntity>>("entities");
        QTest::addColumn<QString>("headerDate");
        QTest::addColumn<QString>("headerTime");
        QTest::addColumn<QStringList>("dates"); // the date cell of every row

        const QDateTime later = Start.addSecs(60);
        // The date comes second but is put in front: 10:15:30 followed by 09.07.24 gives "09.07.24
        // 10:15:30" for both value rows.
        QTest::newRow("time, then date") << QList<MeasurementEntity>{ entity(2, "10:15:30"), entity(1, "09.07.24"),
                                                                      value(10, "7.5"), value(11, "9.1") }
                                         << "" << "" << QStringList{ "09.07.24 10:15:30", "09.07.24 10:15:30" };
        QTest::newRow("date before time does not count")
            << QList<MeasurementEntity>{ entity(1, "01.01.24"), entity(2, "10:15"), value(10, "7.5") } << "" << ""
            << QStringList{ "10:15" };
        // The first value row ends the phase in which a date is accepted. The late date changes
        // nothing and makes no row either, so four entities give two rows.
        QTest::newRow("date after a row does not count")
            << QList<MeasurementEntity>{ entity(2, "10:15"), value(10, "7.5"), entity(1, "01.01.24"), value(11, "9.1") }
            << "" << "" << QStringList{ "10:15", "10:15" };
        // The first row's stamp is kept for the rows after it. The second value is 60 seconds
        // younger, which would show even in a short format that has no seconds.
        QTest::newRow("time stamp of the first row")
            << QList<MeasurementEntity>{ value(10, "7.5", Start), value(11, "9.1", later) } << "" << ""
            << QStringList{ shortDateTime(Start), shortDateTime(Start) };
        // The first row decides even when it has no stamp: the text stays empty and the stamp of
        // the second row is not taken up.
        QTest::newRow("first row without time stamp")
            << QList<MeasurementEntity>{ value(10, "7.5"), value(11, "9.1", later) } << "" << ""
            << QStringList{ "", "" };
        // The fuel makes a row of its own and sets the header's date and time for itself and the
        // rows below, ahead of their own time stamps.
        QTest::newRow("fuel takes the header's date")
            << QList<MeasurementEntity>{ entity(67, "Natural gas", "Fuel", "Analyser"), value(10, "7.5", Start) }
            << "09.07.24" << "10:20:00" << QStringList{ "09.07.24 10:20:00", "09.07.24 10:20:00" };
        // The change takes effect from the fuel onwards; the row already made keeps the date of
        // its stamp.
        QTest::newRow("fuel after a time stamp row")
            << QList<MeasurementEntity>{ value(10, "7.5", Start), entity(67, "Oil", "Fuel", "Analyser") }
            << "09.07.24" << "10:20:00" << QStringList{ shortDateTime(Start), "09.07.24 10:20:00" };
        // Without a header date the fuel counts as the first row. It has no stamp, so the text is
        // fixed as empty and the stamp of the next value comes too late.
        QTest::newRow("fuel without header date is a value")
            << QList<MeasurementEntity>{ entity(67, "Oil", "Fuel", "Analyser"), value(10, "7.5", Start) } << ""
            << "10:20:00" << QStringList{ "", "" };
    }

    void dateTextFollowsTheDatePhases()
    {
        QFETCH(QList<MeasurementEntity>, entities);
        QFETCH(QString, headerDate);
        QFETCH(QString, headerTime);
        QFETCH(QStringList, dates);
        DeviceData header;
        // With an empty date the header is not filled at all, so the time given in the last data
        // row does not reach it.
        if (!headerDate.isEmpty())
            fillHeader(header, "R2", "3.04", "01.02.2024", Serial, headerDate, headerTime);
        // Without a provider the rows come from the map that is passed in.
        const QList<QStringList> rows = m_controller.measurementTableRows(nullptr, inOrder(entities), &header, Title);
        QStringList dateCells;
        for (const QStringList &row : rows) {
            // Checks the length before the date cell is used, because the report's data source has
            // seven columns.
            QCOMPARE(row.size(), 7);
            dateCells.append(row.at(1));
        }
        QCOMPARE(dateCells, dates);
    }

    // Checks whole rows at once: type, date, serial number, then two pairs of name and value. The
    // date cells stay empty although the header has a date, since there is no time, no fuel and no
    // time stamp to bring one in.
    void valuesMakeRowsOfSevenCells()
    {
        DeviceData header;
        // The serial number has two parts. The title "Pressure 333-00000" shares its number with
        // the second part and gets the report title in front; "Temperature 444-00000" does not and
        // stands alone in the type column.
        fillHeader(header, "R2", "3.04", "01.02.2024", QStringLiteral("A10-00001_333-00000"), "09.07.24", "10:20:00");
        MeasurementEntity noUnit = value(12, "5.0");
        // Without a unit the separating blank remains, so the cell reads "5.0 " with a blank at
        // its end.
        noUnit.description.unit = UNIT_NONE;
        MeasurementEntity noName = value(13, "1");
        // Without a name the name cell stays empty and has no colon either, while the value keeps
        // its unit.
        noName.description.name.clear();
        noName.description.title = QStringLiteral("Other");
        // The dataset entry shows its value, "Heating system", in the name cell, and the sub entry
        // shows its name there; neither gets a colon or a value. With its empty title the dataset
        // falls back to the report title alone.
        const QList<MeasurementEntity> entities{
            entity(256, "Heating system", "Dataset", ""),
            entity(257, "", "Sub entry 1", "Pressure 333-00000"),
            entity(10, "12.5", "Pressure", "Pressure 333-00000", UNIT_PRESSURE_hPa),
            entity(11, "21.0", "Temperature", "Temperature 444-00000", UNIT_TEMP_celsius),
            noUnit,
            noName,
        };
        const QString s = QStringLiteral("A10-00001_333-00000");
        const QList<QStringList> expected{
            { Title, "", s, "Heating system", "", "", "" },
            { Title + " Pressure 333-00000", "", s, "Sub entry 1", "", "", "" },
            { Title + " Pressure 333-00000", "", s, "Pressure:", "12.5 hPa", "", "" },
            { "Temperature 444-00000", "", s, "Temperature:", "21.0 °C", "", "" },
            { "Analyser", "", s, "Value 12:", "5.0 ", "", "" },
            { "Other", "", s, "", "1 %", "", "" },
        };
        QCOMPARE(m_controller.measurementTableRows(nullptr, inOrder(entities), &header, Title), expected);
        // No entities give no rows at all, not a single blank one.
        QCOMPARE(m_controller.measurementTableRows(nullptr, {}, &header, Title), QList<QStringList>());
    }

    // The first statistic switched on, in the order average, minimum, maximum, goes into the main
    // row. A single further one goes into the right half of the continuation row behind two blank
    // cells. With all three on, the minimum takes the left half and the maximum the right.
    void statisticsTakeTheirLayout_data()
    {
        QTest::addColumn<bool>("average");
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<QStringList>("mainRow");         // its columns 6 and 7, by statistic
        QTest::addColumn<QStringList>("continuationRow"); // its columns 4 to 7; empty: none
        QTest::newRow("none") << false << false << false << QStringList() << QStringList();
        QTest::newRow("average") << true << false << false << QStringList{ "avg." } << QStringList();
        QTest::newRow("minimum") << false << true << false << QStringList{ "min." } << QStringList();
        QTest::newRow("maximum") << false << false << true << QStringList{ "max." } << QStringList();
        QTest::newRow("average, minimum") << true << true << false << QStringList{ "avg." }
                                          << QStringList{ "", "min." };
        QTest::newRow("average, maximum") << true << false << true << QStringList{ "avg." }
                                          << QStringList{ "", "max." };
        QTest::newRow("minimum, maximum") << false << true << true << QStringList{ "min." }
                                          << QStringList{ "", "max." };
        QTest::newRow("all three") << true << true << true << QStringList{ "avg." } << QStringList{ "min.", "max." };
    }

    void statisticsTakeTheirLayout()
    {
        QFETCH(bool, average);
        QFETCH(bool, minimum);
        QFETCH(bool, maximum);
        QFETCH(QStringList, mainRow);
        QFETCH(QStringList, continuationRow);
        ProviderRig rig;
        // The visible lists are indexed by position; the rig shows one value, so one entry each is
        // enough.
        rig.provider.setAverageVisibleList({ average });
        rig.provider.setMinimumVisibleList({ minimum });
        rig.provider.setMaximumVisibleList({ maximum });
        DeviceData header;
        fillHeader(header, "R2", "3.04", "01.02.2024", Serial, "09.07.24", "10:20:00");

        // Turns each statistic into its name and value cell, and an empty entry into two blank
        // cells. The continuation list { "", "min." } thus gives four cells, which fill columns 4
        // to 7.
        const auto cells = [&](const QStringList &statistics) {
            QStringList result;
            for (const QString &statistic : statistics)
                result << (statistic.isEmpty() ? QStringList{ "", "" } : rig.pair(0, qPrintable(statistic)));
            return result;
        };
        const MeasurementEntity shown = rig.provider.displayData().first();
        const QString date = shortDateTime(shown.dateTime);
        // Type, date and serial, the value pair and one statistic pair add up to seven cells.
        // Without statistics the last pair is blank but still there. The date is the value's own
        // stamp: the header has a date too, but no fuel brings it in.
        QList<QStringList> expected{ QStringList{ "Module", date, Serial, "Value 0:", "3.50 " + unitSymbol(3) }
                                     + (mainRow.isEmpty() ? QStringList{ "", "" } : cells(mainRow)) };
        // The continuation row repeats type, date and serial, so it has seven cells like the main
        // row.
        if (!continuationRow.isEmpty())
            expected.append(QStringList{ "Module", date, Serial } + cells(continuationRow));

        // The map is empty because the values come from the provider this time.
        const QList<QStringList> rows = m_controller.measurementTableRows(&rig.provider, {}, &header, Title);
        QCOMPARE(rows, expected);
        // Every statistic text is there: none of them is empty.
        for (const QStringList &row : rows) {
            // Visits the value cells at index 4 and 6, each with its label one index before. A
            // label without a number, or a number without a label, fails here.
            for (int column = 4; column < 7; column += 2)
                QVERIFY(row.at(column).isEmpty() == row.at(column - 1).isEmpty());
        }
    }

    // Two values of one channel name: the second has no main row of its own
    // and no minimum, only its maximum when that is switched on at its position.
    void repeatedChannelShowsOnlyItsMaximum_data()
    {
        // The lists go by position, so { false, true } asks for the maximum of the second value
        // only.
        QTest::addColumn<QList<bool>>("maximum");
        QTest::addColumn<QList<int>>("maximumRows"); // positions whose maximum has a row
        QTest::newRow("maximum at the second") << QList<bool>{ false, true } << QList<int>{ 1 };
        QTest::newRow("no maximum") << QList<bool>{ false, false } << QList<int>();
        QTest::newRow("maximum at both") << QList<bool>{ true, true } << QList<int>{ 0, 1 };
    }

    void repeatedChannelShowsOnlyItsMaximum()
    {
        QFETCH(QList<bool>, maximum);
        QFETCH(QList<int>, maximumRows);
        ProviderRig rig(2, true);
        // The minimum is switched on at both positions, but just the first one is expected in the
        // table: the second value has the same channel name and gets no main row to carry it.
        rig.provider.setMinimumVisibleList({ true, true });
        rig.provider.setMaximumVisibleList(maximum);
        // Left unfilled, which is why the serial number cells are empty in the expected rows.
        DeviceData header;
        const QString date = shortDateTime(rig.provider.displayData().first().dateTime);
        QList<QStringList> expected{ QStringList{ "Module", date, "", "Pressure:", "3.50 " + unitSymbol(3) }
                                     + rig.pair(0, "min.") };
        // A maximum follows in a continuation row whose left pair is blank. With { true, true }
        // that makes three rows: the main row, the maximum of position 0 (3.50) and that of
        // position 1 (4.50).
        for (int position : maximumRows)
            expected.append(QStringList{ "Module", date, "", "", "" } + rig.pair(position, "max."));
        QCOMPARE(m_controller.measurementTableRows(&rig.provider, {}, &header, Title), expected);
    }

    // A German report writes every number with the decimal comma: the value
    // the instrument sent as "163.40" as well as its statistics, whatever the
    // locale the provider was made in; the average is that of both samples.
    void reportNumbersFollowTheReportsLocale()
    {
        // A default-constructed QLocale is the current default, kept here so that it can be put
        // back.
        const QLocale previous;
        QLocale::setDefault(QLocale::c());
        FakeMeasuringDevice device;
        DataProvider provider; // made in another locale than the report's
        provider.onDeviceChanged(&device);
        provider.setStatisticsLogging(true);
        device.deliver({ TamvorinTest::measuredEntity(10, 0, QStringLiteral("161.00"), Start) });
        device.deliver({ TamvorinTest::measuredEntity(10, 0, QStringLiteral("163.40"), Start.addSecs(1)) });
        provider.setAverageVisibleList({ true });
        provider.setMinimumVisibleList({ true });
        provider.setMaximumVisibleList({ true });
        DeviceData header;

        // Switched only after the provider was made and both samples were delivered, so the comma
        // can only come from writing the table.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QList<QStringList> rows = m_controller.measurementTableRows(&provider, {}, &header, Title);
        // Put back before the first comparison: a failing QCOMPARE returns at once and would leave
        // the German locale to the tests that follow.
        QLocale::setDefault(previous);
        const QString unit = QLatin1Char(' ') + unitSymbol(3);
        QCOMPARE(rows.size(), 2);
        // The average is (161.00 + 163.40) / 2 = 162.20. mid(3) drops type, date and serial, so
        // only the two pairs are compared.
        QCOMPARE(rows.at(0).mid(3), (QStringList{ "Value 0:", "163,40" + unit, "Value 0 avg.:", "162,20" + unit }));
        QCOMPARE(rows.at(1).mid(3),
                 (QStringList{ "Value 0 min.:", "161,00" + unit, "Value 0 max.:", "163,40" + unit }));
    }

    // Texts that are no plain numbers, and values without unit that are not
    // measured (versions, names), stay as the instrument sent them.
    void reportValueTextsThatAreNoQuantitiesStay()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A text that looks like a number but has no unit: it has to stay "2.10", followed by the
        // separating blank.
        MeasurementEntity version = entity(20, "2.10", "Version", "Analyser");
        MeasurementEntity negative = value(21, "-0.14");
        MeasurementEntity word = value(22, "Heizöl");
        // A valid number, but not written plainly; it stays as sent and still gets its unit.
        MeasurementEntity exponent = value(23, "1e3");
        // Neither a provider nor a header is passed; the table has to manage with the map alone.
        const QList<QStringList> rows =
            m_controller.measurementTableRows(nullptr, inOrder({ version, negative, word, exponent }), nullptr, Title);
        // Restored before the comparison for the same reason as in the test above.
        QLocale::setDefault(previous);
        QStringList cells;
        for (const QStringList &row : rows)
            cells.append(row.at(4));
        const QString percent = QLatin1Char(' ') + unitSymbol(UNIT_REL_percent);
        QCOMPARE(cells, (QStringList{ "2.10 ", "-0,14" + percent, "Heizöl" + percent, "1e3" + percent }));
    }

    // After the stop the values are held, while the instrument's clock goes
    // on: a report made two minutes later carries the values and the moment
    // of the recording, in its rows (the fuel takes the header's date) and in
    // its date parameter.
    void heldValuesAreReportedAsOfTheirMoment()
    {
        // The controller writes into an existing report data file, so each test works on a copy of
        // the template.
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("held.xml")));
        FakeMeasuringDevice device;
        DataProvider provider;
        provider.onDeviceChanged(&device);
        // The fuel is what makes the rows take the header's date, so it shows whether the held
        // moment also wins over the header.
        MeasurementEntity fuel = TamvorinTest::measuredEntity(67, 0, QStringLiteral("Oil"), Start);
        fuel.description.name = QStringLiteral("Fuel");
        device.deliver({ fuel, TamvorinTest::measuredEntity(10, 1, QStringLiteral("163.40"), Start) });
        // Set after the first delivery, so the values of 10:15:30 are the ones held.
        provider.setHold(true); // the stop at 10:15:30

        const QDateTime later = Start.addSecs(120);
        fuel.dateTime = later;
        device.deliver({ fuel, TamvorinTest::measuredEntity(10, 1, QStringLiteral("170.00"), later) });
        DeviceData header; // the instrument's header goes on with its clock
        // Two minutes past the stop. If this time showed up in the report, the values of 10:15:30
        // would carry a moment at which they were not measured.
        fillHeader(header, "R2", "3.04", "01.02.2024", Serial, "09.07.24", "10:17:30");

        m_controller.writeProviderMeasurementReportData(&provider, &header, file, Title);
        // The held moment is a QDateTime and is written in the short format of the default locale,
        // date and time joined by a blank. The header's date is passed on as the text the
        // instrument sent.
        const QLocale locale;
        const QString moment = locale.toString(Start.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + locale.toString(Start.time(), QLocale::ShortFormat);
        QCOMPARE(XmlLint::texts(file, QStringLiteral("/NCReportData/parameters/d[@id='MEAS_DATE_FIELD']")),
                 QStringList{ moment });
        // Two rows, the fuel and the value. The fuel's date cell has to show the held moment too,
        // although the fuel otherwise takes the header's date.
        const QList<QStringList> rows = XmlLint::rows(file, MeasurementRows);
        QCOMPARE(rows.size(), 2);
        for (const QStringList &row : rows)
            QCOMPARE(row.at(1), moment);
        // The held 163.40, not the 170.00 delivered during the hold.
        QCOMPARE(rows.at(1).at(4), "163.40 " + unitSymbol(3));
        // The header itself is the instrument's: only the report keeps the moment.
        QCOMPARE(header.measTime(), QStringLiteral("10:17:30"));

        // Released, the report follows the instrument again.
        provider.setHold(false);
        // Writes to the same file again. Exactly one date text is expected afterwards, so the
        // parameter has to be replaced and not added a second time.
        m_controller.writeProviderMeasurementReportData(&provider, &header, file, Title);
        QCOMPARE(XmlLint::texts(file, QStringLiteral("/NCReportData/parameters/d[@id='MEAS_DATE_FIELD']")),
                 QStringList{ "09.07.24 10:17:30" });
    }

    void reportDataFileGetsHeaderAndTable()
    {
        const QString file = copyOf(DataTemplateResource, path(QStringLiteral("report.xml")));
        ProviderRig rig(3);
        // Position 0 shows average and maximum and needs two rows; position 1 only its maximum and
        // position 2 only its average, one row each. That makes the four rows counted below.
        rig.provider.setAverageVisibleList({ true, false, true });
        rig.provider.setMaximumVisibleList({ true, true, false });
        DeviceData header;
        fillHeader(header, "PELVANTIX R2", "3.04", "01.02.2024", Serial, "09.07.24", "10:20:00");

        m_controller.writeProviderMeasurementReportData(&rig.provider, &header, file, Title);
        QCOMPARE(XmlLint::problems(file), QString());
        const QString parameters = QStringLiteral("/NCReportData/parameters/d[@id='%1']");
        // The title is stored with a blank at its end. DEVICE_FWDATE holds the label and
        // DEVICE_FWDATE_FIELD the date itself, so the two must not be mixed up.
        const QList<QPair<QString, QString>> expected{
            { "HEADER_TITLE_FIELD", "Flue gas " }, { "DEVICE_TYPE_FIELD", "PELVANTIX R2" },
            { "DEVICE_FWVERS_FIELD", "3.04" }, { "DEVICE_FWDATE_FIELD", "01.02.2024" },
            { "DEVICE_SERIAL_FIELD", Serial }, { "MEAS_DATE_FIELD", "09.07.24 10:20:00" },
            { "DEVICE_FWDATE", "Firmware date:" }, { "HEADER_MEASUREMENT", "Measurements" },
        };
        // Comparing with a list of one text also proves that each parameter occurs just once in
        // the file.
        for (const auto &parameter : expected)
            QCOMPARE(XmlLint::texts(file, parameters.arg(parameter.first)), QStringList{ parameter.second });
        // The rows read back from the file have to equal the table built directly, so nothing is
        // lost or altered on the way through the XML.
        QCOMPARE(XmlLint::rows(file, MeasurementRows),
                 m_controller.measurementTableRows(&rig.provider, {}, &header, Title));
        QCOMPARE(XmlLint::rows(file, MeasurementRows).size(), 4);

        // An empty title leaves the stored one; no values leave the columns only.
        m_controller.writeMeasurementReportData({}, &header, file, QString());
        QCOMPARE(XmlLint::texts(file, parameters.arg("HEADER_TITLE_FIELD")), QStringList{ "Flue gas " });
        QCOMPARE(XmlLint::select(file, MeasurementRows).size(), 0);
        // The seven columns match the seven cells of a row and have to survive an empty table.
        QCOMPARE(XmlLint::select(file, QStringLiteral("//datasource[@id='MeasurementData']/columns/column")).size(), 7);
        QCOMPARE(XmlLint::problems(file), QString());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_MeasurementReportTable)
#include "tst_measurementreporttable.moc"
