/*
 * Collects the logged files of a list into a job, runs it on a new worker thread for each export
 * and relays that thread's signals as its own. Starting, aborting and destruction share the task
 * pointer, which turns null by itself once a finished task has been deleted, so each use checks it
 * first.
 */
#include "LoggerExportLogProcess.h"

#include "LoggerStorageFormat.h"

#include "core/database/FileHelper.h"
#include "core/device/memory/LoggedFileData.h"
#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

LoggerExportLogProcess::LoggerExportLogProcess(QObject *parent)
    : QObject(parent)
{
}

LoggerExportLogProcess::~LoggerExportLogProcess()
{
    // The thread must have ended before its object is deleted: destroying a running QThread is a
    // fatal error.
    if (m_exportTask) {
        m_exportTask->requestAbort();
        m_exportTask->wait();
        delete m_exportTask.data();
    }
}

QString LoggerExportLogProcess::localStorageRoot() const
{
    if (!m_localStorageRoot.isEmpty())
        return m_localStorageRoot;
    const QString appData = FileHelper::appDataPath();
    return appData.isEmpty() ? QString() : appData + QLatin1Char('/') + QLatin1String(LoggerStorage::LocalFolderName);
}

bool LoggerExportLogProcess::isExporting() const
{
    return m_exportTask && m_exportTask->isRunning();
}

void LoggerExportLogProcess::exportLogProcess(DataObjectModel *list, const QString &remoteStoragePath,
                                              const QString &currentLinkFilePath)
{
    // The job gets the paths, not the rows: those belong to this thread.
    LogProcessExportFiles files;
    // A null list gives an empty job, and rows of another type are skipped.
    for (int i = 0; list && i < list->count(); ++i) {
        if (auto *file = qobject_cast<LoggedFileData *>(list->get(i)))
            files.append({ file->filePath(), file->sensors() });
    }
    if (m_exportTask) {
        m_exportTask->requestAbort();
        m_exportTask->wait();
    }
    auto *task = new LogProcessExportTask;
    task->setJob(files, remoteStoragePath, currentLinkFilePath, localStorageRoot());
    connect(task, &LogProcessExportTask::exportLogProcessContentDataStarted, this,
            &LoggerExportLogProcess::exportLogProcessContentDataStarted, Qt::QueuedConnection);
    connect(task, &LogProcessExportTask::exportLogProcessContentDataProgress, this,
            &LoggerExportLogProcess::exportLogProcessContentDataProgress, Qt::QueuedConnection);
    connect(task, &LogProcessExportTask::exportLogProcessContentDataFinished, this,
            &LoggerExportLogProcess::exportLogProcessContentDataFinished, Qt::QueuedConnection);
    // The task object lives in the thread that created it, so its deletion waits for that thread's
    // event loop. Until then the pointer stays set although the run is over, which is why
    // isExporting also asks isRunning.
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    m_exportTask = task;
    task->start(QThread::InheritPriority);
}

void LoggerExportLogProcess::abortExport()
{
    if (!m_exportTask)
        return;
    emit exportLogProcessContentDataAborted();
    m_exportTask->requestAbort();
}

} // namespace Tamvorin
