// Reading rows and loading list models, with the preparation on the worker.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QFile>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

#include <sqlite3.h>

using namespace Tamvorin;

namespace {

// The keys of a model's rows, read through the property of that name.
QList<int> keysOf(const DataObjectModel *model, const char *property)
{
    // A null model gives an empty list. get() makes the record of a compact row, so a test that
    // checks madeObject() has to do so before it calls this. A property name the record does not
    // have reads as 0, so a misspelt name shows up as a list of zeros.
    QList<int> keys;
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys.append(model->get(row)->property(property).toInt());
    return keys;
}

// Stored fields that cannot be read (a locked or failing file) until told
// otherwise; then the given ones.
class FailingStoredData final : public MeasurementStoredData
{
public:
    // The fields are copied, so the record they were taken from may be gone before the first
    // successful read.
    explicit FailingStoredData(const Fields &stored) : m_stored(stored) {}
    bool read(int measKey, Fields &fields) const override
    {
        Q_UNUSED(measKey)
        ++attempts;
        // A failed read leaves the caller's fields as they were and still counts as an attempt, so
        // a test can tell a repeated try from a value that was kept.
        if (failing)
            return false;
        fields = m_stored;
        return true;
    }
    bool failing = true;
    // Mutable because read() is const in the interface and still has to count its calls.
    mutable int attempts = 0;

private:
    Fields m_stored;
};

// SQLite connections opened in the process while counted.
std::atomic<int> openedConnections{ 0 };
// The signature is the one SQLite expects of an automatic extension. It has to return SQLITE_OK,
// since any other result would make the opening of the connection fail.
int countOpening(sqlite3 *, const char **, const sqlite3_api_routines *)
{
    // The count is atomic because connections are opened on the worker as well as on the test's
    // thread.
    ++openedConnections;
    return SQLITE_OK;
}

// The names of the connections that threads other than the controller's hold.
QStringList threadConnections()
{
    QStringList names = QSqlDatabase::connectionNames();
    // Connection names are process-wide, so the filter relies on thread connections having
    // "_thread_" in their name. With another naming scheme the list would be empty: the checks for
    // one connection would then fail, while those for none would pass without proving anything.
    names.removeIf([](const QString &name) { return !name.contains(QLatin1String("_thread_")); });
    return names;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// case works on its own copy of the database with a new controller. The keys and texts expected in
// the tests are those of the sample rows that init() loads, and a change to that script has to be
// followed here.
class DatabaseLoadingTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so even without cleanup() the controller would go
    // before the directory that holds its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataBaseController> m_db;
    QString m_file;

    // Starts a preparation and waits for its end. The wait counts only signals sent after it has
    // begun, so even the foreground variant has to finish from the event loop and not inside the
    // call. On a timeout the check leaves this helper alone: the failure is recorded, but the
    // calling test goes on.
    void prepare(bool background = true)
    {
        QSignalSpy finished(m_db.get(), &DataBaseController::prepareApplicationObjectModelsFinished);
        m_db->prepareApplicationObjectModels(background);
        QVERIFY(finished.wait(30000));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->path() + QStringLiteral("/Tamvorin.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        // The name is compared as text, so renaming that test means changing it here too;
        // otherwise it would get the sample rows. The script runs before the controller opens the
        // file, so the rows are there from the start.
        if (QByteArray(QTest::currentTestFunction()) != "anEmptyDatabasePreparesNoModels")
            QVERIFY(DatabaseTest::applyScript(m_file, QStringLiteral("database/sample_rows.sql")));
        m_db = std::make_unique<DataBaseController>();
        QVERIFY(m_db->openDatabase(m_file));
    }

    void cleanup()
    {
        // The controller goes first so that the file is closed when the directory is removed,
        // which some platforms require. Tests that have already reset it are fine, since resetting
        // an empty pointer does nothing.
        m_db.reset();
        m_dir.reset();
    }

    void anEmptyDatabasePreparesNoModels()
    {
        QSignalSpy update(m_db.get(), &DataBaseController::updateCustomerObjectModel);
        QSignalSpy finished(m_db.get(), &DataBaseController::prepareApplicationObjectModelsFinished);
        m_db->prepareApplicationObjectModels(true);
        QVERIFY(finished.wait(30000));
        // The two signals report different things: the finished signal carries false because no
        // models were prepared, while updateCustomerObjectModel still comes once with true. The
        // measurements model can be asked for its rows even then and has none.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.first().first().toBool(), true);
        QVERIFY(!m_db->objectModelsPrepared());
        QCOMPARE(m_db->measurementsModel()->rowCount(), 0);
    }

    void preparationBuildsTheModels_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("worker thread") << true;
        QTest::newRow("event loop") << false;
    }

    void preparationBuildsTheModels()
    {
        QFETCH(bool, background);
        // Both spies are set up before prepare(), as a spy records only what is sent after its
        // creation. One preparation has to send each signal once, however many models it builds.
        QSignalSpy update(m_db.get(), &DataBaseController::updateCustomerObjectModel);
        QSignalSpy changed(m_db.get(), &DataBaseController::objectModelsChanged);
        prepare(background);
        QVERIFY(m_db->objectModelsPrepared());
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.first().first().toBool(), true);
        QCOMPARE(changed.count(), 1);

        QCOMPARE(keysOf(m_db->ordersModel(), "orderKey"), QList<int>({ 1, 2 }));
        // Contacts 10 and 11 are the ones readProjectLocation() also accepts, so project locations
        // are listed among the contacts.
        QCOMPARE(keysOf(m_db->contactsModel(), "contactKey"), QList<int>({ 1, 2, 3, 4, 10, 11 }));
        QCOMPARE(keysOf(m_db->inspectionsModel(), "inspectionKey"), QList<int>({ 1, 2, 3 }));
        // Measuring locations without a customer, each with its contact.
        QCOMPARE(keysOf(m_db->locationsModel(), "measlocKey"), QList<int>({ 2, 3 }));
        QCOMPARE(keysOf(m_db->measurementsModel(), "measKey"), QList<int>({ 1, 2, 3, 4, 5, 6 }));

        // QObjects belong to a thread, and a parent and its children have to share one. Models
        // prepared on the worker must therefore end up in the controller's thread before they
        // become its children, and a record made by get() must live there too, as a child of its
        // model.
        for (DataObjectModel *model : { m_db->ordersModel(), m_db->contactsModel(), m_db->inspectionsModel(),
                                        m_db->locationsModel(), m_db->measurementsModel() }) {
            QCOMPARE(model->thread(), thread());
            QCOMPARE(model->parent(), m_db.get());
            QObject *row = model->get(0);
            QCOMPARE(row->thread(), thread());
            QCOMPARE(row->parent(), model);
        }
        auto *location = qobject_cast<MeasLocationType *>(m_db->locationsModel()->get(0));
        QVERIFY(location->measContact());
        QCOMPARE(location->measContact()->lastName(), QStringLiteral("Doe"));
        auto *inspection = qobject_cast<InspectionType *>(m_db->inspectionsModel()->get(0));
        QVERIFY(inspection->inspectionContact());
        QCOMPARE(inspection->inspectionContact()->mobile(), QStringLiteral("0160 7"));
        auto *order = qobject_cast<OrderType *>(m_db->ordersModel()->get(0));
        QCOMPARE(order->selectedRooms(), QList<int>({ 5, 6 }));
    }

