// Paths taken from the storage of an analyser (a block's folder, a
// measurement's file name) resolved inside the memory folder, on a folder with
// sub-folders and a symbolic link that points out of it. Invariant: no path
// leaves its folder, neither as text nor through the link.
#include "FuzzSupport.h"

#include "core/device/memory/DeviceMemoryPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Tamvorin;

namespace {
QString memoryFolder;

bool isInsideFolder(const QString &path)
{
    if (!path.startsWith(memoryFolder + QLatin1Char('/')))
        return false;
    // Whatever exists of it lies in the folder after links are followed as well.
    QString existing = path;
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    const QString real = QFileInfo(existing).canonicalFilePath();
    const QString realFolder = QFileInfo(memoryFolder).canonicalFilePath();
    return real == realFolder || real.startsWith(realFolder + QLatin1Char('/'));
}
} // namespace

void fuzzSetUp()
{
    const QString root = TamvorinFuzz::workFolder();
    memoryFolder = QDir::cleanPath(root + QStringLiteral("/storage/MEMORY"));
    QDir().mkpath(memoryFolder + QStringLiteral("/B0001"));
    QDir().mkpath(root + QStringLiteral("/storage/OUTSIDE"));
    QFile::link(root + QStringLiteral("/storage/OUTSIDE"), memoryFolder + QStringLiteral("/LINK"));
    QFile file(memoryFolder + QStringLiteral("/B0001/M0001.TXT"));
    if (file.open(QIODevice::WriteOnly))
        file.write("1;2\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QString directory = QString::fromUtf8(input.until('\n'));
    const QString fileName = QString::fromUtf8(input.rest());

    QString error;
    const QString resolved = DeviceMemoryPath::resolve(memoryFolder, directory, &error);
    if (resolved.isEmpty())
        TAMVORIN_FUZZ_CHECK(!error.isEmpty());
    else
        TAMVORIN_FUZZ_CHECK(isInsideFolder(resolved));
    TAMVORIN_FUZZ_CHECK(resolved.isEmpty() || DeviceMemoryPath::isConfinedRelativePath(directory));

    const QString file = DeviceMemoryPath::resolveMeasurementFile(memoryFolder, directory, fileName, &error);
    if (!file.isEmpty())
        TAMVORIN_FUZZ_CHECK(isInsideFolder(file));
    return 0;
}
