/*
 * Tests how DeviceControlQml turns the search results of several transports into a list of
 * instrument buttons, and how presses on those buttons drive connecting, disconnecting, polling
 * and the busy signal. Apart from the comparison of two results, the tests feed FakeConnection
 * objects with results, outcomes or signals and then check the control's lists, its signals and
 * the calls the fakes recorded. A fake finishes a call at once unless completion is deferred, in
 * which case finishPending() ends it, so a test can look at the state in between. Delayed work
 * runs on the rig's scheduler, which tests move forward by hand. The position in the button list
 * is the index used in presses and in state and battery signals.
 */
#include "TestEnvironment.h"

#include "ConnectionRig.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "libraries/TamvorinUi/connection/ConnectionControl.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"

#include <QSettings>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::ConnectionRig;
using TamvorinTest::FakeConnection;
using TamvorinUi::ConnectionControl;
using TamvorinUi::DeviceControl;
using TamvorinUi::DeviceControlQml;

namespace {

// The transport choice as flags the test sets; a change is announced like
// the real control does.
class ChoiceStub : public ConnectionControl
{
public:
    using ConnectionControl::ConnectionControl;
    // The position in this list is the transport's index in the connection provider.
    QList<bool> flags;
    // An index outside the list counts as not chosen, so a test may set fewer flags than there are
    // transports.
    bool getIsConnectionChecked(int index) override { return index >= 0 && index < flags.size() && flags.at(index); }
    void setConnectionNames(QStringList) override {}
    void setConnectionState(int, int) override {}
    void setConnectionChecked(int index, bool checked) override
    {
        // Unlike the getter this does not check the range, so the index must already be in flags.
        // The flag is stored before the change is announced, because a listener that asks
        // getIsConnectionChecked() during the announcement has to get the new value.
        flags[index] = checked;
        onConnectionChoiceChanged(index, checked);
    }
};

// Kind 0 is not in the list. With a list that is not empty, a result whose platform is missing
// from it gets no button, see filtersByDeviceKind().
const QList<int> AllKinds = {4, 3, 2, 1, 5};

// Builds the control with everything it depends on. A test publishes results through the fakes,
// presses buttons on the control and reads the outcome from the device, the fakes or signal spies.
struct DeviceRig
{
    // Bluetooth LE and the demo transport are chosen unless the test says otherwise.
    explicit DeviceRig(const QList<int> &selectableTypes = AllKinds,
                       const QList<bool> &chosen = {false, true, false, true})
        : choices(connections.provider.get())
    {
        // The flags are set before the control exists, so whatever it reads of the choice while it
        // is being constructed is already what the test asked for.
        choices.flags = chosen;
        control = std::make_unique<DeviceControlQml>(connections.provider.get(), &devices, &choices, selectableTypes);
        // With the rig's scheduler in place, delays pass when a test calls advance() or settle(),
        // not by waiting in real time.
        control->setScheduler(&connections.scheduler);
    }
    FakeConnection *ble() const { return connections.fake(TamvorinTest::BleIndex); }
    FakeConnection *demo() const { return connections.fake(TamvorinTest::DemoIndex); }
    FakeConnection *classic() const { return connections.fake(TamvorinTest::ClassicIndex); }
    // Asks the provider anew on each call, because a press on another button can change the
    // current device. Keep the pointer only to compare it, as the test with two instruments does.
    Device *device() const { return devices.device(); }
    // Gives the serial numbers in button order, so the position of an entry is also the index to
    // press. For example {"2", "1"} means that onDeviceButtonClicked(0) acts on the instrument
    // with serial number 2.
    QStringList serials() const
    {
        QStringList list;
        for (const SearchResult &result : control->deviceButtonResults())
            list.append(result.serialNumber);
        return list;
    }

    // The order of these members matters: choices is constructed from the provider in connections,
    // and control receives pointers to the three members above it. Since members are destroyed in
    // reverse order, the control goes first, while those objects still exist.
    ConnectionRig connections;
    DeviceProvider devices;
    ChoiceStub choices;
    std::unique_ptr<DeviceControlQml> control;
};

// Fills in a search result for a fake to publish. The connection may be null, as for results that
// are written to the settings. An omitted strength stays empty and is sorted as 0.
SearchResult result(Connection *connection, const QString &name, const QString &serial, const QString &address,
                    const QString &rssi = QString(), int platform = SelectableDevice::DeviceType_QorbsModule)
{
    SearchResult found;
    found.connection = connection;
    found.name = name;
    found.serialNumber = serial;
    found.address = address;
    found.rssi = rssi;
    found.devicePlatform = platform;
    return found;
}

// The last state text each button index was sent.
QMap<int, QString> lastStates(const QSignalSpy &spy)
{
    // A later signal overwrites an earlier one for the same index: (0, working) followed by (0,
    // success) leaves success. An index that got no signal is missing from the map, which is why
    // some tests ask contains() and not value().
    QMap<int, QString> states;
    for (const QList<QVariant> &change : spy)
        states[change.at(0).toInt()] = change.at(1).toString();
    return states;
}

// Counts the signals whose first argument equals the given value. For the busy signal, true counts
// starts and false counts ends: true, false, true gives 2 and 1.
int count(const QSignalSpy &spy, bool value)
{
    int n = 0;
    for (const QList<QVariant> &signal : spy)
        n += signal.at(0).toBool() == value ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot of the same name. The class has no fields, so what could leak from one test to the
// next is the stored settings, which init() clears.
class TestDeviceControl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each data row. The control shows saved results at
        // once, so results left from an earlier test would add buttons. Clearing the application's
        // settings does not touch the organisation-wide ones, which QSettings treats as a
        // fallback, hence the second clear.
        QSettings().clear();
        // Search results are kept in the organisation's store.
        QSettings(QCoreApplication::organizationName(), QString()).clear();
    }

