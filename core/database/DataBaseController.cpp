#include "DataBaseController.h"

#include "DatabaseConnection.h"
#include "DatabaseConnections.h"
#include "DatabaseFileUpgrade.h"
#include "DatabaseRecords.h"
#include "DatabaseSchema.h"
#include "DatabaseWorker.h"
#include "DeferredMeasurementData.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace Tamvorin {

namespace {

// The save statements, built once from the schema list.
const DatabaseInsert &insertOf(const DatabaseTable &table)
{
    static const QHash<QString, DatabaseInsert> inserts = [] {
        QHash<QString, DatabaseInsert> all;
        for (const DatabaseTable &t : DatabaseSchema::tables()) {
            if (!t.keyColumn.isEmpty())
                all.insert(t.name, DatabaseSchema::insertStatement(t));
        }
        return all;
    }();
    const auto found = inserts.constFind(table.name);
    Q_ASSERT(found != inserts.constEnd());
    return found.value();
}

// The contact of an inspection has a statement of its own: the columns it
// does not name (measlocKey, customerKey, orderKey, contactName) become NULL.
const DatabaseInsert &inspectionContactInsert()
{
    static const DatabaseInsert insert = DatabaseSchema::insertStatement(
        DatabaseSchema::knownTable("contacts"),
        QString::fromLatin1("contactKey inspectionKey lastName firstName street streetNo postCode city phone eMail "
                            "contactNo")
            .split(QLatin1Char(' ')),
        false);
    return insert;
}

QString connectionBaseName()
{
    static QAtomicInt instances;
    const int n = instances.fetchAndAddRelaxed(1);
    return n == 0 ? QStringLiteral("tamvorin_connection")
                  : QStringLiteral("tamvorin_connection_%1").arg(n + 1);
}

// The row that shows the record of that key. Rows are found by key, not by
// the key's place in the key list: a list that shows a filtered selection
// has other row numbers.
int rowOfKey(DataObjectModel *model, const char *keyProperty, int key)
{
    // Rows a list keeps compact answer without becoming objects.
    return model->rowOfIntegerProperty(keyProperty, key);
}

// Runs `apply` in the model's thread: directly there, queued from elsewhere.
void inModelThread(DataObjectModel *model, std::function<void()> apply)
{
    if (QThread::currentThread() == model->thread())
        apply();
    else
        QMetaObject::invokeMethod(model, std::move(apply), Qt::QueuedConnection);
}

} // namespace

DataBaseController::DataBaseController(QObject *parent)
    : QObject(parent)
    , m_connections(std::make_unique<DatabaseConnections>(this, connectionBaseName()))
    , m_customers(new DataObjectModel(this))
    , m_orders(new DataObjectModel(this))
    , m_contacts(new DataObjectModel(this))
    , m_locations(new DataObjectModel(this))
    , m_measurements(new DataObjectModel(this))
    , m_inspections(new DataObjectModel(this))
{
}

DataBaseController::~DataBaseController()
{
    {
        // Records that outlive the controller read nothing through it.
        QMutexLocker lock(&m_deferredMutex);
        if (m_deferredMeasurementData)
            m_deferredMeasurementData->invalidate();
    }
    if (m_worker) {
        // The worker reads through this controller; let it end first, and
        // keep a preparation that has not started yet from ever starting.
        DatabaseWorker *worker = m_worker;
        worker->disconnect();
        do {
            worker->quit();
        } while (!worker->wait(20));
        delete worker;
    }
    endReadyWorker();
}

// --- Opening --------------------------------------------------------------------

