#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace Tamvorin {
class QorbsFirmwareUpdater;
}

namespace TamvorinUi {

// Controller of the sensor-module firmware update: accepts any sensor module
// but the "A30-" line, forwards the chosen image to the module's updater and
// hands the updater's progress and outcome to the page. It also knows the
// module firmware folder and the download server: the address of the server
// is one setting (FirmwareDownload/QorbsModuleServer), and the list file the
// server offers names the image to fetch; that name is checked before it
// becomes a path or an address.
class FwUpdateQorbsModuleAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QUrl firmwareDirPath READ firmwareDirPath NOTIFY onFirmwareDirPathChanged)
    // Where the list file is fetched from, and where it is kept.
    Q_PROPERTY(QUrl firmwareListUrl READ firmwareListUrl CONSTANT)
    Q_PROPERTY(QUrl localFirmwareListUrl READ localFirmwareListUrl CONSTANT)

public:
    // The name of its settings group.
    static constexpr char ControllerName[] = "FwUpdateQorbsModuleAppletController";

    enum StartCheck {
        StartAllowed = 0,
        NoFirmwareFile = 1,
        AlreadyInstalled = 2,
    };
    Q_ENUM(StartCheck)

    static constexpr char SettingsGroup[] = "FirmwareDownload";
    static constexpr char ServerKey[] = "QorbsModuleServer";
    // A placeholder until the program's download server is known.
    static constexpr char DefaultServer[] = "https://download.tamvorin.example";
    static constexpr char ServerFolder[] = "/files/96_dl_ExternalDownloads/02_dl_QORBs_R2_firmware/";
    static constexpr char ServerListFileName[] = "dl_QORBs_R2_firmware.txt";
    static constexpr char LocalListFileName[] = "QORBs_R2_firmware.txt";
    static constexpr char ImageSuffix[] = ".ota_bin_signed";
    // The server's image names carry a prefix that the local copy drops.
    static constexpr int ServerPrefixLength = 3;
    static constexpr int MaximumListFileSize = 4096;

    explicit FwUpdateQorbsModuleAppletController(QObject *parent = nullptr);
    ~FwUpdateQorbsModuleAppletController() override;

    QUrl firmwareDirPath() const { return m_firmwareDirPath; }
    QUrl firmwareListUrl() const;
    QUrl localFirmwareListUrl() const;

    bool isCompatibleDevice() override;

    // The server's address from the setting, else the placeholder; no slash at the end.
    static QString downloadServer();
    // The image name a list file holds: its text without surrounding blanks
    // and line ends, when it is one plain file name ending in the image suffix
    // that keeps a name after the server prefix; else empty with the reason.
    static QString imageNameFromList(const QByteArray &content, QString *error = nullptr);
    // "qorbs_1_10_000.ota_bin_signed" -> "1.10": the text between "qorbs_"
    // and "_000" with its first "_" as ".". Empty when either is missing.
    static QString versionOfImage(const QString &imagePathOrUrl);
    // Whether a start may go ahead: a file must be chosen, and its version
    // must differ from the first four characters of the module's revision.
    static StartCheck checkStart(const QString &currentFirmwareVersion, const QString &targetFirmwarePath);

    Q_INVOKABLE int startCheck(const QString &currentFirmwareVersion, const QString &targetFirmwarePath) const
    {
        return checkStart(currentFirmwareVersion, targetFirmwarePath);
    }
    // {valid, serverName, localName, imageUrl, localPath, localUrl, error} of
    // the downloaded list file.
    Q_INVOKABLE QVariantMap firmwareListEntry(const QUrl &listFile) const;
    // The whole text of a local file as UTF-8 (empty when it cannot be read).
    Q_INVOKABLE QString readFirmwareFilenameFromFile(const QUrl &fileName) const;

signals:
    void onFirmwareDirPathChanged(QUrl firmwareDirPath);
    void currentFirmwareVersionChanged(QVariant qorbsSerial, QVariant firmwareVersion);
    void dataTransferProgressChanged(QVariant progressValue, QVariant updateState);

public slots:
    // Follows the module while the applet is shown and compatible: its
    // updater's reports reach the page once, whatever the number of calls.
    void onWaitConnected(bool isConnected);
    // A file URL or a plain path.
    void startQorbsFirmwareUpdate(QVariant firmwareString);
    void onDataTransferProgressChanged(float progress, QString state);

private:
    QUrl m_firmwareDirPath;
    QPointer<Tamvorin::QorbsFirmwareUpdater> m_connectedUpdater;
};

} // namespace TamvorinUi
