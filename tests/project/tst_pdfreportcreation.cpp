// The application controller's PDF reports over the real master data,
// stored measurements and shipped templates: the report of the applet on
// screen, the extended report over the collected measurements, the order
// block of a project report, failures that say why and leave an older PDF
// alone, and the opening of a report. PDFs are read with poppler's tools.
#include "MeasurementTestData.h"
#include "PdfTools.h"

#include "libraries/TamvorinUi/application/ApplicationController.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/database/FileHelper.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/OrderType.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <memory>

using namespace MasterDataTest;
using Tamvorin::FileHelper;
using TamvorinUi::AppletControllerBase;
using TamvorinUi::ApplicationController;

namespace {

// Runs the application controller's report calls and judges them from outside: by the text of the
// PDF, the files left in the reports folder and the parameters in the data template. Each test
// builds its own Setup, which installs the templates, removes old reports and gives the applet its
// values. Reports are then made through create() or createPdfReport(), and lastPdfReportError()
// holds the reason after a refusal. Tests with a _data() partner run once per row. The default
// locale is shared by the whole run, so the German test switches it and puts it back.
QString reportsFolder()
{
    return FileHelper::reportsPath();
}

// The failure test deletes a template from here after Setup has installed the set, which makes the
// report impossible to build.
QString templatesFolder()
{
    return FileHelper::templatesPath();
}

// Lines of a page with their runs of blanks reduced to one, so that a
// comparison does not depend on the layout's columns.
QString simplified(const QString &text)
{
    // Splits at the line breaks first, because QString::simplified() would turn those into blanks
    // as well. "Abgas   Measurement  Protocol" becomes "Abgas Measurement Protocol", while line
    // ends stay available to checks that look for a heading at the end of its line.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.append(line.simplified());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Records what the desktop would have been asked to open.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    // Kept as a list in order of arrival, so a comparison also notices a file that was opened
    // twice.
    QList<QUrl> opened;
public slots:
    // Has to be a slot with a single QUrl parameter: QDesktopServices finds the handler by its
    // name at run time, not through a function pointer.
    void open(const QUrl &url) { opened.append(url); }
};

// QtTest runs the private slots as tests, apart from initTestCase(), which it calls first, and the
// _data() functions, which supply rows. Helpers therefore stay in the plain private section, where
// they are not taken for tests.
class tst_PdfReportCreation : public QObject
{
    Q_OBJECT

private:
    // The rig with the shipped templates installed and an applet that shows
    // two flue-gas values; the application controller on the same folders.
    struct Setup
    {
        Setup()
            : applet(true)
            , application(qApp, nullptr, QStringLiteral("Tamvorin_link"))
        {
            FileHelper::installReportTemplates(&rig.reportData);
            // Takes away the folder itself, not just its files, so that a later listing shows
            // nothing but what the running test produced. A test that needs the folder before a
            // report is made has to bring it back, as the failure test does with mkpath().
            QDir(reportsFolder()).removeRecursively();
            showValues(*applet.dataProvider());
        }
        // The short way to a report for tests that vary just the title, the file name and the two
        // flags. The applet travels as a QObject pointer inside a QVariant, the form in which
        // createPdfReport() takes it. On false the reason is in application.lastPdfReportError().
        bool create(const QString &title, const QString &pdf, bool standardTitle = true, bool extended = false)
        {
            return application.createPdfReport(QVariant::fromValue<QObject *>(&applet), title, pdf, true,
                                               standardTitle, extended);
        }
        // Two stored measurements of the collection, with their report folders.
        bool storeTwoMeasurements()
        {
            // The two rows differ in their type, which the extended report test needs to tell one
            // body page from the other.
            const QList<QStringList> pages{{"Abgasmessung", "12.01.25 10:15", "Brenner eingestellt", "passed", "green"},
                                           {"Druckprüfung", "12.01.25 10:40", "dicht", "passed", "green"}};
            for (const QStringList &values : pages) {
                rig.measurementInput->setMeasurementData(values);
                if (!rig.measurementInput->saveCurrentMeasurement(values, false))
                    return false;
            }
            // Reads the saved measurements back into the model. A count of exactly 2 then shows
            // that both were stored and that no older ones were mixed in.
            rig.measurementInput->loadStoredMeasurements();
            return rig.measurementInput->measurementModelCount() == 2;
        }

