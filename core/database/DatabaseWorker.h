#pragma once

#include <QPointer>
#include <QThread>

#include <functional>

namespace Tamvorin {

class DataBaseController;
class DataObjectModel;

// Builds the list models of the application database once, off the GUI
// thread: orders, contacts, inspections, measuring locations (those without
// a customer) and measurements. Created and started by
// DataBaseController::prepareApplicationObjectModels.
//
// In the background the worker object lives in its own thread (its slots
// run there) and reads through its own connection; the models it fills are
// new, shown by no view yet, and are handed to the controller's thread with
// the rows they own before the result is reported. Afterwards the worker
// returns to the controller's thread, quits its event loop and is deleted
// once its thread has finished.
//
// DataBaseController::openDatabase starts a worker before the file is
// opened and has it check the file through the connection the load reads
// through later (runHere): the check reads every page once, and the load
// then finds them mapped.
class DatabaseWorker : public QThread
{
    Q_OBJECT

public:
    explicit DatabaseWorker(DataBaseController *controller);

    // Runs `task` in the worker's thread and waits for it to end. The worker
    // lives in its own thread and that thread runs.
    void runHere(const std::function<void()> &task);

signals:
    // success: at least one of the models has rows. The models have no
    // parent; the receiver takes them over.
    void initApplicationDatabaseObjectModelsFinished(bool success, Tamvorin::DataObjectModel *locations,
                                                     Tamvorin::DataObjectModel *measurements,
                                                     Tamvorin::DataObjectModel *inspections,
                                                     Tamvorin::DataObjectModel *contacts,
                                                     Tamvorin::DataObjectModel *orders);

public slots:
    void initApplicationDatabaseObjectModels();
    void endAction();

private:
    DataBaseController *m_controller;
    QThread *m_home; // the controller's thread
};

} // namespace Tamvorin
