/*
 * Shows the measurement memory of an instrument or of a local copy of it, charts one stored
 * measurement and exports it as CSV. The storage path reported by the parser, or the chosen list
 * entry, becomes the shown path, which starts a scan on a worker thread whose result fills the
 * value list. Opening a measurement feeds the data embedded in its HTML printout through a static
 * connection into a memory device; the data provider's signal then picks the channels, imports the
 * series and sets the ranges. List index 0 stands for the attached instrument, higher indexes for
 * local copies. Copies run on a second worker, and the destructor waits for both.
 */
#include "DeviceMemorySkarvethAppletController.h"

#include "DeviceMemorySkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/ApplicationControllerInterface.h"
#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/controller/FileShareService.h"

#include "core/connection/SearchResult.h"
#include "core/device/DeviceData.h"
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/memory/DeviceMemoryPath.h"
#include "core/logger/LoggerExportCsvTask.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/SelectableDevice.h"
#include "core/measurement/UnitConverterDefault.h"
#include "core/measurement/Units.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace TamvorinUi {

using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;

namespace {

// The longest settling time a printout can hold that is marked in the chart.
constexpr qint64 MaxSettlingMinutes = 24 * 60;
// Goes both into the hand-made search result and into the connect request, so that the two name
// the same device.
const QString MemoryDeviceAddress = QStringLiteral("device-memory");
// Fallback for the end of the X range, used when the settings hold no value yet.
constexpr double DefaultGraphMaxRangeX = 7200.0;

// Measurement applications of the chart table (leak and pressure tests charted as pressure).
bool isPressureApplication(int id)
{
    // The settling time list in onImportOfLocalLoggerDataFinished repeats these nine ids and adds
    // 35. A new pressure application whose settling time should be marked has to be entered in
    // both.
    static const QList<int> ids{ 5, 7, 9, 12, 13, 14, 22, 25, 28 };
    return ids.contains(id);
}

// Quantity groups of the chart channels.
constexpr int GroupVolumeFlow = 60;
// Separate from GroupTemperature2: application 4 charts this group, application 24 the other one.
constexpr int GroupTemperature1 = 47;
constexpr int GroupVolume = 59;
constexpr int GroupPressure = 37;
constexpr int GroupCo = 2;
constexpr int GroupCo2 = 9;
constexpr int GroupTemperature2 = 50;
// This and the next constant are ids of single channels, compared with description.id, whereas the
// constants above are compared with the group of an id.
constexpr int LeakageChannelId = 10020;
constexpr int FourPaChannelId = 10040;
// Supplies the title of the leakage channel, whichever pressure application the measurement itself
// belongs to.
constexpr int LeakageApplication = 28;
constexpr int FourPaApplication = 35;
constexpr int UnitBar = 13;
constexpr int UnitPa = 10;

// Lets only measured values and settings become chart channels; entries of other categories are
// skipped before their id or group is looked at.
bool isMemoryCategory(int category)
{
    return category == MeasurementValueDescription::MeasurementCategory_Measured
        || category == MeasurementValueDescription::MeasurementCategory_Setting;
}

// A channel made from a row of the Data1 table rather than from a stored entry.
MeasurementValueDescription builtChannel(const Tamvorin::Data1DescriptionTable &table, int data1Id, int id,
                                         int qorbsId, int titleApplication, int unit)
{
    const Tamvorin::Data1Description row = table.value(data1Id);
    MeasurementValueDescription description;
    description.id = id;
    description.measurementCategory = row.category;
    // The application of the measurement is kept here while the title comes from titleApplication.
    // A leakage channel of application 7 thus carries id 7 but the title of application 28.
    description.qorbsId = Tamvorin::QorbsIdType(qorbsId);
    description.title = Tamvorin::qorbsIdTypeDisplayName(titleApplication);
    // The row's name is the source text of a translation in this context. Under another context
    // name the lookup would find nothing and return the untranslated text.
    description.name = QCoreApplication::translate("Tamvorin::DeviceDataType", row.name.toUtf8().constData());
    description.unit = unit;
    description.extendedData1UnitId = -1;
    description.boundaryMin = row.boundaryMin;
    description.boundaryMax = row.boundaryMax;
    description.alarmMin = row.alarmMin;
    description.alarmMax = row.alarmMax;
    return description;
}

// Removes a folder that must be a real folder (no link: removing through a
// link would empty the folder it points at).
bool removeRealFolder(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // Has to come before the folder test, because QFileInfo::isDir follows links and would answer
    // true for a link to a folder.
    if (info.isSymLink()) {
        *error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "\"%1\" is a link, not a folder; it is not removed.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.isDir()) {
        *error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "The folder \"%1\" does not exist.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // A failure here can leave part of the folder behind, so the message speaks of a removal that
    // is not complete.
    if (!Tamvorin::FileHelper::removeDirectory(path)) {
        *error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "The folder \"%1\" could not be removed completely.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

DeviceMemorySkarvethAppletController::DeviceMemorySkarvethAppletController(QObject *parent)
    : AppletControllerBase(true, parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_dataProvider = adoptDataProvider(new DeviceMemorySkarvethDataProvider(deviceProvider(), nullptr));
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    m_parser = new Tamvorin::LoggedDataParserM6150;
    setLoggedDataParser(m_parser);

    // Takes the place of a search for real instruments. The connection is a member that is given
    // its bytes by getMeasurementFromDeviceMemory.
    Tamvorin::SearchResult result;
    result.connection = &m_staticConnection;
    result.address = MemoryDeviceAddress;
    result.devicePlatform = Tamvorin::SelectableDevice::DeviceType_Unspecified;
    m_memoryDevice = new Tamvorin::DeviceM6150Extended(result);
    deviceProvider()->selectDeviceM6150(m_memoryDevice);
    // Follows the memory device: the header of each loaded block is in it
    // before its values reach the data provider.
    m_headerProvider = new Tamvorin::DeviceDataProvider(deviceProvider(), this);
    // The stored block is asked for on demand only: no polling of a card.
    m_memoryDevice->stopAutoUpdates();
    m_staticConnection.queueConnectToDevice(MemoryDeviceAddress);

    connect(this, &AppletControllerBase::isVisibleChanged, this,
            &DeviceMemorySkarvethAppletController::onIsVisibleChanged);
    // Closes the loop that getMeasurementFromDeviceMemory opens: the decoded values come back
    // through this signal, not as a return value.
    connect(m_dataProvider, &DeviceMemorySkarvethDataProvider::memoryMeasurementDataChanged, this,
            &DeviceMemorySkarvethAppletController::onMemoryMeasurementDataChanged);
    connect(m_parser, &Tamvorin::LoggedDataParserM6150::storagePathChanged, this,
            &DeviceMemorySkarvethAppletController::onStoragePathChanged);
    connect(m_parser, &Tamvorin::LoggedDataParserM6150::importOfLocalLoggerDataFinished, this,
            &DeviceMemorySkarvethAppletController::onImportOfLocalLoggerDataFinished);
    // With an automatic connection, a signal emitted on the copy's worker thread is queued to the
    // thread of this object, so the slot never runs on the worker.
    connect(&m_fileHelper, &Tamvorin::FileHelper::progressChanged, this,
            &DeviceMemorySkarvethAppletController::onSkarvethMemoryTransferProgressChanged);
    // The watchers are connected before any future is set on them; otherwise a quick worker could
    // finish unnoticed.
    connect(&m_copyWatcher, &QFutureWatcher<QString>::finished, this,
            &DeviceMemorySkarvethAppletController::onCopyFinished);
    connect(&m_scanWatcher, &QFutureWatcher<Tamvorin::DeviceMemory::MemoryScan>::finished, this,
            &DeviceMemorySkarvethAppletController::onMemoryScanFinished);

    // The one fixed entry takes index 0. The setter appends the local copies found on disk behind
    // it.
    setSkarvethMemoryPathList({ QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "Skarveth device storage") });

    const ControllerSettingsGroup settings(settingsGroupName());
    offerExportFormats({ QStringLiteral("PDF"), QStringLiteral("CSV") });
    setGraphMinRangeX(settings.value(QLatin1String(KeyGraphMinRangeX), 0.0).toDouble());
    setGraphMaxRangeX(settings.value(QLatin1String(KeyGraphMaxRangeX), DefaultGraphMaxRangeX).toDouble());
    setGraphMinX(settings.value(QLatin1String(KeyGraphMinX), 0.0).toDouble());
    // Comes after the range has been set, since it is capped by it: a stored 9000 with a range end
    // of 7200 gives 7200.
    setGraphMaxX(std::min(graphMaxRangeX(), settings.value(QLatin1String(KeyGraphMaxX), 0.0).toDouble()));
}

DeviceMemorySkarvethAppletController::~DeviceMemorySkarvethAppletController()
{
    // The workers write into members of this object (progress, results).
    m_copyWatcher.waitForFinished();
    // The started functions have no point at which they could be cancelled, so destruction takes
    // as long as the rest of a running copy or scan.
    m_scanWatcher.waitForFinished();
}

// Reads the header through the provider that follows the memory device. The result can be null,
// and the callers in this file test for that.
Tamvorin::DeviceData *DeviceMemorySkarvethAppletController::deviceData()
{
    return m_headerProvider->deviceData();
}

// --- names and paths ----------------------------------------------------------------

QString DeviceMemorySkarvethAppletController::copyNameProblem(const QString &name)
{
    // An empty return value means the name is accepted. A name of blanks only is treated like no
    // name at all.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "Please enter a name for the local copy.");
    // With the separators and the dot refused, a name can neither reach into another folder nor be
    // "." or "..". The price is that "House.1" is refused too.
    static const QString refused = QStringLiteral("/\\:*?\"<>|.");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || refused.contains(c))
            return QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet",
                                               "The name \"%1\" is no plain folder name: please use no %2 "
                                               "and no control characters.")
                    .arg(name, QStringLiteral("/ \\ : * ? \" < > | ."));
    }
    // Windows drops trailing spaces from folder names, so the name in the list and the folder on
    // disk could differ.
    if (name != name.trimmed())
        return QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet",
                                           "The name \"%1\" must not start or end with a space.").arg(name);
    return QString();
}

