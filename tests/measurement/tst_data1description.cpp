/*
 * Checks the table of value descriptions from two sides: the resource file and the records read
 * from it are compared with expectations written out here, and small made-up texts are given
 * straight to the parser. The resource tests get their table from readData1Descriptions, which
 * hands out one shared table, while the parser tests call parseData1Descriptions or read a file
 * from disk. The limit test depends on the pattern list, and a separate test proves that this list
 * names each id from 1 to 303 once. A changed row in the resource therefore has to be followed in
 * the limit patterns, in the category lists and in the sample rows that mention its id.
 */
#include "TestEnvironment.h"

#include "core/measurement/Data1Description.h"
#include "core/measurement/Data1DescriptionNames.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QFile>
#include <QRegularExpression>

#include <array>
#include <thread>
#include <vector>

using namespace Tamvorin;

namespace {

using Category = MeasurementValueDescription::MeasurementCategory;

// Both ends belong to the range, so a single id is written twice, as in {41, 41}.
struct IdRange
{
    int first;
    int last;
};

// "5 to 9, 12" style id lists, spelled as ranges.
QList<int> expand(std::initializer_list<IdRange> ranges)
{
    QList<int> ids;
    for (const IdRange &range : ranges) {
        // Ids are appended in the order the ranges are written, without sorting or removing
        // doubles: {{5, 5}, {7, 8}} gives 5, 7, 8. A range whose first id is above its last adds
        // nothing.
        for (int id = range.first; id <= range.last; ++id)
            ids.append(id);
    }
    return ids;
}

// One set of limits and the ids that share it. The name becomes the row name in the test output.
struct LimitPattern
{
    const char *name;
    QList<int> ids;
    // Minimum comes before maximum here, while a line of the table file has the maximum first: its
    // 100,0,21,0 is written {0, 100, 0, 21}.
    QList<double> limits; // boundaryMin, boundaryMax, alarmMin, alarmMax
};

// Used by the limit test and by the coverage test, so the list proved complete is the same one the
// limits are checked with. It is built at the first call and lives until the program ends, which
// keeps the returned reference valid.
const QList<LimitPattern> &limitPatterns()
{
    static const QList<LimitPattern> patterns = {
        {"all empty",
         expand({{1, 4}, {66, 82}, {115, 115}, {125, 129}, {172, 172}, {190, 190}, {195, 195}, {200, 202},
                 {208, 216}, {231, 231}, {238, 269}, {294, 295}}),
         {0, 0, 0, 0}},
        {"0..100, no alarm",
         expand({{22, 23}, {28, 30}, {32, 35}, {38, 40}, {43, 45}, {47, 49}, {51, 53}, {55, 57}, {112, 114},
                 {117, 118}, {132, 145}, {150, 157}, {159, 165}, {167, 169}, {176, 178}, {191, 192}, {217, 230},
                 {232, 237}, {271, 273}, {276, 278}, {280, 293}, {296, 303}}),
         {0, 100, 0, 0}},
        {"-100..100, no alarm",
         expand({{6, 6}, {8, 8}, {10, 10}, {13, 20}, {25, 25}, {85, 85}, {87, 87}, {89, 89}, {91, 91}, {94, 101},
                 {104, 111}, {121, 121}}),
         {-100, 100, 0, 0}},
        {"alarm 100",
         expand({{21, 21}, {36, 36}, {122, 124}, {131, 131}, {170, 171}, {182, 183}, {187, 189}, {207, 207}}),
         {0, 100, 0, 100}},
        {"alarm 2000",
         expand({{37, 37}, {42, 42}, {46, 46}, {50, 50}, {54, 54}, {59, 61}, {119, 119}, {166, 166}}),
         {0, 100, 0, 2000}},
        {"temperature alarm -50..1100",
         expand({{5, 5}, {7, 7}, {9, 9}, {24, 24}, {84, 84}, {86, 86}, {88, 88}, {90, 90}}),
         {-100, 100, -50, 1100}},
        {"alarm 5000", expand({{193, 194}, {196, 199}, {270, 270}, {275, 275}}), {0, 100, 0, 5000}},
        {"alarm 200", expand({{62, 64}, {203, 206}}), {0, 100, 0, 200}},
        {"alarm 20000", expand({{27, 27}, {58, 58}, {83, 83}, {147, 147}, {173, 173}, {175, 175}}),
         {0, 100, 0, 20000}},
        {"alarm 2", expand({{31, 31}, {65, 65}, {179, 179}, {274, 274}, {279, 279}}), {0, 100, 0, 2}},
        {"alarm 21", expand({{26, 26}, {146, 146}, {158, 158}, {174, 174}}), {0, 100, 0, 21}},
        {"alarm +-15000", expand({{11, 11}, {92, 92}, {102, 102}}), {-100, 100, -15000, 15000}},
        {"alarm +-150", expand({{12, 12}, {93, 93}, {103, 103}}), {-100, 100, -150, 150}},
        {"alarm +-10", expand({{184, 186}}), {-100, 100, -10, 10}},
        {"alarm 0..1100", expand({{120, 120}, {149, 149}}), {-100, 100, 0, 1100}},
        {"alarm 0.2", expand({{41, 41}}), {0, 100, 0, 0.2}},
        {"alarm 40", expand({{116, 116}}), {0, 100, 0, 40}},
        {"alarm 1000", expand({{130, 130}}), {0, 100, 0, 1000}},
        {"-100..100, alarm 150", expand({{148, 148}}), {-100, 100, 0, 150}},
        {"-100..100, alarm 40", expand({{180, 180}}), {-100, 100, 0, 40}},
        {"-100..100, alarm 144", expand({{181, 181}}), {-100, 100, 0, 144}},
    };
    return patterns;
}

// Reads the bytes as UTF-8, for units and names with characters outside ASCII.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The table every analyser value is described by: a wrong limit or category
// here shows up as a wrong scale or a missing value on the technician's screen.
class TestData1Description : public QObject
{
    Q_OBJECT
private slots:
    // The columns follow the fields of the record. The plain category numbers agree with the named
    // ones: 1 is Measured and 0 is None, which categoryOfEveryId expects for ids 5 and 172.
    void recordOfId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("expectedId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("category");
        QTest::addColumn<double>("boundaryMin");
        QTest::addColumn<double>("boundaryMax");
        QTest::addColumn<double>("alarmMin");
        QTest::addColumn<double>("alarmMax");

        QTest::newRow("26 O2") << 26 << 26 << "O2" << "Vol. %" << int(Category::MeasurementCategory_Measured)
                               << 0.0 << 100.0 << 0.0 << 21.0;
        // The literal is split before the C because C is a hexadecimal digit: written in one
        // piece, it would be taken into the escape that precedes it. The same goes for the d of
        // "dH" further down.
        QTest::newRow("5 temperature, negative lower limits")
                << 5 << 5 << "Temperature 1" << utf8("\xC2\xB0" "C") << 1 << -100.0 << 100.0 << -50.0 << 1100.0;
        QTest::newRow("1 date: empty limits read as 0, not the defaults")
                << 1 << 1 << "Date" << "" << int(Category::MeasurementCategory_Setting) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("172 empty id") << 172 << 172 << "" << "" << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        // A line made of commas alone has an empty id, which is read as 0. It is a real record
        // with limits of 0, unlike the default record of an unknown id.
        QTest::newRow("0 from the comma-only lines") << 0 << 0 << "" << "" << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("194 name, not its display name") << 194 << 194 << "CH4 max" << "ppm" << 1
                                                        << 0.0 << 100.0 << 0.0 << 5000.0;
        // A lookup that finds nothing returns a default record: id -1 with 0 to 100 for both the
        // boundary and the alarm limits. The id of -1 is what tells it apart from a row of the
        // table.
        QTest::newRow("304 unknown: default record") << 304 << -1 << "" << "" << 0 << 0.0 << 100.0 << 0.0 << 100.0;
        QTest::newRow("-1 unknown: default record") << -1 << -1 << "" << "" << 0 << 0.0 << 100.0 << 0.0 << 100.0;
        QTest::newRow("10040 extended ids are not in the table")
                << 10040 << -1 << "" << "" << 0 << 0.0 << 100.0 << 0.0 << 100.0;

        // Every field of a few rows, one per category and limit pattern.
        QTest::newRow("12 pressure hPa") << 12 << 12 << "Pressure" << "hPa" << 1 << -100.0 << 100.0 << -150.0 << 150.0;
        QTest::newRow("11 pressure Pa") << 11 << 11 << "Pressure" << "Pa" << 1
                                        << -100.0 << 100.0 << -15000.0 << 15000.0;
        QTest::newRow("41 fractional alarm") << 41 << 41 << "H2" << "Vol. %" << 1 << 0.0 << 100.0 << 0.0 << 0.2;
        QTest::newRow("66 setting with unit") << 66 << 66 << "O2 reference" << "Vol. %"
                                              << int(Category::MeasurementCategory_Setting) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("74 parameter") << 74 << 74 << "Measurement type" << ""
                                      << int(Category::MeasurementCategory_Parameter) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("113 name with en dash") << 113 << 113 << utf8("Poissoness index Cenelec \xE2\x80\x93 GIC")
                                               << "%" << 1 << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("132 CO referenced mg/kWh") << 132 << 132 << "CO referenced" << "mg/kWh" << 1
                                                  << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("148 draft annular gap") << 148 << 148 << "Draft annular gap" << "hPa" << 1
                                               << -100.0 << 100.0 << 0.0 << 150.0;
        QTest::newRow("171 volume m3") << 171 << 171 << "Volume" << utf8("m\xC2\xB3")
                                       << int(Category::MeasurementCategory_Setting) << 0.0 << 100.0 << 0.0 << 100.0;
        QTest::newRow("184 acceleration") << 184 << 184 << "Acceleration x-direction" << "g" << 1
                                          << -100.0 << 100.0 << -10.0 << 10.0;
        QTest::newRow("200 array") << 200 << 200 << "Pressure (data array)" << "Pa"
                                   << int(Category::MeasurementCategory_Array) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("240 header value") << 240 << 240 << "Device producer" << ""
                                          << int(Category::MeasurementCategory_Information) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("280 water hardness") << 280 << 280 << "Water hardness" << utf8("\xC2\xB0" "dH") << 1
                                            << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("303 last id") << 303 << 303 << "Leakage rate" << utf8("dm\xC2\xB3/h") << 1
                                     << 0.0 << 100.0 << 0.0 << 0.0;
    }
    void recordOfId()
    {
        QFETCH(int, id);
        QFETCH(int, expectedId);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(int, category);
        QFETCH(double, boundaryMin);
        QFETCH(double, boundaryMax);
        QFETCH(double, alarmMin);
        QFETCH(double, alarmMax);

        // For an id that is not in the table, value() returns a default record and adds nothing,
        // so the unknown ids can be tested the same way.
        const Data1Description record = readData1Descriptions().value(id);
        QCOMPARE(record.id, expectedId);
        QCOMPARE(record.name, name);
        QCOMPARE(record.unit, unit);
        QCOMPARE(record.category, category);
        QCOMPARE(record.boundaryMin, boundaryMin);
        QCOMPARE(record.boundaryMax, boundaryMax);
        QCOMPARE(record.alarmMin, alarmMin);
        QCOMPARE(record.alarmMax, alarmMax);
    }

