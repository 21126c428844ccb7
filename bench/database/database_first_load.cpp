// The program's first load of the database as a process of its own, for the
// database benchmark: opens the file and builds the list models as the
// program does at its start (the controller's models on their worker thread,
// then, once they are taken over, the customer list and its ordered view),
// prints the row counts and ends as soon as the models are ready.
//
//   database_first_load <database file> [--trace <file.sql>]
//
// --trace writes every SELECT the load ran, with its bound values, into
// <file.sql> (one statement a line): the script the benchmark gives the
// sqlite3 shell as its reference.
#include "core/database/DataBaseController.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Tamvorin;

namespace {

QMutex traceMutex;
QByteArray traced;

int traceStatement(unsigned type, void *, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (!sql)
        return 0;
    const QByteArray text = QByteArray(sql).trimmed();
    sqlite3_free(sql);
    if (text.left(6).compare("SELECT", Qt::CaseInsensitive) == 0) {
        QMutexLocker lock(&traceMutex);
        traced += text + ";\n";
    }
    return 0;
}

// Every connection the process opens (the driver's, the worker's) traces its statements.
int traceConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traceStatement, nullptr);
    return SQLITE_OK;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments.at(2) == QLatin1String("--trace"))) {
        std::fprintf(stderr, "usage: database_first_load <database file> [--trace <file.sql>]\n");
        return 2;
    }
    const bool trace = arguments.size() == 4;
    if (trace)
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));

    DataBaseController controller;
    if (!controller.openDatabase(arguments.at(1)))
        return 1;
    // The customer list and its ordered view as the customer input keeps
    // them: made empty at start, filled when the controller's models are
    // taken over.
    DataObjectModel *customers = new DataObjectModel(&application);
    FilterProxyModel orderedCustomers;
    orderedCustomers.setSourceModel(customers);
    orderedCustomers.setFilterRole(DataObjectModel::CustomerNameRole);
    orderedCustomers.setSortRole(DataObjectModel::CustomerNameRole);
    QObject::connect(&controller, &DataBaseController::updateCustomerObjectModel, &application, [&](bool update) {
        if (!update)
            return;
        customers = new DataObjectModel(&application);
        controller.loadCustomers(customers, true);
        orderedCustomers.setSourceModel(customers);
        orderedCustomers.setFilterRole(DataObjectModel::CustomerNameRole);
        orderedCustomers.setSortRole(DataObjectModel::CustomerNameRole);
    });
    bool success = false;
    QObject::connect(&controller, &DataBaseController::prepareApplicationObjectModelsFinished, &application,
                     [&](bool ok) {
                         success = ok;
                         QCoreApplication::quit();
                     });
    controller.prepareApplicationObjectModels(true);
    QCoreApplication::exec();

    auto rows = [](const DataObjectModel *model) { return model ? model->rowCount() : -1; };
    std::printf("customers %d ordered %d measurements %d locations %d contacts %d orders %d inspections %d\n",
                rows(customers), orderedCustomers.rowCount(), rows(controller.measurementsModel()),
                rows(controller.locationsModel()), rows(controller.contactsModel()), rows(controller.ordersModel()),
                rows(controller.inspectionsModel()));
    if (trace) {
        // Taken before anything else reads: the select statements of the load only.
        QSaveFile file(arguments.at(3));
        QMutexLocker lock(&traceMutex);
        if (!file.open(QIODevice::WriteOnly) || file.write(traced) != traced.size() || !file.commit())
            return 1;
    }
    std::fflush(stdout);
    // The models are ready: the load ends here, as the user's wait does.
    std::_Exit(success ? 0 : 1);
}