QString DeviceMemorySkarvethAppletController::blockPathProblem(const QString &relativePath)
{
    const QString problem = Tamvorin::DeviceMemoryPath::relativePathProblem(relativePath);
    if (!problem.isEmpty())
        return problem;
    // Backslashes are turned into slashes first, so that both kinds count as separators. "A\B"
    // becomes "A/B" and is refused below, while "A/" is cleaned to "A" and passes this test.
    QString cleaned = QDir::cleanPath(QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Accepts a single folder level only. A plain "." would mean the memory itself, and removing
    // that block would take the whole memory.
    if (cleaned.contains(QLatin1Char('/')) || cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "\"%1\" is no block folder of the memory.").arg(relativePath);
    return QString();
}

QString DeviceMemorySkarvethAppletController::localCopiesRoot() const
{
    // A root set explicitly wins over the default below the program's data folder. If neither is
    // known the result is empty, and callers treat that as having no place for copies.
    if (!m_localCopiesRoot.isEmpty())
        return m_localCopiesRoot;
    const QString data = Tamvorin::FileHelper::appDataPath();
    return data.isEmpty() ? QString() : data + QLatin1Char('/') + QLatin1String(LocalCopiesFolderName);
}

QString DeviceMemorySkarvethAppletController::localCopyMemoryPath(const QString &name) const
{
    const QString root = localCopiesRoot();
    // A refused name yields an empty path, so a bad name can never be joined to the root.
    if (root.isEmpty() || !copyNameProblem(name).isEmpty())
        return QString();
    // Each copy has a folder of its own with the memory folder inside: root R and name "House"
    // give R/House/ followed by the memory folder. Removal of a copy takes R/House as a whole.
    return root + QLatin1Char('/') + name + QLatin1Char('/') + QLatin1String(MemoryFolderName);
}

// --- properties ---------------------------------------------------------------------

void DeviceMemorySkarvethAppletController::setDeviceMemoryDataValueList(Tamvorin::DeviceMemoryDataValueList *list)
{
    // Compares pointers, not contents. startMemoryScan sets null first, so setting the list after
    // a scan is a change even when it is the same object refilled.
    if (m_deviceMemoryDataValueList == list)
        return;
    m_deviceMemoryDataValueList = list;
    emit deviceMemoryDataValueListChanged();
}

void DeviceMemorySkarvethAppletController::setIsGraphVisible(bool visible)
{
    if (m_isGraphVisible == visible)
        return;
    m_isGraphVisible = visible;
    emit isGraphVisibleChanged();
}

void DeviceMemorySkarvethAppletController::setMemoryReading(bool reading)
{
    if (m_memoryReading == reading)
        return;
    m_memoryReading = reading;
    emit memoryReadingChanged();
}

void DeviceMemorySkarvethAppletController::setSkarvethMemoryPath(const QString &path)
{
    // The same path is not scanned again. Code that wants a fresh scan has to set an empty path in
    // between, as hiding the applet does.
    if (m_skarvethMemoryPath == path)
        return;
    m_skarvethMemoryPath = path;
    // A measurement of the memory shown before is no longer on show.
    setIsGraphVisible(false);
    if (!path.isEmpty()) {
        startMemoryScan(path);
    } else {
        // Makes a scan that is still running fail the folder comparison in onMemoryScanFinished.
        // Since its result is then dropped, the reading state has to be ended here.
        m_scanPath.clear();
        setDeviceMemoryDataValueList(nullptr);
        setMemoryReading(false);
    }
    emit skarvethMemoryPathChanged();
}

void DeviceMemorySkarvethAppletController::startMemoryScan(const QString &path)
{
    // Must be set for every scan: the finished handler accepts a result only if its folder equals
    // this path.
    m_scanPath = path;
    setDeviceMemoryDataValueList(nullptr);
    setMemoryReading(true);
    // Fetched on this thread and handed over as a copy, so the worker never touches
    // m_deviceMemory.
    const QByteArray codec = m_deviceMemory.codecName();
    // The captures are copies. If a newer scan replaces this one in the watcher, the older one
    // runs on to its end without using anything of this object.
    m_scanWatcher.setFuture(QtConcurrent::run([path, codec]() {
        return Tamvorin::DeviceMemory::scanMemoryDirectory(path, codec);
    }));
}

void DeviceMemorySkarvethAppletController::onMemoryScanFinished()
{
    // Asking for the result of a future that holds none is not allowed, so such an end is left out
    // here.
    if (m_scanWatcher.isCanceled() || m_scanWatcher.future().resultCount() == 0)
        return;
    const Tamvorin::DeviceMemory::MemoryScan scan = m_scanWatcher.result();
    // A scan of a folder no longer shown is dropped; the newer one follows.
    if (scan.folder != m_scanPath)
        return;
    // The worker only collects; the shared memory object is changed here, on the thread that also
    // shows it.
    m_deviceMemory.applyMemoryScan(scan);
    setDeviceMemoryDataValueList(m_deviceMemory.deviceMemoryDataValueList());
    setMemoryReading(false);
    emit deviceMemoryChanged();
    // Problems do not hold back the list. What could be read is shown first, then the problems
    // follow in one message, one per line.
    if (!scan.problems.isEmpty())
        emit errorOccured(scan.problems.join(QLatin1Char('\n')));
}

void DeviceMemorySkarvethAppletController::setDeviceMemoryPath(const QString &path)
{
    if (path == m_deviceMemoryPath)
        return;
    m_deviceMemoryPath = path;
    // While a local copy is on show the new path is only remembered. Plugging or unplugging the
    // instrument then does not disturb the view.
    if (m_currentSkarvethMemoryPathIndex == 0)
        setSkarvethMemoryPath(m_deviceMemoryPath);
    emit deviceMemoryPathChanged();
}

void DeviceMemorySkarvethAppletController::onStoragePathChanged(const QString &path)
{
    // Stays empty when no storage is present; otherwise the memory folder's name alone would
    // result, a path relative to the working directory. Both "E:" and "E:/" lead to "E:/" plus
    // that name, with no doubled slash.
    QString memory;
    if (!path.isEmpty())
        memory = (path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/')) + QLatin1String(MemoryFolderName);
    setDeviceMemoryPath(memory);
}

void DeviceMemorySkarvethAppletController::setSkarvethMemoryPathList(const QStringList &list)
{
    // Compares with the list that already includes the copies. Passing just the fixed entry again
    // therefore reads the copies' folder anew as soon as one copy is listed.
    if (list == m_skarvethMemoryPathList)
        return;
    m_skarvethMemoryPathList = list;
    const QString root = localCopiesRoot();
    if (!root.isEmpty()) {
        const QStringList names = Tamvorin::FileHelper::subdirectoryNames(root);
        for (const QString &name : names) {
            if (!m_skarvethMemoryPathList.contains(name))
                m_skarvethMemoryPathList.append(name);
        }
    }
    emit skarvethMemoryPathListChanged();
}

void DeviceMemorySkarvethAppletController::setCurrentSkarvethMemoryPathIndex(int index)
{
    // Only entries of the list can be chosen.
    if (index < 0 || index >= m_skarvethMemoryPathList.size())
        return;
    // Stored before the path changes, so a handler of the signals sent by setSkarvethMemoryPath
    // already sees the new choice.
    m_currentSkarvethMemoryPathIndex = index;
    setSkarvethMemoryPath(index > 0 ? localCopyMemoryPath(m_skarvethMemoryPathList.at(index)) : m_deviceMemoryPath);
    emit currentSkarvethMemoryPathIndexChanged();
}

void DeviceMemorySkarvethAppletController::onIsVisibleChanged(bool isVisible)
{
    if (isVisible) {
        m_parser->startStorageDetection(Tamvorin::StorageKind_InstrumentMemory);
        // Shown again: the memory chosen before is read again.
        const int index = m_currentSkarvethMemoryPathIndex;
        // value() returns an empty string for an index outside the list, and localCopyMemoryPath
        // turns that into an empty path, so a stale index shows nothing.
        setSkarvethMemoryPath(index > 0 ? localCopyMemoryPath(m_skarvethMemoryPathList.value(index))
                                        : m_deviceMemoryPath);
        return;
    }
    setIsGraphVisible(false);
    // Clearing the path is what makes the next showing read the memory again, because the setter
    // ignores an unchanged path. The list index and m_deviceMemoryPath are kept for that moment.
    setSkarvethMemoryPath(QString());
    m_parser->stopStorageDetection();
}

// --- copies and removal -------------------------------------------------------------

void DeviceMemorySkarvethAppletController::checkMemoryImportPath()
{
    m_spareStorageDetection.pollStorage();
}

// True means only that the copy was started; success or failure arrives later with copyFinished.
// Each refusal before that is reported through errorOccured.
bool DeviceMemorySkarvethAppletController::importSkarvethMemoryFromDeviceStorage(QString destination)
{
    const QString problem = copyNameProblem(destination);
    if (!problem.isEmpty()) {
        emit errorOccured(problem);
        return false;
    }
    if (m_deviceMemoryPath.isEmpty()) {
        emit errorOccured(QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "No instrument storage is attached."));
        return false;
    }
    const QString target = localCopyMemoryPath(destination);
    // The name has been accepted above, so an empty target can only mean that the root of the
    // copies is unknown.
    if (target.isEmpty()) {
        emit errorOccured(QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "The data folder of the program is not known."));
        return false;
    }
    // There is one watcher and one m_copyName; a second copy would take both away from the first.
    if (m_copyWatcher.isRunning()) {
        emit errorOccured(QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "A copy is running already."));
        return false;
    }
    // Kept for the failure message, since a failed copy returns no name.
    m_copyName = destination;
    const QString source = m_deviceMemoryPath;
    // The worker gets a pointer into this object for its progress reports, which is why the
    // destructor must wait for it.
    Tamvorin::FileHelper *receiver = &m_fileHelper;
    m_copyWatcher.setFuture(QtConcurrent::run([source, target, receiver]() {
        return Tamvorin::FileHelper::copyDirectory(source, target, false, receiver);
    }));
    emit copyRunningChanged();
    return true;
}

