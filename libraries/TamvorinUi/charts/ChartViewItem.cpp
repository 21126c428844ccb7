// Set-up, graphs, fonts, painting and image export of the chart item. State
// and data paths: ChartViewItemData.cpp; ranges, marker and input:
// ChartViewItemRanges.cpp.
#include "ChartViewItem.h"

#include "ChartConfigurationType.h"
#include "ChartSettingsType.h"
#include "CustomPlotDerived.h"
#include "VerticalQCPItemLine.h"
#include "WideLineGraph.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/database/FileHelper.h"
#include "core/device/Clock.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/Units.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace TamvorinUi {

namespace {
constexpr int TickLabelPadding = 8;
constexpr int LegendBrushAlpha = 210;
constexpr int LiveTickCount = 3;
constexpr int StoredTickCount = 5;
constexpr double InitialXSpanSeconds = 5.0;
// Qt stores an image's resolution in dots per metre: 300 dpi, for example, is 300 / 0.0254,
// rounded to 11811.
constexpr double InchesPerMeter = 1.0 / 0.0254;

QString translatedTime()
{
    return QCoreApplication::translate("TamvorinUi::ChartView", "Time") + QStringLiteral(" [hh:mm:ss]");
}

// The room a time label centred on the right end of the plot's time axis
// needs beyond that end: half of the widest such label (a tick label, or the
// label of the range's end when it shows) and a gap to the edge.
int rightEndLabelRoom(const QCustomPlot &plot, const QCPItemText *rangeEndLabel)
{
    QStringList lines;
    // The cast yields null for the elapsed-time ticker, whose labels are one line of hours,
    // minutes and seconds. For the date ticker each line is measured on its own, since the label
    // is only as wide as its widest line.
    if (const auto dateTime = plot.xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>()) {
        // The widest digits of a date and a time in the ticker's format.
        lines = QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(dateTime->dateTimeFormat()).split('\n');
    } else {
        lines << QStringLiteral("00:00:00");
    }
    const QFontMetrics tickMetrics(plot.xAxis->tickLabelFont());
    int widest = 0;
    for (const QString &line : std::as_const(lines))
        widest = std::max(widest, tickMetrics.horizontalAdvance(line));
    if (rangeEndLabel && rangeEndLabel->visible()) {
        const QFontMetrics endMetrics(rangeEndLabel->font());
        for (const QString &line : rangeEndLabel->text().split('\n'))
            widest = std::max(widest, endMetrics.horizontalAdvance(line));
    }
    // Only half of a centred label lies beyond the axis end: a widest line of 60 px needs 60 / 2 +
    // 8 = 38 px.
    return widest / 2 + TickLabelPadding;
}
} // namespace

ChartViewItem::ChartViewItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // A QQuickItem receives no mouse buttons and no hover events until it asks for them, so
    // without these calls the chart could not be operated.
    setFlag(QQuickItem::ItemHasContents, true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &ChartViewItem::updateCustomPlotSize);
    connect(this, &QQuickItem::heightChanged, this, &ChartViewItem::updateCustomPlotSize);
    m_plot = new CustomPlotDerived;
}

ChartViewItem::~ChartViewItem()
{
    // The settings are released first, while the plot still exists; deletePlot then frees it and
    // leaves a null pointer.
    unsetChartSettings();
    deletePlot();
}

AppletControllerBase *ChartViewItem::appletController() const
{
    return m_appletController.data();
}

Tamvorin::DataLogger *ChartViewItem::dataLogger() const
{
    return m_dataLogger.data();
}

bool ChartViewItem::isStoredDataChart() const
{
    // Evaluated anew on each call and false without a controller. A true result therefore implies
    // that m_appletController is set, which clearChart relies on. A plot keeps the ticker it was
    // built with, so a change of this answer shows on the time axis only after the plot is
    // initialised again.
    return m_appletController
           && (m_appletController->isExternalLoggerUsed() || m_appletController->useLocalDeviceProvider());
}

