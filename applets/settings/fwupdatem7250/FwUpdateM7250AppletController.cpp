/*
 * Drives the update as a chain of signals: startFirmwareUpdate checks the inputs and starts the
 * unpack tool, the process's finished signal judges the run and starts the copy on a pool thread,
 * and the watcher's finished signal judges the copy. m_phase tells which of these steps may still
 * report, while m_state is the text shown to the pages. A handler that finds another phase than
 * its own gives no verdict. The device path comes in separately, from the storage detection or
 * from the user, and is looked at again when a step ends.
 */
#include "FwUpdateM7250AppletController.h"

#include "applets/settings/fwupdatecommon/FirmwareFiles.h"
#include "core/database/FileHelper.h"
#include "core/storage/RemovableStorageDesktop.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace TamvorinUi {

namespace {
// Built on the executable's folder, so the result does not depend on the directory the program was
// started from.
QString m7250ToolsFolderPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(FwUpdateM7250AppletController::ToolsFolder);
}
} // namespace

FwUpdateM7250AppletController::FwUpdateM7250AppletController(QObject *parent)
    : AppletControllerBase(false, parent)
{
    setObjectName(QLatin1String(ControllerName));
    m_storageDetection.setStorageKind(Tamvorin::StorageKind_InstrumentMemory);
    // Merged channels bring the tool's error output into the stream that readAll reads, so
    // FailureText is found whichever channel carried it.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    setFirmwareDirPath(QUrl::fromLocalFile(m7250ToolsFolderPath() + QStringLiteral("/firmware")));

    connect(&m_process, &QProcess::readyRead, this, &FwUpdateM7250AppletController::onUpdateToolReadyRead);
    connect(&m_process, &QProcess::finished, this, &FwUpdateM7250AppletController::onProcessFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &FwUpdateM7250AppletController::onProcessErrorOccurred);
    connect(&m_copyWatcher, &QFutureWatcher<CopyOutcome>::finished, this,
            &FwUpdateM7250AppletController::onCopyFinished);
    connect(&m_storageDetection, &Tamvorin::DeviceStorageDetection::storagePathChanged, this,
            &FwUpdateM7250AppletController::onStoragePathChanged);
    // Gives m_state its first value: it starts as an empty string, and takeDevicePath moves on
    // only from "none".
    clear();
}

FwUpdateM7250AppletController::~FwUpdateM7250AppletController()
{
    // Disconnected first, because waitForFinished can emit finished, and its slot would then act
    // on an object that is being destroyed.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // kill only asks for the end; this gives the process up to 3 seconds to be gone before the
        // members are destroyed.
        m_process.waitForFinished(3000);
    }
    // The copy works on its own copies of the two paths; it may end later.
    m_copyWatcher.disconnect(this);
}

QString FwUpdateM7250AppletController::toolPath() const
{
    return FirmwareFiles::toolPath(QLatin1String(SettingsGroup), QLatin1String(DefaultTool));
}

QString FwUpdateM7250AppletController::toolsFolder() const
{
    return m7250ToolsFolderPath();
}

// Computed at each call from the current firmware folder: /data/fw gives /data/fw/tmp. The start,
// the tool arguments and onProcessFinished agree on the folder as long as firmwareDirPath stays
// the same during a run.
QString FwUpdateM7250AppletController::unpackFolder() const
{
    return m_firmwareDirPath.toLocalFile() + QStringLiteral("/tmp");
}

// Each path is a list element of its own, so a blank in it does not split it into two arguments.
QStringList FwUpdateM7250AppletController::toolArguments() const
{
    return { QStringLiteral("unzip"), QStringLiteral("-source"), QDir::toNativeSeparators(m_firmwareFileName),
             QStringLiteral("-destination"), QDir::toNativeSeparators(unpackFolder()),
             QStringLiteral("-keep"), QStringLiteral("yes"), QStringLiteral("-force"), QStringLiteral("yes") };
}

// Emits even when the text is unchanged, so a second "error" in a row still reaches the listeners.
void FwUpdateM7250AppletController::setState(const QString &state)
{
    m_state = state;
    emit stateChanged();
}

// The collected text is also an input: onProcessFinished searches all of it for FailureText, so
// whatever is appended during unpacking takes part in that verdict.
void FwUpdateM7250AppletController::appendDetails(const QString &text)
{
    m_statusDetails += text;
    emit statusDetailsChanged();
}

