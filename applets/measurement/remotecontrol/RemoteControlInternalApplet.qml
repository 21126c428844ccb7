import TamvorinTypes 1.0
import TamvorinUi

// Remote control of an analyser for the maker's staff (admin mode): the
// screen and keys, and the raw bytes of the instrument's last reply.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::RemoteControl", "Remote Control")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Remote_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Remote_Icon_highlight.png"
    appletController: RemoteControlAppletController {}
    contentUrl: Qt.resolvedUrl("RemoteControlInternalAppletContent.qml")
}
