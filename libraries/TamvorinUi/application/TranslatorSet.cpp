#include "TranslatorSet.h"

#include <QCoreApplication>

namespace TamvorinUi {

namespace {
void loadAndInstall(QTranslator &translator, const QString &file)
{
    // QTranslator::load shortens the name at its last "_" or "." until a
    // catalogue is found, so "qtbase_de_AT" finds "qtbase_de".
    // Installed whether found or not: an empty translator simply passes on.
    (void)translator.load(file);
    QCoreApplication::installTranslator(&translator);
}
} // namespace

TranslatorSet::TranslatorSet(const QLocale &locale)
    : m_locale(locale)
{
    const QString name = m_locale.name();
    const QString language2 = name.left(2);
    loadAndInstall(m_qtBase, QStringLiteral(":/translations/qtbase_") + name);
    loadAndInstall(m_qtConnectivity, QStringLiteral(":/translations/qtconnectivity_") + name);
    loadAndInstall(m_qtQuickControls, QStringLiteral(":/translations/qtquickcontrols_") + name);
    loadAndInstall(m_programEnglish, programCatalogue(QStringLiteral("en")));
    loadAndInstall(m_programLanguage, programCatalogue(language2));
    loadAndInstall(m_programLocale, programCatalogue(name));
}

TranslatorSet::~TranslatorSet()
{
    // Last installed first, the reverse of the construction.
    for (QTranslator *translator : { &m_programLocale, &m_programLanguage, &m_programEnglish, &m_qtQuickControls,
                                     &m_qtConnectivity, &m_qtBase })
        QCoreApplication::removeTranslator(translator);
}

QList<const QTranslator *> TranslatorSet::translators() const
{
    return { &m_qtBase, &m_qtConnectivity, &m_qtQuickControls, &m_programEnglish, &m_programLanguage, &m_programLocale };
}

QString TranslatorSet::programCatalogue(const QString &suffix)
{
    return QStringLiteral(":/translations/TamvorinProject.") + suffix;
}

QList<QByteArray> TranslatorSet::standardButtonTexts()
{
    // As Qt's platform theme names them; kept here so that lupdate takes
    // them into the program's catalogues.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
        QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
    };
    QList<QByteArray> list;
    for (const char *text : texts)
        list.append(QByteArray(text));
    return list;
}

} // namespace TamvorinUi
