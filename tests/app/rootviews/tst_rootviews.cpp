#include "QuickWindowDriver.h"
#include "TestEnvironment.h"

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"

#include "core/database/DataBaseController.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using TamvorinApplication::TamvorinLinkViewQml;
using Tamvorin::SelectableDevice;

namespace {

// Every warning of the QML engine about a QML file that reaches the message
// handler while a test runs: errors, binding loops, unknown properties, all
// of which name the file ("qrc:/...qml:12:5: TypeError: ..."). The frame's
// own diagnostics written with console.warn (a failed update check) are no
// faults and pass.
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

bool isQmlMessage(const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    return category.startsWith("qt.qml") || category.startsWith("qt.quick") || message.contains(QLatin1String("qrc:/"))
            || message.contains(QLatin1String(".qml:"));
}

void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && isQmlMessage(context, message))
        qmlWarnings.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

QString currentAppletTitle(QObject *window)
{
    const auto *applet = window->property("currentApplet").value<QObject *>();
    return applet && applet->property("visible").toBool() ? applet->property("title").toString() : QString();
}

// The QML type of an object: its class name without the engine's suffix
// ("SkarvethApplet_QMLTYPE_12" -> "SkarvethApplet"), or of its first QML base
// when the declaration added properties of its own.
QString qmlTypeName(const QMetaObject *meta)
{
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    for (; meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        const QRegularExpressionMatch match = suffix.match(name);
        if (match.hasMatch())
            return name.left(match.capturedStart());
    }
    return QString();
}

bool derivesFrom(const QMetaObject *meta, const QString &typeName)
{
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    for (; meta; meta = meta->superClass()) {
        QString name = QString::fromLatin1(meta->className());
        name.remove(suffix);
        if (name == typeName)
            return true;
    }
    return false;
}

struct ModuleType
{
    QString module;
    QString name;
};

// The public types of the applet modules, read from their qmldir files in
// the resources (":/applets/<kind>/qmldir"): a module or type added later is
// found without a list kept by hand.
QList<ModuleType> appletModuleTypes()
{
    QList<ModuleType> types;
    QDirIterator files(QStringLiteral(":/applets"), { QStringLiteral("qmldir") }, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString module;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() >= 2 && words.first() == QLatin1String("module"))
                module = words.at(1);
            // "<Type> <version> <file>.qml"; internal and singleton types are no applets.
            if (words.size() == 3 && words.at(2).endsWith(QLatin1String(".qml")) && words.at(0).at(0).isUpper())
                types.append({ module, words.at(0) });
        }
    }
    return types;
}

// The QML type names of the measurement and settings applets a root view lists.
QStringList listedApplets(QObject *root)
{
    QStringList names;
    for (const char *list : { "measurementApplets", "settingsApplets" }) {
        QQmlListReference applets(root, list);
        for (qsizetype i = 0; i < applets.count(); ++i)
            names.append(qmlTypeName(applets.at(i)->metaObject()));
    }
    return names;
}

} // namespace

// The program's two root views: the edition's and the library's.
class tst_RootViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void programFontsAreRegisteredBeforeTheWindowIsMade();
    void rootViewLoadsShowsAndOpensTheStartPageWithoutWarnings_data();
    void rootViewLoadsShowsAndOpensTheStartPageWithoutWarnings();
    void connectionsPageIsMadeAfterTheLoadAndShownWhole_data();
    void connectionsPageIsMadeAfterTheLoadAndShownWhole();
    void legalDialogsOpenRightAfterTheFirstFrame_data();
    void legalDialogsOpenRightAfterTheFirstFrame();
    void databaseModelsArePreparedRightAfterTheFirstFrame_data();
    void databaseModelsArePreparedRightAfterTheFirstFrame();
    void everyAppletTypeIsListedInExactlyOneRootView();
    void libraryViewOffersSensorModulesAndTheEditionDoesNot();
    void libraryViewSelectsTheSensorModuleFamily();
    void libraryViewOffersAnAppletWhileItsControllerAcceptsTheInstrumentOrItIsOpen_data();
    void libraryViewOffersAnAppletWhileItsControllerAcceptsTheInstrumentOrItIsOpen();
    void libraryViewStartsAsTheEditionInEitherMode_data();
    void libraryViewStartsAsTheEditionInEitherMode();
    void startupOptionsChooseTheView_data();
    void startupOptionsChooseTheView();
};