// Asks the file system at the time of the call, so a drive pulled out during a run is noticed even
// if no path change was reported.
bool FwUpdateM7250AppletController::storageGone() const
{
    return m_devicePath.isEmpty() || !QFileInfo(m_devicePath).isDir();
}

void FwUpdateM7250AppletController::setFirmwareDirPath(const QUrl &url)
{
    if (url == m_firmwareDirPath)
        return;
    m_firmwareDirPath = url;
    const QString folder = url.toLocalFile();
    // A URL that is not a local file gives an empty folder: it is still stored and announced, but
    // nothing is created on disk.
    if (!folder.isEmpty() && !Tamvorin::FileHelper::directoryExists(folder))
        QDir().mkpath(folder); // a folder that cannot be made leaves the list empty
    emit firmwareDirPathChanged();
}

void FwUpdateM7250AppletController::setFirmwarePathSuffix(const QString &suffix)
{
    if (suffix == m_firmwarePathSuffix)
        return;
    m_firmwarePathSuffix = suffix;
    emit firmwarePathSuffixChanged();
}

// Returns no result: the detection reports a path through storagePathChanged, which ends in
// takeDevicePath.
void FwUpdateM7250AppletController::checkDeviceUpdatePath()
{
    m_storageDetection.pollStorage();
}

// Shared by detected and hand-picked paths; only the latter come in as confirmed. The path and the
// confirmation flag are both set before the first signal goes out, so a listener does not see a
// new path with an old flag.
void FwUpdateM7250AppletController::takeDevicePath(const QString &path, bool confirmed)
{
    m_devicePath = path;
    // An empty path needs no confirmation, so losing the drive also withdraws an open question.
    // The folder is tested with a slash at its end: "/media/stick" becomes "/media/stick/".
    const bool needed = !path.isEmpty() && !confirmed
        && !Tamvorin::RemovableStorageDesktop::hasFolder(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'),
                                                         QStringLiteral("MEMORY"));
    if (needed != m_storageConfirmationNeeded) {
        m_storageConfirmationNeeded = needed;
        emit storageConfirmationNeededChanged();
    }
    emit devicePathChanged();
    // Shows "none" even during a run, but leaves m_phase alone: the step in progress goes on and
    // is still judged when it ends.
    if (m_devicePath.isEmpty()) {
        setState(QStringLiteral("none"));
        return;
    }
    // Only "none" moves on, so a path reported again does not wipe a running update or its outcome
    // from the page.
    if (!m_storageConfirmationNeeded && m_state == QLatin1String("none"))
        setState(m_firmwareFileName.isEmpty() ? QStringLiteral("connected") : QStringLiteral("firmwareSelected"));
}

void FwUpdateM7250AppletController::onStoragePathChanged(const QString &path)
{
    takeDevicePath(path, false);
}

void FwUpdateM7250AppletController::setDevicePath(const QString &text)
{
    // Picked by hand: the user chose this folder as the storage.
    const QUrl url = QUrl::fromUserInput(text);
    takeDevicePath(url.isLocalFile() ? url.toLocalFile() : QString(), true);
}

// Makes up for the step that takeDevicePath holds back while the question is open; without an open
// question it does nothing.
void FwUpdateM7250AppletController::confirmDevicePath()
{
    if (!m_storageConfirmationNeeded || m_devicePath.isEmpty())
        return;
    m_storageConfirmationNeeded = false;
    emit storageConfirmationNeededChanged();
    if (m_state == QLatin1String("none"))
        setState(m_firmwareFileName.isEmpty() ? QStringLiteral("connected") : QStringLiteral("firmwareSelected"));
}

// An empty path from localPathOf empties the stored name but leaves the state as it was. The state
// does not depend on a drive being present; startFirmwareUpdate checks both.
void FwUpdateM7250AppletController::setFirmwareFilePath(const QUrl &fileUrl)
{
    m_firmwareFileName = FirmwareFiles::localPathOf(fileUrl);
    if (!m_firmwareFileName.isEmpty())
        setState(QStringLiteral("firmwareSelected"));
    emit firmwareFileNameChanged();
}

QString FwUpdateM7250AppletController::readFirmwareFilenameFromFile(const QUrl &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(FirmwareFiles::localPathOf(fileName), QByteArrayLiteral("UTF-8"));
}

QUrl FwUpdateM7250AppletController::downloadUrl(const QString &serverPath) const
{
    return QUrl(FirmwareFiles::downloadServer() + serverPath);
}

