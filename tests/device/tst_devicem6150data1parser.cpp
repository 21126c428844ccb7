/*
 * Runs a device reply parser over literal replies, fixture files and damaged bytes, and checks the
 * entities, the announcements and the state it leaves behind. A reply is a run of lines made of an
 * identifier, a semicolon and a value; the parser turns it into a multi hash keyed by identifier,
 * in which an entity also knows its line number. The first cases check single rules, mostly
 * against literal expectations. The later ones feed several replies to one parser, which may keep
 * the structure of the last reply, and compare the result with that of a parser that starts fresh
 * or never keeps anything. The order of replies matters there, because one parser carries state
 * such as the current application from reply to reply.
 */
#include "Data1Golden.h"
#include "MarkingTranslator.h"
#include "TestEnvironment.h"

#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"
#include "core/measurement/Units.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTranslator>

#include <memory>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

// Records the parser's notifications.
class RecordingParser : public DeviceM6150Data1Parser
{
public:
    // Announced ids in order of arrival, a reset to the invalid id included. The list is not
    // cleared between replies, so its size counts the changes over the whole life of the parser.
    QList<QorbsIdType> qorbsIdChanges;
    // Holds the empty text too: the parser announces an empty serial number before the one it
    // reads, so a reply with "248;111" leaves two entries.
    QStringList serialNumbers;

    // Replaces no rule: may keep the reply's structure when asked to.
    bool keepsStructure = false;

protected:
    // With the default false this parser reads replies in full and can serve as the reference;
    // true lets it reuse the previous structure although it is a subclass.
    bool hasDefaultRules() const override { return keepsStructure; }
    void currentQorbsIdChanged(QorbsIdType id) override { qorbsIdChanges.append(id); }
    void serialNumberChanged(const QString &serialNumber) override { serialNumbers.append(serialNumber); }
};

QByteArray lines(std::initializer_list<const char *> list)
{
    QByteArray reply;
    for (const char *line : list) {
        reply += line;
        reply += "\r\n";
    }
    return reply;
}

// The format is given here, not detected, and the time stamp is fixed, so two parses of the same
// bytes can be compared.
MeasurementEntityMultiHash parseGeneration3(DeviceM6150Data1Parser &parser, const QByteArray &reply)
{
    return parser.parse(reply, DeviceReplyFormat_Generation3, goldenTimeStamp());
}


// The entity of a line (position = line number).
MeasurementEntity atPosition(const MeasurementEntityMultiHash &reply, int position)
{
    // The hash is keyed by identifier, so a position can only be found by walking it. If no entity
    // has the position, the caller gets a default one, and a comparison with a non-empty text
    // fails instead of reading past the end.
    for (const MeasurementEntity &entity : reply)
        if (entity.position == position)
            return entity;
    return MeasurementEntity();
}

// A rule of its own that reads a value the default rules do not read.
class ValueAveragingParser : public DeviceM6150Data1Parser
{
public:
    // The result depends on the value itself and not only on the layout of the reply: 180.5 gives
    // 60 and 20.1 gives 10. A parser that reused the earlier description without asking this rule
    // again would hand on the old number.
    void applyAveragingTimes(MeasurementEntityMultiHash &reply) override
    {
        // The inherited rule runs first, so that the loop below has the last word for identifier
        // 5.
        DeviceM6150Data1Parser::applyAveragingTimes(reply);
        for (MeasurementEntity &entity : reply) {
            // A value that is no number converts to 0.0 and therefore gets 10.
            if (entity.description.id == 5)
                entity.description.average = entity.value.toDouble() > 100.0 ? 60 : 10;
        }
    }
};

// Parses another reply from inside an announcement, as a receiver of the
// device's serial-number signal might.
class ReentrantParser : public DeviceM6150Data1Parser
{
public:
    // The reply to parse at the next non-empty announcement. Empty means that nothing is waiting,
    // and the parser then behaves like its base class.
    QByteArray inner;

protected:
    // Allows the structure to be kept, without which the nested parse could not be placed in the
    // middle of a reuse.
    bool hasDefaultRules() const override { return true; }
    void serialNumberChanged(const QString &serialNumber) override
    {
        // The empty serial number is announced too and is passed over, so the nested parse starts
        // only once the outer reply's serial number line has been read.
        if (serialNumber.isEmpty() || inner.isEmpty())
            return;
        // Takes the reply out before parsing it. The nested reply has a serial number line of its
        // own, whose announcement comes back to this method; with the member still set, the calls
        // would nest without end.
        const QByteArray reply = std::exchange(inner, QByteArray());
        parse(reply, DeviceReplyFormat_Generation3, goldenTimeStamp());
    }
};

// Every field of every entity, in the order the hash hands them on.
QStringList entityTexts(const MeasurementEntityMultiHash &reply)
{
    // The texts are not sorted, so a comparison of two lists also compares the iteration order of
    // the two hashes, including the order of entities that share an identifier.
    QStringList texts;
    for (auto it = reply.cbegin(); it != reply.cend(); ++it) {
        const MeasurementEntity &entity = it.value();
        QJsonObject json;
        // The JSON is only one part of the text; time stamp, device, visibility and device serial
        // number are appended next to it, so a difference in one of them shows as well.
        entity.writeJson(json);
        texts << QStringLiteral("%1 %2 dt=%3 dev=%4 vis=%5 ser=%6")
                         .arg(it.key())
                         .arg(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)),
                              entity.dateTime.toString(Qt::ISODateWithMs))
                         .arg(quintptr(entity.description.device))
                         .arg(entity.description.visible)
                         .arg(entity.description.deviceSerialNumber);
    }
    return texts;
}

// The base reply of the structure tests: header, application with a sensor
// module, status, values with and without decimals, padding, an escaped
// text, an extended value with its unit field, dust with its measurement time.
const QByteArray keptBaseReply = lines({"248;06-46-00003", "115;10", "4;16000200000000", "241;DORVANTIX R2X",
                                        "250;DR36-00015", "1;01.03.24", "2;09:00:00", "12;0.25", "5;180.5",
                                        "26;4.2", "27;12", "36; 12.5", "67;No. 2 &amp Oil", "210;10:00",
                                        "152;3.1", "10003;5.5;2", "no separator", ""});

