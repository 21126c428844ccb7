/*
 * Keeps one measurement record whose small fields are plain members, while its six byte arrays can
 * stay in a source until needed. After deferStoredData, the first getter or setter of a byte array
 * reaches storedData, which reads all six in one call and drops the source. Setters go through
 * changedStoredField, which notes writes made while the read keeps failing, so that a later read
 * does not undo them. The pending flag is tested without the lock but changed only under the mutex
 * that all records share.
 */
#include "MeasurementType.h"

#include <QMutex>
#include <QMutexLocker>

#include <iterator>

namespace Tamvorin {

namespace {

// One lock for every record: the stored fields are read rarely, and a lock
// per record would cost each of thousands of rows.
QBasicMutex storedDataMutex;

} // namespace

namespace {

using Field = QByteArray MeasurementStoredData::Fields::*;
// The index here is the bit number in m_writtenWhilePending, for bitOf and for the merge in
// storedData alike. A field left out would get no bit, and a late read would overwrite what was
// written to it.
constexpr Field storedFields[] = {
    &MeasurementStoredData::Fields::binaryData, &MeasurementStoredData::Fields::loggerData,
    &MeasurementStoredData::Fields::graphImg1,  &MeasurementStoredData::Fields::graphImg2,
    &MeasurementStoredData::Fields::graphImg3,  &MeasurementStoredData::Fields::inspectionImg,
};

// For example, graphImg1 has index 2 and gives 1 << 2 = 4. A field not in the table gives 0, which
// marks nothing.
unsigned char bitOf(Field field)
{
    for (size_t i = 0; i < std::size(storedFields); ++i) {
        if (storedFields[i] == field)
            return static_cast<unsigned char>(1u << i);
    }
    return 0;
}

} // namespace

void MeasurementType::deferStoredData(std::shared_ptr<const MeasurementStoredData> source)
{
    QMutexLocker lock(&storedDataMutex);
    m_stored.reset();
    m_writtenWhilePending = 0;
    m_storedDataKey = m_measKey;
    m_storedDataSource = std::move(source);
    // Set last, with release order, so that a thread that sees the flag also sees the key and
    // source. A null source leaves nothing pending, and the fields read as empty.
    m_storedDataPending.store(m_storedDataSource != nullptr, std::memory_order_release);
}

const MeasurementStoredData::Fields &MeasurementType::storedData() const
{
    if (m_storedDataPending.load(std::memory_order_acquire)) {
        QMutexLocker lock(&storedDataMutex);
        // Tested again under the lock, since another thread may have finished the read while this
        // one waited.
        if (m_storedDataPending.load(std::memory_order_relaxed)) {
            // Read into a fresh object, so that a failed read leaves the fields written so far
            // untouched.
            auto fields = std::make_unique<MeasurementStoredData::Fields>();
            if (m_storedDataSource->read(m_storedDataKey, *fields)) {
                if (m_stored) {
                    for (size_t i = 0; i < std::size(storedFields); ++i) {
                        // With a mask of 4, only graphImg1 is carried over from the written
                        // fields; the other five keep what was just read.
                        if (m_writtenWhilePending & (1u << i))
                            (*fields).*storedFields[i] = (*m_stored).*storedFields[i];
                    }
                }
                m_stored = std::move(fields);
                m_writtenWhilePending = 0;
                m_storedDataSource.reset();
                // Cleared only after m_stored is in place: a reader that sees false skips the lock
                // and uses m_stored directly.
                m_storedDataPending.store(false, std::memory_order_release);
            } else {
                // Not taken as empty: that would later be saved over the stored fields.
                qWarning("Measurement %d: its stored data cannot be read", m_storedDataKey);
            }
        }
    }
    static const MeasurementStoredData::Fields none;
    return m_stored ? *m_stored : none;
}

bool MeasurementType::storedDataRead() const
{
    // Called for its effect, the attempt to read; the flag then tells whether it succeeded. A
    // record without a source counts as read.
    storedData();
    return !m_storedDataPending.load(std::memory_order_acquire);
}

QByteArray &MeasurementType::changedStoredField(Field field)
{
    // Must come before the lock is taken: storedData locks the same non-recursive mutex and would
    // otherwise deadlock.
    storedData();
    QMutexLocker lock(&storedDataMutex);
    if (!m_stored)
        m_stored = std::make_unique<MeasurementStoredData::Fields>();
    // Still pending here means the read failed. The bit is set before the setter compares values,
    // so even writing an empty array counts and survives a later read.
    if (m_storedDataPending.load(std::memory_order_relaxed))
        m_writtenWhilePending |= bitOf(field);
    return (*m_stored).*field;
}

MeasurementType::MeasurementType(QObject *parent)
    : QObject(parent)
{
}

MeasurementType::~MeasurementType() = default;

QStringList MeasurementType::values() const
{
    // The built list has four entries even when all the texts are empty, so an empty list can only
    // mean not built yet.
    if (m_values.isEmpty())
        m_values = { m_measType, m_measDate, m_measComment, m_measResult };
    return m_values;
}

void MeasurementType::setGraphImg1(const QByteArray &graphImg1)
{
    // The reference points into m_stored, so assigning to it stores the value. The comparison is
    // with the stored image once that could be read, so setting the same image again emits
    // nothing.
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::graphImg1);
    if (stored == graphImg1)
        return;
    stored = graphImg1;
    emit graphImg1Changed();
}

