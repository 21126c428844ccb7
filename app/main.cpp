#include "Startup.h"
#include "TamvorinLinkViewQml.h"

#include "core/device/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char *argv[])
{
    QElapsedTimer started;
    started.start();

    TamvorinApplication::attachParentConsole();
    TamvorinApplication::quietDebugOutputInReleaseBuilds();
    Tamvorin::pinLocalTimeZone();

    // Help and version need no window: they are answered before the GUI
    // application (which needs a display) exists.
    if (TamvorinApplication::asksForTextOnly(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        TamvorinApplication::setApplicationIdentity();
        TamvorinApplication::parseStartupOptions(textOnly);
        return 0;
    }

    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(application);
    // The OpenGL check and the reading of the fonts run while the view builds
    // its controller and compiles its QML; the view waits for both before it
    // makes its window. Qt's QML plugins are loaded beside them, before the
    // compilation reaches their imports.
    TamvorinApplication::beginQmlPluginLoading();
    TamvorinApplication::beginGraphicsBackendChoice();
    TamvorinApplication::beginFontDatabaseReading();
    if (options.demoTransport)
        TamvorinApplication::chooseDemoTransport();

    int exitCode = 0;
    {
        using View = TamvorinApplication::TamvorinLinkViewQml;
        View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
        if (options.dbUsageMode)
            view.controller()->setDbUsageMode(*options.dbUsageMode);
        view.show();
        if (options.quitAfterFirstFrame)
            TamvorinApplication::quitAfterFirstFrame(view.rootObject(), started.elapsed());
        exitCode = QApplication::exec();
    }
    TamvorinApplication::finishQmlPluginLoading();
    return exitCode;
}
