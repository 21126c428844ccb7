// Measuring locations: created, changed, selected and deleted, seen in the
// measlocation and contacts rows (sqlite3) and in the report files
// (xmllint); the remembered location of work without the database; the
// location picture; the location of a removed measurement.
#include "MasterDataTestRig.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include "core/database/FileHelper.h"
#include "core/measurement/MeasurementType.h"

#include <QSignalSpy>
#include <QUrl>

#include <memory>

using namespace MasterDataTest;
using Tamvorin::FileHelper;

namespace {

// Same order as the first six entries of form(), so parameters() can be compared with them
// directly. MEASLOC_COMMENT_FIELD therefore holds the sixth entry ("Zusatz"), not the comment at
// index 7.
const QStringList LocationIds = { "MEASLOC_BUILDING_FIELD", "MEASLOC_FLOOR_FIELD", "MEASLOC_APARTMENT_FIELD",
                                  "MEASLOC_ROOM_FIELD",     "BOILER_TYPE_FIELD",   "MEASLOC_COMMENT_FIELD" };
// Same order as person(), whose whole list is the expected value in the report checks.
const QStringList ContactIds = { "MEASLOC_LASTNAME_FIELD", "MEASLOC_FIRSTNAME_FIELD", "MEASLOC_STREET_FIELD",
                                 "MEASLOC_STREETNO_FIELD", "MEASLOC_POSTCODE_FIELD",  "MEASLOC_CITY_FIELD" };

// The location form's list: six fields, a blank, the comment, the type.
QStringList form(const QString &building, const QString &comment = QStringLiteral("hinter der Tür"),
                 const QString &type = QStringLiteral("Abgas"))
{
    // Nine entries: the comment is at index 7 and the type at index 8. getLocationValues() answers
    // in another order, eight entries with the type first, so expected lists cannot simply reuse
    // this one.
    return { building, "EG", "3", "Heizraum", "Brenner X", "Zusatz", " ", comment, type };
}

// The name is a parameter so that a test can tell two contacts apart; the other five entries stay
// the same. getContactValues() returns the same order.
QStringList person(const QString &name = QStringLiteral("Kraus"))
{
    return { name, "Ida", "Am Bach", "2", "93047", "Regensburg" };
}

QString row(const Rig &rig, int key)
{
    // The result is one string with the columns joined by "|". IFNULL keeps the first and last
    // positions filled: a missing customer or picture reads as 0, so a location without a picture
    // ends in "|0". The picture is compared by its length in bytes, not by content.
    return rig.sqlValue(QStringLiteral("SELECT IFNULL(customerKey, 0), locationObject, measType, building, floor, apartment, "
                                       "room, measComment1, measComment2, measComment3, IFNULL(length(image1), 0) "
                                       "FROM measlocation WHERE measlocKey = %1")
                            .arg(key));
}

} // namespace

