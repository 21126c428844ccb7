import QtQuick
import QtQuick.Controls
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.DataView

// The header of the connected instrument (manufacturer, type, firmware,
// serial numbers ...) as data groups, the offer to read the sensor module's
// further details, and its battery level.
DataView {
    id: view

    readonly property var _app: ApplicationWindow.window
    readonly property var _currentApplet: _app ? _app.currentApplet : null
    readonly property alias readDetailsButton: readDetailsButton
    readonly property alias batterySection: batterySection

    dataViewInterface: DeviceDataViewInterface { }

    TvElevatedButton {
        id: readDetailsButton
        objectName: "readDetailsButton"
        anchors.right: parent ? parent.right : undefined
        visible: view.dataViewInterface.allowReadingDeviceDetails
        text: qsTranslate("Applet::DeviceDataView", "Read more details...")
        onClicked: {
            view.dataViewInterface.updateExtendedDeviceData()
            enabled = false
        }
    }

    TvSubSectionClean {
        id: batterySection
        objectName: "batterySection"
        width: view.width
        title: qsTranslate("Tamvorin::DeviceDataType", "Battery status")
        visible: !!view._currentApplet && view.dataViewInterface.batteryLevel >= 0
                 && (!GlobalVars.isDesktopMode
                     || view._currentApplet.title !== qsTranslate("TamvorinUi::Application", "Connections"))

        TvProgressBar {
            objectName: "batteryBar"
            width: parent ? parent.width : 0
            from: 0
            to: 100
            value: view.dataViewInterface.batteryLevel
        }
    }

    Connections {
        target: view.dataViewInterface
        function onAllowReadingDeviceDetailsChanged() { readDetailsButton.enabled = true }
    }
}
