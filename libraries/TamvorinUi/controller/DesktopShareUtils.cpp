#include "DesktopShareUtils.h"

#include "SavePathAsker.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

DesktopShareUtils::DesktopShareUtils(QObject *parent)
    : PlatformShareUtils(parent)
{
}

QString DesktopShareUtils::startFolder() const
{
    if (!lastPath().isEmpty() && QFileInfo(lastPath()).isDir())
        return lastPath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DesktopShareUtils::filterFor(const QString &targetFilename)
{
    const int dot = targetFilename.lastIndexOf(QLatin1Char('.'));
    QString filter;
    if (dot >= 1)
        filter = QStringLiteral("*%1;;").arg(targetFilename.mid(dot));
    return filter + QStringLiteral("*.*");
}

QString DesktopShareUtils::saveCopy(const QString &filePath, const QString &target)
{
    const QFileInfo sourceInfo(filePath);
    const QFileInfo targetInfo(target);
    if (!sourceInfo.isFile())
        return tr("The file to save does not exist: %1").arg(QDir::toNativeSeparators(filePath));
    // The source chosen as its own target is saved already; copying would first empty it.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return QString();
    if (targetInfo.isDir())
        return tr("%1 is a folder.").arg(QDir::toNativeSeparators(target));

    QFile source(filePath);
    if (!source.open(QIODevice::ReadOnly))
        return tr("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(filePath), source.errorString());
    // Written beside the target and renamed over it when complete: a failed
    // copy leaves an older file of that name as it was.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly))
        return tr("The file cannot be saved as %1: %2").arg(QDir::toNativeSeparators(target), copy.errorString());
    QByteArray chunk;
    while (!(chunk = source.read(1 << 16)).isEmpty()) {
        if (copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            break;
        }
    }
    if (source.error() != QFileDevice::NoError)
        copy.cancelWriting();
    if (!Tamvorin::commitSaveFile(copy))
        return tr("The file cannot be saved as %1: %2").arg(QDir::toNativeSeparators(target), copy.errorString());
    return QString();
}

void DesktopShareUtils::sendText(QString text, QString subject, QUrl url)
{
    Q_UNUSED(subject)
    Q_UNUSED(url)
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void DesktopShareUtils::sendFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl)
{
    Q_UNUSED(title)
    Q_UNUSED(mimeType)
    Q_UNUSED(altImpl)
    setSaveOutcome(QString(), QString());
    if (!m_asker) {
        const QString error = tr("No save dialog is available.");
        setSaveOutcome(QString(), error);
        emit shareError(requestId, error);
        return;
    }
    const QString folder = startFolder();
    const QString proposed = folder.isEmpty() ? targetFilename()
                                              : folder + QDir::separator() + targetFilename();
    const QString chosen = m_asker->askSavePath(proposed, filterFor(targetFilename()));
    if (chosen.isEmpty())
        return; // cancelled: nothing changes, nothing to report
    const QString error = saveCopy(filePath, chosen);
    if (!error.isEmpty()) {
        setSaveOutcome(QString(), error);
        emit shareError(requestId, error);
        return;
    }
    setSaveOutcome(chosen, QString());
    storeLastPath(QFileInfo(chosen).absolutePath());
}

} // namespace Tamvorin