void DeviceMemorySkarvethAppletController::onSkarvethMemoryTransferProgressChanged(double progress)
{
    emit copyProgressChanged(progress);
}

void DeviceMemorySkarvethAppletController::onCopyFinished()
{
    // The returned string doubles as the success flag: empty, or no result at all, counts as
    // failure.
    const QString name = m_copyWatcher.future().resultCount() > 0 ? m_copyWatcher.result() : QString();
    emit copyRunningChanged();
    if (name.isEmpty()) {
        emit copyFinished(false, QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet",
                                                             "The memory could not be copied to \"%1\", or it holds "
                                                             "nothing to copy.")
                                     .arg(m_copyName));
        return;
    }
    // Copying again under a name already listed adds no second entry.
    if (!m_skarvethMemoryPathList.contains(name)) {
        m_skarvethMemoryPathList.append(name);
        emit skarvethMemoryPathListChanged();
    }
    emit copyFinished(true, QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "The memory was copied to \"%1\".").arg(name));
}

bool DeviceMemorySkarvethAppletController::removeCurrentSkarvethMemory()
{
    const int index = m_currentSkarvethMemoryPathIndex;
    // Index 0 is the instrument's own memory and is not removed this way.
    if (index < 1 || index >= m_skarvethMemoryPathList.size())
        return false;
    const QString name = m_skarvethMemoryPathList.at(index);
    QString error = copyNameProblem(name);
    const QString root = localCopiesRoot();
    // Names the whole folder of the copy, one level above the path that is shown and scanned.
    const QString folder = error.isEmpty() && !root.isEmpty() ? root + QLatin1Char('/') + name : QString();
    // The copy must lie directly in the copies' folder, also after links are resolved.
    if (error.isEmpty() && (folder.isEmpty()
                            || QFileInfo(QFileInfo(folder).absolutePath()).canonicalFilePath()
                                   != QFileInfo(root).canonicalFilePath()))
        error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "\"%1\" is no local copy.").arg(name);

    // The view moves to the previous entry before the folder is deleted, so the shown memory is
    // not the one being removed. Index 2 goes to 1, and index 1 goes to 0, the instrument. The
    // view moves even if an error was found above.
    m_currentSkarvethMemoryPathIndex = index - 1;
    setSkarvethMemoryPath(index - 1 > 0 ? localCopyMemoryPath(m_skarvethMemoryPathList.at(index - 1))
                                        : m_deviceMemoryPath);
    emit currentSkarvethMemoryPathIndexChanged();

    // A folder that is already gone is no error; its entry is simply taken off the list.
    if (error.isEmpty() && QFileInfo::exists(folder))
        removeRealFolder(folder, &error);
    if (!error.isEmpty()) {
        emit errorOccured(error);
        return false;
    }
    // Uses the old index, not the member, which is one lower by now. Entries before it keep their
    // positions, so the member stays valid.
    m_skarvethMemoryPathList.removeAt(index);
    emit skarvethMemoryPathListChanged();
    return true;
}

