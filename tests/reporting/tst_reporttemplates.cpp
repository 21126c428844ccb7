// The shipped report templates over the shipped data template filled with
// fixture values: which sections their print conditions select, composed
// texts, unit symbols and page numbers, read back with pdftotext.
#include "PdfTools.h"
#include "core/reporting/report/ReportRenderer.h"
#include "core/reporting/reportdata/ReportDataDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Tamvorin::ReportDataDocument;
using Tamvorin::ReportRenderer;

namespace {

using Params = QList<QPair<QString, QString>>;
using Rows = QList<QStringList>;

// Names below the resource folder that copyResource() reads from. A new template has to be added
// here to be checked against the schema.
const QStringList ShippedTemplates = {"TamvorinGenericReport.xml", "TamvorinExtendedReportHeader.xml",
                                      "TamvorinExtendedReportBody.xml", "TamvorinExtendedReportFooter.xml"};

// Captions as the field value rules write them, one distinct word each so
// that the text of the PDF tells the sections apart.
const Params Captions = {
    {"HEADER_TITLE_FIELD", "Messprotokoll"}, {"HEADER_SERVICE", "Prüfdienst"}, {"HEADER_CUSTOMER", "Kundendaten"},
    {"HEADER_MEASLOC", "Messort"}, {"HEADER_DEVICEDATA", "Messgerät"}, {"HEADER_MEASUREMENT", "Messwerte"},
    {"HEADER_INSPECTION", "Prüfergebnis"}, {"HEADER_DIAGRAM", "Diagramme"}, {"HEADER_ATTACHMENT", "Anhang"},
    {"TEST_COMPANY", "Firma:"}, {"CUST_COMPANY", "Firma:"}, {"CONTACT_STREET", "Straße:"}, {"CONTACT_CITY", "Ort:"},
    {"MEASLOC_BUILDING", "Gebäude:"}, {"DEVICE_TYPE", "Gerätetyp:"}, {"DEF_NOTES", "Mängel:"},
    {"INSP_RESULT", "Ergebnis:"}, {"SERVICEDATA_COMMENT", "Bemerkung:"}, {"INSP_SIGNAGETECHN", "Unterschrift Techniker"},
};

// Service, customer, location and device type are given, while the notes and the inspection result
// are ----. One real device value next to three ---- is enough to expect the device section.
const Params Supplied = {
    {"TEST_COMPANY_FIELD", "Heizungsbau Örtel"}, {"TEST_STREET_FIELD", "Hauptstraße"}, {"TEST_STREETNR_FIELD", "12"},
    {"TEST_POSTCODE_FIELD", "50667"}, {"TEST_CITY_FIELD", "Köln"}, {"CUST_NAME_FIELD", "Schröder"},
    {"MEASLOC_BUILDING_FIELD", "Haus B"}, {"MEASLOC_STREET_FIELD", "Ringweg"}, {"MEASLOC_STREETNO_FIELD", "3a"},
    {"DEVICE_TYPE_FIELD", "A450"}, {"DEVICE_SERIAL_FIELD", "----"}, {"DEVICE_FWVERS_FIELD", "----"},
    {"DEVICE_FWDATE_FIELD", "----"}, {"DEF_NOTES_FIELD", "----"}, {"INSP_RESULT_FIELD", "----"},
};

// The reverse of Supplied: location and device are all ---- and there is no customer field, but
// the notes, the result and the comment are filled.
const Params Unsupplied = {
    {"MEASLOC_BUILDING_FIELD", "----"}, {"MEASLOC_FLOOR_FIELD", "----"}, {"MEASLOC_STREET_FIELD", "----"},
    {"DEVICE_TYPE_FIELD", "----"}, {"DEVICE_SERIAL_FIELD", "----"}, {"DEVICE_FWVERS_FIELD", "----"},
    {"DEVICE_FWDATE_FIELD", "----"}, {"DEF_NOTES_FIELD", "Abgasweg undicht"}, {"INSP_RESULT_FIELD", "Nicht bestanden"},
    {"INSP_RESULT_COLOR_FIELD", "red"}, {"SERVICEDATA_COMMENT_FIELD", "Brenner gereinigt"},
};

// Seven cells per row: the type, the time, an empty cell, then two pairs of label and value. The
// last row has no type, and its LEERZEILE must not reach the PDF.
const Rows Measurement = {
    {"Abgasmessung", "14.12.2026 08:00", "", "Abgastemperatur", "182,4 °C", "Verbrennungsluft", "21,0 °C"},
    {"Abgasmessung", "14.12.2026 08:00", "", "Gasdurchfluss", "2,35 m³/h", "CO₂", "9,8 %"},
    {"", "", "", "LEERZEILE", "", "", ""},
};

// Changes the data file in place and saves it. Parameters that the document does not contain are
// passed over without an error, and tables not named in the map are left alone.
bool fill(const QString &dataPath, const Params &parameters, const QMap<QString, Rows> &tables)
{
    ReportDataDocument document(dataPath);
    if (!document.isValid())
        return false;
    // The element is a copy of a handle to the same node, so setting its text changes the
    // document.
    for (QDomElement d : document.parameters()) {
        // The search goes on after a match, so the last pair for an id wins. The extended test
        // relies on this: Supplied sets DEF_NOTES_FIELD to ---- and a later pair turns it into
        // "keine".
        for (const auto &p : parameters)
            if (d.attribute("id") == p.first)
                ReportDataDocument::setElementText(d, p.second);
    }
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QDomElement source = document.resetDataSource(it.key());
        for (const QStringList &cells : it.value()) {
            QDomElement row = document.document().createElement("row");
            // Empty cells get an element as well, since leaving one out would move the cells after
            // it into the wrong columns.
            for (const QString &cell : cells) {
                QDomElement d = document.document().createElement("d");
                ReportDataDocument::setElementText(d, cell);
                row.appendChild(d);
            }
            source.appendChild(row);
        }
    }
    return document.save();
}

