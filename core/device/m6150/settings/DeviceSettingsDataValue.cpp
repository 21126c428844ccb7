#include "DeviceSettingsDataValue.h"

namespace Tamvorin {

namespace {
// Stores and tells whether anything changed. A null variant and a valid one
// never count as equal, so clearing a value is always announced.
template <typename T>
bool store(T &member, const T &value)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        if (member.isValid() == value.isValid() && member == value)
            return false;
    } else if (member == value) {
        return false;
    }
    member = value;
    return true;
}
} // namespace

DeviceSettingsDataValue::DeviceSettingsDataValue(QObject *parent)
    : QObject(parent)
{
}

void DeviceSettingsDataValue::setValueId(const QString &valueId)
{
    if (store(m_valueId, valueId))
        emit valueIdChanged();
}

void DeviceSettingsDataValue::setValueName(const QString &valueName)
{
    if (store(m_valueName, valueName))
        emit valueNameChanged();
}

void DeviceSettingsDataValue::setDataValue(const QVariant &dataValue)
{
    if (store(m_dataValue, dataValue))
        emit dataValueChanged();
}

void DeviceSettingsDataValue::setSelectValues(const QVariant &selectValues)
{
    if (store(m_selectValues, selectValues))
        emit selectValuesChanged();
}

void DeviceSettingsDataValue::setCompDevTypes(const QVariant &compDevTypes)
{
    if (store(m_compDevTypes, compDevTypes))
        emit compDevTypesChanged();
}

void DeviceSettingsDataValue::setInputValueName(const QString &inputValueName)
{
    if (store(m_inputValueName, inputValueName))
        emit inputValueNameChanged();
}

void DeviceSettingsDataValue::setInputValue(const QVariant &inputValue)
{
    // A list written from QML arrives as a script value; kept as a plain list,
    // every reader of the texts (transmission, export) sees what was typed.
    QVariant value = inputValue;
    if (value.metaType().name() == QByteArrayLiteral("QJSValue") && value.canConvert<QVariantList>())
        value = QVariant(value.value<QVariantList>());
    if (store(m_inputValue, value))
        emit inputValueChanged();
}

} // namespace Tamvorin
