// The report renderer on small templates: print conditions, composed texts,
// tables across pages, images, page numbers through a batch, and failures
// that must leave no PDF. The PDFs are read back with poppler's tools.
#include "PdfTools.h"
#include "core/reporting/report/ReportRenderer.h"
#include "core/reporting/report/ReportTemplate.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Tamvorin::ReportRenderer;

namespace {

using Params = QList<QPair<QString, QString>>;

// One datasource of the data file. The cells of a row belong to the columns by position, so every
// row has to list its cells in the order of columns; nothing here checks that the lengths agree.
struct Table
{
    QString id;
    QStringList columns;
    QList<QStringList> rows;
};

// Keeps a value from being read as markup: "a < b" goes into the file as "a &lt; b". It is meant
// for parameter values and cells; ids and column names are written as they are.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Builds the data file in memory from the parameters and tables in the order given. Empty lists
// still give the empty parameters and datasources elements, so dataFile({}, {}) is a well-formed
// file with no values.
QByteArray dataFile(const Params &parameters, const QList<Table> &tables)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NCReportData>\n <parameters>\n");
    // The two-argument arg() fills both places in one pass, so a value that itself contains "%1"
    // is not filled in a second time.
    for (const auto &p : parameters)
        xml += QStringLiteral("  <d type=\"string\" id=\"%1\">%2</d>\n").arg(p.first, escaped(p.second));
    xml += QStringLiteral(" </parameters>\n <datasources>\n");
    for (const Table &t : tables) {
        xml += QStringLiteral("  <datasource id=\"%1\">\n   <columns>\n").arg(t.id);
        for (const QString &c : t.columns)
            xml += QStringLiteral("    <column type=\"string\">%1</column>\n").arg(c);
        xml += QStringLiteral("   </columns>\n");
        for (const QStringList &row : t.rows) {
            xml += QStringLiteral("   <row>");
            for (const QString &cell : row)
                xml += QStringLiteral("<d>%1</d>").arg(escaped(cell));
            xml += QStringLiteral("</row>\n");
        }
        xml += QStringLiteral("  </datasource>\n");
    }
    xml += QStringLiteral(" </datasources>\n</NCReportData>\n");
    return xml.toUtf8();
}

// Wraps report markup in a complete template. Body, footer and header go in unescaped because they
// are elements, not text, so the caller must hand over well-formed XML with any special characters
// already escaped.
QByteArray templateFile(const QString &body, const QString &footer = QString(), const QString &header = QString(),
                        const QStringList &sources = {QStringLiteral("DataTemplate")},
                        const QString &dataName = QStringLiteral("Data.xml"))
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NCReport name=\"test\">\n <datasources>\n");
    // All sources name the same data file. A template with several datasources therefore needs a
    // data file that holds a table for each of those ids.
    for (const QString &s : sources)
        xml += QStringLiteral("  <datasource id=\"%1\" allowEmpty=\"true\" enabled=\"true\" type=\"xml\" openRole=\"begin\" source=\"file\">%2</datasource>\n")
                   .arg(s, dataName);
    xml += QStringLiteral(" </datasources>\n");
    // An empty header or footer leaves its element out altogether, so a body-only call yields a
    // template without page bands.
    if (!header.isEmpty())
        xml += QStringLiteral(" <pageHeader>%1</pageHeader>\n").arg(header);
    if (!footer.isEmpty())
        xml += QStringLiteral(" <pageFooter>%1</pageFooter>\n").arg(footer);
    xml += QStringLiteral(" <body>%1</body>\n</NCReport>\n").arg(body);
    return xml.toUtf8();
}

// Replaces an existing file and compares the byte count, so a short write counts as a failure. The
// folder must exist already, because opening a file does not create it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Collapses the layout's runs of blanks so that a test can look for words.
QString words(const QString &text)
{
    // Line ends and tabs become single blanks too and both ends are trimmed, which lets the tests
    // use startsWith() and endsWith() on a whole page.
    return text.simplified();
}