bool copyResource(const QString &name, const QString &folder)
{
    // QFile::copy() does not overwrite, so a file from an earlier row or test has to go first.
    QFile::remove(folder + "/" + name);
    // A file copied out of the resources is read-only. Without the write permission fill() could
    // not save the data file.
    return QFile::copy(":/core/reporting/templates/" + name, folder + "/" + name)
        && QFile::setPermissions(folder + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

class tst_ReportTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedTemplatesMatchTheSchema();
    void genericReportPrintsTheSelectedSections_data();
    void genericReportPrintsTheSelectedSections();
    void genericReportNumbersItsPages();
    void extendedBatchPrintsHeaderThenBodiesInOrder();
    void chartRowPrintsItsTitleAndDrawsItsPicture_data();
    void chartRowPrintsItsTitleAndDrawsItsPicture();

private:
    QString render(const QString &templateName, const Params &parameters, const QMap<QString, Rows> &tables);
    QTemporaryDir m_dir;
    // Set by render() to the same report.pdf each time, so it has to be read before the next call
    // replaces that file.
    QString m_pdf;
};

void tst_ReportTemplates::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("poppler-utils is not installed");
}

// Copies both files anew before filling them, so no value from an earlier row survives. The data
// template lies beside the report because the report looks for it there.
QString tst_ReportTemplates::render(const QString &templateName, const Params &parameters,
                                    const QMap<QString, Rows> &tables)
{
    if (!copyResource(templateName, m_dir.path()) || !copyResource("TamvorinReportDataTemplate.xml", m_dir.path()))
        return QString();
    if (!fill(m_dir.filePath("TamvorinReportDataTemplate.xml"), parameters, tables))
        return QString();
    ReportRenderer renderer;
    renderer.reset(true);
    renderer.setReportSourceType(0);
    renderer.setReportFile(m_dir.filePath(templateName), true);
    // Must follow reset(true), which forgets the parameters given before.
    renderer.addParameter("FOOTER_DESCRIPTION", "Bericht_2026-12-14_08-00.pdf");
    m_pdf = m_dir.filePath("report.pdf");
    if (!renderer.runReportToPdfWriter(m_pdf, 300, true, 0, QString())) {
        qWarning() << renderer.errorText();
        return QString();
    }
    return PdfTools::text(m_pdf);
}

