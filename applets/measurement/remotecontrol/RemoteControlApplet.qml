import TamvorinTypes 1.0
import TamvorinUi

// Remote control of an analyser: its screen and keys on one page.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::RemoteControl", "Remote Control")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Remote_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Remote_Icon_highlight.png"
    appletController: RemoteControlAppletController {}

    // The applet is made from its own file when the loader is first activated,
    // so that naming the applet in a root view costs only this file.
    sourceComponent: active ? Qt.createComponent("RemoteControlAppletContent.qml") : null
}
