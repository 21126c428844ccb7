/*
 * Keeps the listed columns of measurements rows in compact form and makes a record object from a
 * row on request. The rows are added one by one, and the index returned by add is what the reading
 * methods expect later. The larger stored data is not held here: each record made is handed the
 * same shared source to read from when needed.
 */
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
    // Read before append, which raises the size; the old size is the index of the new row.
    const int entry = m_rows.size();
    QByteArray *texts = nullptr;
    // Room for 48 text bytes a row: 1024 * 48 = 49152, and append adds an eighth, which makes
    // 55296.
    Entry &e = m_rows.append(qsizetype(m_rows.blockSize) * 48, texts);
    e.measKey = row.integer(0);
    e.measLocKey = row.integer(1);
    e.customerKey = row.integer(2);
    e.orderKey = row.integer(3);
    e.inspectionKey = row.integer(4);
    e.textStart = int(texts->size());
    // Columns 5 to 8, in the order of the Text enum; the five integer keys come before them.
    for (int t = 0; t < TextCount; ++t)
        e.textCode[t] = row.appendCompactText(5 + t, *texts);
    return entry;
}

QObject *ListedMeasurements::makeObject(int entry) const
{
    if (entry < 0 || entry >= m_rows.size())
        return nullptr;
    const Entry &e = m_rows.at(entry);
    auto *m = new MeasurementType;
    m->setMeasKey(e.measKey);
    m->setMeasLocKey(e.measLocKey);
    m->setCustomerKey(e.customerKey);
    m->setOrderKey(e.orderKey);
    m->setInspectionKey(e.inspectionKey);
    m->setMeasType(m_rows.text(entry, MeasType));
    m->setMeasDate(m_rows.text(entry, MeasDate));
    m->setMeasComment(m_rows.text(entry, MeasComment));
    m->setMeasResult(m_rows.text(entry, MeasResult));
    m->deferStoredData(m_storedData);
    return m;
}

std::optional<int> ListedMeasurements::integerProperty(int entry, const char *name) const
{
    // The name is checked too, because strcmp must not be given a null pointer.
    if (entry < 0 || entry >= m_rows.size() || !name)
        return std::nullopt;
    const Entry &e = m_rows.at(entry);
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
