#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/printout/M6150HtmlReader.h"

#include "core/connection/ConnectionStaticData.h"
#include "core/database/FileHelper.h"
#include "core/device/memory/DeviceMemory.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QFutureWatcher>
#include <QString>
#include <QStringList>

namespace Tamvorin {
class DeviceDataProvider;
class DeviceM6150Extended;
class LoggedDataParserM6150;
} // namespace Tamvorin

namespace TamvorinUi {

class DeviceMemorySkarvethDataProvider;

// Controller of the device-memory applet: shows the measurements an analyser
// stored on its memory card (folder "MEMORY" of the attached drive) or in a
// local copy of it ("SkarvethMemory/<name>/MEMORY" in the data folder), loads
// one printout into the data view and chart, exports it, copies the card to
// a local copy, and removes blocks and copies.
//
// The stored data block of a printout reaches the values through the same
// parse as a live analyser: a static-data connection answers the memory
// device's "DATA1" request with it.
//
// A memory folder is scanned on the global thread pool and the finished list
// handed over in the GUI thread; the copy runs there as well. Deletes are
// confined: a block only as a direct child folder of the shown memory folder,
// a copy only as a direct child of the local copies' folder.
// Settings group: "DeviceSettingsSkarvethAppletController" (shared with the
// device-settings applet).
class DeviceMemorySkarvethAppletController : public AppletControllerBase
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceMemory *deviceMemory READ deviceMemory NOTIFY deviceMemoryChanged)
    Q_PROPERTY(Tamvorin::DeviceMemoryDataValueList *deviceMemoryDataValueList READ deviceMemoryDataValueList WRITE
                   setDeviceMemoryDataValueList NOTIFY deviceMemoryDataValueListChanged)
    Q_PROPERTY(QString skarvethMemoryPath READ skarvethMemoryPath WRITE setSkarvethMemoryPath NOTIFY
                   skarvethMemoryPathChanged)
    Q_PROPERTY(QString deviceMemoryPath READ deviceMemoryPath WRITE setDeviceMemoryPath NOTIFY deviceMemoryPathChanged)
    Q_PROPERTY(QStringList skarvethMemoryPathList READ skarvethMemoryPathList WRITE setSkarvethMemoryPathList NOTIFY
                   skarvethMemoryPathListChanged)
    Q_PROPERTY(int currentSkarvethMemoryPathIndex READ currentSkarvethMemoryPathIndex WRITE
                   setCurrentSkarvethMemoryPathIndex NOTIFY currentSkarvethMemoryPathIndexChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible WRITE setIsGraphVisible NOTIFY isGraphVisibleChanged)
    // A memory folder is being read; the list follows when it is done.
    Q_PROPERTY(bool memoryReading READ memoryReading NOTIFY memoryReadingChanged)
    // A copy of the card is running.
    Q_PROPERTY(bool copyRunning READ copyRunning NOTIFY copyRunningChanged)