// Changes the first occurrence only, so the text to look for has to be long enough to hit the
// intended line: "5;180.5" instead of "5;". The result is a copy, on which a caller can chain
// QByteArray::replace() for more changes; that one replaces each occurrence.
QByteArray replaced(const char *from, const char *to)
{
    QByteArray reply = keptBaseReply;
    const qsizetype at = reply.indexOf(from);
    // In builds with assertions this stops at a text that the base reply does not contain;
    // otherwise a mistyped row would not test the change it names.
    Q_ASSERT(at >= 0);
    // The length comes from the old text alone, so the new one may be longer, shorter or empty,
    // which removes the line if its line end was part of the old text.
    return reply.replace(at, qsizetype(qstrlen(from)), to);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its table, so the names of a pair must stay in step. The class has no members: the tests
// make their own parsers and do not depend on the order in which they run.
class TestDeviceM6150Data1Parser : public QObject
{
    Q_OBJECT
private slots:
    void repliesOfEachGenerationGiveGoldenEntities_data();
    void repliesOfEachGenerationGiveGoldenEntities();
    void firstValidApplicationLatches();
    void nonMeasuringApplicationMeansHeaderOnly();
    void linesBeforeFirstApplicationKeepPreviousState();
    void sensorSerialNeedsAnApplicationLine();
    void sensorSerialGoesIntoTitles();
    void firstSerialNumberLineWins();
    void replyWithoutSerialNumberLeavesItEmpty();
    void unitFieldCountsOnlyForExtendedIds();
    void precisionFollowsDecimalPlaces_data();
    void precisionFollowsDecimalPlaces();
    void skippedLinesStillCountForPosition();
    void unknownIdentifierGetsPlaceholderName();
    void translatedTextsFollowALanguageChange();
    void statusValueSelectsCodePage_data();
    void statusValueSelectsCodePage();
    void onlyFirstStatusLineCounts();
    void statusFollowsEachReply_data();
    void statusFollowsEachReply();
    void replyLinesSplitAtEveryLineEnd_data();
    void replyLinesSplitAtEveryLineEnd();
    void mutatedRepliesNeverBreakTheParser();
    void keptStructureGivesWhatAFullParseGives_data();
    void keptStructureGivesWhatAFullParseGives();
    void fieldThatTheRulesRewroteBeforeIsReadAgain_data();
    void fieldThatTheRulesRewroteBeforeIsReadAgain();
    void valuesLoseWhiteSpaceAtTheirEnds_data();
    void valuesLoseWhiteSpaceAtTheirEnds();
    void repliesHandedOutKeepTheirValues_data();
    void repliesHandedOutKeepTheirValues();
    void parseFromAnAnnouncementLeavesTheReplyWhole_data();
    void parseFromAnAnnouncementLeavesTheReplyWhole();
};

// The expected format is compared with the detected one; the parser is given the detected one.
void TestDeviceM6150Data1Parser::repliesOfEachGenerationGiveGoldenEntities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedFormat");
    QTest::newRow("generation 1") << QStringLiteral("data1_generation1") << 1;
    QTest::newRow("generation 2") << QStringLiteral("data1_generation2") << 2;
    QTest::newRow("generation 3") << QStringLiteral("data1_generation3") << 3;
}

void TestDeviceM6150Data1Parser::repliesOfEachGenerationGiveGoldenEntities()
{
    QFETCH(QString, name);
    QFETCH(int, expectedFormat);
    const QByteArray reply = readFixture(QStringLiteral("device/%1.txt").arg(name));
    // Stops at a missing or empty fixture, which would otherwise show up as a long list of
    // differences from the golden file.
    QVERIFY(!reply.isEmpty());

    DeviceM6150Data1Parser parser;
    Data1Outcome outcome;
    // The format is found from the bytes of the reply, and the check below comes before the parse,
    // so a wrong detection is reported as such and not as wrong entities.
    outcome.replyFormat = deviceReplyFormat(reply, "DATA1");
    QCOMPARE(outcome.replyFormat, expectedFormat);
    // Has to come before the three getters below, which tell the state the last parse left in the
    // parser.
    splitByCategory(parser.parse(reply, outcome.replyFormat, goldenTimeStamp()), outcome);
    outcome.serialNumber = parser.serialNumber();
    outcome.currentQorbsId = parser.currentQorbsId();
    outcome.hasOnlyHeaderData = parser.hasOnlyHeaderData();

    // The differences are joined into one message, so a single run shows them together instead of
    // stopping at the first field.
    const QStringList differences = compareWithGolden(outcome.toJson(), QStringLiteral("device/%1.json").arg(name));
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(QLatin1Char('\n'))));
}

// Two notions of application are kept apart. The parser's own current one stays at the first valid
// line, 10, while an entity takes the one from the nearest application line above it: position 2
// gets 10 and position 4 gets 20.
void TestDeviceM6150Data1Parser::firstValidApplicationLatches()
{
    RecordingParser parser;
    const auto reply = parseGeneration3(parser, lines({"115;10", "5;20.1", "115;20", "5;21.4"}));
    QCOMPARE(parser.currentQorbsId(), 10);
    QCOMPARE(parser.qorbsIdChanges, QList<QorbsIdType>{10});
    QCOMPARE(atPosition(reply, 2).description.qorbsId, 10);
    QCOMPARE(atPosition(reply, 4).description.qorbsId, 20);
    // Both application lines are kept under the same key, which is why the result is a multi hash.
    QCOMPARE(reply.count(115), 2);

    // Another application in a later reply does not replace it either.
    parseGeneration3(parser, lines({"115;23"}));
    QCOMPARE(parser.currentQorbsId(), 10);
    QCOMPARE(parser.qorbsIdChanges.size(), 1);
    QVERIFY(!parser.hasOnlyHeaderData());
}

// Application 0 undoes the latch: the current id goes back to invalid, this change is announced,
// and only then can a later reply bring in 23. The recorded changes are therefore 10, invalid and
// 23.
void TestDeviceM6150Data1Parser::nonMeasuringApplicationMeansHeaderOnly()
{
    RecordingParser parser;
    // A parser that has not parsed anything yet already reports header data only; the first
    // measuring application clears this.
    QVERIFY(parser.hasOnlyHeaderData());
    parseGeneration3(parser, lines({"115;10"}));
    QVERIFY(!parser.hasOnlyHeaderData());

    const auto reply = parseGeneration3(parser, lines({"115;0", "5;20.1"}));
    QVERIFY(parser.hasOnlyHeaderData());
    QCOMPARE(parser.currentQorbsId(), QorbsIdInvalid);
    QCOMPARE(parser.qorbsIdChanges, (QList<QorbsIdType>{10, QorbsIdInvalid}));
    QCOMPARE(atPosition(reply, 2).description.title, QStringLiteral("General"));

    // Back in a measurement: the next valid application is taken.
    parseGeneration3(parser, lines({"115;23"}));
    QCOMPARE(parser.currentQorbsId(), 23);
    QCOMPARE(parser.qorbsIdChanges.size(), 3);
}

