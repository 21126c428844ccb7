/*
 * Implements the setters and the two derived texts of an address record. Setters store the value
 * before they emit, so a directly connected receiver that reads back gets the new value. The key,
 * check mark, mobile and company number setters stay silent when nothing changes, while the other
 * text setters emit on every call.
 */
#include "ContactType.h"

namespace Tamvorin {

ContactType::ContactType(QObject *parent)
    : QObject(parent)
{
}

QStringList ContactType::values() const
{
    // Empty means not built yet. The list gets 14 entries even when all fields are blank, so this
    // branch runs once per object.
    if (m_values.isEmpty()) {
        // Readers rely on the position: 0 is the contact name, 7 the phone, 11 the mobile number
        // and 13 the contact number. Reordering or inserting an entry would shift the texts they
        // show.
        m_values = { m_contactName, m_lastName, m_firstName, m_street, m_streetNo,
                     m_postCode, m_city, m_phone, m_fax, m_eMail, m_homepage,
                     m_mobile, m_companyNo, m_contactNo };
    }
    return m_values;
}

QString ContactType::contactInfo() const
{
    QString info = m_contactName;
    // Post code and city appear only as a pair, and so do street and number. "Depot", "1234",
    // "Town", "Ring" and no number give "Depot, 1234 Town".
    if (!m_postCode.isEmpty() && !m_city.isEmpty())
        info += QLatin1String(", ") + m_postCode + QLatin1Char(' ') + m_city;
    if (!m_street.isEmpty() && !m_streetNo.isEmpty())
        info += QLatin1String(", ") + m_street + QLatin1Char(' ') + m_streetNo;
    m_contactInfo = info;
    return info;
}

void ContactType::setItemChecked(bool itemChecked)
{
    // Returning early stops a two-way binding from notifying back and forth.
    if (m_itemChecked == itemChecked)
        return;
    m_itemChecked = itemChecked;
    emit itemCheckedChanged();
}

void ContactType::setContactKey(int contactKey)
{
    if (m_contactKey == contactKey)
        return;
    m_contactKey = contactKey;
    emit contactKeyChanged(contactKey);
}

void ContactType::setMeaslocKey(int measlocKey)
{
    if (m_measlocKey == measlocKey)
        return;
    m_measlocKey = measlocKey;
    emit measlocKeyChanged(measlocKey);
}

void ContactType::setCustomerKey(int customerKey)
{
    if (m_customerKey == customerKey)
        return;
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void ContactType::setInspectionKey(int inspectionKey)
{
    if (m_inspectionKey == inspectionKey)
        return;
    m_inspectionKey = inspectionKey;
    emit inspectionKeyChanged(inspectionKey);
}

void ContactType::setOrderKey(int orderKey)
{
    if (m_orderKey == orderKey)
        return;
    m_orderKey = orderKey;
    emit orderKeyChanged(orderKey);
}

// Names, address and phone fields notify on every assignment, also when
// unchanged; the fields of the one-line address notify contactInfo as well.
void ContactType::setContactName(const QString &contactName)
{
    m_contactName = contactName;
    emit contactNameChanged(contactName);
    // The text is built from the members on reading, so m_contactName has to be assigned before
    // this signal goes out.
    emit contactInfoChanged();
}

void ContactType::setLastName(const QString &lastName)
{
    m_lastName = lastName;
    emit lastNameChanged(lastName);
}

void ContactType::setFirstName(const QString &firstName)
{
    m_firstName = firstName;
    emit firstNameChanged(firstName);
}

void ContactType::setStreet(const QString &street)
{
    m_street = street;
    emit streetChanged(street);
    emit contactInfoChanged();
}

void ContactType::setStreetNo(const QString &streetNo)
{
    m_streetNo = streetNo;
    emit streetNoChanged(streetNo);
    emit contactInfoChanged();
}

void ContactType::setPostCode(const QString &postCode)
{
    m_postCode = postCode;
    emit postCodeChanged(postCode);
    // While the city is still empty this signal leaves the text as it was; the pair shows once
    // setCity() has run.
    emit contactInfoChanged();
}

void ContactType::setCity(const QString &city)
{
    m_city = city;
    emit cityChanged(city);
    emit contactInfoChanged();
}

void ContactType::setPhone(const QString &phone)
{
    m_phone = phone;
    emit phoneChanged(phone);
}

void ContactType::setMobile(const QString &mobile)
{
    // Unlike the phone and fax setters, this one ignores an equal value.
    if (m_mobile == mobile)
        return;
    m_mobile = mobile;
    emit mobileChanged(mobile);
}

void ContactType::setFax(const QString &fax)
{
    m_fax = fax;
    emit faxChanged(fax);
}

void ContactType::setEMail(const QString &eMail)
{
    m_eMail = eMail;
    emit eMailChanged(eMail);
}

void ContactType::setHomepage(const QString &homepage)
{
    m_homepage = homepage;
    emit homepageChanged(homepage);
}

void ContactType::setContactNo(const QString &contactNo)
{
    m_contactNo = contactNo;
    emit contactNoChanged(contactNo);
}

void ContactType::setCompanyNo(const QString &companyNo)
{
    if (m_companyNo == companyNo)
        return;
    m_companyNo = companyNo;
    emit companyNoChanged(companyNo);
}

} // namespace Tamvorin
