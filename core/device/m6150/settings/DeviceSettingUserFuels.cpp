/*
 * Keeps the user fuels and turns those that were set up into instrument lines.
 * setUserFuelInputData puts the entered name and texts into a row; transmissionText later walks
 * the rows, skips the unusable ones and has fuelLine convert the nine texts. The row's name
 * carries the state: equal to the list title means untouched, empty means delete. Building the
 * text empties the deleted rows, so code that wants to store the inputs has to read them first.
 */
#include "DeviceSettingUserFuels.h"

#include "DeviceSettingsDataValue.h"
#include "DeviceSettingsDataValueList.h"
#include "DeviceSettingsValueConversion.h"

#include <cmath>

namespace Tamvorin {

namespace {
namespace conv = DeviceSettingsValueConversion;

constexpr int InputTextCount = 9; // fuel-type code and eight factors
constexpr int NamedFuelFlags = 65534;
constexpr int NamedFuelTypeOffset = 8;

// The nine input texts of a fuel row, or false when the row holds something else.
bool inputTexts(const QVariant &value, QStringList *texts)
{
    QStringList result;
    if (value.typeId() == QMetaType::QStringList) {
        result = value.toStringList();
    } else if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList items = value.toList();
        for (const QVariant &item : items) {
            // One item that is not a text rejects the whole row, so nothing is converted into an
            // input the user did not type.
            if (item.typeId() != QMetaType::QString)
                return false;
            result.append(item.toString());
        }
    } else {
        return false;
    }
    // This also stops a row without input: an emptied row has no texts, and one loaded from an
    // empty string has a single empty text.
    if (result.size() != InputTextCount)
        return false;
    *texts = result;
    return true;
}

// Factor texts that are not numbers count as 0.
double factor(const QString &text)
{
    return conv::decimalOr(text, 0.0);
}

// floor(x) as a whole multiple of 100, written like the other decimals.
QString hundreds(double x)
{
    // Rounds down before scaling: 12.9 becomes 1200 and 0.99 becomes 0.
    const qint64 floored = conv::truncatedToInt(std::floor(x));
    return conv::decimalText(double(floored * 100));
}

QString fuelLine(const QString &command, DeviceSettingsDataValue *row, const QStringList &in)
{
    const bool named = !row->inputValueName().isEmpty();
    const double hw = factor(in.at(4));
    const double bw = factor(in.at(5));
    const double vatr = factor(in.at(6));
    const double h2o = factor(in.at(7));
    const int typeCode = conv::integerOr(in.at(0), 0);

    QStringList fields;
    fields << (named ? row->inputValueName() : QStringLiteral("Delete"));
    fields << QString::number(conv::integerOr(row->dataValue(), 0));
    fields << QString::number(named ? NamedFuelFlags : 0);
    // Widened before the addition, so a code near the top of the int range cannot overflow. Code
    // 32 goes out as 40 for a named fuel and stays 32 on a delete line.
    fields << QString::number(named ? qint64(typeCode) + NamedFuelTypeOffset : qint64(typeCode));
    fields << conv::decimalText(factor(in.at(1)));
    fields << conv::decimalText(factor(in.at(2)));
    fields << conv::decimalText(factor(in.at(3)));
    // The test on hw keeps the divisor above zero. With vatr 10 and hw 100 the quotient is 360,
    // and hundreds() cuts it down to 300.
    fields << (hw > 0 && vatr > 0 ? hundreds(vatr * 3600 / hw / 100) : QStringLiteral("0"));
    // An h2o of 2 gives 2026, which is cut down to 2000.
    fields << (h2o > 0 ? hundreds(h2o * 1013 / 100) : QStringLiteral("0"));
    fields << (hw > 0 && bw > 0 ? hundreds((1 - hw / bw) * 100 / 100) : QStringLiteral("0"));
    fields << conv::decimalText(factor(in.at(8)));
    return command + fields.join(QLatin1Char(';')) + QLatin1String("\r\n");
}
} // namespace

