import QtQuick
import TamvorinTypes 1.0
import TamvorinUi

// The place where applets will be chosen and ordered; it manages nothing yet.
TvAppletLoader {
    id: loader

    //: Applet title
    title: qsTranslate("Applet::AppletManager", "Applet Manager")
    appletController: AppletControllerBase {}

    sourceComponent: TvApplet {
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
}
