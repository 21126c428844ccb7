#pragma once

// A logger drive in a temporary folder, with its "MEMORY" and "CONFIG"
// folders, and a storage detection that reports its configuration folder.
#include "core/storage/DeviceStorageDetection.h"
#include "core/storage/StorageKind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace TamvorinTest {

class LoggerConfigDrive
{
public:
    // `mountPath` is the drive's folder below the temporary folder; deep
    // paths stand for drives mounted under longer paths.
    explicit LoggerConfigDrive(const QString &mountPath = QStringLiteral("E"))
        : m_root(m_dir.path() + QLatin1Char('/') + mountPath + QLatin1Char('/'))
    {
        QDir().mkpath(m_root + QStringLiteral("MEMORY"));
        QDir().mkpath(m_root + QStringLiteral("CONFIG"));
        detection.setStorageKind(Tamvorin::StorageKind_LoggerConfiguration);
        const QString root = m_root;
        detection.setDriveLister([root] { return QStringList{ root }; });
        detection.initStoragePath();
    }

    QString root() const { return m_root; }
    QString configPath() const { return detection.storagePath(); }
    QString file(const QString &relative) const { return configPath() + QLatin1Char('/') + relative; }

    void write(const QString &relativeToRoot, const QByteArray &bytes) const
    {
        const QString path = m_root + relativeToRoot;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray read(const QString &relativeToConfig) const
    {
        QFile file(this->file(relativeToConfig));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList folders(const QString &relativeToConfig) const
    {
        return QDir(file(relativeToConfig)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    Tamvorin::DeviceStorageDetection detection;

private:
    QTemporaryDir m_dir;
    QString m_root;
};

} // namespace TamvorinTest
