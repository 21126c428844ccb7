#pragma once

#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace TamvorinUi {

// Reads a printout page that an analyser of the M6150 family keeps in its
// memory: the visible markup (cleaned for the rich-text engine), the device
// data block hidden in HTML comments (ready to be parsed as a "DATA1" reply),
// and the recorded series of its chart script with their units. On request it
// also draws every series as a 1000 by 600 chart image and builds a printable
// document with the images in place of the script. The images come from the
// chart library loaded on the first one (LineChartImage.h); without it the
// document has no images and a warning says why.
//
// Samples outside (-900000, 900000), among them the instrument's missing-value
// marker 999999, are gaps: NaN in the series, a break in the chart line.
//
// GUI thread only when charts are requested (the chart view is a widget).
class M6150HtmlReader
{
public:
    M6150HtmlReader();
    virtual ~M6150HtmlReader();
    M6150HtmlReader(const M6150HtmlReader &) = delete;
    M6150HtmlReader &operator=(const M6150HtmlReader &) = delete;

    // Takes the page and cleans it; with charts it then draws the chart
    // images and builds the document, which takes the script block out of
    // the stored text (so that the series and units read empty afterwards).
    void setHtml(const QString &html, bool withCharts);

    // The lines of the hidden device data block ("id;value" joined by CR LF),
    // empty when the page has none.
    QString extractEmbeddedData() const;

    // [x values, y values of channel 1, ..., y values of channel n]: one x
    // value per recorded row (OFFSET + row), and per channel one y value per
    // row, NaN where the row holds no sample. Empty without a chart script.
    QList<QList<double>> chartSeries() const;

    // One unit identifier per channel, from the y title of its chart options
    // (0 without a title, UNIT_UNKNOWN for a text that is no unit symbol).
    QList<int> chartUnits() const;

    // The stored (cleaned) page text.
    QString html() const { return m_html; }
    // The printable document of the last chart build (empty before one).
    QTextDocument *document() const { return m_document.get(); }
    // The chart images of the last chart build, in channel order.
    QList<QPixmap> charts() const { return m_charts; }

    struct AxisTitles
    {
        QString x;
        QString y;
    };
    // The axis titles in the chart options of a channel (counted from 1);
    // empty when the page has no such options.
    AxisTitles axisTitles(int channelNumber) const;

    // Whether a recorded value is a sample; anything else is a gap.
    static bool isSample(double value);
    // The runs of samples of one channel as chart points (x = offset + row):
    // a value that is no sample ends the run before it; the last run is
    // there also when it is empty.
    static QList<QList<QPointF>> lineSegments(const QList<double> &values, int offset);

    static constexpr int ChartWidth = 1000;
    static constexpr int ChartHeight = 600;

protected:
    virtual void cleanMarkup();
    virtual void renderCharts();
    virtual void buildDocument();

private:
    struct Script
    {
        int offset = 0;
        // Column-major: one list of row values per channel (0 where a row
        // has no number for the channel).
        QList<QList<double>> channels;
        int rowCount = 0;
    };

    bool hasScript() const;
    Script readScript() const;

    QString m_html;
    std::unique_ptr<QTextDocument> m_document;
    QList<QPixmap> m_charts;
};

} // namespace TamvorinUi
