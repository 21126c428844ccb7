#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A folder on a small file system of its own (tmpfs) that a test fills up to
// the last byte: what a full disk does to a save. Mounting takes the right to
// mount (root); without it isMounted() is false and the test skips. The file
// system is detached again when the folder goes, also while files on it are
// still open.
class FullDiskFolder
{
public:
    explicit FullDiskFolder(int kibibytes = 1024)
    {
        if (!m_dir.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=%1k,mode=0700").arg(kibibytes), QStringLiteral("tmpfs"), m_dir.path() });
        m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit
                    && mount.exitCode() == 0;
    }
    ~FullDiskFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), m_dir.path() });
    }
    FullDiskFolder(const FullDiskFolder &) = delete;
    FullDiskFolder &operator=(const FullDiskFolder &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes a filler file until the file system takes no further byte.
    bool fill() const
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return filler.error() == QFileDevice::ResourceError;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
