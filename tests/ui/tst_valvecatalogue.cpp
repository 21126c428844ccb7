// The valve catalogue of the hydraulic-balancing applet: the language
// variant, the reading of the files, the selection lists and look-ups, on
// test files and on the files the program ships.
#include "TestEnvironment.h"

#include "applets/measurement/hydraulicbalancing/ValveCatalogue.h"

#include "core/database/FileHelper.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace TamvorinUi;

namespace {

const QString Shipped = QString::fromLatin1(ValveCatalogue::ResourceDirectory);
const QString Fixtures = QStringLiteral(TAMVORIN_FIXTURES_DIR "/valvecatalogue");

// The default locale fr_FR has no list of its own, so a call without a locale reads the list
// without a language suffix. The fixture tests depend on this, because their directory is read
// under that file name.
ValveCatalogue catalogueOf(const QString &directory, const QString &localeName = QStringLiteral("fr_FR"))
{
    ValveCatalogue catalogue;
    catalogue.load(directory, localeName);
    return catalogue;
}

// Lists six files: the valve list without a suffix, its four language variants and the Kv table. A
// new language variant has to be added here to be covered by the reading test.
QStringList shippedFiles()
{
    QStringList files;
    for (const QString &suffix : {"", ".da", ".de", ".en", ".nl"})
        files << Shipped + "/tv-pulse-valve-list-hydraulicbalancing" + suffix + ".csv";
    files << ValveCatalogue::kvTablePath(Shipped);
    return files;
}

} // namespace

class TestValveCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void languageOfTheLocaleChoosesTheVariant_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        // The country part plays no role: de_AT has to end at the same German list that de_DE
        // would use.
        QTest::newRow("de_AT: German") << "de_AT" << "tv-pulse-valve-list-hydraulicbalancing.de.csv";
        QTest::newRow("nl_NL: Dutch") << "nl_NL" << "tv-pulse-valve-list-hydraulicbalancing.nl.csv";
        QTest::newRow("da_DK: Danish") << "da_DK" << "tv-pulse-valve-list-hydraulicbalancing.da.csv";
        QTest::newRow("en_GB: English") << "en_GB" << "tv-pulse-valve-list-hydraulicbalancing.en.csv";
        QTest::newRow("fr_FR: no French list") << "fr_FR" << "tv-pulse-valve-list-hydraulicbalancing.csv";
        QTest::newRow("C") << "C" << "tv-pulse-valve-list-hydraulicbalancing.csv";
        // A locale name without a usable language is no error; it takes the same list as a
        // language that has no variant.
        QTest::newRow("empty") << "" << "tv-pulse-valve-list-hydraulicbalancing.csv";
    }
    void languageOfTheLocaleChoosesTheVariant()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        const ValveCatalogue catalogue = catalogueOf(Shipped, locale);
        QCOMPARE(catalogue.valveListFile(), Shipped + QLatin1Char('/') + file);
        QVERIFY(catalogue.isComplete());
        // The first row is the header, which the catalogue keeps in valveRows(). Its nine fields
        // show that the line was split at the right separator.
        QCOMPARE(catalogue.valveRows().constFirst().size(), 9);
    }

    void variantsTranslateOnlyTypesAndDesigns()
    {
        // Dutch list of the shipped files: translated texts, the same valves.
        const ValveCatalogue german = catalogueOf(Shipped, QStringLiteral("de_AT"));
        const ValveCatalogue dutch = catalogueOf(Shipped, QStringLiteral("nl_NL"));
        QCOMPARE(dutch.valveRows().size(), german.valveRows().size());
        // The type texts must differ between the two languages, otherwise the same file could have
        // been read twice and the equal row counts would prove nothing.
        QVERIFY(dutch.types(QStringLiteral("ODALIS")) != german.types(QStringLiteral("ODALIS")));
        QVERIFY(dutch.types(QStringLiteral("ODALIS")).contains(QStringLiteral("Combinatieblok")));
        QVERIFY(german.types(QStringLiteral("ODALIS")).contains(QStringLiteral("Kombinationsblock")));
        QCOMPARE(dutch.manufacturers(), german.manufacturers());
    }

    void shippedFilesAreReadAsTheProgramReadsItsCsvFiles_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : shippedFiles())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        QTest::newRow("test valve list") << Fixtures + "/tv-pulse-valve-list-hydraulicbalancing.csv";
    }
    void shippedFilesAreReadAsTheProgramReadsItsCsvFiles()
    {
        QFETCH(QString, path);
        const QList<QStringList> rows = ValveCatalogue::readRows(path);
        QVERIFY(rows.size() > 2);
        // The catalogue's own reader and the program's general CSV reader must agree field by
        // field, so a change to the splitting in one of them shows up here.
        QCOMPARE(rows, Tamvorin::FileHelper::readCsvFile(path, "UTF-8"));
        // The header is no data and the line's carriage return stays at its last field.
        QVERIFY(!rows.constFirst().constFirst().startsWith(QChar(0xfeff)));
        // The fields are not trimmed on reading. Code that uses the last column has to remove the
        // carriage return itself, as table() does for the correction factors.
        QVERIFY(rows.constFirst().constLast().endsWith(QLatin1Char('\r')));
    }

    void shippedCatalogueHoldsEveryRule()
    {
        const ValveCatalogue catalogue = catalogueOf(Shipped, QStringLiteral("de_DE"));
        // The manufacturers keep the order of the file and are not sorted: "Danfoss" stands after
        // "ODALIS". The first entry is the placeholder for no choice.
        QCOMPARE(catalogue.manufacturers(),
                 (QStringList{"----", "ODALIS", "Danfoss", "FlowCon", "FlowCon IVC", "Brosvik", "IMI", "Oventrop",
                              "Stocker", "VIR", "ZFE"}));
        // Every table a valve names has presettings and Kv values; some tables are named by none.
        QSet<QString> named;
        // Row 0 is the header, so valves start at row 1.
        for (qsizetype i = 1; i < catalogue.valveRows().size(); ++i) {
            const QString id = ValveCatalogue::tableId(catalogue.valveRows().at(i));
            // A valve without a table has "-" as its table id. It is left out, because a look-up
            // under that id could not give the two presettings demanded below.
            if (id == QLatin1String("-"))
                continue;
            named.insert(id);
            const ValveCatalogue::KvTable table = catalogue.table(id);
            // The id is given as the message because the loop runs over many valves and a bare
            // failure would not tell which table is short.
            QVERIFY2(table.settings.size() >= 2, qPrintable(id));
            QCOMPARE(table.kvValues.size(), table.settings.size());
        }
        QVERIFY(!catalogue.table(QStringLiteral("XOLD1")).settings.isEmpty());
        QVERIFY(!named.contains(QStringLiteral("XOLD1")));
        // ZFE: no Kvs, a factor at every presetting.
        const int zfe = catalogue.findValve(QStringLiteral("ZFE"), QStringLiteral("Regulierventil"));
        // A valid result is above 0: -1 means not found, and 0 would be the header row.
        QVERIFY(zfe > 0);
        QCOMPARE(ValveCatalogue::field(catalogue.valveRows().at(zfe), ValveCatalogue::KvsColumn), QStringLiteral("-"));
        const ValveCatalogue::KvTable zfeTable = catalogue.table(ValveCatalogue::tableId(catalogue.valveRows().at(zfe)));
        // The factors run parallel to the presettings, so a missing one would shift the rest
        // against their settings.
        QCOMPARE(zfeTable.correctionFactors.size(), zfeTable.settings.size());
        // The S-JUST valve: found without design, Kvs 5,7, table FCSJUST0.
        const int sJust = catalogue.findValve(QStringLiteral("FlowCon"), QStringLiteral("S-JUST"), QString());
        QVERIFY(sJust > 0);
        // The row's own entry is "- (-)", yet the look-up above found it with an empty design.
        // S-JUST is the exception here; other types need their entry.
        QCOMPARE(ValveCatalogue::designEntry(catalogue.valveRows().at(sJust)), QStringLiteral("- (-)"));
        QCOMPARE(ValveCatalogue::tableId(catalogue.valveRows().at(sJust)), QStringLiteral("FCSJUST0"));
        // The types of every manufacturer are sorted by character code.
        for (const QString &manufacturer : catalogue.manufacturers().mid(1)) {
            // mid(1) drops the placeholder "----" from both lists. It leads them whatever its
            // character code is and would otherwise take part in the sorting check.
            const QStringList types = catalogue.types(manufacturer).mid(1);
            QStringList sorted = types;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(types, sorted);
        }
    }

    void rowsAreSplitAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("CR LF: the CR stays") << QByteArray("a;b\r\nc;;d\r\n")
                                            << QList<QStringList>{{"a", "b\r"}, {"c", "", "d\r"}};
        // The byte order mark is removed once, at the start of the data. The second one opens a
        // later line and stays as a character of its first field.
        QTest::newRow("mark at the start only") << QByteArray("\xef\xbb\xbfid;x\n\xef\xbb\xbfy;z")
                                                << QList<QStringList>{{"id", "x"}, {QChar(0xfeff) + QStringLiteral("y"), "z"}};
        // The lines here are CR, nothing, ";", "ab" with CR, and "x". The four with at most one
        // character are dropped, and the CR counts as a character.
        QTest::newRow("short lines skipped") << QByteArray("\r\n\n;\nab\r\nx")
                                             << QList<QStringList>{{"ab\r"}};
        // Quotation marks are plain characters, so the separator between them still splits: three
        // fields and not two.
        QTest::newRow("no quoting") << QByteArray("\"a;b\";c\n") << QList<QStringList>{{"\"a", "b\"", "c"}};
        QTest::newRow("nothing") << QByteArray() << QList<QStringList>{};
    }
    void rowsAreSplitAsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(ValveCatalogue::splitRows(bytes), rows);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("rows.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes to disk; before that the reader below could find an
        // empty file.
        file.close();
        QCOMPARE(Tamvorin::FileHelper::readCsvFile(file.fileName(), "UTF-8"), rows);
    }

    void selectionListsDropRepeatedNeighboursOnly()
    {
        const ValveCatalogue catalogue = catalogueOf(Fixtures);
        QCOMPARE(catalogue.manufacturers(), (QStringList{"----", "Alpha", "Beta", "FlowCon", "Gamma"}));
        // "Eins" comes again after "Zwei": listed twice.
        QCOMPARE(catalogue.types(QStringLiteral("Alpha")), (QStringList{"----", "Eins", "Zwei", "Eins"}));
        QCOMPARE(catalogue.types(QStringLiteral("----")), QStringList{"----"});
        // Names are compared with their case, so "alpha" gives the bare placeholder list, the same
        // as no choice at all.
        QCOMPARE(catalogue.types(QStringLiteral("alpha")), QStringList{"----"});
        // An entry is the size, a blank and the design in parentheses. A design of "-" gives "DN
        // 20 (-)" and an empty one gives "DN 40 ()"; both remain selectable.
        QCOMPARE(catalogue.designs(QStringLiteral("Alpha"), QStringLiteral("Eins")),
                 (QStringList{"----", "DN 15 (Durchgang)", "DN 20 (-)", "DN 40 ()", "DN 50 (Durchgang)"}));
        QCOMPARE(catalogue.designs(QStringLiteral("----"), QStringLiteral("Eins")), QStringList{"----"});
        QCOMPARE(catalogue.designs(QStringLiteral("Alpha"), QStringLiteral("----")), QStringList{"----"});
    }

    void valvesAreFoundByTheirDesignEntry_data()
    {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("design");
        QTest::addColumn<int>("row");
        QTest::newRow("straight") << "Alpha" << "Eins" << "DN 15 (Durchgang)" << 1;
        QTest::newRow("design -") << "Alpha" << "Eins" << "DN 20 (-)" << 2;
        QTest::newRow("design empty") << "Alpha" << "Eins" << "DN 40 ()" << 3;
        QTest::newRow("S-JUST without design") << "FlowCon" << "S-JUST" << "" << 9;
        QTest::newRow("other type without design") << "Alpha" << "Eins" << "" << -1;
        QTest::newRow("placeholder") << "----" << "----" << "----" << -1;
        QTest::newRow("case differs") << "alpha" << "Eins" << "DN 15 (Durchgang)" << -1;
        // Header texts written like a valve's entry must not lead to row 0, since callers take any
        // result other than -1 as a valve.
        QTest::newRow("header") << "Hersteller" << "Ventilart" << "Nennweite ((Ausfuehrung))" << -1;
    }
    void valvesAreFoundByTheirDesignEntry()
    {
        QFETCH(QString, manufacturer);
        QFETCH(QString, type);
        QFETCH(QString, design);
        QFETCH(int, row);
        QCOMPARE(catalogueOf(Fixtures).findValve(manufacturer, type, design), row);
    }

    void tablesAreTakenInFileOrder()
    {
        const ValveCatalogue catalogue = catalogueOf(Fixtures);
        // One row of T1 stands inside the rows of T2.
        const ValveCatalogue::KvTable t1 = catalogue.table(QStringLiteral("T1"));
        // The rows of a table are gathered by their id over the whole file, so the stray row still
        // joins T1 in its place in the file.
        QCOMPARE(t1.settings, (QStringList{"1", "2", "3"}));
        QCOMPARE(t1.kvValues, (QStringList{"0,5", "1,0", "1,5"}));
        QVERIFY(t1.correctionFactors.isEmpty());
        // Factors without the line's carriage return.
        QCOMPARE(catalogue.table(QStringLiteral("T2")).correctionFactors, (QStringList{"1,3", "1,1", "1,0"}));
        // A missing Kv value stays in the list as "-". Dropping it would pair the 4,5 with the
        // wrong presetting.
        QCOMPARE(catalogue.table(QStringLiteral("T3")).kvValues, (QStringList{"-", "4,5"}));
        QVERIFY(catalogue.table(QStringLiteral("NOPE")).settings.isEmpty());
        QVERIFY(catalogue.table(QStringLiteral("ID-KV")).settings.isEmpty());
    }

    void missingFilesGiveNoRows()
    {
        QTemporaryDir empty;
        const ValveCatalogue catalogue = catalogueOf(empty.path());
        QVERIFY(!catalogue.isComplete());
        QVERIFY(catalogue.valveRows().isEmpty());
        QCOMPARE(catalogue.manufacturers(), QStringList{"----"});
        QCOMPARE(catalogue.findValve(QStringLiteral("Alpha"), QStringLiteral("Eins")), -1);

        // Short rows read their missing fields as empty.
        ValveCatalogue shortRows;
        // The first row of each list is the header and even that has one field only. {"Alpha"}
        // lacks its type and gives "", while {"Alpha", "Eins"} lacks size and design and gives "
        // ()": an empty size, the blank and empty parentheses.
        shortRows.setRows({{"h"}, {"Alpha"}, {"Alpha", "Eins"}}, {{"h"}, {"T1"}});
        QCOMPARE(shortRows.types(QStringLiteral("Alpha")), (QStringList{"----", "", "Eins"}));
        QCOMPARE(shortRows.designs(QStringLiteral("Alpha"), QStringLiteral("Eins")), (QStringList{"----", " ()"}));
        QCOMPARE(shortRows.table(QStringLiteral("T1")).settings, QStringList{""});
        // isComplete() asks for rows in both lists and not for full rows.
        QVERIFY(shortRows.isComplete());
    }

    void numbersTakeADecimalCommaInAnyLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "0,59" << true << 0.59;
        QTest::newRow("trailing zero") << "280,30" << true << 280.3;
        QTest::newRow("point") << "2.5" << true << 2.5;
        QTest::newRow("whole") << "1386" << true << 1386.0;
        QTest::newRow("white space") << " 4\r" << true << 4.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("missing") << "-" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        // A point together with a comma is refused and not read as a grouped number, so the result
        // is 0 with ok false.
        QTest::newRow("thousands") << "1.000,5" << false << 0.0;
    }
    void numbersTakeADecimalCommaInAnyLocale()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // The default locale belongs to the whole process. It is put back before the comparisons,
        // because a failing QCOMPARE leaves the function at once and later tests would then run in
        // German.
        const QLocale before;
        // German uses the point for grouping, so a reader that followed the default locale would
        // stumble over the "2.5" row.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Starting with the opposite of the expected value makes sure that number() writes the
        // flag in both cases.
        bool parsed = !ok;
        const double number = ValveCatalogue::number(text, &parsed);
        QLocale::setDefault(before);
        QCOMPARE(parsed, ok);
        QCOMPARE(number, value);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestValveCatalogue)
#include "tst_valvecatalogue.moc"
