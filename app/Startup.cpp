#include "Startup.h"

#include "libraries/TamvorinUi/connection/ConnectionControl.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace TamvorinApplication {

namespace {
constexpr int FirstFrameTimeoutMs = 60000;

bool openGlAvailable()
{
    QOpenGLContext context;
    return context.create();
}
} // namespace

void attachParentConsole()
{
}

void selectGraphicsBackend()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (!openGlAvailable()) {
        qInfo("No OpenGL available: Qt Quick draws with the software renderer.");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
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
    parser.process(application);

    StartupOptions options;
    options.quitAfterFirstFrame =
        parser.isSet(quitOption) || qEnvironmentVariable("TAMVORIN_QUIT_AFTER_LOAD") == QLatin1String("1");
    options.demoTransport = parser.isSet(demoOption);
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
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [timer, startedMs]() {
            std::printf("tamvorin-link: first frame %lld ms after start\n",
                        static_cast<long long>(startedMs + timer->elapsed()));
            std::fflush(stdout);
            delete timer;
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
    QSettings settings;
    settings.beginGroup(QLatin1String(TamvorinUi::ConnectionControl::SettingsGroup));
    settings.setValue(QStringLiteral("ConnectionDemo"), true);
}

} // namespace TamvorinApplication