ChartConfigurationType *ChartViewItem::chartConfiguration() const
{
    return m_appletController ? m_appletController->chartConfigurationType() : nullptr;
}

QFont ChartViewItem::baseFont(int pixelSize) const
{
    QFont font = QGuiApplication::font();
    // The size is in pixels, not points, so text takes the same number of pixels on any screen and
    // in the exported image.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::AnyStyle, QFont::StyleStrategy(QFont::PreferDevice | QFont::PreferQuality));
    return font;
}

void ChartViewItem::applyFont(const QFont &font)
{
    if (!m_plot)
        return;
    // The legend icons are squares as high as a text line, so they grow and shrink with the font.
    // This function leaves the range label paddings alone; changeFontSize and initChartView set
    // them right after it.
    const int h = int(QFontMetricsF(font).height());
    for (QCPLegend *legend : {m_plot->legend, m_plot->secondLegend}) {
        legend->setFont(font);
        legend->setIconSize(h, h);
        legend->setBrush(QBrush(QColor(255, 255, 255, LegendBrushAlpha)));
    }
    m_plot->xAxis->setLabelFont(font);
    m_plot->xAxis->setTickLabelFont(font);
    m_plot->yAxis->setTickLabelFont(font);
    m_plot->yAxis2->setTickLabelFont(font);
    m_plot->yAxis->setLabelFont(font);
    m_plot->yAxis2->setLabelFont(font);
    m_plot->rangeStartLabel->setFont(font);
    m_plot->rangeEndLabel->setFont(font);
}

void ChartViewItem::setRangeLabelPadding(int fontSize)
{
    if (!m_plot)
        return;
    // The labels hang below the axis rect; a live chart's time axis has fewer
    // text lines than the date axis of stored data.
    int top = 0;
    int endLeft = 0;
    if (fontSize == ExportFontPixelSize) {
        // A live time axis needs the smallest distance because its tick labels have one line; the
        // date axis has two.
        top = !m_appletController ? 36 : (isStoredDataChart() ? 52 : 28);
        // The label is centred together with its padding, so a left padding moves the text by half
        // its value: -48 shifts it 24 px to the left, -24 shifts it 12 px, and the start label's
        // 16 shifts it 8 px to the right.
        endLeft = -48;
    } else if (fontSize == BaseFontPixelSize) {
        top = (!m_appletController || isStoredDataChart()) ? 36 : 28;
        endLeft = -24;
    } else {
        // Any other font size keeps the paddings that were set before.
        return;
    }
    m_plot->rangeStartLabel->setPadding(QMargins(16, top, 0, 0));
    m_plot->rangeEndLabel->setPadding(QMargins(endLeft, top, 0, 0));
}

void ChartViewItem::deletePlot()
{
    // The tracks are keyed by graph pointers, and the plot owns those graphs. They go first so
    // that no key outlives its graph. The null pointer afterwards is what the checks at the start
    // of the other methods test, and what makes initChartView build a new plot.
    m_tracks.clear();
    delete m_plot;
    m_plot = nullptr;
}

void ChartViewItem::requestRepaint()
{
    // The scene graph paints an item at most once per frame, so any number of
    // requests between two frames costs one render of the plot.
    update();
}

