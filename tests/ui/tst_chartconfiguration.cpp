/*
 * Checks how chart records, the collection that owns them and the configuration that applies them
 * to charts work together. A record carries selections and ranges for two axes; applying a
 * collection turns these into one axis number per available channel in each chart's settings.
 * Alongside this the configuration keeps its id, name, count and selections in QSettings under a
 * group name, and announces a changed chart count with a delay. Tests of that delay use a Rig,
 * whose manual scheduler moves time on only when told to. The settings store is shared by the
 * tests and is therefore emptied before each one.
 */
#include "TestEnvironment.h"

#include "ChartTestHelpers.h"
#include "connection/ManualScheduler.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using ChartTest::channel;
using ChartTest::CountingConverter;
using TamvorinTest::ManualScheduler;

namespace {

// The settings group, and so the first part of the keys the tests read back, such as
// PressureAppletController/GraphCount.
const QString Group = QStringLiteral("PressureAppletController");

// A record that tells when it is destroyed.
struct TrackedRecord : ChartConfigurationData
{
    // The counter belongs to the test and is written by the destructor, so it must outlive the
    // record and the collection that holds it.
    explicit TrackedRecord(int index, int *destroyed) : m_destroyed(destroyed) { setIndex(index); }
    // Counts deletions made through a ChartConfigurationData pointer as well, because the base
    // destructor is virtual.
    ~TrackedRecord() override { ++*m_destroyed; }
    int *m_destroyed;
};

// Builds a record on the heap for a collection, which takes ownership of it. Both units of each
// axis are 0, so the ranges are stored as given, without conversion. In index mode the selections
// are positions in the channel list, in group mode they are quantity groups.
ChartConfigurationData *record(int index, QList<int> y1, QList<int> y2, bool groupMode, double min1 = -10.0,
                               double max1 = 10.0, double min2 = 0.0, double max2 = 100.0)
{
    auto *data = new ChartConfigurationData;
    const Tamvorin::UnitConverterGainOffset converter;
    data->setConfiguration(index, converter, y1, min1, max1, 0, 0, converter, y2, min2, max2, 0, 0, groupMode);
    return data;
}

// A configuration with its first chart, on a manual scheduler.
struct Rig
{
    // The scheduler is set before the first chart is inserted, so that delayed work already runs
    // on manual time. The final second lets anything started by the setup finish; signal spies
    // made afterwards see just what the test causes.
    explicit Rig(const QString &group = Group)
        : configuration(group, nullptr)
    {
        configuration.setScheduler(&scheduler);
        configuration.insertChartSettingsInCollection(0);
        configuration.setChartSettings(configuration.chartSettingsAt(0));
        scheduler.advance(1000);
    }
    // Declared before the configuration and therefore destroyed after it, since the configuration
    // holds a pointer to the scheduler.
    ManualScheduler scheduler;
    ChartConfigurationType configuration;
};

// Counts the settings objects the configuration has as direct children, including those taken out
// of its list and kept for reuse. The list's size would not show objects piling up.
int chartSettingsObjects(const QObject &parent)
{
    return int(parent.findChildren<ChartSettingsType *>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

class TestChartConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and data row. Without it an id or count stored
    // by one test would be read by the next configuration of the same group.
    void init() { QSettings().clear(); }

    // --- records and collection ---------------------------------------------

    void defaultRecordHasTwoEmptyIndexModeAxes()
    {
        const ChartConfigurationData data;
        QCOMPARE(data.index(), 0);
        for (const AxisConfigurationData &axis : {data.axisY1(), data.axisY2()}) {
            QVERIFY(axis.selections().isEmpty());
            QCOMPARE(axis.minimum(), -100000.0);
            QCOMPARE(axis.maximum(), 100000.0);
            QCOMPARE(axis.unit(), 0);
            QVERIFY(!axis.isQuantityGroupSelection());
            // The same number is passed in the group-mode tests for an axis that is to get no
            // channel.
            QCOMPARE(axis.group(), 62);
        }
    }

    void rangesAreConvertedOnlyBetweenDifferentUnits()
    {
        CountingConverter y1;
        CountingConverter y2;
        ChartConfigurationData data;
        // The two numbers after each range are the unit it is in and the unit wanted. Y1 has 4 and
        // 4, so its converter is not called; Y2 has 4 and 7, so it is called once for each end of
        // the range, turning -3 into -30 and 5 into 50.
        data.setConfiguration(3, y1, {37}, -1.0, 2.0, 4, 4, y2, {62}, -3.0, 5.0, 4, 7, true);
        QCOMPARE(y1.calls, 0);
        QCOMPARE(y2.calls, 2);
        QCOMPARE(data.index(), 3);
        QCOMPARE(data.axisY1().minimum(), -1.0);
        QCOMPARE(data.axisY2().minimum(), -30.0);
        QCOMPARE(data.axisY2().maximum(), 50.0);
        QCOMPARE(data.axisY2().unit(), 4); // the "from" unit
        // There is one group-mode flag per record, and it has to reach both axes.
        QVERIFY(data.axisY1().isQuantityGroupSelection());
        QVERIFY(data.axisY2().isQuantityGroupSelection());
        QCOMPARE(data.axisY1().selections(), QList<int>{37});
    }

    // A record's index is used as a position in the list and is not compared with the indexes of
    // the records already held. Index 5 is beyond the end both times and is appended twice, while
    // index 0 replaces the first record although that one carries index 5.
    void collectionReplacesByIndexOrAppends()
    {
        ChartConfigurationDataCollection collection;
        auto *fifth = record(5, {1}, {-1}, false);
        collection.setChartConfigurationData(fifth);
        QCOMPARE(collection.count(), 1); // appended whatever its index
        collection.setChartConfigurationData(record(1, {2}, {-1}, false));
        auto *third = record(5, {3}, {-1}, false);
        collection.setChartConfigurationData(third);
        QCOMPARE(collection.count(), 3);
        QCOMPARE(collection.at(2), third);

        auto *replacement = record(0, {9}, {-1}, false);
        collection.setChartConfigurationData(replacement);
        QCOMPARE(collection.count(), 3);
        QCOMPARE(collection.chartConfigurationDataList().first(), replacement);
    }

    void collectionRemovesOnlyExistingPositions()
    {
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {1}, {-1}, false));
        collection.setChartConfigurationData(record(1, {2}, {-1}, false));
        // Position 2 equals the count and is the first one past the end; like -1 it must be
        // ignored.
        collection.removeChartConfigurationData(2);
        collection.removeChartConfigurationData(-1);
        QCOMPARE(collection.count(), 2);
        collection.removeChartConfigurationData(0);
        QCOMPARE(collection.count(), 1);
        // The remaining record moves down to position 0 although it was made with index 1, so
        // index() and position may differ after a removal.
        QCOMPARE(collection.at(0)->axisY1().selections(), QList<int>{2});
        QCOMPARE(collection.at(1), nullptr);
    }

