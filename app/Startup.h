#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QObject;

namespace TamvorinApplication {

// Sends the program's diagnostic output to the console of the process that
// started it. On Linux a program started from a terminal writes there
// anyway, so there is nothing to attach.
void attachParentConsole();

// Chooses the Qt Quick graphics back end: the platform's default, or the
// software renderer when no OpenGL context can be created (a remote session,
// a machine without a GL driver). A back end chosen through QT_QUICK_BACKEND
// or QSG_RHI_BACKEND is left alone. Call after the application object
// exists and before the first window.
void selectGraphicsBackend();

// The same choice in two steps, so that the start does not wait for it: the
// first OpenGL context of a process loads and sets up the GL driver (on
// Mesa's software renderer about 100 ms), which then runs on a thread of its
// own while the program builds its controller and compiles its QML.
// beginGraphicsBackendChoice() starts the check; finishGraphicsBackendChoice()
// waits for it and makes the choice (nothing if no check was begun). Call the
// second before the first window.
void beginGraphicsBackendChoice();
void finishGraphicsBackendChoice();

// Reads the system's fonts into Qt's font database on a thread of its own,
// while the program builds its controller and compiles its QML: the first
// use of a font (the style's font, while the QML compiles) would otherwise
// read them there (fontconfig, about 27 M instructions). The same thread
// loads the image-format plugins (about 7 M instructions of dlopen), which
// the first picture of the window would load on the application's thread,
// and registers the program's own fonts (ApplicationFonts), which a window
// existing already would answer with a second layout of all its texts.
// Call beginFontDatabaseReading() after the application object exists;
// finishFontDatabaseReading() waits for the reading (if one was begun),
// registers the program's fonts if that has not happened yet, and must come
// before the first window is made (and so before the application object
// goes).
void beginFontDatabaseReading();
void finishFontDatabaseReading();

// Loads the plugin libraries of Qt's QML modules that the root view imports
// (the controls and their Material style, templates, window, layouts,
// shapes, worker script) on a thread of their own, while the program builds
// its engine and controller. Compiling the root view would otherwise load
// them on the engine's loader thread in the middle of its work (about 17 M
// instructions of dlopen and relocation). Each is loaded by the path the
// engine resolves it to, so that the engine's plugin loader finds it loaded;
// nothing else changes: a plugin that is not installed there, or whose
// module a folder searched before Qt's modules holds, is left to the engine
// (and its messages). Call beginQmlPluginLoading() after the application
// object exists; finishQmlPluginLoading() waits for the thread (nothing if
// none was begun) and must come before the application object goes.
void beginQmlPluginLoading();
void finishQmlPluginLoading();

// A QML module's plugin: the module's folder below an import path
// ("QtQuick/Controls") and the plugin's file name in it.
struct QmlPluginFile
{
    const char *moduleDirectory;
    const char *fileName;
};
// The plugin files beginQmlPluginLoading() loads: those of `modules` (by
// default the plugins of Qt's modules the root views and their "Connections"
// page import) found below `qmlImportsPath` (Qt's installed QML modules),
// except the modules that one of the folders the engine searches first holds
// (`searchedFirst`: by default the program's folder, its "qml" folder and
// the folders of QML_IMPORT_PATH and QML2_IMPORT_PATH).
QStringList qmlPluginFilesToLoad(const QString &qmlImportsPath);
QStringList qmlPluginFilesToLoad(const QString &qmlImportsPath, const QStringList &searchedFirst,
                                 const QList<QmlPluginFile> &modules);

// Name, display name, version, organisation name and domain: the keys under
// which the settings and the application data folder are kept.
void setApplicationIdentity();

struct StartupOptions
{
    // Quit with 0 as soon as the window has shown its first frame (tests,
    // start-time measurements); prints the time since start.
    bool quitAfterFirstFrame = false;
    // Switch the Demo transport on before the window opens (--demo), so that
    // a machine without instruments finds the demo instruments at once.
    bool demoTransport = false;
    // Load the library's root view, which lists the applets the edition does
    // not show and offers sensor modules on its "Connections" page
    // (--library-view, or TAMVORIN_LIBRARY_VIEW=1).
    bool libraryView = false;
    // Database use of the library view (--db-usage-mode): -1 none, 0
    // measurement collections, 1 project management. Unset: the controller's
    // own value.
    std::optional<int> dbUsageMode;
};

// Whether the command line only asks for a text (--help, --help-all, -h,
// -?, --version, -v): main then answers it without a display, from a plain
// core application.
bool asksForTextOnly(int argc, char *argv[]);

// Reads the command line (--help, --version, --quit-after-load, --demo,
// --library-view, --db-usage-mode) and the environment switches
// TAMVORIN_QUIT_AFTER_LOAD=1 and TAMVORIN_LIBRARY_VIEW=1. Ends the process
// for --help, --version, unknown options and a database use other than -1,
// 0 or 1.
StartupOptions parseStartupOptions(const QCoreApplication &application);
StartupOptions parseStartupOptions(const QStringList &arguments);

// For quitAfterFirstFrame: quits after the first frame of `root` (a window),
// right away when `root` is another object, not at all without one (the
// view ends the loop with -1 then), and with exit code 2 when no frame
// comes within a minute. `startedMs` is the time already spent since start.
void quitAfterFirstFrame(QObject *root, qint64 startedMs);

// Stores the Demo transport as chosen in the connection choices.
void chooseDemoTransport();

// Release builds print no debug messages (the QML pages' console.log
// included); QT_LOGGING_RULES still switches them on.
void quietDebugOutputInReleaseBuilds();

} // namespace TamvorinApplication
