import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The applet of AppletManagerApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "appletManagerApplet"

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPage {
            id: managerPage
            objectName: "appletManagerPage"

            TvLabel {
                objectName: "appletManagerLabel"
                width: parent ? parent.width : 0
                height: managerPage.height - 2 * managerPage.contentPadding
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "Applet Manager Page"
            }
        }
    ]
}
