/*
 * Fills and reads one inspection record whose fields are exposed as Qt properties. Each setter
 * follows the same path: compare with the stored value, return if equal, otherwise store and then
 * emit the change signal. Storing before emitting lets a connected slot read the new value through
 * the getter, and the comparison ends the loop when two bound properties write the same value back
 * to each other. The setters are independent of one another; none updates a second field.
 */
#include "InspectionType.h"

namespace Tamvorin {

InspectionType::InspectionType(QObject *parent)
    : QObject(parent)
{
}

// The length of the result depends on the contact: three entries without one, seven with one. A
// reader that picks entries by index has to check the size before going past index 2.
QStringList InspectionType::values() const
{
    QStringList list{ m_inspectionType, m_objectSerial1, m_objectSerial2 };
    if (const ContactType *contact = m_inspectionContact.data())
        list << contact->street() << contact->streetNo() << contact->postCode() << contact->city();
    m_values = list;
    return list;
}

void InspectionType::setInspMeasurement(MeasurementType *inspMeasurement)
{
    // Compares which object is pointed to, not its content, so a change inside the same
    // measurement emits nothing here.
    if (m_inspMeasurement == inspMeasurement)
        return;
    m_inspMeasurement = inspMeasurement;
    emit inspMeasurementChanged();
}

void InspectionType::setItemChecked(bool itemChecked)
{
    if (m_itemChecked == itemChecked)
        return;
    m_itemChecked = itemChecked;
    emit itemCheckedChanged();
}

void InspectionType::setInspectionKey(int inspectionKey)
{
    if (m_inspectionKey == inspectionKey)
        return;
    m_inspectionKey = inspectionKey;
    emit inspectionKeyChanged(inspectionKey);
}

void InspectionType::setCustomerKey(int customerKey)
{
    if (m_customerKey == customerKey)
        return;
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void InspectionType::setMeasLocKey(int measLocKey)
{
    if (m_measLocKey == measLocKey)
        return;
    m_measLocKey = measLocKey;
    emit measLocKeyChanged(measLocKey);
}

void InspectionType::setContactKey(int contactKey)
{
    // Changes the number only. The contact object is set separately through setInspectionContact,
    // and neither setter looks up or checks the other.
    if (m_contactKey == contactKey)
        return;
    m_contactKey = contactKey;
    emit contactKeyChanged(contactKey);
}

void InspectionType::setInspectionType(const QString &inspectionType)
{
    if (m_inspectionType == inspectionType)
        return;
    m_inspectionType = inspectionType;
    emit inspectionTypeChanged(inspectionType);
}

void InspectionType::setInspectionDate(const QString &inspectionDate)
{
    if (m_inspectionDate == inspectionDate)
        return;
    m_inspectionDate = inspectionDate;
    emit inspectionDateChanged(inspectionDate);
}

void InspectionType::setObjectSerial1(const QString &objectSerial1)
{
    if (m_objectSerial1 == objectSerial1)
        return;
    m_objectSerial1 = objectSerial1;
    emit objectSerial1Changed(objectSerial1);
}

void InspectionType::setObjectSerial2(const QString &objectSerial2)
{
    if (m_objectSerial2 == objectSerial2)
        return;
    m_objectSerial2 = objectSerial2;
    emit objectSerial2Changed(objectSerial2);
}

void InspectionType::setObjectSerial3(const QString &objectSerial3)
{
    if (m_objectSerial3 == objectSerial3)
        return;
    m_objectSerial3 = objectSerial3;
    emit objectSerial3Changed(objectSerial3);
}

void InspectionType::setObjectType(const QString &objectType)
{
    if (m_objectType == objectType)
        return;
    m_objectType = objectType;
    emit objectTypeChanged(objectType);
}

void InspectionType::setObjectDescr(const QString &objectDescr)
{
    if (m_objectDescr == objectDescr)
        return;
    m_objectDescr = objectDescr;
    emit objectDescrChanged(objectDescr);
}

void InspectionType::setInspectionValues(const QByteArray &inspectionValues)
{
    // Compares the bytes, not the buffer: a second array with equal content counts as unchanged
    // and emits nothing.
    if (m_inspectionValues == inspectionValues)
        return;
    m_inspectionValues = inspectionValues;
    emit inspectionValuesChanged(inspectionValues);
}

void InspectionType::setObjectValues(const QByteArray &objectValues)
{
    if (m_objectValues == objectValues)
        return;
    m_objectValues = objectValues;
    emit objectValuesChanged(objectValues);
}

void InspectionType::setInspectionContact(ContactType *inspectionContact)
{
    // The guarded pointer already compares equal to null once its contact has been deleted, so
    // passing null after that emits no signal.
    if (m_inspectionContact == inspectionContact)
        return;
    m_inspectionContact = inspectionContact;
    emit inspectionContactChanged(inspectionContact);
}

} // namespace Tamvorin
