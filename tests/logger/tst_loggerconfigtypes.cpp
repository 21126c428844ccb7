// The vocabulary of a logger profile: enumeration conversions and texts, the
// option lists, unit choices per base unit, sensor-type application ids, the
// unit selection of a value and the trigger setters.
#include "TestEnvironment.h"

#include "core/logger/config/AvailableQorbsSensType.h"
#include "core/logger/config/AvailableQorbsSensorDataType.h"
#include "core/logger/config/LoggerConfigEnums.h"
#include "core/logger/config/LoggerConfigTriggerTypes.h"
#include "core/logger/config/LoggerConfigUnitData.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/Units.h"

#include <QSignalSpy>

using namespace Tamvorin;

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot whose name ends in _data is no test itself: it fills the table for the slot of the same
// name without the suffix, which then runs once per row. Renaming one of such a pair means
// renaming the other. Each test builds its own objects, so no state passes from one test to the
// next.
class TestLoggerConfigTypes : public QObject
{
    Q_OBJECT

private slots:
    void enumerationsMapOutOfRangeToUnknown_data();
    void enumerationsMapOutOfRangeToUnknown();
    void modeFromNumberString_data();
    void modeFromNumberString();
    void textsOfEveryValue();
    void optionListsOfferTheDocumentedChoices();
    void allowedUnitsPerBaseUnitAndType_data();
    void allowedUnitsPerBaseUnitAndType();
    void sensorTypeApplicationIds_data();
    void sensorTypeApplicationIds();
    void unitIndexSelectsUnitOrFallsBackToBaseUnit();
    void onlyLeadingTemperatureAnnouncesItsUnit();
    void unitFromUnitIdSelectsOfferedUnitOrFirst();
    void triggerTypeSettersConvertAndEmitOnce();
    void triggerSignalOrderDiffersForStart();
    void triggerValueSettersEmitOnlyOnChange();
    void newTriggersHaveTheirDefaults();
};

// In-range numbers map to themselves, and the others map to one value per enumeration: 3 for
// alert, 6 for start and stop, 2 for mode. Mode 2 is therefore reached both by the number 2 and by
// numbers out of range such as -1.
void TestLoggerConfigTypes::enumerationsMapOutOfRangeToUnknown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    // addRow formats the row name from the number, so a failing row can be told from its
    // neighbours.
    for (int v = 0; v <= 2; ++v)
        QTest::addRow("alert %d", v) << "alert" << v << v;
    QTest::newRow("alert -1") << "alert" << -1 << 3;
    QTest::newRow("alert 3") << "alert" << 3 << 3;
    for (int v = 0; v <= 5; ++v) {
        QTest::addRow("start %d", v) << "start" << v << v;
        QTest::addRow("stop %d", v) << "stop" << v << v;
    }
    QTest::newRow("start 7") << "start" << 7 << 6;
    QTest::newRow("start -1") << "start" << -1 << 6;
    QTest::newRow("stop -2") << "stop" << -2 << 6;
    // The negative rows matter as much as the large ones: a conversion that only checked the upper
    // bound would let them through unchanged.
    QTest::newRow("stop min int") << "stop" << std::numeric_limits<int>::min() << 6;
    QTest::newRow("mode 0") << "mode" << 0 << 0;
    QTest::newRow("mode 1") << "mode" << 1 << 1;
    QTest::newRow("mode 2") << "mode" << 2 << 2;
    QTest::newRow("mode -1") << "mode" << -1 << 2;
}

// One table drives four conversions, and kind picks the function. The last branch takes every kind
// that is not alert, start or stop, so a misspelt kind in a new row would be tested as a mode.
void TestLoggerConfigTypes::enumerationsMapOutOfRangeToUnknown()
{
    QFETCH(QString, kind);
    QFETCH(int, input);
    QFETCH(int, expected);
    // No row expects -100, so it cannot be mistaken for a converted value. Every branch below
    // overwrites it.
    int actual = -100;
    if (kind == QLatin1String("alert"))
        actual = alertTriggerFromInt(input);
    else if (kind == QLatin1String("start"))
        actual = startTriggerFromInt(input);
    else if (kind == QLatin1String("stop"))
        actual = stopTriggerFromInt(input);
    else
        actual = loggerConfigModeFromInt(input);
    QCOMPARE(actual, expected);
}

