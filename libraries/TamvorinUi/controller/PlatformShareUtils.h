#pragma once

#include <QMimeDatabase>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Tamvorin {

// What a platform offers for handing produced files and texts to the user.
// The base does nothing; DesktopShareUtils saves through a save-file dialog.
// A platform implementation reports back through the six signals.
class PlatformShareUtils : public QObject
{
    Q_OBJECT
public:
    static constexpr char LastPathKey[] = "Share/lastPath";

    // Reads lastPath from the settings ("Share/lastPath").
    explicit PlatformShareUtils(QObject *parent = nullptr);
    ~PlatformShareUtils() override;

    QString lastPath() const { return m_lastPath; }
    void setLastPath(const QString &lastPath) { m_lastPath = lastPath; }
    QString targetFilename() const { return m_targetFilename; }
    void setTargetFilename(const QString &targetFilename) { m_targetFilename = targetFilename; }
    const QMimeDatabase &mimeDatabase() const { return m_mimeDatabase; }

    // Of the last sendFile: where the file was saved (empty when it was not),
    // and why it failed (translated; empty on success and on cancel).
    QString lastSavedPath() const { return m_lastSavedPath; }
    QString lastError() const { return m_lastError; }

public slots:
    virtual void sendText(QString text, QString subject, QUrl url);
    virtual void sendFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl);
    virtual void viewFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl);
    virtual void editFile(QString filePath, QString title, QString mimeType, int requestId, bool altImpl);
    virtual bool checkMimeTypeView(QString mimeType);
    virtual bool checkMimeTypeEdit(QString mimeType);
    virtual void checkPendingIntents(QString workingDirPath);

signals:
    void shareEditDone(int requestCode);
    void shareFinished(int requestCode);
    void shareNoAppAvailable(int requestCode);
    void shareError(int requestCode, QString message);
    void fileUrlReceived(QString url);
    void fileReceivedAndSaved(QString url);

protected:
    // Remembers the folder of a successful save, also in the settings.
    void storeLastPath(const QString &folder);
    void setSaveOutcome(const QString &savedPath, const QString &error);

private:
    QString m_lastPath;
    QString m_targetFilename;
    QString m_lastSavedPath;
    QString m_lastError;
    QMimeDatabase m_mimeDatabase;
};

} // namespace Tamvorin