bool DataBaseController::openDatabase(const QString &filePath)
{
    if (QThread::currentThread() != thread()) {
        bool opened = false;
        QMetaObject::invokeMethod(
            this, [this, &opened, filePath] { opened = openDatabase(filePath); }, Qt::BlockingQueuedConnection);
        return opened;
    }
    closeDatabase();
    resetKeyLists();
    // The connection name is registered again below.
    m_connections->reset();
    std::unique_ptr<DatabaseConnection> checked;
    applyInstallResult(installOrUpgrade(filePath, checked));

    const bool opened = QFileInfo(filePath).isFile() && m_connections->open(filePath);
    if (checked && !(opened && m_connections->adopt(m_readyWorker, checked))) {
        // Closed in the thread that opened it.
        m_readyWorker->runHere([&checked] { checked.reset(); });
    }
    if (opened) {
        // The save statements are prepared once per connection and reused.
        DatabaseConnection *c = m_connections->current();
        for (const DatabaseTable &table : DatabaseSchema::tables()) {
            if (!table.keyColumn.isEmpty())
                c->prepared(QStringLiteral("insert:") + table.name, insertOf(table).sql);
        }
        QMutexLocker lock(&m_deferredMutex);
        m_deferredMeasurementData = std::make_shared<DeferredMeasurementData>(
            [this](int measKey, MeasurementStoredData::Fields &fields) {
                return readStoredMeasurementData(measKey, fields);
            });
    } else {
        qWarning() << "Database" << filePath << "cannot be opened:" << m_connections->lastError().text();
    }
    emit databaseOpenChanged();
    return opened;
}

void DataBaseController::closeDatabase()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { closeDatabase(); }, Qt::BlockingQueuedConnection);
        return;
    }
    endReadyWorker();
    const bool wasOpen = m_connections->isOpen();
    // The records of the lists read what they left out while the file is open.
    settleDeferredMeasurementData();
    m_connections->close();
    if (wasOpen)
        emit databaseOpenChanged();
}

DatabaseInstallResult DataBaseController::installOrUpgrade(const QString &filePath,
                                                           std::unique_ptr<DatabaseConnection> &checked)
{
    const QFileInfo info(filePath);
    if (m_worker || !info.isFile() || info.size() == 0)
        return DatabaseFileUpgrade::installOrUpgrade(filePath);
    // The models are built in the background through a connection of the
    // worker's thread, reading every page of the file; the check at opening
    // reads every page too. Both read through one connection, so the pages
    // the check mapped are still mapped when the load reads them.
    auto *worker = new DatabaseWorker(this);
    worker->moveToThread(worker);
    worker->start(QThread::InheritPriority);
    m_readyWorker = worker;
    const QString name = m_connections->threadConnectionName();
    DatabaseInstallResult result;
    worker->runHere([&] {
        auto connection = std::make_unique<DatabaseConnection>(name, filePath);
        if (!connection->openAsIs()) {
            connection.reset();
            result = DatabaseFileUpgrade::installOrUpgrade(filePath);
            return;
        }
        result = DatabaseFileUpgrade::installOrUpgrade(filePath, connection->database());
        if (connection->database().isOpen() && connection->settle())
            checked = std::move(connection);
    });
    return result;
}

void DataBaseController::endReadyWorker()
{
    DatabaseWorker *worker = m_readyWorker;
    m_readyWorker = nullptr;
    if (!worker)
        return;
    // Its thread closes its connection as it ends.
    worker->quit();
    worker->wait();
    delete worker;
}

bool DataBaseController::isOpen() const
{
    return m_connections->isOpen();
}

QString DataBaseController::databaseFilePath() const
{
    return m_connections->filePath();
}

bool DataBaseController::beginTransaction()
{
    DatabaseConnection *c = connection();
    return c && c->begin();
}

bool DataBaseController::commitTransaction()
{
    DatabaseConnection *c = connection();
    return c && c->commit();
}

bool DataBaseController::rollbackTransaction()
{
    DatabaseConnection *c = connection();
    const bool done = c && c->rollback();
    // The deletions of the dropped transaction already left the key lists.
    resetKeyLists();
    return done;
}

QSqlError DataBaseController::lastError() const
{
    return m_connections->lastError();
}

void DataBaseController::resetKeyLists()
{
    QMutexLocker lock(&m_keyMutex);
    m_keyLists.clear();
}

