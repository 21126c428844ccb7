#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace TamvorinUi {

// The files of stored measurements: each has a folder of its own in the
// application data folder ("/temp/" + key) that holds copies of its graph
// images and photo and its report files.
namespace MeasurementFiles {

QString measurementFolder(int measKey);
// "/temp/<key>/<name>" of a file in the application data folder (how a
// stored record names its graph images), or the path unchanged when it lies
// elsewhere.
QString relativeToAppData(const QString &path);

// One graph of the measurement page: its title and its image file.
struct Graph
{
    QString title;
    QString path;
};
// The diagram lists (titles, image paths) paired by index; a title without
// a path is left out.
QList<Graph> graphsOf(const QVariant &diagramData);

// The file an image text names: a file URL's local file, a path as it
// stands, or a stored record's "/temp/..." path inside the application data
// folder.
QString resolvedSource(const QString &imageText);

// Copies `source` over `destination` in one step: the old file is replaced
// only once the new one is complete. A source that is the destination
// already counts as copied. `error` receives the reason of a failure.
bool copyReplacing(const QString &source, const QString &destination, QString *error);
// The same into the measurement's folder under the source's file name
// (only the name counts, so nothing lands outside the folder).
bool copyIntoMeasurementFolder(const QString &source, int measKey, QString *destination, QString *error);

} // namespace MeasurementFiles

} // namespace TamvorinUi
