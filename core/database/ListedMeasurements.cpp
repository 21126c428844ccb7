#include "ListedMeasurements.h"

#include "DatabaseRows.h"

#include "core/measurement/MeasurementType.h"

#include <cstring>

namespace Tamvorin {

ListedMeasurements::ListedMeasurements(std::shared_ptr<const MeasurementStoredData> storedData)
    : m_storedData(std::move(storedData))
{
}

ListedMeasurements::~ListedMeasurements() = default;

int ListedMeasurements::add(const DatabaseRow &row)
{
    const int entry = m_size;
    if ((entry >> blockShift) >= int(m_blocks.size()))
        m_blocks.push_back(std::make_unique<Block>());
    Entry &e = (*m_blocks.back())[entry & (blockSize - 1)];
    e.measKey = row.integer(0);
    e.measLocKey = row.integer(1);
    e.customerKey = row.integer(2);
    e.orderKey = row.integer(3);
    e.inspectionKey = row.integer(4);
    e.measType = row.text(5);
    e.measDate = row.text(6);
    e.measComment = row.text(7);
    e.measResult = row.text(8);
    ++m_size;
    return entry;
}

const ListedMeasurements::Entry &ListedMeasurements::entryAt(int entry) const
{
    return (*m_blocks.at(size_t(entry >> blockShift)))[entry & (blockSize - 1)];
}

QObject *ListedMeasurements::makeObject(int entry) const
{
    if (entry < 0 || entry >= m_size)
        return nullptr;
    const Entry &e = entryAt(entry);
    auto *m = new MeasurementType;
    m->setMeasKey(e.measKey);
    m->setMeasLocKey(e.measLocKey);
    m->setCustomerKey(e.customerKey);
    m->setOrderKey(e.orderKey);
    m->setInspectionKey(e.inspectionKey);
    m->setMeasType(e.measType);
    m->setMeasDate(e.measDate);
    m->setMeasComment(e.measComment);
    m->setMeasResult(e.measResult);
    m->deferStoredData(m_storedData);
    return m;
}

std::optional<int> ListedMeasurements::integerProperty(int entry, const char *name) const
{
    if (entry < 0 || entry >= m_size || !name)
        return std::nullopt;
    const Entry &e = entryAt(entry);
    if (!std::strcmp(name, "measKey"))
        return e.measKey;
    if (!std::strcmp(name, "measLocKey"))
        return e.measLocKey;
    if (!std::strcmp(name, "customerKey"))
        return e.customerKey;
    if (!std::strcmp(name, "orderKey"))
        return e.orderKey;
    if (!std::strcmp(name, "inspectionKey"))
        return e.inspectionKey;
    return std::nullopt;
}

} // namespace Tamvorin
