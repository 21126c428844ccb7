/*
 * Checks how the ESP32 update controller finds a USB port, accepts an image, runs the flasher tool
 * and judges the result. Port lists are injected through setPortLister, so detection needs no
 * hardware. For whole runs FlashRig adds a temporary folder, and environment variables tell the
 * test flasher which mode to play and where to write the flash content and the arguments it
 * received. A run goes through checkSerialPort, setFirmwareFilePath and startFirmwareUpdate; the
 * tests then read the state, the log and those two files. Settings and environment outlive a
 * single test, so init resets the former and the rig's destructor the latter.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"

#include "applets/settings/fwupdateesp32/FwUpdateEsp32BasedDevicesAppletController.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using Controller = FwUpdateEsp32BasedDevicesAppletController;
using Tamvorin::UsbSerialPort;

// The detection table carries whole port lists as a column, and QTest stores and fetches columns
// by their meta type.
Q_DECLARE_METATYPE(QList<Tamvorin::UsbSerialPort>)

namespace {

// Both "has" flags are set, so the identifiers count as reported by the device. The location is
// "/dev/" plus the name, which is what the detection test expects back from portLocation.
UsbSerialPort usbPort(const QString &name, quint16 vendor, quint16 product, const QString &serial = QString())
{
    UsbSerialPort port;
    port.portName = name;
    port.systemLocation = QStringLiteral("/dev/") + name;
    port.hasVendorIdentifier = true;
    port.vendorIdentifier = vendor;
    port.hasProductIdentifier = true;
    port.productIdentifier = product;
    port.serialNumber = serial;
    return port;
}

// The suffix is glued to the folder name without a separator: "_m2150" gives ".../firmware_m2150",
// a sibling of ".../firmware" and not a folder inside it.
QString firmwareFolder(const QString &suffix)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/FwUpdateEsp32BasedDevicesTools/firmware") + suffix;
}

// Byte i is (i * 31 + 7) mod 256: 7, 38, 69 and so on, with byte 8 at 255 and byte 9 wrapping to
// 30. As 31 is odd, 256 bytes in a row hold 256 different values, so a dropped or swapped byte
// shows up in the comparison.
QByteArray imageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + 7) & 0xFF);
    return bytes;
}

// A controller with one flashable device, a 40000-byte image and the environment the test flasher
// reads. Tests call run for a complete update, or do its steps themselves when they need to step
// in between.
struct FlashRig : ControllerTestRig<Controller>
{
    QTemporaryDir dir;
    QString image;
    QString flash;
    // The test flasher writes its command line to this path, so the file exists only if the tool
    // was really started.
    QString arguments;

    FlashRig()
    {
        image = dir.filePath(QStringLiteral("fw.bin"));
        flash = dir.filePath(QStringLiteral("flash.bin"));
        arguments = dir.filePath(QStringLiteral("args.txt"));
        QFile file(image);
        if (file.open(QIODevice::WriteOnly))
            file.write(imageBytes(40000));
        qputenv("TAMVORIN_FLASHER_FLASH", flash.toUtf8());
        qputenv("TAMVORIN_FLASHER_ARGS", arguments.toUtf8());
        // This vendor and product pair is the M2150 row of the detection table, which is why the
        // successful run expects 460800 baud on the command line.
        controller->setPortLister([] { return QList<UsbSerialPort>{ usbPort(QStringLiteral("ttyACM0"), 0x303A, 0x1001) }; });
    }
    // The variables belong to the process and would leak into the next test. The mode is removed
    // here too, whether run or the test itself set it.
    ~FlashRig()
    {
        qunsetenv("TAMVORIN_FLASHER_FLASH");
        qunsetenv("TAMVORIN_FLASHER_ARGS");
        qunsetenv("TAMVORIN_FLASHER_MODE");
    }

    // Port found, image chosen, tool started; waits for a state out of "running".
    void run(const QString &mode)
    {
        qputenv("TAMVORIN_FLASHER_MODE", mode.toUtf8());
        // A failed QVERIFY leaves only this helper; the calling test goes on, and its own checks
        // on the final state then report the problem.
        QVERIFY(controller->checkSerialPort());
        controller->setFirmwareFilePath(QUrl::fromLocalFile(image));
        controller->startFirmwareUpdate();
        // This relies on startFirmwareUpdate having set "running" before it returns. A start that
        // fails at once already shows another state, and the wait ends without delay.
        QTRY_VERIFY_WITH_TIMEOUT(controller->state() != QLatin1String("running"), 20000);
    }
    // The tool writes one argument per line with a line end after the last. Without the chop,
    // "-p\n/dev/ttyACM0\n" would split into three parts, the last one empty. No file, meaning no
    // tool run, gives an empty list.
    QStringList toolArgumentsSeen() const
    {
        QFile file(arguments);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        text.chop(1);
        return text.split(QLatin1Char('\n'));
    }
};

// Turns the recorded signals into the plain sequence of states, oldest first. The spy must watch a
// signal whose first argument is the state.
QStringList statesOf(const QSignalSpy &spy)
{
    QStringList states;
    for (const QList<QVariant> &arguments : spy)
        states.append(arguments.first().toString());
    return states;
}

} // namespace

class FwUpdateEsp32ControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each data row. A test that needs
    // another tool overwrites the path after this and before it builds its rig.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("FwUpdateEsp32BasedDevicesAppletController/toolPath"),
                          QStringLiteral(TAMVORIN_FLASHER_STANDIN));
    }

    void startsEmptyAndOnItsDeviceFamily()
    {
        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        QCOMPARE(c.state(), QStringLiteral("none"));
        QCOMPARE(c.baudRate(), QStringLiteral("230400"));
        QCOMPARE(c.progress(), 0);
        QCOMPARE(c.compatibleSelectableDevice(), Tamvorin::SelectableDevice::DeviceType_QorbsDevice_USB);
        QCOMPARE(c.firmwareDirPath(), QUrl::fromLocalFile(firmwareFolder(QString())));
        // Naming the folder is not enough; it has to be there on disk.
        QVERIFY(QFileInfo(firmwareFolder(QString())).isDir());
        QCOMPARE(c.toolPath(), QStringLiteral(TAMVORIN_FLASHER_STANDIN));
    }

    // Each row gives the ports plugged in and all that checkSerialPort must derive from them.
    // "found" is both its return value and the choice between the states "connected" and "none".
    void detectionFollowsTheUsbIdentifiers_data()
    {
        QTest::addColumn<QList<UsbSerialPort>>("ports");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("suffix");

        // The baud rate of a fresh controller. A row that expects it says that detection left the
        // rate alone, which also happens for some ports that are found.
        const QString unchanged = QStringLiteral("230400");
        QTest::newRow("no ports") << QList<UsbSerialPort>{} << false << QString() << unchanged << QString() << QString();
        QTest::newRow("other vendors only")
            << QList<UsbSerialPort>{ usbPort("ttyUSB0", 0x0403, 0x6001), usbPort("ttyUSB1", 0x10C4, 0xEA60) }
            << false << QString() << unchanged << QString() << QString();
        // The port of another vendor comes first in the list and must be skipped, not end the
        // search.
        QTest::newRow("V1 BLE module")
            << QList<UsbSerialPort>{ usbPort("ttyUSB0", 0x0403, 0x6001), usbPort("ttyACM1", 0x1209, 0x7250) }
            << true << "ttyACM1" << "460800" << QString() << "_dorvantix_v1_ble";
        // This row and the next one mark the limit: the serial numbers differ only in their last
        // digit. The one ending in 32 is the logger, the one ending in 31 gets no name, suffix or
        // baud rate of its own.
        QTest::newRow("D20 logger from 32 on")
            << QList<UsbSerialPort>{ usbPort("ttyACM0", 0x1209, 0x0001, "D2012345632") }
            << true << "ttyACM0" << "115200" << "QL23 Logger" << "_qorbs_device";
        // The port still counts as found and the state becomes "connected"; only the settings that
        // depend on a rule stay as they were.
        QTest::newRow("D20 below 32 matches no rule")
            << QList<UsbSerialPort>{ usbPort("ttyACM0", 0x1209, 0x0001, "D2012345631") }
            << true << "ttyACM0" << unchanged << QString() << QString();
        QTest::newRow("D20 ending in letters matches no rule")
            << QList<UsbSerialPort>{ usbPort("ttyACM0", 0x1209, 0x0001, "D20123456XY") }
            << true << "ttyACM0" << unchanged << QString() << QString();
        QTest::newRow("D10 basic")
            << QList<UsbSerialPort>{ usbPort("ttyACM0", 0x1209, 0x0001, "D1099") }
            << true << "ttyACM0" << "115200" << "QL13 Basic" << "_qorbs_device";
        // With vendor 0x303A the product decides: 0x1001 selects the "_m2150" folder, 0x0002 in
        // the next row the plain one. Both use 460800 baud.
        QTest::newRow("M2150") << QList<UsbSerialPort>{ usbPort("ttyACM2", 0x303A, 0x1001) }
                               << true << "ttyACM2" << "460800" << QString() << "_m2150";
        QTest::newRow("plain ESP32") << QList<UsbSerialPort>{ usbPort("ttyACM3", 0x303A, 0x0002) }
                                     << true << "ttyACM3" << "460800" << QString() << QString();
        // The second port alone would be found, as the M2150 row shows. Here product 0x0005 comes
        // first and fits no rule, and the search does not go on to the next port of that vendor.
        QTest::newRow("first Espressif port decides")
            << QList<UsbSerialPort>{ usbPort("ttyACM0", 0x303A, 0x0005), usbPort("ttyACM1", 0x303A, 0x1001) }
            << false << QString() << unchanged << QString() << QString();
    }

    void detectionFollowsTheUsbIdentifiers()
    {
        QFETCH(QList<UsbSerialPort>, ports);
        QFETCH(bool, found);
        QFETCH(QString, port);
        QFETCH(QString, baud);
        QFETCH(QString, interfaceName);
        QFETCH(QString, suffix);

        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        c.setPortLister([ports] { return ports; });
        QSignalSpy states(&c, &Controller::stateChanged);
        QCOMPARE(c.checkSerialPort(), found);
        QCOMPARE(c.portName(), port);
        QCOMPARE(c.portLocation(), port.isEmpty() ? QString() : QStringLiteral("/dev/") + port);
        QCOMPARE(c.baudRate(), baud);
        QCOMPARE(c.qorbsInterfaceName(), interfaceName);
        QCOMPARE(c.firmwarePathSuffix(), suffix);
        QCOMPARE(c.firmwareDirPath(), QUrl::fromLocalFile(firmwareFolder(suffix)));
        QCOMPARE(c.state(), found ? QStringLiteral("connected") : QStringLiteral("none"));
        // One signal per check, also when nothing is found and the state was "none" before.
        // Listeners may therefore hear a state they already know.
        QCOMPARE(states.count(), 1);
    }

    void anotherInstrumentResetsWhatTheFirstSet()
    {
        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        QList<UsbSerialPort> ports{ usbPort("ttyACM0", 0x1209, 0x0001, "D2000000040") };
        // The lister holds a reference, so assigning a new list to ports below acts like swapping
        // the plugged-in instrument.
        c.setPortLister([&ports] { return ports; });
        QVERIFY(c.checkSerialPort());
        // The spies start after the first check, so they count only what the second one changes.
        // The D20 serial ending in 40 set an interface name and a suffix; the plain ESP32 has
        // neither, so both must be taken back with one signal each.
        QSignalSpy interfaceSignals(&c, &Controller::qorbsInterfaceNameChanged);
        QSignalSpy suffixSignals(&c, &Controller::firmwarePathSuffixChanged);
        ports = { usbPort("ttyACM1", 0x303A, 0x0002) };
        QVERIFY(c.checkSerialPort());
        QCOMPARE(interfaceSignals.count(), 1);
        QCOMPARE(suffixSignals.count(), 1);
        QCOMPARE(c.firmwareDirPath(), QUrl::fromLocalFile(firmwareFolder(QString())));
        QCOMPARE(c.baudRate(), QStringLiteral("460800"));
        // clear keeps the detected baud rate for the next run.
        c.clear();
        QCOMPARE(c.baudRate(), QStringLiteral("460800"));
        QCOMPARE(c.state(), QStringLiteral("none"));
    }

    void chosenImageAndPortGiveFirmwareSelected()
    {
        FlashRig rig;
        Controller &c = *rig.controller;
        QSignalSpy fileSignals(&c, &Controller::firmwareFileNameChanged);
        c.setFirmwareFilePath(QUrl());
        QCOMPARE(c.state(), QStringLiteral("none"));
        // The signal comes for an empty URL as well, although no image is chosen and the state
        // stays "none".
        QCOMPARE(fileSignals.count(), 1);
        c.setFirmwareFilePath(QUrl::fromLocalFile(rig.image));
        // Despite its name, the property holds the full local path.
        QCOMPARE(c.firmwareFileName(), rig.image);
        // The image alone is enough for this state; no port has been looked for yet.
        QCOMPARE(c.state(), QStringLiteral("firmwareSelected"));
        // A port found afterwards leaves the choice as it is.
        QVERIFY(c.checkSerialPort());
        QCOMPARE(c.state(), QStringLiteral("firmwareSelected"));
    }

    void aSuccessfulRunWritesTheImageAndEndsFinishedOnce()
    {
        FlashRig rig;
        Controller &c = *rig.controller;
        QSignalSpy states(&c, &Controller::stateChanged);
        QSignalSpy progress(&c, &Controller::progressChanged);
        rig.run(QStringLiteral("success"));
        QCOMPARE(c.state(), QStringLiteral("finished"));
        QCOMPARE(statesOf(states).count(QStringLiteral("finished")), 1);
        QVERIFY(!statesOf(states).contains(QStringLiteral("error")));
        // The value ends at 110, so whatever displays it must not assume 100 as the upper limit.
        QCOMPARE(c.progress(), 110);
        // The port location and baud rate come from detection, the image path stays one argument
        // at the end, and 0x0 is the flash offset it is written to.
        QCOMPARE(rig.toolArgumentsSeen(),
                 QStringList({ "-p", "/dev/ttyACM0", "-b", "460800", "--connect-attempts", "1", "write_flash", "0x0",
                               rig.image }));
        QFile flash(rig.flash);
        QVERIFY(flash.open(QIODevice::ReadOnly));
        QCOMPARE(flash.readAll(), imageBytes(40000));
        // Every progress line shows its own percentage, and progress only grows.
        QVERIFY(c.statusDetails().contains(QStringLiteral("\n50% \n")));
        QVERIFY(c.statusDetails().contains(QStringLiteral("\n100% \n")));
        QVERIFY(!c.statusDetails().contains(QStringLiteral("Writing at")));
        int last = 0;
        for (const QList<QVariant> &value : progress) {
            // A value may repeat or rise, and may fall only to 0, from where it counts up again.
            // So 0, 50, 100, 110 passes, while 50 followed by 40 fails.
            QVERIFY(value.first().toInt() >= last || value.first().toInt() == 0);
            last = value.first().toInt();
        }
    }

    void everyFailedRunEndsInItsState_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("logText");
        // A chip that does not answer has a state of its own, apart from the general "error" of
        // the other rows.
        QTest::newRow("no chip answers") << "noconnect" << "connectionError"
                                         << "A fatal error occurred: Failed to connect to Espressif device";
        QTest::newRow("write fails") << "writefail" << "error" << "ended with code 2";
        QTest::newRow("tool crashes") << "crash" << "error" << "ended unexpectedly";
        // The log reaches "Leaving..." and the run still fails: without the verification, getting
        // to the end of the output is no success.
        QTest::newRow("no verification") << "unverified" << "error" << "Leaving...";
    }

    void everyFailedRunEndsInItsState()
    {
        QFETCH(QString, mode);
        QFETCH(QString, state);
        QFETCH(QString, logText);
        FlashRig rig;
        Controller &c = *rig.controller;
        QSignalSpy states(&c, &Controller::stateChanged);
        rig.run(mode);
        QCOMPARE(c.state(), state);
        // Judged once: one final state signal, however the process ended.
        QTest::qWait(200);
        // Everything after the first "running" must be exactly the expected state. If "running"
        // never came, indexOf gives -1, the whole list is compared and the states from before the
        // start make the test fail.
        QCOMPARE(statesOf(states).mid(statesOf(states).indexOf(QStringLiteral("running")) + 1), QStringList{ state });
        QVERIFY2(c.statusDetails().contains(logText), qPrintable(c.statusDetails()));
    }

    void refusalsComeBeforeTheTool_data()
    {
        // A single "-" means that no image file is created; other content is written to the file
        // as it stands.
        QTest::addColumn<QString>("imageContent");
        QTest::addColumn<bool>("withPort");
        QTest::addColumn<QString>("logText");
        QTest::newRow("empty image") << "" << true << "is empty";
        QTest::newRow("missing image") << "-" << true << "does not exist";
        QTest::newRow("no port") << "image" << false << "";
    }

    void refusalsComeBeforeTheTool()
    {
        QFETCH(QString, imageContent);
        QFETCH(bool, withPort);
        QFETCH(QString, logText);
        FlashRig rig;
        Controller &c = *rig.controller;
        const QString image = rig.dir.filePath(QStringLiteral("other.bin"));
        // The file closes at the end of this block, so its content is on disk before the
        // controller looks at it.
        if (imageContent != QLatin1String("-")) {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(imageContent.toUtf8());
        }
        if (withPort)
            QVERIFY(c.checkSerialPort());
        c.setFirmwareFilePath(QUrl::fromLocalFile(image));
        c.startFirmwareUpdate();
        QCOMPARE(c.state(), QStringLiteral("error"));
        QVERIFY(c.statusDetails().contains(logText));
        QTest::qWait(100);
        // The tool records its arguments when it runs, so the absent file shows that it was not
        // started. The wait before gives a process started by mistake time to write it.
        QVERIFY(!QFile::exists(rig.arguments));
    }

    void aToolThatCannotStartIsAnErrorAtOnce()
    {
        QSettings().setValue(QStringLiteral("FwUpdateEsp32BasedDevicesAppletController/toolPath"),
                             QStringLiteral("/nonexistent/esptool"));
        FlashRig rig;
        Controller &c = *rig.controller;
        QSignalSpy states(&c, &Controller::stateChanged);
        rig.run(QStringLiteral("success"));
        QCOMPARE(c.state(), QStringLiteral("error"));
        QVERIFY(c.statusDetails().contains(QStringLiteral("cannot be started")));
        QTest::qWait(100);
        // The wait lets late process signals arrive; they must not report the same failure a
        // second time.
        QCOMPARE(statesOf(states).count(QStringLiteral("error")), 1);
    }

    void aClearedRunIsNotJudgedLater()
    {
        FlashRig rig;
        Controller &c = *rig.controller;
        // Left alone, this mode would end in "connectionError", which makes a late verdict easy to
        // tell from the "none" that clear sets.
        qputenv("TAMVORIN_FLASHER_MODE", "noconnect");
        QVERIFY(c.checkSerialPort());
        c.setFirmwareFilePath(QUrl::fromLocalFile(rig.image));
        c.startFirmwareUpdate();
        c.clear();
        // The spy is created after clear, so the signals of clear itself are not counted and the
        // expected number is 0.
        QSignalSpy states(&c, &Controller::stateChanged);
        QTest::qWait(1500);
        QCOMPARE(states.count(), 0);
        QCOMPARE(c.state(), QStringLiteral("none"));
    }

    void downloadListNamesAnImageOfTheFolder()
    {
        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        // Set after the controller was built, so the server has to be read when an entry is made.
        // Its trailing slash and the leading one of the path must merge into one.
        QSettings().setValue(QStringLiteral("FirmwareDownload/QorbsModuleServer"), QStringLiteral("http://127.0.0.1:9/"));
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        // Rewrites the same list file for each call and closes it before the controller reads it,
        // as buffered content might otherwise not be there yet.
        auto entryFor = [&](const QByteArray &content) {
            QFile file(list);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(content);
            file.close();
            return c.firmwareListEntry(QUrl::fromLocalFile(list), QStringLiteral("/files/x/"));
        };
        // The line end is dropped. The prefix "01_" stays in the download address but is removed
        // from the local name, giving "m2150_1_2.bin".
        const QVariantMap entry = entryFor("01_m2150_1_2.bin\r\n");
        QVERIFY(entry.value("valid").toBool());
        QCOMPARE(entry.value("localName").toString(), QStringLiteral("m2150_1_2.bin"));
        QCOMPARE(entry.value("imageUrl").toString(), QStringLiteral("http://127.0.0.1:9/files/x/01_m2150_1_2.bin"));
        QCOMPARE(entry.value("localPath").toString(), firmwareFolder(QString()) + QStringLiteral("/m2150_1_2.bin"));
        for (const QByteArray &bad : { QByteArray("../../etc/x.bin"), QByteArray("01_fw.zip"), QByteArray() })
            QVERIFY2(!entryFor(bad).value("valid").toBool(), bad.constData());
        QCOMPARE(c.downloadUrl(QStringLiteral("/files/a.txt")), QUrl(QStringLiteral("http://127.0.0.1:9/files/a.txt")));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(FwUpdateEsp32ControllerTest)
#include "tst_fwupdateesp32controller.moc"
