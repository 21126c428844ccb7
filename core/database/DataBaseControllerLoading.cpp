// Reading rows into record objects and loading them into list models.
#include "DataBaseController.h"

#include "DatabaseConnection.h"
#include "DatabaseRecords.h"
#include "DatabaseSchema.h"
#include "DeferredMeasurementData.h"
#include "FileHelper.h"
#include "ListedContacts.h"
#include "ListedLocations.h"
#include "ListedMeasurements.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QMutexLocker>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace Tamvorin {

namespace {

// A filter of 0 admits every row; otherwise the row must hold the filter value.
// Placeholders: the filter twice.
QString openFilter(const char *column)
{
    // With a filter of 7 the test becomes (7 = 0 OR IFNULL(column, 0) = 7), so a NULL column
    // counts as 0 and is rejected. Each use needs the value bound twice in a row, in the order in
    // which the tests stand in the WHERE text.
    return QStringLiteral("(? = 0 OR IFNULL(%1, 0) = ?)").arg(QLatin1String(column));
}

// A row holding 0 matches every filter; otherwise it must hold the filter value.
// Placeholder: the filter once.
QString openRow(const char *column)
{
    // The single arg call replaces both %1 marks. The openness lies in the row here, not in the
    // filter: a filter of 7 admits rows holding NULL, 0 or 7, while a filter of 0 admits only rows
    // holding NULL or 0.
    return QStringLiteral("(IFNULL(%1, 0) = 0 OR IFNULL(%1, 0) = ?)").arg(QLatin1String(column));
}

// A NULL or empty locationObject counts as a measuring location, so this condition and roomsOnly
// never select the same row.
const QString measuringLocationsOnly = QStringLiteral("IFNULL(locationObject, '') IN ('', 'meas_object')");
const QString roomsOnly = QStringLiteral("locationObject = 'proj_room'");
const QString projectLocationsOnly = QStringLiteral("contactNo = 'proj_location'");

// Larger than any column list it is meant for; selectSql stops at the end of the table's list, so
// this value selects every column.
constexpr int allColumns = 1000;

} // namespace

// Builds the SELECT from the table's first columnCount columns in schema order. Readers fetch
// values by position, so column i of a row is table.columns.at(i); a shorter count drops columns
// from the end only and leaves the earlier positions unchanged. An empty where or tail adds
// nothing.
QString DataBaseController::selectSql(const DatabaseTable &table, int columnCount, const QString &where,
                                     const QString &tail)
{
    QStringList columns;
    for (int i = 0; i < table.columns.size() && i < columnCount; ++i)
        columns.append(DatabaseSchema::quoted(table.columns.at(i)));
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                  + DatabaseSchema::quoted(table.name);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!tail.isEmpty())
        sql += QLatin1Char(' ') + tail;
    return sql;
}

QSqlQuery DataBaseController::selectRows(DatabaseConnection &c, const DatabaseTable &table, int columnCount,
                                         const QString &where, const QVariantList &values, const QString &tail)
{
    return c.query(selectSql(table, columnCount, where, tail), values);
}

// Runs the select and hands the first row to the reader, which builds the object. The result is
// null without a connection, without a matching row, or when the reader returns null. Callers cast
// the result with an unchecked static_cast, so the reader passed in must create exactly the type
// the caller names.
QObject *DataBaseController::readOne(const DatabaseTable &table, int columnCount, const QString &where,
                                     const QVariantList &values, const RowReader &reader, const QString &tail)
{
    DatabaseConnection *c = connection();
    if (!c)
        return nullptr;
    // A tail replaces the default LIMIT 1 instead of extending it, so a caller that needs an ORDER
    // BY must write its own LIMIT as well.
    QSqlQuery q = selectRows(*c, table, columnCount, where, values,
                             tail.isEmpty() ? QStringLiteral("LIMIT 1") : tail);
    return q.next() ? reader(QueryRow(q)) : nullptr;
}

// --- Readers ----------------------------------------------------------------------

ContactType *DataBaseController::readContact(int contactKey)
{
    return static_cast<ContactType *>(readOne(DatabaseSchema::knownTable("contacts"), allColumns, QStringLiteral("contactKey = ?"),
                                              { contactKey }, &DatabaseRecords::person));
}