void ChartViewItem::initChartView(bool useDateTimeXAxis)
{
    // An existing plot is reused and only configured again, with its graphs kept. Callers that
    // want an empty one, such as reInitPlot and clearChart, must call deletePlot first.
    if (!m_plot)
        m_plot = new CustomPlotDerived;
    updateCustomPlotSize();

    m_plot->setPlottingHint(QCP::phCacheLabels, false);
    m_plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    m_plot->setAntialiasedElements(QCP::aeAll);
    // This takes the plottables out of the antialiasing that the line before turned on for
    // everything, so axes, texts and legends stay smooth while the curves are drawn without it.
    m_plot->setNotAntialiasedElements(QCP::aePlottables);

    applyFont(baseFont(BaseFontPixelSize));

    for (QCPItemText *label : {m_plot->rangeStartLabel, m_plot->rangeEndLabel}) {
        label->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // Coordinates are fractions of the axis rect: (0, 1) is its bottom left corner and (1, 1)
        // its bottom right. The labels thus follow every resize without being moved, and clipping
        // must be off because they hang outside the rect.
        label->position->setType(QCPItemPosition::ptAxisRectRatio);
        label->setClipToAxisRect(false);
        label->setVisible(false);
    }
    m_plot->rangeStartLabel->position->setCoords(0.0, 1.0);
    m_plot->rangeEndLabel->position->setCoords(1.0, 1.0);
    setRangeLabelPadding(BaseFontPixelSize);

    // The number of ticks follows the data source, while the kind of ticker follows the parameter;
    // reInitPlot and clearChart derive both from isStoredDataChart.
    const int tickCount = isStoredDataChart() ? StoredTickCount : LiveTickCount;
    if (useDateTimeXAxis) {
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("dd.MM.yyyy\nhh:mm:ss"));
        ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
        ticker->setTickCount(tickCount);
        m_plot->xAxis->setTicker(ticker);
    } else {
        QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
        ticker->setTimeFormat(QStringLiteral("%h:%m:%s"));
        ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
        ticker->setTickCount(tickCount);
        m_plot->xAxis->setTicker(ticker);
    }
    m_plot->xAxis->setTickLabelPadding(TickLabelPadding);
    m_plot->xAxis->setLabel(translatedTime());

    if (useDateTimeXAxis) {
        // Keys on a date axis are seconds since the epoch, so the axis opens at the current time T
        // and spans T to T + 5. The controller's clock is preferred; the system clock serves when
        // there is no controller or it has no clock. An elapsed-time axis simply opens at 0 to 5.
        const QDateTime now = m_appletController && m_appletController->clock() ? m_appletController->clock()->now()
                                                                                : QDateTime::currentDateTime();
        const double seconds = double(now.toSecsSinceEpoch());
        m_plot->setTimeOffset(seconds);
        m_plot->xAxis->setRange(seconds, seconds + InitialXSpanSeconds);
        m_currentMinRangeX = seconds;
        m_currentMaxRangeX = seconds + InitialXSpanSeconds;
    } else {
        m_plot->xAxis->setRange(0.0, InitialXSpanSeconds);
        m_currentMinRangeX = 0.0;
        m_currentMaxRangeX = InitialXSpanSeconds;
    }

    // Since this method may run again on the same plot, unique connections keep each handler from
    // being called several times per signal.
    const auto unique = Qt::UniqueConnection;
    connect(m_plot->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &ChartViewItem::onY1RangeChanged, unique);
    m_plot->yAxis->setRange(m_currentMinY1, m_currentMaxY1);
    connect(m_plot->yAxis2, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &ChartViewItem::onY2RangeChanged, unique);
    m_plot->yAxis2->setVisible(m_y2AxisActive);
    m_plot->yAxis2->setRange(m_currentMinY2, m_currentMaxY2);

    // Lines as single segments: stroking one long polyline with a wide pen
    // costs far more than a frame, and looks the same at these widths.
    m_plot->setPlottingHint(QCP::phFastPolylines, true);

    connect(m_plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &ChartViewItem::onXRangeChanged, unique);
    // The queued connection lets the replot return before the item asks for a repaint from the
    // event loop.
    connect(m_plot, &QCustomPlot::afterReplot, this, &ChartViewItem::onCustomReplot,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    m_plot->setInteractions(QCP::iSelectItems);
    connect(m_plot, &QCustomPlot::plottableClick, this, &ChartViewItem::onGraphClicked, unique);
    connect(m_plot, &QCustomPlot::itemClick, this, &ChartViewItem::onItemClicked, unique);
    connect(m_plot, &QCustomPlot::mousePress, this, &ChartViewItem::onChartViewClicked, unique);

    requestRepaint();
    // This comes last, when the axes, ranges and connections are in place, so whoever reacts to
    // the state or to initPlotFinished finds a configured plot.
    setChartState(ChartState::CHART_STATE_NONE);
    emit initPlotFinished();
}

