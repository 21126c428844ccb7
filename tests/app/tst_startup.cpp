/*
 * Runs the program's start-up in one test process and checks what each stage leaves behind. Tests
 * of compilation set up a bare QQmlEngine through QmlEngineHolder, while the others build a
 * TamvorinLinkViewQml, either on a small probe file whose root object records what it saw while
 * loading, or on the real root views. Results are read back as QML properties, context properties
 * or the list of shared libraries mapped into the process. Loaded libraries, registered types and
 * the data interfaces are shared by the whole process, so what one test leaves behind is seen by
 * the next and the order of the tests matters.
 */
#include "TestEnvironment.h"
#include "ProgramWindowDriver.h"

#include "app/QmlEngineHolder.h"
#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/airquality/AirQualitySensorState.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"
#include "core/measurement/MeasurementType.h"

#include <QFile>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>

#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/connection/StatusViewQml.h"
#include "libraries/TamvorinUi/controller/AppletControllerServices.h"
#include "libraries/TamvorinUi/project/CustomerInputInterface.h"
#include "libraries/TamvorinUi/project/LocationInputInterface.h"
#include "libraries/TamvorinUi/project/MeasurementDataController.h"
#include "libraries/TamvorinUi/project/MeasurementDataModel.h"
#include "libraries/TamvorinUi/project/MeasurementInputInterface.h"
#include "libraries/TamvorinUi/project/ProjectManagementInterface.h"
#include "libraries/TamvorinUi/project/ServiceCompanyInputInterface.h"
#include <QQuickWindow>
#include <QTimer>

#include <link.h>

#include <memory>

using TamvorinApplication::TamvorinLinkViewQml;
using Tamvorin::SelectableDevice;

namespace {
// Tests that give the view this root file read the values it stored while loading, such as
// appPathAtLoad, from the properties of its root object.
const QUrl ProbeUrl(QStringLiteral("qrc:/tst_startup/ContextProbe.qml"));

// Gives an empty string while no applet is current, so QTRY_COMPARE can poll it during start-up
// without a null access.
QString currentAppletTitle(QObject *window)
{
    const auto *applet = window->property("currentApplet").value<QObject *>();
    return applet ? applet->property("title").toString() : QString();
}

// An unset name comes back as an invalid QVariant, which is what the isValid() checks below rely
// on.
QVariant contextProperty(TamvorinLinkViewQml &view, const char *name)
{
    return view.engine()->rootContext()->contextProperty(QString::fromLatin1(name));
}

// Whether the process has loaded a shared library whose file name begins so.
bool libraryLoaded(const char *fileNamePrefix)
{
    // Carries the input and the result through the void pointer of dl_iterate_phdr: its callback
    // is a plain function pointer, so the lambda cannot capture anything.
    struct Search
    {
        QByteArray prefix;
        bool found = false;
    } search { fileNamePrefix };
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            const QByteArray path(info->dlpi_name);
            // Compares the file name alone: "/usr/lib/libZXing.so.3" is cut to "libZXing.so.3",
            // which begins with "libZXing.so". Without a slash lastIndexOf gives -1, so mid(0)
            // keeps the whole name.
            if (!path.mid(path.lastIndexOf('/') + 1).startsWith(search->prefix))
                return 0;
            search->found = true;
            // A value other than zero ends the walk, as one match is enough.
            return 1;
        },
        &search);
    return search.found;
}

// The shared libraries the process has loaded from below `folder`.
QStringList librariesLoadedBelow(const QString &folder)
{
    // The folder has to exist, because canonicalPath() is empty otherwise and the prefix would
    // shrink to "/", which matches every absolute path. The slash at the end keeps a neighbour
    // such as "/qt/qml-extra" from counting as part of "/qt/qml".
    struct Search
    {
        QString folder;
        QStringList found;
    } search { QDir(folder).canonicalPath() + QLatin1Char('/'), {} };
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            // Symbolic links are resolved on both sides, here and in the folder, so one file
            // reached by two paths still compares equal. An entry with an empty name gives an
            // empty path and is not matched.
            const QString path = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).canonicalFilePath();
            if (path.startsWith(search->folder))
                search->found.append(path);
            // Zero lets the walk go on, since all matches are wanted and not just the first.
            return 0;
        },
        &search);
    // The loader reports libraries in the order they were loaded; sorting makes the list
    // comparable with another sorted list.
    search.found.sort();
    return search.found;
}

// What the barcode scanner brings: Qt Multimedia (with its audio chain),
// zxing-cpp and the scanner's own library.
const char *const ScannerLibraries[] = { "libQt6Multimedia.so", "libZXing.so", "libtamvorin_ui_barcode.so" };
} // namespace

// Qt Test runs the private slots in the order they are declared here, and a slot ending in _data
// fills the table for the slot of the same name. Moving a slot can break the tests that count on
// what is, or is not yet, loaded in the process.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    // First: no QML plugin is loaded yet.
    void qmlPluginsLoadedEarlyAreThoseTheRootViewsLoad();
    void qmlPluginFilesFollowTheEngineSearch_data();
    void qmlPluginFilesFollowTheEngineSearch();
    // The types it checks are registered process-wide by every view.
    void rootViewsCompileWithTheTypesAlone_data();
    void rootViewsCompileWithTheTypesAlone();
    void connectionsPageCompilesAfterTheRootView_data();
    void connectionsPageCompilesAfterTheRootView();
    void contextPropertiesExistBeforeTheRootLoads();
    void registeredTypesAreCreatable();
    void everyRegisteredTypeIsCreatable_data();
    void everyRegisteredTypeIsCreatable();
    void chartItemComesWithItsModule();
    void gasSensorStatesAreReadByName();
    void waterQualityStatesAreReadByName();
    void metaTypeNamesResolve_data();
    void metaTypeNamesResolve();
    void inputFormsLoadWithTheProgramTypes_data();
    void inputFormsLoadWithTheProgramTypes();
    void enumerationSignalReachesQml();
    void geometryIsRestoredBeforeShow();
    void missingRootFileEndsTheEventLoopWithMinusOne();
    void realRootViewOpensTheEditionWindow();
    void liveDataAppletIsTheFirstMeasurementApplet();
    void remoteControlAndConsoleFollowTheModes_data();
    void remoteControlAndConsoleFollowTheModes();
    void realRootViewStartsOnTheConnectionsAndOffersTheStartPage();
    void qrCodeScannerLoadsOnFirstUse_data();
    void qrCodeScannerLoadsOnFirstUse();
};

