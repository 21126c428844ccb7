import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.M6150Remote

// Remote control of an analyser: its screen and keys on one page.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::RemoteControl", "Remote Control")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Remote_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Remote_Icon_highlight.png"
    appletController: RemoteControlAppletController {}

    sourceComponent: TvApplet {
        id: applet
        objectName: "remoteControlApplet"

        title: loader.title
        appletIconSource: loader.appletIconSource
        appletController: loader.appletController

        pages: [
            TvAppletPageFixedSize {
                objectName: "remoteControlPage"
                contentPadding: 0

                // Keys, taps and the wheel count only while the applet is shown.
                Loader {
                    objectName: "remoteDisplayLoader"
                    anchors.fill: parent
                    enabled: applet.visible
                    sourceComponent: M6150RemoteDisplay {
                        controller: applet.appletController
                        deviceCompatible: !!applet.appletController && applet.appletController.isCompatible
                    }
                }
            }
        ]
    }
}
