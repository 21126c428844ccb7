#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace TamvorinUi {

// Saves a picture grabbed in QML (the signature pad's canvas) as a file
// directly inside a given folder. Only a plain file name is taken, so that a
// name from a form can never reach another folder; the file is written
// through a temporary file, so that a failed save leaves the previous picture
// as it was. The format follows the name's suffix (".png" gives PNG).
class ImageFileWriter : public QObject
{
    Q_OBJECT
    // Why the last save failed; empty after a successful one.
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    explicit ImageFileWriter(QObject *parent = nullptr);

    QString errorString() const { return m_errorString; }

    // A name of a file directly inside a folder: not empty, no folder part
    // ("/", "\", a drive ":"), not "." or "..".
    static bool isPlainFileName(const QString &fileName);
    // The same check for QML, before a picture is grabbed: sets errorString
    // when the name is refused.
    Q_INVOKABLE bool checkFileName(const QString &fileName);

    // Writes `image` to folder/fileName; the folder is made when missing.
    // Returns false (and sets errorString) when the name is not a plain file
    // name, the picture is empty, the format is unknown or writing fails.
    Q_INVOKABLE bool save(const QImage &image, const QString &folder, const QString &fileName);

signals:
    void errorStringChanged();

private:
    bool fail(const QString &message);
    void setErrorString(const QString &message);

    QString m_errorString;
};

} // namespace TamvorinUi
