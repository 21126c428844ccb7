import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The applet of FwUpdateM6150Applet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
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