QVariantMap FwUpdateM7250AppletController::firmwareListEntry(const QUrl &listFile, const QString &serverFolder) const
{
    return FirmwareFiles::listEntry(listFile, QStringLiteral(".zip"), serverFolder, m_firmwareDirPath.toLocalFile());
}

void FwUpdateM7250AppletController::startFirmwareUpdate()
{
    // The phase alone is not enough: clear sets it to Idle while the tool or the copy may still be
    // working in the unpack folder that a new run would delete.
    if (m_phase != Phase::Idle || m_process.state() != QProcess::NotRunning || m_copyWatcher.isRunning()) {
        appendDetails(tr("A firmware update is still running.") + QLatin1Char('\n'));
        return;
    }
    m_statusDetails.clear();
    emit statusDetailsChanged();
    setState(QStringLiteral("running"));
    m_firmwareFileName = QDir::toNativeSeparators(m_firmwareFileName);

    if (m_devicePath.isEmpty() || m_firmwareFileName.isEmpty()) {
        setState(QStringLiteral("error"));
        return;
    }
    // Qt's file functions want forward slashes, hence the turn back from the native form. Each
    // later check runs only while refusal is empty, so the temporary folder is not deleted for a
    // run that is already refused.
    QString refusal = FirmwareFiles::unusableFileReason(QDir::fromNativeSeparators(m_firmwareFileName));
    if (refusal.isEmpty() && m_storageConfirmationNeeded)
        refusal = tr("The drive %1 is not confirmed as the instrument's storage.")
                      .arg(QDir::toNativeSeparators(m_devicePath));
    // What an earlier run left behind would be copied along.
    if (refusal.isEmpty() && QFileInfo::exists(unpackFolder()) && !QDir(unpackFolder()).removeRecursively())
        refusal = tr("The temporary folder %1 cannot be emptied.").arg(QDir::toNativeSeparators(unpackFolder()));
    if (!refusal.isEmpty()) {
        appendDetails(refusal + QLatin1Char('\n'));
        setState(QStringLiteral("error"));
        return;
    }
    // Set before the start, because a failed start can be reported from within start() and
    // onProcessErrorOccurred ignores errors outside this phase.
    m_phase = Phase::Unpacking;
    // The setting may name a tool elsewhere while the tools folder is missing; the tool's own
    // folder then serves as working directory.
    m_process.setWorkingDirectory(QFileInfo(toolsFolder()).isDir() ? toolsFolder()
                                                                    : QFileInfo(toolPath()).absolutePath());
    m_process.start(toolPath(), toolArguments(), QIODevice::ReadOnly);
    appendDetails(tr("Extracting firmware package file to temporary folder...") + QLatin1Char('\n'));
}

// Takes whatever has arrived, which may end in the middle of a line; FailureText is therefore
// searched in the joined details and not here.
void FwUpdateM7250AppletController::onUpdateToolReadyRead()
{
    const QByteArray bytes = m_process.readAll();
    if (!bytes.isEmpty())
        appendDetails(QString::fromUtf8(bytes));
}

// A failed start is not followed by finished, so the run has to end here; otherwise m_phase would
// stay at Unpacking and block every later start.
void FwUpdateM7250AppletController::onProcessErrorOccurred(QProcess::ProcessError error)
{
    // Other errors are followed by finished, which judges the run.
    if (error != QProcess::FailedToStart || m_phase != Phase::Unpacking)
        return;
    m_phase = Phase::Idle;
    appendDetails(tr("The unpack tool %1 cannot be started: %2")
                      .arg(QDir::toNativeSeparators(m_process.program()), m_process.errorString())
                  + QLatin1Char('\n'));
    setState(QStringLiteral("error"));
}

