/*
 * Runs one preselected job on a worker thread and reports through signals. A setter stores the job
 * kind and its arguments, start() leads to run(), and run() calls the matching job method, which
 * leaves the work to scanStorageContent, parseLoggedFile or removeLoggedFiles. The arguments are
 * written before start() and only read afterwards, so just the abort flag needs the mutex.
 */
#include "LoggedDataImportTask.h"

#include "LogProcessRemoval.h"

#include <QMutexLocker>

namespace Tamvorin {

LoggedDataImportTask::LoggedDataImportTask(QObject *parent)
    : QThread(parent)
{
}

LoggedDataImportTask::~LoggedDataImportTask()
{
    // Destroying a QThread that still runs ends the program, so the destructor asks for an early
    // stop and blocks until run() has returned.
    requestAbort();
    wait();
}

void LoggedDataImportTask::setStorageContentJob(const QString &storageRoot)
{
    m_job = Job::StorageContent;
    m_argument = storageRoot;
}

void LoggedDataImportTask::setLogfileJob(const QString &filePath, const LoggedFileParseContext &context)
{
    m_job = Job::Logfile;
    m_argument = filePath;
    m_context = context;
}

void LoggedDataImportTask::setLogProcessRemovalJob(const QString &storageRoot, const QStringList &filePaths)
{
    m_job = Job::LogProcessRemoval;
    m_argument = storageRoot;
    m_filePaths = filePaths;
}

void LoggedDataImportTask::requestAbort()
{
    QMutexLocker lock(&m_abortMutex);
    m_abortRequested = true;
}

bool LoggedDataImportTask::isAbortRequested() const
{
    QMutexLocker lock(&m_abortMutex);
    return m_abortRequested;
}

void LoggedDataImportTask::run()
{
    switch (m_job) {
    case Job::StorageContent:
        readStorageContentTask();
        break;
    case Job::Logfile:
        importDataFromLogfile();
        break;
    case Job::LogProcessRemoval:
        removeLogProcessesTask();
        break;
    case Job::None:
        break;
    }
}

void LoggedDataImportTask::readStorageContentTask()
{
    emit importFromStorageContentStarted();
    bool endsEarly = false;
    // The scan polls the abort flag through the first callback; the finished signal follows either
    // way, with the entries the scan returned.
    const LoggedFileEntries entries = scanStorageContent(
            m_argument.toString(), [this] { return isAbortRequested(); },
            [this](double percent) { emit importFromStorageContentProgress(percent); }, &endsEarly);
    emit importFromStorageContentFinished(entries, endsEarly);
}

void LoggedDataImportTask::importDataFromLogfile()
{
    LoggedFileParseHooks hooks;
    hooks.aborted = [this] { return isAbortRequested(); };
    hooks.opened = [this] { emit importStorageFileDataStarted(); };
    hooks.progress = [this](float value, const QString &text) { emit importFromLogfileProgress(value, text); };
    const LoggedFileParseResult result = parseLoggedFile(m_argument.toString(), m_context, hooks);
    // An abort that comes after the last check still wins: the user asked for it.
    if (result.status == LoggedFileParseResult::Aborted || isAbortRequested()) {
        emit importFromLogfileFinished(false, LoggedFileImportText::aborted(), ParsedLoggedFile());
        return;
    }
    // Receivers get an empty file along with the failure message, so no half-read data can be
    // taken over.
    if (!result.ok()) {
        emit importFromLogfileFinished(false, result.message, ParsedLoggedFile());
        return;
    }
    emit importFromLogfileFinished(true, LoggedFileImportText::finished(), result.data);
}

void LoggedDataImportTask::removeLogProcessesTask()
{
    // No abort callback is passed here, so a removal that has begun runs to its end and whoever
    // waits for the thread waits for all of it.
    const LogProcessRemovalResult result = removeLoggedFiles(m_argument.toString(), m_filePaths);
    emit removeLogProcessFinished(result.success, result.message);
}

} // namespace Tamvorin
