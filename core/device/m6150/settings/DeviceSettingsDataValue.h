/*
 * Holds one settings value as a QObject, so that QML pages can bind to it and write it back. Each
 * property reads its member through an inline getter, writes through a setter and reports changes
 * through its own signal. The variants let the same class serve values of different kinds, from a
 * single number to a list of choices.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Tamvorin {

// One settings value, or one entry of a list of choices, as the settings pages
// edit it. What dataValue, inputValueName and inputValue mean depends on the
// list the value belongs to (fuel numbers, fuel types, calibration settings...).
class DeviceSettingsDataValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString valueId READ valueId WRITE setValueId NOTIFY valueIdChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(QVariant dataValue READ dataValue WRITE setDataValue NOTIFY dataValueChanged)
    Q_PROPERTY(QVariant selectValues READ selectValues WRITE setSelectValues NOTIFY selectValuesChanged)
    Q_PROPERTY(QVariant compDevTypes READ compDevTypes WRITE setCompDevTypes NOTIFY compDevTypesChanged)
    Q_PROPERTY(QString inputValueName READ inputValueName WRITE setInputValueName NOTIFY inputValueNameChanged)
    Q_PROPERTY(QVariant inputValue READ inputValue WRITE setInputValue NOTIFY inputValueChanged)

public:
    // With a parent, Qt deletes the object along with it. DeviceSettingsDataValueList does not own
    // its rows, so a value shown there needs another owner.
    explicit DeviceSettingsDataValue(QObject *parent = nullptr);

    QString valueId() const { return m_valueId; }
    void setValueId(const QString &valueId);
    QString valueName() const { return m_valueName; }
    void setValueName(const QString &valueName);
    QVariant dataValue() const { return m_dataValue; }
    void setDataValue(const QVariant &dataValue);
    QVariant selectValues() const { return m_selectValues; }
    void setSelectValues(const QVariant &selectValues);
    QVariant compDevTypes() const { return m_compDevTypes; }
    void setCompDevTypes(const QVariant &compDevTypes);
    QString inputValueName() const { return m_inputValueName; }
    void setInputValueName(const QString &inputValueName);
    QVariant inputValue() const { return m_inputValue; }
    void setInputValue(const QVariant &inputValue);

signals:
    // The signals carry no value: a receiver calls the getter, so a setter has to store the new
    // value before it emits.
    void valueIdChanged();
    void valueNameChanged();
    void dataValueChanged();
    void inputValueChanged();
    void inputValueNameChanged();
    void selectValuesChanged();
    void compDevTypesChanged();

private:
    QString m_valueId;
    QString m_valueName;
    // A QVariant that has not been set is invalid, and QML reads it as undefined.
    QVariant m_dataValue;
    QVariant m_selectValues;
    QVariant m_compDevTypes;
    QString m_inputValueName;
    QVariant m_inputValue;
};

} // namespace Tamvorin