        // Members are built in this order and destroyed in reverse, so the rig is there before the
        // applet and the controller and outlives both of them.
        Rig rig;
        AppletControllerBase applet;
        ApplicationController application;
    };

private slots:
    // Fixes the decimal point, so that page checks such as "187.3" do not depend on the language
    // of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void singleReportIsWrittenUnderItsFileName_data()
    {
        // "given" is the name handed to the controller and "file" the one expected in the reports
        // folder. "heading" depends on both the title and the standardTitle flag.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("standardTitle");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");

        // With no title and no name the report falls back to report.pdf, and the heading is the
        // standard text alone.
        QTest::newRow("only the applet") << QString() << QString() << true << "report.pdf" << "Measurement Protocol";
        QTest::newRow("suffix appended") << "Abgas" << "20250112_101500_Abgas" << true
                                         << "20250112_101500_Abgas.pdf" << "Abgas Measurement Protocol";
        // The suffix test minds upper and lower case: "x.PDF" does not count as ending in ".pdf"
        // and becomes "x.PDF.pdf". Without the standard title the heading is just "Druck".
        QTest::newRow("upper-case suffix") << "Druck" << "x.PDF" << false << "x.PDF.pdf" << "Druck";
        QTest::newRow("path reduced to its name") << "Druck" << "../../escape.pdf" << true << "escape.pdf"
                                                  << "Druck Measurement Protocol";
    }

    void singleReportIsWrittenUnderItsFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, given);
        QFETCH(bool, standardTitle);
        QFETCH(QString, file);
        QFETCH(QString, heading);
        Setup s;
        QVERIFY(s.rig.isValid());

        QVERIFY2(s.create(title, given, standardTitle), qPrintable(s.application.lastPdfReportError()));
        QCOMPARE(s.application.lastPdfReportError(), QString());
        // Compares the whole listing, so a second file left beside the report fails the test too.
        QCOMPARE(QDir(reportsFolder()).entryList(QDir::Files), QStringList{file});
        // The listing above cannot see a file written outside the reports folder, hence this
        // separate look for the name from the "../../escape.pdf" row.
        QVERIFY(!QFileInfo::exists(FileHelper::appDataPath() + QStringLiteral("/escape.pdf")));

