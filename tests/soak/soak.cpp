// The soak test of the program: its real root view in a real window on a
// virtual display, on the Demo transport, used for a while by the soak
// driver. It fails on a crash (the process dies), a hang (no turn of the
// event loop or no frame for a long time) and on any warning of the QML
// engine or of the program ("TypeError", "invalid context", binding loops,
// "Cannot read property" ...).
//
//   tamvorin_soak [--root <url>] [--seconds <n>] [--seed <n>] [--screenshot <png>]
//                 [--db-usage-mode <-1|0|1>]
//
// --root names the root QML file (default: the edition's root view); every
// root view that a technician can start is soaked on its own. --seconds
// (TAMVORIN_SOAK_SECONDS, default 60) is the time of the whole run; the first
// sweep through everything reachable always ends, even when it takes longer.
// The seed of a failed run repeats it. --db-usage-mode sets the database use
// as the program's start option does (0: the measurement collection, whose
// dialog the share page's "Add" then opens).

#include "SoakDriver.h"

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"
#include "libraries/TamvorinUi/application/ExtendedModeAccessCodes.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/controller/SavePathAsker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// --- warnings ---------------------------------------------------------------------------

QMutex warningsLock;
QStringList warnings;

// What the machine lacks (a Bluetooth adapter, the way to the update server,
// a window manager of the virtual display, a camera) is said by Qt and the program;
// that is no fault of the program.
bool isEnvironment(const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    return category.startsWith("qt.bluetooth") || category.startsWith("qt.qpa") || message.contains(QLatin1String("Bluez"))
            || message.startsWith(QLatin1String("Update check failed:"))
            || message.startsWith(QLatin1String("BarcodeScanner: no camera found"));
}

void recordMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool counted = type != QtDebugMsg && type != QtInfoMsg && !isEnvironment(context, message);
    if (counted) {
        QMutexLocker locker(&warningsLock);
        warnings.append(message);
    }
    std::fprintf(stderr, "%s%s [%s]\n", counted ? "WARNING: " : "", qPrintable(message),
                 context.category ? context.category : "");
    if (type == QtFatalMsg)
        std::abort();
}

// --- hangs ------------------------------------------------------------------------------

