import QtQuick
import TamvorinTypes 1.0

// What the applet frame gives the chart pages: the applet's controller,
// the applet, its column count and the delayed-task function.
Item {
    id: root

    property var appletController: null
    property QtObject applet: QtObject {
        property string title: "Generic"
        property int currentAppletPageIndex: 0
        property bool useStackSelection: false
        property int currentStackSelectionPageIndex: 0
        property bool isAppletChanging: false
        property Item footer: null
    }
    property int appletColumns: 2

    function callDelayedTask(ms, callback) {
        var timer = delayComponent.createObject(root, { interval: Math.max(0, ms), callback: callback })
        timer.start()
    }

    width: 1280
    height: 800

    // A fresh controller for each test.
    function renewController() {
        if (appletController)
            appletController.destroy()
        appletController = controllerComponent.createObject(root)
        return appletController
    }

    Component {
        id: controllerComponent
        AppletControllerBase { }
    }

    Component {
        id: delayComponent
        Timer {
            property var callback
            repeat: false
            onTriggered: {
                callback()
                destroy()
            }
        }
    }
}
