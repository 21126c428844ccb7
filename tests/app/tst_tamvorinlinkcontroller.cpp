/*
 * Drives the controller through start, use and quit with real settings, a real data folder and a
 * real database file. A typical case stores settings or files first, constructs a controller,
 * calls onUiReady() and then compares properties, signals and what is on disk. The settings are
 * cleared before each test, but the data folder carries over from one test to the next, so cases
 * that need a first start delete it themselves. Messages found at the start are posted, so they
 * show up in a signal spy only after the event loop has run. A second controller in the same test
 * stands for the next program start.
 */
#include "TestEnvironment.h"

#include "app/QmlEngineHolder.h"
#include "app/TamvorinLinkController.h"

#include "libraries/TamvorinUi/application/WindowPlacement.h"

#include "core/database/FileHelper.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/measurement/ContactType.h"
#include "core/settings/Settings.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

using TamvorinApplication::TamvorinLinkController;
using Tamvorin::SelectableDevice;

namespace {
// The controller has to find the value when it starts, so call this before constructing it.
void store(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(QStringLiteral("TamvorinLink/") + key, value);
}

// A fresh QSettings sees values another instance in this process has set, so the controller does
// not have to sync before a test reads them back.
QVariant stored(const QString &key)
{
    return QSettings().value(QStringLiteral("TamvorinLink/") + key);
}

// The size of the whole virtual desktop, which on several screens is larger than the available
// geometry of the primary one.
QSize screenSize()
{
    return QGuiApplication::primaryScreen()->availableVirtualSize();
}

// The window's minimum on the (offscreen) screens of the test.
QSize windowMinimum()
{
    // Every screen counts, not just the primary one.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // The expected minimum comes from the application's own helper, so the tests hold on any
    // screen size. They check that the controller applies this minimum, not the helper's
    // arithmetic.
    return TamvorinUi::fittingMinimumSize(QSize(960, 540), screens);
}
} // namespace

// Qt Test runs the private slots in the order they are declared here, not in the order of their
// definitions. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class tst_TamvorinLinkController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();
    void editionChoicesAreSet();
    void firstStartInstallsTheDatabase();
    void databaseThatCannotBeOpenedIsReported();
    void readOnlyDataFolderIsReportedAtStart();
    void measurementThatCannotBeStoredIsReported();
    void firstStartRestoresDefaultsAndAsksForTheDisclaimer();
    void storedGeometryIsRestored_data();
    void storedGeometryIsRestored();
    void oversizedStoredWindowIsCutToTheScreen();
    void onlyATrueStoredDisclaimerCounts_data();
    void onlyATrueStoredDisclaimerCounts();
    void acceptedDisclaimerAppliesMediaPermissions();
    void acceptingTheDisclaimerIsStored();
    void quitSavesTheGeometry();
    void aboutTextsAreFilledWhenTheUiIsReady();
    void serviceModeEmitsOnlyOnChange();
    void deviceProviderIsHandedToTheSingleton();
    void startInstallsTheReportDataFiles();
    void serviceValuesOfAnotherVersionKeepTheServiceCompany_data();
    void serviceValuesOfAnotherVersionKeepTheServiceCompany();
    void reportDataWriterFillsTheObjectValuesOfTheImport();
    void unreadableFilesAndUnsavedSettingsAreToldOnce();
};

void tst_TamvorinLinkController::init()
{
    // Without this, a disclaimer accepted or a geometry saved by one test would change what the
    // next controller does at its start.
    QSettings().clear();
}

