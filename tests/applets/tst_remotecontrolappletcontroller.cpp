/*
 * Drives a remote-control applet controller against a scripted analyser and checks which commands
 * go out, when the polling pauses and which screens are published. A rig connects the analyser,
 * shows the applet and then moves a scheduler by hand, so delays are checked to the millisecond
 * instead of being waited for. Where a test needs a key without a reply, it switches the
 * connection to deferred completion, presses, and then either finishes the call itself or lets
 * time pass. The rig has to be started before keys are pressed, because the first reply settles
 * the line and the key handling depends on it.
 */
#include "TestEnvironment.h"

#include "ScriptedAnalyserRig.h"

#include "applets/measurement/remotecontrol/RemoteControlAppletController.h"

#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250RemoteDisplay.h"

#include "core/connection/Connection.h"

#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

using namespace TamvorinUi;
using Tamvorin::DemoAnalyserScreen;

namespace {

using Controller = RemoteControlAppletController;

// The controller on an analyser of the given device type, shown, with its
// image providers in `engine`; no display program is started (its path
// leads nowhere).
struct RemoteRig : ScriptedAnalyserRig<Controller>
{
    // The device type has to be in place before start() connects, since the line is taken from it
    // with the first reply.
    explicit RemoteRig(const QString &type = QStringLiteral("M4150 R2"))
    {
        deviceType = type;
        controller->setImageProviderEngine(&engine);
        controller->setRemoteDisplayProgram(QStringLiteral("/nonexistent/RemoteDisplay"));
    }

    // Connected and shown; the first reply has decided the line.
    void start()
    {
        // The order matters: connected first, then shown, and only then is time moved by one
        // display interval, so that the first screen request falls due and is answered.
        connectAnalyser();
        controller->setIsVisible(true);
        run(Tamvorin::Device::RemoteDisplayDataIntervalMs);
    }

    // The slot is looked up by name at run time, so a misspelt one still compiles. QVERIFY here
    // leaves only this helper: the test is marked as failed, but its remaining lines still run.
    void press(const char *slot) { QVERIFY(QMetaObject::invokeMethod(controller.get(), slot)); }
    bool pending() const { return controller->isKeyPending(); }
    // Reads the device's switch instead of counting requests, so a pause can be checked without
    // moving time.
    bool displayPolled() const { return analyser()->autoUpdateRemoteDisplayData(); }
    bool measurementPolled() const { return analyser()->autoUpdateMeasurementData(); }

    // A member of the derived struct, so it is destroyed before the controller held by the base.
    // The controller therefore outlives the providers it was given through this engine.
    QQmlEngine engine;
};

} // namespace

// QtTest runs every slot as a test except init() and the functions ending in _data(), which fill
// the rows for the test of the same name. The tests share no rig; each builds its own objects on
// the stack.
class TestRemoteControlAppletController : public QObject
{
    Q_OBJECT

private slots:
    // The controller keeps its program path in QSettings. Without the clearing, a path stored by
    // one test would be the starting value of the next; init() runs before each test and each data
    // row.
    void init() { QSettings().clear(); }

