/*
 * Marks one time value on a chart with library items placed on a single plot: the line itself, a
 * text box and a circle tracer for each added graph. setValues pairs keys, names, tracers and plot
 * graphs by position, so tracers have to be added in the order of the plot's graphs. Adding a
 * tracer, new values and a change of visibility all end in updateTracerVisibility, which decides
 * which dots can be drawn.
 */
#include "VerticalQCPItemLine.h"

#include <algorithm>
#include <cmath>

namespace TamvorinUi {

namespace {
constexpr int MarkerPenWidth = 2;
constexpr double TracerSize = 12.0;
constexpr int NameFieldExtra = 4;
constexpr int TextFontExtraPixels = 3;
} // namespace

VerticalQCPItemLine::VerticalQCPItemLine(QCustomPlot *plot, const QColor &colour)
    : QCPItemLine(plot)
    , m_valueText(new QCPItemText(plot))
{
    start->setType(QCPItemPosition::ptPlotCoords);
    end->setType(QCPItemPosition::ptPlotCoords);
    setPen(QPen(QBrush(colour), MarkerPenWidth, Qt::SolidLine));
    setSelectedPen(QPen(QBrush(Qt::darkGreen), MarkerPenWidth, Qt::SolidLine));
    setSelectable(false);

    m_valueText->setText(QString());
    m_valueText->setColor(Qt::white);
    m_valueText->setBrush(QBrush(colour));
    m_valueText->setPen(QPen(Qt::black));
    m_valueText->setTextAlignment(Qt::AlignLeft);
    // The box hangs at the top of the viewport, where clipping to the axis rect would cut it off.
    m_valueText->setClipToAxisRect(false);
    m_valueText->setSelectable(false);
}

VerticalQCPItemLine::~VerticalQCPItemLine() = default;

void VerticalQCPItemLine::setAxes(QCPAxis *keyAxis, QCPAxis *valueAxis)
{
    start->setAxes(keyAxis, valueAxis);
    end->setAxes(keyAxis, valueAxis);
}

void VerticalQCPItemLine::setTextFont(const QFont &font)
{
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter, QFont::StyleStrategy(QFont::PreferDevice | QFont::PreferQuality));
    // QFont reports -1 for a font sized in points, so the size is raised to 1 first: 12 pixels
    // give 15, and the result is at least 4.
    mono.setPixelSize(std::max(1, font.pixelSize()) + TextFontExtraPixels);
    mono.setWeight(font.weight());
    m_valueText->setFont(mono);
}

void VerticalQCPItemLine::addTracer(QCPGraph *graph, const QColor &colour)
{
    if (!graph)
        return;
    for (const QCPItemTracer *tracer : std::as_const(m_tracers)) {
        if (tracer->graph() && tracer->graph()->name() == graph->name())
            return;
    }
    auto *tracer = new QCPItemTracer(parentPlot());
    tracer->setGraph(graph);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(TracerSize);
    // Between two samples the dot lies on the connecting line: with samples (0, 10) and (2, 20),
    // key 1 gives 15 instead of snapping to a sample.
    tracer->setInterpolating(true);
    tracer->setPen(QPen(colour));
    tracer->setBrush(QBrush(colour));
    tracer->setSelectable(false);
    m_tracers.append(tracer);
    updateTracerVisibility();
}

void VerticalQCPItemLine::updateTracerVisibility()
{
    for (QCPItemTracer *tracer : std::as_const(m_tracers)) {
        bool shown = visible();
        if (shown) {
            // The tracer works out its coordinates from graph and key here; without this call the
            // test below would judge the previous position.
            tracer->updatePosition();
            shown = std::isfinite(tracer->position->key()) && std::isfinite(tracer->position->value());
        }
        tracer->setVisible(shown);
    }
}

QString VerticalQCPItemLine::tableText(const QString &header, const QStringList &names, const QStringList &values)
{
    const int n = int(std::min(names.size(), values.size()));
    int nameWidth = 0;
    int valueWidth = 0;
    for (int i = 0; i < n; ++i) {
        nameWidth = std::max(nameWidth, int(names.at(i).size()));
        valueWidth = std::max(valueWidth, int(values.at(i).size()));
    }
    // Names "A" and "Temp" give a name field of 4 + 4 = 8 characters; with values "7" and "12.5"
    // each row is then 12 long and the values end in one column. The header does not count towards
    // the widths.
    nameWidth += NameFieldExtra;
    QString text = header;
    for (int i = 0; i < n; ++i) {
        text += QLatin1Char('\n');
        text += names.at(i).leftJustified(nameWidth, QLatin1Char(' '));
        text += values.at(i).rightJustified(valueWidth, QLatin1Char(' '));
    }
    return text;
}

void VerticalQCPItemLine::setValues(const QList<double> &keys, const QString &header, const QStringList &names,
                                    const QStringList &values)
{
    m_valueText->setText(tableText(header, names, values));
    m_valueText->setPadding(QMargins(8, 4, 8, 4));

    const int count = int(std::min(keys.size(), qsizetype(m_tracers.size())));
    for (int i = 0; i < count; ++i) {
        // A tracer whose position and name do not match keeps its earlier key.
        if (i < names.size() && i < parentPlot()->graphCount() && parentPlot()->graph(i)->name() == names.at(i))
            m_tracers.at(i)->setGraphKey(keys.at(i));
    }
    updateTracerVisibility();

    m_valueText->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_valueText->position->setType(QCPItemPosition::ptViewportRatio);
    m_valueText->position->setCoords(0.5, 0.0);
}

void VerticalQCPItemLine::setVisibleCustom(bool value, bool interactive)
{
    m_valueText->setVisible(value && interactive);
    setVisible(value);
    // Runs after setVisible because it reads the line's own visibility.
    updateTracerVisibility();
}

void VerticalQCPItemLine::setSelectedCustom(bool selected, bool interactive)
{
    // Selected but not interactive draws the line unselected, while the pinned state below is
    // still remembered.
    setSelected(selected && interactive);
    m_selectedCustom = selected;
}

} // namespace TamvorinUi
