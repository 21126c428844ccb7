/*
 * Checks the program's translations: the catalogues on disk, the order in which TranslatorSet
 * loads them, and the texts that come out for a locale. LegalTexts is tested beside it, with
 * edition and locale passed in directly. The translation tests share the application's installed
 * translators as hidden state: a TranslatorSet put on the stack changes what
 * QCoreApplication::translate returns until it goes out of scope. Each test therefore builds its
 * own set and keeps it alive while it compares.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/application/LegalTexts.h"
#include "libraries/TamvorinUi/application/TranslatorSet.h"
#include "translations/ProgramLanguages.h"

#include "core/device/DeviceData.h"

#include <QCoreApplication>
#include <QFile>

using TamvorinUi::LegalTexts;
using TamvorinUi::TranslatorSet;

namespace {
// The lookup needs context and source text to match a catalogue entry exactly. If either string is
// changed here alone, translate returns the source text and the German, French and Turkish rows
// fail.
const char *const Context = "TamvorinApplication::TamvorinLinkController";
const char *const DatabaseTitle = "Database";
const char *const DatabaseAdvice = "Customers, locations and measurements can neither be shown nor stored until the "
                                   "problem is solved. If it persists, contact support by e-mail.";

// Returns the source text itself when no installed translator knows it; the tests for a missing
// catalogue and for removal rely on that.
QString translated(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

// Takes the part after the last slash. A translator that loaded nothing has an empty path and so
// gives an empty name, which is how the French connectivity entry appears in the table.
QString fileName(const QTranslator *translator)
{
    return translator->filePath().section(QLatin1Char('/'), -1);
}
} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasItsCatalogue();
    void translatorsAreLoadedInOrder_data();
    void translatorsAreLoadedInOrder();
    void localeCatalogueIsAskedFirst_data();
    void localeCatalogueIsAskedFirst();
    void translatorsAreRemovedWithTheSet();
    void legalTextsFallBackToEnglish_data();
    void legalTextsFallBackToEnglish();
    void editionWithoutTextsUsesTheSiblingEdition();
    void languageIsThePartBeforeTheUnderscore_data();
    void languageIsThePartBeforeTheUnderscore();
    void germanUserMeetsGermanTexts_data();
    void germanUserMeetsGermanTexts();
    void firmwareDateFollowsTheLanguage_data();
    void firmwareDateFollowsTheLanguage();
};

void tst_Translations::everyLanguageHasItsCatalogue()
{
    const QStringList languages = Tamvorin::programLanguages();
    // Pins the number of languages, so adding or dropping one has to be followed here. It also
    // keeps the loop below from passing on an empty list.
    QCOMPARE(languages.size(), 17);
    for (const QString &language : languages) {
        // programCatalogue gives the path without its suffix. The language serves as the failure
        // message, since one loop covers them all.
        QVERIFY2(QFile::exists(TranslatorSet::programCatalogue(language) + QStringLiteral(".qm")),
                 qPrintable(language));
    }
}

void tst_Translations::translatorsAreLoadedInOrder_data()
{
    QTest::addColumn<QString>("locale");
    // File names in loading order. Qt asks the translator installed last first, so the general
    // texts stand at the front and the most specific catalogue at the end. German and Turkish name
    // the same file in the last two places, while Belgian French ends with a file of its own.
    QTest::addColumn<QStringList>("files");
    // Qt has no connectivity texts in French; that translator stays empty.
    QTest::newRow("de_DE") << QStringLiteral("de_DE")
                           << QStringList{ "qtbase_de.qm", "qtconnectivity_de.qm", "qtquickcontrols_de.qm",
                                           "TamvorinProject.en.qm", "TamvorinProject.de.qm", "TamvorinProject.de.qm" };
    QTest::newRow("fr_BE") << QStringLiteral("fr_BE")
                           << QStringList{ "qtbase_fr.qm", "", "qtquickcontrols_fr.qm", "TamvorinProject.en.qm",
                                           "TamvorinProject.fr.qm", "TamvorinProject.fr_BE.qm" };
    QTest::newRow("tr_TR") << QStringLiteral("tr_TR")
                           << QStringList{ "qtbase_tr.qm", "qtconnectivity_tr.qm", "qtquickcontrols_tr.qm",
                                           "TamvorinProject.en.qm", "TamvorinProject.tr.qm", "TamvorinProject.tr.qm" };
}

void tst_Translations::translatorsAreLoadedInOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, files);
    // The braces keep this a variable; with round brackets the line would declare a function that
    // takes a QLocale.
    TranslatorSet set{ QLocale(locale) };
    const QList<const QTranslator *> translators = set.translators();
    // A failing QCOMPARE leaves the function, so the loop below cannot index past the end of
    // files.
    QCOMPARE(translators.size(), files.size());
    for (int i = 0; i < translators.size(); ++i)
        QCOMPARE(fileName(translators.at(i)), files.at(i));
}

void tst_Translations::localeCatalogueIsAskedFirst_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    // Two texts per locale show the fallback at work within one set: for fr_BE the title is the
    // same as in the fr_FR row, but the advice says "le support" where French says "l'assistance".
    QTest::addColumn<QString>("advice");
    QTest::newRow("de_DE: German") << QStringLiteral("de_DE") << QStringLiteral("Datenbank")
                                   << QStringLiteral("Kunden, Standorte und Messungen können weder angezeigt noch "
                                                     "gespeichert werden, bis das Problem behoben ist. Wenn es "
                                                     "bestehen bleibt, wenden Sie sich per E-Mail an den Support.");
    // Belgian French where it differs, French elsewhere.
    QTest::newRow("fr_BE: Belgian, then French")
        << QStringLiteral("fr_BE") << QStringLiteral("Base de données")
        << QStringLiteral("Les clients, les sites et les mesures ne peuvent être ni affichés ni enregistrés tant "
                          "que le problème n'est pas résolu. S'il persiste, contactez le support par e-mail.");
    QTest::newRow("fr_FR: French") << QStringLiteral("fr_FR") << QStringLiteral("Base de données")
                                   << QStringLiteral("Les clients, les sites et les mesures ne peuvent être ni "
                                                     "affichés ni enregistrés tant que le problème n'est pas "
                                                     "résolu. S'il persiste, contactez l'assistance par e-mail.");
    QTest::newRow("tr_TR: Turkish") << QStringLiteral("tr_TR") << QStringLiteral("Veritabanı")
                                    << QStringLiteral("Sorun çözülene kadar müşteriler, konumlar ve ölçümler ne "
                                                      "gösterilebilir ne de kaydedilebilir. Sorun devam ederse "
                                                      "e-posta ile destek ekibine başvurun.");
    // With no Japanese catalogue both texts are expected exactly as they stand in the source,
    // which is English.
    QTest::newRow("ja_JP: no catalogue") << QStringLiteral("ja_JP") << QString::fromLatin1(DatabaseTitle)
                                         << QString::fromLatin1(DatabaseAdvice);
}

void tst_Translations::localeCatalogueIsAskedFirst()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, advice);
    TranslatorSet set{ QLocale(locale) };
    QCOMPARE(translated(DatabaseTitle), title);
    QCOMPARE(translated(DatabaseAdvice), advice);
}

// The inner block ends the set's life in the middle of the test. The first comparison proves that
// German was active, so the second one shows a removal and not a set that never worked.
void tst_Translations::translatorsAreRemovedWithTheSet()
{
    {
        TranslatorSet set{ QLocale(QStringLiteral("de_DE")) };
        QCOMPARE(translated(DatabaseTitle), QStringLiteral("Datenbank"));
    }
    QCOMPARE(translated(DatabaseTitle), QString::fromLatin1(DatabaseTitle));
}

// The fallback works text by text and not for the whole locale: de_DE has a German privacy policy
// and imprint but still gets the English disclaimer. The other three locales get English
// throughout, including "C", which has no country part.
void tst_Translations::legalTextsFallBackToEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("disclaimerStart");
    QTest::addColumn<QString>("privacyPolicyTitle");
    QTest::addColumn<QString>("imprintCountry");
    const QString englishDisclaimer = QStringLiteral("Tamvorin link is a companion program");
    const QString englishPolicy = QStringLiteral("<h3>Privacy policy of Tamvorin link</h3>");
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << englishDisclaimer
                           << QStringLiteral("<h3>Datenschutzerklärung von Tamvorin link</h3>")
                           << QStringLiteral("Deutschland");
    QTest::newRow("fr_BE") << QStringLiteral("fr_BE") << englishDisclaimer << englishPolicy
                           << QStringLiteral("Germany");
    QTest::newRow("tr_TR") << QStringLiteral("tr_TR") << englishDisclaimer << englishPolicy
                           << QStringLiteral("Germany");
    QTest::newRow("C") << QStringLiteral("C") << englishDisclaimer << englishPolicy << QStringLiteral("Germany");
}

void tst_Translations::legalTextsFallBackToEnglish()
{
    QFETCH(QString, locale);
    QFETCH(QString, disclaimerStart);
    QFETCH(QString, privacyPolicyTitle);
    QFETCH(QString, imprintCountry);
    // No TranslatorSet exists in this test, so the language can come only from the locale passed
    // in here.
    const LegalTexts texts(QStringLiteral("Tamvorin_link"), locale);
    // Only the opening words are compared, so the body of a legal text can be edited without
    // touching the test.
    QVERIFY(texts.disclaimer().startsWith(disclaimerStart));
    QVERIFY(texts.privacyPolicy().startsWith(privacyPolicyTitle));
    QVERIFY(texts.imprint().contains(imprintCountry));
    // The same English opening is expected for every locale in the table.
    QVERIFY(texts.acknowledgements().startsWith(QStringLiteral("Tamvorin link uses")));
}

void tst_Translations::editionWithoutTextsUsesTheSiblingEdition()
{
    // An edition name without texts of its own. The disclaimer and policy then come from Tamvorin
    // pulse and are in English even for de_DE, while the imprint is still found in German.
    const LegalTexts texts(QStringLiteral("Tamvorin_unknown"), QStringLiteral("de_DE"));
    QVERIFY(texts.disclaimer().startsWith(QStringLiteral("Tamvorin pulse is a companion program")));
    QVERIFY(texts.privacyPolicy().startsWith(QStringLiteral("<h3>Privacy policy of Tamvorin pulse</h3>")));
    QVERIFY(texts.imprint().contains(QStringLiteral("Deutschland")));
}

void tst_Translations::languageIsThePartBeforeTheUnderscore_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("fr_BE") << QStringLiteral("fr_BE") << QStringLiteral("fr");
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("no underscore") << QStringLiteral("C") << QStringLiteral("C");
    // Two underscores: the cut is at the first one, giving "zh"; cutting at the last would give
    // "zh_Hant".
    QTest::newRow("script") << QStringLiteral("zh_Hant_TW") << QStringLiteral("zh");
}

void tst_Translations::languageIsThePartBeforeTheUnderscore()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // The static helper and a constructed object must agree, so both are asked for the same
    // locale.
    QCOMPARE(LegalTexts::languageOf(locale), language);
    QCOMPARE(LegalTexts(QStringLiteral("Tamvorin_link"), locale).language(), language);
}

// Texts a German user met in English: the start page's title, the summary
// lines of the CSV export and the fuel an analyser names.
void tst_Translations::germanUserMeetsGermanTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");

    QTest::newRow("start page") << "TamvorinUi::Application" << "Applets" << QStringLiteral("Applet-Übersicht");
    QTest::newRow("CSV minimum") << "Tamvorin::DeviceDataType" << "min value" << "Minimalwert";
    QTest::newRow("CSV maximum") << "Tamvorin::DeviceDataType" << "max value" << "Maximalwert";
    QTest::newRow("CSV average") << "Tamvorin::DeviceDataType" << "avg value" << "Mittelwert";
    // The name the analysers send; the German name is one the RIR export knows.
    QTest::newRow("fuel") << "Tamvorin::FuelNames" << "No. 2 Oil" << QStringLiteral("Heizöl EL");
}

void tst_Translations::germanUserMeetsGermanTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    TranslatorSet set{ QLocale(QStringLiteral("de_DE")) };
    // The byte arrays made by toUtf8 live until the end of the full expression, so the pointers
    // stay valid during the call.
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), german);
}

// The sent form is month name, day, year. German turns it into two-digit day and month with dots,
// so "APR 9 2014" becomes "09.04.2014"; English keeps the order and only evens out the case,
// giving "Apr 9 2014". Text that does not parse, such as "Foo 9 2014", comes back unchanged, and
// so does an empty one.
void tst_Translations::firmwareDateFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");

    QTest::newRow("German") << "de_DE" << "Oct 18 2016" << "18.10.2016";
    QTest::newRow("German, upper case") << "de_DE" << "APR 9 2014" << "09.04.2014";
    // Two blanks before a one-digit day are the padding that the C macro __DATE__ uses, so they
    // must parse like a single blank.
    QTest::newRow("German, day padded by a blank") << "de_DE" << "Apr  9 2014" << "09.04.2014";
    QTest::newRow("English") << "en_GB" << "APR 9 2014" << "Apr 9 2014";
    QTest::newRow("German, no such date: kept") << "de_DE" << "01.02.2024" << "01.02.2024";
    QTest::newRow("German, no month: kept") << "de_DE" << "Foo 9 2014" << "Foo 9 2014";
    QTest::newRow("empty") << "de_DE" << "" << "";
}

void tst_Translations::firmwareDateFollowsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    // Must be built before the call below, because firmwareDateText receives only the text and is
    // not told the locale.
    TranslatorSet set{ QLocale(locale) };
    QCOMPARE(Tamvorin::DeviceData::firmwareDateText(sent), shown);
}

TAMVORIN_TEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