// The sections of the condition test: each prints its name when its
// condition holds.
const char *const ConditionBody = R"(
  <section name="a"><printWhen><nonEmpty ref="P:HEADER_SERVICE"/><equals ref="P:ENABLE_TABLE_LAYOUT" value="false"/></printWhen>
   <row><text>SECTION-SERVICE</text></row></section>
  <section name="b"><printWhen><equals ref="P:ENABLE_TABLE_LAYOUT" value="true"/></printWhen>
   <row><text>SECTION-TABLE</text></row></section>
  <section name="c"><printWhen><anyOf><differs ref="P:DEVICE_TYPE_FIELD" value="----"/><differs ref="P:DEVICE_SERIAL_FIELD" value="----"/></anyOf></printWhen>
   <row><text>SECTION-DEVICE</text></row></section>
  <section name="d"><printWhen><empty ref="P:DEF_NOTES_FIELD"/></printWhen>
   <row><text>SECTION-NONOTES</text></row></section>
  <section name="e"><printWhen><nonEmpty ref="D:DataTemplate.INSP_SIGNAGETECHN_FIELD"/></printWhen>
   <row><text>SECTION-SIGNATURE</text></row></section>
  <section name="f">
   <row><text width="40">ITEM-ALWAYS</text><text><printWhen><allOf><nonEmpty ref="P:DEF_NOTES_FIELD"/><differs ref="P:DEF_NOTES_FIELD" value="----"/></allOf></printWhen>ITEM-NOTES</text></row></section>
)";

} // namespace

// The slots share one folder, and each call of render() overwrites Data.xml in it. A test that
// needs particular data must therefore write it itself and not count on what an earlier slot left
// behind.
class tst_ReportRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void templatesMatchTheirSchema();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added.
    void printConditionsSelectSections_data();
    void printConditionsSelectSections();
    void composedTextsColoursAndUnitSymbolsPrint();
    void givenParametersWinOverTheDataFile();
    void tableRepeatsHeaderAfterBreakAndSkipsEmptyRows();
    void pageNumbersRunThroughTheBatchInListOrder();
    void imagesKeepAspectAndMissingOnesAreLeftOut();
    void failuresLeaveNoPdf_data();
    void failuresLeaveNoPdf();
    void damagedTemplatesAreRefused_data();
    void damagedTemplatesAreRefused();

private:
    // Only joins the names; it creates neither the file nor a folder in between.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Renders one template over one data file; the PDF's text, empty on failure.
    QString render(const QByteArray &templateBytes, const QByteArray &dataBytes, ReportRenderer *renderer = nullptr);

    QTemporaryDir m_dir;
    // Gets one entry per render() call whose two input files could be written. Its size then
    // equals the number in the last PDF's name, which two tests use to find that PDF again.
    QStringList m_templatesWritten;
};

void tst_ReportRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both conditions must hold for a skip. A null result while pdfinfo is in the search path does
    // not skip, so the tests still run and show the problem. A skip in initTestCase() skips the
    // other slots as well.
    if (PdfTools::run(QStringLiteral("pdfinfo"), {QStringLiteral("-v")}).isNull()
        && QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed");
}

