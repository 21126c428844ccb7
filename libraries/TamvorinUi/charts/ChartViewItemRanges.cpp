// Value-axis ranges and automatic scaling, the time window, the value marker
// and the input that reaches the plot.
#include "ChartViewItem.h"

#include "ChartConfigurationType.h"
#include "ChartSettingsType.h"
#include "CustomPlotDerived.h"
#include "VerticalQCPItemLine.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cmath>

namespace TamvorinUi {

namespace {
// With a factor of 1.2 the axis gets a tenth of the data span as margin on each side: data from 0
// to 10 is shown on -1 to 11. A span of NarrowSpanLimit or less is doubled instead, so 2 to 4 is
// shown on 1 to 5.
constexpr double WideSpanFactor = 1.2;
constexpr double NarrowSpanFactor = 2.0;
constexpr double NarrowSpanLimit = 5.0;
constexpr int PreciseTimerLimitMs = 2000;
} // namespace

// --- current ranges ---------------------------------------------------------------

void ChartViewItem::setCurrentMinY1(double value)
{
    // The comparison is relative, so a step from 0 to a nonzero value counts as a change however
    // small it is.
    if (qFuzzyCompare(m_currentMinY1, value))
        return;
    // The field is stored first because setChartConfigurationChanges() reads it when it sets the
    // axis.
    m_currentMinY1 = value;
    setChartConfigurationChanges();
    emit currentMinY1Changed(value);
}

void ChartViewItem::setCurrentMaxY1(double value)
{
    if (qFuzzyCompare(m_currentMaxY1, value))
        return;
    m_currentMaxY1 = value;
    setChartConfigurationChanges();
    emit currentMaxY1Changed(value);
}

void ChartViewItem::setCurrentMinY2(double value)
{
    if (qFuzzyCompare(m_currentMinY2, value))
        return;
    m_currentMinY2 = value;
    setChartConfigurationChanges();
    emit currentMinY2Changed(value);
}

void ChartViewItem::setCurrentMaxY2(double value)
{
    if (qFuzzyCompare(m_currentMaxY2, value))
        return;
    m_currentMaxY2 = value;
    setChartConfigurationChanges();
    emit currentMaxY2Changed(value);
}

// Brings both value axes and the marker in line with the stored current ranges. It can be called
// again at no harm to an automatically scaled axis that already shows data, since that axis is
// left as it is.
void ChartViewItem::setChartConfigurationChanges()
{
    if (!m_plot)
        return;
    // An axis that scales automatically shows its current range until it has
    // values to scale to: automatic scaling of a steady value keeps the span
    // the axis shows, so that span must be the configured one and not what
    // the plot was set up with.
    if (!m_autoScaleY1 || !hasShownDataOn(m_plot->yAxis))
        m_plot->yAxis->setRange(m_currentMinY1, m_currentMaxY1);
    // With the second axis inactive and no graph on it, it mirrors the first one. The fields are
    // assigned directly because the setters would call back into this method; no change signal is
    // emitted for them here.
    if (!m_y2AxisActive && graphCountOnY2() == 0) {
        m_currentMinY2 = m_currentMinY1;
        m_currentMaxY2 = m_currentMaxY1;
    }
    if (!m_autoScaleY2 || !hasShownDataOn(m_plot->yAxis2))
        m_plot->yAxis2->setRange(m_currentMinY2, m_currentMaxY2);
    // The marker line ends at the limits of the first value axis, which may just have moved, so it
    // is placed again. The stored key is passed back in, and an offset, if one is set, is applied
    // afresh.
    if (m_plot->itemLineValueDisplay && m_isItemLineValueDisplayVisible)
        setItemLineValueDisplayCurrentKey(m_itemLineValueDisplayCurrentKey, false, false);
    if (m_plot->graphCount() > 0)
        requestRepaint();
}

// Uses the same filter as dataRangeOf(): hidden and empty graphs do not count as data to scale to.
bool ChartViewItem::hasShownDataOn(const QCPAxis *valueAxis) const
{
    if (!m_plot)
        return false;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        const QCPGraph *graph = m_plot->graph(i);
        if (graph->valueAxis() == valueAxis && graph->visible() && !graph->data()->isEmpty())
            return true;
    }
    return false;
}

// Hidden and empty graphs count too, because the question here is whether the second axis is in
// use and not whether it has values to show.
int ChartViewItem::graphCountOnY2() const
{
    if (!m_plot)
        return 0;
    int count = 0;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        if (m_plot->graph(i)->valueAxis() == m_plot->yAxis2)
            ++count;
    }
    return count;
}

