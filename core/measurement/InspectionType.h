/*
 * Declares a QObject record that QML and other property users can read, write and observe. Plain
 * values are held directly, while the contact and the measurement are separate objects referred to
 * through guarded pointers. Writes go through the setters, which emit the matching signal only on
 * a real change, so bindings follow without polling. The summary list from values() is put
 * together from the type, two serials and the contact at the time of the call.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ContactType.h"
#include "MeasurementType.h"

namespace Tamvorin {

// One inspection of the database: an inspected object at a location, with
// its contact and, when made, its measurement.
class InspectionType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int inspectionKey READ inspectionKey WRITE setInspectionKey NOTIFY inspectionKeyChanged)
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(int measLocKey READ measLocKey WRITE setMeasLocKey NOTIFY measLocKeyChanged)
    Q_PROPERTY(int contactKey READ contactKey WRITE setContactKey NOTIFY contactKeyChanged)
    Q_PROPERTY(QString inspectionType READ inspectionType WRITE setInspectionType NOTIFY inspectionTypeChanged)
    Q_PROPERTY(QString inspectionDate READ inspectionDate WRITE setInspectionDate NOTIFY inspectionDateChanged)
    Q_PROPERTY(QString objectSerial1 READ objectSerial1 WRITE setObjectSerial1 NOTIFY objectSerial1Changed)
    Q_PROPERTY(QString objectSerial2 READ objectSerial2 WRITE setObjectSerial2 NOTIFY objectSerial2Changed)
    Q_PROPERTY(QString objectSerial3 READ objectSerial3 WRITE setObjectSerial3 NOTIFY objectSerial3Changed)
    Q_PROPERTY(QString objectType READ objectType WRITE setObjectType NOTIFY objectTypeChanged)
    Q_PROPERTY(QString objectDescr READ objectDescr WRITE setObjectDescr NOTIFY objectDescrChanged)
    Q_PROPERTY(QByteArray inspectionValues READ inspectionValues WRITE setInspectionValues NOTIFY inspectionValuesChanged)
    Q_PROPERTY(QByteArray objectValues READ objectValues WRITE setObjectValues NOTIFY objectValuesChanged)
    Q_PROPERTY(Tamvorin::ContactType *inspectionContact READ inspectionContact WRITE setInspectionContact
                   NOTIFY inspectionContactChanged)
    Q_PROPERTY(Tamvorin::MeasurementType *inspMeasurement READ inspMeasurement WRITE setInspMeasurement
                   NOTIFY inspMeasurementChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(bool itemChecked READ itemChecked WRITE setItemChecked NOTIFY itemCheckedChanged)

public:
    // Q_INVOKABLE makes the constructor reachable through the meta-object, so an instance can also
    // be created with QMetaObject::newInstance.
    Q_INVOKABLE explicit InspectionType(QObject *parent = nullptr);

    int inspectionKey() const { return m_inspectionKey; }
    int customerKey() const { return m_customerKey; }
    int measLocKey() const { return m_measLocKey; }
    int contactKey() const { return m_contactKey; }
    QString inspectionType() const { return m_inspectionType; }
    // The date is kept as text exactly as it was set; no format is checked or converted here.
    QString inspectionDate() const { return m_inspectionDate; }
    QString objectSerial1() const { return m_objectSerial1; }
    QString objectSerial2() const { return m_objectSerial2; }
    // The third serial number is not part of values(); a view that shows it has to read this
    // property.
    QString objectSerial3() const { return m_objectSerial3; }
    QString objectType() const { return m_objectType; }
    QString objectDescr() const { return m_objectDescr; }
    // Returned by value, which is cheap because QByteArray shares its data until one side is
    // changed.
    QByteArray inspectionValues() const { return m_inspectionValues; }
    QByteArray objectValues() const { return m_objectValues; }
    // Null when no contact was set or when it has been deleted since, so callers check before
    // using it.
    ContactType *inspectionContact() const { return m_inspectionContact; }
    // Null under the same conditions as the contact, so it needs the same check.
    MeasurementType *inspMeasurement() const { return m_inspMeasurement; }
    bool itemChecked() const { return m_itemChecked; }

    // Type and the first two serial numbers, followed by street, number, post
    // code and city of the contact when there is one; built on every read.
    QStringList values() const;

    // This setter and the next are not slots, but they can still be written from QML, since their
    // properties name them as WRITE functions.
    void setInspMeasurement(Tamvorin::MeasurementType *inspMeasurement);
    void setItemChecked(bool itemChecked);

public slots:
    // As slots these can be connected to signals by signature and invoked by name, besides being
    // the WRITE functions of their properties.
    void setInspectionKey(int inspectionKey);
    void setCustomerKey(int customerKey);
    void setMeasLocKey(int measLocKey);
    void setContactKey(int contactKey);
    void setInspectionType(const QString &inspectionType);
    void setInspectionDate(const QString &inspectionDate);
    void setObjectSerial1(const QString &objectSerial1);
    void setObjectSerial2(const QString &objectSerial2);
    void setObjectSerial3(const QString &objectSerial3);
    void setObjectType(const QString &objectType);
    void setObjectDescr(const QString &objectDescr);
    void setInspectionValues(const QByteArray &inspectionValues);
    void setObjectValues(const QByteArray &objectValues);
    // Takes no ownership: the caller keeps the contact alive for as long as the inspection should
    // show it. The namespace is written out because moc records parameter types as they are
    // spelled, and the property declaration uses the same spelling.
    void setInspectionContact(Tamvorin::ContactType *inspectionContact);

signals:
    // Most signals carry the new value, which is already stored when they are emitted.
    void inspectionKeyChanged(int inspectionKey);
    void customerKeyChanged(int customerKey);
    void measLocKeyChanged(int measLocKey);
    void contactKeyChanged(int contactKey);
    void inspectionTypeChanged(const QString &inspectionType);
    void inspectionDateChanged(const QString &inspectionDate);
    void objectSerial1Changed(const QString &objectSerial1);
    void objectSerial2Changed(const QString &objectSerial2);
    void objectSerial3Changed(const QString &objectSerial3);
    void objectTypeChanged(const QString &objectType);
    void objectDescrChanged(const QString &objectDescr);
    void inspectionValuesChanged(const QByteArray &inspectionValues);
    void objectValuesChanged(const QByteArray &objectValues);
    void inspectionContactChanged(Tamvorin::ContactType *inspectionContact);
    // Carries no value; a receiver reads inspMeasurement() to get the new pointer.
    void inspMeasurementChanged();
    void valuesChanged(const QStringList &values);
    void itemCheckedChanged();

private:
    // The four keys start at 0, so setting 0 on a new object counts as no change and emits
    // nothing.
    int m_customerKey = 0;
    int m_inspectionKey = 0;
    int m_measLocKey = 0;
    int m_contactKey = 0;
    QString m_inspectionType;
    QString m_inspectionDate;
    QString m_objectSerial1;
    QString m_objectSerial2;
    QString m_objectSerial3;
    QString m_objectType;
    QString m_objectDescr;
    // Both arrays are held as raw bytes; this class neither parses nor checks them.
    QByteArray m_inspectionValues;
    QByteArray m_objectValues;
    // Not owned; guarded so that a record deleted elsewhere reads as null.
    QPointer<ContactType> m_inspectionContact;
    mutable QStringList m_values;
    bool m_itemChecked = false;
    // Guarded like the contact. When the measurement is deleted elsewhere the pointer turns null
    // by itself, without inspMeasurementChanged being emitted.
    QPointer<MeasurementType> m_inspMeasurement;
};

} // namespace Tamvorin