// Writes the two inputs, runs the report and reads the PDF back. A renderer passed in keeps its
// state from call to call, which the parameter test relies on; without one, each call starts with
// a new renderer.
QString tst_ReportRenderer::render(const QByteArray &templateBytes, const QByteArray &dataBytes, ReportRenderer *given)
{
    // Numbers the calls over the whole run, so the third call writes Report3.xml and out3.pdf and
    // leaves the earlier ones in place. Data.xml has no number because the templates refer to it
    // by that fixed name.
    static int counter = 0;
    const QString name = QStringLiteral("Report%1.xml").arg(++counter);
    if (!writeFile(path(name), templateBytes) || !writeFile(path(QStringLiteral("Data.xml")), dataBytes))
        return QString();
    // Added before the report runs, so that a template whose rendering fails is still listed and
    // the size of the list stays in step with the counter.
    m_templatesWritten.append(path(name));
    ReportRenderer own;
    ReportRenderer *renderer = given ? given : &own;
    renderer->setReportSourceType(ReportRenderer::FileSource);
    renderer->setReportFile(path(name));
    const QString pdf = path(QStringLiteral("out%1.pdf").arg(counter));
    // The reason goes to the test log here, since the caller sees nothing but an empty string.
    if (!renderer->runReportToPdfWriter(pdf, 300)) {
        qWarning() << renderer->errorText();
        return QString();
    }
    return PdfTools::text(pdf);
}

void tst_ReportRenderer::templatesMatchTheirSchema()
{
    // Every template this test writes must be one the schema accepts, so
    // that the schema and the reader describe the same format.
    render(templateFile(QString::fromUtf8(ConditionBody), QStringLiteral("<row><text align=\"right\">{page}/{pages}</text></row>"),
                        QStringLiteral("<row><image src=\"D:DataTemplate.TEST_LOGO_FIELD\" width=\"30\" height=\"12\"/><text size=\"14\" bold=\"true\">{P:HEADER_TITLE_FIELD}</text></row>")),
           dataFile({}, {}));
    // This template brings in what the first one lacks: a table with header and detail, a ruled
    // row, a condition on a row, colorRef and wrap. The returned text is dropped in both calls, as
    // they serve to write the template files.
    render(templateFile(QStringLiteral("<table datasource=\"M\" spaceBefore=\"2\"><printWhen><nonEmpty ref=\"P:X\"/></printWhen>"
                                       "<header><row rule=\"below\"><text bold=\"true\">H</text></row></header>"
                                       "<detail><row><printWhen><nonEmpty ref=\"R:A\"/></printWhen><text colorRef=\"R:C\" wrap=\"false\">{R:A}</text></row></detail></table>")),
           dataFile({}, {}));
    // With an empty list xmllint would get no file to check. In a full run the list holds the two
    // templates above, as no earlier slot renders anything.
    QVERIFY(!m_templatesWritten.isEmpty());
    QStringList arguments = {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(TAMVORIN_REPORT_TEMPLATE_XSD)};
    arguments += m_templatesWritten;
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), arguments);
    // Also returns false when the process could not be started, so a missing xmllint fails the
    // test here and not at the exit code.
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
}

void tst_ReportRenderer::printConditionsSelectSections_data()
{
    QTest::addColumn<Params>("parameters");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QStringList>("printed");

    // The rows below change copies of this list by index: 0 is the service caption, 1 the layout
    // switch, 3 the serial number and 4 the notes. Reordering it would silently change other
    // values. The single blank in the notes has to count as empty.
    const Params singleLayout = {{"HEADER_SERVICE", "Service company"}, {"ENABLE_TABLE_LAYOUT", "false"},
                                 {"DEVICE_TYPE_FIELD", "----"}, {"DEVICE_SERIAL_FIELD", "----"}, {"DEF_NOTES_FIELD", " "}};
    // Section a holds on both its conditions and d on the blank notes. Both device values are
    // ----, so c is out, and the signature cell is empty, so e is out. Section f has no condition
    // of its own, only its second text has one.
    QTest::newRow("single layout, nothing supplied")
        << singleLayout << QString() << QStringList{"SECTION-SERVICE", "SECTION-NONOTES", "ITEM-ALWAYS"};

    // Flipping the switch alone swaps a for b. Section a lists two conditions without a group, and
    // its caption is still filled, so this row shows that both of them must hold.
    Params table = singleLayout;
    table[1].second = "true";
    QTest::newRow("table layout hides the single sections")
        << table << QString() << QStringList{"SECTION-TABLE", "SECTION-NONOTES", "ITEM-ALWAYS"};

    // Only the serial number changes while the type stays ----, which shows that one true member
    // is enough for anyOf. The notes now drop section d and bring in ITEM-NOTES, and the file name
    // in the signature cell brings in e.
    Params device = singleLayout;
    device[3].second = "A1234";
    device[4].second = "Defect found";
    QTest::newRow("one device value differs from ----, notes given")
        << device << QStringLiteral("sig.png") << QStringList{"SECTION-SERVICE", "SECTION-DEVICE", "SECTION-SIGNATURE", "ITEM-ALWAYS", "ITEM-NOTES"};

    // The notes ---- are not empty, so d stays out, but they do not differ from ---- either, so
    // allOf fails and ITEM-NOTES stays out. The empty caption removes a, and the switch is still
    // false for b.
    Params dashes = singleLayout;
    dashes[0].second = "";
    dashes[4].second = "----";
    QTest::newRow("empty caption and ---- notes")
        << dashes << QString() << QStringList{"ITEM-ALWAYS"};
}

