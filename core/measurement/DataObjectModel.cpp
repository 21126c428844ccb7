/*
 * Holds a list whose rows are either guarded object pointers or references to an entry of a row
 * source, turned into an object on first demand. Writers keep m_writeMutex for the whole operation
 * but take m_lock only around the container change, so handlers of their signals can read the list
 * or write to it again on the same thread. Object requests go through objectAt, which answers from
 * the slot under the read lock and passes a row not yet made to makeRow, which takes the write
 * lock. data and integerPropertyOf ask the source first and fall back to the object.
 */
#include "DataObjectModel.h"

#include "ContactType.h"
#include "InspectionType.h"
#include "MeasLocationType.h"

#include <QMutexLocker>
#include <QStringList>
#include <QReadLocker>
#include <QWriteLocker>

namespace Tamvorin {

namespace {

// QML reaches a role by the name given here, so a role added to the enum needs an entry in this
// table too.
const QHash<int, QByteArray> &roleTable()
{
    // Built once, on first use, and shared by every list of the program.
    static const QHash<int, QByteArray> table{
        { DataObjectModel::DataObjectRole, QByteArrayLiteral("dataObject") },
        { DataObjectModel::CustomerNameRole, QByteArrayLiteral("customerName") },
        { DataObjectModel::LocationRole, QByteArrayLiteral("location") },
        { DataObjectModel::MeasurementRole, QByteArrayLiteral("measurement") },
        { DataObjectModel::InspectionDateRole, QByteArrayLiteral("inspectionDate") },
        { DataObjectModel::InspectionSerialRole, QByteArrayLiteral("inspectionSerial") },
        { DataObjectModel::QorbsSensorDataTypeRole, QByteArrayLiteral("qorbsSensorDataType") },
        { DataObjectModel::LoggerConfigDataRole, QByteArrayLiteral("loggerConfigData") },
        { DataObjectModel::LogProcessDateRole, QByteArrayLiteral("logProcessDate") },
        { DataObjectModel::LogProcessTitleRole, QByteArrayLiteral("logProcessTitle") },
        { DataObjectModel::LogProcessContentDataRole, QByteArrayLiteral("logProcessContentData") },
        { DataObjectModel::DataObjectStringRole, QByteArrayLiteral("dataObjectString") },
        { DataObjectModel::DataObjectKeyRole, QByteArrayLiteral("dataObjectKey") },
    };
    return table;
}

// Fields joined with one blank each, untrimmed: empty fields leave adjacent blanks.
QString joinedWithBlanks(const QStringList &fields)
{
    // Building "A", floor "", apartment "3" and room "" give "A  3 ": two blanks in the middle and
    // one at the end.
    return fields.join(QLatin1Char(' '));
}

} // namespace

std::optional<QVariant> DataObjectRowSource::roleData(int entry, int role) const
{
    // With no value here, data() goes on to make the object, so a source that does not override
    // this still gives right results, at the cost of building the row.
    Q_UNUSED(entry)
    Q_UNUSED(role)
    return std::nullopt;
}

std::optional<QVariant> DataObjectRowSource::roleOfOtherRows(int role)
{
    // The two results differ for data(): an optional holding an invalid QVariant is an answer and
    // ends the request, while an empty optional makes it build the object.
    switch (role) {
    case DataObjectModel::CustomerNameRole:
    case DataObjectModel::LocationRole:
    case DataObjectModel::InspectionDateRole:
    case DataObjectModel::InspectionSerialRole:
        return QVariant();
    default:
        return std::nullopt;
    }
}

DataObjectModel::DataObjectModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

DataObjectModel::~DataObjectModel() = default;

bool DataObjectModel::isEmpty() const
{
    QReadLocker lock(&m_lock);
    return m_rows.isEmpty();
}

void DataObjectModel::append(QObject *o)
{
    // The null test has to come first, because the class name is read through the pointer.
    if (!o || !*o->metaObject()->className())
        return;
    QMutexLocker writer(&m_writeMutex);
    const int n = m_rows.size(); // only writers change the size, and we are the one
    // The begin and end calls stay outside m_lock: they emit signals, and a handler that reads the
    // list would block on the lock its own thread holds for writing.
    beginInsertRows(QModelIndex(), n, n);
    {
        QWriteLocker lock(&m_lock);
        m_rows.append(RowSlot{ QPointer<QObject>(o) });
        m_rowCount = int(m_rows.size());
    }
    // With four rows before the call, row 4 is announced and the count sent is 5. Handlers of this
    // signal already find the new row, while views learn of it from endInsertRows.
    emitCountChanged(n + 1);
    endInsertRows();
}

void DataObjectModel::appendFromSource(const std::shared_ptr<const DataObjectRowSource> &source, int first,
                                       int count)
{
    if (!source || count < 1)
        return;
    QMutexLocker writer(&m_writeMutex);
    {
        // Room for all at once: a load appends tens of thousands of rows.
        QWriteLocker lock(&m_lock);
        m_rows.reserve(m_rows.size() + count);
    }
    // -1 forces a lookup of the source on the first pass; later passes reuse the index found.
    int index = -1;
    // first 10 and count 3 append the entries 10, 11 and 12.
    for (int entry = first; entry < first + count; ++entry) {
        // Read anew on each pass, since a handler on this thread may have added or removed rows
        // during the last one.
        const int n = m_rows.size();
        beginInsertRows(QModelIndex(), n, n);
        {
            QWriteLocker lock(&m_lock);
            // Looked up again when a handler of the notifications emptied the list.
            if (index < 0 || index >= m_sources.size() || m_sources.at(index) != source) {
                // Shared pointers compare by address, so a source appended in several calls takes
                // one place in m_sources while the list is not emptied.
                index = int(m_sources.indexOf(source));
                if (index < 0) {
                    index = int(m_sources.size());
                    m_sources.append(source);
                }
            }
            m_rows.append(RowSlot{ QPointer<QObject>(), index, entry });
            m_rowCount = int(m_rows.size());
        }
        emitCountChanged(n + 1);
        endInsertRows();
    }
}

void DataObjectModel::insert(QObject *o, int i)
{
    if (!o)
        return;
    QMutexLocker writer(&m_writeMutex);
    const int n = m_rows.size();
    // n itself is allowed and appends. With three rows, 9 becomes 3 and -2 becomes 0.
    i = qBound(0, i, n);
    beginInsertRows(QModelIndex(), i, i);
    {
        QWriteLocker lock(&m_lock);
        m_rows.insert(i, RowSlot{ QPointer<QObject>(o) });
        m_rowCount = int(m_rows.size());
    }
    emitCountChanged(n + 1);
    endInsertRows();
}

void DataObjectModel::replace(QObject *o, int i)
{
    if (!o)
        return;
    QMutexLocker writer(&m_writeMutex);
    // The size can be read without m_lock here: it changes only under m_writeMutex, and makeRow
    // alters a slot but not the number of rows.
    if (i < 0 || i >= m_rows.size())
        return;
    {
        QWriteLocker lock(&m_lock);
        // The new slot has source -1, so a row that was not made yet drops its source entry and
        // will not be made later.
        m_rows[i] = RowSlot{ QPointer<QObject>(o) };
    }
    const QModelIndex changed = index(i, 0);
    emit dataChanged(changed, changed, { DataObjectRole });
}

void DataObjectModel::remove(int i)
{
    remove(i, true);
}

void DataObjectModel::remove(int i, bool deletion)
{
    Q_UNUSED(deletion)
    QMutexLocker writer(&m_writeMutex);
    const int n = m_rows.size();
    if (i < 0 || i >= n)
        return;
    beginRemoveRows(QModelIndex(), i, i);
    {
        QWriteLocker lock(&m_lock);
        m_rows.removeAt(i);
        m_rowCount = int(m_rows.size());
        // Slots refer to sources by position, so taking out a single source would shift the
        // others. They are released together once no slot is left.
        if (m_rows.isEmpty())
            m_sources.clear();
    }
    emitCountChanged(n - 1);
    endRemoveRows();
}

void DataObjectModel::clear()
{
    // Held across the whole loop so that no other writer adds rows meanwhile.
    QMutexLocker writer(&m_writeMutex);
    // remove takes m_writeMutex again, which works because it is recursive. The test is repeated
    // on each pass, so rows added by a handler are removed as well.
    while (!m_rows.isEmpty())
        remove(0);
}

bool DataObjectModel::exists(QObject *o) const
{
    return indexOf(o) >= 0;
}

int DataObjectModel::indexOf(QObject *o) const
{
    QReadLocker lock(&m_lock);
    for (int row = 0; row < m_rows.size(); ++row) {
        const RowSlot &r = m_rows.at(row);
        // A row not made yet holds no object, not even a deleted one.
        if (r.source < 0 && r.object.data() == o)
            return row;
    }
    return -1;
}

QObject *DataObjectModel::madeObject(int i) const
{
    QReadLocker lock(&m_lock);
    return i >= 0 && i < m_rows.size() ? m_rows.at(i).object.data() : nullptr;
}

std::optional<int> DataObjectModel::integerPropertyOf(int row, const char *name) const
{
    {
        // The read lock must end with this block: objectAt may go on to makeRow, which waits for
        // the write lock and would never get it while this thread still reads.
        QReadLocker lock(&m_lock);
        if (row < 0 || row >= m_rows.size())
            return std::nullopt;
        const RowSlot &r = m_rows.at(row);
        if (r.source >= 0) {
            // The test is on the optional and not on the number, so a held 0 counts as an answer.
            if (std::optional<int> held = m_sources.at(r.source)->integerProperty(r.entry, name))
                return held;
        }
    }
    // A made row, or a source that does not hold the property.
    if (QObject *o = objectAt(row))
        return o->property(name).toInt();
    return std::nullopt;
}

int DataObjectModel::rowOfIntegerProperty(const char *name, int value) const
{
    // The lock is taken per row, not for the whole scan. A row removed meanwhile gives an empty
    // optional, which equals no value.
    const int rows = count();
    for (int row = 0; row < rows; ++row) {
        if (integerPropertyOf(row, name) == value)
            return row;
    }
    return -1;
}

QObject *DataObjectModel::get(int i) const
{
    return objectAt(i);
}

QObject *DataObjectModel::at(int i) const
{
    return get(i);
}

int DataObjectModel::count() const
{
    return m_rowCount;
}

int DataObjectModel::length() const
{
    return count();
}

int DataObjectModel::currentIndex() const
{
    return m_currentIndex;
}

void DataObjectModel::setCurrentIndex(int currentIndex)
{
    // No signal for an unchanged value, so bindings that write the index back do not loop.
    if (m_currentIndex == currentIndex)
        return;
    m_currentIndex = currentIndex;
    emit currentIndexChanged(currentIndex);
}

int DataObjectModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return count();
}