// Several contacts may link to one inspection; the lowest contactKey wins. With contacts 12 and 30
// on the same inspection, 12 is returned. contactsBy makes the same choice for whole lists, so a
// single read and a list load agree.
ContactType *DataBaseController::readInspectionContact(int inspectionKey)
{
    return static_cast<ContactType *>(readOne(DatabaseSchema::knownTable("contacts"), allColumns,
                                              QStringLiteral("inspectionKey = ?"), { inspectionKey },
                                              &DatabaseRecords::person, QStringLiteral("ORDER BY contactKey LIMIT 1")));
}

ContactType *DataBaseController::readMeasLocationContact(int measlocKey)
{
    return static_cast<ContactType *>(readOne(DatabaseSchema::knownTable("contacts"), allColumns, QStringLiteral("measlocKey = ?"),
                                              { measlocKey }, &DatabaseRecords::person,
                                              QStringLiteral("ORDER BY contactKey LIMIT 1")));
}

ContactType *DataBaseController::readProjectLocation(int contactKey, int customerKey)
{
    // The customer test is open on both sides: a row without a customer matches every customerKey,
    // and a customerKey of 0 matches every row. That is why customerKey is bound twice after
    // contactKey. loadProjectLocations applies the same test.
    const QString where = QStringLiteral("contactKey = ? AND ") + projectLocationsOnly
                          + QStringLiteral(" AND (IFNULL(customerKey, 0) = 0 OR ? = 0 OR customerKey = ?)");
    return static_cast<ContactType *>(readOne(DatabaseSchema::knownTable("contacts"), allColumns, where,
                                              { contactKey, customerKey, customerKey },
                                              &DatabaseRecords::projectLocation));
}

// Reads the inspection and then attaches its contact with a second query. A customerKey of 0
// accepts the inspection whatever its customer is. An inspection without a contact is still
// returned, unlike a location in readMeasLocation.
InspectionType *DataBaseController::readInspection(int inspectionKey, int customerKey)
{
    auto *inspection = static_cast<InspectionType *>(
        readOne(DatabaseSchema::knownTable("inspection"), allColumns, QStringLiteral("inspectionKey = ? AND ") + openFilter("customerKey"),
                { inspectionKey, customerKey, customerKey },
                [](const DatabaseRow &row) { return DatabaseRecords::inspection(row, false); }));
    if (inspection) {
        if (ContactType *contact = readInspectionContact(inspectionKey)) {
            // The inspection becomes the contact's QObject parent, so deleting the inspection
            // deletes the contact too.
            contact->setParent(inspection);
            inspection->setInspectionContact(contact);
        }
    }
    return inspection;
}

// Narrows by customer and contact, where 0 leaves either one open, and does not attach a contact
// as readInspection does. The record is built with true as the second argument, as in
// loadInspectionsOf, while readInspection and loadInspections pass false.
InspectionType *DataBaseController::readInspectionOf(int inspectionKey, int customerKey, int contactKey)
{
    const QString where = QStringLiteral("inspectionKey = ? AND ") + openFilter("customerKey")
                          + QStringLiteral(" AND ") + openFilter("contactKey");
    return static_cast<InspectionType *>(readOne(DatabaseSchema::knownTable("inspection"), allColumns, where,
                                                 { inspectionKey, customerKey, customerKey, contactKey, contactKey },
                                                 [](const DatabaseRow &row) {
                                                     return DatabaseRecords::inspection(row, true);
                                                 }));
}

// A location is returned only together with its contact: a missing contact ends the read before
// the location is queried. Rooms are excluded by measuringLocationsOnly and are read through
// readProjectRoom.
MeasLocationType *DataBaseController::readMeasLocation(int measlocKey, int customerKey)
{
    ContactType *contact = readMeasLocationContact(measlocKey);
    if (!contact)
        return nullptr;
    const QString where = QStringLiteral("measlocKey = ? AND ") + openRow("customerKey") + QStringLiteral(" AND ")
                          + measuringLocationsOnly;
    auto *location = static_cast<MeasLocationType *>(readOne(DatabaseSchema::knownTable("measlocation"),
                                                             DatabaseRecords::locationColumns(), where,
                                                             { measlocKey, customerKey }, &DatabaseRecords::location));
    if (!location) {
        // The contact has not been given to a location yet, so it must be deleted here or it would
        // leak.
        delete contact;
        return nullptr;
    }
    contact->setParent(location);
    location->setMeasContact(contact);
    return location;
}

