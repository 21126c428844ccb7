/*
 * Starts imports on a worker thread, runs exports directly, and passes each result on to the page.
 * An import goes through startAction, which wires an Actions object and starts it; the worker's
 * signals come back to this object's thread, where the lists are rebuilt, the finished signal is
 * sent and endCurrentAction lets the worker go. m_currentAction guards against a second import and
 * stays set until that last step. The database controller has to be set before an import can
 * start.
 */
#include "DataBaseActionsInterface.h"

#include "Actions.h"
#include "DatabaseFileTransfer.h"

#include "core/database/DataBaseController.h"

#include <QCoreApplication>

using Tamvorin::DataBaseController;

namespace TamvorinUi {

DataBaseActionsInterface::DataBaseActionsInterface(QObject *parent)
    : QObject(parent)
{
}

DataBaseActionsInterface::~DataBaseActionsInterface()
{
    // A running import keeps its thread until it has ended.
    if (Actions *action = m_currentAction) {
        // Detached first, so the worker sends nothing more to an object being destroyed. quit()
        // does not break off the import; the thread ends after the import slot has returned.
        action->disconnect(this);
        action->quit();
    }
}

DataBaseActionsInterface *DataBaseActionsInterface::instance()
{
    // Nothing deletes this object, so it lasts as long as the process. It lives in the thread of
    // the first caller, which is where the worker's signals are then handled.
    static DataBaseActionsInterface *interface = new DataBaseActionsInterface;
    return interface;
}

void DataBaseActionsInterface::setDatabaseController(DataBaseController *database)
{
    m_database = database;
}

void DataBaseActionsInterface::setReportDataHolder(Tamvorin::ReportParameterWriter *reportData)
{
    m_reportData = reportData;
}

void DataBaseActionsInterface::setLastErrorText(const QString &text)
{
    if (m_lastErrorText == text)
        return;
    m_lastErrorText = text;
    emit lastErrorTextChanged();
}

void DataBaseActionsInterface::importDatabaseFromDbFile(QString path)
{
    startAction(ActionKind::DbFile, path);
}

void DataBaseActionsInterface::importDatabaseFromCsv(QString path)
{
    startAction(ActionKind::Csv, path);
}

void DataBaseActionsInterface::startAction(ActionKind kind, const QString &path)
{
    // Clearing first makes a repeated failure visible: the same text set twice in a row would not
    // send lastErrorTextChanged, but text, empty, text sends it each time.
    setLastErrorText(QString());
    QString refusal;
    if (m_currentAction)
        refusal = QCoreApplication::translate("TamvorinUi::DbActionsPage", "Another import is still running.");
    else if (!m_database)
        refusal = QCoreApplication::translate("TamvorinUi::DbActionsPage", "The database is not available.");
    if (!refusal.isEmpty()) {
        // The caller still gets the end it waits for.
        setLastErrorText(refusal);
        if (kind == ActionKind::DbFile)
            emit importFromDbFileFinished(false);
        else
            emit importFromCsvFileFinished(false);
        return;
    }

    // Belongs to one import only; a value left from an earlier CSV import would make a failure
    // before the first row rebuild the lists.
    m_rowsWritten = false;
    auto *action = new Actions(m_reportData, m_database, QVariant(path));
    // started() is sent from the new thread. If the object stayed in the calling thread, the
    // import slot would run there and block it.
    action->moveToThread(action);
    if (kind == ActionKind::DbFile) {
        connect(action, &QThread::started, action, &Actions::importDatabaseFromDbFile);
        connect(action, &Actions::importFromDbFileFinished, this,
                &DataBaseActionsInterface::onImportFromDbFileFinished);
    } else {
        connect(action, &QThread::started, action, &Actions::importDatabaseFromCsvFile);
        connect(action, &Actions::importFromCsvFileProgress, this,
                &DataBaseActionsInterface::onImportFromCsvFileProgress);
        connect(action, &Actions::importFromCsvFileFinished, this,
                &DataBaseActionsInterface::onImportFromCsvFileFinished);
    }
    // Queued to this thread like the finished signal and sent before it, so lastErrorText is
    // already set when the page hears of the failure.
    connect(action, &Actions::actionFailed, this, &DataBaseActionsInterface::setLastErrorText);
    connect(action, &QThread::finished, action, &Actions::endAction);
    m_currentAction = action;
    m_latestAction = action;
    emit importRunningChanged();
    emit importStarted();
    action->start(QThread::InheritPriority);
}

void DataBaseActionsInterface::endCurrentAction()
{
    if (Actions *action = m_currentAction) {
        // Cleared before the signal, because isImportRunning() reads this pointer. m_latestAction
        // keeps pointing at the worker until it has deleted itself.
        m_currentAction = nullptr;
        action->quit();
        emit importRunningChanged();
    }
}

void DataBaseActionsInterface::rebuildDatabaseLists(bool allModels)
{
    DataBaseController *database = m_database;
    if (!database)
        return;
    // Keys cached before the import may be taken in the file now.
    database->resetKeyLists();
    // After a successful CSV import only the customers list is rebuilt. A restore changes the
    // whole file and a rollback withdraws rows from other lists too, so in both cases all models
    // are emptied and prepared again.
    if (allModels) {
        for (Tamvorin::DataObjectModel *model :
             { database->ordersModel(), database->contactsModel(), database->locationsModel(),
               database->measurementsModel(), database->inspectionsModel() })
            DataBaseController::clearModel(model);
    }
    if (Tamvorin::DataObjectModel *customers = database->customersModel()) {
        DataBaseController::clearModel(customers);
        database->loadCustomers(customers, true);
    }
    if (allModels)
        database->prepareApplicationObjectModels(true);
}

void DataBaseActionsInterface::onImportFromDbFileFinished(bool success)
{
    if (success) {
        rebuildDatabaseLists(true);
        emit reloadData(false);
    }
    // importRunning is still true while the receivers of this signal run, so an import started
    // directly from one of them is refused.
    emit importFromDbFileFinished(success);
    endCurrentAction();
}

void DataBaseActionsInterface::onImportFromCsvFileProgress(float value, QString progress)
{
    m_rowsWritten = true;
    emit importFromCsvFileProgress(value, progress);
}

void DataBaseActionsInterface::onImportFromCsvFileFinished(bool success)
{
    // A failed import that had written rows was rolled back: those rows
    // leave the lists again. One that failed before writing changed nothing.
    if (success || m_rowsWritten)
        rebuildDatabaseLists(!success);
    if (success)
        emit reloadData(true);
    emit importFromCsvFileFinished(success);
    endCurrentAction();
}

void DataBaseActionsInterface::exportDatabaseAsDbFile(QString path)
{
    QString error;
    bool success = false;
    // An import may close or replace the database file while it works, so the file is not copied
    // meanwhile.
    if (m_currentAction)
        error = QCoreApplication::translate("TamvorinUi::DbActionsPage", "Another import is still running.");
    else
        success = DatabaseFileTransfer::exportDatabase(DatabaseFileTransfer::localFileOf(path), &error);
    setLastErrorText(success ? QString() : error);
    emit exportAsDbFileFinished(success);
}

void DataBaseActionsInterface::exportCsvTemplateFile(QString path)
{
    QString error;
    const bool success = DatabaseFileTransfer::exportImportTemplate(DatabaseFileTransfer::localFileOf(path), &error);
    setLastErrorText(success ? QString() : error);
    emit exportCsvTemplateFileFinished(success);
}

} // namespace TamvorinUi
