// The value lists through which the master-data pages hand customers,
// locations and contacts over: which field each entry fills, and that a list
// too short for its fields is refused instead of being read past its end.
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/project/MasterDataValueLists.h"

#include "core/measurement/ContactType.h"
#include "core/measurement/MeasLocationType.h"

#include <QJSEngine>

#include <memory>

using namespace TamvorinUi;
using Tamvorin::ContactType;
using Tamvorin::MeasLocationType;

namespace {

// numbered("v", 3) gives v0, v1, v2. As the entries differ, a value landing in the wrong field
// shows up in the comparison.
QStringList numbered(const QString &prefix, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values.append(prefix + QString::number(i));
    return values;
}

// The two numbers come first and the eleven other fields follow, the order of the thirteen-entry
// list. A full list can thus be compared with the record directly.
QStringList customerFields(const ContactType &c)
{
    return { c.contactNo(), c.companyNo(), c.contactName(), c.lastName(), c.firstName(), c.street(), c.streetNo(),
             c.postCode(), c.city(), c.phone(), c.fax(), c.eMail(), c.homepage() };
}

// The order with the type first and the comment last, as in the eight-entry list, whichever order
// the values were given in.
QStringList locationFields(const MeasLocationType &l)
{
    return { l.measType(), l.building(), l.floor(), l.apartment(), l.room(), l.measComment1(), l.measComment2(),
             l.measComment3() };
}

} // namespace

