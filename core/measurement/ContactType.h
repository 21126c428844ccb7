/*
 * Holds an address record as a QObject whose keys, text fields and check mark are Qt properties,
 * each with its own setter and change signal. Two read-only views derive from the text fields:
 * contactInfo() follows them on every read, while values() keeps the list of its first read, so a
 * record has to be filled before values() is asked for. Both are const but write mutable members,
 * so even plain reads from several threads need a lock around them.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// One address row of the database: a customer, a contact person, or the
// address of an order's location. Created and filled by the database layer,
// shown and edited through QML.
class ContactType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int contactKey READ contactKey WRITE setContactKey NOTIFY contactKeyChanged)
    Q_PROPERTY(int measlocKey READ measlocKey WRITE setMeaslocKey NOTIFY measlocKeyChanged)
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(int inspectionKey READ inspectionKey WRITE setInspectionKey NOTIFY inspectionKeyChanged)
    Q_PROPERTY(int orderKey READ orderKey WRITE setOrderKey NOTIFY orderKeyChanged)
    Q_PROPERTY(QString contactName READ contactName WRITE setContactName NOTIFY contactNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY streetChanged)
    Q_PROPERTY(QString streetNo READ streetNo WRITE setStreetNo NOTIFY streetNoChanged)
    Q_PROPERTY(QString postCode READ postCode WRITE setPostCode NOTIFY postCodeChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString mobile READ mobile WRITE setMobile NOTIFY mobileChanged)
    Q_PROPERTY(QString fax READ fax WRITE setFax NOTIFY faxChanged)
    Q_PROPERTY(QString eMail READ eMail WRITE setEMail NOTIFY eMailChanged)
    Q_PROPERTY(QString homepage READ homepage WRITE setHomepage NOTIFY homepageChanged)
    Q_PROPERTY(QString contactNo READ contactNo WRITE setContactNo NOTIFY contactNoChanged)
    Q_PROPERTY(QString companyNo READ companyNo WRITE setCompanyNo NOTIFY companyNoChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QString contactInfo READ contactInfo NOTIFY contactInfoChanged)
    Q_PROPERTY(bool itemChecked READ itemChecked WRITE setItemChecked NOTIFY itemCheckedChanged)

public:
    // Being invokable, the constructor can be called through the meta-object, with
    // QMetaObject::newInstance(). A parent given here deletes the record along with itself.
    Q_INVOKABLE explicit ContactType(QObject *parent = nullptr);

    // A key reads 0 until it is set, so the record cannot tell an unset key from a stored 0.
    int contactKey() const { return m_contactKey; }
    int measlocKey() const { return m_measlocKey; }
    int customerKey() const { return m_customerKey; }
    int inspectionKey() const { return m_inspectionKey; }
    int orderKey() const { return m_orderKey; }
    // The text getters return implicitly shared copies; changing the result does not alter the
    // record, which takes new text only through its setters.
    QString contactName() const { return m_contactName; }
    QString lastName() const { return m_lastName; }
    QString firstName() const { return m_firstName; }
    QString street() const { return m_street; }
    QString streetNo() const { return m_streetNo; }
    QString postCode() const { return m_postCode; }
    QString city() const { return m_city; }
    QString phone() const { return m_phone; }
    QString mobile() const { return m_mobile; }
    QString fax() const { return m_fax; }
    QString eMail() const { return m_eMail; }
    QString homepage() const { return m_homepage; }
    QString contactNo() const { return m_contactNo; }
    QString companyNo() const { return m_companyNo; }
    // Independent of the address data: ticking a record changes neither values() nor
    // contactInfo().
    bool itemChecked() const { return m_itemChecked; }

    // Display texts for list views, read by position. Filled on the first
    // read and kept: later field changes do not show in it.
    QStringList values() const;
    // One-line address "name, post code city, street number", built anew on every read.
    QString contactInfo() const;

    // Not a slot, so QML reaches it by assigning the itemChecked property rather than by calling
    // it.
    void setItemChecked(bool itemChecked);

public slots:
    // The key setters emit only on a real change. Setting 0 on a new record is therefore silent,
    // and code waiting for the signal would not run.
    void setContactKey(int contactKey);
    void setMeaslocKey(int measlocKey);
    void setCustomerKey(int customerKey);
    void setInspectionKey(int inspectionKey);
    void setOrderKey(int orderKey);
    // Name, street, street number, post code and city make up the one-line address, so their
    // setters emit contactInfoChanged() besides their own signal. A new field in that text needs
    // the same second signal.
    void setContactName(const QString &contactName);
    void setLastName(const QString &lastName);
    void setFirstName(const QString &firstName);
    void setStreet(const QString &street);
    void setStreetNo(const QString &streetNo);
    void setPostCode(const QString &postCode);
    void setCity(const QString &city);
    // Emits even for an equal value, so a handler of phoneChanged() must not call this setter
    // unconditionally, or it would recurse without end.
    void setPhone(const QString &phone);
    void setMobile(const QString &mobile);
    void setFax(const QString &fax);
    void setEMail(const QString &eMail);
    void setHomepage(const QString &homepage);
    void setContactNo(const QString &contactNo);
    void setCompanyNo(const QString &companyNo);

signals:
    void contactKeyChanged(int contactKey);
    void measlocKeyChanged(int measlocKey);
    void customerKeyChanged(int customerKey);
    void inspectionKeyChanged(int inspectionKey);
    void orderKeyChanged(int orderKey);
    void contactNameChanged(const QString &contactName);
    void lastNameChanged(const QString &lastName);
    void firstNameChanged(const QString &firstName);
    void streetChanged(const QString &street);
    void streetNoChanged(const QString &streetNo);
    void postCodeChanged(const QString &postCode);
    void cityChanged(const QString &city);
    void phoneChanged(const QString &phone);
    void mobileChanged(const QString &mobile);
    void faxChanged(const QString &fax);
    void eMailChanged(const QString &eMail);
    void homepageChanged(const QString &homepage);
    void contactNoChanged(const QString &contactNo);
    void companyNoChanged(const QString &companyNo);
    void valuesChanged(const QStringList &values);
    // Carries no text; receivers read contactInfo() again. It can arrive with the text unchanged,
    // for instance when a street is set while the street number is empty.
    void contactInfoChanged();
    void itemCheckedChanged();

private:
    int m_contactKey = 0;
    int m_customerKey = 0;
    int m_inspectionKey = 0;
    int m_orderKey = 0;
    int m_measlocKey = 0;
    QString m_contactName;
    QString m_lastName;
    QString m_firstName;
    QString m_street;
    QString m_streetNo;
    QString m_postCode;
    QString m_city;
    QString m_phone;
    QString m_fax;
    QString m_eMail;
    QString m_homepage;
    QString m_contactNo;
    QString m_mobile;
    // Mutable because the const values() fills it on the first read. No setter clears it, so a
    // phone number set afterwards is seen through phone() but not in this list.
    mutable QStringList m_values;
    QString m_companyNo;
    bool m_itemChecked = false;
    mutable QString m_contactInfo;
};

} // namespace Tamvorin
