// The customer-database controller on a memory card in a temporary folder:
// the database found and read, entries added, changed and deleted (also
// through a search), refused texts and failed writes undone and told, a new
// database of 990 rows, and the export of marked customers by the tag
// configuration with a backup of the database it replaces.
#include "TestEnvironment.h"

#include "applets/settings/customerdb/CustomerDbSkarvethAppletController.h"

#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

using namespace TamvorinUi;

namespace {

// Reads a card file as Latin-1, the code page the Applet gives the controller, and splits it at
// line feeds. The line feed that ends the file leaves one empty piece, which is dropped, so 990
// stored rows give 990 lines. A file that cannot be opened gives an empty list, so check the size
// or compare the whole list before taking elements out.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Eight values, the number the controller accepts, with only the first two filled. On the card
// they become eight columns with seven separators: "alpha" gives "alpha;tag;;;;;;".
QStringList entry(const QString &name, const QString &tag = QStringLiteral("tag"))
{
    return { name, tag, QString(), QString(), QString(), QString(), QString(), QString() };
}

// The controller shown on a card with a "MEMORY" folder (or without one).
struct Applet
{
    // The order matters: the folder has to exist and the drive lister has to be set before the
    // poll, because the poll is what leads the controller to the database. The lambda keeps the
    // address of this object, which stays valid because the declared destructor and the unique_ptr
    // leave Applet neither movable nor copyable.
    explicit Applet(bool withMemory = true)
    {
        if (withMemory)
            QDir().mkpath(memory());
        controller = std::make_unique<CustomerDbSkarvethAppletController>();
        controller->deviceMemory()->setCodecName(QByteArrayLiteral("ISO-8859-1"));
        // The temporary folder is reported as the only drive, so the real drives of the machine
        // play no part in the test.
        controller->parser()->setDriveLister([this]() { return QStringList{ drive.path() + QLatin1Char('/') }; });
        controller->setIsVisible(true);
        // Polled by hand, so the drive is already known when the constructor returns;
        // driveWithoutMemoryGetsNothingUntilNewDatabase reads the path straight afterwards.
        controller->parser()->storageDetection()->pollStorage();
    }
    ~Applet() { controller->setIsVisible(false); }

    QString memory() const { return drive.path() + QStringLiteral("/MEMORY"); }
    QString database() const { return memory() + QStringLiteral("/DATABASE.CSV"); }
    // -1 means that the controller has no entry list at all, which keeps that state apart from a
    // database without entries, which gives 0.
    int count() const { return controller->deviceDatabaseEntryList() ? controller->deviceDatabaseEntryList()->count() : -1; }
    // The names in the order of the view, sorted and cut down by the current filter string. A test
    // that has set a filter must clear it before it expects all names again.
    QStringList names() const
    {
        QStringList names;
        auto *view = controller->filteredDeviceDatabaseEntryList();
        for (int row = 0; row < view->count(); ++row)
            names << qobject_cast<Tamvorin::DeviceDatabaseEntryValue *>(view->get(row))->entryName();
        return names;
    }

