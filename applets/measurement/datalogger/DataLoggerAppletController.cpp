/*
 * Lets the user browse logged files on an instrument or in a local folder, load one, see it as
 * table and charts, and export it. The parser does the file work and reports back mostly through
 * queued signals, so an action here only starts the work and its outcome arrives later in a
 * handler. For a loaded file, onStorageFileDataChanged decides whether the chart layout still
 * fits, and configureGraph restores or builds the charts from what was remembered there. The
 * storage mode, the pending and selected file index, and the sensor and application of the
 * previous log tie these steps together.
 */
#include "DataLoggerAppletController.h"

#include "DataLoggerDataProvider.h"

#include "libraries/TamvorinUi/charts/AxisConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/ApplicationControllerInterface.h"
#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/controller/FileShareService.h"
#include "libraries/TamvorinUi/logger/DataLoggerTableViewInterface.h"
#include "libraries/TamvorinUi/logger/FileInfoViewInterface.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/memory/LoggedFileType.h"
#include "core/logger/LoggerExportCsvTask.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/logger/storage/LoggerExportLogProcess.h"
#include "core/logger/storage/LogProcessExport.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace TamvorinUi {

namespace {
// These numbers are positions in m_loggerStorageModesList, which the constructor fills in the same
// order. Changing one without the other would make applyStorageMode open the wrong storage.
constexpr int StorageModeQorbsInterface = 0;
constexpr int StorageModeLocal = 1;
constexpr int StorageModeSkarveth = 2;
constexpr int LoggerNoQuantityGroup = Tamvorin::DeviceDataTypeGroupNone;
// Keys of the header entities read for the sensor's serial number: 250 comes first, and 248 is
// used only when that value is empty.
constexpr int QorbsSerialHeaderId = 250;
constexpr int SerialNumberHeaderId = 248;
const QString LoggerDefaultExportFormat = QStringLiteral("PDF");
} // namespace

