/*
 * Feeds stored analyser replies through a device, a provider and the converter, and compares the
 * resulting XML with golden files, expected fragments and the schema. The rig sets a reply on the
 * static connection, lets the analyser read it, and the converter then reads whatever analyser the
 * provider holds. Error code and text belong to the latest conversion, so they are read after
 * convertedData(). The tests of fuel names, value forms and message priority skip the device chain
 * and call lookUpRirFuel() or writeRirDocument() with data built by hand.
 */
#include "ConverterTestFiles.h"
#include "TestEnvironment.h"

#include "core/connection/ConnectionStaticData.h"
#include "core/connection/SearchResult.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/SelectableDevice.h"
#include "core/reporting/converters/DataConverterRir.h"
#include "core/reporting/converters/RirDocument.h"

#include <QFile>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

// Compared as a whole string, so indentation, attribute order and the final newline count. It
// stands for error code 1, where no measurement part is written at all; code 2 still yields a
// document with STATE_OK.
const QString ErrorDocument = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                             "<SingleResult xmlns=\"urn:RIR-schema\" TransmissionId=\"\">\n"
                                             "    <Version>1.00</Version>\n"
                                             "    <Instrument/>\n"
                                             "    <TransmissionState>STATE_ERROR</TransmissionState>\n"
                                             "    <ErrorText>No M6150 device connected.</ErrorText>\n"
                                             "</SingleResult>\n");

// An analyser of the given platform on stored data, current in its own
// provider, with the converter on that provider.
struct AnalyserRig
{
    // Stands first because members are destroyed in reverse order: the analyser is given this
    // address, so the connection has to outlive the provider and the converter.
    ConnectionStaticData connection;
    DeviceProvider provider;
    // Takes the provider's address, so the provider is declared above it and is already
    // constructed at this point.
    DataConverterRir converter{&provider};
    DeviceM6150Extended *analyser = nullptr;

    // The members are complete before this body runs, so the converter exists before any analyser
    // is selected. It therefore has to find the analyser through the provider later on.
    explicit AnalyserRig(int platform = SelectableDevice::DeviceType_Unspecified)
    {
        SearchResult result;
        result.connection = &connection;
        result.address = QStringLiteral("stored");
        result.devicePlatform = platform;
        analyser = new DeviceM6150Extended(result);
        // Uses the same address as the search result. The provider test further down leaves this
        // step out, since it only asks which device is current and reads no measurement data.
        connection.queueConnectToDevice(result.address);
        provider.selectDeviceM6150(analyser);
    }

    // Replaces the stored reply first and then lets the analyser read it; in the other order the
    // update would still see the former reply. An empty array plays the lost connection in the
    // hold test.
    void answer(const QByteArray &reply)
    {
        connection.setStaticData(reply);
        analyser->updateMeasurementData();
    }
};

QString schemaPath()
{
    return fixturePath(QStringLiteral("reporting/RirSingleResult.xsd"));
}

// Fills just what the value tests vary; the other fields keep their defaults. The ids used here
// are the same numbers the tests put into programIds, which ties a value to its program.
MeasurementEntity entity(int qorbsId, const QString &value, int unit, int average)
{
    MeasurementEntity result;
    result.description.qorbsId = qorbsId;
    result.description.unit = unit;
    result.description.average = average;
    result.value = value;
    return result;
}

// A gas flue-gas measurement holding only the given entities of one quantity.
RirSourceData flueGasWith(RirQuantity quantity, const QList<MeasurementEntity> &entities)
{
    RirSourceData source;
    // A fuel name the lookup knows, so that error code 0 can be expected and a missing element is
    // due to the value under test.
    source.fuelNames = QStringList{QStringLiteral("Erdgas")};
    // A starting list only: the tests using this helper replace it with the programs their
    // entities need.
    source.programIds = {10};
    source[quantity] = entities;
    return source;
}

} // namespace

