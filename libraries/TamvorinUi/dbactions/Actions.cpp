/*
 * Runs one import inside the object's own thread and reports how it ended. An import slot does its
 * work, moves the object back to its creating thread, then sends actionFailed if needed and the
 * finished signal. The object has to be moved into its own thread before the start, with started()
 * connected to one of the two import slots.
 */
#include "Actions.h"

#include "CsvDatabaseImport.h"
#include "DatabaseFileTransfer.h"

#include "core/database/DataBaseController.h"

namespace TamvorinUi {

Actions::Actions(Tamvorin::ReportParameterWriter *reportData, Tamvorin::DataBaseController *database,
                 const QVariant &path)
    : QThread(nullptr)
    , m_reportData(reportData)
    , m_database(database)
    , m_path(path)
    , m_home(QThread::currentThread())
{
}

void Actions::returnHome()
{
    // Back to the creating thread, so that endAction runs there once this
    // thread has ended.
    if (QThread::currentThread() == this)
        moveToThread(m_home);
}

void Actions::importDatabaseFromDbFile()
{
    const QString local = DatabaseFileTransfer::localFileOf(m_path.toString());
    QString error;
    // Writes the backup once the file has been accepted.
    const bool success = DatabaseFileTransfer::importDatabase(local, m_database, &error);
    returnHome();
    if (!success)
        emit actionFailed(error);
    emit importFromDbFileFinished(success);
}

void Actions::importDatabaseFromCsvFile()
{
    QString error;
    // Without a backup no row is read, and the backup's error text is reported.
    bool success = DatabaseFileTransfer::writeBackup(&error);
    if (success) {
        const QString local = DatabaseFileTransfer::localFileOf(m_path.toString());
        CsvDatabaseImport import(m_database, m_reportData);
        success = import.run(local,
                             [this](float value, const QString &text) { emit importFromCsvFileProgress(value, text); });
        error = import.errorText();
        // The connection belongs to this thread, so it is closed here, before the thread ends.
        if (m_database)
            m_database->releaseThreadConnection();
    }
    returnHome();
    if (!success)
        emit actionFailed(error);
    emit importFromCsvFileFinished(success);
}

void Actions::endAction()
{
    // The thread may still be winding down when finished() arrives, and a running QThread must not
    // be destroyed.
    wait();
    deleteLater();
}

} // namespace TamvorinUi
