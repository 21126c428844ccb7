// Backup, restore and CSV import of the application database, driven through
// the interface the page uses, with the imports on their own threads.
#include "TestEnvironment.h"
#include "tests/database/DatabaseTestSupport.h"

#include "libraries/TamvorinUi/dbactions/DataBaseActionsInterface.h"
#include "libraries/TamvorinUi/dbactions/DatabaseFileTransfer.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/database/ReportParameterWriter.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"

#include "FullDiskFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace Tamvorin;
using TamvorinUi::DataBaseActionsInterface;
using TamvorinUi::DatabaseFileTransfer;

namespace {

// Stands in for the report-data holder: remembers what it was given and
// writes it into the object values file, so that a stored inspection shows
// which row's values it took along.
class RecordingParameterWriter : public ReportParameterWriter
{
public:
    // The written text is the prefix "values:" and the cells joined with "|", so a test can
    // recognise a row by how its stored object values begin.
    void setParameterValues(const QStringList &ids, const QStringList &values, int dataKind,
                            const QString &filePath) override
    {
        calls.append({ ids, values });
        kinds.append(dataKind);
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly))
            file.write((QStringLiteral("values:") + values.join(QLatin1Char('|'))).toUtf8());
    }

    // One pair of ids and values for each call, in call order; kinds grows in step, so entry i of
    // both lists comes from the same call.
    QList<QPair<QStringList, QStringList>> calls;
    QList<int> kinds;
};

// Reads the live database file directly and not through the controller, so the checks see what was
// really stored and not what the lists in memory hold.
QString sql(const QString &query)
{
    return DatabaseTest::value(DatabaseFileTransfer::databaseFile(), query);
}

QStringList rows(const QString &file, const QString &query)
{
    return DatabaseTest::sqlite(file, query);
}

// Customer names in the backup file, joined with commas. Comparing this with the same query on the
// live database shows which state a backup has caught.
QString backupCustomers()
{
    return DatabaseTest::value(DatabaseFileTransfer::backupFile(), "SELECT group_concat(customerName) FROM customers");
}

// The interface takes file URLs, as a file dialog gives them, while the tests work with local
// paths.
QString url(const QString &localFile)
{
    return QUrl::fromLocalFile(localFile).toString();
}

} // namespace

