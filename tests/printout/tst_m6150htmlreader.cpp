// The analyser printout reader: the cleaned markup, the hidden device data
// block (parsed as a "DATA1" reply), the recorded series with gaps where the
// instrument has no sample, the units of the chart titles, the chart images
// and the printable document; on a made-up printout and on small pages.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/printout/M6150HtmlReader.h"

#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"
#include "core/measurement/Units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

using TamvorinUi::M6150HtmlReader;

namespace {

// The script tag exactly as the tests expect the reader to search for it, attribute and quotes
// included.
const QString ScriptStart = QStringLiteral("<script type=\"application/x-javascript\">");

// A page with a chart script of the given lines.
QString page(const QStringList &scriptLines, const QString &body = QStringLiteral("<p>Values</p>"))
{
    // The lines are joined by a semicolon and CRLF and the last one gets its own semicolon, so
    // each statement is terminated. The three-argument form of arg fills all places in one pass,
    // so a percent sign with a digit inside body or script is left alone.
    return QStringLiteral("<html><body>%1\r\n%2\r\n%3\r\n</script>\r\n<p>End</p></body></html>")
        .arg(body, ScriptStart, scriptLines.join(QStringLiteral(";\r\n")) + QLatin1Char(';'));
}

// The offset is passed as text so that rows can also give one that is no number. DATALENGTH stays
// 3 whatever the number of rows; the expected lists follow the rows in Values, not this figure.
QString valuesPage(const QString &values, const QString &offset = QStringLiteral("10"))
{
    return page({ QStringLiteral("var OFFSET = ") + offset, QStringLiteral("var DATALENGTH = 3"),
                  QStringLiteral("var Values = ") + values });
}

// "[[10,11],[5,nan]]": NaN compares equal to itself in this form.
QString text(const QList<QList<double>> &lists)
{
    QStringList parts;
    for (const QList<double> &list : lists) {
        QStringList numbers;
        // Ten significant digits keep the tested bounds apart, such as -899999.5 from -900000.
        for (double v : list)
            numbers << (std::isnan(v) ? QStringLiteral("nan") : QString::number(v, 'g', 10));
        parts << QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// "10,5 11,6|" : the points of each segment, segments split by "|".
QString text(const QList<QList<QPointF>> &segments)
{
    // A closing empty segment shows as a trailing bar. A single empty segment and an empty list
    // both give an empty string, so a test that must tell them apart has to look at the list
    // itself.
    QStringList parts;
    for (const QList<QPointF> &segment : segments) {
        QStringList points;
        for (const QPointF &point : segment)
            points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y(), 0, 'g', 10);
        parts << points.join(QLatin1Char(' '));
    }
    return parts.join(QLatin1Char('|'));
}

QString fixture()
{
    QFile file(TamvorinTest::fixturePath(QStringLiteral("printout/recorded_tightness_test.htm")));
    // An unreadable file gives an empty string; the first slot checks for that, so a missing
    // fixture does not look like a parsing error.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString imagesDir()
{
    // The directory is created when needed, since saving an image does not create missing
    // directories.
    QDir().mkpath(QStringLiteral(TAMVORIN_PRINTOUT_IMAGES_DIR));
    return QStringLiteral(TAMVORIN_PRINTOUT_IMAGES_DIR);
}

} // namespace

// Each slot gives a page to setHtml and then reads the results back. The second argument decides
// how far that goes: with false the text is only cleaned and stored, with true the charts are
// drawn and the document is built as well, and the script is taken out of the stored text.
class tst_M6150HtmlReader : public QObject
{
    Q_OBJECT

private slots:
    void printoutGivesDeviceDataSeriesAndUnits()
    {
        const QString html = fixture();
        QVERIFY(!html.isEmpty());
        M6150HtmlReader reader;
        reader.setHtml(html, false);

        const QString data = reader.extractEmbeddedData();
        // Seven records, one per hidden comment, joined by CRLF with none after the last.
        QCOMPARE(data, QStringLiteral("80;DORVANTIX R2\r\n244;01-23-45678\r\n242;2.01\r\n1;05.03.24\r\n"
                                      "2;10:15:30\r\n115;5\r\n36;1013.2"));
        // The block is what the analyser's "DATA1" reply carries.
        Tamvorin::DeviceM6150Data1Parser parser;
        const Tamvorin::MeasurementEntityMultiHash entities =
            parser.parse(data.toLatin1(), Tamvorin::DeviceReplyFormat_Generation3, QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
        QCOMPARE(entities.value(80).value, QStringLiteral("DORVANTIX R2"));
        QCOMPARE(entities.value(244).value, QStringLiteral("01-23-45678"));
        QCOMPARE(entities.value(2).value, QStringLiteral("10:15:30"));
        // The record with code 36 is the seventh in the block, so positions count from 1.
        QCOMPARE(entities.value(36).position, 7);

        const QList<QList<double>> series = reader.chartSeries();
        // The first list holds the row numbers and the other two hold one channel each. All three
        // must be equally long, because an index names the same row in each of them.
        QCOMPARE(series.size(), 3);
        for (const QList<double> &list : series)
            QCOMPARE(list.size(), 40);
        QCOMPARE(series.at(0).first(), 5.0);
        // Row numbers start at the page's offset: the first is 5, and 40 rows end at 5 + 39 = 44.
        QCOMPARE(series.at(0).last(), 44.0);
        QCOMPARE(series.at(1).first(), 1013.2);
        QCOMPARE(series.at(2).last(), 22.18);
        // Gaps stand where the instrument recorded none, the rest stays.
        QList<int> gaps1, gaps2;
        // The positions are collected by index because NaN never equals itself and could not be
        // compared as a value.
        for (int r = 0; r < 40; ++r) {
            if (std::isnan(series.at(1).at(r)))
                gaps1 << r;
            if (std::isnan(series.at(2).at(r)))
                gaps2 << r;
        }
        QCOMPARE(gaps1, (QList<int>{ 17, 18 }));
        QCOMPARE(gaps2, (QList<int>{ 6, 30 }));
        // The samples on both sides of the gap at 17 and 18 show that later values were not moved
        // up to fill it.
        QCOMPARE(series.at(1).at(16), 1010.79);
        QCOMPARE(series.at(1).at(19), 1010.36);

        // Units are given per channel, without an entry for the row numbers: two units stand
        // beside three lists.
        QCOMPARE(reader.chartUnits(), (QList<int>{ Tamvorin::UNIT_PRESSURE_hPa, Tamvorin::UNIT_TEMP_celsius }));
        // The argument counts channels from 1, like the numbers in the page's options1 and
        // options2.
        QCOMPARE(reader.axisTitles(1).x, QStringLiteral("Time [s]"));
        QCOMPARE(reader.axisTitles(2).y, QStringLiteral("°C"));

        QVERIFY(reader.html().contains(QLatin1String("<h1>Tightness test</h1>")));
        QVERIFY(!reader.html().contains(QLatin1String("<big>")));
        QVERIFY(!reader.html().contains(QLatin1String("<small>")));
        // Without charts nothing is drawn.
        QVERIFY(reader.charts().isEmpty());
        // The document can be asked for before any chart build, but it is empty until then.
        QVERIFY(reader.document()->isEmpty());
    }

    void printoutWithChartsBuildsTheDocument()
    {
        M6150HtmlReader reader;
        reader.setHtml(fixture(), true);

        // One chart for each channel; the row numbers serve as x values and get no chart of their
        // own.
        QCOMPARE(reader.charts().size(), 2);
        const QString dir = imagesDir();
        for (int i = 0; i < 2; ++i) {
            const QString path = dir + QStringLiteral("/linechart%1.png").arg(i);
            QVERIFY(reader.charts().at(i).save(path, "PNG"));
            // Reading the file back shows that a usable PNG was written and not merely that save
            // reported success.
            QCOMPARE(QImage(path).size(), QSize(1000, 600));
        }

        QTextDocument *document = reader.document();
        QVERIFY(document);
        QCOMPARE(document->defaultFont().pointSize(), 11);
        for (int i = 0; i < 2; ++i) {
            // The resource name has to equal the src of the image in the text, since the document
            // looks its images up by that URL. A different spelling would leave the place empty.
            const QUrl name(QStringLiteral("linechart%1.png").arg(i));
            const QVariant image = document->resource(QTextDocument::ImageResource, name);
            // The stored picture keeps its full 1000 by 600 although the page shows it at 500 by
            // 300, so printing has twice the pixels in each direction.
            QCOMPARE(image.value<QPixmap>().size(), QSize(1000, 600));
            QVERIFY(document->toHtml().contains(QStringLiteral("src=\"%1\"").arg(name.toString())));
        }
        const QString plain = document->toPlainText();
        QVERIFY(plain.contains(QLatin1String("Tightness test")));
        QVERIFY(plain.contains(QLatin1String("passed")));
        QVERIFY(plain.contains(QLatin1String("Tester")));
        QVERIFY(!plain.contains(QLatin1String("var Values")));
        QVERIFY(!plain.contains(QLatin1String("Print"))); // browser-only block
        QVERIFY(!plain.contains(QLatin1String("80;DORVANTIX"))); // hidden block

        // The images stand where the script stood, after the table.
        const QString html = reader.html();
        QVERIFY(!html.contains(ScriptStart));
        QVERIFY(html.indexOf(QLatin1String("</table>")) < html.indexOf(QLatin1String("linechart0.png")));
        QVERIFY(html.indexOf(QLatin1String("linechart1.png")) < html.indexOf(QLatin1String("Tester")));
        QVERIFY(html.contains(QLatin1String(
            "<p><img src=\"linechart0.png\" width=\"500\" height=\"300\" /></p>"
            "<p><img src=\"linechart1.png\" width=\"500\" height=\"300\" /></p>")));
        // The script has gone from the stored text: series are read from a
        // reader that was given the page without charts.
        QVERIFY(reader.chartSeries().isEmpty());
        QVERIFY(reader.chartUnits().isEmpty());
        // The device data block stays.
        QVERIFY(reader.extractEmbeddedData().startsWith(QLatin1String("80;DORVANTIX R2\r\n")));

        // The printable page, for a look.
        document->setTextWidth(800);
        // The cast cuts off the fraction, so one row is added: a height of 700.4 gives 701 rows
        // and the last line is not clipped.
        QImage pageImage(800, int(document->size().height()) + 1, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels and the document does not paint a page background of
        // its own, so the white comes from here.
        pageImage.fill(Qt::white);
        QPainter painter(&pageImage);
        document->drawContents(&painter);
        // Painting is ended before the image is saved, so that everything drawn is in it.
        painter.end();
        QVERIFY(pageImage.save(dir + QStringLiteral("/printout_document.png"), "PNG"));
        // Two images of 300 each already take 600, so a smaller height would mean that one was not
        // found or not laid out.
        QVERIFY(document->size().height() > 600); // both images are laid out
    }

    void seriesHoldGapsInPlace_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // The rows [5, 999999], [6, 7], [1000000, 8]: every row keeps its
        // place, the marker and the out-of-range value become gaps.
        QTest::newRow("marker and out of range") << valuesPage("[[5,999999],[6,7],[1000000,8]]")
                                                 << "[[10,11,12],[5,6,nan],[nan,7,8]]";
        // A value counts only when it lies strictly between -900000 and 900000. Both limits
        // themselves become gaps, and so does 1e7, which is not the marker.
        QTest::newRow("bounds excluded") << valuesPage("[[-900000],[-899999.5],[899999.5],[900000],[999999],[1e7]]", "0")
                                         << "[[0,1,2,3,4,5],[nan,-899999.5,899999.5,nan,nan,nan]]";
        // The first channel begins with a gap and the second has one in the middle; both lists
        // still have three entries to match rows 10 to 12.
        QTest::newRow("gap first, samples after") << valuesPage("[[999999,1],[2,999999],[3,4]]")
                                                  << "[[10,11,12],[nan,2,3],[1,nan,4]]";
        // Such entries become the sample 0, not a gap: the text and the null in the second row and
        // the absent second entry of the third.
        QTest::newRow("non-numeric and missing count as 0") << valuesPage("[[1,2],[\"a\",null],[3]]")
                                                            << "[[10,11,12],[1,0,3],[2,0,0]]";
        // The first row fixes the number of channels. With one entry there, the second and third
        // entries of the next row are dropped.
        QTest::newRow("extra entries ignored") << valuesPage("[[1],[2,9,9]]") << "[[10,11],[1,2]]";
        QTest::newRow("negative offset") << valuesPage("[[1],[2]]", "-3") << "[[-3,-2],[1,2]]";
        // An offset that cannot be read as a number counts as 0, just as a missing one does in the
        // next row.
        QTest::newRow("offset no number") << valuesPage("[[1],[2]]", "ten") << "[[0,1],[1,2]]";
        QTest::newRow("offset missing") << page({ "var Values = [[1],[2]]" }) << "[[0,1],[1,2]]";
        QTest::newRow("no rows") << valuesPage("[]") << "[]";
        // An empty first row means no channels, so the result is empty even though the second row
        // has values.
        QTest::newRow("first row empty") << valuesPage("[[],[1,2]]") << "[]";
        // The array is never closed, so it cannot be parsed; the rows that were complete are not
        // rescued.
        QTest::newRow("values no JSON") << valuesPage("[[1,2],[3") << "[]";
        QTest::newRow("values no array") << valuesPage("{\"a\":1}") << "[]";
        QTest::newRow("values missing") << page({ "var OFFSET = 10" }) << "[]";
        // The same assignments outside a script tag are plain text and must not be taken for data.
        QTest::newRow("no script tag") << QStringLiteral("<p>var OFFSET = 1; var Values = [[1,2]];</p>") << "[]";
    }
    void seriesHoldGapsInPlace()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        M6150HtmlReader reader;
        reader.setHtml(html, false);
        QCOMPARE(text(reader.chartSeries()), expected);
    }

    void chartLinesBreakAtGaps_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");

        // The same rows as in the series table, channel by channel: the
        // out-of-range value closes the run (and the empty run after it
        // stays), the marker before any sample closes nothing.
        QTest::newRow("channel 1") << QList<double>{ 5, 6, 1000000 } << 10 << "10,5 11,6|";
        QTest::newRow("channel 2") << QList<double>{ 999999, 7, 8 } << 10 << "11,7 12,8";
        // x counts gaps as well: the samples lie at 0 and 3. The first gap closes the run and the
        // second meets an empty one, so there is a single break and no empty segment between.
        QTest::newRow("gaps in a row") << QList<double>{ 1, 999999, 999999, 2 } << 0 << "0,1|3,2";
        // Nothing is ever added, so one empty segment remains, which the slot tells from an empty
        // list.
        QTest::newRow("only gaps") << QList<double>{ 999999, -900000 } << 0 << "";
        QTest::newRow("no rows") << QList<double>{} << 0 << "";
        // 900000 is a gap at x 0, so the line starts at x 1 although no segment has been closed
        // before it.
        QTest::newRow("bounds") << QList<double>{ 900000, 899999.9, -899999.9 } << 0 << "1,899999.9 2,-899999.9";
    }
    void chartLinesBreakAtGaps()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        const QList<QList<QPointF>> segments = M6150HtmlReader::lineSegments(values, offset);
        // There is at least one segment even without rows; the text form below cannot show this,
        // as both cases print as an empty string.
        QVERIFY(!segments.isEmpty());
        QCOMPARE(text(segments), expected);
    }

