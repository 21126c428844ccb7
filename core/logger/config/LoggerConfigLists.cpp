/*
 * Implements the lists behind the logger configuration, all built on one base that ties the
 * lifetime of row objects to their presence in the list. The base adopts objects without a parent
 * as rows come in and deletes its own objects once their rows have gone. Two lists fill themselves
 * from a description table that they only point to: one with sensor types, the other with the
 * values of one type. The value list also listens to its rows, so that a change of unit reaches
 * dependent values and the display text. The remaining lists add only typed access to a row.
 */
#include "LoggerConfigLists.h"

#include <QDir>

namespace Tamvorin {

// --- Owning list -------------------------------------------------------------

LoggerConfigOwningList::LoggerConfigOwningList(QObject *parent)
    : DataObjectModel(parent)
{
    // Adoption hangs on the insertion signal, so a plain append is enough to hand an object
    // without a parent to the list.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { adoptRows(first, last); });
    // The objects can be read from their rows only before the removal, but may be released only
    // after it, so they are noted here in between. The guarded pointers become null if an object
    // is destroyed in the meantime.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            m_leaving.append(objectAt(row));
    });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        // Empties the member before anything is released, so the next removal starts with a fresh
        // list.
        const auto leaving = std::exchange(m_leaving, {});
        for (const QPointer<QObject> &object : leaving)
            releaseRow(object);
    });
}

// On a null object or a row out of range nothing happens, and the caller still has to look after
// the object it passed.
void LoggerConfigOwningList::replaceOwned(QObject *o, int i)
{
    if (!o)
        return;
    bool inRange = false;
    // A null result alone could also mean a row that holds no object, so the separate flag tells
    // whether the row exists.
    QObject *previous = objectAt(i, &inRange);
    if (!inRange)
        return;
    // The new object has to be in place first: releaseRow spares any object still found in the
    // list, so released earlier the old one would never be deleted.
    replace(o, i);
    adoptRows(i, i);
    if (previous != o)
        releaseRow(previous);
}

// Null is accepted, as a guarded pointer may have been cleared. Objects with another parent are
// left alone, and deletion waits for the event loop because views or running slots may still use
// the object.
void LoggerConfigOwningList::releaseRow(QObject *o)
{
    // An object listed twice stays until its last row has gone.
    if (o && o->parent() == this && indexOf(o) < 0)
        o->deleteLater();
}

// An object that already has a parent keeps it, and releaseRow will therefore not delete it.
void LoggerConfigOwningList::adoptRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        QObject *object = objectAt(row);
        if (object && !object->parent())
            object->setParent(this);
    }
}

// --- Sensor-module types -----------------------------------------------------

