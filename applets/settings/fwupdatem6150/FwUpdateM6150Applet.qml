import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// Firmware-update entry of the Skarveth device line: a title, an icon and
// one page that holds nothing yet.
TvAppletLoader {
    id: loader

    title: qsTranslate("Applet::FirmwareUpdateM6150", "Firmware Update SkarVeth")
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Skarveth_Icon_highlight.png"
    appletController: FwUpdateM6150AppletController {}

    sourceComponent: TvApplet {
        id: applet
        objectName: "fwUpdateM6150Applet"

        title: loader.title
        appletIconSource: loader.appletIconSource
        appletController: loader.appletController

        pages: [
            TvAppletPage {
                objectName: "fwUpdateM6150Page"
                title: loader.title
                iconSource: TvIcons.source("upload")

                Column {
                    width: parent ? parent.width : 0
                }
            }
        ]
    }
}
