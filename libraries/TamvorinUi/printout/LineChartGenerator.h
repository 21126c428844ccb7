#pragma once

#include <QList>
#include <QPen>
#include <QPixmap>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace TamvorinUi {

// Turns line series into one chart image: an off-screen chart view draws every
// series with the same pen, so that a series split into segments shows as one
// line with gaps. Made for one image and destroyed after the grab.
//
// GUI thread only: the chart view is a widget, also when it is never shown.
class LineChartGenerator
{
public:
    LineChartGenerator();
    virtual ~LineChartGenerator();
    LineChartGenerator(const LineChartGenerator &) = delete;
    LineChartGenerator &operator=(const LineChartGenerator &) = delete;

    // Replaces the chart's series by these (the chart takes them over; series
    // of an earlier call that are not given again are deleted) and makes the
    // default axes spanning all of them.
    void setSeries(const QList<QLineSeries *> &series);

    // Title of the last horizontal / vertical axis; nothing when there is none.
    void setXAxisTitle(const QString &title);
    void setYAxisTitle(const QString &title);

    // Tick counts of the horizontal / vertical axis when it is a value axis.
    void setXAxisTicks(int tickCount, int minorTickCount);
    void setYAxisTicks(int tickCount, int minorTickCount);

    void resize(int width, int height);

    // The whole view (640 by 480 unless resized) as a pixmap.
    QPixmap grabImage();

    QChart *chart() const { return m_chart; }
    QChartView *view() const { return m_view; }
    QPen pen() const { return m_pen; }

private:
    QChart *m_chart = nullptr; // owned by the view
    QChartView *m_view = nullptr;
    QPen m_pen;
};

} // namespace TamvorinUi