void DataBaseController::releaseThreadConnection()
{
    if (QThread::currentThread() != thread())
        m_connections->releaseCurrent();
}

DatabaseConnection *DataBaseController::connection()
{
    return m_connections->current();
}

const DatabaseTable *DataBaseController::knownTable(const QString &table, const QString &column) const
{
    const DatabaseTable *t = DatabaseSchema::table(table);
    if (!t || (!column.isNull() && !t->columns.contains(column))) {
        qWarning() << "Database: unknown table or column" << table << column;
        return nullptr;
    }
    return t;
}

// --- Auxiliary queries ------------------------------------------------------------

int DataBaseController::countEntries(const QString &table)
{
    DatabaseConnection *c = connection();
    const DatabaseTable *t = knownTable(table);
    if (!c || !t)
        return -1;
    QSqlQuery q = c->query(QStringLiteral("SELECT count(*) FROM ") + DatabaseSchema::quoted(t->name));
    return q.next() ? q.value(0).toInt() : -1;
}

bool DataBaseController::entryExists(const QString &table, const QString &column, const QVariant &value)
{
    DatabaseConnection *c = connection();
    const DatabaseTable *t = knownTable(table, column);
    if (!c || !t)
        return false;
    QSqlQuery q = c->query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1)")
                               .arg(DatabaseSchema::quoted(t->name), DatabaseSchema::quoted(column)),
                           { value });
    return q.next() && q.value(0).toInt() == 1;
}

QList<int> DataBaseController::keyList(const QString &table, const QString &keyColumn)
{
    QList<int> keys;
    DatabaseConnection *c = connection();
    const DatabaseTable *t = knownTable(table, keyColumn);
    if (!c || !t)
        return keys;
    QSqlQuery q = c->query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                               .arg(DatabaseSchema::quoted(keyColumn), DatabaseSchema::quoted(t->name)));
    while (q.next()) {
        // A key beyond the program's key range (from a file written elsewhere)
        // can never be chosen, nor collide with a key that can.
        bool ok = false;
        const qlonglong key = q.value(0).toLongLong(&ok);
        if (ok && key >= std::numeric_limits<int>::min() && key <= std::numeric_limits<int>::max())
            keys.append(int(key));
    }
    return keys;
}

QSqlQuery DataBaseController::selectEntry(const QString &table, const QString &column, const QVariant &value)
{
    DatabaseConnection *c = connection();
    const DatabaseTable *t = knownTable(table, column);
    if (!c || !t)
        return QSqlQuery();
    return c->query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                        .arg(DatabaseSchema::quoted(t->name), DatabaseSchema::quoted(column)),
                    { value });
}

// --- Keys -------------------------------------------------------------------------

QList<int> &DataBaseController::keys(const QString &table)
{
    return m_keyLists[table];
}

bool DataBaseController::keyTaken(DatabaseConnection &c, const DatabaseTable &table, int key)
{
    QSqlQuery q = c.query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1 WHERE %2 = ?)")
                              .arg(DatabaseSchema::quoted(table.name), DatabaseSchema::quoted(table.keyColumn)),
                          { key });
    // When the test fails the key counts as taken: a save never risks replacing a row.
    return !q.next() || q.value(0).toInt() != 0;
}