void tst_TamvorinLinkController::editionChoicesAreSet()
{
    TamvorinLinkController c(qApp, nullptr);
    // The comparison covers the order of the list as well as its members.
    QCOMPARE(c.selectableDeviceTypes(),
             (QList<SelectableDevice::SelectableDeviceType>{
                 SelectableDevice::DeviceType_QorbsDevice_BT, SelectableDevice::DeviceType_QorbsDevice_USB,
                 SelectableDevice::DeviceType_Skarveth, SelectableDevice::DeviceType_Unspecified }));
    QCOMPARE(c.selectedDevice(), SelectableDevice::DeviceType_Skarveth);
    QVERIFY(c.isHomeAppletUsed());
    QVERIFY(c.excludedConnectionTypes().isEmpty());
    QCOMPARE(c.serviceMode(), false);
    QCOMPARE(c.adminMode(), false);
    QCOMPARE(c.dbUsageMode(), -1);
    QCOMPARE(c.getApplicationDataPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(c.getApplicationPdfPath(), c.getApplicationDataPath() + QStringLiteral("/reports"));
    QCOMPARE(c.getApplicationImagePath(), c.getApplicationDataPath() + QStringLiteral("/images"));
    // onUiReady() has not been called, so the reports folder must already exist after construction
    // alone.
    QVERIFY(QDir(c.getApplicationPdfPath()).exists());
}

void tst_TamvorinLinkController::firstStartInstallsTheDatabase()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With the folder gone the controller has to install the database; otherwise it could simply
    // open the one left by the test before.
    QDir(dataFolder).removeRecursively();

    TamvorinLinkController c(qApp, nullptr);
    const QString file = dataFolder + QStringLiteral("/db/Tamvorin.db");
    QVERIFY(c.isDatabaseOpen());
    QVERIFY(c.dataBaseController()->isOpen());
    // Both sides are made absolute, so a different spelling of the same path does not fail the
    // test.
    QCOMPARE(QFileInfo(c.dataBaseController()->databaseFilePath()).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    // The shipped database, not an empty file: its tables are there.
    QCOMPARE(c.dataBaseController()->countEntries(QStringLiteral("customers")), 0);
    QCOMPARE(c.dataBaseController()->countEntries(QStringLiteral("measurements")), 0);
    // The spy is attached after the constructor has returned, so the signal must come later. A
    // preparation that finished inside the constructor would let the wait run out after 10
    // seconds.
    QSignalSpy prepared(c.dataBaseController(), &Tamvorin::DataBaseController::prepareApplicationObjectModelsFinished);
    QVERIFY(prepared.count() == 1 || prepared.wait(10000));

    QSignalSpy messages(&c, &TamvorinLinkController::showMessage);
    c.onUiReady();
    // Messages are posted, so a count of zero would prove nothing before the pending events have
    // been handled.
    QCoreApplication::processEvents();
    QCOMPARE(messages.count(), 0);
}

void tst_TamvorinLinkController::databaseThatCannotBeOpenedIsReported()
{
    // A folder where the database file belongs can neither be opened nor replaced.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/db/Tamvorin.db");
    // An earlier test may have left the real database here, and mkpath fails when a plain file
    // already has that name.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    // Registered before the controller exists because the warning may come from its constructor.
    // It is also a check: the test fails if no warning matches.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be opened")));
    {
        // The inner scope destroys the controller before the blocking folder is removed.
        TamvorinLinkController c(qApp, nullptr);
        QVERIFY(!c.isDatabaseOpen());
        QSignalSpy messages(&c, &TamvorinLinkController::showMessage);
        c.onUiReady();
        QCOMPARE(messages.count(), 0); // posted, so that it opens over the shown window
        // Runs the event loop until the posted message arrives, for at most 5 seconds.
        QVERIFY(messages.wait(5000));
        QCOMPARE(messages.count(), 1);
        const QList<QVariant> message = messages.first();
        QCOMPARE(message.at(0).toString(), QStringLiteral("Database"));
        QCOMPARE(message.at(1).toString(), QStringLiteral("The database could not be opened."));
        QVERIFY(!message.at(2).toString().isEmpty());
        // The detail text has to begin with the path of the file, so the user can tell which one
        // is meant.
        QVERIFY(message.at(3).toString().startsWith(file));
        QCOMPARE(message.at(4).toBool(), true);
    }
    // Frees the path again, so that a later start can put a database file there.
    QVERIFY(QDir(file).removeRecursively());
}

// A read-only data folder was only noticed at the first save.
void tst_TamvorinLinkController::readOnlyDataFolderIsReportedAtStart()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(dataFolder).removeRecursively();
    // The folder has to exist to serve as a mount point.
    QVERIFY(QDir().mkpath(dataFolder));
    QProcess mount;
    // Permission bits would not stop a test run as root, but a file system mounted read-only
    // refuses writes from every user.
    mount.start(QStringLiteral("mount"), { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=64k,ro"), QStringLiteral("tmpfs"), dataFolder });
    // Covers a mount program that is missing or hangs, one that crashes and one that reports an
    // error. QSKIP leaves the function here, before the guard below exists, so nothing is
    // unmounted that was never mounted.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("A read-only file system of its own needs the right to mount one.");
    // The guard also runs when a failed check returns early, so later tests get a writable folder
    // back. The -l option detaches the mount even while files on it are still open.
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), dataFolder });
    });
    {
        // Destroyed at the end of the inner scope, before the guard unmounts the folder.
        TamvorinLinkController c(qApp, nullptr);
        QSignalSpy messages(&c, &TamvorinLinkController::showMessage);
        c.onUiReady();
        QVERIFY(messages.wait(5000));
        // The database file belongs below this same folder, yet a single message is expected for
        // the one cause.
        QCOMPARE(messages.count(), 1);
        const QList<QVariant> message = messages.first();
        QCOMPARE(message.at(0).toString(), QStringLiteral("Data folder"));
        QCOMPARE(message.at(1).toString(), QStringLiteral("The data folder of the program cannot be written."));
        QVERIFY(message.at(3).toString().startsWith(dataFolder));
    }
}