// The templates are copied to disk first because xmllint cannot read Qt resources. One run checks
// them all, and a single bad file is enough for a non-zero exit code.
void tst_ReportTemplates::shippedTemplatesMatchTheSchema()
{
    QStringList arguments = {"--noout", "--schema", QStringLiteral(TAMVORIN_REPORT_TEMPLATE_XSD)};
    for (const QString &name : ShippedTemplates) {
        QVERIFY(copyResource(name, m_dir.path()));
        arguments.append(m_dir.filePath(name));
    }
    QProcess lint;
    lint.start("xmllint", arguments);
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
}

// The words of both lists are used as regular expressions, which is why "Hauptstraße +12" has a
// plus sign: it accepts one blank or several.
void tst_ReportTemplates::genericReportPrintsTheSelectedSections_data()
{
    QTest::addColumn<Params>("parameters");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("absent");

    Params single = Captions + Supplied;
    single.append(qMakePair(QStringLiteral("ENABLE_TABLE_LAYOUT"), QStringLiteral("false")));
    // The rows of ContactData and LocationData are present here too, so KUNDENZEILE stays out
    // because of the layout switch and not for lack of data. "1/1" also requires the whole report
    // to fit on one page.
    QTest::newRow("single layout")
        << single
        << QStringList{"Prüfdienst", "Heizungsbau Örtel", "Hauptstraße +12", "50667 +Köln", "Kundendaten", "Schröder",
                       "Messort", "Ringweg +3a", "Messgerät", "A450", "Messwerte", "182,4 °C", "2,35 m³/h",
                       "Bericht_2026-12-14_08-00.pdf", "1/1"}
        << QStringList{"Prüfergebnis", "Mängel:", "LEERZEILE", "Bemerkung:", "KUNDENZEILE"};

    // Differs from the row above in the switch alone. Service, customer and location now come from
    // the table rows, and the single field values must disappear even though they are still
    // filled.
    Params table = Captions + Supplied;
    table.append(qMakePair(QStringLiteral("ENABLE_TABLE_LAYOUT"), QStringLiteral("true")));
    QTest::newRow("table layout")
        << table << QStringList{"KUNDENZEILE", "DIENSTZEILE", "ORTZEILE", "Messgerät", "Messwerte"}
        << QStringList{"Heizungsbau Örtel", "Schröder", "Ringweg +3a"};

    // With ---- in every location and device field those sections must vanish together with their
    // captions, while the filled inspection fields bring theirs in.
    Params dashes = Captions + Unsupplied;
    dashes.append(qMakePair(QStringLiteral("ENABLE_TABLE_LAYOUT"), QStringLiteral("false")));
    QTest::newRow("nothing supplied, inspection given")
        << dashes << QStringList{"Prüfdienst", "Prüfergebnis", "Abgasweg undicht", "Nicht bestanden", "Bemerkung:",
                                 "Brenner gereinigt"}
        << QStringList{"Messort", "Messgerät", "Kundendaten"};
}

void tst_ReportTemplates::genericReportPrintsTheSelectedSections()
{
    QFETCH(Params, parameters);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, absent);

    // The tables are the same for every row of the test, so the parameters alone decide what is
    // printed.
    const QString text = render("TamvorinGenericReport.xml", parameters,
                                {{"MeasurementData", Measurement},
                                 {"ContactData", {{"KUNDENZEILE", "DIENSTZEILE"}, {"", ""}}},
                                 {"LocationData", {{"ORTZEILE", ""}}}});
    QVERIFY(!text.isEmpty());
    // Patterns: pdftotext turns the two blanks of a composed line into one or more.
    for (const QString &word : printed)
        QVERIFY2(text.contains(QRegularExpression(word)), qPrintable(word + " is missing in:\n" + text));
    for (const QString &word : absent)
        QVERIFY2(!text.contains(QRegularExpression(word)), qPrintable(word + " is printed in:\n" + text));
}

