#pragma once

#include "core/database/DataBaseController.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

// The application database in the data folder of the run, made anew for each
// input, and a second thread for what must not run on the controller's.
namespace TamvorinFuzz {

class DatabaseRig
{
public:
    DatabaseRig();
    ~DatabaseRig();

    Tamvorin::DataBaseController *database() { return m_database.get(); }
    QString file() const;
    // A fresh shipped database with the given customers (company names).
    void reset(const QStringList &customers = QStringList());
    // Runs the work on the worker thread and waits for it; the thread's own
    // database connection is closed afterwards.
    void onWorker(const std::function<void()> &work);
    // Saves a customer on this thread; its key (-1 when it could not be saved).
    int saveCustomer(const QString &company);
    // Rows of the customers table, read on a connection of its own.
    int customerRows() const;

private:
    std::unique_ptr<Tamvorin::DataBaseController> m_database;
    QThread m_worker;
    QObject *m_workerContext = nullptr;
};

} // namespace TamvorinFuzz
