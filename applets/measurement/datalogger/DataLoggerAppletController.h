#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsIdType.h"
#include "core/measurement/QorbsSensorTypeDescription.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace Tamvorin {
class DataObjectModel;
class LoggedDataParserM6150;
class LoggerExportCsvTask;
class LoggerExportLogProcess;
} // namespace Tamvorin

namespace TamvorinUi {

class DataLoggerDataProvider;
class DataLoggerTableViewInterface;
class FileInfoViewInterface;
class StorageContentViewInterface;

// Controller of the data-logger applet: the user chooses where logged data lie
// (a logger's storage found on the drives, or the local folder), sees the log
// processes there, loads one logged file at a time into the charts, the file
// information and the meta data, shares the loaded file as CSV, stores a whole
// log process on the local drive or removes it.
//
// Reading, parsing and removing are done by the logged-data parser on its
// worker threads, storing by the log-process export, the CSV by its task
// thread; the controller sequences them, keeps the selection and loading
// state the pages bind to, and configures the charts from the parsed log.
// Settings group: "DataLoggerAppletController" (storage mode, graph keys).
class DataLoggerAppletController : public AppletControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString loggerStorageMode READ loggerStorageMode WRITE setLoggerStorageMode NOTIFY
                   loggerStorageModeChanged)
    Q_PROPERTY(QStringList loggerStorageModesList READ loggerStorageModesList NOTIFY loggerStorageModesListChanged)
    Q_PROPERTY(bool qorbsInterfaceLoggerConnected READ qorbsInterfaceLoggerConnected NOTIFY
                   qorbsInterfaceLoggerConnectedChanged)
    Q_PROPERTY(QString storagePath READ storagePath NOTIFY storagePathChanged)
    Q_PROPERTY(QVariant storageContentViewInterface READ storageContentViewInterfaceVariant CONSTANT)
    Q_PROPERTY(QVariant fileInfoViewInterface READ fileInfoViewInterfaceVariant CONSTANT)
    Q_PROPERTY(QVariant dataLoggerTableViewInterface READ dataLoggerTableViewInterfaceVariant CONSTANT)
    Q_PROPERTY(int selectedFileIndex READ selectedFileIndex NOTIFY selectedFileIndexChanged)
    Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY selectedFileNameChanged)
    Q_PROPERTY(QUrl logFileFolder READ logFileFolder CONSTANT)
    Q_PROPERTY(bool loggedDataLoadingInProgress READ loggedDataLoadingInProgress WRITE setLoggedDataLoadingInProgress
                   NOTIFY loggedDataLoadingInProgressChanged)

public:
    static constexpr char ControllerName[] = "DataLoggerAppletController";
    static constexpr char KeyLoggerStorageMode[] = "LoggerStorageMode";
    static constexpr char ModeQorbsInterfaceLogger[] = "qorbs_interface_logger";
    static constexpr char ModeLocalHarddrive[] = "local_harddrive";
    static constexpr char ModeSkarvethLogger[] = "skarveth_logger";
    static constexpr double DefaultGraphMaxRangeX = 7200.0;

    explicit DataLoggerAppletController(QObject *parent = nullptr);
    ~DataLoggerAppletController() override;

    // The device family an edition's application name stands for:
    // "Tamvorin pulse" the sensor-system interface, a name containing
    // "Tamvorin link" the Skarveth line, any other none (unspecified).
    static SelectableDeviceType deviceFamilyForApplicationName(const QString &applicationName);
    // The sensor type a log header names by its sensor-module serial (or the
    // instrument serial when that is empty); the default type when none fits.
    static Tamvorin::QorbsSensorTypeDescription sensorTypeFromSerial(
        const QString &serial, const Tamvorin::QorbsSensorTypeDescriptionHash &descriptions);
    // The user-facing text of a log-process export status; empty for
    // statuses that need none.
    static QString exportStatusText(const QString &status);

    QString loggerStorageMode() const { return m_loggerStorageMode; }
    QStringList loggerStorageModesList() const { return m_loggerStorageModesList; }
    bool qorbsInterfaceLoggerConnected() const { return m_qorbsInterfaceLoggerConnected; }
    QString storagePath() const;
    QVariant storageContentViewInterfaceVariant() const;
    QVariant fileInfoViewInterfaceVariant() const;
    QVariant dataLoggerTableViewInterfaceVariant() const;
    int selectedFileIndex() const { return m_selectedFileIndex; }
    QString selectedFileName() const { return m_selectedFileName; }
    bool loggedDataLoadingInProgress() const { return m_loggedDataLoadingInProgress; }
    // Where the dialog for picking a log file by name opens: the desktop folder.
    QUrl logFileFolder() const;
    void setLoggedDataLoadingInProgress(bool inProgress);

    StorageContentViewInterface *storageContentViewInterface() const { return m_storageContentViewInterface; }
    FileInfoViewInterface *fileInfoViewInterface() const { return m_fileInfoViewInterface; }
    DataLoggerTableViewInterface *dataLoggerTableViewInterface() const { return m_tableViewInterface; }
    DataLoggerDataProvider *dataLoggerDataProvider() const { return m_dataProvider; }
    Tamvorin::LoggedDataParserM6150 *parser() const { return m_parser; }
    Tamvorin::LoggerExportLogProcess *logProcessExport() const { return m_logProcessExport; }
    Tamvorin::QorbsIdType loggedApplicationId() const { return m_loggedApplicationId; }
    Tamvorin::QorbsSensorTypeDescription currentSensorType() const { return m_currentSensorType; }

    // The header of the parsed log, not of an instrument.
    Tamvorin::DeviceData *deviceData() override;

    Q_INVOKABLE void setLoggerStorageMode(const QString &mode);
    Q_INVOKABLE void initStoragePath();
    Q_INVOKABLE void logProcessSelected(int firstFileIndex, int lastFileIndex);
    Q_INVOKABLE void removeLogProcessFromStorage(Tamvorin::DataObjectModel *logProcess);
    Q_INVOKABLE void exportLogProcessToLocalStorage(Tamvorin::DataObjectModel *logProcess);
    Q_INVOKABLE void abortLogProcessExporting();
    Q_INVOKABLE void storageFileSelected(int fileIndex);
    Q_INVOKABLE void storageFileSelected(const QUrl &fileName);
    Q_INVOKABLE void abortStorageFileLoading();
    Q_INVOKABLE void configureGraphFromAxisSelection(QList<int> y1AxisSelections,
                                                     QList<int> y2AxisSelections) override;
    Q_INVOKABLE void configureGraph() override;
    // "CSV" exports the loaded log on a worker thread and shares it when it is
    // written; every other format goes to the base (the report).
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;

