import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import TamvorinUi

// "Measurement Device": name and serial number of an instrument with the
// buttons that open the connection drawer and the device information.
TvSectionClean {
    id: section

    property string deviceName
    property string deviceSerial

    readonly property var _app: ApplicationWindow.window
    readonly property alias deviceInfoDialog: deviceInfoDialog

    Layout.fillWidth: true
    collapsible: true
    title: qsTranslate("TamvorinUi::DeviceInfoSection", "Measurement Device")

    header: TvSectionToolBar {
        TvElevatedButton {
            objectName: "chooseDeviceButton"
            text: qsTranslate("TamvorinUi::DeviceInfoSection", "Choose Device")
            onClicked: {
                const drawer = section._app ? section._app.connectionDrawer : null
                if (!drawer)
                    return
                if (drawer.opened)
                    drawer.close()
                else
                    drawer.open()
            }
        }
        TvElevatedButton {
            objectName: "deviceInfoButton"
            text: qsTranslate("TamvorinUi::DeviceInfoSection", "Device Info")
            onClicked: deviceInfoDialog.open()
        }
    }

    TvDialogFixedSizePage {
        id: deviceInfoDialog
        objectName: "deviceInfoDialog"
        title: qsTranslate("TamvorinUi::DeviceInfoSection", "Device Info")
        standardButtons: Dialog.Ok

        DeviceDataView {
            width: parent ? parent.width : 0
        }
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appLargeSpacing

        TvTextField {
            objectName: "deviceNameField"
            Layout.fillWidth: true
            readOnly: true
            title: qsTranslate("TamvorinUi::DeviceInfoSection", "Device Name") + ":"
            text: section.deviceName
        }
        TvTextField {
            objectName: "deviceSerialField"
            Layout.fillWidth: true
            readOnly: true
            title: qsTranslate("TamvorinUi::DeviceInfoSection", "Serial Number") + ":"
            text: section.deviceSerial
        }
    }
}
