#pragma once

#include <QString>

namespace TamvorinUi {

// The legal texts of an edition, read from the resources under ":/metadata/"
// on every call (nothing is cached): disclaimer and privacy policy per edition
// and language, the imprint per language, and the licence notices of the
// libraries the program uses. A language without its own file falls back to
// English; an edition without its own disclaimer or privacy policy falls back
// to the texts of the "Tamvorin_pulse" edition. All files are UTF-8.
class LegalTexts
{
public:
    // localeName empty: the system locale. Only its language part (before
    // the first "_") selects the files.
    explicit LegalTexts(const QString &productFileName, const QString &localeName = QString());

    QString productFileName() const { return m_productFileName; }
    QString language() const { return m_language; }

    QString disclaimer() const;
    // An HTML fragment.
    QString privacyPolicy() const;
    QString imprint() const;
    QString acknowledgements() const;

    // "fr_BE" -> "fr"; a name without "_" is taken whole.
    static QString languageOf(const QString &localeName);

private:
    QString editionText(const QString &folder) const;

    QString m_productFileName;
    QString m_language;
};

} // namespace TamvorinUi