// Text that is no number and numbers that are no mode both end at 2, the value that out-of-range
// integers get as well.
void TestLoggerConfigTypes::modeFromNumberString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("letters") << "x" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("negative") << "-1" << 2;
    // This number does not fit a 32-bit int. The expected result is 2, not whatever mode a
    // truncated number might happen to hit.
    QTest::newRow("huge") << "99999999999999" << 2;
}

void TestLoggerConfigTypes::modeFromNumberString()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(loggerConfigModeFromNumberString(text), expected);
}

// Start and stop triggers number their choices differently: 2 is a date and time for start but a
// duration for stop, where the date and time is 3. A number must therefore go to the text function
// of its own trigger kind. Numbers outside an enumeration give "Unknown" instead of an empty text.
void TestLoggerConfigTypes::textsOfEveryValue()
{
    QCOMPARE(alertTriggerText(1), QStringLiteral("Alert on higher value"));
    QCOMPARE(alertTriggerText(3), QStringLiteral("Unknown"));
    QCOMPARE(startTriggerText(2), QStringLiteral("Automatic on selected date / time"));
    QCOMPARE(startTriggerText(5), QStringLiteral("Automatic after start duration"));
    QCOMPARE(stopTriggerText(2), QStringLiteral("Automatic after duration"));
    QCOMPARE(stopTriggerText(3), QStringLiteral("Automatic on selected date / time"));
    QCOMPARE(stopTriggerText(-1), QStringLiteral("Unknown"));
    QCOMPARE(storageModeText(1), QStringLiteral("Ring buffer"));
    QCOMPARE(powerModeText(0), QStringLiteral("Low power"));
    QCOMPARE(notificationText(1), QStringLiteral("No sound"));
    QCOMPARE(notificationText(2), QStringLiteral("Unknown"));

    // Key sets: no "None" for start and stop, no "Unknown" anywhere.
    QCOMPARE(translatedAlertTriggerTexts().keys(), (QList<int>{ 0, 1, 2 }));
    // The start map leaves out 0, although startTriggerFromInt accepts 0 as a value of its own.
    // The comparison is with an ordered list, so the keys must also come out ascending.
    QCOMPARE(translatedStartTriggerTexts().keys(), (QList<int>{ 1, 2, 3, 4, 5 }));
    QCOMPARE(translatedStopTriggerTexts().keys(), (QList<int>{ 1, 2, 3, 4, 5 }));
    QCOMPARE(translatedStorageModeTexts().keys(), (QList<int>{ 0, 1 }));
    // value() gives an empty string for a missing key, so a lost entry shows up here as a
    // differing text.
    QCOMPARE(translatedPowerModeTexts().value(1), QStringLiteral("Normal power"));
    QCOMPARE(translatedNotificationTexts().value(0), QStringLiteral("With sound"));
}

void TestLoggerConfigTypes::optionListsOfferTheDocumentedChoices()
{
    // The start map has five texts but only four are offered: "Automatic after start duration",
    // key 5, is left out. The order is checked too, since the whole list is compared.
    const QStringList start = startTriggerOptions(translatedStartTriggerTexts());
    QCOMPARE(start, (QStringList{ "Manual", "Automatic on selected date / time", "Automatic on higher value",
                                  "Automatic on lower value" }));
    // All five stop texts are offered. Position 1 holds the text of key 2, so a position in this
    // list is not the trigger number. The alert list differs in that it begins with "None".
    const QStringList stop = stopTriggerOptions(translatedStopTriggerTexts());
    QCOMPARE(stop.size(), 5);
    QCOMPARE(stop.at(1), QStringLiteral("Automatic after duration"));
    QCOMPARE(alertTriggerOptions(translatedAlertTriggerTexts()).first(), QStringLiteral("None"));
    QCOMPARE(modeOptions(translatedStorageModeTexts()), (QStringList{ "Storage full", "Ring buffer" }));
    // A key missing from the map leaves an empty entry in its place.
    QCOMPARE(modeOptions({ { 1, QStringLiteral("b") } }), (QStringList{ QString(), "b" }));
}

