#pragma once

#include "ListedRowBlocks.h"

#include "core/measurement/DataObjectModel.h"

#include <memory>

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
    int size() const { return m_rows.size(); }

    QObject *makeObject(int entry) const override;
    std::optional<int> integerProperty(int entry, const char *name) const override;

private:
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

    ListedRowBlocks<Entry> m_rows;
    std::shared_ptr<const MeasurementStoredData> m_storedData;
};

} // namespace Tamvorin
