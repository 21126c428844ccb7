/*
 * Prepares the reports folder, configures a renderer and has it write one PDF, for a single
 * template or a batch. Both runs follow the same order: create the folder, reset the renderer, set
 * source and templates, then render through the shared helper, which turns a renderer error into
 * the caller's reason.
 */
#include "PdfReportRun.h"

#include "ReportRenderer.h"

#include <QDir>

namespace Tamvorin {

namespace {

bool prepareFolder(const QString &reportsFolder, QString *error)
{
    if (reportsFolder.isEmpty() || !QDir().mkpath(reportsFolder)) {
        *error = PdfReportRun::tr("The reports folder %1 cannot be created.").arg(QDir::toNativeSeparators(reportsFolder));
        return false;
    }
    return true;
}

bool run(ReportRenderer *renderer, const QString &pdf, QString *pdfPath, QString *error)
{
    // A true result with an error still set counts as a failure too. *pdfPath is written only on
    // success and may be null, while error must point to a string.
    if (!renderer->runReportToPdfWriter(pdf, 300, true, 0, QString()) || renderer->hasError()) {
        *error = renderer->errorText();
        return false;
    }
    if (pdfPath)
        *pdfPath = pdf;
    return true;
}

} // namespace

QString PdfReportRun::fileName(const QString &pdfFileName, const QString &defaultName)
{
    // A name is a name inside the reports folder, never a way out of it.
    QString name = pdfFileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes were turned into slashes first, so either separator ends a folder: "..\a/b:c"
    // gives "b:c" here and "b_c" after the loop. Without a slash lastIndexOf() is -1 and the whole
    // name stays; "out/" leaves nothing and takes the default.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"|?*").contains(c))
            c = QLatin1Char('_');
    }
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = defaultName;
    if (!name.endsWith(QLatin1String(".pdf")))
        name += QLatin1String(".pdf");
    return name;
}

QString PdfReportRun::extendedFooter(const QString &pdfFileName)
{
    // "M12_2024_0815" gives "M12_2024"; a name whose only underscore comes first gives an empty
    // footer.
    const int underscore = int(pdfFileName.lastIndexOf(QLatin1Char('_')));
    return underscore < 0 ? pdfFileName : pdfFileName.left(underscore);
}

bool PdfReportRun::runSingle(ReportRenderer *renderer, const QString &templatesFolder, const QString &reportsFolder,
                             const QString &templateName, const QString &pdfFileName, QString *pdfPath,
                             QString *error)
{
    if (!prepareFolder(reportsFolder, error))
        return false;
    const QString name = fileName(pdfFileName);
    renderer->reset(true);
    renderer->setReportSourceType(ReportRenderer::FileSource);
    renderer->setReportFile(templatesFolder + QLatin1Char('/') + templateName, true);
    // Must follow reset(true), which drops the parameters of an earlier run.
    renderer->addParameter(QStringLiteral("FOOTER_DESCRIPTION"), name);
    return run(renderer, reportsFolder + QLatin1Char('/') + name, pdfPath, error);
}

bool PdfReportRun::runBatch(ReportRenderer *renderer, const QString &templatesFolder, const QString &reportsFolder,
                            const QStringList &templates, const QString &pdfFileName, QString *pdfPath,
                            QString *error)
{
    if (!prepareFolder(reportsFolder, error))
        return false;
    QStringList batch = templates;
    if (!templatesFolder.isEmpty()) {
        for (QString &entry : batch)
            entry = templatesFolder + QLatin1Char('/') + entry;
    }
    renderer->reset(true);
    renderer->reset(false);
    renderer->setReportSourceType(ReportRenderer::FileSource);
    renderer->setReportBatch(batch);
    return run(renderer, reportsFolder + QLatin1Char('/') + fileName(pdfFileName), pdfPath, error);
}

} // namespace Tamvorin