    // The collection owns its records. Five are created here and the count ends at five, so none
    // is leaked and none is deleted twice.
    void collectionDeletesTheRecordsItDrops()
    {
        // Stands outside the block because the collection's destructor still deletes a record that
        // writes to it.
        int destroyed = 0;
        {
            ChartConfigurationDataCollection collection;
            auto *first = new TrackedRecord(0, &destroyed);
            collection.setChartConfigurationData(first);
            // Setting the held record again must not delete it as the replaced one, or the
            // collection would keep a pointer to freed memory.
            collection.setChartConfigurationData(first); // held already: kept, not doubled
            QCOMPARE(collection.count(), 1);
            collection.setChartConfigurationData(new TrackedRecord(0, &destroyed)); // replaces the first
            QCOMPARE(destroyed, 1);
            collection.setChartConfigurationData(new TrackedRecord(1, &destroyed));
            collection.removeChartConfigurationData(1);
            QCOMPARE(destroyed, 2);
            collection.setChartConfigurationData(new TrackedRecord(1, &destroyed));
            // Two records are held at this point, at positions 0 and 1, so the counter goes from 2
            // to 4.
            collection.clear();
            QCOMPARE(destroyed, 4);
            collection.setChartConfigurationData(new TrackedRecord(0, &destroyed));
        }
        QCOMPARE(destroyed, 5);
    }

