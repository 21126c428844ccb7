#pragma once

#include "core/measurement/DataObjectModel.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Tamvorin {

class DatabaseRow;
class MeasurementStoredData;

// The measurement list of a load as compact rows: the listed columns of each
// row, from which a MeasurementType is made only when a row is asked for as
// an object. Its data, graphs and picture are read from `storedData` when the
// record first needs them, as for every listed measurement.
class ListedMeasurements final : public DataObjectRowSource
{
public:
    explicit ListedMeasurements(std::shared_ptr<const MeasurementStoredData> storedData);
    ~ListedMeasurements() override;

    // Keeps the listed columns of a measurements row (the key first, in
    // stored column order); returns its entry. Only while no model shows
    // entries of this source yet.
    int add(const DatabaseRow &row);
    int size() const { return m_size; }

    QObject *makeObject(int entry) const override;
    std::optional<int> integerProperty(int entry, const char *name) const override;

private:
    // The listed texts of all entries of a block lie in one byte array, in
    // the compact form of CompactText (most are short and ASCII: a string
    // each would be an allocation each and twice the memory); an entry keeps
    // where its first text starts and the code of each (the others follow
    // it in order).
    enum Text { MeasType, MeasDate, MeasComment, MeasResult, TextCount };
    struct Entry
    {
        int measKey = 0;
        int measLocKey = 0;
        int customerKey = 0;
        int orderKey = 0;
        int inspectionKey = 0;
        int textStart;
        int textCode[TextCount];
    };
    // In blocks that never move, so that growing copies no entry.
    static constexpr int blockShift = 10;
    static constexpr int blockSize = 1 << blockShift;
    struct Block
    {
        std::array<Entry, blockSize> entries;
        QByteArray texts;
    };

    const Entry &entryAt(int entry) const;
    QString textOf(int entry, Text which) const;

    std::vector<std::unique_ptr<Block>> m_blocks;
    int m_size = 0;
    std::shared_ptr<const MeasurementStoredData> m_storedData;
};

} // namespace Tamvorin
