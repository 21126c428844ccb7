#include "Startup.h"

#include "libraries/TamvorinUi/connection/ConnectionControl.h"
#include "libraries/TamvorinUi/services/ApplicationFonts.h"

#include "core/settings/SettingsValue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QTimer>

#include "core/settings/Settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace TamvorinApplication {

namespace {
constexpr int FirstFrameTimeoutMs = 60000;

bool openGlAvailable()
{
    QOpenGLContext context;
    return context.create();
}

bool graphicsBackendChosenByEnvironment()
{
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

// The check begun on its own thread, until finishGraphicsBackendChoice()
// takes its answer.
std::future<bool> &pendingOpenGlCheck()
{
    static std::future<bool> check;
    return check;
}

std::future<void> &pendingFontDatabaseReading()
{
    static std::future<void> reading;
    return reading;
}

std::future<void> &pendingQmlPluginLoading()
{
    static std::future<void> loading;
    return loading;
}

// The plugins of Qt's modules that compiling a root view and its
// "Connections" page loads (the import log names them): the module's folder
// below Qt's QML modules and the file the engine resolves the qmldir's
// plugin entry to.
const QList<QmlPluginFile> &rootViewQmlPlugins()
{
    static const QList<QmlPluginFile> plugins{
        {"QtQml/WorkerScript", "libworkerscriptplugin.so"},
        {"QtQuick/Controls", "libqtquickcontrols2plugin.so"},
        {"QtQuick/Controls/Material", "libqtquickcontrols2materialstyleplugin.so"},
        {"QtQuick/Controls/Basic", "libqtquickcontrols2basicstyleplugin.so"},
        {"QtQuick/Templates", "libqtquicktemplates2plugin.so"},
        {"QtQuick/Window", "libquickwindowplugin.so"},
        {"QtQuick/Controls/Material/impl", "libqtquickcontrols2materialstyleimplplugin.so"},
        {"QtQuick/Layouts", "libqquicklayoutsplugin.so"},
        {"QtQuick/Shapes", "libqmlshapesplugin.so"},
    };
    return plugins;
}
} // namespace

void attachParentConsole()
{
}

void beginGraphicsBackendChoice()
{
    std::future<bool> &check = pendingOpenGlCheck();
    if (graphicsBackendChosenByEnvironment() || check.valid())
        return;
    check = std::async(std::launch::async, openGlAvailable);
}

void finishGraphicsBackendChoice()
{
    std::future<bool> &check = pendingOpenGlCheck();
    if (!check.valid())
        return;
    // A context made on another thread than the application's may fail where
    // one made on it would not (a driver without threaded GL): the software
    // renderer is chosen only when the application's thread cannot make one
    // either.
    if (!check.get() && !openGlAvailable()) {
        qInfo("No OpenGL available: Qt Quick draws with the software renderer.");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

void beginFontDatabaseReading()
{
    std::future<void> &reading = pendingFontDatabaseReading();
    if (reading.valid())
        return;
    // The database is shared by all threads and guarded by Qt; whichever
    // thread asks first reads it, the others wait for it. The same thread
    // loads the image-format plugins, which the first picture of the window
    // would otherwise load on the application's thread (the plugins are the
    // process's, loaded once under Qt's lock).
    // The program's own fonts are registered there too, before any window
    // exists (see ApplicationFonts::registerFonts).
    reading = std::async(std::launch::async, [] {
        QFontDatabase::families();
        TamvorinUi::ApplicationFonts::registerFonts();
        QImageReader::supportedImageFormats();
    });
}

void finishFontDatabaseReading()
{
    std::future<void> &reading = pendingFontDatabaseReading();
    if (reading.valid())
        reading.get();
    // Without the reading thread they are registered here, still before the
    // window is made.
    TamvorinUi::ApplicationFonts::registerFonts();
}

namespace {
// The folders the engine searches before Qt's own modules (its resource
// folders hold no plugins): the program's "qml" folder and its own folder,
// the environment's import paths.
QStringList foldersSearchedBeforeQtModules()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList searchedFirst{programFolder + QLatin1String("/qml"), programFolder};
    for (const char *variable : {"QML_IMPORT_PATH", "QML2_IMPORT_PATH"})
        searchedFirst += qEnvironmentVariable(variable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return searchedFirst;
}
} // namespace

QStringList qmlPluginFilesToLoad(const QString &qmlImportsPath)
{
    return qmlPluginFilesToLoad(qmlImportsPath, foldersSearchedBeforeQtModules(), rootViewQmlPlugins());
}

QStringList qmlPluginFilesToLoad(const QString &qmlImportsPath, const QStringList &searchedFirst,
                                 const QList<QmlPluginFile> &modules)
{
    if (qmlImportsPath.isEmpty())
        return {};
    QStringList files;
    for (const QmlPluginFile &module : modules) {
        const QString directory = QLatin1Char('/') + QLatin1String(module.moduleDirectory);
        // A copy of the module in a folder searched first is the one the
        // engine takes.
        const bool elsewhere = std::any_of(searchedFirst.cbegin(), searchedFirst.cend(), [&](const QString &folder) {
            return QFileInfo::exists(folder + directory + QLatin1String("/qmldir"));
        });
        if (elsewhere)
            continue;
        const QString file = qmlImportsPath + directory + QLatin1Char('/') + QLatin1String(module.fileName);
        if (QFileInfo(file).isFile())
            files.append(file);
    }
    return files;
}

void beginQmlPluginLoading()
{
    std::future<void> &loading = pendingQmlPluginLoading();
    if (loading.valid())
        return;
    // The folders are read here, where the application object already
    // decides them; the files are looked for on the thread.
    loading = std::async(std::launch::async, [qmlImportsPath = QLibraryInfo::path(QLibraryInfo::QmlImportsPath),
                                              searchedFirst = foldersSearchedBeforeQtModules()] {
        for (const QString &file : qmlPluginFilesToLoad(qmlImportsPath, searchedFirst, rootViewQmlPlugins())) {
            // Loaded, not instantiated: the engine makes the plugin's object
            // and registers its types on its own thread, as before. The
            // loader is kept, so that the library keeps its state in Qt's
            // library store, where the engine's loader of the same file
            // finds it; one that fails goes, so that the engine tries afresh
            // and reports what it finds.
            auto *loader = new QPluginLoader(file);
            if (!loader->load())
                delete loader;
        }
    });
}

void finishQmlPluginLoading()
{
    std::future<void> &loading = pendingQmlPluginLoading();
    if (loading.valid())
        loading.get();
}

void selectGraphicsBackend()
{
    beginGraphicsBackendChoice();
    finishGraphicsBackendChoice();
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0.6"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvaris GmbH"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quelvaris.com"));
}

StartupOptions parseStartupOptions(const QCoreApplication &application)
{
    Q_UNUSED(application)
    return parseStartupOptions(QCoreApplication::arguments());
}

StartupOptions parseStartupOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "TamvorinApplication", "Companion program for portable measuring instruments."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption quitOption(
        QStringLiteral("quit-after-load"),
        QCoreApplication::translate("TamvorinApplication", "Quit as soon as the window shows its first frame."));
    parser.addOption(quitOption);
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QCoreApplication::translate("TamvorinApplication", "Switch the Demo transport on (demo instruments)."));
    parser.addOption(demoOption);
    const QCommandLineOption libraryOption(
        QStringLiteral("library-view"),
        QCoreApplication::translate("TamvorinApplication",
                                    "Show the library's other applets, for analysers and sensor modules alike."));
    parser.addOption(libraryOption);
    const QCommandLineOption dbUsageOption(
        QStringLiteral("db-usage-mode"),
        QCoreApplication::translate("TamvorinApplication",
                                    "Database use of the library view: -1 none, 0 measurement collections, "
                                    "1 project management."),
        QStringLiteral("mode"));
    parser.addOption(dbUsageOption);
    parser.process(arguments);

    StartupOptions options;
    options.quitAfterFirstFrame =
        parser.isSet(quitOption) || qEnvironmentVariable("TAMVORIN_QUIT_AFTER_LOAD") == QLatin1String("1");
    options.demoTransport = parser.isSet(demoOption);
    options.libraryView =
        parser.isSet(libraryOption) || qEnvironmentVariable("TAMVORIN_LIBRARY_VIEW") == QLatin1String("1");
    if (parser.isSet(dbUsageOption)) {
        bool ok = false;
        const int mode = parser.value(dbUsageOption).toInt(&ok);
        if (!ok || mode < -1 || mode > 1) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate("TamvorinApplication",
                                                                "--db-usage-mode takes -1, 0 or 1, not \"%1\".")
                                            .arg(parser.value(dbUsageOption))));
            std::exit(1);
        }
        if (options.libraryView) {
            options.dbUsageMode = mode;
        } else {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate(
                                 "TamvorinApplication", "--db-usage-mode applies to the library view only "
                                                        "(--library-view); it is ignored.")));
        }
    }
    return options;
}