void ChartViewItem::reInitPlot()
{
    // The new plot has no graphs; prepareChart has to run afterwards to create them again.
    deletePlot();
    initChartView(isStoredDataChart());
}

void ChartViewItem::clearChart()
{
    // Kept because initChartView sets the state to NONE, while the steps below still depend on
    // which reset is running. SOFTRESET renews the plot but keeps channels and selection,
    // LOGGERRESET also clears the selection, and RESET clears the available channels as well. In
    // any other state nothing happens.
    const ChartStateType state = m_chartState;
    if (state != ChartState::CHART_STATE_RESET && state != ChartState::CHART_STATE_SOFTRESET
        && state != ChartState::CHART_STATE_LOGGERRESET) {
        return;
    }
    // A fresh plot without the state step of initChartView: the reset that
    // called us announces its own end state.
    deletePlot();
    const bool stored = isStoredDataChart();
    {
        // Holds back this item's own signals, such as initPlotFinished, so outside listeners don't
        // see the passing NONE state. The block must end before the setters below, whose change
        // signals are meant to get out.
        const QSignalBlocker blocker(this);
        initChartView(stored);
    }
    // Assigned directly, not through setChartState, so that going back to the running reset
    // doesn't count as a state change.
    m_chartState = state;

    if (state == ChartState::CHART_STATE_RESET && !m_availableConfigurations.isEmpty()) {
        m_availableConfigurations.clear();
        emit availableConfigurationsChanged(m_availableConfigurations);
    }
    if (state == ChartState::CHART_STATE_RESET || state == ChartState::CHART_STATE_LOGGERRESET) {
        setSelectedConfigurationNamesY1({});
        setSelectedConfigurationUnitsY1({});
        setSelectedConfigurationNamesY2({});
        setSelectedConfigurationUnitsY2({});
    }
    ChartConfigurationType *configuration = chartConfiguration();
    // Of several live charts only the last one clears the logged values: with a chartCount of 3
    // the chart with graphIndex 2 does it, and those with 0 and 1 leave the logger alone. Stored
    // data is never cleared here.
    if (!stored && m_dataLogger && m_chartSettings && configuration
        && configuration->chartCount() == m_chartSettings->graphIndex() + 1) {
        m_dataLogger->clearLoggedValues();
    }
    // The new plot took over the value ranges that this item held before the reset; here they
    // return to those of the settings.
    if (m_chartSettings) {
        setCurrentMinY1(m_chartSettings->currentMinY1());
        setCurrentMaxY1(m_chartSettings->currentMaxY1());
        setCurrentMinY2(m_chartSettings->currentMinY2());
        setCurrentMaxY2(m_chartSettings->currentMaxY2());
    }
    if (stored) {
        // The controller needs no null check, because stored is true only when there is one. The
        // limits are set before showIndexRange, which is given the members and not the
        // controller's values.
        setCurrentMinRangeX(m_appletController->graphMinX());
        setCurrentMaxRangeX(m_appletController->graphMaxX());
        const QDateTime now = m_appletController->clock() ? m_appletController->clock()->now()
                                                          : QDateTime::currentDateTime();
        m_plot->setTimeOffset(double(now.toSecsSinceEpoch()));
        showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);
    }
}

QString ChartViewItem::graphNameFor(const Tamvorin::MeasurementValueDescription &description) const
{
    // A value without unit is named alone, never with empty brackets.
    const QString symbol = Tamvorin::unitSymbol(description.unit);
    if (symbol.isEmpty())
        return description.name;
    return description.name + QStringLiteral(" [") + symbol + QLatin1Char(']');
}