public:
    static constexpr char ControllerName[] = "DeviceSettingsSkarvethAppletController";
    static constexpr char LocalCopiesFolderName[] = "SkarvethMemory";
    static constexpr char MemoryFolderName[] = "MEMORY";
    static constexpr char CsvFileName[] = "memory_data_tmp.csv";
    static constexpr int SettlingTimeId = 209;
    static constexpr int DateId = 1;
    static constexpr int TimeId = 2;

    explicit DeviceMemorySkarvethAppletController(QObject *parent = nullptr);
    ~DeviceMemorySkarvethAppletController() override;

    Tamvorin::DeviceMemory *deviceMemory() { return &m_deviceMemory; }
    Tamvorin::DeviceMemoryDataValueList *deviceMemoryDataValueList() const { return m_deviceMemoryDataValueList; }
    QString skarvethMemoryPath() const { return m_skarvethMemoryPath; }
    QString deviceMemoryPath() const { return m_deviceMemoryPath; }
    QStringList skarvethMemoryPathList() const { return m_skarvethMemoryPathList; }
    int currentSkarvethMemoryPathIndex() const { return m_currentSkarvethMemoryPathIndex; }
    bool isGraphVisible() const { return m_isGraphVisible; }
    bool memoryReading() const { return m_memoryReading; }
    bool copyRunning() const { return m_copyWatcher.isRunning(); }

    void setDeviceMemoryDataValueList(Tamvorin::DeviceMemoryDataValueList *list);
    void setSkarvethMemoryPath(const QString &path);
    void setDeviceMemoryPath(const QString &path);
    void setSkarvethMemoryPathList(const QStringList &list);
    void setCurrentSkarvethMemoryPathIndex(int index);
    void setIsGraphVisible(bool visible);

    // Why a name cannot be a local copy's folder, or empty when it can: one
    // plain folder name (no separator, drive, "." or "..", no character a
    // file system refuses; no "." at all, since copies are listed by their
    // folder's base name).
    static QString copyNameProblem(const QString &name);
    // Why `relativePath` cannot be removed as a block of the memory folder,
    // or empty: it must name one direct child folder.
    static QString blockPathProblem(const QString &relativePath);

    // The folder of the local copies; by default the data folder's "SkarvethMemory".
    QString localCopiesRoot() const;
    void setLocalCopiesRoot(const QString &root) { m_localCopiesRoot = root; }
    // The memory folder of the local copy `name`.
    QString localCopyMemoryPath(const QString &name) const;

    Tamvorin::LoggedDataParserM6150 *parser() const { return m_parser; }
    DeviceMemorySkarvethDataProvider *memoryDataProvider() const { return m_dataProvider; }
    Tamvorin::ConnectionStaticData *staticConnection() { return &m_staticConnection; }
    Tamvorin::DeviceM6150Extended *memoryDevice() const { return m_memoryDevice; }
    const M6150HtmlReader &printoutReader() const { return m_printoutReader; }

    Q_INVOKABLE void checkMemoryImportPath();
    // Copies the card's memory to the local copy `destination` in the
    // background; copyFinished tells the outcome.
    Q_INVOKABLE bool importSkarvethMemoryFromDeviceStorage(QString destination);
    Q_INVOKABLE bool removeCurrentSkarvethMemory();
    Q_INVOKABLE bool getMeasurementFromDeviceMemory(QString path);
    Q_INVOKABLE bool removeSkarvethMemoryBlock(QString path);
    Q_INVOKABLE void configureGraph() override;
    // "CSV": the loaded series; every other format goes to the base (the report).
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;
    bool isCompatibleDevice() override { return true; }
    // The header of the loaded measurement (serial numbers of the instrument
    // and its sensor module): the chart table depends on them.
    Tamvorin::DeviceData *deviceData() override;

    // The series of the loaded measurement as the CSV export writes it.
    QString csvContent() const;

public slots:
    void onStoragePathChanged(const QString &path);
    void onIsVisibleChanged(bool isVisible);
    void onMemoryMeasurementDataChanged(const Tamvorin::MeasurementEntityMultiMap &data);
    void onImportOfLocalLoggerDataFinished(bool success);
    void onSkarvethMemoryTransferProgressChanged(double progress);
    void onCopyFinished();

signals:
    void deviceMemoryChanged();
    void deviceMemoryDataValueListChanged();
    void deviceMemoryPathChanged();
    void isGraphVisibleChanged();
    void skarvethMemoryPathListChanged();
    void skarvethMemoryPathChanged();
    void currentSkarvethMemoryPathIndexChanged();
    void memoryReadingChanged();
    void copyRunningChanged();
    void copyProgressChanged(double progress);
    // A copy ended: success with the copy's name, or the reason.
    void copyFinished(bool success, QString message);
    // Something the user asked for could not be done; nothing was lost.
    void errorOccured(QString errorText);

private:
    void startMemoryScan(const QString &path);
    void onMemoryScanFinished();
    void setMemoryReading(bool reading);
    QList<Tamvorin::MeasurementValueDescription> chartChannels(const Tamvorin::MeasurementEntityMultiMap &data,
                                                               const QString &qorbsSerial) const;

    M6150HtmlReader m_printoutReader;
    Tamvorin::DeviceStorageDetection m_spareStorageDetection;
    Tamvorin::ConnectionStaticData m_staticConnection;
    Tamvorin::DeviceM6150Extended *m_memoryDevice = nullptr;
    Tamvorin::DeviceDataProvider *m_headerProvider = nullptr;
    Tamvorin::DeviceMemory m_deviceMemory;
    Tamvorin::DeviceMemoryDataValueList *m_deviceMemoryDataValueList = nullptr;
    QString m_deviceMemoryPath;
    bool m_isGraphVisible = false;
    QStringList m_skarvethMemoryPathList;
    QString m_skarvethMemoryPath;
    int m_currentSkarvethMemoryPathIndex = 0;
    Tamvorin::FileHelper m_fileHelper;
    QFutureWatcher<QString> m_copyWatcher;
    QString m_copyName;
    QFutureWatcher<Tamvorin::DeviceMemory::MemoryScan> m_scanWatcher;
    // The folder of the scan whose result is taken; a scan of an older path is dropped.
    QString m_scanPath;
    bool m_memoryReading = false;
    DeviceMemorySkarvethDataProvider *m_dataProvider = nullptr;
    Tamvorin::LoggedDataParserM6150 *m_parser = nullptr;
    QString m_localCopiesRoot;
};

} // namespace TamvorinUi
