// Every text of the program is translated into every language it offers: each
// catalogue holds every text of the sources (lupdate reads them again into a
// scratch catalogue), finished, with the source's placeholders and markup and
// all plural forms of its language. English is the source language: its
// catalogue needs only the plural forms. Belgian French counts a text as
// translated when the Belgian or the French catalogue has it, as the program
// asks them in that order. No catalogue holds a text lupdate cannot find:
// such a text is either gone from the sources or translated where lupdate
// cannot see it (a context held in a variable, a no-op translation marker
// inside translate()), and updating the catalogues would drop it.
#include "TestEnvironment.h"
#include "translations/ProgramLanguages.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList forms; // plural texts: one per form of the language
    bool numerus = false;
    bool finished = false;
};

QString keyOf(const Entry &entry)
{
    return entry.context + QChar(1) + entry.source + QChar(1) + entry.comment;
}

// The messages of a catalogue by context, source text and disambiguation;
// an entry is finished when it is neither unfinished nor vanished nor
// obsolete and has a text (every form of a plural text).
QHash<QString, Entry> readCatalogue(const QString &path, QString *error)
{
    QHash<QString, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                entry = Entry();
                entry.context = context;
                entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source") && inMessage) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment") && inMessage) {
                entry.comment = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                entry.finished = type.isEmpty();
                // Plural texts keep their forms in numerusform elements.
                QString text;
                bool emptyForm = false;
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        const QString form = xml.readElementText();
                        emptyForm = emptyForm || form.trimmed().isEmpty();
                        entry.forms << form;
                        text += form;
                    }
                }
                entry.translation = text.trimmed();
                entry.finished = entry.finished && !entry.translation.isEmpty() && !emptyForm;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            entries.insert(keyOf(entry), entry);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

QString describe(const Entry &entry)
{
    return QStringLiteral("[%1] \"%2\"").arg(entry.context, entry.source.left(80));
}

QString catalogueOf(const QString &language)
{
    return qEnvironmentVariable("TAMVORIN_SOURCE_DIR") + QStringLiteral("/translations/TamvorinProject.") + language
        + QStringLiteral(".ts");
}

// Plural forms Qt knows for each language (what lupdate writes per text).
int pluralForms(const QString &language)
{
    static const QHash<QString, int> forms{
        {QStringLiteral("cs"), 3}, {QStringLiteral("lt"), 3}, {QStringLiteral("pl"), 3}, {QStringLiteral("ro"), 3},
        {QStringLiteral("ru"), 3}, {QStringLiteral("sk"), 3}, {QStringLiteral("tr"), 1}, {QStringLiteral("zh"), 1}};
    return forms.value(language.left(2), 2);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Placeholders (%1, %L2, %n) and markup tags of a text, sorted.
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]+|%L?n"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return sorted(found);
}

QStringList markupOf(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][^>]*>"));
    QStringList found;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        found << it.next().captured().toLower();
    return sorted(found);
}

// What is wrong with a translation of source, or an empty text.
QString faultOf(const Entry &source, const Entry &translated, int forms)
{
    if (!translated.finished)
        return QStringLiteral("unfinished");
    const QStringList texts = source.numerus ? translated.forms : QStringList{translated.translation};
    if (source.numerus && texts.size() != forms)
        return QStringLiteral("%1 plural forms instead of %2").arg(texts.size()).arg(forms);
    for (const QString &text : texts) {
        if (placeholdersOf(text) != placeholdersOf(source.source))
            return QStringLiteral("placeholders %1 instead of %2")
                .arg(placeholdersOf(text).join(QLatin1Char(' ')), placeholdersOf(source.source).join(QLatin1Char(' ')));
        if (markupOf(text) != markupOf(source.source))
            return QStringLiteral("markup differs");
    }
    return {};
}

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    QHash<QString, Entry> m_sources;

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        const QString catalogue = m_scratch.filePath(QStringLiteral("scratch.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TAMVORIN_LUPDATE),
                      {QStringLiteral("@") + QStringLiteral(TAMVORIN_TRANSLATED_SOURCES),
                       QStringLiteral("-I"), qEnvironmentVariable("TAMVORIN_SOURCE_DIR"),
                       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                       QStringLiteral("-ts"), catalogue});
        QVERIFY(lupdate.waitForFinished(180000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QString error;
        m_sources = readCatalogue(catalogue, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_sources.size() > 100);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = Tamvorin::programLanguages();
        QVERIFY(languages.size() >= 17);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QHash<QString, Entry> catalogue = readCatalogue(catalogueOf(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Belgian French falls back on French.
        QHash<QString, Entry> fallback;
        if (language.contains(QLatin1Char('_'))) {
            fallback = readCatalogue(catalogueOf(language.left(2)), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        const bool sourceLanguage = language == QLatin1String("en");
        const int forms = pluralForms(language);

        QStringList faults;
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
            const Entry &source = it.value();
            if (sourceLanguage && !source.numerus)
                continue;
            const auto own = catalogue.constFind(it.key());
            QString fault = own == catalogue.cend() ? QStringLiteral("missing") : faultOf(source, *own, forms);
            if (!fault.isEmpty() && !fallback.isEmpty()) {
                const auto other = fallback.constFind(it.key());
                if (other != fallback.cend() && faultOf(source, *other, forms).isEmpty()
                    && (own == catalogue.cend() || !own->finished))
                    fault.clear();
            }
            if (!fault.isEmpty())
                faults << describe(source) + QStringLiteral(": ") + fault;
        }
        faults.sort();
        QStringList unseen;
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            if (!m_sources.contains(it.key()))
                unseen << describe(it.value());
        }
        unseen.sort();
        QVERIFY2(unseen.isEmpty(),
                 qPrintable(QStringLiteral("%1 %2 entries lupdate does not find in the sources (remove them "
                                           "if the text is gone, else write its context and text as literals "
                                           "in one translate call):\n")
                                    .arg(unseen.size())
                                    .arg(language)
                            + unseen.mid(0, 40).join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 texts not translated into %3 as they must be (run the "
                                           "target update_translations and translate them):\n")
                                    .arg(faults.size())
                                    .arg(m_sources.size())
                                    .arg(language)
                            + faults.mid(0, 40).join(QLatin1Char('\n'))));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
