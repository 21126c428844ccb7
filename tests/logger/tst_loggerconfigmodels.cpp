// The lists of a logger configuration on the real description table: which
// modules are offered, the values of a module with its removed, hidden and
// following values, display texts, and the configuration record with its
// trigger lists and ownership of rows.
#include "TestEnvironment.h"

#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/Units.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Tamvorin;

namespace {

// Read on the first call and then kept until the program ends. The lists are given a pointer to
// this hash, so it has to outlive them; a local copy in a test would not do for rows released
// late.
const QorbsSensorTypeDescriptionHash &table()
{
    static const QorbsSensorTypeDescriptionHash descriptions = readQorbsSensorTypeDescriptions();
    return descriptions;
}

// Takes the base model class, so it serves the plain lists and the sorted view alike. A role
// without data gives an empty text.
QString roleText(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data(DataObjectModel::QorbsSensorDataTypeRole).toString();
}

// Runs the waiting deleteLater() calls immediately. The ownership tests look at a QPointer before
// and after this call to tell a deferred deletion from an immediate one.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The tests share only the constant description table; lists and configurations are built anew in
// each function.
class TestLoggerConfigModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exactlyTheModulesWithIconsAreOffered();
    void withoutTableNothingIsLoaded();
    void valuesOfEachModule_data();
    void valuesOfEachModule();
    void dependentUnitsFollowTheirLeadingValue_data();
    void dependentUnitsFollowTheirLeadingValue();
    void displayTextCarriesTheSelectedUnit();
    void reloadingReplacesRowsAndReleasesTheOldOnes();
    void typedGetAnswersOnlyForItsRowType();
    void newConfigurationHasItsDefaults();
    void modeSettersMapOutOfRangeAndEmitOnce();
    void triggerListVerbs();
    void valueListIsSortedAndReplacedListsAreReleased();
    void listsOwnAndReleaseOnlyTheirOwnRows();
};

void TestLoggerConfigModels::initTestCase()
{
    // QtTest runs initTestCase() first and skips the other tests when it fails, so an unreadable
    // table is reported once instead of as a row of misleading count errors.
    QVERIFY2(!table().isEmpty(), "the description table did not load");
}

void TestLoggerConfigModels::exactlyTheModulesWithIconsAreOffered()
{
    LoggerConfigAvailableQorbsSens list(&table());
    list.loadAvailableQorbsSens();
    QStringList codes;
    for (int row = 0; row < list.count(); ++row) {
        auto *type = qobject_cast<AvailableQorbsSensType *>(list.get(row));
        QVERIFY(type);
        codes << type->moduleCode();
        // The icon file is named after the module code, for example "LX23.png" for LX23, and the
        // next check wants that file in the compiled-in resources.
        QCOMPARE(type->qorbsSensIcon(), type->moduleCode() + QStringLiteral(".png"));
        QVERIFY(QFile::exists(QStringLiteral(":/qorbsSensIcons/") + type->qorbsSensIcon()));
        QCOMPARE(roleText(&list, row), type->qorbsSensName() + QLatin1Char(' ') + type->m6150QorbsSensAppName());
    }
    // Both lists are sorted before comparing, because the test is about which modules are offered
    // and not about their order. A module missing or offered twice still fails.
    codes.sort();
    QStringList expected{ "LX23", "LX38", "LX39", "KM33", "WD13", "NJ13", "DR13", "DR23", "DR25", "DR36",
                          "DR38", "DR43", "DR44", "DR45", "DR63", "DR64", "DR65", "HB73", "HB88", "HB89",
                          "FY83", "VT13", "VT14", "VT23", "VT33", "VT38", "VT43", "VT53" };
    expected.sort();
    QCOMPARE(codes, expected);
    // Loading the modules selects none of them. The list of values behaves differently and selects
    // its first row.
    QCOMPARE(list.currentIndex(), -1);
}

void TestLoggerConfigModels::withoutTableNothingIsLoaded()
{
    // Built without a table pointer, so loading has nothing to read and must leave the list empty
    // rather than fail.
    LoggerConfigAvailableQorbsSens sensors;
    sensors.loadAvailableQorbsSens();
    QCOMPARE(sensors.count(), 0);
    LoggerConfigAvailableQorbsSensorData values;
    values.loadAvailableQorbsSensorData(QStringLiteral("310"));
    QCOMPARE(values.count(), 0);
}

