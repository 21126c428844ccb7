/*
 * Keeps the state behind a logger storage: its path, the list of its logged files and the one log
 * that is loaded. A new path from the detection, the drive search or the local folder arrives in
 * applyStoragePath, which starts a scan; imports and removals are started by their own calls. Each
 * of these builds a LoggedDataImportTask, connects it with queued signals and passes it to
 * startTask, and the on... handlers take the result on the parser's thread. Results of replaced
 * work are told apart by the list pointer for scans and by m_importNumber for imports.
 */
#include "LoggedDataParserM6150.h"

#include "LoggerStorageFormat.h"

#include "core/database/FileHelper.h"
#include "core/device/Clock.h"
#include "core/device/memory/LoggedFileData.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/UnitConverterDefault.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStorageInfo>
#include <QThread>

#include <limits>

namespace Tamvorin {

namespace {

// Header ids whose empty value deviceData shows as "----".
constexpr int DeviceTextIds[] = { DeviceData::ManufacturerId, DeviceData::DeviceTypeId,
                                  DeviceData::FirmwareVersionId, DeviceData::FirmwareDateId,
                                  DeviceData::FactoryId, DeviceData::NextServiceId,
                                  DeviceData::SerialNumberId, DeviceData::QorbsSerialNumberId,
                                  DeviceData::BootloaderVersionId, DeviceData::HardwareVersionId };

// Tells setDeviceDataSortedById which empty values get the placeholder text; an id outside the
// table keeps its empty value.
bool isDeviceTextId(int id)
{
    for (int deviceTextId : DeviceTextIds) {
        if (id == deviceTextId)
            return true;
    }
    return false;
}

} // namespace

LoggedDataParserM6150::LoggedDataParserM6150(QObject *parent)
    : QObject(parent)
    , m_storageDetection(this)
    , m_data1Descriptions(readData1Descriptions())
    , m_deviceData(new DeviceData(this))
    , m_clock(Clock::system())
{
    // As a child the member follows the parser in moveToThread. Members are destroyed before the
    // QObject base deletes its children, so it is not deleted twice.
    m_removableStorage.setParent(this);
    connect(&m_removableStorage, &RemovableStorage::initStoragePathFinished, this,
            &LoggedDataParserM6150::applyStoragePath);
    // The drive search above and the detection here both end in applyStoragePath, so a storage is
    // taken over the same way whichever of them found it.
    m_storageDetection.setStorageKind(StorageKind_LoggerInterface);
    connect(&m_storageDetection, &DeviceStorageDetection::storagePathChanged, this,
            &LoggedDataParserM6150::applyStoragePath);
    connect(&m_storageDetection, &DeviceStorageDetection::storageCapacityChanged, this,
            &LoggedDataParserM6150::storageCapacityChanged);
    // Views always have a list to show, empty until a storage is scanned.
    resetStorageContent();
}

LoggedDataParserM6150::~LoggedDataParserM6150()
{
    // The pointer is null once a finished task has deleted itself. A task still there has to leave
    // run() before it is deleted; results it has queued for the parser are dropped when the parser
    // is destroyed.
    if (m_importTask) {
        m_importTask->requestAbort();
        m_importTask->wait();
        delete m_importTask.data();
    }
}

void LoggedDataParserM6150::assertGuiThread() const
{
    // Checked in builds with assertions only; a release build does not stop a call from another
    // thread.
    Q_ASSERT_X(QThread::currentThread() == thread(), "LoggedDataParserM6150",
               "the parser's state changes only on the thread it lives in");
}

QString LoggedDataParserM6150::localStorageRoot() const
{
    if (!m_localStorageRoot.isEmpty())
        return m_localStorageRoot;
    // Without an application data folder the result is empty, not "/" plus the folder name, and
    // applyStoragePath then treats it as no storage.
    const QString appData = FileHelper::appDataPath();
    return appData.isEmpty() ? QString() : appData + QLatin1Char('/') + QLatin1String(LoggerStorage::LocalFolderName);
}

void LoggedDataParserM6150::setDriveLister(const StorageDriveLister &lister)
{
    // Both searches need the same lister, otherwise initStorage and the detection could look at
    // different drives.
    m_removableStorage.setDriveLister(lister);
    m_storageDetection.setDriveLister(lister);
}

void LoggedDataParserM6150::setClock(const Clock *clock)
{
    // The pointer is kept and the clock is not owned, so a clock passed in must outlive its use
    // here; null brings the system clock back.
    m_clock = clock ? clock : Clock::system();
}

bool LoggedDataParserM6150::isWorking() const
{
    // This turns false when the thread ends, which can be before the queued result has been
    // handled.
    return m_importTask && m_importTask->isRunning();
}

// --- storage ------------------------------------------------------------------------

void LoggedDataParserM6150::startStorageDetection(int storageKind)
{
    m_storageDetection.setStorageKind(storageKind);
    m_storageDetection.startDetection();
}

void LoggedDataParserM6150::stopStorageDetection()
{
    m_storageDetection.setStorageKind(StorageKind_None);
    m_storageDetection.stopDetection();
}

void LoggedDataParserM6150::initStorage(const QString &storageKind)
{
    assertGuiThread();
    // The two logger kinds deliver their path through initStoragePathFinished; a text that matches
    // none of the three changes nothing.
    if (storageKind == QLatin1String(StorageQorbsInterfaceLogger)) {
        m_removableStorage.initStoragePath(StorageKind_LoggerInterface);
    } else if (storageKind == QLatin1String(StorageSkarvethLogger)) {
        m_removableStorage.initStoragePath(StorageKind_DeviceLineLogger);
    } else if (storageKind == QLatin1String(StorageLocalHarddrive)) {
        // The detection has to stop before the local path is applied, or its next poll without a
        // logger would replace that path with an empty one.
        stopStorageDetection();
        applyStoragePath(localStorageRoot());
    }
}

void LoggedDataParserM6150::applyStoragePath(const QString &path)
{
    assertGuiThread();
    // The detection repeats an empty path at every poll while no logger is there;
    // that is no change, and a log loaded meanwhile stays.
    const bool stillNoStorage = path.isEmpty() && m_storagePath.isEmpty();
    // Stored after the comparison above, which needs the old path. From "" to "" nothing is reset;
    // from "E:/" to "" the list and the loaded log are emptied.
    m_storagePath = path;
    // For an instrument memory the path has no say over the list or the parsed members, which
    // importLocalLoggerData fills, so both stay.
    if (m_storageDetection.storageKind() != StorageKind_InstrumentMemory && !stillNoStorage) {
        // A path that is no existing folder gives an empty list as well, yet it is still stored
        // and announced.
        if (!path.isEmpty() && QFileInfo(path).isDir()) {
            readStorageContent();
            updateStorageCapacity();
        } else {
            resetStorageContent();
        }
        clearParsedData();
        emit parsedStorageFileDataChanged();
    }
    // Sent for repeated paths too, so receivers cannot take it as proof of a change.
    emit storagePathChanged(path);
}

void LoggedDataParserM6150::updateStorageCapacity()
{
    // The free space of the storage the parser works on (the detection knows
    // only the drives it found itself).
    const QStorageInfo volume(m_storagePath);
    // The result is a percentage of free space: 8 GB free of 32 GB gives 25.0. An empty path, an
    // invalid volume or a total of 0 gives 0.0, which also avoids the division by zero.
    const qint64 total = volume.bytesTotal();
    const double capacity = (!m_storagePath.isEmpty() && volume.isValid() && total > 0)
                                    ? double(volume.bytesFree()) / double(total) * 100.0
                                    : 0.0;
    emit storageCapacityChanged(capacity);
}

void LoggedDataParserM6150::resetStorageContent()
{
    assertGuiThread();
    // Views may still hold the old list until they hear of the new one.
    if (m_storageContent)
        m_storageContent->deleteLater();
    if (m_loggedFileRecord)
        m_loggedFileRecord->deleteLater();
    // The replacements exist before control returns to the event loop, so the getters do not hand
    // out null. The new list also makes a scan that is still under way outdated, because
    // onStorageContentRead compares the pointers.
    m_storageContent = new StorageContentList(this);
    m_loggedFileRecord = new LoggedFileType(this);
}

void LoggedDataParserM6150::readStorageContent()
{
    // Emptied before the check, so a storage that cannot be scanned does not keep showing the
    // files of the one before.
    resetStorageContent();
    if (m_storagePath.isEmpty() || !QFileInfo(m_storagePath).isDir())
        return;
    // Created without a parent: startTask arranges that the task deletes itself when its thread
    // ends.
    auto *task = new LoggedDataImportTask;
    task->setStorageContentJob(m_storagePath);
    // The lambda remembers which list this scan was started for. The pointer is first compared
    // with the current list and used only if they match.
    StorageContentList *list = m_storageContent;
    // The task emits from its worker thread; the queued connection moves the handling to the
    // parser's thread, where its state may change.
    connect(task, &LoggedDataImportTask::importFromStorageContentStarted, this,
            &LoggedDataParserM6150::importFromStorageContentStarted, Qt::QueuedConnection);
    connect(task, &LoggedDataImportTask::importFromStorageContentProgress, this,
            &LoggedDataParserM6150::importFromStorageContentProgress, Qt::QueuedConnection);
    connect(
            task, &LoggedDataImportTask::importFromStorageContentFinished, this,
            [this, list](const LoggedFileEntries &entries, bool linkFileEndsEarly) {
                onStorageContentRead(list, entries, linkFileEndsEarly);
            },
            Qt::QueuedConnection);
    startTask(task);
}

void LoggedDataParserM6150::onStorageContentRead(StorageContentList *list, const LoggedFileEntries &entries,
                                                 bool linkFileEndsEarly)
{
    assertGuiThread();
    // A scan of a list that was replaced meanwhile fills nothing.
    if (list == m_storageContent) {
        m_storageWarning = linkFileEndsEarly
            ? QCoreApplication::translate("Tamvorin::LoggedDataImportTask",
                                          "The link file of %1 ends early; the log processes after its end "
                                          "are not listed.")
                      .arg(m_storagePath)
            : QString();
        for (const LoggedFileEntry &entry : entries) {
            // The list is the parent of its records, so they are deleted together with it in
            // resetStorageContent.
            auto *record = new LoggedFileType(list);
            record->setFilePath(entry.filePath);
            record->setStartDateTime(entry.startDateTime);
            record->setFileDateTime(entry.fileDateTime);
            record->setEndDateTime(entry.endDateTime);
            record->setInterval(entry.interval);
            record->setTitle(entry.title);
            record->setSensors(entry.sensors);
            list->append(record);
        }
    }
    // Sent for an outdated scan as well, so a receiver that counts or awaits scans sees each one
    // end.
    emit importFromStorageContentFinished();
    // The path is the same as before, but storageContent uses this signal as its NOTIFY, and
    // bindings read the filled list again because of it.
    emit storagePathChanged(m_storagePath);
}

void LoggedDataParserM6150::startTask(LoggedDataImportTask *task)
{
    if (m_importTask) {
        // The calling thread blocks here until the old job reaches its next check or its end. Only
        // then may the new one start, since both could work on the same link file. The old job's
        // result is already queued by then and is still delivered.
        m_importTask->requestAbort();
        m_importTask->wait();
    }
    m_importTask = task;
    // The thread emits finished, but the task object lives in the thread that created it, so the
    // deletion waits for that thread's event loop. m_importTask becomes null by itself then.
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    task->start(QThread::InheritPriority);
}

// --- log-file import ------------------------------------------------------------------

bool LoggedDataParserM6150::importFromLogfile(const QString &filePath)
{
    assertGuiThread();
    clearParsedData();
    // Each import carries its own number in its lambdas. If import 4 is running and a new one
    // starts, m_importNumber becomes 5, and whatever import 4 still delivers no longer matches.
    const quint64 import = ++m_importNumber;
    // An abort meant for the previous import must not cancel this one.
    m_importAbortRequested = false;

    auto *task = new LoggedDataImportTask;
    LoggedFileParseContext context;
    // The job gets its own context, so the worker does not read the parser's members while it
    // runs.
    context.data1Descriptions = m_data1Descriptions;
    context.extendedConverter = m_extendedConverter;
    task->setLogfileJob(filePath, context);
    connect(
            task, &LoggedDataImportTask::importStorageFileDataStarted, this,
            [this, import] {
                // Start and progress of a replaced import are dropped, or its bar would run into
                // that of the new import.
                if (import == m_importNumber)
                    emit importStorageFileDataStarted();
            },
            Qt::QueuedConnection);
    connect(
            task, &LoggedDataImportTask::importFromLogfileProgress, this,
            [this, import](float value, const QString &progress) {
                if (import == m_importNumber)
                    emit importFromLogfileProgressChanged(value, progress);
            },
            Qt::QueuedConnection);
    // The result is passed on without comparing the number here, because onLogfileImported has to
    // report the end of a replaced import too.
    connect(
            task, &LoggedDataImportTask::importFromLogfileFinished, this,
            [this, import](bool success, const QString &message, const ParsedLoggedFile &parsed) {
                onLogfileImported(import, success, message, parsed);
            },
            Qt::QueuedConnection);
    startTask(task);
    // True means that the import was started; whether the file could be read is told by
    // importFromLogfileFinished.
    return true;
}

void LoggedDataParserM6150::abortImport()
{
    if (!m_importTask)
        return;
    // This reaches whichever job is running, so a scan is asked to stop as well.
    m_importTask->requestAbort();
    // The job may have queued a successful result just before the request. The flag lets
    // onLogfileImported reject it, so an abort called before the result is handled still counts.
    if (m_importTask->job() == LoggedDataImportTask::Job::Logfile)
        m_importAbortRequested = true;
}

void LoggedDataParserM6150::onLogfileImported(quint64 import, bool success, const QString &message,
                                              const ParsedLoggedFile &parsed)
{
    assertGuiThread();
    if (import != m_importNumber) {
        // A later import replaced this one (and aborted it); the members are the later one's.
        emit importFromLogfileFinished(false, LoggedFileImportText::aborted());
        return;
    }
    if (!success || m_importAbortRequested) {
        // Clearing comes before the error text is set, because clearParsedData empties m_errorText
        // as well.
        clearParsedData();
        // An abort is no error: the finished signal carries its text, while errorText stays empty.
        if (!m_importAbortRequested && message != LoggedFileImportText::aborted())
            m_errorText = message;
        emit parsedStorageFileDataChanged();
        emit importFromLogfileFinished(false, m_importAbortRequested ? LoggedFileImportText::aborted() : message);
        return;
    }
    // From here to the signal no control returns to the event loop, so no other queued result can
    // mix into the members.
    m_headerEntities = parsed.headerEntities;
    m_applicationName = parsed.applicationName;
    m_applicationId = parsed.applicationId;
    m_startDate = parsed.startDate;
    m_startTime = parsed.startTime;
    m_serialNumber = parsed.serialNumber;
    m_qorbsSerial = parsed.qorbsSerial;
    m_availableConfigurations = parsed.availableConfigurations;
    m_loggedData = parsed.loggedData;
    m_errorText.clear();
    m_importWarning = parsed.warning;
    // Done before parsedStorageFileDataChanged, so that its receivers find the device data of the
    // same log as the table.
    setDeviceDataSortedById(parsed.deviceDataSortedById);
    emit parsedStorageFileDataChanged();
    emit importFromLogfileFinished(true, message);
}

// --- parsed data ----------------------------------------------------------------------

void LoggedDataParserM6150::clearParsedData()
{
    assertGuiThread();
    // No signal is sent from here; callers announce the change once the new state is complete.
    // m_storageWarning is left alone because it belongs to the scan, not to the loaded log.
    m_headerEntities.clear();
    m_deviceDataSortedById.clear();
    m_applicationName.clear();
    m_serialNumber.clear();
    m_qorbsSerial.clear();
    m_errorText.clear();
    m_importWarning.clear();
    m_applicationId = QorbsIdInvalid;
    m_startDate = QDate();
    m_startTime = QTime();
    m_loggedData.clear();
    m_availableConfigurations.clear();
}

void LoggedDataParserM6150::addHeaderEntity(int id, const QString &value, int position, bool visible)
{
    assertGuiThread();
    m_headerEntities.insert(id, loggedHeaderEntity(m_data1Descriptions, id, value, position, visible));
}

void LoggedDataParserM6150::setDeviceDataSortedById(const MeasurementEntityMultiMap &deviceDataSortedById)
{
    assertGuiThread();
    // The values are kept and announced as they were read. Placeholders go only into the copy
    // below, so an empty serial number stays empty here while deviceData shows the placeholder.
    m_deviceDataSortedById = deviceDataSortedById;
    emit deviceDataSortedByIdChanged(m_deviceDataSortedById);

    MeasurementEntityMultiMap shown = deviceDataSortedById;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (isDeviceTextId(it->description.id) && it->value.isEmpty())
            it->value = missingValueText();
    }
    // Date and time of the measurement come from this log (or "now"), never
    // from a log loaded before.
    m_deviceData->update(shown, m_clock->now());
}