    void aSecondPreparationReplacesTheModelsWithoutDuplicates()
    {
        prepare();
        // The guarded pointers turn null when the old models are deleted, which shows the
        // replacement without touching freed memory. Had the second load added to the old lists,
        // there would be 4 orders and 12 measurements instead of 2 and 6.
        QPointer<DataObjectModel> firstOrders = m_db->ordersModel();
        QPointer<DataObjectModel> firstMeasurements = m_db->measurementsModel();
        prepare();
        QCOMPARE(m_db->ordersModel()->rowCount(), 2);
        QCOMPARE(m_db->measurementsModel()->rowCount(), 6);
        // This holds even if the old model is already gone: the guarded pointer is then null and
        // the current model is not.
        QVERIFY(m_db->measurementsModel() != firstMeasurements);
        // The old models need not go within prepare(), so these checks run the event loop until
        // they have.
        QTRY_VERIFY(firstOrders.isNull());
        QTRY_VERIFY(firstMeasurements.isNull());
    }

    void aCustomersLocationsComeWithReload()
    {
        prepare();
        QSignalSpy changed(m_db.get(), &DataBaseController::objectModelsChanged);
        // The list held 2 and 3 and comes back as 1, 2, 3: location 1 belongs to customer 3 and
        // the others to none. The result is the controller's current model, and the change is
        // announced once.
        DataObjectModel *reloaded = m_db->reloadMeasLocations(m_db->locationsModel(), 3);
        QCOMPARE(reloaded, m_db->locationsModel());
        QCOMPARE(changed.count(), 1);
        // Rows without a customer belong to every customer.
        QCOMPARE(keysOf(reloaded, "measlocKey"), QList<int>({ 1, 2, 3 }));
        // Customer 0 stands for no customer here, not for any, so location 1 is dropped again. The
        // rows are replaced, not added to, and the model passed in may be null.
        QCOMPARE(keysOf(m_db->reloadMeasLocations(nullptr, 0), "measlocKey"), QList<int>({ 2, 3 }));
    }

    void reloadBeforeAnyPreparationReturnsTheGivenModel()
    {
        DataObjectModel own;
        // Without prepared models the call hands back the very model it was given and adds
        // nothing, even though customer 3 has locations in the file.
        QCOMPARE(m_db->reloadMeasLocations(&own, 3), &own);
        QCOMPARE(own.rowCount(), 0);
    }

    void roomsAndMeasuringLocationsStayApart()
    {
        // The readers return a new record that the caller owns, or null. Each result is wrapped at
        // once so that an unexpected record is deleted as well. Key 5 is a room and key 2 a
        // measuring location, and each reader refuses the other kind although both have a
        // measlocKey.
        QVERIFY(!std::unique_ptr<MeasLocationType>(m_db->readMeasLocation(5, 0)));
        QVERIFY(!std::unique_ptr<MeasLocationType>(m_db->readMeasLocation(4, 0))); // no contact
        QVERIFY(!std::unique_ptr<MeasLocationType>(m_db->readProjectRoom(2, 0, 0)));
        std::unique_ptr<MeasLocationType> room(m_db->readProjectRoom(5, 1, 10));
        QVERIFY(room);
        QCOMPARE(room->room(), QStringLiteral("Room 5"));
        QVERIFY(!room->measContact());
        QVERIFY(!std::unique_ptr<MeasLocationType>(m_db->readProjectRoom(5, 2, 0)));
        QVERIFY(std::unique_ptr<MeasLocationType>(m_db->readProjectRoom(6, 2, 99))); // contactKey 0 matches
        // Location 1 belongs to customer 3 and is found only with that key: the same call with 0
        // below gives null. This differs from readInspection() and readOrder(), where 0 leaves the
        // customer open.
        std::unique_ptr<MeasLocationType> location(m_db->readMeasLocation(1, 3));
        QVERIFY(location);
        QCOMPARE(location->measComment1(), QStringLiteral("north entrance"));
        // The contact is a child of its location, so deleting the location deletes it too and a
        // caller must not free it separately.
        QCOMPARE(location->measContact()->parent(), location.get());
        QVERIFY(!std::unique_ptr<MeasLocationType>(m_db->readMeasLocation(1, 0)));
    }

