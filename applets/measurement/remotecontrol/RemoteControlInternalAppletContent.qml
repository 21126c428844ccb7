import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.M6150Remote
import TamvorinUi.Components.RawDataView

// The applet of RemoteControlInternalApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "remoteControlInternalApplet"

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPageFixedSize {
            objectName: "remoteControlPage"
            title: loader.title
            iconSource: TvIcons.source("remote")
            contentPadding: 0

            M6150RemoteDisplay {
                anchors.fill: parent
                enabled: applet.visible
                controller: applet.appletController
                deviceCompatible: !!applet.appletController && applet.appletController.isCompatible
            }
        },
        TvAppletPage {
            id: dataPage
            objectName: "remoteControlDataPage"
            title: qsTranslate("Applet::Skarveth", "Data")
            iconSource: TvIcons.source("table")

            // A screen reply is tens of kilobytes: the text is laid out
            // only while the page is looked at.
            Loader {
                objectName: "remoteRawDataLoader"
                width: parent ? parent.width : 0
                active: applet.currentAppletPageIndex === 1
                visible: typeof ApplicationController !== "undefined" && ApplicationController.adminMode
                sourceComponent: RawDataView {
                    objectName: "remoteRawDataView"
                }
            }
        }
    ]
}
