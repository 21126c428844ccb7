// Installing the shipped database, upgrading older files and merging.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DataBaseController.h"
#include "core/database/DatabaseFileUpgrade.h"
#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/OrderType.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace Tamvorin;
using DatabaseTest::sqlite;
using DatabaseTest::value;

namespace {

// Returns the SHA-256 digest of the whole file, so two equal results mean that no byte changed. A
// file that cannot be opened gives an empty array, which differs from any real 32-byte digest.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Builds a database file in a known state, lets `DataBaseController`, `DatabaseFileUpgrade` or
// `FileHelper` work on it, and inspects the outcome with the separate sqlite3 tool. The cases
// cover older, current, newer, missing, empty, unreadable, damaged and incomplete files. A file is
// either left as it is, merged into the shipped schema or set aside under another name, and the
// slots check which of these happened and that no row was lost unnoticed. `init` gives each run of
// a slot, including each data row, its own folder.
class DatabaseUpgradeTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointer because a `QTemporaryDir` cannot be emptied and reused; `init` replaces it
    // as a whole.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    // Just a path: nothing exists there unless a slot or the upgrade creates it.
    QString m_temp;

    // The files of the database folder other than the installed database.
    QStringList otherFiles() const
    {
        // An empty result means that no temporary file, journal or set-aside copy is left. Hidden
        // files are not listed, since `QDir::Hidden` is not asked for.
        QStringList names = QDir(m_dir->path()).entryList(QDir::Files, QDir::Name);
        names.removeAll(QStringLiteral("Tamvorin.db"));
        return names;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->path() + QStringLiteral("/Tamvorin.db");
        m_temp = m_dir->path() + QStringLiteral("/TamvorinTemp.db");
    }

    // Deletes the folder with its files, also after a failed slot. The controllers are local to
    // the slots and therefore already destroyed.
    void cleanup() { m_dir.reset(); }