void tst_TamvorinLinkController::firstStartRestoresDefaultsAndAsksForTheDisclaimer()
{
    TamvorinLinkController c(qApp, nullptr);
    // One list for both signals records their sequence, which two separate spies could not show.
    QList<QByteArray> order;
    connect(&c, &TamvorinLinkController::showDisclaimer, this, [&] { order << "disclaimer"; });
    connect(&c, &TamvorinLinkController::showPrivacyPolicy, this, [&] { order << "privacy"; });
    QSignalSpy permissions(&c, &TamvorinLinkController::requestNewMediaPermissions);
    QSignalSpy widths(&c, &TamvorinLinkController::widthChanged);

    c.onUiReady();
    // The default of 640 x 480 is below the window's minimum: the window
    // opens at its minimum, which fits the screen.
    QCOMPARE(c.minimumWindowSize(), windowMinimum());
    QCOMPARE(QSize(c.width(), c.height()), windowMinimum());
    QVERIFY(c.width() <= screenSize().width() && c.height() <= screenSize().height());
    QCOMPARE(c.posX(), 200);
    QCOMPARE(c.posY(), 200);
    // One change means the final width is set directly. Setting 640 first and then raising it to
    // the minimum would count as two.
    QCOMPARE(widths.count(), 1);
    QVERIFY(!c.getDisclaimerAccepted());
    QCOMPARE(order, (QList<QByteArray>{ "disclaimer", "privacy" }));
    // Media permissions are not requested while the disclaimer is still open.
    QCOMPARE(permissions.count(), 0);
}

void tst_TamvorinLinkController::storedGeometryIsRestored_data()
{
    // The desktop size that was saved together with the position. The restore compares it with the
    // present one to judge whether the position still makes sense.
    QTest::addColumn<QSize>("availableSize");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("expected");
    const QSize screen = screenSize();
    QTest::newRow("same screen: exact position") << screen << QPoint(40, 30) << QPoint(40, 30);
    // A desktop that has grown since still contains the old position, so it is kept.
    QTest::newRow("narrower screen then: exact position") << QSize(screen.width() - 100, 300) << QPoint(10, 20)
                                                         << QPoint(10, 20);
    // The desktop was 1920 wider when x = 2500 was saved, as with a second monitor that is now
    // gone. The position is dropped for the default of 200, 200 instead of being moved to the
    // nearest edge.
    QTest::newRow("wider screen then: default place")
        << QSize(screen.width() + 1920, screen.height()) << QPoint(2500, 100) << QPoint(200, 200);
    // The top 40 pixels must stay reachable: on a desktop 800 high, y = 5000 becomes 760.
    QTest::newRow("below the screen: pulled up") << screen << QPoint(50, 5000)
                                                 << QPoint(50, screen.height() - 40);
    // 120 pixels of the window must stay visible at its right edge: with a minimum width of 960, x
    // = -3000 becomes -840, and the window ends at x = 120.
    QTest::newRow("left of the screen: pulled in") << screen << QPoint(-3000, 50)
                                                   << QPoint(-windowMinimum().width() + 120, 50);
}

