/*
 * Checks a picture's name, folder and format before touching the disk, then encodes it into a
 * QSaveFile that replaces the target only on commit. Each failure goes through fail(), which
 * stores the reason and returns false; only a completed save clears it.
 */
#include "ImageFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace TamvorinUi {

ImageFileWriter::ImageFileWriter(QObject *parent)
    : QObject(parent)
{
}

// Refuses separators of both styles on every platform, so "a/b.png", "a\b.png" and "C:b.png" all
// fail alike. A null character is refused as well.
bool ImageFileWriter::isPlainFileName(const QString &fileName)
{
    if (fileName.trimmed().isEmpty())
        return false;
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull())
            return false;
    }
    return true;
}

bool ImageFileWriter::checkFileName(const QString &fileName)
{
    if (fileName.trimmed().isEmpty())
        return fail(tr("No file name was given for the picture."));
    if (!isPlainFileName(fileName))
        return fail(tr("\"%1\" is not a plain file name; the picture was not saved.").arg(fileName));
    // An accepted name leaves an earlier error in place.
    return true;
}

bool ImageFileWriter::save(const QImage &image, const QString &folder, const QString &fileName)
{
    if (!checkFileName(fileName))
        return false;
    if (folder.isEmpty())
        return fail(tr("No folder was given for the picture \"%1\".").arg(fileName));
    if (image.isNull())
        return fail(tr("There is no picture to save as \"%1\".").arg(fileName));

    // Only the part after the last dot counts, in lower case: "pad.v2.PNG" gives "png".
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(tr("\"%1\" names no known picture format.").arg(fileName));

    const QDir dir(folder);
    // mkpath also creates missing parent folders.
    if (!dir.exists() && !QDir().mkpath(folder))
        return fail(tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));

    const QString path = dir.filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // The reason is taken from the writer, which knows about encoding errors that the file
        // does not.
        const QString reason = writer.errorString();
        // Drops the temporary file's content, so that a half-written picture never replaces the
        // previous one.
        file.cancelWriting();
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
    }
    if (!Tamvorin::commitSaveFile(file))
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    setErrorString(QString());
    return true;
}

bool ImageFileWriter::fail(const QString &message)
{
    setErrorString(message);
    return false;
}

void ImageFileWriter::setErrorString(const QString &message)
{
    // Two failures in a row with the same text give one signal, so the return value is what tells
    // them apart.
    if (m_errorString == message)
        return;
    m_errorString = message;
    emit errorStringChanged();
}

} // namespace TamvorinUi
