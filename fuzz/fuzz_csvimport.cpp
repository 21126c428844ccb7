// The CSV import of customers and inspections, from any file, into a fresh
// database on the import's own thread. Invariants: an import that fails leaves
// the database as it was (the whole import is rolled back), one that succeeds
// adds at most one customer per data row, and the database accepts a save
// afterwards either way.
#include "FuzzSupport.h"

#include "DatabaseFuzzSupport.h"

#include "core/database/ReportParameterWriter.h"
#include "libraries/TamvorinUi/dbactions/CsvDatabaseImport.h"


namespace {
class NoReportData : public Tamvorin::ReportParameterWriter
{
public:
    void setParameterValues(const QStringList &, const QStringList &, int, const QString &) override {}
};

TamvorinFuzz::DatabaseRig *rig = nullptr;
NoReportData reportData;
} // namespace

void fuzzSetUp()
{
    rig = new TamvorinFuzz::DatabaseRig;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    rig->reset({QStringLiteral("Kept")});
    const QString csv = TamvorinFuzz::writeFile(QStringLiteral("import.csv"), content);
    const int dataRows = qMax(0, int(TamvorinUi::CsvDatabaseImport::readRows(csv).size()) - 1);

    bool imported = false;
    rig->onWorker([&] {
        TamvorinUi::CsvDatabaseImport import(rig->database(), &reportData);
        imported = import.run(csv, [](float, const QString &) {});
    });
    const int rows = rig->customerRows();
    if (imported)
        TAMVORIN_FUZZ_CHECK(rows >= 1 && rows <= 1 + dataRows);
    else
        TAMVORIN_FUZZ_CHECK(rows == 1);
    TAMVORIN_FUZZ_CHECK(rig->saveCustomer(QStringLiteral("after")) > 0);
    return 0;
}