    void readersApplyTheirFilters()
    {
        // Inspection 1 is refused for customer 2 but found with 0, which switches the customer
        // filter off.
        QVERIFY(!std::unique_ptr<InspectionType>(m_db->readInspection(1, 2)));
        std::unique_ptr<InspectionType> inspection(m_db->readInspection(1, 0));
        QVERIFY(inspection);
        QCOMPARE(inspection->inspectionContact()->lastName(), QStringLiteral("Insp"));
        QCOMPARE(inspection->objectValues(), QByteArrayLiteral("<o>"));
        QCOMPARE(inspection->objectType(), QString()); // read with readInspectionOf only
        // The two readers fill different parts of a record: readInspection() brings the contact
        // and leaves objectType empty, while readInspectionOf() brings objectType and measLocKey
        // but no contact. Neither result can stand in for the other.
        std::unique_ptr<InspectionType> full(m_db->readInspectionOf(1, 1, 4));
        QVERIFY(full);
        QCOMPARE(full->objectType(), QStringLiteral("boiler"));
        QCOMPARE(full->measLocKey(), 2);
        QVERIFY(!full->inspectionContact());
        QVERIFY(!std::unique_ptr<InspectionType>(m_db->readInspectionOf(1, 1, 5)));

        QVERIFY(!std::unique_ptr<OrderType>(m_db->readOrder(1, 2)));
        QVERIFY(std::unique_ptr<OrderType>(m_db->readOrder(2, 0)));
        std::unique_ptr<OrderType> emptyOrder(m_db->readOrder(2, 2));
        // An order without a selection gives empty lists, not a list holding a 0.
        QCOMPARE(emptyOrder->selectedRooms(), QList<int>());
        QCOMPARE(emptyOrder->selectedInspections(), QList<int>());

        QVERIFY(!std::unique_ptr<ContactType>(m_db->readProjectLocation(10, 2)));
        std::unique_ptr<ContactType> site(m_db->readProjectLocation(11, 0));
        QVERIFY(site);
        QCOMPARE(site->contactName(), QStringLiteral("Site South"));
        QCOMPARE(site->customerKey(), 2);
        QVERIFY(!std::unique_ptr<ContactType>(m_db->readProjectLocation(1, 0))); // not a project location

        // Measurement 4 matches the filters 1 and 1 but not 2 in the third place. A 0 leaves a
        // filter open, so the last call fails only because there is no row 99.
        QVERIFY(std::unique_ptr<MeasurementType>(m_db->readMeasurement(4, 0, 1, 1)));
        QVERIFY(!std::unique_ptr<MeasurementType>(m_db->readMeasurement(4, 0, 2, 0)));
        QVERIFY(!std::unique_ptr<MeasurementType>(m_db->readMeasurement(99, 0, 0, 0)));
    }

    void aContactIsReadWithItsTextAsStored()
    {
        std::unique_ptr<ContactType> contact(m_db->readContact(2));
        QVERIFY(contact);
        QCOMPARE(contact->lastName(), QStringLiteral("Doe"));
        QCOMPARE(contact->mobile(), QStringLiteral("0171"));
        // Codes and phone numbers are text: read as a number, 01067 would lose its leading zero.
        QCOMPARE(contact->postCode(), QStringLiteral("01067"));
        // QString compares a null text equal to an empty one, so this check accepts either. The
        // tests that compare made records with read ones look at isNull() as well.
        QCOMPARE(contact->phone(), QString());
        QCOMPARE(contact->contactName(), QString());
        std::unique_ptr<ContactType> ofInspection(m_db->readInspectionContact(1));
        QCOMPARE(ofInspection->contactKey(), 4);
        std::unique_ptr<ContactType> ofLocation(m_db->readMeasLocationContact(3));
        QCOMPARE(ofLocation->contactKey(), 3);
    }

    void customersAreLoadedWithEveryField()
    {
        DataObjectModel other;
        // Not forced, with the controller's own list still empty: nothing happens.
        QCOMPARE(m_db->loadCustomers(&other, false), &other);
        QCOMPARE(other.rowCount(), 0);
        QVERIFY(!m_db->objectModelsPrepared());

        // Forcing the load fills the list and also marks the object models as prepared, without
        // any call of prepareApplicationObjectModels().
        DataObjectModel *customers = m_db->loadCustomers(m_db->customersModel(), true);
        QCOMPARE(keysOf(customers, "customerKey"), QList<int>({ 1, 2, 3 }));
        QVERIFY(m_db->objectModelsPrepared());
        auto *first = qobject_cast<ContactType *>(customers->get(0));
        QCOMPARE(first->contactName(), QStringLiteral("Heizung Ost"));
        QCOMPARE(first->streetNo(), QStringLiteral("4a"));
        QCOMPARE(first->phone(), QStringLiteral("0351 0815"));
        QCOMPARE(first->mobile(), QStringLiteral("0171 1"));
        QCOMPARE(first->companyNo(), QStringLiteral("0042"));
        QCOMPARE(first->parent(), customers);
    }