LoggerConfigAvailableQorbsSens::LoggerConfigAvailableQorbsSens(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

// Only the pointer to the table is kept, so the table has to exist for as long as the list may use
// it. With null, loading does nothing.
LoggerConfigAvailableQorbsSens::LoggerConfigAvailableQorbsSens(const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions,
                                                               QObject *parent)
    : LoggerConfigOwningList(parent)
    , m_descriptions(qorbsSensorTypeDescriptions)
{
}

// Meant for an empty list: unlike the loading of values it does not clear first, so a second call
// would add the types again.
void LoggerConfigAvailableQorbsSens::loadAvailableQorbsSens()
{
    if (!m_descriptions)
        return;
    // The icon set decides which modules are offered.
    const QStringList icons = QDir(QString::fromLatin1(IconFolder)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QorbsSensorTypeDescription &description : *m_descriptions) {
        auto *type = new AvailableQorbsSensType(description, this);
        const QString code = type->moduleCode();
        QString icon;
        // Every file name contains the empty string, so without this test a type with no module
        // code would get the first icon found.
        if (!code.isEmpty()) {
            for (const QString &file : icons) {
                if (file.contains(code)) {
                    icon = file;
                    break;
                }
            }
        }
        if (icon.isEmpty()) {
            // The object was never a row, so no view can know it and it can be deleted at once.
            delete type;
            continue;
        }
        type->setQorbsSensIcon(icon);
        append(type);
    }
}

QVariant LoggerConfigAvailableQorbsSens::data(const QModelIndex &index, int role) const
{
    if (role != QorbsSensorDataTypeRole)
        return DataObjectModel::data(index, role);
    // Row numbers mean something only for this list's own indexes, so an index of another model,
    // such as a proxy, is refused.
    if (index.row() < 0 || index.model() != this)
        return QVariant();
    const auto *type = qobject_cast<const AvailableQorbsSensType *>(objectAt(index.row()));
    if (!type)
        return QVariant();
    return type->qorbsSensName() + QLatin1Char(' ') + type->m6150QorbsSensAppName();
}

// --- Values of one type ------------------------------------------------------

LoggerConfigAvailableQorbsSensorData::LoggerConfigAvailableQorbsSensorData(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

LoggerConfigAvailableQorbsSensorData::LoggerConfigAvailableQorbsSensorData(
        const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions, QObject *parent)
    : LoggerConfigOwningList(parent)
    , m_descriptions(qorbsSensorTypeDescriptions)
{
}

// Fills the list in two passes: first each described value, then the exceptions of single types,
// which are easier to find by name once the rows exist.
void LoggerConfigAvailableQorbsSensorData::loadAvailableQorbsSensorData(const QString &qorbsTypeId)
{
    clear();
    if (!m_descriptions)
        return;
    const QorbsSensorTypeDescription type = m_descriptions->value(qorbsTypeId);
    for (int index = 0; index < QorbsSensorTypeDescription::ValueIndexCount; ++index) {
        for (int sub = 0; sub < QorbsSensorTypeDescription::SubIndexCount; ++sub) {
            const QorbsSensorValueDescription description = type.valueDescription(index, sub);
            if (description.data1Id <= 0)
                continue;
            auto *value = new AvailableQorbsSensorDataType(description, qorbsTypeId, this);
            // The pair is stored in the row because skipped and removed values shift the row
            // numbers. If (0,1) has no id, (1,0) may be row 1 but is still found by its pair.
            value->setValueIndex(index);
            value->setValueSubIndex(sub);
            // The first connection carries a unit choice over to the dependent value, the second
            // refreshes the display text.
            connect(value, &AvailableQorbsSensorDataType::unitSelectionIndexChanged, this,
                    &LoggerConfigAvailableQorbsSensorData::onUnitSelectionIndexChanged);
            connect(value, &AvailableQorbsSensorDataType::sensorQuantitySelectedUnitChanged, this,
                    &LoggerConfigAvailableQorbsSensorData::onSelectedUnitChanged);
            append(value);
        }
    }

    // Values the loggers of these modules cannot record, and values whose
    // unit follows another value of the same module.
    const QString barometer = translatedQuantityName("Barometer");
    const QString temperature2 = translatedQuantityName("Temperature 2");
    const QString dewPoint = translatedQuantityName("Dew point");
    // Runs backwards because a removal moves the later rows up: after row 3 is removed the old row
    // 4 is the new row 3, and it has been checked already.
    for (int row = count() - 1; row >= 0; --row) {
        AvailableQorbsSensorDataType *value = valueAt(row);
        if (!value)
            continue;
        const QString name = value->sensorQuantityName();
        const bool noBarometer = qorbsTypeId == QLatin1String("333") || qorbsTypeId == QLatin1String("335")
                || qorbsTypeId == QLatin1String("410");
        // Type "410" loses both its barometer and "Temperature 2", the types "333" and "335" only
        // the barometer. Names are compared in translated form, so both sides have to come from
        // the same translation.
        if ((noBarometer && name == barometer) || (qorbsTypeId == QLatin1String("410") && name == temperature2)) {
            remove(row);
        } else if ((qorbsTypeId == QLatin1String("211") && name == temperature2)
                   || (qorbsTypeId == QLatin1String("280") && name == dewPoint)) {
            // The row stays, but its own unit list is hidden, as onUnitSelectionIndexChanged sets
            // its unit from the leading value.
            value->setAllowedUnitListVisible(false);
        }
    }
    if (count() > 0)
        setCurrentIndex(0);
}

AvailableQorbsSensorDataType *LoggerConfigAvailableQorbsSensorData::valueAt(int i) const
{
    return qobject_cast<AvailableQorbsSensorDataType *>(objectAt(i));
}

QVariant LoggerConfigAvailableQorbsSensorData::data(const QModelIndex &index, int role) const
{
    if (role != QorbsSensorDataTypeRole)
        return DataObjectModel::data(index, role);
    if (index.row() < 0 || index.model() != this)
        return QVariant();
    const AvailableQorbsSensorDataType *value = valueAt(index.row());
    if (!value)
        return QVariant();
    return value->sensorQuantityName() + QLatin1String(" [") + value->sensorQuantitySelectedUnit() + QLatin1Char(']');
}

// In type "211", choosing unit index 2 for "Temperature 1" sets index 2 on "Temperature 2" as
// well. The index is copied and not the unit, so both values need their units in the same order. A
// signal sent by the follower ends at the name test, so the two do not call each other in circles.
void LoggerConfigAvailableQorbsSensorData::onUnitSelectionIndexChanged(int unitIndex, const QString &measurementQuantityName,
                                                                       const QString &qorbsTypeId)
{
    const bool vt14 = qorbsTypeId == QLatin1String("211");
    const bool fy83 = qorbsTypeId == QLatin1String("280");
    if (!vt14 && !fy83)
        return;
    const QString leader = translatedQuantityName(vt14 ? "Temperature 1" : "Temperature");
    const QString follower = translatedQuantityName(vt14 ? "Temperature 2" : "Dew point");
    if (measurementQuantityName != leader)
        return;
    for (int row = count() - 1; row >= 0; --row) {
        AvailableQorbsSensorDataType *value = valueAt(row);
        if (value && value->qorbsTypeId() == qorbsTypeId && value->sensorQuantityName() == follower)
            value->setCurrentUnitIndex(unitIndex);
    }
}

// Finds the row through sender(), so it works only when called by a signal of a row object. A
// value no longer in the list has no row and is ignored.
void LoggerConfigAvailableQorbsSensorData::onSelectedUnitChanged()
{
    // The display text carries the unit, so views and the sorted list follow it.
    const int row = indexOf(sender());
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, { QorbsSensorDataTypeRole });
}

// --- Typed lists -------------------------------------------------------------

LoggerConfigAlertTriggerData::LoggerConfigAlertTriggerData(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

// Gives null when the row holds no object of this class; the other typed lists do the same, so
// callers have to test the result.
LoggerConfigAlertTriggerType *LoggerConfigAlertTriggerData::get(int i) const
{
    return qobject_cast<LoggerConfigAlertTriggerType *>(objectAt(i));
}

LoggerConfigStartTriggerData::LoggerConfigStartTriggerData(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

LoggerConfigStartTriggerType *LoggerConfigStartTriggerData::get(int i) const
{
    return qobject_cast<LoggerConfigStartTriggerType *>(objectAt(i));
}

LoggerConfigStopTriggerData::LoggerConfigStopTriggerData(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

LoggerConfigStopTriggerType *LoggerConfigStopTriggerData::get(int i) const
{
    return qobject_cast<LoggerConfigStopTriggerType *>(objectAt(i));
}

LoggerConfigData::LoggerConfigData(QObject *parent)
    : LoggerConfigOwningList(parent)
{
}

LoggerConfigDataType *LoggerConfigData::get(int i) const
{
    return qobject_cast<LoggerConfigDataType *>(objectAt(i));
}

} // namespace Tamvorin
