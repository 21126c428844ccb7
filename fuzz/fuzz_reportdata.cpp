// A report data file as it lies in the user's folder (it may have been edited
// or damaged by hand). Invariants: what parses once parses again after being
// written out, the readers of a parsed document never fail on it, and the
// streamed parameter texts are the document's.
#include "FuzzSupport.h"

#include "core/reporting/reportdata/ReportDataDocument.h"

using Tamvorin::ReportDataDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QDomDocument parsed;
    QString error;
    // The streamed parameter texts (the version read at start) are usable
    // exactly when the document is, and then the same as the document's.
    QStringList streamed;
    QString streamError;
    const bool streamUsable = ReportDataDocument::parameterTexts(bytes, QStringLiteral("v"), &streamed, &streamError);
    if (!ReportDataDocument::parse(bytes, &parsed, &error)) {
        TAMVORIN_FUZZ_CHECK(!error.isEmpty());
        TAMVORIN_FUZZ_CHECK(!streamUsable && streamed.isEmpty() && !streamError.isEmpty());
        return 0;
    }
    TAMVORIN_FUZZ_CHECK(streamUsable);
    QDomDocument again;
    TAMVORIN_FUZZ_CHECK(ReportDataDocument::parse(parsed.toByteArray(1), &again, &error));

    // The same bytes through the file reader and its element lookups.
    ReportDataDocument document(TamvorinFuzz::writeFile(QStringLiteral("ReportData.xml"), bytes));
    if (!document.isValid())
        return 0;
    QStringList fromDocument;
    for (const QDomElement &parameter : document.parameters()) {
        if (parameter.attribute(QStringLiteral("id")) == QLatin1String("v"))
            fromDocument.append(parameter.text());
    }
    TAMVORIN_FUZZ_CHECK(streamed == fromDocument);
    for (QDomElement parameter : document.parameters())
        ReportDataDocument::setElementText(parameter, QStringLiteral(" "));
    document.resetDataSource(QStringLiteral("MeasurementTable"));
    return 0;
}