DataLoggerAppletController::DataLoggerAppletController(QObject *parent)
    : AppletControllerBase(false, parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_parser = new Tamvorin::LoggedDataParserM6150;
    setLoggedDataParser(m_parser);
    m_logProcessExport = new Tamvorin::LoggerExportLogProcess(this);
    m_storageContentViewInterface = new StorageContentViewInterface(this);
    m_fileInfoViewInterface = new FileInfoViewInterface(this);
    m_tableViewInterface = new DataLoggerTableViewInterface(this);

    m_dataProvider = adoptDataProvider(new DataLoggerDataProvider(nullptr));
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));

    m_loggedDataLoadingInProgress = false;
    m_loggerStorageModesList = { QLatin1String(ModeQorbsInterfaceLogger), QLatin1String(ModeLocalHarddrive),
                                 QLatin1String(ModeSkarvethLogger) };

    using Parser = Tamvorin::LoggedDataParserM6150;
    connect(m_parser, &Parser::deviceDataSortedByIdChanged, m_dataProvider,
            &Tamvorin::DataProvider::onLocalMeasurementDataChanged);
    // A queued connection runs its handler from the event loop, after the call that raised the
    // signal has returned. storageFileSelected can thus finish setting its state before
    // onImportStorageFileDataStarted or a result handler runs.
    connect(m_parser, &Parser::importFromStorageContentStarted, this,
            &DataLoggerAppletController::onImportFromStorageContentStarted, Qt::QueuedConnection);
    connect(m_parser, &Parser::importFromStorageContentProgress, this,
            &DataLoggerAppletController::importFromStorageContentProgressChanged, Qt::QueuedConnection);
    connect(m_parser, &Parser::importFromStorageContentFinished, this,
            &DataLoggerAppletController::onImportFromStorageContentFinished, Qt::QueuedConnection);
    // A removal that could not be done in full is told to the user.
    connect(m_parser, &Parser::removeLogProcessFailed, this, &DataLoggerAppletController::errorOccured,
            Qt::QueuedConnection);
    connect(m_parser, &Parser::removeLogProcessFinished, this, &DataLoggerAppletController::onRemoveLogfileFinished,
            Qt::QueuedConnection);
    connect(m_parser, &Parser::importStorageFileDataStarted, this,
            &DataLoggerAppletController::onImportStorageFileDataStarted, Qt::QueuedConnection);
    connect(m_parser, &Parser::importFromLogfileProgressChanged, this,
            &DataLoggerAppletController::onImportFromLogfileProgressChanged, Qt::QueuedConnection);
    connect(m_parser, &Parser::importFromLogfileFinished, this,
            &DataLoggerAppletController::onImportFromLogfileFinished, Qt::QueuedConnection);
    using Export = Tamvorin::LoggerExportLogProcess;
    connect(m_logProcessExport, &Export::exportLogProcessContentDataStarted, this,
            &DataLoggerAppletController::exportLogProcessContentDataStarted, Qt::QueuedConnection);
    connect(m_logProcessExport, &Export::exportLogProcessContentDataProgress, this,
            &DataLoggerAppletController::exportLogProcessContentDataProgress, Qt::QueuedConnection);
    connect(m_logProcessExport, &Export::exportLogProcessContentDataFinished, this,
            &DataLoggerAppletController::onLogProcessExportFinished, Qt::QueuedConnection);
    connect(this, &AppletControllerBase::isVisibleChanged, this, &DataLoggerAppletController::onIsVisibleChanged);
    connect(m_parser, &Parser::storagePathChanged, this, &DataLoggerAppletController::onStoragePathChanged,
            Qt::QueuedConnection);
    connect(m_parser, &Parser::parsedStorageFileDataChanged, this,
            &DataLoggerAppletController::onStorageFileDataChanged, Qt::QueuedConnection);
    connect(m_parser, &Parser::storageCapacityChanged, m_storageContentViewInterface,
            &StorageContentViewInterface::setStorageCapacity);

    const ControllerSettingsGroup settings(settingsGroupName());
    offerExportFormats({ QStringLiteral("PDF"), QStringLiteral("CSV") }, LoggerDefaultExportFormat);

    // A name that fits no family leaves the compatible device as it was. The storage mode chosen
    // from the device is merely remembered while the applet is hidden; onIsVisibleChanged opens
    // the storage later.
    const SelectableDeviceType family = deviceFamilyForApplicationName(QCoreApplication::applicationName());
    if (family != Tamvorin::SelectableDevice::DeviceType_Unspecified)
        setCompatibleSelectableDevice(family);
    if (compatibleSelectableDevice() == Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB)
        setLoggerStorageMode(QLatin1String(ModeQorbsInterfaceLogger));
    else if (compatibleSelectableDevice() == Tamvorin::SelectableDevice::DeviceType_Skarveth)
        setLoggerStorageMode(QLatin1String(ModeSkarvethLogger));

    // The range comes before the window, because the right edge is limited by graphMaxRangeX: a
    // saved edge of 500 with a range up to 300 becomes 300.
    setGraphMinRangeX(settings.value(QLatin1String(KeyGraphMinRangeX), 0.0).toDouble());
    setGraphMaxRangeX(settings.value(QLatin1String(KeyGraphMaxRangeX), DefaultGraphMaxRangeX).toDouble());
    setGraphMinX(settings.value(QLatin1String(KeyGraphMinX), 0.0).toDouble());
    setGraphMaxX(std::min(graphMaxRangeX(), settings.value(QLatin1String(KeyGraphMaxX), 0.0).toDouble()));
}

DataLoggerAppletController::~DataLoggerAppletController() = default;

// --- helpers ------------------------------------------------------------------------

AppletControllerBase::SelectableDeviceType
DataLoggerAppletController::deviceFamilyForApplicationName(const QString &applicationName)
{
    if (applicationName == QLatin1String("Tamvorin pulse"))
        return Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB;
    if (applicationName.contains(QLatin1String("Tamvorin link")))
        return Tamvorin::SelectableDevice::DeviceType_Skarveth;
    return Tamvorin::SelectableDevice::DeviceType_Unspecified;
}

// Finds the sensor type in one of three ways, chosen by the length and form of the serial. From 11
// characters on, the type id is read at a fixed place. From 7 to 10 it is the three-character part
// after the first dash, or else the first four characters are looked for in the descriptions.
// Shorter serials and failed lookups give a default-constructed type.
Tamvorin::QorbsSensorTypeDescription
DataLoggerAppletController::sensorTypeFromSerial(const QString &serial,
                                                 const Tamvorin::QorbsSensorTypeDescriptionHash &descriptions)
{
    Tamvorin::QorbsSensorTypeDescription type;
    // The serial 0123456789310 gives the id 310, its last three characters. A long serial is
    // settled here: an unknown id returns the default type without trying the other ways.
    if (serial.size() >= 11) {
        const auto known = descriptions.constFind(serial.mid(10, 3));
        if (known != descriptions.constEnd())
            type = *known;
        return type;
    }
    if (serial.size() < 7)
        return type;

    bool taken = false;
    const QStringList parts = serial.split(QLatin1Char('-'));
    // 1234-310 has the second part 310 and is looked up by it. If that id is unknown, the name
    // search is not tried, as it is kept for serials without such a part.
    if (parts.size() >= 2 && parts.at(1).size() == 3) {
        const auto known = descriptions.constFind(parts.at(1));
        if (known != descriptions.constEnd()) {
            type = *known;
            taken = true;
        }
    } else {
        // Types in a fixed order, so that a name shared by several types always gives the same one.
        QStringList typeIds = descriptions.keys();
        std::sort(typeIds.begin(), typeIds.end());
        const QString start = serial.left(4);
        for (const QString &typeId : typeIds) {
            if (descriptions.value(typeId).description.contains(start)) {
                type = descriptions.value(typeId);
                taken = true;
                break;
            }
        }
    }
    if (taken) {
        // 310 has to be tested before the first digit, since it also starts with 3: it gets 6,
        // while 320 gets 12 and 420 keeps the value from its description. Types read from long
        // serials were returned above and are not changed.
        if (type.typeId == QLatin1String("310") || type.typeId == QLatin1String("410"))
            type.mainApplication = 6;
        else if (type.typeId.startsWith(QLatin1Char('3')))
            type.mainApplication = 12;
    }
    return type;
}

