import TamvorinTypes 1.0
import TamvorinUi

// The place where applets will be chosen and ordered; it manages nothing yet.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::AppletManager", "Applet Manager")
    appletController: AppletControllerBase {}
    contentUrl: Qt.resolvedUrl("AppletManagerAppletContent.qml")
}
