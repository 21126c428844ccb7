#pragma once

#include "core/storage/DeviceStorageDetection.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include <QFutureWatcher>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace TamvorinUi {

// Brings a firmware package (a ZIP file) onto the storage of an instrument of
// the M7250 family, which installs it at its next start: finds the
// instrument's drive, unpacks the package with the external unpack tool into
// a temporary folder, shows its "FW_INFO.TXT" and copies the unpacked files
// onto the drive in the global thread pool. The pages follow the state text:
// "none", "connected", "firmwareSelected", "running", "finishedCopy",
// "error", "connectionError".
//
// A drive that holds no "MEMORY" folder (an empty stick looks like a fresh
// instrument) is used only after the user confirmed it. A run is judged once,
// when the tool has ended (exit code 0, no failure text, an unpack folder);
// an unpacked link, or an entry that lies outside the unpack folder, stops
// the update before anything is copied.
class FwUpdateM7250AppletController : public AppletControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QUrl firmwareDirPath READ firmwareDirPath WRITE setFirmwareDirPath NOTIFY firmwareDirPathChanged)
    Q_PROPERTY(QString firmwareFileName READ firmwareFileName NOTIFY firmwareFileNameChanged)
    Q_PROPERTY(QString firmwarePathSuffix READ firmwarePathSuffix WRITE setFirmwarePathSuffix NOTIFY
                   firmwarePathSuffixChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString devicePath READ devicePath WRITE setDevicePath NOTIFY devicePathChanged)
    Q_PROPERTY(QString statusDetails READ statusDetails NOTIFY statusDetailsChanged)
    // True while the found drive holds no "MEMORY" folder and the user has
    // not yet confirmed it as the instrument's storage.
    Q_PROPERTY(bool storageConfirmationNeeded READ storageConfirmationNeeded NOTIFY storageConfirmationNeededChanged)

public:
    // The name of its settings group.
    static constexpr char ControllerName[] = "FwUpdateM7250AppletController";

    static constexpr char SettingsGroup[] = "FwUpdateM7250AppletController";
    static constexpr char ToolsFolder[] = "FwUpdateM7250Tools";
#ifdef Q_OS_WIN
    static constexpr char DefaultTool[] = "FwUpdateM7250Tools/zipjs.bat";
#else
    static constexpr char DefaultTool[] = "FwUpdateM7250Tools/zipjs";
#endif
    static constexpr char FailureText[] = "Either the target does not exist or is not a correct type";

    explicit FwUpdateM7250AppletController(QObject *parent = nullptr);
    ~FwUpdateM7250AppletController() override;

    QUrl firmwareDirPath() const { return m_firmwareDirPath; }
    QString firmwareFileName() const { return m_firmwareFileName; }
    QString firmwarePathSuffix() const { return m_firmwarePathSuffix; }
    QString state() const { return m_state; }
    QString devicePath() const { return m_devicePath; }
    QString statusDetails() const { return m_statusDetails; }
    bool storageConfirmationNeeded() const { return m_storageConfirmationNeeded; }

    // The unpack tool (setting toolPath of the group), its working folder,
    // the unpack folder and the arguments of the next run.
    QString toolPath() const;
    QString toolsFolder() const;
    QString unpackFolder() const;
    QStringList toolArguments() const;

    // The drive search; tests give it their folders as drives.
    Tamvorin::DeviceStorageDetection &storageDetection() { return m_storageDetection; }

    // The first link, or entry whose real place is outside `folder`, below
    // it; empty when there is none.
    static QString unsafeEntry(const QString &folder);

    // The user picked the storage: a folder URL (or a plain path).
    void setDevicePath(const QString &text);
    void setFirmwareDirPath(const QUrl &url);
    void setFirmwarePathSuffix(const QString &suffix);

    Q_INVOKABLE void checkDeviceUpdatePath();
    Q_INVOKABLE void startFirmwareUpdate();
    Q_INVOKABLE void setFirmwareFilePath(const QUrl &fileUrl);
    Q_INVOKABLE QString readFirmwareFilenameFromFile(const QUrl &fileName) const;
    // The user confirmed a drive without "MEMORY" as the instrument's storage.
    Q_INVOKABLE void confirmDevicePath();
    // The checked download (see FwUpdateEsp32BasedDevicesAppletController).
    Q_INVOKABLE QUrl downloadUrl(const QString &serverPath) const;
    Q_INVOKABLE QVariantMap firmwareListEntry(const QUrl &listFile, const QString &serverFolder) const;
    Q_INVOKABLE void clear();

signals:
    void firmwareDirPathChanged();
    void firmwareFileNameChanged();
    void firmwarePathSuffixChanged();
    void stateChanged();
    void devicePathChanged();
    void statusDetailsChanged();
    void storageConfirmationNeededChanged();

public slots:
    void onStoragePathChanged(const QString &path);

protected slots:
    void onUpdateToolReadyRead();
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessErrorOccurred(QProcess::ProcessError error);
    void onCopyFinished();

private:
    struct CopyOutcome
    {
        QString result;  // copyFolder's text; empty when nothing (or not all) was copied
        QString refusal; // why the unpacked package was not copied
    };
    enum class Phase { Idle, Unpacking, Copying };

    static CopyOutcome copyPackage(const QString &unpackFolder, const QString &destination);
    void takeDevicePath(const QString &path, bool confirmed);
    void setState(const QString &state);
    void appendDetails(const QString &text);
    bool storageGone() const;

    Tamvorin::DeviceStorageDetection m_storageDetection;
    QProcess m_process;
    QUrl m_firmwareDirPath;
    QString m_firmwarePathSuffix;
    QString m_firmwareFileName;
    QString m_devicePath;
    QString m_state;
    QString m_statusDetails;
    QFutureWatcher<CopyOutcome> m_copyWatcher;
    bool m_storageConfirmationNeeded = false;
    Phase m_phase = Phase::Idle;
};

} // namespace TamvorinUi