// --- automatic scaling --------------------------------------------------------------

bool ChartViewItem::dataRangeOf(QCPAxis *valueAxis, double &lower, double &upper)
{
    // While this is false, lower and upper hold nothing from the data: the first graph that
    // contributes assigns them, and later ones can only widen them.
    bool found = false;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph *graph = m_plot->graph(i);
        if (graph->valueAxis() != valueAxis || !graph->visible() || graph->data()->isEmpty())
            continue;
        // The minimum and maximum are kept per graph, so the full pass over the points runs only
        // when the kept range is stale or not valid.
        GraphTrack &track = trackOf(graph);
        if (track.range.isStale() || !track.range.isValid()) {
            track.range.rebuild(graph->data()->constBegin(), graph->data()->constEnd(),
                                [](const QCPGraphData &point) { return point.value; });
        }
        if (!track.range.isValid())
            continue;
        lower = found ? std::min(lower, track.range.minimum()) : track.range.minimum();
        upper = found ? std::max(upper, track.range.maximum()) : track.range.maximum();
        found = true;
    }
    // With a steady value of 7 on an axis showing 0 to 10, half is 5 and the result is 2 to 12.
    // Without this the range would have no size and could not be set on an axis.
    if (found && lower == upper) {
        // Constant data: keep the span and centre it on the value.
        const double half = valueAxis->range().size() / 2.0;
        lower -= half;
        upper += half;
    }
    return found;
}

// Fits the axis to the data without any margin; callers add their own. On false the axis keeps the
// range it had, which happens when there is no data or the limits are no valid range.
bool ChartViewItem::rescaleToData(QCPAxis *valueAxis)
{
    double lower = 0.0;
    double upper = 0.0;
    if (!dataRangeOf(valueAxis, lower, upper) || !QCPRange::validRange(lower, upper))
        return false;
    valueAxis->setRange(lower, upper);
    return true;
}

// Fits one axis to its visible data and then widens it by a margin, while the current values
// record the bare data limits. Without data neither the axis nor the current values change.
void ChartViewItem::autoScaleAxis(QCPAxis *axis, bool isY1)
{
    const QCPRange remembered = axis->range();
    double lower = 0.0;
    double upper = 0.0;
    if (!dataRangeOf(axis, lower, upper))
        return;
    // The comparison with the shown range keeps a steady value from widening the axis on each
    // call. For the value 7 on an axis showing 1 to 13, dataRangeOf() returns 1 to 13 again; going
    // on would stretch it to -0.2 to 14.2, then further each time.
    if ((lower == remembered.lower && upper == remembered.upper) || !QCPRange::validRange(lower, upper)
        || !std::isfinite(lower) || !std::isfinite(upper)) {
        return;
    }
    axis->setRange(lower, upper);
    // A span of exactly 5 still takes the larger factor. Scaling about the middle of the data
    // gives both sides the same margin.
    axis->scaleRange(std::fabs(upper - lower) > NarrowSpanLimit ? WideSpanFactor : NarrowSpanFactor,
                     (lower + upper) / 2.0);
    // The setters end in setChartConfigurationChanges(), which leaves an automatically scaled axis
    // with shown data alone. That is why the margin added above survives although the values
    // stored here do not contain it.
    if (isY1) {
        setCurrentMinY1(lower);
        setCurrentMaxY1(upper);
        if (!m_y2AxisActive)
            m_plot->yAxis2->setRange(lower, upper);
    } else {
        setCurrentMinY2(lower);
        setCurrentMaxY2(upper);
    }
}

void ChartViewItem::autoScaleYAxes()
{
    if (!m_plot)
        return;
    if (m_autoScaleY1)
        autoScaleAxis(m_plot->yAxis, true);
    if ((m_autoScaleY2 && m_y2AxisActive) || (graphCountOnY2() == 0 && m_autoScaleY1))
        autoScaleAxis(m_plot->yAxis2, false);
    requestRepaint();
}

