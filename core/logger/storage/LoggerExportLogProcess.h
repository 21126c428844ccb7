#pragma once

#include "LogProcessExportTask.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tamvorin {

class DataObjectModel;

// What the data-logger applet holds to store a log process of a logger's
// storage on the local disk: starts the export on a worker thread
// (LogProcessExportTask), passes its progress and status on and aborts it.
// A new export aborts the one still running and waits for it, so two exports
// never write at once.
class LoggerExportLogProcess : public QObject
{
    Q_OBJECT

public:
    explicit LoggerExportLogProcess(QObject *parent = nullptr);
    ~LoggerExportLogProcess() override;

    // Exports the LoggedFileData rows of `list` (in process order) from the storage
    // `remoteStoragePath` with its link file `currentLinkFilePath`.
    void exportLogProcess(Tamvorin::DataObjectModel *list, const QString &remoteStoragePath,
                          const QString &currentLinkFilePath);
    bool isExporting() const;

    // Seam: where local copies go; by default the application data folder + "/LOGGER".
    void setLocalStorageRoot(const QString &root) { m_localStorageRoot = root; }
    QString localStorageRoot() const;

public slots:
    void abortExport();

signals:
    void exportLogProcessContentDataStarted();
    void exportLogProcessContentDataProgress(double progress, const QString &status);
    void exportLogProcessContentDataFinished(const QString &status);
    void exportLogProcessContentDataAborted();

private:
    QPointer<LogProcessExportTask> m_exportTask;
    QString m_localStorageRoot;
};

} // namespace Tamvorin
