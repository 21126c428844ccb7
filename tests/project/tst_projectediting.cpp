// Adding, changing and removing project records: what the database holds
// afterwards (read with sqlite3), what the lists and the selection show, the
// orders' selection lists, and that a refused save changes nothing.
#include "ProjectTestFixture.h"
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/project/MeasurementFiles.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

using namespace TamvorinUi;
using namespace ProjectTest;

namespace {

// The table and the condition go into the SQL text as they are, so strings in the condition need
// their own quotes. The condition "1" holds for each row and counts the whole table.
int count(Rig &rig, const QString &table, const QString &where)
{
    return rig.sqlValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// Reads the order anew from the database, so a check does not see the object held by the lists.
// The caller owns the result and uses it without a null check, so the order has to exist.
std::unique_ptr<Tamvorin::OrderType> storedOrder(Rig &rig, int key)
{
    return std::unique_ptr<Tamvorin::OrderType>(rig.database.readOrder(key, 0));
}

// Writes the measurement by SQL, past the project lists, and returns its key. The insert and
// last_insert_rowid stay in one call because SQLite keeps that value per connection.
int saveMeasurement(Rig &rig, int customer, int order, int point)
{
    return rig.sqlValue(QStringLiteral("INSERT INTO measurements (customerKey, orderKey, inspectionKey, measType) "
                                       "VALUES (%1, %2, %3, 'x'); SELECT last_insert_rowid();")
                            .arg(customer)
                            .arg(order)
                            .arg(point))
        .toInt();
}

} // namespace

// Each test makes its own Rig and fills it with build, so the keys in a Fixture belong to that
// test only. Rows from helpers such as orderRow belong to the filtered views and are mapped with
// getSourceModelIndex before they go to a method that takes a row of the source list.
class tst_ProjectEditing : public QObject
{
    Q_OBJECT

private slots:
    // The four records are added from the top down, because each one takes its keys from what is
    // current: the room needs the new location, the point needs both, and the order takes the
    // location.
    void appendedRecordsAreStoredLinkedAndSelected()
    {
        Rig rig;
        QVERIFY(rig.isValid());
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        QAbstractItemModelTester orderTester(p.orders(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The customer has to be selected first, since its key is written into each record added
        // below.
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));

        p.appendLocation(QStringList{ "Kirche", "Domplatz", "1", "80331", "München", "089", "k@x.de" });
        const int location = p.currentLocation()->contactKey();
        QVERIFY(location > 0);
        // Besides the customer key, the row has to carry the marker text in contactNo, which is
        // not among the values passed in.
        QCOMPARE(rig.sql(QStringLiteral("SELECT contactName, customerKey, contactNo FROM contacts WHERE contactKey = %1")
                             .arg(location)),
                 QStringList{ QStringLiteral("Kirche|%1|proj_location").arg(f.customerA) });

        p.appendRoom(QStringList{ "Sakristei", "EG", "", "A" });
        const int room = p.currentRoom()->measlocKey();
        QVERIFY(room > 0);
        QCOMPARE(rig.sql(QStringLiteral("SELECT room, customerKey, contactKey, locationObject FROM measlocation "
                                        "WHERE measlocKey = %1")
                             .arg(room)),
                 QStringList{ QStringLiteral("Sakristei|%1|%2|proj_room").arg(f.customerA).arg(location) });
        // The view of the new room has to be attached to the list of points, or points added to
        // the room would not show up in it.
        QCOMPARE(p.currentRoom()->filteredInspections()->sourceModel(), p.inspections());

        // The values go by position: the first is left empty and the second becomes the object
        // type. The column inspectionType holds the fixed marker and not the third value.
        p.appendInspection(QStringList{ "", "Heizung", "Gas" });
        const int point = p.currentInspection()->inspectionKey();
        QVERIFY(point > 0);
        QCOMPARE(rig.sql(QStringLiteral("SELECT objectType, customerKey, contactKey, measlocKey, inspectionType "
                                        "FROM inspection WHERE inspectionKey = %1")
                             .arg(point)),
                 QStringList{ QStringLiteral("Heizung|%1|%2|%3|proj_meas_point").arg(f.customerA).arg(location).arg(room) });

        p.appendOrder(QStringList{ "A-9", "Wartung", "", "" });
        QCOMPARE(p.currentOrder()->orderId(), QStringLiteral("A-9"));
        // The values hold no location, so the stored location key can only come from the location
        // added above.
        QCOMPARE(rig.sql(QStringLiteral("SELECT orderId, customerKey, locationKey FROM orders WHERE orderKey = %1")
                             .arg(p.currentOrder()->orderKey())),
                 QStringList{ QStringLiteral("A-9|%1|%2").arg(f.customerA).arg(location) });
        QVERIFY(p.orders()->exists(p.currentOrder()));

        // No values: nothing is stored.
        const int orders = count(rig, "orders", "1");
        // Both calls come without values, once as an empty list and once as an invalid QVariant,
        // and the number of stored orders has to stay the same.
        p.appendOrder(QStringList());
        p.insertOrder(0, QVariant());
        QCOMPARE(count(rig, "orders", "1"), orders);
    }

