// The shipped database as the sqlite3 tool shows it: file settings, table
// order, every column with its declared type, NOT NULL, key and link, and
// the single settings row.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include <QTemporaryDir>

using DatabaseTest::sqlite;
using DatabaseTest::value;

// Copies the shipped database once into a temporary folder and compares what the sqlite3 tool
// reports about that copy with literal expectations. Qt Test runs `initTestCase` first, and if it
// fails the remaining slots are skipped, so they may rely on `m_file`. All slots share this one
// copy and merely read it, which makes them independent of their order. A slot that wrote to it
// would change what the later ones see.
class DatabaseSchemaTest : public QObject
{
    Q_OBJECT

private:
    // Removes the folder when the test object is destroyed, so the copy outlives every slot.
    QTemporaryDir m_dir;
    QString m_file;

    // "table|position|column|declared type|not null|primary key"
    static QStringList expectedColumns()
    {
        // Each row holds the table name and up to 16 columns. Shorter rows are filled with null
        // pointers, which end the loop below. `customers` and `measlocation` use all 17 places, so
        // a further column there needs a larger array and the same new bound in the loop.
        const char *const tables[][17] = {
            { "appSettings", "dbVersion INTEGER 1 0" },
            { "customers", "customerKey INTEGER 1 1", "customerName TEXT 0 0", "lastName TEXT 0 0",
              "firstName TEXT 0 0", "street TEXT 0 0", "streetNo TEXT 0 0", "postCode TEXT 0 0", "city TEXT 0 0",
              "phone TEXT 0 0", "mobile TEXT 0 0", "fax TEXT 0 0", "eMail TEXT 0 0", "homepage TEXT 0 0",
              "customerNo TEXT 0 0", "contactNo TEXT 0 0", "imgLogo BLOB 0 0" },
            { "measlocation", "measlocKey INTEGER 1 1", "customerKey INTEGER 0 0", "contactKey INTEGER 0 0",
              "orderKey INTEGER 0 0", "locationObject TEXT 0 0", "measType TEXT 0 0", "building TEXT 0 0",
              "floor TEXT 0 0", "room TEXT 0 0", "apartment TEXT 0 0", "measComment1 TEXT 0 0",
              "measComment2 TEXT 0 0", "measComment3 TEXT 0 0", "image1 BLOB 0 0", "image2 BLOB 0 0",
              "image3 BLOB 0 0" },
            { "contacts", "contactKey INTEGER 1 1", "measlocKey INTEGER 0 0", "customerKey INTEGER 0 0",
              "inspectionKey INTEGER 0 0", "orderKey INTEGER 0 0", "contactName TEXT 0 0", "lastName TEXT 0 0",
              "firstName TEXT 0 0", "street TEXT 0 0", "streetNo TEXT 0 0", "postCode TEXT 0 0", "city TEXT 0 0",
              "phone TEXT 0 0", "eMail TEXT 0 0", "contactNo TEXT 0 0" },
            { "inspection", "inspectionKey INTEGER 1 1", "measlocKey INTEGER 0 0", "customerKey INTEGER 0 0",
              "contactKey INTEGER 0 0", "inspectionType TEXT 0 0", "inspectionDate TEXT 0 0",
              "objectSerial1 TEXT 0 0", "objectSerial2 TEXT 0 0", "objectSerial3 TEXT 0 0", "objectType TEXT 0 0",
              "objectDescr TEXT 0 0", "inspectionValues BLOB 0 0", "objectValues BLOB 0 0" },
            { "measurements", "measKey INTEGER 1 1", "measlocKey INTEGER 0 0", "customerKey INTEGER 0 0",
              "orderKey INTEGER 0 0", "inspectionKey INTEGER 0 0", "measType TEXT 0 0", "measDate TEXT 0 0",
              "measComment TEXT 0 0", "measResult TEXT 0 0", "measDATA1 BLOB 0 0", "measLoggerData BLOB 0 0",
              "measGraphImg1 BLOB 0 0", "measGraphImg2 BLOB 0 0", "measGraphImg3 BLOB 0 0",
              "inspectionImage BLOB 0 0" },
            { "orders", "orderKey INTEGER 1 1", "customerKey INTEGER 0 0", "locationKey INTEGER 0 0",
              "orderId TEXT 0 0", "result TEXT 0 0", "description TEXT 0 0", "date TEXT 0 0",
              "selectedRooms BLOB 0 0", "selectedInspections BLOB 0 0" },
        };
        QStringList rows;
        for (const auto &table : tables) {
            // The bound is checked before the pointer because a full row has no null at its end.
            for (int position = 1; position < 17 && table[position]; ++position) {
                const QStringList parts = QString::fromLatin1(table[position]).split(QLatin1Char(' '));
                // The name sits at index 0, so the first column has index 1 but position 0, as
                // SQLite counts. For example "customerName TEXT 0 0" at index 2 becomes
                // "customers|1|customerName|TEXT|0|0".
                rows.append(QStringLiteral("%1|%2|%3").arg(QLatin1String(table[0])).arg(position - 1).arg(parts.join(QLatin1Char('|'))));
            }
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        m_file = m_dir.path() + QStringLiteral("/Tamvorin.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
    }

    void theFileSettingsAreTheShippedOnes()
    {
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA page_size")), QStringLiteral("4096"));
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA encoding")), QStringLiteral("UTF-8"));
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA auto_vacuum")), QStringLiteral("0"));
        // The schema version is kept in `appSettings.dbVersion`; SQLite's own version field stays
        // at its default.
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA user_version")), QStringLiteral("0"));
        // WAL is the one journal mode recorded in the file itself, so "delete" on a new connection
        // also shows that the file is not in WAL mode.
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        QCOMPARE(value(m_file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    void theTablesComeInTheirOrder()
    {
        // The exact list also rules out AUTOINCREMENT, for which SQLite would add a
        // `sqlite_sequence` table. The automatic index of the UNIQUE column is left out by the
        // type filter.
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")),
                 QStringList({ QStringLiteral("appSettings"), QStringLiteral("customers"),
                               QStringLiteral("measlocation"), QStringLiteral("contacts"),
                               QStringLiteral("inspection"), QStringLiteral("measurements"),
                               QStringLiteral("orders") }));
    }

    void everyColumnIsDeclaredAsExpected()
    {
        const QStringList actual = sqlite(
            m_file, QStringLiteral("SELECT m.name, p.cid, p.name, p.type, p.\"notnull\", p.pk "
                                   "FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                                   "WHERE m.type = 'table' ORDER BY m.rowid, p.cid"));
        const QStringList expected = expectedColumns();
        // Checked first so that `actual.at(i)` cannot run past the end; the loop then stops at the
        // first row that differs.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
    }

    void theLinksNameTheirTables()
    {
        const QStringList actual = sqlite(
            m_file, QStringLiteral("SELECT m.name, f.\"from\", f.\"table\", ifnull(f.\"to\", '-') "
                                   "FROM sqlite_master AS m JOIN pragma_foreign_key_list(m.name) AS f "
                                   "WHERE m.type = 'table' ORDER BY m.rowid, f.\"from\""));
        // Both ways of writing a link are pinned: two of the links to `measlocation` name no
        // column, the third does. `orders.locationKey` refers to `contacts`, whatever its name
        // suggests.
        const QStringList expected = {
            QStringLiteral("measlocation|contactKey|contacts|contactKey"),
            QStringLiteral("measlocation|customerKey|customers|customerKey"),
            QStringLiteral("measlocation|orderKey|orders|orderKey"),
            QStringLiteral("contacts|customerKey|customers|customerKey"),
            QStringLiteral("contacts|inspectionKey|inspection|inspectionKey"),
            QStringLiteral("contacts|measlocKey|measlocation|-"),
            QStringLiteral("contacts|orderKey|orders|orderKey"),
            QStringLiteral("inspection|contactKey|contacts|contactKey"),
            QStringLiteral("inspection|customerKey|customers|customerKey"),
            QStringLiteral("inspection|measlocKey|measlocation|measlocKey"),
            QStringLiteral("measurements|customerKey|customers|customerKey"),
            QStringLiteral("measurements|inspectionKey|inspection|inspectionKey"),
            QStringLiteral("measurements|measlocKey|measlocation|-"),
            QStringLiteral("measurements|orderKey|orders|orderKey"),
            QStringLiteral("orders|customerKey|customers|customerKey"),
            QStringLiteral("orders|locationKey|contacts|contactKey"),
        };
        QCOMPARE(actual, expected);
    }

    void theVersionIsUnique()
    {
        // "1" says the index is unique and "u" that it comes from a UNIQUE constraint; a separate
        // CREATE INDEX would give "c".
        QCOMPARE(value(m_file, QStringLiteral("SELECT \"unique\" || origin FROM pragma_index_list('appSettings')")),
                 QStringLiteral("1u"));
        // SQLite keeps the text of the CREATE statement as it was written, so line breaks and
        // indentation are compared too.
        QCOMPARE(sqlite(m_file, QStringLiteral(".schema appSettings")),
                 QStringList({ QStringLiteral("CREATE TABLE appSettings ("),
                               QStringLiteral("    dbVersion INTEGER NOT NULL UNIQUE"), QStringLiteral(");") }));
    }

    void theOnlyRowIsTheVersion()
    {
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT dbVersion FROM appSettings")), QStringList({ QStringLiteral("6") }));
        // A table name cannot be a bound parameter, so it is put into the statement text.
        for (const char *table : { "customers", "measlocation", "contacts", "inspection", "measurements", "orders" })
            QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))), QStringLiteral("0"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(DatabaseSchemaTest)
#include "tst_databaseschema.moc"
