/*
 * Builds resource paths from the edition name and the language, tries them from the most specific
 * to the most general and takes the first text that is not empty. Each public getter hands its own
 * slot and a reading lambda to kept(), which runs the lambda on the first call only. The slots are
 * filled from const methods without a lock, so calls on one object from several threads need a
 * lock outside.
 */
#include "LegalTexts.h"

#include "core/database/FileHelper.h"

#include <QLocale>

namespace TamvorinUi {

namespace {
const QString MetadataRoot = QStringLiteral(":/metadata/");
const QString FallbackProduct = QStringLiteral("Tamvorin_pulse");

QString readUtf8(const QString &path)
{
    return Tamvorin::FileHelper::readTextFile(path, QByteArrayLiteral("UTF-8"));
}
} // namespace

LegalTexts::LegalTexts(const QString &productFileName, const QString &localeName)
    : m_productFileName(productFileName)
    , m_language(languageOf(localeName.isEmpty() ? QLocale::system().name() : localeName))
{
}

QString LegalTexts::languageOf(const QString &localeName)
{
    const qsizetype separator = localeName.indexOf(QLatin1Char('_'));
    return separator < 0 ? localeName : localeName.left(separator);
}

QString LegalTexts::editionText(const QString &folder) const
{
    const QString base = MetadataRoot + folder + QLatin1Char('/');
    QString text = readUtf8(base + m_productFileName + QLatin1Char('.') + m_language + QStringLiteral(".txt"));
    // An empty result counts as missing. For product "A" and language "fr" the order is A.fr.txt,
    // A.en.txt, then the fallback edition's English file, so an edition's own English text wins
    // over another edition's wording.
    if (text.isEmpty())
        text = readUtf8(base + m_productFileName + QStringLiteral(".en.txt"));
    if (text.isEmpty())
        text = readUtf8(base + FallbackProduct + QStringLiteral(".en.txt"));
    return text;
}

template<typename Read>
QString LegalTexts::kept(KeptText &kept, Read read)
{
    // The flag, not an empty text, marks the slot as filled, so a text that was found nowhere is
    // not searched for again on each call.
    if (!kept.read) {
        kept.text = read();
        kept.read = true;
    }
    return kept.text;
}

QString LegalTexts::disclaimer() const
{
    return kept(m_disclaimer, [this] { return editionText(QStringLiteral("Disclaimer")); });
}

QString LegalTexts::privacyPolicy() const
{
    return kept(m_privacyPolicy, [this] { return editionText(QStringLiteral("PrivacyPolicy")); });
}

QString LegalTexts::imprint() const
{
    return kept(m_imprint, [this] {
        const QString base = MetadataRoot + QStringLiteral("Imprint/Imprint.");
        QString text = readUtf8(base + m_language + QStringLiteral(".txt"));
        if (text.isEmpty())
            text = readUtf8(base + QStringLiteral("en.txt"));
        return text;
    });
}

QString LegalTexts::acknowledgements() const
{
    return kept(m_acknowledgements,
                [] { return readUtf8(MetadataRoot + QStringLiteral("Licenses/ThirdPartyLicenses.txt")); });
}

} // namespace TamvorinUi
