/*
 * Checks the way of measurement entities from a multimap through a JSON document and CBOR to
 * compressed bytes, and back into a map keyed by position. The static functions are fed with
 * hand-built entities, the member functions with what a DataProvider currently shows. Python reads
 * the bytes as a second opinion, so that an error made alike in writing and reading is noticed.
 * Damaged or unusual input is built by hand and must end in an empty map or in skipped elements.
 */
#include "ConverterTestFiles.h"
#include "TestEnvironment.h"

#include "core/applet/DataProvider.h"
#include "core/device/DeviceProvider.h"
#include "core/reporting/converters/DataConverterCBOR.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QtEndian>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

// Id, name, value and position differ per entity; the rest is the same for all. The info text has
// umlauts, so the round trip also covers text beyond ASCII.
MeasurementEntity entity(int id, const QString &name, const QString &value, int position)
{
    MeasurementEntity result;
    result.description.id = id;
    result.description.name = name;
    result.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    result.description.unit = UNIT_TEMP_celsius;
    result.description.precision.setDecimals(1);
    // Exact in binary, so it can be compared after the round trip without a tolerance.
    result.description.boundaryMin = -12.25;
    result.description.deviceSerialNumber = QStringLiteral("06-46-00003");
    result.value = value;
    result.status = MeasurementEntity::EntityStatus_Warning;
    result.sensorStatus = 200;
    result.info = QStringLiteral("Fühler prüfen");
    result.dateTime = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30));
    result.position = position;
    return result;
}

// Three entities whose own positions are 5, 2 and 9, under the keys 1, 2, 3.
MeasurementEntityMultiMap threeEntities()
{
    // Keys, ids and positions all disagree on purpose. Key order gives the ids 5, 26, 67, whereas
    // sorting by the entities' own positions would give 26, 5, 67, and neither numbering starts at
    // 0.
    MeasurementEntityMultiMap map;
    map.insert(1, entity(5, QStringLiteral("Temperatur 1"), QStringLiteral("187.3"), 5));
    map.insert(2, entity(26, QStringLiteral("O₂"), QStringLiteral("4.1"), 2));
    map.insert(3, entity(67, QStringLiteral("Brennstoff"), QStringLiteral("Heizöl EL"), 9));
    return map;
}

// Packs any CBOR value the way the converter's bytes are packed: qCompress puts the unpacked size
// as four big-endian bytes before the zlib stream. Level -1 is zlib's default.
QByteArray compressed(const QCborValue &value)
{
    return qCompress(value.toCbor(), -1);
}

// Lets two descriptions be compared in one step; the comparison covers exactly the fields that
// writeJson writes.
QJsonObject descriptionJson(const MeasurementEntity &entity)
{
    QJsonObject json;
    entity.description.writeJson(json);
    return json;
}

} // namespace

class TestDataConverterCBOR : public QObject
{
    Q_OBJECT

private slots:
    void emptyDataGivesAnEmptyEntityList()
    {
        DataProvider provider;
        DataConverterCBOR converter(nullptr, nullptr, &provider);
        // The whole text is compared, so indentation and the final line break are part of the
        // expected result.
        QCOMPARE(converter.convertedData(), QStringLiteral("{\n    \"entities\": [\n    ]\n}\n"));
        converter.deserializeFromCbor(converter.serializeToCbor());
        QVERIFY(converter.measurementData().isEmpty());
        QCOMPARE(converter.formatName(), QStringLiteral("JSON-CBOR"));
    }