// The key of a save: 1 for the first row; the key of the stored row that
// `existing` names; else one above the highest known key, skipping keys that
// are taken (the cached list may miss rows that another connection wrote).
// -1 when the table cannot be read. Call with m_keyMutex held.
DataBaseController::KeyChoice DataBaseController::chooseKey(DatabaseConnection &c, const DatabaseTable &table,
                                                             const ExistingKey &existing)
{
    KeyChoice choice;
    // Only whether the table is empty matters; counting every row would make
    // each save slower the more rows there are.
    QSqlQuery any = c.query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1)").arg(DatabaseSchema::quoted(table.name)));
    if (!any.next())
        return choice;
    QList<int> &list = keys(table.name);
    if (any.value(0).toInt() == 0 && list.isEmpty()) {
        // Noted, so that a save on another connection that does not see this
        // row yet takes the next key, not this one.
        choice.key = 1;
        choice.appended = true;
        list.append(1);
        return choice;
    }
    if (list.isEmpty())
        list = keyList(table.name, table.keyColumn);
    if (list.isEmpty())
        return choice;
    if (existing) {
        if (const std::optional<int> key = existing(); key && *key > 0) {
            choice.key = *key;
            choice.existing = true;
            return choice;
        }
    }
    // One above the highest, while there is such a key; once the highest key
    // there is has been given (a restored or merged file may hold it), the
    // lowest free key.
    constexpr int MaxKey = std::numeric_limits<int>::max();
    const int highest = *std::max_element(list.cbegin(), list.cend());
    std::optional<int> next;
    if (highest < MaxKey)
        next = qMax(highest + 1, 1);
    while (next && keyTaken(c, table, *next))
        next = *next < MaxKey ? std::optional<int>(*next + 1) : std::nullopt;
    if (!next)
        next = lowestFreeKey(c, table);
    if (!next) {
        qWarning() << "Database: no free key is left in" << table.name << "- nothing is saved into it";
        return choice;
    }
    list.append(*next);
    choice.key = *next;
    choice.appended = true;
    return choice;
}