// Switching on either returns to the configured range or fits the axis to the data at once,
// depending on the chart state; switching off returns to the configured range.
void ChartViewItem::setAutoScaleY1(bool autoScale)
{
    if (m_autoScaleY1 == autoScale)
        return;
    // The flag must change before the setters below run, since setChartConfigurationChanges() uses
    // it to decide whether the axis may be set.
    m_autoScaleY1 = autoScale;
    if (autoScale) {
        // A live chart that is not running starts from the configured range, which also gives a
        // steady first value a sensible span to keep.
        if (!isStoredDataChart() && !isRunningState()) {
            setCurrentMinY1(m_rangeMinY1);
            setCurrentMaxY1(m_rangeMaxY1);
        } else if (m_plot) {
            // The current range goes onto the axis first because a steady value keeps the span
            // found there. If there is no data to fit, the margin is applied to this range itself:
            // 0 to 100 becomes -10 to 110.
            m_plot->yAxis->setRange(m_currentMinY1, m_currentMaxY1);
            rescaleToData(m_plot->yAxis);
            m_plot->yAxis->scaleRange(WideSpanFactor, m_plot->yAxis->range().center());
            if (graphCountOnY2() == 0 || !m_y2AxisActive) {
                m_plot->yAxis2->setRange(m_currentMinY2, m_currentMaxY2);
                rescaleToData(m_plot->yAxis2);
                m_plot->yAxis2->scaleRange(WideSpanFactor, m_plot->yAxis2->range().center());
            }
        }
    } else {
        setCurrentMinY1(m_rangeMinY1);
        setCurrentMaxY1(m_rangeMaxY1);
        // Unchanged current values still take the axis back to them.
        setChartConfigurationChanges();
    }
    requestRepaint();
    emit autoScaleY1Changed(autoScale);
}

// Works like setAutoScaleY1() for the second value axis, but leaves the first axis alone.
void ChartViewItem::setAutoScaleY2(bool autoScale)
{
    if (m_autoScaleY2 == autoScale)
        return;
    m_autoScaleY2 = autoScale;
    if (autoScale) {
        if (!isStoredDataChart() && !isRunningState()) {
            setCurrentMinY2(m_rangeMinY2);
            setCurrentMaxY2(m_rangeMaxY2);
        } else if (m_plot) {
            m_plot->yAxis2->setRange(m_currentMinY2, m_currentMaxY2);
            rescaleToData(m_plot->yAxis2);
            m_plot->yAxis2->scaleRange(WideSpanFactor, m_plot->yAxis2->range().center());
        }
    } else {
        setCurrentMinY2(m_rangeMinY2);
        setCurrentMaxY2(m_rangeMaxY2);
        setChartConfigurationChanges();
    }
    requestRepaint();
    emit autoScaleY2Changed(autoScale);
}

// The start state counts as running, so a chart that is just starting already follows data and
// index windows.
bool ChartViewItem::isRunningState() const
{
    return m_chartState == ChartState::CHART_STATE_START || m_chartState == ChartState::CHART_STATE_RUNNING;
}

// Copies the ranges from the controller and the settings into the item. Nothing is taken over
// while the controller is missing or not visible, or while there are no settings.
void ChartViewItem::setChartRangeSettings()
{
    if (!m_appletController || !m_appletController->isVisible() || !m_chartSettings)
        return;
    AppletControllerBase *controller = m_appletController;
    ChartSettingsType *settings = m_chartSettings;

    setMaxVisibleValues(controller->graphMaxMeasurementValues());
    setValuesInterval(controller->graphMeasurementTimeInterval());
    // The index window follows the maximum number of values because both can set the time axis;
    // when the window changes, its range is the one that stays.
    setCurrentMinRangeX(controller->graphMinX());
    setCurrentMaxRangeX(controller->graphMaxX());

    // Automatic scaling is settled first, as the choice of current values below depends on it.
    setAutoScaleY1(settings->autoScaleY1());
    setRangeMinY1(settings->rangeMinY1());
    setRangeMaxY1(settings->rangeMaxY1());
    // An automatically scaled axis begins with the configured range, while a fixed one takes the
    // current range held in the settings.
    setCurrentMinY1(m_autoScaleY1 ? settings->rangeMinY1() : settings->currentMinY1());
    setCurrentMaxY1(m_autoScaleY1 ? settings->rangeMaxY1() : settings->currentMaxY1());

    // An external logger always uses the second axis, whatever the settings say.
    const bool y2Active = controller->isExternalLoggerUsed() ? true : settings->isY2AxisActive();
    setY2AxisActive(y2Active);
    if (settings->autoScaleY2() != m_autoScaleY2)
        setAutoScaleY2(settings->autoScaleY2());
    setRangeMinY2(settings->rangeMinY2());
    setRangeMaxY2(settings->rangeMaxY2());
    setCurrentMinY2(m_autoScaleY2 ? settings->rangeMinY2() : settings->currentMinY2());
    setCurrentMaxY2(m_autoScaleY2 ? settings->rangeMaxY2() : settings->currentMaxY2());

    // Unchanged current values still take the axes to them.
    setChartConfigurationChanges();
    requestRepaint();
}