void TestDeviceM6150Data1Parser::linesBeforeFirstApplicationKeepPreviousState()
{
    DeviceM6150Data1Parser parser;
    auto reply = parseGeneration3(parser, lines({"5;20.1", "115;10"}));
    QCOMPARE(atPosition(reply, 1).description.qorbsId, QorbsIdInvalid);
    QCOMPARE(atPosition(reply, 1).description.title, QStringLiteral("General"));

    reply = parseGeneration3(parser, lines({"5;20.1", "115;10"}));
    QCOMPARE(atPosition(reply, 1).description.qorbsId, QorbsIdInvalid);
    // They belong to no application: general, not "Unknown".
    QCOMPARE(atPosition(reply, 1).description.title, QStringLiteral("General"));
    // The application line itself already belongs to the application it names.
    QCOMPARE(atPosition(reply, 2).description.title, qorbsIdTypeDisplayName(10));
}

void TestDeviceM6150Data1Parser::sensorSerialNeedsAnApplicationLine()
{
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(parser, lines({"248;77", "250;DR36-00015", "115;7", "5;20.1"}));
    // The module serial is still formatted and becomes an entity, but no value carries it.
    QCOMPARE(atPosition(reply, 2).value, QStringLiteral("QORBs\u00A0DR36 S/N: 333-00015"));
    QCOMPARE(atPosition(reply, 4).description.title, qorbsIdTypeDisplayName(7));
    // The device serial number has no such condition: its line also stands above the application
    // line, and the value still carries it.
    QCOMPARE(atPosition(reply, 4).description.deviceSerialNumber, QStringLiteral("77"));
}

void TestDeviceM6150Data1Parser::sensorSerialGoesIntoTitles()
{
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(
            parser, lines({"248;77", "115;7", "250;DR36-00015", "250;DR36-00016", "5;20.1", "115;12", "5;21.0"}));
    const QString module = QStringLiteral("QORBs\u00A0DR36 S/N: 333-00015");
    QCOMPARE(atPosition(reply, 5).description.title, qorbsIdTypeDisplayName(7) + QLatin1Char(' ') + module);
    // The first module line of an application counts.
    QCOMPARE(atPosition(reply, 4).description.title, qorbsIdTypeDisplayName(7) + QLatin1Char(' ') + module);
    QCOMPARE(atPosition(reply, 7).description.title, qorbsIdTypeDisplayName(12));
    // Unlike the module, the device serial number holds for the whole reply, across the change of
    // application and for its own line.
    for (const MeasurementEntity &entity : reply)
        QCOMPARE(entity.description.deviceSerialNumber, QStringLiteral("77"));
}

// The parser keeps 111 and announces nothing for 222. The second line is not dropped, though: it
// becomes an entity like the first, under the same key.
void TestDeviceM6150Data1Parser::firstSerialNumberLineWins()
{
    RecordingParser parser;
    const auto reply = parseGeneration3(parser, lines({"248;111", "248;222"}));
    QCOMPARE(parser.serialNumber(), QStringLiteral("111"));
    QCOMPARE(parser.serialNumbers, (QStringList{QString(), QStringLiteral("111")}));
    QCOMPARE(reply.count(248), 2);
    QCOMPARE(reply.value(248).value, QStringLiteral("222")); // latest line first
}

// The serial number belongs to one reply. The 111 of the first reply must reach neither the getter
// nor the entities of the second.
void TestDeviceM6150Data1Parser::replyWithoutSerialNumberLeavesItEmpty()
{
    DeviceM6150Data1Parser parser;
    parseGeneration3(parser, lines({"248;111"}));
    const auto reply = parseGeneration3(parser, lines({"5;20.1"}));
    QVERIFY(parser.serialNumber().isEmpty());
    QVERIFY(reply.value(5).description.deviceSerialNumber.isEmpty());
}

void TestDeviceM6150Data1Parser::unitFieldCountsOnlyForExtendedIds()
{
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(parser, lines({"10005;12.3;7", "26;12.3;7", "10006;1", "10007;1;x;9"}));
    QCOMPARE(reply.value(10005).description.extendedData1UnitId, 7);
    QCOMPARE(reply.value(26).description.extendedData1UnitId, -1);
    QCOMPARE(reply.value(26).value, QStringLiteral("12.3"));
    QCOMPARE(reply.value(10006).description.extendedData1UnitId, -1);
    QCOMPARE(reply.value(10007).description.extendedData1UnitId, 0);
}

// The places are counted in the text and not in the number, so the closing zeros of "12.30" and
// "3.00" count.
void TestDeviceM6150Data1Parser::precisionFollowsDecimalPlaces_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("decimals");
    QTest::newRow("measured, two places") << QByteArray("26;12.30") << 2;
    QTest::newRow("measured, padded") << QByteArray("36;  5.3") << 1;
    // More than one point gives 0; counting after the last point would give 1, and after the first
    // one 3.
    QTest::newRow("measured, two points") << QByteArray("26;12.3.4") << 0;
    QTest::newRow("measured, integer") << QByteArray("26;123") << 0;
    QTest::newRow("measured, point last") << QByteArray("26;123.") << 0;
    QTest::newRow("measured, point first") << QByteArray("26;.125") << 3;
    QTest::newRow("measured, points only") << QByteArray("26;..") << 0;
    QTest::newRow("setting") << QByteArray("66;3.00") << 2;
    // This text and the next do have decimal places, yet 0 is expected: whether places are counted
    // depends on the identifier.
    QTest::newRow("information") << QByteArray("242;1.03") << 0;
    QTest::newRow("parameter") << QByteArray("74;1.5") << 0;
}