// A status without a text of its own gives an empty string; onLogProcessExportFinished then shows
// the status itself.
QString DataLoggerAppletController::exportStatusText(const QString &status)
{
    namespace Status = Tamvorin::LogProcessExportStatus;
    if (status == QLatin1String(Status::Success))
        return QCoreApplication::translate("Applet::DataLogger", "Storing successful");
    if (status == QLatin1String(Status::AbortExisting))
        return QCoreApplication::translate("Applet::DataLogger", "Logging process exists already");
    if (status == QLatin1String(Status::AbortLinkFileError))
        return QCoreApplication::translate("Applet::DataLogger", "Cannot read logging process");
    if (status == QLatin1String(Status::AbortLocalFileError))
        return QCoreApplication::translate("Applet::DataLogger", "Cannot create local logging process");
    if (status == QLatin1String(Status::AbortRequested))
        return QCoreApplication::translate("Applet::DataLogger", "Export logging process aborted");
    if (status == QLatin1String(Status::AbortWriteFileError))
        return QCoreApplication::translate("Applet::DataLogger", "Cannot write logging process");
    return QString();
}

// An unknown mode gives -1, for which applyStorageMode does nothing.
int DataLoggerAppletController::storageModeIndex(const QString &mode) const
{
    return int(m_loggerStorageModesList.indexOf(mode));
}

QString DataLoggerAppletController::storagePath() const
{
    return m_parser->storagePath();
}

QVariant DataLoggerAppletController::storageContentViewInterfaceVariant() const
{
    return QVariant::fromValue<QObject *>(m_storageContentViewInterface);
}

QVariant DataLoggerAppletController::fileInfoViewInterfaceVariant() const
{
    return QVariant::fromValue<QObject *>(m_fileInfoViewInterface);
}

QVariant DataLoggerAppletController::dataLoggerTableViewInterfaceVariant() const
{
    return QVariant::fromValue<QObject *>(m_tableViewInterface);
}

QUrl DataLoggerAppletController::logFileFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

Tamvorin::DeviceData *DataLoggerAppletController::deviceData()
{
    return m_parser->deviceData();
}

// Signals only a real change, so several handlers may end the same loading without repeating the
// signal. setSelectedFileIndex and setSelectedFileName, in contrast, signal on every call.
void DataLoggerAppletController::setLoggedDataLoadingInProgress(bool inProgress)
{
    if (inProgress == m_loggedDataLoadingInProgress)
        return;
    m_loggedDataLoadingInProgress = inProgress;
    emit loggedDataLoadingInProgressChanged(m_loggedDataLoadingInProgress);
}

void DataLoggerAppletController::setSelectedFileIndex(int index)
{
    m_selectedFileIndex = index;
    emit selectedFileIndexChanged(m_selectedFileIndex);
}

void DataLoggerAppletController::setSelectedFileName(const QString &name)
{
    m_selectedFileName = name;
    emit selectedFileNameChanged(m_selectedFileName);
}

// --- storage ------------------------------------------------------------------------

void DataLoggerAppletController::setLoggerStorageMode(const QString &mode)
{
    // onStoragePathChanged asks for the local mode whenever no storage is connected; if that mode
    // is already set, this return keeps the folder from being opened again.
    if (mode == m_loggerStorageMode)
        return;
    ControllerSettingsGroup(settingsGroupName()).setValue(QLatin1String(KeyLoggerStorageMode), mode);
    // Set before applyStorageMode, which hands m_loggerStorageMode to initStorage in local mode.
    // While the applet is hidden the mode is only saved, and onIsVisibleChanged applies it on the
    // next showing.
    m_loggerStorageMode = mode;
    if (isVisible())
        applyStorageMode(storageModeIndex(mode));
    emit loggerStorageModeChanged(m_loggerStorageMode);
}