// The choice depends on the base unit and, for ppm, also on the sensor type: type 135 can switch
// to mg/m3, while type 120 has no choice. An empty list means the unit is fixed.
void TestLoggerConfigTypes::allowedUnitsPerBaseUnitAndType_data()
{
    QTest::addColumn<int>("baseUnit");
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<QList<int>>("units");
    // The order counts, because a position in this list is what the unit index refers to: hPa is
    // index 0, bar is 6 and PSI is 8.
    const QList<int> pressure{ UNIT_PRESSURE_hPa, UNIT_PRESSURE_mbar, UNIT_PRESSURE_kPa, UNIT_PRESSURE_Pa,
                               UNIT_PRESSURE_mmH2O, UNIT_PRESSURE_mmHG, UNIT_PRESSURE_bar, UNIT_PRESSURE_inchHG,
                               UNIT_PRESSURE_PSI };
    QTest::newRow("hPa") << int(UNIT_PRESSURE_hPa) << "310" << pressure;
    QTest::newRow("bar") << int(UNIT_PRESSURE_bar) << "340" << pressure;
    // mbar can be chosen when the base unit is hPa or bar, yet as a base unit it offers nothing to
    // choose from.
    QTest::newRow("mbar has no choice") << int(UNIT_PRESSURE_mbar) << "310" << QList<int>();
    QTest::newRow("celsius") << int(UNIT_TEMP_celsius) << "210" << QList<int>{ UNIT_TEMP_celsius, UNIT_TEMP_fahrenheit };
    QTest::newRow("m/s") << int(UNIT_VELOC_m_per_s) << "410" << QList<int>{ UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h };
    QTest::newRow("ppm") << int(UNIT_REL_ppm) << "135" << QList<int>{ UNIT_REL_ppm, UNIT_REL_mg_per_m3 };
    QTest::newRow("ppm of 120") << int(UNIT_REL_ppm) << "120" << QList<int>();
    QTest::newRow("percent") << int(UNIT_REL_percent) << "280" << QList<int>();
}

// Checks each row twice: first the list straight from LoggerConfigUnitData, then what a sensor
// value built with the same unit and type makes of it. The list is marked visible only when it has
// entries. For base unit bar the preselected index is 6. For an empty list indexOf gives -1, which
// qMax raises to the expected index 0.
void TestLoggerConfigTypes::allowedUnitsPerBaseUnitAndType()
{
    QFETCH(int, baseUnit);
    QFETCH(QString, typeId);
    QFETCH(QList<int>, units);
    QCOMPARE(LoggerConfigUnitData().allowedUnitsFor(baseUnit, typeId).units(), units);

    QorbsSensorValueDescription description;
    description.name = QStringLiteral("Value");
    description.unit = baseUnit;
    AvailableQorbsSensorDataType value(description, typeId);
    QCOMPARE(value.allowedUnitListVisible(), !units.isEmpty());
    QCOMPARE(value.sensorQuantitySelectedUnit(), unitSymbol(baseUnit));
    // The base unit is preselected wherever it stands in the choice.
    QCOMPARE(value.currentUnitIndex(), int(qMax<qsizetype>(0, units.indexOf(baseUnit))));
}

// Some type ids decide the application regardless of the main application in the description: 310
// and 410 give pitot, 320 and 370 give leakage. Type 210 keeps its main application.
void TestLoggerConfigTypes::sensorTypeApplicationIds_data()
{
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<int>("mainApplication");
    QTest::addColumn<int>("expected");
    QTest::newRow("DR13 pitot") << "310" << int(QORB_PRESSURE_ID) << int(QORB_PITOT_ID);
    QTest::newRow("WD13 pitot") << "410" << int(QORB_TEMPERATURE_ID) << int(QORB_PITOT_ID);
    QTest::newRow("DR23 leakage") << "320" << int(QORB_PRESSURE_ID) << int(QORB_LEAKAGE_ID);
    QTest::newRow("HB73 leakage") << "370" << int(QORB_HUMIDITY_ID) << int(QORB_LEAKAGE_ID);
    QTest::newRow("VT13 main") << "210" << int(QORB_TEMPERATURE_ID) << int(QORB_TEMPERATURE_ID);
    QTest::newRow("unknown") << "" << int(QorbsIdInvalid) << int(QorbsIdInvalid);
}

