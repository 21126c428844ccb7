/*
 * Checks the table that sorts data type ids into numbered groups, in both directions: groupOf()
 * finds the group of an id, values() lists the ids of a group. groupOf() is static and answers
 * from whichever map instance is current, so the tests also create, copy and destroy maps to pin
 * down which one that is. Group 62 is the answer for an id or number without a group.
 */
#include "TestEnvironment.h"

#include "core/measurement/DeviceDataTypeGroupMap.h"

#include <memory>

using namespace Tamvorin;

class TestQuantityGroups : public QObject
{
    Q_OBJECT
private slots:
    void groupOfId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("group");
        QTest::newRow("CH4") << 193 << 1;
        QTest::newRow("CO first id") << 27 << 2;
        QTest::newRow("CO last id") << 31 << 2;
        // An id listed in two groups yields the lower one: values(8) holds 58, 135 and 136, yet
        // groupOf() must answer 7 for each.
        QTest::newRow("CO referenced, listed in 7 and 8") << 58 << 7;
        QTest::newRow("135 also in 7 and 8") << 135 << 7;
        QTest::newRow("136 also in 7 and 8") << 136 << 7;
        QTest::newRow("CO2") << 36 << 9;
        QTest::newRow("measurement time") << 210 << 28;
        QTest::newRow("O2 reference after empty group 31") << 66 << 32;
        QTest::newRow("pressure") << 11 << 37;
        QTest::newRow("pressure max") << 111 << 38;
        QTest::newRow("pressure min") << 92 << 39;
        QTest::newRow("temperature 1") << 6 << 47;
        QTest::newRow("temperature difference") << 10 << 53;
        QTest::newRow("volume flow last id") << 165 << 60;
        QTest::newRow("barometric pressure extended id") << 10010 << 61;
        QTest::newRow("date belongs to no group") << 1 << 62;
        QTest::newRow("no data type") << -1 << 62;
        QTest::newRow("zero") << 0 << 62;
        QTest::newRow("serial number") << 248 << 62;
    }
    void groupOfId()
    {
        QFETCH(int, id);
        QFETCH(int, group);
        // Needed although no line uses it: groupOf() reads the current instance, and without this
        // object every id would give 62.
        DeviceDataTypeGroupMap map;
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(id), group);
    }

    // A Qt map with several values per key returns the newest first, so ids entered as 27 to 31
    // come back as 31 to 27. Reordering the table within a group would change these lists.
    void groupListsIdsNewestFirst_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("CO") << 2 << QList<int>{31, 30, 29, 28, 27};
        QTest::newRow("CO referenced") << 8 << QList<int>{136, 135, 58};
        QTest::newRow("pressure") << 37 << QList<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11};
        QTest::newRow("volume flow") << 60 << QList<int>{165, 164, 163, 162, 161, 160, 133, 130, 117};
        QTest::newRow("barometric pressure") << 61 << QList<int>{10010};
        QTest::newRow("empty group 31") << 31 << QList<int>{};
        QTest::newRow("no group") << 62 << QList<int>{};
        QTest::newRow("group 0") << 0 << QList<int>{};
        QTest::newRow("negative") << -3 << QList<int>{};
    }
    void groupListsIdsNewestFirst()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, ids);
        const DeviceDataTypeGroupMap map;
        QCOMPARE(map.values(group), ids);
    }

    void mapHoldsEveryPairOfTheTable()
    {
        const DeviceDataTypeGroupMap map;
        // Counts pairs, not ids: 58, 135 and 136 each add one pair under group 7 and another under
        // group 8.
        QCOMPARE(map.map().size(), 156);
        QCOMPARE(map.map().uniqueKeys().size(), 60); // groups 1 to 61 without 31
        QCOMPARE(map.map().firstKey(), 1);
        QCOMPARE(map.map().lastKey(), 61);
    }

    void withoutLivingInstanceEveryIdIsUngrouped()
    {
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 62);
        {
            DeviceDataTypeGroupMap map;
            QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 2);
        }
        // The scoped map was current, so its end must leave no current instance behind.
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 62);
    }

    void destroyingCopyKeepsCurrentInstance()
    {
        DeviceDataTypeGroupMap holder;
        {
            const DeviceDataTypeGroupMap copy(holder);
            DeviceDataTypeGroupMap assigned;
            // assigned is now current; assigning never changes that
            assigned = copy;
            QCOMPARE(assigned.values(2), copy.values(2));
        }
        // assigned was current and is gone; holder is older and does not become current again
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 62);

        auto current = std::make_unique<DeviceDataTypeGroupMap>();
        {
            // A copy must not become current. If it did, its end would clear the current instance
            // and groupOf(27) would give 62 below instead of 2.
            const DeviceDataTypeGroupMap copy(*current);
            QCOMPARE(copy.values(9), QList<int>({36, 35, 34, 33, 32}));
        }
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 2);
        current.reset();
        QCOMPARE(DeviceDataTypeGroupMap::groupOf(27), 62);
    }

    // The conversion checks the range, not the content: 0 and 31 pass unchanged although these
    // groups list no ids, while -1 and 100 become 62.
    void intsBecomeGroups_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("group");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("31") << 31 << 31;
        QTest::newRow("61") << 61 << 61;
        QTest::newRow("62") << 62 << 62;
        QTest::newRow("-1") << -1 << 62;
        QTest::newRow("100") << 100 << 62;
    }
    void intsBecomeGroups()
    {
        QFETCH(int, value);
        QFETCH(int, group);
        QCOMPARE(toDeviceDataTypeGroup(value), group);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQuantityGroups)
#include "tst_quantitygroups.moc"