    void buttonsFollowSignalStrengthOverAllChosenTransports()
    {
        DeviceRig rig;
        // The classic transport is not among the chosen ones, so E must stay out although its 10
        // is the highest strength published here.
        rig.classic()->publishSearchResults({result(rig.classic(), "Classic", "E", "e", "10")});
        rig.ble()->publishSearchResults({result(rig.ble(), "Weak", "A", "a", "-70"),
                                         result(rig.ble(), "Strong", "B", "b", "-40"),
                                         result(rig.ble(), "Silent", "C", "c", "")});
        // "005" is read as the number 5. The chosen results thus have 5, 0, -40 and -70, which
        // gives D, C, B, A.
        rig.demo()->publishSearchResults({result(rig.demo(), "Demo", "D", "d", "005")});

        // No strength counts as 0 and so comes before every measured one.
        QCOMPARE(rig.serials(), QStringList({"D", "C", "B", "A"}));
        QCOMPARE(rig.control->deviceButtonNames().size(), 4);
        // A button text has three parts joined by line breaks: the name, the serial number and the
        // name of the transport.
        QCOMPARE(rig.control->deviceButtonNames().first(), QStringLiteral("Demo\r\nD\r\nDemo"));
    }

    // Strengths as the transports give them: dBm (negative), padded
    // numbers, none or unreadable text (both count as 0).
    void signalStrengthOrder_data()
    {
        // The strengths are listed in the order of publishing. The expected order uses the 1-based
        // serial numbers the test hands out, so "2" stands for the second strength in the row.
        QTest::addColumn<QStringList>("strengths");
        QTest::addColumn<QStringList>("expectedOrder");
        QTest::newRow("dBm: stronger first") << QStringList{"-80", "-40", "-60"}
                                              << QStringList{"2", "3", "1"};
        // Read as 1, 10 and 5, so the second comes first, then the third, then the first.
        QTest::newRow("padded demo values") << QStringList{"001", "010", "005"}
                                             << QStringList{"2", "3", "1"};
        QTest::newRow("none before measured") << QStringList{"-50", "", "-20"}
                                               << QStringList{"2", "3", "1"};
        // The values become -5, 0 and 3, so the unreadable one lands between a negative and a
        // positive strength and not at one end.
        QTest::newRow("unreadable counts as 0") << QStringList{"-5", "n/a", "3"}
                                                 << QStringList{"3", "2", "1"};
        QTest::newRow("spaces around the number") << QStringList{" -90 ", "-10"}
                                                   << QStringList{"2", "1"};
    }

    void signalStrengthOrder()
    {
        QFETCH(QStringList, strengths);
        QFETCH(QStringList, expectedOrder);
        DeviceRig rig;
        SearchResultList results;
        for (int i = 0; i < strengths.size(); ++i) {
            // Serial number and address are the same number, so no two results of a row can be
            // taken for one instrument.
            const QString serial = QString::number(i + 1);
            results.append(result(rig.ble(), QStringLiteral("Module ") + serial, serial, serial, strengths.at(i)));
        }
        rig.ble()->publishSearchResults(results);
        QCOMPARE(rig.serials(), expectedOrder);
    }

