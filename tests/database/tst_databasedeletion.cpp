// Deleting rows by key, with the key lists and models kept in step.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Tamvorin;
using DatabaseTest::value;

namespace {

// Lists the key property of the rows in model order. A null model gives an empty list, so the
// comparison fails instead of the test crashing.
QList<int> keysOf(const DataObjectModel *model, const char *property)
{
    QList<int> keys;
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys.append(model->get(row)->property(property).toInt());
    return keys;
}

} // namespace

// Each test starts from a new copy of the shipped database plus the sample rows, so the expected
// keys do not depend on the order of the tests.
class DatabaseDeletionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataBaseController> m_db;
    QString m_file;

    // Needed by the tests that look at the location, order, measurement or inspection models.
    void prepare()
    {
        QSignalSpy finished(m_db.get(), &DataBaseController::prepareApplicationObjectModelsFinished);
        m_db->prepareApplicationObjectModels(true);
        // QSignalSpy::wait counts only signals that arrive while it waits, so this relies on the
        // finish being reported later through the event loop.
        QVERIFY(finished.wait(30000));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->path() + QStringLiteral("/Tamvorin.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        // The rows go in through the sqlite3 tool before the controller opens the file, so
        // whatever it reads on opening already includes them.
        QVERIFY(DatabaseTest::applyScript(m_file, QStringLiteral("database/sample_rows.sql")));
        m_db = std::make_unique<DataBaseController>();
        QVERIFY(m_db->openDatabase(m_file));
    }

    void cleanup()
    {
        // The controller goes before the directory that holds its database file.
        m_db.reset();
        m_dir.reset();
    }

    void deletingACustomerRemovesItsRowKeyAndModelRow()
    {
        // Loaded before the deletion and not reloaded, so the check of the keys shows that
        // deleteEntry itself took the row out of the model.
        DataObjectModel *customers = m_db->loadCustomers(m_db->customersModel(), true);
        QCOMPARE(customers->rowCount(), 3);
        QVERIFY(m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), 2));
        QCOMPARE(keysOf(customers, "customerKey"), QList<int>({ 1, 3 }));
        QCOMPARE(DatabaseTest::sqlite(m_file, QStringLiteral("SELECT customerKey FROM customers")),
                 QStringList({ QStringLiteral("1"), QStringLiteral("3") }));
        ContactType next;
        // The next key follows the highest one left: with 1 and 3 remaining it is 4, and the gap
        // at 2 is not filled.
        QCOMPARE(m_db->saveCustomer(&next, false), 4);
    }

    void dependentRowsStayUntilTheCallerDeletesThem()
    {
        // The deletion does not cascade: the two measurements and the order of customer 1 still
        // carry its key.
        QVERIFY(m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), 1));
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM measurements WHERE customerKey = 1")),
                 QStringLiteral("2"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM orders WHERE customerKey = 1")), QStringLiteral("1"));
    }

    void deletingEveryContactStartsTheKeysAgain()
    {
        for (int key : { 1, 2, 3, 4, 10, 11 })
            QVERIFY(m_db->deleteEntry(QStringLiteral("contacts"), QStringLiteral("contactKey"), uint(key)));
        ContactType first;
        // With no contact left, numbering starts at 1 again and does not go on from 11.
        QCOMPARE(m_db->saveContact(&first, false), 1);
        ContactType second;
        QCOMPARE(m_db->saveContact(&second, false), 2);
    }

    void deletingTheHighestContactGivesItsKeyAgain()
    {
        ContactType contact;
        QCOMPARE(m_db->saveContact(&contact, false), 12);
        QVERIFY(m_db->deleteEntry(QStringLiteral("contacts"), QStringLiteral("contactKey"), 12));
        ContactType next;
        // Once 12 is deleted the highest key is 11 again, so 12 is given out a second time. A key
        // kept from a deleted contact can therefore come to mean another one.
        QCOMPARE(m_db->saveContact(&next, false), 12);
    }

    void deletingAMeasuringLocationLeavesTheLocationsList()
    {
        prepare();
        QVERIFY(m_db->deleteEntry(QStringLiteral("measlocation"), QStringLiteral("measlocKey"), 2));
        // The model still lists key 2 although the row is gone from the file.
        QCOMPARE(keysOf(m_db->locationsModel(), "measlocKey"), QList<int>({ 2, 3 }));
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM measlocation WHERE measlocKey = 2")),
                 QStringLiteral("0"));
        // The location input reloads its list afterwards.
        QCOMPARE(keysOf(m_db->reloadMeasLocations(nullptr, 0), "measlocKey"), QList<int>({ 3 }));
    }

    void deletingAnOrderLeavesTheOrdersList()
    {
        prepare();
        QVERIFY(m_db->deleteEntry(QStringLiteral("orders"), QStringLiteral("orderKey"), 2));
        // The model keeps both rows here as well, while key 2 is already free for the next order.
        QCOMPARE(m_db->ordersModel()->rowCount(), 2);
        OrderType next;
        QCOMPARE(m_db->saveOrder(&next, false), 2);
    }

    void deletingAMeasurementRemovesTheRowOfItsKey()
    {
        prepare();
        QVERIFY(m_db->deleteEntry(QStringLiteral("measurements"), QStringLiteral("measKey"), 4));
        // Measurements and inspections lose their model row at once. It is found by key and not by
        // position: key 4 sits at row 3, and its neighbours stay.
        QCOMPARE(keysOf(m_db->measurementsModel(), "measKey"), QList<int>({ 1, 2, 3, 5, 6 }));
        QVERIFY(m_db->deleteEntry(QStringLiteral("inspection"), QStringLiteral("inspectionKey"), 3));
        QCOMPARE(keysOf(m_db->inspectionsModel(), "inspectionKey"), QList<int>({ 1, 2 }));
    }

    void deletingAMissingKeySucceeds()
    {
        // True means that the deletion did not fail, not that a row with this key existed.
        QVERIFY(m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), 99));
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("3"));
    }

    void aClosedDatabaseDeletesNothing()
    {
        m_db->closeDatabase();
        QVERIFY(!m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), 1));
        // The sqlite3 tool opens the file by itself, so the rows can be counted while the
        // controller is closed.
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("3"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(DatabaseDeletionTest)
#include "tst_databasedeletion.moc"
