import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// Start applet "Connections" of the desktop: search for and connect to
// instruments, choose the transports, and see the connected instrument's
// information. On phones and tablets the connection drawer does this.
TvAppletLoader {
    id: loader

    active: true
    // The page is compiled and made while the window shows its first frames:
    // the navigation shows it only after a delay at start, and waits for it.
    // Later loads (back from another applet) are made at once, as before.
    asynchronous: true
    onLoaded: asynchronous = false
    title: qsTranslate("TamvorinUi::Application", "Connections")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Connection_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Connection_Icon_highlight.png"
    appletController: AppletControllerBase { }

    // The page is its own file, compiled on the engine's loader thread once
    // the root view is made (the root view's compilation does not wait for
    // the device control, connection control and device information, which
    // the first frame does not show); the loader makes it once it is ready.
    sourceComponent: Qt.createComponent("ConnectionAppletContent.qml", Component.Asynchronous)
}
