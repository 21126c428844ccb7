/*
 * Pins down how chart settings are loaded, changed, stored and announced. Choosing a graph index
 * loads ten values from QSettings under group and index, writes the default where a key is absent,
 * and signals graphIndexChanged last; after that the range and scaling setters write straight
 * through. Range lists carry the Y1 entry first and the Y2 entry second. Channel lists take effect
 * in the object at once but are announced together after a delay, which the tests run on a
 * ManualScheduler instead of real time. QSettings is the state shared by all tests and is emptied
 * before each.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"

#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/charts/ChartState.h"

#include <QMetaEnum>
#include <QSettings>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using TamvorinTest::ManualScheduler;
using TamvorinUi::ChartSettingsType;
using TamvorinUi::ChartState;

namespace {

QVariant stored(const QString &path)
{
    // A fresh QSettings object reads the same application-wide store the tested code writes;
    // within one process such objects share their changes at once, so no sync is needed.
    return QSettings().value(path);
}

} // namespace

class TestChartSettings : public QObject
{
    Q_OBJECT

    QStringList m_order;

private slots:
    void init() { QSettings().clear(); }

    void chartStatesKeepTheirNumbers()
    {
        const QMetaEnum states = QMetaEnum::fromType<ChartState::ChartStateType>();
        // Twelve keys with 0, 7 and 11 at the checked places fix the numbering: a state inserted
        // before CHART_STATE_RUNNING would move it to 8.
        QCOMPARE(states.keyCount(), 12);
        QCOMPARE(states.keyToValue("CHART_STATE_AVAILABLE"), 0);
        QCOMPARE(states.keyToValue("CHART_STATE_RUNNING"), 7);
        QCOMPARE(states.keyToValue("CHART_STATE_NONE"), 11);
        ChartState::registerMetaTypes();
        QVERIFY(QMetaType::fromName("ChartState::ChartStateType").isValid());
    }

    void newSettingsStartWithTheDefaults()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        QCOMPARE(settings.graphIndex(), 0);
        QVERIFY(settings.autoScaleY1());
        QVERIFY(settings.autoScaleY2());
        QVERIFY(!settings.isY2AxisActive());
        QCOMPARE(settings.rangeMinY1(), -20000.0);
        QCOMPARE(settings.rangeMaxY2(), 20000.0);
        QCOMPARE(settings.currentMinY2(), -20000.0);
        QVERIFY(settings.chartAxisRangeMinimumList().isEmpty());
        // Construction reads and writes nothing.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void loadWritesTheTenKeysWithDefaultsAndSignalsTheIndexLast()
    {
        ChartSettingsType settings(QStringLiteral("TemperatureAppletController"), nullptr);
        const QMetaObject *meta = settings.metaObject();
        // Starting at methodOffset leaves out the signals inherited from QObject, so the count
        // below covers the settings' own signals. The slot is found by its signature because the
        // connection is made between QMetaMethod objects.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connect(&settings, method, this, metaObject()->method(metaObject()->indexOfSlot("recordSignal()")));
        }
        // Test functions share one TestChartSettings object, so names recorded by another function
        // would still be in the list.
        m_order.clear();
        settings.setGraphIndex(2);

        const QString prefix = QStringLiteral("TemperatureAppletController/Graph2/");
        const QStringList keys{"GraphAutoScaleY1",       "GraphY1MinRange",        "GraphY1MaxRange",
                               "GraphCurrentY1MinRange", "GraphCurrentY1MaxRange", "GraphAutoScaleY2",
                               "GraphY2MinRange",        "GraphY2MaxRange",        "GraphCurrentY2MinRange",
                               "GraphCurrentY2MaxRange"};
        QSettings store;
        // Ten and no more: the graph title and the second axis' active flag have no key.
        QCOMPARE(store.allKeys().size(), 10);
        for (const QString &key : keys)
            QVERIFY2(store.contains(prefix + key), qPrintable(key));
        QCOMPARE(store.value(prefix + "GraphAutoScaleY1").toBool(), true);
        QCOMPARE(store.value(prefix + "GraphY1MinRange").toDouble(), -20000.0);
        QCOMPARE(store.value(prefix + "GraphCurrentY2MaxRange").toDouble(), 20000.0);

        // Eleven signals fit one for each of the ten stored values plus graphIndexChanged. As that
        // one comes last, a listener on the index reads values that are already loaded.
        QCOMPARE(m_order.size(), 11);
        QCOMPARE(m_order.first(), QStringLiteral("autoScaleY1Changed"));
        QCOMPARE(m_order.last(), QStringLiteral("graphIndexChanged"));
        QCOMPARE(settings.chartAxisRangeMinimumList(), (QList<double>{-20000.0, -20000.0}));
        QCOMPARE(settings.chartAxisRangeMaximumList(), (QList<double>{20000.0, 20000.0}));
    }

    void loadReadsWhatAnEarlierObjectStored()
    {
        {
            // The first object is destroyed at the end of this block, so the second can get 150
            // and the cleared flag from QSettings only.
            ChartSettingsType first(QStringLiteral("PressureAppletController"), nullptr);
            first.setGraphIndex(0);
            first.setrangeMaxY1(150.0);
            first.setAutoScaleY2(false);
        }
        ChartSettingsType second(QStringLiteral("PressureAppletController"), nullptr);
        second.setGraphIndex(0);
        QCOMPARE(second.rangeMaxY1(), 150.0);
        QVERIFY(!second.autoScaleY2());
        QCOMPARE(stored("PressureAppletController/Graph0/GraphY1MaxRange").toDouble(), 150.0);
    }

    void defaultControllerGroupNeverWrites_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("plain") << QStringLiteral("DefaultAppletController");
        // The group need not be equal to the default name; containing it is enough to keep the
        // object from writing.
        QTest::newRow("containing it") << QStringLiteral("MyDefaultAppletControllerCopy");
    }

    void defaultControllerGroupNeverWrites()
    {
        QFETCH(QString, group);
        ChartSettingsType settings(group, nullptr);
        QSignalSpy changed(&settings, &ChartSettingsType::currentMaxY1Changed);
        settings.setGraphIndex(1);
        settings.setCurrentMaxY1(5.0);
        settings.applyRangesFromChartAxisRangeMinimumList({-5.0, -6.0});
        QCOMPARE(settings.currentMaxY1(), 5.0);
        QCOMPARE(settings.rangeMinY2(), -6.0);
        // setGraphIndex signals the value even here, although nothing is stored. The minimum list
        // touches no maximum, so it adds nothing to the two.
        QCOMPARE(changed.size(), 2); // load and the setter
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void storedSetterWritesAndSignalsEveryTime()
    {
        ChartSettingsType settings(QStringLiteral("LeakAppletController"), nullptr);
        settings.setGraphIndex(0);
        QSignalSpy changed(&settings, &ChartSettingsType::currentMaxY1Changed);
        // Removing the key first makes its return the proof of a write. The second removal does
        // the same for setting 5.0 again, where a setter that compared with the current value
        // would skip both write and signal.
        QSettings().remove(QStringLiteral("LeakAppletController/Graph0/GraphCurrentY1MaxRange"));
        settings.setCurrentMaxY1(5.0);
        QCOMPARE(stored("LeakAppletController/Graph0/GraphCurrentY1MaxRange").toDouble(), 5.0);
        QSettings().remove(QStringLiteral("LeakAppletController/Graph0/GraphCurrentY1MaxRange"));
        settings.setCurrentMaxY1(5.0);
        QCOMPARE(stored("LeakAppletController/Graph0/GraphCurrentY1MaxRange").toDouble(), 5.0);
        QCOMPARE(changed.size(), 2);
    }

    void titleAndSecondAxisAreNeverStored()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        const int keys = QSettings().allKeys().size();
        settings.setIsY2AxisActive(true);
        settings.setGraphTitle(QStringLiteral("Pressure"));
        QCOMPARE(QSettings().allKeys().size(), keys);
    }

    void emptyGroupStoresAtTheTopLevel()
    {
        ChartSettingsType settings;
        settings.setGraphIndex(0);
        QVERIFY(QSettings().contains(QStringLiteral("Graph0/GraphAutoScaleY1")));
    }

    void unconvertibleStoredValuesReadAsZero()
    {
        // The key exists, so the default of 20000 does not apply; a QVariant holding a text that
        // is no number converts to 0.
        QSettings().setValue(QStringLiteral("PressureAppletController/Graph0/GraphY1MaxRange"), QStringLiteral("abc"));
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        QCOMPARE(settings.rangeMaxY1(), 0.0);
    }

    void defaultLimitsAfterTheLoadChangeNoList()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        QSignalSpy listChanged(&settings, &ChartSettingsType::chartAxisRangeMinimumListChanged);
        QSignalSpy minChanged(&settings, &ChartSettingsType::rangeMinY1Changed);
        // The load has already put these two values in the list, so the list comparison finds no
        // change, while the setter of the single limit signals without comparing.
        settings.applyRangesFromChartAxisRangeMinimumList({-20000.0, -20000.0});
        QVERIFY(listChanged.isEmpty());
        QCOMPARE(minChanged.size(), 1);
    }

    void reloadKeepsTwoEntriesPerRangeList()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        // Loading again must replace the entries; appending would give four.
        settings.setGraphIndex(0);
        QCOMPARE(settings.chartAxisRangeMinimumList().size(), 2);
        QCOMPARE(settings.chartAxisRangeMaximumList().size(), 2);
    }

    void defaultRangeResetsShownRangeAndScaling()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        settings.setAutoScaleY1(false);
        settings.setAutoScaleY2(false);
        settings.setCurrentMinY1(3.0);

        // The maximum list goes first: the minimum list applied with true switches both scaling
        // flags on, after which the flags could not show that the maximum list left them off.
        settings.applyRangesFromChartAxisRangeMaximumList({100.0, 200.0}, true);
        // The maximum variant leaves the scaling flags alone.
        QVERIFY(!settings.autoScaleY1());
        QVERIFY(!settings.autoScaleY2());
        QCOMPARE(settings.currentMaxY1(), 100.0);
        QCOMPARE(settings.currentMaxY2(), 200.0);

        settings.applyRangesFromChartAxisRangeMinimumList({-1.0, -2.0}, true);
        QVERIFY(settings.autoScaleY1());
        QVERIFY(settings.autoScaleY2());
        QCOMPARE(settings.currentMinY1(), -1.0);
        QCOMPARE(settings.currentMinY2(), -2.0);
        QCOMPARE(settings.chartAxisRangeMinimumList(), (QList<double>{-1.0, -2.0}));
    }

    void keptRangeChangesOnlyTheLimits()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        settings.setAutoScaleY1(false);
        settings.setCurrentMinY1(3.0);
        // With false the shown range and the scaling flag survive: the shown minimum stays 3 while
        // the limit moves to -1.
        settings.applyRangesFromChartAxisRangeMinimumList({-1.0, -2.0}, false);
        QVERIFY(!settings.autoScaleY1());
        QCOMPARE(settings.currentMinY1(), 3.0);
        QCOMPARE(settings.rangeMinY1(), -1.0);
        QCOMPARE(settings.rangeMinY2(), -2.0);
    }

    void shortRangeListsKeepTheMissingAxis()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setGraphIndex(0);
        settings.setrangeMinY2(-7.0);

        // One entry covers Y1 alone. Y2 keeps -7, and the list read back is completed from it to
        // two entries.
        settings.applyRangesFromChartAxisRangeMinimumList({-1.0}, true);
        QCOMPARE(settings.rangeMinY1(), -1.0);
        QCOMPARE(settings.rangeMinY2(), -7.0);
        QCOMPARE(settings.chartAxisRangeMinimumList(), (QList<double>{-1.0, -7.0}));

        settings.applyRangesFromChartAxisRangeMaximumList({}, false);
        QCOMPARE(settings.rangeMaxY1(), 20000.0);
        QCOMPARE(settings.chartAxisRangeMaximumList(), (QList<double>{20000.0, 20000.0}));
    }

    void nanRangeEntryAlwaysCountsAsChanged()
    {
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        settings.setChartAxisRangeMinimumList({nan, 1.0});
        QSignalSpy changed(&settings, &ChartSettingsType::chartAxisRangeMinimumListChanged);
        // NaN is unequal to itself, so equal-looking lists still differ and the signal comes
        // again; the list without NaN shows that equal content is otherwise silent.
        settings.setChartAxisRangeMinimumList({nan, 1.0});
        QCOMPARE(changed.size(), 1);
        settings.setChartAxisRangeMaximumList({1.0, 2.0});
        QSignalSpy maxChanged(&settings, &ChartSettingsType::chartAxisRangeMaximumListChanged);
        settings.setChartAxisRangeMaximumList({1.0, 2.0});
        QVERIFY(maxChanged.isEmpty());
    }

    void channelListsAnnounceTogetherOneHundredMillisecondsAfterTheLastChange()
    {
        ManualScheduler scheduler;
        ChartSettingsType settings(QStringLiteral("PressureAppletController"), nullptr);
        settings.setScheduler(&scheduler);
        m_order.clear();
        for (const char *name : {"selectedConfigurationNamesY1Changed", "selectedConfigurationUnitsY1Changed",
                                 "selectedConfigurationNamesY2Changed", "selectedConfigurationUnitsY2Changed"}) {
            // indexOfSignal needs the full normalized signature and gives -1 when the name or the
            // parameter changed, which the next check reports.
            const int index = settings.metaObject()->indexOfSignal(
                QMetaObject::normalizedSignature((QByteArray(name) + "(QStringList)").constData()).constData());
            QVERIFY(index >= 0);
            connect(&settings, settings.metaObject()->method(index), this,
                    metaObject()->method(metaObject()->indexOfSlot("recordSignal()")));
        }
        QSignalSpy namesY1(&settings, &ChartSettingsType::selectedConfigurationNamesY1Changed);

        settings.setSelectedConfigurationNamesY1({QStringLiteral("a")});
        settings.setSelectedConfigurationUnitsY1({QStringLiteral("hPa")});
        settings.setSelectedConfigurationNamesY2({QString()});
        settings.setSelectedConfigurationUnitsY2({QString()});
        // The list itself changes at once.
        QCOMPARE(settings.selectedConfigurationNamesY1(), QStringList{QStringLiteral("a")});
        // The change at 60 ms starts the wait of 100 ms anew: nothing is due at 159 ms, everything
        // at 160 ms. A wait kept from the first change would end at 100 ms, inside the next step.
        scheduler.advance(60);
        settings.setSelectedConfigurationNamesY1({QStringLiteral("b")});
        scheduler.advance(99);
        QVERIFY(m_order.isEmpty());
        scheduler.advance(1);
        QCOMPARE(m_order, (QStringList{"selectedConfigurationNamesY1Changed", "selectedConfigurationUnitsY1Changed",
                                       "selectedConfigurationNamesY2Changed", "selectedConfigurationUnitsY2Changed"}));
        QCOMPARE(namesY1.size(), 1);
        // One signal for two changes, carrying the latest list.
        QCOMPARE(namesY1.at(0).at(0).toStringList(), QStringList{QStringLiteral("b")});
    }

    void pendingChannelNotificationDiesWithTheObject()
    {
        ManualScheduler scheduler;
        auto *settings = new ChartSettingsType(QStringLiteral("PressureAppletController"), nullptr);
        settings->setScheduler(&scheduler);
        settings->setSelectedConfigurationNamesY1({QStringLiteral("a")});
        delete settings;
        scheduler.advance(1000); // nothing runs on the deleted object
        QCOMPARE(scheduler.pendingTaskCount(), 0);
    }

public slots:
    // A private slot would be run by Qt Test as a test function, hence the public section. sender
    // and senderSignalIndex are valid only during a slot call made by a direct connection, so the
    // name is taken here.
    void recordSignal()
    {
        const QMetaMethod method = sender()->metaObject()->method(senderSignalIndex());
        m_order.append(QString::fromLatin1(method.name()));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestChartSettings)
#include "tst_chartsettings.moc"
