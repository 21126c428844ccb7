/*
 * Checks the controller that unpacks a firmware ZIP with an external tool into a temporary folder
 * and copies the result to the instrument's drive. PackageRig offers a temporary folder as the
 * only drive, and makeZip builds real packages, including ones with paths or links that must be
 * refused. A run needs a detected or chosen drive and a package before startFirmwareUpdate; its
 * result arrives later through the event loop, so the tests wait and then look at the recorded
 * states, the log and the files on the drive. The unpack folder lies beside the test program and
 * is shared, so each rig removes it first.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "tests/support/SystemPython.h"

#include "applets/settings/fwupdatem7250/FwUpdateM7250AppletController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using Controller = FwUpdateM7250AppletController;

namespace {

// Writes a ZIP file with python3's zipfile: entries {name, content} or {name, link}.
bool makeZip(const QString &path, const QJsonArray &entries)
{
    // With "-c" the arguments after the script start at sys.argv[1]. A link entry is marked as
    // made on Unix (create_system 3) with the file mode in the upper 16 bits of external_attr:
    // 0o120777 is a symbolic link with full permissions, and the entry's content is the link
    // target. writestr keeps names such as "../evil.bin" or "/tmp/evil.bin" as given, which the
    // tests of bad packages need.
    static const char script[] =
        "import sys, json, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
        "for e in json.loads(sys.argv[2]):\n"
        "    if 'link' in e:\n"
        "        i = zipfile.ZipInfo(e['name']); i.create_system = 3; i.external_attr = 0o120777 << 16\n"
        "        z.writestr(i, e['link'])\n"
        "    else:\n"
        "        z.writestr(e['name'], e['content'])\n"
        "z.close()\n";
    QProcess python;
    python.start(TamvorinTest::systemPython(),
                 { QStringLiteral("-c"), QLatin1String(script), path,
                   QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)) });
    // False as well when python cannot be started or takes longer than 20 seconds.
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

QJsonObject file(const QString &name, const QString &content)
{
    return QJsonObject{ { "name", name }, { "content", content } };
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                    QDir::Name);
    for (const QFileInfo &info : entries) {
        // A link to a folder is listed like a file and not entered, so the walk cannot leave the
        // folder or run in circles.
        if (info.isDir() && !info.isSymLink()) {
            const QStringList inside = filesBelow(info.absoluteFilePath());
            if (inside.isEmpty())
                files.append(info.fileName()); // an empty folder by its name
            for (const QString &inner : inside)
                files.append(info.fileName() + QLatin1Char('/') + inner);
        } else {
            files.append(info.fileName());
        }
    }
    return files;
}

// The controller with a temporary folder as the only drive.
struct PackageRig : ControllerTestRig<Controller>
{
    QTemporaryDir dir;
    QString drive;
    QString package;
    // Every state the controller has signalled since the rig was built, in order and with repeats.
    QStringList states;

    // The MEMORY folder is what marks the drive as the instrument's. Without it the drive is
    // empty, and detection asks for a confirmation.
    explicit PackageRig(bool instrumentDrive = true)
    {
        drive = dir.filePath(QStringLiteral("drive"));
        QDir().mkpath(drive);
        if (instrumentDrive)
            QDir().mkpath(drive + QStringLiteral("/MEMORY"));
        package = dir.filePath(QStringLiteral("fw.zip"));
        const QString root = drive + QLatin1Char('/');
        // The folder is looked up at each call, so a test unplugs the drive by deleting it. The
        // root ends in a slash, which detection passes on in devicePath.
        controller->storageDetection().setDriveLister([this, root] {
            return QFileInfo(drive).isDir() ? QStringList{ root } : QStringList{};
        });
        QObject::connect(controller.get(), &Controller::stateChanged, controller.get(),
                         [this] { states.append(controller->state()); });
        // The folder is not inside the rig's temporary directory, so files of an earlier test
        // could still be there.
        QDir(controller->unpackFolder()).removeRecursively();
    }

    // Writes the package over an earlier one and selects it, which needs python3 to be there.
    // Tests that want a file which is no ZIP create it themselves and skip this helper.
    void choosePackage(const QJsonArray &entries)
    {
        QVERIFY(makeZip(package, entries));
        controller->setFirmwareFilePath(QUrl::fromLocalFile(package));
    }
    void waitForOutcome()
    {
        QTRY_VERIFY_WITH_TIMEOUT(controller->state() != QLatin1String("running"), 20000);
        // Nothing arrives after the outcome (a run is judged once).
        QTest::qWait(150);
    }
    // Looks from the last "running" on: "connected", "firmwareSelected", "running", "finishedCopy"
    // gives just "finishedCopy". An empty list means that no run began, so comparing with one
    // state also proves that "running" was reached.
    QStringList statesSinceStart() const
    {
        const qsizetype running = states.lastIndexOf(QStringLiteral("running"));
        return running < 0 ? QStringList() : states.mid(running + 1);
    }
};

// The text of FW_INFO.TXT must show up in the log, and the folder inside FIRMWARE makes sure that
// copying goes more than one level deep.
const QJsonArray GoodPackage{ file("FW_INFO.TXT", "DORVANTIX V1 firmware 2.10"), file("FIRMWARE/main.bin", "main"),
                              file("FIRMWARE/lang/de.bin", "de") };

} // namespace

class FwUpdateM7250ControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("FwUpdateM7250AppletController/toolPath"),
                          QStringLiteral(TAMVORIN_UNZIP_WRAPPER));
    }

    void startsEmptyWithItsFolders()
    {
        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        QCOMPARE(c.state(), QStringLiteral("none"));
        QCOMPARE(c.firmwareDirPath(),
                 QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/FwUpdateM7250Tools/firmware"));
        QVERIFY(QFileInfo(c.firmwareDirPath().toLocalFile()).isDir());
        QCOMPARE(c.unpackFolder(), c.firmwareDirPath().toLocalFile() + "/tmp");
        QCOMPARE(c.toolPath(), QStringLiteral(TAMVORIN_UNZIP_WRAPPER));
    }

    void theToolGetsItsNineArguments()
    {
        ControllerTestRig<Controller> rig;
        Controller &c = *rig.controller;
        // The package does not exist; building the arguments must not depend on it.
        c.setFirmwareFilePath(QUrl::fromLocalFile(QStringLiteral("/packages/fw.zip")));
        // The order matters beyond this test: the script of the crashing tool takes the
        // destination folder from its fifth argument.
        QCOMPARE(c.toolArguments(), QStringList({ "unzip", "-source", QDir::toNativeSeparators("/packages/fw.zip"),
                                                  "-destination", QDir::toNativeSeparators(c.unpackFolder()), "-keep",
                                                  "yes", "-force", "yes" }));
    }

    void detectionTakesTheInstrumentsDrive()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        QSignalSpy paths(&c, &Controller::devicePathChanged);
        c.checkDeviceUpdatePath();
        QCOMPARE(c.devicePath(), rig.drive + QLatin1Char('/'));
        QVERIFY(!c.storageConfirmationNeeded());
        QCOMPARE(c.state(), QStringLiteral("connected"));
        // Only a lower bound, as detection may signal the path more than once.
        QVERIFY(paths.count() >= 1);
        // The drive is gone: no storage, back to "none".
        QVERIFY(QDir(rig.drive).removeRecursively());
        c.checkDeviceUpdatePath();
        QCOMPARE(c.devicePath(), QString());
        QCOMPARE(c.state(), QStringLiteral("none"));
    }

    // An empty stick looks like a fresh instrument: firmware lands on it only
    // when the user says so.
    void anEmptyDriveWaitsForTheUsersWord()
    {
        PackageRig rig(false);
        Controller &c = *rig.controller;
        rig.choosePackage(GoodPackage);
        // Only the package file on disk is wanted here. Dropping the choice makes sure that the
        // state "none" below comes from the unconfirmed drive.
        c.clear();
        c.checkDeviceUpdatePath();
        QCOMPARE(c.devicePath(), rig.drive + QLatin1Char('/'));
        QVERIFY(c.storageConfirmationNeeded());
        // The path is already filled in, but an unconfirmed drive does not count as connected.
        QCOMPARE(c.state(), QStringLiteral("none"));
        c.setFirmwareFilePath(QUrl::fromLocalFile(rig.package));
        c.startFirmwareUpdate();
        QCOMPARE(c.state(), QStringLiteral("error"));
        QVERIFY(c.statusDetails().contains(QStringLiteral("not confirmed")));
        // The refusal has to come before anything is written to the stick.
        QCOMPARE(filesBelow(rig.drive), QStringList());

        c.clear();
        c.checkDeviceUpdatePath();
        c.confirmDevicePath();
        QVERIFY(!c.storageConfirmationNeeded());
        QCOMPARE(c.state(), QStringLiteral("connected"));
    }

    void aFolderPickedByHandNeedsNoConfirmation()
    {
        PackageRig rig(false);
        Controller &c = *rig.controller;
        c.setDevicePath(QUrl::fromLocalFile(rig.drive).toString());
        // A path picked by hand is kept as given, without the trailing slash that a detected drive
        // has. The drive is empty here too, yet choosing it counts as the user's word.
        QCOMPARE(c.devicePath(), rig.drive);
        QVERIFY(!c.storageConfirmationNeeded());
        QCOMPARE(c.state(), QStringLiteral("connected"));
        // An address that is no local file clears the path and with it the connection.
        c.setDevicePath(QStringLiteral("http://example.com/x"));
        QCOMPARE(c.devicePath(), QString());
        QCOMPARE(c.state(), QStringLiteral("none"));
    }

    void aPackageReachesTheInstrument()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        // What a failed run left in the unpack folder is not copied along.
        QVERIFY(QDir().mkpath(c.unpackFolder()));
        QFile stale(c.unpackFolder() + QStringLiteral("/STALE.BIN"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        c.checkDeviceUpdatePath();
        rig.choosePackage(GoodPackage);
        QCOMPARE(c.state(), QStringLiteral("firmwareSelected"));
        c.startFirmwareUpdate();
        rig.waitForOutcome();
        // Exactly one state follows "running"; a second verdict after the copy would make the list
        // longer.
        QCOMPARE(rig.statesSinceStart(), QStringList{ QStringLiteral("finishedCopy") });
        // MEMORY was there before and must survive the copy, while STALE.BIN must not appear.
        QCOMPARE(filesBelow(rig.drive), QStringList({ "FIRMWARE/lang/de.bin", "FIRMWARE/main.bin", "FW_INFO.TXT", "MEMORY" }));
        QVERIFY(c.statusDetails().contains(QStringLiteral("Firmware Info:\nDORVANTIX V1 firmware 2.10\n")));
        QVERIFY(c.statusDetails().startsWith(QStringLiteral("Extracting firmware package file to temporary folder...\n")));
        QVERIFY(c.statusDetails().endsWith(QStringLiteral("Copying firmware package files to device storage...\n")));
        // The unpack folder is removed after a successful copy.
        QVERIFY(!QFileInfo::exists(c.unpackFolder()));
    }

    void aPackageWithoutInfoIsCopiedAllTheSame()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        rig.choosePackage({ file("A.BIN", "a") });
        c.startFirmwareUpdate();
        rig.waitForOutcome();
        QCOMPARE(c.state(), QStringLiteral("finishedCopy"));
        // The heading is logged with an empty text below it; a package without the info file is no
        // failure.
        QVERIFY(c.statusDetails().contains(QStringLiteral("Firmware Info:\n\n")));
    }

    void badPackagesEndInError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logText");
        // The expected text is the controller's own constant, so rewording it does not break this
        // row.
        QTest::newRow("no ZIP file") << "broken" << QString::fromLatin1(Controller::FailureText);
        QTest::newRow("entry above the folder") << "dotdot" << "outside the destination";
        QTest::newRow("absolute entry") << "absolute" << "outside the destination";
        QTest::newRow("link entry") << "link" << "holds links";
        QTest::newRow("empty file") << "empty" << "is empty";
        QTest::newRow("missing file") << "missing" << "does not exist";
    }

    void badPackagesEndInError()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logText);
        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        if (kind == QLatin1String("dotdot")) {
            // The harmless first entry shows that one bad entry refuses the whole package:
            // FW_INFO.TXT must not reach the drive either.
            rig.choosePackage({ file("FW_INFO.TXT", "x"), file("../evil.bin", "e") });
        } else if (kind == QLatin1String("absolute")) {
            rig.choosePackage({ file("/tmp/evil.bin", "e") });
        } else if (kind == QLatin1String("link")) {
            // The link has the same name as the folder that the drive already holds.
            rig.choosePackage({ file("FW_INFO.TXT", "x"), QJsonObject{ { "name", "MEMORY" }, { "link", "/etc" } } });
        } else {
            // These kinds are no ZIP files: "broken" holds plain text, "empty" has no bytes, and
            // for "missing" nothing is created at all.
            QFile package(rig.package);
            if (kind != QLatin1String("missing")) {
                QVERIFY(package.open(QIODevice::WriteOnly));
                if (kind == QLatin1String("broken"))
                    package.write("no zip at all");
                package.close();
            }
            c.setFirmwareFilePath(QUrl::fromLocalFile(rig.package));
        }
        c.startFirmwareUpdate();
        rig.waitForOutcome();
        // Even an empty or missing package passes through "running" before the error, as the list
        // would be empty otherwise.
        QCOMPARE(rig.statesSinceStart(), QStringList{ QStringLiteral("error") });
        QVERIFY2(c.statusDetails().contains(logText), qPrintable(c.statusDetails()));
        QCOMPARE(filesBelow(rig.drive), QStringList{ QStringLiteral("MEMORY") });
        // Taken relative to the drive, "../evil.bin" would land here, right beside the drive
        // folder.
        QVERIFY(!QFileInfo::exists(rig.dir.filePath(QStringLiteral("evil.bin"))));
    }

    void aDriveGoneMidRunIsAConnectionError()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        rig.choosePackage(GoodPackage);
        c.startFirmwareUpdate();
        // Unplugged before the tool's end is seen.
        QVERIFY(QDir(rig.drive).removeRecursively());
        rig.waitForOutcome();
        QCOMPARE(rig.statesSinceStart(), QStringList{ QStringLiteral("connectionError") });
    }

    void aDetectionWithoutDriveDuringTheRunIsAConnectionError()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        rig.choosePackage(GoodPackage);
        c.startFirmwareUpdate();
        QVERIFY(QDir(rig.drive).removeRecursively());
        // Detection during the run sets the state to "none" at once, but the tool is still working
        // and its end is judged later.
        c.checkDeviceUpdatePath();
        QCOMPARE(c.state(), QStringLiteral("none"));
        // The tool's end finds no storage.
        QTRY_COMPARE_WITH_TIMEOUT(c.state(), QStringLiteral("connectionError"), 20000);
    }

    void aCrashingToolIsJudgedOnce()
    {
        QTemporaryDir tools;
        const QString crasher = tools.filePath(QStringLiteral("zipjs"));
        QFile script(crasher);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Creates the destination folder, its fifth argument, and then kills itself, so the
        // process ends by a signal and not with an exit code.
        script.write("#!/bin/sh\necho unpacking\nmkdir -p \"$5\"\nkill -9 $$\n");
        script.close();
        // A newly written file is not executable. It is also closed first, because a program still
        // open for writing may be refused at the start.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QSettings().setValue(QStringLiteral("FwUpdateM7250AppletController/toolPath"), crasher);

        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        rig.choosePackage(GoodPackage);
        c.startFirmwareUpdate();
        rig.waitForOutcome();
        QCOMPARE(rig.statesSinceStart(), QStringList{ QStringLiteral("error") });
        QVERIFY(c.statusDetails().contains(QStringLiteral("ended unexpectedly")));
        // What a crashed tool may have unpacked must not be copied.
        QCOMPARE(filesBelow(rig.drive), QStringList{ QStringLiteral("MEMORY") });
    }

    void aToolThatCannotStartIsAnErrorAtOnce()
    {
        QSettings().setValue(QStringLiteral("FwUpdateM7250AppletController/toolPath"), QStringLiteral("/nonexistent/zipjs"));
        PackageRig rig;
        Controller &c = *rig.controller;
        c.checkDeviceUpdatePath();
        rig.choosePackage(GoodPackage);
        c.startFirmwareUpdate();
        rig.waitForOutcome();
        // Unlike a refusal without storage, this error follows a "running" state.
        QCOMPARE(rig.statesSinceStart(), QStringList{ QStringLiteral("error") });
        QVERIFY(c.statusDetails().contains(QStringLiteral("cannot be started")));
    }

    void aStartWithoutStorageOrPackageIsRefused()
    {
        PackageRig rig;
        Controller &c = *rig.controller;
        // Neither drive nor package is known here. After clear the drive is detected and only the
        // package is lacking; clearing in between makes the second "error" a new one.
        c.startFirmwareUpdate();
        QCOMPARE(c.state(), QStringLiteral("error"));
        c.clear();
        c.checkDeviceUpdatePath();
        c.startFirmwareUpdate();
        QCOMPARE(c.state(), QStringLiteral("error"));
    }

    void linksAndOutsideEntriesAreFound()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("unpacked"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QFile plain(folder + QStringLiteral("/sub/a.bin"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The empty result means that nothing was objected to; otherwise it is the full path of
        // the offending entry.
        QCOMPARE(Controller::unsafeEntry(folder), QString());
        // The first argument is the target, the second the link to create. The link sits one level
        // down, so the check must go into subfolders, and it leads to the folder above the
        // unpacked one.
        QVERIFY(QFile::link(dir.path(), folder + QStringLiteral("/sub/up")));
        QCOMPARE(Controller::unsafeEntry(folder), folder + QStringLiteral("/sub/up"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(FwUpdateM7250ControllerTest)
#include "tst_fwupdatem7250controller.moc"