    void unitsAndTitlesComeFromTheOptionsOfEachChannel_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");

        // Channel 1 and channel 2 get different x titles, so a title taken from the wrong options
        // would be noticed.
        const QString pressure = QStringLiteral("var options1 = {title:{x: \"Time [s]\", y: \"hPa\"}, grid:true}");
        const QString temperature = QStringLiteral("var options2 = {title:{x: \"s\", y: \"°C\"}, grid:true}");
        // The units are compared as plain numbers here: hPa is 11 and °C is 8. A channel without
        // options or with an empty y title has 0.
        QTest::newRow("both") << QStringList{ pressure, temperature } << QList<int>{ 11, 8 } << "Time [s]" << "hPa";
        QTest::newRow("second missing") << QStringList{ pressure } << QList<int>{ 11, 0 } << "Time [s]" << "hPa";
        // Options are counted from 1: options2 belongs to the second channel.
        QTest::newRow("first missing") << QStringList{ temperature } << QList<int>{ 0, 8 } << "" << "";
        // A title that names no known unit still appears as the axis title; only the unit falls
        // back.
        QTest::newRow("unknown unit")
            << QStringList{ "var options1 = {title:{x: \"t\", y: \"furlongs\"}, grid:true}", temperature }
            << QList<int>{ Tamvorin::UNIT_UNKNOWN, 8 } << "t" << "furlongs";
        QTest::newRow("empty title") << QStringList{ "var options1 = {title:{x: \"\", y: \"\"}, grid:true}", temperature }
                                     << QList<int>{ 0, 8 } << "" << "";
        QTest::newRow("no title group") << QStringList{ "var options1 = {grid:true}", temperature }
                                        << QList<int>{ 0, 8 } << "" << "";
        // Here the title group is followed directly by the closing brace, without the grid entry,
        // so the search for its end must not depend on a comma.
        QTest::newRow("group closes the object") << QStringList{ "var options1 = {title:{x: \"s\", y: \"Pa\"}}", temperature }
                                                 << QList<int>{ 10, 8 } << "s" << "Pa";
    }
    void unitsAndTitlesComeFromTheOptionsOfEachChannel()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, units);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);

        M6150HtmlReader reader;
        // Every row has two entries, so there are always two channels and two units, however many
        // options the page holds.
        reader.setHtml(page(QStringList{ "var OFFSET = 0", "var Values = [[1,2],[3,4]]" } + options), false);
        QCOMPARE(reader.chartUnits(), units);
        QCOMPARE(reader.axisTitles(1).x, xTitle);
        QCOMPARE(reader.axisTitles(1).y, yTitle);
    }

    void deviceDataBlockBetweenFirstAndLastComment_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // A record ends at the first closing angle bracket, not at a regular comment end. The last
        // comment only marks the end of the block and is no record.
        QTest::newRow("records on lines") << "<body>\r\n<!--80;A>\r\n<!--1;05.03.24>\r\n<!-- -->\r\n<p>x</p>"
                                          << "80;A\r\n1;05.03.24";
        // Records without a line break between them still come out separated by CRLF, the form the
        // reply parser is given.
        QTest::newRow("records in one line") << "<p><!--80;A><!--244;B><!--2;10:15:30><!---->" << "80;A\r\n244;B\r\n2;10:15:30";
        QTest::newRow("one record") << "<p><!--80;A>\n<!-- -->" << "80;A";
        // A block that starts at the very first character is not read; the rows above have some
        // markup in front of it.
        QTest::newRow("block at position 0") << "<!--80;A><!--1;B><!-- -->" << "";
        // A lone comment is first and last at once, so nothing lies between.
        QTest::newRow("one comment only") << "<p>a</p><!-- note -->" << "";
        QTest::newRow("no comment") << "<p>a</p>" << "";
        QTest::newRow("empty page") << "" << "";
    }
    void deviceDataBlockBetweenFirstAndLastComment()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        M6150HtmlReader reader;
        reader.setHtml(html, false);
        QCOMPARE(reader.extractEmbeddedData(), expected);
    }

    void markupIsCleanedForTheRichTextEngine_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // Exactly three nested tags form a heading; fewer are dropped and leave only their text.
        QTest::newRow("heading") << "<big><big><big>Title</big></big></big>" << "<h1>Title</h1>";
        QTest::newRow("big and small") << "<big>a</big> <small>b</small>" << "a b";
        QTest::newRow("two bigs") << "<big><big>a</big></big>" << "a";
        // The tags are matched by case, so upper-case ones stay in the text.
        QTest::newRow("case kept") << "<BIG>a</BIG>" << "<BIG>a</BIG>";
        // Three of the four become the heading and the fourth is dropped. This needs the group of
        // three handled before single tags are removed, or no group would be left to find.
        QTest::newRow("four bigs") << "<big><big><big><big>a</big></big></big></big>" << "<h1>a</h1>";
    }
    void markupIsCleanedForTheRichTextEngine()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        M6150HtmlReader reader;
        reader.setHtml(html, false);
        QCOMPARE(reader.html(), expected);
    }

    void documentReplacesOnlyAWholeScriptBlock_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("charts");
        QTest::addColumn<bool>("scriptStays");

        QTest::newRow("no script") << "<p>Result <big>ok</big></p>" << 0 << false;
        QTest::newRow("script") << valuesPage("[[1,2],[3,4]]") << 2 << false;
        // The rows can still be read and one chart is drawn, but without an end tag the extent of
        // the block is unknown. The text therefore keeps the script and gets no image.
        QTest::newRow("script without end tag")
            << ("<p>a</p>" + ScriptStart + "var OFFSET = 0; var Values = [[1],[2]];") << 1 << true;
        // No rows give no charts, yet the complete block is still removed, so the script does not
        // appear in the printed text.
        QTest::newRow("script without rows") << valuesPage("[]") << 0 << false;
    }
    void documentReplacesOnlyAWholeScriptBlock()
    {
        QFETCH(QString, html);
        QFETCH(int, charts);
        QFETCH(bool, scriptStays);

        // A second reader without charts gives the merely cleaned text for comparison, so pages
        // without a script can be shown to gain nothing from a chart build.
        M6150HtmlReader cleaned;
        cleaned.setHtml(html, false);
        M6150HtmlReader reader;
        reader.setHtml(html, true);
        QCOMPARE(reader.charts().size(), charts);
        QCOMPARE(reader.html().contains(ScriptStart), scriptStays);
        if (!html.contains(ScriptStart))
            QCOMPARE(reader.html(), cleaned.html());
        QVERIFY(!reader.document()->toPlainText().isEmpty());
        // The comparison flips the expectation: an image name must be present when the script was
        // replaced and absent when it stayed.
        for (int i = 0; i < charts; ++i)
            QVERIFY(reader.html().contains(QStringLiteral("linechart%1.png").arg(i)) != scriptStays);
    }

    void chartsChangeOnlyWithAChartBuild()
    {
        M6150HtmlReader reader;
        reader.setHtml(fixture(), true);
        // Kept to show below that a call without charts leaves the very same document object in
        // place.
        QTextDocument *document = reader.document();
        QCOMPARE(reader.charts().size(), 2);

        // The two sources now differ: charts and document still come from the fixture, while the
        // series are read from the new page, with rows 10 and 11.
        reader.setHtml(valuesPage("[[1],[2]]"), false);
        QCOMPARE(reader.charts().size(), 2);
        QCOMPARE(reader.document(), document);
        QCOMPARE(text(reader.chartSeries()), QStringLiteral("[[10,11],[1,2]]"));

        // One column gives one chart where there were two before. The second image of the earlier
        // build must not remain in the document, or an old chart could still be found under its
        // name.
        reader.setHtml(valuesPage("[[1],[2]]"), true);
        QCOMPARE(reader.charts().size(), 1);
        QCOMPARE(reader.document()->resource(QTextDocument::ImageResource, QUrl("linechart1.png")).isValid(), false);
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(tst_M6150HtmlReader)
#include "tst_m6150htmlreader.moc"