// Every test runs against a fresh database: init() removes the files of the test before, opens a
// controller and connects the interface to it, and cleanup() takes this down again. The run
// helpers start an import, wait for its finished signal and return the success flag it carries.
// Results are then compared in the database file, in the controller's lists and in the recorded
// parameter writer calls.
class DatabaseActionsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<DataBaseController> m_db;
    std::unique_ptr<DataBaseActionsInterface> m_actions;
    RecordingParameterWriter m_writer;
    // Header line of the installed template without byte-order mark and line end, read once in
    // initTestCase() and used by writeCsv() for each file.
    QString m_header;

    // A CSV file as spreadsheet programs write it: UTF-8 with byte-order
    // mark, CR LF line ends, the template's header line first.
    QString writeCsv(const QString &name, const QStringList &dataLines, const QString &header = QString())
    {
        const QString path = m_files->path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        QByteArray bytes("\xEF\xBB\xBF");
        // A null header means the template's own one. An empty but non-null string would be
        // written as an empty first line.
        bytes += (header.isNull() ? m_header : header).toUtf8() + "\r\n";
        for (const QString &line : dataLines)
            bytes += line.toUtf8() + "\r\n";
        file.write(bytes);
        return path;
    }

    // One data line: the cells at their template positions, the rest empty.
    static QString line(const QMap<int, QString> &cells)
    {
        // The row has 24 cells, so keys must lie between 0 and 23. With cells 0 and 2 set to
        // "Privat" and "Lindqvist" the line starts "Privat;;Lindqvist" and ends in 21 more
        // semicolons. Nothing is quoted, so a semicolon inside a value would shift the cells after
        // it.
        QStringList row(24);
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            row[it.key()] = it.value();
        return row.join(QLatin1Char(';'));
    }

    // The rows differ in their serial numbers at cells 18 and 22: the first has both, the second
    // only cell 18, the third only cell 22, the fourth none. An import therefore gives four
    // customers but three inspections, the counts many tests below rely on. The umlauts in the
    // third row also exercise the UTF-8 decoding.
    static QStringList fourRows()
    {
        return { line({ { 0, "Heizbau GmbH" }, { 1, "Ida" }, { 2, "Brandt" }, { 3, "Ringstr." }, { 4, "4" },
                        { 5, "12345" }, { 6, "Aachen" }, { 7, "0241 1" }, { 8, "0241 2" }, { 9, "ida@heizbau.example" },
                        { 10, "heizbau.example" }, { 11, "Talweg" }, { 12, "9" }, { 13, "12346" }, { 14, "Eschweiler" },
                        { 15, "Vitola" }, { 18, "B-100" }, { 22, "K-100" }, { 23, "24" } }),
                 line({ { 0, "Kessel & Co" }, { 2, "Arndt" }, { 18, "B-200" } }),
                 line({ { 0, "Wärme AG" }, { 2, "Özdemir" }, { 22, "K-300" } }),
                 line({ { 0, "Privat" }, { 2, "Lindqvist" } }) };
    }

    bool runCsvImport(const QString &path, QList<QVariantList> *progress = nullptr)
    {
        // The spies exist before the import starts, so a signal sent early is not missed.
        QSignalSpy progressSpy(m_actions.get(), &DataBaseActionsInterface::importFromCsvFileProgress);
        QSignalSpy finished(m_actions.get(), &DataBaseActionsInterface::importFromCsvFileFinished);
        m_actions->importDatabaseFromCsv(url(path));
        if (!finished.wait(30000) && finished.isEmpty())
            return false;
        // The progress spy dies with this function, so its recorded arguments are copied out for
        // the caller.
        if (progress)
            *progress = progressSpy;
        return finished.last().at(0).toBool();
    }

    // Takes the URL exactly as given, unlike runCsvImport(), so that tests can also hand over a
    // plain path or an empty string.
    bool runRestore(const QString &fileUrl)
    {
        QSignalSpy finished(m_actions.get(), &DataBaseActionsInterface::importFromDbFileFinished);
        m_actions->importDatabaseFromDbFile(fileUrl);
        // A signal sent during the call is already in the spy, and waiting then would look for a
        // second one until the time runs out. Hence the check comes before the wait.
        if (finished.isEmpty() && !finished.wait(30000))
            return false;
        return finished.last().at(0).toBool();
    }

    // The thread of an import ends a moment after its finished signal.
    void waitForActionThread()
    {
        // The check is repeated while events are processed, so the thread's end can be noticed.
        // Tests that start another import after a finished one call this in between.
        QTRY_VERIFY_WITH_TIMEOUT(!m_actions->hasActionThread(), 30000);
    }

    int saveCustomer(const QString &company, const QString &lastName)
    {
        auto *customer = new ContactType;
        customer->setContactName(company);
        customer->setLastName(lastName);
        // The customer object stays with the caller and is deleted below; only the returned key is
        // of interest to the tests.
        const int key = m_db->saveCustomer(customer, false);
        delete customer;
        return key;
    }