    // Each key's command on the wire, and whether the "DISP_000" polling
    // pauses while it is pending, per line.
    void keysSendTheirCodeAndPauseByLine_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("pauses");
        const QString m6150 = QStringLiteral("M4150 R2");
        const QString m7250 = QStringLiteral("DORVANTIX V1");
        // On the M6150 each key pauses the polling; on the M7250 the up, down and two scroll keys
        // let it run on. The numbers double from key to key, 1 to 512. The last one also heads the
        // touch commands, and its two groups of zeros are the form a touch at 0, 0 would take.
        const struct
        {
            const char *slot;
            const char *command;
            bool pausesM6150;
            bool pausesM7250;
        } keys[] = {
                {"clearButtonClicked", "DISP_001", true, true},   {"enterButtonClicked", "DISP_002", true, true},
                {"powerButtonClicked", "DISP_004", true, true},   {"upButtonClicked", "DISP_008", true, false},
                {"downButtonClicked", "DISP_016", true, false},   {"scrollUpClicked", "DISP_032", true, false},
                {"scrollDownClicked", "DISP_064", true, false},   {"pauseButtonClicked", "DISP_128", true, true},
                {"printButtonClicked", "DISP_256", true, true},   {"favButtonClicked", "DISP_512_000_000", true, true},
        };
        // Ten keys on two lines make 20 rows, and the row name carries slot and line, so a failure
        // shows both.
        for (const auto &key : keys) {
            QTest::addRow("%s M6150", key.slot) << m6150 << QByteArray(key.slot) << QByteArray(key.command)
                                                << key.pausesM6150;
            QTest::addRow("%s M7250", key.slot) << m7250 << QByteArray(key.slot) << QByteArray(key.command)
                                                << key.pausesM7250;
        }
    }
    void keysSendTheirCodeAndPauseByLine()
    {
        QFETCH(QString, deviceType);
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, command);
        QFETCH(bool, pauses);
        RemoteRig rig(deviceType);
        rig.start();
        QVERIFY(rig.displayPolled());
        // From here on the key's call stays open, so the checks below see the state between
        // request and reply. Switching this on before start() would also hold back the first
        // reply, and the line would not be decided.
        rig.connection.setDeferredCompletion(true);
        rig.press(slot.constData());
        // value(0) yields an empty entry when nothing was sent, so a missing command fails the
        // comparison instead of reading past the list.
        QCOMPARE(rig.connection.pendingCalls().value(0).data, command);
        QVERIFY(rig.analyser()->connection()->rawReplyMode());
        // For the up key this expects the polling off on the M6150 (pauses is true) and still on
        // with the M7250 (pauses is false).
        QCOMPARE(rig.displayPolled(), !pauses);
        QVERIFY(rig.pending());
    }

    void touchesCarryTheirPointInThreeDigitsOrMore_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QByteArray>("command");
        // Three digits are a minimum width: 7 becomes 007 and 45 becomes 045, while 1234 keeps its
        // four digits. The point is expected to go out as given, not cut to a screen size.
        QTest::newRow("small") << 7 << 45 << QByteArray("DISP_512_007_045");
        QTest::newRow("four digits kept") << 1234 << 5 << QByteArray("DISP_512_1234_005");
        QTest::newRow("screen centre") << 240 << 400 << QByteArray("DISP_512_240_400");
    }
    void touchesCarryTheirPointInThreeDigitsOrMore()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QByteArray, command);
        // The command text is the same on both lines, only the polling differs. Each pass needs a
        // new rig, because the line is decided once per connection.
        for (const bool m7250 : {false, true}) {
            RemoteRig rig(m7250 ? QStringLiteral("DORVANTIX V1") : QStringLiteral("M4150 R2"));
            rig.start();
            // No time is moved between the touch and the checks, so on the M6150 the pause is
            // still in force when it is read.
            rig.controller->touchScreenClicked(x, y);
            QCOMPARE(rig.lastCommand(), command);
            // A touch leaves the polling running on the touch screen only.
            QCOMPARE(rig.displayPolled(), m7250);
        }
    }

    // A second key before the first one's reply does nothing; 100 ms after
    // the reply the keys are free again, the polling runs and raw replies end.
    void keysAreLockedUntilShortlyAfterTheReply()
    {
        RemoteRig rig;
        rig.start();
        rig.connection.setDeferredCompletion(true);
        rig.controller->downButtonClicked();
        // This key has to be dropped, not queued: DISP_008 must still be missing after the first
        // key's reply has come in.
        rig.controller->upButtonClicked();
        QCOMPARE(rig.connection.pendingCalls().size(), 1);

        // The held call is finished, deferral ends so that later requests are answered again, and
        // settle() lets the reply be handled before time moves. The release delay therefore counts
        // from here: at KeyReleaseDelayMs - 1 the lock holds, one millisecond later it is gone.
        rig.connection.finishPending({Tamvorin::ErrorType_NoError, rig.screenReply("DISP_016")});
        rig.connection.setDeferredCompletion(false);
        rig.settle();
        rig.scheduler.advance(Controller::KeyReleaseDelayMs - 1);
        QVERIFY(rig.pending());
        rig.controller->upButtonClicked();
        QVERIFY(!rig.sentCommands().contains("DISP_008"));

        rig.scheduler.advance(1);
        QVERIFY(!rig.pending());
        QVERIFY(!rig.analyser()->connection()->rawReplyMode());
        QVERIFY(rig.displayPolled());
        rig.controller->upButtonClicked();
        QCOMPARE(rig.lastCommand(), QByteArray("DISP_008"));
    }

    // A failed key exchange releases the lock like a successful one.
    void keyWhoseExchangeFailsReleasesTheLock()
    {
        RemoteRig rig;
        rig.start();
        // Set after start(), so that the time-out hits the key's exchange and not the first screen
        // request.
        rig.timeoutNext = true;
        rig.controller->enterButtonClicked();
        rig.settle();
        rig.scheduler.advance(Controller::KeyReleaseDelayMs);
        QVERIFY(!rig.pending());
    }

    // An exchange that is never reported, or an applet hidden meanwhile, no
    // longer leaves the keys locked.
    void keyLockEndsOnHidingAndAfterItsTimeOut()
    {
        {
            RemoteRig rig;
            rig.start();
            rig.connection.setDeferredCompletion(true);
            rig.controller->clearButtonClicked();
            // No reply ever comes here, so only the lock's own time-out can free the keys. It has
            // to undo everything the key press changed: the lock, the raw replies and the paused
            // polling.
            rig.scheduler.advance(Controller::KeyLockTimeoutMs - 1);
            QVERIFY(rig.pending());
            rig.scheduler.advance(1);
            QVERIFY(!rig.pending());
            QVERIFY(!rig.analyser()->connection()->rawReplyMode());
            QVERIFY(rig.displayPolled());
        }
        {
            RemoteRig rig;
            rig.start();
            rig.connection.setDeferredCompletion(true);
            rig.controller->clearButtonClicked();
            // Hiding has to free the keys at once, without time being moved and although the key's
            // call is still open on the connection.
            rig.controller->setIsVisible(false);
            QVERIFY(!rig.pending());
            QVERIFY(!rig.analyser()->connection()->rawReplyMode());
            // The reply that comes after hiding schedules nothing.
            rig.connection.finishPending({Tamvorin::ErrorType_NoError, rig.screenReply("DISP_001")});
            rig.settle();
            rig.controller->setIsVisible(true);
            rig.controller->powerButtonClicked();
            QVERIFY(rig.pending());
            // Deferral is still on, so the power key's call is unanswered and its lock must hold.
            // Had the late DISP_001 reply started a release delay, that delay would run out here
            // and free the wrong key.
            rig.scheduler.advance(Controller::KeyReleaseDelayMs);
            QVERIFY(rig.pending());
        }
    }

    // The first reply after connecting decides the line for the connection.
    void lineIsDecidedByTheDeviceType_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("m7250");
        QTest::newRow("DORVANTIX V1") << QStringLiteral("DORVANTIX V1") << true;
        // The type is matched as a whole and with its case. Whatever does not match, including an
        // analyser that reports no type, is treated as the M6150 line.
        QTest::newRow("other analyser") << QStringLiteral("DORVANTIX R2X") << false;
        QTest::newRow("other case") << QStringLiteral("Dorvantix V1") << false;
        QTest::newRow("no device type reported") << QString() << false;
    }
    void lineIsDecidedByTheDeviceType()
    {
        QFETCH(QString, deviceType);
        QFETCH(bool, m7250);
        RemoteRig rig(deviceType);
        // Both spies are created before start(), because the signals come with the first reply and
        // a later spy would miss them.
        QSignalSpy height(rig.controller.get(), &Controller::aspectRatioHeightChanged);
        QSignalSpy mode(rig.controller.get(), &Controller::m7250RemoteDisplayChanged);
        rig.start();
        QVERIFY(rig.controller->isRemoteViewStarted());
        QCOMPARE(rig.controller->m7250RemoteDisplay(), m7250);
        // Width and height belong together as rounded reciprocals: 1 / 0.811 is about 1.233, and 1
        // / 0.6 is 1.666 when cut after three digits.
        QCOMPARE(rig.controller->aspectRatioWidth(), m7250 ? 0.6 : 0.811);
        QCOMPARE(rig.controller->aspectRatioHeight(), m7250 ? 1.666 : 1.233);
        // Announced also when unchanged.
        QCOMPARE(height.size(), 1);
        QCOMPARE(mode.size(), 1);
        // The double negation turns the pointer into a bool, as QCOMPARE wants the same type on
        // both sides. Only the M7250 line has a display client.
        QCOMPARE(!!rig.controller->remoteDisplay(), m7250);
        QVERIFY(!rig.measurementPolled());
        QVERIFY(rig.displayPolled());
        if (m7250) {
            // A program that cannot be found does not undo the choice of line: the client object
            // exists, reports the state and names the path in the status text.
            QCOMPARE(rig.controller->remoteDisplay()->state(), M7250RemoteDisplay::State_ProgramMissing);
            QVERIFY(rig.controller->remoteDisplayStatus().contains(QLatin1String("/nonexistent/RemoteDisplay")));
        } else {
            QVERIFY(rig.controller->remoteDisplayStatus().isEmpty());
        }

        // Later replies change nothing, hiding and showing neither.
        rig.run(1000);
        // A decision tied to showing instead of to the connection would raise the signal a second
        // time here.
        rig.controller->setIsVisible(false);
        rig.controller->setIsVisible(true);
        rig.run(300);
        QCOMPARE(mode.size(), 1);
        QCOMPARE(rig.controller->m7250RemoteDisplay(), m7250);
    }

    // M6150 screens: commas back to 0x5F, decoded and published with a
    // counter from 0 after showing; a reply that is no image gives a black screen.
    void screensArePublishedWithACounter()
    {
        RemoteRig rig;
        QSignalSpy frames(rig.controller.get(), &Controller::m6150PixmapChanged);
        rig.start();
        rig.run(300);
        // Guards the at() calls below: with fewer than three frames QVERIFY leaves the test before
        // they read past the end.
        QVERIFY(frames.size() >= 3);
        QCOMPARE(frames.at(0).at(0).toInt(), 0);
        QCOMPARE(frames.at(1).at(0).toInt(), 1);
        QCOMPARE(frames.at(2).at(0).toInt(), 2);
        M6150PixmapProvider *provider = rig.controller->m6150Provider();
        QVERIFY(provider);
        // QML image URLs find a provider by this id. If the engine held another object than the
        // controller, the page would load from a provider that nobody feeds.
        QCOMPARE(rig.engine.imageProvider(QStringLiteral("m6150remoteview")), provider);
        const QImage shown = provider->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(240, 320));
        QCOMPARE(shown.pixelColor(1, 1), QColor(0x00, 0x5E, 0xB8));

        // Written straight into the device, past the connection, so the decoder gets text it
        // cannot read. The black replacement keeps the 240 x 320 size, and (120, 160) is its
        // centre.
        rig.analyser()->setRemoteDisplayData("no image, but commas,,,");
        QCOMPARE(provider->pixmap().toImage().pixelColor(120, 160), QColor(Qt::black));
        QCOMPARE(provider->pixmap().size(), QSize(240, 320));

        // Shown again: the counter starts at 0.
        rig.controller->setIsVisible(false);
        // Emptied only once the applet is hidden, so the first entry afterwards is the first frame
        // of the new showing.
        frames.clear();
        rig.controller->setIsVisible(true);
        rig.run(100);
        QCOMPARE(frames.value(0).value(0).toInt(), 0);
    }

    // A key changes the screen the page gets.
    void keyPressChangesTheScreen()
    {
        RemoteRig rig;
        rig.start();
        rig.run(100);
        const QImage before = rig.controller->m6150Provider()->pixmap().toImage();
        rig.controller->downButtonClicked();
        // The release delay has to pass before the M6150 polling runs again; the further 100 ms
        // are for fetching the changed screen.
        rig.run(Controller::KeyReleaseDelayMs + 100);
        QCOMPARE(rig.screen.selectedRow(), 1);
        QVERIFY(rig.controller->m6150Provider()->pixmap().toImage() != before);
    }

    // After a time-out the screen stands until an exchange ends without
    // error; the page is told once to load the unchanged screen.
    void timeOutHoldsTheScreenUntilTheNextGoodExchange()
    {
        RemoteRig rig;
        rig.start();
        QSignalSpy frames(rig.controller.get(), &Controller::m6150PixmapChanged);
        // Both signals below carry this same number: announcing the held screen does not advance
        // the counter, so the next real screen still gets it. Over the three runs the signal count
        // goes 1, 1, 2.
        const int counter = rig.controller->pixmapCounter();
        rig.timeoutNext = true;
        rig.run(100);
        QVERIFY(rig.controller->isTimeoutReported());
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0).at(0).toInt(), counter);
        // The first good reply after it is dropped (it comes before its exchange's result).
        rig.run(100);
        QCOMPARE(frames.size(), 1);
        QVERIFY(!rig.controller->isTimeoutReported());
        rig.run(100);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(1).at(0).toInt(), counter);
    }

    // Hidden, the instrument measures again; shown, the screen is polled.
    void hidingHandsThePollingBack()
    {
        RemoteRig rig;
        rig.start();
        // The checks follow without moving time, so the two polling switches have to change within
        // setIsVisible() itself and not at the next reply.
        rig.controller->setIsVisible(false);
        QVERIFY(rig.measurementPolled());
        QVERIFY(!rig.displayPolled());
        rig.controller->setIsVisible(true);
        QVERIFY(!rig.measurementPolled());
        QVERIFY(rig.displayPolled());
        // Someone switches the measurement on while shown: the next reply switches it off.
        rig.analyser()->setAutoUpdateMeasurementData(true);
        rig.run(100);
        QVERIFY(!rig.measurementPolled());
    }

    // Disconnecting ends the program's client, frees the keys and asks for
    // one measurement.
    void disconnectingEndsTheDisplayAndAsksForOneMeasurement()
    {
        RemoteRig rig(QStringLiteral("DORVANTIX V1"));
        rig.start();
        QVERIFY(rig.controller->remoteDisplay());
        rig.connection.setDeferredCompletion(true);
        // The pause key is one of those that stop the polling on the touch-screen line too, so
        // disconnecting meets both a lock and a pause.
        rig.controller->pauseButtonClicked();
        QVERIFY(rig.pending());
        // The reply is in, but the release delay has not run, so the keys are still locked when
        // the analyser goes. Only the disconnection can free them.
        rig.connection.finishPending({Tamvorin::ErrorType_NoError, rig.screenReply("DISP_128")});
        rig.connection.setDeferredCompletion(false);
        QSignalSpy exchanges(&rig.connection, &Tamvorin::Connection::receivedSerialDataChanged);
        QSignalSpy status(rig.controller.get(), &Controller::remoteDisplayStatusChanged);
        rig.disconnectAnalyser();
        QVERIFY(!rig.controller->remoteDisplay());
        QVERIFY(!status.isEmpty());
        QVERIFY(!rig.pending());
        QVERIFY(!rig.controller->isRemoteViewStarted());
        // Argument 3 of the signal is the command that was sent. Other exchanges may be in the
        // list, so the DATA1 ones are counted: neither none nor a second one is accepted.
        int data1 = 0;
        for (const QList<QVariant> &exchange : std::as_const(exchanges))
            data1 += exchange.at(3).toByteArray() == "DATA1" ? 1 : 0;
        QCOMPARE(data1, 1);
        QVERIFY(rig.measurementPolled());
        QVERIFY(!rig.displayPolled());
    }

    // A controller that never showed its applet leaves the polling alone on disconnection.
    void hiddenControllerLeavesThePollingAlone()
    {
        RemoteRig rig;
        rig.connectAnalyser();
        // Connected without start(), the applet was never shown. With the switch turned off by
        // hand, a polling handed back on disconnection would show up as true.
        rig.analyser()->setAutoUpdateMeasurementData(false);
        QSignalSpy exchanges(&rig.connection, &Tamvorin::Connection::receivedSerialDataChanged);
        rig.disconnectAnalyser();
        QVERIFY(exchanges.isEmpty());
        QVERIFY(!rig.measurementPolled());
    }

    // Both applets' controllers share the engine's providers; only the shown
    // one feeds them, and a released provider is never fed.
    void controllersShareTheEnginesProviders()
    {
        RemoteRig rig;
        Controller other;
        // An engine holds one provider per id, so the second controller has to take up the
        // registered ones. Declared after the rig, it is also destroyed before the engine it
        // points to.
        other.setImageProviderEngine(&rig.engine);
        // One showing and hiding takes this controller through both paths first; afterwards it
        // must stay silent while the rig's controller publishes.
        other.setIsVisible(true);
        other.setIsVisible(false);
        rig.start();
        QCOMPARE(other.m6150Provider(), rig.controller->m6150Provider());
        QCOMPARE(other.m7250Provider(), rig.controller->m7250Provider());
        QSignalSpy hiddenFrames(&other, &Controller::m6150PixmapChanged);
        QSignalSpy shownFrames(rig.controller.get(), &Controller::m6150PixmapChanged);
        rig.run(300);
        QVERIFY(!shownFrames.isEmpty());
        QVERIFY(hiddenFrames.isEmpty());

        // The engine owns its providers, so removing one destroys it. The controller must then
        // report null instead of its old pointer and announce no more frames, although the polling
        // goes on.
        rig.engine.removeImageProvider(QStringLiteral("m6150remoteview"));
        QVERIFY(!rig.controller->m6150Provider());
        shownFrames.clear();
        rig.run(300);
        QVERIFY(shownFrames.isEmpty());
    }

    // Uses a bare controller, because the rig's constructor sets a program path of its own and
    // would hide the default.
    void programPathIsASettingBesideTheExecutableByDefault()
    {
        Tamvorin::DeviceProvider provider;
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
        {
            // The block ends the controller before the provider is taken out of the singleton,
            // which in turn happens before the provider itself goes out of scope.
            Controller controller;
            QCOMPARE(controller.objectName(), QStringLiteral("RemoteControlAppletController"));
            QCOMPARE(controller.remoteDisplayProgram(),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/M7250RemoteDisplay/RemoteDisplay"));
            controller.setRemoteDisplayProgram(QStringLiteral("/opt/display/run"));
            QCOMPARE(QSettings().value(QStringLiteral("RemoteControlAppletController/RemoteDisplayProgram")).toString(),
                     QStringLiteral("/opt/display/run"));
            // Before an analyser has replied, the ratios are those of the M6150 line.
            QCOMPARE(controller.aspectRatioWidth(), 0.811);
            QCOMPARE(controller.aspectRatioHeight(), 1.233);
            QVERIFY(!controller.m7250RemoteDisplay());
        }
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
    }
};

// The tests handle pixmaps, which need a GUI application object.
TAMVORIN_TEST_GUI_MAIN(TestRemoteControlAppletController)
#include "tst_remotecontrolappletcontroller.moc"
