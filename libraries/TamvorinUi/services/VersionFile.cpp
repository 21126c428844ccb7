/*
 * Turns the text of a downloaded version file into a checked version and installer name, and works
 * out the addresses both are fetched from. Data from disk passes through read into parse, which
 * accepts both values or neither. The installer name is checked again when its address is built,
 * since that call takes any string from QML. No state is kept between calls.
 */
#include "VersionFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include "core/settings/Settings.h"

namespace TamvorinUi {

namespace {

// Built-in addresses of the version files, by edition. The server is a
// placeholder until the program's download server is known; the setting
// UpdateCheck/VersionFileUrl overrides it.
constexpr const char *LinkVersionFileUrl = "https://download.tamvorin.example/link/version.txt";
constexpr const char *PulseVersionFileUrl = "https://download.tamvorin.example/pulse/version.txt";

} // namespace

VersionFile::VersionFile(QObject *parent)
    : QObject(parent)
{
}

bool VersionFile::isVersion(const QString &text)
{
    // Up to eight numbers of up to nine digits: every part fits an int.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,7}$"));
    return pattern.match(text).hasMatch();
}

bool VersionFile::isInstallerFileName(const QString &text)
{
    // A plain file name of an installer or package: no folders, no markup,
    // nothing that changes the meaning of a URL.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 ._()+-]{0,126}\\.(exe|msi|zip)$"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern allows dots inside the name, so "a..b.exe" would match it; the second test
    // rejects that.
    return pattern.match(text).hasMatch() && !text.contains(QLatin1String(".."));
}

VersionFile::Content VersionFile::parse(const QByteArray &data)
{
    Content content;
    if (data.size() > MaximumFileSize)
        return content;
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\\r?\\n"));
    const QStringList lines = text.split(lineEnd);
    if (lines.size() < 2)
        return content;
    const QStringList words = lines.at(0).split(QLatin1Char(' '));
    if (words.size() < 3)
        return content;
    const QString version = words.at(2).trimmed();
    const QString installer = lines.at(1).trimmed();
    if (!isVersion(version) || !isInstallerFileName(installer))
        return content;
    content.valid = true;
    content.version = version;
    content.installerFileName = installer;
    return content;
}

QString VersionFile::defaultVersionFileUrl(const QString &displayName)
{
    if (displayName == QLatin1String("Tamvorin pulse"))
        return QString::fromLatin1(PulseVersionFileUrl);
    if (displayName.contains(QLatin1String("Tamvorin link")))
        return QString::fromLatin1(LinkVersionFileUrl);
    return QString();
}

QVariantMap VersionFile::read(const QString &filePath) const
{
    Content content;
    QFile file(filePath);
    // Reading one byte past the limit lets parse reject a file that grew after the size check.
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaximumFileSize)
        content = parse(file.read(MaximumFileSize + 1));
    return {
        {QStringLiteral("valid"), content.valid},
        {QStringLiteral("version"), content.version},
        {QStringLiteral("installerFileName"), content.installerFileName},
    };
}

QString VersionFile::versionFileUrl(const QString &displayName) const
{
    Tamvorin::Settings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    // Read anew on each call; a value of blanks only counts as empty and falls back to the
    // built-in address.
    const QString configured = settings.value(QLatin1String(UrlKey)).toString().trimmed();
    return configured.isEmpty() ? defaultVersionFileUrl(displayName) : configured;
}

QString VersionFile::installerUrl(const QString &versionFileUrl, const QString &installerFileName) const
{
    const QUrl base(versionFileUrl);
    if (!base.isValid() || base.host().isEmpty() || !isInstallerFileName(installerFileName))
        return QString();
    QUrl relative;
    relative.setPath(installerFileName);
    // Resolving replaces the last path segment: ".../link/version.txt" with "Setup 2.exe" gives
    // ".../link/Setup%202.exe".
    return base.resolved(relative).toString(QUrl::FullyEncoded);
}

QString VersionFile::escaped(const QString &text) const
{
    // toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards, as the other order
    // would escape the ampersand of "&#39;" again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

} // namespace TamvorinUi