void tst_TamvorinLinkController::storedGeometryIsRestored()
{
    // Name and type must match a column of the _data function exactly, or the fetch aborts the
    // test.
    QFETCH(QSize, availableSize);
    QFETCH(QPoint, position);
    QFETCH(QPoint, expected);
    // Stored below the window's minimum: restored at the minimum.
    store(QStringLiteral("size"), QSize(500, 400));
    store(QStringLiteral("availableSize"), availableSize);
    store(QStringLiteral("position"), position);

    TamvorinLinkController c(qApp, nullptr);
    c.onUiReady();
    QCOMPARE(QSize(c.width(), c.height()), windowMinimum());
    QCOMPARE(QPoint(c.posX(), c.posY()), expected);
}

void tst_TamvorinLinkController::oversizedStoredWindowIsCutToTheScreen()
{
    store(QStringLiteral("size"), QSize(800, 99999999));
    // The present desktop size is stored so that the position counts as valid and only the size
    // needs correcting.
    store(QStringLiteral("availableSize"), screenSize());
    store(QStringLiteral("position"), QPoint(10, 10));
    {
        TamvorinLinkController c(qApp, nullptr);
        c.onUiReady();
        QCOMPARE(c.width(), qMin(800, screenSize().width()));
        QCOMPARE(c.height(), QGuiApplication::primaryScreen()->availableGeometry().height());
        // Whole on the screen: its lower part lay below it.
        QCOMPARE(c.posY(), QGuiApplication::primaryScreen()->availableGeometry().top());
        // Called by hand because the application itself does not quit here; this is the call that
        // writes the geometry.
        c.onAboutToQuit();
    }
    // The cut size is what is stored again.
    QCOMPARE(stored(QStringLiteral("size")).toSize().height(),
             QGuiApplication::primaryScreen()->availableGeometry().height());
}

void tst_TamvorinLinkController::onlyATrueStoredDisclaimerCounts_data()
{
    // Stored as a variant so that rows can hold a bool, a text or a number, as a settings file
    // might.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("true") << QVariant(true) << true;
    // Settings kept in a text format come back as strings, so the text form must count as
    // acceptance too.
    QTest::newRow("text true") << QVariant(QStringLiteral("true")) << true;
    QTest::newRow("false") << QVariant(false) << false;
    // QVariant::toBool() alone would turn this text, the "yes" below and the number 7 into true.
    // These rows make sure such values do not pass as consent.
    QTest::newRow("maybe") << QVariant(QStringLiteral("maybe")) << false;
    QTest::newRow("yes") << QVariant(QStringLiteral("yes")) << false;
    QTest::newRow("number") << QVariant(7) << false;
    QTest::newRow("empty text") << QVariant(QString()) << false;
}

void tst_TamvorinLinkController::onlyATrueStoredDisclaimerCounts()
{
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    store(QStringLiteral("disclaimerAccepted"), value);
    TamvorinLinkController c(qApp, nullptr);
    QSignalSpy disclaimer(&c, &TamvorinLinkController::showDisclaimer);
    c.onUiReady();
    QCOMPARE(c.getDisclaimerAccepted(), accepted);
    QCOMPARE(disclaimer.count(), accepted ? 0 : 1);
}

void tst_TamvorinLinkController::acceptedDisclaimerAppliesMediaPermissions()
{
    store(QStringLiteral("disclaimerAccepted"), true);
    // Stands for a choice made in an earlier run and waiting to be applied at this start.
    store(QStringLiteral("mediaPermissions"), 3);
    TamvorinLinkController c(qApp, nullptr);
    QSignalSpy disclaimer(&c, &TamvorinLinkController::showDisclaimer);
    QSignalSpy permissions(&c, &TamvorinLinkController::requestNewMediaPermissions);
    c.onUiReady();
    QVERIFY(c.getDisclaimerAccepted());
    QCOMPARE(disclaimer.count(), 0);
    QCOMPARE(permissions.count(), 1);
    QCOMPARE(permissions.first().first().toBool(), false);
    QCOMPARE(c.permissions().state(), 3);
    // The stored value is used up once applied, while the running controller keeps 3. A removed
    // key would read as 0 here as well.
    QCOMPARE(stored(QStringLiteral("mediaPermissions")).toInt(), 0);
}