    void roomAddedWithoutLocationGetsItsKeysWhenSelected()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        // Selecting a customer alone leaves the empty location as the current one, so the room
        // added next has no location to take a key from.
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        p.appendRoom(QStringList{ "Garage" });
        const int room = p.currentRoom()->measlocKey();
        QVERIFY(room > 0);
        // Saved with keys 0, then again by the selection with the customer.
        QCOMPARE(rig.sql(QStringLiteral("SELECT IFNULL(customerKey,0), IFNULL(orderKey,0), IFNULL(contactKey,0) "
                                        "FROM measlocation WHERE measlocKey = %1")
                             .arg(room)),
                 QStringList{ QStringLiteral("%1|0|0").arg(f.customerA) });
    }

    void replacingAnOrderWithValuesKeepsItsIdentity()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        // The helper gives a row of the filtered view, while replaceOrder works on the source
        // list, so the row is mapped first.
        const int row = p.filteredOrders()->getSourceModelIndex(orderRow(p, f.orderA1));
        // The keys 77 and 78 must not get into the order. When values replace an order that has a
        // location, it keeps its own room and point choice.
        p.replaceOrder(row, QStringList{ "A-1b", "neu", "ok", "" }, { 77 }, { 78 });
        // Fetched from the row after the call, so the checks hold whether or not the list still
        // has the same object there.
        Tamvorin::OrderType *order = p.orders()->get(row);
        QCOMPARE(p.currentOrder(), order);
        QCOMPARE(order->orderKey(), f.orderA1);
        QCOMPARE(order->orderId(), QStringLiteral("A-1b"));
        QCOMPARE(order->customerKey(), f.customerA);
        QCOMPARE(order->locationKey(), f.locationA1);
        QCOMPARE(order->selectedRooms(), QList<int>{ f.roomA1 });
        QCOMPARE(order->selectedInspections(), QList<int>{ f.pointA1 });
        auto stored = storedOrder(rig, f.orderA1);
        QCOMPARE(stored->orderId(), QStringLiteral("A-1b"));
        QCOMPARE(stored->selectedInspections(), QList<int>{ f.pointA1 });
    }

    void replacingAnOrderWithoutLocationStoresNoChoice()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        const int row = p.filteredOrders()->getSourceModelIndex(orderRow(p, f.orderA2));
        // No values are passed, and the last argument keeps the current location from being
        // applied. Without a location the rooms and points passed in have nothing to belong to, so
        // both stored lists stay empty.
        p.replaceOrder(row, QVariant(), { f.roomA1 }, { f.pointA1 }, false);
        auto stored = storedOrder(rig, f.orderA2);
        QVERIFY(stored->selectedRooms().isEmpty());
        QVERIFY(stored->selectedInspections().isEmpty());
        QCOMPARE(stored->locationKey(), 0);
        // With the location applied the choice is kept.
        p.onLocationSelected(locationRow(p, f.locationA1));
        p.replaceOrder(row, QVariant(), { f.roomA1 }, { f.pointA1 }, true);
        stored = storedOrder(rig, f.orderA2);
        QCOMPARE(stored->locationKey(), f.locationA1);
        QCOMPARE(stored->selectedInspections(), QList<int>{ f.pointA1 });
    }

    void refusedSaveChangesNothing()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        // The order is selected before the spies are made, so that they count only what the
        // refused calls emit.
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        const int row = p.filteredOrders()->getSourceModelIndex(orderRow(p, f.orderA1));
        // The object in the row and the current order are both remembered, so the test sees an
        // exchanged object as well as a changed one.
        Tamvorin::OrderType *order = p.orders()->get(row);
        const int orders = p.orders()->count();
        Tamvorin::OrderType *selected = p.currentOrder();
        QSignalSpy errors(&p, &ProjectManagementInterface::errorOccurred);
        QSignalSpy current(&p, &ProjectManagementInterface::currentOrderChanged);

        // From here on the saves fail, while the lists already loaded stay in memory.
        rig.database.closeDatabase();
        p.replaceOrder(row, QStringList{ "neu" });
        p.replaceOrder(row, QVariant(), {}, {}, false);
        p.appendOrder(QStringList{ "A-10" });
        p.replaceLocation(p.filteredLocations()->getSourceModelIndex(p.filteredLocations()->currentIndex()),
                          QStringList{ "Umbenannt" });

        // One error for each of the four calls: two replaced orders, one appended order and one
        // replaced location.
        QCOMPARE(errors.count(), 4);
        QCOMPARE(current.count(), 0);
        QCOMPARE(p.orders()->count(), orders);
        QCOMPARE(p.orders()->get(row), order);
        QCOMPARE(p.currentOrder(), selected);
        // Comparing pointers is not enough, since a refused save could still have changed the
        // fields of the same object.
        for (Tamvorin::OrderType *o : { order, selected }) {
            QCOMPARE(o->orderId(), QStringLiteral("A-1"));
            QCOMPARE(o->selectedRooms(), QList<int>{ f.roomA1 });
            QCOMPARE(o->selectedInspections(), QList<int>{ f.pointA1 });
        }
        QCOMPARE(p.currentLocation()->contactName(), QStringLiteral("Rathaus"));
    }

    void removingAPointRewritesEveryOrderThatChoseIt()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // Saved before the customer is selected, so the lists load it with the others. It names
        // two points, which shows that only the removed one is taken out of its choice.
        const int second = saveOrder(rig.database, f.customerA, f.locationA1, QStringLiteral("A-4"), { f.roomA1 },
                                     { f.pointA2, f.pointA1 });
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        p.onRoomSelected(roomRow(p, f.roomA1), true);
        const int pointRowInList = p.filteredInspections()->getSourceModelIndex(pointRow(p, f.pointA1));
        // Clears the selected point, so the removal has to go by the row it is given and not by
        // the current point.
        p.onInspectionSelected(-1);
        p.removeInspection(pointRowInList);

        QCOMPARE(count(rig, "inspection", QStringLiteral("inspectionKey = %1").arg(f.pointA1)), 0);
        QCOMPARE(count(rig, "inspection", QStringLiteral("inspectionKey = %1").arg(f.pointA2)), 1);
        // This order had chosen only the removed point, so its point list ends up empty. Its room
        // stays chosen, because the room itself still exists.
        QVERIFY(storedOrder(rig, f.orderA1)->selectedInspections().isEmpty());
        QCOMPARE(storedOrder(rig, f.orderA1)->selectedRooms(), QList<int>{ f.roomA1 });
        QCOMPARE(storedOrder(rig, second)->selectedInspections(), QList<int>{ f.pointA2 });
        QCOMPARE(p.currentOrder()->orderKey(), second);
        // The helper answers -1 for a point the view no longer shows.
        QCOMPARE(pointRow(p, f.pointA1), -1);
    }

    void removingARoomTakesItsPointsAndOnlyThose()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // One more point in the same room, next to the two of the fixture, so the removal has to
        // take all three and not just the chosen one.
        const int third = savePoint(rig.database, f.customerA, f.locationA1, f.roomA1, QStringLiteral("Boiler"));
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        p.removeRoomRecursive(p.filteredRooms()->getSourceModelIndex(roomRow(p, f.roomA1)));

        QCOMPARE(count(rig, "measlocation", QStringLiteral("measlocKey = %1").arg(f.roomA1)), 0);
        QCOMPARE(count(rig, "inspection", QStringLiteral("inspectionKey IN (%1, %2, %3)")
                                              .arg(f.pointA1).arg(f.pointA2).arg(third)),
                 0);
        // This point belongs to the other room of the same location, so a removal that went by
        // location instead of room would show here.
        QCOMPARE(count(rig, "inspection", QStringLiteral("inspectionKey = %1").arg(f.pointA3)), 1);
        QCOMPARE(count(rig, "measlocation", QStringLiteral("measlocKey = %1").arg(f.roomA2)), 1);
        QCOMPARE(roomKeys(p), QList<int>{ f.roomA2 });
        // The order had chosen the removed room and its point. Both keys have to leave the stored
        // order, or it would name records that are gone.
        auto order = storedOrder(rig, f.orderA1);
        QVERIFY(order->selectedRooms().isEmpty());
        QVERIFY(order->selectedInspections().isEmpty());
    }

    // A location takes its rooms and their points, also rooms no list has
    // loaded; an order takes its measurements, and the records it named stay.
    void removingALocationOrAnOrderTakesWhatIsBelowIt()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        const int measurement = saveMeasurement(rig, f.customerA, f.orderA1, f.pointA1);
        // Only the customer is selected and no location, so the removal cannot count on the rooms
        // of the location being loaded.
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.removeLocationRecursive(p.filteredLocations()->getSourceModelIndex(locationRow(p, f.locationA1)));
        QCOMPARE(count(rig, "contacts", QStringLiteral("contactKey = %1").arg(f.locationA1)), 0);
        QCOMPARE(count(rig, "measlocation", QStringLiteral("measlocKey IN (%1, %2)").arg(f.roomA1).arg(f.roomA2)), 0);
        QCOMPARE(count(rig, "inspection",
                       QStringLiteral("inspectionKey IN (%1, %2, %3)").arg(f.pointA1).arg(f.pointA2).arg(f.pointA3)),
                 0);
        // This room is not below the removed location and has to stay, as does the second
        // location.
        QCOMPARE(count(rig, "measlocation", QStringLiteral("measlocKey = %1").arg(f.roomA3)), 1);
        QCOMPARE(locationKeys(p), QList<int>{ f.locationA2 });
        // The order outlives its location and loses only the choice of points; it is removed in
        // the next step.
        QVERIFY(storedOrder(rig, f.orderA1)->selectedInspections().isEmpty());

        p.removeOrdersRecursive(p.filteredOrders()->getSourceModelIndex(orderRow(p, f.orderA1)));
        QCOMPARE(count(rig, "orders", QStringLiteral("orderKey = %1").arg(f.orderA1)), 0);
        // The measurement was written by SQL only, so the removal has to find it in the database
        // by its order.
        QCOMPARE(count(rig, "measurements", QStringLiteral("measKey = %1").arg(measurement)), 0);
        // The extra parentheses keep the comma inside the braces from splitting the arguments of
        // the macro.
        QCOMPARE(orderKeys(p), (QList<int>{ f.orderA2, f.orderA3 }));
        QCOMPARE(count(rig, "contacts", QStringLiteral("contactKey = %1").arg(f.locationA2)), 1);
    }

    // Everything below a customer goes, also what no list had loaded, and the
    // other customer keeps all of its records.
    void removingACustomerTakesEverythingBelowIt()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        const int measurementA = saveMeasurement(rig, f.customerA, f.orderA1, f.pointA1);
        const int measurementB = saveMeasurement(rig, f.customerB, f.orderB1, f.pointB1);
        QVERIFY(measurementA > 0 && measurementB > 0);
        // Both customers get a file in their measurement's folder, so the test can tell a removal
        // of one folder from a removal of all of them.
        for (int key : { measurementA, measurementB })
            QVERIFY(MasterDataTest::writeFile(MeasurementFiles::measurementFolder(key) + "/graph1.png", "png"));
        const int row = customerRow(rig, f.customerA);
        // The customer is removed by its row without being selected first, so what lies below it
        // has to be found through the database.
        p.removeCustomerRecursive(row);
        QVERIFY(!QFileInfo::exists(MeasurementFiles::measurementFolder(measurementA)));
        QVERIFY(QFileInfo::exists(MeasurementFiles::measurementFolder(measurementB) + "/graph1.png"));

        const QString a = QString::number(f.customerA);
        QCOMPARE(count(rig, "orders", "customerKey = " + a), 0);
        QCOMPARE(count(rig, "contacts", "customerKey = " + a), 0);
        QCOMPARE(count(rig, "measlocation", "customerKey = " + a), 0);
        QCOMPARE(count(rig, "inspection", "customerKey = " + a), 0);
        // Looked up by its own key, so a measurement left behind would be found even if its
        // customer key had been cleared.
        QCOMPARE(count(rig, "measurements", QStringLiteral("measKey = %1").arg(measurementA)), 0);
        QCOMPARE(count(rig, "customers", "customerKey = " + a), 0);
        const QString b = QString::number(f.customerB);
        // The other customer has exactly one record in each of these tables; a removal that forgot
        // the customer in its condition would bring a count down to 0.
        QCOMPARE(count(rig, "orders", "customerKey = " + b), 1);
        QCOMPARE(count(rig, "contacts", "customerKey = " + b), 1);
        QCOMPARE(count(rig, "measlocation", "customerKey = " + b), 1);
        QCOMPARE(count(rig, "inspection", "customerKey = " + b), 1);
        QCOMPARE(count(rig, "measurements", QStringLiteral("measKey = %1").arg(measurementB)), 1);
        QCOMPARE(count(rig, "customers", "customerKey = " + b), 1);
    }

    // A deletion the database refuses half-way undoes the whole removal: the
    // rows deleted before it come back, the measurement's files stay, and the
    // lists and the current customer are those of before.
    void refusedDeletionRollsTheWholeRemovalBack()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        const int measurement = saveMeasurement(rig, f.customerA, f.orderA1, f.pointA1);
        QVERIFY(measurement > 0);
        QVERIFY(MasterDataTest::writeFile(MeasurementFiles::measurementFolder(measurement) + "/graph1.png", "png"));
        // Orders are deleted last, after the measurements, points, rooms and locations.
        rig.sqlValue(QStringLiteral("CREATE TRIGGER refuseOrders BEFORE DELETE ON orders "
                                    "BEGIN SELECT RAISE(ABORT, 'orders are kept'); END;"));
        const QString a = QString::number(f.customerA);
        const QStringList tables{ "orders", "contacts", "measlocation", "inspection", "customers" };
        QList<int> before;
        // The counts are kept in the order of the table names, so that the same index compares
        // each table with itself later.
        for (const QString &table : tables)
            before << count(rig, table, "customerKey = " + a);
        const int customersShown = p.customers()->count();
        QSignalSpy errors(&p, &ProjectManagementInterface::errorOccurred);

        p.removeCustomerRecursive(customerRow(rig, f.customerA));

        // The whole removal reports a single error, and it has to carry the database's own text.
        QCOMPARE(errors.count(), 1);
        QVERIFY2(errors.first().first().toString().contains(QLatin1String("orders are kept")),
                 qPrintable(errors.first().first().toString()));
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(count(rig, tables.at(i), "customerKey = " + a), before.at(i));
        QCOMPARE(count(rig, "measurements", QStringLiteral("measKey = %1").arg(measurement)), 1);
        // Files are not part of the transaction and no rollback could bring them back, so they may
        // go only once the deletion has succeeded.
        QVERIFY(QFileInfo::exists(MeasurementFiles::measurementFolder(measurement) + "/graph1.png"));
        QCOMPARE(p.customers()->count(), customersShown);
        QVERIFY(customerRow(rig, f.customerA) >= 0);

        // The connection is not left inside the failed transaction: the next
        // save is stored for good, and the refused removal stays undone.
        rig.customers->onCustomerSelected(customerRow(rig, f.customerB));
        p.appendLocation(QStringList{ "Halle", "Ring", "2", "10115", "Berlin", "030", "h@x.de" });
        QCOMPARE(count(rig, "contacts", "contactName = 'Halle'"), 1);
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(count(rig, tables.at(i), "customerKey = " + a), before.at(i));
    }

    void checkingAPointChecksItsRoomAndFillsTheOrder()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        const int room = roomRow(p, f.roomA2);
        Tamvorin::MeasLocationType *roomA2 = p.rooms()->get(p.filteredRooms()->getSourceModelIndex(room));
        // The order had not chosen this room, so a mark found on it later can only come from the
        // checked point.
        QVERIFY(!roomA2->itemChecked());
        Tamvorin::InspectionType *point =
            p.inspections()->get(roomA2->filteredInspections()->getSourceModelIndex(0));
        QCOMPARE(point->inspectionKey(), f.pointA3);
        point->setItemChecked(true);
        // The point is marked before this call, which then marks the room, adds both keys to the
        // current order and saves it.
        p.onRoomItemChecked(room, 0);

        QVERIFY(roomA2->itemChecked());
        QCOMPARE(p.currentRoom(), p.emptyRoom());
        // Both sides are sorted, because the order of the keys in the choice does not matter here.
        // The room and point chosen earlier have to remain next to the new ones.
        QCOMPARE(sorted(p.currentOrder()->selectedRooms()), sorted({ f.roomA1, f.roomA2 }));
        QCOMPARE(sorted(p.currentOrder()->selectedInspections()), sorted({ f.pointA1, f.pointA3 }));
        QCOMPARE(sorted(storedOrder(rig, f.orderA1)->selectedInspections()), sorted({ f.pointA1, f.pointA3 }));

        // Resetting has to clear three places: the current order, the stored order and the marks
        // on the rooms.
        p.resetSelectedRooms();
        QVERIFY(p.currentOrder()->selectedRooms().isEmpty());
        QVERIFY(p.currentOrder()->selectedInspections().isEmpty());
        QVERIFY(storedOrder(rig, f.orderA1)->selectedInspections().isEmpty());
        QVERIFY(!roomA2->itemChecked());
    }

    // Inserted records are stored with the selection's keys and become
    // current without a cascade; rows outside the list insert nothing.
    void insertedRecordsBecomeCurrentWithoutCascade()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        p.onRoomSelected(roomRow(p, f.roomA1), true);
        // Kept to show that inserting a room changes the existing list and does not put a new one
        // in its place.
        TamvorinUi::RoomDataModel *rooms = p.rooms();

        p.insertOrder(0, QStringList{ "A-0" });
        QCOMPARE(p.orders()->get(0), p.currentOrder());
        QCOMPARE(p.currentOrder()->location(), p.currentLocation());
        QCOMPARE(rig.sql(QStringLiteral("SELECT customerKey, locationKey FROM orders WHERE orderId = 'A-0'")),
                 QStringList{ QStringLiteral("%1|%2").arg(f.customerA).arg(f.locationA1) });

        // The new room becomes current, so the point inserted further down belongs to it and no
        // longer to the room selected above.
        p.insertRoom(1, QStringList{ "Bad" });
        QCOMPARE(p.rooms(), rooms);
        QCOMPARE(p.rooms()->get(1), p.currentRoom());
        QCOMPARE(p.currentRoom()->contactKey(), f.locationA1);

        // The count is the first row behind the last point, and inserting there has to leave both
        // the list and the database as they are.
        const int points = p.inspections()->count();
        p.insertInspection(points, QStringList{ "", "Ofen" }); // only before an existing row
        QCOMPARE(p.inspections()->count(), points);
        QCOMPARE(count(rig, "inspection", "objectType = 'Ofen'"), 0);
        p.insertInspection(0, QStringList{ "", "Ofen" });
        QCOMPARE(p.inspections()->get(0), p.currentInspection());
        QCOMPARE(rig.sql(QStringLiteral("SELECT customerKey, contactKey, measlocKey FROM inspection "
                                        "WHERE objectType = 'Ofen'")),
                 QStringList{ QStringLiteral("%1|%2|%3").arg(f.customerA).arg(f.locationA1).arg(p.currentRoom()->measlocKey()) });

        const int orders = p.orders()->count();
        // One row further than the count, so the row lies outside the list even if adding at its
        // end were allowed.
        p.insertOrder(orders + 1, QStringList{ "A-X" });
        QCOMPARE(p.orders()->count(), orders);
    }

    void storingMarksTakesEveryCheckedPoint()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        for (int row = 0; row < p.inspections()->count(); ++row) {
            Tamvorin::InspectionType *point = p.inspections()->get(row);
            // Turns the choice round: the point the order had chosen is unmarked and the others
            // are marked, so an old choice left in place would show.
            point->setItemChecked(point->inspectionKey() != f.pointA1);
        }
        p.storeRoomsChecked();
        auto stored = storedOrder(rig, f.orderA1);
        QCOMPARE(sorted(stored->selectedInspections()), sorted({ f.pointA2, f.pointA3 }));
        // No room was marked here. Both rooms come from their points: the first through its second
        // point, the other through the third point.
        QCOMPARE(sorted(stored->selectedRooms()), sorted({ f.roomA1, f.roomA2 }));
        QCOMPARE(p.currentRoom(), p.emptyRoom());
    }

    void resetWithoutOrderOnlyClearsMarks()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        // The marks are set directly on the rooms, with no order selected that could take them
        // over.
        for (int row = 0; row < p.rooms()->count(); ++row)
            p.rooms()->get(row)->setItemChecked(true);
        p.resetSelectedRooms();
        for (int row = 0; row < p.rooms()->count(); ++row)
            QVERIFY(!p.rooms()->get(row)->itemChecked());
        // The stored order had chosen this room and must keep it, since a reset without a selected
        // order has no order to write to.
        QCOMPARE(storedOrder(rig, f.orderA1)->selectedRooms(), QList<int>{ f.roomA1 });
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_ProjectEditing)
#include "tst_projectediting.moc"
