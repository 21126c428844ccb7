#pragma once

#include "ApplicationDatabaseInstaller.h"

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/MeasurementType.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace Tamvorin {

class ContactType;
class DatabaseConnection;
class DatabaseConnections;
class DatabaseRow;
class DatabaseWorker;
class DeferredMeasurementData;
class InspectionType;
class MeasLocationType;
class MeasurementType;
class OrderType;
struct DatabaseInsert;
struct DatabaseInstallResult;
struct DatabaseTable;

// The only object that talks to the application database ("Tamvorin.db"):
// opening, saving with program-assigned keys, loading into list models,
// deletion, and the version check, merge and upgrade of database files.
//
// Keys: 1 for the first row of a table, otherwise one above the highest key
// the controller knows of (a cached key list per table) and never a key that
// is taken. Saving an object whose key exists replaces its row. Link columns
// use 0 for "no link"; saving a link of 0 over an existing row keeps the
// stored link.
//
// Threads: every thread works on its own connection to the file, opened on
// first use and closed when that thread finishes (or by
// releaseThreadConnection). Transactions belong to the calling thread's
// connection. openDatabase and closeDatabase called from another thread run
// in the controller's thread and wait for it, so that thread must not wait
// for the caller meanwhile. The controller's own models change only in the
// controller's thread: a save from another thread updates them through a
// queued call. Loads fill a model in the thread it lives in; call them from
// that thread. The file keeps a rollback journal on disk, so a crash never
// costs committed rows.
//
// Ownership: objects a load puts into a model become children of that model
// (so QML never collects them); objects a reader returns have no parent and
// belong to the caller; objects handed to a save stay the caller's (a
// parentless one is moved to the controller's thread after it was written).
// A replaced model is deleted later together with the rows it owns: keep
// QPointers, and take the new models from objectModelsChanged().
//
// Failures are results: -1 for a save, false, an empty model, null. Saves
// and deletions while the database is closed change nothing.
//
// For QML and the application controller (registered centrally later):
// the model properties below (register Tamvorin::DataObjectModel* as a QML
// type), objectModelsPrepared, databaseOpen, the signals
// updateCustomerObjectModel and prepareApplicationObjectModelsFinished, and
// setAsideDatabasePath for the notice that a file was kept aside. Start-up:
// FileHelper::initApplicationData(reportData, &controller), openDatabase,
// prepareApplicationObjectModels().
class DataBaseController : public QObject, public ApplicationDatabaseInstaller
{
    Q_OBJECT
    Q_PROPERTY(bool databaseOpen READ isOpen NOTIFY databaseOpenChanged)
    Q_PROPERTY(bool objectModelsPrepared READ objectModelsPrepared NOTIFY objectModelsPreparedChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *customersModel READ customersModel NOTIFY objectModelsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *ordersModel READ ordersModel NOTIFY objectModelsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *contactsModel READ contactsModel NOTIFY objectModelsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *locationsModel READ locationsModel NOTIFY objectModelsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *measurementsModel READ measurementsModel NOTIFY objectModelsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *inspectionsModel READ inspectionsModel NOTIFY objectModelsChanged)
    Q_PROPERTY(QString setAsideDatabasePath READ setAsideDatabasePath NOTIFY databaseSetAside)

public:
    explicit DataBaseController(QObject *parent = nullptr);
    ~DataBaseController() override;

    // --- Opening ---------------------------------------------------------------

    // Opens the database file. A missing (or empty) file gets the shipped
    // database first, an older one is upgraded, an unreadable one is moved
    // aside (setAsideDatabasePath) and replaced by the shipped database. The
    // key lists are rebuilt from the file. False when the file cannot be used;
    // every operation then finds the database closed.
    bool openDatabase(const QString &filePath);
    void closeDatabase();
    bool isOpen() const;
    QString databaseFilePath() const;
    // A transaction on the calling thread's connection; bulk saves run inside one.
    bool beginTransaction();
    // Commits; rolls back when the commit fails. False when nothing was committed.
    bool commitTransaction();
    // Drops the open transaction's writes; the cached key lists are read again.
    bool rollbackTransaction();
    QSqlError lastError() const;
    // Forgets the cached key lists; they are read from the file again when needed.
    void resetKeyLists();
    // Closes the calling thread's own connection (other than the controller's
    // thread); done automatically when a QThread finishes.
    void releaseThreadConnection();

    // --- Auxiliary queries (names must be tables and columns of the schema) ---

    // Rows of the table; -1 when closed, unknown or failed.
    int countEntries(const QString &table);
    bool entryExists(const QString &table, const QString &column, const QVariant &value);
    // The keys of the table in ascending order.
    QList<int> keyList(const QString &table, const QString &keyColumn);
    // Executed query of the rows whose column equals the value (all columns);
    // an inactive query when closed or the names are unknown.
    QSqlQuery selectEntry(const QString &table, const QString &column, const QVariant &value);

    // --- Saving (each writes the key it assigns into the object first) -------

    int saveCustomer(Tamvorin::ContactType *customer, bool updateModel);
    // Writes measlocKey and inspectionKey as NULL.
    int saveContact(Tamvorin::ContactType *contact, bool updateModel);
    int saveOrder(Tamvorin::OrderType *order, bool updateModel);
    // update true: keeps the own key when it exists, updates no model.
    // update false (import): always a new key; an inspection with the same two
    // object serial numbers as a stored one is not written (-1); its contact is
    // saved first; the inspections model is updated.
    int saveInspection(Tamvorin::InspectionType *inspection, bool update);
    // The contact of an inspection; keeps the key of the inspection's stored
    // contact row. A null contact writes nothing and returns -1.
    int saveInspectionContact(Tamvorin::ContactType *contact, int inspectionKey);
    // A measuring location with its contact (measContact, required): the
    // contact is written first; updates the locations model.
    int saveMeasObject(Tamvorin::MeasLocationType *location, const QByteArray &image);
    // The contact of a measuring location; keeps the key of the location's
    // stored contact row.
    int saveMeasLocationContact(Tamvorin::ContactType *contact, int measlocKey);
    // A location or project room as it stands (locationObject, contactKey).
    int saveMeasLocation(Tamvorin::MeasLocationType *location, const QByteArray &image);
    // The key a measurement will be saved under and its row in the
    // measurements model (-1 for a new one); key -1 when no key can be given.
    void resolveMeasurementKey(Tamvorin::MeasurementType *measurement, int &key, int &position);
    // Saves under `key` (from resolveMeasurementKey); returns it, -1 on failure.
    int saveMeasurement(Tamvorin::MeasurementType *measurement, const QByteArray &unused, int &key, int position);

    // --- Reading (new objects without parent; null when missing or filtered) --
    // A filter of 0 admits every row ("open filter") unless stated otherwise.

    Tamvorin::ContactType *readContact(int contactKey);
    Tamvorin::ContactType *readInspectionContact(int inspectionKey);
    Tamvorin::ContactType *readMeasLocationContact(int measlocKey);
    // Project locations only; a row with customerKey 0 matches every filter.
    Tamvorin::ContactType *readProjectLocation(int contactKey, int customerKey);
    // With its contact as a child object.
    Tamvorin::InspectionType *readInspection(int inspectionKey, int customerKey);
    Tamvorin::InspectionType *readInspectionOf(int inspectionKey, int customerKey, int contactKey);
    // Measuring locations with a contact (a child object) only; a row with
    // customerKey 0 matches every filter, a filter of 0 only such rows.
    Tamvorin::MeasLocationType *readMeasLocation(int measlocKey, int customerKey);
    // Rooms only; rows with orderKey or contactKey 0 match every filter.
    Tamvorin::MeasLocationType *readProjectRoom(int measlocKey, int orderKey, int contactKey);
    Tamvorin::MeasurementType *readMeasurement(int measKey, int measlocKey, int orderKey, int inspectionKey);
    Tamvorin::OrderType *readOrder(int orderKey, int customerKey);

    // --- Loading: each appends the matching rows in key order and returns
    // the model that holds them ----------------------------------------------
    // Guards (the model is returned unchanged): loadCustomers and loadContacts
    // without force while the controller's own list of that kind is empty;
    // loadInspections, loadMeasLocations and loadMeasurements without force
    // and loadLocationMeasurements until objectModelsPrepared (set by a
    // preparation or a customer load with rows); reloadMeasLocations until
    // then while the controller's locations list is empty.

    Tamvorin::DataObjectModel *loadCustomers(Tamvorin::DataObjectModel *model, bool force);
    Tamvorin::DataObjectModel *loadContacts(Tamvorin::DataObjectModel *model, bool force);
    Tamvorin::DataObjectModel *loadInspections(Tamvorin::DataObjectModel *model, bool force);
    // Adds the inspections not yet in the model.
    Tamvorin::DataObjectModel *loadInspectionsOf(Tamvorin::DataObjectModel *model, int customerKey, int contactKey);
    // Measuring locations without a customer.
    Tamvorin::DataObjectModel *loadMeasLocations(Tamvorin::DataObjectModel *model, bool force);
    // Replaces the controller's locations model by a new one with the
    // customer's measuring locations and returns it.
    Tamvorin::DataObjectModel *reloadMeasLocations(Tamvorin::DataObjectModel *model, int customerKey);
    // The measurements' data, logger data, graphs and inspection pictures are
    // read when a record first needs them, from the file that is open now.
    Tamvorin::DataObjectModel *loadMeasurements(Tamvorin::DataObjectModel *model, bool force);
    // The location's measurements outside orders, of the type ("all": any;
    // measurements without a type always).
    Tamvorin::DataObjectModel *loadLocationMeasurements(Tamvorin::DataObjectModel *model, int measlocKey,
                                                        const QString &measType);
    // Adds order measurements not yet in the model.
    Tamvorin::DataObjectModel *loadInspectionMeasurements(Tamvorin::DataObjectModel *model, int orderKey,
                                                          int inspectionKey);
    Tamvorin::DataObjectModel *loadOrders(Tamvorin::DataObjectModel *model, int customerKey);
    Tamvorin::DataObjectModel *loadProjectLocations(Tamvorin::DataObjectModel *model, int customerKey,
                                                    int contactKey);
    // Adds rooms not yet in the model.
    Tamvorin::DataObjectModel *loadProjectRooms(Tamvorin::DataObjectModel *model, int orderKey, int contactKey);

    // Writes the location's photo to the images folder as "measloc1.jpg";
    // the file path, or empty when there is no photo or it cannot be written.
    QString exportMeasLocationImage(int measlocKey);

    // --- Deletion ----------------------------------------------------------

    // Deletes the row with that key (dependent rows are the caller's) and
    // takes it out of the key list and the controller's model of the table.
    // True when the statement ran, also when no row had the key.
    bool deleteEntry(const QString &table, const QString &keyColumn, uint key);

    // --- Database files ------------------------------------------------------

    static int databaseVersion(const QString &filePath);
    static bool mergeDatabase(const QString &source, const QString &destination);
    bool installOrUpgradeDatabase(const QString &filePath) override;
    // The file the last installation or upgrade kept aside (an unreadable file,
    // or the old file of an upgrade that could not carry every row over).
    QString setAsideDatabasePath() const { return m_setAsidePath; }

    // --- Models -------------------------------------------------------------

    Tamvorin::DataObjectModel *customersModel() const { return m_customers; }
    Tamvorin::DataObjectModel *ordersModel() const { return m_orders; }
    Tamvorin::DataObjectModel *contactsModel() const { return m_contacts; }
    Tamvorin::DataObjectModel *locationsModel() const { return m_locations; }
    Tamvorin::DataObjectModel *measurementsModel() const { return m_measurements; }
    Tamvorin::DataObjectModel *inspectionsModel() const { return m_inspections; }
    bool objectModelsPrepared() const { return m_objectModelsPrepared; }
    // Whether a model preparation is running.
    bool isPreparing() const;

    // Removes every row of the model and deletes the row objects it owns.
    static void clearModel(Tamvorin::DataObjectModel *model);

public slots:
    // Builds the locations, measurements, inspections, contacts and orders
    // models from the file on a DatabaseWorker; in the background (on the
    // worker's own thread and connection) or in this thread's event loop.
    // The result arrives through onPrepareApplicationObjectModelsFinished.
    // A request while a preparation runs is ignored.
    void prepareApplicationObjectModels(bool background);
    void prepareApplicationObjectModels();
    // Takes the prepared models over (success) and announces them.
    void onPrepareApplicationObjectModelsFinished(bool success, Tamvorin::DataObjectModel *locations,
                                                  Tamvorin::DataObjectModel *measurements,
                                                  Tamvorin::DataObjectModel *inspections,
                                                  Tamvorin::DataObjectModel *contacts,
                                                  Tamvorin::DataObjectModel *orders);

signals:
    // After a preparation: whether it found rows.
    void prepareApplicationObjectModelsFinished(bool success);
    // true: the customer list should be loaded again.
    void updateCustomerObjectModel(bool update);
    // A model property now names another model object.
    void objectModelsChanged();
    void objectModelsPreparedChanged();
    void databaseOpenChanged();
    void databaseSetAside(const QString &path, const QString &reason);

private:
    struct KeyChoice
    {
        int key = -1;
        bool existing = false; // the row exists and is replaced
        bool appended = false; // a new key that was added to the key list
    };
    using ExistingKey = std::function<std::optional<int>()>;
    using RowReader = std::function<QObject *(const DatabaseRow &)>;
    struct SaveSpec
    {
        explicit SaveSpec(const DatabaseTable &t) : table(&t) {}
        const DatabaseTable *table;
        ExistingKey existing;                          // the key of a stored row to replace
        std::function<void(int)> setKey;               // writes the chosen key into the object
        std::function<QHash<QString, QVariant>(int)> values;
        std::function<bool(DatabaseConnection &)> refuse; // true: not written, -1
        std::function<bool(int)> beforeWrite;          // false: not written, -1
        const DatabaseInsert *insert = nullptr;        // another statement than the table's
        QString cacheKey;
        DataObjectModel *model = nullptr;
        const char *keyProperty = nullptr;
    };
    struct LoadPlan
    {
        const DatabaseTable *table = nullptr;
        int columns = 0;           // leading columns to select
        QString where;             // SQL condition with positional placeholders, or empty
        QVariantList values;       // their values
        bool transaction = true;   // read inside a transaction of its own when none is open
        const char *dedupKey = nullptr; // skip keys whose object the model already holds
    };

    DatabaseConnection *connection();
    const DatabaseTable *knownTable(const QString &table, const QString &column = QString()) const;
    QList<int> &keys(const QString &table);
    KeyChoice chooseKey(DatabaseConnection &c, const DatabaseTable &table, const ExistingKey &existing);
    std::optional<int> lowestFreeKey(DatabaseConnection &c, const DatabaseTable &table);
    ExistingKey ownKeyIfStored(const DatabaseTable &table, int ownKey);
    ExistingKey storedContactOf(const QString &linkColumn, int linkKey);
    void forgetAppendedKey(const DatabaseTable &table, const KeyChoice &choice);
    bool keyTaken(DatabaseConnection &c, const DatabaseTable &table, int key);
    int save(QObject *object, const SaveSpec &spec);
    bool isDuplicateInspection(DatabaseConnection &c, const InspectionType &inspection);
    bool writeRow(DatabaseConnection &c, const DatabaseTable &table, const QHash<QString, QVariant> &values);
    bool writeRow(DatabaseConnection &c, const DatabaseTable &table, const DatabaseInsert &insert,
                  const QString &cacheKey, const QHash<QString, QVariant> &values);
    void adopt(QObject *object);
    void updateModel(Tamvorin::DataObjectModel *model, QObject *object, const char *keyProperty, int key,
                     bool existing);
    void removeFromModel(Tamvorin::DataObjectModel *model, const char *keyProperty, int key);
    void setObjectModelsPrepared();
    void applyInstallResult(const DatabaseInstallResult &result);
    DatabaseInstallResult installOrUpgrade(const QString &filePath, std::unique_ptr<DatabaseConnection> &checked);
    void endReadyWorker();
    void replaceModel(QPointer<DataObjectModel> &member, Tamvorin::DataObjectModel *model);
    bool readStoredMeasurementData(int measKey, MeasurementStoredData::Fields &fields);
    void settleDeferredMeasurementData();

    static QString selectSql(const DatabaseTable &table, int columnCount, const QString &where, const QString &tail);
    QSqlQuery selectRows(DatabaseConnection &c, const DatabaseTable &table, int columnCount, const QString &where,
                         const QVariantList &values, const QString &tail);
    QObject *readOne(const DatabaseTable &table, int columnCount, const QString &where, const QVariantList &values,
                     const RowReader &reader, const QString &tail = QString());
    // The contacts linked by `linkColumn`, in key order.
    static QString contactsSql(const QString &linkColumn);
    QHash<int, ContactType *> contactsBy(DatabaseConnection &c, const QString &linkColumn);
    Tamvorin::DataObjectModel *runLoad(Tamvorin::DataObjectModel *model, const LoadPlan &plan,
                                       const RowReader &reader);
    Tamvorin::DataObjectModel *loadLocationsInto(Tamvorin::DataObjectModel *model, int customerKey, bool transaction);
    void fillKeyListWhenEmpty(const DatabaseTable &table);
    bool canFill(Tamvorin::DataObjectModel *model) const;

    std::unique_ptr<DatabaseConnections> m_connections;

    QMutex m_keyMutex; // guards m_keyLists and the choice of keys
    QHash<QString, QList<int>> m_keyLists;

    QPointer<DataObjectModel> m_customers;
    QPointer<DataObjectModel> m_orders;
    QPointer<DataObjectModel> m_contacts;
    QPointer<DataObjectModel> m_locations;
    QPointer<DataObjectModel> m_measurements;
    QPointer<DataObjectModel> m_inspections;
    std::atomic<bool> m_objectModelsPrepared{ false };
    QPointer<DatabaseWorker> m_worker;
    // Started by openDatabase, which has it check the file; it builds the
    // models once they are asked for in the background, through the
    // connection that checked the file.
    QPointer<DatabaseWorker> m_readyWorker;
    QString m_setAsidePath;
    // The source of the fields loadMeasurements leaves out, one per opening.
    std::shared_ptr<DeferredMeasurementData> m_deferredMeasurementData;
    QMutex m_deferredMutex; // guards m_deferredMeasurementData
};

} // namespace Tamvorin