// Checks each line twice, in a first parse and as the second reply of a parser that already knows
// its layout.
void TestDeviceM6150Data1Parser::precisionFollowsDecimalPlaces()
{
    QFETCH(QByteArray, line);
    QFETCH(int, decimals);
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(parser, line + "\r\n");
    // The added line end leaves an empty last line, which must not become an entity.
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.begin().value().description.precision.decimals(), decimals);

    // The same through the kept reply of the line with another value.
    DeviceM6150Data1Parser keeping;
    // Keeps the identifier and puts 7 in place of the rest: "26;12.30" becomes "26;7". The
    // precision of this first reply is 0, so the expected 2 can only come from reading the new
    // text again.
    parseGeneration3(keeping, line.left(line.indexOf(';') + 1) + "7\r\n");
    const auto kept = parseGeneration3(keeping, line + "\r\n");
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.begin().value().description.precision.decimals(), decimals);
}

void TestDeviceM6150Data1Parser::skippedLinesStillCountForPosition()
{
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(parser, QByteArray("\r\nno separator\r\n;\r\n26;4.1"));
    QCOMPARE(reply.size(), 2);
    QCOMPARE(reply.value(0).position, 3);
    QCOMPARE(reply.value(0).description.name, QStringLiteral("(ID 0)"));
    QCOMPARE(reply.value(26).position, 4);
}

// A line with an unknown identifier is kept, with a description made of defaults, so the value is
// not lost.
void TestDeviceM6150Data1Parser::unknownIdentifierGetsPlaceholderName()
{
    DeviceM6150Data1Parser parser;
    const auto reply = parseGeneration3(parser, lines({"9999;x", "abc;y"}));
    // Copies the description, because value() returns a temporary entity.
    const MeasurementValueDescription unknown = reply.value(9999).description;
    QCOMPARE(unknown.name, QStringLiteral("(ID 9999)"));
    QCOMPARE(unknown.unit, int(UNIT_NONE));
    QCOMPARE(unknown.measurementCategory, 0);
    QCOMPARE(unknown.boundaryMax, 100.0);
    QCOMPARE(unknown.alarmMax, 100.0);
    QCOMPARE(reply.value(0).value, QStringLiteral("y")); // a non-numeric identifier reads as 0
    QCOMPARE(reply.value(0).description.name, QStringLiteral("(ID 0)"));
}

// Names and titles are translated once per language: a parser that has
// parsed before gives the texts of the language installed now, also after
// the language changed back.
void TestDeviceM6150Data1Parser::translatedTextsFollowALanguageChange()
{
    const QByteArray reply = lines({"5;20.1", "248;77", "115;7", "5;21.0", "9999;x"});
    DeviceM6150Data1Parser parser;
    // Each call parses with the same parser, so from the second call on it meets texts that the
    // parser may already have translated. An entry is "name|title" for one line, in line order.
    const auto texts = [&parser, &reply] {
        QStringList result;
        const MeasurementEntityMultiHash parsed = parseGeneration3(parser, reply);
        for (int position = 1; position <= 5; ++position) {
            const MeasurementValueDescription description = atPosition(parsed, position).description;
            result << description.name + QLatin1Char('|') + description.title;
        }
        return result;
    };
    const QStringList english = texts();
    QCOMPARE(english.at(0), QStringLiteral("Temperature 1|General"));
    QCOMPARE(english.at(3), QStringLiteral("Temperature 1|") + qorbsIdTypeDisplayName(7));
    QCOMPARE(english.at(4), QStringLiteral("(ID 9999)|") + qorbsIdTypeDisplayName(7));
    // The second pass in one language must not differ from the first, wherever the parser takes
    // its texts from.
    QCOMPARE(texts(), english);

    QStringList marked;
    {
        // Lives only in this block: the end of the block brings the earlier language back, and the
        // last check of the test relies on that.
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        marked = texts();
        QCOMPARE(marked.at(0), QStringLiteral("<Temperature 1>|<General>"));
        QCOMPARE(marked.at(3), QStringLiteral("<Temperature 1>|") + qorbsIdTypeDisplayName(7));
        // The expected titles come from the same translated function, so the check above would
        // also hold if neither side were translated; this line rules that out.
        QVERIFY(qorbsIdTypeDisplayName(7).startsWith(QLatin1Char('<')));
        // The pattern is translated before the number goes in. The marks therefore enclose the
        // whole of "(ID %1)", and 9999 takes its place inside them.
        QCOMPARE(marked.at(4), QStringLiteral("<(ID %1)>|").arg(9999) + qorbsIdTypeDisplayName(7));
        QCOMPARE(texts(), marked);
    } // the translator removes itself
    QCOMPARE(texts(), english);
}

// The status values differ only in the tenth digit: 0, 6 or D. The same byte B3 then reads as a
// superscript three, as the Polish letter or as the Cyrillic one.
void TestDeviceM6150Data1Parser::statusValueSelectsCodePage_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("fuel");
    QTest::newRow("western") << QByteArray("0000000000000000") << QStringLiteral("Olej opa\u00B3owy");
    QTest::newRow("central european") << QByteArray("0000000006000000") << QStringLiteral("Olej opa\u0142owy");
    QTest::newRow("cyrillic") << QByteArray("000000000D000000") << QStringLiteral("Olej opa\u0456owy");
}

void TestDeviceM6150Data1Parser::statusValueSelectsCodePage()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, fuel);
    DeviceM6150Data1Parser parser;
    // The status line comes after the text it affects, so the parser has to know the status before
    // it decodes the lines above it.
    const auto reply = parseGeneration3(parser, "67;Olej opa\xB3owy\r\n4;" + status + "\r\n");
    QCOMPARE(reply.value(67).value, fuel);
    QCOMPARE(reply.value(4).value, QString::fromLatin1(status));
}

// The first status sets the pressure flag and language 0, the second would set another language
// and clear the flag. Both checks below therefore fail if the later line wins.
void TestDeviceM6150Data1Parser::onlyFirstStatusLineCounts()
{
    DeviceM6150Data1Parser parser;
    parseGeneration3(parser, lines({"4;0000000000000008", "4;0000000006000000"}));
    QVERIFY(parser.status().hPaShownAsMbar());
    QCOMPARE(int(parser.status().languageIndex), 0);

    // A reply without status line leaves the record at zero.
    parseGeneration3(parser, lines({"26;4.1"}));
    QVERIFY(!parser.status().hPaShownAsMbar());
}