void tst_ReportRenderer::printConditionsSelectSections()
{
    QFETCH(Params, parameters);
    QFETCH(QString, signature);
    QFETCH(QStringList, printed);

    // The signature goes into the second cell of the only row because section e reads it through a
    // D: reference, while the other conditions read parameters.
    const QString text = render(templateFile(QString::fromUtf8(ConditionBody)),
                                dataFile(parameters, {{"DataTemplate", {"TEST_LOGO_FIELD", "INSP_SIGNAGETECHN_FIELD"}, {{"", signature}}}}));
    QVERIFY(!text.isEmpty());
    // Collects the markers in the order of the text. Comparing the whole list catches a section
    // that is missing, one that should not be there, and a wrong order in a single check.
    static const QRegularExpression marker(QStringLiteral("(SECTION|ITEM)-[A-Z]+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    QCOMPARE(found, printed);
}

void tst_ReportRenderer::composedTextsColoursAndUnitSymbolsPrint()
{
    // Puts two references with blanks between them into one text, takes a colour from a parameter
    // and prints literal characters outside ASCII. For the coloured text the test looks at the
    // words, not at the colour.
    const QString body = QStringLiteral(
        "<section><row><text width=\"50\">{P:TEST_STREET_FIELD}  {P:TEST_STREETNR_FIELD}</text>"
        "<text>{P:TEST_POSTCODE_FIELD}  {P:TEST_CITY_FIELD}</text></row>"
        "<row><text colorRef=\"P:INSP_RESULT_COLOR_FIELD\" bold=\"true\">{P:INSP_RESULT_FIELD}</text></row>"
        "<row><text>T = 21,5 °C  V = 3,2 m³  Größe</text></row></section>");
    const QString text = render(templateFile(body),
                                dataFile({{"TEST_STREET_FIELD", "Hauptstraße"}, {"TEST_STREETNR_FIELD", "12"},
                                          {"TEST_POSTCODE_FIELD", "12345"}, {"TEST_CITY_FIELD", "Köln"},
                                          {"INSP_RESULT_FIELD", "Passed"}, {"INSP_RESULT_COLOR_FIELD", "green"}}, {}));
    // pdftotext turns the two blanks into one or more by their width.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Hauptstraße +12"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("12345 +Köln"))));
    QVERIFY(text.contains(QStringLiteral("21,5 °C")));
    QVERIFY(text.contains(QStringLiteral("3,2 m³")));
    QVERIFY(text.contains(QStringLiteral("Größe")));
    QVERIFY(text.contains(QStringLiteral("Passed")));
    // The list size is the number of the PDF just written. A search within the font list is used
    // because an embedded subset carries a prefix before the font's name.
    const QString fonts = PdfTools::fonts(path(QStringLiteral("out%1.pdf").arg(m_templatesWritten.size())));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
}

void tst_ReportRenderer::givenParametersWinOverTheDataFile()
{
    // One renderer serves all three calls below, since what is tested is the state it keeps
    // between reports.
    ReportRenderer renderer;
    renderer.addParameter(QStringLiteral("FOOTER_DESCRIPTION"), QStringLiteral("Given_2026.pdf"));
    // The data file supplies the same parameter with another value, so the footer shows which of
    // the two was taken.
    const QString text = render(templateFile(QStringLiteral("<section><row><text>BODY</text></row></section>"),
                                             QStringLiteral("<row><text>{P:FOOTER_DESCRIPTION}</text></row>")),
                                dataFile({{"FOOTER_DESCRIPTION", "FromFile"}}, {}), &renderer);
    QVERIFY(text.contains(QStringLiteral("Given_2026.pdf")));
    QVERIFY(!text.contains(QStringLiteral("FromFile")));

    // reset(true) forgets them, reset(false) keeps them.
    renderer.reset(false);
    QVERIFY(render(templateFile(QStringLiteral("<section><row><text>{P:FOOTER_DESCRIPTION}</text></row></section>")),
                   dataFile({{"FOOTER_DESCRIPTION", "FromFile"}}, {}), &renderer).contains(QStringLiteral("Given_2026.pdf")));
    renderer.reset(true);
    // The file's value appearing here proves that the given one is gone; the data is the same as
    // in the call before.
    QVERIFY(render(templateFile(QStringLiteral("<section><row><text>{P:FOOTER_DESCRIPTION}</text></row></section>")),
                   dataFile({{"FOOTER_DESCRIPTION", "FromFile"}}, {}), &renderer).contains(QStringLiteral("FromFile")));
}

void tst_ReportRenderer::tableRepeatsHeaderAfterBreakAndSkipsEmptyRows()
{
    // The first column is never printed. It only decides through the row's printWhen whether the
    // row appears.
    Table table{"MeasurementData", {"MEAS_TYPE_FIELD", "MEAS_COL1_LABEL", "MEAS_COL1_VALUE"}, {}};
    // The marks around the number keep the values apart: "#1# ppm" does not occur in "#11# ppm",
    // while a plain "1 ppm" would occur in "11 ppm".
    for (int i = 1; i <= 90; ++i) {
        table.rows.append({"Flue gas", QStringLiteral("Value %1 with a long label that has to wrap onto a second line in its narrow column").arg(i),
                           QStringLiteral("#%1# ppm").arg(i)});
        // Adds nine rows with an empty first cell, after rows 10, 20 and so on to 90, so that
        // skipped rows lie between printed ones all through the table.
        if (i % 10 == 0)
            table.rows.append({"", "SKIPPED", "0"});
    }
    const QString body = QStringLiteral(
        "<table datasource=\"MeasurementData\">"
        "<header><row rule=\"below\"><text bold=\"true\" width=\"60\">COLHEAD</text><text>Value</text></row></header>"
        "<detail><row><printWhen><nonEmpty ref=\"R:MEAS_TYPE_FIELD\"/></printWhen>"
        "<text width=\"40\">{R:MEAS_COL1_LABEL}</text><text align=\"right\">{R:MEAS_COL1_VALUE}</text></row></detail></table>");
    const QString text = render(templateFile(body, QString(), QString(), {QStringLiteral("MeasurementData")}),
                                dataFile({}, {table}));
    QVERIFY(!text.contains(QStringLiteral("SKIPPED")));
    // pdftotext ends each page with a form feed, so splitting two pages gives three pieces, the
    // last of them empty. It has to go, or the header check below would fail on it.
    QStringList pages = text.split(QChar(0x0c));
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 2, "90 wrapped rows fill more than one page");
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages.at(p).count(QStringLiteral("COLHEAD")), 1);
        // The first row of each page comes right after the header (nothing split).
        const QString flat = words(pages.at(p));
        // The first two words are the header's texts and the second "Value" begins the label of a
        // detail row. A row split by the page break would put the rest of its label there instead.
        QVERIFY2(flat.startsWith(QStringLiteral("COLHEAD Value Value ")), qPrintable(flat.left(80)));
    }
    // Every row is printed once, value and whole label on the same page.
    for (int i = 1; i <= 90; ++i) {
        // Stays -1 if no page contains the value.
        int holder = -1;
        for (int p = 0; p < pages.size(); ++p)
            if (words(pages.at(p)).contains(QStringLiteral("#%1# ppm").arg(i)))
                holder = p;
        QVERIFY2(holder >= 0, qPrintable(QString::number(i)));
        // The word after the number keeps "Value 1" from matching "Value 10". Looking only at the
        // holder's page makes the test fail if label and value are torn apart.
        QVERIFY(words(pages.at(holder)).contains(QStringLiteral("Value %1 with").arg(i)));
    }
}

