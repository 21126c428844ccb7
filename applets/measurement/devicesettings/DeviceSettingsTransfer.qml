import QtQuick
import QtQuick.Dialogs
import TamvorinUi

// What both device-settings pages share: the folder dialog of the exports,
// the messages of an export and of a transmission, and the checks of the
// texts before they go out.
Item {
    id: root

    property var controller
    // Only the shown applet answers the controller's export folder.
    property bool active: true
    property string purpose: ""
    property string selectedDevice: ""
    // purpose -> [success text, failure text]
    property var exportTexts: ({})
    readonly property alias folderDialog: folderDialog
    readonly property string context: "Applet::DeviceSettingsSkarvethApplet"

    // The last message, for tests and screenshots.
    property string lastInfo: ""
    property string lastMessage: ""

    signal exported(string purpose, int result)

    visible: false

    function info(text) {
        lastInfo = text
        if (typeof showInfo === "function")
            showInfo(text)
    }
    function message(title, text) {
        lastMessage = text
        if (typeof showMessage === "function")
            showMessage(title, text)
    }
    function delayed(ms, task) {
        if (typeof callDelayedTask !== "function") {
            task()
            return
        }
        // The applet may be left, and its page with this object let go,
        // before the task's time comes: then the task has nothing to do.
        callDelayedTask(ms, function() {
            if (root)
                task()
        })
    }

    function startExport(newPurpose) {
        purpose = newPurpose
        if (controller)
            controller.checkSettingsExportPath()
    }

    function exportTo(folderUrl) {
        const exportPurpose = purpose
        purpose = ""
        if (!exportPurpose || !controller)
            return
        const result = controller.exportRecord(exportPurpose, folderUrl, selectedDevice)
        const texts = exportTexts[exportPurpose] || ["", ""]
        if (result === 0)
            info(texts[0])
        else if (result === 2)
            message(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning"),
                    qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                "Exports cannot be stored in the program folder. Please choose another folder."))
        else
            info(texts[1])
        exported(exportPurpose, result)
    }

    // The address check of the record before Export and Send: true when it may go out.
    function checkAddress(record, lineCount, tooLongText, tooManyLinesText) {
        if (!record)
            return false
        const title = qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning")
        const format = "\n" + qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                          "Please check format: %1 lines with max %2 characters")
                                  .arg(lineCount).arg(record.maxLineLength)
        if (controller && !controller.isAddressTransmittable(record.printAddress)) {
            message(title, qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                       "The characters \";\" and \"$\" cannot be sent to the device.")
                    + format)
            return false
        }
        const answer = record.verifyPrintAddress(lineCount)
        if (answer[0] === 0 && answer[1] === 0)
            return true
        if (answer[0] === 0)
            message(title, tooLongText + format)
        else if (answer[0] === 1)
            message(title, tooManyLinesText + format)
        else
            message(title, qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                       "Too many characters entered in line %1!").arg(answer[1]) + format)
        return false
    }

    // Hands a transmission text to the controller.
    function send(text) {
        if (!controller || !text)
            return
        controller.sendData = text
        controller.sendSerialData()
    }

    FolderDialog {
        id: folderDialog
        objectName: "exportFolderDialog"
        title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Please choose a location to store device setting")
        onAccepted: root.exportTo(selectedFolder.toString().length > 0 ? selectedFolder : currentFolder)
        onRejected: root.purpose = ""
    }

    Connections {
        target: root.controller ? root.controller : null
        enabled: root.active
        ignoreUnknownSignals: true
        function onDeviceSettingsPathChanged(path) {
            if (!root.purpose)
                return
            folderDialog.currentFolder = path
            root.delayed(100, function() {
                if (!folderDialog.visible)
                    folderDialog.open()
            })
        }
        function onDeviceSettingsTransmitted(transmitState) {
            if (transmitState === "success")
                root.info(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "New settings transmitted successfully"))
            else if (transmitState === "timeout")
                root.info(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Transmission failed, please try again!"))
            else if (transmitState === "conn_error")
                root.message(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning"),
                             qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                         "Connection to device lost. Please reconnect to device and try again!"))
        }
    }
}