// The program loads Qt's QML plugins on a thread of its own before the root
// view compiles: the files it names are exactly those the engine loads for
// the two root views and their "Connections" page (compiled after the root
// view), by the same paths.
void tst_Startup::qmlPluginsLoadedEarlyAreThoseTheRootViewsLoad()
{
    const QString qmlImportsPath = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    // A plugin left from an earlier test would be counted at the end as one this engine had
    // loaded, so the test insists on a process without any.
    QVERIFY(librariesLoadedBelow(qmlImportsPath).isEmpty());
    QStringList early = TamvorinApplication::qmlPluginFilesToLoad(qmlImportsPath);
    // The list is brought into the same canonical, sorted form as the result of
    // librariesLoadedBelow(). A named file that does not exist turns into an empty string here and
    // makes the last comparison fail.
    for (QString &file : early)
        file = QFileInfo(file).canonicalFilePath();
    early.sort();
    // Two empty lists would compare equal at the end without having shown anything.
    QVERIFY(!early.isEmpty());

    QQmlEngine engine;
    // Has to come before the first component: the documents need the types and the import path
    // that this call gives to the engine.
    TamvorinApplication::QmlEngineHolder::instance()->registerTypes(&engine);
    for (const QUrl &url : {TamvorinLinkViewQml::RootUrl, TamvorinLinkViewQml::LibraryRootUrl,
                            QUrl(QStringLiteral("qrc:/TamvorinUi/Components/StartApplets/ConnectionAppletContent.qml"))}) {
        // Compiling is enough to load the plugins a document imports, so no object is created. The
        // work goes on while QTRY_VERIFY2 runs the event loop, and the plugins stay loaded when
        // the component is destroyed at the end of the turn.
        QQmlComponent component(&engine, url, QQmlComponent::Asynchronous);
        QTRY_VERIFY2(!component.isLoading(), qPrintable(url.toString()));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }
    // An exact match in both directions: a plugin named needlessly fails the test as much as one
    // that was left out. Libraries outside Qt's import folder are not counted.
    QCOMPARE(librariesLoadedBelow(qmlImportsPath), early);
}

void tst_Startup::qmlPluginFilesFollowTheEngineSearch_data()
{
    // Plugin files to create, relative to the folder that stands in for Qt's import path;
    // "expected" uses the same form.
    QTest::addColumn<QStringList>("installed");
    // Modules held by the first and the second of the folders searched first.
    QTest::addColumn<QStringList>("inFirstFolder");
    QTest::addColumn<QStringList>("inSecondFolder");
    QTest::addColumn<QStringList>("expected");
    // One module at the top and one nested below another name, so that the path of a module with a
    // dot in its name is covered too.
    const QStringList all{"A/libaplugin.so", "B/C/libcplugin.so"};
    QTest::newRow("installed") << all << QStringList() << QStringList() << all;
    // A file that is not on disk is dropped from the result instead of being handed on as a path
    // that cannot be loaded.
    QTest::newRow("one not installed") << QStringList{"B/C/libcplugin.so"} << QStringList() << QStringList()
                                       << QStringList{"B/C/libcplugin.so"};
    // The first folder holds B/C/qmldir, so the engine would take B/C from there. Qt's plugin for
    // it must not be loaded, which leaves A alone.
    QTest::newRow("module in the first folder") << all << QStringList{"B/C"} << QStringList()
                                                << QStringList{"A/libaplugin.so"};
    // The same rule for the later of the two folders, this time with A taken out and B/C left.
    QTest::newRow("module in the second folder") << all << QStringList() << QStringList{"A"}
                                                 << QStringList{"B/C/libcplugin.so"};
    // The qmldir of another module on the way to the module does not count.
    QTest::newRow("parent folder only") << all << QStringList() << QStringList{"B"} << all;
}

// The engine takes a module from the first import path that holds it: the
// environment's paths and the program's folder come before Qt's modules.
void tst_Startup::qmlPluginFilesFollowTheEngineSearch()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, inFirstFolder);
    QFETCH(QStringList, inSecondFolder);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Three separate folders below one temporary folder, which is removed with its content when
    // the test ends.
    const QString qmlImportsPath = folder.filePath(QStringLiteral("qml"));
    const QStringList searchedFirst{folder.filePath(QStringLiteral("first")), folder.filePath(QStringLiteral("second"))};
    // The parent folders must be made first, because open() does not create them. The file stays
    // empty: its being there is all that the search needs in this test.
    const auto createFile = [](const QString &path) {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
    };
    for (const QString &file : installed)
        QVERIFY(createFile(qmlImportsPath + QLatin1Char('/') + file));
    // A qmldir file marks a folder as a module. For "B/C" this writes first/B/C/qmldir.
    for (const QString &module : inFirstFolder)
        QVERIFY(createFile(searchedFirst[0] + QLatin1Char('/') + module + QStringLiteral("/qmldir")));
    // In the "parent folder only" row this writes second/B/qmldir, while module B/C would need
    // second/B/C/qmldir, so Qt's plugin is still expected.
    for (const QString &module : inSecondFolder)
        QVERIFY(createFile(searchedFirst[1] + QLatin1Char('/') + module + QStringLiteral("/qmldir")));
    // The folders and the table of modules are passed in, so the result depends on neither the
    // environment nor the Qt installation of the machine.
    const QStringList files = TamvorinApplication::qmlPluginFilesToLoad(
            qmlImportsPath, searchedFirst, {{"A", "libaplugin.so"}, {"B/C", "libcplugin.so"}});
    QStringList expectedFiles;
    for (const QString &file : expected)
        expectedFiles.append(qmlImportsPath + QLatin1Char('/') + file);
    // Compares the order as well: the files are expected in the order of the module table.
    QCOMPARE(files, expectedFiles);
}