    // The customer and contact lists keep compact rows: a view sorted and
    // filtered by name makes none of their records, and a record made later
    // holds what the reader gives and the name its row gave before.
    void listedContactsAreSortedByNameWithoutTheirRecords_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::newRow("customers") << true;
        QTest::newRow("contacts") << false;
    }
    void listedContactsAreSortedByNameWithoutTheirRecords()
    {
        QFETCH(bool, customers);
        DataObjectModel *model = nullptr;
        if (customers) {
            model = m_db->loadCustomers(m_db->customersModel(), true);
        } else {
            prepare();
            model = m_db->contactsModel();
        }
        // With a single row the comparison of neighbours below would have nothing to compare and
        // would pass whatever the order.
        QVERIFY(model->rowCount() > 1);
        // Neither a filter text nor a call of sort() follows, so the proxy has to let every row
        // through and put them in order from the roles alone.
        FilterProxyModel ordered;
        ordered.setSourceModel(model);
        ordered.setFilterRole(DataObjectModel::CustomerNameRole);
        ordered.setSortRole(DataObjectModel::CustomerNameRole);
        QCOMPARE(ordered.rowCount(), model->rowCount());
        QStringList names;
        // The names are taken while the rows are still compact and kept for the comparison after
        // the records are made. This loop has to stay ahead of the first get(), which would make a
        // record and spoil the check.
        for (int row = 0; row < model->rowCount(); ++row) {
            names.append(model->data(model->index(row, 0), DataObjectModel::CustomerNameRole).toString());
            QVERIFY(!model->madeObject(row));
        }
        for (int row = 0; row + 1 < ordered.rowCount(); ++row) {
            // QString's <= compares character codes, not the rules of a language. Names added to
            // the sample rows have to sort the same way under the proxy's own comparison.
            QVERIFY(ordered.data(ordered.index(row, 0), DataObjectModel::CustomerNameRole).toString()
                    <= ordered.data(ordered.index(row + 1, 0), DataObjectModel::CustomerNameRole).toString());
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            auto *record = qobject_cast<ContactType *>(model->get(row));
            QVERIFY(record);
            QCOMPARE(model->madeObject(row), record);
            // Now joined from the record's own fields.
            QCOMPARE(model->data(model->index(row, 0), DataObjectModel::CustomerNameRole).toString(), names.at(row));
            // A contact has no location text, so this role gives an invalid value and not an empty
            // string.
            QCOMPARE(model->data(model->index(row, 0), DataObjectModel::LocationRole), QVariant());
            if (customers)
                continue;
            std::unique_ptr<ContactType> read(m_db->readContact(record->contactKey()));
            QVERIFY(read);
            const QMetaObject *meta = record->metaObject();
            // Inherited properties come first in a meta-object. Starting at QObject's count skips
            // objectName and covers each property the record type adds, including ones added
            // later.
            for (int p = QObject::staticMetaObject.propertyCount(); p < meta->propertyCount(); ++p) {
                const QMetaProperty property = meta->property(p);
                QCOMPARE(property.read(record), property.read(read.get()));
                // The comparison above treats null and empty text as equal, so this one catches a
                // compact row that turns a null text into an empty one.
                QCOMPARE(property.read(record).toString().isNull(), property.read(read.get()).toString().isNull());
            }
        }
    }

    // The measuring locations too: sorted and filtered by their location text
    // without their records; a record made later, with its contact, is the
    // one the reader gives.
    void listedLocationsAreSortedWithoutTheirRecords()
    {
        // Every text of one location its own, so that no two can be mixed up.
        bool ok = false;
        // The change goes straight into the file and has to come before prepare(), which reads the
        // rows into the list.
        DatabaseTest::sqlite(m_file,
                             QStringLiteral("UPDATE measlocation SET measType = 't3', "
                                            "measComment1 = 'c1', measComment2 = 'c2', measComment3 = 'c3' "
                                            "WHERE measlocKey = 3"),
                             &ok);
        QVERIFY(ok);
        prepare();
        DataObjectModel *model = m_db->locationsModel();
        FilterProxyModel ordered;
        ordered.setSourceModel(model);
        ordered.setFilterRole(DataObjectModel::LocationRole);
        ordered.setSortRole(DataObjectModel::LocationRole);
        // The lower-case text finds both "House A" and "House B", so the filter ignores case and
        // matches part of the text.
        ordered.setFilterString(QStringLiteral("house"));
        QCOMPARE(ordered.rowCount(), 2);
        // The location text joins its parts with a blank even where one is empty. Location 2 has
        // nothing between "0" and the room, which leaves two blanks, while location 3 has "3"
        // there.
        QCOMPARE(ordered.data(ordered.index(0, 0), DataObjectModel::LocationRole).toString(),
                 QStringLiteral("House A 0  Boiler room"));
        QCOMPARE(ordered.data(ordered.index(1, 0), DataObjectModel::LocationRole).toString(),
                 QStringLiteral("House B 1 3 Kitchen"));
        // Looking up a row by its key works on the compact rows. It stands before the loop below,
        // which shows that the lookup made no record.
        QCOMPARE(model->rowOfIntegerProperty("measlocKey", 3), 1);
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.append(model->data(model->index(row, 0), DataObjectModel::LocationRole).toString());
            QVERIFY(!model->madeObject(row));
        }
        const auto sameProperties = [](const QObject *made, const QObject *read) {
            const QMetaObject *meta = made->metaObject();
            for (int p = QObject::staticMetaObject.propertyCount(); p < meta->propertyCount(); ++p) {
                const QMetaProperty property = meta->property(p);
                // The made and the read location each have a contact object of their own, so
                // comparing the pointers would always fail. They are skipped here, and the
                // contacts are passed to this function separately.
                if (property.metaType().flags() & QMetaType::PointerToQObject)
                    continue;
                if (property.read(made) != property.read(read)
                    || property.read(made).toString().isNull() != property.read(read).toString().isNull())
                    return false;
            }
            return true;
        };
        // Those without a customer; location 4 has no contact.
        QCOMPARE(keysOf(model, "measlocKey"), QList<int>({ 2, 3 }));
        for (int row = 0; row < model->rowCount(); ++row) {
            auto *record = qobject_cast<MeasLocationType *>(model->get(row));
            QVERIFY(record);
            QCOMPARE(record->parent(), model);
            QCOMPARE(model->data(model->index(row, 0), DataObjectModel::LocationRole).toString(), texts.at(row));
            // The record's own customer key is passed on because the reader wants an exact match;
            // for these rows it is 0.
            std::unique_ptr<MeasLocationType> read(m_db->readMeasLocation(record->measlocKey(), record->customerKey()));
            QVERIFY(read);
            QVERIFY(sameProperties(record, read.get()));
            QVERIFY(record->measContact());
            QCOMPARE(record->measContact()->parent(), record);
            QVERIFY(sameProperties(record->measContact(), read->measContact()));
        }
    }

    void loadsWaitForThePreparationUnlessForced()
    {
        // Before a preparation the unforced loads leave the model empty although the file has
        // rows. loadLocationMeasurements() has no flag to force it and waits in the same way. Only
        // the forced call fills the model, with all 6 measurements.
        DataObjectModel model;
        m_db->loadMeasurements(&model, false);
        m_db->loadInspections(&model, false);
        m_db->loadMeasLocations(&model, false);
        m_db->loadLocationMeasurements(&model, 2, QStringLiteral("all"));
        QCOMPARE(model.rowCount(), 0);
        m_db->loadMeasurements(&model, true);
        QCOMPARE(model.rowCount(), 6);
    }

    void locationMeasurementsFollowTheType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("keys");
        // Measurement 3 appears in every row, even for a type that no measurement has, so the type
        // filter lets it through in each case. The named types add 1 or 2 to it, and "all" gives
        // the three together.
        QTest::newRow("all") << "all" << QList<int>{ 1, 2, 3 };
        QTest::newRow("flue gas") << "flue gas" << QList<int>{ 1, 3 };
        QTest::newRow("pressure") << "pressure" << QList<int>{ 2, 3 };
        QTest::newRow("unknown") << "tightness" << QList<int>{ 3 };
    }

    void locationMeasurementsFollowTheType()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, keys);
        // Needed first, because loadLocationMeasurements() adds nothing until the models are
        // prepared.
        prepare();
        DataObjectModel model;
        m_db->loadLocationMeasurements(&model, 2, type);
        QCOMPARE(keysOf(&model, "measKey"), keys);
    }

    void repeatedLoadsAddEachRowOnce()
    {
        DataObjectModel inspections;
        m_db->loadInspectionsOf(&inspections, 1, 0);
        m_db->loadInspectionsOf(&inspections, 1, 0);
        QCOMPARE(keysOf(&inspections, "inspectionKey"), QList<int>({ 1, 3 }));
        // Widening the load to customer 0 adds only inspection 2, as 1 and 3 are already listed.
        // New rows go to the end, so the order is 1, 3, 2 and not the order of the keys.
        m_db->loadInspectionsOf(&inspections, 0, 0);
        QCOMPARE(keysOf(&inspections, "inspectionKey"), QList<int>({ 1, 3, 2 }));

        DataObjectModel measurements;
        m_db->loadInspectionMeasurements(&measurements, 1, 1);
        m_db->loadInspectionMeasurements(&measurements, 1, 1);
        QCOMPARE(keysOf(&measurements, "measKey"), QList<int>({ 4 }));
        m_db->loadInspectionMeasurements(&measurements, 0, 0);
        QCOMPARE(keysOf(&measurements, "measKey"), QList<int>({ 4, 6 }));

        DataObjectModel rooms;
        m_db->loadProjectRooms(&rooms, 1, 10);
        m_db->loadProjectRooms(&rooms, 1, 10);
        QCOMPARE(keysOf(&rooms, "measlocKey"), QList<int>({ 5 }));
    }

    void ordersAndProjectLocationsOfACustomer()
    {
        DataObjectModel orders;
        m_db->loadOrders(&orders, 2);
        QCOMPARE(keysOf(&orders, "orderKey"), QList<int>({ 2 }));
        DataObjectModel sites;
        m_db->loadProjectLocations(&sites, 1, 0);
        QCOMPARE(keysOf(&sites, "contactKey"), QList<int>({ 10 }));
        // This load does not look for rows already listed, unlike those of inspections,
        // measurements and rooms: site 10 comes a second time. A caller that wants each site once
        // has to start with an empty model.
        m_db->loadProjectLocations(&sites, 0, 0);
        QCOMPARE(keysOf(&sites, "contactKey"), QList<int>({ 10, 10, 11 }));
    }

    void aSavedLocationReplacesTheRowOfItsKey()
    {
        prepare();
        DataObjectModel *locations = m_db->locationsModel();
        QCOMPARE(keysOf(locations, "measlocKey"), QList<int>({ 2, 3 }));
        // keysOf() has already made the records, so this is the one the row keeps. Finding the
        // same pointer again after the save shows that the neighbouring row was left alone.
        QObject *third = locations->get(1);
        // A second object for location 2, apart from the one in the list. Saving it returns its
        // key and puts this very object into row 0, so the list shows the edit without a reload.
        std::unique_ptr<MeasLocationType> edited(m_db->readMeasLocation(2, 0));
        edited->setBuilding(QStringLiteral("House A, rebuilt"));
        QCOMPARE(m_db->saveMeasObject(edited.get(), QByteArray()), 2);
        QCOMPARE(locations->get(0), edited.get());
        QCOMPARE(locations->get(1), third);
    }

    void theLocationPhotoIsExportedToTheImagesFolder()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        const QString target = FileHelper::imagesPath() + QStringLiteral("/measloc1.jpg");
        // A file left by an earlier run would make the check that nothing was written fail.
        QFile::remove(target);
        // An unknown key and a location without a photo both give an empty path, and neither
        // leaves a file behind.
        QCOMPARE(m_db->exportMeasLocationImage(99), QString());
        QCOMPARE(m_db->exportMeasLocationImage(3), QString()); // no photo
        QVERIFY(!QFile::exists(target));
        QCOMPARE(m_db->exportMeasLocationImage(2), target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared as a whole, so the photo has to leave the database unconverted.
        QCOMPARE(file.readAll(), QByteArray::fromHex("FFD8FFE000104A464946"));
    }

    // The file was checked at opening through a connection of the worker that
    // builds the models later: the load reads through it and opens none, and
    // meanwhile it holds up no write.
    void theFirstLoadReadsThroughTheConnectionThatCheckedTheFile()
    {
        QCOMPARE(threadConnections().size(), 1);
        // Reset after init(), whose own connections are not to be counted.
        openedConnections = 0;
        // The registration holds for the whole process and calls the counter for every connection
        // opened from now on. The cast is needed because SQLite declares the parameter as a
        // function without arguments.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&countOpening));
        auto *customer = new ContactType(m_db.get());
        customer->setContactName(QStringLiteral("Written meanwhile"));
        // The worker's connection is still open at this point, so a read transaction left on it
        // could hold up this write.
        QVERIFY(m_db->saveCustomer(customer, false) > 0);
        prepare();
        // Taken between the two loads, as the counter runs on. The second load has to raise it to
        // 1, which also proves that the counter works and that the 0 of the first load means
        // something.
        const int openedByTheLoad = openedConnections;
        prepare(); // a second load opens a connection of its own
        // Cancelled before the comparisons, since a failing one leaves the function at once and
        // the counter would stay registered for later tests.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&countOpening));
        QCOMPARE(openedByTheLoad, 0);
        QCOMPARE(int(openedConnections), 1);
        QVERIFY(m_db->measurementsModel()->rowCount() > 0);
        // The first load used up the connection that had checked the file, and the second closed
        // its own, so no thread connection outlives a finished load.
        QVERIFY(threadConnections().isEmpty());
    }

    // The waiting worker ends with the file: closed, opened again or with the
    // controller; a load asked for in the foreground leaves it waiting.
    void theWaitingWorkerEndsWithTheFile()
    {
        // A foreground load does not use the waiting worker, so its connection is still there
        // afterwards.
        prepare(false);
        QCOMPARE(threadConnections().size(), 1);
        m_db->closeDatabase();
        // Checked without running the event loop: closeDatabase() must have ended the worker by
        // the time it returns.
        QVERIFY(threadConnections().isEmpty());
        QVERIFY(m_db->openDatabase(m_file));
        // Opening again without closing has to end the first worker before the next one waits;
        // otherwise two connections would be counted.
        QVERIFY(m_db->openDatabase(m_file));
        QCOMPARE(threadConnections().size(), 1);
        m_db.reset();
        QVERIFY(threadConnections().isEmpty());
    }

    void theControllerMayGoWhileAPreparationRuns_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("worker thread") << true;
        QTest::newRow("event loop") << false;
    }

    void theControllerMayGoWhileAPreparationRuns()
    {
        QFETCH(bool, background);
        m_db->prepareApplicationObjectModels(background);
        // The event loop has not run since the call, so the foreground variant has only begun as
        // well, and the controller is deleted in the middle of the work in both cases.
        QVERIFY(m_db->isPreparing());
        m_db->prepareApplicationObjectModels(background); // ignored while one runs
        m_db.reset();
        // Runs what the preparation may still have posted, which would now reach deleted objects
        // if it were not withdrawn. Deferred deletions are sent separately because processEvents()
        // does not carry out all of them. Nothing is compared afterwards: coming through without a
        // crash is the result.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list leaves the data, graphs and picture in the file until a record
    // is opened; then it reads what the full reader reads.
    void listedMeasurementsReadTheirStoredFieldsOnDemand()
    {
        prepare();
        DataObjectModel *model = m_db->measurementsModel();
        QCOMPARE(keysOf(model, "measKey"), (QList<int>{ 1, 2, 3, 4, 5, 6 }));
        // measKey is not in this list because it is what the full record is looked up by. Fields
        // kept in the row and fields fetched later are mixed, and asking for one of the latter
        // starts the read from the file.
        const QList<QByteArray> fields{ "measLocKey", "customerKey", "orderKey", "inspectionKey",
                                        "measType", "measDate", "measComment", "measResult",
                                        "measBinaryData", "measLoggerData", "graphImg1", "graphImg2",
                                        "graphImg3", "inspectionImg" };
        for (int row = 0; row < model->rowCount(); ++row) {
            auto *listed = qobject_cast<MeasurementType *>(model->get(row));
            QVERIFY(listed);
            std::unique_ptr<MeasurementType> full(m_db->readMeasurement(listed->measKey(), 0, 0, 0));
            QVERIFY(full);
            for (const QByteArray &field : fields)
                QVERIFY2(listed->property(field) == full->property(field), field + " of row " + QByteArray::number(row));
        }
        auto *first = qobject_cast<MeasurementType *>(model->get(0));
        // Two empty values would also be equal in the loop above, so the stored content is checked
        // against fixed values too.
        QCOMPARE(first->measBinaryData(), QByteArray::fromHex("0102"));
        QCOMPARE(first->graphImg1(), QByteArray("/tmp/graph1.png"));
    }

    // Closing the file or opening another one first reads in what the
    // records of the lists left out.
    void listedMeasurementsKeepTheirFieldsWhenTheFileGoes_data()
    {
        QTest::addColumn<bool>("anotherFile");
        QTest::newRow("closed") << false;
        QTest::newRow("another file opened") << true;
    }

    void listedMeasurementsKeepTheirFieldsWhenTheFileGoes()
    {
        QFETCH(bool, anotherFile);
        prepare();
        // A list owned by the caller is filled as well, since its records depend on the file in
        // the same way as those of the controller's own models.
        DataObjectModel own;
        m_db->loadMeasurements(&own, true);
        QPointer<MeasurementType> listed = qobject_cast<MeasurementType *>(m_db->measurementsModel()->get(0));
        auto *ownFirst = qobject_cast<MeasurementType *>(own.get(0));
        QVERIFY(listed && ownFirst);
        // None of the stored fields has been asked for so far, so the values checked below can
        // only have been fetched while the first file was going.
        if (anotherFile) {
            const QString other = m_dir->path() + QStringLiteral("/Other.db");
            QVERIFY(DatabaseTest::copyShippedDatabase(other));
            QVERIFY(m_db->openDatabase(other));
        } else {
            m_db->closeDatabase();
        }
        // The records themselves have to outlive the file, so closing it must not clear the
        // controller's models.
        QVERIFY(listed);
        for (MeasurementType *record : { listed.data(), ownFirst }) {
            QCOMPARE(record->measBinaryData(), QByteArray::fromHex("0102"));
            QCOMPARE(record->graphImg1(), QByteArray("/tmp/graph1.png"));
        }
        DataBaseController::clearModel(&own);
    }

    // A field written before the first read keeps the others as stored, and
    // the record saved again writes them back unchanged.
    void aListedMeasurementSavedAgainKeepsItsStoredFields()
    {
        prepare();
        auto *first = qobject_cast<MeasurementType *>(m_db->measurementsModel()->get(0));
        // Written while the other stored fields are still unread. The read that follows has to
        // fill those in without replacing this one.
        first->setGraphImg2(QByteArray("/tmp/graph2.png"));
        QCOMPARE(first->measBinaryData(), QByteArray::fromHex("0102"));
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(first, key, position);
        QCOMPARE(key, 1);
        QCOMPARE(m_db->saveMeasurement(first, QByteArray(), key, position), 1);
        // Joining with || gives NULL as soon as one part is NULL, so this text also shows that
        // none of the three columns was emptied by the save.
        QCOMPARE(DatabaseTest::value(m_file, QStringLiteral("SELECT hex(measDATA1) || '|' || CAST(measGraphImg1 AS TEXT) "
                                                            "|| '|' || CAST(measGraphImg2 AS TEXT) FROM measurements "
                                                            "WHERE measKey = 1")),
                 QStringLiteral("0102|/tmp/graph1.png|/tmp/graph2.png"));
    }

    // A record whose row went meanwhile has nothing stored to read.
    void aListedMeasurementWhoseRowWentReadsNoFields()
    {
        prepare();
        auto *first = qobject_cast<MeasurementType *>(m_db->measurementsModel()->get(0));
        bool ok = false;
        // Deleted behind the controller's back, so the list still has the record. What the list
        // had loaded, such as the comment, stays, and only the fields left in the file come back
        // empty.
        DatabaseTest::sqlite(m_file, QStringLiteral("DELETE FROM measurements WHERE measKey = 1"), &ok);
        QVERIFY(ok);
        QVERIFY(first->measBinaryData().isEmpty());
        QVERIFY(first->graphImg1().isEmpty());
        QCOMPARE(first->measComment(), QStringLiteral("first"));
    }

    // The list keeps its rows compact: a record is made when a row is asked
    // for, and finding, replacing and removing rows by key makes none.
    void listedMeasurementsBecomeRecordsOnlyWhenAskedFor()
    {
        prepare();
        DataObjectModel *model = m_db->measurementsModel();
        QCOMPARE(model->rowCount(), 6);
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(!model->madeObject(row));

        std::unique_ptr<MeasurementType> changed(m_db->readMeasurement(4, 0, 0, 0));
        changed->setMeasComment(QStringLiteral("changed"));
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(changed.get(), key, position);
        QCOMPARE(key, 4);
        // Positions count from 0, so key 4 in the list 1 to 6 stands at 3. Saving with this
        // position puts the changed object into that row.
        QCOMPARE(position, 3);
        QCOMPARE(m_db->saveMeasurement(changed.get(), QByteArray(), key, position), 4);
        QVERIFY(m_db->deleteEntry(QStringLiteral("measurements"), QStringLiteral("measKey"), 2));
        // Gives the model a turn of the event loop to follow the deletion before its rows are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(model->rowCount(), 5);
        // Removing key 2 from row 1 moves the later rows up, so the saved object is now in row 2.
        // It counts as made because the save put it there; the other rows are still compact.
        QCOMPARE(model->madeObject(2), changed.get());
        for (int row : { 0, 1, 3, 4 })
            QVERIFY(!model->madeObject(row));

        QPointer<QObject> first = model->get(0);
        // A record is made once and then kept: asking again must give the same object, or edits
        // made through the first pointer would be lost from the list.
        QCOMPARE(model->get(0), first.data());
        QCOMPARE(first->parent(), model);
        QCOMPARE(keysOf(model, "measKey"), (QList<int>{ 1, 3, 4, 5, 6 }));
        QCOMPARE(qobject_cast<MeasurementType *>(model->get(2))->measComment(), QStringLiteral("changed"));
        DataBaseController::clearModel(model);
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(first.isNull()); // a made record belongs to the model like a loaded one
    }

    // A record whose stored data cannot be read now (file locked, read
    // error) stays unread: it reads again later, and it is not saved over the
    // stored data meanwhile; a field written meanwhile survives the read.
    void aMeasurementWhoseDataCannotBeReadIsNotSavedOverIt_data()
    {
        QTest::addColumn<bool>("writeGraphMeanwhile");
        QTest::newRow("untouched") << false;
        QTest::newRow("graph written meanwhile") << true;
    }

    void aMeasurementWhoseDataCannotBeReadIsNotSavedOverIt()
    {
        QFETCH(bool, writeGraphMeanwhile);
        prepare();
        auto *first = qobject_cast<MeasurementType *>(m_db->measurementsModel()->get(0));
        MeasurementStoredData::Fields stored;
        {
            // A separate record supplies the true content, so the later successful read can be
            // compared with what the file holds. It is gone after this block, and the fields stay
            // as copies.
            std::unique_ptr<MeasurementType> full(m_db->readMeasurement(1, 0, 0, 0));
            stored.binaryData = full->measBinaryData();
            stored.graphImg1 = full->graphImg1();
        }
        auto source = std::make_shared<FailingStoredData>(stored);
        // Puts the failing source in place of the file for this one record. The test keeps its own
        // share of the source so that it can switch the failure off and count the reads.
        first->deferStoredData(source);
        const QString storedFields = QStringLiteral("SELECT hex(measDATA1) || '|' || CAST(measGraphImg1 AS TEXT) || '|' "
                                                    "|| IFNULL(CAST(measGraphImg2 AS TEXT), '') FROM measurements "
                                                    "WHERE measKey = 1");
        const QString before = DatabaseTest::value(m_file, storedFields);
        QCOMPARE(before, QStringLiteral("0102|/tmp/graph1.png|"));

        // A failed read looks just like an empty field. storedDataRead() tells the two apart, and
        // a save has to respect that, or it would write the emptiness over the stored data.
        QVERIFY(first->measBinaryData().isEmpty());
        QVERIFY(!first->storedDataRead());
        if (writeGraphMeanwhile)
            first->setGraphImg2(QByteArray("/tmp/graph2.png"));
        first->setMeasComment(QStringLiteral("edited"));
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(first, key, position);
        QCOMPARE(key, 1);
        // The expected warning has to be announced before the call that causes it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("measurement 1 is not saved")));
        QCOMPARE(m_db->saveMeasurement(first, QByteArray(), key, position), -1);
        QCOMPARE(DatabaseTest::value(m_file, storedFields), before);
        // The save is refused as a whole: even the comment, which does not depend on the unread
        // data, stays as it was in the file.
        QCOMPARE(DatabaseTest::value(m_file, QStringLiteral("SELECT measComment FROM measurements WHERE measKey = 1")),
                 QStringLiteral("first"));
        const int failedAttempts = source->attempts;
        // One attempt comes from asking for the binary data and at least one more from the save,
        // so a failure is not remembered as a final answer.
        QVERIFY(failedAttempts >= 2); // every read tried again

        source->failing = false;
        QCOMPARE(first->measBinaryData(), QByteArray::fromHex("0102"));
        QVERIFY(first->storedDataRead());
        QCOMPARE(first->graphImg1(), QByteArray("/tmp/graph1.png"));
        // The read must not replace a field written in the meantime, although the stored data has
        // nothing for it.
        QCOMPARE(first->graphImg2(), writeGraphMeanwhile ? QByteArray("/tmp/graph2.png") : QByteArray());
        QCOMPARE(m_db->saveMeasurement(first, QByteArray(), key, position), 1);
        QCOMPARE(DatabaseTest::value(m_file, storedFields),
                 writeGraphMeanwhile ? QStringLiteral("0102|/tmp/graph1.png|/tmp/graph2.png") : before);
        // Four field checks and a save follow the recovery, yet the source is asked only once
        // more. After a success the record answers from its own copy.
        QCOMPARE(source->attempts, failedAttempts + 1); // read once, then kept
    }

    // Clearing a list deletes each record the list owns exactly once, in
    // whatever order the records were made, and leaves records owned
    // elsewhere alone; a record listed twice is not deleted twice.
    void clearingAListDeletesItsOwnRecordsOnce_data()
    {
        QTest::addColumn<bool>("madeBackwards");
        QTest::addColumn<bool>("listedTwice");
        QTest::newRow("made in row order") << false << false;
        QTest::newRow("made backwards") << true << false;
        QTest::newRow("one record listed twice") << false << true;
        QTest::newRow("made backwards, one listed twice") << true << true;
    }

    void clearingAListDeletesItsOwnRecordsOnce()
    {
        QFETCH(bool, madeBackwards);
        QFETCH(bool, listedTwice);
        DataObjectModel model;
        QObject elsewhere;
        QList<QPointer<QObject>> owned;
        // All six are children of the model and therefore its own records. Reversing the list
        // afterwards makes the rows run against the order in which the model got its children.
        for (int i = 0; i < 6; ++i)
            owned.append(new QObject(&model));
        if (madeBackwards)
            std::reverse(owned.begin(), owned.end());
        QPointer<QObject> foreign = new QObject(&elsewhere);
        for (int i = 0; i < owned.size(); ++i) {
            model.append(owned.at(i));
            // The record owned elsewhere goes into row 3, between the model's own, so that the
            // clearing has to step over it and still delete those behind it.
            if (i == 2)
                model.append(foreign);
        }
        // The second entry of the list comes again in the last row. It is already deleted when a
        // clearing in row order reaches that row, so the deletion must not follow the pointer
        // again.
        if (listedTwice)
            model.append(owned.at(1));
        DataBaseController::clearModel(&model);
        QCOMPARE(model.rowCount(), 0);
        // No event loop runs in between, so the records have to be deleted within clearModel() and
        // not later.
        for (const QPointer<QObject> &record : owned)
            QVERIFY(record.isNull());
        QVERIFY(!foreign.isNull());
        QCOMPARE(foreign->parent(), &elsewhere);
    }

    void aModelIsFilledOnlyFromItsOwnThread()
    {
        DataObjectModel model;
        QTest::ignoreMessage(QtWarningMsg, "Database: a list model is filled only from the thread it lives in");
        // The model lives in the test's thread while the load is called from another. The load has
        // to refuse with the warning and touch nothing, since filling it there would race with its
        // owner.
        std::unique_ptr<QThread> other(QThread::create([this, &model] { m_db->loadOrders(&model, 0); }));
        other->start();
        // The thread refers to a model on this function's stack, so it has to end before the rows
        // are counted and before the model goes.
        QVERIFY(other->wait(30000));
        QCOMPARE(model.rowCount(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included at the end, after the full definition.
TAMVORIN_TEST_GUILESS_MAIN(DatabaseLoadingTest)
#include "tst_databaseloading.moc"
