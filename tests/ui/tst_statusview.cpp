/*
 * Checks the log text that a status view builds from the reports of a transport. A rig joins a
 * fake Bluetooth LE connection to a view with a fixed clock: a test drives the fake, its reports
 * reach the view, and the resulting lines are compared as a list. Expected lines hold a "T" that
 * withTime() turns into the clock's time. Further tests cover the line prefix on its own and the
 * change signal of the text.
 */
#include "TestEnvironment.h"

#include "ConnectionRig.h"

#include "libraries/TamvorinUi/connection/StatusViewQml.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::ConnectionRig;
using TamvorinTest::FakeConnection;
using TamvorinUi::StatusView;
using TamvorinUi::StatusViewQml;

namespace {

// Shared by the view's time source and withTime(), so both sides of a comparison show the same
// time.
const QTime Now(9, 41, 7);
const QBluetoothUuid Service(quint16(0x180a));
const QBluetoothUuid Characteristic(quint16(0x2a29));

struct StatusRig
{
    StatusRig()
        : view(connections.provider.get())
    {
        view.setTimeSource([]() { return Now; });
        FakeConnection *ble = this->ble();
        // The lambda is called on the spot to fill one search result. It ties address AA to a
        // name, which is why lines about AA carry the name while those about BB, which is not
        // listed, do not.
        ble->publishSearchResults({[ble]() {
            SearchResult found;
            found.connection = ble;
            found.name = QStringLiteral("QORBs DR36");
            found.serialNumber = QStringLiteral("A10-00001");
            found.address = QStringLiteral("AA");
            return found;
        }()});
    }
    FakeConnection *ble() const { return connections.fake(TamvorinTest::BleIndex); }
    QStringList lines() const
    {
        // Each log line ends in a newline, so split() leaves an empty last element: "a\n" gives
        // "a" and "". Only that one is dropped, so empty lines inside the log still count, and an
        // empty log gives an empty list.
        QStringList list = view.text().split(QLatin1Char('\n'));
        if (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }

    // Must stay declared before the view: the view's constructor takes the provider from it, and
    // members are destroyed in reverse order, so the view goes first.
    ConnectionRig connections;
    StatusViewQml view;
};

// "T" stands for the time part of a line.
QStringList withTime(QStringList lines)
{
    // Formatted at run time with the default locale, so the expected lines hold whatever the
    // machine's time format is.
    const QString time = QLocale().toString(Now, QLocale::LongFormat);
    for (QString &line : lines)
        line.replace(QStringLiteral("T: "), time + QStringLiteral(": "));
    return lines;
}

} // namespace

class TestStatusView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // clear() empties only the primary store of a QSettings object and not its fallbacks, so
        // the organisation's store needs the second call.
        QSettings().clear();
        // Search results are kept in the organisation's store.
        QSettings(QCoreApplication::organizationName(), QString()).clear();
    }

    // Steps on the Bluetooth LE transport (a fake that finishes at once), the
    // log cleared after the set-up steps, and the lines that follow.
    void linesOfTheTransportsReports_data()
    {
        QTest::addColumn<QStringList>("setUp");
        // A step is a small command split at spaces: a verb, then an address or an action, then
        // its arguments. For example "fail read 3 abcde" makes reads end with error number 3 and
        // five bytes of data.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("search") << QStringList() << QStringList{"search"}
                                << QStringList{"T: Bluetooth LE: Searching devices...",
                                               "T: Bluetooth LE: Found 0 device(s).",
                                               "T: Bluetooth LE: Searching devices succeed."};
        QTest::newRow("reset") << QStringList() << QStringList{"reset"}
                               << QStringList{"T: Bluetooth LE: Resetting...", "T: Bluetooth LE: Resetting succeed."};
        QTest::newRow("connect fails with a time-out")
                << QStringList{"fail connect 8"} << QStringList{"connect AA"}
                << QStringList{"T: Bluetooth LE: QORBs DR36: Connecting device...",
                               "T: Bluetooth LE: QORBs DR36: Connecting device failed (ERROR: Timeout)."};
        // BB was never published as a search result, so the lines go straight from the transport
        // to the message.
        QTest::newRow("instrument not in the search list")
                << QStringList() << QStringList{"connect BB"}
                << QStringList{"T: Bluetooth LE: Connecting device...", "T: Bluetooth LE: Connecting device succeed."};
        // The five bytes are reported despite the error, but the read counts as requested and not
        // as received, hence 0/1.
        QTest::newRow("failed GATT read")
                << QStringList{"connect AA", "fail read 3 abcde"} << QStringList{"read AA"}
                << QStringList{"T: Bluetooth LE: QORBs DR36: Reading GATT data failed (ERROR: Received invalid data).",
                               "T: Bluetooth LE: QORBs DR36: Received 5 byte(s).",
                               "T: Bluetooth LE: QORBs DR36: Data packages received/requested: 0/1."};
        // A write that succeeds leaves no line at all unless received bytes are shown, as the next
        // row does.
        QTest::newRow("successful GATT write")
                << QStringList{"connect AA"} << QStringList{"write AA"} << QStringList();
        QTest::newRow("successful GATT write, bytes shown")
                << QStringList{"connect AA", "show bytes", "answer write xyz"} << QStringList{"write AA"}
                << QStringList{"T: Bluetooth LE: QORBs DR36: Received 3 byte(s)."};
        // The two reads happen before the log is cleared, yet the final line says 2/2: clearing
        // the text must not reset the counters.
        QTest::newRow("disconnect")
                << QStringList{"connect AA", "read AA", "read AA"} << QStringList{"disconnect AA"}
                << QStringList{"T: Bluetooth LE: QORBs DR36: Disconnecting device...",
                               "T: Bluetooth LE: QORBs DR36: Disconnecting device succeed.",
                               "T: Bluetooth LE: QORBs DR36: Data packages received/requested: 2/2."};
        QTest::newRow("status message")
                << QStringList() << QStringList{"status AA Services discovered"}
                << QStringList{"T: Bluetooth LE: QORBs DR36: Services discovered."};
    }

    void linesOfTheTransportsReports()
    {
        QFETCH(QStringList, setUp);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        StatusRig rig;
        FakeConnection *ble = rig.ble();
        auto run = [&](const QString &step) {
            // value() gives an empty string for a word that isn't there, so "search" and "reset"
            // need no address. A status message is joined again from the third word on, so it may
            // contain spaces.
            const QStringList words = step.split(QLatin1Char(' '));
            const QString address = words.value(1);
            if (words.first() == "search")
                ble->queueSearchDevices();
            else if (words.first() == "reset")
                ble->queueReset();
            else if (words.first() == "connect")
                ble->queueConnectToDevice(address);
            else if (words.first() == "disconnect")
                ble->queueDisconnectFromDevice(address);
            else if (words.first() == "read")
                ble->queueReadGatt(address, Service, Characteristic);
            else if (words.first() == "write")
                ble->queueWriteGatt(address, Service, Characteristic, "1");
            else if (words.first() == "status")
                ble->reportStatus(words.mid(2).join(' '), address);
            else if (words.first() == "show")
                rig.view.setShowReceivedBytes(true);
            else if (words.first() == "answer")
                ble->setOutcome(ActionType_WritingGattData, {ErrorType_NoError, words.value(2).toLatin1()});
            else if (words.first() == "fail") {
                // "connect" is the only word told apart here; another word in its place sets the
                // outcome of reads.
                const ActionType action = words.at(1) == "connect" ? ActionType_ConnectingDevice
                                                                   : ActionType_ReadingGattData;
                ble->setOutcome(action, {ErrorType(words.at(2).toInt()), words.value(3).toLatin1()});
            } else
                QFAIL(qPrintable("unknown step " + step));
        };
        for (const QString &step : std::as_const(setUp))
            run(step);
        // Drops the lines of the set-up steps, while the connections, outcomes and counters they
        // made remain.
        rig.view.clearStatus();
        for (const QString &step : std::as_const(steps))
            run(step);
        QCOMPARE(rig.lines(), withTime(lines));
    }

    void everyActionBeginningIsLoggedOnlyForTransportActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("logged");
        // Runs through actions 0 to 8. Only 1 to 4 may add a line; 0 and 5 to 8 must leave the log
        // empty.
        for (int action = 0; action <= 8; ++action)
            QTest::addRow("%s", qPrintable(actionTypeText(ActionType(action)))) << action << (action >= 1 && action <= 4);
    }

    void everyActionBeginningIsLoggedOnlyForTransportActions()
    {
        QFETCH(int, action);
        QFETCH(bool, logged);
        StatusRig rig;
        // The signal is emitted directly, so only the announcement of an action reaches the view
        // and no result line follows it.
        emit rig.ble()->currentActionChanged(ActionType(action), rig.ble(), QString());
        QCOMPARE(rig.lines().size(), logged ? 1 : 0);
        if (logged)
            QVERIFY(rig.lines().first().endsWith(actionTypeText(ActionType(action)) + "..."));
    }

    void prefixNamesEveryListedInstrumentWithThatAddress()
    {
        FakeConnection ble(ConnectionType_BluetoothQtBle);
        SearchResult one;
        one.connection = &ble;
        one.name = QStringLiteral("One");
        one.address = QStringLiteral("AA");
        SearchResult two = one;
        two.name = QStringLiteral("Two");
        SearchResult other = one;
        other.name = QStringLiteral("Other");
        other.address = QStringLiteral("BB");
        // Two results share address AA, with BB between them. The prefix must name both in list
        // order, "One: Two:", and pass over "Other".
        ble.publishSearchResults({one, other, two});
        QCOMPARE(StatusView::linePrefix("12:00", &ble, "AA"), QStringLiteral("12:00: Bluetooth LE: One: Two:"));
        // An empty address and one that isn't listed give the same prefix: time and transport
        // without a name.
        QCOMPARE(StatusView::linePrefix("12:00", &ble, ""), QStringLiteral("12:00: Bluetooth LE:"));
        QCOMPARE(StatusView::linePrefix("12:00", &ble, "CC"), QStringLiteral("12:00: Bluetooth LE:"));
    }

    void textChangesAreAnnouncedOnlyWhenTheTextChanges()
    {
        StatusRig rig;
        QSignalSpy changed(&rig.view, &StatusViewQml::textChanged);
        // The view starts empty, so setting an empty text is no change and must not be announced.
        rig.view.setText(QString());
        QCOMPARE(changed.size(), 0);
        // Even an empty line adds its newline, so the text goes from "" to "\n" and one signal is
        // due.
        rig.view.appendStatusLine(QString());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rig.view.text(), QStringLiteral("\n"));
        rig.view.appendStatusLine(QStringLiteral("two"));
        QCOMPARE(changed.size(), 2);
        // The signal carries the whole text and not just the line that was added.
        QCOMPARE(changed.last().first().toString(), QStringLiteral("\ntwo\n"));
        rig.view.setText(QStringLiteral("\ntwo\n"));
        QCOMPARE(changed.size(), 2);
        rig.view.clearStatus();
        QCOMPARE(changed.size(), 3);
        QCOMPARE(rig.view.text(), QString());
        // The text is already empty, so this second clearing must stay silent and the count
        // remains 3.
        rig.view.clearStatus();
        QCOMPARE(changed.size(), 3);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestStatusView)
#include "tst_statusview.moc"