bool DeviceMemorySkarvethAppletController::removeSkarvethMemoryBlock(QString path)
{
    // Each later step runs only while this text is empty, so the first problem found is the one
    // reported and nothing is deleted after it.
    QString error = blockPathProblem(path);
    if (error.isEmpty() && m_skarvethMemoryPath.isEmpty())
        error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "No memory is shown.");
    QString folder;
    if (error.isEmpty())
        folder = Tamvorin::DeviceMemoryPath::resolve(m_skarvethMemoryPath, path, &error);
    if (error.isEmpty())
        removeRealFolder(folder, &error);
    if (!error.isEmpty()) {
        emit errorOccured(error);
        return false;
    }
    return true;
}

// --- a stored measurement ---------------------------------------------------------

bool DeviceMemorySkarvethAppletController::getMeasurementFromDeviceMemory(QString path)
{
    // Only files inside the shown memory are read.
    QString error;
    // For a file outside the memory this gives a path starting with "..", or an absolute one on
    // another drive. The resolve call is made for its error alone; its returned path is not used.
    const QString relative = QDir(m_skarvethMemoryPath).relativeFilePath(path);
    if (m_skarvethMemoryPath.isEmpty())
        error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "No memory is shown.");
    else
        Tamvorin::DeviceMemoryPath::resolve(m_skarvethMemoryPath, relative, &error);
    if (error.isEmpty() && !QFileInfo(path).isFile())
        error = QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "The measurement \"%1\" cannot be read.")
                    .arg(QDir::toNativeSeparators(path));
    if (!error.isEmpty()) {
        emit errorOccured(error);
        return false;
    }
    m_printoutReader.setHtml(Tamvorin::FileHelper::readTextFile(path, QByteArrayLiteral("UTF-8")), false);
    // Turns each character into one byte. The data has to be in the connection before the two
    // update calls below ask the device for it.
    m_staticConnection.setStaticData(m_printoutReader.extractEmbeddedData().toLatin1());
    // The header comes before the values, because the handler of the values reads the serial
    // number from it to choose channel units.
    m_memoryDevice->updateDeviceData();
    m_memoryDevice->updateMeasurementData();
    return true;
}

