#pragma once

#include "FileShareService.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

namespace Tamvorin {

class DesktopShareUtils;
class PlatformShareUtils;
class SavePathAsker;

// The one place where the program hands a produced file to the user: it
// proposes a time-stamped name, lets the user choose where the file goes and
// remembers that folder ("Share/lastPath"); it also puts texts on the
// clipboard. Every operation is forwarded to the platform object (the
// desktop's), whose signals are passed on under the same names.
class ShareUtils : public QObject, public TamvorinUi::FileShareService
{
    Q_OBJECT
public:
    explicit ShareUtils(QObject *parent = nullptr);
    ~ShareUtils() override;

    PlatformShareUtils *platform() const;
    // The seam of the save-file dialog (not owned).
    void setSavePathAsker(SavePathAsker *asker);

    Q_INVOKABLE QString getTargetFilename() const override;
    Q_INVOKABLE void setTargetFilename(const QString &targetFilename) override;
    Q_INVOKABLE QString getLastPath() const;
    Q_INVOKABLE void setLastPath(const QString &lastPath);
    Q_INVOKABLE QString generateTargetFilenameByExtension(const QString &baseFilename,
                                                          const QString &extension) const;
    Q_INVOKABLE QString generateTargetFilenameByExtension(const QString &baseFilename, const QString &extension,
                                                          const QDateTime &dateTime) const override;
    Q_INVOKABLE QString generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType) const;
    Q_INVOKABLE QString generateTargetFilenameByMimeType(const QString &baseFilename, const QString &mimeType,
                                                         const QDateTime &dateTime) const override;

    QString lastSavedPath() const override;
    QString lastError() const override;

public slots:
    void sendText(QString text, QString subject, QUrl url);
    void sendFile(const QString &filePath, const QString &title, const QString &mimeType, int requestId,
                  bool altImpl) override;
    void viewFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl);
    void editFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl);
    bool checkMimeTypeView(QString mimeType);
    bool checkMimeTypeEdit(QString mimeType);
    void checkPendingIntents(QString workingDirPath);

    void onShareEditDone(int requestCode);
    void onShareFinished(int requestCode);
    void onShareNoAppAvailable(int requestCode);
    void onShareError(int requestCode, QString message);
    void onFileUrlReceived(QString url);
    void onFileReceivedAndSaved(QString url);

signals:
    void shareEditDone(int requestCode);
    void shareFinished(int requestCode);
    void shareNoAppAvailable(int requestCode);
    void shareError(int requestCode, QString message);
    void fileUrlReceived(QString url);
    void fileReceivedAndSaved(QString url);

private:
    DesktopShareUtils *m_platform;
};

} // namespace Tamvorin