// --- time axis ----------------------------------------------------------------------

void ChartViewItem::setCurrentMinRangeX(double value)
{
    if (qFuzzyCompare(m_currentMinRangeX, value))
        return;
    m_currentMinRangeX = value;
    // Both limits are passed on each time, so a change of one keeps the other as stored.
    showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);
    emit currentMinRangeXChanged(value);
}

void ChartViewItem::setCurrentMaxRangeX(double value)
{
    if (qFuzzyCompare(m_currentMaxRangeX, value))
        return;
    m_currentMaxRangeX = value;
    showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);
    emit currentMaxRangeXChanged(value);
}

// Turns a window given in sample positions into one on the time axis, whose range is in keys. min
// and max are therefore indexes into the graph data, not times.
void ChartViewItem::showIndexRange(double min, double max)
{
    if (!m_plot || m_plot->graphCount() == 0)
        return;
    const bool stored = isStoredDataChart();
    // A live chart follows the window only when it is stopped, starting or running; stored data
    // follows it in any state.
    if (!stored && m_chartState != ChartState::CHART_STATE_STOP && !isRunningState())
        return;

    double lower = 0.0;
    double upper = 0.0;
    bool showStart = stored;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(i)->data();
        const int count = data->size();
        if (count == 0)
            continue;
        // Fractions are cut off and the index is held inside the data. With 100 samples, a min of
        // -3 gives index 0, 12.7 gives 12 and 250 gives 99.
        const int lowIndex = min < 0.0 ? 0 : std::clamp(int(min), 0, count - 1);
        // A max beyond the data selects the last sample: with 100 samples, 40 gives index 40 and
        // 500 gives 99.
        const int highIndex = count > max ? std::clamp(int(max), 0, count - 1) : count - 1;
        lower = data->at(lowIndex)->key;
        upper = data->at(highIndex)->key;
        showStart = showStart || min > 0.0;
    }
    m_plot->rangeStartLabel->setVisible(showStart);
    // If no graph has data both limits are still 0, and QCustomPlot ignores a range without size,
    // so the axis keeps its window. A real change also refreshes the range labels through the
    // plot's rangeChanged connection.
    m_plot->xAxis->setRange(lower, upper);

    if (m_plot->itemLineValueDisplay && m_isItemLineValueDisplayVisible) {
        const double remembered = m_itemLineValueDisplayCurrentKey;
        // With an offset the marker travels with the window: a start of 100 and an offset of 30
        // put it at 130. Without one it stays at its key.
        if (m_itemLineValueDisplayKeyOffset > 0.0)
            m_itemLineValueDisplayCurrentKey = m_plot->xAxis->range().lower + m_itemLineValueDisplayKeyOffset;
        m_plot->itemLineValueDisplay->setSelectedCustom(false, m_isItemLineValueDisplayInteractive);
        updateItemLineValueDisplay(m_itemLineValueDisplayKeyOffset > 0.0 ? m_itemLineValueDisplayCurrentKey
                                                                          : remembered);
    }
    requestRepaint();
}

void ChartViewItem::setMaxVisibleValues(int values)
{
    if (m_maxVisibleValues == values)
        return;
    // In other states the time axis is left alone and only the new number is stored.
    const bool applies = isStoredDataChart() || m_chartState == ChartState::CHART_STATE_STOP || isRunningState();
    if (applies && m_plot && m_plot->graphCount() > 0) {
        double lower = 0.0;
        double upper = 0.0;
        bool any = false;
        for (int i = 0; i < m_plot->graphCount(); ++i) {
            const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(i)->data();
            if (data->size() > m_maxVisibleValues) {
                lower = data->at(data->size() - m_maxVisibleValues)->key;
                upper = (data->constEnd() - 1)->key;
                any = true;
            }
        }
        m_plot->rangeStartLabel->setVisible(any || isStoredDataChart());
        m_plot->xAxis->setRange(lower, upper);
        requestRepaint();
    }
    m_maxVisibleValues = values;
    emit maxVisibleValuesChanged(values);
}