// The channels keep the order of the map's entries. Units are matched to them by position, and
// configureGraph names them by position, so sorting or inserting here would put values on the
// wrong axis.
QList<MeasurementValueDescription>
DeviceMemorySkarvethAppletController::chartChannels(const MeasurementEntityMultiMap &data,
                                                    const QString &qorbsSerial) const
{
    const Tamvorin::Data1DescriptionTable &table = m_parser->data1Descriptions();
    QList<MeasurementValueDescription> channels;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const MeasurementValueDescription &description = it.value().description;
        if (!isMemoryCategory(description.measurementCategory))
            continue;
        const int application = int(description.qorbsId);
        const int group = Tamvorin::DeviceDataTypeGroupMap::groupOf(description.id);
        if (application == 4) {
            if (group == GroupVolumeFlow || group == GroupTemperature1 || group == GroupVolume)
                channels.append(description);
        } else if (isPressureApplication(application)) {
            if (group == GroupPressure) {
                // A copy, because the entry in the map is read-only and only the chart's unit is
                // to change.
                MeasurementValueDescription channel = description;
                // For these serial numbers the pressure is charted in bar, whatever unit the entry
                // carries.
                if (qorbsSerial.contains(QLatin1String("HB73")))
                    channel.unit = UnitBar;
                channels.append(channel);
            } else if (description.id == LeakageChannelId) {
                // Name and limits come from row 12 of the table; the unit is still that of the
                // stored entry.
                channels.append(builtChannel(table, 12, LeakageChannelId, application, LeakageApplication,
                                             description.unit));
            }
        } else if (application == FourPaApplication) {
            // Built from row 11 with the unit fixed to Pa; other entries of this application give
            // no channel.
            if (description.id == FourPaChannelId)
                channels.append(builtChannel(table, 11, FourPaChannelId, application, FourPaApplication, UnitPa));
        } else if (application == 19) {
            if (group == GroupCo)
                channels.append(description);
        } else if (application == 24) {
            if (group == GroupTemperature2)
                channels.append(description);
        } else if (application == 43) {
            if (group == GroupCo || group == GroupCo2)
                channels.append(description);
        }
    }
    // An application not handled above gives an empty list, which makes the caller hide the graph.
    return channels;
}

