/*
 * Keeps units and symbols in step, so one index serves both lists.
 */
#include "AllowedUnitList.h"

#include "Units.h"

namespace Tamvorin {

void AllowedUnitList::setUnits(const QList<int> &units)
{
    m_units = units;
    m_symbols.clear();
    m_symbols.reserve(units.size());
    for (int unit : units)
        m_symbols.append(unitSymbol(unit));
}

int AllowedUnitList::indexOfUnit(int unit) const
{
    const qsizetype index = m_units.indexOf(unit);
    // An empty list gives 0 too, for which unitAt() then returns its fallback.
    return index < 0 ? 0 : int(index);
}

int AllowedUnitList::unitAt(int index, int fallback) const
{
    return (index >= 0 && index < m_units.size()) ? m_units.at(index) : fallback;
}

} // namespace Tamvorin