bool ChartViewItem::graphShowsChannel(const QString &graphName, const QString &name, const QString &unitSymbol)
{
    // Counterpart of graphNameFor: it decides whether that method would give this channel the
    // name, without building a string. The 3 counts the blank and the two brackets: "O2" with "%"
    // needs 2 + 1 + 3 = 6 characters, as in "O2 [%]". The length check also keeps "O2" from
    // matching a longer name that merely begins the same way.
    if (unitSymbol.isEmpty() && graphName == name)
        return true;
    return graphName.size() == name.size() + unitSymbol.size() + 3 && graphName.startsWith(name)
           && graphName.endsWith(QLatin1Char(']'))
           && QStringView(graphName).mid(name.size(), 2) == QLatin1String(" [")
           && QStringView(graphName).mid(name.size() + 2, unitSymbol.size()) == unitSymbol;
}

void ChartViewItem::prepareAxisGraphs(const QStringList &names, int axis)
{
    QStringList titles;
    QString titleUnit;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // An empty entry holds the place of a channel that this axis doesn't show: {"", "CO2"}
        // adds one graph, for channel 1.
        if (name.isEmpty())
            continue;
        // The lists are positional (entry i belongs to channel i); a list of
        // another length falls back to the first channel of that name.
        int index = -1;
        if (i < m_availableConfigurations.size() && m_availableConfigurations.at(i).name == name) {
            index = i;
        } else {
            for (int j = 0; j < m_availableConfigurations.size(); ++j) {
                if (m_availableConfigurations.at(j).name == name) {
                    index = j;
                    break;
                }
            }
        }
        // A selected name that isn't among the available channels is left out, so the channels
        // must be known before prepareChart runs.
        if (index < 0)
            continue;
        const Tamvorin::MeasurementValueDescription &description = m_availableConfigurations.at(index);
        addGraphForConfiguration(graphNameFor(description), axis);
        // Channels that share a name are listed once in the axis title, though each unit gives a
        // graph of its own.
        if (!titles.contains(description.name))
            titles.append(description.name);
        titleUnit = Tamvorin::unitSymbol(description.unit);
        if (!isStoredDataChart()) {
            const QString symbol = Tamvorin::unitSymbol(description.unit);
            // The properties for the axis labels carry the unit alone, while the title drawn in
            // the plot carries names and unit. They are written here rather than through the
            // setters, with the same rule that a signal goes out only on a change.
            if (axis == 1 && m_axisLabelY1 != symbol) {
                m_axisLabelY1 = symbol;
                emit axisLabelY1Changed(m_axisLabelY1);
            } else if (axis == 2 && m_axisLabelY2 != symbol) {
                m_axisLabelY2 = symbol;
                emit axisLabelY2Changed(m_axisLabelY2);
            }
        }
    }
    // The axis names what it shows: "O2 [Vol. %]", "Temperature 1, Temperature 2 [°C]".
    if (m_plot && !titles.isEmpty()) {
        QString title = titles.join(QStringLiteral(", "));
        if (!titleUnit.isEmpty())
            title += QStringLiteral(" [") + titleUnit + QLatin1Char(']');
        (axis == 1 ? m_plot->yAxis : m_plot->yAxis2)->setLabel(title);
    }
}

