#pragma once

#include "core/measurement/AllowedUnitList.h"
#include "core/measurement/QorbsSensorValueDescription.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// One measured value of a sensor-module type as a logger records it, with the
// unit the user chose for it. Made by the value list of a configuration.
class AvailableQorbsSensorDataType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sensorQuantityName READ sensorQuantityName NOTIFY sensorQuantityNameChanged)
    Q_PROPERTY(QString sensorQuantityBaseUnit READ sensorQuantityBaseUnit NOTIFY sensorQuantityBaseUnitChanged)
    Q_PROPERTY(QString sensorQuantitySelectedUnit READ sensorQuantitySelectedUnit NOTIFY sensorQuantitySelectedUnitChanged)
    Q_PROPERTY(QStringList allowedUnitList READ allowedUnitList NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitIndex READ currentUnitIndex NOTIFY currentUnitIndexChanged)
    Q_PROPERTY(bool allowedUnitListVisible READ allowedUnitListVisible WRITE setAllowedUnitListVisible NOTIFY allowedUnitListVisibleChanged)

public:
    explicit AvailableQorbsSensorDataType(QObject *parent = nullptr);
    AvailableQorbsSensorDataType(const QorbsSensorValueDescription &description, const QString &qorbsTypeId,
                                 QObject *parent = nullptr);

    const QorbsSensorValueDescription &sensorValueDescription() const { return m_sensorValueDescription; }
    QString sensorQuantityName() const { return m_sensorQuantityName; }
    QString sensorQuantityBaseUnit() const { return m_sensorQuantityBaseUnit; }
    QString sensorQuantitySelectedUnit() const { return m_sensorQuantitySelectedUnit; }
    QStringList allowedUnitList() const { return m_allowedUnits.unitSymbols(); }
    const AllowedUnitList &allowedUnits() const { return m_allowedUnits; }
    int currentUnitIndex() const { return m_currentUnitIndex; }
    bool allowedUnitListVisible() const { return m_allowedUnitListVisible; }
    QString qorbsTypeId() const { return m_qorbsTypeId; }
    int baseUnit() const { return m_baseUnit; }
    int selectedUnit() const { return m_selectedUnit; }

    // Position in the type's value descriptions (0..9, 0..3); set by the list
    // that makes the object and written to profiles.
    int valueIndex() const { return m_valueIndex; }
    int valueSubIndex() const { return m_valueSubIndex; }
    void setValueIndex(int valueIndex) { m_valueIndex = valueIndex; }
    void setValueSubIndex(int valueSubIndex) { m_valueSubIndex = valueSubIndex; }

    // Selects the unit by id; an id the value does not offer selects index 0.
    void setCurrentUnitFromUnitId(int unitId);

    // Every call emits, also for the index already set. An index outside the
    // allowed units selects the base unit.
    Q_INVOKABLE void setCurrentUnitIndex(int index);
    Q_INVOKABLE void setAllowedUnitListVisible(bool allowedUnitListVisible);

signals:
    void sensorQuantityNameChanged(const QString &sensorQuantityName);
    void sensorQuantityBaseUnitChanged(const QString &sensorQuantityBaseUnit);
    void sensorQuantitySelectedUnitChanged(const QString &sensorQuantitySelectedUnit);
    // Emitted by the leading value of a module whose other values follow its
    // unit ("Temperature 1" of "211", "Temperature" of "280").
    void unitSelectionIndexChanged(int unitIndex, const QString &measurementQuantityName, const QString &qorbsTypeId);
    void allowedUnitListChanged(const QStringList &allowedUnitList);
    void currentUnitIndexChanged(int currentUnitIndex);
    void allowedUnitListVisibleChanged(bool allowedUnitListVisible);

private:
    bool leadsUnitOfOthers() const;

    QorbsSensorValueDescription m_sensorValueDescription;
    QString m_sensorQuantityName;
    QString m_sensorQuantityBaseUnit;
    QString m_sensorQuantitySelectedUnit;
    QString m_qorbsTypeId;
    AllowedUnitList m_allowedUnits;
    int m_baseUnit;
    int m_selectedUnit;
    int m_currentUnitIndex = 0;
    int m_valueIndex = 0;
    int m_valueSubIndex = 0;
    bool m_allowedUnitListVisible = true;
};

// The value name translated as the description table's names are.
QString translatedQuantityName(const char *englishName);

} // namespace Tamvorin
