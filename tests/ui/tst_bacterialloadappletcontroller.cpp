// The bacterial-load applet's controller on a fake bacterial-load module: the
// value and limit rows, the gauge position, the limit switch, and the test
// commands, which only service or admin mode may send.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/bacterialload/BacterialLoadAppletController.h"
#include "applets/measurement/bacterialload/BacterialLoadDataProvider.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::BcmStatus;
using Tamvorin::MeasurementEntity;

namespace {

using Rig = SensorModuleRig<BacterialLoadAppletController>;

// Delivers one measurement of four values: the load and three fixed raw values that the row checks
// rely on. The status byte applies to the load alone; 0 marks it as missing, while the raw values
// stay valid.
void measureLoad(Rig &rig, float load, quint8 statusByte = 1)
{
    rig.module.setValues(0, {load, 1834.0f, 1790.0f, 112.0f}, {statusByte, 1, 1, 1});
    rig.measure();
}

// The commands of the control packets since the last take.
QStringList sentCommands(Rig &rig)
{
    // Taking the packets also clears them, so a test that needs a packet's status has to read it
    // from the module instead of calling this first.
    QStringList commands;
    for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites()) {
        // Packets without a command, such as plain indicator updates, are skipped.
        if (!write.command.isEmpty())
            commands << QString::fromLatin1(write.command);
    }
    return commands;
}

// A press of the module's button, as the module reports it with its values,
// and its release with the next ones.
void pressButton(Rig &rig, float load)
{
    // The press reaches the controller with the next measurement, so the first delivery below
    // reports it and the second reports the release.
    rig.module.pressButton();
    measureLoad(rig, load);
    measureLoad(rig, load);
}

} // namespace