// The two instrument modes start a detection for their own kind of storage. The local mode needs
// no search, so a running detection is stopped before the folder is opened directly.
void DataLoggerAppletController::applyStorageMode(int index)
{
    switch (index) {
    case StorageModeQorbsInterface:
        m_parser->startStorageDetection(Tamvorin::StorageKind_LoggerInterface);
        break;
    case StorageModeLocal:
        m_parser->stopStorageDetection();
        m_parser->initStorage(m_loggerStorageMode);
        break;
    case StorageModeSkarveth:
        m_parser->startStorageDetection(Tamvorin::StorageKind_DeviceLineLogger);
        break;
    default:
        break;
    }
}

void DataLoggerAppletController::initStoragePath()
{
    m_parser->initStorage(m_loggerStorageMode);
}

// Detection is started only while the applet is shown. Every showing applies the mode anew, since
// hiding the applet stopped the detection.
void DataLoggerAppletController::onIsVisibleChanged(bool visible)
{
    if (!visible) {
        m_parser->stopStorageDetection();
        return;
    }
    applyStorageMode(storageModeIndex(m_loggerStorageMode));
}

// Brings the controller in line with the parser's storage; besides the parser's signal,
// onRemoveLogfileFinished calls it directly. The selected index is dropped first, because it
// counted in the old content.
void DataLoggerAppletController::onStoragePathChanged(const QString &path)
{
    setSelectedFileIndex(-1);
    setLoggedDataLoadingInProgress(false);
    m_storageContentViewInterface->setStorageContent(m_parser->storageContent());
    emit storagePathChanged(path);
    if (ChartConfigurationType *configuration = chartConfigurationType())
        configuration->setAvailableConfiguration(m_parser->availableConfigurations());

    if (!path.isEmpty() && m_parser->isStorageConnected()) {
        m_qorbsInterfaceLoggerConnected = true;
        emit qorbsInterfaceLoggerConnectedChanged(true);
        return;
    }
    // A missing or pulled instrument storage is no error: the local folder takes its place.
    m_qorbsInterfaceLoggerConnected = false;
    // Going through setLoggerStorageMode also saves the local mode to the settings. It comes
    // before the signal, so whoever hears that the connection is gone already finds the new mode.
    setLoggerStorageMode(QLatin1String(ModeLocalHarddrive));
    emit qorbsInterfaceLoggerConnectedChanged(false);
}

void DataLoggerAppletController::onImportFromStorageContentStarted()
{
    setLoggedDataLoadingInProgress(true);
}

void DataLoggerAppletController::onImportFromStorageContentFinished()
{
    setLoggedDataLoadingInProgress(false);
    if (!m_parser->storageWarning().isEmpty())
        emit errorOccured(m_parser->storageWarning());
}

// --- log processes ------------------------------------------------------------------

void DataLoggerAppletController::logProcessSelected(int firstFileIndex, int lastFileIndex)
{
    // Without storage content both ends are null, and the data provider gets them as they are.
    Tamvorin::StorageContentList *content = m_parser->storageContent();
    Tamvorin::LoggedFileType *first = content ? content->get(firstFileIndex) : nullptr;
    Tamvorin::LoggedFileType *last = content ? content->get(lastFileIndex) : nullptr;
    m_dataProvider->setLogProcessFiles(first, last);
}

void DataLoggerAppletController::removeLogProcessFromStorage(Tamvorin::DataObjectModel *logProcess)
{
    setLoggedDataLoadingInProgress(true);
    m_parser->removeLogProcesses(logProcess);
}

void DataLoggerAppletController::onRemoveLogfileFinished()
{
    // The content has to be read again after a removal. The path itself need not change, so the
    // refresh does not wait for storagePathChanged but calls the handler directly, which also
    // drops the selected index.
    m_parser->initStorage(m_loggerStorageMode);
    onStoragePathChanged(m_parser->storagePath());
    setLoggedDataLoadingInProgress(false);
}

void DataLoggerAppletController::exportLogProcessToLocalStorage(Tamvorin::DataObjectModel *logProcess)
{
    // Folder and link file come from one reading of the storage path: for /data/logs the link file
    // is /data/logs/LINKFILE.JS.
    const QString path = storagePath();
    m_logProcessExport->exportLogProcess(logProcess, path, path + QStringLiteral("/LINKFILE.JS"));
}