void TestLoggerConfigModels::valuesOfEachModule_data()
{
    // The columns names and unitChoice run in parallel, one entry for each row of the list. A
    // false means that no unit can be chosen there, either because the unit is fixed or because it
    // follows another value.
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("unitChoice");
    QTest::newRow("WD13: no barometer, no second temperature, no pitot factor")
            << "410" << QStringList{ "Pressure", "Temperature", "Speed" } << QList<bool>{ true, true, true };
    QTest::newRow("DR36: no barometer") << "333" << QStringList{ "Pressure" } << QList<bool>{ true };
    QTest::newRow("DR38: no barometer") << "335" << QStringList{ "Pressure" } << QList<bool>{ true };
    QTest::newRow("VT14: second temperature follows")
            << "211" << QStringList{ "Temperature 1", "Temperature 2" } << QList<bool>{ true, false };
    QTest::newRow("FY83: dew point follows")
            << "280" << QStringList{ "Relative humidity", "Temperature", "Dew point" } << QList<bool>{ false, true, false };
    QTest::newRow("LX23: fixed units") << "120" << QStringList{ "TVOC CO2", "TVOC" } << QList<bool>{ false, false };
    // An id the table does not know gives an empty list, and valuesOfEachModule() then expects no
    // selected row.
    QTest::newRow("unknown type") << "999" << QStringList() << QList<bool>();
}

void TestLoggerConfigModels::valuesOfEachModule()
{
    QFETCH(QString, typeId);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, unitChoice);
    LoggerConfigAvailableQorbsSensorData list(&table());
    list.loadAvailableQorbsSensorData(typeId);
    QStringList actualNames;
    QList<bool> actualChoice;
    // Starts below 0 so that the first possible position, index 0 with sub-index 0, passes the
    // strict comparison.
    int lastPosition = -1;
    for (int row = 0; row < list.count(); ++row) {
        AvailableQorbsSensorDataType *value = list.valueAt(row);
        actualNames << value->sensorQuantityName();
        actualChoice << value->allowedUnitListVisible();
        // Rows stay in (index, sub-index) order.
        const int position = value->valueIndex() * 4 + value->valueSubIndex();
        QVERIFY(position > lastPosition);
        lastPosition = position;
        QCOMPARE(value->qorbsTypeId(), typeId);
    }
    QCOMPARE(actualNames, names);
    QCOMPARE(actualChoice, unitChoice);
    // Loading selects the first value, or nothing (-1) when the list stayed empty.
    QCOMPARE(list.currentIndex(), names.isEmpty() ? -1 : 0);
}

// Leader and follower are rows of the loaded list. For type 280 row 0 is the relative humidity, so
// the temperature in row 1 leads the dew point in row 2.
void TestLoggerConfigModels::dependentUnitsFollowTheirLeadingValue_data()
{
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<int>("leader");
    QTest::addColumn<int>("follower");
    QTest::newRow("VT14") << "211" << 0 << 1;
    QTest::newRow("FY83") << "280" << 1 << 2;
}

void TestLoggerConfigModels::dependentUnitsFollowTheirLeadingValue()
{
    QFETCH(QString, typeId);
    QFETCH(int, leader);
    QFETCH(int, follower);
    LoggerConfigAvailableQorbsSensorData list(&table());
    list.loadAvailableQorbsSensorData(typeId);
    QCOMPARE(list.valueAt(leader)->allowedUnitList(), (QStringList{ "°C", "°F" }));
    // Index 1 is °F in the list of units just checked. Going there and back to 0 shows that the
    // follower takes up every one of these changes and not only the first.
    list.valueAt(leader)->setCurrentUnitIndex(1);
    QCOMPARE(list.valueAt(follower)->sensorQuantitySelectedUnit(), QStringLiteral("°F"));
    list.valueAt(leader)->setCurrentUnitIndex(0);
    QCOMPARE(list.valueAt(follower)->sensorQuantitySelectedUnit(), QStringLiteral("°C"));
    // The follower does not lead back.
    list.valueAt(follower)->setCurrentUnitIndex(1);
    // The follower has been set to °F by itself, and the leader still shows the °C chosen before.
    QCOMPARE(list.valueAt(leader)->sensorQuantitySelectedUnit(), QStringLiteral("°C"));
}

void TestLoggerConfigModels::displayTextCarriesTheSelectedUnit()
{
    LoggerConfigAvailableQorbsSensorData list(&table());
    list.loadAvailableQorbsSensorData(QStringLiteral("310"));
    AvailableQorbsSensorDataType *pressure = list.valueAt(0);
    QVERIFY(pressure);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // The unit is chosen by its id here, not by its place in the list of allowed units. The list
    // has to pass the change on as dataChanged, or views would keep the old unit in the text.
    pressure->setCurrentUnitFromUnitId(UNIT_PRESSURE_mbar);
    QCOMPARE(roleText(&list, 0), pressure->sensorQuantityName() + QStringLiteral(" [mbar]"));
    // At least one signal: the test leaves open how many steps the change is announced in.
    QVERIFY(changed.count() >= 1);
    // The role of configuration lists has no meaning for a list of values and answers with an
    // invalid QVariant.
    QCOMPARE(list.index(0).data(DataObjectModel::LoggerConfigDataRole), QVariant());
}