void tst_TamvorinLinkController::acceptingTheDisclaimerIsStored()
{
    {
        // The scope ends this controller before the next one starts, so the acceptance can only
        // travel through the settings.
        TamvorinLinkController c(qApp, nullptr);
        c.onUiReady();
        QSignalSpy permissions(&c, &TamvorinLinkController::requestNewMediaPermissions);
        c.onDisclaimerAccepted();
        QVERIFY(c.getDisclaimerAccepted());
        // Stored at once: onAboutToQuit() has not been called, so a program that ends abruptly
        // still remembers the consent.
        QCOMPARE(stored(QStringLiteral("disclaimerAccepted")).toBool(), true);
        QCOMPARE(permissions.count(), 0); // applied at the next start
    }
    TamvorinLinkController next(qApp, nullptr);
    QSignalSpy disclaimer(&next, &TamvorinLinkController::showDisclaimer);
    next.onUiReady();
    QCOMPARE(disclaimer.count(), 0);
}

void tst_TamvorinLinkController::quitSavesTheGeometry()
{
    // A size that fits the (offscreen) screen: a larger one is cut to it on restore.
    const QSize size(qMin(qMax(780, windowMinimum().width()), screenSize().width()),
                     qMin(qMax(560, windowMinimum().height()), screenSize().height()));
    TamvorinLinkController c(qApp, nullptr);
    c.onUiReady();
    c.setWidth(size.width());
    c.setHeight(size.height());
    // Slightly off the left edge on purpose: enough of the window stays visible, so the restore
    // must keep the value and not pull it to 0.
    c.setPosX(-20);
    c.setPosY(35);
    c.onAboutToQuit();
    QCOMPARE(stored(QStringLiteral("size")).toSize(), size);
    QCOMPARE(stored(QStringLiteral("position")).toPoint(), QPoint(-20, 35));
    // Saved along with the position because the next start needs it to decide whether that
    // position can be trusted.
    QCOMPARE(stored(QStringLiteral("availableSize")).toSize(), screenSize());

    TamvorinLinkController next(qApp, nullptr);
    next.onUiReady();
    QCOMPARE(QSize(next.width(), next.height()), size);
    QCOMPARE(QPoint(next.posX(), next.posY()), QPoint(-20, 35));
}

void tst_TamvorinLinkController::aboutTextsAreFilledWhenTheUiIsReady()
{
    TamvorinLinkController c(qApp, nullptr);
    // Both spies are attached before onUiReady(), as that call is what fills and announces the
    // texts.
    QSignalSpy acknowledgements(&c, &TamvorinLinkController::acknowledgementsChanged);
    QSignalSpy privacy(&c, &TamvorinLinkController::privacyPolicyChanged);
    c.onUiReady();
    QCOMPARE(c.appTitle(), QStringLiteral("Tamvorin link"));
    QVERIFY(!c.getDescription().isEmpty());
    QVERIFY(c.getCopyright().contains(QStringLiteral("Quelvaris GmbH")));
    QCOMPARE(acknowledgements.count(), 1);
    QCOMPARE(acknowledgements.first().first().toString(), c.getAcknowledgements());
    QCOMPARE(privacy.count(), 1);
    QVERIFY(c.getDisclaimer().startsWith(QStringLiteral("Tamvorin link")));
}

