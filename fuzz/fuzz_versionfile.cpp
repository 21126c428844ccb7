// The version text file of the update check, as it comes from the network, and
// the installer address made from it. Invariants: what is taken is a version
// of digits and dots and an installer file name of the expected form, the
// installer address stays in the folder of the version file, and a file above
// the size limit is no answer.
#include "FuzzSupport.h"

#include "libraries/TamvorinUi/services/VersionFile.h"

#include <QUrl>

using TamvorinUi::VersionFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const VersionFile::Content content = VersionFile::parse(bytes);
    if (!content.valid)
        return 0;
    TAMVORIN_FUZZ_CHECK(VersionFile::isVersion(content.version));
    TAMVORIN_FUZZ_CHECK(VersionFile::isInstallerFileName(content.installerFileName));
    TAMVORIN_FUZZ_CHECK(size <= size_t(VersionFile::MaximumFileSize));

    VersionFile file;
    const QString base = QStringLiteral("https://downloads.example.com/tools/link/version.txt");
    const QString installer = file.installerUrl(base, content.installerFileName);
    const QUrl url(installer);
    TAMVORIN_FUZZ_CHECK(url.isValid());
    TAMVORIN_FUZZ_CHECK(url.host() == QLatin1String("downloads.example.com"));
    TAMVORIN_FUZZ_CHECK(url.path().startsWith(QLatin1String("/tools/link/")));
    TAMVORIN_FUZZ_CHECK(!url.path().mid(12).contains(QLatin1Char('/')));
    file.escaped(content.installerFileName);
    return 0;
}
