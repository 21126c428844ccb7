/*
 * Follows an analyser's memory card from detection to edited database. Showing the applet starts
 * storage detection, the reported storage path becomes the database path, and setting that path
 * reads the entries and puts them behind a sorted filter view. An edit takes a row of that view,
 * maps it to the list, changes the list in memory and then writes it through writeOrUndo, which
 * takes the change back on failure. The export builds its records first and replaces the database
 * in one call. m_deviceCustomerDbPath ties these together: while it is empty, no storage is
 * attached and nothing is written.
 */
#include "CustomerDbSkarvethAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"

#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVariant>

namespace TamvorinUi {

// The view and the parser must exist before the signals are connected, because the connected slots
// use them without a null check.
CustomerDbSkarvethAppletController::CustomerDbSkarvethAppletController(QObject *parent)
    : AppletControllerM6150(true, parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_parser = new Tamvorin::LoggedDataParserM6150;
    setLoggedDataParser(m_parser);

    // One view for the controller's life: QML keeps it, only its source changes.
    m_filteredDeviceDatabaseEntryList = new Tamvorin::FilterProxyModel(this);
    m_filteredDeviceDatabaseEntryList->setSortRole(Tamvorin::DataObjectModel::DataObjectStringRole);
    m_filteredDeviceDatabaseEntryList->setFilterRole(Tamvorin::DataObjectModel::DataObjectStringRole);
    m_filteredDeviceDatabaseEntryList->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filteredDeviceDatabaseEntryList->setSortCaseSensitivity(Qt::CaseInsensitive);

    connect(this, &AppletControllerBase::isVisibleChanged, this,
            &CustomerDbSkarvethAppletController::onIsVisibleChanged);
    connect(m_parser, &Tamvorin::LoggedDataParserM6150::storagePathChanged, this,
            &CustomerDbSkarvethAppletController::onStoragePathChanged);
    connect(&m_deviceMemory, &Tamvorin::DeviceMemory::deviceDatabaseEntryListChanged, this,
            &CustomerDbSkarvethAppletController::onEntryListReplaced);

    const ControllerSettingsGroup settings(settingsGroupName());
    // Two stored forms are accepted: a value that converts to QList<int>, or else a list whose
    // elements are converted one by one, the form setSelectedTagConfiguration writes.
    const QVariant stored = settings.value(QLatin1String(KeySelectedTagConfiguration));
    QList<int> configuration = defaultTagConfiguration();
    if (stored.isValid()) {
        QList<int> values = stored.value<QList<int>>();
        if (values.isEmpty()) {
            const QVariantList list = stored.toList();
            for (const QVariant &value : list)
                values.append(value.toInt());
        }
        // A list of any other length is dropped for the default, so seven stored numbers give 0 to
        // 7 again.
        if (values.size() == EntryFieldCount)
            configuration = values;
    }
    // Going through the setter also saves the result, so a missing or dropped setting is replaced
    // by the default at once.
    setSelectedTagConfiguration(configuration);
}

// Members are destroyed before QObject deletes its children, so m_deviceMemory goes before the
// view. Detaching the view here keeps it from holding on to a list obtained from that member.
CustomerDbSkarvethAppletController::~CustomerDbSkarvethAppletController()
{
    m_filteredDeviceDatabaseEntryList->setSourceModel(nullptr);
}

Tamvorin::LoggedDataParserM6150 *CustomerDbSkarvethAppletController::parser() const
{
    return m_parser;
}

// The order follows the configuration, not the customer's values. With 14 values, { 3, 20, 0 }
// gives value 3 and then value 0; the 20 leaves no gap, so later texts move up and a caller must
// check the size before using positions.
QStringList CustomerDbSkarvethAppletController::entryTexts(const QStringList &customerValues,
                                                           const QList<int> &configuration)
{
    QStringList texts;
    for (int index : configuration) {
        if (index >= 0 && index < CustomerValueCount && index < customerValues.size())
            texts.append(customerValues.at(index));
    }
    return texts;
}

// Asks the file system on each call. Nothing signals a folder that appears later, which is why
// createNewDatabase emits deviceCustomerDbPathChanged itself.
bool CustomerDbSkarvethAppletController::databaseFolderExists() const
{
    return !m_deviceCustomerDbPath.isEmpty() && QFileInfo(m_deviceCustomerDbPath).isDir();
}

// --- properties ---------------------------------------------------------------------

void CustomerDbSkarvethAppletController::setDeviceDatabaseEntryList(Tamvorin::DeviceDatabaseEntryList *list)
{
    // The same pointer gives no signals, even when the entries in the list have changed;
    // writeOrUndo announces that case itself.
    if (m_deviceDatabaseEntryList == list)
        return;
    m_deviceDatabaseEntryList = list;
    emit deviceDatabaseEntryListChanged();
    m_filteredDeviceDatabaseEntryList->setSourceModel(list);
    m_filteredDeviceDatabaseEntryList->sort(0, Qt::AscendingOrder);
    emit filteredDeviceDatabaseEntryListChanged();
}

void CustomerDbSkarvethAppletController::setFilteredDeviceDatabaseEntryList(Tamvorin::FilterProxyModel *list)
{
    // Null is refused because the destructor and setDeviceDatabaseEntryList use the pointer
    // unchecked.
    if (m_filteredDeviceDatabaseEntryList == list || !list)
        return;
    m_filteredDeviceDatabaseEntryList = list;
    emit filteredDeviceDatabaseEntryListChanged();
}

void CustomerDbSkarvethAppletController::onEntryListReplaced(Tamvorin::DeviceDatabaseEntryList *list)
{
    // Only while a database is open: a read replaces the list the view shows.
    if (!m_deviceCustomerDbPath.isEmpty())
        setDeviceDatabaseEntryList(list);
}

void CustomerDbSkarvethAppletController::setDeviceCustomerDbPath(const QString &path)
{
    if (path == m_deviceCustomerDbPath)
        return;
    // Assigned before the read, since onEntryListReplaced ignores any list that arrives while the
    // path is empty.
    m_deviceCustomerDbPath = path;
    Tamvorin::DeviceDatabaseEntryList *list = nullptr;
    // For an empty path nothing is read and the list stays null, which empties the view.
    if (!path.isEmpty()) {
        m_deviceMemory.readDeviceDatabase(path);
        list = m_deviceMemory.deviceDatabaseEntryList();
        if (!m_deviceMemory.errorString().isEmpty())
            emit errorOccured(m_deviceMemory.errorString());
    }
    setDeviceDatabaseEntryList(list);
    emit deviceCustomerDbPathChanged();
}

void CustomerDbSkarvethAppletController::setSelectedTagConfiguration(const QList<int> &configuration)
{
    // A plain list of numbers: the settings file reads it back before any
    // type of ours is known (a QList<int> would need its type registered first).
    QVariantList stored;
    for (int value : configuration)
        stored.append(value);
    ControllerSettingsGroup settings(settingsGroupName());
    settings.setValue(QLatin1String(KeySelectedTagConfiguration), stored);
    m_selectedTagConfiguration = configuration;
    emit selectedTagConfigurationChanged();
}

// Changes a copy and hands it to the setter, so a single element is saved and signalled like a
// whole configuration. Position 0 is the entry name: position 0 with value index 3 turns { 0, 1,
// 2, ... } into { 3, 1, 2, ... }, and value 3 then names the entries.
void CustomerDbSkarvethAppletController::setTagConfigurationElement(int position, int valueIndex)
{
    if (position < 0 || position >= m_selectedTagConfiguration.size())
        return;
    QList<int> configuration = m_selectedTagConfiguration;
    configuration[position] = valueIndex;
    setSelectedTagConfiguration(configuration);
}

// --- storage ------------------------------------------------------------------------

void CustomerDbSkarvethAppletController::onStoragePathChanged(const QString &path)
{
    if (path.isEmpty()) {
        setDeviceCustomerDbPath(QString());
        return;
    }
    // Both "E:" and "E:/" become "E:/MEMORY", so the two spellings count as the same path and
    // cause no second read.
    setDeviceCustomerDbPath((path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'))
                            + QLatin1String(MemoryFolderName));
}

void CustomerDbSkarvethAppletController::onIsVisibleChanged(bool isVisible)
{
    if (isVisible) {
        // Nothing is loaded yet; the entries come once the parser reports a path to
        // onStoragePathChanged.
        m_parser->startStorageDetection(Tamvorin::StorageKind_InstrumentMemory);
        return;
    }
    // Clearing the path first empties the view and blocks writes before detection stops. An empty
    // path reported afterwards changes nothing more.
    setDeviceCustomerDbPath(QString());
    m_parser->stopStorageDetection();
}

// --- editing ------------------------------------------------------------------------

Tamvorin::DeviceDatabaseEntryValue *CustomerDbSkarvethAppletController::entryFrom(const QStringList &entryValues)
{
    // Element 0 is the name and element tag + 1 is sub tag number tag, so the exact size check
    // keeps the reads below in range.
    if (entryValues.size() != EntryFieldCount || !m_deviceDatabaseEntryList)
        return nullptr;
    auto *entry = new Tamvorin::DeviceDatabaseEntryValue(m_deviceDatabaseEntryList);
    entry->setEntryName(entryValues.at(0));
    for (int tag = 0; tag < Tamvorin::DeviceDatabaseEntryValue::SubTagCount; ++tag)
        entry->setSubTag(tag, entryValues.at(tag + 1));
    return entry;
}

// Rows of the view are sorted and filtered, so they differ from list rows: with "B" and "A" in the
// list, view row 0 is list row 1. Callers treat a negative result as no entry and change nothing.
int CustomerDbSkarvethAppletController::sourceRow(int currentIndex) const
{
    if (!m_deviceDatabaseEntryList || currentIndex < 0 || currentIndex >= m_deviceDatabaseEntryList->count())
        return -1;
    return m_filteredDeviceDatabaseEntryList->getSourceModelIndex(currentIndex);
}

// The caller has already changed the list, so undo has to run on both failure paths. It runs
// before errorOccured, so a handler of that signal finds the restored list.
bool CustomerDbSkarvethAppletController::writeOrUndo(const std::function<void()> &undo)
{
    if (m_deviceCustomerDbPath.isEmpty()) {
        undo();
        emit errorOccured(QCoreApplication::translate("Applet::CustomerDbSkarvethApplet", "No instrument storage is attached."));
        return false;
    }
    if (m_deviceMemory.writeDeviceDatabase(m_deviceCustomerDbPath)) {
        // The list pointer is still the same, so setDeviceDatabaseEntryList would not signal the
        // new contents.
        emit deviceDatabaseEntryListChanged();
        return true;
    }
    // Copied before undo runs, so the text still belongs to the failed write.
    const QString reason = m_deviceMemory.errorString();
    undo();
    emit errorOccured(reason);
    return false;
}

bool CustomerDbSkarvethAppletController::addNewCustomerDbEntry(QStringList entryValues)
{
    // Input of the wrong size, or no open list, ends here without errorOccured; only the return
    // value tells.
    Tamvorin::DeviceDatabaseEntryValue *entry = entryFrom(entryValues);
    if (!entry)
        return false;
    Tamvorin::DeviceDatabaseEntryList *list = m_deviceDatabaseEntryList;
    list->append(entry);
    // The undo finds the entry by its pointer rather than by a remembered row. deleteLater leaves
    // the object alive until control returns to the event loop, so code still running on the
    // removed entry does not meet a deleted one.
    return writeOrUndo([list, entry]() {
        list->remove(list->indexOf(entry));
        entry->deleteLater();
    });
}

bool CustomerDbSkarvethAppletController::updateCurrentCustomerDbEntry(int currentIndex, QStringList entryValues)
{
    const int row = sourceRow(currentIndex);
    if (row < 0)
        return false;
    // Built before anything is removed, so refused input leaves the list untouched.
    Tamvorin::DeviceDatabaseEntryValue *entry = entryFrom(entryValues);
    if (!entry)
        return false;
    Tamvorin::DeviceDatabaseEntryList *list = m_deviceDatabaseEntryList;
    // The undo puts this same object back, so it depends on remove leaving the object alive.
    Tamvorin::DeviceDatabaseEntryValue *previous = list->get(row);
    // Taken out and put in again, so that the sorted view places the new name.
    list->remove(row);
    list->insert(entry, row);
    // The new entry has to go out before the old one returns: with row 2, the old entry lands at 2
    // again and the entries behind it keep their places.
    return writeOrUndo([list, entry, previous, row]() {
        list->remove(list->indexOf(entry));
        list->insert(previous, row);
        entry->deleteLater();
    });
}

bool CustomerDbSkarvethAppletController::deleteCurrentCustomerDbEntry(int currentIndex)
{
    const int row = sourceRow(currentIndex);
    if (row < 0)
        return false;
    Tamvorin::DeviceDatabaseEntryList *list = m_deviceDatabaseEntryList;
    Tamvorin::DeviceDatabaseEntryValue *previous = list->get(row);
    list->remove(row);
    // The list row is kept for the undo, so a failed delete puts the entry back in its former
    // place instead of at the end.
    return writeOrUndo([list, previous, row]() { list->insert(previous, row); });
}

bool CustomerDbSkarvethAppletController::createNewDatabase()
{
    if (m_deviceCustomerDbPath.isEmpty()) {
        emit errorOccured(QCoreApplication::translate("Applet::CustomerDbSkarvethApplet", "No instrument storage is attached."));
        return false;
    }
    const bool created = m_deviceMemory.createDeviceDatabase(m_deviceCustomerDbPath);
    // Taken over whether or not the creation worked, so the view follows the list m_deviceMemory
    // now holds.
    setDeviceDatabaseEntryList(m_deviceMemory.deviceDatabaseEntryList());
    emit deviceCustomerDbPathChanged(); // the folder may exist now
    if (!created)
        emit errorOccured(m_deviceMemory.errorString());
    return created;
}

int CustomerDbSkarvethAppletController::exportSelectedCustomerToDeviceDb()
{
    if (m_deviceCustomerDbPath.isEmpty()) {
        emit errorOccured(QCoreApplication::translate("Applet::CustomerDbSkarvethApplet", "No instrument storage is attached."));
        return -1;
    }
    // A model set through setCustomerModel wins. The pointer turns null when that model is
    // destroyed, and the export then falls back to the customer interface.
    Tamvorin::DataObjectModel *model = m_customerModel;
    if (!model) {
        CustomerInputInterface *customers = CustomerInputInterface::getInstance();
        model = customers ? customers->getCustomerObjectModel().value<Tamvorin::DataObjectModel *>() : nullptr;
    }
    // The whole database is built first, so a refused text leaves the card as it was.
    QList<QStringList> records;
    int skipped = 0;
    for (int row = 0; model && row < model->count(); ++row) {
        const auto *customer = qobject_cast<Tamvorin::ContactType *>(model->get(row));
        if (!customer || !customer->itemChecked())
            continue;
        const QStringList texts = entryTexts(customer->values(), m_selectedTagConfiguration);
        // Fewer than eight texts mean that a configured index lies outside the customer's values;
        // an empty first text would give an entry without a name. Both count as skipped, while
        // unmarked customers are not counted at all.
        if (texts.size() != EntryFieldCount || texts.first().isEmpty()) {
            ++skipped;
            continue;
        }
        records.append(texts);
    }
    if (!m_deviceMemory.replaceDeviceDatabase(m_deviceCustomerDbPath, records, QLatin1String(BackupFileName))) {
        emit errorOccured(m_deviceMemory.errorString());
        return -1;
    }
    setDeviceDatabaseEntryList(m_deviceMemory.deviceDatabaseEntryList());
    // Sent after the list is taken over, so a handler sees the new entries. Five marked customers,
    // two of them without a name, give customersExported(3, 2) and the return value 3.
    emit customersExported(int(records.size()), skipped);
    return int(records.size());
}

} // namespace TamvorinUi