void tst_TamvorinLinkController::serviceModeEmitsOnlyOnChange()
{
    TamvorinLinkController c(qApp, nullptr);
    QSignalSpy spy(&c, &TamvorinLinkController::serviceModeChanged);
    // Set once through the property system, as QML does, and once through the setter with the same
    // value; the second call must stay silent.
    c.setProperty("serviceMode", true);
    c.setServiceMode(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(c.serviceMode());
}

void tst_TamvorinLinkController::measurementThatCannotBeStoredIsReported()
{
    TamvorinLinkController c(qApp, nullptr);
    // The database has to be open, so that the failure below can only come from the missing image.
    QVERIFY(c.isDatabaseOpen());
    QSignalSpy messages(&c, &TamvorinLinkController::showMessage);
    // A chart image that is gone stops the save before the row is written.
    const QString missing = QDir::tempPath() + QStringLiteral("/no-such-folder/chart.png");
    // Two parallel lists, the chart titles and the image paths.
    const QVariantList graphs{ QStringList{ QStringLiteral("Chart") }, QStringList{ missing } };
    const QStringList values{ QStringLiteral("Abgasmessung"), QStringLiteral("12.01.25 10:15"), QString(), QString(),
                              QStringLiteral(" ") };
    // The measurement goes in through the shared instance, not through the controller, so this
    // also checks that the controller listens to it.
    QVERIFY(!TamvorinUi::MeasurementDataController::getInstance()->appendMeasurementToList(values, graphs));
    // No waiting here: unlike the messages of the start, this one arrives while the call is still
    // running.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Database"));
    QVERIFY2(messages.first().at(1).toString().contains(missing), qPrintable(messages.first().at(1).toString()));
    QCOMPARE(messages.first().at(4).toBool(), true);
    // Zero also relies on the earlier tests leaving no measurement in the shared data folder.
    QCOMPARE(c.dataBaseController()->countEntries(QStringLiteral("measurements")), 0);
}

void tst_TamvorinLinkController::deviceProviderIsHandedToTheSingleton()
{
    TamvorinLinkController c(qApp, nullptr);
    // Compares pointers: the singleton must hold the very object of this controller, not an equal
    // one.
    QCOMPARE(Tamvorin::DeviceProviderSingleton::instance()->deviceProvider(), c.deviceProvider());
}

namespace {
// A file that cannot be opened yields a marker text, which sets it apart from an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check in here marks the test as failed but returns only from this helper, so the
// calling test carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Builds a report data file with just three parameters, so a test can tell whether the others were
// filled in from the shipped file. The texts go in unescaped and must not contain XML special
// characters.
QByteArray serviceValues(const char *version, const char *company, const char *city)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE NCReport-Data>\n<NCReportData><parameters>"
                      "<d type=\"string\" id=\"FILE_VERSION\">")
           + version + "</d><d type=\"string\" id=\"TEST_COMPANY_FIELD\">" + company
           + "</d><d type=\"string\" id=\"TEST_CITY_FIELD\">" + city + "</d></parameters></NCReportData>\n";
}

// Parts of ids, matched anywhere in the id and not only at its start. TEST_CITY_FIELD keeps its
// text through "TEST_", while an id such as BOILER_TYPE_FIELD matches nothing and is cleared.
const char *const KeptByClearing[] = { "HEADER_", "CONTACT_", "TEST_", "FILE_VERSION", "ENABLE_TABLE_LAYOUT" };

// Id and text of every parameter of a report data file, in file order.
QList<QPair<QString, QString>> parametersOf(const QByteArray &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QList<QPair<QString, QString>> parameters;
    // Text that does not parse gives null nodes here and so an empty list, not a crash.
    const QDomNodeList nodes = document.documentElement().firstChildElement(QStringLiteral("parameters")).childNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        // Comments and other nodes that are not elements turn into a null element and are skipped.
        const QDomElement element = nodes.at(i).toElement();
        if (!element.isNull())
            parameters.append({ element.attribute(QStringLiteral("id")), element.text() });
    }
    return parameters;
}

// Joins the text of everything below the element; attributes are not part of the comparison.
QString dataSourcesOf(const QByteArray &xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement().firstChildElement(QStringLiteral("datasources")).text();
}
} // namespace

