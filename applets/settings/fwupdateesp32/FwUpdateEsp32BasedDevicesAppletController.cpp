/*
 * Leads a firmware update from the port search to the verdict. checkSerialPort picks the port and
 * its settings, setFirmwareFilePath records the image, and startFirmwareUpdate needs both before
 * it starts the tool. The tool's output passes through m_output into takeOutput, which moves the
 * progress and extends the log. onProcessFinished searches that log for its verdict, so the log is
 * more than display text. m_runActive marks a run that still awaits its verdict; a failed start,
 * the end of the tool or clear() takes it back.
 */
#include "FwUpdateEsp32BasedDevicesAppletController.h"

#include "applets/settings/fwupdatecommon/FirmwareFiles.h"
#include "core/database/FileHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace TamvorinUi {

namespace {
constexpr quint16 EspressifVendorId = 0x303A;
constexpr quint16 OpenHardwareVendorId = 0x1209;
constexpr quint16 DorvantixBleProductId = 0x7250;
constexpr quint16 M2150ProductId = 0x1001;
constexpr quint16 EspressifDevkitProductId = 0x0002;

QString toolsFolderPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(FwUpdateEsp32BasedDevicesAppletController::ToolsFolder);
}

QUrl firmwareFolderUrl(const QString &suffix)
{
    return QUrl::fromLocalFile(toolsFolderPath() + QStringLiteral("/firmware") + suffix);
}

// The last two characters of a serial number as a number; 0 when they are none.
int serialNumberTail(const QString &serialNumber)
{
    bool ok = false;
    // "32" gives 32, while "A7" fails as a whole and gives 0, which stays below the limit of 32
    // that checkSerialPort asks for.
    const int value = serialNumber.right(2).toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

FwUpdateEsp32BasedDevicesAppletController::FwUpdateEsp32BasedDevicesAppletController(QObject *parent)
    : AppletControllerBase(false, parent)
    , m_baudRate(QLatin1String(DefaultBaudRate))
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleSelectableDevice(Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB);
    // With both streams merged, the texts that decide the verdict are found whichever stream the
    // tool writes them to.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    setFirmwareDirPath(firmwareFolderUrl(QString()));

    connect(&m_process, &QProcess::readyRead, this, &FwUpdateEsp32BasedDevicesAppletController::onUpdateToolReadyRead);
    connect(&m_process, &QProcess::finished, this, &FwUpdateEsp32BasedDevicesAppletController::onProcessFinished);
    connect(&m_process, &QProcess::errorOccurred, this,
            &FwUpdateEsp32BasedDevicesAppletController::onProcessErrorOccurred);
    // The state is an empty string until here; checkSerialPort moves on to "connected" only from
    // "none".
    clear();
}

