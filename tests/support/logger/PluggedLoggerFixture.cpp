/*
 * Stages a logger as a temporary folder that serves as its drive, along with two listers that
 * report its serial port and that drive. Both listers share one flag with the fixture, so
 * unplugging changes their next answer while the files stay on disk. Write protection of the
 * configuration folder works by folder permissions or by a mount, and has to be lifted before the
 * temporary folder can be removed.
 */
#include "PluggedLoggerFixture.h"

#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace TamvorinTest {

PluggedLoggerFixture::PluggedLoggerFixture(const QString &serial)
    : m_root(m_dir.path() + QStringLiteral("/E/"))
    , m_plugged(std::make_shared<bool>(true))
{
    QDir().mkpath(m_root + QStringLiteral("CONFIG"));
    // The logger's own components have serials with "A30", "D10" and "D20"; the module's comes after them.
    write(QStringLiteral("MEMORY/INFO.TXT"),
          QStringLiteral("DEVICE:\tQL23\nSERIAL NR.:\tD10-0001\n\f \nMODULE\nSERIAL NR.:\t%1\n").arg(serial).toUtf8());
}

PluggedLoggerFixture::~PluggedLoggerFixture()
{
    // This runs before m_dir is destroyed, so the folder is unmounted and writable again when
    // QTemporaryDir deletes it.
    setConfigReadOnly(false);
}

Tamvorin::UsbSerialPortLister PluggedLoggerFixture::portLister() const
{
    // Capturing the shared flag instead of the fixture lets a lister outlive it and still follow
    // setPlugged().
    const std::shared_ptr<bool> plugged = m_plugged;
    return [plugged] {
        QList<Tamvorin::UsbSerialPort> ports;
        // This port is listed in both states, so an unplugged logger does not mean an empty list.
        Tamvorin::UsbSerialPort other;
        other.portName = QStringLiteral("ttyUSB0");
        other.hasVendorIdentifier = true;
        other.vendorIdentifier = 0x0403;
        ports << other;
        if (*plugged) {
            Tamvorin::UsbSerialPort logger;
            logger.portName = QStringLiteral("ttyACM0");
            logger.hasVendorIdentifier = true;
            logger.vendorIdentifier = Tamvorin::DeviceStorageDetection::loggerInterfaceVendorId;
            ports << logger;
        }
        return ports;
    };
}

std::function<QStringList()> PluggedLoggerFixture::driveLister() const
{
    const std::shared_ptr<bool> plugged = m_plugged;
    const QString root = m_root;
    return [plugged, root] { return *plugged ? QStringList{ root } : QStringList(); };
}

void PluggedLoggerFixture::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString path = m_root + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray PluggedLoggerFixture::read(const QString &relativePath) const
{
    QFile file(m_root + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList PluggedLoggerFixture::folders(const QString &relativePath) const
{
    return QDir(m_root + relativePath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, crashes, returns a non-zero code or takes longer than 10
    // seconds counts as failed.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void setTreeWritable(const QString &folder, bool writable)
{
    // The execute right stays, since without it a folder cannot be entered. Only folders are
    // changed, as their rights decide whether entries can be created or deleted.
    const QFileDevice::Permissions folderRights = QFileDevice::ReadOwner | QFileDevice::ExeOwner
            | (writable ? QFileDevice::WriteOwner : QFileDevice::Permissions());
    QStringList folders{ folder };
    // The list grows while it is walked, so an index is used rather than iterators, which an
    // append could invalidate.
    for (int i = 0; i < folders.size(); ++i) {
        const QDir dir(folders.at(i));
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << dir.filePath(sub);
    }
    for (const QString &path : folders)
        QFile::setPermissions(path, folderRights);
}

} // namespace

bool PluggedLoggerFixture::setConfigReadOnly(bool readOnly)
{
    const QString config = configPath();
    if (!readOnly) {
        // Unmounting comes first because permissions cannot be changed on a read-only mount. If it
        // fails, m_mounted stays true and the destructor tries again.
        if (m_mounted)
            m_mounted = !run(QStringLiteral("umount"), { config });
        setTreeWritable(config, true);
        return !m_mounted;
    }
    if (::geteuid() != 0) {
        setTreeWritable(config, false);
        return true;
    }
    // A plain bind mount takes over the writable state, so a second call remounts it read-only.
    m_mounted = run(QStringLiteral("mount"), { QStringLiteral("--bind"), config, config })
            && run(QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), config });
    // Undoes the bind if only the remount failed; the result is ignored, as there may be nothing
    // to unmount.
    if (!m_mounted)
        run(QStringLiteral("umount"), { config });
    return m_mounted;
}

} // namespace TamvorinTest
