// Raw-value log, export and sharing of AppletControllerBase.

#include "AppletControllerBase.h"

#include "ApplicationControllerInterface.h"
#include "ControllerSettingsGroup.h"
#include "FileShareService.h"
#include "FolderOpener.h"

#include "core/applet/DataProvider.h"
#include "core/database/FileHelper.h"
#include "core/logger/DataLogger.h"
#include "core/logger/LoggedDataCsv.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>

namespace TamvorinUi {

namespace {

// Each row becomes one line with its cells joined by ";", and the last row ends with a newline
// too: {"a", "b"} and {"c"} give "a;b\nc\n". An empty table gives an empty text.
QString rawValueLogText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        text += row.join(QLatin1Char(';'));
        text += QLatin1Char('\n');
    }
    return text;
}

// Shared by the direct and the background log writer. It uses its arguments and no controller
// member, so a pool thread can run it. A failure is logged here because the background writer
// drops the returned value.
bool writeRawValueLogFile(const QString &path, const QString &text)
{
    const bool written = Tamvorin::FileHelper::writeTextFile(path, text, QByteArrayLiteral("UTF-16LE"), true, false);
    if (!written)
        qWarning() << "Raw-value log could not be written to" << path;
    return written;
}

// Bounds the search in unusedPdfFileName, so it ends even when every numbered name is taken.
constexpr int MaxPdfFileNumber = 9999;

// The name is the recording's start: a second report of the same recording
// gets a number ("..._report-2.pdf") instead of replacing the first. The
// number follows a "-", so an extended report's footer (the name up to its
// last "_") stays the recording's date and time.
QString unusedPdfFileName(const ApplicationControllerInterface &application, const QString &name)
{
    if (!application.pdfReportExists(name))
        return name;
    const QString suffix = QStringLiteral(".pdf");
    // The ending is cut off before the number is added, so "x.pdf" becomes "x-2.pdf" and not
    // "x.pdf-2.pdf". A name without the ending gains it once it is numbered.
    const QString base = name.endsWith(suffix) ? name.chopped(suffix.size()) : name;
    // Counting starts at 2 because the unnumbered report is the first. The lowest free number
    // wins, so a gap is filled: with "x.pdf" and "x-3.pdf" present the result is "x-2.pdf".
    for (int number = 2; number <= MaxPdfFileNumber; ++number) {
        const QString numbered = base + QLatin1Char('-') + QString::number(number) + suffix;
        if (!application.pdfReportExists(numbered))
            return numbered;
    }
    // With 2 to 9999 all taken the unnumbered name comes back, so the result is not empty but need
    // not be free.
    return name;
}

} // namespace

// --- raw-value log ------------------------------------------------------------------

QString AppletControllerBase::writeRawValueLog()
{
    // Writes in the calling thread and returns the path only after the file is written. An empty
    // result stands for a missing folder as well as for a failed write.
    const QString folder = applicationDataPath();
    // With an empty folder the path built below would begin with "/" and point to the root of the
    // file system.
    if (folder.isEmpty())
        return QString();
    // One reading of the clock, so date and time of the name belong together.
    const QDateTime time = now();
    // A reading taken at 14:07:09 puts "_140709_" between the eight digits of the date and the
    // suffix. Names therefore sort by time, and two logs within one second share a name.
    const QString path = folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyyMMdd"))
        + time.toString(QStringLiteral("_HHmmss_")) + QLatin1String(RawValueLogSuffix);
    return writeRawValueLogFile(path, rawValueLogText(m_dataProvider->rawValueTable())) ? path : QString();
}

// Background counterpart of writeRawValueLog with the same name pattern and content. Clock, folder
// and table are read in the calling thread; only the formatting and the disk access move to the
// pool. The caller gets no result, so a failed write shows up only as the logged warning.
void AppletControllerBase::startRawValueLogWriter()
{
    const QString folder = applicationDataPath();
    if (folder.isEmpty())
        return;
    const QDateTime time = now();
    const QString path = folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyyMMdd"))
        + time.toString(QStringLiteral("_HHmmss_")) + QLatin1String(RawValueLogSuffix);
    // The writer works on a copy: the table may be emptied or refilled while it runs.
    const QList<QStringList> rows = m_dataProvider->rawValueTable();
    // The lambda captures path and rows by value and leaves out "this", so the job may still wait
    // or run after the controller is gone.
    QThreadPool::globalInstance()->start([path, rows]() { writeRawValueLogFile(path, rawValueLogText(rows)); });
}

