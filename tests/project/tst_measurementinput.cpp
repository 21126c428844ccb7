// The measurement input for QML: the type file that decides when the
// collection is cleared, removing and clearing stored measurements with the
// locations only they used, the temporary exchange files, and the mirror of
// the current record.
#include "MeasurementTestData.h"

#include "core/device/DeviceProvider.h"

#include <QFileInfo>
#include <QSignalSpy>

using namespace MasterDataTest;
using Tamvorin::FileHelper;
using TamvorinUi::MeasurementInputInterface;

namespace {

QStringList location(const QString &building)
{
    return { building, "", "", "", "", "", " ", "", "" };
}

const QStringList Person = { "Kraus", "Ida", "", "", "", "" };

// The type file is read as UTF-8, which matters for names with umlauts such as "Druckprüfung".
QString readText(const QString &path)
{
    return QString::fromUtf8(FileHelper::readFile(path));
}

} // namespace

// The tests work through the QML interface and then read the tables directly. Measurements and
// locations are told apart by their texts, so one comparison shows both what was removed and what
// was kept.
class tst_MeasurementInput : public QObject
{
    Q_OBJECT

private:
    // A location of `customer` and `count` measurements stored there; the key of the location.
    static int storeAt(Rig &rig, const QString &building, int count, int customer = 0)
    {
        // The customer is set on every call, including 0 for none. Otherwise a location stored
        // after one with customer 5 would belong to that customer too.
        rig.locations->setCustomerId(customer);
        rig.locations->appendLocationToList(location(building), Person, QVariant());
        for (int i = 0; i < count; ++i) {
            // Without a current record each pass inserts a new row. Otherwise the loop would keep
            // updating the first one.
            rig.measurements->setCurrentMeasurement(nullptr);
            // The comment is the building plus the position, so two measurements at "Ort" are
            // "Ort0" and "Ort1".
            rig.measurements->appendMeasurementToList(pageValues(building + QString::number(i)));
        }
        return rig.locations->locationId();
    }

    // The inner query sorts by key, so the names come in the order they were stored. Over an empty
    // table group_concat gives NULL, which the tests compare with an empty text.
    static QString buildings(const Rig &rig)
    {
        return rig.sqlValue("SELECT group_concat(building) FROM (SELECT building FROM measlocation ORDER BY measlocKey)");
    }

    static QString comments(const Rig &rig)
    {
        return rig.sqlValue("SELECT group_concat(measComment) FROM (SELECT measComment FROM measurements ORDER BY measKey)");
    }

private slots:
    void typeFileDecidesWhetherTheCollectionIsCleared()
    {
        Rig rig;
        storeAt(rig, "Ort", 2);
        QSignalSpy types(rig.measurementInput.get(), &MeasurementInputInterface::measurementTypeChanged);
        // With false the new type is written to the file and announced, but the collection stays
        // although the type has changed.
        rig.measurementInput->setMeasurementType(QStringLiteral("Druckprüfung"), false);
        QCOMPARE(readText(MeasurementInputInterface::typeFile()), QStringLiteral("Druckprüfung"));
        QCOMPARE(rig.measurementInput->measurementType(), QStringLiteral("Druckprüfung"));
        QCOMPARE(types.count(), 1);
        QCOMPARE(rig.measurementInput->measurementModelCount(), 2);

        // Even with true nothing is cleared, because the type equals the one already in the file.
        rig.measurementInput->setMeasurementType(QStringLiteral("Druckprüfung"), true);
        QCOMPARE(comments(rig), QStringLiteral("Ort0,Ort1"));

        // Only a different type together with true clears the collection, and the location that
        // only these measurements used goes with it.
        rig.measurementInput->setMeasurementType(QStringLiteral("Dichtheit"), true);
        QCOMPARE(comments(rig), QString());
        QCOMPARE(buildings(rig), QString());
        QCOMPARE(rig.measurementInput->measurementModelCount(), 0);
        QCOMPARE(readText(MeasurementInputInterface::typeFile()), QStringLiteral("Dichtheit"));

        // The property writes the type without clearing.
        storeAt(rig, "Neu", 1);
        rig.measurementInput->setProperty("measurementType", QStringLiteral("Abgas"));
        QCOMPARE(comments(rig), QStringLiteral("Neu0"));
        QCOMPARE(readText(MeasurementInputInterface::typeFile()), QStringLiteral("Abgas"));
    }