void ChartViewItem::prepareChart()
{
    // Without settings the current selection stays in use. Calling this again on the same plot
    // doesn't double any graph, as addGraphForConfiguration skips names that already exist.
    if (m_chartSettings) {
        m_selectedConfigurationNamesY1 = m_chartSettings->selectedConfigurationNamesY1();
        m_selectedConfigurationNamesY2 = m_chartSettings->selectedConfigurationNamesY2();
    }
    if (!m_plot)
        return;
    prepareAxisGraphs(m_selectedConfigurationNamesY1, 1);
    prepareAxisGraphs(m_selectedConfigurationNamesY2, 2);

    m_plot->legend->setVisible(true);
    m_plot->rangeStartLabel->setVisible(false);
    m_plot->rangeEndLabel->setVisible(false);

    // The marker is fetched from the plot only after this call, and it takes the legend's font, so
    // initChartView must have applied the fonts before.
    m_plot->createItemLineValueDisplay(Qt::darkGray, m_plot->legend->font());
    VerticalQCPItemLine *marker = m_plot->itemLineValueDisplay;
    marker->setTextFont(m_plot->legend->font());
    const double lower = m_plot->xAxis->range().lower;
    // A marker key left of the visible range is pulled to its lower end: with a range from 10 and
    // a key of 4, k is 10. A positive offset sets the stored key relative to that end instead, so
    // an offset of 3 stores 13.
    const double k = std::max(lower, m_itemLineValueDisplayCurrentKey);
    m_itemLineValueDisplayCurrentKey = m_itemLineValueDisplayKeyOffset > 0.0 ? lower + m_itemLineValueDisplayKeyOffset : k;
    marker->setSelectedCustom(false, m_isItemLineValueDisplayInteractive);
    updateItemLineValueDisplay(k);
    marker->setVisibleCustom(m_isItemLineValueDisplayVisible, m_isItemLineValueDisplayInteractive);
    emit isItemLineValueDisplayVisibleChanged();

    // The second legend appears only when it has graphs to name, so a chart with one value axis
    // shows no empty box.
    if (m_y2AxisActive && graphCountOnY2() > 0)
        m_plot->secondLegend->setVisible(true);
    requestRepaint();
}

void ChartViewItem::addGraphForConfiguration(const QString &name, int axis)
{
    // The name identifies a graph across the whole plot, so a channel already drawn on one axis
    // isn't added to the other.
    if (!m_plot || name.isEmpty() || graphNamed(name) || (axis != 1 && axis != 2))
        return;
    // Read before the graph is created, because creating it raises the count: the first graph
    // takes colour 0, the second colour 1.
    const int index = m_plot->graphCount();
    // The plot registers the graph as its own.
    QCPGraph *graph = new WideLineGraph(m_plot->xAxis, axis == 1 ? m_plot->yAxis : m_plot->yAxis2);
    QCPLegend *legend = axis == 1 ? m_plot->legend : m_plot->secondLegend;
    graph->addToLegend(legend);
    // The entry just added is the last one in the legend; its narrower margins keep the rows close
    // together.
    if (QCPAbstractLegendItem *item = legend->item(legend->itemCount() - 1))
        item->setMargins(QMargins(0, 2, 0, 2));

    QPen pen(QBrush(m_plot->graphColor(index)), 1, Qt::SolidLine, Qt::FlatCap);
    // A cosmetic pen keeps its width whatever scale the painter applies.
    pen.setCosmetic(true);
    graph->setPen(pen);
    if (!isStoredDataChart())
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3));
    graph->setName(name);
    // Each graph starts with an empty track; deletePlot removes the entries together with the
    // graphs.
    m_tracks.insert(graph, GraphTrack());
}

QCPGraph *ChartViewItem::graphNamed(const QString &name) const
{
    if (!m_plot)
        return nullptr;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        if (m_plot->graph(i)->name() == name)
            return m_plot->graph(i);
    }
    return nullptr;
}

void ChartViewItem::changeFontSize(int fontSize)
{
    if (!m_plot)
        return;
    applyFont(baseFont(fontSize));
    setRangeLabelPadding(fontSize);
    requestRepaint();
}

void ChartViewItem::updateCustomPlotSize()
{
    if (!m_plot)
        return;
    // Fractions of a pixel are cut off, since a widget's geometry is whole pixels. Both the
    // geometry and the viewport follow the item.
    const QRect rect(0, 0, int(width()), int(height()));
    m_plot->setGeometry(rect);
    m_plot->setViewport(rect);
    // The marker keeps its key, but that key lies at another pixel after a resize, so it is placed
    // again.
    if (m_plot->itemLineValueDisplay && m_isItemLineValueDisplayVisible) {
        setItemLineValueDisplayCurrentKey(m_itemLineValueDisplayCurrentKey, false, false);
    }
    requestRepaint();
}

