/*
 * Fills a rig's database through the save calls of its controller and keeps the returned keys in a
 * Fixture, so that tests can name records without assuming numbers. build() saves parents before
 * children, because a child carries the keys of the customer, location and room above it. The row
 * lookups turn such a key into the index an interface works with, and the key lists come back
 * sorted, so comparisons do not depend on the order of a list. SignalLog and FixedClock add the
 * order of signals and a time that stands still.
 */
#pragma once

// A database of two customers with orders, project locations, rooms and
// measuring points for the project management tests, a log of signal names,
// and lookups of keys and view rows.

#include "MasterDataTestRig.h"

#include "core/device/Clock.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <algorithm>

namespace ProjectTest {

using MasterDataTest::Rig;
using namespace TamvorinUi;

// Names of the interface's signals in the order they came.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QObject *source);
    // Bare names without arguments; a signal emitted twice is listed twice.
    QStringList names;

public slots:
    void record();
};

// Gives the same time at each call, so values derived from the clock can be compared with fixed
// texts.
class FixedClock : public Tamvorin::Clock
{
public:
    explicit FixedClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

// Two customers, A and B, with their project records. Keys are those the
// database gave.
struct Fixture
{
    // build() replaces each of these zeros with the key its save call returned.
    int customerA = 0, customerB = 0;
    int locationA1 = 0, locationA2 = 0, locationB1 = 0;
    // Rooms A1 and A2 lie in location A1, room A3 in location A2, room B1 in location B1.
    int roomA1 = 0, roomA2 = 0, roomA3 = 0, roomB1 = 0;
    // Points A1 and A2 share room A1 and point A3 is in room A2, so room A3 has no point.
    int pointA1 = 0, pointA2 = 0, pointA3 = 0, pointB1 = 0;
    // A1: location A1, room A1 and point A1 chosen; A2: no location, nothing
    // chosen; A3: location A2; B1: location B1, point B1 chosen.
    int orderA1 = 0, orderA2 = 0, orderA3 = 0, orderB1 = 0;
};

inline int saveCustomer(Tamvorin::DataBaseController &db, const QString &name)
{
    Tamvorin::ContactType customer;
    customer.setContactName(name);
    return db.saveCustomer(&customer, false);
}

inline int saveLocation(Tamvorin::DataBaseController &db, int customer, const QString &name)
{
    Tamvorin::ContactType location;
    location.setContactName(name);
    // Locations are stored as contacts; this text in the contact number marks them as project
    // locations.
    location.setContactNo(QStringLiteral("proj_location"));
    location.setCustomerKey(customer);
    return db.saveContact(&location, false);
}

inline int saveRoom(Tamvorin::DataBaseController &db, int customer, int location, const QString &name)
{
    Tamvorin::MeasLocationType room;
    room.setRoom(name);
    // The marker of a project room; the visible name is in setRoom().
    room.setLocationObject(QStringLiteral("proj_room"));
    room.setCustomerKey(customer);
    room.setContactKey(location);
    return db.saveMeasLocation(&room, QByteArray());
}

inline int savePoint(Tamvorin::DataBaseController &db, int customer, int location, int room, const QString &type)
{
    Tamvorin::InspectionType point;
    // The name a test gives goes into the object type, while the inspection type holds the marker
    // of a measuring point.
    point.setObjectType(type);
    point.setInspectionType(QStringLiteral("proj_meas_point"));
    point.setCustomerKey(customer);
    point.setContactKey(location);
    point.setMeasLocKey(room);
    return db.saveInspection(&point, true);
}

// A location of 0 stands for an order without one, and the empty default lists for nothing chosen.
inline int saveOrder(Tamvorin::DataBaseController &db, int customer, int location, const QString &id,
                     const QList<int> &rooms = {}, const QList<int> &points = {})
{
    Tamvorin::OrderType order;
    order.setOrderId(id);
    order.setCustomerKey(customer);
    order.setLocationKey(location);
    order.setSelectedRooms(rooms);
    order.setSelectedInspections(points);
    return db.saveOrder(&order, false);
}

inline Fixture build(Rig &rig)
{
    Tamvorin::DataBaseController &db = rig.database;
    Fixture f;
    f.customerA = saveCustomer(db, QStringLiteral("Anton"));
    f.customerB = saveCustomer(db, QStringLiteral("Berta"));
    f.locationA1 = saveLocation(db, f.customerA, QStringLiteral("Rathaus"));
    f.locationA2 = saveLocation(db, f.customerA, QStringLiteral("Schule"));
    f.locationB1 = saveLocation(db, f.customerB, QStringLiteral("Hallenbad"));
    f.roomA1 = saveRoom(db, f.customerA, f.locationA1, QStringLiteral("Keller"));
    f.roomA2 = saveRoom(db, f.customerA, f.locationA1, QStringLiteral("Dach"));
    f.roomA3 = saveRoom(db, f.customerA, f.locationA2, QStringLiteral("Aula"));
    f.roomB1 = saveRoom(db, f.customerB, f.locationB1, QStringLiteral("Technik"));
    f.pointA1 = savePoint(db, f.customerA, f.locationA1, f.roomA1, QStringLiteral("Kessel"));
    f.pointA2 = savePoint(db, f.customerA, f.locationA1, f.roomA1, QStringLiteral("Therme"));
    f.pointA3 = savePoint(db, f.customerA, f.locationA1, f.roomA2, QStringLiteral("Kamin"));
    f.pointB1 = savePoint(db, f.customerB, f.locationB1, f.roomB1, QStringLiteral("Pumpe"));
    f.orderA1 = saveOrder(db, f.customerA, f.locationA1, QStringLiteral("A-1"), { f.roomA1 }, { f.pointA1 });
    f.orderA2 = saveOrder(db, f.customerA, 0, QStringLiteral("A-2"));
    f.orderA3 = saveOrder(db, f.customerA, f.locationA2, QStringLiteral("A-3"));
    // A point is chosen without its room, unlike order A1, which names both.
    f.orderB1 = saveOrder(db, f.customerB, f.locationB1, QStringLiteral("B-1"), {}, { f.pointB1 });
    // The records went straight to the database, past the customer interface, so its list has to
    // be read again. The reload leaves no customer selected.
    rig.customers->updateCustomerObjectModel(true);
    return f;
}

// The view row of the customer input's sorted customers that holds `key`.
inline int customerRow(Rig &rig, int key)
{
    // The search walks the sorted view, so a customer the view does not show gives -1. The number
    // returned is the mapped index into customers(), fit for calls that take a list index.
    Tamvorin::FilterProxyModel *view = rig.customers->orderedCustomers();
    for (int row = 0; row < view->rowCount(); ++row) {
        auto *customer = qobject_cast<Tamvorin::ContactType *>(
            rig.customers->customers()->get(view->getSourceModelIndex(row)));
        if (customer && customer->customerKey() == key)
            return view->getSourceModelIndex(row);
    }
    return -1;
}

// Returns the row in the view itself, not the source index. If the view shows source rows 2 and 0
// in that order, the key of source row 0 gives 1. Record is named by the caller and KeyOf is
// deduced from the lambda.
template <typename Record, typename KeyOf>
int viewRow(Tamvorin::FilterProxyModel *view, int key, KeyOf keyOf)
{
    // A source model of another type makes `list` null; the loop then does not run and the result
    // is -1.
    auto *list = qobject_cast<Tamvorin::DataObjectModel *>(view->sourceModel());
    for (int row = 0; list && row < view->rowCount(); ++row) {
        auto *record = qobject_cast<Record *>(list->get(view->getSourceModelIndex(row)));
        if (record && keyOf(record) == key)
            return row;
    }
    return -1;
}

inline int orderRow(ProjectManagementInterface &p, int key)
{
    return viewRow<Tamvorin::OrderType>(p.filteredOrders(), key, [](auto *o) { return o->orderKey(); });
}

inline int locationRow(ProjectManagementInterface &p, int key)
{
    return viewRow<Tamvorin::ContactType>(p.filteredLocations(), key, [](auto *l) { return l->contactKey(); });
}

inline int roomRow(ProjectManagementInterface &p, int key)
{
    return viewRow<Tamvorin::MeasLocationType>(p.filteredRooms(), key, [](auto *r) { return r->measlocKey(); });
}

inline int pointRow(ProjectManagementInterface &p, int key)
{
    return viewRow<Tamvorin::InspectionType>(p.filteredInspections(), key,
                                             [](auto *i) { return i->inspectionKey(); });
}

template <typename Record, typename KeyOf>
QList<int> keys(Tamvorin::DataObjectModel *list, KeyOf keyOf)
{
    QList<int> result;
    for (int row = 0; row < list->count(); ++row) {
        // Entries of another type are left out, so the result can be shorter than the list.
        if (auto *record = qobject_cast<Record *>(list->get(row)))
            result << keyOf(record);
    }
    std::sort(result.begin(), result.end());
    return result;
}

inline QList<int> orderKeys(ProjectManagementInterface &p)
{
    return keys<Tamvorin::OrderType>(p.orders(), [](auto *o) { return o->orderKey(); });
}

inline QList<int> locationKeys(ProjectManagementInterface &p)
{
    return keys<Tamvorin::ContactType>(p.locations(), [](auto *l) { return l->contactKey(); });
}

inline QList<int> roomKeys(ProjectManagementInterface &p)
{
    return keys<Tamvorin::MeasLocationType>(p.rooms(), [](auto *r) { return r->measlocKey(); });
}

inline QList<int> shownPointKeys(ProjectManagementInterface &p)
{
    QList<int> result;
    for (int row = 0; row < p.filteredInspections()->rowCount(); ++row) {
        auto *point = qobject_cast<Tamvorin::InspectionType *>(
            p.inspections()->get(p.filteredInspections()->getSourceModelIndex(row)));
        // An entry that is no point counts as -1 and is not skipped, so the result keeps one
        // number per shown row and a wrong entry shows up in a comparison.
        result << (point ? point->inspectionKey() : -1);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Takes its list by value, so the caller's own order stays as it was. It brings expected keys into
// the order the key lists above return.
inline QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace ProjectTest
