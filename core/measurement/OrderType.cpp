/*
 * Stores the fields of an order and announces their changes. Each setter assigns before it emits,
 * so a slot that reads the property back sees the new value. Apart from the two keys, setters
 * return early on an equal value, which lets two properties bound to each other come to rest.
 */
#include "OrderType.h"

namespace Tamvorin {

OrderType::OrderType(QObject *parent)
    : QObject(parent)
{
}

// The two keys notify on every assignment, also when unchanged.
void OrderType::setOrderKey(int orderKey)
{
    // No comparison ends a loop here, so a directly connected slot must not assign the key back.
    m_orderKey = orderKey;
    emit orderKeyChanged(orderKey);
}

void OrderType::setCustomerKey(int customerKey)
{
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void OrderType::setLocationKey(int locationKey)
{
    if (m_locationKey == locationKey)
        return;
    m_locationKey = locationKey;
    emit locationKeyChanged();
}

void OrderType::setOrderId(const QString &orderId)
{
    if (m_orderId == orderId)
        return;
    m_orderId = orderId;
    emit orderIdChanged(orderId);
}

void OrderType::setResult(const QString &result)
{
    if (m_result == result)
        return;
    m_result = result;
    emit resultChanged(result);
}

void OrderType::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged(description);
}

void OrderType::setDate(const QString &date)
{
    if (m_date == date)
        return;
    m_date = date;
    emit dateChanged();
}

void OrderType::setSelectedRooms(const QList<int> &selectedRooms)
{
    // Compares element by element and in order: 1, 2 and 2, 1 count as different selections.
    if (m_selectedRooms == selectedRooms)
        return;
    m_selectedRooms = selectedRooms;
    emit selectedRoomsChanged();
}

void OrderType::setSelectedInspections(const QList<int> &selectedInspections)
{
    if (m_selectedInspections == selectedInspections)
        return;
    m_selectedInspections = selectedInspections;
    emit selectedInspectionsChanged();
}

void OrderType::setCustomer(ContactType *customer)
{
    // Compares addresses, not contents. Once the contact is deleted the stored pointer reads as
    // null without a signal, and setting null afterwards is silent too.
    if (m_customer == customer)
        return;
    m_customer = customer;
    emit customerChanged();
}

void OrderType::setLocation(ContactType *location)
{
    if (m_location == location)
        return;
    m_location = location;
    emit locationChanged();
}

} // namespace Tamvorin