void tst_RootViews::initTestCase()
{
    // The program's names: the frame's rules compare the display name.
    TamvorinApplication::setApplicationIdentity();
    // The update check asks a port on this machine that nobody serves.
    QSettings().setValue(QStringLiteral("UpdateCheck/VersionFileUrl"), QStringLiteral("https://127.0.0.1:9/version.txt"));
    previousHandler = qInstallMessageHandler(recordQmlWarnings);
}

void tst_RootViews::init()
{
    qmlWarnings.clear();
    qunsetenv("TAMVORIN_LIBRARY_VIEW");
}

void tst_RootViews::cleanup()
{
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

// Registering a font tells every Qt Quick window that the font database
// changed, and such a window lays out all its texts again before its next
// frame. The program's own fonts are registered before the view makes its
// window. This runs first: the fonts are registered once per process.
void tst_RootViews::programFontsAreRegisteredBeforeTheWindowIsMade()
{
    QList<qsizetype> windowsAtRegistration;
    const QMetaObject::Connection counting =
            connect(qApp, &QGuiApplication::fontDatabaseChanged, this,
                    [&]() { windowsAtRegistration.append(QGuiApplication::topLevelWindows().size()); });
    {
        TamvorinLinkViewQml view(qApp, TamvorinLinkViewQml::RootUrl);
        QVERIFY(qobject_cast<QQuickWindow *>(view.rootObject()));
    }
    disconnect(counting);
    // The icon font and the report font, both while no window existed.
    QCOMPARE(windowsAtRegistration, (QList<qsizetype>{ 0, 0 }));
}

// Both root views, as rows "edition" and "library" of the column rootUrl.
static void addRootViewRows()
{
    QTest::addColumn<QUrl>("rootUrl");
    QTest::newRow("edition") << TamvorinLinkViewQml::RootUrl;
    QTest::newRow("library") << TamvorinLinkViewQml::LibraryRootUrl;
}

void tst_RootViews::rootViewLoadsShowsAndOpensTheStartPageWithoutWarnings_data()
{
    addRootViewRows();
}

void tst_RootViews::rootViewLoadsShowsAndOpensTheStartPageWithoutWarnings()
{
    QFETCH(QUrl, rootUrl);
    TamvorinLinkViewQml view(qApp, rootUrl);
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    QVERIFY(window);
    // No file selector looks up every address the view resolves (the
    // application engine installs its own when it first loads).
    QVERIFY(view.engine()->urlInterceptors().isEmpty());
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), QStringLiteral("Connections"), 10000);
    QQmlListReference starts(window, "startApplets");
    QCOMPARE(starts.count(), 3);
    QVERIFY(!starts.at(0)->property("currentVisible").toBool());
    QVERIFY(starts.at(1)->property("currentVisible").toBool());
    QVERIFY(window->property("applicationDrawer").value<QObject *>());
    QMetaObject::invokeMethod(window, "activateStartPage");
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), QStringLiteral("Applets"), 10000);
    // Past the update check, which starts 2 s after start-up.
    QTest::qWait(2500);
}

void tst_RootViews::connectionsPageIsMadeAfterTheLoadAndShownWhole_data()
{
    addRootViewRows();
}

