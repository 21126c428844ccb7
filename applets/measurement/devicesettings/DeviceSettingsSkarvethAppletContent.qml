import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The applet of DeviceSettingsSkarvethApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "deviceSettingsApplet"

    readonly property alias settingsPage: page

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController

    pages: [
        TvAppletPage {
            id: page
            objectName: "deviceSettingsPage"

            readonly property var controller: applet.appletController
            readonly property var deviceSettings: controller ? controller.deviceSettings : null
            readonly property var deviceSettingPrintAddress: controller ? controller.deviceSettingsPrintAddress : null
            readonly property var deviceSettingUserFuels: controller ? controller.deviceSettingsUserFuels : null
            property var currentUserFuel: null
            property int _currentFuelIndex: -1
            readonly property bool canSend: !!controller && controller.isCompatible && controller.readyToSend
            readonly property alias transfer: transfer
            readonly property alias addressArea: addressArea
            readonly property alias fuelChooser: fuelChooser.comboBox
            readonly property alias fuelNameField: fuelNameField
            readonly property alias fuelTypeChooser: fuelTypeChooser.comboBox
            readonly property alias factorRepeater: factorRepeater

            function emptyFuelInput() {
                return ["", "", "", "", "", "", "", "", ""]
            }
            function fuelInput() {
                const input = currentUserFuel ? currentUserFuel.inputValue : null
                return input && input.length === 9 ? Array.from(input) : emptyFuelInput()
            }
            // The type box shows its first entry for a fuel without a type.
            // That shown type is the fuel's type once it gets a name or a
            // factor: a named fuel without one is neither sent nor exported.
            function shownTypeValue() {
                const types = deviceSettingUserFuels ? deviceSettingUserFuels.fuelTypes : null
                const index = fuelTypeChooser.comboBox.currentIndex
                const type = types && index >= 0 && index < types.count ? types.get(index) : null
                return type ? String(type.dataValue) : ""
            }
            function setFuelInput(position, text) {
                if (!currentUserFuel)
                    return
                const input = fuelInput()
                input[position] = text
                if (position !== 0 && input[0] === "")
                    input[0] = shownTypeValue()
                currentUserFuel.inputValue = input
            }
            function setFuelName(name) {
                if (!currentUserFuel)
                    return
                currentUserFuel.inputValueName = name
                if (name.length > 0 && fuelInput()[0] === "")
                    setFuelInput(0, shownTypeValue())
            }
            function clearFuel() {
                if (!currentUserFuel)
                    return
                currentUserFuel.inputValue = emptyFuelInput()
                fuelTypeChooser.comboBox.currentIndex = 0
            }
            function chooseFuel(index) {
                const fuels = deviceSettingUserFuels ? deviceSettingUserFuels.fuelNumbers : null
                if (!fuels || index < 0 || index >= fuels.count)
                    return
                _currentFuelIndex = index
                currentUserFuel = fuels.get(index)
                transfer.delayed(50, function() {
                    if (!page || !page.currentUserFuel)
                        return
                    if (page.currentUserFuel.inputValueName.length === 0) {
                        page.clearFuel()
                        return
                    }
                    const code = Number(page.fuelInput()[0])
                    const types = page.deviceSettingUserFuels.fuelTypes
                    for (let row = 0; row < types.count; ++row) {
                        if (Number(types.get(row).dataValue) === code) {
                            fuelTypeChooser.comboBox.currentIndex = row
                            return
                        }
                    }
                })
            }
            function fuelNamesOk() {
                if (controller.userFuelNamesTransmittable())
                    return true
                transfer.message(qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Warning"),
                                 qsTranslate("Applet::DeviceSettingsSkarvethApplet",
                                             "A user fuel name must not contain \";\", \"$\" or a line break."))
                return false
            }
            function checkPrintAddress() {
                return transfer.checkAddress(deviceSettingPrintAddress, 8,
                    qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Entered printer address exceeds max possible length!"),
                    qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Entered printer address has too much lines!"))
            }

            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Device settings")
            iconSource: TvIcons.source("cog-transfer")

            Connections {
                target: applet
                function onVisibleChanged() {
                    if (applet.visible)
                        fuelChooser.comboBox.currentIndex = 0
                }
            }

            Column {
                width: parent ? parent.width : 0
                spacing: GlobalVars.space9

                DeviceSettingsTransfer {
                    id: transfer
                    controller: page.controller
                    active: applet.visible
                    exportTexts: ({
                        "printAddress": [qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Printer address export successful"),
                                         qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Printer address export failed")],
                        "userFuels": [qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User fuels export successful"),
                                      qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User fuels export failed")]
                    })
                }

                TvSection {
                    objectName: "printerAddressSection"
                    width: parent.width
                    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Printer address")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appSmallSpacing
                        TvLabel {
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter valid address for printer output")
                        }
                        TvTextArea {
                            id: addressArea
                            objectName: "printerAddressArea"
                            width: parent.width
                            height: fontMetrics.height * 8 + topPadding + bottomPadding
                            wrapMode: TextEdit.NoWrap
                            text: page.deviceSettingPrintAddress ? page.deviceSettingPrintAddress.printAddress : ""
                            onTextChanged: {
                                // What no longer fits the eight lines is cut off.
                                if (lineCount > 8) {
                                    const lines = text.split("\n").slice(0, 8)
                                    text = lines.join("\n")
                                    cursorPosition = text.length
                                }
                                if (page.deviceSettingPrintAddress && page.deviceSettingPrintAddress.printAddress !== text)
                                    page.deviceSettingPrintAddress.printAddress = text
                            }
                            onActiveFocusChanged: if (activeFocus && text === " ") text = ""
                        }
                    }

                    footer: TvSectionToolBar {
                        useInFooter: true
                        TvElevatedButton {
                            objectName: "printerAddressExportButton"
                            visible: GlobalVars.isDesktopMode
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
                            icon.source: TvIcons.source("export")
                            onClicked: if (page.checkPrintAddress()) transfer.startExport("printAddress")
                        }
                        TvElevatedButton {
                            objectName: "printerAddressSendButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Send")
                            icon.source: TvIcons.source("send")
                            enabled: page.canSend
                            onClicked: {
                                if (page.checkPrintAddress())
                                    transfer.send(page.controller.createPrintAddressForTransmission())
                            }
                        }
                        TvElevatedButton {
                            objectName: "printerAddressUndoButton"
                            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                            icon.source: TvIcons.source("undo")
                            onClicked: addressArea.text = ""
                        }
                    }
                }

                TvSection {
                    objectName: "userFuelsSection"
                    width: parent.width
                    visible: GlobalVars.isDesktopMode
                    title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User fuels")

                    Column {
                        width: parent ? parent.width : 0
                        spacing: GlobalVars.appSmallSpacing

                        TvTitledComboBox {
                            id: fuelChooser
                            objectName: "userFuelChooser"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Choose user fuel to modify")
                            comboBox.model: page.deviceSettingUserFuels ? page.deviceSettingUserFuels.fuelNumbers : null
                            comboBox.textRole: ""
                            comboBox.displayText: page.currentUserFuel ? page.currentUserFuel.valueName : ""
                            comboBox.delegate: ItemDelegate {
                                required property var model
                                required property int index
                                width: ListView.view ? ListView.view.width : implicitWidth
                                text: model.dataObject ? model.dataObject.valueName : ""
                                font.weight: index === fuelChooser.comboBox.currentIndex ? Font.DemiBold : Font.Normal
                            }
                            comboBox.onCurrentIndexChanged: page.chooseFuel(comboBox.currentIndex)
                            Component.onCompleted: page.chooseFuel(Math.max(0, comboBox.currentIndex))
                        }

                        TvTextField {
                            id: fuelNameField
                            objectName: "userFuelNameField"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User fuel name")
                            placeholderText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "user fuel will be deleted")
                            maximumLengthCount: 24
                            checkTextLength: true
                            text: page.currentUserFuel ? page.currentUserFuel.inputValueName : ""
                            onTextEdited: page.setFuelName(text)
                            onActiveFocusChanged: {
                                if (!page.currentUserFuel)
                                    return
                                if (activeFocus && text === " ")
                                    page.currentUserFuel.inputValueName = ""
                                if (page.currentUserFuel.inputValueName.length === 0)
                                    page.clearFuel()
                            }
                        }

                        TvTitledComboBox {
                            id: fuelTypeChooser
                            objectName: "userFuelTypeChooser"
                            width: parent.width
                            title: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "User fuel type")
                            comboBox.model: page.deviceSettingUserFuels ? page.deviceSettingUserFuels.fuelTypes : null
                            comboBox.textRole: ""
                            comboBox.displayText: {
                                const types = page.deviceSettingUserFuels ? page.deviceSettingUserFuels.fuelTypes : null
                                const type = types && comboBox.currentIndex >= 0 && comboBox.currentIndex < types.count
                                        ? types.get(comboBox.currentIndex) : null
                                return type ? type.valueName : ""
                            }
                            comboBox.delegate: ItemDelegate {
                                required property var model
                                width: ListView.view ? ListView.view.width : implicitWidth
                                text: model.dataObject ? model.dataObject.valueName : ""
                            }
                            comboBox.onActivated: index => {
                                const type = page.deviceSettingUserFuels.fuelTypes.get(index)
                                if (type)
                                    page.setFuelInput(0, String(type.dataValue))
                            }
                        }

                        Repeater {
                            id: factorRepeater
                            model: page.deviceSettingUserFuels ? page.deviceSettingUserFuels.fuelFactors : null
                            delegate: TvTextField {
                                required property var model
                                required property int index
                                objectName: "userFuelFactor_" + index
                                width: parent ? parent.width : 0
                                title: model.dataObject ? model.dataObject.valueName : ""
                                placeholderText: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Enter number")
                                text: page.currentUserFuel && page.currentUserFuel.inputValueName.length > 0
                                      ? (page.currentUserFuel.inputValue[index + 1] || "") : ""
                                onTextEdited: page.setFuelInput(index + 1, text)
                                onActiveFocusChanged: if (activeFocus && text === " ") page.setFuelInput(index + 1, "")
                            }
                        }
                    }

                    footer: TvSectionToolBar {
                        useInFooter: true
                        TvElevatedButton {
                            objectName: "userFuelsExportButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Export")
                            icon.source: TvIcons.source("export")
                            onClicked: if (page.fuelNamesOk()) transfer.startExport("userFuels")
                        }
                        TvElevatedButton {
                            objectName: "userFuelsSendButton"
                            text: qsTranslate("Applet::DeviceSettingsSkarvethApplet", "Send")
                            icon.source: TvIcons.source("send")
                            enabled: page.canSend
                            onClicked: {
                                if (page.fuelNamesOk())
                                    transfer.send(page.controller.createUserFuelsForTransmission())
                            }
                        }
                        TvElevatedButton {
                            objectName: "userFuelsUndoButton"
                            toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Undo the changes")
                            icon.source: TvIcons.source("undo")
                            onClicked: {
                                if (!page.currentUserFuel)
                                    return
                                page.currentUserFuel.inputValueName = ""
                                page.clearFuel()
                            }
                        }
                    }
                }
            }
        }
    ]
}
