// The firmware list file a firmware applet downloads from the server: it
// names the one image to fetch next. Invariants: a name taken is one plain
// file name with the expected ending (no folder, no "..", no scheme), its
// local path stays in the firmware folder, its address stays in the
// server's firmware folder, and a refused list always says why.
#include "FuzzSupport.h"

#include "applets/settings/fwupdatecommon/FirmwareFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using TamvorinUi::FirmwareFiles;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString suffix = QStringLiteral(".ota_bin_signed");
    static const QString serverFolder = QStringLiteral("/files/firmware/");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QString error;
    const QString name = FirmwareFiles::imageNameFromList(bytes, suffix, &error);
    if (name.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    TAMVORIN_FUZZ_CHECK(error.isEmpty());
    TAMVORIN_FUZZ_CHECK(name.endsWith(suffix));
    TAMVORIN_FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    TAMVORIN_FUZZ_CHECK(!name.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':')));
    TAMVORIN_FUZZ_CHECK(name.size() > FirmwareFiles::ServerPrefixLength + suffix.size());

    // The whole road of a downloaded list: file → entry.
    const QString localFolder = TamvorinFuzz::workFolder() + QStringLiteral("/firmware");
    const QString list = TamvorinFuzz::writeFile(QStringLiteral("list.txt"), bytes);
    const QVariantMap entry = FirmwareFiles::listEntry(QUrl::fromLocalFile(list), suffix, serverFolder, localFolder);
    TAMVORIN_FUZZ_CHECK(entry.value(QStringLiteral("valid")).toBool());
    const QString localPath = entry.value(QStringLiteral("localPath")).toString();
    TAMVORIN_FUZZ_CHECK(QFileInfo(QDir::cleanPath(localPath)).absolutePath() == localFolder);
    const QUrl address(entry.value(QStringLiteral("imageUrl")).toString());
    TAMVORIN_FUZZ_CHECK(address.isValid());
    TAMVORIN_FUZZ_CHECK(address.host() == QUrl(FirmwareFiles::downloadServer()).host());
    TAMVORIN_FUZZ_CHECK(address.path() == serverFolder + name);
    return 0;
}