std::optional<int> DataBaseController::lowestFreeKey(DatabaseConnection &c, const DatabaseTable &table)
{
    const QString t = DatabaseSchema::quoted(table.name);
    const QString k = DatabaseSchema::quoted(table.keyColumn);
    QSqlQuery q = c.query(QStringLiteral("SELECT CASE WHEN NOT EXISTS(SELECT 1 FROM %1 WHERE %2 = 1) THEN 1 ELSE "
                                         "(SELECT a.%2 + 1 FROM %1 AS a WHERE a.%2 >= 1 AND a.%2 < %3 AND NOT "
                                         "EXISTS(SELECT 1 FROM %1 AS b WHERE b.%2 = a.%2 + 1) ORDER BY a.%2 LIMIT 1) "
                                         "END")
                              .arg(t, k)
                              .arg(std::numeric_limits<int>::max()));
    if (!q.next() || q.isNull(0))
        return std::nullopt;
    bool ok = false;
    const qlonglong key = q.value(0).toLongLong(&ok);
    if (!ok || key < 1 || key > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(key);
}

DataBaseController::ExistingKey DataBaseController::ownKeyIfStored(const DatabaseTable &table, int ownKey)
{
    return [this, &table, ownKey]() -> std::optional<int> {
        if (ownKey > 0 && entryExists(table.name, table.keyColumn, ownKey))
            return ownKey;
        return std::nullopt;
    };
}

DataBaseController::ExistingKey DataBaseController::storedContactOf(const QString &linkColumn, int linkKey)
{
    return [this, linkColumn, linkKey]() -> std::optional<int> {
        DatabaseConnection *c = connection();
        if (!c || linkKey < 1)
            return std::nullopt;
        QSqlQuery q = c->query(QStringLiteral("SELECT contactKey FROM contacts WHERE %1 = ? ORDER BY contactKey LIMIT 1")
                                   .arg(DatabaseSchema::quoted(linkColumn)),
                               { linkKey });
        if (q.next())
            return q.value(0).toInt();
        return std::nullopt;
    };
}

void DataBaseController::forgetAppendedKey(const DatabaseTable &table, const KeyChoice &choice)
{
    if (!choice.appended)
        return;
    QMutexLocker lock(&m_keyMutex);
    keys(table.name).removeOne(choice.key);
}

// --- Saving -----------------------------------------------------------------------

bool DataBaseController::writeRow(DatabaseConnection &c, const DatabaseTable &table, const DatabaseInsert &insert,
                                  const QString &cacheKey, const QHash<QString, QVariant> &values)
{
    QSqlQuery *q = c.prepared(cacheKey, insert.sql);
    if (!q)
        return false;
    // Every placeholder is bound on every save; what a save leaves out is NULL.
    for (int i = 0; i < insert.slotColumns.size(); ++i)
        q->bindValue(i, values.value(insert.slotColumns.at(i)));
    const bool ok = q->exec();
    if (!ok) {
        qWarning() << "Database: saving into" << table.name << "failed:" << q->lastError().text();
        // The caller tells the user why (a full disk among others).
        c.setLastError(q->lastError());
    }
    q->finish();
    return ok;
}

bool DataBaseController::writeRow(DatabaseConnection &c, const DatabaseTable &table,
                                  const QHash<QString, QVariant> &values)
{
    return writeRow(c, table, insertOf(table), QStringLiteral("insert:") + table.name, values);
}

void DataBaseController::adopt(QObject *object)
{
    // Only a free object of this thread can be handed to the controller's thread.
    if (object && !object->parent() && object->thread() == QThread::currentThread() && object->thread() != thread())
        object->moveToThread(thread());
}

void DataBaseController::updateModel(DataObjectModel *model, QObject *object, const char *keyProperty, int key,
                                     bool existing)
{
    if (!model || !object)
        return;
    QPointer<DataObjectModel> guardedModel(model);
    QPointer<QObject> guardedObject(object);
    inModelThread(model, [guardedModel, guardedObject, keyProperty, key, existing] {
        if (!guardedModel || !guardedObject)
            return;
        if (!existing) {
            guardedModel->append(guardedObject);
            return;
        }
        // The row that shows this key; a stored row that the list does not show stays out.
        const int row = rowOfKey(guardedModel, keyProperty, key);
        if (row >= 0)
            guardedModel->replace(guardedObject, row);
    });
}

void DataBaseController::removeFromModel(DataObjectModel *model, const char *keyProperty, int key)
{
    if (!model)
        return;
    QPointer<DataObjectModel> guardedModel(model);
    inModelThread(model, [guardedModel, keyProperty, key] {
        if (!guardedModel)
            return;
        const int row = rowOfKey(guardedModel, keyProperty, key);
        if (row >= 0)
            guardedModel->remove(row);
    });
}

// The common course of a save: choose the key, write it into the object,
// write the row, hand the object to the controller's thread, update the model.
int DataBaseController::save(QObject *object, const SaveSpec &spec)
{
    DatabaseConnection *c = connection();
    if (!object || !c)
        return -1;
    const DatabaseTable &table = *spec.table;
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        if (spec.refuse && spec.refuse(*c)) {
            spec.setKey(-1);
            return -1;
        }
        k = chooseKey(*c, table, spec.existing);
    }
    if (k.key < 1)
        return -1;
    spec.setKey(k.key);
    const bool written = (!spec.beforeWrite || spec.beforeWrite(k.key))
                         && (spec.insert ? writeRow(*c, table, *spec.insert, spec.cacheKey, spec.values(k.key))
                                         : writeRow(*c, table, spec.values(k.key)));
    if (!written) {
        forgetAppendedKey(table, k);
        return -1;
    }
    adopt(object);
    if (spec.model)
        updateModel(spec.model, object, spec.keyProperty, k.key, k.existing);
    return k.key;
}

int DataBaseController::saveCustomer(ContactType *customer, bool updateModelFlag)
{
    if (!customer)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("customers"));
    spec.existing = ownKeyIfStored(*spec.table, customer->customerKey());
    spec.setKey = [customer](int key) { customer->setCustomerKey(key); };
    spec.values = [customer](int key) { return DatabaseRecords::customerValues(*customer, key); };
    if (updateModelFlag)
        spec.model = m_customers;
    spec.keyProperty = "customerKey";
    return save(customer, spec);
}