// The rows are narrowed by openRow, so a room without an order or contact matches every orderKey
// or contactKey, while passing 0 finds only rooms that have none. No contact is attached to the
// room.
MeasLocationType *DataBaseController::readProjectRoom(int measlocKey, int orderKey, int contactKey)
{
    const QString where = QStringLiteral("measlocKey = ? AND ") + openRow("orderKey") + QStringLiteral(" AND ")
                          + openRow("contactKey") + QStringLiteral(" AND ") + roomsOnly;
    return static_cast<MeasLocationType *>(readOne(DatabaseSchema::knownTable("measlocation"), DatabaseRecords::locationColumns(),
                                                   where, { measlocKey, orderKey, contactKey },
                                                   &DatabaseRecords::location));
}

MeasurementType *DataBaseController::readMeasurement(int measKey, int measlocKey, int orderKey, int inspectionKey)
{
    // Each of the three openFilter tests takes its value twice, which makes seven bound values
    // with measKey. A key of 0 leaves its test open, so measKey alone is enough to find a record.
    const QString where = QStringLiteral("measKey = ? AND ") + openFilter("measlocKey") + QStringLiteral(" AND ")
                          + openFilter("orderKey") + QStringLiteral(" AND ") + openFilter("inspectionKey");
    return static_cast<MeasurementType *>(readOne(DatabaseSchema::knownTable("measurements"), allColumns, where,
                                                  { measKey, measlocKey, measlocKey, orderKey, orderKey,
                                                    inspectionKey, inspectionKey },
                                                  &DatabaseRecords::measurement));
}

OrderType *DataBaseController::readOrder(int orderKey, int customerKey)
{
    return static_cast<OrderType *>(readOne(DatabaseSchema::knownTable("orders"), allColumns,
                                            QStringLiteral("orderKey = ? AND ") + openFilter("customerKey"),
                                            { orderKey, customerKey, customerKey }, &DatabaseRecords::order));
}

// --- Loads --------------------------------------------------------------------------

bool DataBaseController::canFill(DataObjectModel *model) const
{
    if (!model)
        return false;
    // A model shown by a view may only change in the view's thread.
    if (model->thread() != QThread::currentThread()) {
        qWarning("Database: a list model is filled only from the thread it lives in");
        return false;
    }
    return true;
}

// Reads all keys of the table, but only if nothing has been recorded for it yet. The lock is held
// over both the test and the assignment, so two threads cannot fill the same list at once, and the
// reference from keys() is not used outside the lock.
void DataBaseController::fillKeyListWhenEmpty(const DatabaseTable &table)
{
    QMutexLocker lock(&m_keyMutex);
    QList<int> &list = keys(table.name);
    if (list.isEmpty())
        list = keyList(table.name, table.keyColumn);
}

// The first contacts row per linked key (a location's or an inspection's contact).
QString DataBaseController::contactsSql(const QString &linkColumn)
{
    // Rows with a NULL or 0 link belong to no record and are left out. The order by contactKey is
    // what makes the first row per link the one with the lowest key, which contactsBy relies on.
    return selectSql(DatabaseSchema::knownTable("contacts"), allColumns,
                     QStringLiteral("IFNULL(%1, 0) <> 0").arg(DatabaseSchema::quoted(linkColumn)),
                     QStringLiteral("ORDER BY contactKey"));
}

// Maps each linked key to one contact. Nothing here gives the objects a parent, so the caller must
// hand them on or delete them, as loadInspections does.
QHash<int, ContactType *> DataBaseController::contactsBy(DatabaseConnection &c, const QString &linkColumn)
{
    QHash<int, ContactType *> contacts;
    const QString sql = contactsSql(linkColumn);
    // The select takes all columns in schema order, so the index in the column list is also the
    // position in the row.
    const int link = int(DatabaseSchema::knownTable("contacts").columns.indexOf(linkColumn));
    c.forEachRow(sql, {}, [&contacts, link](const DatabaseRow &row) {
        const int key = row.integer(link);
        // Only the first contact per key is turned into an object; later rows for that key are
        // skipped before anything is created that would need deleting.
        if (!contacts.contains(key))
            contacts.insert(key, DatabaseRecords::person(row));
    });
    return contacts;
}

