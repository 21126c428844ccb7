/*
 * Checks what an AppletControllerBase exports and what it tells the user when an export fails: the
 * raw-value log of a measurement, the CSV of the logged series and the PDF report. Samples enter
 * through the rig, pass the data provider and its logger, and leave as files in a temporary folder
 * or as calls recorded by a fake application controller and its share service. The rig's clock
 * starts at 2024-03-01 09:00:00 and moves with the scheduler, which is why time stamps in names
 * and rows can be compared literally. The last tests call the CSV formatter, the file naming and
 * the FolderShareService directly, without a controller.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "FakeApplicationController.h"
#include "FullDiskFolder.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "core/database/FileHelper.h"
#include "core/logger/LoggedDataCsv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cmath>
#include <limits>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Rig = ControllerTestRig<AppletControllerBase>;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same. Callers compare with content that is not empty, which makes a missing file fail the
// test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the expected bytes by hand, independent of the encoder under test: the byte order mark FF
// FE, then each UTF-16 code unit with its low byte first. "S" (U+0053) becomes 53 00. A character
// outside the basic plane is two code units in a QString and so gives four bytes.
QByteArray utf16LeWithBom(const QString &text)
{
    // The explicit length makes the array exactly these two bytes, whatever they are.
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Describes a channel for tables that are filled by hand. The number of decimals decides how the
// formatter prints the channel's values: 1 gives "1234.5", 0 gives "3".
Tamvorin::MeasurementValueDescription described(int id, const QString &name, int unit, int decimals)
{
    Tamvorin::MeasurementValueDescription description;
    description.id = id;
    description.name = name;
    description.unit = unit;
    description.precision.setDecimals(decimals);
    return description;
}

// The application stand-in on a fresh data folder, handed to the controller.
struct ExportRig : Rig
{
    ExportRig()
        : application(dataFolder.path())
    {
        // The Rig base is constructed before this body runs, so the controller already exists. The
        // address is wrapped as a QObject pointer, the type the variant is expected to hold.
        controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
    }
    // Visible, in Settings, the value logger recording every value from now on.
    void startRecording()
    {
        selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        connectDevice(true);
        deliverHeader();
        controller->setIsVisible(true);
        // This 1.5 is displayed but arrives before logging starts, so it must not appear in the
        // rows or in the summaries of an export.
        deliverValues({value(11, 0, QStringLiteral("1.5"))});
        Tamvorin::DataLogger *logger = controller->dataProvider()->dataLogger();
        // Channels then join the series as their values arrive, so the tests need not register
        // them. The reset comes before the start so that the recording begins with an empty table.
        logger->setAutoAddConfigurations(true);
        logger->reset();
        logger->startLogging();
    }
    QString dataPath(const QString &name) const { return dataFolder.path() + QLatin1Char('/') + name; }

    // Has to stay declared before the application: members are initialised in the order of
    // declaration, and the application takes its path from this folder.
    QTemporaryDir dataFolder;
    FakeApplicationController application;
};

} // namespace

class TestAppletControllerExport : public QObject
{
    Q_OBJECT

private slots:
    // Numbers in the expected files use a decimal point, so the tests must not depend on the
    // locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Settings written by one test, such as the file manager program, must not reach the next one.
    void init() { QSettings().clear(); }

    // --- raw-value log --------------------------------------------------------------

    void finishedMeasurementWritesTheRawValueLog()
    {
        ExportRig rig;
        // Both values are needed for a raw-value log: the extended mode switched on, and its type
        // being 1. The data rows of the next test each break one of the two.
        rig.application.admin = true;
        rig.application.adminType = 1;
        rig.startRecording();
        AppletControllerBase &c = *rig.controller;
        QCOMPARE(c.workflowState(), WorkflowState::Settings);
        QVERIFY(!c.dataProvider()->isRawValueTableEnabled());

        // The table is enabled by the step into Measurement and disabled by the step out of it, so
        // values shown in Settings are not part of the log.
        c.incrementCurrentWorkflowState(true);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        QVERIFY(c.dataProvider()->isRawValueTableEnabled());
        const QStringList pressures{"1013.2", "1013.4", "1013.1"};
        const QStringList temperatures{"20.5", "20.6", "-0.5"};
        for (int i = 0; i < 3; ++i) {
            // Samples 500 ms apart all appear in the raw log, two of them within the same second,
            // whereas the logged series keeps one row per second.
            rig.scheduler.advance(500);
            Tamvorin::MeasurementEntity pressure = rig.value(11, 0, pressures.at(i));
            pressure.description.name = QStringLiteral("Pressure");
            pressure.description.deviceSerialNumber = QStringLiteral("SN 4711");
            // The status changes from 0 to 2 for the pressure, which ties each status to its own
            // row. The temperature has 200, a value above the range of a signed byte, which must
            // be written as 200 and not as a negative number.
            pressure.sensorStatus = quint8(i);
            Tamvorin::MeasurementEntity temperature = rig.value(5, 1, temperatures.at(i));
            temperature.description.name = QStringLiteral("Temperature");
            temperature.sensorStatus = 200;
            rig.deliverValues({pressure, temperature});
        }
        // Taken before the stop, because the file is named after the end of the measurement. Three
        // steps of 500 ms lead to 09:00:01.5, and the format drops the half second: 090001.
        const QDateTime end = rig.clock.now();
        c.incrementCurrentWorkflowState(true);
        QVERIFY(!c.dataProvider()->isRawValueTableEnabled());
        QCOMPARE(c.workflowState(), WorkflowState::PostMeasurement);
        // Waits for work on the global thread pool, so that the file is complete before it is
        // read.
        QThreadPool::globalInstance()->waitForDone();

        const QString name = end.toString(QStringLiteral("yyyyMMdd_HHmmss_")) + QStringLiteral("rawvaluelog.csv");
        QCOMPARE(name, QStringLiteral("20240301_090001_rawvaluelog.csv"));
        // The serial number set on the pressure value forms the first line. Below it every channel
        // has a value column and a status column, in the order in which the channels were
        // delivered.
        const QString expected = QStringLiteral("SN 4711\n"
                                                "Pressure;Status Pressure;Temperature;Status Temperature\n"
                                                "1013.2;0;20.5;200\n"
                                                "1013.4;1;20.6;200\n"
                                                "1013.1;2;-0.5;200\n");
        // Compared as spaced hex, so a failure shows the byte order mark and the zero bytes, which
        // would not be visible in plain text.
        QCOMPARE(readAll(rig.dataPath(name)).toHex(' '), utf16LeWithBom(expected).toHex(' '));
    }

    void rawValueLogNeedsTheRawValueKindOfTheExtendedMode_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("type");
        // Here the type is the right one but the mode is off; in the second row the mode is on but
        // the type is another.
        QTest::newRow("normal mode") << false << 1;
        QTest::newRow("other extended mode") << true << 2;
    }

    void rawValueLogNeedsTheRawValueKindOfTheExtendedMode()
    {
        QFETCH(bool, admin);
        QFETCH(int, type);
        ExportRig rig;
        rig.application.admin = admin;
        rig.application.adminType = type;
        rig.startRecording();
        rig.controller->incrementCurrentWorkflowState(true);
        QVERIFY(!rig.controller->dataProvider()->isRawValueTableEnabled());
        rig.deliverValues();
        rig.controller->incrementCurrentWorkflowState(true);
        QThreadPool::globalInstance()->waitForDone();
        // The check covers the whole data folder, so a log written under another name would be
        // noticed as well.
        QVERIFY(QDir(rig.dataFolder.path()).entryList(QDir::Files).isEmpty());
    }

    void rawValueLogWithoutApplicationWritesNothing()
    {
        // A plain Rig has no application controller, and so neither a data folder nor a mode. The
        // empty return value stands for "no file written".
        Rig rig;
        QCOMPARE(rig.controller->writeRawValueLog(), QString());
        QVERIFY(!rig.controller->isRawValueLogActive());
    }

    // --- CSV ----------------------------------------------------------------------------

    void csvExportWritesAndSharesTheLoggedSeries()
    {
        ExportRig rig;
        rig.startRecording();
        rig.scheduler.advance(1000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2.25"))});
        rig.scheduler.advance(1000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("1.75"))});
        const QDateTime shareTime = rig.clock.now();
        // A text left from an earlier export must be cleared by a CSV export that succeeds. A
        // successful PDF export leaves the text alone, as its own test shows.
        rig.controller->setExportErrorText(QStringLiteral("old problem"));

        // The last argument is put in front of the table as it stands, so it has to bring its own
        // line end. The base name "report" has no effect on a CSV, which is named logged_data
        // below.
        const int result = rig.controller->shareMeasurement(QStringLiteral("CSV"), QStringLiteral("Measurement"),
                                                            QStringLiteral("report"), true,
                                                            QStringLiteral("Customer;Smith;\n"));
        QCOMPARE(result, 0);
        QCOMPARE(rig.controller->exportErrorText(), QString());

        // The summaries are those of the rows above them: the 1.5 shown
        // before the recording started is in none of them.
        const QString expected = QStringLiteral("Customer;Smith;\n"
                                                "Date;Time;Value 0 [mg/kWh];\n"
                                                "2024-03-01;09:00:01;2.25;\n"
                                                "2024-03-01;09:00:02;1.75;\n"
                                                ";min value;1.75;\n"
                                                ";max value;2.25;\n"
                                                ";avg value;2.00;\n");
        const QByteArray file = readAll(rig.dataPath(QStringLiteral("logged_data_tmp.csv")));
        // The UTF-8 byte order mark comes before everything else, also before the rows put in
        // front of the table.
        QCOMPARE(file, QByteArray("\xEF\xBB\xBF") + expected.toUtf8());

        QCOMPARE(rig.application.share.sent.size(), 1);
        const RecordingShareService::SentFile &sent = rig.application.share.sent.first();
        QCOMPARE(sent.filePath, rig.dataPath(QStringLiteral("logged_data_tmp.csv")));
        // Two different times are in use: the file name carries that of the first row, 09:00:01,
        // and the title that of the share, 09:00:02.
        QCOMPARE(sent.targetFilename, QStringLiteral("20240301_090001_logged_data.csv"));
        QCOMPARE(sent.title, QStringLiteral("Logged measurement data ") + shareTime.toString(Qt::ISODate));
        QCOMPARE(sent.title, QStringLiteral("Logged measurement data 2024-03-01T09:00:02"));
        QCOMPARE(sent.mimeType, QStringLiteral("text/csv"));
        QCOMPARE(sent.requestId, -4);
        QCOMPARE(sent.altImpl, false);
        QCOMPARE(sent.content, file);
    }

    void csvOfAFinishedMeasurementHoldsItsLastSampleOnce()
    {
        ExportRig rig;
        rig.startRecording();
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        const QStringList samples{"2.25", "1.75"};
        for (const QString &sample : samples) {
            rig.scheduler.advance(1000);
            rig.deliverValues({rig.value(11, 0, sample)});
        }
        // Stopping logs the last sample unless the series holds it already.
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        // The second sample is already a row when the measurement stops. Logging it again would
        // make three rows and weight the average towards 1.75.
        QCOMPARE(rig.controller->dataProvider()->dataLogger()->loggedData().rowCount(), 2);

        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), 0);
        const QString file = QString::fromUtf8(readAll(rig.dataPath(QStringLiteral("logged_data_tmp.csv"))));
        const QStringList lines = file.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(1, 2), (QStringList{"2024-03-01;09:00:01;2.25;", "2024-03-01;09:00:02;1.75;"}));
        QVERIFY2(lines.at(3).startsWith(QLatin1Char(';')), qPrintable(file)); // the summaries follow
    }

    // A recording whose instrument sent two values in one second: the series
    // holds one row per second, and the statistics after the stop (shown,
    // reported, exported) are those of the rows, the average their mean.
    void statisticsOfARecordingAreThoseOfItsRows()
    {
        ExportRig rig;
        rig.startRecording();
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        // The samples arrive at 1.0, 1.4, 2.0 and 3.0 seconds. The 9.00 falls into the second that
        // already has the row 2.00 and is left out of the series.
        const QList<QPair<int, QString>> samples{{1000, "2.00"}, {400, "9.00"}, {600, "3.00"}, {1000, "4.00"}};
        for (const auto &sample : samples) {
            rig.scheduler.advance(sample.first);
            rig.deliverValues({rig.value(11, 0, sample.second)});
        }
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);

        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        QCOMPARE(provider->dataLogger()->loggedData().channelValues(0), (QList<double>{2.0, 3.0, 4.0}));
        // The three texts must come from the rows 2, 3 and 4, with mean 3.00 and maximum 4.00.
        // Counting the 9.00 would give an average of 4.50 and a maximum of 9.00.
        const Tamvorin::MeasurementEntity shown = provider->displayData().first();
        QCOMPARE(provider->averageValueText(shown), QStringLiteral("3.00"));
        QCOMPARE(provider->minimumValueText(shown), QStringLiteral("2.00"));
        QCOMPARE(provider->maximumValueText(shown), QStringLiteral("4.00"));

        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), 0);
        const QString file = QString::fromUtf8(readAll(rig.dataPath(QStringLiteral("logged_data_tmp.csv"))));
        const QStringList lines = file.split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(1, 6), (QStringList{"2024-03-01;09:00:01;2.00;", "2024-03-01;09:00:02;3.00;",
                                               "2024-03-01;09:00:03;4.00;", ";min value;2.00;",
                                               ";max value;4.00;", ";avg value;3.00;"}));
    }

    void csvExportWithoutRecordedValuesStillSharesButSaysSo()
    {
        ExportRig rig;
        const int result = rig.controller->shareMeasurement(QStringLiteral("CSV"));
        // Result 2 is a warning, not a failure: the file is written and shared although it has no
        // rows, and the error text tells the user why it is empty.
        QCOMPARE(result, 2);
        QCOMPARE(rig.controller->exportErrorText(),
                 QStringLiteral("Exported file doesn't contain any measurement data.\r\n"
                                "Please start recording a graph to get a non-empty CSV export file."));
        // The literal is split because a hex escape takes as many hex digits as follow it, and the
        // "D" and "a" of "Date" are hex digits.
        QCOMPARE(readAll(rig.dataPath(QStringLiteral("logged_data_tmp.csv"))), QByteArray("\xEF\xBB\xBF" "Date;Time;\n"));
        QCOMPARE(rig.application.share.sent.size(), 1);
        // Without a start time the name has no time stamp.
        QCOMPARE(rig.application.share.sent.first().targetFilename, QStringLiteral("logged_data.csv"));
    }

    // An applet without a series puts its result rows in front: that is
    // measurement data, so the export is done without the warning.
    void csvExportOfResultRowsWithoutASeriesIsDone()
    {
        ExportRig rig;
        const int result = rig.controller->shareMeasurement(QStringLiteral("CSV"), QStringLiteral("Measurement"),
                                                            QStringLiteral("report"), true,
                                                            QStringLiteral("pH;7.02;\n\n"));
        // The series is as empty as in the test before, which ended with 2. The rows in front are
        // what turns the result into 0.
        QCOMPARE(result, 0);
        QVERIFY(rig.controller->exportErrorText().isEmpty());
        QVERIFY(readAll(rig.dataPath(QStringLiteral("logged_data_tmp.csv"))).startsWith("\xEF\xBB\xBF" "pH;7.02;\n\nDate;Time;"));
        QCOMPARE(rig.application.share.sent.size(), 1);
    }

    void csvExportThatCannotWriteTheFileSaysSoAndSharesNothing()
    {
        ExportRig rig;
        // The folder does not exist, and the export must report that instead of ending as if the
        // file had been written.
        rig.application.dataPath = rig.dataFolder.path() + QStringLiteral("/missing");
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        // Result 3 means that the file could not be written. The user gets one message, the text
        // names the file, and the share service is not called.
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), 3);
        QVERIFY(rig.controller->exportErrorText().contains(QStringLiteral("logged_data_tmp.csv")));
        QCOMPARE(message.size(), 1);
        QVERIFY(rig.application.share.sent.isEmpty());
    }

    // The message named no reason; a full disk must be named as such.
    void csvExportOnAFullDiskSaysTheDiskIsFull()
    {
        // Mounts a small file system that can be filled without touching the machine's own disk.
        // It is declared before the rig, so it outlives the rig that writes into it.
        FullDiskFolder disk;
        if (!disk.isMounted())
            QSKIP("A small file system of its own needs the right to mount one.");
        ExportRig rig;
        rig.startRecording();
        rig.scheduler.advance(1000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2.25"))});
        // The recording is made first and the path changed afterwards, so the export has real rows
        // to write. The disk is filled last, just before the export.
        rig.application.dataPath = disk.path();
        QVERIFY(disk.fill());
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), 3);
        QVERIFY2(rig.controller->exportErrorText().contains(QStringLiteral("the disk is full")),
                 qPrintable(rig.controller->exportErrorText()));
        QCOMPARE(message.size(), 1);
        QVERIFY(rig.application.share.sent.isEmpty());
        // A write that breaks off must not leave a partial file behind, since it could be taken
        // for a complete export.
        QVERIFY(!QFile::exists(disk.filePath(QStringLiteral("logged_data_tmp.csv"))));
    }

    void formatNamesOtherThanTheKnownOnesAreNotImplemented_data()
    {
        QTest::addColumn<QString>("format");
        // Names are compared exactly, not case-insensitively: "CSV" has one spelling, and for PDF
        // the spellings "PDF", "pdf" and "Pdf" work while "PDf" does not. "RIR" can be offered,
        // but the base class does not produce it.
        QTest::newRow("lower-case csv") << QStringLiteral("csv");
        QTest::newRow("RIR on the base") << QStringLiteral("RIR");
        QTest::newRow("PDf") << QStringLiteral("PDf");
    }

    void formatNamesOtherThanTheKnownOnesAreNotImplemented()
    {
        QFETCH(QString, format);
        ExportRig rig;
        // Result 1 means that nothing was attempted: no file, no share and no report.
        QCOMPARE(rig.controller->shareMeasurement(format), 1);
        QCOMPARE(rig.controller->exportErrorText(),
                 QStringLiteral("Export format \"%1\" is not implemented.").arg(format));
        QVERIFY(QDir(rig.dataFolder.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(rig.application.share.sent.isEmpty());
        QVERIFY(rig.application.reports.isEmpty());
    }

    // --- PDF ----------------------------------------------------------------------------

    void pdfExportCreatesAndOpensTheReport_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("PDF") << QStringLiteral("PDF");
        QTest::newRow("pdf") << QStringLiteral("pdf");
        QTest::newRow("Pdf") << QStringLiteral("Pdf");
    }

    void pdfExportCreatesAndOpensTheReport()
    {
        QFETCH(QString, format);
        ExportRig rig;
        // There is no recording here, so the report is named after the current time, 09:00:00 plus
        // 5 seconds.
        rig.scheduler.advance(5000);
        rig.controller->setExportErrorText(QStringLiteral("kept"));
        QCOMPARE(rig.controller->shareMeasurement(format), 0);
        // The fake notes a report as title, file name and three flags. The defaults give 1, 1 and
        // 0; the test with a recording passes false and true for the two arguments that set the
        // last two flags.
        QCOMPARE(rig.application.reports, QStringList{"Measurement|20240301_090005_report.pdf|1|1|0"});
        QCOMPARE(rig.application.reportControllers, QList<QObject *>{rig.controller.get()});
        QCOMPARE(rig.application.opened, QStringList{"20240301_090005_report.pdf|"});
        // Success on the PDF path does not touch the error text, unlike a CSV export.
        QCOMPARE(rig.controller->exportErrorText(), QStringLiteral("kept"));
        // The share page names the report and offers its folder, as for CSV.
        QCOMPARE(rig.controller->lastExportPath(), rig.dataPath(QStringLiteral("reports/20240301_090005_report.pdf")));
    }

    // A report the desktop cannot show is still made and named; the export
    // ends with a warning that says so.
    void pdfReportTheDesktopCannotShowIsNamedAndSaysWhy_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        // The reason from the application is appended to a fixed sentence. Without one, a general
        // reason takes its place, so the sentence never ends at the colon.
        QTest::newRow("reason given")
                << QStringLiteral("There is no report /r/x.pdf.")
                << QStringLiteral("The PDF report was saved, but it could not be opened: There is no report /r/x.pdf.");
        QTest::newRow("no reason")
                << QString()
                << QStringLiteral("The PDF report was saved, but it could not be opened: "
                                  "the desktop has no program for PDF files.");
    }

    void pdfReportTheDesktopCannotShowIsNamedAndSaysWhy()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        ExportRig rig;
        rig.scheduler.advance(5000);
        // Creating the report still works and only showing it fails. That is why the attempt to
        // open is recorded below, and the path is set although the result is not 0.
        rig.application.viewerOpens = false;
        rig.application.pdfError = reason;
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF")),
                 int(AppletControllerBase::ShareMadeButNotShown));
        QCOMPARE(rig.application.opened, QStringList{"20240301_090005_report.pdf|"});
        QCOMPARE(rig.controller->exportErrorText(), shown);
        QCOMPARE(rig.controller->lastExportPath(), rig.dataPath(QStringLiteral("reports/20240301_090005_report.pdf")));
    }

    void pdfExportIsNamedAfterTheStartOfTheRecording()
    {
        ExportRig rig;
        rig.startRecording();
        // The recording starts at 09:00:00, the first value comes at 09:00:03 and the share
        // follows a minute later. The name must carry 090003, the time of the first row, not that
        // of the start call or of the share.
        rig.scheduler.advance(3000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2"))});
        rig.scheduler.advance(60000);
        // False and true for the fourth and sixth arguments arrive as the last two flags of the
        // recorded report, 0 and 1.
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF"), QStringLiteral("Leak test"),
                                                  QStringLiteral("leak"), false, QString(), true),
                 0);
        QCOMPARE(rig.application.reports, QStringList{"Leak test|20240301_090003_leak.pdf|1|0|1"});
    }

    // Sharing the same recording again makes a second report beside the first.
    void secondReportOfARecordingGetsANumber()
    {
        ExportRig rig;
        rig.startRecording();
        rig.scheduler.advance(3000);
        rig.deliverValues({rig.value(11, 0, QStringLiteral("2"))});
        // The clock moves on by a minute before each share, but the name depends on the first row
        // and stays the same. The number has to keep the reports apart: none for the first, then
        // -2 and -3.
        for (int share = 0; share < 3; ++share) {
            rig.scheduler.advance(60000);
            QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF")), 0);
        }
        QCOMPARE(rig.application.createdPdfs, (QStringList{"20240301_090003_report.pdf", "20240301_090003_report-2.pdf",
                                                           "20240301_090003_report-3.pdf"}));
        // The viewer must get the newest report, not the first one that has the same time stamp.
        QCOMPARE(rig.application.opened.last(), QStringLiteral("20240301_090003_report-3.pdf|"));
    }

    void failedPdfReportTellsTheUserWhyAndOpensNothing_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        // A reason given by the application is passed on word for word; the second row shows the
        // general sentence used when there is none.
        QTest::newRow("reason given") << QStringLiteral("The report template \"x.xml\" is missing.")
                                      << QStringLiteral("The report template \"x.xml\" is missing.");
        QTest::newRow("no reason") << QString() << QStringLiteral("The PDF report could not be created.");
    }

    void failedPdfReportTellsTheUserWhyAndOpensNothing()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        ExportRig rig;
        // No report can be made now, yet the export is still tried, so the user learns the reason
        // instead of seeing nothing happen.
        rig.application.pdfAvailable = false;
        rig.application.pdfError = reason;
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF")), int(AppletControllerBase::ShareFileNotWritten));
        QCOMPARE(message.size(), 1);
        // The signal's arguments are read by position; the text at 1 must be the same as the one
        // kept in exportErrorText.
        QCOMPARE(message.at(0).at(1).toString(), shown);
        QCOMPARE(message.at(0).at(4).toBool(), true);
        QCOMPARE(rig.controller->exportErrorText(), shown);
        QVERIFY(rig.application.opened.isEmpty());
    }

    void exportWithoutApplicationControllerFailsPlainly()
    {
        Rig rig;
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        // Both formats need the application, so both end with 1, the result also used for unknown
        // format names, and each sends its own message.
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("PDF")), 1);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), 1);
        QCOMPARE(message.size(), 2);
        QVERIFY(!rig.controller->exportErrorText().isEmpty());
    }

    // --- what is offered, and where the file went ----------------------------------------

    // Only formats whose producer exists are offered, in the offer's order;
    // the format an export uses is the chosen one while it can be made.
    void exportOfferFollowsWhatCanBeMade_data()
    {
        QTest::addColumn<bool>("withApplication");
        QTest::addColumn<bool>("pdfAvailable");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("effective");
        // PDF is chosen but cannot be made, so CSV is used in its place. In the row with "RIR" the
        // choice cannot be made either, and the first available format, PDF, is used.
        QTest::newRow("no report renderer") << true << false << "PDF" << QStringList{"CSV"} << "CSV";
        QTest::newRow("report renderer") << true << true << "PDF" << QStringList{"PDF", "CSV"} << "PDF";
        QTest::newRow("CSV chosen") << true << true << "CSV" << QStringList{"PDF", "CSV"} << "CSV";
        QTest::newRow("unknown format chosen") << true << true << "RIR" << QStringList{"PDF", "CSV"} << "PDF";
        // The renderer flag is true here but has no effect, because the application is never
        // handed to the controller.
        QTest::newRow("no application yet") << false << true << "PDF" << QStringList{"CSV"} << "CSV";
    }

    void exportOfferFollowsWhatCanBeMade()
    {
        QFETCH(bool, withApplication);
        QFETCH(bool, pdfAvailable);
        QFETCH(QString, chosen);
        QFETCH(QStringList, available);
        QFETCH(QString, effective);
        Rig rig;
        FakeApplicationController application(QDir::tempPath());
        application.pdfAvailable = pdfAvailable;
        // Set before the offer, the application and the choice, since each of these can change
        // what is available.
        QSignalSpy offer(rig.controller.get(), &AppletControllerBase::exportOfferChanged);
        rig.controller->setExportFormatNames({QStringLiteral("PDF"), QStringLiteral("CSV"), QStringLiteral("RIR")});
        if (withApplication)
            rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        rig.controller->setCurrentExportFormatName(chosen);
        // Asks for at least one signal, not an exact number, because the rows differ in which of
        // the steps above take place.
        QVERIFY(offer.count() >= 1);
        QCOMPARE(rig.controller->availableExportFormatNames(), available);
        QCOMPARE(rig.controller->effectiveExportFormatName(), effective);
        // The choice itself is kept for the day its producer exists.
        QCOMPARE(rig.controller->currentExportFormatName(), chosen);
    }

    void exportNamesTheFileItWrote()
    {
        ExportRig rig;
        // The path the user sees is the one the share service reports, not the temporary file the
        // CSV was first written to.
        rig.application.share.savedPath = rig.dataPath(QStringLiteral("exports/logged_data.csv"));
        QSignalSpy path(rig.controller.get(), &AppletControllerBase::lastExportPathChanged);
        rig.controller->shareMeasurement(QStringLiteral("CSV"));
        QCOMPARE(rig.controller->lastExportPath(), rig.application.share.savedPath);
        QCOMPARE(path.count(), 1);
    }

    void exportThatCannotBeSavedSaysWhyAndNamesNoFile()
    {
        ExportRig rig;
        // The first export succeeds and leaves a path. The failed one after it must clear that
        // path, or the page would name an old file as the new result.
        rig.application.share.savedPath = rig.dataPath(QStringLiteral("old.csv"));
        rig.controller->shareMeasurement(QStringLiteral("CSV"));
        rig.application.share.savedPath.clear();
        rig.application.share.error = QStringLiteral("The folder /x cannot be created.");
        // Set after the successful export, so the single message counted below belongs to the
        // failure.
        QSignalSpy message(rig.controller.get(), &AppletControllerBase::showMessage);
        QCOMPARE(rig.controller->shareMeasurement(QStringLiteral("CSV")), int(AppletControllerBase::ShareFileNotWritten));
        QVERIFY(rig.controller->lastExportPath().isEmpty());
        QVERIFY(rig.controller->exportErrorText().contains(rig.application.share.error));
        QCOMPARE(message.count(), 1);
    }

    // "Open folder" starts the configured file manager with the folder as its
    // one argument; without an export there is nothing to open.
    void openFolderStartsTheFileManagerOnTheExportFolder()
    {
        ExportRig rig;
        // Asked before any export, the call must return false and give a reason, not start the
        // file manager without a folder.
        QVERIFY(!rig.controller->openLastExportFolder());
        QCOMPARE(rig.controller->exportErrorText(), QStringLiteral("Nothing has been exported yet."));

        const QString script = rig.dataPath(QStringLiteral("file-manager.sh"));
        const QString noted = rig.dataPath(QStringLiteral("opened.txt"));
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The script writes its first argument to opened.txt beside itself. printf adds no
            // line end, so the file holds exactly the folder path.
            file.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n");
        }
        // Without the execute permission the script could not be started as a program. The block
        // above has closed the file by now, so its content is complete.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings().setValue(QStringLiteral("FileManager/Program"), script);
        QDir(rig.dataFolder.path()).mkpath(QStringLiteral("exports"));
        rig.application.share.savedPath = rig.dataPath(QStringLiteral("exports/logged_data.csv"));
        rig.controller->shareMeasurement(QStringLiteral("CSV"));

        QVERIFY(rig.controller->openLastExportFolder());
        // The script runs as a separate process, so both checks are repeated until they hold. The
        // shell creates the file before printf fills it, which is why existence alone does not
        // prove the content.
        QTRY_VERIFY(QFile::exists(noted));
        QTRY_COMPARE(readAll(noted), rig.dataPath(QStringLiteral("exports")).toLocal8Bit());

        // The earlier export is still known, so the failure can come only from the program, and
        // the text must name it.
        QSettings().setValue(QStringLiteral("FileManager/Program"), rig.dataPath(QStringLiteral("missing-program")));
        QVERIFY(!rig.controller->openLastExportFolder());
        QVERIFY(rig.controller->exportErrorText().contains(QStringLiteral("missing-program")));
    }

    // --- CSV text and file names ----------------------------------------------------------

    void csvTextHasHeaderRowsAndSingleRowSummaries()
    {
        const QDateTime start(QDate(2024, 3, 1), QTime(9, 0, 0));
        const auto pressure = described(13, QStringLiteral("Pressure"), 11, 1);
        const auto counter = described(99, QStringLiteral("Count"), 0, 0);
        // Values are given in the order in which the descriptions were added: pressure first, then
        // the count.
        Tamvorin::LoggedDataType values;
        values.addDescription(pressure);
        values.addDescription(counter);
        values.appendValues(start, {1234.5, 3});
        // 1.5 seconds after the start is written as 09:00:01, the fraction being dropped. The
        // missing number appears as "nan" and keeps its column.
        values.appendValues(start.addMSecs(1500), {-2.5, std::numeric_limits<double>::quiet_NaN()});

        // Has an extra channel in front, so the pressure is at another position than in the table
        // of values. The formatter has to match channels by description: by position it would
        // print 20.0 as the minimum of the pressure.
        Tamvorin::LoggedDataType minimum;
        minimum.addDescription(described(5, QStringLiteral("Not charted"), 8, 1));
        minimum.addDescription(pressure);
        minimum.appendValues(start, {20.0, -2.5});
        Tamvorin::LoggedDataType maximum; // two rows: no summary line
        maximum.addDescription(pressure);
        maximum.appendValues(start, {1.0});
        maximum.appendValues(start, {2.0});
        const Tamvorin::LoggedDataType average; // no rows: no summary line

        // A summary line needs exactly one row in its table, so of the three tables only the
        // minimum gives a line. A channel with unit 0 gets a header without brackets, as "Count"
        // shows.
        QCOMPARE(Tamvorin::loggedDataCsvContent(values, minimum, maximum, average, false, QLatin1Char(';')),
                 QStringLiteral("Date;Time;Pressure [hPa];Count;\n"
                                "2024-03-01;09:00:00;1234.5;3;\n"
                                "2024-03-01;09:00:01;-2.5;nan;\n"
                                // "Count" has no minimum: an empty field keeps the columns in place.
                                ";min value;-2.5;;\n"));

        // Passing true makes the formatter write numbers in the default locale, here with a point
        // between thousands and a decimal comma: 1234.5 becomes 1.234,5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = Tamvorin::loggedDataCsvContent(values, {}, {}, {}, true, QLatin1Char(';'));
        // Set back before the check, because a failed QVERIFY2 leaves the function at once and the
        // tests after it would run with German numbers.
        QLocale::setDefault(QLocale::c());
        QVERIFY2(german.contains(QStringLiteral(";1.234,5;3;")), qPrintable(german));
    }

    void csvTextOfAnEmptyTableIsTheHeader()
    {
        const Tamvorin::LoggedDataType empty;
        // Without channels and rows the two time columns remain, so even an empty export has a
        // header line.
        QCOMPARE(Tamvorin::loggedDataCsvContent(empty, empty, empty, empty, false, QLatin1Char(';')),
                 QStringLiteral("Date;Time;\n"));
    }

    void targetNamesCarryTheTimeStamp_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("name");
        const QDateTime newYearsEve(QDate(2023, 12, 31), QTime(23, 59, 5));
        // Hours, minutes and seconds are padded to two digits: 23:59:05 becomes 235905.
        QTest::newRow("csv") << "logged_data" << "text/csv" << newYearsEve << "20231231_235905_logged_data.csv";
        QTest::newRow("pdf") << "report" << "application/pdf" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))
                             << "20240305_140709_report.pdf";
        QTest::newRow("xml") << "measurement" << "text/xml" << newYearsEve << "20231231_235905_measurement.xml";
        QTest::newRow("database") << "backup" << "application/vnd.sqlite3" << newYearsEve << "20231231_235905_backup.db";
        // Each missing part has its own replacement: an empty base name becomes "data" and an
        // unknown type gets the extension "dat". The last row adds an invalid time, which leaves
        // out the stamp together with its underscore.
        QTest::newRow("unknown type") << "" << "x-tamvorin/unknown" << newYearsEve << "20231231_235905_data.dat";
        QTest::newRow("no time") << "" << "" << QDateTime() << "data.dat";
    }

    void targetNamesCarryTheTimeStamp()
    {
        QFETCH(QString, base);
        QFETCH(QString, mimeType);
        QFETCH(QDateTime, time);
        QFETCH(QString, name);
        RecordingShareService share;
        QCOMPARE(share.generateTargetFilenameByMimeType(base, mimeType, time), name);
        // The variant that takes an extension uses the same stamp. A time given without seconds is
        // written with 00.
        QCOMPARE(share.generateTargetFilenameByExtension(QStringLiteral("measurement"), QStringLiteral("appchim"),
                                                         QDateTime(QDate(2025, 2, 1), QTime(8, 30))),
                 QStringLiteral("20250201_083000_measurement.appchim"));
    }

    void folderShareServiceSavesInsideItsFolder()
    {
        QTemporaryDir folder;
        QTemporaryDir source;
        const QString file = source.path() + QStringLiteral("/logged_data_tmp.csv");
        QVERIFY(Tamvorin::FileHelper::writeFile(source.path(), QStringLiteral("logged_data_tmp.csv"), "new"));
        // The folder exports does not exist yet; the service has to create it before it can save.
        FolderShareService share(folder.path() + QStringLiteral("/exports"), nullptr);
        QSignalSpy saved(&share, &FolderShareService::fileSaved);

        // The directory part of a target name must be dropped, leaving escape.csv inside the
        // export folder, so that a name cannot choose a place outside it.
        share.setTargetFilename(QStringLiteral("../../escape.csv"));
        share.sendFile(file, QString(), QStringLiteral("text/csv"), -4, false);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(share.lastSavedPath(), folder.path() + QStringLiteral("/exports/escape.csv"));
        QCOMPARE(readAll(share.lastSavedPath()), QByteArray("new"));
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/escape.csv")));

        // The source keeps its name and gets new content. After the second send the saved path
        // must hold "newer"; QFile::copy does not overwrite an existing file, so copying alone
        // could leave the old bytes in place.
        QVERIFY(Tamvorin::FileHelper::writeFile(source.path(), QStringLiteral("logged_data_tmp.csv"), "newer"));
        share.sendFile(file, QString(), QStringLiteral("text/csv"), -4, false);
        QCOMPARE(readAll(share.lastSavedPath()), QByteArray("newer"));

        QSignalSpy failed(&share, &FolderShareService::saveFailed);
        // A source that does not exist must be reported through saveFailed, because sendFile gives
        // its caller no result here.
        share.sendFile(source.path() + QStringLiteral("/gone.csv"), QString(), QString(), -4, false);
        QCOMPARE(failed.size(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestAppletControllerExport)
#include "tst_appletcontrollerexport.moc"