// A thread of its own watches the GUI thread: the event loop must turn and
// the window must draw a frame when asked to. Otherwise the program hangs
// and the process ends with a message (exit code 3).
class Watchdog
{
public:
    explicit Watchdog(int limitSeconds)
        : m_limit(limitSeconds)
    {
        touchLoop();
        touchFrame();
        m_thread = std::thread([this]() { watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void touchLoop() { m_loop.store(now()); }
    void touchFrame() { m_frame.store(now()); }
    qint64 msSinceFrame() const { return now() - m_frame.load(); }

private:
    static qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this]() { return m_stop; })) {
            const qint64 limit = qint64(m_limit) * 1000;
            const char *what = nullptr;
            if (now() - m_loop.load() > limit)
                what = "the event loop did not turn";
            else if (now() - m_frame.load() > limit)
                what = "the window drew no frame";
            if (what) {
                std::fprintf(stderr, "FAILED: the program hangs: %s for %d s\n", what, m_limit);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    const int m_limit;
    std::atomic<qint64> m_loop{0};
    std::atomic<qint64> m_frame{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(recordMessages);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();

    QCommandLineParser parser;
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("Root QML file."), QStringLiteral("url"),
                                        TamvorinApplication::TamvorinLinkViewQml::RootUrl.toString());
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Duration."),
                                           QStringLiteral("n"), qEnvironmentVariable("TAMVORIN_SOAK_SECONDS", "60"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random steps."),
                                        QStringLiteral("n"),
                                        qEnvironmentVariable("TAMVORIN_SOAK_SEED",
                                                             QString::number(QDateTime::currentSecsSinceEpoch() % 100000)));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("Last view as PNG."),
                                              QStringLiteral("png"));
    const QCommandLineOption hangOption(QStringLiteral("hang-seconds"), QStringLiteral("Hang limit."),
                                        QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption dbUsageOption(QStringLiteral("db-usage-mode"), QStringLiteral("Database use."),
                                           QStringLiteral("n"), QStringLiteral("-1"));
    parser.addOptions({rootOption, secondsOption, seedOption, screenshotOption, hangOption, dbUsageOption});
    parser.addHelpOption();
    parser.process(application);

    TamvorinSoak::SoakDriver::Options options;
    options.seconds = qMax(5, parser.value(secondsOption).toInt());
    options.seed = parser.value(seedOption).toUInt();
    const QUrl rootUrl(parser.value(rootOption));
    const int dbUsageMode = parser.value(dbUsageOption).toInt();
    options.collections = dbUsageMode >= 0;

    // A fresh profile of a technician: the disclaimer comes first; the demo
    // instruments are offered.
    {
        QSettings settings;
        settings.clear();
        // "Open folder" starts a stand-in that does nothing.
        settings.setValue(QStringLiteral("FileManager/Program"), QStringLiteral("true"));
        // An access code of the soak's own unlocks the extended mode and
        // the applets it offers; few iterations keep each try short.
        TamvorinUi::ExtendedModeAccessCodes codes;
        codes.append(TamvorinUi::ExtendedModeAccessCodes::makeEntry(
                QStringLiteral("soak-access"), 0, TamvorinUi::ExtendedModeAccessCodes::MinimumIterations));
        codes.save(settings);
    }
    options.accessCode = QStringLiteral("soak-access");
    TamvorinApplication::chooseDemoTransport();

    Watchdog watchdog(parser.value(hangOption).toInt());
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&watchdog]() { watchdog.touchLoop(); });
    heartbeat.start(200);

    int failures = 0;
    QStringList summary;
    {
        TamvorinApplication::TamvorinLinkViewQml view(&application, rootUrl);
        view.controller()->setDbUsageMode(dbUsageMode);
        // The save dialog is answered without a modal window: a random walk
        // cannot leave a native dialog, and exports land among the program's.
        Tamvorin::FolderSavePathAsker saveAnswer(TamvorinUi::FolderShareService::defaultFolder());
        view.controller()->setSavePathAsker(&saveAnswer);
        view.show();
        auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
        if (!window) {
            std::fprintf(stderr, "FAILED: the root view %s is no window\n", qPrintable(rootUrl.toString()));
            return 1;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, [&watchdog]() { watchdog.touchFrame(); });
        // A window that has nothing new to show draws nothing: ask for a frame
        // when none came for a second. A window that draws anyway needs no
        // extra frame (each costs the software renderer a whole window).
        QTimer frameRequest;
        QObject::connect(&frameRequest, &QTimer::timeout, window, [window, &watchdog]() {
            if (watchdog.msSinceFrame() >= 1000)
                window->update();
        });
        frameRequest.start(500);
        window->resize(1280, 800);

        TamvorinSoak::SoakDriver driver(window, view.controller()->deviceProvider(), options);
        failures = driver.run();
        summary = driver.summary();
        if (parser.isSet(screenshotOption))
            window->grabWindow().save(parser.value(screenshotOption));
    }

    for (const QString &line : std::as_const(summary))
        std::fprintf(stderr, "soak: %s\n", qPrintable(line));
    {
        QMutexLocker locker(&warningsLock);
        for (const QString &warning : std::as_const(warnings))
            std::fprintf(stderr, "soak warning: %s\n", qPrintable(warning));
        if (!warnings.isEmpty()) {
            std::fprintf(stderr, "FAILED: %d warnings\n", int(warnings.size()));
            ++failures;
        }
    }
    std::fprintf(stderr, "soak: %s (seed %u)\n", failures == 0 ? "passed" : "FAILED", options.seed);
    return failures == 0 ? 0 : 1;
}