// Looks at each stage twice: the probe's properties tell what QML saw while the root was loading,
// and contextProperty() tells what the engine holds afterwards. A property set too late would show
// up in the first and not in the second.
void tst_Startup::contextPropertiesExistBeforeTheRootLoads()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QObject *root = view.rootObject();
    QVERIFY(root);
    QVERIFY(root->property("controllerSeen").toBool());
    QVERIFY(root->property("skarvethSelected").toBool());
    QCOMPARE(root->property("serviceModeAtLoad").toBool(), false);
    // Compared as a QVariant, because a property that is not there would be invalid and so differ
    // from false, whereas toBool() would turn it into false.
    QCOMPARE(root->property("internalFeatures"), QVariant(false));
    QCOMPARE(root->property("appPathAtLoad").toString(), Tamvorin::FileHelper::appDataPath());
    // Rules out that the comparison above holds just because both paths are empty.
    QVERIFY(!Tamvorin::FileHelper::appDataPath().isEmpty());
    // The address names the QR-code item of the module TamvorinUi.Media, and
    // the file is there.
    const QString qrCodeItemFile = root->property("qrCodeItemFileAtLoad").toString();
    QCOMPARE(qrCodeItemFile, QStringLiteral("qrc:/TamvorinUi/Media/media/QrCodeItemScodes.qml"));
    // QFile does not take a qrc address. The path part "/TamvorinUi/..." with a colon in front is
    // the form under which Qt opens resources.
    QVERIFY(QFile::exists(QUrl(qrCodeItemFile).path().prepend(QLatin1Char(':'))));
    QVERIFY(root->property("dbActionsSeen").toBool());

    QCOMPARE(contextProperty(view, "ApplicationController").value<QObject *>(), view.controller());
    // isValid() shows that a name is set but not to what; the objects behind the names are
    // compared further down.
    for (const char *name : { "ApplicationController", "enableInternalFeatures", "appPath", "qrCodeItemFile",
                              "dbActionsInterface", "ConnectionController", "DeviceController",
                              "StatusViewController", "serviceInterface", "customerInterface", "locationInterface",
                              "measurementInterface", "measurementDataController", "projectInterface" })
        QVERIFY2(contextProperty(view, name).isValid(), name);
    // The data interfaces are the program's own, kept by C++, and read from QML at load.
    const QList<QPair<const char *, QObject *>> interfaces{
        { "serviceInterface", TamvorinUi::ServiceCompanyInputInterface::getInstance() },
        { "customerInterface", TamvorinUi::CustomerInputInterface::getInstance() },
        { "locationInterface", TamvorinUi::LocationInputInterface::getInstance() },
        { "measurementInterface", TamvorinUi::MeasurementInputInterface::getInstance() },
        { "measurementDataController", TamvorinUi::MeasurementDataController::getInstance() },
        { "projectInterface", TamvorinUi::ProjectManagementInterface::getInstance() },
    };
    // Each name has to lead to the very object that the C++ code reaches through getInstance(), or
    // QML and C++ would work on different data.
    for (const auto &interface : interfaces) {
        QCOMPARE(contextProperty(view, interface.first).value<QObject *>(), interface.second);
        // With C++ ownership the QML engine's garbage collector leaves the object alone. These
        // instances are used again by views made later in the process, so an engine must not
        // delete them.
        QCOMPARE(QQmlEngine::objectOwnership(interface.second), QQmlEngine::CppOwnership);
    }
    QCOMPARE(root->property("orderKeyAtLoad").toInt(), 0);
    QCOMPARE(root->property("roomKeyAtLoad").toInt(), 0);
    QCOMPARE(root->property("customerKeyAtLoad").toInt(), 0);
    QCOMPARE(root->property("measurementTypeAtLoad").toString(), QStringLiteral("Measurement"));
    QVERIFY(root->property("measurementModelSeen").toBool());
    // The rest of the address is left open; the check is that QML receives a complete file address
    // and not a bare path.
    QVERIFY(root->property("serviceLogoAtLoad").toString().startsWith(QStringLiteral("file://")));
    // The applets hand their data provider to the program's measurement data
    // controller and read the program's project selection.
    QCOMPARE(dynamic_cast<QObject *>(TamvorinUi::AppletControllerServices::measurementDataController()),
             static_cast<QObject *>(TamvorinUi::MeasurementDataController::getInstance()));
    // The cast leads from the returned type to the QObject in the same object, so that both sides
    // have one pointer type. If the object were no QObject the cast would give null and the
    // comparison would fail.
    QCOMPARE(dynamic_cast<QObject *>(TamvorinUi::AppletControllerServices::projectSelection()),
             static_cast<QObject *>(TamvorinUi::ProjectManagementInterface::getInstance()));
    // The static_cast is there for QCOMPARE, which needs the same type on both sides.
    QCOMPARE(contextProperty(view, "ConnectionController").value<QObject *>(),
             static_cast<QObject *>(view.connectionControl()));
    QCOMPARE(contextProperty(view, "DeviceController").value<QObject *>(),
             static_cast<QObject *>(view.deviceControl()));
    QCOMPARE(contextProperty(view, "StatusViewController").value<QObject *>(),
             static_cast<QObject *>(view.statusView()));
    QVERIFY(root->property("connectionControllerSeen").toBool());
    QVERIFY(root->property("deviceControllerSeen").toBool());
    QVERIFY(root->property("statusViewControllerSeen").toBool());
    // The controller is used from C++ through the view, so the QML engine must not treat it as its
    // own to delete.
    QCOMPARE(QQmlEngine::objectOwnership(view.controller()), QQmlEngine::CppOwnership);
    // The holder is one object for the process and refers to the engine set up last, which here
    // has to be that of the view just made.
    QCOMPARE(TamvorinApplication::QmlEngineHolder::instance()->engine(), view.engine());
}

void tst_Startup::rootViewsCompileWithTheTypesAlone_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("context probe") << ProbeUrl;
    QTest::newRow("edition root view") << TamvorinLinkViewQml::RootUrl;
    QTest::newRow("library root view") << TamvorinLinkViewQml::LibraryRootUrl;
}

// The view compiles its root view while the controller is made: the types
// and the import path alone let every root view compile, before any
// context property exists; the context properties come with the second step.
void tst_Startup::rootViewsCompileWithTheTypesAlone()
{
    QFETCH(QUrl, url);
    // The names that setContextProperties() has to supply. Others that the view offers, such as
    // ApplicationController, are not expected of this step.
    const char *const contextProperties[] = {"enableInternalFeatures", "qrCodeItemFile", "serviceInterface",
                                             "dbActionsInterface", "customerInterface", "locationInterface",
                                             "measurementInterface", "measurementDataController",
                                             "projectInterface"};
    QQmlEngine engine;
    TamvorinApplication::QmlEngineHolder *holder = TamvorinApplication::QmlEngineHolder::instance();
    holder->registerTypes(&engine);
    // Registering the types already makes this engine the holder's current one, before the second
    // step.
    QCOMPARE(holder->engine(), &engine);
    QQmlComponent component(&engine, url, QQmlComponent::Asynchronous);
    QTRY_VERIFY2(!component.isLoading(), qPrintable(url.toString()));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // Shows that the component became ready without these names. It has to stand before
    // setContextProperties(), after which it could not hold.
    for (const char *name : contextProperties)
        QVERIFY2(!engine.rootContext()->contextProperty(QString::fromLatin1(name)).isValid(), name);

    // Second step, on the same engine: the component compiled above stays valid, and the names
    // have to be there before an object is created from it.
    holder->setContextProperties(&engine);
    for (const char *name : contextProperties)
        QVERIFY2(engine.rootContext()->contextProperty(QString::fromLatin1(name)).isValid(), name);
    QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("projectInterface")).value<QObject *>(),
             static_cast<QObject *>(TamvorinUi::ProjectManagementInterface::getInstance()));
}

