import QtQuick
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.M6150Remote
import TamvorinUi.Components.RawDataView

// Remote control of an analyser for the maker's staff (admin mode): the
// screen and keys, and the raw bytes of the instrument's last reply.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::RemoteControl", "Remote Control")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Remote_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Remote_Icon_highlight.png"
    appletController: RemoteControlAppletController {}

    sourceComponent: TvApplet {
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
}