    void removingAMeasurementRemovesOnlyItsOwnUnusedLocation()
    {
        Rig rig;
        storeAt(rig, "Allein", 1);
        storeAt(rig, "Geteilt", 2);
        storeAt(rig, "Kunde", 1, 5);
        storeAt(rig, "Unbenutzt", 0);
        // Removal works by list position, so the list is loaded first. It holds Allein0, Geteilt0,
        // Geteilt1 and Kunde0, and the positions move up after each removal.
        rig.measurementInput->loadStoredMeasurements();
        QCOMPARE(rig.measurementInput->measurementModelCount(), 4);
        QSignalSpy counts(rig.measurementInput.get(), &MeasurementInputInterface::measurementModelCountChanged);

        rig.measurementInput->removeMeasurement(0); // the only one at "Allein"
        QCOMPARE(buildings(rig), QStringLiteral("Geteilt,Kunde,Unbenutzt"));
        // A removal may announce the count more than once. Only the last value has to be right: 4
        // less 1 is 3.
        QVERIFY(!counts.isEmpty());
        QCOMPARE(counts.last().first().toInt(), 3);
        rig.measurementInput->removeMeasurement(0); // "Geteilt" still has one
        QCOMPARE(buildings(rig), QStringLiteral("Geteilt,Kunde,Unbenutzt"));
        // Geteilt1 and Kunde0 are left, so position 1 is the customer's measurement. No other
        // measurement uses its location, yet that location stays because it belongs to customer 5.
        rig.measurementInput->removeMeasurement(1); // the customer's location stays
        QCOMPARE(buildings(rig), QStringLiteral("Geteilt,Kunde,Unbenutzt"));
        QCOMPARE(comments(rig), QStringLiteral("Geteilt1"));
        // Position 9 doesn't exist, so nothing is removed.
        rig.measurementInput->removeMeasurement(9);
        QCOMPARE(rig.measurementInput->measurementModelCount(), 1);
    }

    void clearingRemovesUnattachedMeasurementsAndTheLocationsOnlyTheyUsed()
    {
        Rig rig;
        storeAt(rig, "Nur hier", 1);
        const int shared = storeAt(rig, "Mit Auftrag", 1);
        storeAt(rig, "Nie gemessen", 0);
        // An order's measurement at the same place keeps that place.
        rig.sql(QStringLiteral("INSERT INTO measurements (measKey, measlocKey, orderKey, measComment) "
                               "VALUES (90, %1, 3, 'Auftrag')")
                    .arg(shared));
        rig.measurementInput->loadStoredMeasurements();
        // Three rows are in the table, but the one with an order isn't part of this list.
        QCOMPARE(rig.measurementInput->measurementModelCount(), 2);

        QSignalSpy mirror(rig.measurementInput.get(), &MeasurementInputInterface::measurementChanged);
        rig.measurementInput->clearSavedMeasurements();
        QCOMPARE(comments(rig), QStringLiteral("Auftrag"));
        // "Nur hier" goes with its only measurement. "Mit Auftrag" is still used by row 90, and
        // "Nie gemessen" stays because none of the cleared measurements was taken there.
        QCOMPARE(buildings(rig), QStringLiteral("Mit Auftrag,Nie gemessen"));
        QCOMPARE(rig.measurementInput->measurementModelCount(), 0);
        QCOMPARE(mirror.count(), 1);
        // After clearing, the mirror is an empty record with key 0 and not null, so bindings in
        // QML can still read its fields.
        QVERIFY(rig.measurementInput->measurement());
        QCOMPARE(rig.measurementInput->measurement()->measKey(), 0);
    }