void tst_TamvorinLinkController::startInstallsTheReportDataFiles()
{
    // Files left by earlier tests would hide whether this start installs them.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    TamvorinLinkController c(qApp, nullptr);
    Tamvorin::ReportXmlDataController *reportData = c.reportXmlDataController();
    QVERIFY(reportData);
    // Each pair holds the installed path and the resource it comes from. The template must stay
    // first, because the checks below treat it differently from the other two.
    const QList<QPair<QString, QString>> files{
        { Tamvorin::FileHelper::templatesPath() + "/TamvorinReportDataTemplate.xml",
          ":/core/reporting/templates/TamvorinReportDataTemplate.xml" },
        { Tamvorin::FileHelper::databasePath() + "/ServiceValues.xml", ":/core/database/db/ServiceValues.xml" },
        { Tamvorin::FileHelper::databasePath() + "/ObjectValues.xml", ":/core/database/db/ObjectValues.xml" },
    };
    // The remembered-values files as shipped.
    for (const auto &file : files.mid(1))
        QCOMPARE(fileBytes(file.first), fileBytes(file.second));
    // The data template as shipped, then cleared by the service company's
    // set-up: captions, contact labels, the service company, the version and
    // the table layout keep their text, every other parameter is empty.
    const QList<QPair<QString, QString>> shipped = parametersOf(fileBytes(files.at(0).second));
    // The expected result is worked out from the shipped file by the same keep-or-clear rule, in
    // file order, so a lost, added or moved parameter fails the comparison too.
    QList<QPair<QString, QString>> cleared;
    for (const auto &parameter : shipped) {
        const bool kept = std::any_of(std::begin(KeptByClearing), std::end(KeptByClearing),
                                      [&](const char *part) { return parameter.first.contains(QLatin1String(part)); });
        cleared.append({ parameter.first, kept ? parameter.second : QString() });
    }
    QVERIFY(cleared != shipped); // the shipped result colour is among the cleared values
    QCOMPARE(parametersOf(fileBytes(files.at(0).first)), cleared);
    QCOMPARE(dataSourcesOf(fileBytes(files.at(0).first)), dataSourcesOf(fileBytes(files.at(0).second)));
    // These three versions are written out here and have to be raised together with the shipped
    // files.
    QCOMPARE(reportData->readFileVersion(files.at(0).first), QStringLiteral("1.50"));
    QCOMPARE(reportData->readFileVersion(files.at(1).first), QStringLiteral("1.02"));
    QCOMPARE(reportData->readFileVersion(files.at(2).first), QStringLiteral("1.00"));
    QCOMPARE(Tamvorin::ReportXmlDataController::defaultDataTemplatePath(), files.at(0).first);
}

// A "ServiceValues.xml" of another version is replaced by the shipped one;
// the service company moves along, taken from the report data template when
// that names one.
void tst_TamvorinLinkController::serviceValuesOfAnotherVersionKeepTheServiceCompany_data()
{
    // Empty when the data template names no company, in which case the previous file has to supply
    // it.
    QTest::addColumn<QString>("templateCompany");
    QTest::addColumn<QString>("company");
    QTest::newRow("from the previous file") << QString() << "Meyer Service";
    QTest::newRow("from the data template") << "Template Service" << "Template Service";
}

void tst_TamvorinLinkController::serviceValuesOfAnotherVersionKeepTheServiceCompany()
{
    QFETCH(QString, templateCompany);
    QFETCH(QString, company);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    {
        // A first start installs the complete set of files, which the test then changes as an
        // older program might have left them.
        TamvorinLinkController first(qApp, nullptr);
        Q_UNUSED(first)
    }
    const QString file = Tamvorin::FileHelper::databasePath() + QStringLiteral("/ServiceValues.xml");
    const QString dataTemplate = Tamvorin::FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml");
    // Version 1.01 differs from the shipped 1.02, which is what triggers the replacement.
    writeBytes(file, serviceValues("1.01", "Meyer Service", "Dresden"));
    Tamvorin::ReportXmlDataController reportData;
    // The template gets the city Leipzig in both rows. With no company beside it that city must
    // not be used, so the contact moves as a whole and is never mixed from two sources.
    reportData.setParameterValues({ "TEST_COMPANY_FIELD", "TEST_CITY_FIELD" }, { templateCompany, "Leipzig" },
                                  dataTemplate);

    TamvorinLinkController c(qApp, nullptr);
    QCOMPARE(reportData.readFileVersion(file), QStringLiteral("1.02"));
    // The contact is handed over as a raw pointer that the caller has to delete. The variable
    // hides the stored() helper within this function.
    std::unique_ptr<Tamvorin::ContactType> stored(reportData.readServiceContact(file));
    QCOMPARE(stored->contactName(), company);
    QCOMPARE(stored->city(), templateCompany.isEmpty() ? QStringLiteral("Dresden") : QStringLiteral("Leipzig"));
    // All parameters of the shipped file are there.
    QCOMPARE(reportData.readParameterValues(file, { "FILE_VERSION", "TEST_IDNUMTV_FIELD", "MEASLOC_CITY_FIELD" }).size(), 3);
    // A readable file of another version is replaced without leaving a copy beside it.
    QVERIFY(QDir(Tamvorin::FileHelper::databasePath()).entryList({ QStringLiteral("ServiceValues.xml.*") }).isEmpty());

    // The same version next time: the file stays as it is.
    const QByteArray installed = fileBytes(file);
    TamvorinLinkController again(qApp, nullptr);
    // Compared byte by byte, so even rewriting the file with equal values in another layout would
    // be noticed.
    QCOMPARE(fileBytes(file), installed);
}

