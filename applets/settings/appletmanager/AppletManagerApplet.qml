import TamvorinTypes 1.0
import TamvorinUi

// The place where applets will be chosen and ordered; it manages nothing yet.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::AppletManager", "Applet Manager")
    appletController: AppletControllerBase {}

    // The applet is made from its own file when the loader is first activated,
    // so that naming the applet in a root view costs only this file.
    sourceComponent: active ? Qt.createComponent("AppletManagerAppletContent.qml") : null
}