void DataLoggerAppletController::abortLogProcessExporting()
{
    m_logProcessExport->abortExport();
}

void DataLoggerAppletController::onLogProcessExportFinished(const QString &status)
{
    // The raw status goes out for every outcome. The message below is left out for a success and
    // for an abort that was asked for, as neither is a failure.
    emit exportLogProcessContentDataFinished(status);
    // The progress dialog shows the outcome only briefly: a failure is also told in the message dialog.
    if (status != QLatin1String(Tamvorin::LogProcessExportStatus::Success)
        && status != QLatin1String(Tamvorin::LogProcessExportStatus::AbortRequested)) {
        const QString text = exportStatusText(status);
        emit errorOccured(text.isEmpty() ? status : text);
    }
}

// --- loading one logged file --------------------------------------------------------------

void DataLoggerAppletController::storageFileSelected(int fileIndex)
{
    Tamvorin::StorageContentList *content = m_parser->storageContent();
    Tamvorin::LoggedFileType *file = content ? content->get(fileIndex) : nullptr;
    if (!file) {
        // The request is refused; the log on show and its selection stay.
        setLoggedDataLoadingInProgress(false);
        emit errorOccured(QStringLiteral("Invalid file index"));
        return;
    }
    // Only pending for now: onImportStorageFileDataStarted makes it the selected index once the
    // parser reports the start, and a failed import resets it to -1. The name is emptied because a
    // file from the list is known by its index.
    m_pendingFileIndex = fileIndex;
    setSelectedFileName(QString());
    setLoggedDataLoadingInProgress(true);
    m_parser->importFromLogfile(file->filePath());
}

// Loads a file by its location instead of its place in the storage list, hence the index -1. When
// the import ends, no interval is looked up for such a file, and the chart keeps the one it has.
void DataLoggerAppletController::storageFileSelected(const QUrl &fileName)
{
    if (fileName.isEmpty()) {
        setLoggedDataLoadingInProgress(false);
        emit errorOccured(QStringLiteral("Invalid file name"));
        return;
    }
    m_pendingFileIndex = -1;
    setSelectedFileIndex(-1);
    setLoggedDataLoadingInProgress(true);
    // Has to come before the import, which is given m_selectedFileName. A local URL becomes a
    // plain path; other URLs are passed on as text.
    setSelectedFileName(fileName.isLocalFile() ? fileName.toLocalFile() : fileName.toString());
    m_parser->importFromLogfile(m_selectedFileName);
}

void DataLoggerAppletController::abortStorageFileLoading()
{
    m_parser->abortImport();
}

void DataLoggerAppletController::onImportStorageFileDataStarted()
{
    setSelectedFileIndex(m_pendingFileIndex);
    emit importStorageFileDataStarted();
}

void DataLoggerAppletController::onImportFromLogfileProgressChanged(float value, const QString &progress)
{
    emit importFromLogfileProgressChanged(value, progress);
}

void DataLoggerAppletController::onImportFromLogfileFinished(bool success, const QString &errorText)
{
    if (success) {
        // A log without channels gives the chart nothing to draw, so nothing would end the loading.
        if (m_parser->availableConfigurations().isEmpty())
            setLoggedDataLoadingInProgress(false);
        // The whole log is shown at first: with 600 rows both the range and the visible window run
        // from 0 to 600. Each window edge is copied from the range, so the range edge is set
        // before it.
        setGraphMinRangeX(0);
        setGraphMinX(graphMinRangeX());
        setGraphMaxRangeX(m_parser->loggedData().rowCount());
        setGraphMaxX(graphMaxRangeX());
        if (!m_parser->importWarning().isEmpty())
            emit errorOccured(m_parser->importWarning());
        Tamvorin::StorageContentList *content = m_parser->storageContent();
        if (m_selectedFileIndex >= 0 && content) {
            if (Tamvorin::LoggedFileType *file = content->get(m_selectedFileIndex)) {
                // The interval comes from the storage: one below a second would
                // stack or reverse the chart's values. It keeps its own then.
                const int interval = file->interval();
                // Three cases: 5 becomes the chart's interval, 0 leaves the present one without a
                // message, and -5 leaves it too but tells the user both numbers.
                if (interval > 0) {
                    setGraphMeasurementTimeInterval(interval);
                } else if (interval < 0) {
                    emit errorOccured(QCoreApplication::translate(
                            "Applet::DataLogger", "The log interval of the file (%1 s) is not valid; the chart "
                                                  "shows the values %2 s apart.")
                                              .arg(interval)
                                              .arg(graphMeasurementTimeInterval()));
                }
            }
        }
    } else {
        // A failed import leaves no file selected and ends the loading here, whatever channels the
        // parser holds. The text of the signal is preferred; the parser's errorText fills in when
        // it is empty.
        m_pendingFileIndex = -1;
        setSelectedFileIndex(-1);
        setLoggedDataLoadingInProgress(false);
        emit errorOccured(errorText.isEmpty() ? m_parser->errorText() : errorText);
    }
    // From here on success and failure share the path: the file info and the chart's channel list
    // are refreshed from what the parser now holds.
    emit importFromLogfileFinished(success);
    m_fileInfoViewInterface->updateFromData(m_parser->deviceDataSortedById());
    if (ChartConfigurationType *configuration = chartConfigurationType())
        configuration->setAvailableConfiguration(m_parser->availableConfigurations());
}