void tst_Startup::connectionsPageCompilesAfterTheRootView_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("edition root view") << TamvorinLinkViewQml::RootUrl;
    QTest::newRow("library root view") << TamvorinLinkViewQml::LibraryRootUrl;
}

namespace {
// The QML documents an engine compiles while the recorder exists, as the
// engine's import log names them (one implicit import of its own folder per
// document).
class CompiledDocuments
{
public:
    // The old list is cleared before the handler is installed, so nothing can be added in between.
    // The list is static and thus shared, which allows one recorder at a time.
    CompiledDocuments()
    {
        s_documents.clear();
        // Qt's import log is silent by default; without this rule the handler would get no message
        // to record.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.import.debug=true"));
        m_previous = qInstallMessageHandler(&CompiledDocuments::record);
    }
    ~CompiledDocuments()
    {
        // The handler goes back first, so nothing more is added to the list while the logging is
        // being switched off.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.import.debug=false"));
    }
    // Returns a copy made under the lock. A caller can keep it as a snapshot and compare it with a
    // later one while the engine goes on compiling.
    static QStringList documents()
    {
        QMutexLocker locker(&s_mutex);
        return s_documents;
    }

private:
    // Has to be static to serve as a message handler, which is why the list and the mutex are
    // static too. Messages that do not match are dropped and not passed to m_previous, so other
    // log output does not appear while a recorder exists.
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        static const QString marker = QStringLiteral("addImplicitImport: ");
        // The category is checked before the text, since another category could use the same
        // words. qstrcmp accepts a null category and reports it as different.
        if (qstrcmp(context.category, "qt.qml.import") != 0 || !message.startsWith(marker))
            return;
        // An asynchronous component is compiled on the QML engine's loader thread, so messages
        // arrive there while the test thread may be reading the list.
        QMutexLocker locker(&s_mutex);
        // Keeps the first word after the marker: "addImplicitImport: qrc:/a/B.qml ..." becomes
        // "qrc:/a/B.qml".
        s_documents.append(message.mid(marker.size()).section(QLatin1Char(' '), 0, 0));
    }
    static inline QMutex s_mutex;
    static inline QStringList s_documents;
    QtMessageHandler m_previous = nullptr;
};
} // namespace

// The root view's compilation, which the window waits for, leaves out the
// "Connections" page (device control, connection control, device
// information) and the phones' connection drawer: the page's file compiles
// them once the root view is made.
void tst_Startup::connectionsPageCompilesAfterTheRootView()
{
    QFETCH(QUrl, url);
    // The first entry is the page itself, which is compiled directly further down; the others have
    // to come in through it.
    const QStringList pageDocuments{
        QStringLiteral("qrc:/TamvorinUi/Components/StartApplets/ConnectionAppletContent.qml"),
        QStringLiteral("qrc:/TamvorinUi/Components/DeviceControl/DeviceControl.qml"),
        QStringLiteral("qrc:/TamvorinUi/Components/ConnectionControl/ConnectionControl.qml"),
        QStringLiteral("qrc:/TamvorinUi/Components/DeviceInfo/DeviceDataView.qml"),
    };
    const QString drawerDocument(
            QStringLiteral("qrc:/TamvorinUi/Components/ConnectionDrawer/ConnectionDrawerContent.qml"));
    // A new engine has compiled nothing yet, so the documents show up in the log even though
    // earlier tests have compiled them in engines of their own.
    QQmlEngine engine;
    TamvorinApplication::QmlEngineHolder::instance()->registerTypes(&engine);
    // Must exist before the root component starts, or the first documents would be missing from
    // the list.
    CompiledDocuments compiled;
    QQmlComponent root(&engine, url, QQmlComponent::Asynchronous);
    QTRY_VERIFY(!root.isLoading());
    QVERIFY2(root.isReady(), qPrintable(root.errorString()));
    // Taken when the root view is ready and before the page is started, so it holds the root
    // view's documents alone.
    const QStringList rootDocuments = compiled.documents();
    // These two positive checks give the loop below its meaning: if the log had another form the
    // list would be empty, and the absence of the page's documents would prove nothing.
    QVERIFY(rootDocuments.contains(url.toString()));
    QVERIFY(rootDocuments.contains(QStringLiteral("qrc:/TamvorinUi/TvApplication.qml")));
    for (const QString &document : pageDocuments + QStringList{drawerDocument})
        QVERIFY2(!rootDocuments.contains(document), qPrintable(document));

    // The same engine and the same recorder go on, so the list grows from here.
    QQmlComponent page(&engine, QUrl(pageDocuments.constFirst()), QQmlComponent::Asynchronous);
    QTRY_VERIFY(!page.isLoading());
    QVERIFY2(page.isReady(), qPrintable(page.errorString()));
    QQmlComponent drawer(&engine, QUrl(drawerDocument), QQmlComponent::Asynchronous);
    QTRY_VERIFY(!drawer.isLoading());
    QVERIFY2(drawer.isReady(), qPrintable(drawer.errorString()));
    // This list still contains the root view's documents. As the ones checked here were absent
    // from the first snapshot, the page or the drawer must have brought them in.
    const QStringList laterDocuments = compiled.documents();
    for (const QString &document : pageDocuments + QStringList{drawerDocument})
        QVERIFY2(laterDocuments.contains(document), qPrintable(document));
}

void tst_Startup::registeredTypesAreCreatable()
{
    // The objects are made by the probe file itself; the test merely fetches them from the root's
    // properties and asks for their C++ class.
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QObject *root = view.rootObject();
    QVERIFY(root);
    auto *room = root->property("room").value<QObject *>();
    auto *location = root->property("location").value<QObject *>();
    // Stops the test before metaObject() is called on a null pointer.
    QVERIFY(room && location);
    // "RoomType" is the measuring location class under a second name.
    QCOMPARE(room->metaObject(), &Tamvorin::MeasLocationType::staticMetaObject);
    QCOMPARE(location->metaObject(), &Tamvorin::MeasLocationType::staticMetaObject);
    // Comparing the class name as text does without the headers of these three classes.
    QCOMPARE(root->property("tasks").value<QObject *>()->metaObject()->className(), "TamvorinUi::DelayedTaskManager");
    QCOMPARE(root->property("workflow").value<QObject *>()->metaObject()->className(), "Tamvorin::WorkflowState");
    QCOMPARE(root->property("settings").value<QObject *>()->metaObject()->className(), "Tamvorin::DeviceSettings");
}

