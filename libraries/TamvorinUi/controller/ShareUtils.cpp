#include "ShareUtils.h"

#include "DesktopShareUtils.h"

namespace Tamvorin {

ShareUtils::ShareUtils(QObject *parent)
    : QObject(parent)
    , m_platform(new DesktopShareUtils(this))
{
    connect(m_platform, &PlatformShareUtils::shareEditDone, this, &ShareUtils::onShareEditDone);
    connect(m_platform, &PlatformShareUtils::shareFinished, this, &ShareUtils::onShareFinished);
    connect(m_platform, &PlatformShareUtils::shareNoAppAvailable, this, &ShareUtils::onShareNoAppAvailable);
    connect(m_platform, &PlatformShareUtils::shareError, this, &ShareUtils::onShareError);
    connect(m_platform, &PlatformShareUtils::fileUrlReceived, this, &ShareUtils::onFileUrlReceived);
    connect(m_platform, &PlatformShareUtils::fileReceivedAndSaved, this, &ShareUtils::onFileReceivedAndSaved);
}

ShareUtils::~ShareUtils() = default;

PlatformShareUtils *ShareUtils::platform() const
{
    return m_platform;
}

void ShareUtils::setSavePathAsker(SavePathAsker *asker)
{
    m_platform->setSavePathAsker(asker);
}

QString ShareUtils::getTargetFilename() const
{
    return m_platform->targetFilename();
}

void ShareUtils::setTargetFilename(const QString &targetFilename)
{
    m_platform->setTargetFilename(targetFilename);
}

QString ShareUtils::getLastPath() const
{
    return m_platform->lastPath();
}

void ShareUtils::setLastPath(const QString &lastPath)
{
    m_platform->setLastPath(lastPath);
}

QString ShareUtils::generateTargetFilenameByExtension(const QString &baseFilename, const QString &extension) const
{
    return generateTargetFilenameByExtension(baseFilename, extension, QDateTime::currentDateTime());
}

QString ShareUtils::generateTargetFilenameByExtension(const QString &baseFilename, const QString &extension,
                                                      const QDateTime &dateTime) const
{
    return FileShareService::generateTargetFilenameByExtension(baseFilename, extension, dateTime);
}

QString ShareUtils::generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType) const
{
    return generateTargetFilenameByMimeType(baseFilename, mimeType, QDateTime::currentDateTime());
}

QString ShareUtils::generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType,
                                                     const QDateTime &dateTime) const
{
    return FileShareService::generateTargetFilenameByMimeType(baseFilename, mimeType, dateTime);
}

QString ShareUtils::lastSavedPath() const
{
    return m_platform->lastSavedPath();
}

QString ShareUtils::lastError() const
{
    return m_platform->lastError();
}

void ShareUtils::sendText(QString text, QString subject, QUrl url)
{
    m_platform->sendText(text, subject, url);
}

void ShareUtils::sendFile(const QString &filePath, const QString &title, const QString &mimeType, int requestId,
                          bool altImpl)
{
    m_platform->sendFile(filePath, title, mimeType, requestId, altImpl);
}

void ShareUtils::viewFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl)
{
    m_platform->viewFile(filePath, title, mimeType, requestId, altImpl);
}

void ShareUtils::editFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl)
{
    m_platform->editFile(filePath, title, mimeType, requestId, altImpl);
}

bool ShareUtils::checkMimeTypeView(QString mimeType)
{
    return m_platform->checkMimeTypeView(mimeType);
}

bool ShareUtils::checkMimeTypeEdit(QString mimeType)
{
    return m_platform->checkMimeTypeEdit(mimeType);
}

void ShareUtils::checkPendingIntents(QString workingDirPath)
{
    m_platform->checkPendingIntents(workingDirPath);
}

void ShareUtils::onShareEditDone(int requestCode)
{
    emit shareEditDone(requestCode);
}

void ShareUtils::onShareFinished(int requestCode)
{
    emit shareFinished(requestCode);
}

void ShareUtils::onShareNoAppAvailable(int requestCode)
{
    emit shareNoAppAvailable(requestCode);
}

void ShareUtils::onShareError(int requestCode, QString message)
{
    emit shareError(requestCode, message);
}

void ShareUtils::onFileUrlReceived(QString url)
{
    emit fileUrlReceived(url);
}

void ShareUtils::onFileReceivedAndSaved(QString url)
{
    emit fileReceivedAndSaved(url);
}

} // namespace Tamvorin
