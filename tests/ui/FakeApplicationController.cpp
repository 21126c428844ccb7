/*
 * Keeps a record of what a controller asks for, so a test can compare it afterwards; no file is
 * sent and no PDF is made.
 */
#include "FakeApplicationController.h"

#include <QFile>

void RecordingShareService::sendFile(const QString &filePath, const QString &title, const QString &mimeType,
                                     int requestId, bool altImpl)
{
    // Read now, as the file may change or go after the call; one that cannot be opened is recorded
    // with empty content.
    QFile file(filePath);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    sent.append({filePath, title, mimeType, requestId, altImpl, m_targetFilename, content});
}

bool FakeApplicationController::createPdfReport(QVariant appletControllerVariant, QString reportTitle,
                                                QString pdfFileName, bool enableTableLayout, bool standartReportTitle,
                                                bool extendedReport)
{
    // A refused call leaves no trace in the lists.
    if (!pdfAvailable)
        return false;
    // Flags print as 1 or 0, as in Title|a.pdf|1|0|0.
    reports << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(reportTitle, pdfFileName)
                   .arg(enableTableLayout)
                   .arg(standartReportTitle)
                   .arg(extendedReport);
    reportControllers << appletControllerVariant.value<QObject *>();
    createdPdfs << pdfFileName;
    return true;
}
