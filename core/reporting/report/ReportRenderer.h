#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace Tamvorin {

// Renders report templates (ReportTemplate.xsd) and the report data files
// they name into one PDF: A4, the resolution asked for, Liberation fonts
// embedded. A batch puts the pages of all its templates, in list order, into
// one document; page numbers run through the whole document.
//
// The PDF is written to a temporary file that replaces the target only when
// the whole document rendered, so a failed run never leaves a stale or
// half-written report behind.
class ReportRenderer
{
    Q_DECLARE_TR_FUNCTIONS(Tamvorin::ReportRenderer)
public:
    enum ReportSourceType { FileSource = 0 };

    // Forgets the template or batch and the last error; with
    // clearParameters also the parameters given by addParameter.
    void reset(bool clearParameters = true);
    // Only file templates exist; any other type fails the next run.
    void setReportSourceType(int type);
    void setReportFile(const QString &fileName, bool isFile = true);
    void setReportBatch(const QList<QString> &fileNames);
    // Wins over the parameter of the same id in the data files.
    void addParameter(const QString &id, const QVariant &value);

    // Renders the template or batch into fileName. The flag, version and
    // last argument are accepted for the callers' sake and not used.
    bool runReportToPdfWriter(const QString &fileName, int resolution = 300, bool showProgress = true,
                              int pdfVersion = 0, const QString &unused = QString());

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    // Pages of the last successful run.
    int pageCount() const { return m_pageCount; }

    // Registers the Liberation fonts with the application once (they are
    // looked up in the system's font folders); false when none was found.
    static bool loadFonts();

private:
    QList<QString> m_templates;
    QHash<QString, QString> m_parameters;
    QString m_error;
    int m_sourceType = FileSource;
    int m_pageCount = 0;
};

} // namespace Tamvorin