void quitAfterFirstFrame(QObject *root, qint64 startedMs)
{
    // Without a root object the view already ends the event loop with -1.
    if (!root)
        return;
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return;
    }
    auto *timer = new QElapsedTimer;
    timer->start();
    // The start-up benchmark lets the program idle a while after its first
    // frame, to read its memory in that state.
    const int idleMs = qEnvironmentVariableIntValue("TAMVORIN_QUIT_AFTER_LOAD_IDLE_MS");
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [timer, startedMs, idleMs]() {
            std::printf("tamvorin-link: first frame %lld ms after start\n",
                        static_cast<long long>(startedMs + timer->elapsed()));
            std::fflush(stdout);
            delete timer;
            if (idleMs > 0)
                QTimer::singleShot(idleMs, qApp, [] { QCoreApplication::quit(); });
            else
                QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
    QTimer::singleShot(FirstFrameTimeoutMs, qApp, [] {
        std::fprintf(stderr, "tamvorin-link: the window showed no frame\n");
        QCoreApplication::exit(2);
    });
}

bool asksForTextOnly(int argc, char *argv[])
{
    static const char *const textOptions[] = {"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc; ++i) {
        for (const char *option : textOptions) {
            if (qstrcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

void quietDebugOutputInReleaseBuilds()
{
#ifdef QT_NO_DEBUG
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
#endif
}

void chooseDemoTransport()
{
    Tamvorin::Settings settings;
    settings.beginGroup(QLatin1String(TamvorinUi::ConnectionControl::SettingsGroup));
    Tamvorin::setSettingsValue(settings, QStringLiteral("ConnectionDemo"), true);
}

} // namespace TamvorinApplication