void tst_Startup::everyRegisteredTypeIsCreatable_data()
{
    QTest::addColumn<QString>("qmlName");
    QTest::addColumn<QByteArray>("className");
    // Pairs of the name used in QML and the C++ class behind it. RoomType is the one row in which
    // the two differ apart from the namespace.
    const QList<QPair<const char *, const char *>> types{
        { "SelectableDevice", "Tamvorin::SelectableDevice" },
        { "DelayedTaskManager", "TamvorinUi::DelayedTaskManager" },
        { "DataObjectModel", "Tamvorin::DataObjectModel" },
        { "ContactType", "Tamvorin::ContactType" },
        { "MeasLocationType", "Tamvorin::MeasLocationType" },
        { "MeasurementType", "Tamvorin::MeasurementType" },
        { "InspectionType", "Tamvorin::InspectionType" },
        { "FilterProxyModel", "Tamvorin::FilterProxyModel" },
        { "DeviceData", "Tamvorin::DeviceData" },
        { "OrderType", "Tamvorin::OrderType" },
        { "MeasurementDataModel", "TamvorinUi::MeasurementDataModel" },
        { "RoomType", "Tamvorin::MeasLocationType" },
        { "ChartState", "TamvorinUi::ChartState" },
        { "ChartConfigurationType", "TamvorinUi::ChartConfigurationType" },
        { "ChartSettingsType", "TamvorinUi::ChartSettingsType" },
        { "DataViewData", "TamvorinUi::DataViewData" },
        { "DataViewInterface", "TamvorinUi::DataViewInterface" },
        { "EditableDataViewInterface", "TamvorinUi::EditableDataViewInterface" },
        { "FilterDataViewInterface", "TamvorinUi::FilterDataViewInterface" },
        { "RawDataViewInterface", "TamvorinUi::RawDataViewInterface" },
        { "DeviceDataViewInterface", "TamvorinUi::DeviceDataViewInterface" },
        { "WorkflowState", "Tamvorin::WorkflowState" },
        { "AppletControllerBase", "TamvorinUi::AppletControllerBase" },
        { "AppletControllerQorbs", "TamvorinUi::AppletControllerQorbs" },
        { "AppletControllerM6150", "TamvorinUi::AppletControllerM6150" },
        { "SkarvethAppletController", "TamvorinUi::SkarvethAppletController" },
        { "PressureAppletController", "TamvorinUi::PressureAppletController" },
        { "FourPaTestAppletController", "TamvorinUi::FourPaTestAppletController" },
        { "RemoteControlAppletController", "TamvorinUi::RemoteControlAppletController" },
        { "DataConsoleAppletController", "TamvorinUi::DataConsoleAppletController" },
        { "DeviceMemorySkarvethAppletController", "TamvorinUi::DeviceMemorySkarvethAppletController" },
        { "CustomerDbSkarvethAppletController", "TamvorinUi::CustomerDbSkarvethAppletController" },
        { "LoggedFileData", "Tamvorin::LoggedFileData" },
        { "DeviceSettings", "Tamvorin::DeviceSettings" },
        { "DeviceSettingsDataValue", "Tamvorin::DeviceSettingsDataValue" },
        { "DeviceSettingsDataValueList", "Tamvorin::DeviceSettingsDataValueList" },
        { "DeviceSettingsData", "Tamvorin::DeviceSettingsData" },
        { "DeviceSettingAddressData", "Tamvorin::DeviceSettingAddressData" },
        { "DeviceSettingUserFuels", "Tamvorin::DeviceSettingUserFuels" },
        { "DeviceMemory", "Tamvorin::DeviceMemory" },
        { "DeviceDatabaseEntryValue", "Tamvorin::DeviceDatabaseEntryValue" },
        { "DeviceDatabaseEntryList", "Tamvorin::DeviceDatabaseEntryList" },
        { "DeviceMemoryDataValue", "Tamvorin::DeviceMemoryDataValue" },
        { "DeviceMemoryDataValueList", "Tamvorin::DeviceMemoryDataValueList" },
        { "DeviceMemoryMeasurementValue", "Tamvorin::DeviceMemoryMeasurementValue" },
        { "DeviceSettingServiceDate", "Tamvorin::DeviceSettingServiceDate" },
        { "DeviceSettingsValidationValues", "Tamvorin::DeviceSettingsValidationValues" },
        { "DeviceSettingCalibrationData", "Tamvorin::DeviceSettingCalibrationData" },
        { "DeviceSettingsServiceDongle", "Tamvorin::DeviceSettingsServiceDongle" },
        { "LeakageRateAppletController", "TamvorinUi::LeakageRateAppletController" },
        { "VolDeterminationState", "TamvorinUi::VolDeterminationState" },
        { "PressureTestsAppletController", "TamvorinUi::PressureTestsAppletController" },
        { "PressureTestsDataModel", "TamvorinUi::PressureTestsDataModel" },
        { "PressureTestDescription", "TamvorinUi::PressureTestDescription" },
        { "PressureTestSettingsValue", "TamvorinUi::PressureTestSettingsValue" },
        { "AirFlowAppletController", "TamvorinUi::AirFlowAppletController" },
        { "AirQualityAppletController", "TamvorinUi::AirQualityAppletController" },
        { "AirQualitySensorState", "TamvorinUi::AirQualitySensorState" },
        { "HumidityAppletController", "TamvorinUi::HumidityAppletController" },
        { "GasLeakageAppletController", "TamvorinUi::GasLeakageAppletController" },
        { "GasLeakageSensorState", "TamvorinUi::GasLeakageSensorState" },
        { "WaterQualityAppletController", "TamvorinUi::WaterQualityAppletController" },
        { "WqMeasurementStates", "TamvorinUi::WqMeasurementStates" },
        { "WqCalibrationStates", "TamvorinUi::WqCalibrationStates" },
    };
    for (const auto &type : types)
        QTest::newRow(type.first) << QString::fromLatin1(type.first) << QByteArray(type.second);
}

void tst_Startup::everyRegisteredTypeIsCreatable()
{
    QFETCH(QString, qmlName);
    QFETCH(QByteArray, className);
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QQmlComponent component(view.engine());
    // For the row OrderType the source reads "import TamvorinTypes 1.0" and then "OrderType {}".
    // The source declares no property of its own, as that would give the object a generated class
    // name.
    component.setData(QStringLiteral("import TamvorinTypes 1.0\n%1 {}\n").arg(qmlName).toUtf8(), QUrl());
    // create() returns null on failure, and the component then holds the reason. The object is
    // declared last, so it is destroyed before the component and the engine it was made in.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QByteArray(object->metaObject()->className()), className);
}