    void exchangeFilesHoldTheValuesOnScreen()
    {
        Rig rig;
        const QString folder = FileHelper::appDataPath() + "/temp/";
        // Files left from an earlier run would make the existence check below meaningless.
        QFile::remove(folder + "temp.dat");
        QFile::remove(folder + "temp.json");
        // Without a data provider there are no values, so both calls must fail and leave no empty
        // file behind.
        QVERIFY(!rig.measurementInput->serializeMeasurementDataToCBOR());
        QVERIFY(!rig.measurementInput->serializeMeasurementDataToJson());
        QVERIFY(!QFile::exists(folder + "temp.dat"));

        Tamvorin::DeviceProvider devices;
        Tamvorin::DataProvider provider;
        showValues(provider, QStringLiteral("201.5"));
        rig.measurements->setDeviceProviders(&devices, nullptr);
        rig.measurements->setDataProvider(&provider);
        QVERIFY(rig.measurementInput->serializeMeasurementDataToJson());
        QVERIFY(rig.measurementInput->serializeMeasurementDataToCBOR());
        // Reading back needs the file that the call before has just written.
        QVERIFY(rig.measurementInput->deserializeMeasurementDataFromCBOR());

        const QList<QPair<QString, QString>> expected{ { "Abgastemperatur", "201.5" }, { "Verbrennungsluft", "21.4" } };
        // Both formats must hold the same two pairs in the same order. The CBOR file is again
        // decoded outside the application.
        QCOMPARE(namesAndValues(decodedByPython(folder + "temp.dat")), expected);
        const QJsonDocument json = QJsonDocument::fromJson(FileHelper::readFile(folder + "temp.json"));
        QCOMPARE(namesAndValues(json.object()), expected);

        // The applet leaves the screen: nothing is written any more.
        rig.measurements->setDataProvider(nullptr);
        // temp.dat is still on disk, so the call fails for lack of a provider to take the values
        // and not for lack of a file.
        QVERIFY(!rig.measurementInput->deserializeMeasurementDataFromCBOR());
    }

    void pageRecordIsMirroredForBindings()
    {
        Rig rig;
        QSignalSpy mirror(rig.measurementInput.get(), &MeasurementInputInterface::measurementChanged);
        // Invalid values are refused before the mirror is touched, so its signal isn't sent.
        QVERIFY(!rig.measurementInput->saveCurrentMeasurement(QVariant(), false));
        rig.measurementInput->setMeasurementData(QVariant());
        QCOMPARE(mirror.count(), 0);

        rig.measurementInput->setMeasurementData(pageValues("auf der Seite"));
        QCOMPARE(mirror.count(), 1);
        QCOMPARE(rig.measurementInput->measurement()->measComment(), QStringLiteral("auf der Seite"));
        QVERIFY(rig.measurementInput->saveCurrentMeasurement(pageValues("gespeichert"), false));
        QCOMPARE(mirror.count(), 1); // a save does not refresh the mirror

        rig.measurementInput->loadStoredMeasurements(QStringLiteral("Druck"));
        QCOMPARE(rig.measurementInput->measurementModelCount(), 1);
        // Selecting refreshes the mirror, which now shows "gespeichert" where the save had left it
        // alone.
        rig.measurementInput->selectFilteredMeasurement(0);
        QCOMPARE(rig.measurementInput->measurement()->measComment(), QStringLiteral("gespeichert"));
        QVERIFY(rig.measurementInput->dataViewInterface().isValid());
    }

    void errorsOfTheControllerReachQml()
    {
        Rig rig;
        QSignalSpy errors(rig.measurementInput.get(), &MeasurementInputInterface::errorOccurred);
        // The missing photo makes the controller fail. Its error must arrive at the interface
        // exactly once, so a doubled connection would show here.
        QVERIFY(!rig.measurementInput->saveCurrentMeasurement(pageValues(), false, QVariant(),
                                                              photos(rig.folder() + "/fehlt.jpg")));
        QCOMPARE(errors.count(), 1);
    }

    void labelsOfTheMeasurementSection()
    {
        Rig rig;
        const QStringList labels = rig.measurementInput->getMeasurementTranslations().toStringList();
        // The labels are found by position, so their number and order matter. Position 6 is the
        // last of the seven.
        QCOMPARE(labels.size(), 7);
        QCOMPARE(labels.at(6), QStringLiteral("Test result"));
        QCOMPARE(rig.measurementInput->getAttachmentTranslation().toString(), QStringLiteral("Attachment"));
    }
};

TAMVORIN_TEST_GUI_MAIN(tst_MeasurementInput)
#include "tst_measurementinput.moc"