// The common path of the list loads: it selects the plan's rows in key order, passes each to the
// reader, appends the objects it returns and keeps the table's key list up to date. A reader may
// return null to keep the row itself, as the compact loads do; then nothing is appended here.
// Without a connection, or with a model canFill refuses, the model comes back unchanged.
DataObjectModel *DataBaseController::runLoad(DataObjectModel *model, const LoadPlan &plan, const RowReader &reader)
{
    DatabaseConnection *c = connection();
    if (!c || !canFill(model))
        return model;
    // A transaction is started only if the plan asks for one and none is running. The flag records
    // whether begin succeeded here, so the commit at the end never closes a transaction opened by
    // a caller.
    const bool ownTransaction = plan.transaction && !c->inTransaction() && c->begin();

    QSet<int> present;
    // With a dedupKey, the keys already shown by the model are collected first. If it holds 4 and
    // 7 and the select yields 4, 5 and 7, only 5 is appended. Without a dedupKey rows are appended
    // whatever the model already holds.
    if (plan.dedupKey) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (const std::optional<int> key = model->integerPropertyOf(row, plan.dedupKey))
                present.insert(*key);
        }
    }
    const DatabaseTable &table = *plan.table;
    QList<int> scanned;
    {
        const QString sql = selectSql(table, plan.columns, plan.where,
                                      QStringLiteral("ORDER BY ") + DatabaseSchema::quoted(table.keyColumn));
        const bool read = c->forEachRow(sql, plan.values, [&](const DatabaseRow &row) {
            // Relies on the key column being the first column of the table, as position 0 is read
            // whatever the plan selects.
            const int key = row.integer(0);
            // Recorded before the duplicate test, because the key list must learn of every row
            // read, including those the model already holds.
            scanned.append(key);
            if (plan.dedupKey && present.contains(key))
                return;
            QObject *object = reader(row);
            if (!object)
                return;
            // The model owns what it loads, so QML never collects a row.
            object->setParent(model);
            model->append(object);
            if (plan.dedupKey)
                present.insert(key);
        });
        // Only a complete read without a WHERE may extend the key list; a failed read is not
        // merged.
        if (read && plan.where.isEmpty()) {
            // A whole table was read: the key list learns every key in it.
            QMutexLocker lock(&m_keyMutex);
            QList<int> &list = keys(table.name);
            // The merge keeps keys that were recorded before. A list of 2, 5 and scanned keys 1,
            // 2, 3 become 1, 2, 3, 5; std::unique removes only neighbouring duplicates, so the
            // sort has to come first.
            list.append(scanned);
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
    }
    // A filtered select saw only part of the table, so its keys are not merged. The list is read
    // in full instead, if it is still empty.
    if (!plan.where.isEmpty())
        fillKeyListWhenEmpty(table);
    if (ownTransaction)
        c->commit();
    return model;
}

// Reads the customer rows into a compact store and then shows them in the model in one step.
// Without force nothing is loaded while the controller's own customers list exists but is empty.
DataObjectModel *DataBaseController::loadCustomers(DataObjectModel *model, bool force)
{
    if (!force && m_customers && m_customers->rowCount() == 0)
        return model;
    if (!model)
        return model;
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("customers");
    plan.columns = DatabaseRecords::customerColumns();
    // The rows are kept compact and become ContactType objects only when
    // asked for (a list shows a few of thousands); the model shows them once
    // the whole select is read.
    auto rows = std::make_shared<ListedContacts>(ListedContacts::Customers);
    // Returning null keeps runLoad from appending, while it still handles the transaction and the
    // key list. Capturing rows by reference is fine because the reader is used only during this
    // call.
    runLoad(model, plan, [&rows](const DatabaseRow &row) -> QObject * {
        rows->add(row);
        return nullptr;
    });
    // The range starts at 0 and covers the whole store, since the store was created for this load
    // and holds only its rows.
    model->appendFromSource(rows, 0, rows->size());
    if (model->rowCount() > 0)
        setObjectModelsPrepared();
    return model;
}