// The gas-leakage page reads the sensor state by the names of its carrier.
void tst_Startup::gasSensorStatesAreReadByName()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QQmlComponent component(view.engine());
    // The comparison with === converts nothing: if the enumeration name were unknown it would be
    // undefined, and "none" would be false instead of true.
    component.setData("import TamvorinTypes 1.0\nGasLeakageAppletController {\n"
                      "    readonly property bool none: sensorState === GasLeakageSensorState.SensorState_None\n"
                      "    readonly property int overload: GasLeakageSensorState.SensorState_Overload\n}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("none"), QVariant(true));
    // Ties the name to its number: a carrier with its values in another order would fail here even
    // though each name still resolves.
    QCOMPARE(object->property("overload"), QVariant(4));
}

// The water-quality pages compare the controller's states with the names of their carriers.
void tst_Startup::waterQualityStatesAreReadByName()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QQmlComponent component(view.engine());
    // The first two properties compare the states a new controller starts with, both electrodes'
    // measurement state and no calibration, with the names; the third reads a name as a number.
    component.setData("import TamvorinTypes 1.0\nWaterQualityAppletController {\n"
                      "    readonly property bool both: currentMeasurementState === WqMeasurementStates.MEASUREMENT_STATE_ec_ph\n"
                      "    readonly property bool none: currentCalibrationState === WqCalibrationStates.CALIBRATION_STATE_none\n"
                      "    readonly property int finished: WqCalibrationStates.CALIBRATION_STATE_ph_finished\n}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("both"), QVariant(true));
    QCOMPARE(object->property("none"), QVariant(true));
    QCOMPARE(object->property("finished"), QVariant(23));
    // Both enumerations are also looked up by text, the first without a class in front and the
    // second with it.
    QVERIFY(QMetaType::fromName("WqMeasurementStateType").isValid());
    QVERIFY(QMetaType::fromName("WqCalibrationStates::CalibrationStateType").isValid());
}

// The chart item is the module TamvorinUi.ChartPlot, whose plugin brings the
// plotting library: the program's engine makes the item from it, and its
// library takes the program's classes from the program.
void tst_Startup::chartItemComesWithItsModule()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QQmlComponent component(view.engine());
    component.setData("import TamvorinUi.ChartPlot\nChartViewItem {}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QByteArray(object->metaObject()->className()), QByteArray("TamvorinUi::ChartViewItem"));
    // The item must be a QQuickItem to be placed in a scene, which the class name alone does not
    // show.
    QVERIFY(object->metaObject()->inherits(&QQuickItem::staticMetaObject));
    // Checks that the libraries themselves are in the process; libraryLoaded() compares the
    // beginning of the file name, so a version number after ".so" does not matter.
    for (const char *library : { "libQCustomPlotQt6.so", "libtamvorin_ui_chartplot.so" })
        QVERIFY2(libraryLoaded(library), library);
}

// The input forms that the device-line applets host, in the program's engine
// and on the program's own records.
void tst_Startup::inputFormsLoadWithTheProgramTypes_data()
{
    // Each row is a small QML source, the property to read from the object made of it, and the
    // value that property must have.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // Follows a record into the form: entryName has to arrive as input value 0 and subTag7 as
    // input value 7, so the joined text is "Huber/Keller".
    QTest::newRow("customer database entry form")
            << QStringLiteral("import TamvorinTypes 1.0\nimport TamvorinUi.Components.CustomForms\n"
                              "DeviceCustomerDbEntryForm {\n"
                              "    customerDbEntry: DeviceDatabaseEntryValue { entryName: \"Huber\"; subTag7: \"Keller\" }\n"
                              "    readonly property string shown: inputValues[0] + \"/\" + inputValues[7]\n}\n")
            << QStringLiteral("shown") << QVariant(QStringLiteral("Huber/Keller"));
    QTest::newRow("limit-switch test form")
            << QStringLiteral("import TamvorinUi.Components.CustomForms\nLspForm { }\n")
            << QStringLiteral("collapsed") << QVariant(false);
    QTest::newRow("inspection selection dialog")
            << QStringLiteral("import TamvorinUi.Components.Inspection\nInspectionSelectionDialog { }\n")
            << QStringLiteral("item3Visible") << QVariant(true);
}

void tst_Startup::inputFormsLoadWithTheProgramTypes()
{
    QFETCH(QString, source);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QQmlComponent component(view.engine());
    // The address is a base for relative names and a label for error messages; the source comes
    // from the table, so no such file is needed.
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/tst_startup/FormProbe.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // A property that is missing gives an invalid QVariant, which differs even from the false
    // expected of the limit-switch form.
    QCOMPARE(object->property(property.toLatin1().constData()), expected);
}

void tst_Startup::metaTypeNamesResolve_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    // The text is the short name without the namespace, the id that of the full C++ type. The row
    // "contact" thus demands that "ContactType*" leads to Tamvorin::ContactType and not to a
    // second type.
    QTest::newRow("selectable device") << QByteArray("SelectableDevice::SelectableDeviceType")
                                       << qMetaTypeId<SelectableDevice::SelectableDeviceType>();
    QTest::newRow("list model") << QByteArray("DataObjectModel*") << qMetaTypeId<Tamvorin::DataObjectModel *>();
    QTest::newRow("contact") << QByteArray("ContactType*") << qMetaTypeId<Tamvorin::ContactType *>();
    QTest::newRow("location") << QByteArray("MeasLocationType*") << qMetaTypeId<Tamvorin::MeasLocationType *>();
    QTest::newRow("measurement") << QByteArray("MeasurementType*") << qMetaTypeId<Tamvorin::MeasurementType *>();
    QTest::newRow("inspection") << QByteArray("InspectionType*") << qMetaTypeId<Tamvorin::InspectionType *>();
    QTest::newRow("proxy model") << QByteArray("FilterProxyModel*") << qMetaTypeId<Tamvorin::FilterProxyModel *>();
    QTest::newRow("measurement model") << QByteArray("MeasurementDataModel*")
                                       << qMetaTypeId<TamvorinUi::MeasurementDataModel *>();
    QTest::newRow("air-quality sensor state") << QByteArray("AirQualitySensorState::SensorStateType")
                                              << qMetaTypeId<TamvorinUi::AirQualitySensorState::SensorStateType>();
}

