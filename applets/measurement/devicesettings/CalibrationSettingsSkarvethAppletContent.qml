import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi
import TamvorinUi.Media
import TamvorinUi.Components.DeviceValidation

// The applet of CalibrationSettingsSkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "calibrationSettingsApplet"

    readonly property alias calibrationPage: page

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPage {
            id: page
            objectName: "calibrationSettingsPage"

            readonly property var controller: applet.appletController
            readonly property var deviceSettings: controller ? controller.deviceSettings : null
            readonly property var deviceSettingServiceAddress: controller ? controller.deviceSettingsServiceAddress : null
            readonly property var deviceSettingServiceDate: controller ? controller.deviceSettingsServiceDate : null
            readonly property var deviceValidationValues: controller ? controller.deviceValidationValues : null
            readonly property var deviceSettingCalibrationData: controller ? controller.deviceSettingsCalibrationData : null
            readonly property var calibrationSettings: deviceSettingCalibrationData ? deviceSettingCalibrationData.calibrationSettings : null
            readonly property var servicePlace: deviceSettingServiceDate ? deviceSettingServiceDate.servicePlace : null
            readonly property var serviceDays: deviceSettingServiceDate ? deviceSettingServiceDate.serviceDate : null
            readonly property string selectedDevice: deviceSettingCalibrationData && deviceTypeChooser.comboBox.currentIndex >= 0
                                                     ? (deviceSettingCalibrationData.deviceTypes[deviceTypeChooser.comboBox.currentIndex] || "") : ""
            readonly property bool canSend: !!controller && controller.isCompatible && controller.readyToSend
            readonly property string servicePlaceText: servicePlace && servicePlace.dataValue !== undefined ? String(servicePlace.dataValue) : ""
            readonly property bool serviceIdentityValid: isServicePlaceValid(servicePlaceText)
                                                         && !!controller && controller.userId.length > 0
            readonly property int dongleState: controller ? controller.currentDongleProcessState : DeviceSettingsServiceDongle.DongleNone
            // The kind of control of each calibration setting, by position.
            readonly property var settingKinds: ["step10", "mode", "spin", "date", "tenths", "date", "spin", "spin",
                                                 "spin", "date", "spin", "date", "spin", "date", "spin", "date",
                                                 "step10", "spin", "spin", "step10", "spin"]
            property bool uiReady: false

            readonly property alias transfer: transfer
            readonly property alias serviceAddressArea: serviceAddressArea
            readonly property alias deviceTypeChooser: deviceTypeChooser
            readonly property alias servicePlaceDialog: servicePlaceDialog
            readonly property alias beaconDialog: beaconDialog
            readonly property alias beaconButton: beaconButton
            readonly property alias serviceDateExportButton: serviceDateExportButton
            readonly property alias serviceDateSendButton: serviceDateSendButton

            signal verificationResult(bool passed)

            function setting(position) {
                return calibrationSettings && position < calibrationSettings.count ? calibrationSettings.get(position) : null
            }
            function applies(position) {
                const value = setting(position)
                if (!value)
                    return true
                const models = value.compDevTypes
                return !!models && Array.from(models).indexOf(selectedDevice) >= 0
            }
            function anyApplies(first, last) {
                if (!calibrationSettings)
                    return true
                for (let position = first; position <= last; ++position) {
                    if (applies(position))
                        return true
                }
                return false
            }
            function isServicePlaceValid(text) {
                const number = Number(text)
                return /^[0-9]+$/.test(text) && number >= 81653 && number <= 81905
            }
            function checkServiceAddress() {
                return transfer.checkAddress(deviceSettingServiceAddress, 3,
                    qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Entered service address exceeds max possible length!"),
                    qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Entered service address has too much lines!"))
            }
            // The service-place dialog's input check; with the password
            // visible the password decides too.
            function inputCheck(placeText, userId, password, reopen) {
                let passwordOk = true
                let passwordText = ""
                if (servicePlaceDialog.pwVisible) {
                    if (!controller.servicePasswordConfigured) {
                        passwordOk = false
                        passwordText = qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                                   "The service password key is not configured on this computer.")
                    } else if (controller.passwordWaitSeconds > 0) {
                        passwordOk = false
                        passwordText = qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                                   "Please wait %1 seconds before the next try.").arg(controller.passwordWaitSeconds)
                    } else {
                        passwordOk = controller.checkUserPassword(userId, placeText, password)
                        if (!passwordOk)
                            passwordText = qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter valid user password") + "."
                        if (!passwordOk && controller.passwordWaitSeconds > 0)
                            passwordText += "\n" + qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                                              "Please wait %1 seconds before the next try.").arg(controller.passwordWaitSeconds)
                    }
                    verificationResult(passwordOk)
                }
                if (!isServicePlaceValid(placeText) || userId.length === 0 || !passwordOk) {
                    let text = qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter valid service identification numbers") + "."
                    if (passwordText.length > 0)
                        text += "\n" + passwordText
                    transfer.message(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning"), text)
                    if (reopen && servicePlaceDialog.forceInput)
                        transfer.delayed(100, function() { servicePlaceDialog.openWith(servicePlaceDialog.pwVisible, true) })
                    return false
                }
                return true
            }
            function askForServiceIdentity() {
                if (!serviceIdentityValid && !servicePlaceDialog.visible)
                    servicePlaceDialog.openWith(false, true)
            }
            function startBeacon() {
                servicePlaceDialog.pwVisible = true
                servicePlaceDialog.forceInput = false
                if (inputCheck(servicePlaceText, controller.userId, controller.userPw, false)) {
                    beaconDialog.open()
                } else {
                    servicePlaceDialog.openWith(true, false)
                }
            }

            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Calibration settings")
            iconSource: TvIcons.source("cog-transfer")

            Component.onCompleted: {
                transfer.delayed(100, function() {
                    // The applet may have been left (and this page let go)
                    // within those 100 ms.
                    if (!page || !applet)
                        return
                    page.uiReady = true
                    if (applet.visible)
                        page.askForServiceIdentity()
                })
            }
            Connections {
                target: applet
                function onVisibleChanged() {
                    if (applet.visible)
                        page.askForServiceIdentity()
                }
            }

            property var _dateTarget: null
            function openDatePicker(value) {
                _dateTarget = value
                datePicker.setNewSelectedDate(new Date())
                datePicker.open()
            }

            DatePickerDialog {
                id: datePicker
                objectName: "calibrationDatePicker"
                onDialogClosed: {
                    const date = selectedDateObject
                    if (page._dateTarget && date) {
                        const month = ("0" + (date.getMonth() + 1)).slice(-2)
                        const year = ("0" + (date.getFullYear() % 100)).slice(-2)
                        page._dateTarget.dataValue = month + "/" + year
                    }
                    page._dateTarget = null
                    const today = new Date()
                    today.setHours(0, 0, 0, 0)
                    setNewSelectedDate(today)
                }
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.space9

                DeviceSettingsTransfer {
                    id: transfer
                    controller: page.controller
                    active: applet.visible
                    selectedDevice: page.selectedDevice
                    exportTexts: ({
                        "serviceAddress": [qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service address export successful"),
                                           qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service address export failed")],
                        "serviceDate": [qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service date export successful"),
                                        qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service date export failed")],
                        "calibrationSettings": [qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Calibration settings export successful"),
                                                qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Calibration settings export failed")],
                        "validationValues": [qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Device validation data exported"),
                                             qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Device validation export failed")]
                    })
                }

                TvSection {
                    objectName: "serviceAddressSection"
                    width: parent.width
                    collapsible: true
                    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service address")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appSmallSpacing
                        TvLabel {
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter valid address for service point")
                        }
                        TvTextArea {
                            id: serviceAddressArea
                            objectName: "serviceAddressArea"
                            width: parent.width
                            height: fontMetrics.height * 9 + topPadding + bottomPadding
                            wrapMode: TextEdit.NoWrap
                            text: page.deviceSettingServiceAddress ? page.deviceSettingServiceAddress.printAddress : ""
                            onTextChanged: {
                                if (lineCount > 9) {
                                    text = text.split("\n").slice(0, 9).join("\n")
                                    cursorPosition = text.length
                                }
                                if (page.deviceSettingServiceAddress && page.deviceSettingServiceAddress.printAddress !== text)
                                    page.deviceSettingServiceAddress.printAddress = text
                            }
                            onActiveFocusChanged: if (activeFocus && text === " ") text = ""
                        }
                    }
                    footer: TvSectionToolBar {
                        useInFooter: true
                        TvElevatedButton {
                            objectName: "serviceAddressExportButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
                            icon.source: TvIcons.source("export")
                            onClicked: if (page.checkServiceAddress()) transfer.startExport("serviceAddress")
                        }
                        TvElevatedButton {
                            objectName: "serviceAddressSendButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Send")
                            icon.source: TvIcons.source("send")
                            enabled: page.canSend
                            onClicked: if (page.checkServiceAddress()) transfer.send(page.controller.createServiceAddressForTransmission())
                        }
                        TvElevatedButton {
                            objectName: "serviceAddressUndoButton"
                            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                            icon.source: TvIcons.source("undo")
                            onClicked: serviceAddressArea.text = ""
                        }
                    }
                }

                TvSection {
                    objectName: "deviceCalibrationSection"
                    width: parent.width
                    collapsible: true
                    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Device calibration")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appSmallSpacing

                        TvTitledComboBox {
                            id: deviceTypeChooser
                            objectName: "deviceTypeChooser"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Choose device type")
                            comboBox.model: page.deviceSettingCalibrationData ? page.deviceSettingCalibrationData.deviceTypes : []
                        }

                        TvSubSection {
                            id: serviceDateSection
                            objectName: "serviceDateSection"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Service place and date")

                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appSmallSpacing
                                TvTextField {
                                    objectName: "servicePlaceField"
                                    width: parent.width
                                    readOnly: true
                                    title: page.servicePlace ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", page.servicePlace.valueName) : ""
                                    text: page.servicePlaceText
                                }
                                TvTextField {
                                    objectName: "userIdField"
                                    width: parent.width
                                    readOnly: true
                                    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User ID (initials)")
                                    text: page.controller ? page.controller.userId : ""
                                }
                                TvTitledCheckableSpinBox {
                                    id: serviceDaysBox
                                    objectName: "serviceDaysBox"
                                    width: parent.width
                                    title: page.serviceDays ? qsTranslate("Applet::DeviceSettingsSkarvethApplet", page.serviceDays.valueName) : ""
                                    from: 1
                                    to: 10000
                                    editable: true
                                    checked: false
                                    spinBox.enabled: checked
                                    value: checked && page.serviceDays ? (Number(page.serviceDays.dataValue) || 365) : 9999
                                    checkBox.onClicked: {
                                        if (!page.serviceDays)
                                            return
                                        page.serviceDays.inputValue = checked
                                        page.serviceDays.dataValue = checked ? 365 : 9999
                                    }
                                    spinBox.onValueModified: if (page.serviceDays) page.serviceDays.dataValue = spinBox.value
                                }
                            }
                            footer: TvSectionToolBar {
                                useInFooter: true
                                useInSubSection: true
                                TvElevatedButton {
                                    objectName: "changeServiceDataButton"
                                    text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Change data")
                                    icon.source: TvIcons.source("pencil")
                                    onClicked: servicePlaceDialog.openWith(false, true)
                                }
                                TvElevatedButton {
                                    id: serviceDateExportButton
                                    objectName: "serviceDateExportButton"
                                    text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
                                    icon.source: TvIcons.source("export")
                                    enabled: page.serviceIdentityValid
                                    onClicked: transfer.startExport("serviceDate")
                                }
                                TvElevatedButton {
                                    id: serviceDateSendButton
                                    objectName: "serviceDateSendButton"
                                    text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Send")
                                    icon.source: TvIcons.source("send")
                                    enabled: page.canSend && page.serviceIdentityValid
                                    onClicked: transfer.send(page.controller.createServiceDateTransmission())
                                }
                            }
                        }

                        TvSubSection {
                            objectName: "gasCalibrationSection"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Gas calibration")
                            visible: !page.uiReady || page.anyApplies(0, 15)
                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appSmallSpacing
                                CalibrationSettingControl { page: page; position: 0; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_O2CO"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "O2/CO"); visible: page.anyApplies(1, 5) }
                                CalibrationSettingControl { page: page; position: 1; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 2; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 3; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 4; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 5; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_H2"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "H2"); visible: page.anyApplies(6, 7) }
                                CalibrationSettingControl { page: page; position: 6; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 7; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_NO"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "NO"); visible: page.anyApplies(8, 9) }
                                CalibrationSettingControl { page: page; position: 8; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 9; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_COhigh"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "CO high"); visible: page.anyApplies(10, 11) }
                                CalibrationSettingControl { page: page; position: 10; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 11; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_SO2"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "SO2"); visible: page.anyApplies(12, 13) }
                                CalibrationSettingControl { page: page; position: 12; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 13; ownVisibility: true }
                                TvLabeledSeparator { objectName: "separator_XSens"; width: parent.width; labelText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "XSens"); visible: page.anyApplies(14, 15) }
                                CalibrationSettingControl { page: page; position: 14; ownVisibility: true }
                                CalibrationSettingControl { page: page; position: 15; ownVisibility: true }
                            }
                        }
                        TvSubSection {
                            objectName: "pressureCalibrationSection"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Pressure calibration")
                            visible: !page.uiReady || page.anyApplies(16, 18)
                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appSmallSpacing
                                CalibrationSettingControl { page: page; position: 16 }
                                CalibrationSettingControl { page: page; position: 17 }
                                CalibrationSettingControl { page: page; position: 18 }
                            }
                        }
                        TvSubSection {
                            objectName: "temperatureCalibrationSection"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Temperature calibration")
                            visible: !page.uiReady || page.anyApplies(19, 20)
                            Column {
                                width: parent ? parent.width : 0
                                spacing: GlobalVars.appSmallSpacing
                                CalibrationSettingControl { page: page; position: 19 }
                                CalibrationSettingControl { page: page; position: 20 }
                            }
                        }
                    }
                    footer: TvSectionToolBar {
                        useInFooter: true
                        TvElevatedButton {
                            objectName: "calibrationExportButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
                            icon.source: TvIcons.source("export")
                            onClicked: transfer.startExport("calibrationSettings")
                        }
                        TvElevatedButton {
                            objectName: "calibrationSendButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Send")
                            icon.source: TvIcons.source("send")
                            enabled: page.canSend
                            onClicked: transfer.send(page.controller.createCalibrationDataTransmission(page.selectedDevice))
                        }
                        TvElevatedButton {
                            id: beaconButton
                            objectName: "calibrationBeaconButton"
                            text: qsTranslate("Applet::DeviceSettingsCalibrationBeacon", "Calibration beacon")
                            icon.source: TvIcons.source("broadcast")
                            visible: page.dongleState === DeviceSettingsServiceDongle.DongleUartDetected
                            enabled: visible
                            onClicked: page.startBeacon()
                        }
                    }
                }
            }

            ServicePlaceDialog {
                id: servicePlaceDialog
                page: page
            }

            CalibrationBeaconDialog {
                id: beaconDialog
                page: page
            }
        }
    ]
}
