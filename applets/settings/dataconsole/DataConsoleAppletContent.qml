import QtQuick
import QtQuick.Controls.Material
import TamvorinTypes 1.0
import TamvorinUi

// The applet of DataConsoleApplet.qml, made from this file the first time it is
// opened, in that file's context: `loader` is its TvAppletLoader (title,
// icons, controller and the file's own settings).
TvApplet {
    id: applet
    objectName: "dataConsoleApplet"

    // The log page, for the application and tests.
    readonly property alias consolePage: consolePage

    title: loader.title
    appletIconSource: loader.appletIconSource
    appletController: loader.appletController
    confirmAppletChange: true

    pages: [
        TvAppletPageFixedSize {
            id: consolePage
            objectName: "dataConsolePage"

            // The log as the page shows it keeps this many characters.
            readonly property int maxShownLength: 400000
            readonly property int keptShownLength: 300000
            readonly property var controller: applet.appletController
            readonly property alias logText: logText
            readonly property alias sendField: sendField
            readonly property alias commandChooser: commandChooser

            // Whether the view follows the end of the log: as long as the
            // user has not scrolled away from it.
            property bool followEnd: true
            property bool _scrolling: false

            // An entry of the log: appended, not the whole text anew.
            function appendLog(text) {
                logText.insert(logText.length, text)
                if (logText.length > maxShownLength)
                    logText.remove(0, logText.length - keptShownLength)
            }

            function resetLog() {
                logText.text = controller ? controller.serialRxData : ""
                followEnd = true
                showEnd()
            }

            // Where the end of the log is in view (the flickable's own
            // visible area lags behind a change of the content height).
            function endPosition() {
                return Math.max(0, logFlickable.contentHeight - logFlickable.height)
            }

            function showEnd() {
                _scrolling = true
                logFlickable.contentY = endPosition()
                _scrolling = false
            }

            title: qsTranslate("Applet::Skarveth", "Data Console")
            iconSource: TvIcons.source("console")
            contentPadding: GlobalVars.appMediumSpacing

            Component.onCompleted: resetLog()

            Connections {
                target: consolePage.controller
                ignoreUnknownSignals: true
                function onSerialRxDataAppended(text) { consolePage.appendLog(text) }
                function onSerialRxDataReplaced() { consolePage.resetLog() }
            }

            // Without an implicit size of its own: the page sizes the log, not the log the page.
            Item {
                anchors.fill: parent

                TvSubSectionClean {
                    id: logSection
                    objectName: "receivedDataSection"
                    anchors.fill: parent
                    title: qsTranslate("Applet::DataConsoleApplet", "Received serial data")

                    // The log's tools, at its top right corner.
                    header: Item {
                        implicitHeight: logTools.implicitHeight

                        Row {
                            id: logTools
                            objectName: "logTools"
                            anchors.right: parent.right
                            anchors.rightMargin: GlobalVars.appLargeSpacing
                            spacing: GlobalVars.appSmallSpacing
                            layoutDirection: Qt.RightToLeft

                            TvElevatedButton {
                                objectName: "clearLogButton"
                                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Clear the log")
                                flat: true
                                icon.source: TvIcons.source("trash-can")
                                onClicked: consolePage.controller.serialRxData = ""
                            }
                            TvElevatedButton {
                                objectName: "copyLogButton"
                                toolTipText: qsTranslate("TamvorinUi::ButtonTips", "Copy the log")
                                flat: true
                                icon.source: TvIcons.source("content-copy")
                                onClicked: {
                                    consolePage.controller.copySerialTxDataToClipboard()
                                    if (typeof showInfo === "function")
                                        showInfo(qsTranslate("Applet::DataConsoleApplet", "Copied log to clipboard"))
                                }
                            }
                            TvCheckBox {
                                objectName: "detailLogCheckBox"
                                text: qsTranslate("Applet::DataConsoleApplet", "Detail log")
                                // The controller holds the state; a click asks it to change.
                                checkable: false
                                checked: !!consolePage.controller && consolePage.controller.showDetailedInformation
                                onClicked: consolePage.controller.showDetailedInformation
                                           = !consolePage.controller.showDetailedInformation
                            }
                        }
                    }

                    TvFlickable {
                        id: logFlickable
                        objectName: "logFlickable"
                        width: parent ? parent.width : 0
                        height: Math.max(0, logSection.availableHeight - logTools.implicitHeight)
                        pageHeight: height
                        contentWidth: width
                        contentHeight: logText.contentHeight

                        onContentHeightChanged: {
                            if (consolePage.followEnd)
                                consolePage.showEnd()
                        }
                        onContentYChanged: {
                            if (!consolePage._scrolling)
                                consolePage.followEnd = contentY >= consolePage.endPosition() - 2
                        }

                        TextEdit {
                            id: logText
                            objectName: "logText"
                            width: logFlickable.width - GlobalVars.appLargeSpacing
                            readOnly: true
                            selectByMouse: true
                            persistentSelection: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.WrapAnywhere
                            font.family: "monospace"
                            font.pixelSize: TvStyle.textTheme.body2.pixelSize
                            color: TvStyle.primaryTextColor()
                            selectionColor: TvStyle.accentColor
                        }
                    }
                }
            }

            footer: TvSubSectionClean {
                id: inputSection
                objectName: "inputControlsSection"
                // The page gives the footer its width.
                implicitWidth: 0
                title: qsTranslate("Applet::DataConsoleApplet", "Input controls")

                readonly property bool autoSendActive: !!consolePage.controller
                                                       && consolePage.controller.serialTxTimeoutActive

                Column {
                    width: parent ? parent.width : 0
                    spacing: GlobalVars.appMediumSpacing

                    Row {
                        width: parent.width
                        spacing: GlobalVars.appLargeSpacing

                        TvTextField {
                            id: sendField
                            objectName: "sendField"
                            width: parent.width - sendButton.width - parent.spacing
                            placeholderText: qsTranslate("Applet::DataConsoleApplet", "Data to send")
                            onAccepted: if (sendButton.enabled) sendButton.clicked()
                        }
                        TvElevatedButton {
                            id: sendButton
                            objectName: "sendButton"
                            anchors.verticalCenter: sendField.verticalCenter
                            width: GlobalVars.pushButtonWidth
                            highlighted: true
                            text: qsTranslate("Applet::DataConsoleApplet", "Send")
                            enabled: sendField.text.length > 0 && !inputSection.autoSendActive
                            onClicked: {
                                consolePage.controller.serialTxData = sendField.text
                                consolePage.controller.sendSerialData()
                                commandChooser.comboBox.currentIndex = -1
                            }
                        }
                    }

                    Row {
                        width: parent.width
                        spacing: GlobalVars.appLargeSpacing

                        TvTitledComboBox {
                            id: commandChooser
                            objectName: "commandChooser"
                            width: (parent.width - parent.spacing) / 2
                            title: qsTranslate("Applet::DataConsoleApplet", "Commands to send")
                            enabled: !inputSection.autoSendActive
                            comboBox.model: consolePage.controller ? consolePage.controller.serialTxCommandList : []
                            comboBox.currentIndex: -1
                            comboBox.placeHolderText: qsTranslate("Applet::DataConsoleApplet",
                                                                  "Choose command to send")
                            comboBox.onActivated: (index) => {
                                sendField.text = commandChooser.comboBox.textAt(index)
                            }
                        }

                        TvTitledItem {
                            objectName: "automaticSendItem"
                            width: (parent.width - parent.spacing) / 2
                            title: qsTranslate("Applet::DataConsoleApplet", "Automatic send time [ms]")

                            Column {
                                width: parent ? parent.width : 0

                                TvCheckBox {
                                    objectName: "automaticSendCheckBox"
                                    leftPadding: 0
                                    text: qsTranslate("Applet::DataConsoleApplet", "Send automatic active")
                                    checkable: false
                                    checked: inputSection.autoSendActive
                                    onClicked: {
                                        const controller = consolePage.controller
                                        controller.serialTxTimeoutActive = !controller.serialTxTimeoutActive
                                        if (!controller.serialTxTimeoutActive) {
                                            commandChooser.comboBox.currentIndex = -1
                                            sendField.text = ""
                                        }
                                    }
                                }
                                TvSpinBox {
                                    objectName: "sendIntervalSpinBox"
                                    width: parent.width
                                    from: 50
                                    to: 5000
                                    stepSize: 50
                                    enabled: !inputSection.autoSendActive
                                    value: consolePage.controller ? consolePage.controller.serialTxTimeoutTime : 500
                                    textFromValue: function(value, locale) {
                                        return Number(value).toLocaleString(locale, "f", 0) + " "
                                                + qsTranslate("Applet::DataConsoleApplet", "millisecond(s)", "",
                                                              value)
                                    }
                                    valueFromText: function(text, locale) {
                                        return Number.fromLocaleString(locale, text.split(" ")[0])
                                    }
                                    onValueModified: consolePage.controller.serialTxTimeoutTime = value
                                }
                            }
                        }
                    }
                }
            }
        }
    ]
}