    // The limits of every id, as the value table lists them by limit pattern;
    // catches a limit shifted into the neighbouring field anywhere in the file.
    void limitsOfEveryId_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<double>>("limits"); // boundaryMin, boundaryMax, alarmMin, alarmMax
        // One test row for each pattern, so a failure names the pattern and the message below adds
        // the id.
        for (const LimitPattern &pattern : limitPatterns())
            QTest::newRow(pattern.name) << pattern.ids << pattern.limits;
    }
    void limitsOfEveryId()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<double>, limits);
        const Data1DescriptionTable table = readData1Descriptions();
        for (int id : ids) {
            const Data1Description record = table.value(id);
            // Has to list the fields in the order of LimitPattern::limits, as the two lists are
            // compared place by place.
            const QList<double> actual = {record.boundaryMin, record.boundaryMax, record.alarmMin, record.alarmMax};
            // Exact comparison works here: the limits are whole numbers except for 0.2, and the
            // literal and the text of the file convert to the same nearest double. The check ends
            // the row at the first id that differs.
            QVERIFY2(actual == limits, qPrintable(QStringLiteral("id %1").arg(id)));
        }
    }

    void limitPatternsCoverEveryIdOnce()
    {
        // Otherwise the check above proves less than it seems.
        QList<int> all;
        for (const LimitPattern &pattern : limitPatterns())
            all += pattern.ids;
        // The patterns list their ids in groups, so the joined list has to be sorted before it can
        // equal 1 to 303. A missing id makes it shorter and a double one longer, and both fail the
        // comparison.
        std::sort(all.begin(), all.end());
        QCOMPARE(all, expand({{1, 303}}));
    }

    void categoryOfEveryId()
    {
        // Ids that appear in none of these lists are expected to be Measured. An id that is added
        // to the table with another category has to be entered here too.
        const QList<int> settings = expand({{1, 2}, {66, 73}, {75, 79}, {81, 82}, {115, 115}, {125, 129},
                                            {170, 171}, {190, 190}, {195, 195}, {209, 212}, {214, 215},
                                            {254, 263}});
        const QList<int> information = expand({{3, 3}, {80, 80}, {240, 252}});
        const QList<int> parameters = {4, 74};
        const QList<int> arrays = {200};
        const QList<int> empty = expand({{172, 172}, {201, 202}, {208, 208}, {216, 216}, {231, 231},
                                         {238, 239}, {253, 253}, {264, 269}, {294, 295}});

        const Data1DescriptionTable table = readData1Descriptions();
        for (int id = 1; id <= 303; ++id) {
            // The lists are asked in turn and the first one holding the id decides, so an id
            // should stand in one list at most.
            int expected = Category::MeasurementCategory_Measured;
            if (settings.contains(id))
                expected = Category::MeasurementCategory_Setting;
            else if (information.contains(id))
                expected = Category::MeasurementCategory_Information;
            else if (parameters.contains(id))
                expected = Category::MeasurementCategory_Parameter;
            else if (arrays.contains(id))
                expected = Category::MeasurementCategory_Array;
            else if (empty.contains(id))
                expected = Category::MeasurementCategory_None;
            QVERIFY2(table.value(id).category == expected, qPrintable(QStringLiteral("id %1").arg(id)));
            // Works in both directions: the ids listed as empty must have no name, and the others
            // must have one.
            QCOMPARE(table.value(id).name.isEmpty(), empty.contains(id));
        }
    }

    // Looks at the raw bytes, because the parser accepts more than the shipped file may contain:
    // LF line ends, blank lines and lines of eleven fields would pass there.
    void resourceFileHasItsLayout()
    {
        QFile file(QString::fromLatin1(Data1DescriptionResource));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the table is not among the resources");
        const QByteArray content = file.readAll();
        QVERIFY(content.endsWith("\r\n"));
        QList<QByteArray> lines = content.split('\n');
        // Splitting at each LF leaves an empty piece behind the last one. It is taken off first,
        // so that the count below is the number of lines.
        QCOMPARE(lines.takeLast(), QByteArray()); // after the final CR LF
        // 303 lines with an id and six that consist of commas.
        QCOMPARE(lines.size(), 309);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.at(i).endsWith('\r'), qPrintable(QStringLiteral("line %1").arg(i + 1)));
            // Twelve commas separate thirteen fields.
            QCOMPARE(lines.at(i).count(','), 12);
            // The index starts at 0, so index 302 is the line of id 303. The comma after the
            // number matters: without it, id 1 would also accept a line that starts with 10.
            if (i < 303)
                QVERIFY(lines.at(i).startsWith(QByteArray::number(i + 1) + ','));
            else
                QCOMPARE(lines.at(i), QByteArray(",,,,,,,,,,,,\r"));
        }

        // The shipped file parses without a single complaint.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Parsed again here because the shared table may have been built during an earlier test,
        // and a warning given then would not count in this one.
        const Data1DescriptionTable parsed = parseData1Descriptions(content);
        // Equality also proves that the reader takes its records from this resource and changes
        // nothing after parsing.
        QCOMPARE(parsed, readData1Descriptions());
    }

    // A name the translators never see stays English on the screen.
    void everyTableNameIsGivenToTheTranslators()
    {
        const Data1DescriptionTable table = readData1Descriptions();
        const QStringList listed = Tamvorin::data1DescriptionNamesForTranslation();
        // Checked in one direction: a name that is listed but no longer in the table does not
        // fail. The texts have to match exactly, including characters such as the en dash of id
        // 113.
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!it.value().name.isEmpty())
                QVERIFY2(listed.contains(it.value().name), qPrintable(it.value().name));
        }
    }

    void tableHoldsIdsZeroTo303()
    {
        const Data1DescriptionTable table = readData1Descriptions();
        // Ids 1 to 303 and the record with id 0. The six lines of commas share that id, so
        // together they leave one record.
        QCOMPARE(table.size(), 304);
        for (int id = 0; id <= 303; ++id) {
            // Asked separately because value() also answers for an id that is missing, with a
            // default record.
            QVERIFY2(table.contains(id), qPrintable(QStringLiteral("id %1").arg(id)));
            QCOMPARE(table.value(id).id, id);
        }
    }

    void tableIsParsedOnceAndShared()
    {
        // This read comes before the threads start, so they have to be given the data that exists
        // by then.
        const Data1DescriptionTable first = readData1Descriptions();
        constexpr int threadCount = 8;
        std::array<Data1DescriptionTable, threadCount> fromThreads;
        std::vector<std::thread> threads;
        // The index is captured by value because it changes while the threads run. Each thread
        // writes its own element of the array, so no lock is needed, and the array is read after
        // the threads have been joined.
        for (int i = 0; i < threadCount; ++i)
            threads.emplace_back([&fromThreads, i] { fromThreads[i] = readData1Descriptions(); });
        for (std::thread &thread : threads)
            thread.join();
        // Equal contents are not enough: isSharedWith is true when both tables point to the same
        // data, so a table parsed a second time would fail.
        for (const Data1DescriptionTable &table : fromThreads)
            QVERIFY(table.isSharedWith(first));
    }

    void lineHandling_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("warning"); // pattern of the expected warning, empty for none

        // The fields that count are id (1), name (3), unit (4), category code (5), and then
        // boundary maximum, boundary minimum, alarm maximum and alarm minimum (8 to 11). This line
        // gives a boundary of 0 to 100 and an alarm range of 0 to 21.
        const QByteArray good = "26,f,O2,Vol. %,m,O2,Vol. %,100,0,21,0,,\r\n";
        QTest::newRow("good line") << good << QList<int>{26} << QString();
        QTest::newRow("LF line ends and no final line end")
                << QByteArray("26,f,O2,Vol. %,m,O2,Vol. %,100,0,21,0,,\n27,f,CO,ppm,m,CO,ppm,100,0,20000,0,,")
                << QList<int>{26, 27} << QString();
        QTest::newRow("blank lines are ignored") << QByteArray("\r\n\r\n") + good + "   \r\n" << QList<int>{26}
                                                 << QString();
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + good << QList<int>{26} << QString();
        // The alarm minimum is the eleventh field and the last one that is used, so the two empty
        // fields at the end may be absent.
        QTest::newRow("eleven fields are enough") << QByteArray("26,f,O2,Vol. %,m,O2,Vol. %,100,0,21,0\r\n")
                                                  << QList<int>{26} << QString();
        // With ten fields the alarm minimum is missing and the line is dropped as a whole. The
        // line after it is still read.
        QTest::newRow("ten fields are skipped")
                << QByteArray("26,f,O2,Vol. %,m,O2,Vol. %,100,0,21\r\n27,f,CO,ppm,m,CO,ppm,100,0,20000,0,,\r\n")
                << QList<int>{27} << QStringLiteral("line 1: 10 fields instead of 13, line skipped");
        // Read as it stands, this line would have " dry" as its unit and "Vol. %" as its category
        // code, so a line with too many fields is refused instead of giving a wrong record.
        QTest::newRow("a comma inside a text shifts the fields: skipped")
                << QByteArray("26,f,O2, dry,Vol. %,m,O2,Vol. %,100,0,21,0,,\r\n")
                << QList<int>{} << QStringLiteral("line 1: 14 fields instead of 13, line skipped");
        QTest::newRow("id that is not a number is skipped")
                << QByteArray("x26,f,O2,Vol. %,m,O2,Vol. %,100,0,21,0,,\r\n") + good << QList<int>{26}
                << QStringLiteral("line 1: id \"x26\" is not a number, line skipped");
        QTest::newRow("empty id is id 0") << QByteArray(",,,,,,,,,,,,\r\n") << QList<int>{0} << QString();
    }
    void lineHandling()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, ids);
        QFETCH(QString, warning);
        // The text is escaped so that it is matched literally. The expected warning is consumed by
        // ignoreMessage and does not count for failOnWarning, which makes the test fail on any
        // other one.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        const Data1DescriptionTable table = parseData1Descriptions(content, QStringLiteral("test.csv"));
        // Sorted so that the comparison does not depend on the order in which the table returns
        // its keys.
        QList<int> keys = table.keys();
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, ids);
    }

    void recordOfGoodLineIsComplete()
    {
        // The blanks before the id and the text in the thirteenth field must not disturb the
        // record. 100,-100,1100,-50 is read as maximum before minimum, first for the boundary and
        // then for the alarm.
        const Data1DescriptionTable table =
                parseData1Descriptions("  5,f,Temperature 1,\xC2\xB0" "C,m,Temperature 1,\xC2\xB0" "C,100,-100,1100,-50,,x \r\n");
        Data1Description expected;
        expected.id = 5;
        expected.category = Category::MeasurementCategory_Measured;
        expected.name = QStringLiteral("Temperature 1");
        expected.unit = utf8("\xC2\xB0" "C");
        expected.boundaryMin = -100;
        expected.boundaryMax = 100;
        expected.alarmMin = -50;
        expected.alarmMax = 1100;
        QCOMPARE(table.value(5), expected);
    }

    void laterLineReplacesEarlier()
    {
        // The sixth field is empty in both lines, so the name has to come from the third. Each
        // field of the second line differs from the first, which shows that the record is replaced
        // as a whole and not merged.
        const Data1DescriptionTable table = parseData1Descriptions("7,f,Old,,m,,,100,0,1,0,,\r\n"
                                                                   "7,f,New,,s,,,50,-5,9,-9,,\r\n");
        QCOMPARE(table.size(), 1);
        const Data1Description record = table.value(7);
        QCOMPARE(record.name, QStringLiteral("New"));
        QCOMPARE(record.category, int(Category::MeasurementCategory_Setting));
        QCOMPARE(record.boundaryMin, -5.0);
        QCOMPARE(record.boundaryMax, 50.0);
        QCOMPARE(record.alarmMin, -9.0);
        QCOMPARE(record.alarmMax, 9.0);
    }

    void limitThatIsNoNumberReadsAsZero()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape("line 1: limit \"high\" is not a number")));
        // Qt's number conversion accepts "nan" as a valid double, so the parser has to turn it
        // away itself. A NaN limit would make each comparison with it false.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape("line 1: limit \"nan\" is not a number")));
        const Data1DescriptionTable table = parseData1Descriptions("9,f,T,,m,,,high,-1,nan,-2,,\r\n");
        const Data1Description record = table.value(9);
        // A bad limit costs that one value and not the line: the two minimums of the same line are
        // kept.
        QCOMPARE(record.boundaryMax, 0.0);
        QCOMPARE(record.boundaryMin, -1.0);
        QCOMPARE(record.alarmMax, 0.0);
        QCOMPARE(record.alarmMin, -2.0);
    }

    void unknownCategoryCodeIsNone()
    {
        // Category codes are case sensitive: "m" is Measured, "M" is not known.
        const Data1DescriptionTable table = parseData1Descriptions("9,f,T,,M,,,1,0,1,0,,\r\n");
        QCOMPARE(table.value(9).category, int(Category::MeasurementCategory_None));
    }

    void missingFileGivesEmptyTable()
    {
        // A file that does not exist is not worth a warning. Its table is empty, and a lookup in
        // it gives the default record.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const Data1DescriptionTable table =
                readData1DescriptionFile(TamvorinTest::homePath() + QStringLiteral("/absent.csv"));
        QVERIFY(table.isEmpty());
        QCOMPARE(table.value(26), Data1Description());
    }

    void fileIsReadFromDisk()
    {
        const QString path = TamvorinTest::fixturePath(QStringLiteral("measurement/data1_descriptions_damaged.csv"));
        // Both warnings have to appear, with line numbers that start at 1. The two damaged lines
        // are left out, and ids 26 and 27 remain.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 2: 8 fields")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 3: id \"O2\" is not a number")));
        const Data1DescriptionTable table = readData1DescriptionFile(path);
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.value(26).alarmMax, 21.0);
        QCOMPARE(table.value(27).name, QStringLiteral("CO"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestData1Description)
#include "tst_data1description.moc"
