// Saving into the application database: keys, the links a save keeps, what
// each blob column holds, text kept as typed, and refusals.
#include "DatabaseTestSupport.h"
#include "TestEnvironment.h"

#include "core/database/DataBaseController.h"
#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Tamvorin;
using DatabaseTest::value;

// Saves customers, contacts, orders, locations, inspections and measurements through a
// DataBaseController and checks what reached the file. Qt Test runs init() before and cleanup()
// after each test function and data row, so a test starts with a new database and its first key is
// 1. A result is checked from two sides: through the controller's return values, models and read
// functions, and through DatabaseTest::sqlite() and value(), which are given just the file's path.
// Objects handed to the controller mostly come from make() and are kept until it is gone, because
// its models return the same pointers. The last tests save from a second thread while this one
// waits or saves too.
class DatabaseSavingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataBaseController> m_db;
    QString m_file;
    // Owns what make() creates. The models hold these very pointers, so an object may be deleted
    // only after m_db is gone.
    QList<QObject *> m_objects;

    // Gives the object no parent and notes it in m_objects instead, so a test never deletes it
    // itself. Objects returned by the controller's read functions are not noted here; the tests
    // hold those in a unique_ptr.
    template<typename T>
    T *make()
    {
        auto *o = new T;
        m_objects.append(o);
        return o;
    }
    // Key 0 stands for a customer not stored yet. Another key asks to replace that row, and if
    // there is no such row the save hands out a new key.
    ContactType *customer(const QString &name, int key = 0)
    {
        auto *c = make<ContactType>();
        c->setContactName(name);
        c->setLastName(name + QStringLiteral(" last"));
        c->setCustomerKey(key);
        return c;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->path() + QStringLiteral("/Tamvorin.db");
        m_db = std::make_unique<DataBaseController>();
        // The directory was just created, so there is no file at this path yet: opening has to
        // create it together with the tables the tests write to.
        QVERIFY(m_db->openDatabase(m_file));
    }

    void cleanup()
    {
        // The order matters: the controller goes first, as its models still point at the objects,
        // and the directory last, as the open database file lies in it.
        m_db.reset();
        qDeleteAll(m_objects);
        m_objects.clear();
        m_dir.reset();
    }

    void firstKeyIsOneThenOneAboveTheHighest()
    {
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("A")), false), 1);
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("B")), false), 2);
        ContactType *c = customer(QStringLiteral("C"));
        QCOMPARE(m_db->saveCustomer(c, false), 3);
        QCOMPARE(c->customerKey(), 3);
        // A row comes back as one string with its columns joined by '|', so key 1 with the name A
        // reads "1|A".
        QCOMPARE(DatabaseTest::sqlite(m_file, QStringLiteral("SELECT customerKey, customerName FROM customers")),
                 QStringList({ QStringLiteral("1|A"), QStringLiteral("2|B"), QStringLiteral("3|C") }));
    }

    // Passing true to saveCustomer() also puts the object into the customers model. The keys 1, 2,
    // 3 then stand in the model rows 0, 1, 2, so the edited key 2 is expected at row 1.
    void savingAnExistingKeyReplacesTheRowAndItsModelRow()
    {
        for (const char *name : { "A", "B", "C" })
            m_db->saveCustomer(customer(QLatin1String(name)), true);
        DataObjectModel *model = m_db->customersModel();
        QCOMPARE(model->rowCount(), 3);

        ContactType *edited = customer(QStringLiteral("B2"), 2);
        QCOMPARE(m_db->saveCustomer(edited, true), 2);
        QCOMPARE(model->rowCount(), 3);
        // The model must hold the passed object itself, not a copy. The replaced "B" object stays
        // in m_objects and is deleted in cleanup().
        QCOMPARE(model->get(1), edited);
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("3"));
        QCOMPARE(value(m_file, QStringLiteral("SELECT customerName FROM customers WHERE customerKey = 2")),
                 QStringLiteral("B2"));
    }

    // The key 40 is on no row, so it is not taken over: the customer is treated as new and gets 2,
    // one above the stored 1, rather than 40 or 41.
    void anUnknownOwnKeyGetsANewKey()
    {
        m_db->saveCustomer(customer(QStringLiteral("A")), false);
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("B"), 40), false), 2);
    }

    // The next key depends on the rows that remain, not on the highest key ever given: with 3
    // deleted the highest is 2, so 3 comes round again.
    void keyOfADeletedHighestRowIsGivenAgain()
    {
        for (const char *name : { "A", "B", "C" })
            m_db->saveCustomer(customer(QLatin1String(name)), false);
        QVERIFY(m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("customerKey"), 3));
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("D")), false), 3);
    }

    void aNewKeyNeverReplacesARowWrittenElsewhere()
    {
        m_db->saveCustomer(customer(QStringLiteral("A")), false);
        m_db->saveCustomer(customer(QStringLiteral("B")), false); // key list now cached: [1, 2]
        bool ok = false;
        // The controller is not told of this row. Going by its cached list [1, 2] alone it would
        // hand out 3 and overwrite 'other'; the expected 4 shows that the file is consulted too.
        DatabaseTest::sqlite(m_file, QStringLiteral("INSERT INTO customers (customerKey, customerName) VALUES (3, 'other')"),
                             &ok);
        QVERIFY(ok);
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("C")), false), 4);
        QCOMPARE(value(m_file, QStringLiteral("SELECT customerName FROM customers WHERE customerKey = 3")),
                 QStringLiteral("other"));
    }

    // A restored or merged file may hold the highest key there is (or one beyond
    // the program's key range): "one above the highest" does not exist then, and
    // a free key below is taken instead; each save still gets its own key.
    void saveBesideTheHighestPossibleKeyTakesAFreeKey_data()
    {
        // The stored keys are strings because 9000000000 does not fit an int. newKeys lists what
        // the following saves must return, in that order.
        QTest::addColumn<QStringList>("storedKeys");
        QTest::addColumn<QList<int>>("newKeys");
        QTest::newRow("highest int") << QStringList{"1", "2147483647"} << QList<int>{2, 3, 4};
        QTest::newRow("beyond the int range") << QStringList{"1", "2", "9000000000"} << QList<int>{3, 4};
        // The free key is the smallest one counted from 1, not one above the highest usable
        // neighbour: beside 5 and 2147483647 the saves get 1 and 2, not 6 and 7.
        QTest::newRow("gap at the start") << QStringList{"5", "2147483647"} << QList<int>{1, 2};
    }
    void saveBesideTheHighestPossibleKeyTakesAFreeKey()
    {
        QFETCH(QStringList, storedKeys);
        QFETCH(QList<int>, newKeys);
        for (const QString &key : storedKeys) {
            bool ok = false;
            // %1 stands in the statement twice, so key 5 is stored with the name 'k5'. The name
            // ties the row to its key and shows at the end whether a save has replaced it.
            DatabaseTest::sqlite(m_file,
                                 QStringLiteral("INSERT INTO customers (customerKey, customerName) VALUES (%1, 'k%1')")
                                     .arg(key),
                                 &ok);
            QVERIFY(ok);
        }
        for (int expected : newKeys) {
            ContactType *c = customer(QStringLiteral("new %1").arg(expected));
            QCOMPARE(m_db->saveCustomer(c, false), expected);
            QCOMPARE(c->customerKey(), expected);
        }
        // Nothing stored before was replaced.
        for (const QString &key : storedKeys) {
            QCOMPARE(value(m_file, QStringLiteral("SELECT customerName FROM customers WHERE customerKey = %1").arg(key)),
                     QStringLiteral("k") + key);
        }
    }

    // Lists the link columns for which 0 means "not given". contacts.measlocKey and
    // contacts.inspectionKey are absent because saveContact() sets them to NULL, as
    // saveContactClearsTheLocationAndInspectionLinks() checks.
    void aLinkOfZeroKeepsTheStoredLink_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("link");
        QTest::newRow("contacts.customerKey") << "contacts" << "customerKey";
        QTest::newRow("contacts.orderKey") << "contacts" << "orderKey";
        QTest::newRow("orders.customerKey") << "orders" << "customerKey";
        QTest::newRow("orders.locationKey") << "orders" << "locationKey";
        QTest::newRow("measlocation.customerKey") << "measlocation" << "customerKey";
        QTest::newRow("measlocation.contactKey") << "measlocation" << "contactKey";
        QTest::newRow("measlocation.orderKey") << "measlocation" << "orderKey";
        QTest::newRow("inspection.customerKey") << "inspection" << "customerKey";
        QTest::newRow("inspection.measlocKey") << "inspection" << "measlocKey";
        QTest::newRow("inspection.contactKey") << "inspection" << "contactKey";
        QTest::newRow("measurements.measlocKey") << "measurements" << "measlocKey";
        QTest::newRow("measurements.customerKey") << "measurements" << "customerKey";
        QTest::newRow("measurements.orderKey") << "measurements" << "orderKey";
        QTest::newRow("measurements.inspectionKey") << "measurements" << "inspectionKey";
    }

    // Saves the same record with the link 5, then 0, then 7. The 0 must leave the stored 5 alone,
    // and the 7 shows that a link can still be changed after that.
    void aLinkOfZeroKeepsTheStoredLink()
    {
        QFETCH(QString, table);
        QFETCH(QString, link);
        // Saves one record of the table with the link set to `v` (the record keeps its key).
        QObject *record = nullptr;
        // The first call creates the record and later calls reuse it. The key it got from the
        // first save thus makes the next saves replace the same row instead of adding one.
        const auto save = [&](int v) {
            // The column is measlocKey but the property is measLocKey. setProperty() with a name
            // the class does not declare would just add a dynamic property, and the save would not
            // see the value.
            const QByteArray property = link == QLatin1String("measlocKey") && table != QLatin1String("contacts")
                                            ? QByteArrayLiteral("measLocKey")
                                            : link.toLatin1();
            if (table == QLatin1String("contacts")) {
                auto *c = record ? static_cast<ContactType *>(record) : make<ContactType>();
                record = c;
                c->setProperty(property, v);
                return m_db->saveContact(c, false);
            }
            if (table == QLatin1String("orders")) {
                auto *o = record ? static_cast<OrderType *>(record) : make<OrderType>();
                record = o;
                o->setProperty(property, v);
                return m_db->saveOrder(o, false);
            }
            if (table == QLatin1String("measlocation")) {
                auto *l = record ? static_cast<MeasLocationType *>(record) : make<MeasLocationType>();
                record = l;
                l->setProperty(property, v);
                return m_db->saveMeasLocation(l, QByteArray());
            }
            if (table == QLatin1String("inspection")) {
                auto *i = record ? static_cast<InspectionType *>(record) : make<InspectionType>();
                record = i;
                i->setProperty(property, v);
                // With true, a second save of the same inspection returns its key again, which the
                // comparisons with key below depend on.
                return m_db->saveInspection(i, true);
            }
            auto *m = record ? static_cast<MeasurementType *>(record) : make<MeasurementType>();
            record = m;
            m->setProperty(property, v);
            int key = -1;
            int position = -1;
            // saveMeasurement() does not find the key itself: it takes the key and position that
            // resolveMeasurementKey() has filled in, so both calls are needed for a new and for a
            // stored measurement.
            m_db->resolveMeasurementKey(m, key, position);
            return m_db->saveMeasurement(m, QByteArray(), key, position);
        };
        // Asks the file for the name of the primary key column, as it differs from table to table;
        // pk = 1 marks the first column of the primary key.
        const QString keyColumn = DatabaseTest::sqlite(
            m_file, QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE pk = 1").arg(table)).value(0);
        // The three arguments fill %1 to %3 and leave %4 in place, so stored.arg(key) can put in
        // the key once it is known.
        const QString stored = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(link, table, keyColumn);

        const int key = save(5);
        QVERIFY(key > 0);
        QCOMPARE(value(m_file, stored.arg(key)), QStringLiteral("5"));
        QCOMPARE(save(0), key);
        QCOMPARE(value(m_file, stored.arg(key)), QStringLiteral("5"));
        QCOMPARE(save(7), key);
        QCOMPARE(value(m_file, stored.arg(key)), QStringLiteral("7"));
    }

    // saveMeasLocationContact() stores its second argument, 4, as measlocKey. Saving the same
    // contact through saveContact() keeps the row and its key but takes it away from the location.
    void saveContactClearsTheLocationAndInspectionLinks()
    {
        ContactType *contact = make<ContactType>();
        contact->setLastName(QStringLiteral("Doe"));
        const int key = m_db->saveMeasLocationContact(contact, 4);
        QCOMPARE(value(m_file, QStringLiteral("SELECT measlocKey FROM contacts WHERE contactKey = %1").arg(key)),
                 QStringLiteral("4"));
        QCOMPARE(m_db->saveContact(contact, false), key);
        // typeof() turns a NULL into the text 'null', so two cleared links read "nullnull".
        // Joining the bare values with || would give NULL as soon as one of them is NULL.
        QCOMPARE(value(m_file, QStringLiteral("SELECT typeof(measlocKey) || typeof(inspectionKey) FROM contacts "
                                              "WHERE contactKey = %1")
                                   .arg(key)),
                 QStringLiteral("nullnull"));
    }

    // Texts that look like numbers and would change if SQLite stored them as such: 0815 would
    // become 815, 1.50 would become 1.5 and 1e3 would become 1000.
    void textIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("leading zero") << "0815";
        QTest::newRow("padded number") << "007";
        QTest::newRow("trailing zero") << "1.50";
        QTest::newRow("phone number") << "+49 171 0815";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("umlauts") << QString::fromUtf8("Müller & Söhne");
    }

    void textIsStoredAsTyped()
    {
        QFETCH(QString, text);
        ContactType *contact = make<ContactType>();
        contact->setMobile(text);
        contact->setPostCode(text);
        const int key = m_db->saveMeasLocationContact(contact, 1);
        // setMobile() ends up in the column phone. The type is checked as well as the text, and no
        // WHERE is needed because the table holds this one row.
        QCOMPARE(value(m_file, QStringLiteral("SELECT typeof(phone) FROM contacts")), QStringLiteral("text"));
        std::unique_ptr<ContactType> read(m_db->readContact(key));
        QVERIFY(read);
        QCOMPARE(read->mobile(), text);
        QCOMPARE(read->postCode(), text);
    }

    // The bytes set with setMeasLoggerData() must not reach the column measLoggerData when
    // saveMeasurement() is given an empty array.
    void emptyBlobColumnsAreWrittenEmptyWhateverTheObjectHolds()
    {
        ContactType *c = customer(QStringLiteral("A"));
        m_db->saveCustomer(c, false);
        MeasurementType *m = make<MeasurementType>();
        m->setMeasLoggerData(QByteArrayLiteral("logger bytes"));
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(m, key, position);
        QCOMPARE(m_db->saveMeasurement(m, QByteArray(), key, position), 1);
        QCOMPARE(value(m_file, QStringLiteral("SELECT typeof(imgLogo) || length(imgLogo) FROM customers")),
                 QStringLiteral("blob0"));
        // "blob0" means a blob of length zero, which is not the same as NULL: with a NULL in the
        // column, length() would be NULL and so would the whole joined text.
        QCOMPARE(value(m_file, QStringLiteral("SELECT typeof(measLoggerData) || length(measLoggerData) || "
                                              "typeof(measDATA1) FROM measurements")),
                 QStringLiteral("blob0blob"));
    }

    void measurementBlobsCarryTheirBytesUnchanged()
    {
        MeasurementType *m = make<MeasurementType>();
        // The length 9 is given because the data starts with a zero byte, where a constructor
        // without a length would stop: three raw bytes plus the six characters of ";DATA1".
        const QByteArray data("\x00\x01\xff;DATA1", 9);
        m->setMeasBinaryData(data);
        m->setGraphImg1(QStringLiteral("/data/temp/1/graph ä.png").toUtf8());
        m->setInspectionImg(QByteArrayLiteral("/data/temp/1/photo.jpg"));
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(m, key, position);
        QCOMPARE(m_db->saveMeasurement(m, QByteArray(), key, position), 1);
        // SQLite's hex() writes capital letters and toHex() small ones, hence toUpper().
        QCOMPARE(value(m_file, QStringLiteral("SELECT hex(measDATA1) FROM measurements")),
                 QString::fromLatin1(data.toHex().toUpper()));
        // The cast reads the blob's bytes as text, so the ä comes back intact only if its UTF-8
        // bytes were stored as they are.
        QCOMPARE(value(m_file, QStringLiteral("SELECT CAST(measGraphImg1 AS TEXT) FROM measurements")),
                 QStringLiteral("/data/temp/1/graph ä.png"));
        std::unique_ptr<MeasurementType> read(m_db->readMeasurement(1, 0, 0, 0));
        QVERIFY(read);
        QCOMPARE(read->measBinaryData(), data);
        QCOMPARE(read->graphImg1(), m->graphImg1());
        QCOMPARE(read->inspectionImg(), m->inspectionImg());
        QVERIFY(read->graphImg2().isEmpty());
    }

    void inspectionValuesAreNullWhenEmptyAndUnchangedOtherwise()
    {
        InspectionType *empty = make<InspectionType>();
        InspectionType *filled = make<InspectionType>();
        filled->setObjectValues(QByteArrayLiteral("<NCReportData/>"));
        QCOMPARE(m_db->saveInspection(empty, true), 1);
        QCOMPARE(m_db->saveInspection(filled, true), 2);
        // inspectionValues is NULL in both rows, as setObjectValues() fills the column
        // objectValues. A NULL is printed as nothing, so the row of the empty inspection ends
        // right after the '|'.
        QCOMPARE(DatabaseTest::sqlite(m_file, QStringLiteral("SELECT typeof(inspectionValues), "
                                                             "CAST(objectValues AS TEXT) FROM inspection")),
                 QStringList({ QStringLiteral("null|"), QStringLiteral("null|<NCReportData/>") }));
    }

    // The blob is a 32-bit count followed by the numbers as 32-bit integers, highest byte first.
    // For {1, 258} that is 00000002, 00000001, 00000102, since 258 is 0x102; -1 is FFFFFFFF. An
    // empty list is stored as the count 0, not as NULL.
    void orderSelectionsAreStoredAsBigEndianIntegerLists_data()
    {
        QTest::addColumn<QList<int>>("rooms");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QList<int>() << "00000000";
        QTest::newRow("two") << QList<int>{ 1, 258 } << "000000020000000100000102";
        QTest::newRow("negative") << QList<int>{ -1 } << "00000001FFFFFFFF";
    }

    void orderSelectionsAreStoredAsBigEndianIntegerLists()
    {
        QFETCH(QList<int>, rooms);
        QFETCH(QString, hex);
        OrderType *order = make<OrderType>();
        order->setSelectedRooms(rooms);
        order->setSelectedInspections({ 7 });
        const int key = m_db->saveOrder(order, false);
        QCOMPARE(value(m_file, QStringLiteral("SELECT hex(selectedRooms) FROM orders")), hex);
        std::unique_ptr<OrderType> read(m_db->readOrder(key, 0));
        QVERIFY(read);
        QCOMPARE(read->selectedRooms(), rooms);
        QCOMPARE(read->selectedInspections(), QList<int>{ 7 });
    }

    // The serials include letters and a space, so they must be compared as text, and a missing
    // second serial, which must also be recognised when the same pair comes again.
    void importedInspectionWithStoredSerialsIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("serial1");
        QTest::addColumn<QString>("serial2");
        QTest::newRow("digits") << "4711" << "4712";
        QTest::newRow("letters") << "AB-4711" << "XY 12";
        QTest::newRow("only the first") << "0815" << "";
    }

    void importedInspectionWithStoredSerialsIsNotWrittenAgain()
    {
        QFETCH(QString, serial1);
        QFETCH(QString, serial2);
        InspectionType *first = make<InspectionType>();
        first->setObjectSerial1(serial1);
        first->setObjectSerial2(serial2);
        QCOMPARE(m_db->saveInspection(first, false), 1);
        InspectionType *again = make<InspectionType>();
        again->setObjectSerial1(serial1);
        again->setObjectSerial2(serial2);
        // -1 here means "already stored", not a failed write: no warning is expected, the table
        // keeps its one row and the refused object does not enter the model.
        QCOMPARE(m_db->saveInspection(again, false), -1);
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM inspection")), QStringLiteral("1"));
        QCOMPARE(m_db->inspectionsModel()->rowCount(), 1);
    }

    // Both serials must be found in the same row to count as stored. 4711 is in a and 4712 in b,
    // but no row holds the pair, so c is written with key 3.
    void importedInspectionWhoseSerialsAreInDifferentRowsIsWritten()
    {
        InspectionType *a = make<InspectionType>();
        a->setObjectSerial1(QStringLiteral("4711"));
        a->setObjectSerial2(QStringLiteral("1"));
        InspectionType *b = make<InspectionType>();
        b->setObjectSerial1(QStringLiteral("2"));
        b->setObjectSerial2(QStringLiteral("4712"));
        m_db->saveInspection(a, false);
        m_db->saveInspection(b, false);
        InspectionType *c = make<InspectionType>();
        c->setObjectSerial1(QStringLiteral("4711"));
        c->setObjectSerial2(QStringLiteral("4712"));
        QCOMPARE(m_db->saveInspection(c, false), 3);
    }

    void importedInspectionWritesItsContactFirst()
    {
        ContactType *contact = make<ContactType>();
        contact->setStreet(QStringLiteral("Main street"));
        contact->setMobile(QStringLiteral("0171 123"));
        InspectionType *inspection = make<InspectionType>();
        inspection->setObjectSerial1(QStringLiteral("1"));
        inspection->setInspectionContact(contact);
        const int key = m_db->saveInspection(inspection, false);
        QCOMPARE(key, 1);
        QCOMPARE(inspection->inspectionKey(), 1);
        // The contact's row carries the inspection's key 1, which is how the two are linked,
        // although the test sets no key on either object.
        QCOMPARE(value(m_file, QStringLiteral("SELECT inspectionKey || '|' || phone || '|' || street FROM contacts "
                                              "WHERE contactKey = %1")
                                   .arg(contact->contactKey())),
                 QStringLiteral("1|0171 123|Main street"));
        QCOMPARE(m_db->contactsModel()->rowCount(), 1);

        // Saving it again for the same inspection keeps the contact's key.
        ContactType *replacement = make<ContactType>();
        // The replacement has no key of its own. The row to overwrite is found through the
        // inspection key 1, so the contact's key is returned and the count stays 1.
        QCOMPARE(m_db->saveInspectionContact(replacement, 1), contact->contactKey());
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("1"));
    }

    // For inspections true means update: the row is written but the object is not added to the
    // inspections model, which stays at 0 rows. With false it is added. This is the reverse of
    // saveCustomer(), where true fills the model.
    void inspectionInUpdateModeKeepsItsKeyAndLeavesTheModel()
    {
        InspectionType *inspection = make<InspectionType>();
        QCOMPARE(m_db->saveInspection(inspection, true), 1);
        inspection->setObjectType(QStringLiteral("boiler"));
        QCOMPARE(m_db->saveInspection(inspection, true), 1);
        QCOMPARE(value(m_file, QStringLiteral("SELECT objectType FROM inspection")), QStringLiteral("boiler"));
        QCOMPARE(m_db->inspectionsModel()->rowCount(), 0);
    }

    void measuringLocationIsWrittenOnlyWithItsContact()
    {
        MeasLocationType *alone = make<MeasLocationType>();
        // Without a contact nothing may be written at all, not even the location's own row, which
        // the count of 0 confirms.
        QCOMPARE(m_db->saveMeasObject(alone, QByteArray()), -1);
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM measlocation")), QStringLiteral("0"));

        MeasLocationType *location = make<MeasLocationType>();
        ContactType *contact = make<ContactType>();
        contact->setLastName(QStringLiteral("Doe"));
        location->setMeasContact(contact);
        // This 9 must not be stored. The link runs the other way: contactKey is NULL in the
        // location's row, and the contact's row holds the location's key in measlocKey.
        location->setContactKey(9);
        location->setBuilding(QStringLiteral("B1"));
        const QByteArray jpeg("\xff\xd8\xff\xe0 photo", 10);
        const int key = m_db->saveMeasObject(location, jpeg);
        QCOMPARE(key, 1);
        // 'meas_object' is put in by saveMeasObject() itself, as the test does not set it.
        // contactKey goes through typeof() because a bare NULL would make the whole joined text
        // NULL.
        QCOMPARE(value(m_file, QStringLiteral("SELECT locationObject || '|' || typeof(contactKey) || '|' || "
                                              "hex(image1) FROM measlocation")),
                 QStringLiteral("meas_object|null|") + QString::fromLatin1(jpeg.toHex().toUpper()));
        QCOMPARE(value(m_file, QStringLiteral("SELECT measlocKey || '|' || lastName FROM contacts")),
                 QStringLiteral("1|Doe"));
        QCOMPARE(m_db->locationsModel()->rowCount(), 1);
    }

    // For a measurement not stored yet the position is -1 and the key is the next free one. For a
    // stored one the key is its own and the position its place counted from 0.
    void measurementKeyIsResolvedBeforeSaving()
    {
        MeasurementType *m = make<MeasurementType>();
        int key = -1;
        int position = -1;
        m_db->resolveMeasurementKey(m, key, position);
        QCOMPARE(key, 1);
        QCOMPARE(position, -1);
        QCOMPARE(m_db->saveMeasurement(m, QByteArray(), key, position), 1);
        MeasurementType *second = make<MeasurementType>();
        // key and position still hold the values of the first measurement, so the call must
        // overwrite both; otherwise the second save would replace row 1.
        m_db->resolveMeasurementKey(second, key, position);
        QCOMPARE(m_db->saveMeasurement(second, QByteArray(), key, position), 2);
        QCOMPARE(m_db->measurementsModel()->rowCount(), 2);

        m->setMeasComment(QStringLiteral("edited"));
        m_db->resolveMeasurementKey(m, key, position);
        QCOMPARE(key, 1);
        QCOMPARE(position, 0);
        QCOMPARE(m_db->saveMeasurement(m, QByteArray(), key, position), 1);
        QCOMPARE(m_db->measurementsModel()->rowCount(), 2);
    }

    void aFailedWriteReturnsMinusOneAndKeepsTheModel()
    {
        m_db->saveCustomer(customer(QStringLiteral("A")), true);
        bool ok = false;
        // The trigger makes SQLite refuse inserts into customers, which gives a failed write
        // without damaging the file or closing the connection.
        DatabaseTest::sqlite(m_file, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON customers "
                                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                             &ok);
        QVERIFY(ok);
        ContactType *refused = customer(QStringLiteral("B"));
        // The expected warning has to be announced before the call that causes it, and the test
        // fails if it does not come. The dots in the pattern match whatever quotation marks
        // surround the table name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("saving into .customers. failed")));
        QCOMPARE(m_db->saveCustomer(refused, true), -1);
        QCOMPARE(m_db->customersModel()->rowCount(), 1);
        DatabaseTest::sqlite(m_file, QStringLiteral("DROP TRIGGER refuse"), &ok);
        // The refused save has not used up a key: after A with key 1 the next customer gets 2, not
        // 3.
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("C")), true), 2);
    }

    void aClosedDatabaseChangesNothing()
    {
        m_db->saveOrder(make<OrderType>(), false);
        m_db->closeDatabase();
        QVERIFY(!m_db->isOpen());
        OrderType *order = make<OrderType>();
        QCOMPARE(m_db->saveOrder(order, true), -1);
        // The order must keep key 0. Had the failed save left a key on it, the object would look
        // like a stored row.
        QCOMPARE(order->orderKey(), 0);
        QCOMPARE(m_db->saveCustomer(customer(QStringLiteral("A")), true), -1);
        QCOMPARE(m_db->countEntries(QStringLiteral("orders")), -1);
        QVERIFY(!m_db->entryExists(QStringLiteral("orders"), QStringLiteral("orderKey"), 1));
        QVERIFY(!m_db->deleteEntry(QStringLiteral("orders"), QStringLiteral("orderKey"), 1));
        QVERIFY(!m_db->readOrder(1, 0));
        QCOMPARE(m_db->ordersModel()->rowCount(), 0);

        QVERIFY(m_db->openDatabase(m_file));
        // The order saved before closing is still in the file with key 1, so the keys go on from
        // there after opening again.
        QCOMPARE(m_db->saveOrder(order, false), 2);
    }

    void namesFromOutsideTheSchemaAreRefused()
    {
        m_db->saveCustomer(customer(QStringLiteral("A")), false);
        // One announcement covers one message, so it is repeated before each of the refused calls.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown table or column")));
        QCOMPARE(m_db->countEntries(QStringLiteral("customers; DROP TABLE customers")), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown table or column")));
        // No customer has the key 99, so the answer could be true only if "1 = 1 OR" had become
        // part of the condition. In the delete below the same text would match the whole table,
        // hence the count afterwards.
        QVERIFY(!m_db->entryExists(QStringLiteral("customers"), QStringLiteral("1 = 1 OR customerKey"), 99));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown table or column")));
        QVERIFY(!m_db->deleteEntry(QStringLiteral("customers"), QStringLiteral("1 = 1 OR customerKey"), 1));
        QCOMPARE(m_db->countEntries(QStringLiteral("customers")), 1);
        // Values are bound, never part of the statement text.
        QVERIFY(!m_db->entryExists(QStringLiteral("customers"), QStringLiteral("customerName"),
                                   QStringLiteral("x' OR '1' = '1")));
    }

    void savesFromAnotherThreadUseItsConnectionAndChangeModelsInTheControllersThread()
    {
        QThread *modelThread = nullptr;
        DataObjectModel *model = m_db->customersModel();
        // With a direct connection the lambda runs in whichever thread changes the model, so it
        // records that thread. A queued connection would run it in the receiver's thread and prove
        // nothing.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [&modelThread] { modelThread = QThread::currentThread(); }, Qt::DirectConnection);
        QList<int> keys;
        bool began = false;
        bool committed = false;
        // Begin, saves and commit stand together in this function because a transaction belongs to
        // the connection of the thread that began it.
        std::unique_ptr<QThread> importer(QThread::create([this, &keys, &began, &committed] {
            began = m_db->beginTransaction();
            for (int i = 0; i < 20; ++i) {
                auto *c = new ContactType; // deleted with the model's rows below
                c->setContactName(QStringLiteral("import %1").arg(i));
                keys.append(m_db->saveCustomer(c, true));
            }
            committed = m_db->commitTransaction();
        }));
        importer->start();
        // This thread runs no event loop while it waits, so a save must not wait for the model
        // change to be carried out here; if it did, the wait would run into its 30 seconds.
        QVERIFY(importer->wait(30000));
        QVERIFY(began);
        QVERIFY(committed);
        QCOMPARE(keys.size(), 20);
        QCOMPARE(keys.first(), 1);
        QCOMPARE(keys.last(), 20);
        // Keeps handling events until the rows are there. The model changes asked for by the
        // importer are carried out in this thread, so they may still be pending when the importer
        // has ended.
        QTRY_COMPARE(model->rowCount(), 20);
        QCOMPARE(modelThread, thread());
        // The customers were created in the importer's thread, so the save must have moved them to
        // the controller's thread before the model shows them.
        QCOMPARE(model->get(0)->thread(), m_db->thread());
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("20"));
        // Handed over to m_objects only now, so that cleanup() deletes them after the controller,
        // like the objects made by make().
        for (int row = 0; row < model->rowCount(); ++row)
            m_objects.append(model->get(row));
    }

    void savesOnTwoThreadsAtOnceNeverShareAKey()
    {
        std::atomic<bool> importing{ true };
        QList<int> imported;
        std::unique_ptr<QThread> importer(QThread::create([this, &imported, &importing] {
            m_db->beginTransaction();
            for (int i = 0; i < 200; ++i) {
                // A local object will do because false is passed: with true the model would keep a
                // pointer to it after the end of the loop step.
                ContactType c;
                c.setContactName(QStringLiteral("import"));
                imported.append(m_db->saveCustomer(&c, false));
            }
            m_db->commitTransaction();
            importing = false;
        }));
        importer->start();
        QList<int> typed;
        // Saves for as long as the import runs, to make the two overlap, and at least five times
        // in case the import is over quickly.
        while (importing || typed.size() < 5) {
            ContactType *c = customer(QStringLiteral("typed"));
            typed.append(m_db->saveCustomer(c, false));
        }
        QVERIFY(importer->wait(30000));
        // SQLite lets one connection write at a time. A save that meets the other thread's
        // transaction must wait for its turn, not give up with -1.
        QVERIFY(!imported.contains(-1));
        QVERIFY(!typed.contains(-1));
        QSet<int> keys(imported.cbegin(), imported.cend());
        keys.unite(QSet<int>(typed.cbegin(), typed.cend()));
        // A set drops duplicates, so its size equals the sum only if no key was given twice. The
        // row count below checks the same in the file, where a shared key would have replaced a
        // row.
        QCOMPARE(keys.size(), imported.size() + typed.size());
        QCOMPARE(value(m_file, QStringLiteral("SELECT count(*) FROM customers")),
                 QString::number(imported.size() + typed.size()));
    }

    void aKeyTakenInAnOpenTransactionIsNotGivenAgain()
    {
        // The semaphores fix the order: the importer saves and releases written, this thread
        // resolves its key and releases resolved, and only then does the importer commit.
        QSemaphore written;
        QSemaphore resolved;
        int importedKey = 0;
        std::unique_ptr<QThread> importer(QThread::create([&] {
            m_db->beginTransaction();
            MeasurementType m;
            int key = -1;
            int position = -1;
            m_db->resolveMeasurementKey(&m, key, position);
            importedKey = m_db->saveMeasurement(&m, QByteArray(), key, position);
            written.release();
            resolved.acquire(); // the row stays uncommitted meanwhile
            m_db->commitTransaction();
        }));
        importer->start();
        written.acquire();
        // This thread's connection does not see the imported row yet.
        MeasurementType *typed = make<MeasurementType>();
        int key = -1;
        int position = -1;
        // Going by what this connection can read, the table is empty and the key would be 1. The
        // expected 2 shows that keys taken by other threads count before they are committed. The
        // save itself comes later, as it would wait for the importer's transaction while the
        // importer waits for resolved.
        m_db->resolveMeasurementKey(typed, key, position);
        // Must come before wait(), as the importer is held in acquire() until then and could not
        // end.
        resolved.release();
        QVERIFY(importer->wait(30000));
        QCOMPARE(importedKey, 1);
        QCOMPARE(key, 2);
        QCOMPARE(m_db->saveMeasurement(typed, QByteArray(), key, position), 2);
        QCOMPARE(value(m_file, QStringLiteral("SELECT group_concat(measKey) FROM measurements")), QStringLiteral("1,2"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it has to be
// included at the end, after the class.
TAMVORIN_TEST_GUILESS_MAIN(DatabaseSavingTest)
#include "tst_databasesaving.moc"
