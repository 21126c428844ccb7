/*
 * Maps measurement keys to folders below the application data path and copies files into them.
 * Paths have two forms: relativeToAppData shortens a path under that folder to its "/temp/..."
 * part, and resolvedSource turns such a text back into a file that exists.
 * copyIntoMeasurementFolder builds the destination and leaves the copying to copyReplacing. A
 * failure comes back as false with the reason in `error`, which must not be null.
 */
#include "MeasurementFiles.h"

#include "MasterDataValueLists.h"

#include "core/database/FileHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TamvorinUi {
namespace MeasurementFiles {

namespace {
const QString TempFolder = QStringLiteral("/temp/");
}

QString measurementFolder(int measKey)
{
    return Tamvorin::FileHelper::appDataPath() + TempFolder + QString::number(measKey);
}

QString relativeToAppData(const QString &path)
{
    const QString appData = Tamvorin::FileHelper::appDataPath();
    // With "/data" as the application data path, "/data/temp/7/a.png" gives "/temp/7/a.png".
    if (!appData.isEmpty() && path.startsWith(appData + TempFolder))
        return path.mid(appData.size());
    return path;
}

QList<Graph> graphsOf(const QVariant &diagramData)
{
    const QVariantList lists = MasterDataValueLists::toVariantList(diagramData);
    const QStringList titles = MasterDataValueLists::toStringList(lists.value(0));
    const QStringList paths = MasterDataValueLists::toStringList(lists.value(1));
    QList<Graph> graphs;
    for (int i = 0; i < titles.size() && i < paths.size(); ++i)
        graphs.append({ titles.at(i), paths.at(i) });
    return graphs;
}

QString resolvedSource(const QString &imageText)
{
    QString file = imageText.startsWith(QLatin1String("file:")) ? MasterDataValueLists::localFileOf(imageText)
                                                                 : imageText;
    // A path that exists as written wins; a text found in neither place is returned unchanged.
    if (!file.isEmpty() && !QFileInfo::exists(file) && file.startsWith(TempFolder)) {
        const QString stored = Tamvorin::FileHelper::appDataPath() + file;
        if (QFileInfo::exists(stored))
            file = stored;
    }
    return file;
}

bool copyReplacing(const QString &source, const QString &destination, QString *error)
{
    const QFileInfo from(source);
    if (source.isEmpty() || !from.isFile()) {
        *error = QCoreApplication::translate("TamvorinUi::MeasurementFiles", "the file does not exist");
        return false;
    }
    const QFileInfo to(destination);
    // Canonical paths also match when the two names differ by a symbolic link or "..".
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true;
    if (!QDir().mkpath(to.absolutePath())) {
        *error = QCoreApplication::translate("TamvorinUi::MeasurementFiles", "the folder cannot be created");
        return false;
    }
    const QString partial = destination + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a ".part" file left by an interrupted copy has to go
    // first.
    QFile::remove(partial);
    QFile input(source);
    if (!input.copy(partial)) {
        *error = input.errorString();
        QFile::remove(partial);
        return false;
    }
    if (!Tamvorin::FileHelper::replaceFile(partial, destination, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool copyIntoMeasurementFolder(const QString &source, int measKey, QString *destination, QString *error)
{
    const QString name = Tamvorin::FileHelper::fileName(source);
    if (name.isEmpty()) {
        *error = QCoreApplication::translate("TamvorinUi::MeasurementFiles", "no file is named");
        return false;
    }
    *destination = measurementFolder(measKey) + QLatin1Char('/') + name;
    return copyReplacing(source, *destination, error);
}

} // namespace MeasurementFiles
} // namespace TamvorinUi