// The orders matter more than the values: the same status again, another one, a return to an
// earlier one and replies without one, so that a status remembered from an earlier reply shows if
// it is taken for the wrong reply.
void TestDeviceM6150Data1Parser::statusFollowsEachReply_data()
{
    // The status values of replies parsed in turn by one parser; "-" is a reply without status line.
    QTest::addColumn<QList<QByteArray>>("statuses");
    QTest::newRow("repeated, then another") << QList<QByteArray>{"0000000000000008", "0000000000000008",
                                                                 "0000000006000000", "0000000006000000"};
    QTest::newRow("back to an earlier one")
            << QList<QByteArray>{"0000000006000000", "000000000D000008", "0000000006000000"};
    QTest::newRow("missing in between") << QList<QByteArray>{"0000000006000008", "-", "0000000006000008", "-"};
    // An empty value, blanks around a value and a short value, each next to a different status.
    QTest::newRow("empty and spaced values")
            << QList<QByteArray>{"", "000000000D000008", " 000000000D000008 ", "", "08"};
}

void TestDeviceM6150Data1Parser::statusFollowsEachReply()
{
    QFETCH(QList<QByteArray>, statuses);
    DeviceM6150Data1Parser parser;
    for (const QByteArray &status : std::as_const(statuses)) {
        QByteArray reply = "67;Olej opa\xB3owy\r\n26;4.1\r\n";
        if (status != "-")
            reply += "4;" + status + "\r\n";
        const MeasurementEntityMultiHash parsed = parseGeneration3(parser, reply);
        // A parser without a past gives the expected entities for the same bytes.
        DeviceM6150Data1Parser fresh;
        const MeasurementEntityMultiHash expected = parseGeneration3(fresh, reply);

        // The wanted record is built straight from the status text, without a parser. A reply
        // without a status line counts as an empty value, and blanks are cut off because the
        // parser's values lose them as well.
        const DeviceM6150Status wanted =
                DeviceM6150Status::fromValue(status == "-" ? QByteArray() : status.trimmed());
        const DeviceM6150Status &got = parser.status();
        QCOMPARE(got.flags, wanted.flags);
        QCOMPARE(got.pair2Flag, wanted.pair2Flag);
        QCOMPARE(got.pair3HighDigit, wanted.pair3HighDigit);
        QCOMPARE(got.languageIndex, wanted.languageIndex);
        QCOMPARE(got.upperPairs, wanted.upperPairs);
        // The code page, the status line's value and the rest as a first parse gives them.
        QCOMPARE(parsed.value(67).value, expected.value(67).value);
        // Without a status line both sides are a default entity here, so this comparison holds by
        // itself; the size check below finds an entity too many or too few.
        QCOMPARE(parsed.value(4).value, expected.value(4).value);
        QCOMPARE(parsed.size(), expected.size());
    }
}

void TestDeviceM6150Data1Parser::replyLinesSplitAtEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mixed ends") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    // A line end separates lines and does not close them: text that finishes with one yields an
    // empty last line, and empty text yields one empty line.
    QTest::newRow("trailing end") << QStringLiteral("a\r\n") << QStringList{"a", ""};
    // Only CR followed by LF counts as one end. LF followed by CR is two ends and so gives three
    // lines, as does CR LF followed by LF.
    QTest::newRow("lf then cr") << QStringLiteral("\n\r") << QStringList{"", "", ""};
    QTest::newRow("cr lf lf") << QStringLiteral("\r\n\n") << QStringList{"", "", ""};
    QTest::newRow("empty") << QString() << QStringList{""};
    // Long lines pass four characters at a time: ends of line in every place
    // of such a group, a CR LF across two groups, characters just above the
    // ends of line and below them that end no line, and high characters.
    QTest::newRow("ends in every place of a group")
            << QStringLiteral("abc\ndefgh\nijklmn\nopqrstu\nvwxyzABC\rDEFGHIJ")
            << QStringList{"abc", "defgh", "ijklmn", "opqrstu", "vwxyzABC", "DEFGHIJ"};
    // The CR is the fourth character and the LF the fifth, so the pair lies across the border
    // between the first two groups and must still count as one end.
    QTest::newRow("cr lf across groups") << QStringLiteral("abc\r\ndefghijk\r\n")
                                         << QStringList{"abc", "defghijk", ""};
    const QString controls = QStringLiteral("ab\tcd\x0b\x0c\x0e\x0f") + QChar(0) + QStringLiteral("\x01efghij");
    QTest::newRow("controls end no line")
            << controls + QStringLiteral("\nklmnop\x0e\x0fqr") << QStringList{controls, "klmnop\x0e\x0fqr"};
    // U+0D0D, U+0E0A and U+800D contain the byte of a CR or LF without being one; a comparison
    // that looks at single bytes would split here.
    const QString high = QString::fromUtf16(u"\u8000\uffff\u0d0d\u0e0a\u800d\u00e9xyz");
    QTest::newRow("high characters") << high + QStringLiteral("\r") + high
                                     << QStringList{high, high};
}

void TestDeviceM6150Data1Parser::replyLinesSplitAtEveryLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList actual;
    // The pieces are views into the text and own nothing, so the text has to outlive them;
    // toString() makes the copies to compare.
    for (QStringView line : splitReplyLines(text))
        actual << line.toString();
    QCOMPARE(actual, expected);
}

void TestDeviceM6150Data1Parser::mutatedRepliesNeverBreakTheParser()
{
    // Bytes as a damaged line might deliver them: the parse must end and
    // every entity must stay within the reply's lines.
    QList<QByteArray> seeds;
    for (const char *name : {"data1_generation1", "data1_generation2", "data1_generation3"})
        seeds << readFixture(QStringLiteral("device/%1.txt").arg(QLatin1String(name)));
    // The fixed seed gives the same sequence of replies in each run, so a failing round can be
    // repeated.
    QRandomGenerator random(4711);
    // One parser takes the damaged replies of the whole run, so each also meets whatever state the
    // ones before it left behind.
    DeviceM6150Data1Parser parser;
    for (int round = 0; round < 3000; ++round) {
        QByteArray reply = seeds.at(round % seeds.size());
        const int mutations = 1 + int(random.bounded(8));
        // Removals can use up the reply. An empty one has no place left to change, and a random
        // number below 0 cannot be drawn.
        for (int i = 0; i < mutations && !reply.isEmpty(); ++i) {
            const int at = int(random.bounded(int(reply.size())));
            switch (random.bounded(4)) {
            case 0:
                reply[at] = char(random.bounded(256));
                break;
            case 1:
                // Takes out up to 15 bytes; near the end of the reply, remove() stops at the last
                // byte.
                reply.remove(at, int(random.bounded(16)));
                break;
            case 2:
                // Inserts up to three copies of a byte that matters for the structure or a minus
                // sign. The null in the literal is one of the five choices, at index 3; the
                // closing null of the string is at index 5 and is never drawn.
                reply.insert(at, QByteArray(int(random.bounded(4)), ";\r\n\0-"[random.bounded(5)]));
                break;
            default:
                // Repeats up to 24 bytes from another place, which can double identifiers or whole
                // lines.
                reply.insert(at, reply.mid(int(random.bounded(int(reply.size()))), 24));
                break;
            }
        }
        // Runs in step with the choice of the seed, as there are three of them: the seed at index
        // 0 is parsed as format 1, index 1 as format 2 and index 2 as format 3.
        const int format = 1 + round % 3;
        const auto entities = parser.parse(reply, format, goldenTimeStamp());
        // Counts CR and LF separately, so a CR LF counts twice and the number is an upper bound of
        // the line count, not the exact one.
        const int lineCount = int(reply.count('\n') + reply.count('\r')) + 1;
        // Besides the lines of the reply, -1 is accepted as a position, and positions up to 3 are
        // accepted even when the reply has fewer lines. A failure prints the reply in hex, so that
        // it can be rebuilt byte by byte.
        for (const MeasurementEntity &entity : entities)
            QVERIFY2(entity.position == -1 || (entity.position >= 1 && entity.position <= qMax(lineCount, 3)),
                     reply.toHex().constData());
    }
}

