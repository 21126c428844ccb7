#pragma once

#include "ControllerSettingsGroup.h"

#include "core/measurement/AllowedUnitList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace TamvorinUi {

// One selectable quantity of an applet controller: the units it offers, the
// default, the unit in use and the chosen position, kept under one key of the
// controller's settings group ("PressureUnit", "TemperatureUnit", ...).
//
// The unit in use goes to the data provider through the apply function each
// time it is read or chosen; the controller emits its own change signals.
class UnitChoice
{
public:
    using ApplyUnit = std::function<void(int unit)>;

    UnitChoice(QString key, const QList<int> &units, int defaultUnit);

    // Start-up: reads the key (the default when absent), takes the position of
    // that unit (0 when it is not offered, also for text that is no unit),
    // writes the unit in use back at once and applies it.
    void load(const ControllerSettingsGroup &group, const ApplyUnit &apply);
    // The user's choice: the position is kept as given, also outside the list;
    // the unit is the one there, else the default. Writes the key and applies
    // the unit, also when nothing changed.
    void select(int index, const ControllerSettingsGroup &group, const ApplyUnit &apply);

    const QString &key() const { return m_key; }
    int defaultUnit() const { return m_defaultUnit; }
    int unit() const { return m_unit; }
    int index() const { return m_index; }
    QStringList symbols() const { return m_allowed.unitSymbols(); }
    const Tamvorin::AllowedUnitList &allowedUnits() const { return m_allowed; }

private:
    void store(const ControllerSettingsGroup &group, const ApplyUnit &apply);

    QString m_key;
    Tamvorin::AllowedUnitList m_allowed;
    int m_defaultUnit;
    int m_unit;
    int m_index = 0;
};

// The pressure units of every pressure controller, in the order offered:
// hPa, mbar, kPa, Pa, mm H2O, mm Hg, bar, In Hg, psi. hPa is the default.
QList<int> pressureUnitChoices();
inline constexpr int DefaultPressureUnit = 11;

} // namespace TamvorinUi
