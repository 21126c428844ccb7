/*
 * Keeps one database controller and one worker thread whose event loop runs the work handed to
 * onWorker. The constructor prepares the folder and the thread; reset then replaces the database
 * files, opens the database and empties the lists, and belongs before each input. Calls to the
 * worker block, so the caller and the work take turns.
 */
#include "DatabaseFuzzSupport.h"

#include "FuzzSupport.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Tamvorin;

namespace TamvorinFuzz {

DatabaseRig::DatabaseRig()
    : m_database(std::make_unique<DataBaseController>())
{
    FileHelper::initApplicationData(nullptr, nullptr);
    QDir().mkpath(FileHelper::databasePath());
    // Calls invoked on this object run in the thread it lives in. It has no parent, because an
    // object with one cannot be moved to another thread.
    m_workerContext = new QObject;
    m_workerContext->moveToThread(&m_worker);
    m_worker.start();
}

DatabaseRig::~DatabaseRig()
{
    // Deleted in its own thread while the event loop still runs; after quit the blocking call
    // would never be answered.
    QMetaObject::invokeMethod(m_workerContext, [this] { delete m_workerContext; }, Qt::BlockingQueuedConnection);
    m_worker.quit();
    m_worker.wait();
}

QString DatabaseRig::file() const
{
    return FileHelper::databasePath() + QStringLiteral("/Tamvorin.db");
}

void DatabaseRig::reset(const QStringList &customers)
{
    // Closed first, so that the files are not removed under an open connection.
    m_database->closeDatabase();
    for (const QString &name : {file(), FileHelper::databasePath() + QStringLiteral("/TamvorinBackup.db"),
                                FileHelper::databasePath() + QStringLiteral("/TamvorinTemp.db")})
        FileHelper::removeDatabaseFile(name);
    if (!m_database->openDatabase(file()))
        fail("the shipped database does not open");
    // Each input starts from the same state: no rows of an earlier input in the lists.
    for (Tamvorin::DataObjectModel *model : {m_database->customersModel(), m_database->contactsModel(),
                                             m_database->inspectionsModel(), m_database->locationsModel(),
                                             m_database->measurementsModel(), m_database->ordersModel()})
        DataBaseController::clearModel(model);
    for (const QString &name : customers) {
        if (saveCustomer(name) < 1)
            fail("a customer cannot be saved into the shipped database");
    }
}

void DatabaseRig::onWorker(const std::function<void()> &work)
{
    // Capturing the work by reference is sound because the call blocks until it is done; calling
    // this from the worker itself would deadlock.
    QMetaObject::invokeMethod(
        m_workerContext,
        [this, &work] {
            work();
            // Released on the worker, since a Qt SQL connection may be used only in the thread
            // that made it.
            m_database->releaseThreadConnection();
        },
        Qt::BlockingQueuedConnection);
    // Model updates of the saves come back as queued calls.
    QCoreApplication::processEvents();
}

int DatabaseRig::saveCustomer(const QString &company)
{
    ContactType customer;
    customer.setContactName(company);
    customer.setLastName(QStringLiteral("last"));
    const int key = m_database->saveCustomer(&customer, false);
    return key;
}

int DatabaseRig::customerRows() const
{
    const QString name = QStringLiteral("fuzz_count");
    // Stays -1 when opening or the query fails, which sets a failure apart from an empty table.
    int rows = -1;
    {
        // The inner scope destroys the handle and the query before removeDatabase, which needs the
        // connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM customers")) && query.next())
                rows = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace TamvorinFuzz
