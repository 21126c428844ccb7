/*
 * Checks how a provider turns passes of measurement rows into the list it shows: charted rows
 * first with a suffix on their title, the others after them in their old order, hidden and array
 * rows left out. Most tests push a hand-made map straight into the provider through ProviderRig
 * and read the result back at once. One test instead lets a fake device feed two providers that
 * select rows in different ways and expects equal output. Flags are set before the pass they apply
 * to, and statistics are asked for after it, by shown row. Several tests keep earlier results
 * alive, since a later pass must not alter them.
 */
#include "TestEnvironment.h"

#include "device/FakeMeasuringDevice.h"

#include "applets/measurement/skarveth/SkarvethDataProvider.h"

#include "core/device/DeviceProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;

namespace {

// A fixed instant in UTC, so repeated calls of rowsOf build equal rows and device passes can
// differ by whole seconds added to it.
const QDateTime Time(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// One row per data type id, titled after it, in the given order.
MeasurementEntityMultiMap rowsOf(const QList<int> &ids)
{
    // Keys are the positions 0, 1, 2 and so on, and values count from 1: the ids 5 and 26 give key
    // 0 with T5 and value 1, then key 1 with T26 and value 2.
    MeasurementEntityMultiMap rows;
    for (int i = 0; i < ids.size(); ++i) {
        MeasurementEntity entity = TamvorinTest::measuredEntity(ids.at(i), i, QString::number(i + 1), Time);
        entity.description.title = QStringLiteral("T%1").arg(ids.at(i));
        entity.description.name = QStringLiteral("N%1").arg(ids.at(i));
        rows.insert(i, entity);
    }
    return rows;
}

// The map is walked in key order, so comparing these titles also checks the order of the rows.
QStringList titlesOf(const MeasurementEntityMultiMap &rows)
{
    QStringList titles;
    for (const MeasurementEntity &entity : rows)
        titles << entity.description.title;
    return titles;
}

// Rows are counted as shown after the latest pass, not as they came in. The answer for the minimum
// stands for all three; where they disagree, a warning is logged and the minimum's answer is still
// listed.
QList<bool> statisticsOf(const SkarvethDataProvider &provider, int rowCount)
{
    QList<bool> shown;
    for (int row = 0; row < rowCount; ++row) {
        const bool minimum = provider.isMinimumVisible(row);
        // The three statistics always go together.
        if (minimum != provider.isMaximumVisible(row) || minimum != provider.isAverageVisible(row))
            qWarning() << "statistics of row" << row << "differ";
        shown << minimum;
    }
    return shown;
}

struct ProviderRig
{
    // Declared before the provider, which gets a pointer to it: members are built in this order
    // and destroyed in reverse, so the pointer stays valid for the provider's whole life.
    Tamvorin::DeviceProvider devices;
    SkarvethDataProvider provider{&devices};

    // Hands the rows over without any device and reads the result in the same call, so a test sees
    // the outcome of just this pass.
    MeasurementEntityMultiMap pass(const MeasurementEntityMultiMap &rows)
    {
        provider.onLocalMeasurementDataChanged(rows);
        return provider.currentData();
    }
};

// The provider that takes the device's whole map and selects from it, as
// every provider without its own selection answer does.
class WholeMapProvider : public SkarvethDataProvider
{
public:
    using SkarvethDataProvider::SkarvethDataProvider;
    std::optional<bool> deviceDataSelection() const override { return std::nullopt; }
};

// One device pass written "id@position=value", entries apart by blanks; a
// trailing "h" hides the entry, "i" makes it an information value, "a" an array.
QList<MeasurementEntity> passOf(const QString &text, const QDateTime &time)
{
    QList<MeasurementEntity> entities;
    const QStringList entries = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString entry : entries) {
        QString flags;
        // Flags are taken off the end in whatever order they stand, so "40@6=yi" leaves "40@6=y"
        // with the value y. A value text therefore cannot itself end in h, i or a.
        while (entry.endsWith(QLatin1Char('h')) || entry.endsWith(QLatin1Char('i')) || entry.endsWith(QLatin1Char('a'))) {
            flags += entry.back();
            entry.chop(1);
        }
        // For "26@7=2.5" the signs are at 2 and 4, which gives id 26, position 7 and value 2.5.
        // Both signs must be present, because first() and sliced() need valid ranges.
        const int at = int(entry.indexOf(QLatin1Char('@')));
        const int is = int(entry.indexOf(QLatin1Char('=')));
        const int id = entry.first(at).toInt();
        MeasurementEntity entity =
                TamvorinTest::measuredEntity(id, entry.sliced(at + 1, is - at - 1).toInt(), entry.sliced(is + 1), time);
        entity.description.title = QStringLiteral("T%1").arg(id);
        entity.description.visible = !flags.contains(QLatin1Char('h'));
        if (flags.contains(QLatin1Char('i')))
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
        // Checked after "i", so an entry carrying both flags ends up as an array.
        if (flags.contains(QLatin1Char('a')))
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Array;
        entities << entity;
    }
    return entities;
}

// Keys and every member of every entity.
QStringList contentOf(const MeasurementEntityMultiMap &rows)
{
    // The key stands in front of the JSON, so a right entity under a wrong key still counts as a
    // difference. QJsonObject keeps its names sorted, which makes equal entities give equal text.
    QStringList content;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        QJsonObject json;
        it.value().writeJson(json);
        content << QString::number(it.key()) + QLatin1Char(' ')
                        + QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
    }
    return content;
}

