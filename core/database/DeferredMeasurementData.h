#pragma once

#include "core/measurement/MeasurementType.h"

#include <QList>
#include <QMutex>
#include <QPointer>

#include <atomic>
#include <functional>

namespace Tamvorin {

class DataObjectModel;

// The stored fields of the measurements a list load left out, read from the
// open database file when a record first needs them. Valid while that file
// stays open: before the file is closed, the controller has the records of
// the models it filled read in (settle), and afterwards a record that still
// asks reads nothing.
class DeferredMeasurementData final : public MeasurementStoredData
{
public:
    using Reader = std::function<bool(int measKey, Fields &fields)>;
    explicit DeferredMeasurementData(Reader reader) : m_reader(std::move(reader)) {}

    bool read(int measKey, Fields &fields) const override;

    // A model that received records of this source.
    void addModel(DataObjectModel *model);
    // Reads in the pending fields of every record of the models that live in
    // the calling thread; then the source reads nothing any more.
    void settle();
    // The source reads nothing any more.
    void invalidate();

private:
    Reader m_reader;
    std::atomic<bool> m_valid{ true };
    mutable QMutex m_modelsMutex;
    QList<QPointer<DataObjectModel>> m_models;
};

} // namespace Tamvorin
