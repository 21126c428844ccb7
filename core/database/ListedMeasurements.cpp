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
    if ((entry >> blockShift) >= int(m_blocks.size())) {
        // Not value-initialised: add() writes every field of an entry.
        auto block = std::unique_ptr<Block>(new Block);
        // Room for as many characters as the block before took, and some:
        // a string that grows as it goes is copied again and again.
        const qsizetype before = m_blocks.empty() ? qsizetype(blockSize) * 48 : m_blocks.back()->texts.size();
        block->texts.reserve(before + before / 8);
        m_blocks.push_back(std::move(block));
    }
    Block &block = *m_blocks.back();
    Entry &e = block.entries[size_t(entry & (blockSize - 1))];
    e.measKey = row.integer(0);
    e.measLocKey = row.integer(1);
    e.customerKey = row.integer(2);
    e.orderKey = row.integer(3);
    e.inspectionKey = row.integer(4);
    e.textStart = int(block.texts.size());
    for (int t = 0; t < TextCount; ++t)
        e.textCode[t] = row.appendCompactText(5 + t, block.texts);
    ++m_size;
    return entry;
}

const ListedMeasurements::Entry &ListedMeasurements::entryAt(int entry) const
{
    return m_blocks.at(size_t(entry >> blockShift))->entries[size_t(entry & (blockSize - 1))];
}

QString ListedMeasurements::textOf(int entry, Text which) const
{
    const Block &block = *m_blocks.at(size_t(entry >> blockShift));
    const Entry &e = block.entries[size_t(entry & (blockSize - 1))];
    qsizetype start = e.textStart;
    for (int t = 0; t < which; ++t)
        start += CompactText::bytesOf(e.textCode[t]);
    return CompactText::read(block.texts, start, e.textCode[which]);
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
    m->setMeasType(textOf(entry, MeasType));
    m->setMeasDate(textOf(entry, MeasDate));
    m->setMeasComment(textOf(entry, MeasComment));
    m->setMeasResult(textOf(entry, MeasResult));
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
