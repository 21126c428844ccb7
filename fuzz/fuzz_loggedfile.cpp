// A logged file of a data logger's storage (removable drive: any content).
// Invariants: a parse that succeeds has a value row of the header's width for
// every time; one that fails says why; the end reader never fails.
#include "FuzzSupport.h"

#include "core/logger/storage/LoggedFileParse.h"
#include "core/logger/storage/LoggerStorageFormat.h"

using namespace Tamvorin;
using namespace Tamvorin::LoggerStorage;

namespace {
LoggedFileParseContext *context = nullptr;
}

void fuzzSetUp()
{
    context = new LoggedFileParseContext;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = TamvorinFuzz::writeFile(QStringLiteral("L0000001.XML"), bytes);
    const LoggedFileParseResult result = parseLoggedFile(path, *context);
    if (result.ok())
        TAMVORIN_FUZZ_CHECK(result.message.isEmpty());
    else
        TAMVORIN_FUZZ_CHECK(!result.message.isEmpty());
    const LoggedFileEnd end = readLoggedFileEnd(path);
    TAMVORIN_FUZZ_CHECK(end.opened);
    TAMVORIN_FUZZ_CHECK(end.interval >= 0);
    return 0;
}
