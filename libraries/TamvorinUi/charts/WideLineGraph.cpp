#include "WideLineGraph.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace TamvorinUi {

namespace {

// Pen widths below the first go the library's way (a one-pixel line is cheap
// there); above the second the engine's joins grow further than a pixel
// beyond the bands, which these lines would then lack.
constexpr double MinimumDirectWidth = 1.5;
constexpr double MaximumDirectWidth = 4.0;

// Fills one segment's band into the pixels: every pixel whose centre lies
// within half the width of the segment's line, measured across it, over the
// segment's extent along its major axis (half-open, so that the pixels of a
// shared end are filled once). bounds: the pixels that may be written.
void fillSegment(uint *bits, qsizetype stride, const QRect &bounds, QPointF a, QPointF b, double halfWidth,
                 uint pixel)
{
    double dx = b.x() - a.x();
    double dy = b.y() - a.y();
    const bool steep = std::abs(dy) > std::abs(dx);
    // Walk along the major axis u; v is the other one.
    double au = steep ? a.y() : a.x();
    double av = steep ? a.x() : a.y();
    double bu = steep ? b.y() : b.x();
    double bv = steep ? b.x() : b.y();
    if (au > bu) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    const double du = bu - au;
    if (du <= 0.0)
        return; // no length: a flat-capped line draws nothing
    const double slope = (bv - av) / du;
    const double half = halfWidth * std::sqrt(1.0 + slope * slope);

    const int uMin = steep ? bounds.top() : bounds.left();
    const int uMax = steep ? bounds.bottom() : bounds.right();
    const int vMin = steep ? bounds.left() : bounds.top();
    const int vMax = steep ? bounds.right() : bounds.bottom();

    // Pixel u is in when au <= u + 0.5 < bu.
    const double firstU = std::max(double(uMin), std::ceil(au - 0.5));
    const double lastU = std::min(double(uMax), std::ceil(bu - 0.5) - 1.0);
    if (firstU > lastU)
        return;
    for (int u = int(firstU); u <= int(lastU); ++u) {
        const double centre = av + slope * (u + 0.5 - au);
        const double from = std::max(double(vMin), std::ceil(centre - half - 0.5));
        const double to = std::min(double(vMax), std::ceil(centre + half - 0.5) - 1.0);
        if (from > to)
            continue;
        if (steep) {
            uint *row = bits + qsizetype(u) * stride;
            std::fill(row + int(from), row + int(to) + 1, pixel);
        } else {
            uint *column = bits + u;
            for (int v = int(from); v <= int(to); ++v)
                column[qsizetype(v) * stride] = pixel;
        }
    }
}

bool isFinite(const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

bool drawWidePolylineDirect(QPainter *painter, const QVector<QPointF> &points)
{
    if (!painter || !painter->isActive() || painter->testRenderHint(QPainter::Antialiasing))
        return false;
    const QPen pen = painter->pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || !pen.brush().transform().isIdentity())
        return false;
    const QColor color = pen.color();
    if (color.alpha() != 255 || painter->opacity() < 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;

    QPaintDevice *device = painter->device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32 && format != QImage::Format_RGB32)
        return false;

    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return false;
    // A cosmetic pen's width is in device pixels; another is scaled with the
    // painter, which here must scale both ways alike.
    double width = pen.widthF();
    if (!pen.isCosmetic()) {
        if (!qFuzzyCompare(std::abs(transform.m11()), std::abs(transform.m22())))
            return false;
        width *= std::abs(transform.m11());
    }
    if (width < MinimumDirectWidth || width > MaximumDirectWidth)
        return false;

    QRect bounds = image->rect();
    if (painter->hasClipping()) {
        const QRegion clip = painter->clipRegion();
        if (clip.rectCount() > 1)
            return false;
        // The clip in device pixels: those whose centres lie inside it.
        const QRectF deviceClip = transform.mapRect(QRectF(clip.boundingRect()));
        const QRect pixels(QPoint(int(std::ceil(deviceClip.left() - 0.5)), int(std::ceil(deviceClip.top() - 0.5))),
                           QPoint(int(std::ceil(deviceClip.right() - 0.5)) - 1,
                                  int(std::ceil(deviceClip.bottom() - 0.5)) - 1));
        bounds &= pixels;
    }
    if (bounds.isEmpty())
        return true; // nothing of it can be seen

    // An opaque colour has the same bytes premultiplied or not.
    const uint pixel = color.rgba() | 0xFF000000u;
    uint *bits = reinterpret_cast<uint *>(image->bits());
    const qsizetype stride = image->bytesPerLine() / qsizetype(sizeof(uint));
    const double halfWidth = width / 2.0;

    const qsizetype count = points.size();
    for (qsizetype i = 1; i < count; ++i) {
        const QPointF &from = points.at(i - 1);
        const QPointF &to = points.at(i);
        if (!isFinite(from) || !isFinite(to))
            continue;
        fillSegment(bits, stride, bounds, transform.map(from), transform.map(to), halfWidth, pixel);
    }
    return true;
}

WideLineGraph::WideLineGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

void WideLineGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0)
        return;
    applyDefaultAntialiasingHint(painter);
    // Exports (PDF, pictures for reports) keep the library's drawing.
    if (!painter->modes().testFlag(QCPPainter::pmVectorized) && !painter->modes().testFlag(QCPPainter::pmNoCaching)
        && drawWidePolylineDirect(painter, lines))
        return;
    QCPGraph::drawLinePlot(painter, lines);
}

} // namespace TamvorinUi