void FwUpdateM7250AppletController::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Fetches the output still waiting in the process, so the search below covers the tool's last
    // words too.
    onUpdateToolReadyRead();
    if (m_phase != Phase::Unpacking)
        return;
    m_phase = Phase::Idle;
    if (storageGone()) {
        setState(QStringLiteral("connectionError"));
        return;
    }
    // Checked before the exit code, so a tool that prints this text and still ends with 0 counts
    // as failed. The text is already in the details and needs no further message.
    if (m_statusDetails.contains(QLatin1String(FailureText))) {
        setState(QStringLiteral("error"));
        return;
    }
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        appendDetails((exitStatus != QProcess::NormalExit ? tr("The unpack tool ended unexpectedly.")
                                                          : tr("The unpack tool ended with code %1.").arg(exitCode))
                      + QLatin1Char('\n'));
        setState(QStringLiteral("error"));
        return;
    }
    const QString unpacked = unpackFolder();
    // Exit code 0 does not prove that anything was unpacked. The start removed an older folder, so
    // one found now was made since.
    if (!Tamvorin::FileHelper::directoryExists(unpacked)) {
        setState(QStringLiteral("error"));
        return;
    }
    // The text is only shown; the copy goes ahead whatever it says.
    const QString info = Tamvorin::FileHelper::readTextFile(unpacked + QStringLiteral("/FW_INFO.TXT"),
                                                            QByteArrayLiteral("UTF-8"));
    appendDetails(tr("Firmware Info:") + QLatin1Char('\n') + info + QLatin1Char('\n'));
    appendDetails(tr("Copying firmware package files to device storage...") + QLatin1Char('\n'));
    m_phase = Phase::Copying;
    // copyPackage is static and gets both paths as arguments, so the pool thread touches no
    // member. The watcher reports back on the controller's own thread.
    m_copyWatcher.setFuture(QtConcurrent::run(&FwUpdateM7250AppletController::copyPackage, unpacked, m_devicePath));
}

QString FwUpdateM7250AppletController::unsafeEntry(const QString &folder)
{
    // Resolves links in the path of the folder itself, so that entries are compared with its real
    // place. It is empty when the folder does not exist, and then there is no entry to report.
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    // Not following links: a link is itself the finding.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || info.isShortcut() || info.isJunction())
            return info.absoluteFilePath();
        const QString real = info.canonicalFilePath();
        // The added slash keeps a neighbour from matching: with base /a/tmp, /a/tmp2/x begins with
        // /a/tmp but not with /a/tmp/. An entry without a real path gives an empty text and is
        // reported too.
        if (!real.startsWith(base + QLatin1Char('/')))
            return info.absoluteFilePath();
    }
    return QString();
}

// Runs on the pool thread and reports only through its return value. At most one field is filled;
// with both empty, onCopyFinished takes the copy as failed.
FwUpdateM7250AppletController::CopyOutcome FwUpdateM7250AppletController::copyPackage(const QString &unpackFolder,
                                                                                      const QString &destination)
{
    CopyOutcome outcome;
    const QString unsafe = unsafeEntry(unpackFolder);
    if (!unsafe.isEmpty()) {
        // Named relative to the unpack folder: /fw/tmp/sub/x appears as sub/x.
        outcome.refusal = tr("The firmware package holds a link or an entry outside its folder: %1")
                              .arg(QDir::toNativeSeparators(QDir(unpackFolder).relativeFilePath(unsafe)));
        // Nothing of such a package stays around.
        QDir(unpackFolder).removeRecursively();
        return outcome;
    }
    QString target = destination;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    outcome.result = Tamvorin::FileHelper::copyFolder(unpackFolder, target, true, nullptr);
    return outcome;
}

void FwUpdateM7250AppletController::onCopyFinished()
{
    if (m_phase != Phase::Copying)
        return;
    m_phase = Phase::Idle;
    const CopyOutcome outcome = m_copyWatcher.result();
    if (!outcome.refusal.isEmpty()) {
        appendDetails(outcome.refusal + QLatin1Char('\n'));
        setState(QStringLiteral("error"));
        return;
    }
    // Judged before the drive is looked at, so pulling it out right after a complete copy still
    // ends in "finishedCopy".
    if (!outcome.result.isEmpty()) {
        setState(QStringLiteral("finishedCopy"));
        return;
    }
    if (storageGone()) {
        setState(QStringLiteral("connectionError"));
        return;
    }
    appendDetails(tr("The firmware package files could not all be copied to the device storage.") + QLatin1Char('\n'));
    setState(QStringLiteral("error"));
}

// Neither kills the tool nor stops the copy; startFirmwareUpdate refuses a new run until both have
// ended.
void FwUpdateM7250AppletController::clear()
{
    // A run still going on ends unjudged: its outcome would meet a cleared page.
    m_phase = Phase::Idle;
    m_firmwareFileName.clear();
    emit firmwareFileNameChanged();
    m_devicePath.clear();
    if (m_storageConfirmationNeeded) {
        m_storageConfirmationNeeded = false;
        emit storageConfirmationNeededChanged();
    }
    setState(QStringLiteral("none"));
    m_statusDetails.clear();
    emit statusDetailsChanged();
    setFirmwarePathSuffix(QString());
}

} // namespace TamvorinUi