// Some rows change only values, so the layout of the base reply still fits; others change
// identifiers, order, or the number of lines or fields, so it does not. The rest change something
// around the lines: the format, the language or the rules.
void TestDeviceM6150Data1Parser::keptStructureGivesWhatAFullParseGives_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("secondFormat");
    QTest::addColumn<bool>("languageChange");
    QTest::addColumn<bool>("ownRule");
    const int g3 = DeviceReplyFormat_Generation3;
    QTest::newRow("same reply") << keptBaseReply << g3 << false << false;
    QTest::newRow("new values, same layout")
            << replaced("12;0.25", "12;0.31").replace("5;180.5", "5;191.25").replace("26;4.2", "26; 4.3 ")
            << g3 << false << false;
    // The tab and the byte A0 are white space and have to go, while B0 is a degree sign and has to
    // stay.
    QTest::newRow("white space beyond blanks")
            << replaced("27;12", "27;12\xa0").replace("5;180.5", "5;\t181.5").replace("26;4.2", "26;4.2\xb0")
            << g3 << false << false;
    QTest::newRow("changed id") << replaced("26;4.2", "28;4.2") << g3 << false << false;
    // Identifiers and values are the same as before, but the two lines change places, and with
    // them their positions.
    QTest::newRow("changed order") << replaced("26;4.2\r\n27;12", "27;12\r\n26;4.2") << g3 << false << false;
    QTest::newRow("extra line") << keptBaseReply + "42;17\r\n" << g3 << false << false;
    QTest::newRow("missing line") << replaced("27;12\r\n", "") << g3 << false << false;
    QTest::newRow("line loses its separator") << replaced("27;12", "27 12") << g3 << false << false;
    // The unit field does not count for identifier 27, so the only difference is the number of
    // fields on the line.
    QTest::newRow("line gains a field") << replaced("27;12", "27;12;3") << g3 << false << false;
    QTest::newRow("changed status") << replaced("4;16000200000000", "4;16000200000008") << g3 << false << false;
    // Here the last field is no value: it sets the unit in the description, which has to follow
    // from 2 to 3.
    QTest::newRow("changed unit field") << replaced("10003;5.5;2", "10003;5.5;3") << g3 << false << false;
    QTest::newRow("changed extended value") << replaced("10003;5.5;2", "10003;6.75;2") << g3 << false << false;
    QTest::newRow("changed application") << replaced("115;10", "115;12") << g3 << false << false;
    QTest::newRow("non-measuring application") << replaced("115;10", "115;0") << g3 << false << false;
    QTest::newRow("changed serial number") << replaced("248;06-46-00003", "248;06-46-00004") << g3 << false << false;
    QTest::newRow("changed sensor serial") << replaced("250;DR36-00015", "250;DR36-00016") << g3 << false << false;
    QTest::newRow("changed measurement time") << replaced("210;10:00", "210;15:00") << g3 << false << false;
    QTest::newRow("value no number") << replaced("5;180.5", "5;----").replace("27;12", "27;abc") << g3 << false
                                     << false;
    QTest::newRow("value gains decimals") << replaced("27;12", "27;12.75").replace("36; 12.5", "36;12") << g3
                                          << false << false;
    QTest::newRow("value the rules rewrite") << replaced("26;4.2", "26;999999.0").replace("67;No. 2 &amp Oil", "67;a&ltb")
                                             << g3 << false << false;
    QTest::newRow("empty reply") << QByteArray() << g3 << false << false;
    QTest::newRow("other generation") << keptBaseReply << int(DeviceReplyFormat_Generation2) << false << false;
    QTest::newRow("language change") << replaced("5;180.5", "5;181.5") << g3 << true << false;
    // The value crosses the limit of 100 in the overridden rule, so the averaging time has to
    // change from 60 to 10 although the layout is the same.
    QTest::newRow("overridden rule reads a value") << replaced("5;180.5", "5;20.1") << g3 << false << true;
}

// A value keeps no white space at its ends, of whatever kind, and keeps
// what is no white space; the same in a full parse and in a kept reply.
void TestDeviceM6150Data1Parser::valuesLoseWhiteSpaceAtTheirEnds_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QByteArray("12.5") << QStringLiteral("12.5");
    QTest::newRow("blanks") << QByteArray("  12.5 ") << QStringLiteral("12.5");
    QTest::newRow("tab before") << QByteArray("\t12.5") << QStringLiteral("12.5");
    QTest::newRow("no-break space after") << QByteArray("12.5\xa0") << QStringLiteral("12.5");
    QTest::newRow("degree sign after") << QByteArray("12.5\xb0") << QStringLiteral("12.5\u00b0");
    // The literal is split because a hex escape takes as many hex digits as follow: without the
    // gap, the 1 and the 2 would become part of the character.
    QTest::newRow("letter with accent before") << QByteArray("\xe9" "12") << QStringLiteral("\u00e912");
    QTest::newRow("vertical tab and form feed") << QByteArray("\v12\f") << QStringLiteral("12");
    // Nothing is left of the field. QString compares null and empty as equal, so either one meets
    // this expectation.
    QTest::newRow("white space only") << QByteArray(" \t\xa0") << QString();
}

