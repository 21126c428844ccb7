#pragma once

#include <QList>
#include <QStringList>

namespace Tamvorin {

// The units an applet offers for selection, with the parallel list of their
// symbols that the controllers publish to QML; the selection is an index.
class AllowedUnitList
{
public:
    // Replaces the units and rebuilds the symbol list, one symbol per unit, in order.
    void setUnits(const QList<int> &units);

    // Index of the first occurrence of the unit; 0 when it is not in the list.
    int indexOfUnit(int unit) const;

    // The unit at index, or fallback when the index lies outside the list.
    int unitAt(int index, int fallback) const;

    const QList<int> &units() const { return m_units; }
    QStringList unitSymbols() const { return m_symbols; }
    int count() const { return int(m_units.size()); }
    bool isEmpty() const { return m_units.isEmpty(); }

private:
    QList<int> m_units;
    QStringList m_symbols;
};

} // namespace Tamvorin