int DataBaseController::saveContact(ContactType *contact, bool updateModelFlag)
{
    if (!contact)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("contacts"));
    spec.existing = ownKeyIfStored(*spec.table, contact->contactKey());
    spec.setKey = [contact](int key) { contact->setContactKey(key); };
    spec.values = [contact](int key) { return DatabaseRecords::contactValues(*contact, key); };
    if (updateModelFlag)
        spec.model = m_contacts;
    spec.keyProperty = "contactKey";
    return save(contact, spec);
}

int DataBaseController::saveOrder(OrderType *order, bool updateModelFlag)
{
    if (!order)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("orders"));
    spec.existing = ownKeyIfStored(*spec.table, order->orderKey());
    spec.setKey = [order](int key) { order->setOrderKey(key); };
    spec.values = [order](int key) { return DatabaseRecords::orderValues(*order, key); };
    if (updateModelFlag)
        spec.model = m_orders;
    spec.keyProperty = "orderKey";
    return save(order, spec);
}

int DataBaseController::saveInspection(InspectionType *inspection, bool update)
{
    if (!inspection)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("inspection"));
    spec.setKey = [inspection](int key) { inspection->setInspectionKey(key); };
    spec.values = [inspection](int key) { return DatabaseRecords::inspectionValues(*inspection, key); };
    spec.keyProperty = "inspectionKey";
    if (update) {
        spec.existing = ownKeyIfStored(*spec.table, inspection->inspectionKey());
    } else {
        // An import always adds a row, unless the object is stored already;
        // its contact is written first.
        spec.refuse = [this, inspection](DatabaseConnection &c) {
            return isDuplicateInspection(c, *inspection);
        };
        spec.beforeWrite = [this, inspection](int key) {
            ContactType *contact = inspection->inspectionContact();
            return !contact || saveInspectionContact(contact, key) > 0;
        };
        spec.model = m_inspections;
    }
    return save(inspection, spec);
}

// An imported inspection is a duplicate when one stored row carries the same
// two object serial numbers (a missing number equals an empty one).
bool DataBaseController::isDuplicateInspection(DatabaseConnection &c, const InspectionType &inspection)
{
    const auto text = [](const QString &serial) { return serial.isNull() ? QString(QLatin1String("")) : serial; };
    QSqlQuery q = c.query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM inspection WHERE IFNULL(objectSerial1, '') = ? "
                                         "AND IFNULL(objectSerial2, '') = ? LIMIT 1)"),
                          { text(inspection.objectSerial1()), text(inspection.objectSerial2()) });
    return q.next() && q.value(0).toInt() == 1;
}

int DataBaseController::saveInspectionContact(ContactType *contact, int inspectionKey)
{
    if (!contact)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("contacts"));
    spec.existing = storedContactOf(QStringLiteral("inspectionKey"), inspectionKey);
    spec.setKey = [contact](int key) { contact->setContactKey(key); };
    spec.values = [contact, inspectionKey](int key) {
        DatabaseRecords::Values values = DatabaseRecords::personValues(*contact, key);
        values.insert(QStringLiteral("inspectionKey"), inspectionKey);
        return values;
    };
    spec.insert = &inspectionContactInsert();
    spec.cacheKey = QStringLiteral("insert:inspectionContact");
    spec.model = m_contacts;
    spec.keyProperty = "contactKey";
    return save(contact, spec);
}

int DataBaseController::saveMeasObject(MeasLocationType *location, const QByteArray &image)
{
    if (!location)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("measlocation"));
    spec.existing = ownKeyIfStored(*spec.table, location->measlocKey());
    spec.setKey = [location](int key) { location->setMeaslocKey(key); };
    // A measuring location is found through its contact row: none is written without one.
    spec.beforeWrite = [this, location](int key) {
        ContactType *contact = location->measContact();
        return contact && saveMeasLocationContact(contact, key) > 0;
    };
    spec.values = [location, image](int key) {
        DatabaseRecords::Values values = DatabaseRecords::locationValues(*location, key, image);
        values.remove(QStringLiteral("contactKey"));
        values.insert(QStringLiteral("locationObject"), QStringLiteral("meas_object"));
        return values;
    };
    spec.model = m_locations;
    spec.keyProperty = "measlocKey";
    return save(location, spec);
}