    // Declared before the controller, so it is destroyed after it: the folder is still there while
    // the controller goes.
    QTemporaryDir drive;
    std::unique_ptr<CustomerDbSkarvethAppletController> controller;
};

// The parent owns the contact. The last name is derived from the name, "Anna" giving "Anna last",
// so the two columns can be told apart in an exported line. The mobile number is not among the
// eight default columns and shows up only when a configuration asks for its index.
Tamvorin::ContactType *customer(QObject *parent, const QString &name, const QString &mobile, bool marked)
{
    auto *contact = new Tamvorin::ContactType(parent);
    contact->setContactName(name);
    contact->setLastName(name + QStringLiteral(" last"));
    contact->setFirstName(QStringLiteral("First"));
    contact->setStreet(QStringLiteral("Street"));
    contact->setStreetNo(QStringLiteral("1"));
    contact->setPostCode(QStringLiteral("12345"));
    contact->setCity(QStringLiteral("Town"));
    contact->setPhone(QStringLiteral("0123"));
    contact->setMobile(mobile);
    contact->setItemChecked(marked);
    return contact;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name and the ending _data. The tests share the stored settings, so
// a test that changes the tag configuration puts the default back at its end.
class TestCustomerDbAppletController : public QObject
{
    Q_OBJECT
private slots:
    // Creating the controller is enough to store the configuration; no setter is called before the
    // settings are read. This needs settings that hold no other configuration yet.
    void firstStartStoresTheDefaultTagConfiguration()
    {
        CustomerDbSkarvethAppletController controller;
        QSettings settings;
        settings.beginGroup(QStringLiteral("CustomerDbSkarvethAppletController"));
        QList<int> stored;
        // QSettings may hand numbers back as strings, depending on its storage format, so each
        // value is converted before the lists are compared.
        for (const QVariant &value : settings.value(QStringLiteral("SelectedTagConfiguration")).toList())
            stored.append(value.toInt());
        QCOMPARE(stored, (QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7 }));
        // 13 differs from the default 0 at this position, so the second controller can only have
        // it from the settings.
        controller.setTagConfigurationElement(0, 13);
        CustomerDbSkarvethAppletController second;
        QCOMPARE(second.selectedTagConfiguration().first(), 13);
        second.setSelectedTagConfiguration(CustomerDbSkarvethAppletController::defaultTagConfiguration());
    }

    // The fixture arrives after the controller has already looked at the card, so it is hidden and
    // shown again to make it read the new file.
    void storageRootGivesTheMemoryFolderAndItsDatabase()
    {
        Applet applet;
        // QFile::copy never overwrites, so this line also checks that showing the controller did
        // not create a database by itself.
        QVERIFY(QFile::copy(TamvorinTest::fixturePath(QStringLiteral("device/memory/customerdb/DATABASE.CSV")),
                            applet.database()));
        applet.controller->setIsVisible(false);
        // Hiding forgets the path. Without this check the path found below could be left over from
        // the first showing.
        QVERIFY(applet.controller->deviceCustomerDbPath().isEmpty());
        applet.controller->setIsVisible(true);
        applet.controller->parser()->storageDetection()->pollStorage();
        QCOMPARE(applet.controller->deviceCustomerDbPath(), applet.drive.path() + QStringLiteral("/MEMORY"));
        QCOMPARE(applet.count(), 3);
    }

    // The view sorts without regard to case, while the file keeps the order in which entries were
    // added. Rows passed to the controller are view rows and have to be mapped to list rows.
    void entriesAreAddedChangedAndDeletedThroughTheSortedView()
    {
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Zeta"))));
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("alpha"))));
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Miller"))));
        QCOMPARE(applet.names(), (QStringList{ QStringLiteral("alpha"), QStringLiteral("Miller"), QStringLiteral("Zeta") }));

        // After a search, view row 0 is "Zeta", list row 0.
        applet.controller->filteredDeviceDatabaseEntryList()->setFilterString(QStringLiteral("zet"));
        QCOMPARE(applet.names(), QStringList{ QStringLiteral("Zeta") });
        QVERIFY(applet.controller->updateCurrentCustomerDbEntry(0, entry(QStringLiteral("Zora"), QStringLiteral("new"))));
        // "Zora" does not match "zet", so the filter has to go before the changed entry can be
        // seen among the others.
        applet.controller->filteredDeviceDatabaseEntryList()->setFilterString(QString());
        QCOMPARE(applet.names(), (QStringList{ QStringLiteral("alpha"), QStringLiteral("Miller"), QStringLiteral("Zora") }));
        QCOMPARE(fileLines(applet.database()).first(), QStringLiteral("Zora;new;;;;;;"));

        // Under this filter "Miller" is view row 0 but list row 2. A row used without mapping
        // would delete "Zora" instead. The capitals show that the search ignores case too.
        applet.controller->filteredDeviceDatabaseEntryList()->setFilterString(QStringLiteral("MILL"));
        QVERIFY(applet.controller->deleteCurrentCustomerDbEntry(0));
        applet.controller->filteredDeviceDatabaseEntryList()->setFilterString(QString());
        QCOMPARE(applet.names(), (QStringList{ QStringLiteral("alpha"), QStringLiteral("Zora") }));
        const QStringList lines = fileLines(applet.database());
        // Deleting keeps the file at 990 rows: the entries behind the deleted one move up and
        // empty rows fill the rest.
        QCOMPARE(lines.size(), 990);
        QCOMPARE(lines.mid(0, 2), (QStringList{ QStringLiteral("Zora;new;;;;;;"), QStringLiteral("alpha;tag;;;;;;") }));
        QCOMPARE(lines.at(2), QStringLiteral(";;;;;;;"));
    }

    // Each data row has a single thing wrong. The first two pass eight proper fields with a row
    // that a list of one entry does not have; the last two name the existing row 0 with one field
    // too few or too many.
    void requestsOutsideTheListChangeNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fields");
        QTest::newRow("negative row") << -1 << 8;
        QTest::newRow("row past the end") << 5 << 8;
        QTest::newRow("seven fields") << 0 << 7;
        QTest::newRow("nine fields") << 0 << 9;
    }
    void requestsOutsideTheListChangeNothing()
    {
        QFETCH(int, row);
        QFETCH(int, fields);
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Miller"))));
        QStringList values = entry(QStringLiteral("Other"));
        while (values.size() < fields)
            values << QString();
        while (values.size() > fields)
            values.removeLast();
        QVERIFY(!applet.controller->updateCurrentCustomerDbEntry(row, values));
        // Adding takes no row, so it can only be refused for the number of fields.
        if (fields != 8)
            QVERIFY(!applet.controller->addNewCustomerDbEntry(values));
        // Deleting takes no fields, and row 0 is valid: calling it there would succeed and remove
        // "Miller".
        if (row != 0)
            QVERIFY(!applet.controller->deleteCurrentCustomerDbEntry(row));
        QCOMPARE(applet.names(), QStringList{ QStringLiteral("Miller") });
    }

    // The separator and both line break characters would break one record into more columns or
    // lines. The last text consists of two characters that ISO-8859-1 cannot express.
    void textTheCardCannotHoldIsRefusedAndUndone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("separator") << QStringLiteral("a;b");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        QTest::newRow("carriage return") << QStringLiteral("a\rb");
        QTest::newRow("outside the code page") << QStringLiteral("\u65e5\u672c");
    }
    // The text is tried once as the tag of a new entry and once as the name of an existing one, so
    // both ways into the list are covered. Each refusal reports one error and leaves both the list
    // in memory and the file as they were.
    void textTheCardCannotHoldIsRefusedAndUndone()
    {
        QFETCH(QString, text);
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Miller"))));
        const QStringList before = fileLines(applet.database());
        QSignalSpy errors(applet.controller.get(), &CustomerDbSkarvethAppletController::errorOccured);

        QVERIFY(!applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("New"), text)));
        QVERIFY(!applet.controller->updateCurrentCustomerDbEntry(0, entry(text)));
        QCOMPARE(errors.count(), 2);
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        QCOMPARE(applet.names(), QStringList{ QStringLiteral("Miller") });
        QCOMPARE(fileLines(applet.database()), before);
    }

    void failedWriteIsToldAndTheCardKeepsItsFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("database cannot be replaced") << false;
        QTest::newRow("read-only card") << true;
    }
    // The list in memory has to follow the card: when the write fails, the added entry is taken
    // out again and the deleted one comes back, so "Miller" is still the only name.
    void failedWriteIsToldAndTheCardKeepsItsFile()
    {
        QFETCH(bool, readOnlyFolder);
        // Permission bits do not stop root, so the write would succeed and the test would fail for
        // no reason in the controller.
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Miller"))));
        const QStringList before = fileLines(applet.database());
        QString blocker;
        if (readOnlyFolder) {
            // Without the write bit no file can be created or renamed in the folder, while the
            // files in it can still be read.
            QVERIFY(QFile::setPermissions(applet.memory(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // The new file cannot take the place of the database: a folder of its
            // own name sits where the temporary file would be renamed to.
            QVERIFY(QFile::rename(applet.database(), applet.memory() + QStringLiteral("/kept.csv")));
            // The real database was moved aside first, so its content can still be compared after
            // the failed writes.
            QVERIFY(QDir().mkdir(applet.database()));
            blocker = applet.database();
        }
        QSignalSpy errors(applet.controller.get(), &CustomerDbSkarvethAppletController::errorOccured);
        QVERIFY(!applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("New"))));
        QVERIFY(!applet.controller->deleteCurrentCustomerDbEntry(0));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(applet.names(), QStringList{ QStringLiteral("Miller") });
        if (readOnlyFolder) {
            // The write bit comes back before the compare, because a failing QCOMPARE leaves the
            // function at once and the temporary folder could then not be cleared away.
            QFile::setPermissions(applet.memory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(fileLines(applet.database()), before);
        } else {
            QVERIFY(QFileInfo(blocker).isDir());
            QCOMPARE(fileLines(applet.memory() + QStringLiteral("/kept.csv")), before);
        }
    }

    // The path names the folder the database would have, even though the folder does not exist.
    // Only createNewDatabase makes it; adding and exporting report an error each and leave the
    // drive empty.
    void driveWithoutMemoryGetsNothingUntilNewDatabase()
    {
        Applet applet(false);
        QCOMPARE(applet.controller->deviceCustomerDbPath(), applet.memory());
        QVERIFY(!applet.controller->databaseFolderExists());
        QCOMPARE(applet.count(), 0);
        QSignalSpy errors(applet.controller.get(), &CustomerDbSkarvethAppletController::errorOccured);
        QVERIFY(!applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Miller"))));
        // -1 stands for a failed export, while 0 is the valid result of an export in which no
        // customer could be written.
        QCOMPARE(applet.controller->exportSelectedCustomerToDeviceDb(), -1);
        QCOMPARE(errors.count(), 2);
        QVERIFY(QDir(applet.drive.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->databaseFolderExists());
        const QStringList lines = fileLines(applet.database());
        QCOMPARE(lines.size(), 990);
        // Empty rows are written as seven separators and are not counted as entries, hence 990
        // lines but a count of 0.
        QCOMPARE(lines.count(QStringLiteral(";;;;;;;")), 990);
        QCOMPARE(applet.count(), 0);
    }

    // The position in a configuration is the column of the file, the number there is the index of
    // the customer value that fills it. With 11 at position 1 the second column takes the mobile
    // number, so "Anna last" becomes "0170 1".
    void markedCustomersAreExportedByTheTagConfiguration_data()
    {
        QTest::addColumn<QList<int>>("configuration");
        QTest::addColumn<QStringList>("firstLines");
        QTest::addColumn<int>("skipped");
        QTest::newRow("default") << QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7 }
                                 << QStringList{ QStringLiteral("Anna;Anna last;First;Street;1;12345;Town;0123"),
                                                 QStringLiteral("Carl;Carl last;First;Street;1;12345;Town;0123") }
                                 << 0;
        QTest::newRow("mobile as sub tag") << QList<int>{ 0, 11, 2, 3, 4, 5, 6, 7 }
                                           << QStringList{ QStringLiteral("Anna;0170 1;First;Street;1;12345;Town;0123"),
                                                           QStringLiteral("Carl;0170 3;First;Street;1;12345;Town;0123") }
                                           << 0;
        // Both marked customers are skipped, since column 1 has no value to take. The unmarked one
        // and the object that is no customer do not count as skipped, as the 0 in the other rows
        // shows.
        QTest::newRow("index outside the values") << QList<int>{ 0, 14, 2, 3, 4, 5, 6, 7 } << QStringList{} << 2;
    }
    // An export replaces the whole database instead of adding to it: "Previous" is gone from the
    // file afterwards and survives in the backup, also when no customer was written.
    void markedCustomersAreExportedByTheTagConfiguration()
    {
        QFETCH(QList<int>, configuration);
        QFETCH(QStringList, firstLines);
        QFETCH(int, skipped);
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Previous"))));
        const QStringList previous = fileLines(applet.database());

        Tamvorin::DataObjectModel customers;
        customers.append(customer(&customers, QStringLiteral("Anna"), QStringLiteral("0170 1"), true));
        customers.append(customer(&customers, QStringLiteral("Bert"), QStringLiteral("0170 2"), false));
        customers.append(new QObject(&customers)); // no customer: skipped, the export goes on
        customers.append(customer(&customers, QStringLiteral("Carl"), QStringLiteral("0170 3"), true));
        applet.controller->setCustomerModel(&customers);
        applet.controller->setSelectedTagConfiguration(configuration);

        QSignalSpy exported(applet.controller.get(), &CustomerDbSkarvethAppletController::customersExported);
        QCOMPARE(applet.controller->exportSelectedCustomerToDeviceDb(), int(firstLines.size()));
        QCOMPARE(exported.count(), 1);
        // The second argument of the signal is the number of marked customers left out.
        QCOMPARE(exported.first().at(1).toInt(), skipped);
        const QStringList lines = fileLines(applet.database());
        QCOMPARE(lines.size(), 990);
        QCOMPARE(lines.mid(0, int(firstLines.size())), firstLines);
        // The row behind the last exported customer is empty, so nothing of the old database is
        // left below the new entries.
        QCOMPARE(lines.at(int(firstLines.size())), QStringLiteral(";;;;;;;"));
        QCOMPARE(applet.count(), int(firstLines.size()));
        QCOMPARE(fileLines(applet.memory() + QStringLiteral("/DATABASE.BAK")), previous);
        // The configuration is kept in the settings and would otherwise reach the controllers of
        // later tests.
        applet.controller->setSelectedTagConfiguration(CustomerDbSkarvethAppletController::defaultTagConfiguration());
    }

    // A separator in a name makes the whole export fail with -1, unlike a bad index, which only
    // skips customers. The file and the list both keep the previous entry. The name is exported
    // because the default configuration is in force here.
    void exportThatTheCardCannotHoldWritesNothing()
    {
        Applet applet;
        QVERIFY(applet.controller->createNewDatabase());
        QVERIFY(applet.controller->addNewCustomerDbEntry(entry(QStringLiteral("Previous"))));
        const QStringList previous = fileLines(applet.database());
        Tamvorin::DataObjectModel customers;
        customers.append(customer(&customers, QStringLiteral("Semi;colon"), QString(), true));
        applet.controller->setCustomerModel(&customers);
        QSignalSpy errors(applet.controller.get(), &CustomerDbSkarvethAppletController::errorOccured);
        QCOMPARE(applet.controller->exportSelectedCustomerToDeviceDb(), -1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(fileLines(applet.database()), previous);
        QCOMPARE(applet.names(), QStringList{ QStringLiteral("Previous") });
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestCustomerDbAppletController)
#include "tst_customerdbappletcontroller.moc"
