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
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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

void answerQmlLoader()
{
    // The loader thread posts its requests to this thread as events of the
    // plain user type; only those are delivered here (the program posts none
    // of that type itself).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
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

#if defined(__GLIBC__)
namespace {
// A sanitizer brings its own allocator; glibc's settings do not reach it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool GlibcAllocates = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool GlibcAllocates = false;
#else
constexpr bool GlibcAllocates = true;
#endif
#else
constexpr bool GlibcAllocates = true;
#endif

constexpr std::uintptr_t HugePageBytes = std::uintptr_t(2) << 20;
// glibc reserves each heap of a thread's arena as 64 MB at an address aligned
// to that size, with the arena's bookkeeping at its start.
constexpr std::uintptr_t ThreadHeapBytes = std::uintptr_t(64) << 20;
constexpr int StartupHeapStepBytes = 32 << 20;
constexpr int DefaultHeapStepBytes = 128 << 10; // glibc's own top pad
// The highest threshold that glibc's own adjustment reaches: blocks below it
// come from the heap, larger ones get mappings of their own.
constexpr int LargestHeapBlockBytes = 32 << 20;
constexpr std::size_t ProbeBytes = 64 << 10;

std::uintptr_t address(const void *pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

std::uintptr_t alignedUp(std::uintptr_t value)
{
    return (value + HugePageBytes - 1) & ~(HugePageBytes - 1);
}

// The blocks that fill the heaps up to their first whole huge pages, from the
// start to the first frame.
std::vector<void *> &heapFills()
{
    static std::vector<void *> fills;
    return fills;
}

// Fills the free space of the calling thread's heap up to `boundary`, if that
// is near: the heap hands out its free space from the lowest address, so the
// next blocks begin at the boundary (glibc keeps a block's size in the word
// before it, and blocks on 16-byte steps).
void fillHeapUpTo(std::uintptr_t boundary)
{
    void *const probe = std::malloc(ProbeBytes);
    const std::uintptr_t next = address(probe);
    std::free(probe);
    if (!probe || next >= boundary || boundary - next > HugePageBytes + ProbeBytes)
        return;
    if (void *const fill = std::malloc(boundary - next - sizeof(std::size_t)))
        heapFills().push_back(fill);
}
} // namespace
#endif

bool prepareHeapForStartup()
{
#if defined(__GLIBC__)
    if (!GlibcAllocates)
        return false;
    // Blocks up to 32 MB (window and picture buffers among them) come from
    // the heap from the start instead of a mapping of their own each (glibc
    // raises its threshold that far only as such blocks are freed), and the
    // heap grows in 32 MB steps until the first frame.
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlockBytes);
    mallopt(M_TOP_PAD, StartupHeapStepBytes);
    // The first step is taken now, and its whole 2 MB stretches are offered
    // to the system as huge pages: the start writes to a few thousand fresh
    // pages, and on virtual machines each first write to a small page costs
    // a trap into the host (about 10 µs there). Where the system keeps huge
    // pages only on request, this is that request; where it has none, the
    // advice changes nothing.
    char *const before = static_cast<char *>(sbrk(0));
    void *blocks[64];
    int count = 0;
    while (count < 64 && static_cast<char *>(sbrk(0)) == before)
        blocks[count++] = std::malloc(ProbeBytes);
    const auto after = address(sbrk(0));
    const std::uintptr_t firstWhole = alignedUp(address(before));
    const bool grown = after != address(before) && after != std::uintptr_t(-1);
    if (grown && after > firstWhole)
        madvise(reinterpret_cast<void *>(firstWhole), after - firstWhole, MADV_HUGEPAGE);
    for (int i = 0; i < count; ++i)
        std::free(blocks[i]);
    if (!grown)
        return false;
    // The part below the first whole huge page is filled, so that the start's
    // blocks lie on huge pages.
    fillHeapUpTo(firstWhole);
    return true;
#else
    return false;
#endif
}

quintptr prepareHeapForNextThread(int helpers)
{
#if defined(__GLIBC__)
    if (!GlibcAllocates || helpers <= 0)
        return 0;
    // A thread allocates from an arena of its own, with heaps of its own: one
    // that an ended thread left behind (the one that ended last) or a new
    // one. The QML engine's loader thread compiles the root view while the
    // application's thread waits, and writes to a few megabytes of fresh
    // pages of its heap meanwhile. These short-lived threads take their
    // arenas at the same time, so that those left behind are taken and the
    // rest are new; one new heap is readied like the application's, and its
    // thread ends last, so that the next thread to start takes it. (Only
    // one: a heap on huge pages holds more memory for a thread that keeps
    // what it allocates, like the fonts' reading.)
    std::uintptr_t prepared = 0;
    std::atomic<bool> claimed{false};
    std::promise<void> releaseOthers, releasePrepared;
    const std::shared_future<void> othersReleased = releaseOthers.get_future().share();
    const std::shared_future<void> preparedReleased = releasePrepared.get_future().share();
    const auto takeArena = [&prepared, &claimed, othersReleased,
                            preparedReleased](std::promise<bool> done) {
        void *const probe = std::malloc(ProbeBytes);
        const std::uintptr_t at = address(probe);
        std::free(probe);
        // The application's heap lies below the mappings; a new thread heap
        // holds only its bookkeeping (a few kilobytes) before the probe.
        const std::uintptr_t base = at & ~(ThreadHeapBytes - 1);
        const bool fresh = at > address(sbrk(0)) && at - base <= ProbeBytes;
        const bool readies = fresh && !claimed.exchange(true);
        if (readies) {
            madvise(reinterpret_cast<void *>(base + HugePageBytes), ThreadHeapBytes - HugePageBytes, MADV_HUGEPAGE);
            fillHeapUpTo(base + HugePageBytes);
            prepared = base;
        }
        done.set_value(readies);
        (readies ? preparedReleased : othersReleased).wait();
    };
    std::vector<std::future<bool>> ready;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i) {
        std::promise<bool> done;
        std::future<bool> readies = done.get_future();
        try {
            threads.emplace_back(takeArena, std::move(done));
        } catch (const std::system_error &) {
            break; // no more threads now: the start goes on with those there are
        }
        ready.push_back(std::move(readies));
    }
    std::vector<bool> readied;
    for (std::future<bool> &helper : ready)
        readied.push_back(helper.get());
    releaseOthers.set_value();
    for (std::size_t i = 0; i < threads.size(); ++i) {
        if (!readied[i])
            threads[i].join();
    }
    releasePrepared.set_value();
    for (std::thread &thread : threads) {
        if (thread.joinable())
            thread.join();
    }
    return prepared;
#else
    Q_UNUSED(helpers)
    return 0;
#endif
}

void trimFreeHeapMemory()
{
#if defined(__GLIBC__)
    if (GlibcAllocates) {
        for (void *fill : std::exchange(heapFills(), {}))
            std::free(fill);
        mallopt(M_TOP_PAD, DefaultHeapStepBytes);
    }
    malloc_trim(0);
#endif
}

void releaseFreedMemoryAfterFirstFrame(QQuickWindow *window, std::function<void()> release)
{
    if (!window)
        return;
    if (!release)
        release = trimFreeHeapMemory;
    // frameSwapped comes from the render thread; the context object queues
    // the call to the GUI thread, and the timer puts the release behind the
    // other handlers of that frame (the first-frame line of quitAfterFirstFrame).
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, release = std::move(release)]() { QTimer::singleShot(0, window, release); },
        Qt::SingleShotConnection);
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