void ChartViewItem::zoomX(double scale)
{
    if (!m_plot)
        return;
    QCPAxisRect *rect = m_plot->axisRect();
    QCPAxis *bottom = rect->axis(QCPAxis::atBottom);
    // The middle of the plot stays in place. A scale below 1 zooms in: 0 to 100 with 0.5 becomes
    // 25 to 75.
    bottom->scaleRange(scale, bottom->pixelToCoord(rect->center().x()));
    requestRepaint();
}

// --- value marker -------------------------------------------------------------------

void ChartViewItem::setIsItemLineValueDisplayVisible(bool visible)
{
    // The flag is set before the marker is updated, because updateItemLineValueDisplay() does
    // nothing while it is false.
    m_isItemLineValueDisplayVisible = visible;
    if (m_plot && m_plot->itemLineValueDisplay) {
        if (visible) {
            // While hidden the marker did not follow the time window: a key
            // given as an offset counts from the window shown now.
            if (m_itemLineValueDisplayKeyOffset > 0.0)
                m_itemLineValueDisplayCurrentKey = m_plot->xAxis->range().lower + m_itemLineValueDisplayKeyOffset;
            // The marker is moved before it is made visible, so it does not appear at its old
            // place.
            updateItemLineValueDisplay(m_itemLineValueDisplayCurrentKey);
        }
        m_plot->itemLineValueDisplay->setVisibleCustom(visible, m_isItemLineValueDisplayInteractive);
        requestRepaint();
    }
    emit isItemLineValueDisplayVisibleChanged();
}

void ChartViewItem::setIsItemLineValueDisplayInteractive(bool interactive)
{
    // The marker itself gets this flag with the next call that sets its selection or visibility.
    m_isItemLineValueDisplayInteractive = interactive;
    emit isItemLineValueDisplayInteractiveChanged();
}

void ChartViewItem::setInteractiveFlick(bool interactive)
{
    m_interactiveFlick = interactive;
    emit interactiveFlickChanged(interactive);
}

// With offset true, key is a distance from the start of the window and is remembered: a window
// starting at 200 and a key of 15 give 215. While the remembered offset is positive, it takes
// precedence over a plain key. An offset of zero or less makes plain keys count again.
void ChartViewItem::setItemLineValueDisplayCurrentKey(double key, bool selected, bool offset)
{
    if (offset)
        m_itemLineValueDisplayKeyOffset = key;
    const double keyOffset = offset ? key : m_itemLineValueDisplayKeyOffset;
    const double lower = m_plot ? m_plot->xAxis->range().lower : 0.0;
    m_itemLineValueDisplayCurrentKey = keyOffset > 0.0 ? lower + keyOffset : key;
    if (m_plot && m_plot->itemLineValueDisplay) {
        m_plot->itemLineValueDisplay->setSelectedCustom(selected, m_isItemLineValueDisplayInteractive);
        // The marker goes to the current key, which with an offset lies that
        // far after the start of the window.
        updateItemLineValueDisplay(m_itemLineValueDisplayCurrentKey);
        requestRepaint();
    }
}

void ChartViewItem::updateItemLineValueDisplay(double key)
{
    if (!m_plot || !m_plot->itemLineValueDisplay || !m_isItemLineValueDisplayVisible)
        return;
    QList<double> keys;
    QStringList names;
    QStringList values;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph *graph = m_plot->graph(i);
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        if (data->isEmpty())
            continue;
        // The expanded search steps back to the sample before the key, or stays on the first one,
        // so the iterator is valid for any data that is not empty. With samples at 10, 20 and 30,
        // a key of 25 finds 20, 5 finds 10 and 99 finds 30.
        const auto it = data->findBegin(key, true);
        keys.append(it->key);
        names.append(graph->name());
        values.append(QString::number(it->value, 'f', 2));
    }
    // The line snaps to the sample found in the first graph with data. The stored current key is
    // not changed by this.
    const double k = keys.isEmpty() ? key : keys.first();
    VerticalQCPItemLine *marker = m_plot->itemLineValueDisplay;
    marker->start->setCoords(k, m_plot->yAxis->range().lower);
    marker->end->setCoords(k, m_plot->yAxis->range().upper);
    const bool external = m_appletController && m_appletController->isExternalLoggerUsed();
    // Keys are seconds since the epoch in UTC. They are rounded to whole milliseconds, so 12.3456
    // becomes 12346, and shown in local time.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(k * 1000.0)), Qt::UTC).toLocalTime();
    const QString header = time.toString(external ? QStringLiteral("dd.MM.yyyy hh:mm:ss") : QStringLiteral("hh:mm:ss"));
    marker->setValues(keys, header, names, values);
}