public slots:
    void onIsVisibleChanged(bool visible);
    void onStoragePathChanged(const QString &storagePath);
    void onImportFromStorageContentStarted();
    void onImportFromStorageContentFinished();
    void onRemoveLogfileFinished();
    void onImportStorageFileDataStarted();
    void onImportFromLogfileProgressChanged(float value, const QString &progress);
    void onImportFromLogfileFinished(bool success, const QString &errorText);
    void onLoggerExportCsvFinished(const QString &fileNamePath);
    void onStorageFileDataChanged();

signals:
    void loggerStorageModeChanged(QString loggerStorageMode);
    void loggerStorageModesListChanged(QStringList loggerStorageModesList);
    void qorbsInterfaceLoggerConnectedChanged(bool qorbsInterfaceLoggerConnected);
    void storagePathChanged(QString storagePath);
    void selectedFileIndexChanged(int selectedFileIndex);
    void selectedFileNameChanged(QString selectedFileName);
    void loggedDataLoadingInProgressChanged(bool loggedDataLoadingInProgress);
    void importFromStorageContentStarted();
    void importFromStorageContentProgressChanged(double value);
    void importFromStorageContentFinished();
    void importStorageFileDataStarted();
    void importFromLogfileProgressChanged(float value, QString progress);
    void importFromLogfileFinished(bool success);
    void exportLogProcessContentDataStarted();
    void exportLogProcessContentDataProgress(double progress, QString status);
    void exportLogProcessContentDataFinished(QString status);
    void loggerExportCsvStarted();
    void loggerExportCsvFinished(QString fileNamePath);
    // The CSV file could not be written; nothing was shared.
    void loggerExportCsvFailed(QString reason);
    void storageFileDataChanged();
    void errorOccured(QString errorText);

private:
    int storageModeIndex(const QString &mode) const;
    void applyStorageMode(int index);
    void setSelectedFileIndex(int index);
    void setSelectedFileName(const QString &name);
    void resetChartLayout();
    void collectFirstSelections(QList<int> &y1List, QList<int> &y2List) const;
    void onLogProcessExportFinished(const QString &status);
    void onLoggerExportCsvFailed(const QString &reason);

    DataLoggerDataProvider *m_dataProvider = nullptr;
    Tamvorin::LoggedDataParserM6150 *m_parser = nullptr;
    Tamvorin::LoggerExportLogProcess *m_logProcessExport = nullptr;
    bool m_qorbsInterfaceLoggerConnected = false;
    StorageContentViewInterface *m_storageContentViewInterface = nullptr;
    FileInfoViewInterface *m_fileInfoViewInterface = nullptr;
    DataLoggerTableViewInterface *m_tableViewInterface = nullptr;
    int m_selectedFileIndex = -1;
    int m_pendingFileIndex = -1;
    Tamvorin::QorbsIdType m_loggedApplicationId = Tamvorin::QorbsIdInvalid;
    Tamvorin::QorbsSensorTypeDescription m_currentSensorType;
    bool m_loggedDataLoadingInProgress = false;
    QString m_selectedFileName;
    QString m_loggerStorageMode;
    QStringList m_loggerStorageModesList;
    // The CSV task started last; it deletes itself when its thread has finished.
    QPointer<Tamvorin::LoggerExportCsvTask> m_exportCsvTask;
};

} // namespace TamvorinUi
