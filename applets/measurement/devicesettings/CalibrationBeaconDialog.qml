import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Components.DeviceValidation

// Hands the calibration record, or step by step the rows of the validation
// table, to the calibration beacon, which advertises them to analysers in
// service mode.
TvDialogFlickable {
    id: dialog
    objectName: "calibrationBeaconDialog"

    property var page
    readonly property var _controller: page ? page.controller : null
    readonly property int dongleState: page ? page.dongleState : DeviceSettingsServiceDongle.DongleNone
    readonly property bool validationMode: validationSwitch.checked
    // Ticks of the repeat timer since Activate.
    property int tickCounter: 0
    property int remainingSeconds: 0
    readonly property bool idleState: dongleState === DeviceSettingsServiceDongle.DongleUartDetect
                                      || dongleState === DeviceSettingsServiceDongle.DongleUartDetected
                                      || dongleState === DeviceSettingsServiceDongle.DongleUartOpen
    readonly property alias validationTable: validationTable
    readonly property alias validationSwitch: validationSwitch
    readonly property alias repeatTimer: repeatTimer
    readonly property alias statusText: statusLabel.text
    readonly property int repeatInterval: {
        const setting = page ? page.setting(0) : null
        const time = setting ? Number(setting.dataValue) || 0 : 0
        return Math.max(time * 500, 75000)
    }
    // Text, icon state and step (0 to 5) of each beacon state.
    readonly property var stateView: {
        const view = {}
        view[DeviceSettingsServiceDongle.DongleUartDetect] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Searching calibration beacon"), "working", 1]
        view[DeviceSettingsServiceDongle.DongleUartDetected] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Calibration beacon detected"), "success", 2]
        view[DeviceSettingsServiceDongle.DongleUartOpen] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Initialize uart connection"), "working", 3]
        view[DeviceSettingsServiceDongle.DongleInitFactory] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Initialize calibration beacon"), "working", 4]
        view[DeviceSettingsServiceDongle.DongleInitNormal] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Initialize calibration beacon"), "working", 4]
        view[DeviceSettingsServiceDongle.DongleForceReset] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Initialize calibration beacon"), "working", 4]
        view[DeviceSettingsServiceDongle.DongleDataTransmit] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Transmit calibration data to devices"), "success", 5]
        view[DeviceSettingsServiceDongle.DongleStopTransmit] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Stop data transmission"), "warning", 0]
        view[DeviceSettingsServiceDongle.DongleCommError] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Error detected"), "error", 0]
        view[DeviceSettingsServiceDongle.DongleUartClose] = [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Close uart connection"), "warning", 0]
        return view
    }
    readonly property var currentView: stateView[dongleState] || ["", "none", 0]

    function resetWorkflow(complete) {
        repeatTimer.stop()
        countdown.stop()
        tickCounter = 0
        remainingSeconds = 0
        validationTable.resetTableView(complete)
    }
    function sendCalibrationRecord() {
        _controller.deviceSettings.exportCalibrationData("", page.selectedDevice)
    }
    function activate() {
        sendCalibrationRecord()
        _controller.deviceSettings.changeCalibrationBeaconData(page.selectedDevice, _controller.userId)
        _controller.currentDongleProcessState = DeviceSettingsServiceDongle.DongleUartOpen
        if (validationMode) {
            validationTable.resetTableView(false)
            tickCounter = 0
            repeatTimer.start()
            restartCountdown()
        }
    }
    function deactivate() {
        _controller.currentDongleProcessState = DeviceSettingsServiceDongle.DongleStopTransmit
        resetWorkflow(false)
    }
    function restartCountdown() {
        remainingSeconds = Math.round(repeatInterval / 1000)
        countdown.restart()
    }
    function nextStep() {
        const sent = validationTable.currentActivatedStep
        if (sent >= 0)
            validationTable.setRowState(sent, validationTable.sendingState.finished)
        if (tickCounter < validationTable.activatedSteps) {
            const row = validationTable.findNextActiveStepIndex()
            if (row < 0) {
                tickCounter = validationTable.activatedSteps
                nextStep()
                return
            }
            validationTable.setRowState(row, validationTable.sendingState.sending)
            validationTable.currentActivatedStep = row
            sendCalibrationRecord()
            _controller.deviceSettings.changeCalibrationBeaconData(page.selectedDevice, _controller.userId,
                                                                   tickCounter, validationTable.activatedSteps, row)
            _controller.currentDongleProcessState = DeviceSettingsServiceDongle.DongleForceReset
            ++tickCounter
            restartCountdown()
            return
        }
        repeatTimer.stop()
        countdown.stop()
        remainingSeconds = 0
        finishTimer.start()
    }

    title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Calibration beacon for Dorvantix V1")
    standardButtons: Dialog.NoButton
    closePolicy: Popup.NoAutoClose
    implicitWidth: Math.min(900, _parentWidth - GlobalVars.space48)

    onClosed: {
        // Only a beacon on the air is told to stop; a detected one stays ready.
        if (!idleState && dongleState !== DeviceSettingsServiceDongle.DongleNone)
            _controller.currentDongleProcessState = DeviceSettingsServiceDongle.DongleStopTransmit
        validationSwitch.checked = false
        resetWorkflow(true)
    }

    onDongleStateChanged: {
        if (dongleState === DeviceSettingsServiceDongle.DongleCommError) {
            resetWorkflow(true)
            _controller.currentDongleProcessState = DeviceSettingsServiceDongle.DongleUartDetect
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: GlobalVars.appSmallSpacing

        Timer {
            id: repeatTimer
            interval: dialog.repeatInterval
            repeat: true
            onTriggered: dialog.nextStep()
        }
        Timer {
            id: countdown
            interval: 1000
            repeat: true
            onTriggered: if (dialog.remainingSeconds > 0) --dialog.remainingSeconds
        }
        Timer {
            id: finishTimer
            interval: 5000
            onTriggered: dialog.resetWorkflow(false)
        }

        Row {
            spacing: GlobalVars.space9
            TvStatusIcon {
                objectName: "beaconStateIcon"
                state: dialog.currentView[1]
            }
            TvLabel {
                objectName: "beaconStateText"
                text: dialog.currentView[0]
            }
        }
        TvProgressBar {
            objectName: "beaconProgress"
            width: parent.width
            from: 0
            to: 5
            value: dialog.currentView[2]
            indeterminate: dialog.dongleState === DeviceSettingsServiceDongle.DongleDataTransmit
        }
        TvLabel {
            id: statusLabel
            objectName: "beaconStatus"
            visible: dialog.validationMode && repeatTimer.running
            text: (dialog.tickCounter === 0
                   ? qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Sending identification data")
                   : qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Sending validation step %1 / %2")
                     .arg(dialog.tickCounter).arg(validationTable.activatedSteps))
                  + "  " + qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Remaining time %1 seconds").arg(dialog.remainingSeconds)
        }
        TvSwitch {
            id: validationSwitch
            objectName: "validationModeSwitch"
            text: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Validation mode")
            enabled: dialog.dongleState === DeviceSettingsServiceDongle.DongleUartDetected
        }

        TvSubSection {
            objectName: "calibrationInstructions"
            width: parent.width
            visible: !dialog.validationMode
            title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Calibration")
            Column {
                width: parent ? parent.width : 0
                Repeater {
                    model: [
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Be sure that you filled in your calibration data correctly") + "!",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Set the Dorvantix V1 into service mode for calibration via calibration beacon") + ".",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Activate scanning for calibration beacon on the devices") + ".",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Activate transmission of the former entered calibration data via calibration beacon") + "."
                    ]
                    delegate: TvLabel {
                        required property string modelData
                        required property int index
                        width: parent ? parent.width : 0
                        wrapMode: Text.WordWrap
                        text: (index + 1) + ". " + modelData
                    }
                }
            }
        }

        TvSubSection {
            objectName: "validationWizard"
            width: parent.width
            visible: dialog.validationMode
            title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Validation wizard")
            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.appSmallSpacing
                Repeater {
                    model: [
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Set the amount of steps for gas-, pressure- and temperature validation steps") + "!",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5") + "!",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Set the Dorvantix V1 into service mode for calibration via calibration beacon") + ".",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Activate scanning for calibration beacon on the devices") + ".",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Choose the configurations to send from the table") + ".",
                        qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Activate the transmission and wait until the data from the table is transmitted") + "."
                    ]
                    delegate: TvLabel {
                        required property string modelData
                        required property int index
                        width: parent ? parent.width : 0
                        wrapMode: Text.WordWrap
                        text: (index + 1) + ". " + modelData
                    }
                }
                Row {
                    id: stepsRow
                    spacing: GlobalVars.space9
                    readonly property var table: dialog.page ? dialog.page.deviceValidationValues : null
                    TvTitledSpinBox {
                        objectName: "gasStepsBox"
                        width: 180
                        title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Gas validation steps") + ":"
                        spinBox.from: 1
                        spinBox.to: 5
                        spinBox.value: stepsRow.table ? Number(stepsRow.table.gasSteps) || 1 : 1
                        spinBox.onValueModified: if (stepsRow.table) stepsRow.table.gasSteps = String(spinBox.value)
                    }
                    TvTitledSpinBox {
                        objectName: "pressureStepsBox"
                        width: 180
                        title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Pressure validation steps") + ":"
                        spinBox.from: 1
                        spinBox.to: 7
                        spinBox.value: stepsRow.table ? Number(stepsRow.table.pressureSteps) || 1 : 1
                        spinBox.onValueModified: if (stepsRow.table) stepsRow.table.pressureSteps = String(spinBox.value)
                    }
                    TvTitledSpinBox {
                        objectName: "temperatureStepsBox"
                        width: 180
                        title: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Temperature validation steps") + ":"
                        spinBox.from: 1
                        spinBox.to: 6
                        spinBox.value: stepsRow.table ? Number(stepsRow.table.temperatureSteps) || 1 : 1
                        spinBox.onValueModified: if (stepsRow.table) stepsRow.table.temperatureSteps = String(spinBox.value)
                    }
                }
                ValidationValuesTable {
                    id: validationTable
                    objectName: "beaconValidationTable"
                    width: parent.width
                    model: dialog.page ? dialog.page.deviceValidationValues : null
                    sendingActive: !dialog.idleState
                }
            }
        }
    }

    footer: TvSectionToolBar {
        useInFooter: true
        TvElevatedButton {
            objectName: "beaconActivateButton"
            text: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Activate")
            enabled: dialog.dongleState === DeviceSettingsServiceDongle.DongleUartDetected
            onClicked: dialog.activate()
        }
        TvElevatedButton {
            objectName: "beaconDeactivateButton"
            text: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Deactivate")
            enabled: !dialog.idleState && dialog.dongleState !== DeviceSettingsServiceDongle.DongleNone
            onClicked: dialog.deactivate()
        }
        TvElevatedButton {
            objectName: "beaconExportButton"
            visible: dialog.validationMode
            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
            onClicked: dialog.page.transfer.startExport("validationValues")
        }
        TvElevatedButton {
            objectName: "beaconCloseButton"
            text: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Close")
            onClicked: dialog.close()
        }
    }
}
