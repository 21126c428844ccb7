/*
 * Checks how the connection page's control object turns stored settings, check box changes and
 * transport reports into flags, signals and texts. A test builds a rig of transports, hands the
 * rig's provider to a fresh ConnectionControlQml and, in nearly all cases, calls
 * initConnectionControl() before it looks at results. Spies attached after that call count only
 * what the tested step sends. The settings store is the state that outlasts a control, so init()
 * empties it before each test. Rigs fed by makeReal carry real transport classes, others carry
 * fakes whose signals the test emits itself.
 */
#include "TestEnvironment.h"

#include "ConnectionRig.h"

#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"

#include <QSettings>

#include <climits>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::ConnectionRig;
using TamvorinTest::FakeConnection;
using TamvorinUi::ConnectionControl;
using TamvorinUi::ConnectionControlQml;

namespace {

// The program's own transports, so that the settings keys are their class names.
Connection *makeReal(ConnectionType type)
{
    // The factory lives only for this statement while the transport outlives it, and the caller
    // takes over the raw pointer.
    return ConnectionFactory().create(type);
}

// Reads through a new QSettings object. A key that was never written comes back as an invalid
// QVariant, so a comparison with QVariant(false) tells a stored false from a missing key.
QVariant stored(const QString &key)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ConnectionControl"));
    return settings.value(key);
}

// Writes past the control, so that a test can pose the choice of an earlier run or plant a marker
// that a later write would replace. Other QSettings objects of this process see the value at once.
void store(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("ConnectionControl"));
    settings.setValue(key, value);
}

} // namespace

