/*
 * Checks the device-settings controller against a scripted connection that plays the analyser: how
 * settings become transmission texts, how packages and acknowledgements alternate, and how
 * passwords and exports are treated. Most tests build a SettingsRig; those that transmit call
 * start(), then send(), and read the result from the recorded commands and from signal spies.
 * Timeouts and waits are reached by moving the rig's scheduler forward, not by real waiting.
 * Stored settings and local settings files outlive a controller, so init() resets them before a
 * test runs.
 */
#include "TestEnvironment.h"

#include "ScriptedAnalyserRig.h"
#include "../device/DeviceSettingsTestFiles.h"
#include "device/ServicePasswordIssuer.h"

#include "applets/measurement/devicesettings/DeviceSettingsSkarvethAppletController.h"

#include "core/connection/Connection.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <iterator>

using namespace TamvorinUi;

namespace {

using Controller = DeviceSettingsSkarvethAppletController;

// The analyser acknowledges settings packages with `ackReply` (nothing: no reply).
struct SettingsRig : ScriptedAnalyserRig<Controller>
{
    SettingsRig()
    {
        // The lambda reads ackReply through `this` at the moment of the call, so a test can change
        // or clear the reply long after the rig was built.
        connection.setResponder([this](const TamvorinTest::FakeConnection::Call &call) {
            TamvorinTest::FakeConnection::Outcome outcome;
            if (call.action != Tamvorin::ActionType_WritingSerialData)
                return outcome;
            // DATA1 has to match as a whole, while settings packages match by prefix, so SETUP_
            // and SETUPEXT_ texts both get ackReply. Other writes get the outcome unchanged.
            if (call.data == "DATA1")
                outcome.data = data1Reply();
            else if (call.data.startsWith("SETUP"))
                outcome.data = ackReply;
            return outcome;
        });
    }
    // Connected and shown.
    void start()
    {
        // The calls are cleared last, after connecting and showing have settled, so that
        // sentCommands() starts with what the test itself causes.
        connectAnalyser();
        controller->setIsVisible(true);
        settle();
        connection.clearCalls();
    }
    void send(const QString &text)
    {
        // The text may hold several packages joined by CR LF. With a reply set, the exchange can
        // run on while settling; with an empty ackReply it stops after the first package and stays
        // open for the test to continue.
        controller->setSendData(text);
        controller->sendSerialData();
        settle();
    }
    Tamvorin::DeviceSettingsDataValueList *fuels() const
    {
        return controller->deviceSettingsUserFuels()->fuelNumbers();
    }
    void nameFuel(int row, const QString &name)
    {
        // The nine factors are the same for whichever row is named, so tests can tell fuels apart
        // only by row and name.
        controller->deviceSettingsUserFuels()->setUserFuelInputData(
                row, name,
                {QStringLiteral("32"), QStringLiteral("0.5"), QStringLiteral("0.007"), QStringLiteral("15.4"),
                 QStringLiteral("42000"), QStringLiteral("45000"), QStringLiteral("11"), QStringLiteral("1.2"),
                 QStringLiteral("3")});
    }
    // The default lets a transmission complete without help. Tests clear it to hold a transmission
    // open, or replace it to try other replies.
    QByteArray ackReply = "ACK\r\n";
};

} // namespace