void tst_ReportRenderer::pageNumbersRunThroughTheBatchInListOrder()
{
    const QString footer = QStringLiteral("<row><text>{P:FOOTER_DESCRIPTION}</text><text align=\"right\">{page}/{pages}</text></row>");
    // Seventy rows are meant to carry the body over a page break, so that numbering is tested both
    // within one report and from one report to the next.
    Table many{"MeasurementData", {"V"}, {}};
    for (int i = 0; i < 70; ++i)
        many.rows.append({QStringLiteral("row %1").arg(i)});
    QVERIFY(writeFile(path("Header.xml"), templateFile(QStringLiteral("<section><row><text>HEADER-PART</text></row></section>"), footer)));
    // This report reads its own data file from a subfolder beside it, while the header report
    // reads Data.xml. The title "Protocol 1" exists in the subfolder's file alone, so printing it
    // shows that each report used its own data.
    QVERIFY(writeFile(path("Body.xml"), templateFile(QStringLiteral("<section><row><text>BODY-PART {P:HEADER_TITLE_FIELD}</text></row></section>"
                                                                    "<table datasource=\"MeasurementData\"><detail><row><text>{R:V}</text></row></detail></table>"),
                                                     footer, QString(), {QStringLiteral("MeasurementData")}, QStringLiteral("m1/Data.xml"))));
    // Has to come before the next write, which cannot create the folder.
    QDir(m_dir.path()).mkpath(QStringLiteral("m1"));
    QVERIFY(writeFile(path("m1/Data.xml"), dataFile({{"HEADER_TITLE_FIELD", "Protocol 1"}, {"FOOTER_DESCRIPTION", "Batch"}}, {many})));
    QVERIFY(writeFile(path("Data.xml"), dataFile({{"FOOTER_DESCRIPTION", "Batch"}}, {})));

    ReportRenderer renderer;
    // The resets come before the batch is set, because reset(true) leaves the renderer with no
    // report to run.
    renderer.reset(true);
    renderer.reset(false);
    renderer.setReportSourceType(0);
    renderer.setReportBatch({path("Header.xml"), path("Body.xml")});
    QVERIFY2(renderer.runReportToPdfWriter(path("batch.pdf"), 300, true, 0, QString()), qPrintable(renderer.errorText()));
    QVERIFY(!renderer.hasError());

    const QStringList pages = PdfTools::pages(path("batch.pdf"));
    // The text pages, the PDF's own page count and the renderer's count must all agree, so a page
    // that is counted but not written would show.
    QCOMPARE(PdfTools::pageCount(path("batch.pdf")), int(pages.size()));
    QCOMPARE(renderer.pageCount(), int(pages.size()));
    QVERIFY(pages.size() >= 3);
    QVERIFY(pages.at(0).contains(QStringLiteral("HEADER-PART")));
    // The second report has to start on a new page even though the first one fills only a line.
    QVERIFY(!pages.at(0).contains(QStringLiteral("BODY-PART")));
    QVERIFY(pages.at(1).contains(QStringLiteral("BODY-PART Protocol 1")));
    // The total covers the whole batch: with three pages they end in "Batch 1/3", "Batch 2/3" and
    // "Batch 3/3". The footer is the last text on a page, hence endsWith().
    for (int p = 0; p < pages.size(); ++p)
        QVERIFY2(words(pages.at(p)).endsWith(QStringLiteral("Batch %1/%2").arg(p + 1).arg(pages.size())),
                 qPrintable(words(pages.at(p)).right(40)));
}