    // --- settings of the configuration ---------------------------------------

    void constructionStoresTheApplicationIdAndAnEmptyName()
    {
        // Puts values in the store before the object exists: the constructor is to take over the
        // id but overwrite the name with an empty one, in the object and in the store.
        QSettings().setValue(Group + QStringLiteral("/GraphConfigQorbId"), 10);
        QSettings().setValue(Group + QStringLiteral("/GraphConfigQorbName"), QStringLiteral("old"));
        ChartConfigurationType configuration(Group, nullptr);
        QCOMPARE(configuration.graphConfigQorbId(), 10);
        QCOMPARE(configuration.graphConfigQorbName(), QString());
        QCOMPARE(QSettings().value(Group + QStringLiteral("/GraphConfigQorbName")).toString(), QString());

        // This group has nothing stored, so the constructor falls back to 254 and writes that
        // value as well.
        ChartConfigurationType fresh(QStringLiteral("HumidityAppletController"), nullptr);
        QCOMPARE(fresh.graphConfigQorbId(), 254);
        QCOMPARE(QSettings().value(QStringLiteral("HumidityAppletController/GraphConfigQorbId")).toInt(), 254);
        // The count starts at 1 while the list is still empty, so inserting the first chart does
        // not raise it.
        QCOMPARE(fresh.chartCount(), 1);
        QVERIFY(fresh.chartSettingsList().isEmpty());
    }

    // With this group name the settings are kept in memory only. The test goes through the calls
    // that store something under other names; the store is empty at the start, so any key found at
    // the end was written here.
    void defaultControllerGroupWritesNoKey()
    {
        Rig rig(QStringLiteral("DefaultAppletController"));
        rig.configuration.insertChartSettingsInCollection(1);
        rig.configuration.setChartCount(3);
        rig.configuration.setGraphConfigQorbId(10);
        rig.configuration.setGraphConfigQorbName(QStringLiteral("Flue gas"));
        rig.configuration.storeGraphSelections({37}, {62});
        // Runs past the delay of the count update, so that a key written late would be found too.
        rig.scheduler.advance(1000);
        QVERIFY2(QSettings().allKeys().isEmpty(), qPrintable(QSettings().allKeys().join(", ")));
    }

    void graphSelectionsRoundTripThroughTheStore()
    {
        ChartConfigurationType configuration(Group, nullptr);
        QVERIFY(configuration.readStoredGraphY1Selections().isEmpty());
        configuration.storeGraphSelections({37, 29}, {62, 2});
        // A second object on the same group shares no memory with the first, so what it loads can
        // come only from the store. The order of the selections must survive as well.
        ChartConfigurationType again(Group, nullptr);
        again.loadStoredGraphSelections();
        QCOMPARE(again.storedGraphY1Selections(), (QList<int>{37, 29}));
        QCOMPARE(again.storedGraphY2Selections(), (QList<int>{62, 2}));
    }

    // The flag tells whether the latest call gave the same id as before. From the default 254 to
    // 10 is a change; setting 10 once more is not, and the flag turns true.
    void applicationIdChangeIsNoted()
    {
        ChartConfigurationType configuration(Group, nullptr);
        configuration.setGraphConfigQorbId(10);
        QVERIFY(!configuration.isGraphConfigQorbIdUnchanged());
        configuration.setGraphConfigQorbId(10);
        QVERIFY(configuration.isGraphConfigQorbIdUnchanged());
        QCOMPARE(QSettings().value(Group + QStringLiteral("/GraphConfigQorbId")).toInt(), 10);
    }

    // --- chart count and chart settings list -------------------------------

