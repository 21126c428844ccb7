#pragma once

#include <QString>

namespace TamvorinUi {

// The legal texts of an edition, read from the resources under ":/metadata/"
// when first asked for and kept (the resources never change, and every copy
// handed out shares the kept text): disclaimer and privacy policy per edition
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
    // A text read once: the window's bindings and the application controller
    // ask for each several times while the window is made.
    struct KeptText
    {
        QString text;
        bool read = false;
    };

    QString editionText(const QString &folder) const;
    template<typename Read>
    static QString kept(KeptText &kept, Read read);

    QString m_productFileName;
    QString m_language;
    mutable KeptText m_disclaimer;
    mutable KeptText m_privacyPolicy;
    mutable KeptText m_imprint;
    mutable KeptText m_acknowledgements;
};

} // namespace TamvorinUi
