/*
 * Holds the data of one order as Qt properties, so that it can be read, written and observed by
 * name through the meta-object system. Getters return copies or pointers, and setters store a
 * value and then signal. The customer and location keys stand beside the contact pointers and
 * neither is derived from the other, so the code that fills an order has to keep them in step.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "ContactType.h"

namespace Tamvorin {

// One order (project) of a customer with the rooms and inspections that
// belong to it.
class OrderType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int orderKey READ orderKey WRITE setOrderKey NOTIFY orderKeyChanged)
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(int locationKey READ locationKey WRITE setLocationKey NOTIFY locationKeyChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString result READ result WRITE setResult NOTIFY resultChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QList<int> selectedRooms READ selectedRooms WRITE setSelectedRooms NOTIFY selectedRoomsChanged)
    Q_PROPERTY(QList<int> selectedInspections READ selectedInspections WRITE setSelectedInspections
                   NOTIFY selectedInspectionsChanged)
    Q_PROPERTY(Tamvorin::ContactType *customer READ customer WRITE setCustomer NOTIFY customerChanged)
    Q_PROPERTY(Tamvorin::ContactType *location READ location WRITE setLocation NOTIFY locationChanged)

public:
    // Q_INVOKABLE makes the constructor callable through QMetaObject::newInstance.
    Q_INVOKABLE explicit OrderType(QObject *parent = nullptr);

    int orderKey() const { return m_orderKey; }
    int customerKey() const { return m_customerKey; }
    int locationKey() const { return m_locationKey; }
    QString orderId() const { return m_orderId; }
    QString result() const { return m_result; }
    QString description() const { return m_description; }
    QString date() const { return m_date; }
    // Returns an implicitly shared copy: editing it leaves the order unchanged until it is passed
    // to setSelectedRooms.
    QList<int> selectedRooms() const { return m_selectedRooms; }
    QList<int> selectedInspections() const { return m_selectedInspections; }
    // Null when no contact was set or the one set has been deleted, so test it at each use instead
    // of keeping the pointer.
    ContactType *customer() const { return m_customer; }
    ContactType *location() const { return m_location; }

    void setOrderKey(int orderKey);
    void setCustomerKey(int customerKey);
    void setLocationKey(int locationKey);
    void setOrderId(const QString &orderId);
    void setResult(const QString &result);
    void setDescription(const QString &description);
    void setDate(const QString &date);
    void setSelectedRooms(const QList<int> &selectedRooms);
    void setSelectedInspections(const QList<int> &selectedInspections);
    // Takes no ownership and leaves customerKey alone; the contact has to be kept alive elsewhere.
    void setCustomer(Tamvorin::ContactType *customer);
    void setLocation(Tamvorin::ContactType *location);

signals:
    void orderKeyChanged(int orderKey);
    void customerKeyChanged(int customerKey);
    // Carries no value, unlike the signals of the other two keys; a slot reads locationKey(),
    // which is already updated.
    void locationKeyChanged();
    void orderIdChanged(const QString &orderId);
    void resultChanged(const QString &result);
    void descriptionChanged(const QString &description);
    void dateChanged();
    void selectedRoomsChanged();
    void selectedInspectionsChanged();
    void customerChanged();
    void locationChanged();

private:
    // On a new order setOrderKey(0) still signals, whereas setLocationKey(0) does not, because it
    // finds its starting value unchanged.
    int m_orderKey = 0;
    int m_customerKey = 0;
    QString m_orderId;
    QString m_result;
    QString m_description;
    QList<int> m_selectedRooms;
    QList<int> m_selectedInspections;
    int m_locationKey = 0;
    // Kept as plain text: no format is checked, and two spellings of the same day count as
    // different dates.
    QString m_date;
    // Not owned; guarded so that a record deleted elsewhere reads as null.
    QPointer<ContactType> m_customer;
    QPointer<ContactType> m_location;
};

} // namespace Tamvorin
