/*
 * Prepares and inspects files for the media tests below one home folder. The writers take names
 * relative to that home, while the readers use the path as given, so results of writeFile() or
 * path() can be passed straight on. The signature check runs an external Python script and turns
 * its exit state and output into a map.
 */
#include "MediaTestTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

MediaTestTools::MediaTestTools(const QString &home, QObject *parent)
    : QObject(parent)
    , m_home(home)
{
    // Creates the missing parent folders too; the writers below rely on these folders and make
    // none themselves.
    QDir().mkpath(imagesPath());
    QDir().mkpath(m_home + QStringLiteral("/Pictures"));
}

QString MediaTestTools::imagesPath() const
{
    return m_home + QStringLiteral("/data/images");
}

QUrl MediaTestTools::picturesUrl() const
{
    return QUrl::fromLocalFile(m_home + QStringLiteral("/Pictures"));
}

QUrl MediaTestTools::writePicture(const QString &name, int width, int height, const QString &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(color));
    const QString file = m_home + QStringLiteral("/Pictures/") + name;
    // The suffix of the name selects the image format; an unknown one or a failed write gives an
    // empty URL.
    if (!image.save(file))
        return QUrl();
    return QUrl::fromLocalFile(file);
}

QString MediaTestTools::writeFile(const QString &name, const QByteArray &text)
{
    const QString file = path(name);
    QFile out(file);
    // Opening for writing only empties an existing file first.
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(text);
    return file;
}

QString MediaTestTools::readFile(const QString &path) const
{
    QFile in(path);
    // A file that cannot be opened reads like an empty one; fileExists() tells a missing file
    // apart.
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

bool MediaTestTools::fileExists(const QString &path) const
{
    return QFile::exists(path);
}

bool MediaTestTools::removeFile(const QString &path) const
{
    return QFile::remove(path);
}

QString MediaTestTools::path(const QString &name) const
{
    return m_home + QLatin1Char('/') + name;
}

QVariantMap MediaTestTools::checkSignaturePixels(const QString &path, int width, int height,
                                                 const QVariantList &points) const
{
    // The environment variable takes precedence over the interpreter set at build time.
    QString python = qEnvironmentVariable("TAMVORIN_PYTHON");
    if (python.isEmpty())
        python = QStringLiteral(TAMVORIN_TEST_PYTHON);
    // The points travel as one argument, for example [[10,20],[30,40]].
    const QByteArray pointsJson = QJsonDocument(QJsonArray::fromVariantList(points)).toJson(QJsonDocument::Compact);
    QProcess process;
    // Merged channels put the script's error messages into the reported output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(python, {QStringLiteral(TAMVORIN_SIGNATURE_PIXEL_CHECK), path, QString::number(width),
                           QString::number(height), QString::fromUtf8(pointsJson)});
    // False after 60 seconds, and also when the program could not be started.
    const bool finished = process.waitForFinished(60000);
    const QString output = QString::fromUtf8(process.readAll());
    QVariantMap result;
    // A crash or a non-zero exit code fails the check even though the process finished.
    result.insert(QStringLiteral("ok"), finished && process.exitStatus() == QProcess::NormalExit
                                            && process.exitCode() == 0);
    result.insert(QStringLiteral("output"), finished ? output : QStringLiteral("%1 did not finish: %2")
                                                                    .arg(python, process.errorString()));
    return result;
}
