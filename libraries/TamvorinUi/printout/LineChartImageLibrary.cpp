// The entry of the library tamvorin_ui_printoutcharts: one printout chart
// image drawn by LineChartGenerator (see LineChartImage.h).
#include "LineChartGenerator.h"
#include "LineChartImage.h"

#include <QLineSeries>

#include <type_traits>

extern "C" Q_DECL_EXPORT void tamvorinDrawLineChartImage1(const TamvorinUi::LineChartImageRequest *request,
                                                          QPixmap *image)
{
    QList<QLineSeries *> series;
    series.reserve(request->segments.size());
    for (const QList<QPointF> &points : request->segments) {
        auto *line = new QLineSeries();
        line->append(points);
        series.append(line);
    }
    TamvorinUi::LineChartGenerator generator;
    generator.setSeries(series);
    generator.setXAxisTitle(request->xAxisTitle);
    generator.setYAxisTitle(request->yAxisTitle);
    generator.resize(request->size.width(), request->size.height());
    generator.setXAxisTicks(request->tickCount, request->minorTickCount);
    generator.setYAxisTicks(request->tickCount, request->minorTickCount);
    *image = generator.grabImage();
}

// The function's type is the one the loader casts to.
static_assert(std::is_same_v<decltype(&tamvorinDrawLineChartImage1), TamvorinUi::LineChartImageFunction>);
