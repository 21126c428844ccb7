/*
 * Keeps a chosen unit and its list position together; load() and select() both end in store(),
 * which writes the settings key before calling the apply function, if one is set.
 */
#include "UnitChoice.h"

#include "core/measurement/Units.h"

#include <QVariant>

namespace TamvorinUi {

UnitChoice::UnitChoice(QString key, const QList<int> &units, int defaultUnit)
    : m_key(std::move(key))
    , m_defaultUnit(defaultUnit)
    , m_unit(defaultUnit)
{
    m_allowed.setUnits(units);
}

void UnitChoice::load(const ControllerSettingsGroup &group, const ApplyUnit &apply)
{
    bool isNumber = false;
    const int stored = group.value(m_key, m_defaultUnit).toInt(&isNumber);
    // Text that is no number selects the first position like any unit not offered.
    m_index = isNumber ? m_allowed.indexOfUnit(Tamvorin::unitFromInt(stored)) : 0;
    // The unit follows the position, not the stored text: with the pressure units, a stored "abc"
    // gives position 0 and so unit 11, which store() then writes over it.
    m_unit = m_allowed.unitAt(m_index, m_defaultUnit);
    store(group, apply);
}

void UnitChoice::select(int index, const ControllerSettingsGroup &group, const ApplyUnit &apply)
{
    m_index = index;
    m_unit = m_allowed.unitAt(index, m_defaultUnit);
    store(group, apply);
}

void UnitChoice::store(const ControllerSettingsGroup &group, const ApplyUnit &apply)
{
    group.setValue(m_key, m_unit);
    if (apply)
        apply(m_unit);
}

QList<int> pressureUnitChoices()
{
    return {11, 51, 12, 10, 17, 15, 13, 16, 14};
}

} // namespace TamvorinUi
