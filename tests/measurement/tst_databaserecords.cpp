/*
 * Checks the database records largely through Qt's property system: a record is created from its
 * class name, its own properties are walked, and each is read or written while a spy counts the
 * change signal. A new property is therefore picked up by these tests, and its type must be known
 * to newValueFor. Separate tests fix the texts built for display, which differ in when they are
 * built: contacts, measurements and locations keep a list once read, inspections build it each
 * time. The last tests are about ownership: linked records belong to somebody else, while the
 * inspection view is a child of its location and shares its thread.
 */
#include "TestEnvironment.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"
#include "core/measurement/OrderType.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <type_traits>

using namespace Tamvorin;

// Checked by the compiler. As both names are one type, rooms need no branch in makeRecord and no
// rows of their own.
static_assert(std::is_same_v<RoomType, MeasLocationType>, "rooms are stored with the location record");

namespace {

// The caller owns the record. An unknown name gives null, and the tests use the result without
// asking, so each class name in their rows needs a branch here.
std::unique_ptr<QObject> makeRecord(const QString &className)
{
    if (className == QLatin1String("ContactType"))
        return std::make_unique<ContactType>();
    if (className == QLatin1String("MeasLocationType"))
        return std::make_unique<MeasLocationType>();
    if (className == QLatin1String("MeasurementType"))
        return std::make_unique<MeasurementType>();
    if (className == QLatin1String("InspectionType"))
        return std::make_unique<InspectionType>();
    if (className == QLatin1String("OrderType"))
        return std::make_unique<OrderType>();
    return nullptr;
}

// A value of the property's type that differs from its initial value.
QVariant newValueFor(const QMetaProperty &property, QObject *owner)
{
    // These types have fixed ids that can be case labels. The list and the pointer types below are
    // compared as QMetaType objects, as Qt gives such types their ids at run time.
    switch (property.metaType().id()) {
    case QMetaType::Int:
        return 7;
    case QMetaType::Bool:
        return true;
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QByteArray:
        return QByteArray("\x01\x02", 2);
    default:
        break;
    }
    // The numbers are out of order, so a setter that sorted them would be noticed when the value
    // is read back.
    if (property.metaType() == QMetaType::fromType<QList<int>>())
        return QVariant::fromValue(QList<int>{ 3, 1, 2 });
    // The new object is a child of the record, so it stays alive as long as the property may point
    // to it and is deleted with the record.
    if (property.metaType() == QMetaType::fromType<ContactType *>())
        return QVariant::fromValue(new ContactType(owner));
    if (property.metaType() == QMetaType::fromType<MeasurementType *>())
        return QVariant::fromValue(new MeasurementType(owner));
    if (property.metaType() == QMetaType::fromType<FilterProxyModel *>())
        return QVariant::fromValue(new FilterProxyModel(owner));
    // An invalid value makes the calling test fail with the property's name. A property of a new
    // type needs a branch above.
    return QVariant();
}

// Changes the first letter alone: "contactKey" gives "setContactKey" and "eMail" gives "setEMail".
// The name must not be empty.
QString setterName(const QByteArray &property)
{
    return QStringLiteral("set") + QChar(property.at(0)).toUpper() + QString::fromLatin1(property.mid(1));
}

} // namespace

