#pragma once

#include "LoggedDataImportTask.h"
#include "StorageContentList.h"

#include "core/device/DeviceData.h"
#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/QorbsIdType.h"
#include "core/storage/DeviceStorageDetection.h"
#include "core/storage/RemovableStorage.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

namespace Tamvorin {

class Clock;
class DataObjectModel;

// What an applet works with when its values come from a logger storage or an
// instrument memory instead of a live connection: selects and watches a
// storage, lists its logged files, loads one logged file into a table with its
// channels and header values, removes log processes, and takes series read from
// an instrument memory.
//
// Scans, imports and removals run on a worker thread each (LoggedDataImportTask).
// The parser lives in the GUI thread and everything it holds (the parsed
// members, deviceData, the content list) changes only there: a job hands its
// results over with its finished signal. A new job aborts the one still running
// and waits for it, so two jobs never work on a storage at once; every job
// still ends with its finished signal.
//
// Storage kinds by text: "qorbs_interface_logger", "skarveth_logger" (found on
// the drives) and "local_harddrive" (application data folder + "/LOGGER").
class LoggedDataParserM6150 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString storagePath READ storagePath NOTIFY storagePathChanged)
    Q_PROPERTY(Tamvorin::StorageContentList *storageContent READ storageContent NOTIFY storagePathChanged)
    Q_PROPERTY(Tamvorin::LoggedDataType loggedData READ loggedData NOTIFY parsedStorageFileDataChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY parsedStorageFileDataChanged)

public:
    using StorageContentList = Tamvorin::StorageContentList;

    static constexpr char StorageQorbsInterfaceLogger[] = "qorbs_interface_logger";
    static constexpr char StorageLocalHarddrive[] = "local_harddrive";
    static constexpr char StorageSkarvethLogger[] = "skarveth_logger";

    explicit LoggedDataParserM6150(QObject *parent = nullptr);
    ~LoggedDataParserM6150() override;

    // Sets the detection's storage kind (see StorageKind) and polls once a second.
    Q_INVOKABLE void startStorageDetection(int storageKind);
    // Stops the detection: kind none, no path, not connected.
    Q_INVOKABLE void stopStorageDetection();
    // The running log-file import stops at its next check.
    Q_INVOKABLE void abortImport();
    // Removes the logged files of the listed LoggedFileData rows on a worker thread;
    // ends with removeLogProcessFinished (after removeLogProcessFailed when the
    // link file could not be written or a file not removed).
    Q_INVOKABLE void removeLogProcesses(Tamvorin::DataObjectModel *files);

    // Loads series read from an instrument memory: `columns` column-major,
    // column 0 the row times in seconds from `start`, column k the values of
    // channel k-1 in the unit units[k-1] (converted to the channel's unit).
    void importLocalLoggerData(const QDateTime &start, const QList<QList<double>> &columns,
                               const QList<MeasurementValueDescription> &descriptions, const QList<int> &units);

    // Empties the parsed members (deviceData keeps its texts).
    void clearParsedData();
    // Adds a header value (a second one for the same id is kept as well).
    void addHeaderEntity(int id, const QString &value, int position = -1, bool visible = true);
    // Takes the header values in id order, announces them and fills deviceData.
    void setDeviceDataSortedById(const MeasurementEntityMultiMap &deviceDataSortedById);

    // Link-file upkeep of the current storage, on the calling (GUI) thread; false
    // when the link file could not be read or written.
    bool removeLinkFileEntry(const QString &filePath);
    bool renumberLinkFile();

    QString storagePath() const { return m_storagePath; }
    StorageContentList *storageContent() const { return m_storageContent; }
    LoggedFileType *loggedFileRecord() const { return m_loggedFileRecord; }
    bool isStorageConnected() const { return m_storageDetection.isConnected(); }
    // True while a scan, import or removal runs.
    bool isWorking() const;

    QorbsIdType currentQorbsId() const { return m_applicationId; }
    const Data1DescriptionTable &data1Descriptions() const { return m_data1Descriptions; }
    const MeasurementEntityMultiHash &headerEntities() const { return m_headerEntities; }
    const MeasurementEntityMultiMap &deviceDataSortedById() const { return m_deviceDataSortedById; }
    DeviceData *deviceData() const { return m_deviceData; }
    QString applicationName() const { return m_applicationName; }
    QDate startDate() const { return m_startDate; }
    QTime startTime() const { return m_startTime; }
    QString serialNumber() const { return m_serialNumber; }
    QString qorbsSerial() const { return m_qorbsSerial; }
    const QList<MeasurementValueDescription> &availableConfigurations() const { return m_availableConfigurations; }
    const LoggedDataType &loggedData() const { return m_loggedData; }
    QString errorText() const { return m_errorText; }
    // What the user is to know of a file that was read (it ends early); empty else.
    QString importWarning() const { return m_importWarning; }
    // What the user is to know of the last storage read (its link file ends early); empty else.
    QString storageWarning() const { return m_storageWarning; }

    // Seams: the local storage root ("local_harddrive"; by default the
    // application data folder + "/LOGGER"), the drives searched for a logger,
    // the detection itself (its serial-port lister) and "now" for header texts.
    void setLocalStorageRoot(const QString &root) { m_localStorageRoot = root; }
    QString localStorageRoot() const;
    void setDriveLister(const StorageDriveLister &lister);
    DeviceStorageDetection *storageDetection() { return &m_storageDetection; }
    void setClock(const Clock *clock);