private slots:
    void initTestCase()
    {
        // This has to come first, because it puts the import template in place that the next lines
        // read.
        QVERIFY(FileHelper::initApplicationData(nullptr, nullptr));
        QFile templateFile(DatabaseFileTransfer::importTemplateFile());
        QVERIFY2(templateFile.open(QIODevice::ReadOnly), "the import template is installed at start-up");
        // writeCsv() adds a byte-order mark and a line end of its own, so both are taken off here.
        // Otherwise the mark would stick to the first column name or appear twice.
        m_header = QString::fromUtf8(templateFile.readLine()).remove(QChar(0xFEFF)).trimmed();
        // The same 24 as in line(): a template with another number of columns would make all data
        // lines of these tests wrong, so the run stops here.
        QCOMPARE(m_header.split(QLatin1Char(';')).size(), 24);
    }

    void init()
    {
        m_files = std::make_unique<QTemporaryDir>();
        // Live database, backup and temporary restore file all go. Customer keys then start at 1
        // in each test, and a backup found later can only come from the test itself.
        for (const QString &name : { "Tamvorin.db", "TamvorinBackup.db", "TamvorinTemp.db" })
            QFile::remove(FileHelper::databasePath() + QLatin1Char('/') + name);
        m_db = std::make_unique<DataBaseController>();
        QVERIFY(m_db->openDatabase(DatabaseFileTransfer::databaseFile()));
        m_actions = std::make_unique<DataBaseActionsInterface>();
        // The interface works on the controller and the writer that the fixture owns, so both must
        // outlive it.
        m_actions->setDatabaseController(m_db.get());
        m_actions->setReportDataHolder(&m_writer);
        // The writer is a plain member and lives through all tests, so the calls of the previous
        // test are dropped here.
        m_writer.calls.clear();
        m_writer.kinds.clear();
    }

    void cleanup()
    {
        // The order matters: first the import thread has to end, then the interface goes, then the
        // controller it points to, and last the folder with the files that were being read.
        waitForActionThread();
        m_actions.reset();
        m_db.reset();
        m_files.reset();
    }

    void csvImportStoresCustomersAndInspectionsWithProgress()
    {
        QSignalSpy started(m_actions.get(), &DataBaseActionsInterface::importStarted);
        QSignalSpy reload(m_actions.get(), &DataBaseActionsInterface::reloadData);
        QList<QVariantList> progress;
        QVERIFY(runCsvImport(writeCsv("customers.csv", fourRows()), &progress));
        QCOMPARE(started.count(), 1);
        QCOMPARE(m_actions->lastErrorText(), QString());

        // One signal per row, sent with the share that is done: 0.25, 0.5, 0.75 and 1.0 for four
        // rows.
        QCOMPARE(progress.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(progress.at(i).at(0).toFloat(), float(i + 1) / 4.0f);
            QCOMPARE(progress.at(i).at(1).toString(), QStringLiteral("Dataset %1 of 4 imported").arg(i + 1));
        }
        QCOMPARE(reload.count(), 1);
        // A CSV import sends true with reloadData, a restore sends false; the round trip test
        // below checks the other value.
        QCOMPARE(reload.at(0).at(0).toBool(), true);

        const QString db = DatabaseFileTransfer::databaseFile();
        // The keys 1 to 4 follow the order of the lines in the file. Cells 0 to 10 end up in the
        // customer, and cells the file leaves empty come back as empty columns.
        QCOMPARE(rows(db, "SELECT customerKey, customerName, firstName, lastName, street, streetNo, postCode, city, "
                          "phone, fax, eMail, homepage FROM customers ORDER BY customerKey"),
                 QStringList({ "1|Heizbau GmbH|Ida|Brandt|Ringstr.|4|12345|Aachen|0241 1|0241 2|ida@heizbau.example|"
                               "heizbau.example",
                               "2|Kessel & Co||Arndt||||||||", "3|Wärme AG||Özdemir||||||||",
                               "4|Privat||Lindqvist||||||||" }));
        // Only rows with a serial number bring an inspection, with its contact.
        QCOMPARE(rows(db, "SELECT customerKey, inspectionType, objectSerial1, objectSerial2 FROM inspection "
                          "ORDER BY inspectionKey"),
                 QStringList({ "1|all|B-100|K-100", "2|all|B-200|", "3|all||K-300" }));
        // Cells 11 to 14 are the address of the inspected place. They go into a contact tied to
        // the inspection by its key, not into the customer, whose own address is Ringstr. 4.
        QCOMPARE(rows(db, "SELECT c.street, c.streetNo, c.postCode, c.city FROM contacts c JOIN inspection i "
                          "ON c.inspectionKey = i.inspectionKey WHERE i.objectSerial1 = 'B-100'"),
                 QStringList({ "Talweg|9|12346|Eschweiler" }));
        const QString date = sql("SELECT inspectionDate FROM inspection LIMIT 1");
        QVERIFY2(QDateTime::fromString(date, "dd.MM.yyyy hh:mm").isValid(), qPrintable(date));

        // Each inspection keeps the object values its own row wrote.
        QCOMPARE(m_writer.calls.size(), 4);
        QCOMPARE(m_writer.kinds, QList<int>({ 99, 99, 99, 99 }));
        // The first inspection must still hold the first row's values after three more rows have
        // been written, so they have to be taken over before the next row replaces them.
        QVERIFY(sql("SELECT CAST(objectValues AS TEXT) FROM inspection WHERE objectSerial1 = 'B-100'")
                    .startsWith("values:Heizbau GmbH|Ida|Brandt"));

        // The customers list shows the file's rows.
        QCOMPARE(m_db->customersModel()->rowCount(), 4);
        QVERIFY(QFileInfo::exists(DatabaseFileTransfer::backupFile()));
    }

    // The inspections and contacts an import puts into the lists belong to the
    // lists, so rebuilding the lists frees them instead of leaving them behind.
    void importedInspectionsAndContactsBelongToTheirLists()
    {
        QVERIFY(runCsvImport(writeCsv("customers.csv", fourRows())));
        // Both steps let work left over from the import finish, so that the lists are settled
        // before the parents are checked.
        waitForActionThread();
        QCoreApplication::processEvents();
        for (DataObjectModel *list : { m_db->inspectionsModel(), m_db->contactsModel() }) {
            QCOMPARE(list->rowCount(), 3);
            for (int row = 0; row < list->rowCount(); ++row) {
                // The guarded pointer turns null when its object is destroyed, which a raw pointer
                // could not show.
                QPointer<QObject> object = list->get(row);
                QVERIFY(object);
                QCOMPARE(object->parent(), list);
            }
        }
        QPointer<QObject> first = m_db->inspectionsModel()->get(0);
        DataBaseController::clearModel(m_db->inspectionsModel());
        // No events are processed after clearing, so this also requires that the object is deleted
        // at once and not at some later turn of the event loop.
        QVERIFY(!first);
    }

    void lineEndsAndByteOrderMarkDoNotReachTheValues()
    {
        QVERIFY(runCsvImport(writeCsv("customers.csv", fourRows())));
        const auto &[ids, values] = m_writer.calls.first();
        // A byte-order mark that slipped through would be the first character of this id, and the
        // comparison would fail.
        QCOMPARE(ids.first(), QStringLiteral("CUST_COMPANY_FIELD"));
        // The last column of a CR LF file matches its parameter id and value.
        QCOMPARE(ids.last(), QStringLiteral("BOILER_POWER_FIELD"));
        // Cell 23 is the last one before CR LF. A carriage return left on the line would make this
        // "24" plus an invisible character.
        QCOMPARE(values.last(), QStringLiteral("24"));
        QCOMPARE(sql("SELECT homepage FROM customers WHERE customerKey = 1"), QStringLiteral("heizbau.example"));
    }

    void reimportingTheSameFileAddsNothing()
    {
        const QString file = writeCsv("customers.csv", fourRows());
        QVERIFY(runCsvImport(file));
        // The second import may only start once the thread of the first has gone.
        waitForActionThread();
        QVERIFY(runCsvImport(file));
        QCOMPARE(sql("SELECT count(*) FROM customers"), QStringLiteral("4"));
        // Unchanged keys show that the rows were matched to the stored customers. Deleting them
        // and inserting them again under new keys would also give a count of four, but with other
        // keys.
        QCOMPARE(sql("SELECT group_concat(customerKey) FROM customers"), QStringLiteral("1,2,3,4"));
        QCOMPARE(sql("SELECT count(*) FROM inspection"), QStringLiteral("3"));
        QCOMPARE(m_db->customersModel()->rowCount(), 4);
    }

    void replacedCustomerKeepsItsKeyAndEveryColumnIsRewritten()
    {
        // This customer takes key 1 and is not in the file. It shows that the import leaves others
        // alone and that the replaced customer keeps key 2 rather than getting the first one.
        QCOMPARE(saveCustomer("Other", "Person"), 1);
        auto *stored = new ContactType;
        stored->setContactName("Kessel & Co");
        stored->setLastName("Arndt");
        stored->setPhone("030 555");
        stored->setMobile("0170 1");
        stored->setCompanyNo("K-7");
        stored->setContactNo("C-9");
        QCOMPARE(m_db->saveCustomer(stored, false), 2);
        delete stored;

        // Company and last name equal the stored customer's. The city is new, and phone, mobile
        // and both numbers are not given, so their old values must be gone afterwards.
        const QString row = line({ { 0, "Kessel & Co" }, { 2, "Arndt" }, { 6, "Bonn" } });
        QVERIFY(runCsvImport(writeCsv("customers.csv", { row })));
        // IFNULL makes null and empty look alike, as the test only asks that the old values are
        // gone.
        QCOMPARE(rows(DatabaseFileTransfer::databaseFile(),
                      "SELECT customerKey, customerName, lastName, city, IFNULL(phone, ''), IFNULL(mobile, ''), "
                      "IFNULL(customerNo, ''), IFNULL(contactNo, '') FROM customers ORDER BY customerKey"),
                 QStringList({ "1|Other|Person|||||", "2|Kessel & Co|Arndt|Bonn||||" }));
    }

    void headerOnlyFileFailsAfterWritingTheBackup()
    {
        QCOMPARE(saveCustomer("Before", "Import"), 1);
        QSignalSpy progress(m_actions.get(), &DataBaseActionsInterface::importFromCsvFileProgress);
        // The file has the header line but no data line, which counts as a failure and not as an
        // import of zero rows.
        QVERIFY(!runCsvImport(writeCsv("empty.csv", {})));
        QVERIFY(!m_actions->lastErrorText().isEmpty());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers"), QStringLiteral("Before"));
        // init() removed any older backup, so this one was written by the failed import, before it
        // gave up.
        QCOMPARE(backupCustomers(), QStringLiteral("Before"));
    }

    void failedRowRollsTheWholeImportBackAndTheListsFollow()
    {
        QCOMPARE(saveCustomer("Before", "Import"), 1);
        // Fills the list with the one stored customer, so that there is a known state it must
        // return to.
        m_db->loadCustomers(m_db->customersModel(), true);
        // The database refuses the third customer of the file.
        bool ok = false;
        // The trigger lets the first two rows through and aborts on the third. By then customers
        // and inspections of this import have already been inserted, so a rollback has something
        // to undo.
        DatabaseTest::sqlite(DatabaseFileTransfer::databaseFile(),
                             "CREATE TRIGGER refuse BEFORE INSERT ON customers WHEN NEW.customerName = 'Wärme AG' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;", &ok);
        QVERIFY(ok);

        QSignalSpy reload(m_actions.get(), &DataBaseActionsInterface::reloadData);
        QVERIFY(!runCsvImport(writeCsv("customers.csv", fourRows())));
        // The message counts rows from 1, as the progress text does.
        QVERIFY2(m_actions->lastErrorText().contains("Dataset 3"), qPrintable(m_actions->lastErrorText()));
        QCOMPARE(reload.count(), 0);

        const QString db = DatabaseFileTransfer::databaseFile();
        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers"), QStringLiteral("Before"));
        QCOMPARE(sql("SELECT count(*) FROM inspection"), QStringLiteral("0"));
        QCOMPARE(sql("SELECT count(*) FROM contacts"), QStringLiteral("0"));
        QCOMPARE(m_db->customersModel()->rowCount(), 1);
        // The lists may still be in preparation after the failure, so their counts are read only
        // when that is over.
        QTRY_VERIFY(!m_db->isPreparing());
        QCOMPARE(m_db->inspectionsModel()->rowCount(), 0);
        QCOMPARE(m_db->contactsModel()->rowCount(), 0);

        // The next customer takes the next free key.
        QCOMPARE(saveCustomer("After", "Import"), 2);
        QCOMPARE(sql("SELECT count(*) FROM customers"), QStringLiteral("2"));
    }

    void csvFieldsAreStoredAsTextNotRunAsSql()
    {
        // The quote in this text would end an SQL string literal if the cell were pasted into a
        // statement. Stored unchanged, it shows that the cell was handled as a value.
        const QString hostile = QStringLiteral("x'), (99, 'y') DROP TABLE customers --");
        // The double quotes around the last name are part of the expected result as well: the
        // import does not strip them from a cell.
        const QString row = line({ { 0, hostile }, { 2, "\"Robert'\"" }, { 18, "1' OR '1'='1" } });
        QVERIFY(runCsvImport(writeCsv("hostile.csv", { row })));
        QCOMPARE(sql("SELECT customerName FROM customers"), hostile);
        QCOMPARE(sql("SELECT lastName FROM customers"), QStringLiteral("\"Robert'\""));
        QCOMPARE(sql("SELECT objectSerial1 FROM inspection"), QStringLiteral("1' OR '1'='1"));
    }

    void backupExportAndRestoreRoundTrip()
    {
        QCOMPARE(saveCustomer("Alpha", "A"), 1);
        QCOMPARE(saveCustomer("Beta", "B"), 2);
        const QString exported = m_files->path() + "/exported.db";
        QSignalSpy exportFinished(m_actions.get(), &DataBaseActionsInterface::exportAsDbFileFinished);
        m_actions->exportDatabaseAsDbFile(url(exported));
        // The spy is read without waiting, so the export has to send its signal before the call
        // returns, unlike the imports with their threads.
        QCOMPARE(exportFinished.count(), 1);
        QVERIFY(exportFinished.at(0).at(0).toBool());

        // Gamma is added after the export, so it tells the exported state from the one just before
        // the restore.
        QCOMPARE(saveCustomer("Gamma", "C"), 3);
        m_db->loadCustomers(m_db->customersModel(), true);
        QSignalSpy reload(m_actions.get(), &DataBaseActionsInterface::reloadData);
        QVERIFY(runRestore(url(exported)));
        QCOMPARE(m_actions->lastErrorText(), QString());
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.at(0).at(0).toBool(), false);
        // The restore replaces the database file, and the controller has to be open again on the
        // new one afterwards.
        QVERIFY(m_db->isOpen());

        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers"), QStringLiteral("Alpha,Beta"));
        // The backup holds the database as it was before the restore.
        QCOMPARE(backupCustomers(), QStringLiteral("Alpha,Beta,Gamma"));
        // The temporary copy made on the way must not stay behind after a success; the refused
        // restores below check the same for failures.
        QVERIFY(!QFileInfo::exists(DatabaseFileTransfer::restoreTempFile()));
        QCOMPARE(m_db->customersModel()->rowCount(), 2);

        // Restoring the backup itself brings the state before the restore back.
        waitForActionThread();
        // Here the source is the very file that a restore overwrites with the current state. Its
        // contents must be taken over before that happens. Afterwards the two have changed places:
        // live holds Alpha, Beta and Gamma, the backup Alpha and Beta.
        QVERIFY(runRestore(url(DatabaseFileTransfer::backupFile())));
        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers"), QStringLiteral("Alpha,Beta,Gamma"));
        QCOMPARE(backupCustomers(), QStringLiteral("Alpha,Beta"));
    }

    void restoredFileWithMoreRowsGivesNewCustomersFreeKeys()
    {
        QCOMPARE(saveCustomer("Alpha", "A"), 1);
        const QString other = m_files->path() + "/other.db";
        QVERIFY(DatabaseTest::copyShippedDatabase(other));
        bool ok = false;
        // The keys have a gap between 3 and 7. The next customer must get 8, one above the
        // highest, and neither a key from the gap nor 2, which would follow from the database
        // before the restore.
        DatabaseTest::sqlite(other, "INSERT INTO customers (customerKey, customerName, lastName) VALUES "
                                    "(1, 'R1', 'x'), (2, 'R2', 'x'), (3, 'R3', 'x'), (7, 'R7', 'x')", &ok);
        QVERIFY(ok);

        QVERIFY(runRestore(url(other)));
        QCOMPARE(saveCustomer("New", "N"), 8);
        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers ORDER BY customerKey"),
                 QStringLiteral("R1,R2,R3,R7,New"));
    }

    void restoreAcceptsAnOlderSchemaAndUpgradesIt()
    {
        const QString old = m_files->path() + "/v5.db";
        QVERIFY(DatabaseTest::createFromScript(old, "database/Tamvorin_v5.sql"));
        QVERIFY(runRestore(url(old)));
        // The script builds a version 5 database, and the live file must report version 6 after
        // the restore.
        QCOMPARE(DataBaseController::databaseVersion(DatabaseFileTransfer::databaseFile()), 6);
    }

    // The cases go from a file that is no database, over databases with a part missing, to paths
    // that lead nowhere. In each of them the same outcome is expected.
    void restoreRefusesWhatIsNotADatabaseOfThisProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("database of another program") << "foreign";
        QTest::newRow("version row missing") << "noversion";
        QTest::newRow("current version without the orders table") << "noorders";
        QTest::newRow("current version without a column") << "nocolumn";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("path that is no file URL") << "plainpath";
        QTest::newRow("empty path") << "empty";
    }

    void restoreRefusesWhatIsNotADatabaseOfThisProgram()
    {
        QFETCH(QString, kind);
        QCOMPARE(saveCustomer("Kept", "K"), 1);
        const QString file = m_files->path() + "/candidate.db";
        QString fileUrl = url(file);
        // Stays true for the kinds that run no SQL, so the check after the branches only stops the
        // test when preparing a candidate has failed.
        bool ok = true;
        if (kind == "text") {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("customerKey;customerName\n1;Nobody\n");
        } else if (kind == "foreign") {
            // The table has a familiar name but other columns, so finding a customers table is not
            // enough to accept the file.
            DatabaseTest::sqlite(file, "CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT);", &ok);
        } else if (kind == "noversion") {
            QVERIFY(DatabaseTest::copyShippedDatabase(file));
            DatabaseTest::sqlite(file, "DELETE FROM appSettings;", &ok);
        } else if (kind == "noorders") {
            QVERIFY(DatabaseTest::copyShippedDatabase(file));
            DatabaseTest::sqlite(file, "DROP TABLE orders;", &ok);
        } else if (kind == "nocolumn") {
            QVERIFY(DatabaseTest::copyShippedDatabase(file));
            DatabaseTest::sqlite(file, "ALTER TABLE customers DROP COLUMN lastName;", &ok);
        } else if (kind == "plainpath") {
            QVERIFY(DatabaseTest::copyShippedDatabase(file));
            // The file itself is a proper database here; only the missing file scheme makes the
            // restore refuse it.
            fileUrl = file;
        } else if (kind == "empty") {
            fileUrl.clear();
        }
        QVERIFY(ok);

        QSignalSpy reload(m_actions.get(), &DataBaseActionsInterface::reloadData);
        // A refusal must leave no trace: an error text is set, no reload is announced, the
        // controller stays open, the stored customer is still there and no temporary file remains.
        QVERIFY(!runRestore(fileUrl));
        QVERIFY(!m_actions->lastErrorText().isEmpty());
        QCOMPARE(reload.count(), 0);
        QVERIFY(m_db->isOpen());
        QCOMPARE(sql("SELECT group_concat(customerName) FROM customers"), QStringLiteral("Kept"));
        QVERIFY(!QFileInfo::exists(DatabaseFileTransfer::restoreTempFile()));
        // The database is still usable.
        QCOMPARE(saveCustomer("Next", "N"), 2);
    }

    void templateExportWritesTheInstalledTemplate()
    {
        const QString target = m_files->path() + "/template.csv";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The target already exists with other contents, so the export has to replace it and not
        // stop at or append to it.
        old.write("stale");
        old.close();
        QSignalSpy finished(m_actions.get(), &DataBaseActionsInterface::exportCsvTemplateFileFinished);
        m_actions->exportCsvTemplateFile(url(target));
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(FileHelper::readFile(target), FileHelper::readFile(DatabaseFileTransfer::importTemplateFile()));
        // Equal contents do not show whether the copy can be edited, so the owner's right to write
        // is checked separately.
        QVERIFY(QFile::permissions(target).testFlag(QFile::WriteOwner));
    }

    void exportsWithoutTargetFail_data()
    {
        // True runs the database export and false the template export through the same test body.
        QTest::addColumn<bool>("database");
        QTest::newRow("database") << true;
        QTest::newRow("template") << false;
    }

    // The export failed without saying why; a full disk is named.
    void exportToAFullDiskSaysTheDiskIsFull()
    {
        FullDiskFolder disk;
        // Without the right to mount, the test is skipped and not failed, as the condition cannot
        // be set up.
        if (!disk.isMounted())
            QSKIP("A small file system of its own needs the right to mount one.");
        QCOMPARE(saveCustomer("Alpha", "A"), 1);
        QVERIFY(disk.fill());
        const QString exported = disk.filePath("exported.db");
        QSignalSpy exportFinished(m_actions.get(), &DataBaseActionsInterface::exportAsDbFileFinished);
        m_actions->exportDatabaseAsDbFile(url(exported));
        QCOMPARE(exportFinished.count(), 1);
        QVERIFY(!exportFinished.at(0).at(0).toBool());
        QVERIFY2(m_actions->lastErrorText().contains("the disk is full"), qPrintable(m_actions->lastErrorText()));
        // An export that broke off must not leave a partial file that could be taken for a usable
        // copy.
        QVERIFY(!QFile::exists(exported));
    }

    void exportsWithoutTargetFail()
    {
        QFETCH(bool, database);
        QSignalSpy dbFinished(m_actions.get(), &DataBaseActionsInterface::exportAsDbFileFinished);
        QSignalSpy csvFinished(m_actions.get(), &DataBaseActionsInterface::exportCsvTemplateFileFinished);
        if (database)
            m_actions->exportDatabaseAsDbFile(QString());
        else
            m_actions->exportCsvTemplateFile(QString());
        // Picks the spy of the export that was started. The other one is checked at the end, since
        // a failure must be reported only through the signal that belongs to it.
        QSignalSpy &finished = database ? dbFinished : csvFinished;
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!m_actions->lastErrorText().isEmpty());
        QCOMPARE((database ? csvFinished : dbFinished).count(), 0);
    }

    void secondImportWhileOneRunsIsRefused()
    {
        QSignalSpy finished(m_actions.get(), &DataBaseActionsInterface::importFromCsvFileFinished);
        const QString file = writeCsv("customers.csv", fourRows());
        m_actions->importDatabaseFromCsv(url(file));
        // No events have been processed since the start, so the first import still counts as
        // running when the second call comes.
        QVERIFY(m_actions->isImportRunning());
        m_actions->importDatabaseFromCsv(url(file));
        // This immediate signal is the refusal of the second call. The result of the first import
        // arrives while the line below processes events, so entry 0 is false and entry 1 is true.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 30000);
        QCOMPARE(finished.at(1).at(0).toBool(), true);
        QCOMPARE(sql("SELECT count(*) FROM customers"), QStringLiteral("4"));
    }

    void fileUrlsBecomeLocalFiles_data()
    {
        QTest::addColumn<QString>("fileUrl");
        QTest::addColumn<QString>("local");
        QTest::newRow("unix") << "file:///home/tech/a.db" << "/home/tech/a.db";
        QTest::newRow("escaped") << "file:///home/tech/my%20db.db" << "/home/tech/my db.db";
        // Taking off the scheme leaves "/file/sdcard/a.db"; the extra "/file" in front has to go
        // as well.
        QTest::newRow("storage card") << "file:///file/sdcard/a.db" << "/sdcard/a.db";
        // Without the file scheme the result is empty and not the path itself.
        QTest::newRow("plain path") << "/home/tech/a.db" << "";
        QTest::newRow("empty") << "" << "";
    }

    void fileUrlsBecomeLocalFiles()
    {
        QFETCH(QString, fileUrl);
        QFETCH(QString, local);
        QCOMPARE(DatabaseFileTransfer::localFileOf(fileUrl), local);
    }
};

// The test class with its Q_OBJECT is declared in a source file, so the moc output has to be
// included after it for the program to link.
TAMVORIN_TEST_GUILESS_MAIN(DatabaseActionsTest)
#include "tst_databaseactions.moc"
