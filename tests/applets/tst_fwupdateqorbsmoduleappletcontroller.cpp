/*
 * Checks the controller that updates the firmware of a sensor module over its connection.
 * ModuleRig connects a fake transport, lets the device read its serial number and revision, and
 * makes it the current one; only then do compatibility and start mean anything. Progress travels
 * from the module's updater through the controller to the page, but only while the applet is
 * visible, and several tests watch that it arrives once and from the right module. The later tests
 * need no module: they cover the version comparison and the list file that names the image to
 * download.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "connection/FakeConnection.h"
#include "device/SimulatedFirmwareModule.h"

#include "applets/settings/fwupdateqorbs/FwUpdateQorbsModuleAppletController.h"

#include "core/device/DeviceQorbs.h"
#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using TamvorinTest::FakeConnection;
using TamvorinTest::SimulatedFirmwareModule;
using Controller = FwUpdateQorbsModuleAppletController;

namespace {

// The transport and the device selection must use the same address, which the updater then reports
// as its own.
const QString Address = QStringLiteral("AA");

// A sensor module on a fake transport, current for the firmware controller.
struct ModuleRig : ControllerTestRig<Controller>
{
    // The default serial number belongs to a compatible line. Serial number and transport are
    // prepared first, because the device reads them while this constructor runs.
    explicit ModuleRig(const QString &serial = QStringLiteral("A10-00001_333-00000"))
        : serialNumber(serial)
    {
        connection.setScheduler(&scheduler);
        connection.reportConnectedAddress(Address);
        connection.reportConnected(true, Address);
        // Answers by characteristic: serial number and firmware revision get fixed texts, and any
        // other call gets its own data back, or "x" if it carried none. The lambda reads
        // serialNumber at the time of the call.
        connection.setResponder([this](const FakeConnection::Call &call) {
            FakeConnection::Outcome outcome;
            if (call.characteristicUuid == Tamvorin::QorbsGatt::SerialNumberCharacteristic)
                outcome.data = serialNumber.toUtf8();
            else if (call.characteristicUuid == Tamvorin::QorbsGatt::FirmwareRevisionCharacteristic)
                outcome.data = QByteArrayLiteral("1.10.000_XX.0.9.4");
            else
                outcome.data = call.data.isEmpty() ? QByteArrayLiteral("x") : call.data;
            return outcome;
        });
        selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule, &connection, Address);
        module()->setScheduler(&scheduler);
        module()->updateDeviceData();
        // Runs the queued reads to their end, so the serial number is known when the controller
        // judges the module.
        scheduler.settle();
        connectDevice(true);
    }

    Tamvorin::DeviceQorbs *module() const { return provider.deviceQorbs(); }
    // Looked up anew on each call, so after another device is selected this is the updater of the
    // new one. A test that needs the earlier updater has to keep it.
    Tamvorin::QorbsFirmwareUpdater *updater() const { return module()->firmwareUpdater(); }

    // Fills the file with one repeated byte, 0x3c, which the full update compares with what the
    // module received. The path is returned even if the file could not be written.
    QString writeImage(const QString &name, int size)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size, '\x3c'));
        return path;
    }

    QString serialNumber;
    FakeConnection connection;
    QTemporaryDir dir;
};

} // namespace

class TestFwUpdateQorbsModuleAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Also removes a download server set by an earlier test, so the default address applies again.
    void init() { QSettings().clear(); }

    // Only serial numbers starting with exactly "A30-" are left out: the letter case and the dash
    // both count.
    void compatibilityLeavesOutTheA30Line_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("A10 module") << "A10-00001_333-00000" << true;
        QTest::newRow("A30 module") << "A30-00001_333-00000" << false;
        QTest::newRow("lower-case a30 is another line") << "a30-00001_333-00000" << true;
        QTest::newRow("A30 without dash") << "A3000001_333-00000" << true;
    }

    void compatibilityLeavesOutTheA30Line()
    {
        QFETCH(QString, serial);
        QFETCH(bool, compatible);
        ModuleRig rig(serial);
        // Makes sure that the serial number reached the device; otherwise the verdict below would
        // rest on something else.
        QCOMPARE(rig.module()->serialNumber(), serial);
        QCOMPARE(rig.controller->isCompatible(), compatible);
    }

    void analyserIsNotCompatible()
    {
        ControllerTestRig<Controller> rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsDevice_BT);
        QVERIFY(!rig.controller->isCompatible());
        // The file does not exist either, so the call has to end before anything is read from it.
        rig.controller->startQorbsFirmwareUpdate(QStringLiteral("/x/qorbs_1_09_000.ota_bin_signed")); // no crash, nothing
    }

    void startPassesTheLocalPathToTheModule_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("file URL") << true;
        QTest::newRow("plain path") << false;
    }

    void startPassesTheLocalPathToTheModule()
    {
        QFETCH(bool, asUrl);
        ModuleRig rig;
        const QString path = rig.writeImage(QStringLiteral("qorbs_1_09_000.ota_bin_signed"), 30);
        rig.controller->setIsVisible(true);
        const QVariant argument = asUrl ? QVariant(QUrl::fromLocalFile(path)) : QVariant(path);
        rig.controller->startQorbsFirmwareUpdate(argument);
        // Checked right after the call, so the path has to be passed on without waiting for the
        // event loop. The transfer itself is not run here.
        QCOMPARE(rig.updater()->firmwareFilePath(), path);
        QCOMPARE(rig.updater()->deviceAddress(), Address);
    }

    void startNeedsAConnectedCompatibleModule()
    {
        {
            // Connected but not compatible; the block below has it the other way round. The image
            // exists in both, so the refusal cannot come from a missing file, and an empty path in
            // the updater shows that the start was not passed on.
            ModuleRig rig(QStringLiteral("A30-00001_333-00000"));
            const QString path = rig.writeImage(QStringLiteral("qorbs_1_09_000.ota_bin_signed"), 30);
            rig.controller->startQorbsFirmwareUpdate(path);
            QVERIFY(rig.updater()->firmwareFilePath().isEmpty());
        }
        {
            ModuleRig rig;
            const QString path = rig.writeImage(QStringLiteral("qorbs_1_09_000.ota_bin_signed"), 30);
            rig.connectDevice(false);
            QVERIFY(!rig.controller->isConnected());
            rig.controller->startQorbsFirmwareUpdate(path);
            QVERIFY(rig.updater()->firmwareFilePath().isEmpty());
        }
    }

    // The page hears every report of the module once, however often the
    // applet was shown, hidden and the module's compatibility re-evaluated.
    void progressReachesThePageOnceAfterRepeatedChanges()
    {
        ModuleRig rig;
        QSignalSpy versions(rig.controller.get(), &Controller::currentFirmwareVersionChanged);
        QSignalSpy progress(rig.controller.get(), &Controller::dataTransferProgressChanged);
        // If showing the applet added a connection without removing the old one, the single report
        // below would arrive up to five times: four rounds and the final show.
        for (int i = 0; i < 4; ++i) {
            rig.controller->setIsVisible(true);
            rig.controller->onWaitConnected(true);
            rig.controller->setIsVisible(false);
        }
        rig.controller->setIsVisible(true);
        // Each time the applet is shown, the page gets the version again, so at least one signal
        // per round is expected.
        QVERIFY(versions.count() >= 4);
        QCOMPARE(versions.last().at(0).toString(), rig.serialNumber);
        QCOMPARE(versions.last().at(1).toString(), QStringLiteral("1.10.000_XX.0.9.4"));

        // Sent straight from the updater, so no transfer has to run. The value 0.5 is exact as a
        // float and can be compared directly.
        emit rig.updater()->dataTransferProgressChanged(0.5f, QStringLiteral("Sending firmware data"));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toFloat(), 0.5f);
        QCOMPARE(progress.at(0).at(1).toString(), QStringLiteral("Sending firmware data"));
    }

    void hiddenAppletDoesNotFollowTheModule()
    {
        ModuleRig rig;
        QSignalSpy versions(rig.controller.get(), &Controller::currentFirmwareVersionChanged);
        QSignalSpy progress(rig.controller.get(), &Controller::dataTransferProgressChanged);
        // Judging the module again must not start the following by itself; the applet was not
        // shown in this test.
        rig.controller->onWaitConnected(true);
        emit rig.updater()->dataTransferProgressChanged(0.0f, QStringLiteral("STARTED"));
        QCOMPARE(versions.count(), 0);
        QCOMPARE(progress.count(), 0);
    }

    void anotherModuleReplacesTheFollowedOne()
    {
        ModuleRig rig;
        rig.controller->setIsVisible(true);
        // The updater may be deleted together with its device when another one is selected. The
        // pointer then turns null and the emit below is skipped; if it lives on, its reports must
        // no longer arrive.
        QPointer<Tamvorin::QorbsFirmwareUpdater> first = rig.updater();
        FakeConnection second;
        second.reportConnectedAddress(QStringLiteral("BB"));
        second.reportConnected(true, QStringLiteral("BB"));
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule, &second, QStringLiteral("BB"));
        rig.connectDevice(true);
        rig.controller->onWaitConnected(true);
        // Created after the change of modules, so only the two reports below can be counted.
        QSignalSpy progress(rig.controller.get(), &Controller::dataTransferProgressChanged);
        if (first)
            emit first->dataTransferProgressChanged(0.1f, QStringLiteral("Sending firmware data"));
        QCOMPARE(progress.count(), 0);
        emit rig.updater()->dataTransferProgressChanged(0.2f, QStringLiteral("Sending firmware data"));
        QCOMPARE(progress.count(), 1);
    }

    // Through the controller, the device and the updater to a simulated
    // module and back to the page.
    void updateRunsToSuccessThroughTheController()
    {
        ModuleRig rig;
        rig.controller->setIsVisible(true);
        QSignalSpy progress(rig.controller.get(), &Controller::dataTransferProgressChanged);
        const QString path = rig.writeImage(QStringLiteral("qorbs_1_09_000.ota_bin_signed"), 1000);
        // Drops the calls recorded while the rig was set up, so the record starts with the update.
        rig.connection.clearCalls();
        // Has to be attached to the connection before the start, as it answers what the updater
        // sends.
        SimulatedFirmwareModule module(&rig.connection);
        rig.controller->startQorbsFirmwareUpdate(QUrl::fromLocalFile(path));
        module.run();
        // All 1000 bytes must arrive, and nothing besides them.
        QCOMPARE(module.receivedImage(), QByteArray(1000, '\x3c'));
        QStringList words;
        for (const QList<QVariant> &args : progress) {
            const QString state = args.at(1).toString();
            // The second argument carries descriptions such as "Sending firmware data" as well as
            // states. Only the two states are kept, compared exactly as they are sent, spelling
            // included.
            if (state == QLatin1String("STARTED") || state == QLatin1String("SUCCESFUL"))
                words << state;
        }
        QCOMPARE(words, QStringList({"STARTED", "SUCCESFUL"}));
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    void startCheckComparesTheVersions_data()
    {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("check");
        const QString folder = QStringLiteral("file:///opt/tl/FwUpdateQorbsModuleFirmware/firmware/");
        // The file name writes the version with underscores and the module reports it with dots
        // and an addition: "qorbs_1_10_000" and "1.10.000_XX" are the same version.
        QTest::newRow("same version") << "1.10.000_XX" << folder + "qorbs_1_10_000.ota_bin_signed"
                                      << int(Controller::AlreadyInstalled);
        // Only an equal version is held back; going to an older one is allowed.
        QTest::newRow("older image") << "1.10.000_XX" << folder + "qorbs_1_09_000.ota_bin_signed"
                                     << int(Controller::StartAllowed);
        // Without a reported revision there is nothing to compare, and the update may start.
        QTest::newRow("revision not reported") << "" << folder + "qorbs_1_09_000.ota_bin_signed"
                                               << int(Controller::StartAllowed);
        // The missing file is decided first, whether or not a revision is known.
        QTest::newRow("no file, no revision") << "" << "" << int(Controller::NoFirmwareFile);
        QTest::newRow("no file") << "1.10.000_XX" << "" << int(Controller::NoFirmwareFile);
        // A plain path works like a URL, and the short revision "1.09" matches "1_09_000" although
        // it lacks the third part.
        QTest::newRow("plain path") << "1.09" << "/home/t/qorbs_1_09_000.ota_bin_signed"
                                    << int(Controller::AlreadyInstalled);
        // A name that holds no version cannot be equal to the installed one, so it does not block
        // the start.
        QTest::newRow("name without version") << "1.09" << folder + "module.ota_bin_signed"
                                              << int(Controller::StartAllowed);
    }

    void startCheckComparesTheVersions()
    {
        QFETCH(QString, revision);
        QFETCH(QString, target);
        QFETCH(int, check);
        QCOMPARE(int(Controller::checkStart(revision, target)), check);
    }

    // The list file comes from the network: only a plain image name passes.
    void listFileNamesOnePlainImage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("01_qorbs_1_10_000.ota_bin_signed") << "01_qorbs_1_10_000.ota_bin_signed";
        // Blanks and line ends around the name are removed; a blank inside it, further down, makes
        // the entry invalid.
        QTest::newRow("line end and blanks") << QByteArray("  01_qorbs_1_10_000.ota_bin_signed\r\n")
                                             << "01_qorbs_1_10_000.ota_bin_signed";
        // The literal is split after the mark because a hex escape takes in all hex digits that
        // follow: "\xBF01" would be read as one oversized character.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "01_qorbs_1_10_000.ota_bin_signed")
                                         << "01_qorbs_1_10_000.ota_bin_signed";
        QTest::newRow("empty") << QByteArray("\r\n") << "";
        QTest::newRow("parent folder") << QByteArray("../../qorbs_1_10_000.ota_bin_signed") << "";
        QTest::newRow("sub-folder") << QByteArray("01_x/qorbs_1_10_000.ota_bin_signed") << "";
        QTest::newRow("backslash") << QByteArray("01_x\\qorbs_1_10_000.ota_bin_signed") << "";
        QTest::newRow("address") << QByteArray("https://evil.example/01_qorbs.ota_bin_signed") << "";
        QTest::newRow("query") << QByteArray("01_qorbs.ota_bin_signed?x=1") << "";
        // "%2F" would turn into a slash once decoded, and "#" would cut the address short.
        QTest::newRow("fragment or percent") << QByteArray("01_q%2Fx#.ota_bin_signed") << "";
        QTest::newRow("other suffix") << QByteArray("01_qorbs_1_10_000.exe") << "";
        QTest::newRow("two lines") << QByteArray("01_a.ota_bin_signed\n01_b.ota_bin_signed") << "";
        QTest::newRow("blank inside") << QByteArray("01_qorbs 1.ota_bin_signed") << "";
        // The local name drops the prefix, so here only the suffix would remain.
        QTest::newRow("nothing after the prefix") << QByteArray("01_.ota_bin_signed") << "";
        QTest::newRow("hidden file") << QByteArray(".01_qorbs.ota_bin_signed") << "";
        // 215 characters with the right suffix, so the length alone is the reason to refuse it.
        QTest::newRow("too long") << (QByteArray(200, 'a') + ".ota_bin_signed") << "";
        QTest::newRow("too large") << QByteArray(5000, 'a') << "";
        QTest::newRow("not UTF-8") << QByteArray("01_q\xff\xfe.ota_bin_signed") << "";
    }

    void listFileNamesOnePlainImage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QString error;
        QCOMPARE(Controller::imageNameFromList(content, &error), name);
        // An error text is set exactly when no name is returned, so callers can rely on either of
        // the two.
        QCOMPARE(error.isEmpty(), !name.isEmpty());
    }

    void listEntryBuildsAddressAndLocalNameFromTheSetting()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("QORBs_R2_firmware.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01_qorbs_1_10_000.ota_bin_signed\r\n");
        file.close();

        ControllerTestRig<Controller> rig;
        QVariantMap entry = rig.controller->firmwareListEntry(QUrl::fromLocalFile(list));
        QVERIFY(entry.value("valid").toBool());
        // The server is the built-in default, as init cleared the settings. The address keeps the
        // prefix "01_" because that is the file's name on the server; only the local name goes
        // without it.
        QCOMPARE(entry.value("imageUrl").toString(),
                 QStringLiteral("https://download.tamvorin.example/files/96_dl_ExternalDownloads/"
                                "02_dl_QORBs_R2_firmware/01_qorbs_1_10_000.ota_bin_signed"));
        QCOMPARE(entry.value("localName").toString(), QStringLiteral("qorbs_1_10_000.ota_bin_signed"));
        const QString folder = rig.controller->firmwareDirPath().toLocalFile();
        QVERIFY(folder.endsWith(QLatin1String("/FwUpdateQorbsModuleFirmware/firmware")));
        QCOMPARE(entry.value("localPath").toString(), folder + "/qorbs_1_10_000.ota_bin_signed");
        // The local copy of the list is named without the "dl_" that the file has on the server.
        QCOMPARE(rig.controller->localFirmwareListUrl().toLocalFile(), folder + "/QORBs_R2_firmware.txt");

        // The same controller must pick up the new server, so the setting is read for each entry.
        // The slash at its end must not appear twice in the address.
        QSettings().setValue(QStringLiteral("FirmwareDownload/QorbsModuleServer"), QStringLiteral("http://127.0.0.1:8123/"));
        entry = rig.controller->firmwareListEntry(QUrl::fromLocalFile(list));
        QCOMPARE(entry.value("imageUrl").toString(),
                 QStringLiteral("http://127.0.0.1:8123/files/96_dl_ExternalDownloads/"
                                "02_dl_QORBs_R2_firmware/01_qorbs_1_10_000.ota_bin_signed"));
        QCOMPARE(rig.controller->firmwareListUrl().toString(),
                 QStringLiteral("http://127.0.0.1:8123/files/96_dl_ExternalDownloads/"
                                "02_dl_QORBs_R2_firmware/dl_QORBs_R2_firmware.txt"));
    }

    void refusedListEntryFetchesNothing()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("../../../etc/01_x.ota_bin_signed");
        file.close();
        ControllerTestRig<Controller> rig;
        QVariantMap entry = rig.controller->firmwareListEntry(QUrl::fromLocalFile(list));
        QVERIFY(!entry.value("valid").toBool());
        // A refused entry has no address at all, so a page that overlooks "valid" still finds
        // nothing to download.
        QVERIFY(!entry.contains("imageUrl"));
        QVERIFY(!entry.value("error").toString().isEmpty());
        // A list that cannot be read is reported in the same form as a refused one, with a text of
        // its own.
        entry = rig.controller->firmwareListEntry(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.txt"))));
        QVERIFY(!entry.value("valid").toBool());
        QCOMPARE(entry.value("error").toString(), QStringLiteral("The firmware list cannot be read."));
    }

    void listTextIsReadUnchanged()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01_qorbs_1_10_000.ota_bin_signed\r\n");
        file.close();
        ControllerTestRig<Controller> rig;
        // The line end is kept: this method returns the raw text, while cleaning and checking the
        // name happen in imageNameFromList.
        QCOMPARE(rig.controller->readFirmwareFilenameFromFile(QUrl::fromLocalFile(list)),
                 QStringLiteral("01_qorbs_1_10_000.ota_bin_signed\r\n"));
        // A file that does not exist gives an empty text and no error.
        QVERIFY(rig.controller->readFirmwareFilenameFromFile(QUrl::fromLocalFile(dir.filePath("none"))).isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestFwUpdateQorbsModuleAppletController)
#include "tst_fwupdateqorbsmoduleappletcontroller.moc"
