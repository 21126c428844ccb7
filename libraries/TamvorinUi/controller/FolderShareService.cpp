#include "FolderShareService.h"

#include "core/database/FileHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TamvorinUi {

FolderShareService::FolderShareService(QObject *parent)
    : FolderShareService(defaultFolder(), parent)
{
}

FolderShareService::FolderShareService(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

QString FolderShareService::defaultFolder()
{
    return Tamvorin::FileHelper::appDataPath() + QStringLiteral("/exports");
}

void FolderShareService::setTargetFilename(const QString &targetFilename)
{
    m_targetFilename = targetFilename;
}

void FolderShareService::sendFile(const QString &filePath, const QString &title, const QString &mimeType,
                                  int requestId, bool altImpl)
{
    Q_UNUSED(title)
    Q_UNUSED(mimeType)
    Q_UNUSED(requestId)
    Q_UNUSED(altImpl)

    m_lastSavedPath.clear();
    m_lastError.clear();
    QString name = QFileInfo(m_targetFilename).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QFileInfo(filePath).fileName();
    if (!QFileInfo::exists(filePath)) {
        failSaving(filePath, tr("The file to save does not exist."));
        return;
    }
    if (!QDir().mkpath(m_folder)) {
        failSaving(filePath, tr("The folder %1 cannot be created.").arg(m_folder));
        return;
    }
    const QString target = QDir(m_folder).filePath(name);
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(filePath).canonicalFilePath()) {
        // Saving a file onto itself: it is there already.
        m_lastSavedPath = target;
        emit fileSaved(target);
        return;
    }
    // Copy beside the target first, so a failed copy leaves an older file of that name intact.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(filePath, partial)) {
        QFile::remove(partial);
        failSaving(filePath, tr("The file cannot be copied to %1.").arg(target));
        return;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        failSaving(filePath, tr("The file cannot be saved as %1.").arg(target));
        return;
    }
    m_lastSavedPath = target;
    emit fileSaved(target);
}

void FolderShareService::failSaving(const QString &filePath, const QString &reason)
{
    m_lastError = reason;
    emit saveFailed(filePath, reason);
}

} // namespace TamvorinUi
