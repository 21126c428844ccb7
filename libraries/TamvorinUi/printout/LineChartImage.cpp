/*
 * Draws chart images through a function looked up at run time in a separate library. The first
 * drawLineChartImage() call tries the program's directory and then the plain library name. The
 * outcome, function or error text, is kept for the life of the process: later calls go straight to
 * the function or return a null pixmap with the same error.
 */
#include "LineChartImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace TamvorinUi {

namespace {

Q_LOGGING_CATEGORY(lcPrintoutCharts, "tamvorin.printout.charts")

struct LoadedDrawer
{
    LineChartImageFunction function = nullptr;
    QString error;
};

LoadedDrawer loadDrawer()
{
    LoadedDrawer loaded;
    const QString beside = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QString::fromLatin1(LineChartImageLibraryName));
    QString besideError;
    loaded.function = resolveLineChartImageFunction(beside, &besideError);
    if (loaded.function)
        return loaded;
    QString byNameError;
    loaded.function = resolveLineChartImageFunction(QString::fromLatin1(LineChartImageLibraryName), &byNameError);
    if (loaded.function)
        return loaded;
    // All three texts go into one arg() call, so that a "%1" inside a loader message is not taken
    // for a placeholder.
    loaded.error = QStringLiteral("The chart images of printouts cannot be drawn: the library %1 was not "
                                  "found beside the program or could not be loaded (%2; %3)")
                       .arg(QString::fromLatin1(LineChartImageLibraryName), besideError, byNameError);
    qCWarning(lcPrintoutCharts).noquote() << loaded.error;
    return loaded;
}

} // namespace

LineChartImageFunction resolveLineChartImageFunction(const QString &fileName, QString *error)
{
    // The library stays loaded (QLibrary does not unload it when it goes).
    QLibrary library(fileName);
    if (!library.load()) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    // resolve() returns an untyped pointer, so only the name ties the function to this signature:
    // a changed request layout needs a new name.
    auto function = reinterpret_cast<LineChartImageFunction>(library.resolve(LineChartImageFunctionName));
    if (!function && error)
        *error = QStringLiteral("%1 has no function %2").arg(library.fileName(), QLatin1String(LineChartImageFunctionName));
    return function;
}

QPixmap drawLineChartImage(const LineChartImageRequest &request, QString *error)
{
    static const LoadedDrawer drawer = loadDrawer();
    if (!drawer.function) {
        if (error)
            *error = drawer.error;
        return QPixmap();
    }
    QPixmap image;
    drawer.function(&request, &image);
    return image;
}

} // namespace TamvorinUi
