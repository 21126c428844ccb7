/*
 * Keeps the data of one location and creates two things on demand: a filter view for its
 * inspections and a summary list for display. The setters compare, store and then emit, so a
 * repeated value causes no signal. The view is created at most once, tracked by a flag that
 * setting a view from outside also raises. The summary list is rebuilt on each read until a
 * contact is present and is kept from then on.
 */
#include "MeasLocationType.h"

#include <QThread>

namespace Tamvorin {

MeasLocationType::MeasLocationType(QObject *parent)
    : QObject(parent)
{
}

FilterProxyModel *MeasLocationType::filteredInspections() const
{
    // The flag is tested and not the pointer, because null can be a valid state: after a view was
    // set to null or deleted, this returns null and makes no replacement.
    if (!m_filteredInspectionsMade) {
        m_filteredInspectionsMade = true;
        // A child of the location, so that it moves with the location to
        // another thread and is not left behind when a parentless location is
        // deleted; made in this thread, it is first handed to the location's.
        auto *proxy = new FilterProxyModel;
        // Qt refuses a parent that lives in another thread, and an object that already has a
        // parent cannot be moved. The move therefore comes first and setParent second.
        if (proxy->thread() != thread())
            proxy->moveToThread(thread());
        // The getter is const for its callers, but a parent has to be a non-const object; hence
        // the cast and the mutable members.
        proxy->setParent(const_cast<MeasLocationType *>(this));
        m_filteredInspections = proxy;
    }
    return m_filteredInspections;
}

QStringList MeasLocationType::values() const
{
    // A kept list has seven entries, so an empty one can only mean that nothing has been kept yet.
    if (!m_values.isEmpty())
        return m_values;

    const ContactType *contact = m_measContact.data();
    // The space is added even around empty parts: "3" and "Kitchen" give "3 Kitchen", while two
    // empty strings give a single space.
    auto joined = [](const QString &a, const QString &b) { return a + QLatin1Char(' ') + b; };
    // The list has seven entries with or without a contact. Empty strings hold the contact's
    // places, so an index means the same in both cases.
    QStringList list{
        m_building,
        m_floor,
        joined(m_apartment, m_room),
        contact ? joined(contact->firstName(), contact->lastName()) : QString(),
        contact ? joined(contact->street(), contact->streetNo()) : QString(),
        contact ? contact->postCode() : QString(),
        contact ? contact->city() : QString(),
    };
    // Without a contact the address part is still unknown; keep the list only
    // once it could be filled completely.
    if (contact)
        m_values = list;
    return list;
}

void MeasLocationType::setContactKey(int contactKey)
{
    // Only the number is stored; the contact object is set on its own through setMeasContact.
    if (m_contactKey == contactKey)
        return;
    m_contactKey = contactKey;
    emit contactKeyChanged();
}

void MeasLocationType::setLocationObject(const QString &locationObject)
{
    if (m_locationObject == locationObject)
        return;
    m_locationObject = locationObject;
    emit locationObjectChanged();
}

void MeasLocationType::setItemChecked(bool itemChecked)
{
    if (m_itemChecked == itemChecked)
        return;
    m_itemChecked = itemChecked;
    emit itemCheckedChanged();
}

void MeasLocationType::setFilteredInspections(FilterProxyModel *filteredInspections)
{
    // Before its first use the view counts as made: any other view is a change.
    const bool made = m_filteredInspectionsMade;
    // Raised even when null is passed, so that filteredInspections() will not make a view over the
    // caller's choice.
    m_filteredInspectionsMade = true;
    // On a new location the pointer is null as well, so comparing alone would swallow a first call
    // with null. With made still false, that call is stored and signalled.
    if (made && m_filteredInspections == filteredInspections)
        return;
    // The given view is not reparented, and the previous one is not deleted; a view made by
    // filteredInspections() remains a child of the location.
    m_filteredInspections = filteredInspections;
    emit filteredInspectionsChanged();
}

void MeasLocationType::setMeaslocKey(int measlocKey)
{
    if (m_measlocKey == measlocKey)
        return;
    m_measlocKey = measlocKey;
    emit measlocKeyChanged(measlocKey);
}

void MeasLocationType::setCustomerKey(int customerKey)
{
    if (m_customerKey == customerKey)
        return;
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void MeasLocationType::setOrderKey(int orderKey)
{
    if (m_orderKey == orderKey)
        return;
    m_orderKey = orderKey;
    emit orderKeyChanged(orderKey);
}

void MeasLocationType::setMeasType(const QString &measType)
{
    if (m_measType == measType)
        return;
    m_measType = measType;
    emit measTypeChanged(measType);
}

void MeasLocationType::setBuilding(const QString &building)
{
    if (m_building == building)
        return;
    m_building = building;
    emit buildingChanged(building);
}

void MeasLocationType::setApartment(const QString &apartment)
{
    if (m_apartment == apartment)
        return;
    m_apartment = apartment;
    emit apartmentChanged(apartment);
}

void MeasLocationType::setFloor(const QString &floor)
{
    if (m_floor == floor)
        return;
    m_floor = floor;
    emit floorChanged(floor);
}

void MeasLocationType::setRoom(const QString &room)
{
    if (m_room == room)
        return;
    m_room = room;
    emit roomChanged(room);
}

// The three comments, like the measuring type and the location object, do not appear in values().
void MeasLocationType::setMeasComment1(const QString &measComment1)
{
    if (m_measComment1 == measComment1)
        return;
    m_measComment1 = measComment1;
    emit measComment1Changed(measComment1);
}

void MeasLocationType::setMeasComment2(const QString &measComment2)
{
    if (m_measComment2 == measComment2)
        return;
    m_measComment2 = measComment2;
    emit measComment2Changed(measComment2);
}

void MeasLocationType::setMeasComment3(const QString &measComment3)
{
    if (m_measComment3 == measComment3)
        return;
    m_measComment3 = measComment3;
    emit measComment3Changed(measComment3);
}

void MeasLocationType::setMeasContact(ContactType *measContact)
{
    // Compares the object pointed to, so edits within the same contact emit nothing here. No
    // ownership is taken, and the contact key stays as it was.
    if (m_measContact == measContact)
        return;
    m_measContact = measContact;
    emit measContactChanged(measContact);
}

} // namespace Tamvorin
