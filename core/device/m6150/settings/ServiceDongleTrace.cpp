/*
 * Appends timestamped lines to a trace file and moves the file aside when the next line would
 * exceed the size limit. The path is worked out anew on each call, so a folder that becomes known
 * later is picked up.
 */
#include "ServiceDongleTrace.h"

#include "core/database/FileHelper.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Tamvorin {

ServiceDongleTrace::ServiceDongleTrace(const QString &filePath, qint64 sizeLimit)
    : m_filePath(filePath)
    , m_sizeLimit(sizeLimit)
{
}

QString ServiceDongleTrace::filePath() const
{
    if (!m_filePath.isEmpty())
        return m_filePath;
    const QString folder = FileHelper::appDataPath();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/temp.txt");
}

QString ServiceDongleTrace::previousFilePath() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    // Only the last suffix is split off: "a.b.txt" becomes "a.b.previous.txt".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".previous.")
        + info.suffix();
}

void ServiceDongleTrace::append(const QString &text)
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::TextDate) + text + QLatin1Char('\n');
    const QFileInfo info(path);
    // Counts UTF-8 bytes, not characters. A file that would end exactly at the limit is still
    // extended.
    if (info.exists() && info.size() + line.toUtf8().size() > m_sizeLimit) {
        const QString previous = previousFilePath();
        // QFile::rename does not overwrite, so the older file has to go first. If renaming fails,
        // the full file is deleted, which keeps the size bounded at the cost of its lines.
        QFile::remove(previous);
        if (!QFile::rename(path, previous))
            QFile::remove(path);
    }
    FileHelper::writeTextFile(path, line, QByteArrayLiteral("UTF-8"), false, true);
}

void ServiceDongleTrace::clear()
{
    const QString path = filePath();
    if (!path.isEmpty())
        FileHelper::writeTextFile(path, QString(), QByteArrayLiteral("UTF-8"), false, false);
}

} // namespace Tamvorin