DeviceSettingUserFuels::DeviceSettingUserFuels(QObject *parent, const QString &deviceSettingType)
    : DeviceSettingsData(parent, deviceSettingType)
{
    // The loader appends to these three lists directly, so they have to exist before it runs.
    setFuelNumbers(new DeviceSettingsDataValueList(this, QStringLiteral("fuelnumbers")));
    setFuelTypes(new DeviceSettingsDataValueList(this, QStringLiteral("fueltypes")));
    setFuelFactors(new DeviceSettingsDataValueList(this, QStringLiteral("fuelFactors")));
}

void DeviceSettingUserFuels::setFuelNumbers(DeviceSettingsDataValueList *fuelNumbers)
{
    if (m_fuelNumbers == fuelNumbers)
        return;
    m_fuelNumbers = fuelNumbers;
    emit fuelNumbersChanged();
}

void DeviceSettingUserFuels::setFuelTypes(DeviceSettingsDataValueList *fuelTypes)
{
    if (m_fuelTypes == fuelTypes)
        return;
    m_fuelTypes = fuelTypes;
    emit fuelTypesChanged();
}

void DeviceSettingUserFuels::setFuelFactors(DeviceSettingsDataValueList *fuelFactors)
{
    if (m_fuelFactors == fuelFactors)
        return;
    m_fuelFactors = fuelFactors;
    emit fuelFactorsChanged();
}

void DeviceSettingUserFuels::setUserFuelInputData(int index, const QString &userFuelName,
                                                  const QStringList &userFuelFactors)
{
    if (!m_fuelNumbers || index < 0 || index >= m_fuelNumbers->count())
        return;
    DeviceSettingsDataValue *row = m_fuelNumbers->valueAt(index);
    if (!row)
        return;
    // Nothing is checked here: a wrong number of texts is stored as given, and transmissionText
    // passes over the row later.
    row->setInputValueName(userFuelName);
    row->setInputValue(QVariant(userFuelFactors));
    // The list object is still the same one, so setFuelNumbers would not signal; readers learn of
    // the changed row from here.
    emit fuelNumbersChanged();
}

bool DeviceSettingUserFuels::isKnownFuelType(const QString &code) const
{
    int number = 0;
    if (!conv::toInteger(code, &number))
        return false;
    // A missing list and an empty one are treated alike, so the three built-in codes apply until
    // types are loaded.
    if (!m_fuelTypes || m_fuelTypes->count() == 0)
        return number == 32 || number == 64 || number == 128;
    for (int i = 0; i < m_fuelTypes->count(); ++i) {
        const DeviceSettingsDataValue *type = m_fuelTypes->valueAt(i);
        if (type && conv::integerOr(type->dataValue(), -1) == number)
            return true;
    }
    return false;
}

QString DeviceSettingUserFuels::transmissionText()
{
    QString text;
    if (!m_fuelNumbers)
        return text;
    for (int i = 0; i < m_fuelNumbers->count(); ++i) {
        DeviceSettingsDataValue *row = m_fuelNumbers->valueAt(i);
        QStringList in;
        // A fuel the user left under its list title was never set up; a named fuel
        // of a type the instrument does not know is not sent.
        if (!row || row->valueName() == row->inputValueName() || !inputTexts(row->inputValue(), &in))
            continue;
        // The type is checked only for named fuels, so a delete line goes out even when its type
        // code is unknown.
        if (!row->inputValueName().isEmpty() && !isKnownFuelType(in.at(0)))
            continue;
        text += fuelLine(command(), row, in);
        // Emptied only after the line is built; at the next call the row no longer has nine texts
        // and is skipped.
        if (row->inputValueName().isEmpty())
            row->setInputValue(QVariant(QStringList()));
    }
    return text;
}

} // namespace Tamvorin
