// The project lists and the selection cascade on a database of two
// customers with orders, project locations, rooms and measuring points:
// keys, view rows, current records and the signals of every cascade slot.
#include "ProjectTestFixture.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace TamvorinUi;
using namespace ProjectTest;

// Walks the selection from customer through order, location and room to measuring point by calling
// the slots of ProjectManagementInterface, then compares current records, view rows, stored values
// and signals. Tests on the cascade fill a fresh Rig with build() and turn its keys into rows at
// the moment of each call, since a selection can reload a list and move its rows. Control also
// runs upwards: choosing an order can change the customer, whose signal reloads the lists in the
// middle of that choice. SignalLog is attached right before the step under test, so preparation
// stays out of it. The settings tests need no database and replace the time with a FixedClock.
class tst_ProjectCascade : public QObject
{
    Q_OBJECT

private slots:
    void customerSelectionLoadsItsOrdersAndLocations_data()
    {
        QTest::addColumn<bool>("customerB");
        QTest::newRow("customer A") << false;
        QTest::newRow("customer B") << true;
    }

    void customerSelectionLoadsItsOrdersAndLocations()
    {
        QFETCH(bool, customerB);
        Rig rig;
        QVERIFY(rig.isValid());
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // Attached before the selection, so the testers watch the views while their contents
        // change and report a broken row signal or index as a test failure.
        QAbstractItemModelTester orderView(p.filteredOrders(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester locationView(p.filteredLocations(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalLog log(&p);

        const int customer = customerB ? f.customerB : f.customerA;
        rig.customers->onCustomerSelected(customerRow(rig, customer));

        // Customer A has three orders and two locations, customer B one of each. The keys are
        // compared in view order, not just as a set.
        const QList<int> orders = customerB ? QList<int>{ f.orderB1 } : QList<int>{ f.orderA1, f.orderA2, f.orderA3 };
        const QList<int> locations = customerB ? QList<int>{ f.locationB1 } : QList<int>{ f.locationA1, f.locationA2 };
        QCOMPARE(orderKeys(p), orders);
        QCOMPARE(locationKeys(p), locations);
        // A reload can replace the list object, so each view has to be pointed at the new one. A
        // view left on the old list would show outdated rows.
        QCOMPARE(p.filteredOrders()->sourceModel(), p.orders());
        QCOMPARE(p.filteredLocations()->sourceModel(), p.locations());
        // Every order knows its customer and, where it has one, its location.
        for (int row = 0; row < p.orders()->count(); ++row) {
            Tamvorin::OrderType *order = p.orders()->get(row);
            QVERIFY(order->customer());
            QCOMPARE(order->customer()->customerKey(), customer);
            // An order without a location must have the key 0. An order that names a location but
            // was not linked to it fails here, because 0 is then compared with its real key.
            QCOMPARE(order->location() ? order->location()->contactKey() : 0, order->locationKey());
        }
        // Nothing was selected below the customer.
        QCOMPARE(p.currentOrder(), p.emptyOrder());
        // "Nothing selected" is an empty record and not a null pointer, so the comparison is by
        // address with the interface's own empty object.
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        QCOMPARE(p.filteredOrders()->currentIndex(), -1);
        // The customer is announced first, then orders and then locations, each list before the
        // view over it. Nothing is reported for rooms or measuring points.
        QCOMPARE(log.names, (QStringList{ "currentCustomerChanged", "ordersChanged", "filteredOrdersChanged",
                                          "locationsChanged", "filteredLocationsChanged" }));
    }

    void customerKeyZeroLeavesEveryLevelEmpty()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        QCOMPARE(p.currentOrder()->orderKey(), f.orderA1);
        // The order brings its location along but does not choose a room. That step is done by
        // hand below, so that every level has something to lose.
        QVERIFY(p.currentRoom() == p.emptyRoom());
        p.onRoomSelected(roomRow(p, f.roomA1), true);
        p.onInspectionSelected(pointRow(p, f.pointA1));
        QCOMPARE(p.currentInspection()->inspectionKey(), f.pointA1);

        // Started only now, so it holds the signals of the clearing and none of the four
        // selections before it.
        SignalLog log(&p);
        // Row -1 means no customer, which gives the customer key 0.
        rig.customers->onCustomerSelected(-1);
        QCOMPARE(p.currentOrder(), p.emptyOrder());
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        QCOMPARE(p.currentRoom(), p.emptyRoom());
        QCOMPARE(p.currentInspection(), p.emptyInspection());
        for (Tamvorin::FilterProxyModel *view :
             { p.filteredOrders(), p.filteredLocations(), p.filteredRooms(), p.filteredInspections() })
            QCOMPARE(view->currentIndex(), -1);
        // The levels below the customer are cleared from location to room to measuring point, and
        // the order comes last. No list signals appear among them.
        QCOMPARE(log.names, (QStringList{ "currentCustomerChanged", "currentLocationChanged", "currentRoomChanged",
                                          "currentInspectionChanged", "currentOrderChanged" }));
    }

    void orderWithoutPointsChangesOnlyTheCurrentOrder()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        // Remembers the list object. A reload during the order's selection would show up as a
        // different pointer below or as an extra signal in the log.
        TamvorinUi::LocationDataModel *locations = p.locations();
        SignalLog log(&p);
        p.onOrderSelected(orderRow(p, f.orderA3), false);
        QCOMPARE(p.currentOrder()->orderKey(), f.orderA3);
        QCOMPARE(p.filteredOrders()->currentIndex(), orderRow(p, f.orderA3));
        QCOMPARE(p.locations(), locations);
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        // Exactly one signal: order A-3 leads to no location, so nothing further down is loaded or
        // announced.
        QCOMPARE(log.names, QStringList{ "currentOrderChanged" });
    }

    // The order of another customer: the customer input follows it, whose
    // key signal reloads the lists inside the order's selection, and the
    // order's location, rooms and their measuring points come after.
    void orderSelectionCascadesThroughItsCustomerAndLocation()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // Starts at customer B, so that choosing an order of customer A really has to move the
        // customer.
        rig.customers->onCustomerSelected(customerRow(rig, f.customerB));
        // Loads the orders of all customers. Before this call the list held those of customer B,
        // and order A-1 had no row to select.
        p.updateOrders();
        QAbstractItemModelTester roomView(p.filteredRooms(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalLog log(&p);
        p.onOrderSelected(orderRow(p, f.orderA1), false);

        // The customer input itself has moved, not just the project side's idea of the current
        // customer.
        QCOMPARE(rig.customers->customerKey(), f.customerA);
        QCOMPARE(p.currentCustomer()->customerKey(), f.customerA);
        QCOMPARE(p.currentOrder()->orderKey(), f.orderA1);
        // The nested reload replaced the order list: the current order is still shown by its view.
        QCOMPARE(orderKeys(p), (QList<int>{ f.orderA1, f.orderA2, f.orderA3 }));
        // ... and its row names the order again, not the row it had among all orders.
        QCOMPARE(p.filteredOrders()->currentIndex(), orderRow(p, f.orderA1));
        QCOMPARE(p.currentLocation()->contactKey(), f.locationA1);
        QCOMPARE(p.filteredLocations()->currentIndex(), locationRow(p, f.locationA1));
        QCOMPARE(roomKeys(p), (QList<int>{ f.roomA1, f.roomA2 }));
        QCOMPARE(p.filteredRooms()->sourceModel(), p.rooms());
        // The cascade ends with the loaded rooms; choosing one is left to the user.
        QCOMPARE(p.currentRoom(), p.emptyRoom());
        // Check marks mirror the order's choice; each room shows its own points.
        for (int row = 0; row < p.rooms()->count(); ++row) {
            Tamvorin::MeasLocationType *room = p.rooms()->get(row);
            // Order A-1 was stored with room A-1 and point A-1 as its choice, so these two are
            // checked while room A-2 and points A-2 and A-3 are not.
            QCOMPARE(room->itemChecked(), room->measlocKey() == f.roomA1);
            Tamvorin::FilterProxyModel *own = room->filteredInspections();
            QCOMPARE(own->sourceModel(), p.inspections());
            QList<int> points;
            // Each room has its own view over the one shared list of points. A row in that view
            // has to be translated to a row of the shared list before the point can be fetched.
            for (int sub = 0; sub < own->rowCount(); ++sub) {
                Tamvorin::InspectionType *point = p.inspections()->get(own->getSourceModelIndex(sub));
                points << point->inspectionKey();
                QCOMPARE(point->itemChecked(), point->inspectionKey() == f.pointA1);
            }
            // Room A-1 has two points and room A-2 one. The points found are sorted before the
            // comparison, so their order in the view does not matter here.
            const QList<int> expected =
                room->measlocKey() == f.roomA1 ? QList<int>{ f.pointA1, f.pointA2 } : QList<int>{ f.pointA3 };
            QCOMPARE(sorted(points), expected);
        }
        // The location signals appear twice, once from the order's own selection and once from the
        // reload that the customer change sets off inside it. currentOrderChanged comes before all
        // of that, and the order has to survive the reload that follows.
        QCOMPARE(log.names,
                 (QStringList{ "currentOrderChanged", "locationsChanged", "filteredLocationsChanged",
                               // nested: the customer's key signal
                               "currentCustomerChanged", "ordersChanged", "filteredOrdersChanged", "locationsChanged",
                               "filteredLocationsChanged",
                               // the order's location
                               "currentLocationChanged", "roomsChanged", "inspectionsChanged",
                               "filteredRoomsChanged" }));
    }

    void orderOfAnUnknownCustomerDoesNotStaySelected()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // No customer has the key 9999, while the location and the point do exist. The customer is
        // thus the only link that cannot be followed.
        const int stray = saveOrder(rig.database, 9999, f.locationA1, QStringLiteral("X-1"), {}, { f.pointA1 });
        QVERIFY(stray > 0);
        // The stray order belongs to no customer in the list, so it can be reached only through
        // the list of all orders.
        p.updateOrders();
        p.onOrderSelected(orderRow(p, stray), false);
        // Following the order to its missing customer leaves the customer key at 0, and the order
        // just chosen is dropped along with it.
        QCOMPARE(rig.customers->customerKey(), 0);
        QCOMPARE(p.currentOrder(), p.emptyOrder());
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        QCOMPARE(p.filteredOrders()->currentIndex(), -1);
    }

    void orderWhoseLocationIsNotLoadedClearsTheLocation()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        // Chooses the other location first. Otherwise the current location would be empty from the
        // start, and the check for clearing it would prove nothing.
        p.onLocationSelected(locationRow(p, f.locationA2));
        QCOMPARE(p.currentLocation()->contactKey(), f.locationA2);
        // Order A-1 names a location the database no longer has.
        QVERIFY(rig.database.deleteEntry(QStringLiteral("contacts"), QStringLiteral("contactKey"), f.locationA1));
        // The order and location lists were loaded before the deletion. The order therefore still
        // has its row, and an empty location at the end shows that the selection read the
        // locations anew and did not use the old list.
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        QCOMPARE(p.currentOrder()->orderKey(), f.orderA1);
        QCOMPARE(p.currentLocation(), p.emptyLocation());
        QCOMPARE(p.filteredLocations()->currentIndex(), -1);
    }

    void leavingTheOrdersLocationEmptiesItsChoiceAndSavesIt()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        QCOMPARE(p.currentLocation()->contactKey(), f.locationA1);
        p.onLocationSelected(locationRow(p, f.locationA2), false, false);
        QCOMPARE(p.currentLocation()->contactKey(), f.locationA2);
        // The chosen room and point belong to location A-1, so they cannot remain as the order's
        // choice once the location is A-2.
        QVERIFY(p.currentOrder()->selectedRooms().isEmpty());
        QVERIFY(p.currentOrder()->selectedInspections().isEmpty());
        // Reads the order anew from the database, which shows that the emptied choice was saved
        // and not just changed in memory. The caller owns the record, hence the unique_ptr.
        std::unique_ptr<Tamvorin::OrderType> stored(rig.database.readOrder(f.orderA1, 0));
        QVERIFY(stored);
        QVERIFY(stored->selectedRooms().isEmpty());
        QVERIFY(stored->selectedInspections().isEmpty());
        // The order keeps its location key: it had one.
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT locationKey FROM orders WHERE orderKey = %1").arg(f.orderA1)),
                 QString::number(f.locationA1));
    }

    void roomAndPointWithoutLinksAreSavedWhenSelected()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // Customer key 0 means no customer yet. The room does know its location, so it appears in
        // that location's list.
        const int loose = saveRoom(rig.database, 0, f.locationA1, QStringLiteral("Flur"));
        // The point lies in the loose room and at the same location, and again just the customer
        // is missing.
        const int loosePoint = savePoint(rig.database, 0, f.locationA1, loose, QStringLiteral("Ofen"));
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        QVERIFY(roomKeys(p).contains(loose));
        p.onRoomSelected(roomRow(p, loose), true);
        QCOMPARE(p.currentRoom()->measlocKey(), loose);
        // Without a customer it is not among the customer's points, only among all.
        QVERIFY(!shownPointKeys(p).contains(loosePoint));
        // Switches to the list of all points, since the loose point has no row to select in the
        // filtered one.
        p.updateInspections(false);
        // The stored key was 0 before onRoomSelected(); selecting the room filled in the current
        // customer and saved it.
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT customerKey FROM measlocation WHERE measlocKey = %1").arg(loose)),
                 QString::number(f.customerA));
        p.onInspectionSelected(pointRow(p, loosePoint));
        QCOMPARE(p.currentInspection()->inspectionKey(), loosePoint);
        // All three links are read back: the customer that was missing, and the location and room,
        // which must be unchanged.
        QCOMPARE(rig.sql(QStringLiteral("SELECT customerKey, contactKey, measLocKey FROM inspection "
                                        "WHERE inspectionKey = %1")
                             .arg(loosePoint)),
                 QStringList{ QStringLiteral("%1|%2|%3").arg(f.customerA).arg(f.locationA1).arg(loose) });
    }

    void updateInspectionsShowsAllOrTheCurrentRoom()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        // Stays attached while the view goes from one room to all points and back, so each of
        // these changes is checked for consistent rows.
        QAbstractItemModelTester pointView(p.filteredInspections(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onLocationSelected(locationRow(p, f.locationA1), true);
        p.onRoomSelected(roomRow(p, f.roomA1), true);
        QCOMPARE(shownPointKeys(p), (QList<int>{ f.pointA1, f.pointA2 }));
        p.updateInspections(false);
        // A point of customer B shows that the wide list ignores the customer, and the point of
        // room A-2 that it ignores the room.
        QVERIFY(shownPointKeys(p).contains(f.pointB1));
        QVERIFY(shownPointKeys(p).contains(f.pointA3));
        // The narrow list comes back without selecting the room again, so showing all points must
        // not have lost the current room.
        p.updateInspections(true);
        QCOMPARE(shownPointKeys(p), (QList<int>{ f.pointA1, f.pointA2 }));
    }

    // Only the rooms of no location, or the current location's and those of no
    // location, with each room's own points and the current order's check marks.
    void updateRoomsShowsUnlinkedOrTheCurrentLocationsRooms()
    {
        Rig rig;
        const Fixture f = build(rig);
        // Neither a customer nor a location, which makes it the one room that belongs in both
        // lists below.
        const int unlinked = saveRoom(rig.database, 0, 0, QStringLiteral("Lager"));
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        QCOMPARE(p.currentLocation()->contactKey(), f.locationA1);

        // false does not mean all rooms, as it does for the points in updateInspections(): it
        // leaves just the rooms without a location.
        p.updateRooms(false);
        QCOMPARE(roomKeys(p), (QList<int>{ unlinked }));

        p.updateRooms(true);
        // Sorted because the test fixes which rooms are shown and not the order they come in.
        QList<int> here = roomKeys(p);
        std::sort(here.begin(), here.end());
        QCOMPARE(here, (QList<int>{ f.roomA1, f.roomA2, unlinked }));
        // Collected by room key while walking the list, then compared in one go, so the checks do
        // not depend on the order of the rooms.
        QHash<int, QList<int>> pointsOfRoom;
        QHash<int, bool> roomChecked;
        QSet<int> checkedPoints;
        for (int row = 0; row < p.rooms()->count(); ++row) {
            auto *room = qobject_cast<Tamvorin::MeasLocationType *>(p.rooms()->get(row));
            QVERIFY(room && room->filteredInspections());
            roomChecked.insert(room->measlocKey(), room->itemChecked());
            Tamvorin::FilterProxyModel *view = room->filteredInspections();
            for (int sub = 0; sub < view->rowCount(); ++sub) {
                auto *point = qobject_cast<Tamvorin::InspectionType *>(
                    p.inspections()->get(view->getSourceModelIndex(sub)));
                QVERIFY(point);
                pointsOfRoom[room->measlocKey()] << point->inspectionKey();
                if (point->itemChecked())
                    checkedPoints.insert(point->inspectionKey());
            }
            // operator[] creates an empty list for a room that had no points, so the sort is valid
            // for such a room too.
            std::sort(pointsOfRoom[room->measlocKey()].begin(), pointsOfRoom[room->measlocKey()].end());
        }
        QCOMPARE(pointsOfRoom.value(f.roomA1), (QList<int>{ f.pointA1, f.pointA2 }));
        QCOMPARE(pointsOfRoom.value(f.roomA2), (QList<int>{ f.pointA3 }));
        QVERIFY(roomChecked.value(f.roomA1));
        QVERIFY(!roomChecked.value(f.roomA2));
        // The set spans the points of all rooms shown, so a check mark on a point the order did
        // not choose would be found wherever it is.
        QCOMPARE(checkedPoints, (QSet<int>{ f.pointA1 }));
    }

    void pointChosenInsideAnOrdersRoomList()
    {
        Rig rig;
        const Fixture f = build(rig);
        ProjectManagementInterface &p = *rig.projects;
        rig.customers->onCustomerSelected(customerRow(rig, f.customerA));
        p.onOrderSelected(orderRow(p, f.orderA1), true);
        const int room = roomRow(p, f.roomA2);
        // The first number is the room's row, the second the row within that room's own points.
        // Room A-2 has one point, so row 0 there is point A-3.
        p.onInspectionSelectedFromRoom(room, 0);
        QCOMPARE(p.currentRoom()->measlocKey(), f.roomA2);
        QCOMPARE(p.currentInspection()->inspectionKey(), f.pointA3);
        // -1 for both takes back the room and the point together.
        p.onInspectionSelectedFromRoom(-1, -1);
        QCOMPARE(p.currentRoom(), p.emptyRoom());
        QCOMPARE(p.currentInspection(), p.emptyInspection());
    }

    // The latest measurement of a point by its date (system locale's short
    // format): on equal dates the earlier row wins, an unreadable date never
    // replaces a candidate.
    void latestMeasurementOfAPoint()
    {
        Rig rig;
        ProjectManagementInterface &p = *rig.projects;
        p.setMeasurementInput(rig.measurementInput.get());
        Tamvorin::DataObjectModel *list = p.measurements();
        QVERIFY(list);
        const QLocale system = QLocale::system();
        // Writes the dates in the format in which they will be read, so the test does not depend
        // on the region set on the machine.
        const auto date = [&](int day) {
            return system.toString(QDateTime(QDate(2026, 3, day), QTime(10, 0)), QLocale::ShortFormat);
        };
        // Rows 0 to 3 belong to point 7 with 2 March, 5 March, an unreadable text and 5 March
        // again. Row 4 is the latest of all but belongs to point 8.
        const QStringList dates{ date(2), date(5), "kaputt", date(5), date(9) };
        const QList<int> points{ 7, 7, 7, 7, 8 };
        QList<Tamvorin::MeasurementType *> made;
        for (int i = 0; i < dates.size(); ++i) {
            // The interface is given as the parent, so it deletes these objects and the test does
            // not.
            auto *m = new Tamvorin::MeasurementType(&p);
            m->setMeasDate(dates.at(i));
            m->setInspectionKey(points.at(i));
            list->append(m);
            made << m;
        }
        // Row 1 is later than row 0, row 2 cannot be read, and row 3 has the same date and so does
        // not replace row 1. Row 4 is later but has another point's key.
        QCOMPARE(p.measurementFromInspection(7), made.at(1));
        QCOMPARE(p.measurementFromInspection(8), made.at(4));
        QCOMPARE(p.measurementFromInspection(9), nullptr);
        // The measuring point lookup among the loaded points.
        QCOMPARE(p.inspectionFromMeasurement(7), nullptr);
        auto *point = new Tamvorin::InspectionType(&p);
        point->setInspectionKey(7);
        p.inspections()->append(point);
        QCOMPARE(p.inspectionFromMeasurement(7), point);
        p.updateMeasurements(false);
        // After the reload the point may have no measurement at all, but if it has one, that must
        // be a measurement of this very point.
        QVERIFY(point->inspMeasurement() == nullptr || point->inspMeasurement()->inspectionKey() == 7);
    }

    // The feature description returns 30 days after it was last switched on,
    // whichever way the clock moved; the stamp is kept in 64-bit seconds.
    void featureDescriptionReturnsAfterThirtyDays_data()
    {
        QTest::addColumn<QDateTime>("stamp");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("shown");
        // All times are in UTC, so a change to or from daylight saving cannot make a day shorter
        // or longer and shift the limit.
        const QDateTime now(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);
        QTest::newRow("29 days old") << now.addDays(-29) << now << false;
        // The limit itself counts: exactly 30 days is enough, 29 is not.
        QTest::newRow("30 days old") << now.addDays(-30) << now << true;
        // A stamp in the future arises when the clock was set back. The distance counts in both
        // directions, so the description is not hidden for longer than intended.
        QTest::newRow("30 days ahead") << now.addDays(30) << now << true;
        // Seconds since 1970 outgrow a signed 32-bit number in January 2038. A stamp cut to that
        // size would give a wrong age in these two rows.
        const QDateTime late(QDate(2040, 6, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("after 2038, 29 days") << late.addDays(-29) << late << false;
        QTest::newRow("after 2038, 30 days") << late.addDays(-30) << late << true;
    }

    void featureDescriptionReturnsAfterThirtyDays()
    {
        QFETCH(QDateTime, stamp);
        QFETCH(QDateTime, now);
        QFETCH(bool, shown);
        {
            // The block ends the life of this object, and its destructor writes the values out
            // before the interface below reads them.
            QSettings settings;
            settings.beginGroup(QStringLiteral("ProjectManagement"));
            settings.setValue(QStringLiteral("ShowFeatureDisclaimer"), false);
            settings.setValue(QStringLiteral("ShowFeatureDisclaimerTimeout"), stamp.toSecsSinceEpoch());
        }
        const FixedClock clock(now);
        CustomerInputInterface customers;
        ProjectManagementInterface p(&customers, nullptr, &clock);
        QCOMPARE(p.showFeatureDisclaimer(), shown);
        // When the description returns, the stamp moves to now and the 30 days start again.
        // Otherwise the stored stamp stays: one that is 29 days old must not be renewed, or the
        // time would never run out.
        QCOMPARE(p.showFeatureDisclaimerTimeout().toSecsSinceEpoch(), (shown ? now : stamp).toSecsSinceEpoch());
        QSettings settings;
        settings.beginGroup(QStringLiteral("ProjectManagement"));
        // Looks at the settings as well as the object, since the next start of the program has
        // nothing else to go by.
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimer")).toBool(), shown);
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimerTimeout")).toLongLong(),
                 (shown ? now : stamp).toSecsSinceEpoch());
    }

    // A start whose settings come out as they were stored leaves the
    // settings file as it is; one that changes them writes them.
    void aStartWritesTheSettingsOnlyWhenTheyChange_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("written");
        // A description that is shown has nothing to wait for, so the start changes neither the
        // flag nor the stamp.
        QTest::newRow("shown, stamped") << true << true << 3 << false;
        QTest::newRow("hidden, 29 days") << true << false << 29 << false;
        QTest::newRow("hidden, 30 days") << true << false << 30 << true;
        // The columns shown and ageDays have no effect here, because nothing is stored from them.
        QTest::newRow("nothing stored") << false << true << 0 << true;
    }

    void aStartWritesTheSettingsOnlyWhenTheyChange()
    {
        QFETCH(bool, stored);
        QFETCH(bool, shown);
        QFETCH(int, ageDays);
        QFETCH(bool, written);
        namespace fs = std::filesystem;
        const QDateTime now(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);
        QString fileName;
        {
            QSettings settings;
            fileName = settings.fileName();
            // Settings outlast a test function, so what earlier rows or tests left in this group
            // has to go first.
            settings.remove(QStringLiteral("ProjectManagement"));
            // Something else in the file, so that it exists in every row.
            settings.setValue(QStringLiteral("Other/kept"), 1);
            if (stored) {
                settings.beginGroup(QStringLiteral("ProjectManagement"));
                settings.setValue(QStringLiteral("ShowFeatureDisclaimer"), shown);
                settings.setValue(QStringLiteral("ShowFeatureDisclaimerTimeout"),
                                  now.addDays(-ageDays).toSecsSinceEpoch());
                // Together with the two values above, all three keys are present, so the start has
                // no missing default to add and any write must come from a changed value.
                settings.setValue(QStringLiteral("pmAutoStart"), true);
            }
        }
        const fs::path file(QFile::encodeName(fileName).toStdString());
        // Far enough back that a write during the test gives a clearly different time, however
        // coarsely the file system keeps it.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        // Comes after the block that closed the settings; a late write from there would undo the
        // old time.
        fs::last_write_time(file, old);
        // Kept besides the time because each shows something different: the time reveals a rewrite
        // with the same content, the bytes reveal what really changed.
        const QByteArray before = [&fileName] {
            QFile f(fileName);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        const FixedClock clock(now);
        CustomerInputInterface customers;
        ProjectManagementInterface p(&customers, nullptr, &clock);
        // Nothing stored means shown, shown stays shown, and hidden returns from 30 days on. For a
        // hidden one of 29 days all three parts are false, so it stays hidden.
        const bool shownAfter = !stored || shown || ageDays >= 30;
        QCOMPARE(p.showFeatureDisclaimer(), shownAfter);
        QCOMPARE(fs::last_write_time(file) != old, written);
        // Reads the file itself, because a QSettings object could answer from memory without the
        // file having been written.
        QFile after(fileName);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll() != before, written);
        QSettings settings;
        settings.beginGroup(QStringLiteral("ProjectManagement"));
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimer")).toBool(), shownAfter);
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimerTimeout")).toLongLong(),
                 p.showFeatureDisclaimerTimeout().toSecsSinceEpoch());
        // True in each row, either because it was stored above or because it is the default that
        // the start wrote.
        QCOMPARE(settings.value(QStringLiteral("pmAutoStart")).toBool(), true);
    }

    void settingsStartShownAndAreWrittenOnChange()
    {
        // Removes what other tests stored, so the three checks after the constructor see the
        // defaults.
        QSettings().remove(QStringLiteral("ProjectManagement"));
        const QDateTime now(QDate(2041, 1, 2), QTime(3, 4), Qt::UTC);
        const FixedClock clock(now);
        CustomerInputInterface customers;
        ProjectManagementInterface p(&customers, nullptr, &clock);
        QVERIFY(p.showFeatureDisclaimer());
        QVERIFY(p.pmAutoStart());
        // With no stored stamp the clock's time is taken. The year 2041 also lies beyond the reach
        // of signed 32-bit seconds.
        QCOMPARE(p.showFeatureDisclaimerTimeout(), now);
        QSignalSpy autoStart(&p, &ProjectManagementInterface::pmAutoStartChanged);
        p.setPmAutoStart(false);
        // Setting the same value a second time must not signal again, so the count below stays at
        // 1.
        p.setPmAutoStart(false);
        QCOMPARE(autoStart.count(), 1);
        // The clock stands still, so the stamp checked below is the same moment whether it comes
        // from the start or from this call.
        p.setShowFeatureDisclaimer(false);
        QSettings settings;
        settings.beginGroup(QStringLiteral("ProjectManagement"));
        QCOMPARE(settings.value(QStringLiteral("pmAutoStart")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimer")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("ShowFeatureDisclaimerTimeout")).toLongLong(), now.toSecsSinceEpoch());
    }
};

// Models, signals, the database and settings work without a window, so this test does with the
// main that has no GUI.
TAMVORIN_TEST_GUILESS_MAIN(tst_ProjectCascade)
#include "tst_projectcascade.moc"