DataObjectModel *DataBaseController::loadContacts(DataObjectModel *model, bool force)
{
    if (!force && m_contacts && m_contacts->rowCount() == 0)
        return model;
    if (!model)
        return model;
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("contacts");
    plan.columns = allColumns;
    // Compact rows, made into objects when asked for, as the customers.
    auto rows = std::make_shared<ListedContacts>(ListedContacts::Persons);
    runLoad(model, plan, [&rows](const DatabaseRow &row) -> QObject * {
        rows->add(row);
        return nullptr;
    });
    model->appendFromSource(rows, 0, rows->size());
    return model;
}

// Attaches contacts from a single query made beforehand instead of running one query per
// inspection. Without force it waits until m_objectModelsPrepared is set.
DataObjectModel *DataBaseController::loadInspections(DataObjectModel *model, bool force)
{
    if (!force && !m_objectModelsPrepared)
        return model;
    DatabaseConnection *c = connection();
    // runLoad makes the same checks, but they are needed here first so that no contacts are read
    // and built for a model that cannot be filled.
    if (!c || !canFill(model))
        return model;
    QHash<int, ContactType *> contacts = contactsBy(*c, QStringLiteral("inspectionKey"));
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("inspection");
    plan.columns = allColumns;
    runLoad(model, plan, [&contacts](const DatabaseRow &row) -> QObject * {
        InspectionType *inspection = DatabaseRecords::inspection(row, false);
        // take removes the contact from the map, so what remains after the load is exactly what no
        // inspection has claimed.
        if (ContactType *contact = contacts.take(inspection->inspectionKey())) {
            contact->setParent(inspection);
            inspection->setInspectionContact(contact);
        }
        return inspection;
    });
    // Frees contacts whose inspection was not loaded. With contacts for inspections 3 and 9 and
    // only 3 in the table, the one for 9 is deleted here; after a failed load all of them are.
    qDeleteAll(contacts);
    return model;
}

DataObjectModel *DataBaseController::loadInspectionsOf(DataObjectModel *model, int customerKey, int contactKey)
{
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("inspection");
    plan.columns = allColumns;
    plan.where = openFilter("customerKey") + QStringLiteral(" AND ") + openFilter("contactKey");
    plan.values = { customerKey, customerKey, contactKey, contactKey };
    // Inspections already in the model are skipped, so the same model can be filled for several
    // customers or contacts in turn without repeating a row.
    plan.dedupKey = "inspectionKey";
    return runLoad(model, plan, [](const DatabaseRow &row) { return DatabaseRecords::inspection(row, true); });
}

DataObjectModel *DataBaseController::loadLocationsInto(DataObjectModel *model, int customerKey, bool transaction)
{
    DatabaseConnection *c = connection();
    if (!c || !canFill(model))
        return model;
    // Compact rows, made into objects when asked for, as the customers.
    auto rows = std::make_shared<ListedLocations>();
    const QString link = QStringLiteral("measlocKey");
    const int linkColumn = int(DatabaseSchema::knownTable("contacts").columns.indexOf(link));
    // The store receives the contact rows along with the position of their measlocKey, so that it
    // can link them to locations without a query per location. This read happens before runLoad
    // and therefore outside any transaction that runLoad starts.
    c->forEachRow(contactsSql(link), {}, [&rows, linkColumn](const DatabaseRow &row) {
        rows->addContact(row, linkColumn);
    });
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("measlocation");
    plan.columns = DatabaseRecords::locationColumns();
    plan.where = openRow("customerKey") + QStringLiteral(" AND ") + measuringLocationsOnly;
    plan.values = { customerKey };
    plan.transaction = transaction;
    runLoad(model, plan, [&rows](const DatabaseRow &row) -> QObject * {
        rows->add(row);
        return nullptr;
    });
    model->appendFromSource(rows, 0, rows->size());
    return model;
}

DataObjectModel *DataBaseController::loadMeasLocations(DataObjectModel *model, bool force)
{
    if (!force && !m_objectModelsPrepared)
        return model;
    return loadLocationsInto(model, 0, true);
}

