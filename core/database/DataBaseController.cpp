#include "DataBaseController.h"

#include "DatabaseConnection.h"
#include "DatabaseFileUpgrade.h"
#include "DatabaseRecords.h"
#include "DatabaseSchema.h"
#include "DatabaseWorker.h"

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
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <functional>
#include <optional>

namespace Tamvorin {

namespace {

const DatabaseTable &tableNamed(const char *name)
{
    const DatabaseTable *table = DatabaseSchema::table(QLatin1String(name));
    Q_ASSERT(table);
    return *table;
}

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
        tableNamed("contacts"),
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

int rowOfKey(DataObjectModel *model, const char *keyProperty, int key, int hint = -1)
{
    const int rows = model->rowCount();
    if (hint >= 0 && hint < rows) {
        if (QObject *o = model->get(hint); o && o->property(keyProperty).toInt() == key)
            return hint;
    }
    for (int row = 0; row < rows; ++row) {
        QObject *o = model->get(row);
        if (o && o->property(keyProperty).toInt() == key)
            return row;
    }
    return -1;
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
    , m_connectionName(connectionBaseName())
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
    QMutexLocker lock(&m_connectionMutex);
    for (ThreadConnection &entry : m_threadConnections) {
        QObject::disconnect(entry.finished);
        delete entry.connection;
    }
    m_threadConnections.clear();
    m_connection.reset();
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
    {
        // The connection name is registered again below.
        QMutexLocker lock(&m_connectionMutex);
        m_connection.reset();
    }
    applyInstallResult(DatabaseFileUpgrade::installOrUpgrade(filePath));

    auto c = std::make_unique<DatabaseConnection>(m_connectionName, filePath);
    bool opened = QFileInfo(filePath).isFile() && c->open();
    if (opened) {
        // The save statements are prepared once per connection and reused.
        for (const DatabaseTable &table : DatabaseSchema::tables()) {
            if (!table.keyColumn.isEmpty())
                c->prepared(QStringLiteral("insert:") + table.name, insertOf(table).sql);
        }
    } else {
        qWarning() << "Database" << filePath << "cannot be opened:" << c->lastError().text();
    }
    {
        QMutexLocker lock(&m_connectionMutex);
        m_connection = std::move(c);
        m_filePath = filePath;
        ++m_generation;
    }
    m_open = opened;
    emit databaseOpenChanged();
    return opened;
}

void DataBaseController::closeDatabase()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { closeDatabase(); }, Qt::BlockingQueuedConnection);
        return;
    }
    const bool wasOpen = m_open.exchange(false);
    {
        QMutexLocker lock(&m_connectionMutex);
        if (m_connection)
            m_connection->close();
        // Connections of other threads are closed and opened again on their next use.
        ++m_generation;
    }
    if (wasOpen)
        emit databaseOpenChanged();
}

