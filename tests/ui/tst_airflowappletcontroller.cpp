// The air-flow applet's controller on a fake sensor module and a temporary
// settings store: unit choices, pitot factor, test-object shape and
// dimensions, chart ranges and the module's zero point.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airflow/AirFlowDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include <QSettings>
#include <QSignalSpy>

#include <limits>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

namespace {

using Rig = SensorModuleRig<AirFlowAppletController>;

// The trailing slash is part of the prefix, so a key is appended directly: Group + "PressureUnit"
// gives "AirFlowAppletController/PressureUnit".
const QString Group = QStringLiteral("AirFlowAppletController/");

// Builds a fresh QSettings on each call. Instances for the same application share their contents
// within a process, so the controller's writes are visible here without a sync. A missing key
// gives an invalid QVariant, whose toInt() is 0; where 0 is a legitimate value, only contains()
// can tell "stored as 0" from "never stored".
QVariant stored(const QString &key)
{
    return QSettings().value(Group + key);
}

// Call this before the Rig is built when a test wants the controller to start from the value: the
// controller picks its settings up while it is being set up.
void store(const QString &key, const QVariant &value)
{
    QSettings().setValue(Group + key, value);
}

// Taking the writes also empties the module's list, so a second call returns only what was sent in
// between. Tests use this both to drop start-up traffic and to read new packets as spaced hex,
// such as "04 01 00 e5".
QStringList takePackets(Rig &rig)
{
    QStringList packets;
    for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites())
        packets << QString::fromLatin1(write.packet.toHex(' '));
    return packets;
}

// Hands the module's four values over once.
void measureOnce(Rig &rig, const std::array<quint8, 4> &statusBytes = {1, 1, 1, 1})
{
    // The values have to be in place before measure() runs, since that call is what carries them
    // to the controller. The tests here all use the default status bytes.
    rig.module.setValues(0, {1.5f, 2.5f, 3.5f, 4.5f}, statusBytes);
    rig.measure();
}

// Maps a settings key to the matching getter of the provider. Any key other than the first three
// falls through to the volume flow unit, so a new unit key needs its own branch.
int providerUnit(AirFlowDataProvider *provider, const QString &key)
{
    if (key == QLatin1String("PressureUnit"))
        return provider->pressureUnit();
    if (key == QLatin1String("TemperatureUnit"))
        return provider->temperatureUnit();
    if (key == QLatin1String("AirFlowUnit"))
        return provider->airFlowUnit();
    return provider->volumeFlowUnit();
}