class TestDatabaseRecords : public QObject
{
    Q_OBJECT
private slots:
    void recordsStartEmpty_data()
    {
        QTest::addColumn<QString>("className");
        for (const char *name : { "ContactType", "MeasLocationType", "MeasurementType", "InspectionType", "OrderType" })
            QTest::newRow(name) << name;
    }
    void recordsStartEmpty()
    {
        QFETCH(QString, className);
        std::unique_ptr<QObject> record = makeRecord(className);
        const QMetaObject *meta = record->metaObject();
        // Starting at the offset leaves out what is inherited, such as objectName of QObject.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QVariant value = property.read(record.get());
            const QByteArray name = property.name();
            // These three are not empty on a fresh record, or are not meant to be compared:
            // reading filteredInspections even creates the view.
            if (name == "values" || name == "contactInfo" || name == "filteredInspections")
                continue; // built by the record
            // A pointer to a record has to be null. Other types are compared with a
            // default-constructed value of the same type.
            if (property.metaType().flags() & QMetaType::PointerToQObject)
                QVERIFY2(!value.value<QObject *>(), name);
            else
                QVERIFY2(value == QVariant(property.metaType()), name); // 0, false, empty
        }
    }

    // Every property but the built lists has a set... write accessor; "always"
    // setters notify also when the value is unchanged, the others only on a
    // change; a change signal with a parameter carries the new value.
    void settersNotifyAsDeclared_data()
    {
        // "always" names the properties that notify even without a change, "slotProperties" those
        // whose setter is declared as a slot and can thus be called by name.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("always");
        QTest::addColumn<QStringList>("slotProperties");

        // "mobile" and "companyNo" have slots but are not among the "always" properties: writing
        // the same number again sends no signal.
        QTest::newRow("ContactType") << "ContactType"
            << QStringList({ "contactName", "lastName", "firstName", "street", "streetNo", "postCode", "city",
                             "phone", "fax", "eMail", "homepage", "contactNo" })
            << QStringList({ "contactKey", "measlocKey", "customerKey", "inspectionKey", "orderKey", "contactName",
                             "lastName", "firstName", "street", "streetNo", "postCode", "city", "phone", "mobile",
                             "fax", "eMail", "homepage", "contactNo", "companyNo" });
        QTest::newRow("MeasLocationType") << "MeasLocationType" << QStringList()
            << QStringList({ "measlocKey", "customerKey", "orderKey", "measType", "building", "apartment", "floor",
                             "room", "measComment1", "measComment2", "measComment3", "measContact" });
        QTest::newRow("MeasurementType") << "MeasurementType" << QStringList()
            << QStringList({ "measKey", "measLocKey", "customerKey", "measType", "measDate", "measComment",
                             "measResult", "measBinaryData", "measLoggerData" });
        QTest::newRow("InspectionType") << "InspectionType" << QStringList()
            << QStringList({ "inspectionKey", "customerKey", "measLocKey", "contactKey", "inspectionType",
                             "inspectionDate", "objectSerial1", "objectSerial2", "objectSerial3", "objectType",
                             "objectDescr", "inspectionValues", "objectValues", "inspectionContact" });
        // Here it is the other way round: two setters notify each time, and none is a slot.
        QTest::newRow("OrderType") << "OrderType" << QStringList({ "orderKey", "customerKey" }) << QStringList();
    }
    void settersNotifyAsDeclared()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, always);
        QFETCH(QStringList, slotProperties);

        std::unique_ptr<QObject> record = makeRecord(className);
        const QMetaObject *meta = record->metaObject();
        QStringList slotSetters;
        // Collects the slots of the class itself that begin with "set", to be compared with the
        // expected names at the end.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Slot && method.name().startsWith("set"))
                slotSetters << QString::fromLatin1(method.name());
        }

        QStringList expectedSlotSetters;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QByteArray name = property.name();
            // Both are put together from other fields, so they cannot be written, but they need a
            // signal for bindings to follow them.
            if (name == "values" || name == "contactInfo") {
                QVERIFY2(!property.isWritable(), name);
                QVERIFY2(property.hasNotifySignal(), name);
                continue;
            }
            QVERIFY2(property.isWritable() && property.hasNotifySignal(), name);
            if (slotProperties.contains(QString::fromLatin1(name)))
                expectedSlotSetters << setterName(name);

            // The spy must exist before the write, or the signal would be missed.
            QSignalSpy spy(record.get(), property.notifySignal());
            const QVariant value = newValueFor(property, record.get());
            QVERIFY2(value.isValid(), name);
            QVERIFY2(property.write(record.get(), value), name);
            QCOMPARE(property.read(record.get()), value);
            QVERIFY2(spy.count() == 1, name);
            // Signals without a parameter have nothing to compare.
            if (property.notifySignal().parameterCount() == 1)
                QVERIFY2(spy.at(0).at(0) == value, name);

            // The same value is written a second time with the count back at 0, so what is counted
            // now comes from a write without a change.
            spy.clear();
            QVERIFY(property.write(record.get(), value));
            const int expected = always.contains(QString::fromLatin1(name)) ? 1 : 0;
            QVERIFY2(spy.count() == expected, name);
        }
        // Slots come in the order of their declaration and expected names in the order of the
        // properties, so both lists are sorted. Comparing them whole also catches a setter slot
        // that no row mentions.
        slotSetters.sort();
        // This slot has no property, so the walk above cannot find it.
        if (className == QLatin1String("MeasurementType"))
            expectedSlotSetters << QStringLiteral("setMeasResultColor");
        expectedSlotSetters.sort();
        QCOMPARE(slotSetters, expectedSlotSetters);
    }

    void addressFieldsAlsoNotifyContactInfo_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("notifies");
        // These five fields make up the contact info; the ones in the second list do not appear in
        // it.
        for (const char *name : { "contactName", "street", "streetNo", "postCode", "city" })
            QTest::newRow(name) << QByteArray(name) << true;
        for (const char *name : { "lastName", "firstName", "phone", "mobile", "companyNo" })
            QTest::newRow(name) << QByteArray(name) << false;
    }
    void addressFieldsAlsoNotifyContactInfo()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, notifies);
        ContactType contact;
        QSignalSpy info(&contact, &ContactType::contactInfoChanged);
        contact.setProperty(property, QStringLiteral("x"));
        // The second write changes nothing, yet two signals are expected for an address field, as
        // its setter notifies each time.
        contact.setProperty(property, QStringLiteral("x"));
        QCOMPARE(info.count(), notifies ? 2 : 0);
    }

    void contactInfoJoinsTheFieldsThatArePresent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("streetNo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("everything") << "Acme" << "12345" << "Town" << "Main St" << "5"
                                    << "Acme, 12345 Town, Main St 5";
        // Post code and city appear as a pair, and so do street and number. If one half is missing
        // the other is dropped too: here 12345 does not appear, and in the next row "Main St" does
        // not.
        QTest::newRow("post code without city") << "Acme" << "12345" << "" << "Main St" << "5" << "Acme, Main St 5";
        QTest::newRow("street without number") << "Acme" << "12345" << "Town" << "Main St" << ""
                                               << "Acme, 12345 Town";
        QTest::newRow("no name") << "" << "12345" << "Town" << "" << "" << ", 12345 Town";
        QTest::newRow("nothing") << "" << "" << "" << "" << "" << "";
    }
    void contactInfoJoinsTheFieldsThatArePresent()
    {
        QFETCH(QString, name);
        QFETCH(QString, postCode);
        QFETCH(QString, city);
        QFETCH(QString, street);
        QFETCH(QString, streetNo);
        QFETCH(QString, expected);
        ContactType contact;
        contact.setContactName(name);
        contact.setPostCode(postCode);
        contact.setCity(city);
        contact.setStreet(street);
        contact.setStreetNo(streetNo);
        QCOMPARE(contact.contactInfo(), expected);
        contact.setContactName(QStringLiteral("Other"));
        QVERIFY(contact.contactInfo().startsWith(QLatin1String("Other"))); // built anew on every read
    }

    void contactValuesAreKeptFromTheFirstRead()
    {
        ContactType contact;
        // Each field is given its own name as its value, so the list shows which field stands at
        // which place. The order is that of values(), with mobile and companyNo near the end.
        const QStringList fields{ "contactName", "lastName", "firstName", "street", "streetNo", "postCode", "city",
                                  "phone", "fax", "eMail", "homepage", "mobile", "companyNo", "contactNo" };
        for (const QString &field : fields)
            contact.setProperty(field.toLatin1(), field);
        QCOMPARE(contact.values(), fields);
        contact.setCity(QStringLiteral("New town"));
        // City is at index 6. It still has the text from the first read, although the contact
        // itself now has the new one.
        QCOMPARE(contact.values().at(6), QStringLiteral("city"));
        QCOMPARE(contact.property("values").toStringList(), fields);
    }

    void measurementValuesAreKindDateCommentResult()
    {
        MeasurementType measurement;
        measurement.setMeasType(QStringLiteral("Flue gas"));
        measurement.setMeasDate(QStringLiteral("10.03.2024 09:30"));
        measurement.setMeasComment(QStringLiteral("boiler room"));
        measurement.setMeasResult(QStringLiteral("passed"));
        const QStringList expected{ "Flue gas", "10.03.2024 09:30", "boiler room", "passed" };
        // Repeated reads must return the four texts and not append to the list already built.
        for (int read = 0; read < 3; ++read)
            QCOMPARE(measurement.values(), expected);
        measurement.setMeasResult(QStringLiteral("failed"));
        // The list is kept from the first read, so a result set afterwards does not show in it.
        QCOMPARE(measurement.values(), expected);
    }

    void inspectionValuesAreBuiltOnEveryRead()
    {
        InspectionType inspection;
        inspection.setInspectionType(QStringLiteral("Boiler"));
        inspection.setObjectSerial1(QStringLiteral("SN-1"));
        inspection.setObjectSerial2(QStringLiteral("SN-2"));
        inspection.setObjectSerial3(QStringLiteral("SN-3"));
        // Without a contact there are three texts. The third serial number is stored but not
        // shown.
        QCOMPARE(inspection.values(), QStringList({ "Boiler", "SN-1", "SN-2" }));

        ContactType contact;
        contact.setStreet(QStringLiteral("Main St"));
        contact.setStreetNo(QStringLiteral("5"));
        contact.setPostCode(QStringLiteral("12345"));
        contact.setCity(QStringLiteral("Town"));
        inspection.setInspectionContact(&contact);
        // Changed between two reads to show that the list is built anew. The contact then adds
        // four texts: street, number, post code and city.
        inspection.setObjectSerial2(QStringLiteral("SN-9"));
        QCOMPARE(inspection.values(),
                 QStringList({ "Boiler", "SN-1", "SN-9", "Main St", "5", "12345", "Town" }));
    }

    void locationValuesShowPlaceAndContact()
    {
        MeasLocationType location;
        location.setBuilding(QStringLiteral("House A"));
        location.setFloor(QStringLiteral("2"));
        location.setApartment(QStringLiteral("12"));
        location.setRoom(QStringLiteral("Kitchen"));
        // There are seven places even without a contact, the last four empty, and apartment and
        // room share one. This list is not kept, or the contact set below could not appear in the
        // next read.
        QCOMPARE(location.values(), QStringList({ "House A", "2", "12 Kitchen", "", "", "", "" }));

        ContactType contact;
        contact.setFirstName(QStringLiteral("Jane"));
        contact.setLastName(QStringLiteral("Doe"));
        contact.setStreet(QStringLiteral("Main St"));
        contact.setStreetNo(QStringLiteral("5"));
        contact.setPostCode(QStringLiteral("12345"));
        contact.setCity(QStringLiteral("Town"));
        location.setMeasContact(&contact);
        const QStringList expected{ "House A", "2", "12 Kitchen", "Jane Doe", "Main St 5", "12345", "Town" };
        QCOMPARE(location.values(), expected);
        // Neither a change to the location nor one to its contact reaches the list any more.
        location.setRoom(QStringLiteral("Cellar"));
        contact.setCity(QStringLiteral("Elsewhere"));
        QCOMPARE(location.values(), expected); // kept from the first complete read
    }

    void orderListsCompareByNumbersAndOrder()
    {
        OrderType order;
        order.setSelectedRooms({ 1, 2, 3 });
        QSignalSpy rooms(&order, &OrderType::selectedRoomsChanged);
        // An equal list in a new object is no change, so the contents are compared. The same
        // numbers in another order are a change, as is a shorter list.
        order.setSelectedRooms({ 1, 2, 3 });
        QCOMPARE(rooms.count(), 0);
        order.setSelectedRooms({ 3, 2, 1 });
        QCOMPARE(rooms.count(), 1);
        order.setSelectedRooms({ 3, 2 });
        QCOMPARE(rooms.count(), 2);
        QCOMPARE(order.selectedRooms(), QList<int>({ 3, 2 }));
    }

    void resultColourIsStoredSilently()
    {
        MeasurementType measurement;
        QSignalSpy results(&measurement, &MeasurementType::measResultChanged);
        QSignalSpy values(&measurement, &MeasurementType::valuesChanged);
        // Called by name, as the slot has no property to write it through. The check fails if no
        // slot takes a single QString.
        QVERIFY(QMetaObject::invokeMethod(&measurement, "setMeasResultColor", Q_ARG(QString, "#ff0000")));
        QCOMPARE(results.count(), 0);
        QCOMPARE(values.count(), 0);
    }

    // Records point to other records without owning them; one deleted
    // elsewhere reads as null instead of dangling.
    void linkedRecordsAreNotOwned()
    {
        // These two have no parent and are deleted by hand further down.
        auto *contact = new ContactType;
        auto *measurement = new MeasurementType;
        QPointer<ContactType> guard = contact;
        {
            // Three records that point to the contact end with this block. If one of them owned
            // it, the guard would be null afterwards.
            InspectionType inspection;
            inspection.setInspectionContact(contact);
            inspection.setInspMeasurement(measurement);
            MeasLocationType location;
            location.setMeasContact(contact);
            OrderType order;
            order.setCustomer(contact);
            order.setLocation(contact);
        }
        QVERIFY(!guard.isNull());

        // Now the other direction: the linked records go first and the ones pointing to them
        // remain.
        InspectionType inspection;
        inspection.setInspectionContact(contact);
        inspection.setInspMeasurement(measurement);
        OrderType order;
        order.setCustomer(contact);
        delete contact;
        delete measurement;
        QCOMPARE(inspection.inspectionContact(), nullptr);
        QCOMPARE(inspection.inspMeasurement(), nullptr);
        QCOMPARE(order.customer(), nullptr);
        // With its contact gone, the inspection falls back to the three texts it shows without
        // one.
        QCOMPARE(inspection.values().size(), 3);
    }

    // The database builds locations on a worker thread and moves them to the
    // controller's thread: the inspection view of a location goes with it and
    // ends with it.
    void locationTakesItsInspectionViewAlong()
    {
        QThread target;
        // Has no parent, because Qt does not move an object that has one to another thread.
        auto *location = new MeasLocationType;
        QPointer<FilterProxyModel> view = location->filteredInspections();
        QVERIFY(view);
        // Children move along with their parent, which is how the view changes thread. The target
        // is never started, so nothing runs there while the location is deleted from this thread.
        location->moveToThread(&target);
        QCOMPARE(view->thread(), &target);
        delete location;
        QVERIFY(view.isNull());
    }

    // Thousands of locations are loaded at start: the view is made on the
    // first read, in the location's thread and owned by it, also when that
    // read comes from another thread; a view set before is kept, even none.
    void theInspectionViewIsMadeOnFirstRead()
    {
        QThread target;
        auto location = std::make_unique<MeasLocationType>();
        // Looks for children instead of reading the property, since the read itself would create
        // the view.
        QVERIFY(location->findChildren<FilterProxyModel *>().isEmpty());
        location->moveToThread(&target);
        // The call comes from the test's thread while the location belongs to the other one. Qt
        // refuses a parent that lives in a different thread, so a view simply constructed here
        // with the location as its parent would be left without one.
        FilterProxyModel *view = location->filteredInspections();
        QVERIFY(view);
        QCOMPARE(view->thread(), &target);
        QCOMPARE(view->parent(), location.get());
        // A second read must return the same view and not make another.
        QCOMPARE(location->filteredInspections(), view);

        MeasLocationType unset;
        QSignalSpy changed(&unset, &MeasLocationType::filteredInspectionsChanged);
        // Setting null counts as a decision: it notifies although no view existed, and later reads
        // return null instead of creating one.
        unset.setFilteredInspections(nullptr);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!unset.filteredInspections());
        QVERIFY(unset.findChildren<FilterProxyModel *>().isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDatabaseRecords)
#include "tst_databaserecords.moc"