void TestLoggerConfigModels::reloadingReplacesRowsAndReleasesTheOldOnes()
{
    LoggerConfigAvailableQorbsSensorData list(&table());
    list.loadAvailableQorbsSensorData(QStringLiteral("410"));
    // Kept as a QPointer, because this row of type 410 is to disappear during the test.
    QPointer<AvailableQorbsSensorDataType> old = list.valueAt(0);
    list.loadAvailableQorbsSensorData(QStringLiteral("211"));
    // Type 211 has two values and 410 has three, so a list that appended instead of replacing
    // would hold 5 rows.
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.valueAt(0)->qorbsTypeId(), QStringLiteral("211"));
    // Still alive for views that held it until now; gone afterwards.
    QVERIFY(old);
    flushDeletions();
    QVERIFY(!old);
}

void TestLoggerConfigModels::typedGetAnswersOnlyForItsRowType()
{
    LoggerConfigStartTriggerData starts;
    // A stop trigger put into a list of start triggers. The list accepts it as a row, but get()
    // has to answer null for it, just as it does for the rows 2 and -1 outside the list.
    LoggerConfigStopTriggerType wrong;
    auto *start = new LoggerConfigStartTriggerType;
    starts.append(start);
    starts.append(&wrong);
    QCOMPARE(starts.get(0), start);
    QCOMPARE(starts.get(1), nullptr);
    QCOMPARE(starts.get(2), nullptr);
    QCOMPARE(starts.get(-1), nullptr);
    QCOMPARE(starts.at(0), start);
    // No display text for trigger and configuration lists.
    QCOMPARE(starts.index(0).data(DataObjectModel::QorbsSensorDataTypeRole), QVariant());
    QCOMPARE(starts.index(0).data(DataObjectModel::DataObjectRole).value<QObject *>(), start);
    // Takes the stack object out of the list while it still exists. It was declared after the list
    // and is therefore destroyed before it, which would leave a row without an object.
    starts.remove(1);

    LoggerConfigData configurations;
    configurations.append(new LoggerConfigDataType);
    QVERIFY(configurations.get(0));
    QCOMPARE(configurations.get(1), nullptr);
}

void TestLoggerConfigModels::newConfigurationHasItsDefaults()
{
    LoggerConfigDataType config;
    // A bare record has number -1 and an empty name, so it can be told from the fresh
    // configuration that LoggerConfig makes, with number 1 and the name "----".
    QCOMPARE(config.currentLoggerConfigProfile(), -1);
    QVERIFY(config.currentLoggerConfigProfileName().isEmpty());
    QCOMPARE(config.storageMode(), QStringLiteral("Storage full"));
    QCOMPARE(config.powerMode(), QStringLiteral("Normal power"));
    QCOMPARE(config.notificationMode(), QStringLiteral("With sound"));
    QCOMPARE(config.loggerInterval(), 1);
    // There is no value list and no sorted view until setAvailableQorbsSensorData() is called, so
    // code using a new record has to expect null here.
    QCOMPARE(config.availableQorbsSensorData(), nullptr);
    QCOMPARE(config.sortedAvailableQorbsSensorData(), nullptr);
    QCOMPARE(config.selectedQorbsSens(), nullptr);
    QCOMPARE(config.loggerConfigStartTriggerData()->count(), 1);
    QCOMPARE(config.loggerConfigStopTriggerData()->count(), 1);
    QCOMPARE(config.loggerConfigAlertTriggerData()->count(), 1);
    // Each of the three trigger lists starts with one row, and the current trigger is that very
    // object and not a copy.
    QCOMPARE(config.currentLoggerConfigStartTrigger(), config.loggerConfigStartTriggerData()->get(0));
    QCOMPARE(config.currentLoggerConfigStopTrigger(), config.loggerConfigStopTriggerData()->get(0));
    QCOMPARE(config.currentLoggerConfigAlertTrigger(), config.loggerConfigAlertTriggerData()->get(0));
    QCOMPARE(config.currentLoggerConfigStartTrigger()->startTriggerTypeAsInt(), 1);
    QCOMPARE(config.currentLoggerConfigStopTrigger()->stopTriggerTypeAsInt(), 1);
    QCOMPARE(config.currentLoggerConfigAlertTrigger()->alertTriggerTypeAsInt(), 0);
    QCOMPARE(config.loggerConfigStartTriggerData()->currentIndex(), 0);
}

