import QtQuick
import TamvorinUi
import TamvorinUi.Components.Charts
import TamvorinTypes 1.0

// A measurement applet with the graph page only.
TvAppletLoader {
    id: loader

    title: "Generic"
    appletController: AppletControllerBase { }
    currentVisible: true

    sourceComponent: Component {
        TvApplet {
            id: applet
            title: loader.title
            appletController: loader.appletController
            pages: [
                GraphViewPage {
                    id: graphPage
                    objectName: "graphViewPage"
                    Component.onCompleted: root.page = graphPage
                }
            ]
        }
    }
}
