#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace TamvorinUi {

class FileShareService;

// What applet controllers need of the application controller: the extended
// mode, the application data folder, PDF reports and the file share service.
// The application controller (a QObject) implements it and declares it with
// Q_INTERFACES(TamvorinUi::ApplicationControllerInterface); the applet frame
// hands that object to each applet controller (setApplicationController), which
// keeps it only when it implements this interface.
class ApplicationControllerInterface
{
public:
    virtual ~ApplicationControllerInterface() = default;

    // Extended (admin) mode and its kind; kind RawValueLogAdminModeType
    // switches the applets' raw-value log on.
    virtual bool adminMode() const = 0;
    virtual int adminModeType() const = 0;
    // The application data folder, without a trailing separator.
    virtual QString getApplicationDataPath() const = 0;
    // Creates the PDF report of the applet's measurement under the file name.
    // Returns false when no PDF was produced; the caller tells the user the
    // reason (lastPdfReportError).
    virtual bool createPdfReport(QVariant appletControllerVariant, QString reportTitle, QString pdfFileName,
                                 bool enableTableLayout, bool standartReportTitle, bool extendedReport) = 0;
    // Whether createPdfReport can make reports in this program at all.
    virtual bool pdfReportsAvailable() const = 0;
    // Why the last createPdfReport or openPdfReport failed, in the user's
    // language; empty when it succeeded or no reason is known.
    virtual QString lastPdfReportError() const { return QString(); }
    // Shows a report file in the desktop's viewer. Returns false (the reason
    // in lastPdfReportError) when there is no such report or the desktop
    // could not open it.
    virtual bool openPdfReport(QString pdfFileName, QString subject) = 0;
    // Where createPdfReport puts the report of that file name.
    virtual QString pdfReportPath(const QString &pdfFileName) const = 0;
    // Whether a report of this file name is in the reports folder already.
    virtual bool pdfReportExists(const QString &pdfFileName) const
    {
        Q_UNUSED(pdfFileName)
        return false;
    }
    // The application's share service (not owned by the caller); null when there is none.
    virtual FileShareService *fileShareService() = 0;

    static constexpr int RawValueLogAdminModeType = 1;
};

} // namespace TamvorinUi

#define TamvorinUi_ApplicationControllerInterface_iid "org.tamvorin.TamvorinUi.ApplicationControllerInterface/1.0"
Q_DECLARE_INTERFACE(TamvorinUi::ApplicationControllerInterface, TamvorinUi_ApplicationControllerInterface_iid)
