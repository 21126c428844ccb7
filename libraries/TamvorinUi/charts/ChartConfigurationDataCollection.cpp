/*
 * Keeps the chart records in a vector of unique_ptr, where the position is the chart order. A
 * record's own index is read only when the record is handed in, so after a removal it can differ
 * from the position.
 */
#include "ChartConfigurationDataCollection.h"

#include "ChartConfigurationData.h"

#include <algorithm>

namespace TamvorinUi {

ChartConfigurationDataCollection::ChartConfigurationDataCollection(QObject *parent)
    : QObject(parent)
{
}

// Defined here because deleting the records needs the complete record type, which the header only
// declares.
ChartConfigurationDataCollection::~ChartConfigurationDataCollection() = default;

QList<ChartConfigurationData *> ChartConfigurationDataCollection::chartConfigurationDataList() const
{
    QList<ChartConfigurationData *> list;
    list.reserve(qsizetype(m_records.size()));
    for (const auto &record : m_records)
        list.append(record.get());
    return list;
}

ChartConfigurationData *ChartConfigurationDataCollection::at(int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return m_records[size_t(position)].get();
}

void ChartConfigurationDataCollection::clear()
{
    m_records.clear();
}

void ChartConfigurationDataCollection::setChartConfigurationData(ChartConfigurationData *chartConfigurationData)
{
    if (!chartConfigurationData)
        return;
    // This check must come before taking ownership: a second unique_ptr to the same record would
    // delete it twice.
    const bool held = std::any_of(m_records.cbegin(), m_records.cend(), [&](const auto &record) {
        return record.get() == chartConfigurationData;
    });
    if (held)
        return;
    const int index = chartConfigurationData->index();
    // With two records, index 1 deletes and replaces the second, while index 5 or -1 appends at
    // position 2 and leaves the record's index as it was.
    if (index >= 0 && index < count())
        m_records[size_t(index)].reset(chartConfigurationData);
    else
        m_records.emplace_back(chartConfigurationData);
}

void ChartConfigurationDataCollection::removeChartConfigurationData(int position)
{
    if (position < 0 || position >= count())
        return;
    m_records.erase(m_records.begin() + position);
}

} // namespace TamvorinUi