// The "Connections" page, which the navigation shows a moment after start,
// is still being made when the view has loaded (the window's first frames do
// not wait for it); when it shows, it is whole: every transport has its row
// and the transport choices were read. Coming back to it later makes it at
// once, as every other applet.
void tst_RootViews::connectionsPageIsMadeAfterTheLoadAndShownWhole()
{
    QFETCH(QUrl, rootUrl);
    using TamvorinTest::visibleItems;
    TamvorinLinkViewQml view(qApp, rootUrl);
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    QVERIFY(window);
    QQmlListReference starts(window, "startApplets");
    QObject *connections = starts.at(1);
    QCOMPARE(connections->objectName(), QStringLiteral("connectionApplet"));
    QVERIFY(connections->property("active").toBool());
    QCOMPARE(connections->property("status").toInt(), 2); // Loader.Loading
    QVERIFY(!connections->property("item").value<QObject *>());
    QVERIFY(view.connectionControl()->connectionNames().isEmpty());

    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), QStringLiteral("Connections"), 10000);
    QCOMPARE(connections->property("status").toInt(), 1); // Loader.Ready
    QCOMPARE(window->property("currentApplet").value<QObject *>(), connections->property("item").value<QObject *>());
    const int transports = int(view.connectionControl()->connectionNames().size());
    QVERIFY(transports > 0);
    QTRY_COMPARE(visibleItems(window->contentItem(), QStringLiteral("connectionCheckBox")).size(), transports);
    QCOMPARE(visibleItems(window->contentItem(), QStringLiteral("deviceControlSection")).size(), 1);

    QMetaObject::invokeMethod(window, "activateStartPage");
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), QStringLiteral("Applets"), 10000);
    QVERIFY(!connections->property("active").toBool());
    QSignalSpy made(connections, SIGNAL(loaded()));
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    QTRY_VERIFY_WITH_TIMEOUT(connections->property("active").toBool(), 10000);
    // Made in the same step that switched the loader on.
    QCOMPARE(made.count(), 1);
    QCOMPARE(connections->property("status").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), QStringLiteral("Connections"), 10000);
    QTRY_COMPARE(visibleItems(window->contentItem(), QStringLiteral("connectionCheckBox")).size(), transports);
}

void tst_RootViews::legalDialogsOpenRightAfterTheFirstFrame_data()
{
    QTest::addColumn<QUrl>("rootUrl");
    QTest::addColumn<bool>("databaseUnreadable");
    QTest::addColumn<QStringList>("dialogs");
    const QStringList legal{ QStringLiteral("aboutDialog"), QStringLiteral("privacyDialog") };
    QTest::newRow("edition") << TamvorinLinkViewQml::RootUrl << false << legal;
    QTest::newRow("library") << TamvorinLinkViewQml::LibraryRootUrl << false << legal;
    // The database message still comes after the legal dialogs.
    QTest::newRow("database unreadable") << TamvorinLinkViewQml::RootUrl << true
                                         << (legal + QStringList{ QStringLiteral("Database") });
}