void DeviceMemorySkarvethAppletController::onMemoryMeasurementDataChanged(const MeasurementEntityMultiMap &data)
{
    // The series come from the printout reader and the values from the device. They belong
    // together because getMeasurementFromDeviceMemory fills both from the same file.
    const QList<QList<double>> series = m_printoutReader.chartSeries();
    // The marker of the measurement before is not drawn over the new series.
    if (ChartConfigurationType *configuration = chartConfigurationType())
        configuration->setIsItemLineValueDisplayVisible(false);
    // A measurement without series has nothing to draw, so no import is started.
    if (series.isEmpty()) {
        setIsGraphVisible(false);
        return;
    }
    QDate date;
    QTime time;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // QDate reads a two-digit year as 19xx, so "14.03.24" becomes 1924 and the added century
        // makes it 2024. The first valid date wins, and the first valid time likewise.
        if (it.value().description.id == DateId && !date.isValid())
            date = QDate::fromString(it.value().value.trimmed(), QStringLiteral("dd.MM.yy")).addYears(100);
        else if (it.value().description.id == TimeId && !time.isValid())
            time = QTime::fromString(it.value().value.trimmed(), QStringLiteral("HH:mm:ss"));
    }
    const Tamvorin::DeviceData *header = deviceData();
    // Without a header the serial stays empty, so no channel is switched to bar.
    const QString qorbsSerial = header ? header->deviceSerialQorbs() : QString();
    const QList<MeasurementValueDescription> channels = chartChannels(data, qorbsSerial);
    // Series without a channel of the chart table draw nothing: no empty chart.
    setIsGraphVisible(!channels.isEmpty());
    // A chart title without a known unit symbol leaves the values in the channel's unit.
    QList<int> units = m_printoutReader.chartUnits();
    // Runs to the shorter of the two lists: with three units and two channels the third unit stays
    // as it was read.
    for (int k = 0; k < units.size() && k < channels.size(); ++k) {
        if (units.at(k) == 0 || units.at(k) == Tamvorin::UNIT_UNKNOWN)
            units[k] = channels.at(k).unit;
    }
    // The outcome comes back through importOfLocalLoggerDataFinished, where the ranges and the
    // marker are set.
    m_parser->importLocalLoggerData(QDateTime(date, time), series, channels, units);
}