FwUpdateEsp32BasedDevicesAppletController::~FwUpdateEsp32BasedDevicesAppletController()
{
    // The program ends during a run: the tool goes with it, unjudged.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        // Waiting can emit the process signals from inside the call; the disconnect above keeps
        // them away from this object while it is being destroyed.
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString FwUpdateEsp32BasedDevicesAppletController::toolPath() const
{
    return FirmwareFiles::toolPath(QLatin1String(SettingsGroup), QLatin1String(DefaultTool));
}

QString FwUpdateEsp32BasedDevicesAppletController::toolsFolder() const
{
    return toolsFolderPath();
}

QStringList FwUpdateEsp32BasedDevicesAppletController::toolArguments() const
{
    // The port name stands in when the lister gave no device path. Each item is an argument of its
    // own, so a path with blanks needs no quotes. The image is written from flash offset 0, so it
    // must be one that begins there.
    return { QStringLiteral("-p"), m_portLocation.isEmpty() ? m_portName : m_portLocation,
             QStringLiteral("-b"), m_baudRate,
             QStringLiteral("--connect-attempts"), QStringLiteral("1"),
             QStringLiteral("write_flash"), QStringLiteral("0x0"), m_firmwareFileName };
}

void FwUpdateEsp32BasedDevicesAppletController::setPortLister(Tamvorin::UsbSerialPortLister lister)
{
    m_portLister = std::move(lister);
}

void FwUpdateEsp32BasedDevicesAppletController::setState(const QString &state)
{
    // The signal goes out even when the state stays the same, as when a second file is chosen, so
    // receivers must bear repeats.
    m_state = state;
    emit stateChanged(m_state);
}

void FwUpdateEsp32BasedDevicesAppletController::setProgress(int progress)
{
    m_progress = progress;
    emit progressChanged(m_progress);
}

void FwUpdateEsp32BasedDevicesAppletController::appendDetails(const QString &text)
{
    if (text.isEmpty())
        return;
    m_statusDetails += text;
    emit statusDetailsChanged(m_statusDetails);
}

void FwUpdateEsp32BasedDevicesAppletController::setFirmwareDirPath(const QUrl &url)
{
    if (url == m_firmwareDirPath)
        return;
    m_firmwareDirPath = url;
    // A URL that is not local gives an empty folder, and nothing is created. The folder is made
    // before the signal, so a receiver that lists it finds it there.
    const QString folder = url.toLocalFile();
    if (!folder.isEmpty() && !Tamvorin::FileHelper::directoryExists(folder))
        QDir().mkpath(folder); // a folder that cannot be made leaves the list empty
    emit firmwareDirPathChanged(m_firmwareDirPath);
}

void FwUpdateEsp32BasedDevicesAppletController::setQorbsInterfaceName(const QString &name)
{
    if (name == m_qorbsInterfaceName)
        return;
    m_qorbsInterfaceName = name;
    emit qorbsInterfaceNameChanged();
}

void FwUpdateEsp32BasedDevicesAppletController::setFirmwarePathSuffix(const QString &suffix)
{
    if (suffix == m_firmwarePathSuffix)
        return;
    m_firmwarePathSuffix = suffix;
    emit firmwarePathSuffixChanged();
}

void FwUpdateEsp32BasedDevicesAppletController::applyInstrument(const QString &baudRate, const QString &interfaceName,
                                                                const QString &suffix)
{
    m_baudRate = baudRate;
    setQorbsInterfaceName(interfaceName);
    setFirmwarePathSuffix(suffix);
    // "_m2150" leads to the folder "firmware_m2150". This replaces a folder set from outside.
    setFirmwareDirPath(firmwareFolderUrl(suffix));
}

bool FwUpdateEsp32BasedDevicesAppletController::checkSerialPort()
{
    // The last port is forgotten first, so an instrument unplugged since then leaves the name
    // empty and the search ends in "none".
    m_portName.clear();
    m_portLocation.clear();
    const QList<Tamvorin::UsbSerialPort> ports = m_portLister ? m_portLister() : Tamvorin::systemUsbSerialPorts();
    for (const Tamvorin::UsbSerialPort &port : ports) {
        if (!port.hasVendorIdentifier)
            continue;
        // A missing product number becomes 0, which equals none of the known products; the vendor
        // test below can still take the port.
        const quint16 product = port.hasProductIdentifier ? port.productIdentifier : 0;
        auto take = [this, &port]() {
            m_portName = port.portName;
            m_portLocation = port.systemLocation;
        };
        if (port.vendorIdentifier == OpenHardwareVendorId) {
            // Every instrument of this vendor is taken; its serial number
            // tells the interface of a sensor-system device.
            take();
            // A serial number such as "D20-0032" selects the QL23 Logger. "D20-0031" meets none of
            // the tests: its port is taken, but baud rate, interface name and folder stay as they
            // are.
            const QString serial = port.serialNumber;
            if (product == DorvantixBleProductId)
                applyInstrument(QStringLiteral("460800"), QString(), QStringLiteral("_dorvantix_v1_ble"));
            else if (serial.startsWith(QLatin1String("D20")) && serialNumberTail(serial) >= 32)
                applyInstrument(QStringLiteral("115200"), QStringLiteral("QL23 Logger"), QStringLiteral("_qorbs_device"));
            else if (serial.startsWith(QLatin1String("D10")))
                applyInstrument(QStringLiteral("115200"), QStringLiteral("QL13 Basic"), QStringLiteral("_qorbs_device"));
            // Later ports are not looked at, so with two instruments plugged in the order of the
            // list decides.
            break;
        }
        if (port.vendorIdentifier == EspressifVendorId) {
            // The first Espressif port decides, also when it is no instrument of ours.
            if (product == M2150ProductId) {
                take();
                applyInstrument(QStringLiteral("460800"), QString(), QStringLiteral("_m2150"));
            } else if (product == EspressifDevkitProductId) {
                take();
                // The empty suffix gives the plain "firmware" folder, the one the constructor
                // sets.
                applyInstrument(QStringLiteral("460800"), QString(), QString());
            }
            break;
        }
    }
    if (m_portName.isEmpty()) {
        setState(QStringLiteral("none"));
        return false;
    }
    // Only "none" is left here, so a repeated search that finds the port does not overwrite
    // "running", "finished" or "error". A file chosen earlier leads straight to
    // "firmwareSelected".
    if (m_state == QLatin1String("none"))
        setState(m_firmwareFileName.isEmpty() ? QStringLiteral("connected") : QStringLiteral("firmwareSelected"));
    return true;
}

void FwUpdateEsp32BasedDevicesAppletController::setFirmwareFilePath(const QUrl &fileUrl)
{
    m_firmwareFileName = FirmwareFiles::localPathOf(fileUrl);
    // The file itself is tested at the start of the run, since it can change until then. An empty
    // path leaves the state alone but is still announced.
    if (!m_firmwareFileName.isEmpty())
        setState(QStringLiteral("firmwareSelected"));
    emit firmwareFileNameChanged(m_firmwareFileName);
}

void FwUpdateEsp32BasedDevicesAppletController::startFirmwareUpdate()
{
    if (m_process.state() != QProcess::NotRunning) {
        // One tool at a time on one port; the running one is left alone.
        appendDetails(tr("A firmware update is still running.") + QLatin1Char('\n'));
        return;
    }
    setProgress(0);
    // The verdict searches this text, so a verification line left from an earlier run would count
    // for the new one.
    m_statusDetails.clear();
    emit statusDetailsChanged(m_statusDetails);
    setState(QStringLiteral("running"));
    // Half a line from an earlier run would otherwise be joined to the first line of this one.
    m_output.reset();

    if (m_portName.isEmpty() || m_firmwareFileName.isEmpty()) {
        setState(QStringLiteral("error"));
        return;
    }
    const QString unusable = FirmwareFiles::unusableFileReason(m_firmwareFileName);
    if (!unusable.isEmpty()) {
        appendDetails(unusable + QLatin1Char('\n'));
        setState(QStringLiteral("error"));
        return;
    }
    const QString program = toolPath();
    const QString folder = toolsFolder();
    // A process cannot start in a folder that does not exist, so the tool's own folder serves when
    // the tools folder is missing.
    m_process.setWorkingDirectory(QFileInfo(folder).isDir() ? folder : QFileInfo(program).absolutePath());
    // Set before start(), which can report FailedToStart from inside the call;
    // onProcessErrorOccurred would ignore that with the flag still false, and the state would stay
    // "running".
    m_runActive = true;
    m_process.start(program, toolArguments(), QIODevice::ReadOnly);
}

void FwUpdateEsp32BasedDevicesAppletController::takeOutput(const FlashToolOutput::Lines &lines)
{
    // -1 means that no progress line was completed, and the old value stays. Verification comes
    // second so that it wins: a chunk with both "(100 %)" and the hash line ends at 110.
    if (lines.progress >= 0)
        setProgress(lines.progress);
    if (lines.verified)
        setProgress(VerifiedProgress);
    appendDetails(lines.text);
}

void FwUpdateEsp32BasedDevicesAppletController::readToolOutput(const QByteArray &chunk)
{
    takeOutput(m_output.feed(chunk));
}

void FwUpdateEsp32BasedDevicesAppletController::onUpdateToolReadyRead()
{
    readToolOutput(m_process.readAll());
}

void FwUpdateEsp32BasedDevicesAppletController::onProcessErrorOccurred(QProcess::ProcessError error)
{
    // A crash, a time-out or a broken pipe is followed by finished, which judges the run.
    if (error != QProcess::FailedToStart || !m_runActive)
        return;
    // QProcess sends no finished signal for a program that did not start, so the run is closed
    // here.
    m_runActive = false;
    appendDetails(tr("The flashing tool %1 cannot be started: %2")
                      .arg(QDir::toNativeSeparators(m_process.program()), m_process.errorString())
                  + QLatin1Char('\n'));
    setState(QStringLiteral("error"));
}

void FwUpdateEsp32BasedDevicesAppletController::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The remaining bytes must be fed before finish() closes the last line. Otherwise a
    // verification line that came last, or without a line end, would be missing from the log
    // searched below.
    takeOutput(m_output.feed(m_process.readAll()));
    takeOutput(m_output.finish());
    if (!m_runActive)
        return;
    m_runActive = false;
    // Tested before the exit code so that this text wins: code 2 gives "connectionError" with it
    // and "error" without it.
    if (m_statusDetails.contains(QLatin1String(FlashToolOutput::ConnectFailedText))) {
        setState(QStringLiteral("connectionError"));
        return;
    }
    // Exit code 0 is not enough: without the verification line the run falls through to "error",
    // with no text added.
    const bool verified = m_statusDetails.contains(QLatin1String(FlashToolOutput::VerifiedText));
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && verified) {
        setState(QStringLiteral("finished"));
        return;
    }
    // The exit code means something only after a normal exit, so a crash is sorted out first.
    if (exitStatus != QProcess::NormalExit)
        appendDetails(tr("The flashing tool ended unexpectedly.") + QLatin1Char('\n'));
    else if (exitCode != 0)
        appendDetails(tr("The flashing tool ended with code %1.").arg(exitCode) + QLatin1Char('\n'));
    setState(QStringLiteral("error"));
}