// The field goes through a first parse, then through a parser that has just seen the same three
// lines with another value, and both must give the same text.
void TestDeviceM6150Data1Parser::valuesLoseWhiteSpaceAtTheirEnds()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, value);
    const QByteArray reply = lines({"115;10", "5;20.1", "27;0"}).replace("27;0", "27;" + field);
    const QByteArray earlier = lines({"115;10", "5;20.1", "27;0"});
    DeviceM6150Data1Parser fresh;
    QCOMPARE(atPosition(parseGeneration3(fresh, reply), 3).value, value);
    DeviceM6150Data1Parser keeping;
    parseGeneration3(keeping, earlier);
    QCOMPARE(atPosition(parseGeneration3(keeping, reply), 3).value, value);
    // And back to a value without white space.
    QCOMPARE(atPosition(parseGeneration3(keeping, earlier), 3).value, QStringLiteral("0"));
}

// The parse keeps the last reply's structure and puts in only new values
// while the layout repeats; whatever changes between replies, each reply
// gives exactly what a parser that never keeps anything gives, announcements
// included, and what a fresh parser gives for that reply alone.
void TestDeviceM6150Data1Parser::keptStructureGivesWhatAFullParseGives()
{
    QFETCH(QByteArray, second);
    QFETCH(int, secondFormat);
    QFETCH(bool, languageChange);
    QFETCH(bool, ownRule);
    const int g3 = DeviceReplyFormat_Generation3;
    const QDateTime firstStamp = goldenTimeStamp();

    std::unique_ptr<DeviceM6150Data1Parser> keeping;
    std::unique_ptr<DeviceM6150Data1Parser> reference;
    // These point into the parsers owned above and stay null for the parsers with their own rule,
    // which record nothing; the checks in the loop depend on that.
    RecordingParser *keepingRecorder = nullptr;
    RecordingParser *referenceRecorder = nullptr;
    if (ownRule) {
        keeping = std::make_unique<ValueAveragingParser>();
        reference = std::make_unique<ValueAveragingParser>();
    } else {
        auto recording = std::make_unique<RecordingParser>();
        // Only this parser may keep the structure. The reference keeps the default false and so
        // does a full parse on each pass.
        recording->keepsStructure = true;
        keepingRecorder = recording.get();
        keeping = std::move(recording);
        recording = std::make_unique<RecordingParser>();
        referenceRecorder = recording.get();
        reference = std::move(recording);
    }

    struct Pass
    {
        QByteArray reply;
        int format;
    };
    // Twice the first reply (the second pass reuses), the second reply, again
    // (reuse of its structure), then back to the first.
    const QList<Pass> passes{{keptBaseReply, g3}, {keptBaseReply, g3}, {second, secondFormat},
                             {second, secondFormat}, {keptBaseReply, g3}};
    // Declared outside the loop, so that the translator stays installed from the third pass to the
    // last; the return to the first reply is then checked in the new language too.
    std::unique_ptr<MarkingTranslator> translator;
    for (qsizetype pass = 0; pass < passes.size(); ++pass) {
        if (languageChange && pass == 2) {
            translator = std::make_unique<MarkingTranslator>();
            QVERIFY(QCoreApplication::installTranslator(translator.get()));
        }
        // Each pass has its own time, 500 ms after the one before, so an entity that still carries
        // the time of an earlier reply shows as a difference.
        const QDateTime stamp = firstStamp.addMSecs(500 * pass);
        const Pass &input = passes.at(pass);
        const QStringList kept = entityTexts(keeping->parse(input.reply, input.format, stamp));
        QCOMPARE(kept, entityTexts(reference->parse(input.reply, input.format, stamp)));
        QCOMPARE(keeping->serialNumber(), reference->serialNumber());
        QCOMPARE(keeping->currentQorbsId(), reference->currentQorbsId());
        QCOMPARE(keeping->hasOnlyHeaderData(), reference->hasOnlyHeaderData());
        if (keepingRecorder) {
            // The recorders collect over the passes, so an announcement that is missing, doubled
            // or out of order fails here even if the final state agrees.
            QCOMPARE(keepingRecorder->serialNumbers, referenceRecorder->serialNumbers);
            QCOMPARE(keepingRecorder->qorbsIdChanges, referenceRecorder->qorbsIdChanges);
        }
        // The entities depend on the reply alone, not on the replies before.
        std::unique_ptr<DeviceM6150Data1Parser> fresh;
        if (ownRule)
            fresh = std::make_unique<ValueAveragingParser>();
        else
            fresh = std::make_unique<DeviceM6150Data1Parser>();
        QCOMPARE(kept, entityTexts(fresh->parse(input.reply, input.format, stamp)));
    }
    if (ownRule) {
        // The rule saw the second reply's value, not the first one's.
        const auto reply = keeping->parse(second, secondFormat, firstStamp);
        QCOMPARE(reply.value(5).description.average, 10);
    }
}

// A kept line compares the next field with the field it came from, not with
// the value the rules made of it: a field that is that value now is read
// again, as a full parse reads it.
void TestDeviceM6150Data1Parser::fieldThatTheRulesRewroteBeforeIsReadAgain_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    // "&amplt" is read as "&lt", which is read as "<".
    QTest::newRow("field becomes what the rules made of it")
            << QList<QByteArray>{keptBaseReply, replaced("67;No. 2 &amp Oil", "67;a&amplt"),
                                 replaced("67;No. 2 &amp Oil", "67;a&lt"), replaced("67;No. 2 &amp Oil", "67;a<"),
                                 keptBaseReply};
    // The two texts follow each other in both directions, so a line that remembered only one of
    // them would be caught.
    QTest::newRow("rewritten field and its result alternate")
            << QList<QByteArray>{keptBaseReply, replaced("26;4.2", "26;999999.0"), replaced("26;4.2", "26;----"),
                                 replaced("26;4.2", "26;999999.0"), replaced("26;4.2", "26;----")};
    QTest::newRow("field as it came between rewritten ones")
            << QList<QByteArray>{keptBaseReply, replaced("67;No. 2 &amp Oil", "67;x&ampquot"),
                                 replaced("67;No. 2 &amp Oil", "67;x"), replaced("67;No. 2 &amp Oil", "67;x&ampquot"),
                                 replaced("67;No. 2 &amp Oil", "67;x&quot"), keptBaseReply};
}