void tst_ReportTemplates::genericReportNumbersItsPages()
{
    // Eighty rows, enough to take the table beyond the first page.
    Rows many;
    for (int i = 0; i < 80; ++i)
        many.append({"Abgasmessung", "14.12.2026", "", QString("Wert %1").arg(i), QString("%1 °C").arg(i), "", ""});
    Params parameters = Captions + Supplied;
    parameters.append(qMakePair(QStringLiteral("ENABLE_TABLE_LAYOUT"), QStringLiteral("false")));
    // The text is checked only for being there; the pages are then read from the PDF that render()
    // left in m_pdf.
    QVERIFY(!render("TamvorinGenericReport.xml", parameters, {{"MeasurementData", many}}).isEmpty());
    const QStringList pages = PdfTools::pages(m_pdf);
    QCOMPARE(PdfTools::pageCount(m_pdf), int(pages.size()));
    QVERIFY(pages.size() >= 2);
    for (int p = 0; p < pages.size(); ++p) {
        const QString flat = pages.at(p).simplified();
        // The file name was given to the renderer as a parameter, so this also shows that it
        // reaches the footer of every page.
        QVERIFY2(flat.endsWith(QString("Bericht_2026-12-14_08-00.pdf %1/%2").arg(p + 1).arg(pages.size())),
                 qPrintable(flat.right(60)));
        QVERIFY(flat.startsWith("Messprotokoll"));
        // Exactly one is expected because no other caption or value of this report contains the
        // word.
        QCOMPARE(pages.at(p).count("Messwerte"), 1); // the table's header after every break
    }
}

void tst_ReportTemplates::extendedBatchPrintsHeaderThenBodiesInOrder()
{
    // The reports get a folder tree of their own: header, footer and their common data file at the
    // top, and one folder per measurement with a body and its own data.
    const QString root = m_dir.filePath("extended");
    QVERIFY(QDir().mkpath(root));
    QVERIFY(copyResource("TamvorinExtendedReportHeader.xml", root));
    QVERIFY(copyResource("TamvorinExtendedReportFooter.xml", root));
    QVERIFY(copyResource("TamvorinReportDataTemplate.xml", root));
    Params header = Captions + Supplied;
    // These pairs come after Supplied and therefore replace its ---- for the notes and the result.
    header += Params{{"ENABLE_TABLE_LAYOUT", "false"}, {"ORDER_TITLE", "Auftrag"}, {"ORDER_ID", "Auftrag:"},
                     {"ORDER_ID_FIELD", "A-17"}, {"LOCATION_TITLE", "Standort"}, {"LOCATION_NAME", "Standortname:"},
                     {"LOCATION_NAME_FIELD", "Heizraum Nord"}, {"DEF_NOTES_FIELD", "keine"},
                     {"INSP_RESULT_FIELD", "Bestanden"}, {"INSP_RESULT_COLOR_FIELD", "green"}};
    QVERIFY(fill(root + "/TamvorinReportDataTemplate.xml", header, {}));

    QStringList batch = {root + "/TamvorinExtendedReportHeader.xml"};
    // The two measurements go to temp/41 and temp/42. Each body finds its data beside itself, so
    // the same template prints different values.
    for (int m = 1; m <= 2; ++m) {
        const QString folder = root + QString("/temp/%1").arg(40 + m);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(copyResource("TamvorinExtendedReportBody.xml", folder));
        QVERIFY(copyResource("TamvorinReportDataTemplate.xml", folder));
        Rows rows;
        // The number in KOERPER1 or KOERPER2 tells which body a page belongs to.
        for (int r = 0; r < 30; ++r)
            rows.append({QString("KOERPER%1").arg(m), "14.12.2026", "", QString("Wert %1").arg(r), "1,0 °C", "", ""});
        Params body = Captions;
        // The table layout makes the location rows print, which gives ORT1 and ORT2 for the order
        // check. The title holds a line break and replaces the one from Captions; arg() fills both
        // places of %1.
        body += Params{{"ENABLE_TABLE_LAYOUT", "true"},
                       {"HEADER_TITLE_FIELD", QString("Messprotokoll %1\nAbgasmessung %1").arg(m)}};
        QVERIFY(fill(folder + "/TamvorinReportDataTemplate.xml", body,
                     {{"MeasurementData", rows}, {"LocationData", {{QString("ORT%1").arg(m), ""}}}}));
        batch.append(folder + "/TamvorinExtendedReportBody.xml");
    }
    // The order of this list is the order of the pages, so the footer report has to be added after
    // the loop.
    batch.append(root + "/TamvorinExtendedReportFooter.xml");

    ReportRenderer renderer;
    renderer.reset(true);
    renderer.reset(false);
    renderer.setReportSourceType(0);
    renderer.setReportBatch(batch);
    const QString pdf = root + "/extended.pdf";
    QVERIFY2(renderer.runReportToPdfWriter(pdf, 300, true, 0, QString()), qPrintable(renderer.errorText()));
    const QStringList pages = PdfTools::pages(pdf);
    QCOMPARE(PdfTools::pageCount(pdf), int(pages.size()));
    // Header, two bodies and footer each begin a new page, which makes four the least possible.
    QVERIFY(pages.size() >= 4);

    QVERIFY(pages.first().contains("Auftrag"));
    QVERIFY(pages.first().contains("A-17"));
    QVERIFY(pages.first().contains("Heizraum Nord"));
    QVERIFY(!pages.first().contains("KOERPER"));
    const QString text = pages.join(QChar(0x0c));
    // Compares where each mark first occurs in the joined text.
    QVERIFY(text.indexOf("KOERPER1") < text.indexOf("KOERPER2"));
    QVERIFY(text.indexOf("ORT1") < text.indexOf("ORT2"));
    // The numbers run through all reports of the batch and do not start again at 1 with the next
    // one.
    for (int p = 0; p < pages.size(); ++p) {
        const QString flat = pages.at(p).simplified();
        QVERIFY2(flat.endsWith(QString("%1/%2").arg(p + 1).arg(pages.size())), qPrintable(flat.right(40)));
        // Each body page carries its own two-line title.
        if (flat.contains("KOERPER2"))
            QVERIFY(flat.contains("Messprotokoll 2 Abgasmessung 2"));
    }
    // The result was put in the data file that header and footer share, so it can appear here
    // although the bodies do not have it.
    QVERIFY(pages.last().contains("Bestanden"));
    QVERIFY(!pages.last().contains("KOERPER"));
}

