/*
 * Sets up an off-screen QCustomPlot and paints it into a given painter at a given size. The
 * constructor places a row with two legends above the plot area and connects the time axis to the
 * two range labels, so a range change rewrites them as elapsed time. For each frame, renderTo()
 * first adapts the number of sample dots to the width and then draws with a temporary viewport.
 * The value marker is created separately and on demand.
 */
#include "CustomPlotDerived.h"

#include "VerticalQCPItemLine.h"

#include <algorithm>
#include <cmath>

namespace TamvorinUi {

CustomPlotDerived::CustomPlotDerived(QWidget *parent)
    : QCustomPlot(parent)
    , m_graphColors({QColor(0x37, 0x7e, 0xb8), QColor(0xe4, 0x1a, 0x1c), QColor(0x4d, 0xaf, 0x4a),
                     QColor(0xff, 0x7f, 0x00), QColor(0xf7, 0x81, 0xbf), QColor(0xff, 0xff, 0x33),
                     QColor(0x00, 0xff, 0xff), QColor(0x98, 0x4e, 0xa3)})
{
    // Never shown: the chart item renders it into the Qt Quick scene.
    setAttribute(Qt::WA_DontShowOnScreen);
    // New graphs get no legend entry by themselves, so entries have to be added explicitly to one
    // of the two legends.
    setAutoAddPlottableToLegend(false);

    secondLegend = new QCPLegend;
    rangeStartLabel = new QCPItemText(this);
    rangeEndLabel = new QCPItemText(this);
    rangeStartLabel->setText(QString());
    rangeEndLabel->setText(QString());

    connect(xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &CustomPlotDerived::onXAxisRangeChanged);

    auto *legendRow = new QCPLayoutGrid;
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, legendRow);
    legendRow->setMargins(QMargins(5, 0, 5, 5));
    legendRow->addElement(0, 0, legend);
    // The empty element takes up the spare width, since the tiny stretch factors below keep the
    // legend columns narrow; this pushes the legends to opposite ends.
    legendRow->addElement(0, 1, new QCPLayoutElement(this));
    legendRow->addElement(0, 2, secondLegend);

    // A layer is looked up by name in the parent plot, which the legend has only once it is in the
    // layout.
    secondLegend->setLayer(QStringLiteral("legend"));
    secondLegend->setVisible(false);

    plotLayout()->setRowStretchFactor(0, 0.001);
    legendRow->setColumnStretchFactor(0, 0.001);
    legendRow->setColumnStretchFactor(2, 0.001);

    // Graphs are drawn over the axis lines instead of under them.
    moveLayer(layer(QStringLiteral("main")), layer(QStringLiteral("axes")), QCustomPlot::limAbove);
}

CustomPlotDerived::~CustomPlotDerived() = default;

QColor CustomPlotDerived::graphColor(int index) const
{
    if (index < 0 || index >= m_graphColors.size())
        return QColor(0, 0, 0, 255);
    return m_graphColors.at(index);
}

void CustomPlotDerived::createItemLineValueDisplay(const QColor &colour, const QFont &font)
{
    // A second call keeps the existing marker and ignores the new colour and font.
    if (itemLineValueDisplay)
        return;
    itemLineValueDisplay = new VerticalQCPItemLine(this, colour);
    itemLineValueDisplay->setAxes(xAxis, yAxis);
    itemLineValueDisplay->setTextFont(font);
    itemLineValueDisplay->setObjectName(QString::fromLatin1(ItemLineValueDisplayName));
}

void CustomPlotDerived::renderTo(QCPPainter *painter, int width, int height)
{
    // As the library's toPainter, but without its export mode: that mode
    // turns the fast line drawing off, and a frame on screen is no export.
    thinOutScatters(width);
    // The previous viewport is put back after drawing, so the painted size does not outlast the
    // call.
    const QRect oldViewport = viewport();
    setViewport(QRect(0, 0, width, height));
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(mViewport, mBackgroundBrush);
    draw(painter);
    setViewport(oldViewport);
}

void CustomPlotDerived::thinOutScatters(int width)
{
    // Sample dots closer than their own size merge into a line anyway; drawing
    // every one of 100,000 of them would cost several frames.
    const int maxDots = std::max(1, width / MinimumDotSpacing);
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph *g = graph(i);
        if (g->scatterStyle().isNone())
            continue;
        const QCPRange range = g->keyAxis()->range();
        const QSharedPointer<QCPGraphDataContainer> points = g->data();
        const int visible = int(points->findEnd(range.upper, false) - points->findBegin(range.lower, false));
        // With 1000 visible samples and room for 200 dots the skip is 5, so one sample in six gets
        // a dot. Zero brings all dots back after zooming in.
        g->setScatterSkip(visible > maxDots ? visible / maxDots : 0);
    }
}

QString CustomPlotDerived::elapsedText(double seconds)
{
    // Fractions are dropped: 3725.9 gives 01:02:05. Hours do not wrap at a day, so 360000 gives
    // 100:00:00.
    const qint64 s = qint64(std::floor(seconds));
    const qint64 hours = s / 3600;
    const qint64 minutes = (s % 3600) / 60;
    const qint64 secs = (s % 3600) % 60;
    const auto field = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return field(hours) + QLatin1Char(':') + field(minutes) + QLatin1Char(':') + field(secs);
}

void CustomPlotDerived::onXAxisRangeChanged(const QCPRange &newRange)
{
    rangeStartLabel->setText(elapsedText(newRange.lower - m_timeOffset));
    rangeEndLabel->setText(elapsedText(newRange.upper - m_timeOffset));
}

} // namespace TamvorinUi