    void burstOfCountChangesSignalsOnce125MillisecondsAfterTheLast()
    {
        Rig rig;
        QSignalSpy countChanged(&rig.configuration, &ChartConfigurationType::chartCountChanged);
        rig.configuration.setChartCount(2);
        QCOMPARE(QSettings().value(Group + QStringLiteral("/GraphCount")).toInt(), 2);
        rig.scheduler.advance(40);
        rig.configuration.setChartCount(3);
        rig.scheduler.advance(40);
        rig.configuration.setChartCount(2);
        QCOMPARE(QSettings().value(Group + QStringLiteral("/GraphCount")).toInt(), 2);
        rig.scheduler.advance(124);
        QVERIFY(countChanged.isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(countChanged.size(), 1);
        QCOMPARE(countChanged.at(0).at(0).toInt(), 2);
        // The selection lists are brought to the new length in the same delayed step, with -1 for
        // a chart that has no channel chosen.
        QCOMPARE(rig.configuration.graphY1Selections(), (QList<int>{-1, -1}));
    }

    void countUpdateCutsAndPadsTheSelections()
    {
        Rig rig;
        // Three entries for Y1 and one for Y2 let a count of 2 show both directions: the first
        // list loses its 5, the second gains a -1. Entries that fit keep their values.
        rig.configuration.setGraphY1Selections({3, 4, 5});
        rig.configuration.setGraphY2Selections({1});
        rig.configuration.setChartCount(2);
        rig.scheduler.advance(125);
        QCOMPARE(rig.configuration.graphY1Selections(), (QList<int>{3, 4}));
        QCOMPARE(rig.configuration.graphY2Selections(), (QList<int>{1, -1}));
        rig.configuration.setChartCount(0);
        rig.scheduler.advance(125);
        QVERIFY(rig.configuration.graphY1Selections().isEmpty());
    }

    // The count and the list change within the call, while chartCountChanged and the padding of
    // the selections follow after the usual 125 ms. Code that reacts to chartSettingsInserted can
    // thus already rely on the new count.
    void insertingASecondChartRaisesTheCountAtOnce()
    {
        Rig rig;
        QSignalSpy listChanged(&rig.configuration, &ChartConfigurationType::chartSettingsListChanged);
        QSignalSpy inserted(&rig.configuration, &ChartConfigurationType::chartSettingsInserted);
        QSignalSpy countChanged(&rig.configuration, &ChartConfigurationType::chartCountChanged);
        rig.configuration.insertChartSettingsInCollection(1);
        QCOMPARE(rig.configuration.chartCount(), 2);
        QCOMPARE(listChanged.size(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(rig.configuration.chartSettingsAt(1)->graphIndex(), 1);
        rig.scheduler.advance(125);
        QCOMPARE(countChanged.size(), 1);
        QCOMPARE(countChanged.at(0).at(0).toInt(), 2);
        QCOMPARE(rig.configuration.graphY1Selections(), (QList<int>{-1, -1}));
        QCOMPARE(rig.configuration.graphY2Selections(), (QList<int>{-1, -1}));
    }

    // Inserting at a position that has a chart adds nothing, and charts taken out by clearing stay
    // as children to be used again. After five rounds there are three objects; with a new one for
    // each insertion at 1 and 2 there would be 1 + 5 * 2 = 11.
    void chartSettingsAreReusedNotPiledUp()
    {
        Rig rig;
        ChartSettingsType *first = rig.configuration.chartSettingsAt(0);
        for (int round = 0; round < 5; ++round) {
            rig.configuration.insertChartSettingsInCollection(0);
            rig.configuration.insertChartSettingsInCollection(1);
            rig.configuration.insertChartSettingsInCollection(2);
            rig.configuration.clearChartSettingsCollection();
        }
        QCOMPARE(rig.configuration.chartSettingsAt(0), first);
        QCOMPARE(rig.configuration.chartSettingsList().size(), 1);
        QCOMPARE(chartSettingsObjects(rig.configuration), 3);
    }

    void reusedChartSettingsStartLikeNewOnes()
    {
        Rig rig;
        rig.configuration.insertChartSettingsInCollection(1);
        ChartSettingsType *second = rig.configuration.chartSettingsAt(1);
        // Leaves traces in the settings before they are removed. The same object comes back on the
        // next insertion, so anything not reset there would appear in what looks like a new chart.
        second->setIsY2AxisActive(true);
        second->setAssignedAxisConfigurations({1, 2});
        rig.configuration.removeChartSettingsFromCollection(1);
        rig.configuration.insertChartSettingsInCollection(1);
        QCOMPARE(rig.configuration.chartSettingsAt(1), second);
        QVERIFY(!second->isY2AxisActive());
        QVERIFY(second->assignedAxisConfigurations().isEmpty());
    }

    // Charts are removed from the end down to position 1, so the positions in the signals, 2 and
    // then 1, are still correct when each is sent. The applied collection loses its records along
    // with the charts, which changes an object owned by the caller.
    void clearingKeepsTheFirstChartAndDropsTheAppliedRecords()
    {
        Rig rig;
        rig.configuration.insertChartSettingsInCollection(1);
        rig.configuration.insertChartSettingsInCollection(2);
        ChartConfigurationDataCollection collection;
        for (int i = 0; i < 3; ++i)
            collection.setChartConfigurationData(record(i, {-1}, {-1}, false));
        rig.configuration.setChartConfigurationDataCollection(&collection);

        QSignalSpy removed(&rig.configuration, &ChartConfigurationType::chartSettingsRemoved);
        rig.configuration.clearChartSettingsCollection();
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed.at(0).at(0).toInt(), 2);
        QCOMPARE(removed.at(1).at(0).toInt(), 1);
        QCOMPARE(rig.configuration.chartSettingsList().size(), 1);
        QCOMPARE(rig.configuration.chartCount(), 1);
        QCOMPARE(collection.count(), 1);
    }

    void removingOutsideTheListChangesNothing()
    {
        Rig rig;
        QSignalSpy removed(&rig.configuration, &ChartConfigurationType::chartSettingsRemoved);
        QSignalSpy listChanged(&rig.configuration, &ChartConfigurationType::chartSettingsListChanged);
        // The list holds one chart, so position 1 is just past its end. Neither this nor a
        // negative position may send a signal or lower the count.
        rig.configuration.removeChartSettingsFromCollection(1);
        rig.configuration.removeChartSettingsFromCollection(-1);
        rig.configuration.insertChartSettingsInCollection(-1);
        QVERIFY(removed.isEmpty());
        QVERIFY(listChanged.isEmpty());
        QCOMPARE(rig.configuration.chartCount(), 1);
    }

    // The configuration does not own the applied collection and must notice when it is destroyed.
    // Removing a chart also removes its record from that collection, so a pointer left behind
    // would be used in the next call.
    void appliedCollectionMayGoAway()
    {
        Rig rig;
        rig.configuration.insertChartSettingsInCollection(1);
        {
            ChartConfigurationDataCollection collection;
            rig.configuration.setChartConfigurationDataCollection(&collection);
        }
        QCOMPARE(rig.configuration.appliedCollection(), nullptr);
        rig.configuration.removeChartSettingsFromCollection(1); // must not touch the deleted collection
        QCOMPARE(rig.configuration.chartSettingsList().size(), 1);
    }

    // --- available channels --------------------------------------------------

    void newChannelsResetSelectionsAndComeBeforeNamesAndUnits()
    {
        Rig rig;
        rig.configuration.setGraphY1Selections({2});
        QStringList order;
        // The three handlers write to one list as the signals arrive, so the list shows their
        // order, which separate signal spies would not.
        connect(&rig.configuration, &ChartConfigurationType::availableConfigurationChanged, this,
                [&order]() { order << QStringLiteral("channels"); });
        connect(&rig.configuration, &ChartConfigurationType::availableConfigurationNamesChanged, this,
                [&order]() { order << QStringLiteral("names"); });
        connect(&rig.configuration, &ChartConfigurationType::availableConfigurationUnitsChanged, this,
                [&order]() { order << QStringLiteral("units"); });

        rig.configuration.setAvailableConfiguration({channel(13, QStringLiteral("Pressure")),
                                                      channel(5, QStringLiteral("Temperature"), 8)});
        QCOMPARE(order, (QStringList{"channels", "names", "units"}));
        // The old selection 2 was a position in the previous channel list and has no meaning in
        // the new one, so it falls back to -1.
        QCOMPARE(rig.configuration.graphY1Selections(), QList<int>{-1});
        QCOMPARE(rig.configuration.availableConfigurationNames(),
                 (QStringList{QStringLiteral("Pressure"), QStringLiteral("Temperature")}));
        QVERIFY(!rig.configuration.isAvailableConfigurationUnchanged());
    }

    // Two flags meet here: one says whether the id stayed the same, the other whether the channels
    // did. Equal channels are announced again only if the id was unchanged too, and even then the
    // names signal stays away.
    void equalChannelsReannounceOnlyWhileTheApplicationIsUnchanged()
    {
        Rig rig;
        const QList<Tamvorin::MeasurementValueDescription> channels{channel(13, QStringLiteral("Pressure"))};
        rig.configuration.setAvailableConfiguration(channels);
        QSignalSpy announced(&rig.configuration, &ChartConfigurationType::availableConfigurationChanged);
        QSignalSpy names(&rig.configuration, &ChartConfigurationType::availableConfigurationNamesChanged);

        rig.configuration.setGraphConfigQorbId(12);
        // The id differs from the 12 set just before, so the unchanged flag is false when the
        // channels arrive; setting 13 a second time below turns it true.
        rig.configuration.setGraphConfigQorbId(13); // changed
        rig.configuration.setAvailableConfiguration(channels);
        QVERIFY(announced.isEmpty());
        QVERIFY(rig.configuration.isAvailableConfigurationUnchanged());

        rig.configuration.setGraphConfigQorbId(13); // unchanged
        rig.configuration.setAvailableConfiguration(channels);
        QCOMPARE(announced.size(), 1);
        QVERIFY(names.isEmpty());
    }

    // --- applying records ----------------------------------------------------

    void indexModeRecordsAssignChannelsAndRanges()
    {
        Rig rig;
        rig.configuration.insertChartSettingsInCollection(1);
        rig.configuration.setAvailableConfiguration({channel(13, "P1"), channel(5, "T1", 8), channel(7, "T2", 8),
                                                      channel(26, "O2", 4)});
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {3}, {-1}, false));
        collection.setChartConfigurationData(record(1, {1}, {2}, false, -5, 5, -50, 50));
        collection.setChartConfigurationData(record(2, {0}, {0}, false)); // no third chart: ignored
        rig.configuration.setChartConfigurationDataCollection(&collection);

        ChartSettingsType *first = rig.configuration.chartSettingsAt(0);
        ChartSettingsType *second = rig.configuration.chartSettingsAt(1);
        QCOMPARE(first->assignedAxisConfigurations(), (QList<int>{0, 0, 0, 1}));
        // The name lists are as long as the channel list, with an empty string where the channel
        // is not on that axis, so one position is valid in all of them.
        QCOMPARE(first->selectedConfigurationNamesY1(), (QStringList{"", "", "", "O2"}));
        QCOMPARE(second->assignedAxisConfigurations(), (QList<int>{0, 1, 2, 0}));
        QCOMPARE(second->selectedConfigurationNamesY2(), (QStringList{"", "", "T2", ""}));
        QCOMPARE(second->selectedConfigurationUnitsY1().at(1), QStringLiteral("°C"));
        QCOMPARE(second->rangeMinY1(), -5.0);
        QCOMPARE(second->rangeMaxY2(), 50.0);
        QCOMPARE(rig.configuration.graphY1Selections(), (QList<int>{3, 1}));
        QCOMPARE(rig.configuration.graphY2Selections(), (QList<int>{-1, 2}));
        QCOMPARE(rig.configuration.appliedCollection(), &collection);
    }

