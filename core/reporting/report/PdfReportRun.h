#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Tamvorin {

class ReportRenderer;

// How the program runs a report into its reports folder: the file name it
// accepts from a caller, the footer texts, and a single or batch run with
// the reason when nothing was produced. The application controller's report
// creation builds on these.
class PdfReportRun
{
    Q_DECLARE_TR_FUNCTIONS(Tamvorin::PdfReportRun)
public:
    // The name a report is written under inside the reports folder: only the
    // last path component of the given name (no folders, never "." or ".."),
    // characters that no file name may hold replaced by "_", and ".pdf"
    // appended unless the name ends in ".pdf" (so "X.PDF" becomes "X.PDF.pdf").
    // An empty name, or one that is nothing but a folder, becomes
    // defaultName + ".pdf".
    static QString fileName(const QString &pdfFileName, const QString &defaultName = QStringLiteral("report"));

    // The footer text of a report over several measurements: the name up to
    // its last "_", so that a time-stamped name keeps its first part; the
    // whole name when it has none.
    static QString extendedFooter(const QString &pdfFileName);

    // Renders templatesFolder + "/" + templateName into the reports folder
    // under fileName(pdfFileName), with FOOTER_DESCRIPTION the file name.
    // The folder is created when missing. False with the reason in *error;
    // the PDF path in *pdfPath on success.
    static bool runSingle(ReportRenderer *renderer, const QString &templatesFolder, const QString &reportsFolder,
                          const QString &templateName, const QString &pdfFileName, QString *pdfPath, QString *error);

    // Renders the templates one after the other into one PDF; each is taken
    // as it is when templatesFolder is empty, else below that folder.
    static bool runBatch(ReportRenderer *renderer, const QString &templatesFolder, const QString &reportsFolder,
                         const QStringList &templates, const QString &pdfFileName, QString *pdfPath, QString *error);
};

} // namespace Tamvorin