void tst_Startup::metaTypeNamesResolve()
{
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    TamvorinApplication::QmlEngineHolder::instance(); // registration ran in an earlier test
    // Comparing ids is stricter than isValid(): the name has to be another name for the same type.
    // An unknown name would give the id 0.
    QCOMPARE(QMetaType::fromName(name).id(), id);
    // For these names it is enough that they resolve, so no C++ type is compared.
    for (const char *other : { "Tamvorin::MeasurementEntityMultiMap", "WorkflowState::WorkflowStateType",
                               "DeviceSettingsServiceDongle::DongleProcessState" })
        QVERIFY2(QMetaType::fromName(other).isValid(), other);
}

void tst_Startup::enumerationSignalReachesQml()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    QObject *root = view.rootObject();
    QVERIFY(root);
    // The setter's signal carries the enumeration to a handler in the probe, which stores the
    // value it received. The property therefore changes only if QML can read the argument's type.
    view.controller()->setSelectedDevice(SelectableDevice::DeviceType_QorbsModule);
    QCOMPARE(root->property("lastSelectedDevice").toInt(), int(SelectableDevice::DeviceType_QorbsModule));
}

void tst_Startup::geometryIsRestoredBeforeShow()
{
    TamvorinLinkViewQml view(qApp, ProbeUrl);
    // uiReady has run the controller's restore inside the constructor.
    // The first start's 640 x 480 is raised to the window's minimum.
    QCOMPARE(view.controller()->width(), view.controller()->minimumWindowSize().width());
    // Gives the comparison above its meaning: a minimum of 640 or less would not show that the
    // restored width was raised.
    QVERIFY(view.controller()->width() > 640);
    QCOMPARE(view.controller()->posY(), 200);
    // Restoring the geometry must not show the window; that is left to show(), so the window does
    // not appear first at one place and then jump to another.
    QVERIFY(!view.controller()->visible());
    view.show();
    QVERIFY(view.controller()->visible());
}

void tst_Startup::missingRootFileEndsTheEventLoopWithMinusOne()
{
    // Announced before the view is made, because the constructor already loads the root file and
    // warns. An announced message that does not come fails the test, so these lines are checks as
    // well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed to load component")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Missing\\.qml.*No such file")));
    TamvorinLinkViewQml view(qApp, QUrl(QStringLiteral("qrc:/tst_startup/Missing.qml")));
    QVERIFY(!view.rootObject());
    view.show();
    // A way out if the failure does not end the loop: after ten seconds exec() returns 99, which
    // the comparison reports, instead of the test hanging.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    // exit() has no effect before the loop runs, so the failure found in the constructor has to
    // reach the loop after exec() has started.
    QCOMPARE(QApplication::exec(), -1);
}

void tst_Startup::realRootViewOpensTheEditionWindow()
{
    TamvorinLinkViewQml view(qApp);
    // The cast gives null if the root object is no window, so the check below covers both a failed
    // load and a wrong root type.
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    QVERIFY(window);
    view.show();
    QTRY_VERIFY(window->isVisible());
    // It opens at its own minimum (the first start's 640 x 480 is below it).
    QCOMPARE(window->width(), window->minimumWidth());
    QCOMPARE(window->height(), window->minimumHeight());
    // With a minimum above 640 x 480, the two equalities before this line prove that the first
    // start's size was raised.
    QVERIFY(window->width() > 640 && window->height() > 480);
    QCOMPARE(view.controller()->selectedDevice(), SelectableDevice::DeviceType_Skarveth);
}

void tst_Startup::liveDataAppletIsTheFirstMeasurementApplet()
{
    TamvorinLinkViewQml view(qApp);
    QObject *root = view.rootObject();
    QVERIFY(root);
    const auto applets = QQmlProperty::read(root, QStringLiteral("measurementApplets")).value<QQmlListReference>();
    // Checked before at(0), so an empty or unreadable list ends the test here.
    QVERIFY(applets.count() >= 1);
    QObject *loader = applets.at(0);
    QCOMPARE(loader->property("title").toString(), QStringLiteral("SkarVeth"));
    // The loader hands out its controller as a plain QObject; the class is then checked by name.
    auto *controller = loader->property("appletController").value<QObject *>();
    QVERIFY(controller);
    QCOMPARE(QByteArray(controller->metaObject()->className()), QByteArray("TamvorinUi::SkarvethAppletController"));

    // Offered outside service mode, and in service mode only with admin mode.
    QVERIFY(loader->property("currentVisible").toBool());
    view.controller()->setServiceMode(true);
    // Read right after the setter, without waiting: the visibility has to follow the mode at once
    // through its binding.
    QVERIFY(!loader->property("currentVisible").toBool());
    view.controller()->setAdminMode(true);
    QVERIFY(loader->property("currentVisible").toBool());
}

void tst_Startup::remoteControlAndConsoleFollowTheModes_data()
{
    // The first two columns are the modes to set, the other three what has to be offered then. The
    // rows amount to this: the plain remote control needs both modes off, while the internal one
    // and the console follow admin mode and ignore service mode.
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("remoteControl");
    QTest::addColumn<bool>("internalRemoteControl");
    QTest::addColumn<bool>("dataConsole");
    // The Linux desktop takes the Windows rules.
    QTest::newRow("normal") << false << false << true << false << false;
    QTest::newRow("service") << true << false << false << false << false;
    // Admin mode swaps one remote control for the other, so the two are not offered together in
    // any row.
    QTest::newRow("admin") << false << true << false << true << true;
    QTest::newRow("service and admin") << true << true << false << true << true;
}

void tst_Startup::remoteControlAndConsoleFollowTheModes()
{
    QFETCH(bool, service);
    QFETCH(bool, admin);
    QFETCH(bool, remoteControl);
    QFETCH(bool, internalRemoteControl);
    QFETCH(bool, dataConsole);
    TamvorinLinkViewQml view(qApp);
    QObject *root = view.rootObject();
    QVERIFY(root);
    // Finds the applet by its object name and not by its position, so that adding or moving
    // applets does not disturb the test.
    auto offered = [root](const char *list, const QString &name) {
        // A list name that the root does not have gives an invalid reference with a count of 0,
        // which ends in the warning below.
        QQmlListReference applets(root, list);
        for (qsizetype i = 0; i < applets.count(); ++i) {
            if (applets.at(i)->objectName() == name)
                return applets.at(i)->property("currentVisible").toBool();
        }
        // Without this message a misspelt name would look the same as an applet that is hidden,
        // since both give false.
        qWarning() << "no applet" << name;
        return false;
    };
    // Switched at run time, as the extended mode's access code does.
    view.controller()->setServiceMode(service);
    view.controller()->setAdminMode(admin);
    QCOMPARE(offered("measurementApplets", QStringLiteral("remoteControlAppletLoader")), remoteControl);
    QCOMPARE(offered("measurementApplets", QStringLiteral("remoteControlInternalAppletLoader")), internalRemoteControl);
    // The console is looked up among the settings applets, not among the measurement applets like
    // the two remote controls.
    QCOMPARE(offered("settingsApplets", QStringLiteral("dataConsoleAppletLoader")), dataConsole);
}

