/*
 * Deletes a batch of logged files under one storage root and keeps the link file in step with the
 * disk. Paths are filtered first, then the link file is rewritten under linkFileMutex, and the
 * files go only after that lock is released. The caller reads the outcome from the returned
 * result; LoggedDataImportTask calls this on its worker thread.
 */
#include "LogProcessRemoval.h"

#include "LoggerStorageFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace Tamvorin {

using namespace LoggerStorage;

LogProcessRemovalResult removeLoggedFiles(const QString &root, const QStringList &filePaths)
{
    LogProcessRemovalResult result;
    QStringList accepted;
    for (const QString &path : filePaths) {
        if (isLoggedFilePathInRoot(root, path))
            accepted.append(path);
        else
            qCWarning(lcLoggerStorage).noquote() << "Not removed, no logged file of" << root << ":" << path;
    }

    {
        QMutexLocker lock(&linkFileMutex());
        const QString linkFile = root + QLatin1Char('/') + QLatin1String(LinkFileName);
        // A storage without a link file is no error: the step is skipped and the files are still
        // deleted.
        if (QFileInfo::exists(linkFile)) {
            QStringList lines;
            if (!readLinkFile(linkFile, &lines)) {
                result.success = false;
                result.message = QCoreApplication::translate("Tamvorin::LoggerStorage", "The link file %1 cannot be read.").arg(linkFile);
                return result;
            }
            for (const QString &path : std::as_const(accepted))
                removeEntry(lines, root, path);
            renumber(lines);
            QString error;
            if (!writeLinkFile(linkFile, lines, &error)) {
                result.success = false;
                result.message = error;
                return result;
            }
        }
    }

    QStringList failed;
    for (const QString &path : std::as_const(accepted)) {
        // A file that is already gone is no failure; it falls through and counts in removedFiles.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            failed.append(path);
            continue;
        }
        ++result.removedFiles;
        QDir day(path.left(path.lastIndexOf(QLatin1Char('/'))));
        // Hidden and system entries count as content, so a day folder that holds just a hidden
        // file stays.
        if (day.exists() && day.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            day.rmdir(day.absolutePath());
    }
    if (!failed.isEmpty()) {
        result.success = false;
        result.message = QCoreApplication::translate("Tamvorin::LoggerStorage", "The logged files %1 cannot be removed.")
                                 .arg(failed.join(QLatin1String(", ")));
    }
    return result;
}

} // namespace Tamvorin