void TestLoggerConfigTypes::sensorTypeApplicationIds()
{
    QFETCH(QString, typeId);
    QFETCH(int, mainApplication);
    QFETCH(int, expected);
    QorbsSensorTypeDescription description;
    description.typeId = typeId;
    // The space before XX99 is a non-breaking one, U+00A0. The module code expected below is the
    // part after it, so a split at ordinary spaces only would not yield "XX99".
    description.description = QStringLiteral("QORBs\u00A0XX99");
    description.mainApplication = mainApplication;
    AvailableQorbsSensType type(description);
    QCOMPARE(type.m6150QorbsSensAppId(), expected);
    // The name has to follow the resulting id, not the main application: for type 310 it is the
    // pitot name although the description says pressure.
    QCOMPARE(type.m6150QorbsSensAppName(), qorbsIdTypeDisplayName(expected));
    QCOMPARE(type.qorbsSensName(), description.description);
    QCOMPARE(type.moduleCode(), QStringLiteral("XX99"));
    QVERIFY(type.qorbsSensIcon().isEmpty());
}

// Follows one temperature value through a valid index, an index beyond the list and the same index
// again. The setter stores whatever index it gets, and the unit is then derived from it.
void TestLoggerConfigTypes::unitIndexSelectsUnitOrFallsBackToBaseUnit()
{
    QorbsSensorValueDescription description;
    description.name = QStringLiteral("Temperature");
    description.unit = UNIT_TEMP_celsius;
    AvailableQorbsSensorDataType value(description, QStringLiteral("210"));
    QCOMPARE(value.sensorQuantitySelectedUnit(), QStringLiteral("°C"));
    QCOMPARE(value.allowedUnitList(), (QStringList{ "°C", "°F" }));

    // The spies are attached after construction, so they count only the three setter calls below.
    QSignalSpy indexSpy(&value, &AvailableQorbsSensorDataType::currentUnitIndexChanged);
    QSignalSpy unitSpy(&value, &AvailableQorbsSensorDataType::sensorQuantitySelectedUnitChanged);
    value.setCurrentUnitIndex(1);
    QCOMPARE(value.sensorQuantitySelectedUnit(), QStringLiteral("°F"));
    QCOMPARE(value.selectedUnit(), int(UNIT_TEMP_fahrenheit));
    // The list has two entries, so index 5 names no unit and the base unit °C applies. The index
    // itself is not clamped: it reads back as 5.
    value.setCurrentUnitIndex(5);
    QCOMPARE(value.sensorQuantitySelectedUnit(), QStringLiteral("°C"));
    QCOMPARE(value.currentUnitIndex(), 5);
    // The same index again still announces itself.
    value.setCurrentUnitIndex(5);
    // Three calls give three signals of each kind, the repeated index included. The trigger
    // setters behave differently and stay silent when nothing changes.
    QCOMPARE(indexSpy.count(), 3);
    QCOMPARE(unitSpy.count(), 3);
}

// Uses the real description of type 211, because the announcement depends on which value of the
// sensor it is. Both objects get the same index, so the difference in signal counts comes from
// their descriptions alone.
void TestLoggerConfigTypes::onlyLeadingTemperatureAnnouncesItsUnit()
{
    const QorbsSensorTypeDescription vt14 = loadQorbsSensorTypeDescriptions(QString::fromLatin1(QorbsDescriptionScriptPath))
                                                    .value(QStringLiteral("211"));
    AvailableQorbsSensorDataType first(vt14.valueDescription(0, 0), QStringLiteral("211"));
    AvailableQorbsSensorDataType second(vt14.valueDescription(0, 1), QStringLiteral("211"));
    QSignalSpy firstSpy(&first, &AvailableQorbsSensorDataType::unitSelectionIndexChanged);
    QSignalSpy secondSpy(&second, &AvailableQorbsSensorDataType::unitSelectionIndexChanged);
    first.setCurrentUnitIndex(1);
    // Repeating the index is intended: this signal too is sent per call and not per change, hence
    // the expected count of 2.
    first.setCurrentUnitIndex(1);
    second.setCurrentUnitIndex(1);
    QCOMPARE(firstSpy.count(), 2);
    // The signal carries the quantity name as its second argument and the type id as its third, so
    // a receiver can tell which value changed its unit.
    QCOMPARE(firstSpy.at(0).at(1).toString(), first.sensorQuantityName());
    QCOMPARE(firstSpy.at(0).at(2).toString(), QStringLiteral("211"));
    QCOMPARE(secondSpy.count(), 0);
}