// Both templates get the same parameters and rows, so the chart row has to behave alike in the two
// reports.
void tst_ReportTemplates::chartRowPrintsItsTitleAndDrawsItsPicture_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::newRow("single report") << QStringLiteral("TamvorinGenericReport.xml");
    QTest::newRow("stored measurement of the extended report") << QStringLiteral("TamvorinExtendedReportBody.xml");
}

// A chart row holds the graph's title, then its picture's path (as the
// measurement data writes it): the title is printed, the picture drawn.
void tst_ReportTemplates::chartRowPrintsItsTitleAndDrawsItsPicture()
{
    QFETCH(QString, templateName);
    QImage graph(320, 180, QImage::Format_RGB32);
    graph.fill(Qt::darkCyan);
    // The name has a blank in it and the path is a full one, so the image reference must cope with
    // both.
    const QString picture = m_dir.filePath("Verlauf 1.png");
    QVERIFY(graph.save(picture));
    Params parameters = Captions + Supplied;
    parameters.append(qMakePair(QStringLiteral("ENABLE_TABLE_LAYOUT"), QStringLiteral("false")));
    const QString text = render(templateName, parameters,
                                {{"MeasurementData", Measurement}, {"ChartData", {{"Abgasverlauf 1", picture}}}});
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains("Diagramme") && text.contains("Abgasverlauf 1"), qPrintable(text));
    // The title contains "verlauf 1" in small letters and without an extension, so a match can
    // only come from the printed path.
    QVERIFY2(!text.contains("Verlauf 1.png"), qPrintable(text));
    // The chart is the only picture expected, so one drawn twice would fail as well as one left
    // out.
    QCOMPARE(PdfTools::images(m_pdf).size(), 1);
}

QTEST_MAIN(tst_ReportTemplates)
#include "tst_reporttemplates.moc"
