// Every text of the program has its German translation: the German
// catalogue holds no unfinished or empty entry, and no text of the sources is
// missing from it (lupdate reads the sources again into a scratch catalogue).
// Nor does it hold a text lupdate cannot find: such a text is either gone
// from the sources or translated where lupdate cannot see it (a context held
// in a variable, a no-op translation marker inside translate()), and updating the
// catalogues would drop its translation in every language.
#include "TestEnvironment.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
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

QString germanCatalogue()
{
    return qEnvironmentVariable("TAMVORIN_SOURCE_DIR") + QStringLiteral("/translations/TamvorinProject.de.ts");
}

} // namespace

class tst_GermanTranslation : public QObject
{
    Q_OBJECT

private slots:
    void catalogueHasNoUnfinishedEntry()
    {
        QString error;
        const QHash<QString, Entry> german = readCatalogue(germanCatalogue(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!german.isEmpty());
        QStringList unfinished;
        for (const Entry &entry : german) {
            if (!entry.finished)
                unfinished << describe(entry);
        }
        unfinished.sort();
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 unfinished German entries:\n")
                                                       .arg(unfinished.size())
                                                   + unfinished.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void everySourceTextIsInTheCatalogue()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString catalogue = scratch.filePath(QStringLiteral("scratch_de.ts"));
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
        const QHash<QString, Entry> sources = readCatalogue(catalogue, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(sources.size() > 100);
        const QHash<QString, Entry> german = readCatalogue(germanCatalogue(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList missing;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            const auto found = german.constFind(it.key());
            if (found == german.cend() || !found->finished)
                missing << describe(it.value());
        }
        missing.sort();
        QStringList unseen;
        for (auto it = german.cbegin(); it != german.cend(); ++it) {
            if (!sources.contains(it.key()))
                unseen << describe(it.value());
        }
        unseen.sort();
        QVERIFY2(unseen.isEmpty(),
                 qPrintable(QStringLiteral("%1 German entries lupdate does not find in the sources (remove "
                                           "them if the text is gone, else write its context and text as "
                                           "literals in one translate call):\n")
                                    .arg(unseen.size())
                            + unseen.mid(0, 40).join(QLatin1Char('\n'))));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts without German translation (run the target "
                                           "update_translations and translate them):\n")
                                    .arg(missing.size())
                            + missing.mid(0, 40).join(QLatin1Char('\n'))));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_GermanTranslation)
#include "tst_germantranslation.moc"
