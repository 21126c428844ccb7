/*
 * Exercises the application controller through its public calls and its Qt properties: start
 * values, change signals, access codes, text files, the lifetime of its providers and the share
 * service. The test functions build their own controller on the stack, so no controller state
 * passes from one to the next; what they do share is the temporary directory and the application's
 * settings. Signals are recorded by a QSignalSpy created before the call under test. Objects the
 * controller releases are destroyed late, so the lifetime tests deliver the pending deletions
 * themselves before they look.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/application/ApplicationController.h"

#include "libraries/TamvorinUi/controller/ShareUtils.h"

#include "core/connection/ConnectionProvider.h"
#include "core/device/Device.h" // DeviceDataProvider.h needs the full Device
#include "core/device/DeviceDataProvider.h"
#include "core/device/DeviceProvider.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using TamvorinUi::ApplicationController;
using Tamvorin::SelectableDevice;

class tst_ApplicationController : public QObject
{
    Q_OBJECT

private slots:
    void freshControllerHasDocumentedDefaults();
    // Qt Test pairs this slot with the one of the same name without "_data": the table is filled
    // first, then the test runs once for each row.
    void settersEmitOnlyOnChange_data();
    void settersEmitOnlyOnChange();
    void selectedDeviceEmitsTheNewDevice();
    void aboutTextsEmitTheirNewText();
    void accessCodesSwitchExtendedMode_data();
    void accessCodesSwitchExtendedMode();
    void accessCodeSequenceChangesTheModeType();
    void wrongCodeSwitchesOffMarkerAdminMode();
    void legalTextsAreReadFromTheResources();
    void fileReadsOfMissingFilesAreEmpty();
    void appVersionFileIsSplitAtCrLf();
    void sameExcludedListKeepsTheProvider();
    void otherExcludedListReplacesTheProviderLater();
    void desktopPlatformAnswers();
    void memoryWarningWithoutEngineDoesNothing();
    void providersAreReleasedWithTheController();
    void appletControllersReachItThroughTheirInterface();
    void shareServiceIsTheProgramsShareUtility();

private:
    // Shared by the file tests and deleted with the test object. File names in it must stay
    // distinct: one test relies on "missing.txt" never being created, another writes
    // "version.txt".
    QTemporaryDir m_dir;
};

void tst_ApplicationController::freshControllerHasDocumentedDefaults()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QCOMPARE(c.dbUsageMode(), -1);
    QCOMPARE(c.adminMode(), false);
    QCOMPARE(c.adminModeType(), 0);
    QCOMPARE(c.selectedDevice(), SelectableDevice::DeviceType_None);
    QCOMPARE(c.maximumTempMeasurements(), 10);
    // Read again by name through the meta-object, the way QML reads it, so getter and property
    // cannot drift apart.
    QCOMPARE(c.property("maximumTempMeasurements").toInt(), 10);
    QCOMPARE(c.deviceInfo(), QStringLiteral("standard"));
    QCOMPARE(c.areDbControlsVisible(), false);
    QCOMPARE(c.getDbControlsVisible(), false);
    QCOMPARE(c.getDisclaimerAccepted(), false);
    QCOMPARE(c.isHomeAppletUsed(), false);
    QCOMPARE(c.visible(), false);
    QCOMPARE(c.appTitle(), QString());
    QCOMPARE(c.getDescription(), QString());
    QCOMPARE(c.getApplicationDataPath(), QString());
    QCOMPARE(c.getApplicationPdfPath(), QString());
    // List comparison includes the order, so rearranging the offered device types fails here as
    // well as adding or dropping one.
    QCOMPARE(c.selectableDeviceTypes(),
             (QList<SelectableDevice::SelectableDeviceType>{
                 SelectableDevice::DeviceType_QorbsModule, SelectableDevice::DeviceType_QorbsDevice_BT,
                 SelectableDevice::DeviceType_QorbsDevice_USB, SelectableDevice::DeviceType_Skarveth,
                 SelectableDevice::DeviceType_Unspecified }));
    QVERIFY(c.connectionProvider());
    QVERIFY(c.deviceProvider());
    QVERIFY(c.deviceDataProvider());
    // The data provider must work on the controller's own device provider, not on a second
    // instance.
    QCOMPARE(c.deviceDataProvider()->deviceProvider(), c.deviceProvider());
    QVERIFY(c.excludedConnectionTypes().isEmpty());
    QCOMPARE(c.getSupport(), ApplicationController::supportAddress());
    QCOMPARE(c.getSupportMail(), ApplicationController::supportMailAddress());
}

// Each value has to differ from what a fresh controller holds, since an equal value emits nothing
// and the expected count of one would fail. For example dbUsageMode starts at -1 and is set to 1,
// adminModeType starts at 0 and is set to 1.
void tst_ApplicationController::settersEmitOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("visible") << QByteArray("visible") << QVariant(true);
    QTest::newRow("width") << QByteArray("width") << QVariant(640);
    QTest::newRow("height") << QByteArray("height") << QVariant(480);
    // A negative position is a valid value and must come back unchanged.
    QTest::newRow("posX") << QByteArray("posX") << QVariant(-20);
    QTest::newRow("posY") << QByteArray("posY") << QVariant(200);
    QTest::newRow("isHomeAppletUsed") << QByteArray("isHomeAppletUsed") << QVariant(true);
    QTest::newRow("adminMode") << QByteArray("adminMode") << QVariant(true);
    QTest::newRow("adminModeType") << QByteArray("adminModeType") << QVariant(1);
    QTest::newRow("dbUsageMode") << QByteArray("dbUsageMode") << QVariant(1);
    QTest::newRow("appTitle") << QByteArray("appTitle") << QVariant(QStringLiteral("Tamvorin link"));
    QTest::newRow("description") << QByteArray("description") << QVariant(QStringLiteral("About"));
    QTest::newRow("copyright") << QByteArray("copyright") << QVariant(QStringLiteral("(c)"));
}

void tst_ApplicationController::settersEmitOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    // A name the class does not declare gives index -1 and an invalid property, which has no
    // notify signal. A misspelt row therefore stops at the next check instead of watching nothing.
    const QMetaProperty meta = c.metaObject()->property(c.metaObject()->indexOfProperty(property));
    QVERIFY(meta.hasNotifySignal());
    QSignalSpy spy(&c, meta.notifySignal());

    // setProperty() returns true only for a declared property that accepts the value. Both calls
    // must succeed, but the second brings no change, so the spy still counts one emission.
    QVERIFY(c.setProperty(property, value));
    QVERIFY(c.setProperty(property, value));
    QCOMPARE(spy.count(), 1);
    // Some notify signals carry no argument, and first() on an empty list is not allowed. Where
    // there is an argument, it must be the new value.
    if (!spy.first().isEmpty())
        QCOMPARE(spy.first().first(), value);
    QCOMPARE(c.property(property), value);
}

void tst_ApplicationController::selectedDeviceEmitsTheNewDevice()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QSignalSpy spy(&c, &ApplicationController::selectedDeviceChanged);
    c.setSelectedDevice(SelectableDevice::DeviceType_Skarveth);
    c.setSelectedDevice(SelectableDevice::DeviceType_Skarveth);
    QCOMPARE(spy.count(), 1);
    // The outer first() is the first recorded emission, the inner one its first argument, held as
    // a QVariant.
    QCOMPARE(spy.first().first().value<SelectableDevice::SelectableDeviceType>(), SelectableDevice::DeviceType_Skarveth);
}

void tst_ApplicationController::aboutTextsEmitTheirNewText()
{
    // The legal-text setters store their argument and announce it, although
    // reading the property reads the resources.
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QSignalSpy disclaimer(&c, &ApplicationController::disclaimerChanged);
    // The stored text of a fresh controller differs from the resource text, so the first call
    // counts as a change; the second passes the same text and stays silent.
    c.setDisclaimer(c.getDisclaimer());
    c.setDisclaimer(c.getDisclaimer());
    QCOMPARE(disclaimer.count(), 1);
    QCOMPARE(disclaimer.first().first().toString(), c.getDisclaimer());

    QSignalSpy support(&c, &ApplicationController::supportChanged);
    c.setSupport(QStringLiteral("elsewhere"));
    QCOMPARE(support.count(), 1);
    // The signal was sent, yet the getter still answers with the fixed address and ignores the
    // stored text.
    QCOMPARE(c.getSupport(), ApplicationController::supportAddress());
}

// The rejected rows pin down that a code must match as a whole and in exact case: a changed first
// letter, an added blank, a shortened code and an empty text all fail. Among the accepted codes
// only the raw-value log one leads to mode type 1.
void tst_ApplicationController::accessCodesSwitchExtendedMode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("adminModeType");
    QTest::newRow("first code") << QStringLiteral("Kelbma4207") << true << 0;
    QTest::newRow("second code") << QStringLiteral("plovo") << true << 0;
    QTest::newRow("raw-value log code") << QStringLiteral("kemvusaript") << true << 1;
    QTest::newRow("upper-case first letter") << QStringLiteral("Plovo") << false << 0;
    QTest::newRow("lower-case first letter") << QStringLiteral("kelbma4207") << false << 0;
    QTest::newRow("trailing blank") << QStringLiteral("plovo ") << false << 0;
    QTest::newRow("prefix only") << QStringLiteral("plov") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void tst_ApplicationController::accessCodesSwitchExtendedMode()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    QFETCH(int, adminModeType);
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    c.setAdminModeType(adminModeType == 1 ? 0 : 1); // so that a result of 0 or 1 is a real change
    QSignalSpy adminSpy(&c, &ApplicationController::adminModeChanged);
    QCOMPARE(c.checkExtendedModePassword(code), accepted);
    QCOMPARE(c.adminMode(), accepted);
    // Rejected rows start from type 1 and expect 0, so a refused code also resets the type.
    QCOMPARE(c.adminModeType(), adminModeType);
    // A fresh controller is not in admin mode, so a refused code changes nothing there and sends
    // no signal.
    QCOMPARE(adminSpy.count(), accepted ? 1 : 0);
}

// Codes can follow one another without leaving admin mode in between. The type goes from 0 to 1
// with the first code and back to 0 with the second, which makes two signals; a refused code then
// ends the mode.
void tst_ApplicationController::accessCodeSequenceChangesTheModeType()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QSignalSpy typeSpy(&c, &ApplicationController::adminModeTypeChanged);
    QVERIFY(c.checkExtendedModePassword(QStringLiteral("kemvusaript")));
    QCOMPARE(c.adminModeType(), 1);
    QVERIFY(c.checkExtendedModePassword(QStringLiteral("plovo")));
    QVERIFY(c.adminMode());
    QCOMPARE(c.adminModeType(), 0);
    QCOMPARE(typeSpy.count(), 2);
    QVERIFY(!c.checkExtendedModePassword(QStringLiteral("Plovo")));
    QVERIFY(!c.adminMode());
}

// Admin mode that was set directly, without a code, is also ended by a refused one, here an empty
// text. This time the mode really changes, so exactly one signal with false is expected.
void tst_ApplicationController::wrongCodeSwitchesOffMarkerAdminMode()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    c.setAdminMode(true); // as from "ADMIN.BIN"
    QSignalSpy adminSpy(&c, &ApplicationController::adminModeChanged);
    QVERIFY(!c.checkExtendedModePassword(QString()));
    QVERIFY(!c.adminMode());
    QCOMPARE(adminSpy.count(), 1);
    QCOMPARE(adminSpy.first().first().toBool(), false);
}

void tst_ApplicationController::legalTextsAreReadFromTheResources()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    // The tests run in the C locale, whose texts are the English ones.
    QVERIFY(c.getDisclaimer().startsWith(QStringLiteral("Tamvorin link is a companion program")));
    QVERIFY(c.getPrivacyPolicy().contains(QStringLiteral("Privacy policy of Tamvorin link")));
    QVERIFY(c.getImprint().contains(QStringLiteral("Germany")));
    QVERIFY(c.getAcknowledgements().contains(QStringLiteral("Qt 6")));
    // The property must deliver the same resource text as the getter.
    QCOMPARE(c.property("disclaimer").toString(), c.getDisclaimer());
}

void tst_ApplicationController::fileReadsOfMissingFilesAreEmpty()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    const QString missing = m_dir.filePath(QStringLiteral("missing.txt"));
    QCOMPARE(c.readStringFromFile(missing), QString());
    // Splitting an empty text still gives one empty part, so the result is a list with one empty
    // entry, not an empty list. Callers can take the first entry even when the file is missing.
    QCOMPARE(c.readAppVersionFromFile(missing), QStringList{ QString() });
}

void tst_ApplicationController::appVersionFileIsSplitAtCrLf()
{
    const QString path = m_dir.filePath(QStringLiteral("version.txt"));
    QFile file(path);
    // Opened without the Text flag, so the line ends reach the disk exactly as written on every
    // platform.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Tamvorin link 2.5.0.1\r\nTamvorin_link_2.5.0.1.exe\r\n\r\nlast\nline");
    // Closing flushes the buffered bytes; the controller opens the file separately and could
    // otherwise find it empty.
    file.close();
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    // Only CR LF separates entries. The two in a row keep an empty third entry, and the lone LF
    // stays inside the last one, giving four entries in all.
    QCOMPARE(c.readAppVersionFromFile(path),
             (QStringList{ QStringLiteral("Tamvorin link 2.5.0.1"), QStringLiteral("Tamvorin_link_2.5.0.1.exe"),
                           QString(), QStringLiteral("last\nline") }));
    // The plain read returns the whole content with its CR LF pairs untouched.
    QCOMPARE(c.readStringFromFile(path), QString::fromUtf8(QByteArray("Tamvorin link 2.5.0.1\r\nTamvorin_link_2.5.0.1.exe\r\n\r\nlast\nline")));
}

void tst_ApplicationController::sameExcludedListKeepsTheProvider()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    Tamvorin::ConnectionProvider *before = c.connectionProvider();
    // A fresh controller excludes nothing, so an empty list is no change and the provider must
    // remain the same object, keeping pointers held elsewhere valid.
    c.setExcludedConnectionTypes({});
    QCOMPARE(c.connectionProvider(), before);
}

void tst_ApplicationController::otherExcludedListReplacesTheProviderLater()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    // A QPointer turns null when its object is destroyed, which lets the test observe the moment
    // of release.
    QPointer<Tamvorin::ConnectionProvider> before = c.connectionProvider();
    c.setExcludedConnectionTypes({ Tamvorin::ConnectionType_Demo });
    // The old provider is still alive here, so the new one cannot have reused its address and the
    // comparison is meaningful.
    QVERIFY(c.connectionProvider() != before.data());
    QVERIFY(before); // released only when the event loop runs
    for (Tamvorin::Connection *connection : c.connectionProvider()->connections())
        QVERIFY(connection->connectionType() != Tamvorin::ConnectionType_Demo);
    // No event loop runs inside a test function, so the pending deletions are delivered by hand; a
    // null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!before);
}

void tst_ApplicationController::desktopPlatformAnswers()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QCOMPARE(c.getAndroidVersion(), 100);
    c.openAppSettings();
    QCOMPARE(c.permissions().permissionState(), 0);
    QSignalSpy spy(&c, &ApplicationController::requestNewMediaPermissions);
    // The signal is sent during the call itself, so the spy can be read right after it.
    c.applyMediaPermissions();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), false);
    QCOMPARE(c.getStandardPicturesPath(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void tst_ApplicationController::memoryWarningWithoutEngineDoesNothing()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QVERIFY(!c.qmlEngine());
    // Passes when the call returns: with no QML engine set, the handler must not try to use one.
    c.onMemoryWarning();
}

void tst_ApplicationController::providersAreReleasedWithTheController()
{
    QPointer<Tamvorin::ConnectionProvider> connections;
    QPointer<Tamvorin::DeviceProvider> devices;
    QPointer<Tamvorin::DeviceDataProvider> header;
    {
        // The inner scope ends the controller's life while the three guarded pointers outlive it.
        ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
        connections = c.connectionProvider();
        devices = c.deviceProvider();
        header = c.deviceDataProvider();
    }
    // The providers survive the controller's destructor and go only with the deferred deletions
    // below. This check also proves that the pointers were set, without which the null checks at
    // the end would mean nothing.
    QVERIFY(connections && devices && header);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!connections);
    QVERIFY(!devices);
    QVERIFY(!header);
}

void tst_ApplicationController::appletControllersReachItThroughTheirInterface()
{
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QObject *object = &c;
    // Casting from a plain QObject makes this a run-time lookup, which succeeds only if the
    // controller's class declares the interface to Qt's meta-object system; inheriting from it is
    // not enough.
    auto *application = qobject_cast<TamvorinUi::ApplicationControllerInterface *>(object);
    QVERIFY(application);
    c.checkExtendedModePassword(QStringLiteral("kemvusaript"));
    QVERIFY(application->adminMode());
    QCOMPARE(application->adminModeType(), TamvorinUi::ApplicationControllerInterface::RawValueLogAdminModeType);
    // A report needs the applet controller that asks for it; without one
    // nothing is written and the caller learns why.
    QVERIFY(!application->createPdfReport(QVariant(), QStringLiteral("Title"), QStringLiteral("report.pdf"), true,
                                          true, false));
    QVERIFY(!application->lastPdfReportError().isEmpty());
}

void tst_ApplicationController::shareServiceIsTheProgramsShareUtility()
{
    // The remembered folder of the save dialog is read with the controller.
    QSettings().setValue(QStringLiteral("Share/lastPath"), QStringLiteral("/remembered/folder"));
    // The setting has to be written before this line, because a later change would not reach a
    // controller that already exists.
    ApplicationController c(qApp, nullptr, QStringLiteral("Tamvorin_link"));
    QVERIFY(c.shareUtils());
    // The cast brings both sides to the same pointer type, so that one object is compared by one
    // address.
    QCOMPARE(c.fileShareService(), static_cast<TamvorinUi::FileShareService *>(c.shareUtils()));
    QCOMPARE(c.shareUtils()->getLastPath(), QStringLiteral("/remembered/folder"));
    c.prepareApplicationData(false);
    // Preparing the application data must leave the share service in place.
    QCOMPARE(c.fileShareService(), static_cast<TamvorinUi::FileShareService *>(c.shareUtils()));
    // Removing the group name drops every key below it, so the remembered folder does not stay in
    // the settings.
    QSettings().remove(QStringLiteral("Share"));
}

// The class with Q_OBJECT is defined in this .cpp file, so its generated meta-object code has to
// be included below, after the class.
TAMVORIN_TEST_GUI_MAIN(tst_ApplicationController)
#include "tst_applicationcontroller.moc"