void MeasurementType::setGraphImg2(const QByteArray &graphImg2)
{
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::graphImg2);
    if (stored == graphImg2)
        return;
    stored = graphImg2;
    emit graphImg2Changed();
}

void MeasurementType::setGraphImg3(const QByteArray &graphImg3)
{
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::graphImg3);
    if (stored == graphImg3)
        return;
    stored = graphImg3;
    emit graphImg3Changed();
}

void MeasurementType::setInspectionImg(const QByteArray &inspectionImg)
{
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::inspectionImg);
    if (stored == inspectionImg)
        return;
    stored = inspectionImg;
    emit inspectionImgChanged();
}

void MeasurementType::setOrderKey(int orderKey)
{
    if (m_orderKey == orderKey)
        return;
    m_orderKey = orderKey;
    // Emitted after the assignment, so that a slot reading the property gets the new value.
    emit orderKeyChanged();
}

void MeasurementType::setInspectionKey(int inspectionKey)
{
    if (m_inspectionKey == inspectionKey)
        return;
    m_inspectionKey = inspectionKey;
    emit inspectionKeyChanged();
}

void MeasurementType::setItemChecked(bool itemChecked)
{
    if (m_itemChecked == itemChecked)
        return;
    m_itemChecked = itemChecked;
    emit itemCheckedChanged();
}

// If the read forced here fails, the fields stay pending under m_storedDataKey, which this does
// not change: a record going from key 7 to 9 still asks its source for 7.
void MeasurementType::setMeasKey(int measKey)
{
    if (m_measKey == measKey)
        return;
    // Pending fields belong to the record under the old key.
    storedData();
    m_measKey = measKey;
    emit measKeyChanged(measKey);
}

void MeasurementType::setMeasLocKey(int measLocKey)
{
    if (m_measLocKey == measLocKey)
        return;
    m_measLocKey = measLocKey;
    emit measLocKeyChanged(measLocKey);
}

void MeasurementType::setCustomerKey(int customerKey)
{
    if (m_customerKey == customerKey)
        return;
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void MeasurementType::setMeasType(const QString &measType)
{
    if (m_measType == measType)
        return;
    m_measType = measType;
    emit measTypeChanged(measType);
}

void MeasurementType::setMeasDate(const QString &measDate)
{
    if (m_measDate == measDate)
        return;
    m_measDate = measDate;
    emit measDateChanged(measDate);
}

void MeasurementType::setMeasComment(const QString &measComment)
{
    if (m_measComment == measComment)
        return;
    m_measComment = measComment;
    emit measCommentChanged(measComment);
}

// Leaves the result colour as it is; setMeasResultColor sets that separately.
void MeasurementType::setMeasResult(const QString &measResult)
{
    if (m_measResult == measResult)
        return;
    m_measResult = measResult;
    emit measResultChanged(measResult);
}

void MeasurementType::setMeasBinaryData(const QByteArray &measBinaryData)
{
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::binaryData);
    if (stored == measBinaryData)
        return;
    stored = measBinaryData;
    emit measBinaryDataChanged(measBinaryData);
}

void MeasurementType::setMeasLoggerData(const QByteArray &measLoggerData)
{
    QByteArray &stored = changedStoredField(&MeasurementStoredData::Fields::loggerData);
    if (stored == measLoggerData)
        return;
    stored = measLoggerData;
    emit measLoggerDataChanged(measLoggerData);
}

void MeasurementType::setMeasResultColor(const QString &newMeasResultColor)
{
    m_measResultColor = newMeasResultColor;
}

} // namespace Tamvorin