// Here the unit is chosen by its id and not by its position in the list. The object has to find
// the position itself, and the index and selected unit must agree afterwards.
void TestLoggerConfigTypes::unitFromUnitIdSelectsOfferedUnitOrFirst()
{
    QorbsSensorValueDescription description;
    description.name = QStringLiteral("Pressure");
    description.unit = UNIT_PRESSURE_hPa;
    AvailableQorbsSensorDataType value(description, QStringLiteral("310"));
    value.setCurrentUnitFromUnitId(UNIT_PRESSURE_PSI);
    QCOMPARE(value.sensorQuantitySelectedUnit(), unitSymbol(UNIT_PRESSURE_PSI));
    // Celsius is not among the pressure units. PSI was selected just before, so this shows that an
    // id not on offer resets the choice to the first entry, hPa, and does not leave the old one
    // standing.
    value.setCurrentUnitFromUnitId(UNIT_TEMP_celsius);
    QCOMPARE(value.currentUnitIndex(), 0);
    QCOMPARE(value.selectedUnit(), int(UNIT_PRESSURE_hPa));

    // Without a choice the base unit stays.
    description.unit = UNIT_REL_percent;
    AvailableQorbsSensorDataType fixed(description, QStringLiteral("280"));
    fixed.setCurrentUnitFromUnitId(UNIT_PRESSURE_PSI);
    QCOMPARE(fixed.selectedUnit(), int(UNIT_REL_percent));
}

// The setters convert first and compare afterwards. A signal therefore depends on the resulting
// trigger type, not on the number passed in.
void TestLoggerConfigTypes::triggerTypeSettersConvertAndEmitOnce()
{
    LoggerConfigStartTriggerType start;
    QSignalSpy nameSpy(&start, &LoggerConfigStartTriggerType::startTriggerNameChanged);
    start.setStartTriggerName(6);
    QCOMPARE(start.startTriggerTypeAsInt(), 6);
    QCOMPARE(start.startTriggerName(), QStringLiteral("Unknown"));
    // -1 becomes 6 like the call before it, so the type does not change and the name signal stays
    // at one.
    start.setStartTriggerName(-1);
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(nameSpy.at(0).at(0).toString(), QStringLiteral("Unknown"));

    LoggerConfigStopTriggerType stop;
    QSignalSpy stopSpy(&stop, &LoggerConfigStopTriggerType::stopTriggerTypeAsIntChanged);
    stop.setStopTriggerName(2);
    // The number 2 and the enumerator stand for the same type, so the second call is no change and
    // sends nothing.
    stop.setStopTriggerName(StopTrigger_Duration);
    QCOMPARE(stopSpy.count(), 1);
    QCOMPARE(stop.stopTriggerName(), QStringLiteral("Automatic after duration"));

    LoggerConfigAlertTriggerType alert;
    alert.setAlertTriggerName(9);
    QCOMPARE(alert.alertTriggerTypeAsInt(), 3);
}

// The start trigger sends its name signal before its type signal, while stop and alert send the
// type first. Code connected to only one of the two signals may rely on this order.
void TestLoggerConfigTypes::triggerSignalOrderDiffersForStart()
{
    // Declared before the triggers so that it outlives them, since the lambdas hold it by
    // reference. The connections end with their senders, although the context object lives on.
    QStringList order;
    LoggerConfigStartTriggerType start;
    connect(&start, &LoggerConfigStartTriggerType::startTriggerNameChanged, this, [&] { order << "name"; });
    connect(&start, &LoggerConfigStartTriggerType::startTriggerTypeAsIntChanged, this, [&] { order << "type"; });
    // Each trigger is set to something other than its default (Manual, or None for alert).
    // Otherwise no signal would be sent and nothing recorded.
    start.setStartTriggerName(StartTrigger_DateTime);
    LoggerConfigStopTriggerType stop;
    connect(&stop, &LoggerConfigStopTriggerType::stopTriggerNameChanged, this, [&] { order << "name"; });
    connect(&stop, &LoggerConfigStopTriggerType::stopTriggerTypeAsIntChanged, this, [&] { order << "type"; });
    stop.setStopTriggerName(StopTrigger_DateTime);
    LoggerConfigAlertTriggerType alert;
    connect(&alert, &LoggerConfigAlertTriggerType::alertTriggerNameChanged, this, [&] { order << "name"; });
    connect(&alert, &LoggerConfigAlertTriggerType::alertTriggerTypeAsIntChanged, this, [&] { order << "type"; });
    alert.setAlertTriggerName(AlertTrigger_ValueLower);
    QCOMPARE(order, (QStringList{ "name", "type", "type", "name", "type", "name" }));
}