void DeviceMemorySkarvethAppletController::onImportOfLocalLoggerDataFinished(bool success)
{
    ChartConfigurationType *configuration = chartConfigurationType();
    if (!success) {
        // Drops what was parsed, so that neither chart nor CSV export works on a failed import.
        m_parser->clearParsedData();
        return;
    }
    setGraphMinRangeX(0);
    setGraphMinX(graphMinRangeX());
    // The X range ends at the number of rows: a series of 600 rows is shown from 0 to 600. The
    // range is set before the visible maximum, which is taken from it.
    setGraphMaxRangeX(m_parser->loggedData().rowCount());
    setGraphMaxX(graphMaxRangeX());
    if (!configuration)
        return;
    configuration->setAvailableConfiguration(m_parser->availableConfigurations());

    // The pressure applications and application 35; for others no settling time is looked up and
    // the marker is switched off below.
    static const QList<int> settlingApplications{ 5, 7, 9, 12, 13, 14, 22, 25, 28, 35 };
    bool marker = false;
    double seconds = 0;
    if (settlingApplications.contains(int(m_parser->currentQorbsId()))) {
        const MeasurementEntityMultiMap &current = dataProvider()->currentData();
        for (auto it = current.cbegin(); it != current.cend(); ++it) {
            if (it.value().description.id != SettlingTimeId)
                continue;
            const QString text = it.value().value.trimmed();
            const QStringList parts = text.split(QLatin1Char(':'));
            bool minutesOk = false;
            bool secondsOk = false;
            // value() gives an empty text for a missing part, whose conversion fails, so "12" is
            // rejected by the flags. A text with three parts such as "1:02:03" is rejected by the
            // count; both end without a message.
            const qint64 minutes = parts.value(0).toLongLong(&minutesOk);
            const qint64 rest = parts.value(1).toLongLong(&secondsOk);
            if (parts.size() != 2 || !minutesOk || !secondsOk)
                break;
            // A printout is outside input: a settling time beyond a day, or
            // with negative parts, is damage, not a time to mark.
            if (minutes < 0 || minutes > MaxSettlingMinutes || rest < 0 || rest > 59) {
                // Only texts of the right form but outside the range get here. "1440:59" still
                // passes, since the limit applies to the minutes alone.
                emit errorOccured(QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet",
                                                              "The settling time \"%1\" of the measurement is "
                                                              "not a time of minutes and seconds; it is not marked.")
                                      .arg(text));
                break;
            }
            // "12:30" gives 12 * 60 + 30 = 750, so the marker stands at X position 750.
            seconds = double(minutes * 60 + rest);
            marker = true;
            break;
        }
    }
    // Set in both cases, so a measurement without a usable settling time also hides a marker.
    configuration->setIsItemLineValueDisplayVisible(marker);
    configuration->setIsItemLineValueDisplayInteractive(false);
    if (marker)
        configuration->setCurrentXAxisSelectionKey(seconds, false, true);
}