// Dropping the last four characters removes "Unit", so the key must end in it. The same key can
// then drive the settings, the provider and the controller's property in one table row.
QString indexProperty(const QString &key)
{
    // "PressureUnit" -> "currentUnitPressureIndex"
    return QStringLiteral("currentUnit") + key.chopped(4) + QStringLiteral("Index");
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. The slots build their own Rig, so controller state
// does not pass from one row to the next; the settings store is shared and has to be cleared.
// Because a Q_OBJECT class is defined in a .cpp, the generated .moc must be included at the end.
class TestAirFlowAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // sees settings written by the one before.
    void init() { QSettings().clear(); }

    // With an empty store, three of the units start at position 0 of their lists, but volume flow
    // starts at position 3, m³/h. The defaults are also written to the settings and handed to the
    // provider, and the three places are checked separately.
    void firstStartWritesTheDefaults()
    {
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        QCOMPARE(c->objectName(), QStringLiteral("AirFlowAppletController"));
        QCOMPARE(c->allowedPressureUnitDescriptionList(),
                 (QStringList{"hPa", "mbar", "kPa", "Pa", "mm H2O", "mm Hg", "bar", "In Hg", "psi"}));
        QCOMPARE(c->allowedTemperatureUnitDescriptionList(), (QStringList{"°C", "°F"}));
        QCOMPARE(c->allowedAirFlowUnitDescriptionList(), (QStringList{"m/s", "km/h"}));
        QCOMPARE(c->allowedVolumeFlowUnitDescriptionList(), (QStringList{"l/s", "l/min", "m³/min", "m³/h"}));
        QCOMPARE(c->currentUnitPressureIndex(), 0);
        QCOMPARE(c->currentUnitTemperatureIndex(), 0);
        QCOMPARE(c->currentUnitAirFlowIndex(), 0);
        QCOMPARE(c->currentUnitVolumeFlowIndex(), 3);
        QCOMPARE(c->testObjectShape(), (QStringList{"not defined", "circular", "rectangular"}));
        QCOMPARE(c->currentTestObjectShape(), 0);
        QCOMPARE(c->shapeDiameter(), 0.0);
        QCOMPARE(c->shapeLength(), 0.0);
        QCOMPARE(c->shapeWidth(), 0.0);
        QCOMPARE(c->shapeCrossSection(), 0.0);
        QCOMPARE(c->pitotFactor(), 1.0);
        QVERIFY(!c->useInternalPitotFactor());
        QCOMPARE(c->exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(c->currentExportFormatName(), QStringLiteral("PDF"));

        // The settings hold unit codes, not list positions: pressure sits at position 0 but is
        // stored as 11, volume flow at position 3 is stored as 35. Reordering a list therefore
        // does not change what a stored value means.
        QCOMPARE(stored("PressureUnit").toInt(), 11);
        QCOMPARE(stored("TemperatureUnit").toInt(), 8);
        QCOMPARE(stored("VolumeFlowUnit").toInt(), 35);
        QCOMPARE(stored("AirFlowUnit").toInt(), 28);
        QCOMPARE(stored("CurrentTestObjectShape").toInt(), 0);
        // Dimensions equal to their start value are not written.
        QVERIFY(!QSettings().contains(Group + "ShapeDiameter"));

        AirFlowDataProvider *provider = c->airFlowDataProvider();
        // Both accessors must return the same object; otherwise the checks below would look at a
        // provider the base class does not use.
        QCOMPARE(provider, c->dataProvider());
        QCOMPARE(provider->pressureUnit(), 11);
        QCOMPARE(provider->temperatureUnit(), 8);
        QCOMPARE(provider->volumeFlowUnit(), 35);
        QCOMPARE(provider->airFlowUnit(), 28);
        QCOMPARE(provider->pitotFactor(), 1.0);
        QCOMPARE(provider->currentTestObjectShape(), 0);
        QCOMPARE(provider->testObjectShapeName(), QStringLiteral("not defined"));
    }

    void storedSettingsComeBack()
    {
        // Everything is stored before the Rig exists, because the point is what the controller
        // reads at start. The values differ from the defaults, so a setting that was not read
        // would show.
        store("CurrentTestObjectShape", 2);
        store("ShapeDiameter", 160.0);
        store("ShapeLength", 300.5);
        store("ShapeWidth", 200.25);
        store("ExpertMode", true);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        QCOMPARE(c->currentTestObjectShape(), 2);
        QCOMPARE(c->shapeDiameter(), 160.0);
        QCOMPARE(c->shapeLength(), 300.5);
        QCOMPARE(c->shapeWidth(), 200.25);
        QVERIFY(c->expertMode());
        QCOMPARE(c->airFlowDataProvider()->currentTestObjectShape(), 2);
        QCOMPARE(c->airFlowDataProvider()->testObjectShapeName(), QStringLiteral("rectangular"));
        // The cross-section and the pitot factor are not kept.
        QCOMPARE(c->shapeCrossSection(), 0.0);
        QCOMPARE(c->pitotFactor(), 1.0);
    }

    // Each row gives a stored unit code, the list position the controller must report, and the
    // code that must stand in the settings and the provider afterwards. A code that the list does
    // not offer, even if it is valid for another quantity, is replaced by the list's first entry:
    // temperature code 8 under the pressure key becomes 11, hPa.
    void storedUnitsAreTakenOrReplaced_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("pressure mbar") << "PressureUnit" << QVariant(51) << 1 << 51;
        QTest::newRow("pressure psi") << "PressureUnit" << QVariant(14) << 8 << 14;
        QTest::newRow("pressure given as temperature") << "PressureUnit" << QVariant(8) << 0 << 11;
        QTest::newRow("pressure no unit at all") << "PressureUnit" << QVariant(300) << 0 << 11;
        QTest::newRow("temperature °F") << "TemperatureUnit" << QVariant(9) << 1 << 9;
        // A text that is not a number ends like an unknown code: position 0, unit 8.
        QTest::newRow("temperature text") << "TemperatureUnit" << QVariant("warm") << 0 << 8;
        QTest::newRow("velocity km/h") << "AirFlowUnit" << QVariant(27) << 1 << 27;
        QTest::newRow("velocity given as pressure") << "AirFlowUnit" << QVariant(11) << 0 << 28;
        QTest::newRow("volume flow l/min") << "VolumeFlowUnit" << QVariant(31) << 1 << 31;
        QTest::newRow("volume flow m³/min") << "VolumeFlowUnit" << QVariant(34) << 2 << 34;
        // Not offered: the first position of the list, l/s, not the default m³/h.
        QTest::newRow("volume flow given as velocity") << "VolumeFlowUnit" << QVariant(28) << 0 << 30;
    }

    void storedUnitsAreTakenOrReplaced()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, storedValue);
        QFETCH(int, index);
        QFETCH(int, unit);
        store(key, storedValue);
        Rig rig;
        // The property is read by its built name. QObject::property() gives an invalid QVariant
        // for an unknown name, and that converts to 0, so it is the rows with a position other
        // than 0 that prove the name is right.
        QCOMPARE(rig.controller->property(indexProperty(key).toLatin1().constData()).toInt(), index);
        // A replaced code is also written back: after the stored 300 the key holds 11, so the next
        // start finds a unit from the list.
        QCOMPARE(stored(key).toInt(), unit);
        QCOMPARE(providerUnit(rig.controller->airFlowDataProvider(), key), unit);
    }

    // Positions outside the list select the quantity's default unit. For volume flow that is 35,
    // m³/h, unlike an unusable stored code, which leads to the first entry, 30.
    void unitIndexSettersEmitOnEveryCall_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("pressure bar") << "PressureUnit" << 6 << 13;
        QTest::newRow("pressure past the list") << "PressureUnit" << 9 << 11;
        QTest::newRow("temperature °F") << "TemperatureUnit" << 1 << 9;
        QTest::newRow("temperature before the list") << "TemperatureUnit" << -1 << 8;
        QTest::newRow("velocity km/h") << "AirFlowUnit" << 1 << 27;
        QTest::newRow("velocity past the list") << "AirFlowUnit" << 2 << 28;
        QTest::newRow("volume flow l/s") << "VolumeFlowUnit" << 0 << 30;
        QTest::newRow("volume flow past the list") << "VolumeFlowUnit" << 7 << 35;
    }

    void unitIndexSettersEmitOnEveryCall()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(int, unit);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        QSignalSpy changed(c, &AppletControllerBase::currentUnitChanged);
        QSignalSpy providerUnitChanged(c->airFlowDataProvider(), &Tamvorin::DataProvider::unitChanged);
        // The property name starts with a small letter, so "set" + "currentUnitPressureIndex" has
        // to have its fourth character raised to give "setCurrentUnitPressureIndex". The name is
        // resolved at run time, and invokeMethod() returns false if no invokable method matches.
        QByteArray setter = "set" + indexProperty(key).toLatin1();
        setter[3] = 'C';
        // The second call passes the same position again. Both signals must still come, one per
        // call, so the setter may not return early on an unchanged value.
        for (int call = 1; call <= 2; ++call) {
            QVERIFY(QMetaObject::invokeMethod(c, setter.constData(), Q_ARG(int, index)));
            QCOMPARE(changed.size(), call);
            QCOMPARE(providerUnitChanged.size(), call);
        }
        // The position is reported exactly as it was passed, even outside the list: after 9 the
        // property reads 9 while the stored and the provider's unit are 11. Code that uses the
        // position as a list index cannot rely on it being in range.
        QCOMPARE(c->property(indexProperty(key).toLatin1().constData()).toInt(), index);
        QCOMPARE(stored(key).toInt(), unit);
        QCOMPARE(providerUnit(c->airFlowDataProvider(), key), unit);
    }

    // A usable factor is finite and above zero; anything else counts as 1.0. The replacement comes
    // before the comparison with the current factor, which is why 0.0 after 0.84 signals a change
    // to 1.0, while 0.0 after 1.0 signals nothing.
    void pitotFactorTakesOnlyAUsableFactor_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("taken");
        QTest::addColumn<bool>("signalled");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("a new factor") << 1.0 << 0.84 << 0.84 << true;
        QTest::newRow("the same factor") << 1.0 << 1.0 << 1.0 << false;
        // The difference is 1e-13, a relative gap small enough to count as equal. The next row,
        // with a gap of 1e-5, must count as a change.
        QTest::newRow("equal in the relative comparison") << 1.0 << 1.0000000000001 << 1.0 << false;
        QTest::newRow("just different") << 1.0 << 1.00001 << 1.00001 << true;
        QTest::newRow("zero after another") << 0.84 << 0.0 << 1.0 << true;
        QTest::newRow("zero after one") << 1.0 << 0.0 << 1.0 << false;
        QTest::newRow("below zero") << 0.84 << -0.84 << 1.0 << true;
        QTest::newRow("not a number") << 0.84 << nan << 1.0 << true;
        QTest::newRow("infinite") << 0.84 << inf << 1.0 << true;
        QTest::newRow("minus infinite") << 0.84 << -inf << 1.0 << true;
    }

    void pitotFactorTakesOnlyAUsableFactor()
    {
        QFETCH(double, before);
        QFETCH(double, factor);
        QFETCH(double, taken);
        QFETCH(bool, signalled);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        // Set before the spy is attached, so that a signal caused by the starting factor is not
        // counted.
        c->setPitotFactor(before);
        QSignalSpy changed(c, &AirFlowAppletController::pitotFactorChanged);
        c->setPitotFactor(factor);
        QCOMPARE(c->pitotFactor(), taken);
        // The provider must hold the cleaned-up factor, not the raw argument, so that NaN or an
        // infinity does not reach its calculations.
        QCOMPARE(c->airFlowDataProvider()->pitotFactor(), taken);
        // QCOMPARE on doubles is itself a relative comparison and would accept 1.0 for
        // 1.0000000000001. For the nearly equal row it is the signal count that shows the setter
        // took no new value.
        QCOMPARE(changed.size(), signalled ? 1 : 0);
        if (signalled)
            QCOMPARE(changed.first().first().toDouble(), taken);
        // Never stored.
        QVERIFY(!QSettings().contains(Group + "PitotFactor"));
    }

    // A relative comparison has no tolerance around zero, so leaving 0 by even 1e-20 or 1e-300 is
    // a change, while 125.0000000000001 against 125 is not. The last column records the order
    // inside the setter: diameter is stored before its signal, length and width after theirs. It
    // is only checked in rows where the value changes.
    void dimensionSettersCompareRelatively_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key"); // empty: not stored
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<bool>("storedBeforeSignal");
        QTest::newRow("diameter 0 again") << QByteArray("shapeDiameter") << "ShapeDiameter" << 0.0 << 0.0 << false << true;
        QTest::newRow("diameter tiny") << QByteArray("shapeDiameter") << "ShapeDiameter" << 0.0 << 1e-20 << true << true;
        QTest::newRow("diameter equal relatively")
                << QByteArray("shapeDiameter") << "ShapeDiameter" << 125.0 << 125.0000000000001 << false << true;
        QTest::newRow("diameter to 0") << QByteArray("shapeDiameter") << "ShapeDiameter" << 125.0 << 0.0 << true << true;
        QTest::newRow("length new") << QByteArray("shapeLength") << "ShapeLength" << 0.0 << 400.0 << true << false;
        QTest::newRow("length same") << QByteArray("shapeLength") << "ShapeLength" << 400.0 << 400.0 << false << false;
        QTest::newRow("width new") << QByteArray("shapeWidth") << "ShapeWidth" << 0.0 << 250.0 << true << false;
        QTest::newRow("width tiny") << QByteArray("shapeWidth") << "ShapeWidth" << 0.0 << 1e-300 << true << false;
        // The empty key marks a dimension that goes to the provider and is not stored.
        QTest::newRow("cross-section new") << QByteArray("shapeCrossSection") << "" << 0.0 << 0.02 << true << false;
        QTest::newRow("cross-section same") << QByteArray("shapeCrossSection") << "" << 0.02 << 0.02 << false << false;
    }

    void dimensionSettersCompareRelatively()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(double, before);
        QFETCH(double, value);
        QFETCH(bool, changes);
        QFETCH(bool, storedBeforeSignal);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        // setProperty() returns false for an undeclared property or an unconvertible value, so a
        // misspelled name fails here and the lookup by index below is known to succeed.
        QVERIFY(c->setProperty(property.constData(), before));
        // Setting the start value may have written the key. Removing it means that its presence
        // later proves the second call wrote it.
        QSettings().remove(Group + key);

        // Taking the notify signal from the meta-object lets one test body spy on whichever
        // property the row names.
        const QMetaProperty meta = c->metaObject()->property(c->metaObject()->indexOfProperty(property.constData()));
        QSignalSpy changed(c, meta.notifySignal());
        // Whether the key held the new value when the signal came.
        QVariant storedAtSignal;
        if (!key.isEmpty()) {
            const QString settingsKey = Group + key;
            // Runs directly inside the emission, so it records what the settings held at that
            // moment. As the key was removed before, an invalid QVariant means the setter had not
            // stored yet.
            const auto probe = [&storedAtSignal, settingsKey] { storedAtSignal = QSettings().value(settingsKey); };
            connect(c, &AirFlowAppletController::shapeDiameterChanged, this, probe);
            connect(c, &AirFlowAppletController::shapeLengthChanged, this, probe);
            connect(c, &AirFlowAppletController::shapeWidthChanged, this, probe);
        }

        QVERIFY(c->setProperty(property.constData(), value));
        // The spy and the probe were attached after the start value was set, so only this second
        // call counts.
        QCOMPARE(changed.size(), changes ? 1 : 0);
        QCOMPARE(c->property(property.constData()).toDouble(), changes ? value : before);
        if (key.isEmpty()) {
            // The cross-section has no settings key, so the provider is where its new value must
            // arrive.
            QCOMPARE(c->airFlowDataProvider()->shapeCrossSection(), changes ? value : before);
        } else {
            // An unchanged value must not touch the store at all: the removed key has to stay
            // away.
            QCOMPARE(QSettings().contains(Group + key), changes);
            if (changes) {
                QCOMPARE(stored(key).toDouble(), value);
                // Pins the order of storing and signalling. A slot connected to the length or
                // width signal that reads the settings does not find the new value there yet.
                QCOMPARE(storedAtSignal.isValid(), storedBeforeSignal);
            }
        }
    }

    // The logged series restarts only when the selection passes between "not defined" and a
    // defined shape, in either direction, matching the switch of the chart between velocity and
    // volume flow. Circular to rectangular keeps the series. Positions outside the list become 0,
    // so 1 to 3 counts as leaving a defined shape and restarts it.
    void shapeSetterStoresAndNamesTheShape_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("seriesRestarts");
        QTest::newRow("circular") << 0 << 1 << 1 << true;
        QTest::newRow("rectangular") << 0 << 2 << 2 << true;
        QTest::newRow("circular to rectangular") << 1 << 2 << 2 << false;
        QTest::newRow("back to not defined") << 2 << 0 << 0 << true;
        QTest::newRow("past the list") << 1 << 3 << 0 << true;
        QTest::newRow("before the list") << 1 << -1 << 0 << true;
    }

    void shapeSetterStoresAndNamesTheShape()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, shape);
        QFETCH(bool, seriesRestarts);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        // The starting shape is chosen before anything is measured; done afterwards, this switch
        // could itself empty the series the test is about.
        c->setCurrentTestObjectShape(from);
        rig.identifyAs(QStringLiteral("310"));
        measureOnce(rig);
        AirFlowDataProvider *provider = c->airFlowDataProvider();
        // Without logged data at this point, an empty logger after the switch would prove nothing.
        QVERIFY(provider->minimumDataLogger()->loggedData().channelCount() > 0);

        QSignalSpy changed(c, &AirFlowAppletController::currentTestObjectShapeChanged);
        c->setCurrentTestObjectShape(to);
        QCOMPARE(c->currentTestObjectShape(), shape);
        QCOMPARE(changed.size(), 1);
        // The signal carries the shape actually taken, not the argument: 0 after a call with 3.
        QCOMPARE(changed.first().first().toInt(), shape);
        QCOMPARE(stored("CurrentTestObjectShape").toInt(), shape);
        QCOMPARE(provider->currentTestObjectShape(), shape);
        QCOMPARE(provider->testObjectShapeName(), c->testObjectShape().at(shape));
        // A restart shows as a logger without channels, since no new measurement has come in since
        // the switch.
        QCOMPARE(provider->minimumDataLogger()->loggedData().channelCount() == 0, seriesRestarts);

        // The same shape again changes nothing.
        c->setCurrentTestObjectShape(shape);
        // Unlike the unit setters, this one stays silent when the shape does not change.
        QCOMPARE(changed.size(), 1);
    }

    void storedShapeOutsideTheListIsNotDefined_data()
    {
        QTest::addColumn<QVariant>("storedShape");
        QTest::newRow("past the list") << QVariant(3);
        QTest::newRow("far past the list") << QVariant(1000);
        QTest::newRow("before the list") << QVariant(-1);
        QTest::newRow("text") << QVariant("round");
    }

    // The shape read at start goes through the same range rule as the setter, so it can be used as
    // an index into the list of names. The corrected 0 is also written back.
    void storedShapeOutsideTheListIsNotDefined()
    {
        QFETCH(QVariant, storedShape);
        store("CurrentTestObjectShape", storedShape);
        Rig rig;
        QCOMPARE(rig.controller->currentTestObjectShape(), 0);
        QCOMPARE(stored("CurrentTestObjectShape").toInt(), 0);
        QCOMPARE(rig.controller->airFlowDataProvider()->currentTestObjectShape(), 0);
        QCOMPARE(rig.controller->airFlowDataProvider()->testObjectShapeName(), QStringLiteral("not defined"));
    }

    // A shape of 0 selects entry 0, velocity, with a range around zero; a defined shape selects
    // entry 1, volume flow, starting at 0. The limits are converted from a base range: 50 m/s ×
    // 3.6 = 180 km/h, and 1500 m³/h × 0.277778 = 416.667 l/s.
    void chartShowsVelocityOrVolumeFlow_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("velocityIndex");
        QTest::addColumn<int>("volumeFlowIndex");
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("velocity m/s") << 0 << 0 << 3 << QList<int>{0} << -50.0 << 50.0;
        QTest::newRow("velocity km/h") << 0 << 1 << 3 << QList<int>{0} << -180.0 << 180.0;
        QTest::newRow("velocity, volume flow unit aside") << 0 << 0 << 0 << QList<int>{0} << -50.0 << 50.0;
        QTest::newRow("circular m³/h") << 1 << 1 << 3 << QList<int>{1} << 0.0 << 1500.0;
        QTest::newRow("rectangular l/s") << 2 << 0 << 0 << QList<int>{1} << 0.0 << 416.667;
        // The limit follows a rounded conversion factor: 1500 × 16.6667 = 25000.05. An exact 25000
        // would miss the test's tolerance of 0.001, so a more precise factor in the code needs a
        // new number here.
        QTest::newRow("circular l/min") << 1 << 0 << 1 << QList<int>{1} << 0.0 << 25000.05;
        QTest::newRow("rectangular m³/min") << 2 << 0 << 2 << QList<int>{1} << 0.0 << 25.00005;
    }

    void chartShowsVelocityOrVolumeFlow()
    {
        QFETCH(int, shape);
        QFETCH(int, velocityIndex);
        QFETCH(int, volumeFlowIndex);
        QFETCH(QList<int>, selections);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        c->setCurrentTestObjectShape(shape);
        c->setCurrentUnitAirFlowIndex(velocityIndex);
        c->setCurrentUnitVolumeFlowIndex(volumeFlowIndex);
        ChartConfigurationDataCollection *collection = c->chartConfigurationDataCollection();
        // Attached after the setters, so the one announcement counted below belongs to
        // configureGraph().
        QSignalSpy announced(collection, &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        c->configureGraph();
        QCOMPARE(announced.size(), 1);
        const ChartConfigurationData *chart = collection->at(0);
        QVERIFY(chart);
        QCOMPARE(chart->index(), 0);
        QCOMPARE(chart->axisY1().selections(), selections);
        // An absolute tolerance is used because the limits are conversion results; the failure
        // message prints the actual limit.
        QVERIFY2(qAbs(chart->axisY1().minimum() - minimum) < 1e-3, qPrintable(QString::number(chart->axisY1().minimum())));
        QVERIFY2(qAbs(chart->axisY1().maximum() - maximum) < 1e-3, qPrintable(QString::number(chart->axisY1().maximum())));
        // The second axis shows nothing, but still has a wide fixed range.
        QVERIFY(chart->axisY2().selections().isEmpty());
        QCOMPARE(chart->axisY2().minimum(), -100000.0);
        QCOMPARE(chart->axisY2().maximum(), 100000.0);
    }

    void zeroPointIsSentAndTheIndicationFollows()
    {
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        rig.identifyAs(QStringLiteral("320"));
        c->setWorkflowState(WorkflowState::Measurement);
        // Drops what identification and the change of state sent, so the next take holds only the
        // zero-point command.
        takePackets(rig);

        c->setZeroPoint();
        const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().command, QByteArray("Z_ZERO"));
        // The expected packet is six leading bytes followed by the command name in plain ASCII.
        QCOMPARE(writes.first().packet, QByteArray::fromHex("0c0110d007fd") + QByteArray("Z_ZERO"));
        // Masking has to be on as soon as the command is out, without waiting for a new
        // measurement.
        QVERIFY(c->airFlowDataProvider()->isZeroPointMasking());

        // The scheduler's time is moved by hand, which lets the test check both sides of the
        // limit: nothing one millisecond before SoundIndicationMs, the packet exactly on it.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs - 1);
        QVERIFY(takePackets(rig).isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(takePackets(rig), QStringList{QStringLiteral("04 01 00 e5")});
    }

    // Setting the zero point leaves the logged series alone, in contrast to switching between an
    // undefined and a defined shape.
    void zeroPointKeepsMinimumAndMaximum()
    {
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        rig.identifyAs(QStringLiteral("310"));
        measureOnce(rig);
        QVERIFY(c->airFlowDataProvider()->minimumDataLogger()->loggedData().channelCount() > 0);
        c->setZeroPoint();
        QVERIFY(c->airFlowDataProvider()->minimumDataLogger()->loggedData().channelCount() > 0);
    }

    void noMinimumOrMaximumFlags()
    {
        Rig rig;
        rig.identifyAs(QStringLiteral("310"));
        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        // Covers the four channels that the module delivers in these tests.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!provider->isMinimumVisible(i));
            QVERIFY(!provider->isMaximumVisible(i));
        }
    }

    void compatibleModules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("310") << "310" << true;
        QTest::newRow("320") << "320" << true;
        QTest::newRow("410") << "410" << true;
        QTest::newRow("333") << "333" << false;
        QTest::newRow("135") << "135" << false;
    }

    void compatibleModules()
    {
        QFETCH(QString, type);
        QFETCH(bool, compatible);
        Rig rig;
        // Checked before any module has identified itself, so the list does not depend on what is
        // connected.
        QCOMPARE(rig.controller->compatibleDeviceTypes(), (QStringList{"310", "320", "410"}));
        rig.identifyAs(type);
        QCOMPARE(rig.controller->isCompatible(), compatible);
    }

    // The provider passes on a module's own pitot factor only in the Settings state. Of the
    // modules used here, 410 has one and 310 does not, and the walk through both states shows when
    // the controller's flag may move.
    void moduleWithItsOwnPitotFactorIsReportedInSettings()
    {
        Rig rig;
        AirFlowAppletController *c = rig.controller.get();
        QSignalSpy changed(c, &AirFlowAppletController::useInternalPitotFactorChanged);
        rig.identifyAs(QStringLiteral("410"));
        measureOnce(rig);
        // Outside Settings the provider does not tell.
        QVERIFY(!c->useInternalPitotFactor());

        // Entering Settings is enough to bring the flag up to date from the measurement already
        // taken; no further measurement is needed.
        c->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(c->airFlowDataProvider()->workflowState(), WorkflowState::Settings);
        QVERIFY(c->useInternalPitotFactor());
        QCOMPARE(changed.size(), 1);
        measureOnce(rig);
        // A second measurement with the same module confirms the flag but does not signal it
        // again.
        QCOMPARE(changed.size(), 1);

        // Exchanging the module while still in Settings must clear the flag, which is the second
        // and last change.
        rig.identifyAs(QStringLiteral("310"));
        measureOnce(rig);
        QVERIFY(!c->useInternalPitotFactor());
        QCOMPARE(changed.size(), 2);

        c->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(c->airFlowDataProvider()->workflowState(), WorkflowState::Measurement);
        rig.identifyAs(QStringLiteral("410"));
        measureOnce(rig);
        // The flag keeps the value left by the 310: back in Measurement, the 410 is not reported
        // even though it was measured.
        QVERIFY(!c->useInternalPitotFactor());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestAirFlowAppletController)
#include "tst_airflowappletcontroller.moc"