// --- a parsed file and its charts ------------------------------------------------------

void DataLoggerAppletController::onStorageFileDataChanged()
{
    m_tableViewInterface->setLoggedData(m_parser->loggedData());
    ChartConfigurationType *configuration = chartConfigurationType();
    const QList<Tamvorin::MeasurementValueDescription> channels = m_parser->availableConfigurations();
    if (!channels.isEmpty() && configuration) {
        const Tamvorin::MeasurementEntityMultiHash &header = m_parser->headerEntities();
        QString serial = header.value(QorbsSerialHeaderId).value;
        if (serial.isEmpty())
            serial = header.value(SerialNumberHeaderId).value;
        // The descriptions are read on the first file shown, not when the controller is made.
        const Tamvorin::QorbsSensorTypeDescription sensorType =
            sensorTypeFromSerial(serial, Tamvorin::readQorbsSensorTypeDescriptions());
        const Tamvorin::QorbsIdType applicationId = channels.first().qorbsId;
        const QString sensorName = channels.first().title;
        // A log whose channels belong to different applications has no single one to compare or
        // remember. It cannot cause a reset through otherApplication and leaves
        // m_loggedApplicationId as it was.
        const bool uniform = std::all_of(channels.cbegin(), channels.cend(),
                                         [applicationId](const Tamvorin::MeasurementValueDescription &channel) {
                                             return channel.qorbsId == applicationId;
                                         });
        const bool skarveth = compatibleSelectableDevice() == Tamvorin::SelectableDevice::DeviceType_Skarveth;

        // This test gives up a layout only when its selection is invalid and the available
        // channels have changed as well; one of the two alone is not enough.
        const bool noStoredLayout =
            !configuration->isCurrentGraphSelectionValid() && !configuration->isAvailableConfigurationUnchanged();
        // The sensor name is kept (below) only for logs of no measurement
        // application, so only those compare it: a measurement log of the same
        // application keeps the user's layout.
        const bool measurement = Tamvorin::isMeasurementApplication(applicationId);
        const bool otherApplication = uniform
            && (applicationId != m_loggedApplicationId
                || (skarveth && !measurement && sensorName != configuration->graphConfigQorbName()));
        const bool otherSensor = sensorType.typeId != m_currentSensorType.typeId;
        if (noStoredLayout || otherApplication || otherSensor)
            resetChartLayout();

        // Remembered only after the comparisons above, which need the values of the previous log.
        // A measurement application is noted by its id; for other logs only DeviceType_Skarveth
        // notes the sensor name.
        if (uniform) {
            m_loggedApplicationId = applicationId;
            if (measurement)
                configuration->setGraphConfigQorbId(applicationId);
            else if (skarveth)
                configuration->setGraphConfigQorbName(sensorName);
        }
        m_currentSensorType = sensorType;
    }
    emit storageFileDataChanged();
}

void DataLoggerAppletController::resetChartLayout()
{
    ChartConfigurationType *configuration = chartConfigurationType();
    // Counted down from the end, so that removing a chart does not shift those still to come: of
    // three charts, 2 and then 1 are removed and chart 0 stays. The caller has already checked
    // that a configuration exists.
    for (int i = int(configuration->chartSettingsList().size()) - 1; i >= 1; --i)
        configuration->removeChartSettingsFromCollection(i);
    configuration->resetChartAxisSelection();
}

// Charts with y1 [3, 5] and no y2, then y1 [2] and y2 [7], give y1 [3, 2] and y2 [7]. The lists
// can differ in length, so a position in them is not a chart number. Results are appended, so
// callers pass empty lists.
void DataLoggerAppletController::collectFirstSelections(QList<int> &y1List, QList<int> &y2List) const
{
    // A chart whose axis has no selection contributes nothing for that axis.
    for (const ChartConfigurationData *chart : chartConfigurationDataCollection()->chartConfigurationDataList()) {
        if (!chart)
            continue;
        const QList<int> y1 = chart->axisY1().selections();
        const QList<int> y2 = chart->axisY2().selections();
        if (!y1.isEmpty())
            y1List.append(y1.first());
        if (!y2.isEmpty())
            y2List.append(y2.first());
    }
}

