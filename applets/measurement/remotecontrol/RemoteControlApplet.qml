import TamvorinTypes 1.0
import TamvorinUi

// Remote control of an analyser: its screen and keys on one page.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::RemoteControl", "Remote Control")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Remote_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Remote_Icon_highlight.png"
    appletController: RemoteControlAppletController {}
    contentUrl: Qt.resolvedUrl("RemoteControlAppletContent.qml")
}