// Qt Test runs each private slot as a test, except init() and the slots ending in _data. A _data
// slot fills the table for the test of the same name, which then runs once per row, with init()
// before each run.
class TestDeviceSettingsAppletController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Tests here write entries such as the service user id to the stored settings; without
        // clearing them, a later controller would start with the values of an earlier test.
        QSettings().clear();
        // Once a test has set the application data folder up, every test
        // starts without local copies, as the others did before.
        if (!Tamvorin::FileHelper::databasePath().isEmpty())
            DeviceSettingsTestFiles::startClean();
    }

    // The root view makes the controllers of both service applets at start;
    // the settings files are read (and the local copies written) only when
    // the settings are first asked for, quietly, and from the local copy.
    void settingsAreReadWhenFirstAskedFor_data()
    {
        QTest::addColumn<int>("accessor");
        // The position in this list is the case number in the test's switch, so both must keep the
        // same order: names[3], "service date", runs case 3.
        const char *names[] = { "print address", "user fuels", "service address", "service date",
                                "calibration data", "validation values", "settings object", "service setup" };
        for (int accessor = 0; accessor < int(std::size(names)); ++accessor)
            QTest::newRow(names[accessor]) << accessor;
    }
    void settingsAreReadWhenFirstAskedFor()
    {
        QFETCH(int, accessor);
        DeviceSettingsTestFiles::startClean();
        // The local copy gets an address of its own before the controller exists. Finding that
        // address later proves that the local copy was read and not the shipped file.
        QJsonArray entries = DeviceSettingsTestFiles::shippedSettings();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // toObject() yields a copy, so the changed entry has to be put back with replace() or
            // the array would keep the old address.
            QJsonObject entry = entries.at(i).toObject();
            if (entry.value(QLatin1String("device_setting_type")).toString() == QLatin1String("printaddress")) {
                entry.insert(QStringLiteral("print_address"), QStringLiteral("Meier\nHauptstr. 1"));
                entries.replace(i, entry);
            }
        }
        QVERIFY(DeviceSettingsTestFiles::writeBytes(DeviceSettingsTestFiles::localSettingsPath(),
                                                    QJsonDocument(entries).toJson()));

        Controller controller;
        // Constructing the controller must not touch the files. The validation file serves as the
        // marker: absent here, present after the first accessor has run.
        QVERIFY(!QFile::exists(DeviceSettingsTestFiles::localValidationPath()));
        QSignalSpy settingsChanged(&controller, &Controller::deviceSettingsChanged);
        QSignalSpy validationChanged(&controller, &Controller::deviceValidationValuesChanged);
        // One accessor per row makes the first request, so each of the eight has to trigger the
        // reading by itself and cannot rely on another having done it.
        switch (accessor) {
        case 0: QVERIFY(controller.deviceSettingsPrintAddress()); break;
        case 1: QVERIFY(controller.deviceSettingsUserFuels()); break;
        case 2: QVERIFY(controller.deviceSettingsServiceAddress()); break;
        case 3: QVERIFY(controller.deviceSettingsServiceDate()); break;
        case 4: QVERIFY(controller.deviceSettingsCalibrationData()); break;
        case 5: QVERIFY(controller.deviceValidationValues()); break;
        case 6: QVERIFY(controller.deviceSettings()); break;
        case 7: QVERIFY(controller.storeServiceSetup()); break;
        }
        QVERIFY(QFile::exists(DeviceSettingsTestFiles::localValidationPath()));
        QCOMPARE(controller.deviceSettingsPrintAddress()->printAddress(), QStringLiteral("Meier\nHauptstr. 1"));
        // Only the address was altered in the local copy, so the number of fuels must still equal
        // that of the shipped settings.
        QCOMPARE(controller.deviceSettingsUserFuels()->fuelNumbers()->count(),
                 DeviceSettingsTestFiles::entryOfType(DeviceSettingsTestFiles::shippedSettings(),
                                                      QStringLiteral("userfuels"))
                     .value(QLatin1String("fuelnumbers"))
                     .toArray()
                     .size());
        // Loading on first access must not look like a change to listeners, so neither signal may
        // have been emitted by any of the accessors.
        QCOMPARE(settingsChanged.size(), 0);
        QCOMPARE(validationChanged.size(), 0);

        // Asked again, they are not read again.
        controller.deviceSettingsPrintAddress()->setPrintAddress(QStringLiteral("Edited"));
        // The edit exists only in memory. A second reading would bring back "Meier\nHauptstr. 1"
        // from the file, so finding "Edited" shows that the same objects are still in use.
        QCOMPARE(controller.deviceSettings()->deviceSettingsPrintAddress()->printAddress(), QStringLiteral("Edited"));
        DeviceSettingsTestFiles::startClean();
    }

    void addressTextsTurnLineBreaksIntoSeparators_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("printText");
        // Each line of the address is closed by "$", the last one too: "A\nB" gives "A$B$". A
        // trailing line break adds an empty line with its own "$", hence "A$B$$".
        QTest::newRow("two lines") << QStringLiteral("A\nB") << QStringLiteral("SETUP_PrintAddress;A$B$");
        QTest::newRow("trailing line break") << QStringLiteral("A\nB\n") << QStringLiteral("SETUP_PrintAddress;A$B$$");
        QTest::newRow("CR LF and CR") << QStringLiteral("A\r\nB\rC") << QStringLiteral("SETUP_PrintAddress;A$B$C$");
        QTest::newRow("empty") << QString() << QString();
        // ";" separates the fields of a package and "$" closes a line, so an address that holds
        // either would change the structure of the package. The whole text is then left empty
        // instead of being sent in part.
        QTest::newRow("semicolon refused") << QStringLiteral("Meier; Sohn") << QString();
        QTest::newRow("dollar refused") << QStringLiteral("Cost 5$") << QString();
    }
    void addressTextsTurnLineBreaksIntoSeparators()
    {
        QFETCH(QString, address);
        QFETCH(QString, printText);
        SettingsRig rig;
        rig.controller->deviceSettingsPrintAddress()->setPrintAddress(address);
        QCOMPARE(rig.controller->createPrintAddressForTransmission(), printText);
        rig.controller->deviceSettingsServiceAddress()->setPrintAddress(address);
        // Both address texts differ only in their keyword, so the expected service text is derived
        // from the print text. An empty expectation stays empty.
        QString serviceText = printText;
        serviceText.replace(QStringLiteral("PrintAddress"), QStringLiteral("ServiceAddress"));
        QCOMPARE(rig.controller->createServiceAddressForTransmission(), serviceText);
        // An empty address counts as transmittable although its text is empty. Only the two
        // reserved characters make this check fail, so callers cannot take true to mean that there
        // is something to send.
        QCOMPARE(rig.controller->isAddressTransmittable(address), !address.contains(QLatin1Char(';'))
                                                                       && !address.contains(QLatin1Char('$')));
    }

    void serviceDateTextCarriesPlaceDayNumberAndDaysLeft()
    {
        SettingsRig rig;
        rig.controller->deviceSettingsServiceDate()->servicePlace()->setDataValue(QStringLiteral("81653"));
        // The day number counts from 1 January 2000, so 31 January 2000 would be 30. It is taken
        // from the rig's clock, as the system date could differ from the one the controller uses.
        const QString days = QString::number(QDate(2000, 1, 1).daysTo(rig.clock.now().date()));
        // Without a service interval the days left are 9999.
        QCOMPARE(rig.controller->createServiceDateTransmission(),
                 QStringLiteral("SETUPEXT_Service-Date;81653;") + days + QStringLiteral(";9999$"));
    }

    void userFuelsGoOutOnePackagePerAcknowledgement()
    {
        SettingsRig rig;
        rig.start();
        // The named rows leave gaps on purpose: rows 1 and 3 stay unnamed and must not produce a
        // package, so five rows give three lines.
        rig.nameFuel(0, QStringLiteral("Pellets A"));
        rig.nameFuel(2, QStringLiteral("Pellets C"));
        rig.nameFuel(4, QStringLiteral("Pellets E"));
        const QString text = rig.controller->createUserFuelsForTransmission();
        // Packages are joined by CR LF with none at the end; a trailing separator would show up
        // here as a fourth, empty line.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("SETUP_UserFuel;Pellets ")), qPrintable(line));

        rig.ackReply.clear(); // the test acknowledges by hand
        QSignalSpy transmitted(rig.controller.get(), &Controller::deviceSettingsTransmitted);
        rig.send(text);
        // Only the first package may leave before an acknowledgement arrives, and the controller
        // stays busy until the whole list is through.
        QCOMPARE(rig.sentCommands(), (QList<QByteArray>{lines.at(0).toUtf8()}));
        QVERIFY(!rig.controller->readyToSend());
        // The first ACK releases package 2 and the second releases package 3, while the third only
        // ends the transmission. The number of commands is therefore 2, 3 and 3, which qMin(n + 1,
        // 3) expresses.
        for (int n = 1; n <= 3; ++n) {
            emit rig.connection.receivedSerialDataChanged("..ACK..", &rig.connection, QStringLiteral("AA"), {});
            rig.settle();
            QCOMPARE(rig.sentCommands().size(), qMin(n + 1, 3));
        }
        // Success is reported once for the whole text, not per package, and the send text is
        // emptied with it.
        QCOMPARE(transmitted.size(), 1);
        QCOMPARE(transmitted.at(0).at(0).toString(), QStringLiteral("success"));
        QVERIFY(rig.controller->readyToSend());
        QVERIFY(rig.controller->sendData().isEmpty());

        // A late second ACK starts nothing.
        emit rig.connection.receivedSerialDataChanged("ACK", &rig.connection, QStringLiteral("AA"), {});
        rig.settle();
        QCOMPARE(rig.sentCommands().size(), 3);
        QCOMPARE(transmitted.size(), 1);
    }

    void acknowledgementIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("isAck");
        // The search is case-sensitive and does not accept the ACK inside NACK. A reply that holds
        // a refusal and also a separate ACK still counts as acknowledged.
        QTest::newRow("plain") << QByteArray("ACK") << true;
        QTest::newRow("surrounded") << QByteArray("x\r\nACK;12\r\n") << true;
        QTest::newRow("lower case") << QByteArray("ack") << false;
        QTest::newRow("refusal") << QByteArray("NACK\r\n") << false;
        QTest::newRow("refusal, then ACK") << QByteArray("NACK ACK") << true;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void acknowledgementIsRecognised()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, isAck);
        // The check is made twice: on the static function alone, then through a whole
        // transmission, so that both are known to follow the same rule.
        QCOMPARE(Controller::containsAcknowledgement(reply), isAck);

        SettingsRig rig;
        rig.start();
        rig.ackReply = reply;
        QSignalSpy transmitted(rig.controller.get(), &Controller::deviceSettingsTransmitted);
        rig.send(QStringLiteral("SETUP_PrintAddress;A$"));
        // No scheduler time is advanced to the timeout here, so an unrecognised reply leaves the
        // transmission open and no result is signalled, not even a failure.
        QCOMPARE(transmitted.size(), isAck ? 1 : 0);
    }

    void replyOutsideRawModeIsNoAcknowledgement()
    {
        SettingsRig rig;
        rig.start();
        rig.ackReply.clear();
        QSignalSpy transmitted(rig.controller.get(), &Controller::deviceSettingsTransmitted);
        rig.send(QStringLiteral("SETUP_PrintAddress;A$"));
        // Raw mode is left after the package went out. The ACK that follows would have completed
        // the transmission in raw mode, but now must not be taken for the answer.
        rig.connection.setRawReplyMode(false);
        emit rig.connection.receivedSerialDataChanged("ACK", &rig.connection, QStringLiteral("AA"), {});
        rig.settle();
        QCOMPARE(transmitted.size(), 0);
    }

    void missingAcknowledgementEndsTheTransmission_data()
    {
        QTest::addColumn<bool>("stillConnected");
        QTest::addColumn<QString>("result");
        QTest::newRow("timeout") << true << QStringLiteral("timeout");
        QTest::newRow("connection lost") << false << QStringLiteral("conn_error");
    }
    void missingAcknowledgementEndsTheTransmission()
    {
        QFETCH(bool, stillConnected);
        QFETCH(QString, result);
        SettingsRig rig;
        rig.start();
        rig.ackReply.clear();
        QSignalSpy transmitted(rig.controller.get(), &Controller::deviceSettingsTransmitted);
        // Two packages are sent so that the test can see the second one being dropped when the
        // first is never acknowledged.
        rig.send(QStringLiteral("SETUP_UserFuel;A\r\nSETUP_UserFuel;B"));
        QCOMPARE(rig.sentCommands().size(), 1);
        // One millisecond before the limit nothing may be reported yet; the advance by 1 further
        // down reaches the limit exactly.
        rig.scheduler.advance(Controller::AcknowledgeTimeoutMs - 1);
        QCOMPARE(transmitted.size(), 0);
        // The connection goes with one millisecond left, so the waiting transmission must end as
        // "conn_error" instead of "timeout", and still with a single signal.
        if (!stillConnected)
            rig.disconnectAnalyser();
        rig.scheduler.advance(1);
        rig.settle();
        QCOMPARE(transmitted.size(), 1);
        QCOMPARE(transmitted.at(0).at(0).toString(), result);
        // After a mere timeout the user can send again at once; without a connection the
        // controller must stay not ready. The remaining packages are discarded in both cases.
        QCOMPARE(rig.controller->readyToSend(), stillConnected);
        QVERIFY(rig.controller->packageList().isEmpty());
        // Nothing is retried.
        rig.scheduler.advance(Controller::AcknowledgeTimeoutMs * 2);
        QCOMPARE(rig.sentCommands().size(), 1);
    }

    void nothingIsSentWhenNotReadyOrEmpty()
    {
        SettingsRig rig;
        rig.start();
        // The expected two signals come from the two setReadyToSend(false) calls. The refused
        // sends must add none, so an empty text may not even switch the controller to busy for a
        // moment.
        QSignalSpy ready(rig.controller.get(), &Controller::readyToSendChanged);
        rig.send(QString());
        rig.controller->setReadyToSend(false);
        rig.send(QStringLiteral("SETUP_PrintAddress;A$"));
        QVERIFY(rig.sentCommands().isEmpty());
        // A write of the same value is announced too.
        rig.controller->setReadyToSend(false);
        QCOMPARE(ready.size(), 2);
    }

    void idleShownAnalyserGetsData1EveryTenSeconds()
    {
        SettingsRig rig;
        rig.start();
        // The steps stay 100 ms off the ten-second mark on either side: nothing at 9900, one DATA1
        // by 10100, the second by 20100. This keeps the test independent of what happens exactly
        // at the mark.
        rig.run(9900);
        QVERIFY(rig.sentCommands().isEmpty());
        rig.run(200);
        QCOMPARE(rig.sentCommands(), (QList<QByteArray>{"DATA1"}));
        rig.run(10000);
        QCOMPARE(rig.sentCommands().size(), 2);

        // No keep-alive while a transmission waits for its ACK.
        rig.connection.clearCalls();
        rig.ackReply.clear();
        rig.send(QStringLiteral("SETUP_PrintAddress;A$"));
        // The run stops 100 ms short of the acknowledge timeout, so the transmission is still
        // open. The single command counted is the settings package itself.
        rig.run(Controller::AcknowledgeTimeoutMs - 100);
        QCOMPARE(rig.sentCommands().size(), 1);

        // Hidden: polling goes back to the instrument, the keep-alive stops.
        rig.controller->setIsVisible(false);
        rig.settle();
        QVERIFY(!rig.connection.rawReplyMode());
        QVERIFY(rig.analyser()->autoUpdateMeasurementData());
    }

    void passwordIsNeverStored()
    {
        {
            // The block ends the QSettings object, which writes out the leftover password entry
            // before the rig builds its controller.
            QSettings settings;
            settings.setValue(QStringLiteral("DeviceSettingsSkarvethAppletController/serviceUserPw"),
                              QStringLiteral("ABCDEFGHIJ"));
        }
        SettingsRig rig;
        // Building the controller must remove the leftover entry, and must not take its value over
        // as the current password either.
        QVERIFY(!QSettings().contains(QStringLiteral("DeviceSettingsSkarvethAppletController/serviceUserPw")));
        QVERIFY(rig.controller->userPw().isEmpty());
        rig.controller->setUserId(QStringLiteral("AB"));
        rig.controller->setUserPw(QStringLiteral("KLMNOPQRST"));
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("DeviceSettingsSkarvethAppletController/serviceUserId")).toString(),
                 QStringLiteral("AB"));
        // sync() writes pending changes, so the raw search below sees the current content. Where
        // the platform keeps settings outside a plain file, open() fails and the check of the key
        // list has to suffice.
        settings.sync();
        QFile file(settings.fileName());
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains("KLMNOPQRST"));
        QVERIFY(!settings.allKeys().contains(QStringLiteral("DeviceSettingsSkarvethAppletController/serviceUserPw")));
    }

    void refusedPasswordsMakeTheNextCheckWaitLonger()
    {
        SettingsRig rig;
        QVERIFY(!rig.controller->servicePasswordConfigured());
        rig.controller->setServicePasswordConfig(Tamvorin::ServicePasswordConfig::fromTexts(
                QStringLiteral("TestSite-{YYYY}-{MM}-calibration"), QStringLiteral("-17"),
                QStringLiteral("2.7 2.6 2.5 4.7 4.6 4.5")));
        QVERIFY(rig.controller->servicePasswordConfigured());
        // The signal shows whether a check started a wait. It must stay silent for the empty
        // password, so that pressing the button too early costs the user nothing.
        QSignalSpy wait(rig.controller.get(), &Controller::passwordWaitSecondsChanged);
        // An empty field is no attempt.
        QVERIFY(!rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"), QString()));
        QCOMPARE(wait.size(), 0);
        QVERIFY(!rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"),
                                                   QStringLiteral("RRRRRRRRRR")));
        // The wait counts down once per second of scheduler time: 1 after the first second and 0
        // after the next, so the first wait is 2 seconds. The second refusal doubles it to 4.
        QCOMPARE(rig.controller->passwordWaitSeconds(), Controller::FirstPasswordWaitSeconds);
        rig.scheduler.advance(1000);
        QCOMPARE(rig.controller->passwordWaitSeconds(), 1);
        rig.scheduler.advance(1000);
        QCOMPARE(rig.controller->passwordWaitSeconds(), 0);
        QVERIFY(!rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"),
                                                   QStringLiteral("RRRRRRRRRR")));
        QCOMPARE(rig.controller->passwordWaitSeconds(), 2 * Controller::FirstPasswordWaitSeconds);
        for (int n = 0; n < 12; ++n) {
            // Advancing by the longest possible wait before each check makes sure that the check
            // counts as a new refusal. The wait grows up to MaxPasswordWaitSeconds and stays
            // there, however many refusals follow.
            rig.scheduler.advance(Controller::MaxPasswordWaitSeconds * 1000);
            rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"), QStringLiteral("x"));
        }
        QCOMPARE(rig.controller->passwordWaitSeconds(), Controller::MaxPasswordWaitSeconds);

        // Within the wait even the right password is turned away; after it, it is taken.
        rig.controller->setServicePasswordConfig(TamvorinTest::testServicePasswordConfig());
        // The password is issued for the user id and place that the checks pass in, and for the
        // day of the rig's clock.
        const QString issued = QString::fromLatin1(
                TamvorinTest::issueServicePassword(QStringLiteral("AB"), 81653, rig.clock.now().date()));
        QVERIFY(!rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"), issued));
        rig.scheduler.advance(Controller::MaxPasswordWaitSeconds * 1000);
        QCOMPARE(rig.controller->passwordWaitSeconds(), 0);
        QVERIFY(rig.controller->checkUserPassword(QStringLiteral("AB"), QStringLiteral("81653"), issued));
        // An accepted password starts no new wait.
        QCOMPARE(rig.controller->passwordWaitSeconds(), 0);
    }

    void exportsLandInTheChosenFolderButNeverInTheProgramFolder()
    {
        SettingsRig rig;
        QTemporaryDir dir;
        rig.controller->deviceSettingsPrintAddress()->setPrintAddress(QStringLiteral("Meier\nHauptstr. 1"));
        // Callers choose only the folder; the controller sets the file name, here ADDRESS.TXT. The
        // result comes back as an int, so the enumerators are cast for QCOMPARE, which needs equal
        // types.
        QCOMPARE(rig.controller->exportRecord(QStringLiteral("printAddress"), QUrl::fromLocalFile(dir.path())),
                 int(Controller::ExportSucceeded));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ADDRESS.TXT"))));
        // The refusal has its own result code, distinct from a failed write, and must come before
        // anything is written: no SERVICE.BIN may be left behind.
        QCOMPARE(rig.controller->exportRecord(QStringLiteral("calibrationSettings"),
                                              QUrl::fromLocalFile(QCoreApplication::applicationDirPath()),
                                              QStringLiteral("DORVANTIX V1")),
                 int(Controller::ExportRefusedFolder));
        QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SERVICE.BIN"))));
        // A URL that names no local file cannot be a target folder and ends as a plain failure.
        QCOMPARE(rig.controller->exportRecord(QStringLiteral("printAddress"), QUrl(QStringLiteral("http://x/y"))),
                 int(Controller::ExportFailed));
        // Percent-encoded folder names arrive decoded.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Kunden 100%")));
        // The fully encoded URL ends in "Kunden%20100%25". Using that text as a path would miss
        // the folder, so the file must turn up under the decoded name "Kunden 100%".
        QCOMPARE(rig.controller->exportRecord(QStringLiteral("printAddress"),
                                              QUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("Kunden 100%")))
                                                           .toString(QUrl::FullyEncoded))),
                 int(Controller::ExportSucceeded));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Kunden 100%/ADDRESS.TXT"))));
    }

    void serviceSetupGoesToTheApplicationDataFolder()
    {
        SettingsRig rig;
        QVERIFY(rig.controller->storeServiceSetup());
        // storeServiceSetup() takes no folder, so the test looks in both places: the file must be
        // in the user's writable data folder and absent from the program folder.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("SETUP.BIN"))));
        QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SETUP.BIN"))));
    }

    void withoutInstrumentDriveExportStartsOnTheDesktop()
    {
        SettingsRig rig;
        // An empty drive list replaces the real one, so that a memory stick plugged into the test
        // machine cannot change the result.
        rig.controller->storageDetection().setDriveLister([]() { return QStringList(); });
        QSignalSpy path(rig.controller.get(), &Controller::deviceSettingsPathChanged);
        rig.controller->checkSettingsExportPath();
        // The path may be signalled only after the call has returned, so the check keeps the event
        // loop running until the signal arrives or the macro's time limit passes.
        QTRY_COMPARE(path.size(), 1);
        QCOMPARE(path.at(0).at(0).toUrl(),
                 QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc file has to be
// included after it; without that include its meta-object code would be missing.
TAMVORIN_TEST_GUI_MAIN(TestDeviceSettingsAppletController)
#include "tst_devicesettingsappletcontroller.moc"