void TestLoggerConfigModels::modeSettersMapOutOfRangeAndEmitOnce()
{
    LoggerConfigDataType config;
    QSignalSpy storage(&config, &LoggerConfigDataType::storageModeChanged);
    // The value 7 is out of range and is stored as Storage_Unknown. The second call arrives at the
    // same stored value, so it emits nothing and the count stays at 1.
    config.setStorageMode(7);
    config.setStorageMode(7);
    QCOMPARE(storage.count(), 1);
    QCOMPARE(storage.at(0).at(0).toString(), QStringLiteral("Unknown"));
    QCOMPARE(config.storageModeValue(), Storage_Unknown);

    QSignalSpy power(&config, &LoggerConfigDataType::powerModeChanged);
    // Normal is already the default, so this call is silent; the one signal counted below comes
    // from switching to 0, "Low power".
    config.setPowerMode(PowerMode_Normal);
    config.setPowerMode(0);
    QCOMPARE(power.count(), 1);
    QCOMPARE(power.at(0).at(0).toString(), QStringLiteral("Low power"));
    QSignalSpy notification(&config, &LoggerConfigDataType::notificationModeChanged);
    config.setNotificationMode(-3);
    QCOMPARE(config.notificationMode(), QStringLiteral("Unknown"));
    QCOMPARE(notification.count(), 1);
}

void TestLoggerConfigModels::triggerListVerbs()
{
    LoggerConfigDataType config;
    // Remove the only trigger: empty list, no current trigger.
    QSignalSpy current(&config, &LoggerConfigDataType::currentLoggerConfigStopTriggerChanged);
    // The last trigger may be removed as well. The current trigger then becomes null and this is
    // signalled once, so callers cannot take for granted that there is a current trigger.
    config.removeStopTriggerFromLoggerConfigStopTriggerData(0);
    QCOMPARE(config.loggerConfigStopTriggerData()->count(), 0);
    QCOMPARE(config.currentLoggerConfigStopTrigger(), nullptr);
    QCOMPARE(current.count(), 1);

    // Three triggers, remove the middle one: the first becomes current.
    config.addStartTriggerToLoggerConfigStartTriggerData();
    auto *third = new LoggerConfigStartTriggerType;
    // The list holds 1 trigger by default, the call without an argument adds a second and this one
    // the third. An added trigger becomes current, hence index 2 below.
    config.addStartTriggerToLoggerConfigStartTriggerData(third);
    QCOMPARE(config.currentLoggerConfigStartTrigger(), third);
    // A null trigger is ignored: the count stays at 3 and the selection stays on the third.
    config.addStartTriggerToLoggerConfigStartTriggerData(nullptr);
    LoggerConfigStartTriggerData *starts = config.loggerConfigStartTriggerData();
    QCOMPARE(starts->count(), 3);
    QCOMPARE(starts->currentIndex(), 2);
    LoggerConfigStartTriggerType *first = starts->get(0);
    // Row 2 was current and row 1 is removed, yet the selection goes to the first row and does not
    // stay with its trigger. The third trigger moves from row 2 to row 1.
    config.removeStartTriggerFromLoggerConfigStartTriggerData(1);
    QCOMPARE(starts->count(), 2);
    QCOMPARE(config.currentLoggerConfigStartTrigger(), first);
    QCOMPARE(starts->get(1), third);

    // Selecting outside the list changes nothing.
    config.selectStartTriggerFromLoggerConfigStartTriggerData(5);
    config.selectStartTriggerFromLoggerConfigStartTriggerData(-1);
    // Removing outside the list has no effect either, neither on the rows nor on the selection.
    config.removeStartTriggerFromLoggerConfigStartTriggerData(5);
    QCOMPARE(config.currentLoggerConfigStartTrigger(), first);
    QCOMPARE(starts->count(), 2);
    config.selectStartTriggerFromLoggerConfigStartTriggerData(1);
    QCOMPARE(config.currentLoggerConfigStartTrigger(), third);
    QCOMPARE(starts->currentIndex(), 1);

    config.addAlertTriggerToLoggerConfigAlertTriggerData();
    // Adding has made the new alert trigger current, so row 0 is selected to see the choice go
    // back to the first one.
    config.selectAlertTriggerFromLoggerConfigAlertTriggerData(0);
    QCOMPARE(config.currentLoggerConfigAlertTrigger(), config.loggerConfigAlertTriggerData()->get(0));
}

