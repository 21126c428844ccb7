/*
 * Runs one export on its own thread and reports start, progress and the final status through
 * signals; setJob() supplies the input, and starting the thread leads to run().
 */
#include "LogProcessExportTask.h"

#include <QMutexLocker>

namespace Tamvorin {

LogProcessExportTask::LogProcessExportTask(QObject *parent)
    : QThread(parent)
{
}

LogProcessExportTask::~LogProcessExportTask()
{
    // Destroying a running QThread is fatal, so an abort is requested first and wait() then blocks
    // until run() has returned.
    requestAbort();
    wait();
}

void LogProcessExportTask::setJob(const LogProcessExportFiles &files, const QString &remoteStoragePath,
                                  const QString &currentLinkFilePath, const QString &localStorageRoot)
{
    // run() reads these members without a lock, so set the job before starting the thread.
    m_files = files;
    m_remoteStoragePath = remoteStoragePath;
    m_currentLinkFilePath = currentLinkFilePath;
    m_localStorageRoot = localStorageRoot;
}

void LogProcessExportTask::requestAbort()
{
    QMutexLocker lock(&m_abortMutex);
    m_abortRequested = true;
}

bool LogProcessExportTask::isAbortRequested() const
{
    // The export thread asks this through the aborted hook while another thread may be setting the
    // flag.
    QMutexLocker lock(&m_abortMutex);
    return m_abortRequested;
}

void LogProcessExportTask::run()
{
    exportLogProcessContentDataToLocalStorage();
}

void LogProcessExportTask::exportLogProcessContentDataToLocalStorage()
{
    emit exportLogProcessContentDataStarted();
    LogProcessExportHooks hooks;
    hooks.aborted = [this] { return isAbortRequested(); };
    hooks.progress = [this](double progress, const QString &status) {
        emit exportLogProcessContentDataProgress(progress, status);
    };
    const QString status = exportLogProcess(m_files, m_remoteStoragePath, m_currentLinkFilePath,
                                            m_localStorageRoot, hooks);
    emit exportLogProcessContentDataFinished(status);
}

} // namespace Tamvorin
