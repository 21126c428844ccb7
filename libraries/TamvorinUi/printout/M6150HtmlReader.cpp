#include "M6150HtmlReader.h"

#include "LineChartImage.h"

#include "core/measurement/Units.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointF>
#include <QTextDocument>
#include <QUrl>

#include <limits>

namespace TamvorinUi {

namespace {

const QString ScriptStart = QStringLiteral("<script type=\"application/x-javascript\">");
const QString ScriptEnd = QStringLiteral("</script>");
const QString CommentStart = QStringLiteral("<!--");

// Bounds of a recorded sample, both excluded. The instrument writes 999999
// where it has no value.
constexpr double SampleMinimum = -900000.0;
constexpr double SampleMaximum = 900000.0;

// The text after `marker` up to the next ";" (or the end); null when the
// marker does not occur.
QString assignedText(const QString &html, const QString &marker)
{
    const int start = html.indexOf(marker);
    if (start < 0)
        return QString();
    const int from = start + marker.size();
    const int end = html.indexOf(QLatin1Char(';'), from);
    QString text = html.mid(from, end < 0 ? -1 : end - from);
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

int integerAfter(const QString &html, const QString &marker)
{
    bool ok = false;
    const int value = assignedText(html, marker).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Browser-only blocks (<div class="noprint"> with everything up to its own
// closing tag) do not belong into the printable document.
QString withoutNoPrintBlocks(QString html)
{
    const QString blockStart = QStringLiteral("<div class=\"noprint\">");
    const QString divOpen = QStringLiteral("<div");
    const QString divClose = QStringLiteral("</div>");
    int start = html.indexOf(blockStart);
    while (start >= 0) {
        int depth = 1;
        int pos = start + blockStart.size();
        while (depth > 0) {
            const int open = html.indexOf(divOpen, pos);
            const int close = html.indexOf(divClose, pos);
            if (close < 0)
                return html; // unclosed: leave the page as it is
            if (open >= 0 && open < close) {
                ++depth;
                pos = open + divOpen.size();
            } else {
                --depth;
                pos = close + divClose.size();
            }
        }
        html.remove(start, pos - start);
        start = html.indexOf(blockStart, start);
    }
    return html;
}

} // namespace

M6150HtmlReader::M6150HtmlReader()
    : m_document(std::make_unique<QTextDocument>())
{
}

M6150HtmlReader::~M6150HtmlReader() = default;

bool M6150HtmlReader::isSample(double value)
{
    return value > SampleMinimum && value < SampleMaximum;
}

void M6150HtmlReader::setHtml(const QString &html, bool withCharts)
{
    m_html = html;
    cleanMarkup();
    if (withCharts) {
        renderCharts();
        buildDocument();
    }
}

void M6150HtmlReader::cleanMarkup()
{
    m_html.replace(QLatin1String("<big><big><big>"), QLatin1String("<h1>"));
    m_html.replace(QLatin1String("</big></big></big>"), QLatin1String("</h1>"));
    for (const char *tag : { "<big>", "</big>", "<small>", "</small>" })
        m_html.remove(QLatin1String(tag));
}

QString M6150HtmlReader::extractEmbeddedData() const
{
    // The block is one comment made of records "<!--id;value>", closed by a
    // last "<!--": "<!--80;X><!--244;Y><!-- -->".
    const int first = m_html.indexOf(CommentStart);
    if (first <= 0)
        return QString();
    QString data = m_html.mid(first);
    data.truncate(data.lastIndexOf(CommentStart));
    data.remove(QLatin1Char('\r'));
    data.remove(QLatin1Char('\n'));
    data.chop(1); // the ">" of the last record
    data.remove(0, CommentStart.size());
    // The record separators become line breaks before any other marker goes:
    // removed first, they would leave one line without separators.
    data.replace(QStringLiteral("><!--"), QStringLiteral("\r\n"));
    data.remove(CommentStart);
    return data;
}

bool M6150HtmlReader::hasScript() const
{
    return m_html.contains(ScriptStart);
}

M6150HtmlReader::Script M6150HtmlReader::readScript() const
{
    Script script;
    // The page's DATALENGTH is not needed: the rows count themselves.
    script.offset = integerAfter(m_html, QStringLiteral("var OFFSET = "));
    const QByteArray values = assignedText(m_html, QStringLiteral("var Values = ")).toLatin1();
    const QJsonArray rows = QJsonDocument::fromJson(values).array();
    if (rows.isEmpty())
        return script;
    const int channelCount = int(rows.first().toArray().size());
    script.rowCount = int(rows.size());
    script.channels = QList<QList<double>>(channelCount);
    for (QList<double> &channel : script.channels)
        channel.reserve(script.rowCount);
    for (const QJsonValue &rowValue : rows) {
        const QJsonArray row = rowValue.toArray();
        for (int c = 0; c < channelCount; ++c)
            script.channels[c].append(c < row.size() ? row.at(c).toDouble(0.0) : 0.0);
    }
    return script;
}

M6150HtmlReader::AxisTitles M6150HtmlReader::axisTitles(int channelNumber) const
{
    AxisTitles titles;
    const QString options = assignedText(m_html, QStringLiteral("var options%1 = ").arg(channelNumber));
    const int titleStart = options.indexOf(QLatin1String("title:{"));
    if (titleStart < 0)
        return titles;
    QString group = options.mid(titleStart + 7);
    int groupEnd = group.indexOf(QLatin1String("},"));
    if (groupEnd < 0)
        groupEnd = group.indexOf(QLatin1Char('}'));
    if (groupEnd >= 0)
        group.truncate(groupEnd);
    // Each title is written as x: "..." or y: "...": 4 characters up to the
    // text, the closing quote as the last character.
    const int x = group.indexOf(QLatin1String("x:"));
    if (x >= 0) {
        titles.x = group.mid(x + 4);
        const int comma = titles.x.indexOf(QLatin1Char(','));
        if (comma >= 0)
            titles.x.truncate(comma);
        titles.x.chop(1);
    }
    const int y = group.indexOf(QLatin1String("y:"));
    if (y >= 0) {
        titles.y = group.mid(y + 4);
        titles.y.chop(1);
    }
    return titles;
}

QList<QList<double>> M6150HtmlReader::chartSeries() const
{
    QList<QList<double>> result;
    if (!hasScript())
        return result;
    const Script script = readScript();
    if (script.channels.isEmpty())
        return result;
    QList<double> xs;
    xs.reserve(script.rowCount);
    for (int r = 0; r < script.rowCount; ++r)
        xs.append(double(script.offset) + r);
    result.append(xs);
    // A value that is no sample leaves a gap in its own place: the rows stay
    // aligned with the x values and the earlier samples are kept.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    for (const QList<double> &channel : script.channels) {
        QList<double> ys;
        ys.reserve(channel.size());
        for (double v : channel)
            ys.append(isSample(v) ? v : gap);
        result.append(ys);
    }
    return result;
}

QList<int> M6150HtmlReader::chartUnits() const
{
    QList<int> units;
    if (!hasScript())
        return units;
    const int channelCount = int(readScript().channels.size());
    for (int c = 1; c <= channelCount; ++c)
        units.append(Tamvorin::unitFromSymbol(axisTitles(c).y));
    return units;
}

QList<QList<QPointF>> M6150HtmlReader::lineSegments(const QList<double> &values, int offset)
{
    // Every run of samples becomes a series of its own, so that the chart
    // shows a gap where the instrument recorded no sample.
    QList<QList<QPointF>> segments(1);
    for (int r = 0; r < values.size(); ++r) {
        const double v = values.at(r);
        if (isSample(v))
            segments.last().append(QPointF(double(offset) + r, v));
        else if (!segments.last().isEmpty())
            segments.append(QList<QPointF>());
    }
    return segments;
}

void M6150HtmlReader::renderCharts()
{
    m_charts.clear();
    if (!hasScript())
        return;
    const Script script = readScript();
    for (int i = 0; i < script.channels.size(); ++i) {
        const AxisTitles titles = axisTitles(i + 1);
        LineChartImageRequest request;
        request.segments = lineSegments(script.channels.at(i), script.offset);
        request.xAxisTitle = titles.x;
        request.yAxisTitle = titles.y;
        request.size = QSize(ChartWidth, ChartHeight);
        request.tickCount = 11;
        request.minorTickCount = 3;
        const QPixmap image = drawLineChartImage(request);
        // Without the chart library there are no images (the warning says why).
        if (image.isNull())
            return;
        m_charts.append(image);
    }
}

void M6150HtmlReader::buildDocument()
{
    m_document = std::make_unique<QTextDocument>();
    QFont font = QGuiApplication::font();
    font.setPointSize(11);
    m_document->setDefaultFont(font);

    QString images;
    for (int i = 0; i < m_charts.size(); ++i) {
        const QString name = QStringLiteral("linechart%1.png").arg(i);
        images += QStringLiteral("<p><img src=\"%1\" width=\"500\" height=\"300\" /></p>").arg(name);
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), m_charts.at(i));
    }
    const int start = m_html.indexOf(ScriptStart);
    if (start >= 0) {
        const int end = m_html.indexOf(ScriptEnd, start);
        if (end >= 0)
            m_html.replace(start, end + ScriptEnd.size() - start, images);
    }
    m_document->setHtml(withoutNoPrintBlocks(m_html));
}

} // namespace TamvorinUi
