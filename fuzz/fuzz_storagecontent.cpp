// The link file of a data logger's storage (removable drive: any content),
// read into the list of logged files. Invariant: no entry names a file outside
// the storage root.
#include "FuzzSupport.h"

#include "core/logger/storage/LoggerStorageFormat.h"
#include "core/logger/storage/StorageContentScan.h"

#include <QDir>
#include <QFileInfo>

using namespace Tamvorin;
using namespace Tamvorin::LoggerStorage;

namespace {
QString *root = nullptr;
}

void fuzzSetUp()
{
    root = new QString(TamvorinFuzz::workFolder() + QStringLiteral("/LOGGER"));
    // A day folder with a logged file, so entries naming it are found.
    QDir().mkpath(*root + QStringLiteral("/20250301"));
    TamvorinFuzz::writeFile(QStringLiteral("LOGGER/20250301/L0000001.XML"),
                            "<Measurement><M><T>01.03.25 10:00:00</T></M></Measurement>");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TamvorinFuzz::writeFile(QStringLiteral("LOGGER/") + QLatin1String(LinkFileName), bytes);
    const QString canonicalRoot = QFileInfo(*root).canonicalFilePath() + QLatin1Char('/');
    const LoggedFileEntries entries = scanStorageContent(*root);
    for (const LoggedFileEntry &entry : entries) {
        const QString absolute = QFileInfo(entry.filePath).absoluteFilePath();
        const QString canonical = QFileInfo(absolute).canonicalFilePath();
        TAMVORIN_FUZZ_CHECK(QDir::cleanPath(absolute).startsWith(QDir::cleanPath(*root) + QLatin1Char('/'))
                            || (!canonical.isEmpty() && canonical.startsWith(canonicalRoot)));
        TAMVORIN_FUZZ_CHECK(entry.interval >= 0);
    }
    return 0;
}
