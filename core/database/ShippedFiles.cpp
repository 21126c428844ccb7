/*
 * Holds the fixed table of files to be placed into the application data folder, each with its
 * resource path, target folder, replacement rule and handling stage. The table is built once, on
 * first use, and handed out by reference; lookups by name walk the same table. Its order is the
 * handling order: images, database files, then report templates.
 */
#include "ShippedFiles.h"

namespace Tamvorin {

namespace {

QList<ShippedFile> buildList()
{
    using Folder = ShippedFile::Folder;
    using Rule = ShippedFile::Rule;
    using Stage = ShippedFile::Stage;
    QList<ShippedFile> files;

    const auto add = [&files](const QString &resourceFolder, Folder folder, const QString &name,
                              Rule rule, Stage stage) {
        // The name serves twice, as the end of the resource path and as the name of the installed
        // file, so the two cannot differ.
        files.append({ resourceFolder + name, folder, name, rule, stage });
    };

    const QString images = QStringLiteral(":/core/reporting/images/");
    for (const char *name : { "cust_logo", "cust_logo_skarveth", "cust_logo_skarveth_nl",
                              "water_drop_blue", "water_drop_gray", "water_drop_red" }) {
        add(images, Folder::Images, QLatin1String(name) + QLatin1String(".png"), Rule::ReplaceAtStart,
            Stage::ApplicationData);
    }

    const QString db = QStringLiteral(":/core/database/db/");
    add(db, Folder::Database, QStringLiteral("Tamvorin.db"), Rule::ApplicationDatabase, Stage::ApplicationData);
    add(db, Folder::Database, QStringLiteral("ObjectValues.xml"), Rule::ReplaceAtStart, Stage::ApplicationData);
    add(db, Folder::Database, QStringLiteral("ServiceValues.xml"), Rule::ServiceValues, Stage::ApplicationData);
    add(db, Folder::Database, QStringLiteral("TamvorinDbImport_Template.csv"), Rule::ReplaceAtStart,
        Stage::ApplicationData);

    const QString templates = QStringLiteral(":/core/reporting/templates/");
    for (const char *name : { "TamvorinExtendedReportBody", "TamvorinExtendedReportFooter",
                              "TamvorinExtendedReportHeader", "TamvorinGenericReport" }) {
        add(templates, Folder::Templates, QLatin1String(name) + QLatin1String(".xml"), Rule::ReplaceAtStart,
            Stage::ReportTemplates);
    }
    // Unlike the four templates above, this one is not replaced at every start but only when its
    // version text differs.
    add(templates, Folder::Templates, QStringLiteral("TamvorinReportDataTemplate.xml"),
        Rule::ReplaceWhenVersionDiffers, Stage::ReportTemplates);
    return files;
}

} // namespace

const QList<ShippedFile> &ShippedFiles::all()
{
    // A constant local static: it is built on the first call and not changed afterwards, so the
    // pointers returned by find stay valid while the program runs.
    static const QList<ShippedFile> files = buildList();
    return files;
}

const ShippedFile *ShippedFiles::find(const QString &fileName)
{
    for (const ShippedFile &file : all()) {
        // The comparison is exact, including upper and lower case.
        if (file.fileName == fileName)
            return &file;
    }
    return nullptr;
}

} // namespace Tamvorin