void ChartViewItem::paint(QPainter *painter)
{
    if (!m_plot)
        return;
    // An item that isn't in a window yet has no pixel ratio to ask for, hence the 1.0.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size = boundingRect().size().toSize();
    if (size.isEmpty())
        return;
    // The buffer has one pixel per device pixel, which keeps the lines sharp on scaled screens: an
    // item of 400 x 200 at a ratio of 1.5 gets 600 x 300. Its device pixel ratio lets the plot go
    // on drawing in item coordinates. The buffer is kept between frames and renewed only when size
    // or ratio changes.
    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
    if (m_paintBuffer.size() != pixels || !qFuzzyCompare(m_paintBuffer.devicePixelRatio(), ratio)) {
        m_paintBuffer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_paintBuffer.setDevicePixelRatio(ratio);
    }
    {
        // The block ends this painter before the buffer is drawn into the item, so all drawing on
        // the image is complete by then.
        QCPPainter plotPainter(&m_paintBuffer);
        m_plot->renderTo(&plotPainter, m_plot->width(), m_plot->height());
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The buffer is all the item shows: copied, not blended over the item's cleared image.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPointF(0, 0), m_paintBuffer);
}

void ChartViewItem::onCustomReplot()
{
    requestRepaint();
}

QString ChartViewItem::imageFileName(const QString &requested)
{
    QString name = requested;
    // Reduces the request to a bare file name. Backslashes become slashes first, because QFileInfo
    // treats them as separators only on Windows. "C:\logs\a:b.png" becomes "a:b", then "a_b", and
    // is returned as "a_b.png".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = QFileInfo(name).fileName();
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        name.chop(4);
    // Titles may carry characters that no file system takes.
    static const QString forbidden = QStringLiteral("<>:\"|?*");
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    // Leading dots would make a hidden file on Unix, and a name such as ".." would point to a
    // directory. If nothing is left, "graph" takes its place.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("graph");
    return name + QStringLiteral(".png");
}

QString ChartViewItem::saveChartToPng(QString filename)
{
    if (!m_plot)
        return QString();
    // The export borrows the live plot: the value axes are scaled first, then font and margins are
    // changed for the image and put back afterwards. Nothing here takes back the scaling of the
    // value axes.
    autoScaleYAxes();
    changeFontSize(ExportFontPixelSize);
    // A right axis without labels (a chart of one value axis) reserves no
    // room: the last time label would be cut at the image's edge.
    QCPAxisRect *axisRect = m_plot->axisRect();
    const QMargins itemMargins = axisRect->minimumMargins();
    QMargins exportMargins = itemMargins;
    // Must follow the change to the export font, because the label widths are measured with the
    // fonts now set. The margin only ever grows: 15 px with a needed room of 38 px becomes 38 px,
    // while 50 px stays.
    exportMargins.setRight(std::max(itemMargins.right(), rightEndLabelRoom(*m_plot, m_plot->rangeEndLabel)));
    axisRect->setMinimumMargins(exportMargins);

    QImage image = m_plot->toPixmap(ExportWidth, ExportHeight, 1.0).toImage();
    axisRect->setMinimumMargins(itemMargins);
    // The pixel size is fixed by ExportWidth and ExportHeight; the resolution only tells a printer
    // or text program how large to show the image.
    const int dotsPerMeter = qRound(ExportResolutionDpi * InchesPerMeter);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(-1);
        // If encoding fails, saveImage is handed an empty array, never a partly written image. The
        // plot is restored in either case, and the caller gets whatever path saveImage returns.
        if (!writer.write(image))
            bytes.clear();
    }
    const QString path = Tamvorin::FileHelper::saveImage(bytes, imageFileName(filename));

    changeFontSize(BaseFontPixelSize);
    m_plot->layoutNow();
    return path;
}

// This handler and the next four are connected in initChartView but do nothing when called.
void ChartViewItem::onChartViewClicked() {}
void ChartViewItem::onGraphClicked(QCPAbstractPlottable *plottable) { Q_UNUSED(plottable) }
void ChartViewItem::onY1RangeChanged(const QCPRange &range) { Q_UNUSED(range) }
void ChartViewItem::onY2RangeChanged(const QCPRange &range) { Q_UNUSED(range) }
void ChartViewItem::onXRangeChanged(const QCPRange &range) { Q_UNUSED(range) }