QModelIndex DataObjectModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_rowCount)
        return QModelIndex();
    return createIndex(row, column);
}

QVariant DataObjectModel::data(const QModelIndex &index, int role) const
{
    // An index of a proxy model is refused here; it has to be mapped to this model first.
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return QVariant();
    // Other roles are the subclasses': a row not made yet is not made for them.
    switch (role) {
    case DataObjectRole:
    case CustomerNameRole:
    case LocationRole:
    case InspectionDateRole:
    case InspectionSerialRole:
        break;
    default:
        return QVariant();
    }
    if (role != DataObjectRole) {
        // A row not made yet whose source holds the role: a view that sorts
        // thousands of rows by name makes none of their objects.
        QReadLocker lock(&m_lock);
        // The index may be older than the list, as rows can have gone since it was created.
        if (index.row() >= m_rows.size())
            return QVariant();
        const RowSlot &r = m_rows.at(index.row());
        if (r.source >= 0) {
            if (std::optional<QVariant> held = m_sources.at(r.source)->roleData(r.entry, role))
                return *held;
        }
    }
    // Tells a missing row, which gives an invalid value, from an existing row without an object,
    // for which DataObjectRole gives a null pointer.
    bool inRange = false;
    QObject *object = objectAt(index.row(), &inRange);
    if (!inRange)
        return QVariant();

    // qobject_cast gives null both for a null object and for one of another type, so both end in
    // an invalid value for the text and date roles.
    switch (role) {
    case DataObjectRole:
        return QVariant::fromValue(object);
    case CustomerNameRole:
        if (const auto *contact = qobject_cast<const ContactType *>(object)) {
            return joinedWithBlanks({ contact->contactName(), contact->firstName(), contact->lastName(),
                                      contact->postCode(), contact->city(), contact->companyNo(),
                                      contact->contactNo() });
        }
        return QVariant();
    case LocationRole:
        if (const auto *location = qobject_cast<const MeasLocationType *>(object)) {
            return joinedWithBlanks({ location->building(), location->floor(), location->apartment(),
                                      location->room() });
        }
        return QVariant();
    case InspectionDateRole:
        if (const auto *inspection = qobject_cast<const InspectionType *>(object))
            return inspection->inspectionDate();
        return QVariant();
    case InspectionSerialRole:
        if (const auto *inspection = qobject_cast<const InspectionType *>(object)) {
            // Type "Check", key 42 and serial "S7" give "Check 42 S7".
            return joinedWithBlanks({ inspection->inspectionType(), QString::number(inspection->customerKey()),
                                      inspection->objectSerial1() });
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DataObjectModel::roleNames() const
{
    return roleTable();
}

QObject *DataObjectModel::objectAt(int row, bool *inRange) const
{
    {
        QReadLocker lock(&m_lock);
        const bool valid = row >= 0 && row < m_rows.size();
        if (inRange)
            *inRange = valid;
        if (!valid)
            return nullptr;
        const RowSlot &r = m_rows.at(row);
        if (r.source < 0)
            return r.object.data();
    }
    // Called after the read lock is released, since a QReadWriteLock cannot be raised from reading
    // to writing.
    return makeRow(row);
}

QObject *DataObjectModel::makeRow(int row) const
{
    // Held while the source builds the object, so two readers cannot make the same row twice.
    // makeObject must therefore not call back into this model's locking methods.
    QWriteLocker lock(&m_lock);
    // Another reader may have made it meanwhile, or a writer removed it.
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    RowSlot &r = m_rows[row];
    if (r.source < 0)
        return r.object.data();
    QObject *object = m_sources.at(r.source)->makeObject(r.entry);
    if (object) {
        // Owned by the model like a loaded row, so QML never collects it; made
        // in the caller's thread, it is first handed to the model's.
        if (object->thread() != thread())
            object->moveToThread(thread());
        // The parent is set after the move, because Qt does not move an object that has a parent
        // and refuses a parent living in another thread.
        object->setParent(const_cast<DataObjectModel *>(this));
    }
    // The row counts as made even when the source returned null: it then reads as null and the
    // source is not asked again.
    r.object = object;
    r.source = -1;
    r.entry = -1;
    return object;
}

void DataObjectModel::emitCountChanged(int count)
{
    // count and length are two properties for one number, so each needs its own signal for QML
    // bindings to update.
    emit countChanged(count);
    emit lengthChanged(count);
}

} // namespace Tamvorin