// A profile without an accepted disclaimer: the disclaimer and the privacy
// policy (and a database message) are not in the window's first frame; they
// open right after it, in their order, and the next frame shows each legal
// dialog with its whole text.
void tst_RootViews::legalDialogsOpenRightAfterTheFirstFrame()
{
    QFETCH(QUrl, rootUrl);
    QFETCH(bool, databaseUnreadable);
    QFETCH(QStringList, dialogs);
    QSettings().remove(QStringLiteral("TamvorinLink/disclaimerAccepted"));
    // A folder where the database file belongs can neither be opened nor replaced.
    const QString database = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + QStringLiteral("/db/Tamvorin.db");
    struct RemoveFolder
    {
        QString path;
        ~RemoveFolder()
        {
            if (!path.isEmpty())
                QDir(path).removeRecursively();
        }
    } removeFolder;
    if (databaseUnreadable) {
        QFile::remove(database);
        QVERIFY(QDir().mkpath(database));
        removeFolder.path = database;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be opened")));
    }

    TamvorinLinkViewQml view(qApp, rootUrl);
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    QVERIFY(window);
    QSignalSpy opened(window, SIGNAL(dialogOpened(QVariant)));
    const auto dialogAt = [&](qsizetype i) { return qvariant_cast<QObject *>(opened.at(i).at(0)); };
    const auto legalDialogs = [window]() {
        return window->findChildren<QObject *>(QStringLiteral("aboutDialog")).size()
               + window->findChildren<QObject *>(QStringLiteral("privacyDialog")).size();
    };
    // Frames come on this thread (software renderer): what each legal
    // dialog showed in the first frame after both had opened.
    int frames = 0;
    qsizetype openedAtFirstFrame = -1;
    qsizetype legalDialogsAtFirstFrame = -1;
    QStringList textsShown;
    connect(
            window, &QQuickWindow::frameSwapped, this,
            [&]() {
                if (++frames == 1) {
                    openedAtFirstFrame = opened.size();
                    legalDialogsAtFirstFrame = legalDialogs();
                }
                else if (textsShown.isEmpty() && opened.size() >= 2)
                    textsShown = { dialogAt(0)->property("text").toString(), dialogAt(1)->property("text").toString() };
            },
            Qt::DirectConnection);

    QCOMPARE(legalDialogs(), 0);
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), dialogs.size(), 10000);
    QCOMPARE(openedAtFirstFrame, 0);
    QCOMPARE(legalDialogsAtFirstFrame, 0);
    QStringList names;
    for (qsizetype i = 0; i < opened.size(); ++i) {
        QObject *dialog = dialogAt(i);
        QVERIFY(dialog);
        names << (dialog->objectName().isEmpty() ? dialog->property("title").toString() : dialog->objectName());
    }
    QCOMPARE(names, dialogs);
    QTRY_VERIFY_WITH_TIMEOUT(!textsShown.isEmpty(), 10000);
    QCOMPARE(textsShown.at(0), view.controller()->getDisclaimer());
    QCOMPARE(textsShown.at(1), view.controller()->getPrivacyPolicy());
    QVERIFY(!textsShown.at(1).isEmpty());
}

void tst_RootViews::databaseModelsArePreparedRightAfterTheFirstFrame_data()
{
    addRootViewRows();
}

// The database's object models (customers, locations, ...) are not taken in
// on the way to the window's first frame, which shows none of them; they are
// prepared right after it, once, and the customer list is filled then.
void tst_RootViews::databaseModelsArePreparedRightAfterTheFirstFrame()
{
    QFETCH(QUrl, rootUrl);
    TamvorinLinkViewQml view(qApp, rootUrl);
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    QVERIFY(window);
    QVERIFY(view.controller()->isDatabaseOpen());
    Tamvorin::DataBaseController *database = view.controller()->dataBaseController();
    QSignalSpy prepared(database, &Tamvorin::DataBaseController::prepareApplicationObjectModelsFinished);
    QSignalSpy customers(TamvorinUi::CustomerInputInterface::getInstance(),
                         &TamvorinUi::CustomerInputInterface::customersChanged);
    int frames = 0;
    qsizetype preparedAtFirstFrame = -1;
    connect(
            window, &QQuickWindow::frameSwapped, this,
            [&]() {
                if (++frames == 1)
                    preparedAtFirstFrame = prepared.size();
            },
            Qt::DirectConnection);

    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(prepared.size(), 1, 10000);
    QCOMPARE(preparedAtFirstFrame, 0);
    // The test database holds no records: the customer list is filled all the same.
    QCOMPARE(customers.size(), 1);
    // Later frames prepare nothing again.
    window->update();
    QTRY_VERIFY_WITH_TIMEOUT(frames >= 2, 10000);
    QTest::qWait(100);
    QCOMPARE(prepared.size(), 1);
}

