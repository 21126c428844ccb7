/*
 * Sends settings through the serial transport to a simulated analyser behind a pseudo terminal and
 * compares the bytes it logged with the texts the controller built. The rig starts the responder,
 * searches the port, connects the device and shows the controller, in that order; transmit() then
 * sends one text and waits for its result. Scheduled work runs on the test's scheduler while the
 * bytes travel in real time, so transmit() has to serve both.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "connection/PseudoTerminalPair.h"

#include "applets/measurement/devicesettings/DeviceSettingsSkarvethAppletController.h"

#include "core/connection/ConnectionSerial.h"
#include "core/connection/DeviceCodePages.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using TamvorinTest::PseudoTerminalPair;
using Controller = DeviceSettingsSkarvethAppletController;

namespace {

const QString Responder = QStringLiteral(TAMVORIN_SKARVETH_RESPONDER);
// This is an upper limit in real milliseconds; a transmission that gets its result ends the wait
// much earlier.
constexpr int ReplyWaitMs = 10000;

// The device-settings controller on an analyser reached through the
// serial-port transport; the simulated analyser acknowledges every settings
// package with "ACK" and writes it to a log, one line per package.
struct SerialLineRig : ControllerTestRig<Controller>
{
    // Members are destroyed in reverse order, so the connection goes before the pseudo terminal it
    // was opened on.
    PseudoTerminalPair pty;
    Tamvorin::ConnectionSerial connection;
    QTemporaryDir dir;
    // The path is built from dir while the rig is being constructed, so dir must stay declared
    // above it.
    QString logPath = dir.filePath(QStringLiteral("packages.log"));

    bool start()
    {
        // The responder runs before the port is searched, so that there is already something at
        // the far end to answer.
        if (!pty.start() || !pty.startResponder(Responder, {QStringLiteral("--log"), logPath})) {
            qWarning() << pty.errorString();
            return false;
        }
        connection.setScheduler(&scheduler);
        const QString port = pty.programEnd();
        // Only the pseudo terminal is listed, which keeps the search away from real serial ports
        // of the test machine.
        connection.setPortLister(
                [port]() { return QList<Tamvorin::SerialPortDescription>{{port, QStringLiteral("Pseudo")}}; });
        connection.queueSearchDevices();
        const Tamvorin::SearchResultList results = connection.searchResultList();
        if (results.isEmpty())
            return false;
        // device() is used only after createDevice(). It gets the test's scheduler and clock
        // before connecting, so that the connection already runs on them.
        provider.createDevice(results.first());
        device()->setScheduler(&scheduler);
        device()->setClock(&clock);
        device()->connectDevice();
        if (!connection.isDeviceConnected())
            return false;
        controller->setIsVisible(true);
        scheduler.settle();
        return true;
    }

    // Sends the text and waits (on real time, the test's clock standing) for the outcome.
    QString transmit(const QString &text)
    {
        // The spy is attached before sending, or a result signalled at once would be missed.
        QSignalSpy transmitted(controller.get(), &Controller::deviceSettingsTransmitted);
        controller->setSendData(text);
        controller->sendSerialData();
        QElapsedTimer waited;
        waited.start();
        while (transmitted.isEmpty() && waited.elapsed() < ReplyWaitMs) {
            // settle() runs the work due on the test's scheduler, then wait(20) lets the event
            // loop take in serial data for up to 20 ms. Leaving out either one would stall the
            // exchange.
            scheduler.settle();
            transmitted.wait(20);
        }
        return transmitted.isEmpty() ? QStringLiteral("<none>") : transmitted.first().first().toString();
    }

    // The packages the analyser received, oldest first.
    QList<QByteArray> receivedPackages() const
    {
        QFile file(logPath);
        QList<QByteArray> packages;
        // Without a readable log the list is empty, so the comparison with the expected packages
        // fails instead of the test stopping here.
        if (!file.open(QIODevice::ReadOnly))
            return packages;
        // Packages are logged as hex, so their own bytes cannot be mistaken for line ends. The
        // newline after the last entry leaves an empty part, which is skipped.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                packages << QByteArray::fromHex(line);
        }
        return packages;
    }

    // Cuts a text where the controller does, at CR LF, and encodes each part in the code page of
    // the system locale. Texts beyond ASCII, such as "Klärgas", depend on that encoding.
    static QList<QByteArray> packagesOf(const QString &text)
    {
        QList<QByteArray> packages;
        for (const QString &package : text.split(QStringLiteral("\r\n")))
            packages << Tamvorin::encodeDeviceText(package, Tamvorin::deviceCodecNameForSystemLocale());
        return packages;
    }
};

} // namespace

class TestDeviceSettingsSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void analyserReceivesEverySettingAsBuilt()
    {
        SerialLineRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.controller->readyToSend());
        // Every transmitted text adds its packages here in sending order. The single comparison at
        // the end therefore also finds packages that were lost, repeated or swapped.
        QList<QByteArray> expected;

        rig.controller->deviceSettingsPrintAddress()->setPrintAddress(QStringLiteral("Heizung Meier\nHauptstr. 1\n"));
        const QString address = rig.controller->createPrintAddressForTransmission();
        QCOMPARE(address, QStringLiteral("SETUP_PrintAddress;Heizung Meier$Hauptstr. 1$$"));
        QCOMPARE(rig.transmit(address), QStringLiteral("success"));
        expected << SerialLineRig::packagesOf(address);

        const QStringList factors = {QStringLiteral("64"), QStringLiteral("0.6"), QStringLiteral("0.008"),
                                     QStringLiteral("11.7"), QStringLiteral("50000"), QStringLiteral("55000"),
                                     QStringLiteral("12"), QStringLiteral("1.4"), QStringLiteral("3")};
        rig.controller->deviceSettingsUserFuels()->setUserFuelInputData(1, QStringLiteral("Biogas"), factors);
        rig.controller->deviceSettingsUserFuels()->setUserFuelInputData(3, QStringLiteral("Holzgas"), factors);
        rig.controller->deviceSettingsUserFuels()->setUserFuelInputData(5, QStringLiteral("Klärgas"), factors);
        const QString fuels = rig.controller->createUserFuelsForTransmission();
        // Three named fuels give three packages and so two separators; the rows left unnamed add
        // none.
        QCOMPARE(fuels.count(QStringLiteral("\r\n")), 2);
        QCOMPARE(rig.transmit(fuels), QStringLiteral("success"));
        expected << SerialLineRig::packagesOf(fuels);

        rig.controller->deviceSettingsServiceDate()->servicePlace()->setDataValue(QStringLiteral("81700"));
        const QString serviceDate = rig.controller->createServiceDateTransmission();
        QVERIFY(serviceDate.startsWith(QStringLiteral("SETUPEXT_Service-Date;81700;")));
        QCOMPARE(rig.transmit(serviceDate), QStringLiteral("success"));
        expected << SerialLineRig::packagesOf(serviceDate);

        const QStringList models = rig.controller->deviceSettingsCalibrationData()->deviceTypes();
        QVERIFY(!models.isEmpty());
        for (const QString &model : models) {
            const QString calibration = rig.controller->createCalibrationDataTransmission(model);
            // A model may have no calibration text. It is skipped, since an empty text would never
            // be sent and transmit() would wait in vain.
            if (calibration.isEmpty())
                continue;
            QVERIFY2(calibration.startsWith(QStringLiteral("SETUPEXT_")), qPrintable(calibration));
            // A calibration must fit in one package, so it may not contain the separator at which
            // texts are cut.
            QVERIFY2(!calibration.contains(QStringLiteral("\r\n")), qPrintable(model));
            QCOMPARE(rig.transmit(calibration), QStringLiteral("success"));
            expected << SerialLineRig::packagesOf(calibration);
        }

        QCOMPARE(rig.receivedPackages(), expected);
        QVERIFY(rig.controller->readyToSend());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsSerialLine)
#include "tst_devicesettingsserialline.moc"