void TestLoggerConfigModels::valueListIsSortedAndReplacedListsAreReleased()
{
    LoggerConfigDataType config;
    // Created on the heap without a parent, because the configuration takes charge of the list it
    // is given and releases it when another one replaces it.
    auto *values = new LoggerConfigAvailableQorbsSensorData(&table());
    values->loadAvailableQorbsSensorData(QStringLiteral("280"));
    QSignalSpy listSpy(&config, &LoggerConfigDataType::availableQorbsSensorDataChanged);
    QSignalSpy sortedSpy(&config, &LoggerConfigDataType::sortedAvailableQorbsSensorDataChanged);
    config.setAvailableQorbsSensorData(values);
    // Setting the same list again must neither signal nor release it; both spies stay at 1.
    config.setAvailableQorbsSensorData(values);
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(sortedSpy.count(), 1);
    FilterProxyModel *sorted = config.sortedAvailableQorbsSensorData();
    QVERIFY(sorted);
    QCOMPARE(sorted->rowCount(), 3);
    QStringList texts;
    for (int row = 0; row < sorted->rowCount(); ++row)
        texts << roleText(sorted, row);
    // The expected order is made from the shown texts themselves, so the check holds whatever
    // units they carry.
    QStringList expected = texts;
    expected.sort();
    QCOMPARE(texts, expected);
    // Both selections start at row 0, but these need not be the same value: for type 280 the list
    // begins with the relative humidity, while the sorted view puts the dew point first.
    QCOMPARE(sorted->currentIndex(), 0);
    QCOMPARE(values->currentIndex(), 0);

    // A trigger watching a value of the replaced list reads null once it is gone.
    config.currentLoggerConfigStopTrigger()->setSelectedTriggerQorbsSensorData(values->valueAt(0));
    QPointer<LoggerConfigAvailableQorbsSensorData> old = values;
    auto *next = new LoggerConfigAvailableQorbsSensorData(&table());
    next->loadAvailableQorbsSensorData(QStringLiteral("310"));
    config.setAvailableQorbsSensorData(next);
    // The view object stays the same and only gets a new source, so whoever holds it need not
    // fetch it again. Its row count drops from 3 to 1 with the single value of type 310.
    QCOMPARE(config.sortedAvailableQorbsSensorData(), sorted);
    QCOMPARE(sorted->rowCount(), 1);
    flushDeletions();
    QVERIFY(!old);
    // The trigger does not own the value it watches, so it has to notice its destruction. A plain
    // pointer would still hold the old address here.
    QCOMPARE(config.currentLoggerConfigStopTrigger()->selectedTriggerQorbsSensorData(), nullptr);
}

void TestLoggerConfigModels::listsOwnAndReleaseOnlyTheirOwnRows()
{
    LoggerConfigDataType config;
    QPointer<LoggerConfigAlertTriggerType> removed = config.loggerConfigAlertTriggerData()->get(0);
    // This trigger already has a parent, the test object. The list may hold it as a row but must
    // not take it over.
    LoggerConfigAlertTriggerType foreign(this);
    config.addAlertTriggerToLoggerConfigAlertTriggerData(&foreign);
    // The foreign trigger is removed first, from row 1, and then the list's own from row 0, so
    // that one flush covers both removals.
    config.removeAlertTriggerFromLoggerConfigAlertTriggerData(1);
    config.removeAlertTriggerFromLoggerConfigAlertTriggerData(0);
    // A removed row lives on until the event loop runs, so views that still refer to it can
    // finish.
    QVERIFY(removed);
    flushDeletions();
    QVERIFY(!removed);
    // Reading the parent after the flush also shows that no deletion had been requested for the
    // foreign trigger.
    QCOMPARE(foreign.parent(), this);

    // The list keeps what it still holds; deleting the configuration takes all.
    auto *owner = new LoggerConfigDataType;
    QPointer<LoggerConfigStartTriggerType> kept = owner->currentLoggerConfigStartTrigger();
    QPointer<LoggerConfigStartTriggerData> list = owner->loggerConfigStartTriggerData();
    // Nothing has been removed from this configuration, so the flush must find nothing of it to
    // delete.
    flushDeletions();
    QVERIFY(kept);
    // Deleting the record directly takes the list and its rows along at once, which is why no
    // flush is needed before the last two checks.
    delete owner;
    QVERIFY(!kept);
    QVERIFY(!list);
}

// As the test class is defined in this .cpp file, its moc output has to be included below, after
// the class definition.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggerConfigModels)
#include "tst_loggerconfigmodels.moc"