// --- export settings ----------------------------------------------------------------

void AppletControllerBase::offerExportFormats(const QStringList &names, const QString &defaultName)
{
    // The offered names are set before the choice is restored, so whatever reacts to the change of
    // the current name already finds the new list.
    setExportFormatNames(names);
    // The default takes the place of a missing entry, so a first start and a stored default follow
    // the same branch below.
    const QString stored = ControllerSettingsGroup(settingsGroupName())
                               .value(QLatin1String(KeyExportFormatName), defaultName)
                               .toString();
    // A stored name counts only while the applet offers it. With "PDF" and "CSV" offered, a stored
    // "RIR" falls back to the default, and the setter then replaces the stored entry by it if the
    // current name changes.
    if (names.contains(stored))
        setCurrentExportFormatName(stored);
    else if (m_currentExportFormatName != defaultName)
        setCurrentExportFormatName(defaultName);
}

// The member changes first, then both signals go out, then the choice is stored. A slot that runs
// directly on these signals sees the new name in the member but still the old one in the settings.
void AppletControllerBase::setCurrentExportFormatName(QString exportFormatName)
{
    if (exportFormatName == m_currentExportFormatName)
        return;
    m_currentExportFormatName = exportFormatName;
    emit currentExportFormatNameChanged(m_currentExportFormatName);
    // effectiveExportFormatName depends on the current name, so a new choice also changes what is
    // offered.
    emit exportOfferChanged();
    ControllerSettingsGroup(settingsGroupName()).setValue(QLatin1String(KeyExportFormatName), m_currentExportFormatName);
}

// Answers for the two formats the base can write. AppletControllerM6150 decides about its XML
// formats itself and passes the other names on to here.
bool AppletControllerBase::isExportFormatAvailable(const QString &exportFormatName) const
{
    if (exportFormatName == QLatin1String("CSV"))
        return true;
    if (exportFormatName.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0) {
        const ApplicationControllerInterface *application = applicationController();
        // Before the application controller is there PDF counts as unavailable, so the answer can
        // change during the controller's life.
        return application && application->pdfReportsAvailable();
    }
    return false;
}

// Keeps the order of the offered names, which matters because effectiveExportFormatName falls back
// to the first entry.
QStringList AppletControllerBase::availableExportFormatNames() const
{
    QStringList available;
    for (const QString &name : m_exportFormatNames) {
        if (isExportFormatAvailable(name))
            available.append(name);
    }
    return available;
}

// Falls back without touching the current name or the settings, so the user's choice applies again
// as soon as its format is available. With "PDF" chosen, "PDF" and "CSV" offered and no PDF
// reports, the result is "CSV".
QString AppletControllerBase::effectiveExportFormatName() const
{
    const QStringList available = availableExportFormatNames();
    if (available.contains(m_currentExportFormatName))
        return m_currentExportFormatName;
    // value(0) yields an empty string for an empty list, where at(0) would be an invalid access.
    return available.value(0);
}

void AppletControllerBase::setLastExportPath(const QString &path)
{
    if (path == m_lastExportPath)
        return;
    m_lastExportPath = path;
    emit lastExportPathChanged(m_lastExportPath);
}

// Turns the outcome of sendFile into the export path and the message, so it has to run after that
// call. Without a service there is nothing to check and the result is true.
bool AppletControllerBase::noteSharedFile(FileShareService *share)
{
    if (!share)
        return true;
    const QString error = share->lastError();
    if (!error.isEmpty()) {
        // Clears the path, so openLastExportFolder does not lead to a file that was not saved.
        setLastExportPath(QString());
        reportExportProblem(tr("The file could not be saved: %1").arg(error));
        return false;
    }
    setLastExportPath(share->lastSavedPath());
    return true;
}

