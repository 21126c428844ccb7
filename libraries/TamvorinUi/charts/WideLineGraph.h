#pragma once

#include "QCustomPlotHeader.h"

#include <QPointF>
#include <QRect>
#include <QVector>

class QImage;
class QPainter;

namespace TamvorinUi {

// A graph whose wide, opaque, aliased lines are drawn straight into the
// pixels of the image the plot paints on. The raster engine strokes each
// segment of a wide pen into an outline and fills it, about half a
// microsecond per segment whatever its length; a chart of a few thousand
// short segments spent most of its frame there. Here each segment's band
// (the pen's width across the segment) is filled column by column (or row by
// row for steep segments) at the pixel centres, as the engine fills the
// outline; joins and ends may differ from the engine's by a pixel at the
// edge. Everything else (thin lines, antialiasing, translucent or patterned
// pens, rotated painters, clip shapes other than a rectangle, devices other
// than an image) goes the library's way.
class WideLineGraph : public QCPGraph
{
    Q_OBJECT
public:
    WideLineGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;
};

// The direct drawing of a polyline in the painter's current pen, without
// the painter; false (nothing drawn) where the pen, device, transform or
// clip is not one it draws exactly as described above. Points that are no
// finite numbers break the line.
bool drawWidePolylineDirect(QPainter *painter, const QVector<QPointF> &points);

} // namespace TamvorinUi
