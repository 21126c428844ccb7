#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ContactType.h"
#include "FilterProxyModel.h"

namespace Tamvorin {

// One measuring location or project room of the database. Also known to QML
// as "RoomType".
class MeasLocationType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int measlocKey READ measlocKey WRITE setMeaslocKey NOTIFY measlocKeyChanged)
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(int orderKey READ orderKey WRITE setOrderKey NOTIFY orderKeyChanged)
    Q_PROPERTY(int contactKey READ contactKey WRITE setContactKey NOTIFY contactKeyChanged)
    Q_PROPERTY(QString locationObject READ locationObject WRITE setLocationObject NOTIFY locationObjectChanged)
    Q_PROPERTY(QString measType READ measType WRITE setMeasType NOTIFY measTypeChanged)
    Q_PROPERTY(QString building READ building WRITE setBuilding NOTIFY buildingChanged)
    Q_PROPERTY(QString apartment READ apartment WRITE setApartment NOTIFY apartmentChanged)
    Q_PROPERTY(QString floor READ floor WRITE setFloor NOTIFY floorChanged)
    Q_PROPERTY(QString room READ room WRITE setRoom NOTIFY roomChanged)
    Q_PROPERTY(QString measComment1 READ measComment1 WRITE setMeasComment1 NOTIFY measComment1Changed)
    Q_PROPERTY(QString measComment2 READ measComment2 WRITE setMeasComment2 NOTIFY measComment2Changed)
    Q_PROPERTY(QString measComment3 READ measComment3 WRITE setMeasComment3 NOTIFY measComment3Changed)
    Q_PROPERTY(Tamvorin::ContactType *measContact READ measContact WRITE setMeasContact NOTIFY measContactChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(bool itemChecked READ itemChecked WRITE setItemChecked NOTIFY itemCheckedChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredInspections READ filteredInspections
                   WRITE setFilteredInspections NOTIFY filteredInspectionsChanged)

public:
    Q_INVOKABLE explicit MeasLocationType(QObject *parent = nullptr);

    int measlocKey() const { return m_measlocKey; }
    int customerKey() const { return m_customerKey; }
    int orderKey() const { return m_orderKey; }
    int contactKey() const { return m_contactKey; }
    QString locationObject() const { return m_locationObject; }
    QString measType() const { return m_measType; }
    QString building() const { return m_building; }
    QString apartment() const { return m_apartment; }
    QString floor() const { return m_floor; }
    QString room() const { return m_room; }
    QString measComment1() const { return m_measComment1; }
    QString measComment2() const { return m_measComment2; }
    QString measComment3() const { return m_measComment3; }
    ContactType *measContact() const { return m_measContact; }
    bool itemChecked() const { return m_itemChecked; }
    // The location's own view of the inspection list, made on first use (a
    // list of thousands of locations is loaded at start, few are opened): a
    // child of the location in the location's thread.
    FilterProxyModel *filteredInspections() const;

    // Building, floor, "apartment room", "first last", "street number",
    // post code and city of the contact. Kept after the first read that had
    // a contact to read from.
    QStringList values() const;

    void setContactKey(int contactKey);
    void setLocationObject(const QString &locationObject);
    void setItemChecked(bool itemChecked);
    void setFilteredInspections(Tamvorin::FilterProxyModel *filteredInspections);

public slots:
    void setMeaslocKey(int measlocKey);
    void setCustomerKey(int customerKey);
    void setOrderKey(int orderKey);
    void setMeasType(const QString &measType);
    void setBuilding(const QString &building);
    void setApartment(const QString &apartment);
    void setFloor(const QString &floor);
    void setRoom(const QString &room);
    void setMeasComment1(const QString &measComment1);
    void setMeasComment2(const QString &measComment2);
    void setMeasComment3(const QString &measComment3);
    void setMeasContact(Tamvorin::ContactType *measContact);

signals:
    void measlocKeyChanged(int measlocKey);
    void customerKeyChanged(int customerKey);
    void orderKeyChanged(int orderKey);
    void contactKeyChanged();
    void locationObjectChanged();
    void measTypeChanged(const QString &measType);
    void buildingChanged(const QString &building);
    void apartmentChanged(const QString &apartment);
    void floorChanged(const QString &floor);
    void roomChanged(const QString &room);
    void measComment1Changed(const QString &measComment1);
    void measComment2Changed(const QString &measComment2);
    void measComment3Changed(const QString &measComment3);
    void measContactChanged(Tamvorin::ContactType *measContact);
    void valuesChanged(const QStringList &values);
    void itemCheckedChanged();
    void filteredInspectionsChanged();

private:
    int m_measlocKey = 0;
    int m_customerKey = 0;
    int m_orderKey = 0;
    QString m_measType;
    QString m_building;
    QString m_floor;
    QString m_apartment;
    QString m_room;
    QString m_measComment1;
    QString m_measComment2;
    QString m_measComment3;
    // Not owned; guarded so that a contact deleted elsewhere reads as null.
    QPointer<ContactType> m_measContact;
    mutable QStringList m_values;
    int m_contactKey = 0;
    QString m_locationObject;
    bool m_itemChecked = false;
    mutable QPointer<FilterProxyModel> m_filteredInspections;
    mutable bool m_filteredInspectionsMade = false; // made or set: never made again
};

// Project rooms are stored and shown with the same record.
using RoomType = MeasLocationType;

} // namespace Tamvorin