int DataBaseController::saveMeasLocationContact(ContactType *contact, int measlocKey)
{
    if (!contact)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("contacts"));
    spec.existing = storedContactOf(QStringLiteral("measlocKey"), measlocKey);
    spec.setKey = [contact](int key) { contact->setContactKey(key); };
    spec.values = [contact, measlocKey](int key) {
        DatabaseRecords::Values values = DatabaseRecords::personValues(*contact, key);
        values.insert(QStringLiteral("measlocKey"), measlocKey);
        return values;
    };
    return save(contact, spec);
}

int DataBaseController::saveMeasLocation(MeasLocationType *location, const QByteArray &image)
{
    if (!location)
        return -1;
    SaveSpec spec(DatabaseSchema::knownTable("measlocation"));
    spec.existing = ownKeyIfStored(*spec.table, location->measlocKey());
    spec.setKey = [location](int key) { location->setMeaslocKey(key); };
    spec.values = [location, image](int key) { return DatabaseRecords::locationValues(*location, key, image); };
    return save(location, spec);
}

void DataBaseController::resolveMeasurementKey(MeasurementType *measurement, int &key, int &position)
{
    key = -1;
    position = -1;
    DatabaseConnection *c = connection();
    if (!measurement || !c)
        return;
    const DatabaseTable &t = DatabaseSchema::knownTable("measurements");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, measurement->measKey()));
    }
    key = k.key;
    if (k.existing && m_measurements)
        position = rowOfKey(m_measurements, "measKey", k.key);
}

int DataBaseController::saveMeasurement(MeasurementType *measurement, const QByteArray &unused, int &key,
                                        int position)
{
    Q_UNUSED(unused)
    Q_UNUSED(position) // the model row is looked up by key when the model is updated
    DatabaseConnection *c = connection();
    if (!measurement || !c || key < 1)
        return -1;
    // Unread stored fields would be written as empty over the stored ones.
    if (!measurement->storedDataRead()) {
        qWarning("Database: measurement %d is not saved, as its stored data and graphs could not be read",
                 measurement->measKey());
        return -1;
    }
    const DatabaseTable &t = DatabaseSchema::knownTable("measurements");
    const bool existing = entryExists(t.name, t.keyColumn, key);
    measurement->setMeasKey(key);
    if (!writeRow(*c, t, DatabaseRecords::measurementValues(*measurement, key)))
        return -1;
    adopt(measurement);
    updateModel(m_measurements, measurement, "measKey", key, existing);
    return key;
}

// --- Deletion -----------------------------------------------------------------------

bool DataBaseController::deleteEntry(const QString &table, const QString &keyColumn, uint key)
{
    DatabaseConnection *c = connection();
    const DatabaseTable *t = knownTable(table, keyColumn);
    if (!c || !t)
        return false;

    struct Cached
    {
        const char *table;
        DataObjectModel *model;
        const char *keyProperty;
    };
    const Cached cached[] = {
        { "inspection", m_inspections, "inspectionKey" }, { "customers", m_customers, "customerKey" },
        { "contacts", m_contacts, "contactKey" },         { "orders", nullptr, nullptr },
        { "measurements", m_measurements, "measKey" },
    };
    for (const Cached &entry : cached) {
        if (table != QLatin1String(entry.table))
            continue;
        {
            QMutexLocker lock(&m_keyMutex);
            keys(table).removeOne(int(key));
        }
        if (entry.model)
            removeFromModel(entry.model, entry.keyProperty, int(key));
    }
    return c->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                       .arg(DatabaseSchema::quoted(t->name), DatabaseSchema::quoted(keyColumn)),
                   { qlonglong(key) });
}

// --- Database files ---------------------------------------------------------------

int DataBaseController::databaseVersion(const QString &filePath)
{
    return DatabaseFileUpgrade::databaseVersion(filePath);
}

