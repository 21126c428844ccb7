/*
 * Links the page with the current sensor module: a change of compatibility or visibility leads to
 * onWaitConnected, which subscribes to the module's updater and announces serial number and
 * revision; progress then flows back as QVariant values. The module is asked for anew at each
 * call, and only the firmware folder and the subscribed updater are remembered.
 * startQorbsFirmwareUpdate does not call checkStart, so a caller that wants its verdict must ask
 * before starting.
 */
#include "FwUpdateQorbsModuleAppletController.h"

#include "applets/settings/fwupdatecommon/FirmwareFiles.h"

#include "core/database/FileHelper.h"
#include "core/device/DeviceQorbs.h"
#include "core/device/QorbsFirmwareUpdater.h"

#include <QCoreApplication>

namespace TamvorinUi {

namespace {
// localFirmwareListUrl and firmwareListEntry ask for this folder at each call, while the
// constructor keeps its answer in m_firmwareDirPath.
QString moduleFirmwareFolder()
{
    const QString folder = Tamvorin::FileHelper::moduleFirmwarePath();
    if (!folder.isEmpty())
        return folder;
    // Before the application data were laid out: the same place.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/FwUpdateQorbsModuleFirmware/firmware");
}
} // namespace

FwUpdateQorbsModuleAppletController::FwUpdateQorbsModuleAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_firmwareDirPath(QUrl::fromLocalFile(moduleFirmwareFolder()))
{
    setObjectName(QLatin1String(ControllerName));
    // Both signals pass their new value as isConnected. The slot tests compatibility and
    // visibility itself, so it does not matter which of them turns true first.
    connect(this, &AppletControllerBase::isCompatibleChanged, this,
            &FwUpdateQorbsModuleAppletController::onWaitConnected);
    connect(this, &AppletControllerBase::isVisibleChanged, this,
            &FwUpdateQorbsModuleAppletController::onWaitConnected);
}

FwUpdateQorbsModuleAppletController::~FwUpdateQorbsModuleAppletController() = default;

QString FwUpdateQorbsModuleAppletController::downloadServer()
{
    return FirmwareFiles::downloadServer();
}

QUrl FwUpdateQorbsModuleAppletController::firmwareListUrl() const
{
    // ServerFolder begins and ends with a slash and the server address has none at its end, so the
    // three parts join without a doubled one.
    return QUrl(downloadServer() + QLatin1String(ServerFolder) + QLatin1String(ServerListFileName));
}

QUrl FwUpdateQorbsModuleAppletController::localFirmwareListUrl() const
{
    return QUrl::fromLocalFile(moduleFirmwareFolder() + QLatin1Char('/') + QLatin1String(LocalListFileName));
}

bool FwUpdateQorbsModuleAppletController::isCompatibleDevice()
{
    // The "A30-" modules take their firmware another way.
    if (Tamvorin::Device *device = currentDevice()) {
        // Without a current device the prefix is not tested and the base class decides alone.
        if (device->serialNumber().startsWith(QLatin1String("A30-")))
            return false;
    }
    return AppletControllerQorbs::isCompatibleDevice();
}

QString FwUpdateQorbsModuleAppletController::imageNameFromList(const QByteArray &content, QString *error)
{
    return FirmwareFiles::imageNameFromList(content, QLatin1String(ImageSuffix), error);
}

QString FwUpdateQorbsModuleAppletController::versionOfImage(const QString &imagePathOrUrl)
{
    const int marker = imagePathOrUrl.indexOf(QLatin1String("qorbs_"));
    if (marker < 0)
        return QString();
    // 6 is the length of "qorbs_". For "qorbs_1_10_000.ota_bin_signed" marker is 0, begin 6 and
    // end 10, which cuts out "1_10".
    const int begin = marker + 6;
    const int end = imagePathOrUrl.indexOf(QLatin1String("_000"), begin);
    if (end < 0)
        return QString();
    QString version = imagePathOrUrl.mid(begin, end - begin);
    // Only the first underscore is replaced: "1_10" becomes "1.10", and "1_10_2" would become
    // "1.10_2".
    const int separator = version.indexOf(QLatin1Char('_'));
    if (separator >= 0)
        version[separator] = QLatin1Char('.');
    return version;
}

FwUpdateQorbsModuleAppletController::StartCheck
FwUpdateQorbsModuleAppletController::checkStart(const QString &currentFirmwareVersion,
                                                const QString &targetFirmwarePath)
{
    // Without a file there is nothing to compare, and nothing to send.
    if (targetFirmwarePath.trimmed().isEmpty())
        return NoFirmwareFile;
    // Revision "1.10.3" is cut to "1.10" and equals the version of
    // "qorbs_1_10_000.ota_bin_signed", so the answer is AlreadyInstalled. A file name without a
    // recognisable version gives an empty text, which differs from any non-empty revision and lets
    // the start go ahead.
    if (currentFirmwareVersion.left(4) == versionOfImage(targetFirmwarePath))
        return AlreadyInstalled;
    return StartAllowed;
}

QVariantMap FwUpdateQorbsModuleAppletController::firmwareListEntry(const QUrl &listFile) const
{
    return FirmwareFiles::listEntry(listFile, QLatin1String(ImageSuffix), QLatin1String(ServerFolder),
                                    moduleFirmwareFolder());
}

QString FwUpdateQorbsModuleAppletController::readFirmwareFilenameFromFile(const QUrl &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(fileName.toLocalFile(), QByteArrayLiteral("UTF-8"));
}

void FwUpdateQorbsModuleAppletController::onWaitConnected(bool isConnected)
{
    // When a condition is missing the call ends here and an existing subscription stays in place.
    if (!isCompatible() || !isVisible() || !isConnected)
        return;
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module)
        return;
    Tamvorin::QorbsFirmwareUpdater *updater = module->firmwareUpdater();
    // One delivery per report: the updater of another module is let go.
    if (m_connectedUpdater != updater) {
        // Null for signal and slot removes every connection from the old updater to this
        // controller. The QPointer turns null when that updater is destroyed, so a deleted one is
        // not touched.
        if (m_connectedUpdater)
            disconnect(m_connectedUpdater, nullptr, this, nullptr);
        m_connectedUpdater = updater;
        connect(updater, &Tamvorin::QorbsFirmwareUpdater::dataTransferProgressChanged, this,
                &FwUpdateQorbsModuleAppletController::onDataTransferProgressChanged, Qt::UniqueConnection);
    }
    // Sent even when the updater is the same, so the page gets the present revision again at each
    // pass.
    emit currentFirmwareVersionChanged(QVariant(module->serialNumber()), QVariant(module->firmwareRevision()));
}

void FwUpdateQorbsModuleAppletController::startQorbsFirmwareUpdate(QVariant firmwareString)
{
    if (!isCompatible() || !isConnected())
        return;
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module)
        return;
    // A plain path such as "/fw/a.ota_bin_signed" has no file scheme, so toLocalFile gives an
    // empty text and the string is passed on as it came.
    const QString localPath = firmwareString.toUrl().toLocalFile();
    module->startFirmwareUpdate(!localPath.isEmpty() ? localPath : firmwareString.toString());
}

void FwUpdateQorbsModuleAppletController::onDataTransferProgressChanged(float progress, QString state)
{
    emit dataTransferProgressChanged(QVariant(progress), QVariant(state));
}

} // namespace TamvorinUi