    // A group selects by quantity, not by position. Two pressure channels are offered, at
    // positions 1 and 2, and just the first is assigned, giving {0, 1, 0, 0}.
    void groupModeTakesTheFirstChannelOfTheQuantityOnly()
    {
        Rig rig;
        rig.configuration.setAvailableConfiguration({channel(5, "T1", 8), channel(13, "P hPa"), channel(11, "P Pa"),
                                                      channel(999, "Other")});
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {37}, {62}, true));
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QCOMPARE(rig.configuration.chartSettingsAt(0)->assignedAxisConfigurations(), (QList<int>{0, 1, 0, 0}));
        // The group has been turned into the position of the channel found, so the selections hold
        // positions whichever mode the record used.
        QCOMPARE(rig.configuration.graphY1Selections(), QList<int>{1});

        // A group without channel here, and "no group", assign nothing.
        collection.setChartConfigurationData(record(0, {29}, {62}, true));
        // The same collection has to be handed over again for its new record to take effect, and
        // the call must not be skipped because the pointer is equal. The earlier assignment is
        // cleared, not kept.
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QCOMPARE(rig.configuration.chartSettingsAt(0)->assignedAxisConfigurations(), (QList<int>{0, 0, 0, 0}));
    }

    // A channel has one axis number, so it cannot be on both axes. Y2 takes precedence over Y1 and
    // the value ends at 2.
    void channelOnBothAxesEndsOnTheSecond()
    {
        Rig rig;
        rig.configuration.setAvailableConfiguration({channel(13, "P")});
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {0}, {0}, false));
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QCOMPARE(rig.configuration.chartSettingsAt(0)->assignedAxisConfigurations(), QList<int>{2});
    }

    void selectionsOutsideTheChannelsAreSkipped()
    {
        Rig rig;
        rig.configuration.setAvailableConfiguration({channel(13, "P")});
        ChartConfigurationDataCollection collection;
        // With a single channel, 5 is past the end and -3 is negative without being the usual -1.
        // Both must be passed over without an access to the list.
        collection.setChartConfigurationData(record(0, {5}, {-3}, false));
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QCOMPARE(rig.configuration.chartSettingsAt(0)->assignedAxisConfigurations(), QList<int>{0});
    }

    // The range of a chart comes from the record, whereas the current limits and automatic scaling
    // are what the user may have changed. Applying a record always updates the first, but resets
    // the others only if the id has changed since.
    void firstApplicationAfterAnApplicationChangeResetsTheShownRange()
    {
        Rig rig;
        ChartSettingsType *settings = rig.configuration.chartSettingsAt(0);
        settings->setAutoScaleY1(false);
        settings->setCurrentMaxY1(5.0);
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {-1}, {-1}, false, -10, 10));

        // Setting the id to its own value marks it as unchanged, which the first half of the test
        // needs: the current maximum stays at 5 although the range now goes to 10.
        rig.configuration.setGraphConfigQorbId(rig.configuration.graphConfigQorbId()); // unchanged
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QVERIFY(!settings->autoScaleY1());
        QCOMPARE(settings->currentMaxY1(), 5.0);
        QCOMPARE(settings->rangeMaxY1(), 10.0);

        rig.configuration.setGraphConfigQorbId(42); // another application
        rig.configuration.setChartConfigurationDataCollection(&collection);
        QVERIFY(settings->autoScaleY1());
        QCOMPARE(settings->currentMaxY1(), 10.0);
        // Applying the collection uses up the change, so that a further application with the same
        // id keeps the user's view.
        QVERIFY(rig.configuration.isGraphConfigQorbIdUnchanged());
    }

    // --- visibility, selection validity, marker ----------------------------

    void visibilityOfAChannelFollowsItsName()
    {
        Rig rig;
        rig.configuration.setAvailableConfiguration({channel(13, "P"), channel(5, "T", 8)});
        ChartConfigurationDataCollection collection;
        collection.setChartConfigurationData(record(0, {0}, {1}, false));
        rig.configuration.setChartConfigurationDataCollection(&collection);
        ChartSettingsType *settings = rig.configuration.chartSettingsAt(0);

        rig.configuration.showAllCharts(false);
        QCOMPARE(settings->selectedConfigurationNamesY1(), (QStringList{"", ""}));
        QCOMPARE(settings->selectedConfigurationNamesY2(), (QStringList{"", ""}));
        rig.configuration.modifyChartVisibility(0, 1, 2, true);
        QCOMPARE(settings->selectedConfigurationNamesY2(), (QStringList{"", "T"}));

        // Positions outside the lists and axis 0 change nothing.
        rig.configuration.modifyChartVisibility(3, 0, 1, true);
        rig.configuration.modifyChartVisibility(0, 7, 1, true);
        rig.configuration.modifyChartVisibility(0, -1, 2, false);
        rig.configuration.modifyChartVisibility(0, 0, 0, true);
        QCOMPARE(settings->selectedConfigurationNamesY1(), (QStringList{"", ""}));
        QCOMPARE(settings->selectedConfigurationNamesY2(), (QStringList{"", "T"}));
    }

    void visibilityOfAnEmptyNameListChangesNothing()
    {
        Rig rig;
        // Names are available, but no record has been applied, so the chart's own name list is
        // still empty. Position 0 is valid in one list and not in the other, and must not be
        // written.
        rig.configuration.setAvailableConfigurationNames({"P"});
        rig.configuration.modifyChartVisibility(0, 0, 1, true);
        QVERIFY(rig.configuration.chartSettingsAt(0)->selectedConfigurationNamesY1().isEmpty());
    }

    void selectionIsValidWithAnyChosenChannel_data()
    {
        QTest::addColumn<QList<int>>("y1");
        QTest::addColumn<QList<int>>("y2");
        QTest::addColumn<bool>("valid");
        // An empty Y1 list makes the selection invalid even though Y2 has a channel chosen.
        QTest::newRow("empty") << QList<int>() << QList<int>{3} << false;
        QTest::newRow("nothing chosen") << QList<int>{-1, -1} << QList<int>{-1, -1} << false;
        QTest::newRow("second chart Y1") << QList<int>{-1, 3} << QList<int>{-1, -1} << true;
        // Position 0 is the first channel and counts as chosen; a test for values above zero would
        // fail here.
        QTest::newRow("Y2 only") << QList<int>{-1} << QList<int>{0} << true;
        // Y2 has fewer entries than Y1, so the second chart must be judged without reading past
        // the end of the shorter list.
        QTest::newRow("short Y2 list") << QList<int>{-1, -1} << QList<int>{-1} << false;
    }

    void selectionIsValidWithAnyChosenChannel()
    {
        QFETCH(QList<int>, y1);
        QFETCH(QList<int>, y2);
        QFETCH(bool, valid);
        ChartConfigurationType configuration(Group, nullptr);
        configuration.setGraphY1Selections(y1);
        configuration.setGraphY2Selections(y2);
        QCOMPARE(configuration.isCurrentGraphSelectionValid(), valid);
    }

    // Setting the same key twice gives two signals, so listeners hear of a repeated choice too.
    // The call passes one flag, which arrives as the signal's second argument, while the third
    // arrives as false.
    void markerKeyIsAnnouncedWithItsFlagsEveryTime()
    {
        ChartConfigurationType configuration(Group, nullptr);
        QCOMPARE(configuration.currentXAxisSelectionKey(), 0.0);
        QVERIFY(!configuration.isItemLineValueDisplayVisible());
        // The signal's overload has to be named by its parameter types, as its address alone would
        // not say which one to watch.
        QSignalSpy key(&configuration, qOverload<double, bool, bool>(&ChartConfigurationType::currentXAxisSelectionKeyChanged));
        configuration.setCurrentXAxisSelectionKey(12.5, true);
        configuration.setCurrentXAxisSelectionKey(12.5, true);
        QCOMPARE(key.size(), 2);
        QCOMPARE(key.at(0).at(1).toBool(), true);
        QCOMPARE(key.at(0).at(2).toBool(), false);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestChartConfiguration)
#include "tst_chartconfiguration.moc"
