// Screenshots of the window's dialogs: shows DialogShowcase.qml in a real
// window (under Xvfb, see tests/qml/screenshots.sh) once per dialog and writes
// <out dir>/dialog_<scene>.png when the showcase reports the dialog ready.
// Exit code 1 when a scene does not get ready within 20 s or the QML engine
// warns.
//
//   tamvorin_dialog_shots <DialogShowcase.qml> <out dir>

#include "ApplicationControllerStandIn.h"
#include "TestEnvironment.h"
#include "network/TestHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// At file scope because a Qt message handler is a plain function without a context argument;
// main() reads the count at the end for the exit code.
int warningCount = 0;

// Replaces Qt's own output, so it has to print each message itself. Everything above debug and
// info counts, critical messages as well as warnings.
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warningCount;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    TamvorinTest::isolate("dialog_shots");
    // Installed before the application object is created, so warnings from its start-up count as
    // well.
    qInstallMessageHandler(countWarnings);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamvorin link"));
    const QStringList args = application.arguments();
    // The program name counts as the first argument, so two real ones make three. Exit code 2
    // keeps a wrong call apart from a failed run, which gives 1.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <DialogShowcase.qml> <out dir>\n", qPrintable(args.value(0)));
        return 2;
    }
    // fromLocalFile() keeps a relative path relative, so the page is resolved against the working
    // directory here.
    const QString page = QFileInfo(args.at(1)).absoluteFilePath();
    const QString outDir = args.at(2);
    QDir().mkpath(outDir);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    qmlRegisterType<TestHttpServer>("TamvorinTest", 1, 0, "TestHttpServer");
    ApplicationControllerStandIn controller;
    DeviceControllerStandIn deviceController;
    engine.rootContext()->setContextProperty(QStringLiteral("ApplicationController"), &controller);
    engine.rootContext()->setContextProperty(QStringLiteral("DeviceController"), &deviceController);

    const QStringList scenes = { "about",    "privacy",      "extendedMode",          "permissions",
                                 "download", "confirmAppletChange", "confirmQuit", "measurementCollection",
                                 "projectManagement" };
    int failures = 0;
    for (const QString &scene : scenes) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(page));
        // The scene is an initial property, so it is set before the bindings are first evaluated
        // and the showcase never starts with the wrong dialog. Each scene gets a new component and
        // window, but the engine and both controllers are shared, so state left in them carries
        // over.
        std::unique_ptr<QObject> root(component.createWithInitialProperties({ { QStringLiteral("scene"), scene } }));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        // Null when the page does not load or its root is not a window. Every scene uses the same
        // page, so the run stops here instead of repeating the error.
        if (!window) {
            std::fprintf(stderr, "cannot show %s: %s\n", qPrintable(page), qPrintable(component.errorString()));
            return 1;
        }
        window->show();
        QElapsedTimer waited;
        waited.start();
        // qWait() keeps the event loop running, without which the QML could not load or become
        // ready. The limit applies to each scene on its own.
        while (!root->property("ready").toBool() && waited.elapsed() < 20000)
            QTest::qWait(50);
        const QString output = outDir + QStringLiteral("/dialog_%1.png").arg(scene);
        const QImage image = window->grabWindow();
        // The order of the conditions matters: after a timeout the image has been grabbed but
        // save() is not reached, so no picture of a half-ready dialog is written. The loop goes
        // on, and the remaining scenes are still shown.
        if (!root->property("ready").toBool() || image.isNull() || !image.save(output)) {
            std::fprintf(stderr, "FAILED: dialog \"%s\"\n", qPrintable(scene));
            ++failures;
        } else {
            std::fprintf(stdout, "screenshot: %s\n", qPrintable(QFileInfo(output).absoluteFilePath()));
        }
        // Held-back downloads end with the window.
        root.reset();
        // Lets events left over from the closed window run before the next scene opens; warnings
        // they raise are still counted.
        QTest::qWait(100);
    }
    if (warningCount > 0)
        std::fprintf(stderr, "%d warning(s) while showing the dialogs\n", warningCount);
    // A single warning is enough for exit code 1, even if all nine pictures were written.
    return failures == 0 && warningCount == 0 ? 0 : 1;
}