QString DataBaseController::databaseFilePath() const
{
    QMutexLocker lock(&m_connectionMutex);
    return m_filePath;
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

QSqlError DataBaseController::lastError() const
{
    QMutexLocker lock(&m_connectionMutex);
    if (QThread::currentThread() != thread()) {
        if (const auto found = m_threadConnections.constFind(QThread::currentThread());
            found != m_threadConnections.constEnd()) {
            return found->connection->lastError();
        }
    }
    return m_connection ? m_connection->lastError() : QSqlError();
}

void DataBaseController::resetKeyLists()
{
    QMutexLocker lock(&m_keyMutex);
    m_keyLists.clear();
}

void DataBaseController::releaseThreadConnection()
{
    QThread *current = QThread::currentThread();
    if (current == thread())
        return;
    QMutexLocker lock(&m_connectionMutex);
    const auto found = m_threadConnections.find(current);
    if (found == m_threadConnections.end())
        return;
    QObject::disconnect(found->finished);
    delete found->connection;
    m_threadConnections.erase(found);
}

DatabaseConnection *DataBaseController::connection()
{
    if (!m_open)
        return nullptr;
    QMutexLocker lock(&m_connectionMutex);
    QThread *current = QThread::currentThread();
    if (current == thread())
        return m_connection && m_connection->isOpen() ? m_connection.get() : nullptr;

    auto found = m_threadConnections.find(current);
    if (found != m_threadConnections.end() && found->generation == m_generation)
        return found->connection;
    if (found != m_threadConnections.end()) {
        QObject::disconnect(found->finished);
        delete found->connection;
        m_threadConnections.erase(found);
    }
    static QAtomicInt threadConnections;
    auto *c = new DatabaseConnection(m_connectionName + QStringLiteral("_thread_")
                                         + QString::number(threadConnections.fetchAndAddRelaxed(1)),
                                     m_filePath);
    if (!c->open()) {
        qWarning() << "Database connection of a worker thread failed:" << c->lastError().text();
        delete c;
        return nullptr;
    }
    ThreadConnection entry;
    entry.connection = c;
    entry.generation = m_generation;
    // Runs in the ending thread itself, the only one that may close its connection.
    entry.finished = connect(
        current, &QThread::finished, this, [this] { releaseThreadConnection(); }, Qt::DirectConnection);
    m_threadConnections.insert(current, entry);
    return c;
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
    while (q.next())
        keys.append(q.value(0).toInt());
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

// The key of a save: 1 in an empty table; the existing key `existing` gives;
// else one above the highest known key, skipping keys that are taken (the
// cached list may miss rows that another connection wrote). -1 when the
// table cannot be read. Call with m_keyMutex held.
DataBaseController::KeyChoice DataBaseController::chooseKey(DatabaseConnection &c, const DatabaseTable &table,
                                                             const ExistingKey &existing)
{
    KeyChoice choice;
    const int rows = countEntries(table.name);
    if (rows < 0)
        return choice;
    if (rows == 0) {
        choice.key = 1;
        return choice;
    }
    QList<int> &list = keys(table.name);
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
    int next = *std::max_element(list.cbegin(), list.cend()) + 1;
    while (keyTaken(c, table, next)) {
        if (next == std::numeric_limits<int>::max())
            return choice;
        ++next;
    }
    list.append(next);
    choice.key = next;
    choice.appended = true;
    return choice;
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
    if (!ok)
        qWarning() << "Database: saving into" << table.name << "failed:" << q->lastError().text();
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

int DataBaseController::saveCustomer(ContactType *customer, bool updateModelFlag)
{
    DatabaseConnection *c = connection();
    if (!customer || !c)
        return -1;
    const DatabaseTable &t = tableNamed("customers");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, customer->customerKey()));
    }
    if (k.key < 1)
        return -1;
    customer->setCustomerKey(k.key);
    if (!writeRow(*c, t, DatabaseRecords::customerValues(*customer, k.key))) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(customer);
    if (updateModelFlag)
        updateModel(m_customers, customer, "customerKey", k.key, k.existing);
    return k.key;
}

int DataBaseController::saveContact(ContactType *contact, bool updateModelFlag)
{
    DatabaseConnection *c = connection();
    if (!contact || !c)
        return -1;
    const DatabaseTable &t = tableNamed("contacts");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, contact->contactKey()));
    }
    if (k.key < 1)
        return -1;
    contact->setContactKey(k.key);
    if (!writeRow(*c, t, DatabaseRecords::contactValues(*contact, k.key))) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(contact);
    if (updateModelFlag)
        updateModel(m_contacts, contact, "contactKey", k.key, k.existing);
    return k.key;
}

int DataBaseController::saveOrder(OrderType *order, bool updateModelFlag)
{
    DatabaseConnection *c = connection();
    if (!order || !c)
        return -1;
    const DatabaseTable &t = tableNamed("orders");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, order->orderKey()));
    }
    if (k.key < 1)
        return -1;
    order->setOrderKey(k.key);
    if (!writeRow(*c, t, DatabaseRecords::orderValues(*order, k.key))) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(order);
    if (updateModelFlag)
        updateModel(m_orders, order, "orderKey", k.key, k.existing);
    return k.key;
}

int DataBaseController::saveInspection(InspectionType *inspection, bool update)
{
    DatabaseConnection *c = connection();
    if (!inspection || !c)
        return -1;
    const DatabaseTable &t = tableNamed("inspection");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        if (!update && countEntries(t.name) > 0 && isDuplicateInspection(*c, *inspection)) {
            inspection->setInspectionKey(-1);
            return -1;
        }
        k = chooseKey(*c, t, update ? ownKeyIfStored(t, inspection->inspectionKey()) : nullptr);
    }
    if (k.key < 1)
        return -1;
    inspection->setInspectionKey(k.key);

    if (!update && inspection->inspectionContact()
        && saveInspectionContact(inspection->inspectionContact(), k.key) < 1) {
        forgetAppendedKey(t, k);
        return -1;
    }
    if (!writeRow(*c, t, DatabaseRecords::inspectionValues(*inspection, k.key))) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(inspection);
    if (!update)
        updateModel(m_inspections, inspection, "inspectionKey", k.key, k.existing);
    return k.key;
}

