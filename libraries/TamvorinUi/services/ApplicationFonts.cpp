/*
 * Registers two fonts straight from resource memory and hands out the family names to use for
 * them. Both family getters go through registerFromResource() once per process, and
 * registerFonts() merely triggers them early.
 */
#include "ApplicationFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace TamvorinUi {

QString ApplicationFonts::registerFromResource(const QString &path)
{
    const QResource resource(path);
    // Compressed data would need a decompressed copy that lives as long as
    // the font; the fonts are stored uncompressed for that reason.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() <= 0)
        return {};
    // Wraps the resource bytes without copying, which is why compressed data is turned away above.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                    static_cast<qsizetype>(resource.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.constFirst();
}

QString ApplicationFonts::iconFamily()
{
    // The static is initialised once, even with several threads calling; a failed registration is
    // remembered as an empty name and not retried.
    static const QString family = registerFromResource(QLatin1String(IconFontResource));
    return family;
}

QString ApplicationFonts::reportFamily()
{
    static const bool registered = !registerFromResource(QLatin1String(ReportFontResource)).isEmpty();
    Q_UNUSED(registered)
    return QStringLiteral("Arial");
}

void ApplicationFonts::registerFonts()
{
    iconFamily();
    reportFamily();
}

} // namespace TamvorinUi