void tst_ReportRenderer::imagesKeepAspectAndMissingOnesAreLeftOut()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("images"));
    // Neither picture has the shape of its box. The logo is four times as wide as high in a 40 by
    // 40 box, and the chart is square in an 80 by 40 box.
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(QColor("steelblue"));
    QVERIFY(logo.save(path("images/logo.png")));
    QImage chart(300, 300, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QVERIFY(chart.save(path("images/chart.png")));

    const QString body = QStringLiteral(
        "<table datasource=\"ChartData\"><detail><row><printWhen><nonEmpty ref=\"R:MEAS_CHARTIMAGE\"/></printWhen>"
        "<image src=\"R:MEAS_CHARTIMAGE\" width=\"80\" height=\"40\"/><text>{R:MEAS_CHARTIMAGE_FIELD}</text></row></detail></table>"
        "<section><row><image src=\"P:MEASLOC_IMAGE_FIELD\" width=\"50\"/><text>AFTER-IMAGE</text></row></section>");
    // Covers three kinds of image reference: a datasource cell in the page header, a row cell in
    // the table and a parameter in the section. The chart row with an empty path is dropped by its
    // condition, while a path to a missing file costs the row nothing but its picture.
    const QString text = render(
        templateFile(body, QString(), QStringLiteral("<row><image src=\"D:DataTemplate.TEST_LOGO_FIELD\" width=\"40\" height=\"40\"/></row>"),
                     {QStringLiteral("DataTemplate"), QStringLiteral("ChartData")}),
        dataFile({{"MEASLOC_IMAGE_FIELD", "images/gone.png"}},
                 {{"DataTemplate", {"TEST_LOGO_FIELD"}, {{"images/logo.png"}}},
                  {"ChartData", {"MEAS_CHARTIMAGE", "MEAS_CHARTIMAGE_FIELD"},
                   {{"images/chart.png", "Chart one"}, {"", "NO-CHART"}, {"images/missing.png", "Chart two"}}}}));
    QVERIFY(text.contains(QStringLiteral("Chart one")));
    QVERIFY(text.contains(QStringLiteral("Chart two"))); // its picture is missing, its caption is not
    QVERIFY(!text.contains(QStringLiteral("NO-CHART")));
    QVERIFY(text.contains(QStringLiteral("AFTER-IMAGE")));

    const QStringList images = PdfTools::images(path(QStringLiteral("out%1.pdf").arg(m_templatesWritten.size())));
    // The logo and the first chart remain; missing.png and gone.png must not leave a placeholder
    // picture.
    QCOMPARE(images.size(), 2);
    // page num type width height ...: the logo 400x100, the chart 300x300, pixels kept
    QVERIFY2(images.at(0).simplified().contains(QStringLiteral("image 400 100")), qPrintable(images.at(0)));
    QVERIFY2(images.at(1).simplified().contains(QStringLiteral("image 300 300")), qPrintable(images.at(1)));
}