    void filtersByDeviceKind_data()
    {
        QTest::addColumn<QList<int>>("selectableTypes");
        QTest::addColumn<int>("selectedDevice");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QList<int>>("platforms");
        QTest::addColumn<QStringList>("shown");

        // Platforms 4 and 0 are both missing from the selectable kinds, which leaves S3 with
        // platform 3.
        QTest::newRow("platform outside the selectable kinds")
                << QList<int>{3, 2, 1, 5} << 0 << QStringList{"S1", "S2", "S3"} << QList<int>{4, 0, 3}
                << QStringList{"S3"};
        QTest::newRow("no selectable kinds shows all")
                << QList<int>() << 0 << QStringList{"S1", "S2"} << QList<int>{4, 0} << QStringList{"S1", "S2"};
        // All six results have the chosen platform 3, so here the serial number decides. Those
        // starting with A10, A11, AA0 and AA1 are hidden, while A30-1 stays. The lower-case a11-5
        // also stays, because the comparison is case-sensitive.
        QTest::newRow("Bluetooth device hides module serial numbers")
                << AllKinds << 3 << QStringList{"A11-1", "A30-1", "A10-2", "AA0-3", "AA1-4", "a11-5"}
                << QList<int>{3, 3, 3, 3, 3, 3} << QStringList{"A30-1", "a11-5"};
        QTest::newRow("sensor module hides A30")
                << AllKinds << 4 << QStringList{"A30-1", "A11-1"} << QList<int>{4, 4} << QStringList{"A11-1"};
        // A run of five dashes hides a result even in the middle of a serial number, as in
        // "12-----3". Single dashes do no harm: reconnectAfterUnplugFindsTheSameInstrument() uses
        // 06-46-00003.
        QTest::newRow("dashes never get a button")
                << AllKinds << 0 << QStringList{"-----", "12-----3", "X1"} << QList<int>{4, 4, 4}
                << QStringList{"X1"};
        QTest::newRow("dashes are dropped for a chosen kind too")
                << AllKinds << 4 << QStringList{"-----", "A11-1"} << QList<int>{4, 4} << QStringList{"A11-1"};
    }

    void filtersByDeviceKind()
    {
        QFETCH(QList<int>, selectableTypes);
        QFETCH(int, selectedDevice);
        QFETCH(QStringList, serials);
        QFETCH(QList<int>, platforms);
        QFETCH(QStringList, shown);
        DeviceRig rig(selectableTypes);
        QSignalSpy selected(rig.control.get(), &DeviceControlQml::selectedDeviceChanged);
        rig.control->setSelectedDevice(SelectableDevice::SelectableDeviceType(selectedDevice));
        // Kind 0 is what the control starts with, so setting it again must not send the signal.
        // Another kind sends it once.
        QCOMPARE(selected.size(), selectedDevice != 0 ? 1 : 0);
        SearchResultList results;
        // No strength is given, so all results tie at 0 and the expected lists also rely on ties
        // keeping the order of publishing.
        for (int i = 0; i < serials.size(); ++i)
            results.append(result(rig.ble(), QStringLiteral("Device"), serials.at(i), QString::number(i), QString(),
                                  platforms.at(i)));
        rig.ble()->publishSearchResults(results);

        QCOMPARE(rig.serials(), shown);
        // Names, images and results are parallel lists, so a filtered result must be missing from
        // all three. Otherwise a press would reach a different instrument than the one shown.
        QCOMPARE(rig.control->deviceButtonNames().size(), shown.size());
        QCOMPARE(rig.control->deviceButtonSymbols().size(), shown.size());
    }

