#pragma once

#include <QByteArray>
#include <QLocale>
#include <QList>
#include <QTranslator>

namespace TamvorinUi {

// The translators of the user interface for one locale, installed into the
// application on construction and removed again on destruction. The one
// installed last is asked first, so a text comes from the program's locale
// catalogue (e.g. fr_BE), then its language catalogue (fr), then English,
// then Qt's own catalogues; a text found nowhere stays in English.
class TranslatorSet
{
public:
    explicit TranslatorSet(const QLocale &locale = QLocale::system());
    ~TranslatorSet();

    TranslatorSet(const TranslatorSet &) = delete;
    TranslatorSet &operator=(const TranslatorSet &) = delete;

    QLocale locale() const { return m_locale; }
    // In installation order: Qt base, Qt connectivity, Qt Quick Controls,
    // program English, program language, program locale. A translator whose
    // catalogue was not found is installed all the same and stays empty.
    QList<const QTranslator *> translators() const;

    // Resource path (without ".qm") of the program catalogue of a suffix
    // such as "de" or "fr_BE".
    static QString programCatalogue(const QString &suffix);

    // The texts of Qt's standard dialog buttons (context "QPlatformTheme").
    // Qt has no catalogue of its own for some of the program's languages, so
    // the program's catalogues carry these texts for every language.
    static QList<QByteArray> standardButtonTexts();

private:
    QLocale m_locale;
    QTranslator m_qtBase;
    QTranslator m_qtConnectivity;
    QTranslator m_qtQuickControls;
    QTranslator m_programEnglish;
    QTranslator m_programLanguage;
    QTranslator m_programLocale;
};

} // namespace TamvorinUi
