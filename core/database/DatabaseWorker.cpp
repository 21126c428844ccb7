/*
 * Fills five new models one after the other through the controller, then reports them and stops
 * its own event loop. Called in the worker's own thread, the load moves the models and the worker
 * itself home before the signal goes out; called in another thread, it leaves them where they are.
 */
#include "DatabaseWorker.h"

#include "DataBaseController.h"

#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

DatabaseWorker::DatabaseWorker(DataBaseController *controller)
    : QThread(nullptr)
    , m_controller(controller)
    , m_home(controller->thread())
{
}

void DatabaseWorker::runHere(const std::function<void()> &task)
{
    // A blocking queued call to the thread it is made from would wait for itself forever, so the
    // task runs directly here.
    if (QThread::currentThread() == this) {
        task();
        return;
    }
    QMetaObject::invokeMethod(this, task, Qt::BlockingQueuedConnection);
}

void DatabaseWorker::initApplicationDatabaseObjectModels()
{
    auto *orders = new DataObjectModel;
    auto *contacts = new DataObjectModel;
    auto *inspections = new DataObjectModel;
    auto *locations = new DataObjectModel;
    auto *measurements = new DataObjectModel;

    m_controller->loadOrders(orders, 0);
    m_controller->loadContacts(contacts, true);
    m_controller->loadInspections(inspections, true);
    m_controller->loadMeasLocations(locations, true);
    m_controller->loadMeasurements(measurements, true);

    const bool success = orders->rowCount() > 0 || contacts->rowCount() > 0 || inspections->rowCount() > 0
                         || locations->rowCount() > 0 || measurements->rowCount() > 0;

    const bool inOwnThread = QThread::currentThread() == this;
    // The moves must happen in this thread: Qt lets an object be pushed out of the thread it lives
    // in, not pulled from another.
    if (inOwnThread) {
        m_controller->releaseThreadConnection();
        // Each model takes the rows it owns along.
        for (DataObjectModel *model : { orders, contacts, inspections, locations, measurements })
            model->moveToThread(m_home);
        // Back home, so that endAction runs once this thread has ended.
        moveToThread(m_home);
    }
    emit initApplicationDatabaseObjectModelsFinished(success, locations, measurements, inspections, contacts, orders);
    quit();
}

void DatabaseWorker::endAction()
{
    // Destroying a QThread that still runs aborts the program.
    wait();
    deleteLater();
}

} // namespace Tamvorin
