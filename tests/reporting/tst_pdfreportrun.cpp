// Running a report into the reports folder: the names a caller may give,
// the footer texts, and single and batch runs that either leave the PDF or
// say why there is none.
#include "PdfTools.h"
#include "core/reporting/report/PdfReportRun.h"
#include "core/reporting/report/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Tamvorin::PdfReportRun;
using Tamvorin::ReportRenderer;

namespace {

// Replaces an existing file and counts a short write as failure. It does not create folders, so
// tests with subfolders call mkpath() first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Supplies the TITLE that the templates print, so "Titel" in a PDF shows that the data file was
// read.
const QByteArray Data = "<NCReportData><parameters><d id=\"TITLE\">Titel</d></parameters></NCReportData>";

// The marker tells the pages of different templates apart. The data source is named without a
// folder, so the tests put a Data.xml next to each template. FOOTER_DESCRIPTION is not in that
// data and has to come from the run.
QByteArray templateBytes(const QString &marker)
{
    return QStringLiteral("<NCReport><datasources><datasource id=\"DataTemplate\">Data.xml</datasource></datasources>"
                          "<pageFooter><row><text>{P:FOOTER_DESCRIPTION}</text></row></pageFooter>"
                          "<body><section><row><text>%1 {P:TITLE}</text></row></section></body></NCReport>")
        .arg(marker).toUtf8();
}

} // namespace

class tst_PdfReportRun : public QObject
{
    Q_OBJECT

private slots:
    void fileNameStaysInsideTheReportsFolder_data();
    void fileNameStaysInsideTheReportsFolder();
    void extendedFooterKeepsTheNameUpToItsLastUnderscore_data();
    void extendedFooterKeepsTheNameUpToItsLastUnderscore();
    void singleRunWritesTheReportWithItsFileNameInTheFooter();
    void batchRunTakesAbsoluteTemplatesInListOrder();
    void missingTemplateLeavesNoReportAndSaysWhy();
};

void tst_PdfReportRun::fileNameStaysInsideTheReportsFolder_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << "report.pdf";
    QTest::newRow("without suffix") << "Abgas_2026-12-14_08-00-00" << "Abgas_2026-12-14_08-00-00.pdf";
    QTest::newRow("with suffix") << "Abgas.pdf" << "Abgas.pdf";
    QTest::newRow("upper-case suffix is no suffix") << "Abgas.PDF" << "Abgas.PDF.pdf";
    // Only the part behind the last slash counts, so "passwd" is left and gets the suffix.
    // Backslashes separate folders in the same way.
    QTest::newRow("folders are dropped") << "../../etc/passwd" << "passwd.pdf";
    QTest::newRow("windows folders are dropped") << "..\\..\\x.pdf" << "x.pdf";
    // What names a folder and no file falls back to report.pdf, as an empty name does.
    QTest::newRow("parent folder alone") << ".." << "report.pdf";
    QTest::newRow("folder only") << "reports/" << "report.pdf";
    // Each forbidden character becomes one underscore. The question mark and the quote before d
    // stand side by side, hence the two in a row.
    QTest::newRow("characters no file name holds") << "a:b*c?\"d\".pdf" << "a_b_c__d_.pdf";
}

void tst_PdfReportRun::fileNameStaysInsideTheReportsFolder()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE(PdfReportRun::fileName(given), expected);
}

void tst_PdfReportRun::extendedFooterKeepsTheNameUpToItsLastUnderscore_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    // The cut is at the last underscore, which takes "_08-00-00.pdf" away: the time goes together
    // with the suffix, and the date stays.
    QTest::newRow("time-stamped") << "Projekt_2026-12-14_08-00-00.pdf" << "Projekt_2026-12-14";
    // With nothing to cut at, the name comes back whole, suffix included.
    QTest::newRow("no underscore") << "Projekt.pdf" << "Projekt.pdf";
    QTest::newRow("empty") << QString() << QString();
}

void tst_PdfReportRun::extendedFooterKeepsTheNameUpToItsLastUnderscore()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QCOMPARE(PdfReportRun::extendedFooter(given), expected);
}