// Where a test has both, the rig is declared before the control, so the control is destroyed while
// the provider it was given still exists.
class TestConnectionControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for data-driven ones, before each row, so
    // no choice leaks from one row into the next.
    void init()
    {
        // clear() empties only the primary location of this object. The organisation's store is a
        // fallback location, so it needs the call of its own below.
        QSettings().clear();
        // Search results are kept in the organisation's store.
        QSettings(QCoreApplication::organizationName(), QString()).clear();
    }

    // With an empty store the defaults apply. The flags run parallel to the names, so the single
    // false at index 3 belongs to the demo. The defaults are also written at once, false included,
    // so the next start finds real keys.
    void firstStartChoosesAllButDemoAndWritesEveryKey()
    {
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        // Both spies are attached before the initialisation, because the signals sent during it
        // are the ones counted.
        QSignalSpy names(&control, &ConnectionControlQml::connectionNamesChanged);
        QSignalSpy autoConnect(&control, &ConnectionControlQml::qorbsAutoConnectChanged);

        control.initConnectionControl();

        QCOMPARE(names.size(), 1);
        QCOMPARE(control.connectionNames(), QStringList({QStringLiteral("Bluetooth"), QStringLiteral("Bluetooth LE"),
                                                         QStringLiteral("Bluetooth LE (Dongle)"),
                                                         QStringLiteral("Demo")}));
        QCOMPARE(control.checkedConnections(), QList<bool>({true, true, true, false}));
        QCOMPARE(stored(QStringLiteral("ConnectionBluetoothQtBc")), QVariant(true));
        QCOMPARE(stored(QStringLiteral("ConnectionBluetoothQtBle")), QVariant(true));
        QCOMPARE(stored(QStringLiteral("ConnectionDongleHid")), QVariant(true));
        QCOMPARE(stored(QStringLiteral("ConnectionDemo")), QVariant(false));
        QCOMPARE(stored(QStringLiteral("QorbsAutoConnect")), QVariant(true));
        QVERIFY(control.qorbsAutoConnect());
        // One signal from the initialisation, so a page bound to the property hears the starting
        // value without being told twice.
        QCOMPARE(autoConnect.size(), 1);
    }

    // The rows cover more transports than the four the page lists in these tests. Two of the eight
    // start switched off, the demo and the serial port. The type travels as an int and is cast
    // back in the test.
    void settingsKeyAndDefaultPerTransportClass_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("chosenByDefault");
        QTest::newRow("classic Bluetooth") << int(ConnectionType_BluetoothQtBc) << "ConnectionBluetoothQtBc" << true;
        QTest::newRow("Bluetooth LE") << int(ConnectionType_BluetoothQtBle) << "ConnectionBluetoothQtBle" << true;
        QTest::newRow("demo") << int(ConnectionType_Demo) << "ConnectionDemo" << false;
        QTest::newRow("HID dongle") << int(ConnectionType_DongleHid) << "ConnectionDongleHid" << true;
        QTest::newRow("serial dongle") << int(ConnectionType_DongleSerial) << "ConnectionDongleSerial" << true;
        QTest::newRow("file") << int(ConnectionType_File) << "ConnectionFile" << true;
        QTest::newRow("serial port") << int(ConnectionType_Serial) << "ConnectionSerial" << false;
        QTest::newRow("static data") << int(ConnectionType_StaticData) << "ConnectionStaticData" << true;
    }

    // settingsKey() takes the transport object but defaultChoice() takes only its type, so the
    // second comparison also goes through the object's own connectionType().
    void settingsKeyAndDefaultPerTransportClass()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(bool, chosenByDefault);
        std::unique_ptr<Connection> connection(makeReal(ConnectionType(type)));
        // Ends the row here if the factory made nothing, before the pointer is dereferenced below.
        QVERIFY(connection);
        QCOMPARE(ConnectionControl::settingsKey(connection.get()), key);
        QCOMPARE(ConnectionControl::defaultChoice(connection->connectionType()), chosenByDefault);
    }

    // Each row picks the opposite of the transport's default. A value equal to the default would
    // also be found after a restart that had lost the choice.
    void storedChoicesSurviveRestart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("Bluetooth LE switched off") << "ConnectionBluetoothQtBle" << false << int(TamvorinTest::BleIndex);
        QTest::newRow("demo switched on") << "ConnectionDemo" << true << int(TamvorinTest::DemoIndex);
        QTest::newRow("dongle switched off") << "ConnectionDongleHid" << false << int(TamvorinTest::DongleIndex);
    }

    void storedChoicesSurviveRestart()
    {
        QFETCH(QString, key);
        QFETCH(bool, value);
        QFETCH(int, index);
        {
            // This rig and control are gone at the end of the block, so the second pair below can
            // learn the choice only from the settings store.
            ConnectionRig rig(makeReal);
            ConnectionControlQml control(rig.provider.get());
            control.initConnectionControl();
            control.onConnectionChoiceChanged(index, value);
        }
        QCOMPARE(stored(key), QVariant(value));
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QCOMPARE(control.getIsConnectionChecked(index), value);
        // Compared again because the initialisation itself writes keys. In the demo row the
        // default is false, so a second start that wrote defaults would turn the stored true back.
        QCOMPARE(stored(key), QVariant(value));
    }

    // The default is true, so a false after the initialisation can come only from the seeded key,
    // and the last comparison shows that the key was not overwritten.
    void storedAutoConnectOffIsKept()
    {
        store(QStringLiteral("QorbsAutoConnect"), false);
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QVERIFY(!control.qorbsAutoConnect());
        QCOMPARE(stored(QStringLiteral("QorbsAutoConnect")), QVariant(false));
    }

    // A page may initialise more than once on the same control. The names are unchanged and stay
    // silent, but the check boxes of a newly built page need their values, so these are sent
    // again.
    void secondInitKeepsTheFlagsAndSetsEveryCheckBoxAgain()
    {
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        // Attached after the first initialisation, so that the counts below belong to the second
        // one alone.
        QSignalSpy names(&control, &ConnectionControlQml::connectionNamesChanged);
        QSignalSpy checkBoxes(&control, &ConnectionControlQml::connectionCheckedChanged);
        QSignalSpy autoConnect(&control, &ConnectionControlQml::qorbsAutoConnectChanged);

        control.initConnectionControl();

        QCOMPARE(names.size(), 0);
        // Appending to the old flags instead of replacing them would give 8 here.
        QCOMPARE(control.checkedConnections().size(), 4);
        QCOMPARE(checkBoxes.size(), 4);
        for (int index = 0; index < 4; ++index) {
            // The signals arrive in list order, with the index as argument 0 and the value as
            // argument 1: true for 0, 1 and 2, false for 3.
            QCOMPARE(checkBoxes.at(index).at(0).toInt(), index);
            QCOMPARE(checkBoxes.at(index).at(1).toBool(), index != TamvorinTest::DemoIndex);
        }
        // The relay to QML is made once, however often the page initialises.
        QCOMPARE(autoConnect.size(), 1);
    }

    // The box already shows what the user clicked. The choice is therefore stored and announced to
    // the program, but connectionCheckedChanged, which sets a box, stays silent.
    void checkBoxToggleIsStoredWithoutSettingTheBoxAgain()
    {
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QSignalSpy flags(&control, &ConnectionControlQml::checkedConnectionsChanged);
        QSignalSpy choices(&control, &ConnectionControl::connectionChoiceChanged);
        QSignalSpy checkBoxes(&control, &ConnectionControlQml::connectionCheckedChanged);

        control.onConnectionChoiceChanged(QVariant(TamvorinTest::DemoIndex), QVariant(true));

        QCOMPARE(flags.size(), 1);
        // The signal carries the whole list and not just the changed entry: true, true, true,
        // false has become four times true.
        QCOMPARE(flags.first().first().value<QList<bool>>(), QList<bool>({true, true, true, true}));
        QCOMPARE(choices.size(), 1);
        QCOMPARE(choices.first(), QList<QVariant>({int(TamvorinTest::DemoIndex), true}));
        QCOMPARE(checkBoxes.size(), 0);
        QCOMPARE(stored(QStringLiteral("ConnectionDemo")), QVariant(true));

        // Writing the same value again still announces and writes it.
        control.onConnectionChoiceChanged(QVariant(TamvorinTest::DemoIndex), QVariant(true));
        QCOMPARE(choices.size(), 2);
    }

    // Covers both sides of the setter: an equal value neither signals nor writes, a different one
    // does both.
    void autoConnectIsWrittenOnlyWhenItChanges()
    {
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QSignalSpy changed(&control, &ConnectionControlQml::qorbsAutoConnectChanged);
        QSignalSpy settingChanged(&control, &ConnectionControl::qorbsAutoConnectSettingChanged);
        // The marker makes a needless write visible. The control already holds true, so checking
        // for a stored true could not tell an untouched key from one written again.
        store(QStringLiteral("QorbsAutoConnect"), QStringLiteral("marker"));

        control.setQorbsAutoConnect(true);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(settingChanged.size(), 0);
        QCOMPARE(stored(QStringLiteral("QorbsAutoConnect")), QVariant(QStringLiteral("marker")));

        // A real change from true to false: each signal comes once and the marker gives way to the
        // value.
        control.setQorbsAutoConnect(false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(settingChanged.size(), 1);
        QCOMPARE(settingChanged.first().first().toBool(), false);
        QCOMPARE(stored(QStringLiteral("QorbsAutoConnect")), QVariant(false));
    }

    // The initialisation is left out on purpose. Until it runs there are no choices to report, and
    // even the valid indexes 0 to 3 have to answer false. The loop also tries one index beyond
    // either end.
    void choicesAreFalseUntilThePageInitialises()
    {
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        for (int index = -1; index <= 4; ++index)
            QVERIFY(!control.getIsConnectionChecked(index));
    }

    // fromPage is what the page's handler receives, index is what the two int setters and the
    // getter receive. With four transports, 4 is the first index past the end.
    void indexesOutsideTheListAreIgnored_data()
    {
        QTest::addColumn<QVariant>("fromPage");
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << QVariant(-1) << -1;
        QTest::newRow("past the end") << QVariant(4) << 4;
        QTest::newRow("far past the end") << QVariant(1000) << 1000;
        // QVariant::toInt() gives 0 for this text, which is a valid index. The row passes only if
        // the failed conversion is noticed and not taken for the first transport.
        QTest::newRow("not a number") << QVariant(QStringLiteral("first")) << -7;
        // An invalid QVariant converts to 0 as well, so it has to be turned down for the same
        // reason.
        QTest::newRow("nothing") << QVariant() << INT_MIN;
    }

    void indexesOutsideTheListAreIgnored()
    {
        QFETCH(QVariant, fromPage);
        QFETCH(int, index);
        ConnectionRig rig(makeReal);
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        // The initialisation has just written its keys. Emptying the store now means that a key
        // found at the end must come from one of the three calls below.
        QSettings().clear();
        QSignalSpy flags(&control, &ConnectionControlQml::checkedConnectionsChanged);
        QSignalSpy choices(&control, &ConnectionControl::connectionChoiceChanged);
        QSignalSpy states(&control, &ConnectionControlQml::connectionStateChanged);

        control.onConnectionChoiceChanged(fromPage, QVariant(true));
        control.setConnectionChecked(index, true);
        control.setConnectionState(index, ConnectionControl::State_Working);

        QVERIFY(!control.getIsConnectionChecked(index));
        QCOMPARE(control.checkedConnections(), QList<bool>({true, true, true, false}));
        QCOMPARE(flags.size(), 0);
        QCOMPARE(choices.size(), 0);
        QCOMPARE(states.size(), 0);
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    // Reports of one transport, and the state text each transport index shows
    // afterwards ("-" = no state sent). Two Bluetooth LE transports show that
    // every transport of the reporting kind follows.
    void transportStateFollowsItsActions_data()
    {
        QTest::addColumn<QList<QList<QVariant>>>("reports"); // {begin?, action, error, address}
        QTest::addColumn<QStringList>("states");             // per index: Bc, BLE, BLE 2, Demo

        // A begin report has no error, so the 0 only fills the slot. The test does not read it for
        // such reports.
        auto begin = [](ActionType action, const QString &address = QString()) {
            return QList<QVariant>{true, int(action), 0, address};
        };
        // The end of an action travels through errorChanged even when it went well, then with
        // ErrorType_NoError.
        auto end = [](ActionType action, ErrorType error, const QString &address = QString()) {
            return QList<QVariant>{false, int(action), int(error), address};
        };
        QTest::newRow("reset begins") << QList<QList<QVariant>>{begin(ActionType_Resetting)}
                                      << QStringList{"-", "working", "working", "-"};
        QTest::newRow("search begins") << QList<QList<QVariant>>{begin(ActionType_SearchingDevices)}
                                       << QStringList{"-", "working", "working", "-"};
        // Only the last state of each index is compared, so the working sent at the beginning is
        // replaced by none.
        QTest::newRow("reset succeeds")
                << QList<QList<QVariant>>{begin(ActionType_Resetting), end(ActionType_Resetting, ErrorType_NoError)}
                << QStringList{"-", "none", "none", "-"};
        QTest::newRow("reset fails on the adapter")
                << QList<QList<QVariant>>{begin(ActionType_Resetting),
                                          end(ActionType_Resetting, ErrorType_LocalAdapterAccess)}
                << QStringList{"-", "error", "error", "-"};
        // An address ties the action to one instrument, so the transport as a whole shows no
        // state.
        QTest::newRow("connect of one instrument")
                << QList<QList<QVariant>>{begin(ActionType_ConnectingDevice, QStringLiteral("AA"))}
                << QStringList{"-", "-", "-", "-"};
        QTest::newRow("failure on one instrument")
                << QList<QList<QVariant>>{end(ActionType_ConnectingDevice, ErrorType_Timeout, QStringLiteral("AA"))}
                << QStringList{"-", "-", "-", "-"};
        // An exception among the reports with an address: the search has set working, and this
        // failure, though it names AA, brings the transport back to none and not to error.
        QTest::newRow("serial write without instrument")
                << QList<QList<QVariant>>{begin(ActionType_SearchingDevices),
                                          end(ActionType_WritingSerialData, ErrorType_NotConnected,
                                              QStringLiteral("AA"))}
                << QStringList{"-", "none", "none", "-"};
        // No address is given here, so it is the kind of action alone that keeps the state from
        // being sent.
        QTest::newRow("data transfer begins")
                << QList<QList<QVariant>>{begin(ActionType_WritingGattData)} << QStringList{"-", "-", "-", "-"};
    }

    void transportStateFollowsItsActions()
    {
        QFETCH(QList<QList<QVariant>>, reports);
        QFETCH(QStringList, states);
        const QList<ConnectionType> kinds = {ConnectionType_BluetoothQtBc, ConnectionType_BluetoothQtBle,
                                             ConnectionType_BluetoothQtBle, ConnectionType_Demo};
        int made = 0;
        // The requested type is ignored; made walks through kinds instead, so the rig may ask for
        // at most four transports. Both variables are captured by reference and are declared
        // before the rig for that reason.
        ConnectionRig rig([&](ConnectionType) { return new FakeConnection(kinds.at(made++)); });
        auto *second = rig.fake(2);
        // The name is set before the control is made, so that the list it builds can tell the two
        // Bluetooth LE transports apart.
        second->setConnectionName(QStringLiteral("Bluetooth LE 2"));
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QSignalSpy spy(&control, &ConnectionControlQml::connectionStateChanged);

        // Only the transport at this index emits. A state at index 2 can therefore come only from
        // the rule that the whole kind follows.
        Connection *reporter = rig.connection(TamvorinTest::BleIndex);
        for (const QList<QVariant> &report : std::as_const(reports)) {
            const ActionType action = ActionType(report.at(1).toInt());
            const QString address = report.at(3).toString();
            if (report.at(0).toBool())
                emit reporter->currentActionChanged(action, reporter, address);
            else
                emit reporter->errorChanged(ErrorType(report.at(2).toInt()), action, reporter, address);
        }

        // The dashes stay where no signal came. Later signals overwrite earlier ones, so this ends
        // up as what the page shows last.
        QStringList shown = {"-", "-", "-", "-"};
        for (const QList<QVariant> &change : std::as_const(spy))
            shown[change.at(0).toInt()] = change.at(1).toString();
        QCOMPARE(shown, states);
    }

    // A failed transport says why (its red icon's tool tip), for every
    // transport of its kind; the next success takes the reason away; a
    // failure on one instrument is no failure of the transport.
    void failedTransportTellsWhyUntilItWorksAgain()
    {
        const QList<ConnectionType> kinds = {ConnectionType_BluetoothQtBc, ConnectionType_BluetoothQtBle,
                                             ConnectionType_BluetoothQtBle, ConnectionType_Demo};
        int made = 0;
        ConnectionRig rig([&](ConnectionType) { return new FakeConnection(kinds.at(made++)); });
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        // One empty text per transport, so the list can be indexed like the names from the start.
        QCOMPARE(control.connectionErrorTexts(), QStringList(4, QString()));
        Connection *ble = rig.connection(TamvorinTest::BleIndex);

        emit ble->errorChanged(ErrorType_LocalAdapterAccess, ActionType_SearchingDevices, ble, QString());
        // Built with the program's own text functions, so the comparison fixes the form "action:
        // error" and not the wording.
        const QString reason = actionTypeText(ActionType_SearchingDevices) + QStringLiteral(": ")
                + errorTypeText(ErrorType_LocalAdapterAccess);
        QCOMPARE(control.connectionErrorTexts(), (QStringList{QString(), reason, reason, QString()}));

        // This report names AA, so the adapter failure keeps its place and is not replaced by a
        // timeout text.
        emit ble->errorChanged(ErrorType_Timeout, ActionType_ConnectingDevice, ble, QStringLiteral("AA"));
        QCOMPARE(control.connectionErrorTexts().at(1), reason);

        QSignalSpy changed(&control, &ConnectionControlQml::connectionErrorTextsChanged);
        emit ble->errorChanged(ErrorType_NoError, ActionType_SearchingDevices, ble, QString());
        QCOMPARE(control.connectionErrorTexts(), QStringList(4, QString()));
        // Two signals for one success, as many as there are Bluetooth LE transports whose text is
        // taken away.
        QCOMPARE(changed.count(), 2);
    }

    // The values 4 and -1 are no states and are dropped without a signal. Finished is a state but
    // has no text of its own: it is sent as none, and it is sent even though none was the last
    // text.
    void unknownStateValueIsIgnored()
    {
        ConnectionRig rig;
        ConnectionControlQml control(rig.provider.get());
        control.initConnectionControl();
        QSignalSpy spy(&control, &ConnectionControlQml::connectionStateChanged);
        control.setConnectionState(0, 4);
        control.setConnectionState(0, -1);
        QCOMPARE(spy.size(), 0);
        control.setConnectionState(0, ConnectionControl::State_None);
        control.setConnectionState(0, ConnectionControl::State_Finished);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("none"));
        QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("none"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output must be included below, or
// its meta-object would be missing at link time.
TAMVORIN_TEST_GUILESS_MAIN(TestConnectionControl)
#include "tst_connectioncontrol.moc"