    void entitiesAreNumberedByTheirPlaceInTheList()
    {
        const QJsonArray list = DataConverterCBOR::documentOf(threeEntities()).value(QStringLiteral("entities")).toArray();
        QCOMPARE(list.size(), 3);
        // The fallback -1 matters for the first element: a missing position read as 0 would pass
        // there unnoticed.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.at(i).toObject().value(QStringLiteral("position")).toInt(-1), i);
        QCOMPARE(list.at(2).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("Heizöl EL"));

        const MeasurementEntityMultiMap decoded =
            DataConverterCBOR::entitiesOfCompressedCbor(DataConverterCBOR::compressedCbor(threeEntities()));
        // The map keys come from the written positions, so the original keys 1, 2, 3 return as 0,
        // 1, 2.
        QCOMPARE(decoded.keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(decoded.value(0).description.id, 5);
        QCOMPARE(decoded.value(1).description.id, 26);
        QCOMPARE(decoded.value(2).description.id, 67);
    }

    void roundTripKeepsEveryField()
    {
        const MeasurementEntityMultiMap original = threeEntities();
        const MeasurementEntityMultiMap decoded =
            DataConverterCBOR::entitiesOfCompressedCbor(DataConverterCBOR::compressedCbor(original));
        // Must come before the loop: equal sizes keep the iterator, which advances beside the
        // original entities, from running past the end.
        QCOMPARE(decoded.size(), original.size());
        auto it = decoded.cbegin();
        int index = 0;
        for (const MeasurementEntity &expected : original) {
            const MeasurementEntity &actual = it.value();
            QCOMPARE(it.key(), index);
            QCOMPARE(descriptionJson(actual), descriptionJson(expected));
            QCOMPARE(actual.value, expected.value);
            QCOMPARE(actual.status, expected.status);
            QCOMPARE(actual.sensorStatus, expected.sensorStatus);
            QCOMPARE(actual.info, expected.info);
            QCOMPARE(actual.dateTime, expected.dateTime);
            // Compared with the index, not with the original: positions 5, 2 and 9 become 0, 1 and
            // 2 when the list is written.
            QCOMPARE(actual.position, index);
            ++it;
            ++index;
        }
    }

    void bytesDecodeWithAnIndependentCborReader()
    {
        const QByteArray bytes = DataConverterCBOR::compressedCbor(threeEntities());
        // The first four bytes must hold the size of the CBOR before compression,
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData()),
                 quint32(QCborValue::fromJsonValue(DataConverterCBOR::documentOf(threeEntities())).toCbor().size()));
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        // Python opens the file by its name, so the bytes have to leave the buffer first.
        file.flush();
        // zlib on the bytes behind the length, then cbor2; the result printed as JSON.
        const QString script = QStringLiteral(
            "import cbor2, json, struct, sys, zlib\n"
            "data = open(sys.argv[1], 'rb').read()\n"
            "cbor = zlib.decompress(data[4:])\n"
            "assert struct.unpack('>I', data[:4])[0] == len(cbor)\n"
            "print(json.dumps(cbor2.loads(cbor), ensure_ascii=False))\n");
        // With "-c" the script's argv[0] is "-c" itself, which makes the file name argv[1]. A
        // failed import or assertion ends in a non-zero exit code, and its error text is shown
        // below.
        const ToolRun run = runTool(systemPython(), {QStringLiteral("-c"), script, file.fileName()});
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        const QJsonDocument decoded = QJsonDocument::fromJson(run.output);
        QCOMPARE(decoded.object(), DataConverterCBOR::documentOf(threeEntities()));
    }

    // Each row fails at a different stage: unpacking, reading CBOR, or finding a list under
    // "entities". The second column names the Qt warning that must appear; empty means that none
    // is awaited.
    void bytesWithoutADocumentGiveAnEmptyMap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The length field says 16, which matches the 16 characters behind it, so only the missing
        // zlib stream is wrong. The explicit size 20 is needed because the literal starts with
        // zero bytes, where a plain C string would end.
        QTest::newRow("length and no zlib stream") << QByteArray("\x00\x00\x00\x10garbage-garbage!", 20)
                                                   << QByteArray("qUncompress: Input data is corrupted");
        // Claims almost 4 GiB of unpacked data with two bytes following.
        QTest::newRow("damaged length field") << QByteArray("\xFF\xFF\xFF\xF0xx", 6) << QByteArray();
        QTest::newRow("not CBOR") << qCompress("{\"entities\": []}") << QByteArray();
        // Cut before compression, so unpacking succeeds and only the CBOR reader can notice the
        // missing end.
        QTest::newRow("CBOR cut short")
            << qCompress(QCborValue::fromJsonValue(DataConverterCBOR::documentOf(threeEntities())).toCbor().left(200))
            << QByteArray();
        QTest::newRow("entities is a map")
            << compressed(QCborMap{{QStringLiteral("entities"), QCborMap{{QStringLiteral("a"), 1}}}}) << QByteArray();
        QTest::newRow("document is a list") << compressed(QCborArray{QCborMap{}}) << QByteArray();
    }

    void bytesWithoutADocumentGiveAnEmptyMap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, warning);
        // ignoreMessage also fails the test if the announced warning does not come, so it is
        // called only for rows that name one.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        DataConverterCBOR converter(nullptr, nullptr, nullptr);
        // Filled first, so that the empty map at the end shows that old data was cleared and not
        // just never there.
        converter.deserializeFromCbor(DataConverterCBOR::compressedCbor(threeEntities()));
        QCOMPARE(converter.measurementData().size(), 3);
        converter.deserializeFromCbor(bytes);
        QVERIFY(converter.measurementData().isEmpty()); // the earlier result is replaced
    }

    void elementsThatAreNoObjectsAreSkipped()
    {
        QJsonArray list = DataConverterCBOR::documentOf(threeEntities()).value(QStringLiteral("entities")).toArray();
        // Pushes the second entity to index 2, yet its key must stay 1, since keys follow the
        // written position and not the place in the list.
        list.insert(1, 42);
        list.append(QStringLiteral("text"));
        QJsonObject wrongTypes;
        wrongTypes.insert(QStringLiteral("value"), 7); // a number where a text belongs
        wrongTypes.insert(QStringLiteral("position"), 7);
        list.append(wrongTypes);
        const QCborValue document = QCborValue::fromJsonValue(QJsonObject{{QStringLiteral("entities"), list}});
        const MeasurementEntityMultiMap decoded = DataConverterCBOR::entitiesOfCompressedCbor(compressed(document));
        // The number and the text are dropped. The last object stands at index 5 but is filed
        // under its own position 7; its numeric value reads as an empty string, and without a
        // description the default id remains.
        QCOMPARE(decoded.keys(), (QList<int>{0, 1, 2, 7}));
        QCOMPARE(decoded.value(7).value, QString());
        QCOMPARE(decoded.value(7).description.id, MeasurementValueDescription().id);
    }

    void entitiesOfOnePositionKeepTheLaterOneFirst()
    {
        MeasurementEntityMultiMap twice;
        twice.insert(0, entity(5, QStringLiteral("first"), QStringLiteral("1"), 0));
        QJsonArray list = DataConverterCBOR::documentOf(twice).value(QStringLiteral("entities")).toArray();
        QJsonObject second = list.at(0).toObject();
        // Only the value changes, so the copy keeps position 0 and both elements land under the
        // same key.
        second.insert(QStringLiteral("value"), QStringLiteral("2"));
        list.append(second);
        const MeasurementEntityMultiMap decoded = DataConverterCBOR::entitiesOfCompressedCbor(
            compressed(QCborValue::fromJsonValue(QJsonObject{{QStringLiteral("entities"), list}})));
        QCOMPARE(decoded.values(0).size(), 2);
        // QMultiMap lists the values of one key with the latest inserted first, so "2" comes
        // before "1".
        QCOMPARE(decoded.values(0).first().value, QStringLiteral("2"));
    }

    void textAndBytesShowWhatTheProviderShows()
    {
        // Declared before the converter, which is given pointers to both, so they are destroyed
        // after it.
        DeviceProvider devices;
        DataProvider provider;
        DataConverterCBOR converter(&devices, nullptr, &provider);
        MeasurementEntityMultiMap shown;
        shown.insert(0, entity(5, QStringLiteral("Temperatur 1"), QStringLiteral("187.3"), 0));
        provider.onLocalMeasurementDataChanged(shown);
        // Hold is set between the two updates: 187.3 is on show when it starts, and 190.0,
        // arriving during it, must reach neither the text nor the bytes.
        provider.setHold(true);
        MeasurementEntityMultiMap later;
        later.insert(0, entity(5, QStringLiteral("Temperatur 1"), QStringLiteral("190.0"), 0));
        provider.onLocalMeasurementDataChanged(later);

        const QJsonDocument json = QJsonDocument::fromJson(converter.convertedData().toUtf8());
        const QJsonArray list = json.object().value(QStringLiteral("entities")).toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toObject().value(QStringLiteral("value")).toString(), QStringLiteral("187.3"));
        converter.deserializeFromCbor(converter.serializeToCbor());
        QCOMPARE(converter.measurementData().value(0).value, QStringLiteral("187.3"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDataConverterCBOR)
#include "tst_dataconvertercbor.moc"