// On failure the reason is only placed in the export error text, without a message. On success
// that text stays as it was.
bool AppletControllerBase::openLastExportFolder()
{
    QString error;
    if (m_lastExportPath.isEmpty())
        error = tr("Nothing has been exported yet.");
    else if (FolderOpener::openFolder(QFileInfo(m_lastExportPath).absolutePath(), &error))
        return true;
    setExportErrorText(error);
    return false;
}

// Sets the text and shows a message as well. Outcomes that need no message, such as a report that
// was saved but not opened, call setExportErrorText alone.
void AppletControllerBase::reportExportProblem(const QString &text)
{
    setExportErrorText(text);
    emit showMessage(tr("Export"), text, QString(), QString(), true);
}

// --- sharing ------------------------------------------------------------------------

int AppletControllerBase::shareMeasurement(QString exportFormatName, QString measurementName, QString pdfFileName,
                                           bool standardReportTitle, QString currentCsvContent, bool extendedReport)
{
    // Cleared before the format is chosen, so after a failed export no path of an earlier one
    // remains.
    setLastExportPath(QString());
    if (exportFormatName == QLatin1String("PDF") || exportFormatName == QLatin1String("pdf")
        || exportFormatName == QLatin1String("Pdf"))
        return sharePdf(measurementName, pdfFileName, standardReportTitle, extendedReport);
    if (exportFormatName == QLatin1String("CSV"))
        return shareCsv(currentCsvContent);
    setExportErrorText(tr("Export format %1 is not implemented.").arg(QLatin1Char('"') + exportFormatName + QLatin1Char('"')));
    return ShareFormatNotImplemented;
}

// Finds a free name, creates the report, records its path and opens it, in this order. The result
// tells the caller how far this got: no application controller, no file, a file that was not
// shown, or done.
int AppletControllerBase::sharePdf(const QString &measurementName, const QString &pdfFileName,
                                   bool standardReportTitle, bool extendedReport)
{
    ApplicationControllerInterface *application = applicationController();
    if (!application) {
        reportExportProblem(tr("The report cannot be created before the applet is ready."));
        return ShareFormatNotImplemented;
    }
    const QDateTime start = m_dataProvider->dataLogger()->loggedData().startDateTime();
    // Without a valid start time, the current time goes into the name.
    const QDateTime timeStamp = start.isValid() ? start : now();
    FileShareService *share = application->fileShareService();
    const QString named = share
        ? share->generateTargetFilenameByMimeType(pdfFileName, QStringLiteral("application/pdf"), timeStamp)
        : FileShareService::targetFilename(pdfFileName, QStringLiteral("pdf"), timeStamp);
    // The free name is settled before the report is created, because the same name is used to
    // create it, to find its path and to open it.
    const QString target = unusedPdfFileName(*application, named);
    if (!application->createPdfReport(QVariant::fromValue<QObject *>(this), measurementName, target, true,
                                      standardReportTitle, extendedReport)) {
        // Nothing is opened or shared: the user learns why there is no report.
        const QString reason = application->lastPdfReportError();
        reportExportProblem(reason.isEmpty() ? tr("The PDF report could not be created.") : reason);
        return ShareFileNotWritten;
    }
    // The report is named on the share page with the way to its folder,
    // whether or not the desktop can show it.
    setLastExportPath(application->pdfReportPath(target));
    // The report is saved by now, so a failure to open it has its own result and keeps the export
    // path.
    if (!application->openPdfReport(target, QString())) {
        const QString reason = application->lastPdfReportError();
        setExportErrorText(tr("The PDF report was saved, but it could not be opened: %1")
                                   .arg(reason.isEmpty() ? tr("the desktop has no program for PDF files.") : reason));
        return ShareMadeButNotShown;
    }
    return ShareDone;
}