// The tests build their own rig for module type 530. Those that need values or commands call
// identify() first, then set the mode, visibility and limit, and deliver measurements through
// measureLoad().
class TestBacterialLoadAppletController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        // The default locale is process-wide; without this reset the German one set by
        // loadInTheUsersLocale() would reach later tests and turn "5.30E+03" into "5,30E+03".
        QLocale::setDefault(QLocale::c());
    }

    void startsWithTheLowLimit()
    {
        Rig rig(QStringLiteral("530"));
        BacterialLoadAppletController *c = rig.controller.get();
        QCOMPARE(c->objectName(), QStringLiteral("BacterialLoadAppletController"));
        QCOMPARE(c->compatibleDeviceTypes(), QStringList{QStringLiteral("530")});
        QCOMPARE(c->exportFormatNames(), QStringList{QStringLiteral("PDF")});
        QCOMPARE(c->bacterialLoadLimit(), 1000.0);
        // Test commands start switched off and have to be allowed explicitly.
        QVERIFY(!c->testCommandsAllowed());
        // The value's change signal keeps its name of old.
        QVERIFY(c->metaObject()->indexOfSignal("bacterialLoadValuChanged()") >= 0);
    }

    void loadAgainstTheLimit_data()
    {
        QTest::addColumn<float>("load");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("visual");
        QTest::addColumn<QString>("limitText");
        // The gauge position is the decimal exponent plus a tenth of the mantissa: 999 is
        // 9.99E+02, so 2 + 0.999 = 2.999. Status 4 means under the limit.
        QTest::newRow("999 under 1000") << 999.0f << 1000.0 << 4 << "9.99E+02" << 2.999 << "1.00E+03";
        // A load equal to the limit already counts as over it, with status 3. The gauge steps from
        // 2.999 to 3 + 0.1 = 3.1 here, as the mantissa falls back to 1.
        QTest::newRow("1000 at 1000") << 1000.0f << 1000.0 << 3 << "1.00E+03" << 3.1 << "1.00E+03";
        QTest::newRow("5300 over 1000") << 5300.0f << 1000.0 << 3 << "5.30E+03" << 3.53 << "1.00E+03";
        // The same load against a higher limit changes the status and the limit text, but not the
        // gauge.
        QTest::newRow("5300 under 10000") << 5300.0f << 10000.0 << 4 << "5.30E+03" << 3.53 << "1.00E+04";
        // Zero has no decimal exponent, so its gauge position is set at 0.0.
        QTest::newRow("0") << 0.0f << 1000.0 << 4 << "0.00E+00" << 0.0 << "1.00E+03";
    }
    void loadAgainstTheLimit()
    {
        QFETCH(float, load);
        QFETCH(double, limit);
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(double, visual);
        QFETCH(QString, limitText);

        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        QVERIFY(c->isCompatible());
        // Set before the measurement, so that the status in the load row is worked out against
        // this limit.
        c->setBacterialLoadLimit(limit);
        QSignalSpy value(c, &BacterialLoadAppletController::bacterialLoadValuChanged);
        QSignalSpy gauge(c, &BacterialLoadAppletController::bacterialLoadVisualChanged);
        measureLoad(rig, load);

        QCOMPARE(value.count(), 1);
        QCOMPARE(gauge.count(), 1);
        QCOMPARE(c->bacterialLoadValue(), double(load));
        // Compared with a tolerance, since the position is a computed double; on failure the
        // message shows the actual value.
        QVERIFY2(qAbs(c->bacterialLoadVisual() - visual) < 1e-9, qPrintable(QString::number(c->bacterialLoadVisual())));

        // Load, limit and the three raw values.
        const Tamvorin::MeasurementEntityMultiMap data = c->bacterialLoadDataProvider()->currentData();
        QCOMPARE(data.keys(), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(data.value(0).value, text);
        QCOMPARE(data.value(0).status, status);
        QCOMPARE(data.value(1).value, limitText);
        // The limit row takes its name and unit from the load row, so the two stay matched
        // whatever the description says.
        QCOMPARE(data.value(1).description.name, data.value(0).description.name + QStringLiteral(" limit"));
        QCOMPARE(data.value(1).description.unit, data.value(0).description.unit);
        // The limit occupies row 1, so the raw values move up by one: the module's second value,
        // 1834, is in row 2 and its fourth, 112, in row 4.
        QCOMPARE(data.value(2).value.toDouble(), 1834.0);
        QCOMPARE(data.value(4).value.toDouble(), 112.0);
    }

    void loadInTheUsersLocale()
    {
        // Set before the rig exists, so that the whole run of the controller uses the decimal
        // comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rig rig(QStringLiteral("530"));
        rig.identify();
        measureLoad(rig, 5300.0f);
        const Tamvorin::MeasurementEntityMultiMap data = rig.controller->bacterialLoadDataProvider()->currentData();
        QCOMPARE(data.value(0).value, QStringLiteral("5,30E+03"));
    }

    void missingLoadLeavesValueAndGauge()
    {
        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        // A valid load comes first, so there is a value and a gauge position to keep.
        measureLoad(rig, 5300.0f);
        QSignalSpy value(c, &BacterialLoadAppletController::bacterialLoadValuChanged);
        QSignalSpy gauge(c, &BacterialLoadAppletController::bacterialLoadVisualChanged);
        measureLoad(rig, 42.0f, 0); // no value: "----"
        QCOMPARE(value.count(), 0);
        QCOMPARE(gauge.count(), 0);
        QCOMPARE(c->bacterialLoadValue(), 5300.0);
        QVERIFY(qAbs(c->bacterialLoadVisual() - 3.53) < 1e-9);
        // The row of the data provider does go empty, while the controller's own value and gauge
        // hold the last valid load; 42 appears in neither.
        QVERIFY(c->bacterialLoadDataProvider()->currentData().value(0).value.isEmpty());
    }

    void becomingVisibleRestoresTheLowLimit()
    {
        Rig rig(QStringLiteral("530"));
        BacterialLoadAppletController *c = rig.controller.get();
        c->setIsVisible(true);
        c->setBacterialLoadLimit(10000.0);
        QCOMPARE(c->bacterialLoadLimit(), 10000.0);
        QSignalSpy limit(c, &BacterialLoadAppletController::bacterialLoadLimitChanged);
        // Hiding the applet leaves the limit alone; the reset to 1000 comes with the next change
        // to visible and signals once.
        c->setIsVisible(false);
        QCOMPARE(limit.count(), 0);
        QCOMPARE(c->bacterialLoadLimit(), 10000.0);
        c->setIsVisible(true);
        QCOMPARE(limit.count(), 1);
        QCOMPARE(c->bacterialLoadLimit(), 1000.0);
    }

    // The button makes the module report a set value: in service or admin
    // mode it alternates between one under and one over the limit; in normal
    // work it sends nothing, so that no report shows a set value as measured.
    void buttonSendsSetValuesOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("normal work") << false << 1000.0 << QStringList();
        QTest::newRow("normal work, high limit") << false << 10000.0 << QStringList();
        // The first press sends the value over the limit, the second the one under it, and the
        // third starts again.
        QTest::newRow("limit 1000") << true << 1000.0 << QStringList{"Z_SV_5532", "Z_SV_104", "Z_SV_5532"};
        // 5532 lies between the two limits, so it is the high value for 1000 and the low one for
        // 10000.
        QTest::newRow("limit 10000") << true << 10000.0 << QStringList{"Z_SV_720453", "Z_SV_5532", "Z_SV_720453"};
    }
    void buttonSendsSetValuesOnlyWhenAllowed()
    {
        QFETCH(bool, allowed);
        QFETCH(double, limit);
        QFETCH(QStringList, commands);

        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        c->setTestCommandsAllowed(allowed);
        measureLoad(rig, 500.0f);
        c->setIsVisible(true);
        // Has to follow setIsVisible(), which puts the limit back to 1000; the other way round,
        // the rows with 10000 would run with the low limit.
        c->setBacterialLoadLimit(limit);
        // Lets scheduled updates run first, so that the take below removes their packets as well.
        rig.scheduler.settle();
        rig.module.takeControlWrites();

        // The measured load stays at 500 throughout, so the alternation does not depend on the
        // module taking over the set value.
        for (int i = 0; i < 3; ++i)
            pressButton(rig, 500.0f);
        QCOMPARE(sentCommands(rig), commands);
        if (allowed) {
            // Sent with a sound and the indicator on.
            rig.module.pressButton();
            measureLoad(rig, 500.0f);
            // value(0) yields a default entry when nothing was written, so a missing packet fails
            // the comparison instead of reading past the end.
            const BcmStatus status = rig.module.takeControlWrites().value(0).status;
            QCOMPARE(status, bacterialLoadCommandBcmStatus());
        }
    }

    void buttonOfAHiddenAppletSendsNothing()
    {
        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        c->setTestCommandsAllowed(true);
        measureLoad(rig, 500.0f);
        rig.module.takeControlWrites();
        // The applet was never made visible, so the press sends nothing even though test commands
        // are allowed.
        pressButton(rig, 500.0f);
        QCOMPARE(sentCommands(rig), QStringList());
    }

    void customCommandIsChecked_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("sent");
        QTest::newRow("set value") << true << "Z_SV_104" << true;
        QTest::newRow("any Z_ command") << true << "Z_ZERO" << true;
        // Fourteen characters is the longest command accepted: "Z_SV_" has five and the digits add
        // nine. The row with ten digits is one too long.
        QTest::newRow("fourteen characters") << true << "Z_SV_123456789" << true;
        QTest::newRow("empty") << true << "" << false;
        QTest::newRow("without Z_") << true << "SV_104" << false;
        // The prefix is case-sensitive.
        QTest::newRow("lower-case z_") << true << "z_SV_104" << false;
        QTest::newRow("line break") << true << "Z_SV\n104" << false;
        // Eight characters long and with the right prefix, so it is the last character that gets
        // it refused.
        QTest::newRow("not ASCII") << true << "Z_SV_10\u00e4" << false;
        QTest::newRow("fifteen characters") << true << "Z_SV_1234567890" << false;
        // The same command as in the first row, refused here because of the mode alone.
        QTest::newRow("normal work") << false << "Z_SV_104" << false;
    }
    void customCommandIsChecked()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, command);
        QFETCH(bool, sent);

        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        c->setTestCommandsAllowed(allowed);
        rig.module.takeControlWrites();
        QSignalSpy message(c, &BacterialLoadAppletController::commandMessageChanged);

        QCOMPARE(c->writeCustomCommand(command), sent);
        // Runs whatever the call has scheduled before the packets are read, so a refused command
        // that went out late would show up too.
        rig.scheduler.settle();
        QCOMPARE(sentCommands(rig), sent ? QStringList{command} : QStringList());
        QCOMPARE(c->commandMessage().isEmpty(), sent);
        // The message starts empty, so a sent command changes nothing, while a refusal sets it and
        // signals once.
        QCOMPARE(message.count(), sent ? 0 : 1);
    }

    void sentCommandClearsTheMessage()
    {
        Rig rig(QStringLiteral("530"));
        rig.identify();
        BacterialLoadAppletController *c = rig.controller.get();
        c->setTestCommandsAllowed(true);
        QVERIFY(!c->writeCustomCommand(QStringLiteral("SV_104")));
        QVERIFY(!c->commandMessage().isEmpty());
        // An accepted command must clear the message left by the refusal above, or the old text
        // would stay on display after a successful send.
        QVERIFY(c->writeCustomCommand(QStringLiteral("Z_SV_104")));
        QVERIFY(c->commandMessage().isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
TAMVORIN_TEST_GUILESS_MAIN(TestBacterialLoadAppletController)
#include "tst_bacterialloadappletcontroller.moc"