void tst_TamvorinLinkController::reportDataWriterFillsTheObjectValuesOfTheImport()
{
    TamvorinLinkController c(qApp, nullptr);
    const QString objectValues = Tamvorin::FileHelper::databasePath() + QStringLiteral("/ObjectValues.xml");
    // The database import writes through the interface it was handed.
    Tamvorin::ReportParameterWriter *writer = c.reportXmlDataController();
    // Two ids but only one value: the id without a value must end up empty, which the read below
    // shows as an empty second entry.
    writer->setParameterValues({ "BOILER_TYPE_FIELD", "CUST_CITY_FIELD" }, { "Gas boiler" }, 99, objectValues);
    QCOMPARE(c.reportXmlDataController()->readParameterValues(objectValues, { "BOILER_TYPE_FIELD", "CUST_CITY_FIELD" }),
             (QStringList{ "Gas boiler", "" }));
}

TAMVORIN_TEST_GUI_MAIN(tst_TamvorinLinkController)
// A damaged "ServiceValues.xml" kept aside at the start and settings that
// could not be written reach the window's message dialog, each once.
void tst_TamvorinLinkController::unreadableFilesAndUnsavedSettingsAreToldOnce()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    {
        // Installs the files, so that the damaged one below replaces a complete installation.
        TamvorinLinkController first(qApp, nullptr);
        Q_UNUSED(first)
    }
    // Called for its effect only: damaged files noted by earlier starts must not join the message
    // expected below.
    Tamvorin::FileHelper::takeKeptDamagedFiles();
    const QString file = Tamvorin::FileHelper::databasePath() + QStringLiteral("/ServiceValues.xml");
    // Breaks off inside the version element, so the XML is not well formed and no version can be
    // read from it.
    writeBytes(file, "<NCReportData><parameters><d id=\"FILE_VERSION\">1.0");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read; it is kept as")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read as report data")));
    TamvorinLinkController c(qApp, nullptr);
    QSignalSpy messages(&c, &TamvorinLinkController::showMessage);
    c.onUiReady();
    QVERIFY(messages.wait(5000));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Files"));
    // The end of the kept file's name varies, so it is looked up by pattern; exactly one copy may
    // exist.
    const QStringList kept = QDir(Tamvorin::FileHelper::databasePath())
                                 .entryList({ QStringLiteral("ServiceValues.xml.damaged-*") }, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(messages.first().at(3).toString().contains(kept.first()));

    // Puts the once-only notice back to its initial state, so a failure reported earlier in this
    // process cannot swallow the one below.
    Tamvorin::SettingsNotice::resetForTest();
    // Emitted by hand, which spares the test from making the real settings file unwritable.
    emit Tamvorin::SettingsNotice::instance()->writeFailed(QStringLiteral("/settings.conf"));
    QVERIFY(messages.wait(5000));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Settings"));
    QCOMPARE(messages.last().at(1).toString(), QStringLiteral("The settings could not be saved."));
    emit Tamvorin::SettingsNotice::instance()->writeFailed(QStringLiteral("/settings.conf"));
    // The absence of a message can only be checked after the event loop has had time to deliver
    // one.
    QTest::qWait(50);
    QCOMPARE(messages.count(), 2);
}

#include "tst_tamvorinlinkcontroller.moc"
