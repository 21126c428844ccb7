#include "DeviceMemoryPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Tamvorin {

namespace {

const char *const MemoryPathContext = "Tamvorin::DeviceMemory";

QString normalised(const QString &path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

bool isInside(const QString &folder, const QString &path)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

// The real location of `path`, or of its nearest existing ancestor; empty when
// nothing of it exists.
QString realLocation(QString path)
{
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            const QString canonical = info.canonicalFilePath();
            // A dangling link has no canonical path; it is not followed, so its own place counts.
            return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
        }
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        path.truncate(slash);
    }
    return QString();
}

QString refuse(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return QString();
}

} // namespace

QString DeviceMemoryPath::relativePathProblem(const QString &relativePath)
{
    const QString path = normalised(relativePath);
    if (path.trimmed().isEmpty())
        return QCoreApplication::translate(MemoryPathContext, "The path is empty.");
    if (path.contains(QChar(0)))
        return QCoreApplication::translate(MemoryPathContext, "The path \"%1\" contains a NUL character.").arg(relativePath);
    // A leading "/" (also "//server"), a drive letter or any other ":" leaves the folder
    // on Windows; names on the instrument storage never hold a ":".
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':')) || QDir::isAbsolutePath(path))
        return QCoreApplication::translate(MemoryPathContext, "The path \"%1\" is absolute.").arg(relativePath);
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return QCoreApplication::translate(MemoryPathContext, "The path \"%1\" leads out of the memory folder.")
                    .arg(relativePath);
    }
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned.isEmpty() || cleaned == QLatin1String("."))
        return QCoreApplication::translate(MemoryPathContext, "The path \"%1\" names the memory folder itself.")
                .arg(relativePath);
    return QString();
}

QString DeviceMemoryPath::resolve(const QString &memoryFolder, const QString &relativePath, QString *error)
{
    if (error)
        error->clear();
    const QString problem = relativePathProblem(relativePath);
    if (!problem.isEmpty())
        return refuse(error, problem);
    if (memoryFolder.trimmed().isEmpty())
        return refuse(error, QCoreApplication::translate(MemoryPathContext, "No memory folder is set."));

    const QString folder = QDir::cleanPath(QDir(normalised(memoryFolder)).absolutePath());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + normalised(relativePath));
    const QString outside = QCoreApplication::translate(MemoryPathContext, "The path \"%1\" leads out of the memory folder.")
                                    .arg(relativePath);
    if (!isInside(folder, path))
        return refuse(error, outside);

    const QString realFolder = realLocation(folder);
    const QString realPath = realLocation(path);
    if (!realFolder.isEmpty() && !realPath.isEmpty() && realPath != realFolder && !isInside(realFolder, realPath))
        return refuse(error, outside);
    // The nearest existing part being the folder itself is fine for a path still to be made;
    // an existing target must not be the folder itself (e.g. "a/.." cleaned away earlier).
    if (QFileInfo::exists(path) && realPath == realFolder)
        return refuse(error, outside);
    return path;
}

QString DeviceMemoryPath::resolveMeasurementFile(const QString &memoryFolder, const QString &directory,
                                                 const QString &contentFileName, QString *error)
{
    if (error)
        error->clear();
    const QString problem = relativePathProblem(directory);
    if (!problem.isEmpty())
        return refuse(error, problem);
    const QString fileProblem = relativePathProblem(contentFileName);
    if (!fileProblem.isEmpty())
        return refuse(error, fileProblem);
    return resolve(memoryFolder, directory + QLatin1Char('/') + contentFileName, error);
}

} // namespace Tamvorin