void DeviceMemorySkarvethAppletController::configureGraph()
{
    ChartConfigurationDataCollection *collection = chartConfigurationDataCollection();
    if (!collection)
        return;
    const int application = int(m_parser->currentQorbsId());
    // These numbers are positions in the channel list made by chartChannels, not channel ids.
    QList<int> y1{ 0 };
    QList<int> y2;
    // Wide starting ranges that remain in force for an application without a branch below.
    double y1Min = -10000;
    double y1Max = 10000;
    double y2Min = -100000;
    double y2Max = 100000;
    bool y2Active = false;
    if (application == 4) {
        // The first and third channels share the left axis, and the second has the right axis with
        // its own range of 0 to 80.
        y1 = { 0, 2 };
        y1Min = 0;
        y1Max = 18;
        y2 = { 1 };
        y2Min = 0;
        y2Max = 80;
        y2Active = true;
    } else if (isPressureApplication(application) || application == FourPaApplication) {
        y1Min = -1000;
        y1Max = 2000;
    } else if (application == 19) {
        y1Min = 0;
        y1Max = 2000;
    } else if (application == 24) {
        y1Min = 0;
        y1Max = 80;
    } else if (application == 43) {
        y1Min = 0;
        y1Max = 10000;
        const Tamvorin::DeviceData *header = deviceData();
        // Only instruments with this text in the serial number get the second channel on a right
        // axis. For others y2 stays empty and that axis is switched off.
        if (header && header->deviceSerialQorbs().contains(QLatin1String("LX40"))) {
            y2 = { 1 };
            y2Min = 0;
            y2Max = 2000;
            y2Active = true;
        }
    }
    // A copy of the provider's converter; it also serves the right axis when that has channels,
    // otherwise the default converter takes its place.
    Tamvorin::UnitConverterGainOffset y1Converter = *m_dataProvider->unitConverter();
    const Tamvorin::UnitConverterDefault y2Converter;
    // Created only after the check for the collection, so the early return has nothing to release.
    auto *chart = new ChartConfigurationData;
    chart->setConfiguration(0, y1Converter, y1, y1Min, y1Max, 0, 0,
                            y2.isEmpty() ? Tamvorin::UnitConverterGainOffset(y2Converter) : y1Converter, y2, y2Min,
                            y2Max, 0, 0, false);
    if (ChartSettingsType *settings = chartSettingsType()) {
        settings->setIsY2AxisActive(y2Active);
        // The chart opens on this application's fixed ranges, never on the
        // ranges or the automatic scaling left by the measurement before.
        settings->setAutoScaleY1(false);
        settings->setAutoScaleY2(false);
        settings->setCurrentMinY1(y1Min);
        settings->setCurrentMaxY1(y1Max);
        settings->setCurrentMinY2(y2Min);
        settings->setCurrentMaxY2(y2Max);
    }
    collection->setChartConfigurationData(chart);
    // The collection object itself stays the same, so the explicit signal makes its listeners read
    // the new content.
    emit collection->chartConfigurationDataCollectionChanged(collection);
}

// --- export -------------------------------------------------------------------------

QString DeviceMemorySkarvethAppletController::csvContent() const
{
    // One empty table fills the three places that are not used here; the logged data alone goes
    // into the file. With semicolons between columns, a decimal comma would not be taken for a
    // separator.
    const Tamvorin::LoggedDataType none;
    return Tamvorin::LoggerExportCsvTask::createCsvContent(m_parser->loggedData(), none, none, none, true,
                                                           QLatin1Char(';'));
}

int DeviceMemorySkarvethAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                                           QString pdfFileName, bool standardReportTitle,
                                                           QString currentCsvContent, bool extendedReport)
{
    // Other formats go to the base class with their arguments unchanged. For CSV the
    // currentCsvContent argument is not used; the text is made afresh from the parser's data.
    if (exportFormatName.compare(QLatin1String("CSV"), Qt::CaseInsensitive) != 0)
        return AppletControllerBase::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                      standardReportTitle, currentCsvContent, extendedReport);
    ApplicationControllerInterface *application = applicationController();
    if (!application) {
        reportExportProblem(tr("The CSV file cannot be exported before the applet is ready."));
        return ShareFormatNotImplemented;
    }
    // The name on disk is fixed; the name offered for sharing is set separately below.
    const QString path = application->getApplicationDataPath() + QLatin1Char('/') + QLatin1String(CsvFileName);
    QString failure;
    if (!Tamvorin::FileHelper::writeTextFile(path, csvContent(), QByteArrayLiteral("UTF-8"), true, false, &failure)) {
        // The cause (a full disk named as such) in the words of every CSV export.
        reportExportProblem(failure.isEmpty()
                                ? tr("The CSV file could not be written to %1.").arg(path)
                                : AppletControllerBase::tr("The CSV file could not be written to %1: %2.")
                                      .arg(path, failure));
        return ShareFileNotWritten;
    }
    // Without a share service the written file alone counts as success.
    if (FileShareService *share = application->fileShareService()) {
        // The offered name uses the start of the logged data, whereas the message text below
        // carries the time of the export.
        share->setTargetFilename(share->generateTargetFilenameByMimeType(
            tr("device_memory_data"), QStringLiteral("text/csv"), m_parser->loggedData().startDateTime()));
        share->sendFile(path, tr("Logged measurement data %1").arg(now().toString(Qt::ISODate)),
                        QStringLiteral("text/csv"), FileShareService::NoResponseText, false);
        if (!noteSharedFile(share))
            return ShareFileNotWritten;
    }
    // Reached only on success, so an error text from an earlier attempt does not remain beside a
    // finished export.
    setExportErrorText(QString());
    return ShareDone;
}

} // namespace TamvorinUi
