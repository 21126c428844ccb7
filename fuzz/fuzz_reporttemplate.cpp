// A report template as it lies in the user's templates folder (it may have
// been edited or damaged by hand). Invariants: the reader either accepts it
// or says why, and reading the same bytes again gives the same answer.
#include "FuzzSupport.h"

#include "core/reporting/report/ReportTemplate.h"

using Tamvorin::ReportTemplate;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ReportTemplate first;
    QString error;
    const bool accepted = first.parse(bytes, &error);
    TAMVORIN_FUZZ_CHECK(accepted || !error.isEmpty());
    ReportTemplate second;
    QString again;
    TAMVORIN_FUZZ_CHECK(second.parse(bytes, &again) == accepted);
    TAMVORIN_FUZZ_CHECK(second.body.size() == first.body.size());
    return 0;
}