void LoggedDataParserM6150::importLocalLoggerData(const QDateTime &start, const QList<QList<double>> &columns,
                                                  const QList<MeasurementValueDescription> &descriptions,
                                                  const QList<int> &units)
{
    assertGuiThread();
    clearParsedData();
    // Without a channel description nothing is loaded: the members stay cleared and the finished
    // signal reports false.
    if (!descriptions.isEmpty()) {
        // The first channel's id stands for the whole series.
        m_applicationId = descriptions.first().qorbsId;
        for (const MeasurementValueDescription &description : descriptions) {
            m_availableConfigurations.append(description);
            m_loggedData.addDescription(description);
        }
        m_startDate = start.date();
        m_startTime = start.time();

        const UnitConverterDefault converter;
        const QDateTime startHint(m_startDate, m_startTime);
        // Column 0 decides the number of rows; further values in a longer channel column are
        // ignored. value(0) gives an empty list when there are no columns, so no row is added.
        const QList<double> seconds = columns.value(0);
        // With no columns this is -1: the channel loop does not run, and qMax keeps the reserve
        // size from going negative.
        const int channels = int(columns.size()) - 1;
        for (int row = 0; row < seconds.size(); ++row) {
            QList<double> values;
            values.reserve(qMax(0, channels));
            for (int channel = 0; channel < channels; ++channel) {
                // A column that is too short gives NaN, which keeps the later channels in their
                // places. With columns {0, 10} and {1.5}, row 1 is stored at start + 10 s with
                // NaN.
                double value = columns.at(channel + 1).value(row, std::numeric_limits<double>::quiet_NaN());
                // An empty unit list means that the values are stored as they come, without
                // conversion.
                if (!units.isEmpty()) {
                    // A channel without its own unit or description uses the first of both. With
                    // two units and three channels, channel 2 is converted from units[0] to the
                    // unit of configuration 0.
                    const bool own = channel < units.size() && channel < m_availableConfigurations.size();
                    const int from = own ? units.at(channel) : units.first();
                    const int to = own ? m_availableConfigurations.at(channel).unit
                                       : m_availableConfigurations.first().unit;
                    if (from != to)
                        converter.convertValue(value, from, to);
                }
                values.append(value);
            }
            // Whole seconds: the fraction of a row time is dropped.
            m_loggedData.appendValues(start.addSecs(qint64(seconds.at(row))), values, startHint);
        }
    }
    // Success depends on the descriptions alone, so a series with channels but no rows also
    // reports true.
    emit importOfLocalLoggerDataFinished(!m_availableConfigurations.isEmpty());
}