// Chooses among three sources for the charts: the stored selection, the default layout of the
// logged application, or the channels themselves. It reads m_loggedApplicationId and
// m_currentSensorType, which onStorageFileDataChanged sets, so that has to run first for a new
// log.
void DataLoggerAppletController::configureGraph()
{
    ChartConfigurationType *configuration = chartConfigurationType();
    if (!configuration || configuration->availableConfiguration().isEmpty())
        return;
    const SelectableDeviceType family = compatibleSelectableDevice();
    // The selection must be valid, the channels unchanged and the log of the same origin, told by
    // the sensor name for DeviceType_Skarveth and by the id for DeviceType_QorbsDevice_USB. A
    // device of neither family does not reuse a selection and goes on to the defaults.
    const bool storedUsable = configuration->isCurrentGraphSelectionValid()
        && configuration->isAvailableConfigurationUnchanged()
        && ((configuration->isGraphConfigQorbNameUnchanged() && family == Tamvorin::SelectableDevice::DeviceType_Skarveth)
            || (configuration->isGraphConfigQorbIdUnchanged()
                && family == Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB));
    if (storedUsable) {
        configureGraphFromAxisSelection(configuration->graphY1Selections(), configuration->graphY2Selections());
        return;
    }

    const bool measurement = Tamvorin::isMeasurementApplication(m_loggedApplicationId);
    QList<int> y1;
    QList<int> y2;
    if (family == Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB && measurement) {
        configuration->configureDefaultChartsForLoggedApplication(
            chartConfigurationDataCollection(), defaultChartConfigurationDataCollection(),
            *m_dataProvider->unitConverter(), m_loggedApplicationId, m_currentSensorType.typeId);
        collectFirstSelections(y1, y2);
        const bool anyGroup = std::any_of(y1.cbegin(), y1.cend(), [](int v) { return v != LoggerNoQuantityGroup; })
            || std::any_of(y2.cbegin(), y2.cend(), [](int v) { return v != LoggerNoQuantityGroup; });
        // Selections that hold nothing but LoggerNoQuantityGroup name no quantity to draw, so they
        // are not stored.
        if (anyGroup)
            configuration->storeGraphSelections(y1, y2);
    } else {
        // The channels' own charts. Also for the logs no default layout is made
        // for (a measurement application logged by a Skarveth instrument, an
        // edition of no device family): a chart without any axis selection
        // draws nothing, and the page would wait for it for ever.
        configuration->configureDefaultChartsFromAvailableConfiguration(
            chartConfigurationDataCollection(), defaultChartConfigurationDataCollection(),
            *m_dataProvider->unitConverter());
        collectFirstSelections(y1, y2);
        configuration->storeGraphSelections(y1, y2);
    }
    // Sent once, after the collection is filled and the selections are stored, so that listeners
    // find both ready.
    emit chartConfigurationDataCollection()->chartConfigurationDataCollectionChanged(
        chartConfigurationDataCollection());
}

void DataLoggerAppletController::configureGraphFromAxisSelection(QList<int> y1AxisSelections,
                                                                 QList<int> y2AxisSelections)
{
    if (y1AxisSelections.isEmpty() && y2AxisSelections.isEmpty())
        return;
    if (!Tamvorin::isMeasurementApplication(m_loggedApplicationId)) {
        AppletControllerBase::configureGraphFromAxisSelection(y1AxisSelections, y2AxisSelections);
        return;
    }
    ChartConfigurationType *configuration = chartConfigurationType();
    configuration->buildChartConfigurationsFromAxisSelection(y1AxisSelections, y2AxisSelections,
                                                             defaultChartConfigurationDataCollection(),
                                                             chartConfigurationDataCollection());
    // The stored selections are loaded and compared before storeGraphSelections below writes the
    // new ones; the other way round there would be no earlier state to compare with.
    configuration->loadStoredGraphSelections();
    QList<int> y1;
    QList<int> y2;
    collectFirstSelections(y1, y2);
    const QList<int> storedY1 = configuration->storedGraphY1Selections();
    const QList<int> storedY2 = configuration->storedGraphY2Selections();
    bool differs = false;
    // Checks the new entries against the stored ones by position: [3, 2] against [3] differs, as
    // nothing is stored at position 1. The search stops at the first difference, and the y2 loop
    // is skipped if y1 already differs.
    for (int i = 0; i < y1.size() && !differs; ++i)
        differs = i >= storedY1.size() || storedY1.at(i) != y1.at(i);
    for (int i = 0; i < y2.size() && !differs; ++i)
        differs = i >= storedY2.size() || storedY2.at(i) != y2.at(i);
    if (differs)
        configuration->setGraphConfigQorbIdUnchanged(false);
    const bool anyGroup = std::any_of(y1.cbegin(), y1.cend(), [](int v) { return v != LoggerNoQuantityGroup; })
        || std::any_of(y2.cbegin(), y2.cend(), [](int v) { return v != LoggerNoQuantityGroup; });
    if (anyGroup)
        configuration->storeGraphSelections(y1, y2);
    emit chartConfigurationDataCollection()->chartConfigurationDataCollectionChanged(
        chartConfigurationDataCollection());
}

