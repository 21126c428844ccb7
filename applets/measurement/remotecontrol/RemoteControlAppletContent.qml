import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.M6150Remote

// The applet of RemoteControlApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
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