// --- removal --------------------------------------------------------------------------

void LoggedDataParserM6150::removeLogProcesses(DataObjectModel *files)
{
    assertGuiThread();
    // The job gets the paths, not the rows: those belong to the GUI thread.
    QStringList paths;
    // A null model gives an empty path list. The job runs all the same, so the caller still gets
    // removeLogProcessFinished.
    for (int i = 0; files && i < files->count(); ++i) {
        // Rows of another type are skipped, as the cast gives null for them.
        if (auto *file = qobject_cast<LoggedFileData *>(files->get(i)))
            paths.append(file->filePath());
    }
    auto *task = new LoggedDataImportTask;
    // The root goes along with the paths because removeLoggedFiles accepts only logged files
    // inside it.
    task->setLogProcessRemovalJob(m_storagePath, paths);
    connect(task, &LoggedDataImportTask::removeLogProcessFinished, this, &LoggedDataParserM6150::onLogProcessRemoved,
            Qt::QueuedConnection);
    startTask(task);
}

void LoggedDataParserM6150::onLogProcessRemoved(bool success, const QString &message)
{
    assertGuiThread();
    // Measured after a failure too, since part of the files may be gone by then.
    updateStorageCapacity();
    if (!success)
        emit removeLogProcessFailed(message);
    emit removeLogProcessFinished();
}