// --- input ----------------------------------------------------------------------------

void ChartViewItem::mousePressEvent(QMouseEvent *event)
{
    forwardMouseEvent(event);
}

void ChartViewItem::mouseMoveEvent(QMouseEvent *event)
{
    forwardMouseEvent(event);
}

void ChartViewItem::mouseReleaseEvent(QMouseEvent *event)
{
    forwardMouseEvent(event);
}

void ChartViewItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    forwardMouseEvent(event);
}

void ChartViewItem::hoverMoveEvent(QHoverEvent *event)
{
    if (!m_plot)
        return;
    // A hover event becomes a move without buttons, so the marker can follow the pointer without a
    // press. The local object is enough because forwardMouseEvent() posts a copy.
    QMouseEvent move(QEvent::MouseMove, event->position(), event->position(), Qt::NoButton, Qt::NoButton,
                     event->modifiers());
    forwardMouseEvent(&move);
}

void ChartViewItem::forwardMouseEvent(QMouseEvent *event)
{
    if (!m_plot)
        return;
    VerticalQCPItemLine *marker = m_plot->itemLineValueDisplay;
    if (marker && m_isItemLineValueDisplayVisible && m_isItemLineValueDisplayInteractive
        && event->type() == QEvent::MouseMove) {
        QCPAxis *x = m_plot->xAxis;
        const double span = x->coordToPixel(x->range().upper) - x->coordToPixel(x->range().lower);
        // The pointer position is shifted right by a thousandth of the axis width, which is 0.8
        // pixels on a width of 800.
        const double key = x->pixelToCoord(event->position().x() + 0.001 * span);
        // The key goes to the configuration and not straight to the marker. A selected marker is
        // pinned: moves do not change its key.
        if (ChartConfigurationType *configuration = chartConfiguration(); configuration && !marker->isSelectedCustom())
            configuration->setCurrentXAxisSelectionKey(key, false, false);
    }
    // The plot handles the copy in a later pass of the event loop.
    auto *copy = new QMouseEvent(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                                 event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    // The event queue takes ownership and deletes the copy, so it has to be allocated on the heap.
    QCoreApplication::postEvent(m_plot, copy, Qt::NormalEventPriority);
    event->accept();
}

void ChartViewItem::wheelEvent(QWheelEvent *event)
{
    emit wheelAngleChanged(event->angleDelta().y());
    if (m_plot) {
        auto *copy = new QWheelEvent(event->position(), event->globalPosition(), event->pixelDelta(),
                                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                                     event->inverted(), event->source(), event->pointingDevice());
        // As with mouse events, the queue owns this copy.
        QCoreApplication::postEvent(m_plot, copy, Qt::NormalEventPriority);
    }
    event->accept();
}

void ChartViewItem::onItemClicked(QCPAbstractItem *item, QMouseEvent *event)
{
    if (!item || !event || event->type() != QEvent::MouseButtonRelease || !m_plot || !m_plot->itemLineValueDisplay)
        return;
    // The item arrives as the base type and is recognised by the object name set in
    // createItemLineValueDisplay().
    if (item->objectName() != m_plot->itemLineValueDisplay->objectName())
        return;
    if (ChartConfigurationType *configuration = chartConfiguration()) {
        // A click toggles the selection by asking the configuration for the opposite of the
        // present state, at the unchanged key. Selecting pins the marker against mouse moves, and
        // the next click frees it.
        configuration->setCurrentXAxisSelectionKey(m_itemLineValueDisplayCurrentKey,
                                                   !m_plot->itemLineValueDisplay->isSelectedCustom(), false);
    }
}

void ChartViewItem::setInteractiveFlickAfterTimeout(long ms, bool pressed)
{
    // The timeout reads this field when it fires, so if several calls are pending, each of them
    // uses the most recent value.
    m_flickPressed = pressed;
    // Delays up to 1999 ms use the precise timer, longer ones the coarse type. With this object as
    // context, a timer still pending when the item is destroyed does not call into it.
    QTimer::singleShot(int(ms), ms < PreciseTimerLimitMs ? Qt::PreciseTimer : Qt::CoarseTimer, this,
                       &ChartViewItem::interactiveFlickTimeout);
}

void ChartViewItem::interactiveFlickTimeout()
{
    // Flicking is off if the pointer was last reported as pressed, and on otherwise.
    m_interactiveFlick = !m_flickPressed;
    emit interactiveFlickChanged(m_interactiveFlick);
}

} // namespace TamvorinUi