    void aVersionFiveFileIsMergedIntoTheShippedSchema()
    {
        QVERIFY(DatabaseTest::createFromScript(m_file, QStringLiteral("database/Tamvorin_v5.sql")));
        // Confirms the starting point; without it, a script that produced a version 6 file would
        // make the upgrade checks meaningless.
        QCOMPARE(DataBaseController::databaseVersion(m_file), 5);
        DataBaseController db;
        QVERIFY(db.installOrUpgradeDatabase(m_file));

        QCOMPARE(DataBaseController::databaseVersion(m_file), 6);
        // The 6 comes first because the old rows are merged into a copy of the shipped database,
        // which already has its own row. With both rows present `databaseVersion` must still
        // report 6.
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT dbVersion FROM appSettings ORDER BY rowid")),
                 QStringList({ QStringLiteral("6"), QStringLiteral("5") }));
        // Every row keeps its key and values; the new column is NULL.
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT orderKey, customerKey, locationKey, orderId, hex(selectedRooms), "
                                               "typeof(selectedInspections) FROM orders")),
                 QStringList({ QStringLiteral("6|3|5|A-2023-17|000000020000000200000003|null"),
                               QStringLiteral("8|7|0|A-2023-18|00000000|null") }));
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT customerKey, customerName, postCode FROM customers")),
                 QStringList({ QStringLiteral("3|Müller Heizung|1067"), QStringLiteral("7|Schmidt|80331") }));
        QCOMPARE(value(m_file, QStringLiteral("SELECT measlocKey || '|' || hex(image1) FROM measlocation")),
                 QStringLiteral("2|FFD8FF"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT contactKey || '|' || measlocKey || '|' || phone FROM contacts")),
                 QStringLiteral("5|2|0160 1"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT inspectionKey || '|' || objectSerial1 || '|' || "
                                              "CAST(objectValues AS TEXT) FROM inspection")),
                 QStringLiteral("4|AB-12|<NCReportData/>"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT measKey || '|' || hex(measDATA1) FROM measurements")),
                 QStringLiteral("9|00FF10"));
        // Now the shipped declarations: text stays text from here on.
        QCOMPARE(value(m_file, QStringLiteral("SELECT type FROM pragma_table_info('customers') WHERE name = 'postCode'")),
                 QStringLiteral("TEXT"));
        QCOMPARE(otherFiles(), QStringList());
        // Every row found a place, so there was no reason to keep the old file.
        QVERIFY(db.setAsideDatabasePath().isEmpty());
    }

    void theUpgradedFileOpensAndReads()
    {
        QVERIFY(DatabaseTest::createFromScript(m_file, QStringLiteral("database/Tamvorin_v5.sql")));
        DataBaseController db;
        QVERIFY(db.openDatabase(m_file)); // opening upgrades as well
        // The caller owns the order that `readOrder` returns.
        std::unique_ptr<OrderType> order(db.readOrder(6, 0));
        QVERIFY(order);
        QCOMPARE(order->selectedRooms(), QList<int>({ 2, 3 }));
        // The column is NULL after the upgrade and has to read as an empty list, not as an error.
        QCOMPARE(order->selectedInspections(), QList<int>());
        OrderType next;
        // The merged orders have the keys 6 and 8, so the next free key is 9.
        QCOMPARE(db.saveOrder(&next, false), 9);
    }

    void aCurrentOrNewerFileIsLeftAlone_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("same version") << 6;
        // A file from a later program version must not be taken back to version 6.
        QTest::newRow("newer version") << 7;
    }

    void aCurrentOrNewerFileIsLeftAlone()
    {
        QFETCH(int, version);
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        bool ok = false;
        // The extra customer makes the file differ from the shipped one, so replacing it with a
        // new copy would be noticed too.
        sqlite(m_file, QStringLiteral("UPDATE appSettings SET dbVersion = %1; "
                                      "INSERT INTO customers (customerKey, customerName) VALUES (1, 'kept')")
                           .arg(version),
               &ok);
        QVERIFY(ok);
        // Taken after the sqlite3 tool has written, so that any later difference comes from the
        // install call.
        const QByteArray before = hashOf(m_file);
        DataBaseController db;
        QVERIFY(db.installOrUpgradeDatabase(m_file));
        QCOMPARE(hashOf(m_file), before);
        QCOMPARE(otherFiles(), QStringList());
    }

    void theShippedVersionIsTheVersionOfACopy()
    {
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        QCOMPARE(DatabaseFileUpgrade::shippedVersion(), DatabaseFileUpgrade::databaseVersion(m_file));
        // The first comparison would still hold if the template changed its version; this one
        // makes such a change deliberate.
        QCOMPARE(DatabaseFileUpgrade::shippedVersion(), 6);
    }

    // The template is copied beside the file only when the file is upgraded:
    // otherwise nothing in the folder is created or removed.
    void onlyAnUpgradeWritesBesideTheFile_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("upgraded");
        QTest::newRow("older") << 5 << true;
        QTest::newRow("same") << 6 << false;
        QTest::newRow("newer") << 7 << false;
    }

    void onlyAnUpgradeWritesBesideTheFile()
    {
        QFETCH(int, version);
        QFETCH(bool, upgraded);
        namespace fs = std::filesystem;
        if (version == 5) {
            QVERIFY(DatabaseTest::createFromScript(m_file, QStringLiteral("database/Tamvorin_v5.sql")));
        } else {
            QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
            bool ok = false;
            sqlite(m_file, QStringLiteral("UPDATE appSettings SET dbVersion = %1").arg(version), &ok);
            QVERIFY(ok);
        }
        const fs::path folder(QFile::encodeName(m_dir->path()).toStdString());
        // Creating or removing an entry updates the folder's modification time, while writing into
        // an existing file does not. Setting it 400 days back (24 * 400 hours) makes any update
        // stand out, however coarse the clock of the file system is.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(folder, old);

        // Called directly rather than through the controller, because the result structure tells
        // whether the file was upgraded and from which version.
        const DatabaseInstallResult result = DatabaseFileUpgrade::installOrUpgrade(m_file);
        QVERIFY(result.usable);
        QCOMPARE(result.upgraded, upgraded);
        QCOMPARE(result.previousVersion, version);
        // Runs before the folder time is compared, so reading the version must not create anything
        // beside the file either.
        QCOMPARE(DatabaseFileUpgrade::databaseVersion(m_file), upgraded ? 6 : version);
        QCOMPARE(fs::last_write_time(folder) != old, upgraded);
        QCOMPARE(otherFiles(), QStringList());
    }

    void aLeftoverTemporaryFileIsNotTrusted()
    {
        QVERIFY(DatabaseTest::createFromScript(m_file, QStringLiteral("database/Tamvorin_v5.sql")));
        // What an interrupted restore could leave: a whole other database.
        QVERIFY(DatabaseTest::copyShippedDatabase(m_temp));
        bool ok = false;
        // The row marks the leftover. If the upgrade used that file as its template, customer 100
        // would turn up beside 3 and 7.
        sqlite(m_temp, QStringLiteral("INSERT INTO customers (customerKey, customerName) VALUES (100, 'ghost')"), &ok);
        QVERIFY(ok);
        DataBaseController db;
        QVERIFY(db.installOrUpgradeDatabase(m_file));
        QCOMPARE(value(m_file, QStringLiteral("SELECT group_concat(customerKey) FROM customers")), QStringLiteral("3,7"));
        QVERIFY(!QFile::exists(m_temp));
    }

    void aMissingOrEmptyFileGetsTheShippedDatabase_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("missing") << false;
        QTest::newRow("empty file") << true;
    }

    void aMissingOrEmptyFileGetsTheShippedDatabase()
    {
        QFETCH(bool, emptyFile);
        if (emptyFile) {
            QFile file(m_file);
            // Opening for writing creates a file of zero bytes. SQLite accepts this as a valid
            // database without tables, so it is not reported as unreadable and needs its own
            // handling.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DataBaseController db;
        QVERIFY(db.openDatabase(m_file));
        // A single 6 shows a plain installation; a merge with an older file would leave that
        // file's version as a second row.
        QCOMPARE(value(m_file, QStringLiteral("SELECT group_concat(dbVersion) FROM appSettings")), QStringLiteral("6"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")),
                 QStringLiteral("7"));
        // Qt resources are read-only and `QFile::copy` passes the permissions on, so an installed
        // database could otherwise refuse every save.
        QVERIFY(QFile::permissions(m_file).testFlag(QFileDevice::WriteOwner));
        QCOMPARE(db.countEntries(QStringLiteral("customers")), 0);
    }

    void anUnreadableFileIsMovedAsideNeverOverwritten()
    {
        QByteArray garbage;
        // Gives 256 * 23 = 5888 bytes, well over SQLite's 100-byte header, and the text does not
        // begin with the SQLite signature.
        for (int i = 0; i < 256; ++i)
            garbage += "not a database at all; ";
        {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        DataBaseController db;
        // The spy has to exist before the file is opened, because the signal is sent during
        // `openDatabase`.
        QSignalSpy setAside(&db, &DataBaseController::databaseSetAside);
        QVERIFY(db.openDatabase(m_file));
        QCOMPARE(setAside.count(), 1);
        const QString kept = db.setAsideDatabasePath();
        // The signal carries the new path first and the reason second, and the path must match
        // what the getter returns afterwards.
        QCOMPARE(setAside.first().first().toString(), kept);
        QCOMPARE(setAside.first().at(1).toString(), QStringLiteral("unreadable"));
        QVERIFY(kept.startsWith(m_dir->path() + QStringLiteral("/Tamvorin_unreadable_")));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
        QCOMPARE(DataBaseController::databaseVersion(m_file), 6);
    }

    // Damaged pages do not stop SQLite from opening a file; the damage shows only
    // when its rows are read or written. Such a file is set aside like an
    // unreadable one, untouched, and the program starts on the shipped database.
    void aFileWithDamagedPagesIsMovedAsideUntouched()
    {
        {
            // Opening the missing file installs the shipped database. The block closes it again
            // before the sqlite3 tool writes to the same file.
            DataBaseController db;
            QVERIFY(db.openDatabase(m_file));
            db.closeDatabase();
        }
        bool ok = false;
        // Inserts 400 customers with 200 filler characters each. That is over 80000 bytes, so the
        // rows spread over many pages of 4096 bytes.
        DatabaseTest::sqlite(m_file,
                             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                            "INSERT INTO customers (customerKey, customerName, lastName) "
                                            "SELECT i, 'customer ' || i, printf('%.200c', 'x') FROM n;"),
                             &ok);
        QVERIFY(ok);
        const int pageSize = DatabaseTest::value(m_file, QStringLiteral("PRAGMA page_size")).toInt();
        const int pages = DatabaseTest::value(m_file, QStringLiteral("PRAGMA page_count")).toInt();
        // With enough pages, the middle of the file lies among the customers' rows. For 30 pages
        // the offset is 15 * 4096 = 61440, far from the schema at the start.
        QVERIFY(pages > 10);
        QByteArray damaged;
        {
            QFile file(m_file);
            // `ReadWrite` keeps the content, whereas `WriteOnly` alone would cut the file to zero
            // bytes.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // A page in the middle of the customers' rows; the schema page stays whole.
            QVERIFY(file.seek(qint64(pages / 2) * pageSize));
            // Exactly one page is overwritten. Its first byte, 0xA5, is not a valid SQLite page
            // type, so reading these rows must fail.
            file.write(QByteArray(pageSize, '\xa5'));
            file.close();
            QVERIFY(file.open(QIODevice::ReadOnly));
            damaged = file.readAll();
        }
        // Shows that the schema can still be read, so the file looks whole to a check that goes no
        // further than the table list.
        QCOMPARE(DatabaseTest::value(m_file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")),
                 QStringLiteral("7"));

        DataBaseController db;
        QSignalSpy setAside(&db, &DataBaseController::databaseSetAside);
        QVERIFY(db.openDatabase(m_file));
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(setAside.first().at(1).toString(), QStringLiteral("unreadable"));
        QFile kept(db.setAsideDatabasePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        // The file now at the original path is a sound new database, not a repaired version of the
        // damaged one.
        QCOMPARE(DatabaseTest::value(m_file, QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        QCOMPARE(db.countEntries(QStringLiteral("customers")), 0);
    }

    // A file of the current version that lacks a table or a column the program
    // writes is brought to the schema by the same merge as an older file.
    void aCurrentFileWithoutATableOrColumnIsCompleted_data()
    {
        QTest::addColumn<QString>("change");
        // Neither change touches `dbVersion`, so a comparison of version numbers alone would pass
        // the file as current.
        QTest::newRow("orders table missing") << "DROP TABLE orders;";
        QTest::newRow("column missing") << "ALTER TABLE customers DROP COLUMN lastName;";
    }
    void aCurrentFileWithoutATableOrColumnIsCompleted()
    {
        QFETCH(QString, change);
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        bool ok = false;
        DatabaseTest::sqlite(m_file, change + QStringLiteral(" INSERT INTO customers (customerKey, customerName) "
                                                             "VALUES (4, 'kept');"),
                             &ok);
        QVERIFY(ok);
        DataBaseController db;
        QVERIFY(db.openDatabase(m_file));
        QVERIFY(db.setAsideDatabasePath().isEmpty());
        QCOMPARE(DatabaseTest::value(m_file, QStringLiteral("SELECT customerName FROM customers WHERE customerKey = 4")),
                 QStringLiteral("kept"));
        auto *customer = new ContactType;
        customer->setContactName(QStringLiteral("new"));
        customer->setLastName(QStringLiteral("last"));
        // Writes to `lastName`, which one data row had removed, and gets key 5 because the kept
        // customer has key 4.
        QCOMPARE(db.saveCustomer(customer, false), 5);
        // `saveCustomer` does not take ownership, so the object is deleted here.
        delete customer;
        auto *order = new OrderType;
        // The `orders` table holds no rows, whether restored or untouched, so the first key is 1.
        QCOMPARE(db.saveOrder(order, false), 1);
        delete order;
    }

    void rowsThatCannotBeCarriedOverKeepTheOldFile()
    {
        QVERIFY(DatabaseTest::createFromScript(m_file, QStringLiteral("database/Tamvorin_v5.sql")));
        bool ok = false;
        // The shipped schema has no `notes` table, so this row has nowhere to go in the merge.
        sqlite(m_file, QStringLiteral("CREATE TABLE notes (noteKey INTEGER PRIMARY KEY, text STRING); "
                                      "INSERT INTO notes VALUES (1, 'call back')"),
               &ok);
        QVERIFY(ok);
        DataBaseController db;
        // The call still succeeds: the merged database is usable, and the row it could not take
        // stays in the old file.
        QVERIFY(db.installOrUpgradeDatabase(m_file));
        QCOMPARE(DataBaseController::databaseVersion(m_file), 6);
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'notes'")),
                 QStringLiteral("0"));
        const QString kept = db.setAsideDatabasePath();
        // The name carries the old version instead of "unreadable", as this file was set aside for
        // its remaining rows and not for damage.
        QVERIFY(kept.startsWith(m_dir->path() + QStringLiteral("/Tamvorin_v5_")));
        QCOMPARE(value(kept, QStringLiteral("SELECT text FROM notes")), QStringLiteral("call back"));
        QCOMPARE(DataBaseController::databaseVersion(kept), 5);
    }

    void aMergeKeepsTheDestinationsRowOfATakenKey()
    {
        const QString source = m_dir->path() + QStringLiteral("/source.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(source));
        QVERIFY(DatabaseTest::copyShippedDatabase(m_file));
        bool ok = false;
        // Key 1 will be taken in the destination and key 2 is free, so one merge shows both
        // outcomes.
        sqlite(source, QStringLiteral("INSERT INTO customers (customerKey, customerName) VALUES (1, 'source'), (2, 'two')"),
               &ok);
        QVERIFY(ok);
        sqlite(m_file, QStringLiteral("INSERT INTO customers (customerKey, customerName) VALUES (1, 'destination')"), &ok);
        QVERIFY(ok);
        DatabaseMergeResult result;
        QVERIFY(DatabaseFileUpgrade::mergeDatabase(source, m_file, &result));
        QCOMPARE(sqlite(m_file, QStringLiteral("SELECT customerKey, customerName FROM customers")),
                 QStringList({ QStringLiteral("1|destination"), QStringLiteral("2|two") }));
        QCOMPARE(result.rowsCopied, 1);
        // Customer 1 is the one row counted. The settings row with version 6 meets an equal one as
        // well but is not reported, otherwise this would be 2.
        QCOMPARE(result.rowsNotCopied, 1);
        QVERIFY(!result.lossless());
        // The equal settings row of the destination wins silently.
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM appSettings")), QStringLiteral("1"));
    }

    void aMergeNeedsBothFiles()
    {
        const QString source = m_dir->path() + QStringLiteral("/source.db");
        QVERIFY(DatabaseTest::copyShippedDatabase(source));
        QVERIFY(!DataBaseController::mergeDatabase(source, m_dir->path() + QStringLiteral("/missing.db")));
        // SQLite creates a missing file when it opens one, so the merge has to refuse before that
        // happens.
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/missing.db")));
        // A folder exists as a path but cannot serve as a database file.
        QVERIFY(!DataBaseController::mergeDatabase(source, m_dir->path()));
        QVERIFY(!DataBaseController::mergeDatabase(m_dir->path() + QStringLiteral("/none.db"), source));
    }

    void theStartUpSetUpInstallsAndKeepsTheDatabase()
    {
        DataBaseController db;
        QVERIFY(FileHelper::initApplicationData(nullptr, &db));
        // This slot works in the program's own database folder and not in `m_dir`, so `init` and
        // `cleanup` do not clear what it writes there.
        const QString installed = FileHelper::databasePath() + QStringLiteral("/Tamvorin.db");
        QCOMPARE(DataBaseController::databaseVersion(installed), 6);
        QCOMPARE(FileHelper::readFile(FileHelper::databasePath() + QStringLiteral("/TamvorinDbImport_Template.csv")),
                 FileHelper::readFile(QStringLiteral(":/core/database/db/TamvorinDbImport_Template.csv")));

        QVERIFY(db.openDatabase(installed));
        ContactType customer;
        // Key 1 shows that the installed database had no customers yet. The new row also makes the
        // file differ from the shipped one for the second start.
        QCOMPARE(db.saveCustomer(&customer, false), 1);
        // Closed before hashing, so that the connection has finished with the file and the digest
        // covers its final content.
        db.closeDatabase();
        const QByteArray before = hashOf(installed);
        // A second start finds version 6 and must leave both the file and its customer as they
        // are.
        QVERIFY(FileHelper::initApplicationData(nullptr, &db));
        QCOMPARE(hashOf(installed), before);
        QVERIFY(!QFile::exists(FileHelper::databasePath() + QStringLiteral("/TamvorinTemp.db")));
    }

    void theVersionOfAnUnreadableOrMissingFileIsZero()
    {
        QCOMPARE(DataBaseController::databaseVersion(m_dir->path() + QStringLiteral("/none.db")), 0);
        // Asking for the version of a missing file must not create it.
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/none.db")));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Long enough to hold a header but without the SQLite signature, so the answer is 0 as for
        // a missing file.
        file.write(QByteArray(2048, 'x'));
        file.close();
        QCOMPARE(DataBaseController::databaseVersion(m_file), 0);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(DatabaseUpgradeTest)
#include "tst_databaseupgrade.moc"