void tst_RootViews::everyAppletTypeIsListedInExactlyOneRootView()
{
    TamvorinLinkViewQml edition(qApp, TamvorinLinkViewQml::RootUrl);
    TamvorinLinkViewQml library(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    QVERIFY(edition.rootObject() && library.rootObject());
    const QStringList inEdition = listedApplets(edition.rootObject());
    const QStringList inLibrary = listedApplets(library.rootObject());
    QVERIFY2(!inEdition.contains(QString()) && !inLibrary.contains(QString()), "every entry is a QML applet type");

    const QList<ModuleType> types = appletModuleTypes();
    QVERIFY2(!types.isEmpty(), "the applet modules are found in the resources");
    int applets = 0;
    for (const ModuleType &type : types) {
        // Applets are the types whose root is an applet loader; pages and
        // parts of an applet live in the same modules.
        QQmlComponent component(library.engine());
        component.setData(QStringLiteral("import %1\n%2 {}\n").arg(type.module, type.name).toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(type.name + QLatin1String(": ") + component.errorString()));
        if (!derivesFrom(object->metaObject(), QStringLiteral("TvAppletLoader")))
            continue;
        ++applets;
        const int listed = int(inEdition.count(type.name)) + int(inLibrary.count(type.name));
        QVERIFY2(listed == 1, qPrintable(QStringLiteral("%1 (%2) is listed %3 times (edition: %4, library: %5)")
                                                 .arg(type.name, type.module)
                                                 .arg(listed)
                                                 .arg(inEdition.count(type.name))
                                                 .arg(inLibrary.count(type.name))));
    }
    QVERIFY(applets >= 1);
    QVERIFY(inEdition.contains(QStringLiteral("SkarvethApplet")));
}

void tst_RootViews::libraryViewOffersSensorModulesAndTheEditionDoesNot()
{
    TamvorinLinkViewQml edition(qApp, TamvorinLinkViewQml::RootUrl);
    TamvorinLinkViewQml library(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    const int module = int(SelectableDevice::DeviceType_QorbsModule);
    QVERIFY(!edition.deviceControl()->selectableDeviceTypes().contains(module));
    const QList<int> families = library.deviceControl()->selectableDeviceTypes();
    for (int family : { module, int(SelectableDevice::DeviceType_QorbsDevice_BT),
                        int(SelectableDevice::DeviceType_Skarveth) })
        QVERIFY2(families.contains(family), qPrintable(QString::number(family)));
}

void tst_RootViews::libraryViewSelectsTheSensorModuleFamily()
{
    TamvorinLinkViewQml library(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    QVERIFY(library.rootObject());
    QCOMPARE(library.controller()->selectedDevice(), SelectableDevice::DeviceType_QorbsModule);
    // Project mode and database use stay the controller's own.
    QCOMPARE(library.controller()->dbUsageMode(), -1);
}

void tst_RootViews::libraryViewOffersAnAppletWhileItsControllerAcceptsTheInstrumentOrItIsOpen_data()
{
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("offered");
    QTest::newRow("no instrument, closed") << false << false << false;
    QTest::newRow("instrument accepted") << true << false << true;
    QTest::newRow("open without instrument") << false << true << true;
    QTest::newRow("open and accepted") << true << true << true;
}

void tst_RootViews::libraryViewOffersAnAppletWhileItsControllerAcceptsTheInstrumentOrItIsOpen()
{
    QFETCH(bool, compatible);
    QFETCH(bool, open);
    QFETCH(bool, offered);
    TamvorinLinkViewQml library(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    QObject *root = library.rootObject();
    QVERIFY(root);
    QQmlComponent component(library.engine());
    component.setData("import TamvorinTypes 1.0\nimport TamvorinUi\n"
                      "TvAppletLoader { title: \"Probe\"; appletController: AppletControllerBase {} }\n",
                      QUrl());
    std::unique_ptr<QObject> loader(component.create());
    QVERIFY2(loader, qPrintable(component.errorString()));
    auto *controller = loader->property("appletController").value<QObject *>();
    QVERIFY(controller);
    controller->setProperty("isCompatible", compatible);
    if (open)
        root->setProperty("currentAppletLoader", QVariant::fromValue(loader.get()));

    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(root, "offered", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, QVariant::fromValue(loader.get()))));
    QCOMPARE(result.toBool(), offered);
    root->setProperty("currentAppletLoader", QVariant::fromValue<QObject *>(nullptr));
}

void tst_RootViews::libraryViewStartsAsTheEditionInEitherMode_data()
{
    QTest::addColumn<bool>("serviceMode");
    QTest::addColumn<QString>("firstApplet");
    QTest::addColumn<bool>("updateCheck");
    QTest::newRow("normal") << false << QStringLiteral("Connections") << true;
    QTest::newRow("service mode") << true << QStringLiteral("Applets") << false;
}

void tst_RootViews::libraryViewStartsAsTheEditionInEitherMode()
{
    QFETCH(bool, serviceMode);
    QFETCH(QString, firstApplet);
    QFETCH(bool, updateCheck);
    // The controller looks for the marker file beside the executable (this
    // test has a folder of its own).
    const QString marker = QCoreApplication::applicationDirPath() + QStringLiteral("/SERVICE.BIN");
    if (serviceMode) {
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    struct RemoveMarker
    {
        QString path;
        ~RemoveMarker() { QFile::remove(path); }
    } removeMarker{ marker };

    TamvorinLinkViewQml library(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    auto *window = qobject_cast<QQuickWindow *>(library.rootObject());
    QVERIFY(window);
    QCOMPARE(library.controller()->serviceMode(), serviceMode);
    auto *check = window->property("updateAvailableCheck").value<QObject *>();
    QVERIFY(check);
    QSignalSpy started(check, SIGNAL(started()));
    library.show();
    QTRY_COMPARE_WITH_TIMEOUT(currentAppletTitle(window), firstApplet, 10000);
    // Outside service mode the update check is asked for 2 s after start-up.
    QTest::qWait(2600);
    QCOMPARE(started.count() > 0, updateCheck);
}

void tst_RootViews::startupOptionsChooseTheView_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("libraryView");
    QTest::addColumn<int>("dbUsageMode"); // -2: unset

    QTest::newRow("default") << QStringList{} << QString() << false << -2;
    QTest::newRow("--library-view") << QStringList{ "--library-view" } << QString() << true << -2;
    QTest::newRow("TAMVORIN_LIBRARY_VIEW=1") << QStringList{} << QStringLiteral("1") << true << -2;
    QTest::newRow("TAMVORIN_LIBRARY_VIEW=0") << QStringList{} << QStringLiteral("0") << false << -2;
    QTest::newRow("project management")
            << QStringList{ "--library-view", "--db-usage-mode", "1" } << QString() << true << 1;
    QTest::newRow("collections") << QStringList{ "--library-view", "--db-usage-mode=0" } << QString() << true << 0;
    QTest::newRow("no database") << QStringList{ "--db-usage-mode", "-1" } << QStringLiteral("1") << true << -1;
    QTest::newRow("ignored in the edition's view")
            << QStringList{ "--db-usage-mode", "1" } << QString() << false << -2;
}

void tst_RootViews::startupOptionsChooseTheView()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(bool, libraryView);
    QFETCH(int, dbUsageMode);
    if (!environment.isEmpty())
        qputenv("TAMVORIN_LIBRARY_VIEW", environment.toUtf8());
    arguments.prepend(QStringLiteral("tamvorin-link"));
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(arguments);
    QCOMPARE(options.libraryView, libraryView);
    QCOMPARE(options.dbUsageMode.value_or(-2), dbUsageMode);
    QVERIFY(!options.quitAfterFirstFrame);
    QVERIFY(!options.demoTransport);
}

TAMVORIN_TEST_WIDGETS_MAIN(tst_RootViews)
#include "tst_rootviews.moc"