void tst_PdfReportRun::singleRunWritesTheReportWithItsFileNameInTheFooter()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("Generic.xml"), templateBytes("EINZEL")));
    QVERIFY(writeFile(dir.filePath("Data.xml"), Data));
    ReportRenderer renderer;
    QString pdf;
    QString error;
    // The reports folder does not exist yet, so the run has to create it. The name is given
    // without a suffix and comes back in pdf as the full path with ".pdf".
    QVERIFY2(PdfReportRun::runSingle(&renderer, dir.path(), dir.filePath("reports"), "Generic.xml",
                                     "Abgas_2026-12-14", &pdf, &error), qPrintable(error));
    QCOMPARE(pdf, dir.filePath("reports/Abgas_2026-12-14.pdf"));
    // simplified() turns line breaks and runs of blanks into single blanks, so the check does not
    // depend on how the text is laid out.
    const QString text = PdfTools::text(pdf).simplified();
    QVERIFY2(text.contains("EINZEL Titel"), qPrintable(text));
    QVERIFY(text.contains("Abgas_2026-12-14.pdf"));
}

void tst_PdfReportRun::batchRunTakesAbsoluteTemplatesInListOrder()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("temp/7")));
    QVERIFY(writeFile(dir.filePath("Header.xml"), templateBytes("KOPF")));
    QVERIFY(writeFile(dir.filePath("Data.xml"), Data));
    QVERIFY(writeFile(dir.filePath("temp/7/Body.xml"), templateBytes("KOERPER")));
    QVERIFY(writeFile(dir.filePath("temp/7/Data.xml"), Data));
    ReportRenderer renderer;
    // Left in the renderer on purpose: had the run not reset it, this text could appear in the
    // footer.
    renderer.addParameter("FOOTER_DESCRIPTION", "left from an earlier run");
    QString pdf;
    QString error;
    // The template folder is empty, as both templates are given with absolute paths. They lie in
    // different folders, each with its own data file.
    QVERIFY2(PdfReportRun::runBatch(&renderer, QString(), dir.filePath("reports"),
                                    {dir.filePath("Header.xml"), dir.filePath("temp/7/Body.xml")}, "Projekt", &pdf,
                                    &error), qPrintable(error));
    const QStringList pages = PdfTools::pages(pdf);
    // One page per template, so the page index gives the place in the list.
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(0).contains("KOPF"));
    QVERIFY(pages.at(1).contains("KOERPER"));
    // Every run starts from a reset renderer.
    QVERIFY(!pages.join(QString()).contains("earlier run"));
}

void tst_PdfReportRun::missingTemplateLeavesNoReportAndSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("reports")));
    // This is the file that an empty name leads to, so the failing run below aims at an existing
    // report.
    QVERIFY(writeFile(dir.filePath("reports/report.pdf"), "stale"));
    ReportRenderer renderer;
    QString pdf;
    QString error;
    QVERIFY(!PdfReportRun::runSingle(&renderer, dir.path(), dir.filePath("reports"), "Generic.xml", QString(), &pdf,
                                     &error));
    QVERIFY2(error.contains("Generic.xml"), qPrintable(error));
    // A failed run hands out no path, so a caller cannot take the old file for a new report.
    QVERIFY(pdf.isEmpty());
    QFile stale(dir.filePath("reports/report.pdf"));
    QVERIFY(stale.open(QIODevice::ReadOnly));
    // The old report must keep its content, so a run may not empty or remove the target before it
    // knows that the template can be read.
    QCOMPARE(stale.readAll(), QByteArray("stale"));

    QVERIFY(!PdfReportRun::runBatch(&renderer, dir.path(), dir.filePath("reports"), {"Header.xml"}, "Projekt", &pdf,
                                    &error));
    // error still held the message about Generic.xml, so finding Header.xml shows that the batch
    // run has written its own.
    QVERIFY2(error.contains("Header.xml"), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath("reports/Projekt.pdf")));
}

QTEST_MAIN(tst_PdfReportRun)
#include "tst_pdfreportrun.moc"