// Builds a new list and puts it in place of m_locations. The caller must go on with the returned
// model: after a reload it is the new one, not the one passed in. When the reload is refused, the
// passed model is returned.
DataObjectModel *DataBaseController::reloadMeasLocations(DataObjectModel *model, int customerKey)
{
    if (!m_objectModelsPrepared && (!m_locations || m_locations->rowCount() == 0))
        return model;
    // The new model gets the controller as its parent, and Qt requires a child object to be
    // created in its parent's thread.
    if (QThread::currentThread() != thread()) {
        qWarning("Database: the locations list is reloaded only in the controller's thread");
        return model;
    }
    auto *fresh = new DataObjectModel(this);
    // The model is filled before it replaces the old one, so a view moves straight to the loaded
    // rows and does not watch them arrive.
    loadLocationsInto(fresh, customerKey, false);
    replaceModel(m_locations, fresh);
    emit objectModelsChanged();
    return fresh;
}

// Has two paths. Without deferred data every column is read and each row becomes a full record.
// With it only the listed columns are read into a compact store, and the stored data of a record
// is left to the DeferredMeasurementData object.
DataObjectModel *DataBaseController::loadMeasurements(DataObjectModel *model, bool force)
{
    if (!force && !m_objectModelsPrepared)
        return model;
    std::shared_ptr<DeferredMeasurementData> storedData;
    {
        QMutexLocker lock(&m_deferredMutex);
        // The copy keeps the object alive for this load even if settleDeferredMeasurementData
        // takes it out of the member in the meantime, and the lock need not be held while rows are
        // read.
        storedData = m_deferredMeasurementData;
    }
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("measurements");
    if (!storedData) {
        plan.columns = allColumns;
        return runLoad(model, plan, &DatabaseRecords::measurement);
    }
    // Checked before addModel, so that a null model or one from another thread is not registered.
    if (!canFill(model))
        return model;
    storedData->addModel(model);
    plan.columns = DatabaseRecords::listedMeasurementColumns();
    // The rows are kept compact and become records only when asked for; the
    // model shows them once the whole select is read, so that no reader meets
    // the rows while they grow.
    auto rows = std::make_shared<ListedMeasurements>(storedData);
    runLoad(model, plan, [&rows](const DatabaseRow &row) -> QObject * {
        rows->add(row);
        return nullptr;
    });
    model->appendFromSource(rows, 0, rows->size());
    return model;
}

// Reads the large columns of one measurement. The result tells whether the question was answered,
// not whether a row exists: true with untouched fields means the record is gone, false means the
// read could not be done.
bool DataBaseController::readStoredMeasurementData(int measKey, MeasurementStoredData::Fields &fields)
{
    DatabaseConnection *c = connection();
    if (!c)
        return false;
    QSqlQuery *q = c->prepared(QStringLiteral("select:measurementData"),
                               QStringLiteral("SELECT measDATA1, measLoggerData, measGraphImg1, measGraphImg2, "
                                              "measGraphImg3, inspectionImage FROM measurements WHERE measKey = ?"));
    if (!q)
        return false;
    q->bindValue(0, measKey);
    if (!q->exec())
        return false;
    // A record deleted meanwhile has nothing stored; a step that failed
    // (a locked file) is no answer and is read again later.
    const bool found = q->next();
    if (!found && q->lastError().isValid()) {
        q->finish();
        return false;
    }
    if (found) {
        // The positions follow the column order in the SELECT text above; a change to one must be
        // made in the other.
        fields.binaryData = q->value(0).toByteArray();
        fields.loggerData = q->value(1).toByteArray();
        fields.graphImg1 = q->value(2).toByteArray();
        fields.graphImg2 = q->value(3).toByteArray();
        fields.graphImg3 = q->value(4).toByteArray();
        fields.inspectionImg = q->value(5).toByteArray();
    }
    // Ends the select so that the prepared statement holds no read open and can be executed again
    // for the next key.
    q->finish();
    return true;
}

void DataBaseController::settleDeferredMeasurementData()
{
    std::shared_ptr<DeferredMeasurementData> storedData;
    {
        QMutexLocker lock(&m_deferredMutex);
        // The swap empties the member under the lock, so later calls of loadMeasurements take the
        // full path and a second settle finds nothing to do. settle itself runs after the lock is
        // released and does not hold up other users of the member.
        storedData.swap(m_deferredMeasurementData);
    }
    if (storedData)
        storedData->settle();
}

