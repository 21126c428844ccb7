#include "FileShareService.h"

#include <QMimeDatabase>

namespace TamvorinUi {

FileShareService::~FileShareService() = default;

QString FileShareService::lastSavedPath() const
{
    return QString();
}

QString FileShareService::lastError() const
{
    return QString();
}

QString FileShareService::targetFilename(const QString &baseFilename, const QString &extension,
                                         const QDateTime &dateTime)
{
    QString name;
    if (dateTime.isValid())
        name = dateTime.toString(QStringLiteral("yyyyMMdd")) + dateTime.toString(QStringLiteral("_HHmmss_"));
    name += baseFilename.isEmpty() ? QStringLiteral("data") : baseFilename;
    name += QLatin1Char('.');
    name += extension.isEmpty() ? QStringLiteral("dat") : extension;
    return name;
}

QString FileShareService::suffixForMimeType(const QString &mimeType)
{
    if (mimeType == QLatin1String("application/vnd.sqlite3"))
        return QStringLiteral("db");
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid() && !type.preferredSuffix().isEmpty())
        return type.preferredSuffix();
    // The types the program exports, for a platform without a MIME database.
    if (mimeType == QLatin1String("application/pdf"))
        return QStringLiteral("pdf");
    if (mimeType == QLatin1String("text/csv"))
        return QStringLiteral("csv");
    if (mimeType == QLatin1String("text/xml") || mimeType == QLatin1String("application/xml"))
        return QStringLiteral("xml");
    return QString();
}

QString FileShareService::generateTargetFilenameByExtension(const QString &baseFilename, const QString &extension,
                                                            const QDateTime &dateTime) const
{
    return targetFilename(baseFilename, extension, dateTime);
}

QString FileShareService::generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType,
                                                           const QDateTime &dateTime) const
{
    return targetFilename(baseFilename, suffixForMimeType(mimeType), dateTime);
}

} // namespace TamvorinUi
