#pragma once

#include "FlashToolOutput.h"

#include "core/storage/UsbSerialPortLister.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace TamvorinUi {

// Flashes the firmware of instruments built around an ESP32 over USB: finds
// the instrument among the serial ports by its USB identifiers and serial
// number (which also give the baud rate and the folder of its images), runs
// the external flashing tool on the chosen image and turns the tool's output
// into a progress, a log and a state text for the pages:
// "none", "connected", "firmwareSelected", "running", "finished", "error",
// "connectionError".
//
// A run is judged once, when the tool has ended: "finished" needs the tool's
// verification line and exit code 0; its fatal connect text gives
// "connectionError"; anything else (a failed write, a crash, a tool that
// cannot start) gives "error".
class FwUpdateEsp32BasedDevicesAppletController : public AppletControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString statusDetails READ statusDetails NOTIFY statusDetailsChanged)
    Q_PROPERTY(QUrl firmwareDirPath READ firmwareDirPath WRITE setFirmwareDirPath NOTIFY firmwareDirPathChanged)
    Q_PROPERTY(QString firmwareFileName READ firmwareFileName NOTIFY firmwareFileNameChanged)
    Q_PROPERTY(QString qorbsInterfaceName READ qorbsInterfaceName WRITE setQorbsInterfaceName NOTIFY
                   qorbsInterfaceNameChanged)
    Q_PROPERTY(QString firmwarePathSuffix READ firmwarePathSuffix WRITE setFirmwarePathSuffix NOTIFY
                   firmwarePathSuffixChanged)

public:
    // The name of its settings group.
    static constexpr char ControllerName[] = "FwUpdateEsp32BasedDevicesAppletController";

    static constexpr char SettingsGroup[] = "FwUpdateEsp32BasedDevicesAppletController";
    static constexpr char ToolsFolder[] = "FwUpdateEsp32BasedDevicesTools";
#ifdef Q_OS_WIN
    static constexpr char DefaultTool[] = "FwUpdateEsp32BasedDevicesTools/esptool.exe";
#else
    static constexpr char DefaultTool[] = "FwUpdateEsp32BasedDevicesTools/esptool";
#endif
    static constexpr char DefaultBaudRate[] = "230400";
    // Progress once the written data are verified (100 for writing, 10 for verifying).
    static constexpr int VerifiedProgress = 110;

    explicit FwUpdateEsp32BasedDevicesAppletController(QObject *parent = nullptr);
    ~FwUpdateEsp32BasedDevicesAppletController() override;

    QString state() const { return m_state; }
    int progress() const { return m_progress; }
    QString statusDetails() const { return m_statusDetails; }
    QUrl firmwareDirPath() const { return m_firmwareDirPath; }
    QString firmwareFileName() const { return m_firmwareFileName; }
    QString qorbsInterfaceName() const { return m_qorbsInterfaceName; }
    QString firmwarePathSuffix() const { return m_firmwarePathSuffix; }

    // The port as the system lists it, and the device path the tool opens.
    QString portName() const { return m_portName; }
    QString portLocation() const { return m_portLocation; }
    QString baudRate() const { return m_baudRate; }
    // The flashing tool (setting toolPath of the group), its working folder
    // and the arguments of the next run.
    QString toolPath() const;
    QString toolsFolder() const;
    QStringList toolArguments() const;

    // Takes a piece of the tool's output as it arrived (what onUpdateToolReadyRead reads).
    void readToolOutput(const QByteArray &chunk);

    // The ports to search; without a lister the system's ports.
    void setPortLister(Tamvorin::UsbSerialPortLister lister);

    void setFirmwareDirPath(const QUrl &url);
    void setQorbsInterfaceName(const QString &name);
    void setFirmwarePathSuffix(const QString &suffix);

    // Looks for the instrument; true when a port was taken.
    Q_INVOKABLE bool checkSerialPort();
    Q_INVOKABLE void setFirmwareFilePath(const QUrl &fileUrl);
    Q_INVOKABLE void startFirmwareUpdate();
    // The whole text of a small local file as UTF-8 (empty when it cannot be read).
    Q_INVOKABLE QString readFirmwareFilenameFromFile(const QUrl &fileName) const;
    // The checked download: the address of a file of the download server.
    Q_INVOKABLE QUrl downloadUrl(const QString &serverPath) const;
    // {valid, serverName, localName, imageUrl, localPath, localUrl, error} of a
    // downloaded list file whose image lies in `serverFolder` and lands in
    // the current firmware folder.
    Q_INVOKABLE QVariantMap firmwareListEntry(const QUrl &listFile, const QString &serverFolder) const;
    Q_INVOKABLE void clear();

signals:
    void stateChanged(QString state);
    void progressChanged(int progress);
    void statusDetailsChanged(QString statusDetails);
    void firmwareDirPathChanged(QUrl firmwareDirPath);
    void firmwareFileNameChanged(QString firmwareFileName);
    void qorbsInterfaceNameChanged();
    void firmwarePathSuffixChanged();

public slots:
    void onUpdateToolReadyRead();
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessErrorOccurred(QProcess::ProcessError error);

private:
    void setState(const QString &state);
    void setProgress(int progress);
    void appendDetails(const QString &text);
    void takeOutput(const FlashToolOutput::Lines &lines);
    void applyInstrument(const QString &baudRate, const QString &interfaceName, const QString &suffix);

    QProcess m_process;
    QString m_firmwareFileName;
    QString m_portName;
    QString m_portLocation;
    QString m_baudRate;
    QString m_state;
    int m_progress = 0;
    FlashToolOutput m_output;
    QString m_statusDetails;
    QUrl m_firmwareDirPath;
    QString m_qorbsInterfaceName;
    QString m_firmwarePathSuffix;
    Tamvorin::UsbSerialPortLister m_portLister;
    // True from the start of the tool until its run was judged.
    bool m_runActive = false;
};

} // namespace TamvorinUi
