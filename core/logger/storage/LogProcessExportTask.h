#pragma once

#include "LogProcessExport.h"

#include <QMutex>
#include <QString>
#include <QThread>

namespace Tamvorin {

// Copies one log process from a logger's storage into the local storage on a
// thread of its own (see exportLogProcess). The export object chooses the job,
// connects the signals (queued) and starts the thread, which ends when the job
// returns; the task deletes itself then. Every job ends with exactly one
// exportLogProcessContentDataFinished.
class LogProcessExportTask : public QThread
{
    Q_OBJECT

public:
    explicit LogProcessExportTask(QObject *parent = nullptr);
    ~LogProcessExportTask() override;

    // Choose the job before start().
    void setJob(const LogProcessExportFiles &files, const QString &remoteStoragePath,
                const QString &currentLinkFilePath, const QString &localStorageRoot);

    bool isAbortRequested() const;

public slots:
    // The job, run on the calling thread (run() calls it).
    void exportLogProcessContentDataToLocalStorage();
    // The job stops at its next check (between files and rows).
    void requestAbort();

signals:
    void exportLogProcessContentDataStarted();
    void exportLogProcessContentDataProgress(double progress, const QString &status);
    void exportLogProcessContentDataFinished(const QString &status);

protected:
    void run() override;

private:
    mutable QMutex m_abortMutex;
    bool m_abortRequested = false;
    LogProcessExportFiles m_files;
    QString m_remoteStoragePath;
    QString m_currentLinkFilePath;
    QString m_localStorageRoot;
};

} // namespace Tamvorin