// --- plain properties ---------------------------------------------------------

void ChartViewItem::setEnableStateHandling(bool enable)
{
    // This setter and those below return early on an equal value, so a signal always means a
    // change and two properties bound to each other in QML come to rest.
    if (m_enableStateHandling == enable)
        return;
    m_enableStateHandling = enable;
    emit enableStateHandlingChanged(enable);
}

void ChartViewItem::setValuesInterval(int interval)
{
    if (m_valuesInterval == interval)
        return;
    m_valuesInterval = interval;
    emit valuesIntervalChanged(interval);
}

void ChartViewItem::setAxisLabelX(const QString &label)
{
    if (m_axisLabelX == label)
        return;
    m_axisLabelX = label;
    if (m_plot) {
        // The label goes to the plot as well, but initChartView writes the translated time title
        // again, so this one lasts on the axis until the plot is next initialised.
        m_plot->xAxis->setLabel(label);
        requestRepaint();
    }
    emit axisLabelXChanged(label);
}

void ChartViewItem::setRangeMinY1(double value)
{
    // The comparison is relative: 100 and 100 + 1e-12 count as equal and the new value is dropped.
    // Against 0 only an exact 0 is equal, so the smallest step away from zero is still announced.
    if (qFuzzyCompare(m_rangeMinY1, value))
        return;
    m_rangeMinY1 = value;
    emit rangeMinY1Changed(value);
}

void ChartViewItem::setRangeMaxY1(double value)
{
    if (qFuzzyCompare(m_rangeMaxY1, value))
        return;
    m_rangeMaxY1 = value;
    emit rangeMaxY1Changed(value);
}

void ChartViewItem::setRangeMinY2(double value)
{
    if (qFuzzyCompare(m_rangeMinY2, value))
        return;
    m_rangeMinY2 = value;
    emit rangeMinY2Changed(value);
}

void ChartViewItem::setRangeMaxY2(double value)
{
    if (qFuzzyCompare(m_rangeMaxY2, value))
        return;
    m_rangeMaxY2 = value;
    emit rangeMaxY2Changed(value);
}

void ChartViewItem::setAxisLabelY1(const QString &label)
{
    // Only the property changes here; the title drawn at the axis comes from prepareAxisGraphs,
    // which in a live chart also overwrites this label with the channel's unit.
    if (m_axisLabelY1 == label)
        return;
    m_axisLabelY1 = label;
    emit axisLabelY1Changed(label);
}

void ChartViewItem::setAxisLabelY2(const QString &label)
{
    if (m_axisLabelY2 == label)
        return;
    m_axisLabelY2 = label;
    emit axisLabelY2Changed(label);
}

void ChartViewItem::setY2AxisActive(bool active)
{
    if (m_y2AxisActive == active)
        return;
    m_y2AxisActive = active;
    if (m_plot) {
        // A plot built later reads the stored flag in initChartView, so the setting outlasts a
        // rebuild. The second legend is not touched here; prepareChart shows it.
        m_plot->yAxis2->setVisible(active);
        requestRepaint();
    }
    emit y2AxisActiveChanged(active);
}

void ChartViewItem::setSelectedConfigurationUnitsY1(QStringList units)
{
    if (m_selectedConfigurationUnitsY1 == units)
        return;
    // The units are only stored and announced, with no effect on the graphs, whose units come from
    // the channel descriptions.
    m_selectedConfigurationUnitsY1 = units;
    emit selectedConfigurationUnitsY1Changed(m_selectedConfigurationUnitsY1);
}

void ChartViewItem::setSelectedConfigurationUnitsY2(QStringList units)
{
    if (m_selectedConfigurationUnitsY2 == units)
        return;
    m_selectedConfigurationUnitsY2 = units;
    emit selectedConfigurationUnitsY2Changed(m_selectedConfigurationUnitsY2);
}

} // namespace TamvorinUi