        const QStringList pages = PdfTools::pages(reportsFolder() + QLatin1Char('/') + file);
        QCOMPARE(pages.size(), 1);
        const QString page = simplified(pages.first());
        QVERIFY2(page.contains(heading), qPrintable(page));
        // The applet's values, and the footer: the file name and "1/1".
        QVERIFY2(page.contains(QStringLiteral("187.3")) && page.contains(QStringLiteral("21.4")), qPrintable(page));
        // A single report prints its full file name with the suffix in the footer, unlike the
        // extended report, which shortens it.
        QVERIFY2(page.contains(file + QStringLiteral(" 1/1")), qPrintable(page));
        // The single report leaves table layout switched on in the shared data template; the
        // extended report leaves the same parameter at "false".
        QCOMPARE(parameter(dataTemplate(), QStringLiteral("ENABLE_TABLE_LAYOUT")), QStringLiteral("true"));
    }

    // A German report, read by another program than ours: every number with
    // the decimal comma (the values the instrument sent with a point, and
    // their statistics beside them), the average that of both samples.
    void germanReportWritesEveryNumberWithTheDecimalComma()
    {
        // A QLocale made without arguments takes the default of that moment, so the switch comes
        // before Setup creates anything.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A failing QVERIFY returns from the function at once. The guard restores the C locale on
        // that path as well, so the tests that follow still find their decimal points.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        Setup s;
        QVERIFY(s.rig.isValid());
        Tamvorin::DataProvider &provider = *s.applet.dataProvider();
        // Builds the temperature with one decimal, which is enough to show the average of the two
        // samples without rounding.
        const auto temperature = [](const QString &value) {
            Tamvorin::MeasurementEntity entity = measured(5, QStringLiteral("Abgastemperatur"), value);
            entity.description.precision.setDecimals(1);
            return entity;
        };
        // All three loggers get the same two samples, so the minimum is 161.0, the maximum 163.4
        // and the average (161.0 + 163.4) / 2 = 162.2.
        for (Tamvorin::DataLogger *logger :
             {provider.minimumDataLogger(), provider.maximumDataLogger(), provider.averageDataLogger()}) {
            logger->startLogging();
            for (const QString &sample : {QStringLiteral("161.0"), QStringLiteral("163.4")}) {
                Tamvorin::MeasurementEntityMultiMap pass;
                pass.insert(0, temperature(sample));
                logger->updateData(pass);
            }
        }
        // The values on screen: the temperature equals its second sample, and the combustion air
        // at 21.4 has no logged samples, so it tests a number without statistics.
        Tamvorin::MeasurementEntityMultiMap shown;
        shown.insert(0, temperature(QStringLiteral("163.4")));
        shown.insert(1, measured(6, QStringLiteral("Verbrennungsluft"), QStringLiteral("21.4")));
        provider.onLocalMeasurementDataChanged(shown);
        provider.setAverageVisibleList({true});
        provider.setMinimumVisibleList({true});
        provider.setMaximumVisibleList({true});

        QVERIFY2(s.create(QStringLiteral("Abgas"), QStringLiteral("de.pdf")),
                 qPrintable(s.application.lastPdfReportError()));
        const QString page = simplified(PdfTools::text(reportsFolder() + QStringLiteral("/de.pdf")));
        // "163,4 °C" is both the current value and the maximum, "162,2 °C" the average and "161,0
        // °C" the minimum.
        for (const QString &number : {QStringLiteral("163,4 °C"), QStringLiteral("162,2 °C"),
                                      QStringLiteral("161,0 °C"), QStringLiteral("21,4 °C")})
            QVERIFY2(page.contains(number), qPrintable(number + QStringLiteral(" missing in:\n") + page));
        // Matches a number such as "163.4 °C" with a point before the unit. Points elsewhere on
        // the page, as in the file name "de.pdf", do not count.
        const QRegularExpression pointNumber(QStringLiteral("\\d\\.\\d+ °C"));
        QVERIFY2(!page.contains(pointNumber), qPrintable(page));
    }

    void extendedReportHasTheCollectedMeasurementsInModelOrder()
    {
        Setup s;
        QVERIFY(s.storeTwoMeasurements());
        const TamvorinUi::MeasurementDataModel *model = s.rig.measurementInput->measurementModel();
        // The expected types are taken from the model, so the page order is checked against the
        // model's own order and not against the order of saving.
        const QStringList types{model->get(0)->measType(), model->get(1)->measType()};

        QVERIFY2(s.create(QStringLiteral("Projekt"), QStringLiteral("20250112_104500_Projekt.pdf"), true, true),
                 qPrintable(s.application.lastPdfReportError()));
        const QString pdf = reportsFolder() + QStringLiteral("/20250112_104500_Projekt.pdf");
        const QStringList pages = PdfTools::pages(pdf);
        QCOMPARE(PdfTools::pageCount(pdf), 3);
        QCOMPARE(pages.size(), 3);
        // Header page, then one body per measurement with its number and type;
        // the footer keeps the name up to its last "_", numbers run through.
        QVERIFY2(simplified(pages.at(0)).contains(QStringLiteral("Measurement Protocol\n")), qPrintable(pages.at(0)));
        // Page 0 is the header, so page i belongs to measurement i - 1, and 2 - i is the index of
        // the other one. For i = 1 the page must show type 0 and must not show type 1.
        for (int i = 1; i <= 2; ++i) {
            const QString page = simplified(pages.at(i));
            QVERIFY2(page.contains(QStringLiteral("Measurement Protocol %1").arg(i)), qPrintable(page));
            QVERIFY2(page.contains(types.at(i - 1)), qPrintable(page));
            QVERIFY2(!page.contains(types.at(2 - i)), qPrintable(page));
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY2(simplified(pages.at(i)).contains(QStringLiteral("20250112_104500 %1/3").arg(i + 1)),
                     qPrintable(pages.at(i)));
        QCOMPARE(parameter(dataTemplate(), QStringLiteral("ENABLE_TABLE_LAYOUT")), QStringLiteral("false"));
        // Each measurement has its own folder under temp, named after its key, with its own data
        // template. There table layout is on, although the shared template above has it off.
        const QString firstBodyData = Tamvorin::FileHelper::appDataPath() + QStringLiteral("/temp/")
            + QString::number(model->get(0)->measKey()) + QStringLiteral("/TamvorinReportDataTemplate.xml");
        QCOMPARE(parameter(firstBodyData, QStringLiteral("ENABLE_TABLE_LAYOUT")), QStringLiteral("true"));
    }

    void orderBlockOnlyOnTheProjectReport()
    {
        Setup s;
        QVERIFY(s.storeTwoMeasurements());
        Tamvorin::OrderType order;
        order.setOrderId(QStringLiteral("A-1742"));
        order.setDescription(QStringLiteral("Jahreswartung"));
        Tamvorin::ContactType location;
        location.setContactName(QStringLiteral("Schule Nordstraße"));
        location.setCity(QStringLiteral("Köln"));
        s.rig.projects->setCurrentOrder(&order);
        s.rig.projects->setCurrentLocation(&location);
        const QString pdf = reportsFolder() + QStringLiteral("/project.pdf");

        s.application.setDbUsageMode(1);
        QVERIFY(s.create(QStringLiteral("Projekt"), QStringLiteral("project.pdf"), true, true));
        // value(0) gives an empty string when no page could be read, so the check below fails with
        // a message where an index would run out of range.
        const QString project = simplified(PdfTools::pages(pdf).value(0));
        QVERIFY2(project.contains(QStringLiteral("A-1742")) && project.contains(QStringLiteral("Jahreswartung"))
                     && project.contains(QStringLiteral("Schule Nordstraße")) && project.contains(QStringLiteral("Köln")),
                 qPrintable(project));

        // The report of the applet alone, even in project mode, and a later
        // extended report outside project mode show no order.
        QVERIFY(s.create(QStringLiteral("Abgas"), QStringLiteral("project.pdf")));
        // The order is still the current one and the mode is still 1; just the extended flag
        // differs. The PDF has the same name as before, so the earlier one was replaced.
        QVERIFY(!PdfTools::text(pdf).contains(QStringLiteral("A-1742")));
        // Now the mode alone changes. The order is still set, so order data carried over from the
        // first report would show up here.
        s.application.setDbUsageMode(0);
        QVERIFY(s.create(QStringLiteral("Projekt"), QStringLiteral("project.pdf"), true, true));
        const QString later = PdfTools::text(pdf);
        QVERIFY2(!later.contains(QStringLiteral("A-1742")) && !later.contains(QStringLiteral("Schule Nordstraße")),
                 qPrintable(later));
        // Both objects are locals declared after s and are destroyed before it, so the project
        // side is told to let go of them while they still exist.
        s.rig.projects->setCurrentOrder(nullptr);
        s.rig.projects->setCurrentLocation(nullptr);
    }

    void failedReportSaysWhyAndKeepsTheOlderPdf_data()
    {
        QTest::addColumn<QString>("removed"); // a template taken away before the run
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("withApplet");
        QTest::addColumn<QString>("mentioned"); // in the reason

        QTest::newRow("generic template missing") << "TamvorinGenericReport.xml" << false << true
                                                  << "TamvorinGenericReport.xml";
        QTest::newRow("header template missing") << "TamvorinExtendedReportHeader.xml" << true << true
                                                 << "TamvorinExtendedReportHeader.xml";
        // Nothing is removed in this row; the failure comes from handing over a plain QObject in
        // place of the applet.
        QTest::newRow("no applet controller") << QString() << false << false << "applet";
    }

    void failedReportSaysWhyAndKeepsTheOlderPdf()
    {
        QFETCH(QString, removed);
        QFETCH(bool, extended);
        QFETCH(bool, withApplet);
        QFETCH(QString, mentioned);
        Setup s;
        QVERIFY(QDir().mkpath(reportsFolder()));
        const QString pdf = reportsFolder() + QStringLiteral("/report.pdf");
        // Plain text and not a PDF, so an overwritten, emptied or deleted file is sure to differ
        // from it.
        QVERIFY(writeFile(pdf, "older report"));
        if (!removed.isEmpty())
            QVERIFY(QFile::remove(templatesFolder() + QLatin1Char('/') + removed));

        QObject notAnApplet;
        const bool created = s.application.createPdfReport(
            QVariant::fromValue<QObject *>(withApplet ? static_cast<QObject *>(&s.applet) : &notAnApplet),
            QStringLiteral("Abgas"), QStringLiteral("report.pdf"), true, true, extended);
        QVERIFY(!created);
        QVERIFY2(s.application.lastPdfReportError().contains(mentioned),
                 qPrintable(s.application.lastPdfReportError()));
        QCOMPARE(FileHelper::readFile(pdf), QByteArray("older report"));
        // Beside the older report nothing may remain, not even a half-finished file from the
        // failed run.
        QCOMPARE(QDir(reportsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});

        // An empty variant is refused the same way.
        QVERIFY(!s.application.createPdfReport(QVariant(), QString(), QString(), true, true, false));
        QVERIFY(!s.application.lastPdfReportError().isEmpty());
    }

    void openingHandsTheDesktopAFileOfTheReportsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("opened"); // empty: nothing is opened

        QTest::newRow("no arguments") << QString() << QString() << "report.pdf";
        QTest::newRow("name without suffix") << "20250112_101500_Abgas" << QString() << "20250112_101500_Abgas.pdf";
        // The subject takes the place of the name and gets the suffix added, so "Anlage" opens
        // Anlage.pdf although report.pdf exists too.
        QTest::newRow("subject wins") << "report.pdf" << "Anlage" << "Anlage.pdf";
        QTest::newRow("path reduced to its name") << "../../report.pdf" << QString() << "report.pdf";
        QTest::newRow("no such report") << "missing.pdf" << QString() << QString();
    }

    void openingHandsTheDesktopAFileOfTheReportsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, subject);
        QFETCH(QString, opened);
        Setup s;
        // All three files exist in every row, so a wrongly chosen name opens the wrong file and
        // shows in the comparison.
        for (const char *file : {"report.pdf", "20250112_101500_Abgas.pdf", "Anlage.pdf"})
            QVERIFY(writeFile(reportsFolder() + QLatin1Char('/') + QLatin1String(file), "%PDF-1.4"));
        OpenRecorder recorder;
        // Sends file URLs to the recorder, so no PDF viewer starts on the machine that runs the
        // tests.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        const bool shown = s.application.openPdfReport(name, subject);
        // Removed straight after the call and before the first check that could leave the
        // function, because the recorder is a local object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        const QList<QUrl> expected = opened.isEmpty()
            ? QList<QUrl>()
            : QList<QUrl>{QUrl::fromLocalFile(reportsFolder() + QLatin1Char('/') + opened)};
        QCOMPARE(recorder.opened, expected);
        // A report that is not there is said so, with the path looked at.
        QCOMPARE(shown, !opened.isEmpty());
        QCOMPARE(s.application.lastPdfReportError().isEmpty(), shown);
        // When something was opened, pdfReportPath() has to lead to the same file if it is given
        // the subject, or the name where the subject is empty.
        if (!shown)
            QVERIFY(s.application.lastPdfReportError().contains(QDir::toNativeSeparators(reportsFolder())));
        else
            QCOMPARE(s.application.pdfReportPath(subject.isEmpty() ? name : subject),
                     reportsFolder() + QLatin1Char('/') + opened);
    }
};

// The classes with Q_OBJECT are defined in this .cpp and not in a header, so the .moc file has to
// be included after them.
TAMVORIN_TEST_GUI_MAIN(tst_PdfReportCreation)
#include "tst_pdfreportcreation.moc"