class tst_MasterDataValueLists : public QObject
{
    Q_OBJECT

private slots:
    void customerEntriesFillTheirFields_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("additionalData");
        // Facility no., customer no., then the eleven fields.
        QTest::addColumn<QStringList>("fields");
        const QStringList eleven = numbered("v", 11);
        const QStringList thirteen = numbered("v", 13);
        // Without numbers v0 is the contactName and v10 the homepage; contactNo and companyNo stay
        // empty.
        QTest::newRow("eleven, numbers off") << eleven << false << (QStringList{ "", "" } + eleven);
        // With numbers v0 and v1 are contactNo and companyNo, and contactName starts at v2.
        QTest::newRow("thirteen, numbers on") << thirteen << true << thirteen;
        // A list without the numbers reads as one, whatever the switch says.
        QTest::newRow("eleven, numbers on") << eleven << true << (QStringList{ "", "" } + eleven);
        // The switch decides here, not the length: v0 is read as the contactName, and v11 and v12
        // are dropped. A list with numbers must therefore be passed with the switch on, or its
        // fields shift by two.
        QTest::newRow("thirteen, numbers off: the first eleven")
            << thirteen << false << (QStringList{ "", "" } + thirteen.mid(0, 11));
        // Customer fields keep empty strings, unlike location and contact fields, where an empty
        // entry becomes a single blank.
        QTest::newRow("empty entries stay empty")
            << QStringList(11, QString()) << false << QStringList(13, QString());
    }

    void customerEntriesFillTheirFields()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, additionalData);
        QFETCH(QStringList, fields);
        // The returned record is new and belongs to the caller, hence the unique_ptr.
        std::unique_ptr<ContactType> customer(MasterDataValueLists::customerFromValues(values, additionalData, nullptr));
        QVERIFY(customer);
        QCOMPARE(customerFields(*customer), fields);
        // The list has no entry for mobile, so reading must not fill it from a neighbouring one.
        QVERIFY(customer->mobile().isEmpty());
    }

    void customerRecordGivesItsListBack()
    {
        const QStringList thirteen = numbered("c", 13);
        std::unique_ptr<ContactType> customer(MasterDataValueLists::customerFromValues(thirteen, true, nullptr));
        QCOMPARE(MasterDataValueLists::customerValues(customer.get(), true), thirteen);
        // Leaving the numbers out drops c0 and c1, so the list starts with c2 and has eleven
        // entries.
        QCOMPARE(MasterDataValueLists::customerValues(customer.get(), false), thirteen.mid(2));
        // A missing record is answered with an empty list, not with thirteen empty entries.
        QCOMPARE(MasterDataValueLists::customerValues(nullptr, true), QStringList());
    }

    void shortListsAreRefused_data()
    {
        QTest::addColumn<int>("kind"); // 0 customer, 1 location, 2 contact
        QTest::addColumn<int>("count");
        // Ten is one below the eleven a customer needs; five, further down, is one below the six
        // of a location or contact.
        QTest::newRow("customer of ten") << 0 << 10;
        QTest::newRow("customer of none") << 0 << 0;
        QTest::newRow("location of five") << 1 << 5;
        QTest::newRow("contact of five") << 2 << 5;
    }

    void shortListsAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        const QStringList values = numbered("x", count);
        if (kind == 0) {
            // The numbers are switched on here, yet eleven entries would still be accepted, so ten
            // tests the real lower limit.
            QCOMPARE(MasterDataValueLists::customerFromValues(values, true, nullptr), nullptr);
        } else if (kind == 1) {
            MeasLocationType target;
            // A refused list must leave the target untouched. The length therefore has to be
            // checked before the first field is written, otherwise the building would already be
            // "x0".
            target.setBuilding(QStringLiteral("kept"));
            QCOMPARE(MasterDataValueLists::locationFromValues(values, &target), nullptr);
            QCOMPARE(target.building(), QStringLiteral("kept"));
        } else {
            ContactType target;
            target.setCity(QStringLiteral("kept"));
            QCOMPARE(MasterDataValueLists::contactFromValues(values, &target), nullptr);
            QCOMPARE(target.city(), QStringLiteral("kept"));
        }
    }

    void locationEntriesFillTheirFields_data()
    {
        // The number of entries selects the order: eight has the type first, nine has it last, and
        // six or seven carry neither type nor comment.
        QTest::addColumn<QStringList>("values");
        // type, building, floor, apartment, room, heat generator, information, comment
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("interface form: type, six fields, comment")
            << QStringList{ "Flue gas", "A", "2", "11", "Kitchen", "Boiler", "info", "comment" }
            << QStringList{ "Flue gas", "A", "2", "11", "Kitchen", "Boiler", "info", "comment" };
        // The blank at index 6 is a separator and reaches no field; index 7 is the comment and
        // index 8 the type.
        QTest::newRow("page form: six fields, blank, comment, type")
            << QStringList{ "A", "2", "11", "Kitchen", "Boiler", "info", " ", "comment", "Flue gas" }
            << QStringList{ "Flue gas", "A", "2", "11", "Kitchen", "Boiler", "info", "comment" };
        // Empty entries are stored as a single blank, so both "" and " " end up as " ".
        QTest::newRow("page form with a blank type and comment")
            << QStringList{ "A", "", "", "", "", "", " ", "", " " }
            << QStringList{ " ", "A", " ", " ", " ", " ", " ", " " };
        // Type and comment are absent from the list and keep their old values, while the empty
        // sixth entry is present and overwrites its field with a blank.
        QTest::newRow("six fields leave type and comment")
            << QStringList{ "A", "2", "11", "Kitchen", "Boiler", "" }
            << QStringList{ "old type", "A", "2", "11", "Kitchen", "Boiler", " ", "old comment" };
        // The seventh entry is ignored; it must be taken neither for the comment nor for the type.
        QTest::newRow("seven entries: six fields")
            << QStringList{ "A", "2", "11", "Kitchen", "Boiler", "info", "extra" }
            << QStringList{ "old type", "A", "2", "11", "Kitchen", "Boiler", "info", "old comment" };
    }

    void locationEntriesFillTheirFields()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, fields);
        MeasLocationType location;
        // Set beforehand so that the short lists can show what they leave alone and the longer
        // ones what they overwrite.
        location.setMeasType(QStringLiteral("old type"));
        location.setMeasComment3(QStringLiteral("old comment"));
        // With a target given, the function fills it and returns that same object.
        QCOMPARE(MasterDataValueLists::locationFromValues(values, &location), &location);
        QCOMPARE(locationFields(location), fields);
    }

    void storedLocationSurvivesItsOwnList()
    {
        // What the interface answers for a stored location must read back
        // into the same fields: the comment must not become the type.
        MeasLocationType stored;
        MasterDataValueLists::locationFromValues({ "Pressure", "B", "1", "4", "Bath", "Gas", "x", "under stairs" },
                                                 &stored);
        const QStringList list = MasterDataValueLists::locationValues(&stored);
        // With no target a new location is created, which the caller owns.
        std::unique_ptr<MeasLocationType> again(MasterDataValueLists::locationFromValues(list, nullptr));
        QCOMPARE(locationFields(*again), locationFields(stored));
        QCOMPARE(again->measType(), QStringLiteral("Pressure"));
        QCOMPARE(again->measComment3(), QStringLiteral("under stairs"));
    }

    void contactEntriesFillTheirFields()
    {
        std::unique_ptr<ContactType> contact(
            MasterDataValueLists::contactFromValues({ "Berg", "", "Ring", "5", "12345", "Ulm" }, nullptr));
        QVERIFY(contact);
        // The empty first name comes back as a blank, so a contact does not return quite the list
        // it was made from.
        QCOMPARE(MasterDataValueLists::contactValues(contact.get()),
                 (QStringList{ "Berg", " ", "Ring", "5", "12345", "Ulm" }));
        QCOMPARE(MasterDataValueLists::contactValues(nullptr), QStringList());
    }

    void blankMarkers_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("blanked");
        QTest::addColumn<QStringList>("read");
        // Blanks replace the entries when the whole list is empty. In the next row one "a" is
        // enough to leave the empty entry beside it as it is.
        QTest::newRow("all empty") << QStringList{ "", "" } << QStringList{ " ", " " } << QStringList{ "", "" };
        QTest::newRow("one given") << QStringList{ "", "a" } << QStringList{ "", "a" } << QStringList{ "", "a" };
        // Reading clears an entry that is exactly one blank or "----". Two blanks are not a marker
        // and survive.
        QTest::newRow("markers") << QStringList{ " ", "----", "  " } << QStringList{ " ", "----", "  " }
                                 << QStringList{ "", "", "  " };
    }

    void blankMarkers()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, blanked);
        QFETCH(QStringList, read);
        // Both functions get the original values; the second does not work on the result of the
        // first.
        QCOMPARE(MasterDataValueLists::blankedWhenAllEmpty(values), blanked);
        QCOMPARE(MasterDataValueLists::withoutBlankMarkers(values), read);
    }

    void arraysFromQmlBecomeLists()
    {
        QJSEngine engine;
        // An array from QML may arrive as a QJSValue wrapped in a QVariant rather than as a list,
        // which this reproduces with nested arrays.
        const QJSValue array = engine.evaluate(QStringLiteral("[['A', 'B'], ['p1', 'p2']]"));
        const QVariantList lists = MasterDataValueLists::toVariantList(QVariant::fromValue(array));
        QCOMPARE(lists.size(), 2);
        // The inner arrays must convert as well, whether they come out of the outer list or
        // directly from the engine.
        QCOMPARE(MasterDataValueLists::toStringList(lists.at(1)), (QStringList{ "p1", "p2" }));
        QCOMPARE(MasterDataValueLists::toStringList(QVariant::fromValue(engine.evaluate(QStringLiteral("['x']")))),
                 QStringList{ "x" });
    }

    void localFilesOfUrlsAndPaths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::newRow("file URL") << "file:///tmp/photo.jpg" << "/tmp/photo.jpg";
        QTest::newRow("absolute path") << "/tmp/photo.jpg" << "/tmp/photo.jpg";
        // A web address has no local file and a relative name has no fixed place, so both give an
        // empty string, as empty input does.
        QTest::newRow("web URL") << "http://example.org/a.jpg" << "";
        QTest::newRow("relative name") << "photo.jpg" << "";
        QTest::newRow("empty") << "" << "";
    }

    void localFilesOfUrlsAndPaths()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QCOMPARE(MasterDataValueLists::localFileOf(text), file);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_MasterDataValueLists)
#include "tst_masterdatavaluelists.moc"