// --- sharing ------------------------------------------------------------------------

int DataLoggerAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                                 QString pdfFileName, bool standardReportTitle,
                                                 QString currentCsvContent, bool extendedReport)
{
    // Only CSV is handled here, from the parser's table; currentCsvContent is not used for it.
    // ShareDone means that the export has been started: its outcome arrives through
    // onLoggerExportCsvFinished or onLoggerExportCsvFailed.
    if (exportFormatName != QLatin1String("CSV"))
        return AppletControllerBase::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                      standardReportTitle, currentCsvContent, extendedReport);
    const QString folder = applicationDataPath();
    if (folder.isEmpty()) {
        emit errorOccured(tr("The CSV file cannot be exported before the applet is ready."));
        return ShareFormatNotImplemented;
    }
    // Written through a temporary file: a failed write leaves no half file, and
    // only a complete file is handed to the share service.
    const QString path = folder + QLatin1Char('/') + QLatin1String(CsvExportFileName);

    // The task works on its own copy of the table: a later import does not change it.
    auto *task = new Tamvorin::LoggerExportCsvTask;
    // Only the first table carries data; the other three table arguments get this empty one.
    const Tamvorin::LoggedDataType empty;
    task->setExport(m_parser->loggedData(), empty, empty, empty, path, true, QLatin1Char(';'));
    // Connected before start, so that no signal is lost, and queued, so that the handlers run in
    // the controller's thread and not in the task's.
    connect(task, &Tamvorin::LoggerExportCsvTask::loggerExportCsvStarted, this,
            &DataLoggerAppletController::loggerExportCsvStarted, Qt::QueuedConnection);
    connect(task, &Tamvorin::LoggerExportCsvTask::loggerExportCsvFinished, this,
            &DataLoggerAppletController::onLoggerExportCsvFinished, Qt::QueuedConnection);
    // The controller is the context object: Qt drops the connection when it is destroyed, so the
    // lambda is not called with a dangling this.
    connect(task, &Tamvorin::LoggerExportCsvTask::loggerExportCsvFailed, this,
            [this](const QString &, const QString &reason) { onLoggerExportCsvFailed(reason); },
            Qt::QueuedConnection);
    // The task has no parent, so it is deleted through its own finished signal. It must not go
    // earlier, as a QThread may not be destroyed while it runs.
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    m_exportCsvTask = task;
    task->start(QThread::InheritPriority);
    // The failure handler is queued and cannot run before this line, so the old text is cleared
    // before a failure of this export is handled.
    setExportErrorText(QString());
    return ShareDone;
}

void DataLoggerAppletController::onLoggerExportCsvFinished(const QString &fileNamePath)
{
    // Sent first in any case: without a share service the method ends here and nothing is shared.
    emit loggerExportCsvFinished(fileNamePath);
    ApplicationControllerInterface *application = applicationController();
    FileShareService *share = application ? application->fileShareService() : nullptr;
    if (!share)
        return;
    // The file on disk has the fixed CsvExportFileName. The name for sharing is generated with the
    // log's start time and has to be set before sendFile.
    share->setTargetFilename(share->generateTargetFilenameByMimeType(
        tr("logged_data"), QStringLiteral("text/csv"), m_parser->loggedData().startDateTime()));
    share->sendFile(fileNamePath, tr("Logged measurement data %1").arg(now().toString(Qt::ISODate)),
                    QStringLiteral("text/csv"), FileShareService::NoResponseText, false);
    // Where the file went, or why it could not be saved (told to the user).
    noteSharedFile(share);
}

void DataLoggerAppletController::onLoggerExportCsvFailed(const QString &reason)
{
    // Tells the failure twice, as the end of this export and as a message for the user.
    emit loggerExportCsvFailed(reason);
    emit errorOccured(reason);
}

} // namespace TamvorinUi