DataObjectModel *DataBaseController::loadLocationMeasurements(DataObjectModel *model, int measlocKey,
                                                              const QString &measType)
{
    if (!m_objectModelsPrepared)
        return model;
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("measurements");
    plan.columns = allColumns;
    // Selects measurements that belong to no order, the opposite of loadInspectionMeasurements, so
    // the two never load the same row. The type 'all' admits every type; any other value admits
    // its own type and rows with no type. A measlocKey of 0 leaves the location open.
    plan.where = openFilter("measlocKey")
                 + QStringLiteral(" AND IFNULL(orderKey, 0) = 0 AND (? = 'all' OR IFNULL(measType, '') = '' "
                                  "OR measType = ?)");
    plan.values = { measlocKey, measlocKey, measType, measType };
    plan.transaction = false;
    return runLoad(model, plan, &DatabaseRecords::measurement);
}

DataObjectModel *DataBaseController::loadInspectionMeasurements(DataObjectModel *model, int orderKey,
                                                                int inspectionKey)
{
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("measurements");
    plan.columns = allColumns;
    // The last test keeps measurements without an order out even when orderKey is 0: that value
    // means any order here, not none.
    plan.where = openFilter("orderKey") + QStringLiteral(" AND ") + openFilter("inspectionKey")
                 + QStringLiteral(" AND IFNULL(orderKey, 0) > 0");
    plan.values = { orderKey, orderKey, inspectionKey, inspectionKey };
    plan.transaction = false;
    plan.dedupKey = "measKey";
    return runLoad(model, plan, &DatabaseRecords::measurement);
}

DataObjectModel *DataBaseController::loadOrders(DataObjectModel *model, int customerKey)
{
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("orders");
    plan.columns = allColumns;
    // openFilter with 0 would select the same rows, but the WHERE would no longer be empty.
    // Leaving it out lets runLoad see a read of the whole table and merge all its keys into the
    // key list.
    if (customerKey != 0) {
        plan.where = openFilter("customerKey");
        plan.values = { customerKey, customerKey };
    }
    return runLoad(model, plan, &DatabaseRecords::order);
}

DataObjectModel *DataBaseController::loadProjectLocations(DataObjectModel *model, int customerKey, int contactKey)
{
    Q_UNUSED(contactKey)
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("contacts");
    plan.columns = allColumns;
    // The customer value is bound twice, as the contactKey test of readProjectLocation is not
    // needed here. Rows without a customer are listed for every customer.
    plan.where = projectLocationsOnly
                 + QStringLiteral(" AND (IFNULL(customerKey, 0) = 0 OR ? = 0 OR customerKey = ?)");
    plan.values = { customerKey, customerKey };
    return runLoad(model, plan, &DatabaseRecords::projectLocation);
}

DataObjectModel *DataBaseController::loadProjectRooms(DataObjectModel *model, int orderKey, int contactKey)
{
    LoadPlan plan;
    plan.table = &DatabaseSchema::knownTable("measlocation");
    plan.columns = DatabaseRecords::locationColumns();
    // Rooms without an order or contact are listed for every orderKey and contactKey. Such shared
    // rooms come up again when the same model is filled for a second order, and the dedupKey below
    // keeps them from being appended twice.
    plan.where = openRow("orderKey") + QStringLiteral(" AND ") + openRow("contactKey") + QStringLiteral(" AND ")
                 + roomsOnly;
    plan.values = { orderKey, contactKey };
    plan.transaction = false;
    plan.dedupKey = "measlocKey";
    return runLoad(model, plan, &DatabaseRecords::location);
}

// Passes the location's image to FileHelper::saveImage and returns its result. The string is empty
// without a connection, without a matching row, or when the row stores no image.
QString DataBaseController::exportMeasLocationImage(int measlocKey)
{
    DatabaseConnection *c = connection();
    if (!c)
        return QString();
    QSqlQuery q = c->query(QStringLiteral("SELECT image1 FROM measlocation WHERE measlocKey = ?"), { measlocKey });
    if (!q.next())
        return QString();
    const QByteArray image = q.value(0).toByteArray();
    // A NULL column also arrives as an empty byte array, so this one test covers both a missing
    // and an empty image.
    if (image.isEmpty())
        return QString();
    return FileHelper::saveImage(image, QStringLiteral("measloc1.jpg"));
}

} // namespace Tamvorin
