#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

namespace TamvorinUi {

// What one chart image of a printout shows: the runs of one series (drawn as
// one line with gaps between the runs), the axis titles and tick counts, and
// the image size.
struct LineChartImageRequest
{
    QList<QList<QPointF>> segments;
    QString xAxisTitle;
    QString yAxisTitle;
    QSize size;
    int tickCount = 0;
    int minorTickCount = 0;
};

// The chart images are drawn with Qt Charts (LineChartGenerator) in a library
// of their own, tamvorin_ui_printoutcharts, which lies beside the program and
// is loaded on the first image: the program does not load Qt Charts (and Qt
// OpenGL Widgets) at start. Programs that link the library find it loaded.
//
// The library's drawing function; its name carries the version of the
// request's layout.
using LineChartImageFunction = void (*)(const LineChartImageRequest *request, QPixmap *image);
inline constexpr char LineChartImageFunctionName[] = "tamvorinDrawLineChartImage1";
inline constexpr char LineChartImageLibraryName[] = "tamvorin_ui_printoutcharts";

// The drawing function of the library `fileName` (a path, or a bare name for
// the dynamic loader's search; "lib" and ".so" are added as needed); null,
// with the reason in `error`, when the library cannot be loaded or lacks it.
LineChartImageFunction resolveLineChartImageFunction(const QString &fileName, QString *error);

// The chart image, drawn by the library beside the program (or, failing
// that, the one the dynamic loader finds by name). The library is looked for
// once per process; without it the image is null, `error` says why and a
// warning is printed the first time. GUI thread only (the chart view is a
// widget).
QPixmap drawLineChartImage(const LineChartImageRequest &request, QString *error = nullptr);

} // namespace TamvorinUi
