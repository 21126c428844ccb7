#pragma once

#include "QCustomPlotHeader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace TamvorinUi {

class VerticalQCPItemLine;

// The plot a chart item owns and renders off screen: the library's plot with
// a legend row above the axis rect (main legend for the left-axis graphs,
// second legend for the right-axis graphs), two labels with the start and end
// of the visible time range as elapsed "hh:mm:ss", the graph colours and the
// value marker factory. Graphs are drawn above the axes.
class CustomPlotDerived : public QCustomPlot
{
    Q_OBJECT
public:
    static constexpr int GraphColorCount = 8;
    static constexpr char ItemLineValueDisplayName[] = "ItemLineValueDisplay";

    explicit CustomPlotDerived(QWidget *parent = nullptr);
    ~CustomPlotDerived() override;

    // Colour of graph `index`; opaque black outside the eight colours.
    QColor graphColor(int index) const;
    // Creates the value marker once (axes X and Y1, the given font).
    void createItemLineValueDisplay(const QColor &colour, const QFont &font);
    void setTimeOffset(double seconds) { m_timeOffset = seconds; }
    double timeOffset() const { return m_timeOffset; }

    // Renders the whole plot at width x height logical pixels into an active
    // painter (the library's own painter type) for the screen; lays the plot
    // out first. Images for files use the library's export (toPixmap).
    void renderTo(QCPPainter *painter, int width, int height);
    // Lays the plot out for its current size without drawing, so that pixel
    // and coordinate conversions are right before the first paint.
    void layoutNow() { updateLayout(); }

    // "hh:mm:ss" of t seconds (hours not limited to 24, fields never cut).
    static QString elapsedText(double seconds);

    QCPLegend *secondLegend = nullptr;
    QCPItemText *rangeStartLabel = nullptr;
    QCPItemText *rangeEndLabel = nullptr;
    VerticalQCPItemLine *itemLineValueDisplay = nullptr;

public slots:
    void onXAxisRangeChanged(const QCPRange &newRange);

private:
    // Pixels between two drawn sample dots at the least.
    static constexpr int MinimumDotSpacing = 3;
    // Draws only every n-th sample dot where more dots are visible than fit.
    void thinOutScatters(int width);

    QList<QColor> m_graphColors;
    double m_timeOffset = 0.0;
};

} // namespace TamvorinUi