// Each setter is called again with the value it already holds, and only real changes may be
// counted.
void TestLoggerConfigTypes::triggerValueSettersEmitOnlyOnChange()
{
    LoggerConfigStopTriggerType stop;
    QSignalSpy limitSpy(&stop, &LoggerConfigStopTriggerType::stopTriggerAutoStopValueHigherChanged);
    QSignalSpy dateSpy(&stop, &LoggerConfigStopTriggerType::stopTriggerAutoStopDateTimeChanged);
    QSignalSpy durationSpy(&stop, &LoggerConfigStopTriggerType::stopTriggerAutoStopDurationChanged);
    QSignalSpy valueSpy(&stop, &LoggerConfigStopTriggerType::selectedTriggerQorbsSensorDataChanged);
    // Setting 0.0 on a new trigger is no change. 12.5 sends the first signal, its repetition none,
    // and the negative limit the second, which gives 2.
    stop.setStopTriggerAutoStopValueHigher(0.0);
    stop.setStopTriggerAutoStopValueHigher(12.5);
    stop.setStopTriggerAutoStopValueHigher(12.5);
    stop.setStopTriggerAutoStopValueHigher(-0.001);
    QCOMPARE(limitSpy.count(), 2);
    const QDateTime when(QDate(2026, 3, 1), QTime(8, 30));
    stop.setStopTriggerAutoStopDateTime(when);
    stop.setStopTriggerAutoStopDateTime(when);
    QCOMPARE(dateSpy.count(), 1);
    // Despite its name, this getter returns the stop date and time, as seconds since the epoch.
    // The expected number comes from the same QDateTime, so the result does not depend on the
    // local time zone.
    QCOMPARE(stop.getStopTriggerAutoStartDateTimeAsSecs(), qulonglong(when.toSecsSinceEpoch()));
    stop.setStopTriggerAutoStopDuration(540000);
    stop.setStopTriggerAutoStopDuration(540000);
    QCOMPARE(durationSpy.count(), 1);

    // The watched value is referenced, not owned: it reads as null once gone.
    auto *value = new AvailableQorbsSensorDataType;
    stop.setSelectedTriggerQorbsSensorData(value);
    stop.setSelectedTriggerQorbsSensorData(value);
    // Counted before the value is deleted, so this covers only the two setter calls: the same
    // pointer again is no change.
    QCOMPARE(valueSpy.count(), 1);
    delete value;
    QCOMPARE(stop.selectedTriggerQorbsSensorData(), nullptr);
}

// Other tests build on these defaults: their signal counts assume that the first value they set
// differs from the initial one.
void TestLoggerConfigTypes::newTriggersHaveTheirDefaults()
{
    LoggerConfigStopTriggerType stop;
    QCOMPARE(stop.stopTriggerTypeAsInt(), int(StopTrigger_Manual));
    QCOMPARE(stop.stopTriggerAutoStopDuration(), qulonglong(0));
    // An unset stop time is an invalid QDateTime, not some early date, so it can be told apart
    // from a chosen one.
    QVERIFY(!stop.stopTriggerAutoStopDateTime().isValid());
    LoggerConfigStartTriggerType start;
    QCOMPARE(start.getStartTriggerTypeAsInt(), int(StartTrigger_Manual));
    QCOMPARE(start.startTriggerName(), QStringLiteral("Manual"));
    LoggerConfigAlertTriggerType alert;
    QCOMPARE(alert.alertTriggerName(), QStringLiteral("None"));
    QCOMPARE(alert.selectedAlertTriggerQobrsSensorData(), nullptr);
}

// The class is declared with Q_OBJECT in a .cpp file, so the generated moc code has to be included
// here, after the class definition. Without it the meta-object would be missing at link time.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggerConfigTypes)
#include "tst_loggerconfigtypes.moc"