public slots:
    virtual void initStorage(const QString &storageKind);
    // Starts the import of one logged file; returns true.
    virtual bool importFromLogfile(const QString &filePath);

signals:
    void storagePathChanged(const QString &storagePath);
    void storageCapacityChanged(double storageCapacity);
    void importStorageFileDataStarted();
    void parsedStorageFileDataChanged();
    void deviceDataSortedByIdChanged(const Tamvorin::MeasurementEntityMultiMap &deviceDataSortedById);
    void importFromStorageContentStarted();
    void importFromStorageContentProgress(double value);
    void importFromStorageContentFinished();
    void removeLogProcessFinished();
    void importFromLogfileProgressChanged(float value, const QString &progress);
    void importFromLogfileFinished(bool success, const QString &message);
    void importOfLocalLoggerDataFinished(bool success);
    // Sent before removeLogProcessFinished when the removal could not be done in
    // full; the message names the link file or the files left.
    void removeLogProcessFailed(const QString &message);

private:
    void applyStoragePath(const QString &path);
    void readStorageContent();
    void resetStorageContent();
    void updateStorageCapacity();
    // Aborts and waits for the running job, then starts this one.
    void startTask(LoggedDataImportTask *task);
    void onStorageContentRead(StorageContentList *list, const LoggedFileEntries &entries, bool linkFileEndsEarly);
    void onLogfileImported(quint64 import, bool success, const QString &message, const ParsedLoggedFile &parsed);
    void onLogProcessRemoved(bool success, const QString &message);
    void assertGuiThread() const;

    RemovableStorage m_removableStorage;
    DeviceStorageDetection m_storageDetection;
    QString m_storagePath;
    QPointer<StorageContentList> m_storageContent;
    QPointer<LoggedFileType> m_loggedFileRecord;
    Data1DescriptionTable m_data1Descriptions;
    ExtendedData1DescriptionConverter m_extendedConverter;
    MeasurementEntityMultiHash m_headerEntities;
    MeasurementEntityMultiMap m_deviceDataSortedById;
    DeviceData *m_deviceData = nullptr;
    QString m_applicationName;
    QorbsIdType m_applicationId = QorbsIdInvalid;
    QDate m_startDate;
    QTime m_startTime;
    QString m_serialNumber;
    QString m_qorbsSerial;
    QList<MeasurementValueDescription> m_availableConfigurations;
    LoggedDataType m_loggedData;
    QString m_errorText;
    QString m_importWarning;
    QString m_storageWarning;
    QPointer<LoggedDataImportTask> m_importTask;
    // Counts log-file imports; the result of an import that a later one replaced is not taken.
    quint64 m_importNumber = 0;
    bool m_importAbortRequested = false;
    QString m_localStorageRoot;
    const Clock *m_clock = nullptr;
};

} // namespace Tamvorin
