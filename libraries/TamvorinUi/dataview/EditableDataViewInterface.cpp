/*
 * Lets rows be corrected and keeps the corrections until they are saved or discarded. One hash
 * holds the rows in edit, the other the committed but unsaved ones, both under the same item key.
 * Edits arrive through the indexed slots or through the rows' own signals, and both paths update
 * the same hashes. Saving passes the texts to the provider, whose dataChanged comes back queued
 * into onDataChanged; that refills the rows and lays the unsaved texts over them again.
 */
#include "EditableDataViewInterface.h"

#include "DataViewData.h"

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

EditableDataViewInterface::EditableDataViewInterface(QObject *parent)
    : DataViewInterfaceBase(parent)
{
}

// --- provider and statistics ------------------------------------------------------

void EditableDataViewInterface::setDataProvider(Tamvorin::DataProvider *provider)
{
    if (dataProvider())
        disconnect(m_dataChangedLink);
    setDataProviderPointer(provider);
    if (!provider)
        return;
    // Queued: the rebuild caused by a save runs after the caller's event is done.
    m_dataChangedLink = connect(provider, &Tamvorin::DataProvider::dataChanged, this,
                                &EditableDataViewInterface::onDataChanged, Qt::QueuedConnection);
    // Called directly because the link reports only later changes. Unsaved corrections go through
    // the same carry-over as on a normal update, so they also reach rows with the same entity ids
    // from a new provider.
    onDataChanged(provider->displayData());
}

QString EditableDataViewInterface::minimumText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    // Without a provider the statistic stays an empty text, and the visibility methods below
    // answer false.
    return provider ? provider->minimumValueText(entity) : QString();
}

QString EditableDataViewInterface::maximumText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider ? provider->maximumValueText(entity) : QString();
}

QString EditableDataViewInterface::averageText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider ? provider->averageValueText(entity) : QString();
}

bool EditableDataViewInterface::isMinimumVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isMinimumVisible(index);
}

bool EditableDataViewInterface::isMaximumVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isMaximumVisible(index);
}

bool EditableDataViewInterface::isAverageVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isAverageVisible(index);
}

// --- rows -------------------------------------------------------------------------

EditableDataViewInterface::Position EditableDataViewInterface::positionOf(const DataViewData *row) const
{
    // Searches the current lists, so the answer is right after a rebuild too. A row that is no
    // longer in them, such as one waiting for deletion, gets the invalid position -1, -1.
    const QVariantList groups = groupDataInputList();
    for (int g = 0; g < groups.size(); ++g) {
        const QVariantList items = groups.at(g).toList();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).value<QObject *>() == row)
                return {g, i};
        }
    }
    return {};
}

QString EditableDataViewInterface::itemKey(const DataViewData *row, int groupIndex, int itemIndex) const
{
    // The id "-1" marks a row without entity. Such a row in group 2 at item 0 gets the key "2_0",
    // which holds only as long as the layout does.
    if (row && row->entityId() != QLatin1String("-1"))
        return row->entityId();
    return QStringLiteral("%1_%2").arg(groupIndex).arg(itemIndex);
}

DataViewData *EditableDataViewInterface::rowForKey(const QString &key) const
{
    const QList<DataViewData *> all = rows();
    for (DataViewData *row : all) {
        // Compares entity ids only. A row keyed by position carries the id "-1", so looking up
        // "2_0" does not lead back to it, and callers must expect null.
        if (row->entityId() == key)
            return row;
    }
    return nullptr;
}

void EditableDataViewInterface::updateUnsavedChanges()
{
    m_hasUnsavedChanges = !m_modifiedItems.isEmpty();
    emit hasUnsavedChangesChanged(m_hasUnsavedChanges);
}

void EditableDataViewInterface::applyEditMode(bool on)
{
    const QList<DataViewData *> all = rows();
    for (DataViewData *row : all) {
        // updateFromData runs this again after each refill, and reused rows still carry their
        // links. Without cutting them first, one commit would be handled twice.
        if (on) {
            // Only this view's links are renewed; QML's own bindings to the row stay.
            disconnect(row, nullptr, this, nullptr);
            // The direct connection runs the handler inside the row's emit, so the hashes are up
            // to date when that emit returns.
            connect(row, &DataViewData::editStarted, this, [this, row]() { onRowEditStarted(row); },
                    Qt::DirectConnection);
            connect(row, &DataViewData::editCancelled, this, [this, row]() { onRowEditCancelled(row); },
                    Qt::DirectConnection);
            connect(row, &DataViewData::editCommitted, this, [this, row]() { onRowEditCommitted(row); },
                    Qt::DirectConnection);
            if (row->valueEditable() || row->titleEditable()) {
                row->setEditable(true);
                continue;
            }
        }
        // Reached when edit mode goes off, and also when it is on for a row with neither title nor
        // value editable.
        row->setEditable(false);
        if (!on && row->inEditMode())
            row->setInEditMode(false);
    }
    // The rows announce their own changes: the fields showing them stay.
}