// The database tests each build their own Rig, so row counts such as "2" or "1" refer to what that
// one test stored.
class tst_LocationInput : public QObject
{
    Q_OBJECT

private slots:
    void createdLocationIsStoredWithContactAndPicture()
    {
        Rig rig;
        QVERIFY(rig.isValid());
        const QString picture = rig.folder() + QStringLiteral("/ort.jpg");
        // The bytes are not a real JPEG. The length 1234 has to come back as the last column of
        // row(), which shows that the picture is stored byte for byte in size, without being
        // decoded.
        QVERIFY(writeFile(picture, QByteArray(1234, 'j')));
        // The current customer id becomes the customerKey of the locations appended after it; here
        // it gives the leading 0 of the row.
        rig.locations->setCustomerId(0);
        QSignalSpy ids(rig.locations.get(), &TamvorinUi::LocationInputInterface::locationIdChanged);

        rig.locations->appendLocationToList(form("Haus 1"), person(), QUrl::fromLocalFile(picture).toString());
        const int key = rig.locations->locationId();
        QVERIFY(key > 0);
        QCOMPARE(ids.count(), 1);
        // Traced from form(): index 0 to 5 fill building to measComment2, the blank at index 6 is
        // dropped, index 7 lands in measComment3 and index 8 in measType.
        QCOMPARE(row(rig, key),
                 QStringLiteral("0|meas_object|Abgas|Haus 1|EG|3|Heizraum|Brenner X|Zusatz|hinter der Tür|1234"));
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT lastName, firstName, city FROM contacts WHERE measlocKey = %1")
                                  .arg(key)),
                 QStringLiteral("Kraus|Ida|Regensburg"));
        QCOMPARE(rig.locations->location()->measlocKey(), key);
        QCOMPARE(rig.locations->locationObjectModel()->rowCount(), 1);
        // The stored location comes back with the type moved to the front and the blank gone,
        // eight entries instead of the nine handed in.
        QCOMPARE(rig.locations->getLocationValues(0).toStringList(),
                 (QStringList{ "Abgas", "Haus 1", "EG", "3", "Heizraum", "Brenner X", "Zusatz", "hinter der Tür" }));
        QCOMPARE(rig.locations->getContactValues(0).toStringList(), person());
        QVERIFY(rig.locations->isLocationExisting(QStringLiteral("Haus 1"), QStringLiteral("3"),
                                                  QStringLiteral("Heizraum"), 0));
        // Building, apartment and room are the same as above; the last argument alone differs, and
        // the location stored under customer 0 must not be found with 1.
        QVERIFY(!rig.locations->isLocationExisting(QStringLiteral("Haus 1"), QStringLiteral("3"),
                                                   QStringLiteral("Heizraum"), 1));

        // Without a picture, and a list or contact missing: what is given decides.
        rig.locations->appendLocationToList(form("Haus 2"), person(), QVariant());
        // An invalid QVariant as picture is accepted. section() with -1 takes the last column, the
        // picture length, which is 0 here.
        QCOMPARE(row(rig, rig.locations->locationId()).section(QLatin1Char('|'), -1), QStringLiteral("0"));
        rig.locations->appendLocationToList(form("Haus 3"), QVariant(), QVariant());
        rig.locations->appendLocationToList(QStringList{ "kurz" }, person(), QVariant());
        // "Haus 3" has no contact and "kurz" is a list of one entry, so neither is stored. The two
        // rows are "Haus 1" and "Haus 2".
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*) FROM measlocation")), QStringLiteral("2"));
    }

    void storedLocationReadBackAndSavedAgainKeepsTypeAndComment()
    {
        Rig rig;
        rig.locations->appendLocationToList(form("Haus 1"), person(), QVariant());
        const int key = rig.locations->locationId();
        // What the list answers for the row, given back unchanged.
        rig.locations->replaceLocationInList(rig.locations->getLocationValues(0), rig.locations->getContactValues(0),
                                             QVariant(), 0);
        QCOMPARE(rig.locations->locationId(), key);
        QCOMPARE(row(rig, key),
                 QStringLiteral("0|meas_object|Abgas|Haus 1|EG|3|Heizraum|Brenner X|Zusatz|hinter der Tür|0"));
        // The form's list changes type and comment as well.
        rig.locations->replaceLocationInList(form("Haus 1a", "neu", "Druck"), person("Lang"), QVariant(), 0);
        QCOMPARE(row(rig, key), QStringLiteral("0|meas_object|Druck|Haus 1a|EG|3|Heizraum|Brenner X|Zusatz|neu|0"));
        // A change must leave one contact for the location instead of adding a second. The
        // aggregate max() lets the single query return the name beside the count.
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*), max(lastName) FROM contacts")), QStringLiteral("1|Lang"));
        QCOMPARE(rig.locations->location()->building(), QStringLiteral("Haus 1a"));
    }

    void changingKeepsTheStoredPictureWhenNoneIsGiven()
    {
        Rig rig;
        const QString picture = rig.folder() + QStringLiteral("/ort.jpg");
        QVERIFY(writeFile(picture, QByteArray(500, 'p')));
        rig.locations->appendLocationToList(form("Haus"), person(), QUrl::fromLocalFile(picture).toString());
        const int key = rig.locations->locationId();
        // An invalid picture means that the stored one is left alone, not that it is cleared: the
        // building changes, but the 500 bytes remain.
        rig.locations->replaceLocationInList(form("Haus B"), person(), QVariant(), 0);
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT length(image1) FROM measlocation WHERE measlocKey = %1").arg(key)),
                 QStringLiteral("500"));
    }

    void failedChangeKeepsRowSelectionAndKey()
    {
        Rig rig;
        rig.locations->appendLocationToList(form("Bleibt"), person(), QVariant());
        const int key = rig.locations->locationId();
        // Kept as a pointer because the test compares identity: after the failure location() must
        // still return this very object, not an equal copy.
        Tamvorin::MeasLocationType *before = rig.locations->location();
        QSignalSpy errors(rig.locations.get(), &TamvorinUi::LocationInputInterface::errorOccurred);
        // Closing the database makes the following change fail, while the list and the selected
        // location still exist in memory.
        rig.database.closeDatabase();
        rig.locations->replaceLocationInList(form("Verloren"), person(), QVariant(), 0);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(rig.locations->locationId(), key);
        QCOMPARE(rig.locations->location(), before);
        // Index 1 is the building, since index 0 is the type. The list must not show "Verloren",
        // which never reached the database.
        QCOMPARE(rig.locations->getLocationValues(0).toStringList().at(1), QStringLiteral("Bleibt"));
    }

    void selectingWritesLocationContactAndTables()
    {
        Rig rig;
        rig.locations->appendLocationToList(form("Haus 1"), person(), QVariant());
        rig.locations->appendLocationToList(form("Haus 2"), person("Sommer"), QVariant());
        // Appending makes the new location the current one, so locationId() now belongs to "Haus
        // 2". The key of the first row is therefore read from the list itself.
        const int first = rig.locations->locationObjectModel()->get(0)->property("measlocKey").toInt();
        rig.locations->selectLocation(0);
        QCOMPARE(rig.locations->locationId(), first);
        QCOMPARE(rig.locations->contact()->lastName(), QStringLiteral("Kraus"));
        // Selecting alone has to bring the first location into the report file; the append of
        // "Haus 2" came after it.
        QCOMPARE(parameters(dataTemplate(), LocationIds),
                 (QStringList{ "Haus 1", "EG", "3", "Heizraum", "Brenner X", "Zusatz" }));
        QCOMPARE(parameters(dataTemplate(), ContactIds), person());
        // The report holds the location twice, as parameters and as rows of the LocationData
        // source, and both must follow the selection.
        const QList<QStringList> rows =
            TamvorinTest::XmlLint::rows(dataTemplate(), QStringLiteral("//datasource[@id='LocationData']/row"));
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().first(), QStringLiteral("Haus 1"));

        // The spy is created after the valid selection, so that its signal is not counted.
        QSignalSpy selected(rig.locations.get(), &TamvorinUi::LocationInputInterface::locationChanged);
        // The list has rows 0 and 1, so 2 is the first index past the end. It must be ignored
        // without a change signal.
        rig.locations->selectLocation(2);
        QCOMPARE(selected.count(), 0);
    }

    void rememberedLocationWithoutDatabase()
    {
        Rig rig;
        // With nothing remembered yet, the list form answers eight empty strings, while the object
        // form below answers single blanks for the same state.
        QCOMPARE(rig.locations->getCurrentLocationValues().toStringList(), QStringList(8, QString()));
        // The caller owns the returned object, hence the unique_ptr.
        std::unique_ptr<Tamvorin::MeasLocationType> empty(rig.locations->getCurrentLocation());
        QCOMPARE((QStringList{ empty->building(), empty->floor(), empty->apartment(), empty->room(),
                               empty->measComment1(), empty->measComment2() }),
                 QStringList(6, QStringLiteral(" ")));

        // Entirely empty input is written to the file as single blanks and read back as empty
        // strings. A caller comparing the file with the returned values must expect this
        // difference.
        rig.locations->updateCurrentLocationValues(QStringList(9, QString()), QStringList(6, QString()));
        QCOMPARE(parameters(serviceValues(), LocationIds), QStringList(6, QStringLiteral(" ")));
        QCOMPARE(rig.locations->getCurrentLocationValues().toStringList(), QStringList(8, QString()));

        rig.locations->updateCurrentLocationValues(form("Lokal"), person());
        // The remembering call writes both files. That is the contrast to updateLocationInReport()
        // below, which changes the report and leaves the service values at "Lokal".
        for (const QString &file : { serviceValues(), dataTemplate() }) {
            QCOMPARE(parameters(file, LocationIds), (QStringList{ "Lokal", "EG", "3", "Heizraum", "Brenner X", "Zusatz" }));
            QCOMPARE(parameters(file, ContactIds), person());
        }
        QCOMPARE(rig.locations->getCurrentContactValues().toStringList(), person());
        QCOMPARE(rig.locations->location()->measType(), QStringLiteral("Abgas"));

        // The report alone: the remembered file keeps its values.
        rig.locations->updateLocationInReport(form("Nur Bericht"), person());
        QCOMPARE(parameter(dataTemplate(), "MEASLOC_BUILDING_FIELD"), QStringLiteral("Nur Bericht"));
        QCOMPARE(parameter(serviceValues(), "MEASLOC_BUILDING_FIELD"), QStringLiteral("Lokal"));
    }

    void customersLocationsAreRemovedWithTheCustomer()
    {
        Rig rig;
        QVERIFY(rig.prepareModels());
        // Two locations are stored under customer 5 and one under 0, so that the removal has
        // something it must spare.
        rig.locations->setCustomerId(5);
        rig.locations->appendLocationToList(form("Kunde 5 a"), person(), QVariant());
        rig.locations->appendLocationToList(form("Kunde 5 b"), person(), QVariant());
        rig.locations->setCustomerId(0);
        rig.locations->appendLocationToList(form("Ohne Kunde"), person(), QVariant());
        QCOMPARE(rig.locations->locationObjectModel()->rowCount(), 3);

        rig.locations->removeLocationsFromCustomerRequested(5);
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT group_concat(building) FROM measlocation")),
                 QStringLiteral("Ohne Kunde"));
        // The contacts of the two removed locations have to go as well; the one left belongs to
        // "Ohne Kunde".
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("1"));
        QCOMPARE(rig.locations->getCustomerId(), 0);
        // The current location was "Ohne Kunde", the last one appended. Its row survives, but the
        // selection is reset to an empty location with key 0.
        QCOMPARE(rig.locations->location()->measlocKey(), 0);
        // The filter model has to keep reading from the list that is current after the removal.
        QCOMPARE(rig.locations->getLocationFilterModel()->sourceModel(), rig.locations->locationObjectModel());
    }

    void listOfAnotherCustomerShowsOnlyItsLocations()
    {
        Rig rig;
        QVERIFY(rig.prepareModels());
        rig.locations->setCustomerId(3);
        rig.locations->appendLocationToList(form("Kunde 3"), person(), QVariant());
        rig.locations->setCustomerId(4);
        rig.locations->appendLocationToList(form("Kunde 4"), person(), QVariant());
        // Narrows the list to customer 4, so row 0 below is certain to be "Kunde 4".
        rig.locations->getLocationObjectModel(4);
        QCOMPARE(rig.locations->locationObjectModel()->rowCount(), 1);
        rig.locations->selectLocation(0);
        // A QPointer turns null when its object is destroyed, which makes a deletion visible
        // instead of leaving a dangling pointer.
        QPointer<Tamvorin::MeasLocationType> selected = rig.locations->location();
        // Precondition of the test: the selected location is a child of the list, so destroying
        // the list would destroy it too unless it is released first.
        QVERIFY(qobject_cast<Tamvorin::DataObjectModel *>(selected->parent()));

        rig.locations->getLocationObjectModel(3);
        QCOMPARE(rig.locations->getCustomerId(), 3);
        const Tamvorin::FilterProxyModel *view = rig.locations->getLocationFilterModel();
        QCOMPARE(view->rowCount(), 1);
        // The role gives a longer text that begins with the building; section() keeps its first
        // two words, "Kunde 3".
        QCOMPARE(view->data(view->index(0, 0), Tamvorin::DataObjectModel::LocationRole).toString().section(' ', 0, 1),
                 QStringLiteral("Kunde 3"));
        // The old list goes; the selected location stays usable.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(selected);
        QCOMPARE(rig.locations->location()->building(), QStringLiteral("Kunde 4"));
    }

    void pictureIsExportedForTheReport()
    {
        Rig rig;
        const QString picture = rig.folder() + QStringLiteral("/ort.jpg");
        QVERIFY(writeFile(picture, QByteArray(64, 'q')));
        rig.locations->appendLocationToList(form("Mit Bild"), person(), QUrl::fromLocalFile(picture).toString());
        rig.locations->appendLocationToList(form("Ohne Bild"), person(), QVariant());

        // The file name carries 1 for the first location stored. The report receives this plain
        // path, whereas getLocationImages() answers it with "file:" in front.
        const QString exported = FileHelper::imagesPath() + QStringLiteral("/measloc1.jpg");
        QCOMPARE(rig.locations->getLocationImages(0).toString(), QStringLiteral("file:") + exported);
        QCOMPARE(FileHelper::readFile(exported), QByteArray(64, 'q'));
        QCOMPARE(parameter(dataTemplate(), "MEASLOC_IMAGE_FIELD"), exported);
        QCOMPARE(dataTemplateCell(dataTemplate(), "MEASLOC_IMAGE_FIELD"), exported);

        // A location without a picture answers the bare prefix and must also empty the report
        // cell, or the picture of the previous location would stay in the report.
        QCOMPARE(rig.locations->getLocationImages(1).toString(), QStringLiteral("file:"));
        QCOMPARE(dataTemplateCell(dataTemplate(), "MEASLOC_IMAGE_FIELD"), QString());
        // Two locations exist, so row 7 is out of range and is answered like a location without a
        // picture.
        QCOMPARE(rig.locations->getLocationImages(7).toString(), QStringLiteral("file:"));
    }

    // Removal needs both conditions: no customer and no measurement naming the location. The
    // second and third rows each break one of them.
    void unusedLocationOfNoCustomerIsRemoved_data()
    {
        QTest::addColumn<int>("customerKey");
        QTest::addColumn<bool>("measurementNamesIt");
        QTest::addColumn<bool>("removed");
        QTest::newRow("no customer, unused") << 0 << false << true;
        QTest::newRow("no customer, still measured") << 0 << true << false;
        QTest::newRow("a customer's") << 8 << false << false;
    }

    void unusedLocationOfNoCustomerIsRemoved()
    {
        QFETCH(int, customerKey);
        QFETCH(bool, measurementNamesIt);
        QFETCH(bool, removed);
        Rig rig;
        rig.locations->setCustomerId(customerKey);
        rig.locations->appendLocationToList(form("Ort"), person(), QVariant());
        const int key = rig.locations->locationId();
        // The measurement is inserted directly by SQL, with the one column that links it to the
        // location.
        if (measurementNamesIt)
            rig.sql(QStringLiteral("INSERT INTO measurements (measKey, measlocKey) VALUES (1, %1)").arg(key));

        // The return value tells whether the location was removed. The checks after it require
        // database, list and current key to agree: either row, contact and list entry are gone and
        // the key is 0, or everything stays.
        QCOMPARE(rig.locations->removeUnusedLocation(key), removed);
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*) FROM measlocation")), removed ? "0" : "1");
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*) FROM contacts")), removed ? "0" : "1");
        QCOMPARE(rig.locations->locationObjectModel()->rowCount(), removed ? 0 : 1);
        QCOMPARE(rig.locations->locationId(), removed ? 0 : key);
    }

    void labelsPutTheLocationAfterTheContact()
    {
        // The labels need neither a rig nor a database.
        TamvorinUi::LocationInputInterface locations;
        const QStringList labels = locations.getLocationTranslations().toStringList();
        // Six contact labels at 0 to 5, then eight for the location at 6 to 13, the last being the
        // picture.
        QCOMPARE(labels.size(), 14);
        QCOMPARE(labels.at(0), QStringLiteral("Name"));
        QCOMPARE(labels.at(6), QStringLiteral("Building"));
        QCOMPARE(labels.at(13), QStringLiteral("Picture of Location"));
        QCOMPARE(locations.getContactTitleTranslation().toString(), QStringLiteral("Address"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_LocationInput)
#include "tst_locationinput.moc"