bool DataBaseController::mergeDatabase(const QString &source, const QString &destination)
{
    return DatabaseFileUpgrade::mergeDatabase(source, destination);
}

bool DataBaseController::installOrUpgradeDatabase(const QString &filePath)
{
    const DatabaseInstallResult result = DatabaseFileUpgrade::installOrUpgrade(filePath);
    applyInstallResult(result);
    return result.usable;
}

void DataBaseController::applyInstallResult(const DatabaseInstallResult &result)
{
    if (result.setAsidePath.isEmpty())
        return;
    m_setAsidePath = result.setAsidePath;
    emit databaseSetAside(result.setAsidePath, result.setAsideReason);
}

// --- Models and preparation -------------------------------------------------------

bool DataBaseController::isPreparing() const
{
    return !m_worker.isNull();
}

void DataBaseController::clearModel(DataObjectModel *model)
{
    if (!model)
        return;
    QSet<QObject *> owned;
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        // A row whose object was never made has none to delete.
        QObject *o = model->madeObject(row);
        model->remove(row);
        if (o && o->parent() == model)
            owned.insert(o);
    }
    // Deleted in the order of the model's children: each then leaves the
    // front of that list, instead of being searched for in all the others.
    const QObjectList children = model->children();
    for (QObject *child : children) {
        if (owned.contains(child))
            delete child;
    }
}

void DataBaseController::setObjectModelsPrepared()
{
    if (!m_objectModelsPrepared.exchange(true))
        emit objectModelsPreparedChanged();
}

void DataBaseController::prepareApplicationObjectModels()
{
    prepareApplicationObjectModels(true);
}

void DataBaseController::prepareApplicationObjectModels(bool background)
{
    if (m_worker)
        return;
    // The worker that checked the file at opening runs already.
    DatabaseWorker *worker = background ? m_readyWorker.data() : nullptr;
    const bool running = worker != nullptr;
    if (running) {
        m_readyWorker = nullptr;
    } else {
        worker = new DatabaseWorker(this);
        if (background)
            worker->moveToThread(worker);
        connect(worker, &QThread::started, worker, &DatabaseWorker::initApplicationDatabaseObjectModels);
    }
    m_worker = worker;
    connect(worker, &DatabaseWorker::initApplicationDatabaseObjectModelsFinished, this,
            &DataBaseController::onPrepareApplicationObjectModelsFinished);
    connect(worker, &QThread::finished, worker, &DatabaseWorker::endAction);
    if (running)
        QMetaObject::invokeMethod(worker, &DatabaseWorker::initApplicationDatabaseObjectModels, Qt::QueuedConnection);
    else
        worker->start(QThread::InheritPriority);
}

void DataBaseController::replaceModel(QPointer<DataObjectModel> &member, DataObjectModel *model)
{
    if (!model || model == member)
        return;
    if (model->thread() == thread())
        model->setParent(this);
    DataObjectModel *old = member;
    member = model;
    // Views and holders take the new model from objectModelsChanged first.
    if (old)
        old->deleteLater();
}

void DataBaseController::onPrepareApplicationObjectModelsFinished(bool success, DataObjectModel *locations,
                                                                  DataObjectModel *measurements,
                                                                  DataObjectModel *inspections,
                                                                  DataObjectModel *contacts, DataObjectModel *orders)
{
    m_worker = nullptr;
    if (success) {
        replaceModel(m_orders, orders);
        replaceModel(m_contacts, contacts);
        replaceModel(m_measurements, measurements);
        replaceModel(m_inspections, inspections);
        replaceModel(m_locations, locations);
        setObjectModelsPrepared();
        emit objectModelsChanged();
        emit updateCustomerObjectModel(true);
    } else {
        for (DataObjectModel *model : { locations, measurements, inspections, contacts, orders }) {
            if (model && model->parent() == nullptr)
                model->deleteLater();
        }
        emit updateCustomerObjectModel(!m_objectModelsPrepared);
    }
    emit prepareApplicationObjectModelsFinished(success);
}

} // namespace Tamvorin