void tst_ReportRenderer::failuresLeaveNoPdf_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QByteArray>("dataBytes");
    QTest::addColumn<QString>("reason");

    // Valid data for the first row, so that the missing template is the only thing wrong there.
    const QByteArray good = dataFile({}, {});
    QTest::newRow("missing template") << QStringLiteral("Nowhere.xml") << good << QStringLiteral("Nowhere.xml is missing");
    // Empty bytes tell the test to write no data file at all, not an empty one.
    QTest::newRow("missing data file") << QStringLiteral("Fail.xml") << QByteArray() << QStringLiteral("Data.xml is missing");
    QTest::newRow("damaged data file") << QStringLiteral("Fail.xml") << QByteArray("<NCReportData><parameters>")
                                       << QStringLiteral("Data.xml is damaged");
}

void tst_ReportRenderer::failuresLeaveNoPdf()
{
    QFETCH(QString, templateName);
    QFETCH(QByteArray, dataBytes);
    QFETCH(QString, reason);

    // A new folder for each row. In the shared one, a Data.xml from another test would hide the
    // case of the missing data file.
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Fail.xml"), templateFile(QStringLiteral("<section><row><text>X</text></row></section>"))));
    if (!dataBytes.isEmpty())
        QVERIFY(writeFile(dir.filePath("Data.xml"), dataBytes));
    // A report of an earlier run stays as it was; no new one appears.
    QVERIFY(writeFile(dir.filePath("old.pdf"), "earlier report"));

    ReportRenderer renderer;
    renderer.setReportFile(dir.filePath(templateName));
    // The target exists already, so a writer that opened or truncated it before the inputs were
    // read would destroy the earlier report.
    QVERIFY(!renderer.runReportToPdfWriter(dir.filePath("old.pdf")));
    QVERIFY(renderer.hasError());
    QVERIFY2(renderer.errorText().contains(reason), qPrintable(renderer.errorText()));
    QFile old(dir.filePath("old.pdf"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier report"));
    // Looks at all PDFs in the folder, so a partial file under some other name would be noticed
    // too.
    QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"old.pdf"});

    // An empty batch is an error too, not an empty PDF.
    renderer.reset(true);
    // After reset(true) no report file is set, and the run must fail before it creates new.pdf.
    QVERIFY(!renderer.runReportToPdfWriter(dir.filePath("new.pdf")));
    QVERIFY(!QFile::exists(dir.filePath("new.pdf")));
}

