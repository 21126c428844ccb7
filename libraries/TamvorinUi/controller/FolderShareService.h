#pragma once

#include "FileShareService.h"

#include <QObject>
#include <QString>

namespace TamvorinUi {

// A share service that saves every file it is handed into one folder under
// the target name (replacing a file of that name). It serves the desktop
// until the program offers a save dialog, and tests.
//
// Target names are confined to the folder: only the last path component of a
// name counts, so a name cannot reach outside it.
class FolderShareService : public QObject, public FileShareService
{
    Q_OBJECT
public:
    // Default folder: "exports" in the application data folder.
    explicit FolderShareService(QObject *parent = nullptr);
    FolderShareService(const QString &folder, QObject *parent);

    static QString defaultFolder();

    QString folder() const { return m_folder; }
    QString getTargetFilename() const override { return m_targetFilename; }
    void setTargetFilename(const QString &targetFilename) override;
    // Copies the file to folder/target name (the folder is made when missing).
    void sendFile(const QString &filePath, const QString &title, const QString &mimeType, int requestId,
                  bool altImpl) override;
    // Path of the file the last sendFile saved; empty before the first and
    // after a failed one.
    QString lastSavedPath() const override { return m_lastSavedPath; }
    QString lastError() const override { return m_lastError; }

signals:
    void fileSaved(QString path);
    void saveFailed(QString filePath, QString reason);

private:
    void failSaving(const QString &filePath, const QString &reason);

private:
    QString m_folder;
    QString m_targetFilename;
    QString m_lastSavedPath;
    QString m_lastError;
};

} // namespace TamvorinUi