// Writes the file, shares it, and only then checks whether it held any data, so an export without
// rows is still written and shared. The given content stands in front of the logged table.
int AppletControllerBase::shareCsv(const QString &currentCsvContent)
{
    ApplicationControllerInterface *application = applicationController();
    if (!application) {
        reportExportProblem(tr("The CSV file cannot be exported before the applet is ready."));
        return ShareFormatNotImplemented;
    }
    const Tamvorin::LoggedDataType &values = m_dataProvider->dataLogger()->loggedData();
    // The file name in the data folder is the same for each export. The name for the user is set
    // on the share service below.
    const QString path = application->getApplicationDataPath() + QLatin1Char('/') + QLatin1String(CsvExportFileName);
    // The statistic lines of a recording are those of its rows: the average
    // line is the mean of the rows above it. Without rows the statistic
    // loggers' tables stand there, as they always did.
    // (A recording's statistics are taken while its rows are written.)
    using Tamvorin::DataLogger;
    const bool recorded = values.rowCount() > 0;
    // Only the two CSV writers fill this. When the text branch fails it stays empty, and the
    // message then names just the path.
    QString failure;
    bool written = false;
    if (currentCsvContent.isValidUtf16()) {
        written = recorded ? Tamvorin::writeLoggedDataCsvFileOfRows(path, currentCsvContent, values, true,
                                                                    QLatin1Char(';'), &failure)
                           : Tamvorin::writeLoggedDataCsvFile(path, currentCsvContent, values,
                                                              m_dataProvider->minimumDataLogger()->loggedData(),
                                                              m_dataProvider->maximumDataLogger()->loggedData(),
                                                              m_dataProvider->averageDataLogger()->loggedData(),
                                                              true, QLatin1Char(';'), &failure);
    } else {
        // Text that is no valid UTF-16 keeps the codec's encoding of the whole
        // text, whose bytes for a broken character pair differ from a part's.
        const DataLogger::SeriesSummaries summaries = recorded ? DataLogger::seriesSummaries(values)
                                                               : DataLogger::SeriesSummaries{
                                                                   m_dataProvider->minimumDataLogger()->loggedData(),
                                                                   m_dataProvider->maximumDataLogger()->loggedData(),
                                                                   m_dataProvider->averageDataLogger()->loggedData()};
        written = Tamvorin::FileHelper::writeTextFile(
            path,
            currentCsvContent
                + Tamvorin::loggedDataCsvContent(values, summaries.minimum, summaries.maximum, summaries.average,
                                                 true, QLatin1Char(';')),
            QByteArrayLiteral("UTF-8"), true, false);
    }
    if (!written) {
        // Sharing would hand over an older file or none at all.
        reportExportProblem(failure.isEmpty() ? tr("The CSV file could not be written to %1.").arg(path)
                                              : tr("The CSV file could not be written to %1: %2.").arg(path, failure));
        return ShareFileNotWritten;
    }

    if (FileShareService *share = application->fileShareService()) {
        // The target name has to be set before sendFile, which is given only the path of the
        // working file.
        share->setTargetFilename(share->generateTargetFilenameByMimeType(tr("logged_data"), QStringLiteral("text/csv"),
                                                                         values.startDateTime()));
        const QString title = tr("Logged measurement data %1").arg(now().toString(Qt::ISODate));
        share->sendFile(path, title, QStringLiteral("text/csv"), FileShareService::NoResponseText, false);
        if (!noteSharedFile(share))
            return ShareFileNotWritten;
    }

    // Result rows an applet put in front count as measurement data.
    if (values.rowCount() == 0 && currentCsvContent.isEmpty()) {
        // The file has already been written and shared here, so this is a hint with its own result
        // and not a failed export.
        setExportErrorText(tr("Exported file doesn't contain any measurement data.") + QStringLiteral("\r\n")
                           + tr("Please start recording a graph to get a non-empty CSV export file."));
        return ShareWithoutMeasurementData;
    }
    // Removes the text of an earlier attempt, which would otherwise stay beside a successful
    // export.
    setExportErrorText(QString());
    return ShareDone;
}

} // namespace TamvorinUi
