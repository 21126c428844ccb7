#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// Files and checks for the tests of the media items (context property
// "MediaTools"): pictures to load, files to download over, the images folder
// the signature is saved to, and the pixel check of a saved signature (a
// Python script with PIL, started as a program with an argument list).
class MediaTestTools : public QObject
{
    Q_OBJECT
    // The images folder of the application data, as the application
    // controller stand-in reports it.
    Q_PROPERTY(QString imagesPath READ imagesPath CONSTANT)
    Q_PROPERTY(QUrl picturesUrl READ picturesUrl CONSTANT)

public:
    explicit MediaTestTools(const QString &home, QObject *parent = nullptr);

    QString imagesPath() const;
    QUrl picturesUrl() const;

    // A PNG of the given size in one colour, in the pictures folder; returns its URL.
    Q_INVOKABLE QUrl writePicture(const QString &name, int width, int height, const QString &color);
    // A file with the text in the temporary home; returns its path.
    Q_INVOKABLE QString writeFile(const QString &name, const QByteArray &text);
    Q_INVOKABLE QString readFile(const QString &path) const;
    Q_INVOKABLE bool fileExists(const QString &path) const;
    Q_INVOKABLE bool removeFile(const QString &path) const;
    Q_INVOKABLE QString path(const QString &name) const;
    // Runs the pixel check on a saved picture: { ok, output }. `points` are
    // [x, y] pairs the strokes went through.
    Q_INVOKABLE QVariantMap checkSignaturePixels(const QString &path, int width, int height,
                                                 const QVariantList &points) const;

private:
    QString m_home;
};