// Translates the charted rows' suffix only.
class SuffixTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one, which would fail the QVERIFY around it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "Applet::Skarveth" && QByteArray(sourceText) == "graph data")
            return QStringLiteral("Graphdaten");
        // A null string tells Qt that there is no translation here, so other texts keep their
        // source wording.
        return QString();
    }
};

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data fills the table from which its
// partner fetches one row per run. Each test builds its own provider, so no charted channel
// carries over to the next.
class TestSkarvethDataProvider : public QObject
{
    Q_OBJECT

private slots:
    void chartedRowsComeFirstWithGraphData_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<bool>>("statistics");

        const QString g = QStringLiteral(" graph data");
        QTest::newRow("no flags: order and titles stay, no statistics")
            << QList<int>{5, 26, 12, 27} << QList<bool>{} << QStringList{"T5", "T26", "T12", "T27"}
            << QList<bool>{false, false, false, false};
        // Flags count the incoming rows, statistics the shown ones: 26 and 27 are flagged at
        // places 1 and 3, move to 0 and 1, and the statistics are true at 0 and 1.
        QTest::newRow("two charted rows move up in their order")
            << QList<int>{5, 26, 12, 27} << QList<bool>{false, true, false, true}
            << QStringList{"T26" + g, "T27" + g, "T5", "T12"} << QList<bool>{true, true, false, false};
        QTest::newRow("first row charted stays first")
            << QList<int>{26, 5, 27} << QList<bool>{true, false, false} << QStringList{"T26" + g, "T5", "T27"}
            << QList<bool>{true, false, false};
        QTest::newRow("every row charted")
            << QList<int>{26, 27} << QList<bool>{true, true} << QStringList{"T26" + g, "T27" + g}
            << QList<bool>{true, true};
        // Two flags for three rows: 27 has no flag of its own and counts as not charted.
        QTest::newRow("flags shorter than the rows chart nothing beyond them")
            << QList<int>{5, 26, 27} << QList<bool>{false, true} << QStringList{"T26" + g, "T5", "T27"}
            << QList<bool>{true, false, false};
    }
    void chartedRowsComeFirstWithGraphData()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, titles);
        QFETCH(QList<bool>, statistics);

        ProviderRig rig;
        rig.provider.setGraphRowFlags(flags);
        const MeasurementEntityMultiMap shown = rig.pass(rowsOf(ids));
        QCOMPARE(titlesOf(shown), titles);
        // Moved rows must be numbered anew without gaps: when 26 goes from key 1 to the top it
        // gets key 0, and the keys still run from 0 to the row count less one.
        QCOMPARE(shown.keys(), [&] {
            QList<int> keys;
            for (int i = 0; i < ids.size(); ++i)
                keys << i;
            return keys;
        }());
        QCOMPARE(statisticsOf(rig.provider, int(ids.size())), statistics);
    }

    void passesLeaveEarlierResultsAndTheirInputAlone_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QStringList>("titles");

        const QString g = QStringLiteral(" graph data");
        // Charted rows first already: the rows keep their places.
        QTest::newRow("charted rows first") << QList<bool>{true, true, false} << QStringList{"T5" + g, "T26" + g, "T27"};
        // A charted row further down: the rows are put in a new order.
        QTest::newRow("charted row further down") << QList<bool>{false, false, true} << QStringList{"T27" + g, "T5", "T26"};
    }
    void passesLeaveEarlierResultsAndTheirInputAlone()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, titles);

        ProviderRig rig;
        rig.provider.setGraphRowFlags(flags);
        // The same map goes in on each pass, so a suffix written into shared rows would show up in
        // the input or appear twice in the next result.
        const MeasurementEntityMultiMap input = rowsOf({5, 26, 27});
        QList<MeasurementEntityMultiMap> results;
        for (int pass = 0; pass < 3; ++pass) {
            results << rig.pass(input);
            // Each pass adds the suffix once, to its own rows only.
            for (const MeasurementEntityMultiMap &result : std::as_const(results)) {
                QCOMPARE(titlesOf(result), titles);
                QCOMPARE(result.keys(), (QList<int>{0, 1, 2}));
            }
            QCOMPARE(titlesOf(input), (QStringList{"T5", "T26", "T27"}));
        }
        // The first shown row is charted in both data rows. The second is charted only with the
        // flags true, true, false, which is just what flags.at(1) says. The formula fits these two
        // patterns; false, true, false, for one, would need another expectation.
        QCOMPARE(statisticsOf(rig.provider, 3), (QList<bool>{true, flags.at(1), false}));
    }

    void chartedTitlesFollowTheirRowsPassByPass_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        // The charted row's title in each pass; "=" hands over the very text
        // of the pass before.
        QTest::addColumn<QStringList>("titles");
        // The pass from which the suffix is translated; -1 for none.
        QTest::addColumn<int>("translatedFrom");

        // Includes an empty title, which shows as the bare suffix, and a title that already ends
        // in the suffix text, which must still get it once more: "T26 graph data graph data".
        const QStringList changing{"T26", "=", "X", "T26", "", "=", "T26 graph data", "T26"};
        QTest::newRow("charted row first, title changes and comes back") << QList<bool>{true, false} << changing << -1;
        QTest::newRow("charted row further down, title changes and comes back")
                << QList<bool>{false, true} << changing << -1;
        // The suffix changes at a pass whose title is the unchanged text of the pass before, so a
        // finished title kept from earlier and matched by its source text alone would show the old
        // language.
        QTest::newRow("charted row first, language changes")
                << QList<bool>{true, false} << QStringList{"T26", "=", "=", "=", "X"} << 2;
        QTest::newRow("charted row further down, language changes")
                << QList<bool>{false, true} << QStringList{"T26", "T26", "=", "=", "T26"} << 3;
    }
    void chartedTitlesFollowTheirRowsPassByPass()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, titles);
        QFETCH(int, translatedFrom);

        ProviderRig rig;
        rig.provider.setGraphRowFlags(flags);
        // Used both as the place of the charted row in the input and, further down, to tell which
        // title the other row keeps. With the second row charted, channel 27 carries the listed
        // titles, even T26.
        const qsizetype charted = flags.indexOf(true);
        SuffixTranslator translator;
        QString title;
        QList<MeasurementEntityMultiMap> results;
        QList<QStringList> shown;
        for (int pass = 0; pass < titles.size(); ++pass) {
            if (pass == translatedFrom)
                QVERIFY(QCoreApplication::installTranslator(&translator));
            // Building the string from its characters copies them, so an equal title arrives in a
            // new buffer, while "=" leaves the variable alone and shares the buffer of the pass
            // before. Both ways must give the same shown title.
            if (titles.at(pass) != QLatin1String("="))
                title = QString(titles.at(pass).constData(), titles.at(pass).size()); // a text of its own
            MeasurementEntityMultiMap rows = rowsOf({26, 27});
            // Same channel, another title: the channel stays charted.
            (rows.begin() + charted)->description.title = title;
            // The second condition is needed for -1: each pass number is at least -1, so without
            // it the translated suffix would be expected throughout.
            const QString suffix = pass >= translatedFrom && translatedFrom >= 0 ? QStringLiteral(" Graphdaten")
                                                                                  : QStringLiteral(" graph data");
            results << rig.pass(rows);
            shown << QStringList{title + suffix, charted == 0 ? "T27" : "T26"};
            QCOMPARE(titlesOf(rows).at(charted), title);
            // Results of earlier passes, still held, keep their titles.
            for (qsizetype earlier = 0; earlier < results.size(); ++earlier)
                QCOMPARE(titlesOf(results.at(earlier)), shown.at(earlier));
        }
        // The translator is a local object and must not stay installed for later tests. Where it
        // was never installed, the call merely returns false.
        QCoreApplication::removeTranslator(&translator);
    }

    void chartedChannelsStayWhileRowsComeAndGo()
    {
        ProviderRig rig;
        rig.provider.setGraphRowFlags({false, true, false});
        const QString g = QStringLiteral(" graph data");
        QCOMPARE(titlesOf(rig.pass(rowsOf({5, 26, 27}))), (QStringList{"T26" + g, "T5", "T27"}));
        QCOMPARE(rig.provider.graphChannels().size(), 1);

        // The next passes find the channel by its description, not its place.
        QCOMPARE(titlesOf(rig.pass(rowsOf({5, 26, 27}))), (QStringList{"T26" + g, "T5", "T27"}));
        // The flag was given for place 1, where 5 now stands; 26 has moved to place 3 and is still
        // the charted one.
        QCOMPARE(titlesOf(rig.pass(rowsOf({12, 5, 27, 26}))), (QStringList{"T26" + g, "T12", "T5", "T27"}));
        QCOMPARE(statisticsOf(rig.provider, 4), (QList<bool>{true, false, false, false}));
        // With 26 gone nothing is charted, and 27, now at place 1, does not take over the flag.
        QCOMPARE(titlesOf(rig.pass(rowsOf({5, 27}))), (QStringList{"T5", "T27"}));
        QCOMPARE(statisticsOf(rig.provider, 2), (QList<bool>{false, false}));
    }

    // Id, title and name stay the same and only the serial number differs, so the serial number
    // has to be part of what identifies a charted channel.
    void channelOfAnotherInstrumentIsNotCharted()
    {
        ProviderRig rig;
        rig.provider.setGraphRowFlags({true, false});
        rig.pass(rowsOf({26, 27}));
        MeasurementEntityMultiMap other = rowsOf({26, 27});
        for (auto it = other.begin(); it != other.end(); ++it)
            it.value().description.deviceSerialNumber = QStringLiteral("06-46-99999");
        QCOMPARE(titlesOf(rig.pass(other)), (QStringList{"T26", "T27"}));
    }

    void emptyFlagsBringBackOrderAndTitles()
    {
        ProviderRig rig;
        rig.provider.setGraphRowFlags({false, true});
        rig.pass(rowsOf({5, 26}));
        rig.provider.setGraphRowFlags({});
        // The channels are dropped as soon as the empty flags are set, before another pass
        // arrives.
        QVERIFY(rig.provider.graphChannels().isEmpty());
        QCOMPARE(titlesOf(rig.pass(rowsOf({5, 26}))), (QStringList{"T5", "T26"}));
        QCOMPARE(statisticsOf(rig.provider, 2), (QList<bool>{false, false}));
    }

    void devicePassesGiveWhatTheWholeMapGives_data()
    {
        QTest::addColumn<QStringList>("passes");

        const QString layout = QStringLiteral("5@5=1 26@7=2 27@8=3 12@9=4");
        QTest::newRow("values change in one layout")
                << QStringList{layout, "5@5=1 26@7=2.5 27@8=3 12@9=4", "5@5=9 26@7=2.5 27@8=7 12@9=4", layout,
                               "5@5=1 26@7=0 27@8=3 12@9=-4", layout};
        // The row that hides is 26, the charted one, so it must also get back its place at the top
        // and its suffix when it returns.
        QTest::newRow("a row hides and comes back")
                << QStringList{layout, layout, "5@5=1 26@7=2h 27@8=3 12@9=4", "5@5=1 26@7=2h 27@8=3 12@9=4", layout,
                               layout, layout};
        QTest::newRow("rows change places and ids")
                << QStringList{layout, layout, "26@5=1 5@7=2 27@8=3 12@9=4", "5@5=1 26@7=2 13@8=3 12@9=4",
                               "12@5=8 27@6=7 26@7=6 5@8=5", layout};
        // Two entries at position 5 need a map that holds several values per key; the last pass
        // moves 26 to a position of its own.
        QTest::newRow("entries share a position")
                << QStringList{"5@5=1 26@5=2 27@8=3", "5@5=1 26@5=2 27@8=4", "5@5=1 26@5=5 27@8=4",
                               "5@5=1 26@6=5 27@8=4"};
        QTest::newRow("information, array and data set rows")
                << QStringList{"5@5=1 40@6=x 41@7=7a 256@8=1 26@9=2", "5@5=2 40@6=yi 41@7=7a 256@8=1 26@9=3",
                               "5@5=3 40@6=yi 41@7=7a 256@8=2 26@9=3", "5@5=3 40@6=yi 41@7=7a 256@8=2 26@9=3"};
        QTest::newRow("no row left, then rows again")
                << QStringList{layout, layout, "5@5=1h", "5@5=1h", layout, layout, layout};
    }
    void devicePassesGiveWhatTheWholeMapGives()
    {
        QFETCH(QStringList, passes);

        // A provider that selects as the device's map is made (and takes the
        // nodes of an earlier map for it) against one that selects from the
        // whole map, both charting the second row.
        Tamvorin::DeviceProvider devices;
        // Declared before both providers so that it outlives them. They listen to the same device,
        // so one deliver() feeds both.
        TamvorinTest::FakeMeasuringDevice device;
        SkarvethDataProvider selecting{&devices};
        WholeMapProvider whole{&devices};
        for (SkarvethDataProvider *provider : {static_cast<SkarvethDataProvider *>(&selecting),
                                               static_cast<SkarvethDataProvider *>(&whole)}) {
            provider->onDeviceChanged(&device);
            provider->onConnectedStatusChanged(true);
            provider->setGraphRowFlags({false, true});
        }
        QList<MeasurementEntityMultiMap> results;
        QList<QStringList> contents;
        for (qsizetype pass = 0; pass < passes.size(); ++pass) {
            // Each pass is one second later than the one before, so even a repeated text brings
            // entities with a new time.
            device.deliver(passOf(passes.at(pass), Time.addSecs(pass)));
            const QStringList content = contentOf(selecting.currentData());
            QCOMPARE(content, contentOf(whole.currentData()));
            QCOMPARE(statisticsOf(selecting, int(content.size())), statisticsOf(whole, int(content.size())));
            // Results handed out earlier and still held stay as they were.
            results << selecting.currentData();
            contents << content;
            for (qsizetype earlier = 0; earlier < results.size(); ++earlier)
                QCOMPARE(contentOf(results.at(earlier)), contents.at(earlier));
            // Results nobody holds any more give their nodes to later passes.
            if (pass % 3 == 1) {
                results.clear();
                contents.clear();
            }
        }
    }

    void onlyVisibleRowsOfShownCategoriesAreListed()
    {
        ProviderRig rig;
        // Keys 0 to 4 hold 5, 26, 27, 12 and 241. Hiding key 1 and making key 2 an array leaves 5,
        // 12 and 241. No flags are set, so the titles stay bare and the result shows the selection
        // alone.
        MeasurementEntityMultiMap rows = rowsOf({5, 26, 27, 12, 241});
        rows.find(1).value().description.visible = false;
        rows.find(2).value().description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Array;
        // The instrument's information values are listed too.
        rows.find(4).value().description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
        const MeasurementEntityMultiMap shown = rig.pass(rows);
        QCOMPARE(titlesOf(shown), (QStringList{"T5", "T12", "T241"}));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below; without it the class's meta object would be undefined when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestSkarvethDataProvider)
#include "tst_skarvethdataprovider.moc"