// Each reason is a piece of the expected message. Where a value is at fault, as with X:Y and -3,
// the message has to quote it so that the author of a template can find it.
void tst_ReportRenderer::damagedTemplatesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
    QTest::newRow("not XML") << QByteArray("<NCReport><body>") << QStringLiteral("Line");
    // Well-formed XML with the root of a data file, so only the check of the root element can
    // refuse it.
    QTest::newRow("other root") << QByteArray("<NCReportData/>") << QStringLiteral("not a report template");
    QTest::newRow("bad ref") << templateFile(QStringLiteral("<section><printWhen><empty ref=\"X:Y\"/></printWhen></section>"))
                             << QStringLiteral("X:Y");
    QTest::newRow("bad size") << templateFile(QStringLiteral("<section><row><text width=\"-3\">a</text></row></section>"))
                              << QStringLiteral("-3");
    QTest::newRow("table without datasource") << templateFile(QStringLiteral("<table><detail/></table>"))
                                              << QStringLiteral("datasource");
    // Forty anyOf groups around one valid condition. The XML is well formed and each group has a
    // member, which leaves the depth as the reason to refuse it.
    QByteArray deep = "<NCReport><datasources/><body><section><printWhen>";
    for (int i = 0; i < 40; ++i)
        deep += "<anyOf>";
    deep += "<empty ref=\"P:A\"/>";
    for (int i = 0; i < 40; ++i)
        deep += "</anyOf>";
    deep += "</printWhen></section></body></NCReport>";
    QTest::newRow("conditions nested without end") << deep << QStringLiteral("nested");
}

// Calls the template reader directly, without files or a renderer, so the message comes from
// parse() itself.
void tst_ReportRenderer::damagedTemplatesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Tamvorin::ReportTemplate report;
    QString error;
    QVERIFY(!report.parse(bytes, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(tst_ReportRenderer)
#include "tst_reportrenderer.moc"
