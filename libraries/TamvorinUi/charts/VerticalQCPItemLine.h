#pragma once

#include "QCustomPlotHeader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace TamvorinUi {

// The vertical value marker of a chart: a line over the left value axis at one
// time value, a tracer dot on every graph given one, and a box at the top
// centre of the plot listing the time and each graph's value in aligned
// columns. The chart item moves it and feeds it values.
class VerticalQCPItemLine : public QCPItemLine
{
    Q_OBJECT
public:
    VerticalQCPItemLine(QCustomPlot *plot, const QColor &colour);
    ~VerticalQCPItemLine() override;

    void setAxes(QCPAxis *keyAxis, QCPAxis *valueAxis);
    // Monospace font of the value table: pixel size of `font` + 3, its weight.
    void setTextFont(const QFont &font);
    // Adds a tracer bound to the graph unless a graph of that name has one;
    // it shows only with the line.
    void addTracer(QCPGraph *graph, const QColor &colour);
    // Writes the table (header, then one "name value" line per graph) and
    // moves tracer i to keys[i] when plot graph i carries names[i].
    void setValues(const QList<double> &keys, const QString &header, const QStringList &names,
                   const QStringList &values);
    bool isSelectedCustom() const { return m_selectedCustom; }

    QCPItemText *valueText() const { return m_valueText; }
    const QList<QCPItemTracer *> &tracers() const { return m_tracers; }

    // The table text setValues builds; exposed for its column layout.
    static QString tableText(const QString &header, const QStringList &names, const QStringList &values);

public slots:
    // The table shows only when both are true; line and tracers follow `value`
    // (a tracer at a gap of its graph stays hidden).
    void setVisibleCustom(bool value, bool interactive = true);
    // The pinned state; the line is drawn selected only while also interactive.
    void setSelectedCustom(bool selected, bool interactive = true);

private:
    // A tracer shows with the line, but never at a gap (a missing value): it
    // would have no place to be drawn at.
    void updateTracerVisibility();

    QCPItemText *m_valueText;
    QList<QCPItemTracer *> m_tracers;
    bool m_selectedCustom = false;
};

} // namespace TamvorinUi
