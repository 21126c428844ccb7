#pragma once

#include "LoggedFileParse.h"
#include "StorageContentScan.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

namespace Tamvorin {

// The slow work of the logged-data parser on a thread of its own: the scan of
// a storage's link file, the import of one logged file, or the removal of log
// processes. One task runs one job; the parser chooses it, connects the
// signals (queued) and starts the thread, which ends when the job returns.
//
// The job touches nothing of the parser: it works on its own copies and hands
// its results over with its finished signal, which the parser receives on the
// GUI thread. The abort flag is the only state shared while it runs.
class LoggedDataImportTask : public QThread
{
    Q_OBJECT

public:
    enum class Job { None, StorageContent, Logfile, LogProcessRemoval };

    explicit LoggedDataImportTask(QObject *parent = nullptr);
    ~LoggedDataImportTask() override;

    // Choose the job before start().
    void setStorageContentJob(const QString &storageRoot);
    void setLogfileJob(const QString &filePath, const LoggedFileParseContext &context);
    void setLogProcessRemovalJob(const QString &storageRoot, const QStringList &filePaths);
    Job job() const { return m_job; }
    // The job's argument: the storage root or the path of the logged file.
    QVariant argument() const { return m_argument; }

    // The job stops at its next check. A removal, once its link file is written,
    // finishes removing the files it named.
    void requestAbort();
    bool isAbortRequested() const;

public slots:
    // The jobs, run on the calling thread (run() calls the chosen one).
    void readStorageContentTask();
    void importDataFromLogfile();
    void removeLogProcessesTask();

signals:
    void importFromStorageContentStarted();
    void importFromStorageContentProgress(double value);
    // linkFileEndsEarly: the link file was cut off within an entry.
    void importFromStorageContentFinished(const Tamvorin::LoggedFileEntries &entries, bool linkFileEndsEarly);
    void importStorageFileDataStarted();
    void importFromLogfileProgress(float value, const QString &progress);
    // On success `parsed` holds the file; otherwise it is empty and `message` says why.
    void importFromLogfileFinished(bool success, const QString &message, const Tamvorin::ParsedLoggedFile &parsed);
    void removeLogProcessFinished(bool success, const QString &message);

protected:
    void run() override;

private:
    mutable QMutex m_abortMutex;
    bool m_abortRequested = false;
    Job m_job = Job::None;
    QVariant m_argument;
    QStringList m_filePaths;
    LoggedFileParseContext m_context;
};

} // namespace Tamvorin
