#pragma once

#include "DeviceSettingsData.h"
#include "DeviceSettingsDataValueList.h"

#include <QPointer>
#include <QStringList>

namespace Tamvorin {


// The six user fuels ("userfuels") with the fuel types and the eight fuel
// factors the pages offer for them.
class DeviceSettingUserFuels : public DeviceSettingsData
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValueList *fuelNumbers READ fuelNumbers WRITE setFuelNumbers NOTIFY
                   fuelNumbersChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValueList *fuelTypes READ fuelTypes WRITE setFuelTypes NOTIFY
                   fuelTypesChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValueList *fuelFactors READ fuelFactors WRITE setFuelFactors NOTIFY
                   fuelFactorsChanged)

public:
    explicit DeviceSettingUserFuels(QObject *parent = nullptr, const QString &deviceSettingType = QString());

    DeviceSettingsDataValueList *fuelNumbers() const { return m_fuelNumbers; }
    void setFuelNumbers(DeviceSettingsDataValueList *fuelNumbers);
    DeviceSettingsDataValueList *fuelTypes() const { return m_fuelTypes; }
    void setFuelTypes(DeviceSettingsDataValueList *fuelTypes);
    DeviceSettingsDataValueList *fuelFactors() const { return m_fuelFactors; }
    void setFuelFactors(DeviceSettingsDataValueList *fuelFactors);

    // Stores what the user entered for the fuel at `index`: its name and the nine
    // input texts (fuel-type code, then the eight factors). No effect for a row
    // that does not exist.
    Q_INVOKABLE void setUserFuelInputData(int index, const QString &userFuelName,
                                          const QStringList &userFuelFactors);

    // One "UserFuel;" line per fuel to send (CR LF each). A fuel whose name was
    // cleared becomes a "Delete" line once and is then forgotten, so building
    // the text changes the rows. A named fuel whose type code is none of the
    // fuel types is not sent.
    Q_INVOKABLE QString transmissionText();
    // Whether the code is the code of one of fuelTypes (32, 64 or 128 without a list).
    bool isKnownFuelType(const QString &code) const;

signals:
    void fuelNumbersChanged();
    void fuelTypesChanged();
    void fuelFactorsChanged();

private:
    QPointer<DeviceSettingsDataValueList> m_fuelNumbers;
    QPointer<DeviceSettingsDataValueList> m_fuelTypes;
    QPointer<DeviceSettingsDataValueList> m_fuelFactors;
};

} // namespace Tamvorin
