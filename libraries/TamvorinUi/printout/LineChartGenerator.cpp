/*
 * Keeps one chart inside a view that is never shown and renders that view into a pixmap.
 * setSeries() comes first: it makes the axes anew, while the title and tick setters act on the
 * axes present when they are called, so settings made earlier are lost. The size has to be set
 * before the grab, which takes the view as it is.
 */
#include "LineChartGenerator.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

namespace TamvorinUi {

namespace {

QAbstractAxis *lastAxis(QChart *chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : axes.last();
}

void setTicks(QChart *chart, Qt::Orientation orientation, int tickCount, int minorTickCount)
{
    // The cast gives null both without an axis and for an axis of another kind, which has no tick
    // counts to set.
    if (auto *valueAxis = qobject_cast<QValueAxis *>(lastAxis(chart, orientation))) {
        valueAxis->setTickCount(tickCount);
        valueAxis->setMinorTickCount(minorTickCount);
    }
}

} // namespace

LineChartGenerator::LineChartGenerator()
    : m_chart(new QChart())
    , m_view(new QChartView(m_chart))
    , m_pen(QColor(0x00, 0x86, 0xE6), 2)
{
    m_chart->legend()->hide();
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->resize(640, 480);
}

LineChartGenerator::~LineChartGenerator()
{
    delete m_view; // deletes the chart and with it its series
}

void LineChartGenerator::setSeries(const QList<QLineSeries *> &series)
{
    // One by one rather than removeAllSeries(): a series given again must not
    // be deleted under the caller.
    const QList<QAbstractSeries *> previous = m_chart->series();
    for (QAbstractSeries *old : previous) {
        m_chart->removeSeries(old);
        if (!series.contains(static_cast<QLineSeries *>(old)))
            delete old;
    }
    for (QLineSeries *line : series) {
        // Skips null entries and a series listed twice, since a chart takes a series only once.
        if (!line || m_chart->series().contains(line))
            continue;
        line->setPen(m_pen);
        m_chart->addSeries(line);
    }
    // The default axes take their ranges from the series in the chart, so this follows the adding.
    m_chart->createDefaultAxes();
}

void LineChartGenerator::setXAxisTitle(const QString &title)
{
    if (QAbstractAxis *axis = lastAxis(m_chart, Qt::Horizontal))
        axis->setTitleText(title);
}

void LineChartGenerator::setYAxisTitle(const QString &title)
{
    if (QAbstractAxis *axis = lastAxis(m_chart, Qt::Vertical))
        axis->setTitleText(title);
}

void LineChartGenerator::setXAxisTicks(int tickCount, int minorTickCount)
{
    setTicks(m_chart, Qt::Horizontal, tickCount, minorTickCount);
}

void LineChartGenerator::setYAxisTicks(int tickCount, int minorTickCount)
{
    setTicks(m_chart, Qt::Vertical, tickCount, minorTickCount);
}

void LineChartGenerator::resize(int width, int height)
{
    m_view->resize(width, height);
}

QPixmap LineChartGenerator::grabImage()
{
    return m_view->grab(QRect(QPoint(0, 0), m_view->size()));
}

} // namespace TamvorinUi