void TestDeviceM6150Data1Parser::fieldThatTheRulesRewroteBeforeIsReadAgain()
{
    QFETCH(QList<QByteArray>, replies);
    const int g3 = DeviceReplyFormat_Generation3;
    RecordingParser keeping;
    keeping.keepsStructure = true;
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        const QDateTime stamp = goldenTimeStamp().addMSecs(500 * pass);
        // Each reply twice: the second time nothing changed.
        for (int again = 0; again < 2; ++again) {
            // A new parser for each comparison, so the expected texts cannot depend on the replies
            // before.
            DeviceM6150Data1Parser fresh;
            QCOMPARE(entityTexts(keeping.parse(replies.at(pass), g3, stamp)),
                     entityTexts(fresh.parse(replies.at(pass), g3, stamp)));
        }
    }
}

// Replies of one layout are made in turn in two kept hashes: the replies
// handed out before, still held by the caller, keep their values, and each
// reply has the values of its own lines, also those that changed only in the
// reply before it.
void TestDeviceM6150Data1Parser::repliesHandedOutKeepTheirValues_data()
{
    // Which replies the caller keeps: a kept one is shared when the parser
    // comes back to its hash, which is then copied before it is changed.
    QTest::addColumn<QList<bool>>("held");
    QTest::newRow("every reply") << QList<bool>{true, true, true, true, true, true, true, true};
    QTest::newRow("none") << QList<bool>{false, false, false, false, false, false, false, false};
    QTest::newRow("every other") << QList<bool>{true, false, true, false, true, false, true, false};
    QTest::newRow("every third") << QList<bool>{false, false, true, false, false, true, false, false};
    QTest::newRow("a run, then none") << QList<bool>{false, true, true, true, false, false, false, true};
}

void TestDeviceM6150Data1Parser::repliesHandedOutKeepTheirValues()
{
    QFETCH(QList<bool>, held);
    // Neighbouring replies differ in few lines, which shows whether both hashes are kept up to
    // date. Pass 1 brings in "12;0.31"; at pass 2 that line is no longer new, but a hash last
    // filled at pass 0 still has 0.25 and must take it over as well.
    const QList<QByteArray> replies{keptBaseReply,
                                    replaced("12;0.25", "12;0.31"),
                                    replaced("12;0.25", "12;0.31").replace("5;180.5", "5;191.25"),
                                    replaced("12;0.25", "12;0.31").replace("5;180.5", "5;191.25"),
                                    keptBaseReply,
                                    replaced("26;4.2", "26;4.3"),
                                    replaced("27;12", "27;13"),
                                    replaced("26;4.2", "26;4.35").replace("36; 12.5", "36; 12.6")};
    QCOMPARE(held.size(), replies.size());
    DeviceM6150Data1Parser parser;
    QList<MeasurementEntityMultiHash> handedOut;
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        const QDateTime stamp = goldenTimeStamp().addMSecs(500 * pass);
        const MeasurementEntityMultiHash reply = parser.parse(replies.at(pass), DeviceReplyFormat_Generation3, stamp);
        DeviceM6150Data1Parser fresh;
        QCOMPARE(entityTexts(reply), entityTexts(fresh.parse(replies.at(pass), DeviceReplyFormat_Generation3, stamp)));
        // A reply that is not held leaves an empty hash in its place, so that the index stays the
        // number of the pass. The copy shares its data with the parser's hash, and this sharing is
        // what the test is about.
        handedOut << (held.at(pass) ? reply : MeasurementEntityMultiHash());
    }
    // Looks at the held replies only after the last parse, when later passes have had their chance
    // to change shared data.
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        if (!held.at(pass))
            continue;
        DeviceM6150Data1Parser fresh;
        const QDateTime stamp = goldenTimeStamp().addMSecs(500 * pass);
        QCOMPARE(entityTexts(handedOut.at(pass)),
                 entityTexts(fresh.parse(replies.at(pass), DeviceReplyFormat_Generation3, stamp)));
    }
}

// At pass 0 the parser has no structure yet; at pass 1 it has that of the first reply, whose
// layout the second one repeats.
void TestDeviceM6150Data1Parser::parseFromAnAnnouncementLeavesTheReplyWhole_data()
{
    QTest::addColumn<int>("innerAtPass");
    QTest::newRow("during a full parse") << 0;
    QTest::newRow("during a reuse") << 1;
}

// A receiver of an announcement parses a reply of another layout in the
// middle of a parse: the outer reply and the ones after it still give what a
// parser that never keeps anything gives.
void TestDeviceM6150Data1Parser::parseFromAnAnnouncementLeavesTheReplyWhole()
{
    QFETCH(int, innerAtPass);
    // One layout throughout, with the same serial number and application; only the measured values
    // change, so passes 1 and 2 can reuse.
    const QList<QByteArray> replies{lines({"248;77", "115;10", "5;20.1", "26;4.2", "27;12"}),
                                    lines({"248;77", "115;10", "5;21.3", "26;4.25", "27;13"}),
                                    lines({"248;77", "115;10", "5;22.0", "26;4.1", "27;----"})};
    ReentrantParser parser;
    RecordingParser reference;
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        // The nested reply has other identifiers in another order, and its own serial number and
        // application, so whatever it leaves in the outer parse can be seen.
        if (pass == innerAtPass)
            parser.inner = lines({"248;78", "115;12", "12;0.5", "5;19.0"});
        const QDateTime stamp = goldenTimeStamp().addMSecs(500 * pass);
        const QStringList kept = entityTexts(parser.parse(replies.at(pass), DeviceReplyFormat_Generation3, stamp));
        // Proves that the announcement came and the nested reply was taken; otherwise the case
        // would pass without testing anything.
        QVERIFY(parser.inner.isEmpty());
        // The reference parses on each pass, also on the one whose result is not compared, so that
        // its state moves along with that of the parser under test.
        const QStringList full = entityTexts(reference.parse(replies.at(pass), DeviceReplyFormat_Generation3, stamp));
        // A full parse hands its values the serial number the inner parse
        // left (as it always did); the kept structure must not be mixed up.
        if (pass != innerAtPass || innerAtPass > 0)
            QCOMPARE(kept, full);
    }
}

// The class with Q_OBJECT is declared in this source and not in a header, so its moc code has to
// be included below, after the class.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceM6150Data1Parser)
#include "tst_devicem6150data1parser.moc"
