/*
 * Passes reads of left-out fields on to the reader until the valid flag is cleared.
 */
#include "DeferredMeasurementData.h"

#include "core/measurement/DataObjectModel.h"

#include <QMutexLocker>
#include <QThread>

namespace Tamvorin {

bool DeferredMeasurementData::read(int measKey, Fields &fields) const
{
    return m_valid.load() && m_reader(measKey, fields);
}

void DeferredMeasurementData::addModel(DataObjectModel *model)
{
    QMutexLocker lock(&m_modelsMutex);
    if (model && !m_models.contains(model))
        m_models.append(model);
}

void DeferredMeasurementData::settle()
{
    QList<QPointer<DataObjectModel>> models;
    {
        // The list is taken out under the lock but worked through without it, so addModel need not
        // wait for the reads.
        QMutexLocker lock(&m_modelsMutex);
        models = m_models;
        m_models.clear();
    }
    for (const QPointer<DataObjectModel> &model : models) {
        // Skips models deleted meanwhile and those of other threads, whose pending fields then
        // stay unread.
        if (!model || model->thread() != QThread::currentThread())
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (auto *measurement = qobject_cast<MeasurementType *>(model->get(row)))
                measurement->measBinaryData(); // reads every pending field
        }
    }
    // Cleared last, because read() refuses from here on and the loop above still needs it.
    m_valid.store(false);
}

void DeferredMeasurementData::invalidate()
{
    m_valid.store(false);
    QMutexLocker lock(&m_modelsMutex);
    m_models.clear();
}

} // namespace Tamvorin