void tst_Startup::realRootViewStartsOnTheConnectionsAndOffersTheStartPage()
{
    TamvorinLinkViewQml view(qApp);
    QObject *window = view.rootObject();
    QVERIFY(window);
    view.show();
    // The desktop edition skips the handle selection: the connections come first.
    QTRY_COMPARE(currentAppletTitle(window), QStringLiteral("Connections"));
    QQmlListReference starts(window, "startApplets");
    // The number is fixed because the entries are then addressed by position: 0 is hidden in this
    // edition, 1 and 2 are offered.
    QCOMPARE(starts.count(), 3);
    QVERIFY(!starts.at(0)->property("currentVisible").toBool());
    QVERIFY(starts.at(1)->property("currentVisible").toBool());
    QVERIFY(starts.at(2)->property("currentVisible").toBool());
    QCOMPARE(starts.at(2)->property("title").toString(), QStringLiteral("Applets"));
    // activateStartPage belongs to the QML root and is therefore called by name. The page may
    // change later than the call returns, so the new title is waited for.
    QMetaObject::invokeMethod(window, "activateStartPage");
    QTRY_COMPARE(currentAppletTitle(window), QStringLiteral("Applets"));
}

void tst_Startup::qrCodeScannerLoadsOnFirstUse_data()
{
    // The scanner item's address; empty: the program's own.
    QTest::addColumn<QString>("itemFile");
    // Decides which half of the test applies: the scanner comes up, or the page has to report that
    // it cannot.
    QTest::addColumn<bool>("loads");
    // First: nothing of the scanner is loaded yet in this process.
    QTest::newRow("scanner module beside the program") << QString() << true;
    // Has to stay behind the row above, because that row needs a process in which the scanner has
    // not been loaded.
    QTest::newRow("module missing") << QStringLiteral("qrc:/tst_startup/MissingModuleProbe.qml") << false;
}

// The barcode scanner is a QML module whose plugin the engine loads on the
// first import: the root view (shown, the first frames drawn) has not loaded
// it nor what it links; the QR-code applet's scanner page loads it and its
// item works. Without the module the page says so instead of the hint.
void tst_Startup::qrCodeScannerLoadsOnFirstUse()
{
    QFETCH(QString, itemFile);
    QFETCH(bool, loads);

    TamvorinLinkViewQml view(qApp, TamvorinLinkViewQml::LibraryRootUrl);
    // Set after the constructor, which puts the program's own address under this name, and before
    // the applet opens and uses it.
    if (!itemFile.isEmpty())
        view.engine()->rootContext()->setContextProperty(QStringLiteral("qrCodeItemFile"), itemFile);
    QQuickWindow *window = TamvorinTest::showRootWindow(view, QSize(1400, 900));
    QVERIFY(window);
    // Waits until the window is on screen, so that the check for absent libraries covers the first
    // drawing and not just the loading of the root file.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(currentAppletTitle(window), QStringLiteral("Connections"));
    // Checked before the applet is opened. The other row leaves this out, as libraries loaded by
    // the first row are still in the process.
    if (loads) {
        for (const char *library : ScannerLibraries)
            QVERIFY2(!libraryLoaded(library), library);
    }

    // Looks the position up by name, because the activation function called below takes an index.
    const int index = TamvorinTest::appletIndex(view.rootObject(), "measurementApplets", "qrCodeAppletLoader");
    QVERIFY(index >= 0);
    QQuickItem *applet = nullptr;
    // On success the helper leaves the opened applet in the pointer passed last; the check ends
    // the test before it is used otherwise.
    QVERIFY(TamvorinTest::openApplet(window, "activateApplicationPage", index, "qrCodeApplet", &applet));
    auto *loader = TamvorinTest::findObject(applet, "qrCodeScannerLoader");
    QVERIFY(loader);
    // Waits until the loader has come to a result, good or bad: with 0 and 2 excluded, 1 for ready
    // and 3 for an error remain, and these are told apart below.
    QTRY_VERIFY(loader->property("status").toInt() != 2 /* Loader.Loading */
                && loader->property("status").toInt() != 0 /* Loader.Null */);
    const QObject *hint = TamvorinTest::findObject(applet, "qrCodeScannerHint");
    QVERIFY(hint);

    // The page must stay usable without the scanner: the loader reports the error and the hint
    // shows what to do. There is no scanner item to look at in this case, so the test ends here.
    if (!loads) {
        QCOMPARE(loader->property("status").toInt(), 3 /* Loader.Error */);
        QVERIFY(hint->property("visible").toBool());
        QCOMPARE(hint->property("text").toString(),
                 QStringLiteral("The camera scanner could not be loaded. Please install the program again."));
        return;
    }
    QCOMPARE(loader->property("status").toInt(), 1 /* Loader.Ready */);
    QVERIFY(!hint->property("visible").toBool());
    // The same names that had to be absent before the applet was opened must be present now, which
    // shows that opening the page loaded them.
    for (const char *library : ScannerLibraries)
        QVERIFY2(libraryLoaded(library), library);
    // Goes from the page to the loaded QML item and from there to the C++ scanner inside it,
    // checking each step before the next uses it.
    const auto *item = applet->property("scannerItem").value<QObject *>();
    QVERIFY(item);
    const auto *scanner = item->property("scanner").value<QObject *>();
    QVERIFY(scanner);
    QCOMPARE(QByteArray(scanner->metaObject()->className()), QByteArray("TamvorinUi::BarcodeScanner"));
    // The item's bindings reach the scanner: the middle of the picture is
    // decoded, and every frame goes on to the item's video output.
    QCOMPARE(scanner->property("captureRect").toRectF(), QRectF(0.25, 0.25, 0.5, 0.5));
    // Checked first, because two null pointers would pass the comparison that follows.
    QVERIFY(scanner->property("forwardVideoSink").value<QObject *>());
    // Both have to be the same sink object; another one would take the frames without their
    // reaching the picture the user sees.
    QCOMPARE(scanner->property("forwardVideoSink").value<QObject *>(),
             item->property("videoOutput").value<QObject *>()->property("videoSink").value<QObject *>());
}

// The .moc file is included after this because the class with Q_OBJECT is defined in a source
// file, so its meta-object code has to be compiled together with it.
TAMVORIN_TEST_WIDGETS_MAIN(tst_Startup)
#include "tst_startup.moc"