void EditableDataViewInterface::onRowEditStarted(DataViewData *row)
{
    // A replaced row lives on until the event loop deletes it and may still signal; its invalid
    // position keeps it out of the hashes.
    const Position position = positionOf(row);
    if (!position.isValid())
        return;
    const QString key = itemKey(row, position.group, position.item);
    if (!m_editingItems.contains(key))
        m_editingItems.insert(key, row);
    emit editStarted(position.group, position.item);
}

void EditableDataViewInterface::onRowEditCommitted(DataViewData *row)
{
    const Position position = positionOf(row);
    if (!position.isValid())
        return;
    const QString key = itemKey(row, position.group, position.item);
    // Both hashes are settled before anything is signalled, because the unsaved flag is computed
    // from m_modifiedItems and receivers may ask for the keys.
    m_modifiedItems.insert(key, row);
    m_editingItems.remove(key);
    updateUnsavedChanges();
    emit editCommitted(position.group, position.item);
}

void EditableDataViewInterface::onRowEditCancelled(DataViewData *row)
{
    const Position position = positionOf(row);
    if (!position.isValid())
        return;
    const QString key = itemKey(row, position.group, position.item);
    // A cancel also drops an earlier commit of the same row that was not saved yet.
    m_modifiedItems.remove(key);
    m_editingItems.remove(key);
    updateUnsavedChanges();
    emit editCancelled(position.group, position.item);
}

// --- edit mode and hold -----------------------------------------------------------

void EditableDataViewInterface::setIsEditable(bool isEditable)
{
    if (m_isEditable == isEditable)
        return;
    m_isEditable = isEditable;
    // Hold and rows are switched before isEditableChanged, so its receivers find the new state in
    // place.
    setHold(isEditable);
    applyEditMode(isEditable);
    emit isEditableChanged(isEditable);
}

void EditableDataViewInterface::setHold(bool hold)
{
    storeHold(hold);
    const QList<DataViewData *> all = rows();
    for (DataViewData *row : all)
        row->setHold(hold);
}

void EditableDataViewInterface::updateFromData(Tamvorin::MeasurementEntityMultiMap data)
{
    // The base may have made new rows, which have neither links to this view nor the editable flag
    // from it; edit mode is therefore applied again after the fill.
    DataViewInterfaceBase::updateFromData(data);
    if (m_isEditable)
        applyEditMode(true);
}

// --- editing ----------------------------------------------------------------------

bool EditableDataViewInterface::startEditItem(int groupIndex, int itemIndex)
{
    if (!m_isEditable)
        return false;
    DataViewData *row = rowAt(groupIndex, itemIndex);
    if (!row || row->inEditMode())
        return false;
    row->startEdit();
    const QString key = itemKey(row, groupIndex, itemIndex);
    // The row's own signal may already have entered this key through onRowEditStarted.
    if (!m_editingItems.contains(key))
        m_editingItems.insert(key, row);
    emit editStarted(groupIndex, itemIndex);
    return true;
}

bool EditableDataViewInterface::commitEditItem(int groupIndex, int itemIndex, QString newTitle, QString newValue)
{
    DataViewData *row = rowAt(groupIndex, itemIndex);
    if (!row || !row->editable())
        return false;
    // Trimming serves the check only: "  " is refused, while " Flow " is passed to the row with
    // its spaces.
    if (newTitle.trimmed().isEmpty()) {
        emit backendSyncFailed(titleEmptyError());
        return false;
    }
    const QString key = itemKey(row, groupIndex, itemIndex);
    // A commit without a preceding start opens the edit here, before the new texts are written to
    // the row.
    if (!row->inEditMode()) {
        row->startEdit();
        if (!m_editingItems.contains(key))
            m_editingItems.insert(key, row);
    }
    row->setTitle(newTitle);
    row->setValuetext(newValue);
    row->commitEdit();

    // The row's handler uses the same key, so a second insert replaces the entry and the row
    // counts once.
    m_modifiedItems.insert(key, row);
    m_editingItems.remove(key);
    updateUnsavedChanges();
    emit editCommitted(groupIndex, itemIndex);
    return true;
}

void EditableDataViewInterface::cancelEditItem(int groupIndex, int itemIndex)
{
    DataViewData *row = rowAt(groupIndex, itemIndex);
    if (!row || !row->inEditMode())
        return;
    row->cancelEdit();
    const QString key = itemKey(row, groupIndex, itemIndex);
    m_editingItems.remove(key);
    m_modifiedItems.remove(key);
    updateUnsavedChanges();
    emit editCancelled(groupIndex, itemIndex);
}

void EditableDataViewInterface::cancelAllEdits()
{
    // Works on a copy of the keys, since cancelEditItem removes entries from m_editingItems during
    // the loop.
    const QStringList keys = m_editingItems.keys();
    for (const QString &key : keys) {
        DataViewData *row = rowForKey(key);
        if (!row)
            continue;
        const Position position = positionOf(row);
        if (!position.isValid())
            continue;
        DataViewData *atPosition = rowAt(position.group, position.item);
        if (!atPosition || !atPosition->inEditMode())
            continue;
        cancelEditItem(position.group, position.item);
    }
    // Drops the keys for which the loop cancelled nothing, and the committed corrections as well.
    m_editingItems.clear();
    m_modifiedItems.clear();
    m_hasUnsavedChanges = false;
    emit hasUnsavedChangesChanged(false);
}