    void buttonTextsAndImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("image");
        QTest::newRow("air quality") << "QORBs LX10" << "sens_airquality.png";
        // The name contains both LX and DR, and DR alone gives the pressure image further down.
        // The order in which the rules are tried therefore matters.
        QTest::newRow("air quality wins over pressure") << "QORBs LX DR" << "sens_airquality.png";
        QTest::newRow("KM") << "KM 9106" << "sens_airquality.png";
        QTest::newRow("analyser") << "Demo DORVANTIX R2x" << "sens_skarveth.png";
        QTest::newRow("Cirravo") << "Cirravo 2" << "sens_skarveth.png";
        // The matching part may stand in the middle of the name, here after "Demo".
        QTest::newRow("M41") << "Demo M4175 R2" << "sens_skarveth.png";
        QTest::newRow("air flow") << "QORBs WD12" << "sens_airflow.png";
        QTest::newRow("heat flow") << "QORBs WG24" << "sens_pyrovane.png";
        QTest::newRow("gas sniffer") << "QORBs NJ3" << "sens_gassniffer.png";
        QTest::newRow("humidity") << "QORBs FY83" << "sens_humid.png";
        QTest::newRow("pressure DR") << "QORBs DR36" << "sens_pressure.png";
        QTest::newRow("pressure HB") << "QORBs HB88" << "sens_pressure.png";
        QTest::newRow("temperature") << "QORBs VT5" << "sens_temp.png";
        QTest::newRow("water quality") << "QORBs ZQ1" << "sens_waterquality.png";
        QTest::newRow("bacterial load") << "QORBs ZQ3" << "sens_bacterialload.png";
        QTest::newRow("no rule") << "Unknown 7" << "";
        QTest::newRow("rules are case-sensitive") << "qorbs dr36" << "";
    }

    void buttonTextsAndImages()
    {
        QFETCH(QString, name);
        QFETCH(QString, image);
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), name, "A10-00001", "1")});
        QCOMPARE(rig.control->deviceButtonNames(), QStringList{name + "\r\nA10-00001\r\nBluetooth LE"});
        // A name without a rule still gets an entry, an empty string, so the image list stays as
        // long as the list of names.
        const QString url = image.isEmpty()
                ? QString()
                : "qrc:/libraries/TamvorinUi/components/connection/devicecontrol/images/" + image;
        QCOMPARE(rig.control->deviceButtonSymbols(), QStringList{url});
    }

    void rebuildWithUnchangedTextsPublishesNothing()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "One", "1", "a", "-40"),
                                         result(rig.ble(), "Two", "2", "b", "-60")});
        // The spies are created after the first publish, so they record only what the second one
        // causes.
        QSignalSpy names(rig.control.get(), &DeviceControlQml::deviceButtonNamesChanged);
        QSignalSpy symbols(rig.control.get(), &DeviceControlQml::deviceButtonSymbolsChanged);
        // The strengths change from -40 and -60 to -50 and -70, but One stays ahead of Two. Texts
        // and order are the same, so the page has nothing to redraw.
        rig.ble()->publishSearchResults({result(rig.ble(), "One", "1", "a", "-50"),
                                         result(rig.ble(), "Two", "2", "b", "-70")});
        QCOMPARE(names.size(), 0);
        QCOMPARE(symbols.size(), 0);

        // A new order is a change: names first, then images.
        QList<int> order;
        connect(rig.control.get(), &DeviceControlQml::deviceButtonNamesChanged, this, [&]() { order.append(1); });
        connect(rig.control.get(), &DeviceControlQml::deviceButtonSymbolsChanged, this, [&]() { order.append(2); });
        // Now -80 is weaker than -70 and Two moves to the front. The recorded list must be exactly
        // 1, 2, which also proves that each signal is sent once.
        rig.ble()->publishSearchResults({result(rig.ble(), "One", "1", "a", "-80"),
                                         result(rig.ble(), "Two", "2", "b", "-70")});
        QCOMPARE(order, QList<int>({1, 2}));
        QCOMPARE(rig.serials(), QStringList({"2", "1"}));
    }

    void transportChoiceRebuildsTheButtonsWithoutSearching()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "1", "a", "-40")});
        rig.demo()->publishSearchResults({result(rig.demo(), "Demo", "2", "b", "001")});
        // These results arrive while the classic transport is not chosen. They get no button yet
        // but have to be kept for when the transport is switched on.
        rig.classic()->publishSearchResults({result(rig.classic(), "Classic", "3", "c", "")});
        QCOMPARE(rig.serials(), QStringList({"2", "1"}));
        // Empties the record of calls, so that anything found at the end was caused by the two
        // changes of choice.
        rig.ble()->clearCalls();
        rig.demo()->clearCalls();

        rig.choices.setConnectionChecked(TamvorinTest::DemoIndex, false);
        QCOMPARE(rig.serials(), QStringList({"1"}));
        // Result 3 appears without a new search. Its empty strength counts as 0 and puts it ahead
        // of -40.
        rig.choices.setConnectionChecked(TamvorinTest::ClassicIndex, true);
        QCOMPARE(rig.serials(), QStringList({"3", "1"}));
        QVERIFY(rig.ble()->calls().isEmpty());
        QVERIFY(rig.demo()->calls().isEmpty());
    }

    void withoutConnectionControlEveryTransportIsChosen()
    {
        ConnectionRig connections;
        DeviceProvider devices;
        // A null connection control is allowed and means that no transport is filtered out. The
        // transport at index 0, which the rig leaves unchosen by default, has its result shown
        // here too.
        DeviceControlQml control(connections.provider.get(), &devices, nullptr, AllKinds);
        connections.fake(0)->publishSearchResults({result(connections.fake(0), "Classic", "1", "a")});
        connections.fake(3)->publishSearchResults({result(connections.fake(3), "Demo", "2", "b")});
        QCOMPARE(control.deviceButtonResults().size(), 2);
    }

    void savedResultsShowBeforeAnySearch()
    {
        {
            // The probe is needed only for the name of its settings group, which the rig's fakes
            // share. The inner scope ends before the rig is built, and QSettings writes pending
            // changes back when it is destroyed.
            FakeConnection probe;
            QSettings settings(QCoreApplication::organizationName(), QString());
            writeSearchResults(settings, probe.searchResultsSettingsGroup(),
                               {result(nullptr, "Kept", "K1", "k", QString(), 4)});
        }
        DeviceRig rig;
        // Every transport of the rig is a fake of one class, so each loads the list.
        QCOMPARE(rig.control->deviceButtonNames(),
                 QStringList({"Kept\r\nK1\r\nBluetooth LE", "Kept\r\nK1\r\nDemo"}));
    }

    void pressConnectsAndShowsStateAndBattery()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "QORBs DR36", "A10-00001", "1", "-40")});
        // Both spies start after publishing, so the building of the list does not count as a state
        // change.
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);
        QSignalSpy battery(rig.control.get(), &DeviceControlQml::deviceBatteryStateChanged);

        rig.control->onDeviceButtonClicked(QVariant(0));

        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).size(), 1);
        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).first().address, QStringLiteral("1"));
        QCOMPARE(rig.device()->address(), QStringLiteral("1"));
        QCOMPARE(rig.device()->devicePlatform(), int(SelectableDevice::DeviceType_QorbsModule));
        QVERIFY(rig.device()->isConnected());
        // The fake completes the connect within the press, so both states have arrived by now:
        // working at the start and success at the end.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0), QList<QVariant>({0, QStringLiteral("working")}));
        QCOMPARE(states.at(1), QList<QVariant>({0, QStringLiteral("success")}));
        QCOMPARE(rig.control->currentButtonIndex(), 0);

        // Drops what the connect itself reported, so the next check sees just the one report for
        // level 80.
        battery.clear();
        rig.device()->setBatteryLevel(80);
        QCOMPARE(battery.size(), 1);
        QCOMPARE(battery.first(), QList<QVariant>({0, 80}));
    }

    void secondPressOnTheConnectedInstrumentDisconnectsIt()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "QORBs DR36", "A10-00001", "1", "-40")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        rig.ble()->clearCalls();
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);

        rig.control->onDeviceButtonClicked(QVariant(0));

        QCOMPARE(rig.ble()->calls(ActionType_DisconnectingDevice).size(), 1);
        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).size(), 0);
        QVERIFY(!rig.device()->isConnected());
        // The device stays the current one after the disconnect and keeps its address. Only the
        // connection is gone.
        QCOMPARE(rig.device()->address(), QStringLiteral("1"));
        QCOMPARE(lastStates(states).value(0), QStringLiteral("none"));
        QVERIFY(!rig.control->isPendingConnect());
    }

    void pressOnAnotherConnectsItOnceTheFirstIsDisconnected()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "First", "S1", "1", "-40"),
                                         result(rig.ble(), "Second", "S2", "2", "-50")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        Device *first = rig.device();
        rig.ble()->clearCalls();
        // From here on calls stay open until finishPending(), which makes the time between the
        // disconnect and the following connect visible.
        rig.ble()->setDeferredCompletion(true);
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);

        rig.control->onDeviceButtonClicked(QVariant(1));
        // The second instrument waits: the current device is still the first, and no connect call
        // goes out until the disconnect has ended.
        QVERIFY(rig.control->isPendingConnect());
        QCOMPARE(rig.device(), first);
        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).size(), 0);

        rig.ble()->finishPending(); // the disconnect of the first
        QVERIFY(!rig.control->isPendingConnect());
        QCOMPARE(rig.device()->address(), QStringLiteral("2"));
        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).size(), 1);
        rig.ble()->finishPending(); // the connect of the second

        QVERIFY(rig.device()->isConnected());
        // Just the final state of each button counts here, since working states are sent on the
        // way.
        const QMap<int, QString> shown = lastStates(states);
        QCOMPARE(shown.value(0), QStringLiteral("none"));
        QCOMPARE(shown.value(1), QStringLiteral("success"));
    }

    void pressingTheConnectedOneAgainCancelsAWaitingConnect()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "First", "S1", "1", "-40"),
                                         result(rig.ble(), "Second", "S2", "2", "-50")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        rig.ble()->clearCalls();
        rig.ble()->setDeferredCompletion(true);

        rig.control->onDeviceButtonClicked(QVariant(1)); // waits for the disconnect of the first
        rig.control->onDeviceButtonClicked(QVariant(0)); // changes the mind: only disconnect
        QVERIFY(!rig.control->isPendingConnect());
        // Ends whatever is still open. A connect that was wrongly kept waiting would go out during
        // this loop and show up in the count below.
        while (rig.ble()->hasPendingCall())
            rig.ble()->finishPending();

        QCOMPARE(rig.ble()->calls(ActionType_ConnectingDevice).size(), 0);
        QVERIFY(!rig.device()->isConnected());
    }

    void measurementPollingStartsAfterThePlatformsDelay_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("delay");
        QTest::newRow("sensor device over Bluetooth") << int(SelectableDevice::DeviceType_QorbsDevice_BT) << 4000;
        QTest::newRow("sensor module") << int(SelectableDevice::DeviceType_QorbsModule) << 0;
        QTest::newRow("device over USB") << int(SelectableDevice::DeviceType_QorbsDevice_USB) << 0;
    }

    void measurementPollingStartsAfterThePlatformsDelay()
    {
        QFETCH(int, platform);
        QFETCH(int, delay);
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Instrument", "12345", "12345", "-40", platform)});
        rig.control->onDeviceButtonClicked(QVariant(0));
        QVERIFY(rig.device()->isConnected());
        // This also holds for a delay of 0: polling does not start inside the press but as a task
        // of the scheduler.
        QVERIFY(!rig.control->sleepGuard().isKeptAwake());

        if (delay > 0) {
            // Checks both sides of the limit: for 4000 the clock first moves to 3999, where
            // nothing may have started, and then by 1.
            rig.connections.scheduler.advance(delay - 1);
            QVERIFY(!rig.device()->autoUpdateMeasurementData());
            QVERIFY(!rig.control->sleepGuard().isKeptAwake());
        }
        // With no delay the scheduler is still advanced, by 0, so that a task that is already due
        // gets to run.
        rig.connections.scheduler.advance(delay > 0 ? 1 : 0);
        QVERIFY(rig.device()->autoUpdateMeasurementData());
        QVERIFY(rig.control->sleepGuard().isKeptAwake());
    }

    void disconnectLetsTheComputerSleepAgain()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "S1", "1", "-40")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        // Lets the delayed start of polling run. Before that the computer is not kept awake, and
        // the check after the disconnect would prove nothing.
        rig.connections.scheduler.settle();
        QVERIFY(rig.control->sleepGuard().isKeptAwake());
        rig.control->onDeviceButtonClicked(QVariant(0));
        QVERIFY(!rig.control->sleepGuard().isKeptAwake());
    }

    void searchResetsAndSearchesTheChosenTransports()
    {
        DeviceRig rig;
        // Sets what the fake's next searches find. F1 can appear in the buttons only if the search
        // really ran.
        rig.ble()->setFoundDevices({result(rig.ble(), "Found", "F1", "f", "-40")});
        QSignalSpy busy(rig.control.get(), &DeviceControlQml::busyChanged);

        rig.control->onSearchButtonClicked();

        // The order matters: the reset comes before the search on the same transport. Transports
        // that are not chosen get neither.
        const QList<FakeConnection::Call> calls = rig.ble()->calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).action, ActionType_Resetting);
        QCOMPARE(calls.at(1).action, ActionType_SearchingDevices);
        QCOMPARE(rig.demo()->calls().size(), 2);
        QVERIFY(rig.classic()->calls().isEmpty());
        QVERIFY(rig.connections.fake(TamvorinTest::DongleIndex)->calls().isEmpty());
        QCOMPARE(rig.serials(), QStringList({"F1"}));
        // Two transports, each a reset and a search: every start has its end.
        QCOMPARE(count(busy, true), 4);
        QCOMPARE(count(busy, false), 4);
    }

    void failedSearchStillEndsTheBusyState()
    {
        DeviceRig rig(AllKinds, {false, true, false, false});
        // Only the search is set to fail, the reset still succeeds. One chosen transport thus
        // gives two starts and two ends, and the last signal must be an end even after an error.
        rig.ble()->setOutcome(ActionType_SearchingDevices, {ErrorType_LocalAdapterAccess, {}});
        QSignalSpy busy(rig.control.get(), &DeviceControlQml::busyChanged);
        rig.control->onSearchButtonClicked();
        QCOMPARE(count(busy, true), 2);
        QCOMPARE(count(busy, false), 2);
        QCOMPARE(busy.last().first().toBool(), false);
    }

    void runningSearchOrResetIsNotStartedAgain()
    {
        DeviceRig rig(AllKinds, {false, true, false, false});
        rig.ble()->setDeferredCompletion(true);
        rig.control->onResetButtonClicked();
        // The first reset is still open, so this press makes no second call.
        rig.control->onResetButtonClicked();
        QCOMPARE(rig.ble()->calls().size(), 1);
        rig.ble()->finishPending();

        rig.control->onSearchButtonClicked(); // reset, then the search waits
        rig.ble()->finishPending();
        QCOMPARE(rig.ble()->currentAction(), ActionType_SearchingDevices);
        // With the record emptied while the search runs, the next press must leave it empty: not
        // even the reset that normally precedes a search is sent.
        rig.ble()->clearCalls();
        rig.control->onSearchButtonClicked();
        QVERIFY(rig.ble()->calls().isEmpty());
    }

    // The page counts busy starts and ends (never below zero). A reset cuts a
    // running search or reset without reporting its end; the page must still
    // come back to idle, or the spinner stays and the found instruments stay hidden.
    void cutSearchOrResetStillEndsTheBusyState_data()
    {
        QTest::addColumn<bool>("cutWithSearch");
        QTest::addColumn<bool>("lateEndOfCutAction");
        QTest::newRow("reset cuts the search") << false << false;
        QTest::newRow("search cuts the search's reset") << true << false;
        QTest::newRow("cut search ends late") << false << true;
    }

    void cutSearchOrResetStillEndsTheBusyState()
    {
        QFETCH(bool, cutWithSearch);
        QFETCH(bool, lateEndOfCutAction);
        DeviceRig rig(AllKinds, {false, true, false, false});
        rig.ble()->setDeferredCompletion(true);
        QSignalSpy busy(rig.control.get(), &DeviceControlQml::busyChanged);
        // Replays the page's counter from the recorded signals. It is held at zero after every
        // step, so true, false, false, true ends at 1, where a plain difference of starts and ends
        // would give 0.
        const auto pageLevel = [&busy]() {
            int level = 0;
            for (const QList<QVariant> &signal : busy)
                level = qMax(0, level + (signal.at(0).toBool() ? 1 : -1));
            return level;
        };

        rig.control->onSearchButtonClicked();
        if (!cutWithSearch)
            rig.ble()->finishPending(); // the reset: the search runs now
        // One action is running in each row, either the search or its reset, so the level is 1 and
        // not 2.
        QCOMPARE(pageLevel(), 1);

        if (cutWithSearch)
            rig.control->onSearchButtonClicked(); // cuts the reset, starts another
        else
            rig.control->onResetButtonClicked(); // cuts the search
        // The cut action reports no end of its own, so the level must still be 1 for the action
        // that replaced it. A level of 2 would leave the spinner on later.
        QCOMPARE(pageLevel(), 1);
        if (cutWithSearch) {
            rig.ble()->finishPending(); // the second reset, then its search runs
            QCOMPARE(rig.ble()->currentAction(), ActionType_SearchingDevices);
            QCOMPARE(pageLevel(), 1);
            rig.ble()->setDeferredCompletion(false);
            rig.ble()->finishPending(); // the search
        } else {
            rig.ble()->finishPending(); // the reset
        }
        QCOMPARE(rig.ble()->currentAction(), ActionType_Idle);
        QCOMPARE(pageLevel(), 0);

        if (lateEndOfCutAction) {
            // The fake still holds the cut search, and this makes it report its end after the
            // transport is already idle. The extra end meets a level of 0 and must not disturb the
            // next search.
            rig.ble()->finishPending({ErrorType_Interrupted, {}});
            QCOMPARE(pageLevel(), 0);
        }
        // A new search shows its spinner and ends it again.
        rig.ble()->setDeferredCompletion(false);
        rig.control->onSearchButtonClicked();
        QCOMPARE(pageLevel(), 0);
        // Starts and ends balance, except in the row with the late end: there one more end was
        // sent than starts, which the page's limit at zero absorbs.
        QCOMPARE(count(busy, true), count(busy, false) - (lateEndOfCutAction ? 1 : 0));
    }

    void searchStopsTheAutoUpdatesOfTheCurrentDevice()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "S1", "1", "-40")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        rig.connections.scheduler.settle();
        QVERIFY(rig.device()->autoUpdateMeasurementData());
        // With completion deferred the search cannot have finished, so the check shows that
        // updates stop at the press and not when results come in.
        rig.ble()->setDeferredCompletion(true);
        rig.control->onSearchButtonClicked();
        QVERIFY(!rig.device()->autoUpdateMeasurementData());
    }

    void resetShowsTheTransportsButtonsWithoutState()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "S1", "1", "-40")});
        rig.demo()->publishSearchResults({result(rig.demo(), "Demo", "S2", "2", "-50")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);
        QSignalSpy battery(rig.control.get(), &DeviceControlQml::deviceBatteryStateChanged);
        QSignalSpy busy(rig.control.get(), &DeviceControlQml::busyChanged);

        // Sends the transport's signal directly instead of pressing reset, so only the control's
        // reaction to the start of a reset is tested.
        emit rig.ble()->currentActionChanged(ActionType_Resetting, rig.ble(), QString());

        QCOMPARE(busy.size(), 1);
        QCOMPARE(lastStates(states).value(0), QStringLiteral("none"));
        // Button 1 belongs to the demo transport, which is not being reset, so its state must not
        // be touched.
        QVERIFY(!lastStates(states).contains(1));
        // A level of -1 takes the battery display off the button.
        QVERIFY(battery.contains(QList<QVariant>({0, -1})));
    }

    void endOfAnOperationSetsTheButtonState_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("state");
        QTest::newRow("connect failed") << int(ActionType_ConnectingDevice) << int(ErrorType_Timeout) << "error";
        QTest::newRow("connect succeeded") << int(ActionType_ConnectingDevice) << 0 << "success";
        QTest::newRow("disconnect") << int(ActionType_DisconnectingDevice) << 0 << "none";
        // A disconnect ends with no state even when it fails, unlike a connect, whose failure is
        // shown as an error.
        QTest::newRow("failed disconnect") << int(ActionType_DisconnectingDevice) << int(ErrorType_Timeout)
                                           << "none";
        // The missing instrument is not shown as an error on the button, while the failed GATT
        // read below is.
        QTest::newRow("serial write without instrument")
                << int(ActionType_WritingSerialData) << int(ErrorType_NotConnected) << "none";
        QTest::newRow("failed GATT read") << int(ActionType_ReadingGattData) << int(ErrorType_InvalidData)
                                          << "error";
        QTest::newRow("GATT write") << int(ActionType_WritingGattData) << 0 << "success";
    }

    void endOfAnOperationSetsTheButtonState()
    {
        QFETCH(int, action);
        QFETCH(int, error);
        QFETCH(QString, state);
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "S1", "1", "-40"),
                                         result(rig.ble(), "Other", "S2", "2", "-50")});
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);
        // No button was pressed before, so the control has to find the button by transport and
        // address: "1" belongs to index 0. The second result is there to show that just one button
        // is told.
        emit rig.ble()->errorChanged(ErrorType(error), ActionType(action), rig.ble(), QStringLiteral("1"));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first(), QList<QVariant>({0, state}));
    }

    void indexesFromThePageOutsideTheListAreIgnored_data()
    {
        QTest::addColumn<QVariant>("index");
        QTest::newRow("-1") << QVariant(-1);
        QTest::newRow("past the end") << QVariant(1);
        // QVariant::toInt() returns 0 for this text and for an empty QVariant, and 0 is the one
        // valid index here. The control therefore has to check that the conversion worked, or it
        // would connect the first instrument.
        QTest::newRow("not a number") << QVariant(QStringLiteral("x"));
        QTest::newRow("nothing") << QVariant();
    }

    void indexesFromThePageOutsideTheListAreIgnored()
    {
        QFETCH(QVariant, index);
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Module", "S1", "1", "-40")});
        Device *before = rig.device();
        QSignalSpy battery(rig.control.get(), &DeviceControlQml::deviceBatteryStateChanged);

        rig.control->onDeviceButtonClicked(index);

        QVERIFY(rig.ble()->calls().isEmpty());
        QCOMPARE(rig.device(), before);
        // -1 means that no button belongs to the current device.
        QCOMPARE(rig.control->currentButtonIndex(), -1);
        QCOMPARE(battery.size(), 0);
    }

    void reconnectAfterUnplugFindsTheSameInstrument()
    {
        DeviceRig rig;
        rig.ble()->publishSearchResults({result(rig.ble(), "Analyser", "06-46-00003", "port-0", "-50")});
        rig.control->onDeviceButtonClicked(QVariant(0));
        // Set before the spies start, so a report of 70 seen later must come from rebuilding the
        // list and not from this call.
        rig.device()->setBatteryLevel(70);
        QSignalSpy states(rig.control.get(), &DeviceControlQml::deviceButtonStateChanged);
        QSignalSpy battery(rig.control.get(), &DeviceControlQml::deviceBatteryStateChanged);

        // Plugged in again, the instrument is found under another address and
        // behind a stronger one.
        rig.ble()->publishSearchResults({result(rig.ble(), "Other", "07-11-00001", "port-1", "-30"),
                                         result(rig.ble(), "Analyser", "06-46-00003", "port-2", "-60")});

        // The address changed from port-0 to port-2, so the serial number identifies the
        // instrument. With -60 against -30 it now stands second, and the index has to follow it.
        QCOMPARE(rig.control->currentButtonIndex(), 1);
        QCOMPARE(battery.last(), QList<QVariant>({1, 70}));
        QCOMPARE(lastStates(states).value(1), QStringLiteral("success"));
        // The other instrument took over index 0, so a state sent there would mark the wrong
        // button as connected.
        QVERIFY(!lastStates(states).contains(0));

        // A later battery report reaches that button.
        rig.device()->setBatteryLevel(65);
        QCOMPARE(battery.last(), QList<QVariant>({1, 65}));
    }

    void sameInstrument_data()
    {
        QTest::addColumn<int>("typeA");
        QTest::addColumn<QString>("addressA");
        QTest::addColumn<QString>("serialA");
        QTest::addColumn<int>("typeB");
        QTest::addColumn<QString>("addressB");
        QTest::addColumn<QString>("serialB");
        QTest::addColumn<bool>("same");
        const int ble = ConnectionType_BluetoothQtBle;
        const int demo = ConnectionType_Demo;
        QTest::newRow("same address") << ble << "1" << "" << ble << "1" << "" << true;
        // The kind of transport must match first. Equal address and serial number do not make up
        // for a different kind.
        QTest::newRow("other transport kind") << ble << "1" << "S" << demo << "1" << "S" << false;
        QTest::newRow("same serial number, new address") << ble << "1" << "S" << ble << "2" << "S" << true;
        // An empty serial number identifies nothing, so two of them do not count as equal and the
        // differing addresses decide. The same goes for the dashes and for two empty addresses in
        // the rows below.
        QTest::newRow("no serial number, other address") << ble << "1" << "" << ble << "2" << "" << false;
        QTest::newRow("placeholder serial number") << ble << "1" << "-----" << ble << "2" << "-----" << false;
        QTest::newRow("both empty") << ble << "" << "" << ble << "" << "" << false;
    }

    void sameInstrument()
    {
        QFETCH(int, typeA);
        QFETCH(QString, addressA);
        QFETCH(QString, serialA);
        QFETCH(int, typeB);
        QFETCH(QString, addressB);
        QFETCH(QString, serialB);
        QFETCH(bool, same);
        // Two separate connection objects are compared, so the match depends on their type and not
        // on the pointer. The names A and B differ in every row and must not matter.
        FakeConnection a{ConnectionType(typeA)};
        FakeConnection b{ConnectionType(typeB)};
        QCOMPARE(DeviceControl::isSameInstrument(result(&a, "A", serialA, addressA), result(&b, "B", serialB, addressB)),
                 same);
    }
};

// The include after this line pulls in the meta-object code for the test class. It is needed
// because a class with Q_OBJECT is defined in a .cpp file, and the program would not link without
// it.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceControl)
#include "tst_devicecontrol.moc"