bool LoggedDataParserM6150::removeLinkFileEntry(const QString &filePath)
{
    if (m_storagePath.isEmpty())
        return false;
    // The removal job takes the same mutex on its worker thread. It is held from the read to the
    // write, or a change made in between would be overwritten with the older lines.
    QMutexLocker lock(&LoggerStorage::linkFileMutex());
    const QString linkFile = m_storagePath + QLatin1Char('/') + QLatin1String(LoggerStorage::LinkFileName);
    QStringList lines;
    if (!LoggerStorage::readLinkFile(linkFile, &lines))
        return false;
    if (!LoggerStorage::removeEntry(lines, m_storagePath, filePath))
        return true; // nothing names the file: the link file stays as it is
    // Unlike removeLoggedFiles, this does not call renumber; renumberLinkFile is the separate step
    // for it, so several entries can be taken out first.
    return LoggerStorage::writeLinkFile(linkFile, lines);
}

bool LoggedDataParserM6150::renumberLinkFile()
{
    if (m_storagePath.isEmpty())
        return false;
    // Locked across read and write for the same reason as in removeLinkFileEntry; the file is
    // written back even if the numbers were already right.
    QMutexLocker lock(&LoggerStorage::linkFileMutex());
    const QString linkFile = m_storagePath + QLatin1Char('/') + QLatin1String(LoggerStorage::LinkFileName);
    QStringList lines;
    if (!LoggerStorage::readLinkFile(linkFile, &lines))
        return false;
    LoggerStorage::renumber(lines);
    return LoggerStorage::writeLinkFile(linkFile, lines);
}

} // namespace Tamvorin