bool EditableDataViewInterface::validateItemEdit(QString title, QString value)
{
    // Only the title decides; an empty value is accepted.
    Q_UNUSED(value)
    return !title.trimmed().isEmpty();
}

QString EditableDataViewInterface::getValidationError(QString title, QString value)
{
    return validateItemEdit(title, value) ? QString() : titleEmptyError();
}

// --- saving and discarding --------------------------------------------------------

bool EditableDataViewInterface::syncToProvider()
{
    Tamvorin::DataProvider *provider = dataProvider();
    // A missing provider counts as failure even when there is nothing to hand over; with a
    // provider, an empty hash is success.
    if (!provider)
        return false;
    if (m_modifiedItems.isEmpty())
        return true;
    Tamvorin::UserEditHash edits;
    for (auto it = m_modifiedItems.cbegin(); it != m_modifiedItems.cend(); ++it) {
        // The hash does not keep rows alive, so the pointer is null once a row has been deleted.
        const DataViewData *row = it.value();
        if (!row)
            continue;
        // The provider applies only non-empty texts, so a part that may not be
        // edited is never changed.
        edits.insert(it.key(), {row->titleEditable() ? row->title() : QString(),
                                row->valueEditable() ? row->valuetext() : QString()});
    }
    provider->applyUserEdits(edits);
    return true;
}

bool EditableDataViewInterface::saveChanges()
{
    if (!m_hasUnsavedChanges)
        return true;
    // On failure the hashes and the flag stay as they are, so the save can be tried again.
    if (!syncToProvider()) {
        emit backendSyncFailed(saveFailedError());
        return false;
    }
    // A dataChanged emitted while the edits are applied is still queued here. With the hashes
    // empty by the time it arrives, onDataChanged does not take saved corrections for unsaved
    // ones.
    m_editingItems.clear();
    m_modifiedItems.clear();
    m_hasUnsavedChanges = false;
    emit hasUnsavedChangesChanged(false);
    emit dataChangesSaved();
    return true;
}

void EditableDataViewInterface::discardChanges()
{
    // Snapshots: a wired row's cancel removes its key from both hashes.
    const RowHash editing = m_editingItems;
    for (const QPointer<DataViewData> &row : editing) {
        if (row)
            row->cancelEdit();
    }
    const RowHash modified = m_modifiedItems;
    for (auto it = modified.cbegin(); it != modified.cend(); ++it) {
        // A row in both hashes was already cancelled by the first loop.
        if (editing.contains(it.key()) || !it.value())
            continue;
        DataViewData *row = it.value();
        row->cancelEdit();
        // A committed row is out of edit mode; show its delivered texts again.
        if (!row->inEditMode() && !row->originalTitle().isEmpty()) {
            row->setTitle(row->originalTitle());
            row->setValuetext(row->originalValuetext());
        }
    }
    m_editingItems.clear();
    m_modifiedItems.clear();
    m_hasUnsavedChanges = false;
    // Corrections saved earlier live in the provider and stay: discarding
    // concerns only what was not saved.
    emit hasUnsavedChangesChanged(false);
    emit dataChangesDiscarded();
    // Refills the rows from the provider after the hashes are empty, so no discarded text is
    // carried over. Receivers of dataChangesDiscarded run before this refill if connected
    // directly.
    if (Tamvorin::DataProvider *provider = dataProvider())
        updateFromData(provider->displayData());
}

void EditableDataViewInterface::onDataChanged(Tamvorin::MeasurementEntityMultiMap data)
{
    // Texts are copied, not just rows, because the refill may overwrite the same row objects. If
    // the user committed "3.5" and the new data says "3.7", the row is filled with "3.7" and then
    // set back to "3.5".
    QHash<QString, QPair<QString, QString>> remembered;
    for (auto it = m_modifiedItems.cbegin(); it != m_modifiedItems.cend(); ++it) {
        if (it.value())
            remembered.insert(it.key(), {it.value()->title(), it.value()->valuetext()});
    }
    // Open edits are not remembered, only committed corrections.
    m_editingItems.clear();
    m_modifiedItems.clear();

    updateFromData(data);

    if (remembered.isEmpty())
        return;
    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it) {
        DataViewData *row = rowForKey(it.key());
        // A correction whose entity is absent from the new data ends here, as does one keyed by
        // position.
        if (!row)
            continue;
        row->setTitle(it.value().first);
        row->setValuetext(it.value().second);
        m_modifiedItems.insert(it.key(), row);
    }
    // If no row was found again, the hash is empty and the flag turns false.
    updateUnsavedChanges();
}

} // namespace TamvorinUi
