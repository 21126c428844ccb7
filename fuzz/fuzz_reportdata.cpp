// A report data file as it lies in the user's folder (it may have been edited
// or damaged by hand). Invariants: what parses once parses again after being
// written out, and the readers of a parsed document never fail on it.
#include "FuzzSupport.h"

#include "core/reporting/reportdata/ReportDataDocument.h"

using Tamvorin::ReportDataDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QDomDocument parsed;
    QString error;
    if (!ReportDataDocument::parse(bytes, &parsed, &error)) {
        TAMVORIN_FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    QDomDocument again;
    TAMVORIN_FUZZ_CHECK(ReportDataDocument::parse(parsed.toByteArray(1), &again, &error));

    // The same bytes through the file reader and its element lookups.
    ReportDataDocument document(TamvorinFuzz::writeFile(QStringLiteral("ReportData.xml"), bytes));
    if (!document.isValid())
        return 0;
    for (QDomElement parameter : document.parameters())
        ReportDataDocument::setElementText(parameter, QStringLiteral(" "));
    document.resetDataSource(QStringLiteral("MeasurementTable"));
    return 0;
}