QString FwUpdateEsp32BasedDevicesAppletController::readFirmwareFilenameFromFile(const QUrl &fileName) const
{
    return Tamvorin::FileHelper::readTextFile(FirmwareFiles::localPathOf(fileName), QByteArrayLiteral("UTF-8"));
}

QUrl FwUpdateEsp32BasedDevicesAppletController::downloadUrl(const QString &serverPath) const
{
    // The server address has no slash at its end, so serverPath must begin with one.
    return QUrl(FirmwareFiles::downloadServer() + serverPath);
}

QVariantMap FwUpdateEsp32BasedDevicesAppletController::firmwareListEntry(const QUrl &listFile,
                                                                        const QString &serverFolder) const
{
    // The target is the current folder, so the instrument should be found first: after an M2150
    // the image lands in "firmware_m2150".
    return FirmwareFiles::listEntry(listFile, QStringLiteral(".bin"), serverFolder, m_firmwareDirPath.toLocalFile());
}

// The tool itself is not stopped, and startFirmwareUpdate keeps refusing until it has ended.
void FwUpdateEsp32BasedDevicesAppletController::clear()
{
    // A run still going on ends unjudged: its outcome would meet a cleared page.
    m_runActive = false;
    m_firmwareFileName.clear();
    emit firmwareFileNameChanged(m_firmwareFileName);
    m_portName.clear();
    m_portLocation.clear();
    setState(QStringLiteral("none"));
    setProgress(0);
    m_statusDetails.clear();
    emit statusDetailsChanged(m_statusDetails);
    setQorbsInterfaceName(QString());
    setFirmwarePathSuffix(QString());
}

} // namespace TamvorinUi