// An imported inspection is a duplicate when one stored row carries the same
// two object serial numbers (a missing number equals an empty one).
bool DataBaseController::isDuplicateInspection(DatabaseConnection &c, const InspectionType &inspection)
{
    QSqlQuery q = c.query(QStringLiteral("SELECT EXISTS(SELECT 1 FROM inspection WHERE IFNULL(objectSerial1, '') = ? "
                                         "AND IFNULL(objectSerial2, '') = ? LIMIT 1)"),
                          { inspection.objectSerial1().isNull() ? QString(QLatin1String("")) : inspection.objectSerial1(),
                            inspection.objectSerial2().isNull() ? QString(QLatin1String("")) : inspection.objectSerial2() });
    return q.next() && q.value(0).toInt() == 1;
}

int DataBaseController::saveInspectionContact(ContactType *contact, int inspectionKey)
{
    DatabaseConnection *c = connection();
    if (!contact || !c)
        return -1;
    const DatabaseTable &t = tableNamed("contacts");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, storedContactOf(QStringLiteral("inspectionKey"), inspectionKey));
    }
    if (k.key < 1)
        return -1;
    contact->setContactKey(k.key);
    DatabaseRecords::Values values = DatabaseRecords::personValues(*contact, k.key);
    values.insert(QStringLiteral("inspectionKey"), inspectionKey);
    if (!writeRow(*c, t, inspectionContactInsert(), QStringLiteral("insert:inspectionContact"), values)) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(contact);
    updateModel(m_contacts, contact, "contactKey", k.key, k.existing);
    return k.key;
}

int DataBaseController::saveMeasObject(MeasLocationType *location, const QByteArray &image)
{
    DatabaseConnection *c = connection();
    if (!location || !c)
        return -1;
    const DatabaseTable &t = tableNamed("measlocation");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, location->measlocKey()));
    }
    if (k.key < 1)
        return -1;
    location->setMeaslocKey(k.key);
    // A measuring location is found through its contact row: none is written without one.
    ContactType *contact = location->measContact();
    if (!contact || saveMeasLocationContact(contact, k.key) < 1) {
        forgetAppendedKey(t, k);
        return -1;
    }
    DatabaseRecords::Values values = DatabaseRecords::locationValues(*location, k.key, image);
    values.remove(QStringLiteral("contactKey"));
    values.insert(QStringLiteral("locationObject"), QStringLiteral("meas_object"));
    if (!writeRow(*c, t, values)) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(location);
    updateModel(m_locations, location, "measlocKey", k.key, k.existing);
    return k.key;
}

int DataBaseController::saveMeasLocationContact(ContactType *contact, int measlocKey)
{
    DatabaseConnection *c = connection();
    if (!contact || !c)
        return -1;
    const DatabaseTable &t = tableNamed("contacts");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, storedContactOf(QStringLiteral("measlocKey"), measlocKey));
    }
    if (k.key < 1)
        return -1;
    contact->setContactKey(k.key);
    DatabaseRecords::Values values = DatabaseRecords::personValues(*contact, k.key);
    values.insert(QStringLiteral("measlocKey"), measlocKey);
    if (!writeRow(*c, t, values)) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(contact);
    return k.key;
}

int DataBaseController::saveMeasLocation(MeasLocationType *location, const QByteArray &image)
{
    DatabaseConnection *c = connection();
    if (!location || !c)
        return -1;
    const DatabaseTable &t = tableNamed("measlocation");
    KeyChoice k;
    {
        QMutexLocker lock(&m_keyMutex);
        k = chooseKey(*c, t, ownKeyIfStored(t, location->measlocKey()));
    }
    if (k.key < 1)
        return -1;
    location->setMeaslocKey(k.key);
    if (!writeRow(*c, t, DatabaseRecords::locationValues(*location, k.key, image))) {
        forgetAppendedKey(t, k);
        return -1;
    }
    adopt(location);
    return k.key;
}

void DataBaseController::resolveMeasurementKey(MeasurementType *measurement, int &key, int &position)
{
    key = -1;
    position = -1;
    DatabaseConnection *c = connection();
    if (!measurement || !c)
        return;
    const DatabaseTable &t = tableNamed("measurements");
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
    const DatabaseTable &t = tableNamed("measurements");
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
    QList<QObject *> owned;
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        QObject *o = model->get(row);
        model->remove(row);
        if (o && o->parent() == model)
            owned.append(o);
    }
    qDeleteAll(owned);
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
    auto *worker = new DatabaseWorker(this);
    m_worker = worker;
    if (background)
        worker->moveToThread(worker);
    connect(worker, &QThread::started, worker, &DatabaseWorker::initApplicationDatabaseObjectModels);
    connect(worker, &DatabaseWorker::initApplicationDatabaseObjectModelsFinished, this,
            &DataBaseController::onPrepareApplicationObjectModelsFinished);
    connect(worker, &QThread::finished, worker, &DatabaseWorker::endAction);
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