class TestDataConverterRir : public QObject
{
    Q_OBJECT

private slots:
    // The name column serves twice, for the reply (name.data1) and for the golden (name.xml). An
    // unknown fuel or program gives code 2, yet its document is still compared and validated.
    // Malformed values are no error: code 0 with an empty text.
    void storedRepliesGiveTheirGoldenDocuments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("errorText");
        const QString noFuel = QStringLiteral("Selected fuel is not supported.");
        const QString noProgram = QStringLiteral("Selected measurement program is not supported.");
        QTest::newRow("light oil, flue gas") << "oil_flue_gas" << 0 << QString();
        QTest::newRow("pellets, dust") << "pellets_dust" << 0 << QString();
        QTest::newRow("gas, flue gas and dust") << "gas_flue_gas_and_dust" << 0 << QString();
        QTest::newRow("exhaust check") << "exhaust_check" << 0 << QString();
        QTest::newRow("O2/CO annular gap") << "o2co_annular_gap" << 0 << QString();
        QTest::newRow("unknown fuel") << "unknown_fuel" << 2 << noFuel;
        QTest::newRow("unknown program") << "unknown_program" << 2 << noProgram;
        QTest::newRow("malformed values") << "malformed_values" << 0 << QString();
    }

    // The goldens were checked by hand against the format's tables; run with
    // TAMVORIN_WRITE_GOLDEN=1 to rewrite them after a deliberate change.
    void storedRepliesGiveTheirGoldenDocuments()
    {
        QFETCH(QString, name);
        QFETCH(int, errorCode);
        QFETCH(QString, errorText);
        const QByteArray reply = readFixtureFile(QStringLiteral("reporting/rir/%1.data1").arg(name));
        // An empty reply is what the hold test uses for a lost connection, so a fixture that reads
        // as empty has to stop the test here.
        QVERIFY(!reply.isEmpty());
        AnalyserRig rig;
        rig.answer(reply);

        // The conversion has to come before the two checks below, because it sets the error code
        // and text they read.
        const QByteArray document = rig.converter.convertedData().toUtf8();
        QCOMPARE(rig.converter.errorCode(), errorCode);
        QCOMPARE(rig.converter.errorText(), errorText);
        const QString goldenPath = fixturePath(QStringLiteral("reporting/rir/%1.xml").arg(name));
        // Only the exact value 1 switches rewriting on. The code and text checks stand above, and
        // a failing QCOMPARE returns, so a conversion with the wrong error leaves the golden
        // untouched. In this mode the comparison below reads back what was just written; the
        // schema check remains as an independent judge.
        if (qEnvironmentVariable("TAMVORIN_WRITE_GOLDEN") == QLatin1String("1")) {
            // Local to this block: its destructor closes and flushes the file before the
            // comparison opens the same path.
            QFile golden(goldenPath);
            QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(document);
        }
        QCOMPARE(QString::fromUtf8(document), QString::fromUtf8(readFixtureFile(
                                                  QStringLiteral("reporting/rir/%1.xml").arg(name))));
        const QString violations = schemaViolations(document, schemaPath());
        QVERIFY2(violations.isEmpty(), qPrintable(violations));
    }

    // The numbers go unchanged into the search result's platform. The reply is the same for all
    // rows, so the platform alone decides the outcome.
    void onlyTheSerialBluetoothAndStoredDataAnalysersAreAccepted_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none (placeholder platform)") << 0 << false;
        QTest::newRow("Skarveth") << 1 << false;
        QTest::newRow("USB") << 2 << true;
        QTest::newRow("Bluetooth") << 3 << true;
        QTest::newRow("sensor module") << 4 << false;
        QTest::newRow("stored data") << 5 << true;
    }

    // Asks isCompatible() before any conversion, so the answer cannot depend on one. A refused
    // analyser gives code 1 and the fixed error document although it has been fed a complete oil
    // measurement.
    void onlyTheSerialBluetoothAndStoredDataAnalysersAreAccepted()
    {
        QFETCH(int, platform);
        QFETCH(bool, accepted);
        AnalyserRig rig(platform);
        rig.answer(readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1")));
        QCOMPARE(rig.converter.isCompatible(), accepted);
        const QString document = rig.converter.convertedData();
        if (accepted) {
            QCOMPARE(rig.converter.errorCode(), 0);
            QVERIFY(document.contains(QStringLiteral("<OilGasMeasurement>")));
        } else {
            QCOMPARE(rig.converter.errorCode(), 1);
            QCOMPARE(rig.converter.errorText(), QStringLiteral("No M6150 device connected."));
            QCOMPARE(document, ErrorDocument);
        }
        // Holds for both branches: the error document has to satisfy the schema just like a
        // measurement.
        QVERIFY2(schemaViolations(document.toUtf8(), schemaPath()).isEmpty(), qPrintable(document));
    }

    // Changes the provider's analyser twice under one converter: placeholder, stored data, then
    // Skarveth. The answers have to change along, so the converter may not keep the device it
    // found when it was made.
    void converterFollowsTheProvidersAnalyser()
    {
        DeviceProvider provider;
        DataConverterRir converter(&provider);
        QVERIFY(!converter.isCompatible()); // the placeholder
        QCOMPARE(converter.convertedData(), ErrorDocument);

        ConnectionStaticData connection;
        SearchResult stored;
        stored.connection = &connection;
        stored.devicePlatform = SelectableDevice::DeviceType_Unspecified;
        provider.selectDeviceM6150(new DeviceM6150Extended(stored));
        QVERIFY(converter.isCompatible());
        QCOMPARE(converter.device(), provider.deviceM6150());

        SearchResult skarveth;
        skarveth.connection = &connection;
        skarveth.devicePlatform = SelectableDevice::DeviceType_Skarveth;
        // This call alone makes the new device current; no selectDeviceM6150() follows it.
        provider.createDevice(skarveth);
        QVERIFY(!converter.isCompatible());
        // The accessor follows the provider even when the analyser is one the converter refuses.
        QCOMPARE(converter.deviceM6150(), provider.deviceM6150());
    }

    // A stopped recording is converted as of its stop: the analyser's replies
    // since (a new time, new values, or a lost connection) change nothing
    // until the hold ends.
    void heldDataAreConvertedAsOfTheHold()
    {
        const QByteArray atStop = readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1"));
        QByteArray later = atStop;
        // The leading newline ties each pattern to the start of a line, so an entry whose number
        // merely ends in 2 or 26 does not match. The time moves by two minutes and the O2 value
        // from 3.9 to 5.1.
        later.replace("\n2;10:15:30", "\n2;10:17:30").replace("\n26;3.9", "\n26;5.1");
        // replace() changes nothing when its pattern is missing, and the hold would then seem to
        // work with equal replies. This proves that at least one replacement took place; the live
        // checks below cover time and value separately.
        QVERIFY(later != atStop);
        const QString golden = QString::fromUtf8(readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.xml")));
        AnalyserRig rig;
        rig.answer(atStop);
        // No conversion has run yet, so the held data cannot come from an earlier document: the
        // hold itself has to keep them.
        rig.converter.setHeld(true);
        rig.answer(later);

        QCOMPARE(rig.converter.convertedData(), golden);
        QCOMPARE(rig.converter.errorCode(), 0);
        rig.answer(QByteArray());
        QCOMPARE(rig.converter.convertedData(), golden);

        // The empty reply has replaced the later one, so it is delivered again before the release;
        // the live document then has values to show.
        rig.answer(later);
        rig.converter.setHeld(false);
        const QString live = rig.converter.convertedData();
        QVERIFY(live.contains(QStringLiteral("<Time>10:17:30</Time>")));
        QVERIFY(live.contains(QStringLiteral("Average=\"AVG_NONE\">5.1</O2>")));
        // Held without a usable analyser, it says so, as it would live.
        AnalyserRig skarveth(SelectableDevice::DeviceType_Skarveth);
        skarveth.answer(atStop);
        skarveth.converter.setHeld(true);
        QCOMPARE(skarveth.converter.convertedData(), ErrorDocument);
        QCOMPARE(skarveth.converter.errorCode(), 1);
    }

    // An empty fuelId marks a name that must not be found. The co2Max texts are compared
    // literally, so 12.0 and 16 keep their own number of decimals, and 0 for the test gas is a
    // real entry.
    void fuelIsFoundByUpperCaseNameOnly_data()
    {
        QTest::addColumn<QString>("fuelName");
        QTest::addColumn<QString>("fuelId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("co2Max");
        QTest::newRow("lower case") << "erdgas h" << "FUEL_NAT_GAS" << "Erdgas H" << "12.0";
        // Upper-casing has to turn ö into Ö as well; a conversion limited to ASCII letters would
        // miss this name.
        QTest::newRow("umlaut in lower case") << "heizöl el" << "FUEL_LIGHT_OIL" << "Heizöl" << "15.4";
        QTest::newRow("English alias with blank") << "No. 2 Oil" << "FUEL_LIGHT_OIL" << "Heizöl" << "15.4";
        QTest::newRow("alias without blank") << "No.6 oil" << "FUEL_OTHER" << "Heizöl M" << "16";
        QTest::newRow("percent in the name") << "Wood(17%)" << "FUEL_WOOD" << "Holz" << "20.4";
        QTest::newRow("test gas") << "Testgas" << "FUEL_OTHER" << "Testgas" << "0";
        QTest::newRow("leading blank") << " Erdgas" << "" << "" << "";
        // Blanks count: "No. 2 Oil" is found with its blank and "No.6 oil" without one, but this
        // spelling matches no entry.
        QTest::newRow("missing blank") << "NO.2 OIL" << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }

    void fuelIsFoundByUpperCaseNameOnly()
    {
        QFETCH(QString, fuelName);
        QFETCH(QString, fuelId);
        QFETCH(QString, name);
        QFETCH(QString, co2Max);
        // Starts out empty, and after a failed lookup its three texts still have to be empty, as
        // the rows for unknown names expect.
        RirFuel fuel;
        QCOMPARE(lookUpRirFuel(fuelName, fuel), !fuelId.isEmpty());
        QCOMPARE(fuel.fuelId, fuelId);
        QCOMPARE(fuel.name, name);
        QCOMPARE(fuel.co2Max, co2Max);
    }

    // An empty element column means that the value must not appear. Unit 37 is written as
    // UNIT_VOL_PERCENT, averaging 0 as AVG_NONE and -3 as AVG_3M.
    void valuesTheFormatCannotCarryAreLeftOut_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("qorbsId");
        QTest::addColumn<QString>("element");
        QTest::newRow("plain number") << "12.5" << 37 << 0 << 10
                                      << "<O2 Unit=\"UNIT_VOL_PERCENT\" Average=\"AVG_NONE\">12.5</O2>";
        QTest::newRow("negative, 3-minute average") << "-0.5" << 37 << -3 << 20
                                                    << "<O2 Unit=\"UNIT_VOL_PERCENT\" Average=\"AVG_3M\">-0.5</O2>";
        QTest::newRow("decimal comma") << "1,5" << 37 << 0 << 10 << "";
        QTest::newRow("group separator") << "1,500.5" << 37 << 0 << 10 << "";
        QTest::newRow("missing value") << "----" << 37 << 0 << 10 << "";
        // Qt's number parsing accepts "inf", so a successful conversion to double is not enough;
        // the value has to be finite too.
        QTest::newRow("not a finite number") << "inf" << 37 << 0 << 10 << "";
        QTest::newRow("unit without code (mg/MJ)") << "4.1" << 4 << 0 << 10 << "";
        QTest::newRow("averaging without code (60)") << "4.1" << 37 << 60 << 10 << "";
        QTest::newRow("program of another list") << "4.1" << 37 << 0 << 32 << "";
    }

    void valuesTheFormatCannotCarryAreLeftOut()
    {
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(int, average);
        QFETCH(int, qorbsId);
        QFETCH(QString, element);
        RirSourceData source = flueGasWith(RirQuantity::O2, {entity(qorbsId, value, unit, average)});
        // Selects the program of each data row, 32 included. The O2 value of program 32 is thus
        // left out because of its list and not because the program was not selected.
        source.programIds = {10, 20, 32};
        const RirConversion conversion = writeRirDocument(source);
        QCOMPARE(conversion.errorCode, 0);
        // The blank after O2 in the searched text matters: it matches the element with its
        // attributes but not the O2Ref element. Leaving a value out keeps error code 0.
        if (element.isEmpty())
            QVERIFY2(!conversion.document.contains(QStringLiteral("<O2 ")), qPrintable(conversion.document));
        else
            QVERIFY2(conversion.document.contains(element), qPrintable(conversion.document));
    }

    void specialElementsTakeOnlyTheirForms_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("element");
        const int oil = int(RirQuantity::OilResidue);
        const int reference = int(RirQuantity::O2Reference);
        const int duration = int(RirQuantity::MeasurementTime);
        // The oil residue is carried over as it came, without turning 0 into false. Upper-case
        // TRUE is refused, in line with XML Schema booleans, which are case-sensitive, and so is a
        // value that has a unit.
        QTest::newRow("oil residue true") << oil << "true" << 0 << "<OilDeriv>true</OilDeriv>";
        QTest::newRow("oil residue 0") << oil << "0" << 0 << "<OilDeriv>0</OilDeriv>";
        QTest::newRow("oil residue TRUE") << oil << "TRUE" << 0 << "";
        QTest::newRow("oil residue with a unit") << oil << "true" << 1 << "";
        QTest::newRow("O2 reference") << reference << "13" << 37 << "<O2Ref>13</O2Ref>";
        QTest::newRow("O2 reference in %") << reference << "13" << 1 << "";
        // Minutes and seconds become seconds: 2 * 60 + 30 = 150. Only the form with two digits on
        // each side is taken, so hours or a single minute digit drop the element.
        QTest::newRow("duration 02:30") << duration << "02:30" << 36 << "<Duration>150</Duration>";
        QTest::newRow("duration in hours") << duration << "1:02:30" << 36 << "";
        QTest::newRow("duration with one digit") << duration << "2:30" << 36 << "";
    }

    void specialElementsTakeOnlyTheirForms()
    {
        QFETCH(int, quantity);
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(QString, element);
        // Oil residue belongs to the oil/gas measurement, duration to the solid one.
        RirSourceData source = flueGasWith(RirQuantity(quantity), {entity(30, value, unit, 0)});
        // The same value is entered for programs 30 and 10, so whichever measurement the quantity
        // belongs to finds it, and one test body serves the three quantities.
        source[RirQuantity(quantity)].append(entity(10, value, unit, 0));
        source.programIds = {10, 30};
        const RirConversion conversion = writeRirDocument(source);
        if (element.isEmpty()) {
            // Looks for all three elements, so a refused value may not turn up under another
            // special name either.
            for (const char *name : {"<OilDeriv>", "<O2Ref>", "<Duration>"})
                QVERIFY2(!conversion.document.contains(QLatin1String(name)), qPrintable(conversion.document));
        } else {
            QVERIFY2(conversion.document.contains(element), qPrintable(conversion.document));
        }
        // Leaving the element out must give a valid document as well.
        QVERIFY(schemaViolations(conversion.document.toUtf8(), schemaPath()).isEmpty());
    }

    // Fuel and program are both unsupported here, and a single text has to be chosen.
    void programMessageWinsOverFuelMessage()
    {
        RirSourceData source;
        source.fuelNames = QStringList{QStringLiteral("Biogas")};
        source.programIds = {14};
        const RirConversion conversion = writeRirDocument(source);
        QCOMPARE(conversion.errorCode, 2);
        QCOMPARE(conversion.errorText, QStringLiteral("Selected measurement program is not supported."));
        // Code 2 does not turn the transmission state into an error, unlike code 1 with its fixed
        // document.
        QVERIFY(conversion.document.contains(QStringLiteral("<TransmissionState>STATE_OK</TransmissionState>")));
        // The bracket is left open on purpose of the search: it matches a Fuel element with or
        // without attributes and longer names that begin the same way.
        QVERIFY(!conversion.document.contains(QStringLiteral("<Fuel")));
    }

    void eachConversionStartsAfreshAndRepeatsItself()
    {
        AnalyserRig rig;
        rig.answer(readFixtureFile(QStringLiteral("reporting/rir/unknown_fuel.data1")));
        // The document is of no interest here; the call leaves code 2 and its text behind, which
        // the next conversion has to clear.
        rig.converter.convertedData();
        QCOMPARE(rig.converter.errorCode(), 2);

        rig.answer(readFixtureFile(QStringLiteral("reporting/rir/oil_flue_gas.data1")));
        const QString first = rig.converter.convertedData();
        QCOMPARE(rig.converter.errorCode(), 0);
        QCOMPARE(rig.converter.errorText(), QString());
        QVERIFY(!first.contains(QStringLiteral("ErrorText")));
        // Converting again without a new reply must give the same text, so nothing may pile up
        // between calls; output() then returns that latest document.
        QCOMPARE(rig.converter.convertedData(), first);
        QCOMPARE(rig.converter.output(), first);
    }
};

// Supplies main() without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
TAMVORIN_TEST_GUILESS_MAIN(TestDataConverterRir)
#include "tst_dataconverterrir.moc"
